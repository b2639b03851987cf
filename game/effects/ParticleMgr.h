// The particles of one screen, updated once per tick and drawn in the order
// they were added (later ones over earlier ones).
#pragma once

#include <vector>

#include "game/effects/Particle.h"

namespace Plix {

class ParticleMgr {
public:
    std::vector<SmartPtr<Particle>> mParticles;
    bool mDirty; // something on screen changed in the last update
    bool mPaused;

    ParticleMgr() : mDirty(false), mPaused(false) {}
    virtual ~ParticleMgr() {}
    ParticleMgr(const ParticleMgr&) = delete;
    ParticleMgr& operator=(const ParticleMgr&) = delete;

    // Releases every particle.
    void Clear();
    // Takes a reference to the particle.
    void AddParticle(Particle* particle);
    // One tick of every particle; those done are released. Particles added
    // during the pass take part in it.
    void Update();
    void Draw(Graphics* g);
    void SetPaused(bool paused);
    // The newest particle of the type, or null.
    Particle* GetByType(int type);

    // Sparkles lighting up one after another along the line.
    void AddSparkleTrail(const PlixVector2& from, const PlixVector2& to, int delayTicks, int color, float spacing);
    // The money power-up flying to the money display with its trail.
    void AddMoneyPowerup(const PlixVector2& from, int amount);

    // Where the money display sits.
    static PlixVector2 MoneyAnchor() { return PlixVector2(20, 70); }
};

} // namespace Plix
