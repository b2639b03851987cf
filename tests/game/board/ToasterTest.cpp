// The toaster: two slots toasting on their own timers, side by side; a third
// piece refused or swapped for a done one; toaster loads unpacked; two done
// pieces combined into the hand; right-click placement; the speed power-up;
// the tick and done sounds; where the pieces stand as they toast.
#include "StationTestKit.h"

#include "game/board/StationFactory.h"
#include "game/board/Toaster.h"
#include "game/items/ComplexItem.h"
#include "game/items/ItemHelpers.h"

#include <gtest/gtest.h>

using namespace Plix;
using namespace PlixTest;

namespace {

// The toaster stands at (200, 300) with a 250-tick toast time, so each slot's piece is done after
// 250 of its own ticks. The members are destroyed in reverse order, so mToaster is released before
// mEnv.
class ToasterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mToaster = CreateToaster();
        mToaster->SetPos(200, 300);
        mToaster->mToastTime = 250;
    }

    // A raw piece released on the right (x at or right of the toaster) or left half.
    SmartPtr<Item> Piece(ItemType type, bool right)
    {
        SmartPtr<Item> item = MakeItem(type);
        // The toaster's x of 200 splits the drop: x 210 lands on the right half (slot 1) and x 190
        // on the left (slot 0).
        item->SetPos(right ? 210.0f : 190.0f, 300.0f);
        return item;
    }

    void Tick(int n)
    {
        for (int i = 0; i < n; ++i)
            mToaster->Update();
    }

    StationEnv mEnv;
    SmartPtr<Toaster> mToaster;
};

TEST_F(ToasterTest, TwoPiecesToastSideBySideOnTheirOwnTimers)
{
    SmartPtr<Item> first = Piece(IT_Bread, true);
    ASSERT_TRUE(mToaster->DropItem(first.get(), false, nullptr));
    // The first piece is dropped at 210, so it goes to slot 1.
    EXPECT_EQ(mToaster->mSlotItems[1].get(), first.get()) << "dropped on the right half: slot 1";
    EXPECT_EQ(mToaster->mFreeSlots, 1);
    Tick(50);
    SmartPtr<Item> second = Piece(IT_WaffleRaw, true);
    ASSERT_TRUE(mToaster->DropItem(second.get(), false, nullptr));
    // The second piece is dropped at 210 too, but slot 1 is taken, so it goes to slot 0.
    EXPECT_EQ(mToaster->mSlotItems[0].get(), second.get()) << "the side's slot is taken: the first empty one";
    // The first piece has now toasted 50 + 199 = 249 ticks; one more tick makes 250, and its type
    // turns to toast.
    Tick(199);
    EXPECT_FALSE(mToaster->IsSlotDone(1));
    Tick(1);
    EXPECT_TRUE(mToaster->IsSlotDone(1));
    EXPECT_EQ(first->mType, IT_Toast);
    EXPECT_FALSE(mToaster->IsSlotDone(0)) << "the second piece has its own timer";
    EXPECT_EQ(second->mType, IT_WaffleRaw);
    // The second piece went in 50 ticks later, so it is done at 250 ticks of its own.
    Tick(50);
    EXPECT_TRUE(mToaster->IsSlotDone(0));
    EXPECT_EQ(second->mType, IT_Waffle);
    EXPECT_EQ(mToaster->mDoneSlots, 2);
    EXPECT_EQ(mToaster->GrabItem(second.get()).get(), second.get());
    // Taking a done piece frees its slot.
    EXPECT_EQ(mToaster->mFreeSlots, 1);
}

struct ToastCase {
    ItemType raw;
    ItemType toasted;
};

class ToastKindsTest : public ToasterTest, public ::testing::WithParamInterface<ToastCase> {};

