// The filling stations as their factories build them: what each takes,
// refuses, makes and hands back, with its fill time (the speed power-up
// included) and the sounds it starts and stops; swap and combine; the oven
// and the boiling pot converting at the drop and keeping the raw copy.
#include "StationTestKit.h"

#include "game/board/BoilingPot.h"
#include "game/board/FillingStation.h"
#include "game/board/Oven.h"
#include "game/board/StationFactory.h"
#include "game/items/ComplexItem.h"
#include "game/items/DinnerItem.h"
#include "game/items/ItemHelpers.h"
#include "game/items/PizzaItem.h"
#include "framework/foundation/UvoException.h"

#include <gtest/gtest.h>

using namespace Plix;
using namespace PlixTest;

namespace {

// Tests of the filling stations built by the factory functions, run through DropItem, Update and
// GrabItem. DropItem is called first as a test, which must give the same answer as the real drop
// and change nothing, then for real, with an optional hand pointer that receives any item handed
// back. TicksToDone counts Updates until IsFillComplete. The sound recorder in StationEnv counts
// play, loop, volume, stop and release events per sound, so sound timing can be checked tick by
// tick. FillTableTest runs once per row of kFillCases.
class FillingStationTest : public ::testing::Test {
protected:
    // Each test gets its own StationEnv; its recording sound manager is what Sounds returns.
    StationEnv mEnv;

    // Wraps the factory's result; the dynamic_cast gives null for a station that is not a
    // FillingStation, which the table test asserts against.
    static SmartPtr<FillingStation> Make(MachineType type)
    {
        SmartPtr<Station> station = CreateMachine(type);
        return SmartPtr<FillingStation>(dynamic_cast<FillingStation*>(station.get()));
    }

    // Ticks the station until its fill is complete; the ticks it took (-1 past the limit).
    static int TicksToDone(FillingStation* station, int limit = 5000)
    {
        // Counts Updates until IsFillComplete: 0 when the item is done at the drop, 200 for a
        // default fill, and -1 once more than limit ticks pass without completing.
        int ticks = 0;
        while (!station->IsFillComplete()) {
            if (++ticks > limit)
                return -1;
            station->Update();
        }
        return ticks;
    }

    RecordingSoundManager& Sounds() { return *mEnv.mSounds; }
};

// ---- What each machine takes, refuses, makes and hands back ----

struct FillCase {
    // One row of the fill table: a machine, the item dropped on it and the expected outcome.
    MachineType machine;
    ItemType in;
    ItemType made;          // the type handed back (IT_None: refused)
    ItemType ingredient;    // for a dish: an ingredient it then counts (IT_None: a plain item)
    int ticks;              // ticks of the fill at the default time of 200
};

// gtest calls this to name a failing row; both enums print as numbers.
void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << "machine " << c.machine << " item " << c.in;
}

class FillTableTest : public FillingStationTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTableTest, TakesMakesAndHandsBack)
{
    const FillCase& c = GetParam();
    SmartPtr<FillingStation> station = Make(c.machine);
    ASSERT_TRUE(station.get() != nullptr);
    SmartPtr<Item> item = MakeItem(c.in);
    SmartPtr<Item> out;
    // Test drop first: it reports whether the station takes the item, with nothing changed.
    const bool takes = station->DropItem(item.get(), true, &out);
    // Refused rows check that the real drop refuses too and the station stays empty.
    if (c.made == IT_None) {
        EXPECT_FALSE(takes);
        EXPECT_FALSE(station->DropItem(item.get(), false, &out));
        EXPECT_EQ(station->GetItem(), nullptr);
        return;
    }
    ASSERT_TRUE(takes);
    EXPECT_EQ(station->GetItem(), nullptr) << "a test drop changes nothing";
    ASSERT_TRUE(station->DropItem(item.get(), false, &out));
    EXPECT_EQ(out.get(), nullptr) << "the hand is empty after a drop on an empty station";
    ASSERT_NE(station->GetItem(), nullptr);
    // Rows with 0 ticks drop an item that is already done, so only a real fill is checked against
    // an early grab.
    if (c.ticks > 0) {
        EXPECT_TRUE(station->GrabItem(station->GetItem()).get() == nullptr) << "a filling item cannot be taken";
    }
    EXPECT_EQ(TicksToDone(station.get()), c.ticks);
    Item* done = station->GetItem();
    EXPECT_EQ(done->mType, c.made);
    // For dish rows the finished item is a ComplexItem holding at least one of the condiment or
    // topping.
    if (c.ingredient != IT_None) {
        ASSERT_TRUE(done->IsComplex());
        EXPECT_GE(static_cast<ComplexItem*>(done)->GetCount(c.ingredient), 1);
    }
    // Grabbing the finished item returns it, empties the station and resets mFillCount.
    SmartPtr<Item> taken = station->GrabItem(done);
    EXPECT_EQ(taken.get(), done);
    EXPECT_EQ(station->GetItem(), nullptr);
    EXPECT_EQ(station->mFillCount, 0);
}

