// Carbonation bubbles, speech-bubble texts and floating texts.
#include "game/effects/BubbleSystem.h"
#include "game/effects/BubbleText.h"
#include "game/effects/FloatingTextMgr.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"

#include <gtest/gtest.h>

using namespace Plix;

namespace {

TEST(BubblesTest, BubblesStayInsideAndAreReplaced)
{
    // Seeds the C library generator so that any rand-driven placement repeats the same way on
    // every run.
    std::srand(7);
    // The expected bounds follow from these arguments: x spans 10 to 10+14=24, y lies strictly
    // inside 20 to 20+24=44, and brightness runs from 50 up to 50+50=100, exclusive.
    SmartPtr<BubbleSystem> b = new BubbleSystem(10, 20, 14, 24, 7, 2, 0.2f, 0.1f, 50, 50);
    EXPECT_EQ(b->mNumSmall, 7);
    EXPECT_EQ(b->mNumLarge, 2);
    EXPECT_EQ(b->mBubbles.size(), 9u);
    // Checking the counts on every tick makes sure that replaced bubbles keep the 7 small and 2
    // large mix.
    for (int tick = 0; tick < 500; ++tick) {
        b->Update();
        EXPECT_EQ(b->mNumSmall, 7);
        EXPECT_EQ(b->mNumLarge, 2);
        for (const Bubble& bubble : b->mBubbles) {
            EXPECT_GE(bubble.mX, 10.0f);
            EXPECT_LE(bubble.mX, 24.0f);
            EXPECT_GT(bubble.mY, 20.0f);
            EXPECT_LT(bubble.mY, 44.0f);
            EXPECT_GE(bubble.mBrightness, 50);
            EXPECT_LT(bubble.mBrightness, 100);
        }
    }
    // Translate shifts the origin: 10+5=15 and 20-5=15.
    b->Translate(5, -5);
    EXPECT_EQ(b->mX, 15);
    EXPECT_EQ(b->mY, 15);
}

TEST(BubblesTest, ZeroSizedAreasAndRangesNeverDivideByZero)
{
    // Zero width, height and brightness range: every bubble must then sit at x=3 with brightness
    // 80.
    SmartPtr<BubbleSystem> b = new BubbleSystem(3, 4, 0, 0, 2, 1, 0.2f, 0.0f, 80, 0);
    for (int i = 0; i < 5; ++i)
        b->Update();
    for (const Bubble& bubble : b->mBubbles) {
        EXPECT_EQ(bubble.mX, 3.0f);
        EXPECT_EQ(bubble.mBrightness, 80);
    }
    // With zero bubbles, Update and Draw must run without touching an element.
    SmartPtr<BubbleSystem> none = new BubbleSystem(0, 0, 10, 10, 0, 0, 0.2f, 0.1f, 50, 50);
    none->Update();
    EXPECT_TRUE(none->mBubbles.empty());
    MemoryImage canvas;
    canvas.Create(8, 8);
    Graphics g(&canvas);
    none->Draw(&g);
    b->Draw(&g);
}

TEST(BubblesTest, BubbleTextExitsOnce)
{
    SmartPtr<BubbleText> t = new BubbleText();
    // The intro delay shows up as a negative age, and the scale stays 0 until the age reaches 0.
    t->DoIntro(5);
    EXPECT_EQ(t->mAge, -5);
    EXPECT_EQ(t->GetScale(), 0.0f);
    t->DoExit();
    EXPECT_TRUE(t->IsFinished()); // not shown yet: ends at once

    SmartPtr<BubbleText> u = new BubbleText();
    for (int i = 0; i < 30; ++i)
        u->Update();
    EXPECT_EQ(u->GetScale(), 1.0f);
    u->DoExit();
    // At age 30 the exit is set 10 ticks ahead; after 9 more ticks the age is 39, so the scale is
    // (40-39)/10=0.1.
    EXPECT_EQ(u->mExitTime, 40);
    for (int i = 0; i < 9; ++i) {
        u->Update();
        u->DoExit(); // later calls keep the first exit
    }
    EXPECT_EQ(u->mExitTime, 40);
    EXPECT_FALSE(u->IsFinished());
    EXPECT_FLOAT_EQ(u->GetScale(), 0.1f);
    u->Update();
    EXPECT_TRUE(u->IsFinished());
    EXPECT_EQ(u->GetScale(), 0.0f);
}

TEST(BubblesTest, BubbleTextPopsIn)
{
    SmartPtr<BubbleText> t = new BubbleText();
    // A fresh text starts at scale 0.1 and is full size after 15 updates.
    EXPECT_FLOAT_EQ(t->GetScale(), 0.1f);
    for (int i = 0; i < 15; ++i)
        t->Update();
    EXPECT_FLOAT_EQ(t->GetScale(), 1.0f);
    // With animation off, the scale is 1 whatever the age.
    t->mAnimate = false;
    t->mAge = 0;
    EXPECT_FLOAT_EQ(t->GetScale(), 1.0f);
}

TEST(BubblesTest, BubbleTextLaysOutWithoutFonts)
{
    SmartPtr<BubbleText> t = new BubbleText();
    // Centre is the corner plus half the size: 10+100/2=60 and 20+50/2=45.
    t->Init("Hello", 10, 20, 100, 50);
    EXPECT_EQ(t->mCenterX, 60);
    EXPECT_EQ(t->mCenterY, 45);
    ASSERT_TRUE(t->mImage != nullptr);
    EXPECT_EQ(t->mImage->mWidth, 100);
    t->MoveCorner(0, 0);
    EXPECT_EQ(t->mCenterX, 50);
}

TEST(BubblesTest, FloatingTextsDriftFadeAndEnd)
{
    FloatingTextMgr mgr;
    FloatingText* t = new FloatingText();
    // Two updates bring the age from -2 to 0 without moving the text; the third moves it by mVelX.
    t->mAge = -2;
    t->mLifetime = 12;
    t->mVelX = 1;
    t->mFontId = 5000; // no such font: measured 0 wide, drawn as nothing
    mgr.AddText(t);
    mgr.Update();
    mgr.Update();
    EXPECT_EQ(t->mX, 0.0f); // still waiting
    mgr.Update();
    EXPECT_EQ(t->mX, 1.0f);
    EXPECT_EQ(t->GetAlpha(), 255);
    for (int i = 0; i < 2; ++i)
        mgr.Update();
    EXPECT_EQ(t->mAge, 3);
    EXPECT_EQ(t->GetAlpha(), 229); // (12 - 3) * 255 / 10
    for (int i = 0; i < 8; ++i)
        mgr.Update();
    // Age is now 11; the next update reaches the lifetime of 12 and removes the text.
    EXPECT_EQ(mgr.mTexts.size(), 1u);
    mgr.Update();
    EXPECT_TRUE(mgr.mTexts.empty());
    // A default-built text still reports full alpha even at age 1000.
    FloatingText forever;
    forever.mAge = 1000;
    EXPECT_EQ(forever.GetAlpha(), 255);
}

} // namespace
