// The robot's flight off the play field: the banner plane's fading engine,
// its pilot's look, and the hand-back to the robot's return.
#include <gtest/gtest.h>

#include "game/board/BBPlane.h"
#include "game/effects/ParticleMgr.h"

using namespace Plix;

namespace {

TEST(BBPlaneTest, EngineVolumeStaysWithinRange)
{
    struct Case {
        int tail;
        float volume;
    };
    const Case cases[] = {{100, 1.0f}, {50, 1.0f}, {25, 0.5f}, {1, 0.02f}, {0, 0.0f}, {-40, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(c.volume, BBPlane::TailVolume(c.tail), 1e-5) << c.tail;
}

TEST(BBPlaneTest, PilotLooksAlongTheWay)
{
    struct Case {
        int h;
        int cel;
    };
    const Case cases[] = {{700, 0}, {650, 0}, {640, 1}, {600, 5}, {300, 5}, {100, 5}, {75, 2}, {50, 0}, {10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.cel, BBPlane::HeadCel(c.h)) << c.h;
}

TEST(BBPlaneTest, PlaneCrossesAndHandsBackToTheRobot)
{
    ParticleMgr mgr;
    BBPlane* plane = new BBPlane(nullptr, "Back soon!");
    mgr.AddParticle(plane);
    int ticks = 0;
    while (mgr.GetByType(PARTICLE_CUSTOM) == plane && ticks < 5000) {
        mgr.Update();
        ++ticks;
    }
    EXPECT_LT(ticks, 5000) << "the plane leaves the screen";
    // The robot's return follows after a pause.
    Particle* next = mgr.GetByType(PARTICLE_CUSTOM);
    ASSERT_NE(nullptr, next);
    // Added during the pass, it took its first tick in it.
    EXPECT_EQ(-19, next->age) << "the return waits twenty ticks";
}

} // namespace