// Rows with IT_None made list an item the machine refuses; their ticks go unused because the test
// returns before filling. A row whose item already matches the machine's output, such as a small
// cola on the cola machine, is taken as done with 0 ticks.
const FillCase kFillCases[] = {
    // Drinks.
    {MACHINE_COLA, IT_SmallDrinkCont, IT_SmallCola, IT_None, 200},
    {MACHINE_COLA, IT_LargeDrinkCont, IT_LargeCola, IT_None, 200},
    {MACHINE_COLA, IT_SmallVanillaShakePre, IT_SmallVanillaColaFloat, IT_None, 200},
    {MACHINE_COLA, IT_Glass, IT_None, IT_None, 0},
    {MACHINE_COLA, IT_SmallCola, IT_SmallCola, IT_None, 0}, // a filled cup goes back as done
    {MACHINE_ORANGE, IT_SmallDrinkCont, IT_SmallOrangeSoda, IT_None, 200},
    {MACHINE_LEMONLIME, IT_LargeDrinkCont, IT_LargeLemonLimeSoda, IT_None, 200},
    {MACHINE_LEMONLIME, IT_SmallVanillaShakePre, IT_None, IT_None, 0},
    {MACHINE_COFFEE, IT_CoffeeMug, IT_Coffee, IT_None, 200},
    {MACHINE_COFFEE, IT_SmallDrinkCont, IT_None, IT_None, 0},
    {MACHINE_OJ, IT_Glass, IT_OJ, IT_None, 200},
    {MACHINE_MILK, IT_Glass, IT_MilkGlass, IT_None, 200},
    {MACHINE_MILK, IT_Bowl, IT_MilkBowl, IT_None, 200},
    {MACHINE_MILK, IT_FlakesBowl, IT_FlakesMilkBowl, IT_None, 200},
    {MACHINE_MILK, IT_CoffeeMug, IT_MilkMug, IT_None, 200},
    {MACHINE_MILK, IT_FudgeMug, IT_HotChocolate, IT_None, 200},
    // Sides, cereal, soup.
    {MACHINE_FRIES, IT_SmallSideCont, IT_SmallFries, IT_None, 200},
    {MACHINE_ONIONRINGS, IT_LargeSideCont, IT_LargeOnionRings, IT_None, 200},
    {MACHINE_CURLYFRIES, IT_SmallSideCont, IT_SmallCurlyFries, IT_None, 200},
    {MACHINE_FRIES, IT_SmallDrinkCont, IT_None, IT_None, 0},
    {MACHINE_FLAKES, IT_Bowl, IT_FlakesBowl, IT_None, 200},
    {MACHINE_FRUITYOS, IT_MilkBowl, IT_FruityOsMilkBowl, IT_None, 200},
    {MACHINE_OATMEAL, IT_Bowl, IT_OatmealBowl, IT_None, 200},
    {MACHINE_CHICKENSOUP, IT_Bowl, IT_ChickenSoup, IT_None, 200},
    {MACHINE_POTATOSOUP, IT_Bowl, IT_PotatoSoup, IT_None, 200},
    {MACHINE_TOMATOSOUP, IT_Bowl, IT_TomatoSoup, IT_None, 200},
    {MACHINE_TOMATOSOUP, IT_Glass, IT_None, IT_None, 0},
    // Ice cream, shakes, fudge.
    {MACHINE_VANILLA, IT_SmallDrinkCont, IT_SmallVanillaShakePre, IT_None, 200},
    {MACHINE_VANILLA, IT_SmallCola, IT_SmallVanillaColaFloat, IT_None, 200},
    {MACHINE_VANILLA, IT_SmallSundaeCont, IT_SmallVanillaSundae, IT_None, 200},
    {MACHINE_CHOCOLATE, IT_LargeDrinkCont, IT_LargeChocolateShakePre, IT_None, 200},
    {MACHINE_CHOCOLATE, IT_SmallCola, IT_None, IT_None, 0},
    {MACHINE_STRAWBERRY, IT_LargeSundaeCont, IT_LargeStrawberrySundae, IT_None, 200},
    {MACHINE_MILKSHAKE, IT_SmallVanillaShakePre, IT_SmallVanillaShake, IT_None, 200},
    {MACHINE_MILKSHAKE, IT_LargeStrawberryShakePre, IT_LargeStrawberryShake, IT_None, 200},
    {MACHINE_MILKSHAKE, IT_SmallDrinkCont, IT_None, IT_None, 0},
    {MACHINE_HOTFUDGE, IT_CoffeeMug, IT_FudgeMug, IT_None, 200},
    {MACHINE_HOTFUDGE, IT_MilkMug, IT_HotChocolate, IT_None, 200},
    {MACHINE_HOTFUDGE, IT_SmallVanillaSundae, IT_SundaeItem, IT_HotFudge, 200},
    {MACHINE_HOTFUDGE, IT_Glass, IT_None, IT_None, 0},
    // Condiments: the dish takes the condiment.
    {MACHINE_KETCHUP, IT_BottomBun, IT_Sandwich, IT_Ketchup, 200},
    {MACHINE_MUSTARD, IT_BottomBun, IT_Sandwich, IT_Mustard, 200},
    {MACHINE_KETCHUP, IT_SmallFries, IT_FryItem, IT_Ketchup, 200},
    {MACHINE_KETCHUP, IT_Glass, IT_None, IT_None, 0},
    // Oven and pot: a table rule, converted at the drop.
    {MACHINE_OVEN, IT_ChickenRaw, IT_ChickenGrilled, IT_None, 200},
    {MACHINE_OVEN, IT_PotatoRaw, IT_PotatoBaked, IT_None, 200},
    {MACHINE_OVEN, IT_Bread, IT_None, IT_None, 0},
    {MACHINE_POT, IT_PastaRaw, IT_PastaBoiled, IT_None, 200},
    {MACHINE_POT, IT_CarrotsRaw, IT_CarrotsBoiled, IT_None, 200},
    {MACHINE_POT, IT_ChickenRaw, IT_None, IT_None, 0},
};

