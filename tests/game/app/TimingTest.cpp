// The timing classes: cel animations over a span (a span of nothing draws
// nothing), delayed and rate-limited sounds, the neon flicker (zero ranges
// included) and widgets sliding to their places.
#include <gtest/gtest.h>

#include <vector>

#include "GameAppKit.h"
#include "game/effects/Flicker.h"
#include "game/effects/ImageInfo.h"
#include "game/effects/SoundMgr.h"
#include "game/effects/WidgetMover.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/MemoryImage.h"
#include "game/resources/Resources.h"
#include "framework/widgets/Widget.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// Four cels with no loop. The cases fit `cel = t * 4 / span`: 25 gives 1, and 99 gives 3. A time
// at or past the span gives -1, and so does a span of zero or less, whatever `t` is.
TEST(ImageInfoTest, CelsStretchOverTheSpanWithoutALoop)
{
    ImageInfo info(nullptr, 0, 0, 4);
    struct Case {
        int t;
        int span;
        int cel;
    };
    const Case cases[] = {{0, 100, 0}, {25, 100, 1}, {99, 100, 3}, {100, 100, -1}, {50, 0, -1}, {5, -10, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.cel, info.GetAnimCel(c.t, c.span)) << c.t << "/" << c.span;
}

TEST(ImageInfoTest, HiddenTailAndAlignToEnd)
{
    ImageInfo hidden(nullptr, 0, 0, 4);
    hidden.mHideTail = 10;
    // `mHideTail` of 10 hides the last 10 ticks of a span of 100. Tick 89 still shows the last
    // cel, and tick 90 shows nothing.
    EXPECT_EQ(3, hidden.GetAnimCel(89, 100));
    EXPECT_EQ(-1, hidden.GetAnimCel(90, 100));

    ImageInfo aligned(nullptr, 0, 0, 4);
    aligned.mAlignToEnd = true;
    aligned.mCelsPerSecond = 100; // one cel per tick
    // Aligned to the end at one cel per tick, the four cels occupy ticks 97 to 100. So tick 100
    // shows cel 3, tick 99 shows cel 2, and tick 10 shows nothing.
    EXPECT_EQ(3, aligned.GetAnimCel(100, 100));
    EXPECT_EQ(2, aligned.GetAnimCel(99, 100));
    EXPECT_EQ(-1, aligned.GetAnimCel(10, 100)) << "before the cels start nothing shows";
}

// With a span of 30 at one cel per tick, ticks 0 and 1 play the lead-in and tick 29 plays the
// tail. Ticks 2 to 28 must stay inside cels 2 to 4.
TEST(ImageInfoTest, LoopFillsTheSpanWithWholeLoopsThenPlaysTheTail)
{
    // Cels 0-1 lead in, 2-4 loop, 5 is the tail; one cel per tick.
    ImageInfo info(nullptr, 0, 0, 6, 2, 5);
    info.mCelsPerSecond = 100;
    EXPECT_EQ(0, info.GetAnimCel(0, 30));
    EXPECT_EQ(1, info.GetAnimCel(1, 30));
    for (int t = 2; t < 29; ++t) {
        const int cel = info.GetAnimCel(t, 30);
        EXPECT_GE(cel, 2) << t;
        EXPECT_LE(cel, 4) << t;
    }
    EXPECT_EQ(5, info.GetAnimCel(29, 30));
    // A span shorter than the cels ignores the loop and stretches them.
    EXPECT_EQ(3, info.GetAnimCel(2, 4));
}

// An omitted loop end becomes the cel count, 6. A loop whose start equals its end, 3 to 3, becomes
// no loop at all, with both bounds set to -1.
TEST(ImageInfoTest, LoopBoundsAreNormalised)
{
    ImageInfo toEnd(nullptr, 0, 0, 6, 2);
    EXPECT_EQ(2, toEnd.mLoopStart);
    EXPECT_EQ(6, toEnd.mLoopEnd);
    ImageInfo empty(nullptr, 0, 0, 6, 3, 3);
    EXPECT_EQ(-1, empty.mLoopStart);
    EXPECT_EQ(-1, empty.mLoopEnd);
}

// A delay of 3 plays on the third `Update`, not before, and then leaves nothing pending. A sound
// added with no delay plays at once. `Clear` drops a pending sound, so its delay never runs out.
TEST(SoundMgrTest, DelayedSoundsPlayWhenTheirDelayRunsOut)
{
    TestGameApp app;
    SoundMgr sounds(&app);
    sounds.AddSoundDelay(7, 3, 0);
    sounds.AddSound(8, 0);
    EXPECT_EQ(1, app.mSounds->mPlays[8]);
    for (int tick = 1; tick <= 2; ++tick) {
        sounds.Update();
        EXPECT_EQ(0, app.mSounds->mPlays[7]) << tick;
    }
    sounds.Update();
    EXPECT_EQ(1, app.mSounds->mPlays[7]);
    EXPECT_TRUE(sounds.mPending.empty());

    sounds.AddSoundDelay(9, 5, 0);
    sounds.Clear();
    for (int tick = 0; tick < 10; ++tick)
        sounds.Update();
    EXPECT_EQ(0, app.mSounds->mPlays[9]);
}

// The interval is kept per sound and pitch, measured in update counts. After a play at count 100,
// a request at 104 (4 later) is dropped, and one at 105 (5 later) plays.
TEST(SoundMgrTest, MinimumIntervalDropsRepeatsOfTheSameSoundAndPitch)
{
    TestGameApp app;
    SoundMgr sounds(&app);
    app.mUpdateCount = 100;
    sounds.AddSound(5, 5);
    sounds.AddSound(5, 5);
    EXPECT_EQ(1, app.mSounds->mPlays[5]);
    // Another pitch is another sound.
    SoundObject high;
    high.soundId = 5;
    high.pitch = 2.0f;
    high.minInterval = 5;
    sounds.AddSound(high);
    EXPECT_EQ(2, app.mSounds->mPlays[5]);
    app.mUpdateCount = 104;
    sounds.AddSound(5, 5);
    EXPECT_EQ(2, app.mSounds->mPlays[5]);
    app.mUpdateCount = 105;
    sounds.AddSound(5, 5);
    EXPECT_EQ(3, app.mSounds->mPlays[5]);
    // No interval: every request plays.
    sounds.AddSound(6, 0);
    sounds.AddSound(6, 0);
    EXPECT_EQ(2, app.mSounds->mPlays[6]);
}

// `SRand(7)` fixes the random sequence, so the run repeats. `SetParams(10, 20, 5)` gives a 10-tick
// burst. After the burst the sign is lit, with a wait from 20 up to but not including 25.
TEST(FlickerTest, BurstThenLitPause)
{
    TestGameApp app;
    app.mActive = true;
    SRand(7);
    Flicker flicker;
    flicker.SetParams(10, 20, 5);
    // A wait of 1 makes the very next `Update` start the burst.
    flicker.mWait = 1;
    flicker.Update(&app); // the burst starts
    EXPECT_EQ(10, flicker.mBurstLeft);
    bool wasOff = false;
    for (int tick = 0; tick < 10; ++tick) {
        flicker.Update(&app);
        wasOff = wasOff || flicker.mOff;
    }
    EXPECT_TRUE(wasOff) << "a burst of ten ticks goes dark at least once";
    EXPECT_FALSE(flicker.mOff);
    EXPECT_GE(flicker.mWait, 20);
    EXPECT_LT(flicker.mWait, 25);
}

// An inactive app forces the sign lit and zeroes both the burst and the wait, even in the middle
// of a burst.
TEST(FlickerTest, InactiveApplicationKeepsTheSignLit)
{
    TestGameApp app;
    app.mActive = true;
    Flicker flicker;
    flicker.mBurstLeft = 30;
    flicker.mOff = true;
    app.mActive = false;
    flicker.Update(&app);
    EXPECT_FALSE(flicker.mOff);
    EXPECT_EQ(0, flicker.mBurstLeft);
    EXPECT_EQ(0, flicker.mWait);
}

// With both ranges set to 0, the random wait comes out as 0 rather than dividing by a zero range.
// Further updates keep the wait at 0 and the sign lit.
TEST(FlickerTest, ZeroRangesDoNotDivideByZero)
{
    TestGameApp app;
    app.mActive = true;
    Flicker flicker;
    flicker.SetParams(1, 0, 0);
    flicker.InitNextFlickerTimeToRand(0);
    EXPECT_EQ(0, flicker.mWait);
    flicker.mWait = 1;
    flicker.Update(&app);
    flicker.Update(&app);
    EXPECT_EQ(0, flicker.mWait);
    EXPECT_FALSE(flicker.mOff);
}

TEST(FlickerTest, BurstQueuesABuzz)
{
    TestGameApp app;
    app.mActive = true;
    // The buzz id is read from this global, so plays are summed over ids 40 to 44. Whichever of
    // those ids the burst uses, exactly one play must be counted.
    SOUND_ZAPPY1 = 40;
    SoundMgr sounds(&app);
    Flicker flicker;
    flicker.SetSoundMgr(&sounds, 0.0f);
    flicker.mWait = 1;
    flicker.Update(&app);
    int buzzes = 0;
    for (int id = 40; id < 45; ++id)
        buzzes += app.mSounds->mPlays[static_cast<unsigned>(id)];
    EXPECT_EQ(1, buzzes);
    flicker.mMute = true;
    flicker.mBurstLeft = 0;
    flicker.mWait = 1;
    flicker.Update(&app);
    int after = 0;
    for (int id = 40; id < 45; ++id)
        after += app.mSounds->mPlays[static_cast<unsigned>(id)];
    EXPECT_EQ(1, after) << "a muted sign is silent";
}

TEST(WidgetMoverTest, WidgetsSlideAfterTheirDelay)
{
    Widget widget;
    widget.Resize(0, 0, 10, 10);
    WidgetMover mover;
    // Target (100, 50) over 4 ticks after a delay of 2 updates. On tick 1 of 4 the widget is a
    // quarter of the way: x is 100 / 4 = 25, and y is 50 / 4 = 12.5, truncated to 12. On tick 4 it
    // reaches the target and the move is removed.
    mover.AddWidget(&widget, 100, 50, 4, 2);
    mover.Update(); // tick -1
    mover.Update(); // tick 0
    EXPECT_EQ(0, widget.mX);
    mover.Update(); // tick 1 of 4
    EXPECT_EQ(25, widget.mX);
    EXPECT_EQ(12, widget.mY);
    mover.Update();
    mover.Update();
    mover.Update(); // tick 4: there
    EXPECT_EQ(100, widget.mX);
    EXPECT_EQ(50, widget.mY);
    EXPECT_TRUE(mover.mMoves.empty());
}

TEST(WidgetMoverTest, NoMoveToWhereTheWidgetIsAndJumpsWithoutTime)
{
    Widget widget;
    widget.Resize(30, 40, 10, 10);
    WidgetMover mover;
    // A move to the widget's current place adds nothing. A move with no time sets the position at
    // once. `RemoveWidget` drops a pending move, so the widget stays at 70.
    mover.AddWidget(&widget, 30, 40, 10, 0);
    EXPECT_TRUE(mover.mMoves.empty());
    mover.AddWidget(&widget, 70, 80, 0, 0);
    EXPECT_EQ(70, widget.mX);
    EXPECT_TRUE(mover.mMoves.empty());
    mover.AddWidget(&widget, 0, 0, 10, 0);
    mover.RemoveWidget(&widget);
    mover.Update();
    EXPECT_EQ(70, widget.mX);
}

} // namespace
