// The generator with its refill button, the work table that combines, and
// the picture station with its highlight links.
#include "StationTestKit.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "game/board/Board.h"
#include "game/board/GenStation.h"
#include "game/board/ImageStation.h"
#include "game/board/SandwichStation.h"
#include "game/items/ComplexItem.h"
#include "game/items/GameHelpers.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace Plix;
using namespace PlixTest;

namespace {

// Fixture: a bottom-bun generator at (400, 300) with three places 0, 25 and 50 pixels below its
// position and a generation time of 200. InitLevel with no board fills every place, so each test
// starts with the generator full.
class GenStationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The button image is held by the fixture for the whole test; the tests press the button
        // at (400, 290), 10 pixels above the generator's position.
        mButton.reset(new BoundImage(GetIdByStringId("IMAGE_MACHINE_BUTTON_UP"), 30, 20));
        mGen = new GenStation(IT_BottomBun);
        mGen->SetPos(400, 300);
        // Places are offsets from the generator's position, so place 1 lands at y = 300 + 25 =
        // 325, and the items follow a later SetPos.
        mGen->AddItemPos(0, 0);
        mGen->AddItemPos(0, 25);
        mGen->AddItemPos(0, 50);
        // As the refill test traces, a time of 200 leaves the generation running after 198 Update
        // calls, and it ends on the 199th.
        mGen->mGenTime = 200;
        mGen->InitLevel(nullptr);
    }

    // Hover then click on the button, as the board does.
    bool PressButton()
    {
        // The board sets mHilite on hover before a click. CheckClick is only reached when
        // CheckHiliteForClick accepts the same point, so a false from either step means no press.
        mGen->mHilite = true;
        if (!mGen->CheckHiliteForClick(400, 290))
            return false;
        return mGen->CheckClick(400, 290);
    }

    // Declared before mGen, so by member order mGen is destroyed first, while the environment
    // still exists.
    StationEnv mEnv;
    std::unique_ptr<BoundImage> mButton;
    SmartPtr<GenStation> mGen;
};

TEST_F(GenStationTest, FullAtLevelStartWithItemsAtTheirPlaces)
{
    EXPECT_TRUE(mGen->IsFull());
    std::vector<Item*> items;
    mGen->GetItems(items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1]->mType, IT_BottomBun);
    EXPECT_FLOAT_EQ(items[1]->mPos.y, 325.0f);
    mGen->SetPos(420, 300);
    EXPECT_FLOAT_EQ(items[2]->mPos.x, 420.0f) << "the items move with the generator";
    EXPECT_TRUE(GenStation(IT_Cheese).IsFull()) << "a generator without places counts as full";
}

TEST_F(GenStationTest, ButtonDiscardsAndRefillsAfterTheDelay)
{
    EXPECT_FALSE(PressButton()) << "not while full";
    // The grabbed item is kept alive in taken. Emptying place 0 is what lets the button act, since
    // a full generator refuses the press.
    SmartPtr<Item> taken = mGen->GrabItem(mGen->mItemInfos[0].mItem.get());
    ASSERT_TRUE(taken.get() != nullptr);
    // Nearness is measured from the button centre at y = 290: 20 pixels away counts, 21 does not.
    EXPECT_FALSE(mGen->IsNearButton(400, 300 - 10 + 21)) << "21 pixels from the button's centre";
    EXPECT_TRUE(mGen->IsNearButton(400, 300 - 10 + 20));
    ASSERT_TRUE(PressButton());
    EXPECT_EQ(mEnv.mSounds->Count("play", Snd(SOUND_BUTTON_CLICK)), 1);
    std::vector<Item*> items;
    mGen->GetItems(items);
    // The press empties places 1 and 2 as well, though they still held buns.
    EXPECT_TRUE(items.empty()) << "the items still lying there are discarded";
    EXPECT_FALSE(PressButton()) << "not while generating";
    for (int i = 0; i < 198; ++i)
        mGen->Update();
    EXPECT_TRUE(mGen->IsGenerating());
    mGen->Update();
    EXPECT_FALSE(mGen->IsGenerating());
    EXPECT_TRUE(mGen->IsFull());
}

TEST_F(GenStationTest, SpeedPowerUp)
{
    // Speedy is on at the moment of the press, so this generation gets a duration of 10 instead of
    // mGenTime.
    mGen->GrabItem(mGen->mItemInfos[2].mItem.get());
    mGen->SetSpeedy(true);
    ASSERT_TRUE(PressButton());
    EXPECT_EQ(mGen->mGenDuration, 10);
    // Switching speedy off after the press leaves the running duration at 10: 8 updates keep it
    // generating, and the 9th fills the places.
    mGen->SetSpeedy(false);
    for (int i = 0; i < 8; ++i)
        mGen->Update();
    EXPECT_TRUE(mGen->IsGenerating());
    mGen->Update();
    EXPECT_TRUE(mGen->IsFull()) << "a generation under the power-up takes 10 ticks";
    mGen->GrabItem(mGen->mItemInfos[0].mItem.get());
    ASSERT_TRUE(PressButton());
    ASSERT_TRUE(mGen->IsGenerating());
    // Switching speedy on while generating ends the generation at once, without an Update call.
    mGen->SetSpeedy(true);
    EXPECT_FALSE(mGen->IsGenerating()) << "switching it on finishes the generation at once";
    EXPECT_TRUE(mGen->IsFull());
}