TEST_P(ToastKindsTest, TakesMakesAndHandsBack)
{
    const ToastCase& c = GetParam();
    SmartPtr<Item> piece = Piece(c.raw, false);
    const bool takes = mToaster->DropItem(piece.get(), false, nullptr);
    // A type is taken exactly when GetNewType gives it a toasted form; toast, pancake and a drink
    // container give IT_None and are refused.
    EXPECT_EQ(takes, c.toasted != IT_None);
    EXPECT_EQ(Toaster::GetNewType(c.raw), c.toasted);
    if (!takes)
        return;
    EXPECT_EQ(mToaster->GrabItem(piece.get()).get(), nullptr) << "not while it toasts";
    Tick(250);
    EXPECT_EQ(piece->mType, c.toasted);
    EXPECT_EQ(mToaster->GrabItem(piece.get()).get(), piece.get());
}

INSTANTIATE_TEST_SUITE_P(Pieces, ToastKindsTest,
                         ::testing::Values(ToastCase{IT_Bread, IT_Toast}, ToastCase{IT_HashbrownRaw, IT_Hashbrown},
                                           ToastCase{IT_WaffleRaw, IT_Waffle},
                                           ToastCase{IT_EnglishMuffinRaw, IT_EnglishMuffin},
                                           ToastCase{IT_Toast, IT_None}, ToastCase{IT_Pancake, IT_None},
                                           ToastCase{IT_SmallDrinkCont, IT_None}));

TEST_F(ToasterTest, ThirdPieceIsRefusedOrSwappedForADoneOne)
{
    SmartPtr<Item> a = Piece(IT_Bread, false);
    SmartPtr<Item> b = Piece(IT_Bread, true);
    ASSERT_TRUE(mToaster->DropItem(a.get(), false, nullptr));
    Tick(100);
    ASSERT_TRUE(mToaster->DropItem(b.get(), false, nullptr));
    SmartPtr<Item> c = Piece(IT_Bread, false);
    SmartPtr<Item> out;
    // With a hand given but the test flag set, the drop is refused because both pieces are still
    // toasting and neither can be swapped.
    EXPECT_FALSE(mToaster->DropItem(c.get(), true, &out)) << "both slots toast";
    Tick(150);
    ASSERT_TRUE(mToaster->IsSlotDone(0));
    ASSERT_FALSE(mToaster->IsSlotDone(1));
    // After 250 ticks, a is done and b is at 150. The new piece takes a's slot 0 with its timer
    // reset to 0, and a is handed out.
    ASSERT_TRUE(mToaster->DropItem(c.get(), false, &out));
    EXPECT_EQ(out.get(), a.get()) << "the toast goes to the hand";
    EXPECT_EQ(a->mType, IT_Toast);
    EXPECT_EQ(mToaster->mSlotItems[0].get(), c.get());
    EXPECT_EQ(mToaster->mSlotTicks[0], 0);
}

TEST_F(ToasterTest, WithoutAHandADonePieceIsNeverThrownOut)
{
    SmartPtr<Item> a = Piece(IT_Bread, true);
    ASSERT_TRUE(mToaster->DropItem(a.get(), false, nullptr));
    Tick(250);
    ASSERT_TRUE(mToaster->IsSlotDone(1));
    // Dropped on the done piece's side with nowhere to hand it: the piece takes the empty slot.
    SmartPtr<Item> b = Piece(IT_Bread, true);
    // With no hand (null out), the done piece in slot 1 stays, and the new piece goes to the free
    // slot 0 even though it was dropped on the right.
    ASSERT_TRUE(mToaster->DropItem(b.get(), false, nullptr));
    EXPECT_EQ(mToaster->mSlotItems[1].get(), a.get());
    EXPECT_EQ(mToaster->mSlotItems[0].get(), b.get());
    // Two done pieces and no hand: refused, nothing lost.
    Tick(250);
    SmartPtr<Item> c = Piece(IT_Bread, true);
    // With both slots done and no hand, nothing can be swapped out, so the drop is refused.
    EXPECT_FALSE(mToaster->DropItem(c.get(), false, nullptr));
    EXPECT_EQ(mToaster->mSlotItems[0].get(), b.get());
    EXPECT_EQ(mToaster->mSlotItems[1].get(), a.get());
}