// ValuesIn makes one test instance per row of kFillCases.
INSTANTIATE_TEST_SUITE_P(Machines, FillTableTest, ::testing::ValuesIn(kFillCases));

// ---- Fill times ----

TEST_F(FillingStationTest, FillTimesFromDefaultRuleSpeedAndCopies)
{
    SmartPtr<FillingStation> fries = Make(MACHINE_FRIES);
    // SetFillTime sets the station default, used by every rule whose own time is 0.
    fries->SetFillTime(120);
    SmartPtr<Item> cup = MakeItem(IT_SmallSideCont);
    ASSERT_TRUE(fries->DropItem(cup.get(), false, nullptr));
    EXPECT_EQ(fries->GetFillTime(), 120) << "a rule time of 0 takes the station's default";
    EXPECT_EQ(TicksToDone(fries.get()), 120);
    fries->GrabItem(fries->GetItem());

    // A rule time for a container type reaches the rules keyed by it.
    EXPECT_TRUE(fries->SetSubFillTime(300, IT_LargeSideCont));
    // A type the fryer has no rule for is refused with false.
    EXPECT_FALSE(fries->SetSubFillTime(300, IT_Glass));
    SmartPtr<Item> large = MakeItem(IT_LargeSideCont);
    ASSERT_TRUE(fries->DropItem(large.get(), false, nullptr));
    // The large container fills in its 300 ticks, while the small one still takes the 120 default.
    EXPECT_EQ(TicksToDone(fries.get()), 300);
    fries->GrabItem(fries->GetItem());
    SmartPtr<Item> small = MakeItem(IT_SmallSideCont);
    ASSERT_TRUE(fries->DropItem(small.get(), false, nullptr));
    EXPECT_EQ(TicksToDone(fries.get()), 120);
    fries->GrabItem(fries->GetItem());

    // Another fryer copies the default and the rule times it shares.
    SmartPtr<FillingStation> rings = Make(MACHINE_ONIONRINGS);
    // CopyTimesFrom copies the default and the rule time for a container both fryers take; the
    // small container's rule keeps its 0 and so follows the default.
    rings->CopyTimesFrom(fries.get());
    EXPECT_EQ(rings->mDefaultFillTime, 120);
    EXPECT_EQ(rings->mFillInfos[IT_LargeSideCont].mFillTime, 300);
    EXPECT_EQ(rings->mFillInfos[IT_SmallSideCont].mFillTime, 0);

    // The speed power-up: every new fill takes 10 ticks.
    fries->SetSpeedy(true);
    SmartPtr<Item> quick = MakeItem(IT_LargeSideCont);
    ASSERT_TRUE(fries->DropItem(quick.get(), false, nullptr));
    // GetFillTime reports 10 for the speedy fill, in place of the 300 rule time.
    EXPECT_EQ(fries->GetFillTime(), 10);
    EXPECT_EQ(TicksToDone(fries.get()), 10);
}

TEST_F(FillingStationTest, SpeedPowerUpFinishesARunningFillAtOnce)
{
    SmartPtr<FillingStation> cola = Make(MACHINE_COLA);
    SmartPtr<Item> cup = MakeItem(IT_SmallDrinkCont);
    ASSERT_TRUE(cola->DropItem(cup.get(), false, nullptr));
    // Fifty of 200 ticks in, the fill sound is running.
    for (int i = 0; i < 50; ++i)
        cola->Update();
    EXPECT_EQ(Sounds().Playing(Snd(SOUND_SODA_FILL)), 1);
    // Turning on speed mid-fill completes the fill at once, converts the cup and releases the fill
    // sound once.
    cola->SetSpeedy(true);
    EXPECT_TRUE(cola->IsFillComplete());
    EXPECT_EQ(cola->GetItem()->mType, IT_SmallCola);
    EXPECT_EQ(Sounds().Playing(Snd(SOUND_SODA_FILL)), 0) << "the fill sound goes with the fill";
    EXPECT_EQ(Sounds().Count("release", Snd(SOUND_SODA_FILL)), 1);
}

