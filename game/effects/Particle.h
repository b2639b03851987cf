// A short-lived visual effect of the play field and the end-of-level screen:
// sparkles, the money power-up flying to the money display, the speed bolt,
// smileys and hearts. Derived particles with type 0 draw and update
// themselves. Time counts in ticks; a negative age is a start delay during
// which the particle is neither updated nor drawn.
#pragma once

#include <string>

#include "framework/foundation/RefCount.h"
#include "framework/foundation/Vector.h"

namespace Plix {

class Graphics;
class ParticleMgr;

enum ParticleType {
    PARTICLE_CUSTOM = 0,
    PARTICLE_LIGHT_SPARKLE = 1,
    PARTICLE_MONEY_POWERUP = 2,
    PARTICLE_SPEED_BOLT = 3,
    PARTICLE_BIG_SMILEY = 6,
    PARTICLE_HEART = 7,
    PARTICLE_MINI_BADGE = 8
};

class Particle : public RefCount {
public:
    bool visible;
    int type;
    int age;
    int lifetime; // below 1: never ends by age
    int color;    // 0xRRGGBB
    int fadeTicks;
    int phase; // degrees
    PlixVector2 vel;
    PlixVector2 pos;
    PlixVector2 from;
    PlixVector2 to;
    std::string text;

    explicit Particle(int type);
    ~Particle() override;

    // One tick; false when the particle is done.
    virtual bool Update(ParticleMgr* mgr);
    virtual void Draw(Graphics* g);
    virtual void SetPaused(bool /*paused*/) {}

    // Money power-up: the place it is drawn at and its alpha at its age.
    PlixVector2 GetMoneyPos() const;
    int GetMoneyAlpha() const;
    // Scale of the big smiley and the heart at their age.
    float GetPopScale() const;

private:
    void UpdateMoney(ParticleMgr* mgr);
};

} // namespace Plix