TEST_F(ToasterTest, ToasterLoadIsUnpackedIntoTheSlots)
{
    // Two breads make one toaster load, which the toaster splits into one piece per slot.
    SmartPtr<Item> load = CreateFromIngredients(IT_Bread, IT_Bread);
    ASSERT_EQ(load->mType, IT_ToasterItem);
    load->SetPos(200.0f, 300.0f);
    ASSERT_TRUE(mToaster->DropItem(load.get(), false, nullptr));
    ASSERT_TRUE(mToaster->mSlotItems[0].get() != nullptr);
    ASSERT_TRUE(mToaster->mSlotItems[1].get() != nullptr);
    EXPECT_EQ(mToaster->mSlotItems[0]->mType, IT_Bread);
    EXPECT_FALSE(mToaster->mSlotItems[0]->mInComplex) << "each piece stands on its own";
    Tick(250);
    EXPECT_EQ(mToaster->mDoneSlots, 2);

    // A second load on two done toasts of one type: the toasts combine into the hand.
    SmartPtr<Item> next = CreateFromIngredients(IT_Bread, IT_Bread);
    next->SetPos(200.0f, 300.0f);
    SmartPtr<Item> out;
    // A test drop with a hand only sets the combine highlight.
    ASSERT_TRUE(mToaster->DropItem(next.get(), true, &out));
    EXPECT_TRUE(mToaster->mCombineHilite);
    // The real drop gives the two done toasts to the hand as one complex item and puts the load's
    // two breads in both slots, with fresh timers.
    ASSERT_TRUE(mToaster->DropItem(next.get(), false, &out));
    ASSERT_TRUE(out.get() != nullptr);
    ASSERT_TRUE(out->IsComplex());
    EXPECT_EQ(static_cast<ComplexItem*>(out.get())->GetCount(IT_Toast), 2);
    EXPECT_EQ(mToaster->mFreeSlots, 0);
    EXPECT_EQ(mToaster->mDoneSlots, 0) << "both new pieces toast";
    EXPECT_EQ(mToaster->mSlotItems[0]->mType, IT_Bread);
}

TEST_F(ToasterTest, LoadOfTwoOnOneFreeSlotSwapsTheNearestDonePiece)
{
    SmartPtr<Item> a = Piece(IT_HashbrownRaw, false);
    ASSERT_TRUE(mToaster->DropItem(a.get(), false, nullptr));
    Tick(250);
    SmartPtr<Item> load = CreateFromIngredients(IT_Bread, IT_Bread);
    load->SetPos(200.0f, 300.0f);
    // The load needs both slots while one holds a done hashbrown; without a hand for it, the drop
    // is refused.
    EXPECT_FALSE(mToaster->DropItem(load.get(), false, nullptr)) << "no hand for the done piece";
    SmartPtr<Item> out;
    // With a hand, the hashbrown goes out and both breads go in.
    ASSERT_TRUE(mToaster->DropItem(load.get(), false, &out));
    EXPECT_EQ(out.get(), a.get());
    EXPECT_EQ(mToaster->mFreeSlots, 0);
    EXPECT_EQ(mToaster->mSlotItems[0]->mType, IT_Bread);
    EXPECT_EQ(mToaster->mSlotItems[1]->mType, IT_Bread);
}