// ---- Sounds ----

TEST_F(FillingStationTest, SodaFillSoundRunsFadesAndIsReleased)
{
    SmartPtr<FillingStation> cola = Make(MACHINE_COLA);
    SmartPtr<Item> cup = MakeItem(IT_SmallDrinkCont);
    ASSERT_TRUE(cola->DropItem(cup.get(), false, nullptr));
    EXPECT_EQ(Sounds().Count("play", Snd(SOUND_SODA_FILL)), 1) << "the fill sound starts at the drop";
    // Each tick the done-sound count is read: with the default 200 ticks and a lead of 40 it plays
    // on tick 160 and not again.
    for (int t = 1; t <= 200; ++t) {
        cola->Update();
        const int done = Sounds().Count("play", Snd(SOUND_SODA_FILL_DONE));
        EXPECT_EQ(done, t < 160 ? 0 : 1) << "the done sound plays 40 ticks before the end; tick " << t;
    }
    // The fade sets the volume on 29 of the last 30 ticks, and the sound is released once at the
    // end.
    EXPECT_EQ(Sounds().Count("volume", Snd(SOUND_SODA_FILL)), 29) << "faded over the last 30 ticks";
    EXPECT_EQ(Sounds().Count("release", Snd(SOUND_SODA_FILL)), 1);
    EXPECT_EQ(Sounds().Playing(Snd(SOUND_SODA_FILL)), 0);

    // A finished drink put back on its machine shows done at once and plays nothing.
    SmartPtr<Item> drink = cola->GrabItem(cola->GetItem());
    // Counting all events before and after shows that re-dropping the finished cola starts no
    // sound.
    const size_t before = Sounds().mEvents.size();
    ASSERT_TRUE(cola->DropItem(drink.get(), false, nullptr));
    EXPECT_TRUE(cola->IsFillComplete());
    EXPECT_EQ(Sounds().mEvents.size(), before);
}

TEST_F(FillingStationTest, ShortFillSoundLastsFiftyTicksAndDoneSoundNeedsTheLead)
{
    SmartPtr<FillingStation> cola = Make(MACHINE_COLA);
    // A 30-tick fill is shorter than the 40-tick done-sound lead.
    cola->SetFillTime(30);
    SmartPtr<Item> cup = MakeItem(IT_SmallDrinkCont);
    ASSERT_TRUE(cola->DropItem(cup.get(), false, nullptr));
    // The fill sound is still given 50 ticks, so it is released on the 50th Update, 20 after the
    // fill completed.
    EXPECT_EQ(cola->mFillSoundTicks, 50);
    for (int t = 0; t < 49; ++t)
        cola->Update();
    EXPECT_EQ(Sounds().Count("release", Snd(SOUND_SODA_FILL)), 0);
    cola->Update();
    EXPECT_EQ(Sounds().Count("release", Snd(SOUND_SODA_FILL)), 1);
    EXPECT_EQ(Sounds().Count("play", Snd(SOUND_SODA_FILL_DONE)), 0) << "a fill shorter than the lead has no done sound";

    // Under the speed power-up the done sound plays at the drop, in place of the fill sound.
    cola->GrabItem(cola->GetItem());
    // With speed on, the new drop plays the done sound, and the fill-sound play count stays at 1
    // from the first cup.
    cola->SetSpeedy(true);
    SmartPtr<Item> next = MakeItem(IT_LargeDrinkCont);
    ASSERT_TRUE(cola->DropItem(next.get(), false, nullptr));
    EXPECT_EQ(Sounds().Count("play", Snd(SOUND_SODA_FILL_DONE)), 1);
    EXPECT_EQ(Sounds().Count("play", Snd(SOUND_SODA_FILL)), 1);
}

TEST_F(FillingStationTest, StoppedFillSoundResumesOnTheNextTick)
{
    SmartPtr<FillingStation> soup = Make(MACHINE_CHICKENSOUP);
    SmartPtr<Item> bowl = MakeItem(IT_Bowl);
    ASSERT_TRUE(soup->DropItem(bowl.get(), false, nullptr));
    EXPECT_EQ(Sounds().Count("loop", Snd(SOUND_SOUP)), 1) << "the soup's fill sound loops";
    // StopSound stops the looping sound without ending the fill; the next Update starts the loop
    // again, two loop events in all.
    soup->StopSound();
    EXPECT_EQ(Sounds().Count("stop", Snd(SOUND_SOUP)), 1);
    EXPECT_EQ(Sounds().Playing(Snd(SOUND_SOUP)), 0);
    soup->Update();
    EXPECT_EQ(Sounds().Count("loop", Snd(SOUND_SOUP)), 2);
    EXPECT_EQ(Sounds().Playing(Snd(SOUND_SOUP)), 1);
}