TEST_F(GenStationTest, ShortOrMissingTimeEndsOnTheFirstTick)
{
    // Each round grabs place 0 again, which the previous round refilled; with a time of 2, 1, 0 or
    // -1, one Update is enough to fill it.
    for (int time : {2, 1, 0, -1}) {
        mGen->mGenTime = time;
        mGen->GrabItem(mGen->mItemInfos[0].mItem.get());
        ASSERT_TRUE(PressButton()) << time;
        mGen->Update();
        EXPECT_TRUE(mGen->IsFull()) << time;
    }
}

TEST_F(GenStationTest, TakesBackOnlyItsOwnTypeWhileAPlaceIsFree)
{
    SmartPtr<Item> bun = MakeItem(IT_BottomBun);
    bun->SetPos(400.0f, 300.0f);
    float dist = 0;
    EXPECT_FALSE(mGen->CheckDrop(bun.get(), dist)) << "full";
    SmartPtr<Item> taken = mGen->GrabItem(mGen->mItemInfos[1].mItem.get());
    EXPECT_TRUE(mGen->CheckDrop(bun.get(), dist));
    SmartPtr<Item> cheese = MakeItem(IT_Cheese);
    cheese->SetPos(400.0f, 300.0f);
    // Cheese is refused by both CheckDrop and DropItem even with a place free: only the
    // generator's own type is taken back.
    EXPECT_FALSE(mGen->CheckDrop(cheese.get(), dist));
    EXPECT_FALSE(mGen->DropItem(cheese.get(), false, nullptr));
    bun->SetPos(400.0f, 390.0f);
    EXPECT_FALSE(mGen->CheckDrop(bun.get(), dist)) << "90 pixels away";
    SmartPtr<Item> out;
    // DropItem accepts the bun at 90 pixels away, where CheckDrop refused it. Out stays null
    // because the item is kept rather than handed back.
    ASSERT_TRUE(mGen->DropItem(bun.get(), false, &out));
    EXPECT_EQ(out.get(), nullptr);
    EXPECT_EQ(mGen->mItemInfos[1].mItem.get(), bun.get()) << "into the first empty place";
    EXPECT_FLOAT_EQ(bun->mPos.y, 325.0f);
}

class SandwichStationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mTable = new SandwichStation();
        mTable->SetPos(567, 370);
    }
    StationEnv mEnv;
    SmartPtr<SandwichStation> mTable;
};

TEST_F(SandwichStationTest, ItemStaysThenTheCombinationGoesToTheHand)
{
    SmartPtr<Item> bun = MakeItem(IT_BottomBun);
    SmartPtr<Item> out;
    // A first item stays on the table and is moved to its position; nothing is handed back.
    ASSERT_TRUE(mTable->DropItem(bun.get(), false, &out));
    EXPECT_EQ(out.get(), nullptr);
    EXPECT_EQ(mTable->mItem.get(), bun.get());
    EXPECT_FLOAT_EQ(bun->mPos.x, 567.0f);
    SmartPtr<Item> patty = MakeItem(IT_BeefPatty);
    // With the test flag the call only reports its result: out gets the table's bun, yet the table
    // still holds it and nothing is combined.
    ASSERT_TRUE(mTable->DropItem(patty.get(), true, &out));
    EXPECT_EQ(out.get(), bun.get()) << "a test hands back the table's item";
    EXPECT_EQ(mTable->mItem.get(), bun.get());
    // The real drop combines bun and patty into a sandwich that goes to the hand and leaves the
    // table empty.
    ASSERT_TRUE(mTable->DropItem(patty.get(), false, &out));
    ASSERT_TRUE(out.get() != nullptr);
    EXPECT_EQ(out->mType, IT_Sandwich);
    EXPECT_EQ(static_cast<ComplexItem*>(out.get())->GetCount(IT_BeefPatty), 1);
    EXPECT_EQ(mTable->mItem.get(), nullptr);
}

TEST_F(SandwichStationTest, ItemsThatDoNotCombineSwap)
{
    SmartPtr<Item> cup = MakeItem(IT_SmallCola);
    ASSERT_TRUE(mTable->DropItem(cup.get(), false, nullptr));
    SmartPtr<Item> fries = MakeItem(IT_SmallFries);
    // Without an out pointer a swap has nowhere to put the table's item, so the drop is refused.
    EXPECT_FALSE(mTable->DropItem(fries.get(), false, nullptr)) << "no hand: the table stays as it was";
    EXPECT_EQ(mTable->mItem.get(), cup.get());
    SmartPtr<Item> out;
    ASSERT_TRUE(mTable->DropItem(fries.get(), false, &out));
    EXPECT_EQ(out.get(), cup.get());
    EXPECT_EQ(mTable->mItem.get(), fries.get());
}