TEST_F(ToasterTest, DonePieceCombinesWithADroppedItem)
{
    SmartPtr<Item> a = Piece(IT_Bread, false);
    ASSERT_TRUE(mToaster->DropItem(a.get(), false, nullptr));
    SmartPtr<Item> b = Piece(IT_Bread, true);
    ASSERT_TRUE(mToaster->DropItem(b.get(), false, nullptr));
    Tick(250);
    SmartPtr<Item> jam = MakeItem(IT_Jam);
    jam->SetPos(190.0f, 300.0f);
    SmartPtr<Item> out;
    // Jam dropped at x 190 is nearer slot 0, so slot 0's toast combines with it into a complex
    // item in the hand and leaves slot 0 empty.
    ASSERT_TRUE(mToaster->DropItem(jam.get(), false, &out));
    ASSERT_TRUE(out.get() != nullptr);
    EXPECT_EQ(static_cast<ComplexItem*>(out.get())->GetCount(IT_Jam), 1);
    EXPECT_EQ(mToaster->mSlotItems[0].get(), nullptr) << "the nearer piece went into the dish";
    EXPECT_EQ(mToaster->mSlotItems[1].get(), b.get());
}

TEST_F(ToasterTest, RightClickPlacementNeverSwapsADonePiece)
{
    SmartPtr<Item> a = Piece(IT_Bread, false);
    ASSERT_TRUE(mToaster->DropItem(a.get(), false, nullptr));
    Tick(250);
    // rightClick stays in scope for the rest of the test, so the drops below are made with it in
    // place.
    RightClickDrop rightClick;
    SmartPtr<Item> b = Piece(IT_Bread, false);
    SmartPtr<Item> out;
    // With slot 0 done and slot 1 free, the left-side piece goes to the free slot, and nothing is
    // handed out even though a hand is given.
    ASSERT_TRUE(mToaster->DropItem(b.get(), false, &out));
    EXPECT_EQ(out.get(), nullptr);
    EXPECT_EQ(mToaster->mSlotItems[0].get(), a.get());
    EXPECT_EQ(mToaster->mSlotItems[1].get(), b.get());
    SmartPtr<Item> c = Piece(IT_Bread, false);
    // Both slots are full and the drop is refused, even with a hand for the done piece.
    EXPECT_FALSE(mToaster->DropItem(c.get(), false, &out)) << "no free slot: refused";
}

TEST_F(ToasterTest, SpeedPowerUp)
{
    mToaster->SetSpeedy(true);
    SmartPtr<Item> a = Piece(IT_Bread, false);
    ASSERT_TRUE(mToaster->DropItem(a.get(), false, nullptr));
    // While speedy, a new piece gets a slot time of 10 instead of 250.
    EXPECT_EQ(mToaster->mSlotTimes[0], 10);
    EXPECT_EQ(mEnv.mSounds->Count("play", Snd(SOUND_TOASTER_DONE)), 1) << "the done sound in place of the drop";
    EXPECT_EQ(mEnv.mSounds->Count("loop", Snd(SOUND_TOASTER_TICK)), 0);
    Tick(10);
    EXPECT_TRUE(mToaster->IsSlotDone(0));
    mToaster->SetSpeedy(false);

    SmartPtr<Item> b = Piece(IT_Bread, true);
    ASSERT_TRUE(mToaster->DropItem(b.get(), false, nullptr));
    // After 239 of 250 ticks, 11 are left, which is more than the speedy 10. So turning speed on
    // restarts the slot at 0 with a 10-tick time.
    Tick(239); // 11 ticks left
    mToaster->SetSpeedy(true);
    EXPECT_EQ(mToaster->mSlotTicks[1], 0);
    EXPECT_EQ(mToaster->mSlotTimes[1], 10);
    Tick(10);
    EXPECT_TRUE(mToaster->IsSlotDone(1));
    mToaster->SetSpeedy(false);
    SmartPtr<Item> c = Piece(IT_Bread, false);
    SmartPtr<Item> out;
    ASSERT_TRUE(mToaster->DropItem(c.get(), false, &out));
    // After 240 ticks, only 10 are left, no more than the speedy time, so the slot keeps its 240
    // ticks.
    Tick(240); // 10 ticks left: not restarted
    mToaster->SetSpeedy(true);
    EXPECT_EQ(mToaster->mSlotTicks[0], 240);
}