TEST_F(FillingStationTest, CerealMilkRuleHasItsOwnDoneSound)
{
    SmartPtr<FillingStation> flakes = Make(MACHINE_FLAKES);
    // Flakes on a milk bowl use the rule with the cereal-milk done sound; flakes in a plain bowl
    // use the cereal done sound.
    SmartPtr<Item> milk = MakeItem(IT_MilkBowl);
    ASSERT_TRUE(flakes->DropItem(milk.get(), false, nullptr));
    TicksToDone(flakes.get());
    EXPECT_EQ(Sounds().Count("play", Snd(SOUND_CEREAL_MILK_DONE)), 1);
    EXPECT_EQ(Sounds().Count("play", Snd(SOUND_CEREAL_DONE)), 0);
    flakes->GrabItem(flakes->GetItem());
    SmartPtr<Item> bowl = MakeItem(IT_Bowl);
    ASSERT_TRUE(flakes->DropItem(bowl.get(), false, nullptr));
    TicksToDone(flakes.get());
    EXPECT_EQ(Sounds().Count("play", Snd(SOUND_CEREAL_DONE)), 1);
}

// ---- Swap and combine ----

TEST_F(FillingStationTest, FillingItemRefusesEveryDrop)
{
    SmartPtr<FillingStation> ketchup = Make(MACHINE_KETCHUP);
    SmartPtr<Item> bun = MakeItem(IT_BottomBun);
    ASSERT_TRUE(ketchup->DropItem(bun.get(), false, nullptr));
    SmartPtr<Item> patty = MakeItem(IT_BeefPatty);
    SmartPtr<Item> out;
    // While the bun is filling, both the test drop and the real drop of a patty are refused and
    // nothing is handed back.
    EXPECT_FALSE(ketchup->DropItem(patty.get(), true, &out)) << "still filling, although the two would combine";
    EXPECT_FALSE(ketchup->DropItem(patty.get(), false, &out));
    EXPECT_EQ(out.get(), nullptr);
}

TEST_F(FillingStationTest, FinishedDrinkSwapsForAnEmptyCup)
{
    SmartPtr<FillingStation> cola = Make(MACHINE_COLA);
    SmartPtr<Item> first = MakeItem(IT_SmallDrinkCont);
    ASSERT_TRUE(cola->DropItem(first.get(), false, nullptr));
    TicksToDone(cola.get());
    SmartPtr<Item> second = MakeItem(IT_LargeDrinkCont);
    // The swap needs a hand pointer: with nullptr the drop is refused.
    EXPECT_FALSE(cola->DropItem(second.get(), false, nullptr)) << "no hand to take the finished drink";
    SmartPtr<Item> out;
    // With a hand, the finished cola goes into out and the new empty cup takes its place and
    // starts filling.
    ASSERT_TRUE(cola->DropItem(second.get(), false, &out));
    ASSERT_NE(out.get(), nullptr);
    EXPECT_EQ(out.get(), first.get());
    EXPECT_EQ(out->mType, IT_SmallCola);
    EXPECT_EQ(cola->GetItem(), second.get());
    EXPECT_FALSE(cola->IsFillComplete()) << "the new cup starts its fill";
    {
        // RightClickDrop marks drops made while it is in scope as right-click placements; the
        // block limits it to the third cup.
        RightClickDrop rightClick;
        SmartPtr<Item> third = MakeItem(IT_SmallDrinkCont);
        EXPECT_FALSE(cola->DropItem(third.get(), true, &out)) << "a right-click placement never swaps";
    }
}

TEST_F(FillingStationTest, CombiningWithTheFinishedItemHandsBackTheDish)
{
    SmartPtr<FillingStation> ketchup = Make(MACHINE_KETCHUP);
    SmartPtr<Item> bun = MakeItem(IT_BottomBun);
    ASSERT_TRUE(ketchup->DropItem(bun.get(), false, nullptr));
    TicksToDone(ketchup.get());
    ASSERT_EQ(ketchup->GetItem()->mType, IT_Sandwich);
    SmartPtr<Item> patty = MakeItem(IT_BeefPatty);
    SmartPtr<Item> out;
    // The test drop reports a combine with the finished sandwich and leaves it on the station.
    ASSERT_TRUE(ketchup->DropItem(patty.get(), true, &out));
    EXPECT_NE(ketchup->GetItem(), nullptr) << "a test changes nothing";
    // The real drop hands back one sandwich holding both the patty and the ketchup, and the
    // station empties with its count reset.
    ASSERT_TRUE(ketchup->DropItem(patty.get(), false, &out));
    ASSERT_NE(out.get(), nullptr);
    EXPECT_EQ(out->mType, IT_Sandwich);
    EXPECT_EQ(static_cast<ComplexItem*>(out.get())->GetCount(IT_BeefPatty), 1);
    EXPECT_EQ(static_cast<ComplexItem*>(out.get())->GetCount(IT_Ketchup), 1);
    EXPECT_EQ(ketchup->GetItem(), nullptr);
    EXPECT_EQ(ketchup->mFillCount, 0);
}