TEST_F(SandwichStationTest, CheckDropReachesFiftyPixels)
{
    SmartPtr<Item> bun = MakeItem(IT_BottomBun);
    float dist = 0;
    // The reach is strictly under 50 pixels: 49 to the right is accepted, 50 is not.
    bun->SetPos(567.0f + 49.0f, 370.0f);
    EXPECT_TRUE(mTable->CheckDrop(bun.get(), dist));
    bun->SetPos(567.0f + 50.0f, 370.0f);
    EXPECT_FALSE(mTable->CheckDrop(bun.get(), dist));
    EXPECT_EQ(mTable->GrabItem(bun.get()).get(), nullptr);
}

// The table's shadow lies where its picture is placed, in the shadow colour
// lightened by 30 in alpha: the last figure of the shadow call is an alpha
// change, not a shift.
TEST_F(SandwichStationTest, ShadowAtItsPlaceLightenedNotShifted)
{
    BoundImage shadow(GetIdByStringId("IMAGE_WORKSTATION_SHADOW"), 10, 6);
    BoundImage table(GetIdByStringId("IMAGE_CONVEYOR_WORKTABLE"), 1, 1, 0);
    // The shadow globals are saved here and put back right after drawing, so the other tests see
    // their usual values.
    const bool oldEnable = gEnableShadows;
    const Color oldColor = gShadowColor;
    gEnableShadows = true;
    gShadowColor = Color(0, 0, 0, 128);
    MemoryImage target;
    target.Create(800, 600);
    {
        Graphics g(&target);
        g.SetColor(Color(255, 255, 255));
        g.FillRect(0, 0, 800, 600);
        mTable->DrawStaticBackground(&g);
    }
    gEnableShadows = oldEnable;
    gShadowColor = oldColor;
    // The box starts inverted (x0 800, x1 -1), so the first darkened pixel sets every side. A
    // pixel counts when its lowest byte drops below 250 on the white fill.
    int x0 = 800, y0 = 600, x1 = -1, y1 = -1;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if ((target.GetBits()[y * 800 + x] & 0xFF) < 250) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // The box, x 504 to 513 and y 416 to 421, is 10 by 6, the same size as the shadow image.
    EXPECT_EQ(504, x0);
    EXPECT_EQ(416, y0);
    EXPECT_EQ(513, x1);
    EXPECT_EQ(421, y1);
    // White under black at alpha 128 - 30 = 98: 255 * (255 - 98) / 255 = 157.
    EXPECT_NEAR(157, static_cast<int>(target.GetBits()[418 * 800 + 508] & 0xFF), 2);
}

// A picture station that records whether it drew.
TEST(ImageStationTest, DrawnOnlyWhenHighlightedLinkedOrAskedOnTop)
{
    StationEnv env;
    MemoryImage* picture = new MemoryImage();
    picture->Create(4, 4);
    SmartPtr<ImageStation> image(new ImageStation(picture));
    image->mId = "sign";
    image->AddHiliteStation("table");
    // Links are looked up by id on the board passed to InitLevel; "unknown" matches no station and
    // is dropped.
    image->AddHiliteStation("unknown");
    image->AddForegroundStation("front");
    SmartPtr<SandwichStation> table(new SandwichStation());
    table->mId = "table";
    SmartPtr<ImageStation> front(new ImageStation(nullptr));
    front->mId = "front";
    Board board;
    board.mStations.push_back(SmartPtr<Station>(image.get()));
    board.mStations.push_back(SmartPtr<Station>(table.get()));
    board.mStations.push_back(SmartPtr<Station>(front.get()));
    image->InitLevel(&board);
    EXPECT_EQ(image->mHiliteStations.size(), 1u) << "unknown ids are skipped";
    EXPECT_EQ(image->mForegroundStations.size(), 1u);

    MemoryImage target;
    target.Create(8, 8);
    Graphics g(&target);
    // With nothing highlighted and no redraw request, the image is not drawn, so it asks nothing
    // of the foreground.
    image->Draw(&g);
    EXPECT_FALSE(front->mRedrawStatic) << "not drawn: nothing asks for it";
    // Highlighting the linked table makes the image draw, and drawing it sets the foreground's
    // mRedrawStatic so that station is drawn again on top.
    table->mHilite = true;
    image->Draw(&g);
    EXPECT_TRUE(front->mRedrawStatic) << "drawn for the linked station: the foreground is asked on top";
    table->mHilite = false;
    front->mRedrawStatic = false;
    // The image's own redraw request is also enough to draw it; the draw clears that request and
    // again asks the foreground.
    image->mRedrawStatic = true;
    image->Draw(&g);
    EXPECT_FALSE(image->mRedrawStatic) << "the request is used up";
    EXPECT_TRUE(front->mRedrawStatic);
    board.mStations.clear();
}

} // namespace
