#include "game/effects/ParticleMgr.h"

#include <cmath>

#include "game/effects/UiFunctions.h"

namespace Plix {

void ParticleMgr::Clear()
{
    mParticles.clear();
    mDirty = true;
    mPaused = false;
}

void ParticleMgr::AddParticle(Particle* particle)
{
    mParticles.push_back(SmartPtr<Particle>(particle));
}

void ParticleMgr::Update()
{
    if (mPaused)
        SetPaused(false);
    bool removed = false;
    // Index loop: particles added during the pass are appended and updated too.
    for (size_t i = 0; i < mParticles.size();) {
        SmartPtr<Particle> particle = mParticles[i];
        if (particle->Update(this)) {
            ++i;
        } else {
            mParticles.erase(mParticles.begin() + static_cast<long>(i));
            removed = true;
        }
    }
    bool shown = false;
    for (const SmartPtr<Particle>& particle : mParticles)
        if (particle->age >= 0 && particle->visible)
            shown = true;
    mDirty = removed || shown;
}

void ParticleMgr::Draw(Graphics* g)
{
    for (size_t i = 0; i < mParticles.size(); ++i) {
        SmartPtr<Particle> particle = mParticles[i];
        if (particle->age >= 0)
            particle->Draw(g);
    }
}

void ParticleMgr::SetPaused(bool paused)
{
    if (paused == mPaused)
        return;
    mPaused = paused;
    for (size_t i = 0; i < mParticles.size(); ++i)
        mParticles[i]->SetPaused(paused);
}

Particle* ParticleMgr::GetByType(int type)
{
    for (auto it = mParticles.rbegin(); it != mParticles.rend(); ++it)
        if ((*it)->type == type)
            return it->get();
    return nullptr;
}

void ParticleMgr::AddSparkleTrail(const PlixVector2& from, const PlixVector2& to, int delayTicks, int color,
                                  float spacing)
{
    const PlixVector2 d = to - from;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    int n = spacing > 0.0f ? static_cast<int>(distance / spacing) : 1;
    if (n < 1)
        n = 1;
    for (int i = 0; i < n; ++i) {
        Particle* sparkle = new Particle(PARTICLE_LIGHT_SPARKLE);
        sparkle->pos = from + d * (static_cast<float>(i) / n);
        sparkle->lifetime = 20;
        sparkle->color = color;
        sparkle->age = -(i * delayTicks / n);
        AddParticle(sparkle);
    }
}

void ParticleMgr::AddMoneyPowerup(const PlixVector2& from, int amount)
{
    AddSparkleTrail(from, MoneyAnchor(), 20, 0x88FF88, 5.0f);
    Particle* money = new Particle(PARTICLE_MONEY_POWERUP);
    money->from = from;
    money->to = MoneyAnchor();
    money->pos = from;
    money->lifetime = 300;
    money->text = "+" + GetMoneyString(amount, true);
    AddParticle(money);
}

} // namespace Plix