TEST_F(ToasterTest, TickAndDoneSounds)
{
    SmartPtr<Item> a = Piece(IT_Bread, false);
    ASSERT_TRUE(mToaster->DropItem(a.get(), false, nullptr));
    EXPECT_EQ(mEnv.mSounds->Count("play", Snd(SOUND_TOASTER_DROP)), 1);
    // Dropping a piece plays the drop sound once and starts the tick sound.
    EXPECT_EQ(mEnv.mSounds->Playing(Snd(SOUND_TOASTER_TICK)), 1);
    Tick(229);
    EXPECT_EQ(mEnv.mSounds->Count("play", Snd(SOUND_TOASTER_DONE)), 0);
    // Tick 230 is 250 - 20, when the done sound plays.
    Tick(1);
    EXPECT_EQ(mEnv.mSounds->Count("play", Snd(SOUND_TOASTER_DONE)), 1) << "20 ticks before the end";
    mToaster->StopSound();
    EXPECT_EQ(mEnv.mSounds->Playing(Snd(SOUND_TOASTER_TICK)), 0);
    // The toaster restarts the tick sound on the next Update if anything is still toasting.
    Tick(1);
    EXPECT_EQ(mEnv.mSounds->Playing(Snd(SOUND_TOASTER_TICK)), 1) << "a stopped tick sound resumes while toasting";
    Tick(19);
    EXPECT_TRUE(mToaster->IsSlotDone(0));
    // Once nothing toasts, the tick sound is released one tick after the piece is done.
    Tick(1);
    EXPECT_EQ(mEnv.mSounds->Count("release", Snd(SOUND_TOASTER_TICK)), 1) << "released once nothing toasts";

    // A toast time below 21: the done sound comes only from the speed rule.
    mToaster->GrabItem(a.get());
    // With 15 ticks, 15 - 20 is negative, so the done-sound point is never reached. The count
    // stays at the 1 from the first piece.
    mToaster->mToastTime = 15;
    SmartPtr<Item> b = Piece(IT_Bread, false);
    ASSERT_TRUE(mToaster->DropItem(b.get(), false, nullptr));
    Tick(15);
    EXPECT_TRUE(mToaster->IsSlotDone(0));
    EXPECT_EQ(mEnv.mSounds->Count("play", Snd(SOUND_TOASTER_DONE)), 1);
}

TEST_F(ToasterTest, PieceDropsInSinksPopsUpAndSettles)
{
    SmartPtr<Item> a = Piece(IT_Bread, false);
    ASSERT_TRUE(mToaster->DropItem(a.get(), false, nullptr));
    // h is the piece's height from its origin; the expected depths below are set by it.
    const int h = a->GetHeightFromOrigin();
    const float base = static_cast<float>(mToaster->OriginY() + 7);
    // A slot-0 piece stands 44 pixels right of the toaster's origin, and at drop time it stands 7
    // below the origin's y.
    EXPECT_FLOAT_EQ(a->mPos.x, static_cast<float>(mToaster->OriginX() + 44));
    EXPECT_FLOAT_EQ(a->mPos.y, base) << "t 0";
    Tick(10);
    // After 10 ticks the piece has dropped h - 18 below the base.
    EXPECT_FLOAT_EQ(a->mPos.y, base + static_cast<float>(h - 18)) << "dropped in";
    Tick(220); // t 230 = T - 20
    // From the drop until 20 ticks before the end, the piece sinks to h - 5 below the base.
    EXPECT_FLOAT_EQ(a->mPos.y, base + static_cast<float>(h - 5)) << "sunk";
    Tick(10); // t 240
    // 10 ticks before the end it pops up to 20 above the base; when done it settles back at h -
    // 18.
    EXPECT_FLOAT_EQ(a->mPos.y, base - 20.0f) << "popped up";
    Tick(10); // done
    EXPECT_FLOAT_EQ(a->mPos.y, base + static_cast<float>(h - 18)) << "settled";
}