TEST_F(FillingStationTest, DishThatHasTheCondimentIsTakenWithoutAFill)
{
    SmartPtr<FillingStation> ketchup = Make(MACHINE_KETCHUP);
    // A bottom bun combined with ketchup makes a sandwich that already has the condiment.
    SmartPtr<Item> dish = CreateFromIngredients(IT_BottomBun, IT_Ketchup);
    ASSERT_EQ(dish->mType, IT_Sandwich);
    const size_t before = Sounds().mEvents.size();
    // It is taken as complete at the drop, with no sound events, and can be grabbed back at once.
    ASSERT_TRUE(ketchup->DropItem(dish.get(), false, nullptr));
    EXPECT_TRUE(ketchup->IsFillComplete());
    EXPECT_EQ(Sounds().mEvents.size(), before);
    EXPECT_EQ(ketchup->GrabItem(dish.get()).get(), dish.get());
}

TEST_F(FillingStationTest, CondimentFadesInOverTheFill)
{
    SmartPtr<FillingStation> ketchup = Make(MACHINE_KETCHUP);
    ketchup->SetFillTime(200);
    SmartPtr<Item> bun = MakeItem(IT_BottomBun);
    ASSERT_TRUE(ketchup->DropItem(bun.get(), false, nullptr));
    // The ketchup is already in the dish at the drop; the fill only drives its fade.
    ComplexItem* dish = dynamic_cast<ComplexItem*>(ketchup->GetItem());
    ASSERT_NE(dish, nullptr) << "the ingredient is added at the drop";
    EXPECT_EQ(dish->GetCount(IT_Ketchup), 1);
    // Fade start -20 of 200: from tick 180 to 255 at tick 200.
    for (int t = 1; t <= 180; ++t)
        ketchup->Update();
    // After 180 ticks the fade is still 0; each later tick adds a twentieth of 255 with integer
    // division: tick 181 gives 1 * 255 / 20 = 12, tick 199 gives 19 * 255 / 20 = 242.
    const int atStart = dish->mNewItemFade;
    ketchup->Update();
    EXPECT_EQ(dish->mNewItemFade, 255 / 20);
    EXPECT_EQ(atStart, 0) << "untouched before the fade starts";
    for (int t = 182; t <= 199; ++t)
        ketchup->Update();
    EXPECT_EQ(dish->mNewItemFade, 19 * 255 / 20);
}

// ---- Oven and boiling pot ----

TEST_F(FillingStationTest, OvenCooksAPizzaAtTheDropAndKeepsTheRawOne)
{
    SmartPtr<Station> station = CreateMachine(MACHINE_OVEN);
    Oven* oven = dynamic_cast<Oven*>(station.get());
    ASSERT_NE(oven, nullptr);
    EXPECT_TRUE(oven->mHasFeet) << "the oven of a machine type is a bottom oven";
    // An uncooked pepperoni pizza, which IsCookable accepts.
    SmartPtr<ComplexItem> pizza = PizzaItem::CreatePizza(IT_Pepperoni, false);
    ASSERT_TRUE(static_cast<PizzaItem*>(pizza.get())->IsCookable());
    // The drop plays the door-close sound, stores the cooked pizza as the station's item and keeps
    // a raw copy in mRawItem to show while it cooks.
    ASSERT_TRUE(oven->DropItem(pizza.get(), false, nullptr));
    EXPECT_EQ(Sounds().Count("play", Snd(SOUND_OVEN_CLOSE)), 1);
    PizzaItem* inside = dynamic_cast<PizzaItem*>(oven->GetItem());
    ASSERT_NE(inside, nullptr);
    EXPECT_TRUE(inside->mCooked) << "converted at the drop";
    PizzaItem* raw = dynamic_cast<PizzaItem*>(oven->mRawItem.get());
    ASSERT_NE(raw, nullptr);
    EXPECT_FALSE(raw->mCooked) << "the raw copy shows while it cooks";
    EXPECT_EQ(oven->GrabItem(inside).get(), nullptr) << "not taken before the count reaches the time";
    // The oven's fill sound starts looping on the 20th tick, not at the drop.
    for (int t = 1; t < 20; ++t)
        oven->Update();
    EXPECT_EQ(Sounds().Count("loop", Snd(SOUND_SIDE_FILL)), 0);
    oven->Update();
    EXPECT_EQ(Sounds().Count("loop", Snd(SOUND_SIDE_FILL)), 1) << "the oven's fill sound starts at tick 20";
    // The remaining 180 Updates complete a 200-tick fill, after which the oven-open sound plays
    // once and the pizza can be taken.
    EXPECT_EQ(TicksToDone(oven), 180);
    EXPECT_TRUE(inside->mCooked);
    EXPECT_EQ(Sounds().Count("play", Snd(SOUND_OVEN_OPEN)), 1);
    EXPECT_EQ(oven->GrabItem(inside).get(), inside);

    // A cooked pizza goes in and out without cooking.
    SmartPtr<ComplexItem> cooked = PizzaItem::CreatePizza(IT_Pepperoni, true);
    ASSERT_TRUE(oven->DropItem(cooked.get(), false, nullptr));
    EXPECT_TRUE(oven->IsFillComplete());
    EXPECT_EQ(oven->GrabItem(cooked.get()).get(), cooked.get());
}

