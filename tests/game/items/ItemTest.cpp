// The item base class: equality, bounds, hit tests, power-ups, owners,
// outlines and drawing; the robot and the sample tray.
#include "ItemTestEnv.h"

#include "framework/graphics/Graphics.h"
#include "game/items/GameHelpers.h"
#include "game/items/Item.h"
#include "game/items/RobotItem.h"
#include "game/items/SamplerItem.h"
#include "game/items/SandwichItem.h"

#include <cmath>

using namespace Plix;

namespace {

// Geometry is reset on both sides of each test, because Info() writes straight into the parser's
// records, which gItemInfo also points at.
class ItemTest : public ::testing::Test {
protected:
    void SetUp() override { PlixTest::ItemEnv::Get().ResetGeometry(); }
    void TearDown() override { PlixTest::ItemEnv::Get().ResetGeometry(); }
    ItemInfo& Info(int type) { return PlixTest::ItemEnv::Get().Info(type); }
};

TEST_F(ItemTest, PlainItemsAreEqualByTypeOnly)
{
    // Display type, power-ups and position all differ between a and b, yet they compare equal
    // because only the type is compared.
    SmartPtr<Item> a = new Item(IT_Bread);
    SmartPtr<Item> b = new Item(IT_Bread);
    b->SetDisplayType(IT_BreadSide);
    b->AddPowerup(POWERUP_SPEED, 50);
    b->SetPos(100, 3);
    EXPECT_TRUE(a->IsEqual(b.get()));
    SmartPtr<Item> c = new Item(IT_Toast);
    EXPECT_FALSE(a->IsEqual(c.get()));
    EXPECT_FALSE(a->IsEqual(nullptr));
    SmartPtr<SandwichItem> dish = new SandwichItem();
    SmartPtr<Item> s = new Item(IT_Sandwich);
    EXPECT_TRUE(s->IsEqual(dish.get())); // the plain rule compares types only
    // The dish's own IsEqual rejects a plain item, so equality is not symmetric between the two
    // classes.
    EXPECT_FALSE(dish->IsEqual(s.get()));
}

TEST_F(ItemTest, SmallItemsGetAClickableMinimumRectangle)
{
    // The image is 10×10 with its origin at (5, 5). Placed at (100, 50), the exact rectangle
    // starts at (95, 45).
    PlixTest::BoundImage img(PlixTest::ImageIdOf(IT_Olives), 10, 10);
    Info(IT_Olives).mOX = 5;
    Info(IT_Olives).mOY = 5;
    SmartPtr<Item> olive = new Item(IT_Olives);
    olive->SetPos(100, 50);
    // The click rectangle is widened to 40×40 around the item's position: 100 − 20 = 80 and 50 −
    // 20 = 30.
    EXPECT_EQ(olive->GetBoundingRect(), TRect<int>(80, 30, 40, 40));
    EXPECT_EQ(olive->GetBoundingRectExact(), TRect<int>(95, 45, 10, 10));
    EXPECT_EQ(olive->ElementGetBounds(), TRect<int>(95, 45, 10, 10));
    // Contains uses the widened rectangle. (80, 30) is its corner, and x 120 lies just past its
    // last column, 119.
    EXPECT_TRUE(olive->Contains(80, 30));
    EXPECT_FALSE(olive->Contains(120, 50));
    // While a cookie power-up is active, ElementGetBounds reports the widened rectangle (height
    // 40).
    olive->AddPowerup(POWERUP_COOKIE, 500);
    EXPECT_EQ(olive->ElementGetBounds().mHeight, 40);
    // Adding the same kind again leaves one power-up, and its time does not drop from 500 to 100.
    olive->AddPowerup(POWERUP_COOKIE, 100);
    EXPECT_EQ(olive->mNumPowerups, 1);
    EXPECT_EQ(olive->mPowerupTime[POWERUP_COOKIE], 500);
    // Expiring the power-up brings the bounds back to the exact 10-pixel height.
    olive->ExpirePowerup(POWERUP_COOKIE);
    EXPECT_EQ(olive->mNumPowerups, 0);
    EXPECT_EQ(olive->ElementGetBounds().mHeight, 10);
    // Expiring a power-up that is not present leaves the count at 0 rather than going below it.
    olive->ExpirePowerup(POWERUP_COOKIE);
    EXPECT_EQ(olive->mNumPowerups, 0);
}

TEST_F(ItemTest, PixelHitsNeedAlphaAboveTheThresholdInsideTheImage)
{
    PlixTest::BoundImage img(PlixTest::ImageIdOf(IT_Olives), 10, 10, 0xFF);
    // The two alpha values, 0x20 and 0x21, sit either side of the hit threshold: a pixel hits only
    // when its alpha is above 0x20.
    img.SetAlpha(2, 3, 0x20);
    img.SetAlpha(3, 3, 0x21);
    SmartPtr<Item> olive = new Item(IT_Olives);
    olive->SetPos(100, 50);
    // With the geometry reset, image pixel (x, y) lies at (100 + x, 50 + y), so these two points
    // are the picture's opposite corners.
    EXPECT_TRUE(olive->CheckPixelCollision(100, 50));
    EXPECT_TRUE(olive->CheckPixelCollision(109, 59));
    EXPECT_FALSE(olive->CheckPixelCollision(102, 53));
    EXPECT_TRUE(olive->CheckPixelCollision(103, 53));
    // Inside the enlarged click rectangle but outside the picture: no read, no hit.
    for (auto p : {std::make_pair(99, 50), std::make_pair(110, 50), std::make_pair(100, 49), std::make_pair(100, 60),
                   std::make_pair(85, 35), std::make_pair(-100000, 100000)})
        EXPECT_FALSE(olive->CheckPixelCollision(p.first, p.second)) << p.first << "," << p.second;
    // An item with no image never reports a hit.
    SmartPtr<Item> none = new Item(IT_None);
    EXPECT_FALSE(none->CheckPixelCollision(0, 0));
}

TEST_F(ItemTest, DishHitTestsGoThroughTheirChildren)
{
    // The dish is hit-tested through the bun's 20×8 image. (49, 55) and (75, 55) lie to either
    // side of the bun's width.
    PlixTest::BoundImage bun(PlixTest::ImageIdOf(IT_BottomBun), 20, 8);
    SmartPtr<SandwichItem> s = new SandwichItem();
    s->AddIngredient(IT_BottomBun, false);
    s->SetPos(50, 50);
    EXPECT_TRUE(s->CheckPixelCollision(55, 55));
    EXPECT_FALSE(s->CheckPixelCollision(49, 55));
    EXPECT_FALSE(s->CheckPixelCollision(75, 55));
}

TEST_F(ItemTest, OwnerChangesTheDisplayTypeOnlyWhenExpected)
{
    // The global parser is swapped for a local one holding a single display rule, and restored at
    // the end so later tests get the shared parser back.
    CoordParser* saved = gCoordParser;
    CoordParser parser;
    parser.mDisplayTypes[std::make_pair(std::string("toaster"), IT_Bread)] = IT_BreadSide;
    gCoordParser = &parser;
    SmartPtr<Item> bread = new Item(IT_Bread);
    // The rule makes bread owned by "toaster" show as IT_BreadSide.
    EXPECT_TRUE(bread->SetOwnerId("toaster", ""));
    EXPECT_EQ(bread->mDisplayType, IT_BreadSide);
    // Moving to "belt" while naming "oven" as the second argument gives false, and the owner stays
    // "toaster".
    EXPECT_FALSE(bread->SetOwnerId("belt", "oven"));
    EXPECT_EQ(bread->mOwnerId, "toaster");
    // Naming "toaster" lets the move go through, and the display type returns to plain bread.
    EXPECT_TRUE(bread->SetOwnerId("belt", "toaster"));
    EXPECT_EQ(bread->mDisplayType, IT_Bread);
    // Setting the same owner again gives false, and the owner stays "belt".
    EXPECT_FALSE(bread->SetOwnerId("belt", ""));
    EXPECT_EQ(bread->mOwnerId, "belt");
    gCoordParser = saved;
}

TEST_F(ItemTest, PowerupsCountDownAndMove)
{
    SmartPtr<Item> a = new Item(IT_Cheese);
    // A money power-up with zero time is not added, so only the speed power-up counts.
    a->AddPowerup(POWERUP_SPEED, 2);
    a->AddPowerup(POWERUP_MONEY, 0);
    EXPECT_EQ(a->mNumPowerups, 1);
    // Each Update counts the time down by one, so a time of 2 is gone after the second Update.
    a->Update();
    EXPECT_EQ(a->mNumPowerups, 1);
    a->Update();
    EXPECT_EQ(a->mNumPowerups, 0);
    SmartPtr<Item> src = new Item(IT_Cheese);
    src->AddPowerup(POWERUP_MONEY, 40);
    src->AddPowerup(POWERUP_SPEED, 10);
    SmartPtr<Item> dst = new Item(IT_Tomato);
    dst->AddPowerup(POWERUP_SPEED, 30);
    dst->mPowerupBlink = 5;
    // dst keeps its speed time of 30 rather than src's 10, gains src's money time of 40, and has
    // its blink reset.
    dst->TakePowerupsFrom(src.get());
    EXPECT_EQ(dst->mNumPowerups, 2);
    EXPECT_EQ(dst->mPowerupTime[POWERUP_SPEED], 30);
    EXPECT_EQ(dst->mPowerupTime[POWERUP_MONEY], 40);
    EXPECT_EQ(dst->mPowerupBlink, 0);
    SmartPtr<Item> sync = new Item(IT_Tomato);
    sync->AddPowerup(POWERUP_SPEED, 99);
    sync->AddPowerup(POWERUP_COOKIE, 99);
    // Only the kinds both items hold survive, each with src's time: speed becomes 10, cookie is
    // dropped, and money is not added.
    sync->SyncPowerupsFrom(src.get());
    EXPECT_EQ(sync->mNumPowerups, 1);
    EXPECT_EQ(sync->mPowerupTime[POWERUP_SPEED], 10);
    EXPECT_EQ(sync->mPowerupTime[POWERUP_COOKIE], 0);
    sync->ClearPowerups();
    EXPECT_EQ(sync->mNumPowerups, 0);
}

TEST_F(ItemTest, ErrorFlashBlinksAndEnds)
{
    SmartPtr<Item> a = new Item(IT_Cheese);
    // One Update after the flash starts leaves 99, so the flash runs for 100 updates.
    a->DoErrorFlash();
    a->Update();
    EXPECT_EQ(a->mErrorFlash, 99);
    EXPECT_TRUE(a->mFlashOn); // 99 / 20 = 4, even
    // Twenty more updates bring the counter to 79.
    for (int i = 0; i < 20; ++i)
        a->Update();
    EXPECT_FALSE(a->mFlashOn); // 79 / 20 = 3
    // The last 79 updates bring it to 0, which turns both the flash and the highlight off.
    for (int i = 0; i < 79; ++i)
        a->Update();
    EXPECT_EQ(a->mErrorFlash, 0);
    EXPECT_FALSE(a->mFlashOn);
    EXPECT_FALSE(a->GetDoHilite());
}

TEST_F(ItemTest, PositionsKeepTheDepthKeyOnlyWithASortKey)
{
    SmartPtr<Item> a = new Item(IT_Cheese);
    // Without a sort key, SetPos leaves mDepthKey at 0.
    a->SetPos(10, 20.7f);
    EXPECT_EQ(a->mDepthKey, 0);
    a->mSortKey = 1;
    // Once mSortKey is set, SetPos fills mDepthKey (100 here, for y 20.7).
    a->SetPos(10, 20.7f);
    EXPECT_EQ(a->mDepthKey, 100);
    // The duplicate carries the type, depth key and position, and only `copy` holds a reference to
    // it.
    SmartPtr<Item> copy = a->Duplicate();
    EXPECT_EQ(copy->mType, IT_Cheese);
    EXPECT_EQ(copy->mDepthKey, 100);
    EXPECT_EQ(copy->mPos, a->mPos);
    EXPECT_EQ(copy->GetRefCount(), 1);
}

TEST_F(ItemTest, IntersectionNeedsOverlap)
{
    // Two 50×50 images placed at x 0 and x 50 share only an edge. They intersect only with a
    // margin of 1, or when moved to x 49 so that one column overlaps.
    PlixTest::BoundImage img(PlixTest::ImageIdOf(IT_Cheese), 50, 50);
    SmartPtr<Item> a = new Item(IT_Cheese);
    SmartPtr<Item> b = new Item(IT_Cheese);
    b->SetPos(50, 0);
    EXPECT_FALSE(a->Intersects(b.get(), 0)); // touching edges
    EXPECT_TRUE(a->Intersects(b.get(), 1));
    b->SetPos(49, 0);
    EXPECT_TRUE(a->Intersects(b.get(), 0));
}

TEST_F(ItemTest, PriceAndAngerMultiplier)
{
    Info(IT_Bread).mPrice = 2;
    // A display type whose record price is 0 falls back to the item type's price, 2. IT_Toast has
    // its own price, 3, which is used instead.
    Info(IT_BreadSide).mPrice = 0;
    Info(IT_Toast).mPrice = 3;
    Info(IT_Bread).mAngerDecMult = 0.5f;
    SmartPtr<Item> bread = new Item(IT_Bread);
    EXPECT_EQ(bread->GetPrice(), 2);
    bread->SetDisplayType(IT_BreadSide);
    EXPECT_EQ(bread->GetPrice(), 2);
    bread->SetDisplayType(IT_Toast);
    EXPECT_EQ(bread->GetPrice(), 3);
    EXPECT_FLOAT_EQ(bread->GetAngerDecMult(), 0.5f);
    // A set override wins over the record's 0.5, even when the override is 0.
    bread->mAngerDecMultOverride = 0;
    EXPECT_FLOAT_EQ(bread->GetAngerDecMult(), 0.0f);
    Info(IT_Sandwich).mPrice = 1;
    Info(IT_BottomBun).mPrice = 4;
    SmartPtr<SandwichItem> s = new SandwichItem();
    s->AddIngredient(IT_BottomBun, false);
    // A dish's price adds its own record's 1 to the bun's 4.
    EXPECT_EQ(s->GetPrice(), 5);
}

TEST_F(ItemTest, BubblesAndSteamByDisplayType)
{
    SmartPtr<Item> cola = new Item(IT_SmallCola);
    // A small cola gets 7 small and 2 large bubbles. A large float gets wider bubbles, soup gets
    // steam instead of bubbles, and cheese gets neither.
    cola->CreateBubbles();
    ASSERT_NE(cola->mBubbles.get(), nullptr);
    EXPECT_EQ(cola->mBubbles->mNumSmall, 7);
    EXPECT_EQ(cola->mBubbles->mNumLarge, 2);
    SmartPtr<Item> big = new Item(IT_LargeVanillaColaFloat);
    big->CreateBubbles();
    EXPECT_EQ(big->mBubbles->mWidth, 20);
    SmartPtr<Item> soup = new Item(IT_TomatoSoup);
    soup->CreateBubbles();
    EXPECT_TRUE(soup->mSteam);
    EXPECT_EQ(soup->mBubbles.get(), nullptr);
    SmartPtr<Item> cheese = new Item(IT_Cheese);
    cheese->CreateBubbles();
    EXPECT_FALSE(cheese->mSteam);
    EXPECT_EQ(cheese->mBubbles.get(), nullptr);
}

TEST_F(ItemTest, DrawingPlacesTheImageAtTheOriginAndOutlinesHighlights)
{
    // The 6×4 image has its origin at (3, 4), so drawn at (20, 20) its top-left corner is (17,
    // 16).
    PlixTest::BoundImage img(PlixTest::ImageIdOf(IT_Cheese), 6, 4);
    Info(IT_Cheese).mOX = 3;
    Info(IT_Cheese).mOY = 4;
    MemoryImage canvas;
    canvas.Create(40, 40);
    {
        // Graphics is scoped to this block, which ends before the canvas bits are read.
        Graphics g(&canvas);
        SmartPtr<Item> cheese = new Item(IT_Cheese);
        cheese->SetPos(20, 20);
        cheese->mHilite = true;
        cheese->Draw(&g);
        ASSERT_NE(cheese->mOutline.get(), nullptr);
        // The outline adds 4 pixels on each side, giving 6 + 8 by 4 + 8. Pixel (14, 13) lies in
        // that band, up and to the left of the image.
        EXPECT_EQ(cheese->mOutline->mWidth, 6 + 8);
        EXPECT_EQ(cheese->mOutline->mHeight, 4 + 8);
    }
    // Pixels are read as row × 40 + column, and >> 24 takes the alpha byte.
    uint32_t* bits = canvas.GetBits();
    EXPECT_NE(bits[16 * 40 + 17] >> 24, 0u); // the image's corner
    EXPECT_NE(bits[13 * 40 + 14] >> 24, 0u); // the outline around it
    EXPECT_EQ(bits[5 * 40 + 5] >> 24, 0u);   // far away stays empty
    SmartPtr<Item> none = new Item(IT_None);
    Graphics g(&canvas);
    none->Draw(&g); // draws nothing, no crash
}

TEST_F(ItemTest, DishOutlineDrawsTheWholeDishOffscreen)
{
    PlixTest::BoundImage img(PlixTest::ImageIdOf(IT_BottomBun), 8, 8);
    SmartPtr<SandwichItem> s = new SandwichItem();
    s->AddIngredient(IT_BottomBun, false);
    s->SetPos(30, 30);
    // The outline of an 8-pixel-wide dish is 16 wide, which is the dish plus the border.
    EXPECT_TRUE(s->CreateOutline());
    EXPECT_EQ(s->mOutline->mWidth, 16);
    EXPECT_EQ(s->mPos, PlixVector2(30, 30)); // restored after drawing at the origin
    // Changing the dish's contents discards the cached outline, so a stale outline cannot be
    // drawn.
    s->AddIngredient(IT_TopBun, false);
    EXPECT_EQ(s->mOutline.get(), nullptr); // dropped by the change
}

TEST_F(ItemTest, RobotFacesItsHeading)
{
    // The rotation strip holds 12 cels, each 56×70.
    PlixTest::BoundImage strip(GetIdByStringId("IMAGE_DUDIZIZUD_ROTATE"), 12 * 56, 70);
    strip.mImage->mNumCols = 12;
    SmartPtr<RobotItem> robot = new RobotItem();
    robot->SetRotationAng(0);
    EXPECT_EQ(robot->mRotationCel, 2); // 60 degrees of 360, 12 cels
    // −90° and 270° are the same heading and must give the same cel, 11.
    robot->SetRotationAng(static_cast<float>(-90.0 * 3.1415927 / 180.0));
    int minus90 = robot->mRotationCel;
    robot->SetRotationAng(static_cast<float>(270.0 * 3.1415927 / 180.0));
    EXPECT_EQ(robot->mRotationCel, minus90);
    EXPECT_EQ(robot->mRotationCel, 11);
    robot->SetPos(100, 100);
    // At (100, 100), the rectangle covers a single cel starting at (72, 44).
    EXPECT_EQ(robot->GetBoundingRect(), TRect<int>(72, 44, 56, 70));
    // Hits are limited to the current cel: one pixel left, below, or into the next cel's columns
    // misses.
    EXPECT_TRUE(robot->CheckPixelCollision(72, 44));
    EXPECT_FALSE(robot->CheckPixelCollision(71, 44));
    EXPECT_FALSE(robot->CheckPixelCollision(72 + 56, 44)); // next cel's pixels are not this one's
    EXPECT_FALSE(robot->CheckPixelCollision(72, 44 + 70));
    EXPECT_FALSE(robot->IsStandardDropable());
    // The outline adds the same 8 pixels to the cel's width.
    EXPECT_TRUE(robot->CreateOutline());
    EXPECT_EQ(robot->mOutline->mWidth, 56 + 8);
}

TEST_F(ItemTest, SampleTrayHoldsAtMostEightTreats)
{
    SmartPtr<SamplerItem> tray = new SamplerItem(nullptr);
    // 7 + 3 is capped at 8 treats.
    tray->IncNumItems(7);
    tray->IncNumItems(3);
    EXPECT_EQ(tray->mNumTreats, 8);
    // SetFillPercent replaces the count rather than adding to it (2 treats for 0.6).
    tray->SetFillPercent(0.6f);
    EXPECT_EQ(tray->mNumTreats, 2);
    // DecNumItems succeeds while there is a treat to remove, and gives false once the tray is
    // empty.
    EXPECT_TRUE(tray->DecNumItems());
    EXPECT_TRUE(tray->DecNumItems());
    EXPECT_FALSE(tray->DecNumItems());
    EXPECT_FALSE(tray->IsStandardDropable());
}

TEST_F(ItemTest, TreatFlightsLand)
{
    SmartPtr<SamplerItem> tray = new SamplerItem(nullptr);
    // A flight takes 20 updates. GetTreatFlyPos(20) is the target, and GetTreatFlyPos(0) is the
    // start.
    tray->DoTreatFly(PlixVector2(200, 0), 3);
    EXPECT_EQ(tray->mFlyTime, 20);
    EXPECT_EQ(tray->GetTreatFlyPos(20), PlixVector2(200, 0));
    EXPECT_EQ(tray->GetTreatFlyPos(0), PlixVector2(42, 9));
    // The treats land only on the twentieth Update. At that point they are counted, marked new,
    // and start a sparkle of 139.
    for (int i = 0; i < 19; ++i)
        tray->Update();
    EXPECT_EQ(tray->mNumTreats, 0);
    tray->Update();
    EXPECT_EQ(tray->mNumTreats, 3);
    EXPECT_EQ(tray->mNumNew, 3);
    EXPECT_EQ(tray->mSparkleTime, 139);
    // Starting a second flight first lands the running one, so 3 + 4 = 7, and the new flight of 4
    // is now running.
    tray->DoTreatFly(PlixVector2(0, 0), 4);
    tray->DoTreatFly(PlixVector2(0, 0), 4); // the first flight lands at once
    EXPECT_EQ(tray->mNumTreats, 7);
    EXPECT_EQ(tray->mFlyCount, 4);
    // The tray is now full at 8, so landing the running 4 is capped there and no new flight
    // starts.
    tray->IncNumItems(1);
    tray->DoTreatFly(PlixVector2(0, 0), 2); // lands the running one; full, so no new flight
    EXPECT_EQ(tray->mNumTreats, 8);
    EXPECT_EQ(tray->mFlyTime, 0);
}

TEST_F(ItemTest, TrayHitsOnlyOnThePlate)
{
    // The plate image is 60×20, and hits come only from its pixels: (10, 10) is its corner, while
    // y 9 and x 70 fall outside it.
    PlixTest::BoundImage plate(GetIdByStringId("IMAGE_SNACKTRAY_PLATE"), 60, 20);
    SmartPtr<SamplerItem> tray = new SamplerItem(nullptr);
    tray->SetPos(10, 10);
    EXPECT_EQ(tray->GetBoundingRect(), TRect<int>(10, -2, 60, 40)); // 25 high from y 5, widened to 40
    EXPECT_TRUE(tray->CheckPixelCollision(10, 10));
    EXPECT_FALSE(tray->CheckPixelCollision(10, 9));
    EXPECT_FALSE(tray->CheckPixelCollision(70, 10));
}

} // namespace
