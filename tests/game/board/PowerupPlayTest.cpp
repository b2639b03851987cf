// Power-ups in play on levels of the real career: the board gives them to
// belt items at the level's frequency once the player has chosen them on
// the menu; an item carrying one, clicked onto a customer through the
// board's own mouse operations, sets off its effect; relax turns the money
// kinds into one money effect per delivery; they expire when too few
// customers remain.
#include "BoardTestKit.h"

#include "game/board/ConveyorBelt.h"
#include "game/board/TreatStation.h"
#include "game/effects/Particle.h"
#include "game/effects/ParticleMgr.h"
#include "game/items/SamplerItem.h"

using namespace Plix;
using namespace BoardTestKit;

namespace {

// The menu choices of the power-ups (their special kind in brackets): 109 the
// sample tray (2), 111 the cookie (7), 112 speed (4), 113 all happy (5), 114
// money (6), 115 the closed slot (8) and 116 happy gas (9).
// The first choice number that offers power-ups is 9 (choice index 8).
const size_t kFirstPowerupChoice = 8;

class PowerupPlayTest : public BoardLevelFixture {
protected:
    // The player took `choices` from the first power-up choice on, in place
    // of the random ones.
    void ChoosePowerups(std::initializer_list<uint8_t> choices)
    {
        size_t at = kFirstPowerupChoice;
        for (uint8_t id : choices)
            mProfile.mItemChoices.at(at++) = id;
    }

    // Only `kind` is given, every `freq` ticks at most, for `duration` seconds.
    void OnlyKind(int kind, int freq, int duration)
    {
        for (int k = 0; k < POWERUP_COUNT; ++k)
            mBoard->mLevelSettings->mPowerupFreq[k] = k == kind ? freq : 0;
        mBoard->mLevelSettings->mPowerupDuration[kind] = duration;
    }

    // The level ticks at which belt items got a power-up of `kind`, over `ticks` ticks.
    std::vector<int> GiftTicks(int kind, int ticks)
    {
        std::vector<int> at;
        std::set<Item*> seen;
        for (int t = 0; t < ticks && mServices.mEnds == 0; ++t) {
            Tick(1);
            for (const ConveyorBelt::BeltItem& b : mBoard->mConveyorBelt->GetBeltItems())
                if (b.mItem->mPowerupTime[kind] > 0 && seen.insert(b.mItem.get()).second)
                    at.push_back(mBoard->mLevelTicks);
        }
        return at;
    }

    // The longest-waiting customer who still needs something, once one stands at the counter.
    Customer* NextCustomer(int maxTicks = 3000)
    {
        for (int t = 0; t < maxTicks; ++t) {
            Customer* best = nullptr;
            for (CustomerSlot& slot : mBoard->mCustomerSlots) {
                Customer* c = slot.mCustomer.get();
                if (c != nullptr && !c->mComplete && !c->IsWalkingIn() && (best == nullptr || c->mAge > best->mAge))
                    best = c;
            }
            if (best != nullptr)
                return best;
            Tick(1);
        }
        return nullptr;
    }