TEST_F(FillingStationTest, OvenGrillsMeatAtTheDrop)
{
    // CreateOven(false) builds an oven without feet; raw chicken is grilled at the drop with the
    // raw copy kept, and the fill is still running.
    SmartPtr<Oven> oven = CreateOven(false);
    EXPECT_FALSE(oven->mHasFeet);
    SmartPtr<Item> chicken = MakeItem(IT_ChickenRaw);
    ASSERT_TRUE(oven->DropItem(chicken.get(), false, nullptr));
    EXPECT_EQ(oven->GetItem()->mType, IT_ChickenGrilled);
    EXPECT_EQ(oven->mRawItem->mType, IT_ChickenRaw);
    EXPECT_FALSE(oven->IsFillComplete());
}

TEST_F(FillingStationTest, PotBoilsAPlateAtTheDrop)
{
    SmartPtr<BoilingPot> pot = CreateBoilingPot();
    SmartPtr<Item> plate = CreateFromIngredients(IT_CarrotsRaw, IT_PeasRaw);
    ASSERT_EQ(plate->mType, IT_Dinner);
    plate->SetPos(38.0f, -4.0f); // released exactly 20 pixels above the anchor
    // The plate's raw vegetables are boiled at the drop, while mRawItem keeps a raw copy.
    ASSERT_TRUE(pot->DropItem(plate.get(), false, nullptr));
    ComplexItem* boiled = static_cast<ComplexItem*>(pot->GetItem());
    EXPECT_EQ(boiled->GetCount(IT_CarrotsBoiled), 1);
    EXPECT_EQ(boiled->GetCount(IT_PeasBoiled), 1);
    EXPECT_EQ(boiled->GetCount(IT_CarrotsRaw), 0);
    ComplexItem* raw = static_cast<ComplexItem*>(pot->mRawItem.get());
    EXPECT_EQ(raw->GetCount(IT_CarrotsRaw), 1) << "the raw duplicate keeps the raw look";
    // An ordinary drop leaves mSinkDelay at -1 and records in mDropOffset where the plate was
    // released relative to the anchor.
    EXPECT_EQ(pot->mSinkDelay, -1);
    EXPECT_FLOAT_EQ(pot->mDropOffset.y, -20.0f);
    // After 200 ticks the boiled plate can be taken.
    EXPECT_EQ(TicksToDone(pot.get()), 200);
    SmartPtr<Item> taken = pot->GrabItem(boiled);
    ASSERT_EQ(taken.get(), boiled);

    // A plate of boiled vegetables only goes back as done.
    ASSERT_TRUE(pot->DropItem(taken.get(), false, nullptr));
    EXPECT_TRUE(pot->IsFillComplete());
    pot->GrabItem(taken.get());


    // Placed by right click, the plate sinks at once.
    SmartPtr<Item> again = CreateFromIngredients(IT_CarrotsRaw, IT_PeasRaw);
    {
        RightClickDrop rightClick;
        ASSERT_TRUE(pot->DropItem(again.get(), false, nullptr));
    }
    // Under right click, mSinkDelay becomes 0 in place of -1.
    EXPECT_EQ(pot->mSinkDelay, 0);
    EXPECT_EQ(pot->GetRightClickDropPos().y, 16.0f - 20.0f);
}

// ---- Factories ----

TEST_F(FillingStationTest, CreateMachineBuildsOnlyMachineTypes)
{
    // Values outside 2 to 30, -1 included, build nothing.
    for (int type : {0, 1, 31, 40, -1}) {
        EXPECT_EQ(CreateMachine(static_cast<MachineType>(type)).get(), nullptr) << type;
    }
    // Each machine type from 2 to 30 builds a station carrying that type.
    for (int type = 2; type <= 30; ++type) {
        SmartPtr<Station> station = CreateMachine(static_cast<MachineType>(type));
        ASSERT_NE(station.get(), nullptr) << type;
        EXPECT_EQ(station->mMachineType, type);
        // The toaster's pictures stand relative to it; every other machine has an authored position.
        EXPECT_EQ(station->mLayoutPos.x == -1000, type == MACHINE_TOASTER) << type;
    }
    // The toaster and the pot come out as their own subclasses.
    EXPECT_NE(dynamic_cast<Toaster*>(CreateMachine(MACHINE_TOASTER).get()), nullptr);
    EXPECT_NE(dynamic_cast<BoilingPot*>(CreateMachine(MACHINE_POT).get()), nullptr);
}