TEST_F(ToasterTest, CheckDropReachesSixtyPixels)
{
    SmartPtr<Item> a = MakeItem(IT_Bread);
    float dist = 0;
    a->SetPos(259.0f, 300.0f);
    EXPECT_TRUE(mToaster->CheckDrop(a.get(), dist));
    // A piece at x 259 is 59 pixels from the toaster's x of 200, and dist is 59 * 59 = 3481. At 60
    // pixels the drop is refused, so the reach is under 60.
    EXPECT_FLOAT_EQ(dist, 59.0f * 59.0f);
    a->SetPos(260.0f, 300.0f);
    EXPECT_FALSE(mToaster->CheckDrop(a.get(), dist));
}

// A piece dropped on the toaster gets back only a done piece, never one a
// tick short of its time: by the side it is dropped on while a slot is
// free, else the done piece nearest to it.
TEST_F(ToasterTest, OnlyADonePieceComesBackForADrop)
{
    // Each case sets up the two slots and then drops one bread on a side with a hand given. It
    // checks which slot's piece comes back, or that the drop is refused.
    struct Case {
        const char* what;
        int ticks[2]; // a slot's ticks toasted; -1 empty
        bool right;   // dropped on the right half (slot 1's side)
        int out;      // the slot whose piece comes back; -1 none; -2 refused
    } cases[] = {
        {"its side a tick short, the other free", {-1, 249}, true, -1},
        {"its side done just now, the other free", {-1, 250}, true, 1},
        {"both full, its side a tick short", {250, 249}, true, 0},
        {"both full, the other a tick short", {249, 250}, false, 1},
        {"both a tick short", {249, 249}, true, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp is called again so each case starts with a fresh toaster with nothing in it.
        SetUp();
        // The longer-toasting piece goes in first.
        SmartPtr<Item> pieces[2];
        // The piece that must toast longer goes in first. It then toasts for the difference before
        // the second goes in, and both toast together for the second's ticks. For example, {249,
        // 250} puts slot 1 in first, ticks 1, puts slot 0 in, then ticks 249.
        const int first = c.ticks[0] >= c.ticks[1] ? 0 : 1;
        const int second = 1 - first;
        if (c.ticks[first] >= 0) {
            pieces[first] = Piece(IT_Bread, first == 1);
            ASSERT_TRUE(mToaster->DropItem(pieces[first].get(), false, nullptr));
        }
        if (c.ticks[second] >= 0) {
            // When the second slot stays empty (-1), the else branch just toasts the first piece
            // for its own ticks.
            Tick(c.ticks[first] - c.ticks[second]);
            pieces[second] = Piece(IT_Bread, second == 1);
            ASSERT_TRUE(mToaster->DropItem(pieces[second].get(), false, nullptr));
            Tick(c.ticks[second]);
        } else {
            Tick(c.ticks[first]);
        }
        for (int slot = 0; slot < 2; ++slot)
            ASSERT_EQ(pieces[slot].get(), mToaster->mSlotItems[slot].get());
        SmartPtr<Item> dropped = Piece(IT_Bread, c.right);
        SmartPtr<Item> out;
        const bool taken = mToaster->DropItem(dropped.get(), false, &out);
        // Only the case with out -2 is refused.
        EXPECT_EQ(c.out != -2, taken);
        EXPECT_EQ(c.out >= 0 ? pieces[c.out].get() : nullptr, out.get());
        if (c.out >= 0) {
            EXPECT_EQ(IT_Toast, out->mType);
            EXPECT_EQ(dropped.get(), mToaster->mSlotItems[c.out].get()) << "the new piece takes the slot";
        }
        for (int slot = 0; slot < 2; ++slot) {
            // Every slot not swapped must keep its own piece.
            if (slot != c.out && pieces[slot].get()) {
                EXPECT_EQ(pieces[slot].get(), mToaster->mSlotItems[slot].get()) << "slot " << slot << " kept";
            }
        }
    }
}

} // namespace