    // Clicks the station for what `customer` needs, lets the item carry the
    // power-ups of `gift` (as a belt part carries them into the dish), and
    // clicks it onto the customer. The item handed over.
    Item* HandOver(Customer* customer, const std::vector<int>& kinds)
    {
        mBoard->MouseMove(mStation->mX, mStation->mY);
        mBoard->MouseDown(mStation->mX, mStation->mY, 1);
        Item* held = mBoard->GetDragItem();
        if (held == nullptr)
            return nullptr;
        for (int kind : kinds)
            held->AddPowerup(static_cast<PowerupType>(kind), 2000);
        mBoard->MouseMove(customer->mX, customer->GetCenterY());
        mBoard->MouseDown(customer->mX, customer->GetCenterY(), 1);
        return mBoard->GetDragItem() == nullptr ? held : nullptr;
    }
};

// Gifts come at the level's frequency, for the kinds the player has chosen,
// from the level of the choice on; relax gives its money kinds unchosen.
TEST_F(PowerupPlayTest, GiftsFollowTheFrequencyAndTheChoices)
{
    ChoosePowerups({112}); // speed, at choice number 9 (level 9 on)
    struct Case {
        const char* what;
        int level; // -1: the first relax level
        int kind;
        int freq;
        int duration;
        bool given;
    } cases[] = {
        {"chosen, every tick after the last gift's time", 8, POWERUP_SPEED, 1, 2, true},
        {"chosen, at most one in 400 ticks", 8, POWERUP_SPEED, 400, 1, true},
        {"frequency 0: never", 8, POWERUP_SPEED, 0, 2, false},
        {"the level before the choice: never", 7, POWERUP_SPEED, 1, 2, false},
        {"not chosen: never", 8, POWERUP_MONEY, 1, 2, false},
        {"relax money kind without its choice", -1, POWERUP_ALLHAPPY, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.level >= 0 ? c.level : FindLevel(GAMEMODE_RELAX));
        ASSERT_NE(mBoard->mConveyorBelt.get(), nullptr);
        OnlyKind(c.kind, c.freq, c.duration);
        const std::vector<int> at = GiftTicks(c.kind, 4000);
        if (!c.given) {
            EXPECT_TRUE(at.empty()) << "first gift at tick " << at[0];
            continue;
        }
        ASSERT_GE(at.size(), 2u);
        EXPECT_GE(at[0], mBoard->mFirstPowerupTick) << "nothing before the first power-up tick";
        for (size_t i = 1; i < at.size(); ++i)
            EXPECT_GE(at[i] - at[i - 1], c.duration * 100 + c.freq) << "gift " << i;
        if (c.freq == 1) {
            EXPECT_EQ(at[1] - at[0], c.duration * 100 + 1) << "the next tick after the gift's time";
        }
    }
}

// Each kind, carried by the item the player clicks onto a customer, sets
// off its effect with the level's strength.
TEST_F(PowerupPlayTest, EachKindDeliveredTakesItsEffect)
{
    ChoosePowerups({109, 111, 112, 113, 114, 115, 116});
    const int level = static_cast<int>(kFirstPowerupChoice) + 6; // every power-up chosen
    for (int kind = 0; kind < POWERUP_COUNT; ++kind) {
        SCOPED_TRACE(GetPowerupWord(kind));
        Start(level);
        for (int k = 0; k < POWERUP_COUNT; ++k)
            mBoard->mLevelSettings->mPowerupFreq[k] = 0;
        const int strength = mBoard->mLevelSettings->mPowerupLevel[kind];
        Customer* customer = NextCustomer();
        ASSERT_NE(customer, nullptr);
        // A second customer for the effects on everyone present.
        Tick(CustomerSlot::mWaitMin + 40);
        const int treats = mBoard->mTreatStation.get() ? mBoard->mTreatStation->GetNumTreats() : -1;
        customer->mWait = 1000;
        Item* item = HandOver(customer, {kind});
        ASSERT_NE(item, nullptr) << "the customer did not take the item";
        EXPECT_EQ(1, mBoard->mLevelStats.mShortCounters[kind]) << "counted once";
        EXPECT_EQ(mBoard->mLevelTicks, mBoard->mPowerupLastTick[kind]);
        switch (kind) {
        case POWERUP_COOKIE:
            ASSERT_NE(mBoard->mTreatStation.get(), nullptr) << "the sample tray was chosen";
            Tick(30); // the treats fly to the tray
            EXPECT_EQ(std::min(treats + strength, static_cast<int>(SamplerItem::MAX_TREATS)),
                      mBoard->mTreatStation->GetNumTreats());
            break;
        case POWERUP_ALLHAPPY:
            EXPECT_EQ(strength, mBoard->mAllHappyTicks);
            for (CustomerSlot& slot : mBoard->mCustomerSlots) {
                if (slot.mCustomer.get() != nullptr) {
                    EXPECT_EQ(50, slot.mCustomer->mAllHappyTimer);
                }
            }
            Tick(strength);
            EXPECT_EQ(0, mBoard->mAllHappyTicks);
            break;
        case POWERUP_MONEY:
            EXPECT_EQ(strength, mBoard->mPowerupMoney);
            EXPECT_EQ(mBoard->mFoodMoney + mBoard->mTipMoney + strength, mBoard->mScore);
            EXPECT_NE(nullptr, mBoard->mParticleMgr->GetByType(PARTICLE_MONEY_POWERUP));
            break;
        case POWERUP_SPEED:
            EXPECT_EQ(strength, mBoard->mSpeedTicks);
            EXPECT_NE(nullptr, mBoard->mParticleMgr->GetByType(PARTICLE_SPEED_BOLT)) << "bolts to the machines";
            Tick(strength);
            EXPECT_EQ(0, mBoard->mSpeedTicks);
            break;
        case POWERUP_CLOSESLOT: {
            int closed = 0;
            for (CustomerSlot& slot : mBoard->mCustomerSlots)
                if (slot.mClosedTime == strength)
                    ++closed;
            EXPECT_EQ(1, closed);
            break;
        }
        case POWERUP_HAPPYGAS:
            EXPECT_EQ(customer->GetMinPatience(), customer->mWait) << "patience back to its floor";
            EXPECT_NE(nullptr, mBoard->mParticleMgr->GetByType(PARTICLE_BIG_SMILEY));
            break;
        }
    }
}

// Relax: the money kinds an item carries make one money effect, the Money
// strength once for each of them; none of their own effects.
TEST_F(PowerupPlayTest, RelaxMoneyKindsMergeOncePerDelivery)
{
    Start(FindLevel(GAMEMODE_RELAX));
    for (int k = 0; k < POWERUP_COUNT; ++k)
        mBoard->mLevelSettings->mPowerupFreq[k] = 0;
    const int money = mBoard->mLevelSettings->mPowerupLevel[POWERUP_MONEY];
    ASSERT_GT(money, 0);
    struct Case {
        std::vector<int> kinds;
        int times;
    } cases[] = {
        {{POWERUP_ALLHAPPY, POWERUP_MONEY, POWERUP_CLOSESLOT}, 3},
        {{POWERUP_HAPPYGAS}, 1},
        {{POWERUP_MONEY, POWERUP_SPEED}, 1},
    };
    int expected = 0;
    for (const Case& c : cases) {
        Customer* customer = NextCustomer(5000);
        ASSERT_NE(customer, nullptr);
        ASSERT_NE(HandOver(customer, c.kinds), nullptr);
        expected += money * c.times;
        EXPECT_EQ(expected, mBoard->mPowerupMoney) << c.kinds.size() << " kinds";
        EXPECT_EQ(0, mBoard->mAllHappyTicks);
        for (CustomerSlot& slot : mBoard->mCustomerSlots)
            EXPECT_EQ(0, slot.mClosedTime) << "no slot closes in relax";
    }
    EXPECT_GT(mBoard->mSpeedTicks, 0) << "speed is no money kind";
}

// Adventure: a closed slot is no use once no more customers than slots
// remain, the other timed kinds once nobody remains; items lose them.
TEST_F(PowerupPlayTest, PowerupsExpireWhenTooFewCustomersRemain)
{
    Start(2);
    for (int k = 0; k < POWERUP_COUNT; ++k)
        mBoard->mLevelSettings->mPowerupFreq[k] = 0;
    const int slots = static_cast<int>(mBoard->mCustomerSlots.size());
    SmartPtr<Item> spare(new Item(IT_Cheese));
    spare->AddPowerup(POWERUP_CLOSESLOT, 100000);
    spare->AddPowerup(POWERUP_SPEED, 100000);
    spare->AddPowerup(POWERUP_MONEY, 100000);
    mBoard->mConveyorBelt->AddItemToStart(spare.get());
    bool sawCloseExpire = false;
    for (int guard = 0; guard < 200 && mServices.mEnds == 0; ++guard) {
        Customer* customer = NextCustomer(5000);
        if (customer == nullptr)
            break;
        if (HandOver(customer, {}) == nullptr)
            continue;
        if (!customer->mComplete)
            continue;
        const int remaining = static_cast<int>(mBoard->mCustomersToCome.size()) + mBoard->CountUnservedPresent();
        SCOPED_TRACE(remaining);
        EXPECT_EQ(remaining <= slots, mBoard->mPowerupExpired[POWERUP_CLOSESLOT]);
        EXPECT_EQ(remaining == 0, mBoard->mPowerupExpired[POWERUP_SPEED]);
        EXPECT_EQ(remaining == 0, mBoard->mPowerupExpired[POWERUP_ALLHAPPY]);
        EXPECT_FALSE(mBoard->mPowerupExpired[POWERUP_MONEY]) << "money never expires";
        EXPECT_EQ(remaining <= slots, spare->mPowerupTime[POWERUP_CLOSESLOT] == 0) << "the belt item lost it";
        sawCloseExpire |= remaining <= slots;
        if (remaining == 0) {
            EXPECT_EQ(0, spare->mPowerupTime[POWERUP_SPEED]);
            EXPECT_GT(spare->mPowerupTime[POWERUP_MONEY], 0);
            break;
        }
    }
    EXPECT_TRUE(sawCloseExpire);
    EXPECT_TRUE(mBoard->mPowerupExpired[POWERUP_SPEED]) << "the level was played to its last customer";
}

} // namespace