TEST_F(FillingStationTest, ToppingStationByName)
{
    SmartPtr<FillingStation> fudge = CreateToppingStation("HotFudge");
    ASSERT_NE(fudge.get(), nullptr);
    EXPECT_EQ(fudge->mMachineType, MACHINE_HOTFUDGE);
    // An unknown name throws UvoException with the name in its message; reaching FAIL would mean
    // nothing was thrown.
    try {
        CreateToppingStation("sprinkles");
        FAIL() << "an unknown topping is refused";
    } catch (const UvoException& e) {
        EXPECT_STREQ(e.what(), "Invalid topping type: sprinkles");
    }
}

TEST_F(FillingStationTest, FactoryDetails)
{
    // Only the soda machines have bubbles.
    for (int type = MACHINE_COLA; type <= MACHINE_MILK; ++type) {
        // Drink types run from MACHINE_COLA to MACHINE_MILK; those up to MACHINE_LEMONLIME get
        // bubbles, and each has the 40-tick done-sound lead the soda sound test relies on.
        SmartPtr<FillingStation> s = CreateDrinkStation(static_cast<MachineType>(type));
        EXPECT_EQ(s->mBubbles.get() != nullptr, type <= MACHINE_LEMONLIME) << type;
        EXPECT_EQ(s->mDoneSoundLead, 40);
    }
    // Coffee stands in the lemon-lime cabinet with the cola pour.
    SmartPtr<FillingStation> coffee = CreateDrinkStation(MACHINE_COFFEE);
    EXPECT_EQ(coffee->mLayoutPos.x, 585);
    EXPECT_EQ(coffee->mLayoutPos.y, 99);
    EXPECT_EQ(coffee->mPourAnim->mX, 583);
    // Gravy stands in the ketchup cabinet.
    SmartPtr<FillingStation> gravy = CreateCondimentStation(MACHINE_GRAVY);
    EXPECT_EQ(gravy->mLayoutPos.x, 142);
    // Gravy clips its pour and has a fade start of 20, where mustard has -20.
    EXPECT_TRUE(gravy->mClipPour);
    EXPECT_EQ(gravy->mFadeStart, 20);
    SmartPtr<FillingStation> mustard = CreateCondimentStation(MACHINE_MUSTARD);
    EXPECT_EQ(mustard->mFadeStart, -20);
    EXPECT_EQ(mustard->mFillInfos.size(), 34u) << "the sauce list";
    // The float from both machines.
    SmartPtr<FillingStation> cola = CreateDrinkStation(MACHINE_COLA);
    SmartPtr<FillingStation> vanilla = CreateIceCreamStation(MACHINE_VANILLA);
    // The float can be made either way round: a vanilla shake pre-mix on the cola machine and a
    // small cola on the vanilla machine both give the vanilla cola float.
    EXPECT_EQ(cola->mFillInfos[IT_SmallVanillaShakePre].mDestType, IT_SmallVanillaColaFloat);
    EXPECT_EQ(vanilla->mFillInfos[IT_SmallCola].mDestType, IT_SmallVanillaColaFloat);
    // Factories of a family refuse the other families' types.
    EXPECT_EQ(CreateDrinkStation(MACHINE_FRIES).get(), nullptr);
    EXPECT_EQ(CreateSidesStation(MACHINE_COLA).get(), nullptr);
    EXPECT_EQ(CreateIceCreamStation(MACHINE_KETCHUP).get(), nullptr);
    EXPECT_EQ(CreateCondimentStation(MACHINE_VANILLA).get(), nullptr);
}

TEST_F(FillingStationTest, PlacedAwayFromItsAuthoredPositionTheArtMoves)
{
    // Placed 40 right of and 10 above the fryer's authored position (287, 101), the station stores
    // dx 40 and shifts its art by the same amounts: back image x 247 to 287, machine image y 97 to
    // 87, first side piece x 295 to 335.
    SmartPtr<Station> station = CreateMachineAt(MACHINE_FRIES, "fries", 287 + 40, 101 - 10);
    FillingStation* fries = static_cast<FillingStation*>(station.get());
    EXPECT_EQ(fries->mId, "fries");
    EXPECT_EQ(fries->mX, 327);
    EXPECT_EQ(fries->mLayoutPos.dx, 40);
    EXPECT_EQ(fries->mBackImages[0]->mX, 247 + 40);
    EXPECT_EQ(fries->mMachineImage->mY, 97 - 10);
    EXPECT_FLOAT_EQ(fries->mSidePieces.front().mX, 260.0f + 35.0f + 40.0f);
}

} // namespace
