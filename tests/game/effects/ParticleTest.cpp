// Particles: start delays, lifetimes, the manager's redraw flag, trails, the
// money power-up and pausing.
#include <gtest/gtest.h>

#include <cmath>

#include "game/effects/Particle.h"
#include "game/effects/ParticleMgr.h"
#include "game/effects/UiFunctions.h"

using namespace Plix;

namespace {

// A particle that counts its pause calls.
class PauseCounter : public Particle {
public:
    int mPauses = 0;
    // The custom type keeps the base particle behaviour apart from the overridden pause hook.
    PauseCounter() : Particle(PARTICLE_CUSTOM) {}
    // Counts every call, whatever the flag, so a test can tell how often the manager forwards
    // pausing.
    void SetPaused(bool) override { ++mPauses; }
};

TEST(ParticleTest, DelayedParticleNeitherShowsNorDirties)
{
    ParticleMgr mgr;
    Particle* p = new Particle(PARTICLE_LIGHT_SPARKLE);
    // Age -3 holds the particle back for three updates. Until its age reaches 0, it neither shows
    // nor sets the manager's redraw flag.
    p->age = -3;
    mgr.AddParticle(p);
    mgr.Update();
    EXPECT_FALSE(mgr.mDirty);
    mgr.Update();
    mgr.Update(); // age 0
    EXPECT_TRUE(mgr.mDirty);
}

TEST(ParticleTest, LifetimeEndsAParticleAndZeroLivesOn)
{
    ParticleMgr mgr;
    Particle* shortLived = new Particle(PARTICLE_LIGHT_SPARKLE);
    shortLived->lifetime = 2;
    Particle* forever = new Particle(PARTICLE_SPEED_BOLT);
    // A lifetime of 0 means no end: this particle is still present after the 1000 updates below.
    forever->lifetime = 0;
    mgr.AddParticle(shortLived);
    mgr.AddParticle(forever);
    mgr.Update();
    EXPECT_EQ(2u, mgr.mParticles.size());
    // On the second update, the particle with lifetime 2 is removed, leaving only the one with
    // lifetime 0.
    mgr.Update();
    EXPECT_EQ(1u, mgr.mParticles.size());
    EXPECT_TRUE(mgr.mDirty) << "a removal dirties";
    for (int i = 0; i < 1000; ++i)
        mgr.Update();
    EXPECT_EQ(1u, mgr.mParticles.size());
    // Clear empties the list and also sets the redraw flag.
    mgr.Clear();
    EXPECT_TRUE(mgr.mParticles.empty());
    EXPECT_TRUE(mgr.mDirty);
}

TEST(ParticleTest, SparklesMoveAndTrailsLightUpInTurn)
{
    ParticleMgr mgr;
    // From (0,0) to (100,0) with spacing 10, the trail holds 10 sparkles at x = 0, 10, …, 90.
    // Sparkle i starts delayed by i*20/10 = 2i updates, so the fourth (i = 3) starts at age -6.
    // Each sparkle keeps lifetime 20 and the given colour.
    mgr.AddSparkleTrail(PlixVector2(0, 0), PlixVector2(100, 0), 20, 0xFF8888, 10.0f);
    ASSERT_EQ(10u, mgr.mParticles.size());
    for (size_t i = 0; i < mgr.mParticles.size(); ++i) {
        EXPECT_FLOAT_EQ(10.0f * static_cast<float>(i), mgr.mParticles[i]->pos.x);
        EXPECT_EQ(-static_cast<int>(i * 20 / 10), mgr.mParticles[i]->age);
        EXPECT_EQ(20, mgr.mParticles[i]->lifetime);
        EXPECT_EQ(0xFF8888, mgr.mParticles[i]->color);
    }
    ParticleMgr one;
    // When the start and end are the same point, the trail is a single sparkle with no delay,
    // placed at that point.
    one.AddSparkleTrail(PlixVector2(5, 6), PlixVector2(5, 6), 20, 0, 5.0f);
    ASSERT_EQ(1u, one.mParticles.size());
    EXPECT_EQ(0, one.mParticles[0]->age);
    EXPECT_FLOAT_EQ(5.0f, one.mParticles[0]->pos.x);

    Particle* drifting = new Particle(PARTICLE_LIGHT_SPARKLE);
    drifting->vel = PlixVector2(0, 0.5f);
    one.AddParticle(drifting);
    // Two updates at velocity 0.5 move the sparkle from y 0 to y 1.0.
    one.Update();
    one.Update();
    EXPECT_FLOAT_EQ(1.0f, drifting->pos.y);
}

TEST(ParticleTest, NewestOfATypeAndPausingOnce)
{
    ParticleMgr mgr;
    Particle* first = new Particle(PARTICLE_HEART);
    Particle* second = new Particle(PARTICLE_HEART);
    mgr.AddParticle(first);
    mgr.AddParticle(new Particle(PARTICLE_BIG_SMILEY));
    mgr.AddParticle(second);
    // GetByType returns the newest matching particle, here the second heart. A type with no match
    // gives nullptr.
    EXPECT_EQ(second, mgr.GetByType(PARTICLE_HEART));
    EXPECT_EQ(nullptr, mgr.GetByType(PARTICLE_SPEED_BOLT));

    PauseCounter* counter = new PauseCounter();
    mgr.AddParticle(counter);
    mgr.SetPaused(true);
    // Asking for the same paused state twice is forwarded only once, so the counter stays at 1.
    mgr.SetPaused(true);
    EXPECT_EQ(1, counter->mPauses);
    mgr.Update(); // an update resumes
    EXPECT_FALSE(mgr.mPaused);
    // The resume reaches the particle too, as its second SetPaused call.
    EXPECT_EQ(2, counter->mPauses);
}

TEST(ParticleTest, MoneyPowerupFliesToTheMoneyDisplayAndFades)
{
    ParticleMgr mgr;
    // The money particle gets lifetime 300 and the text "+" followed by the formatted amount.
    mgr.AddMoneyPowerup(PlixVector2(420, 70), 150);
    Particle* money = mgr.GetByType(PARTICLE_MONEY_POWERUP);
    ASSERT_NE(nullptr, money);
    EXPECT_EQ(300, money->lifetime);
    EXPECT_EQ("+" + GetMoneyString(150, true), money->text);
    money->age = 10;
    // Its x moves from the start at 420 toward 20. It is 220 at age 10 and 20 at age 25, with
    // alpha fully opaque at that point.
    EXPECT_FLOAT_EQ(220.0f, money->GetMoneyPos().x);
    money->age = 25;
    EXPECT_FLOAT_EQ(20.0f, money->GetMoneyPos().x);
    EXPECT_EQ(255, money->GetMoneyAlpha());
    money->age = 275;
    // At age 275, 25 short of the 300 lifetime, alpha is 25/50 of 255.
    EXPECT_EQ(25 * 255 / 50, money->GetMoneyAlpha());
    // Its sparkles drift down while it shows.
    money->age = 24;
    const size_t before = mgr.mParticles.size();
    // Age 24 is set first so this update falls while the money shows. Exactly one particle is
    // added.
    mgr.Update();
    EXPECT_EQ(before + 1, mgr.mParticles.size());
    EXPECT_GT(mgr.mParticles.back()->vel.y, 0.0f);
}

TEST(ParticleTest, PopScaleRampsUpAndSettles)
{
    Particle heart(PARTICLE_HEART);
    heart.age = 0;
    // A heart's pop scale starts at 0.1 at age 0, reaches 1.3 by age 20 and settles at 1.0 by age
    // 60. A big smiley is at 1.4 at age 15.
    EXPECT_NEAR(0.1f, heart.GetPopScale(), 1e-5);
    heart.age = 20;
    EXPECT_NEAR(1.3f, heart.GetPopScale(), 1e-5);
    heart.age = 60;
    EXPECT_NEAR(1.0f, heart.GetPopScale(), 1e-5);
    Particle smiley(PARTICLE_BIG_SMILEY);
    smiley.age = 15;
    EXPECT_NEAR(1.4f, smiley.GetPopScale(), 1e-5);
}

} // namespace
