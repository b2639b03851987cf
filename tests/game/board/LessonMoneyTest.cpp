// Money on the board is money the level pays. A served customer shows what
// it paid rising from it ("+$11") and its tip in its bubble ("+$4 tip"), and
// the money box takes the same amount. While a lesson runs the board takes no
// money (the lesson's customers are practice), so a lesson customer, served,
// shows no money at all and the box stays at $0. Every text the board draws
// is recorded by fonts that note what they are asked to draw.
#include "BoardTestKit.h"

#include "support/FontTestKit.h"
#include "framework/graphics/Graphics.h"
#include "game/board/TutorialMgr2.h"
#include "game/items/GameHelpers.h"
#include "game/players/GameStrings.h"
#include "game/resources/Resources.h"
#include "game/resources/ResourceTables.h"

#include <set>

using namespace Plix;
using namespace BoardTestKit;

namespace {

class LessonMoneyTest : public BoardLevelFixture {
protected:
    void SetUp() override
    {
        BoardLevelFixture::SetUp();
        std::string error;
        ASSERT_TRUE(StrTryLoadData(ResourceDir() + "properties/strings.xml", &error)) << error;
        for (int id = 0; id < kNumResources; ++id)
            if (Font** ref = GetFontRefById(id)) {
                mFonts.push_back({ref, *ref});
                *ref = &mFont;
            }
        ASSERT_FALSE(mFonts.empty());
    }
    void TearDown() override
    {
        mBoard.reset();
        for (const auto& font : mFonts)
            *font.first = font.second;
        BoardLevelFixture::TearDown();
    }

    // The texts of one frame of the board.
    std::vector<std::string> Frame()
    {
        mFont.mDrawn.clear();
        FontTestKit::RecordingImage screen(800, 600);
        Graphics g(&screen);
        mBoard->Draw(&g);
        std::vector<std::string> texts;
        for (const FontTestKit::RecordingFont::Drawn& d : mFont.mDrawn)
            texts.push_back(d.mText);
        return texts;
    }

    // The texts that tell the player money came in: "+" and an amount.
    static std::vector<std::string> MoneyIn(const std::vector<std::string>& texts)
    {
        std::vector<std::string> money;
        const std::string sign = GetMoneyString(0, true).substr(0, 1);
        for (const std::string& t : texts)
            if (t.size() > 1 && t[0] == '+' && t.find(sign) != std::string::npos)
                money.push_back(t);
        return money;
    }

    // The seated customer who waits longest for its order, walked in.
    Customer* Waiting() const
    {
        Customer* best = nullptr;
        for (CustomerSlot& slot : mBoard->mCustomerSlots) {
            Customer* c = slot.mCustomer.get();
            if (c != nullptr && !c->mComplete && !c->IsWalkingIn() && (best == nullptr || c->mAge > best->mAge))
                best = c;
        }
        return best;
    }

    // Serves the customer its order as a player would: the finished order
    // in the hand, then a click on the customer. In a lesson, the lesson is
    // told of each change of the hand (as the player's own steps of putting
    // the order together tell it) until its step takes the order to a
    // customer, by a click or else by a right click. `powerup`: the order
    // carries that power-up.
    bool Serve(Customer* customer, int powerup = -1)
    {
        if (customer->mItems.empty())
            return false;
        TutorialMgr2* lesson = mBoard->IsTutorial2Active() ? mBoard->GetTutorialMgr() : nullptr;
        Item* dish = customer->mItems[0].mItem->Duplicate();
        if (powerup >= 0)
            dish->mPowerupTime[powerup] = 1000;
        mBoard->SetDragItem(dish);
        for (int step = 0; lesson && step < 4; ++step) {
            if (lesson->AllowDropItem(customer, dish) || lesson->AllowRightClickDeliver())
                break;
            mBoard->DragItemChanged();
        }
        const bool click = lesson == nullptr || lesson->AllowDropItem(customer, dish);
        mBoard->MouseMove(customer->mX, customer->GetCenterY());
        mBoard->MouseDown(customer->mX, customer->GetCenterY(), click ? 1 : -1);
        Tick(12); // a right-clicked item's flight
        return customer->mComplete;
    }

    struct Seen {
        std::vector<SmartPtr<Customer>> served; // in the order served
        int resultFrames = 0;                   // frames with a served customer's result in its bubble
        std::set<std::string> moneyTexts;       // the "+$" texts drawn
        int largestBox = 0;                     // the money box's largest figure
    };

    // Plays `ticks` ticks (`inLesson`: until the lesson ends), serving
    // whoever waits, and notes each frame's texts.
    Seen Play(int ticks, bool inLesson, int powerup = -1)
    {
        Seen seen;
        for (int t = 0; t < ticks && mServices.mEnds == 0; ++t) {
            Tick(1);
            if (inLesson && !mBoard->IsTutorial2Active())
                break;
            if (Customer* c = Waiting()) {
                SmartPtr<Customer> keep(c);
                if (Serve(c, powerup))
                    seen.served.push_back(keep);
            }
            for (CustomerSlot& slot : mBoard->mCustomerSlots)
                if (slot.mCustomer.get() && slot.mCustomer->mComplete && slot.mCustomer->mLeaveTimer >= 21)
                    ++seen.resultFrames;
            for (const std::string& text : MoneyIn(Frame()))
                seen.moneyTexts.insert(text);
            seen.largestBox = std::max(seen.largestBox, mBoard->mDisplayScore);
        }
        return seen;
    }

    FontTestKit::RecordingFont mFont;
    std::vector<std::pair<Font**, Font*>> mFonts;
};

// The first level as a new player meets it: its lesson serves two customers
// and shows no money; the board, its money box and its tally hold nothing of
// them. The same level without the lesson: each served customer shows its pay
// and tip, and the box holds their sum.
TEST_F(LessonMoneyTest, OnlyPaidMoneyIsShown)
{
    // With the lesson.
    mProfile.mTutorialFlags = 0;
    mProfile.SetNeedRightClickTut(false);
    Start(0);
    ASSERT_TRUE(mBoard->IsTutorial2Active());
    Seen lesson = Play(4000, true);
    EXPECT_EQ(lesson.served.size(), 2u) << "the lesson's two customers";
    EXPECT_GT(lesson.resultFrames, 0) << "a served lesson customer's bubble was never seen";
    for (const std::string& text : lesson.moneyTexts)
        ADD_FAILURE() << "a lesson customer showed money the board did not take: " << text;
    EXPECT_EQ(lesson.largestBox, 0);
    EXPECT_EQ(mBoard->mScore, 0);
    EXPECT_EQ(mBoard->mFoodMoney + mBoard->mTipMoney + mBoard->mPowerupMoney, 0);
    EXPECT_EQ(mBoard->mCustomersServed, 0);
    EXPECT_TRUE(mBoard->mCustomersDone.empty());

    // Without it: what is shown is what the box holds.
    mProfile.AddTutorialFlag(TUTORIAL_FIRST_LEVEL);
    Start(0);
    ASSERT_FALSE(mBoard->IsTutorial2Active());
    Seen paid = Play(2500, false);
    ASSERT_FALSE(paid.served.empty());
    EXPECT_GT(paid.resultFrames, 0);
    int shownPay = 0;
    int tipsShown = 0;
    for (const SmartPtr<Customer>& c : paid.served) {
        shownPay += c->mPrice + c->mTip;
        EXPECT_EQ(paid.moneyTexts.count("+" + GetMoneyString(c->mPrice + c->mTip, true)), 1u) << c->mPrice;
        if (c->mTip > 0) {
            ++tipsShown;
            EXPECT_EQ(paid.moneyTexts.count(StrSub(8, GetMoneyString(c->mTip, true))), 1u) << c->mTip;
        }
    }
    EXPECT_GT(tipsShown, 0);
    EXPECT_EQ(mBoard->mScore, shownPay);
}

// An order that carries the money power-up pays its amount into the box and
// shows it flying there ("+$37"); in a lesson the board takes no money, so
// neither happens, and the level's power-up money stays 0.
TEST_F(LessonMoneyTest, MoneyPowerupPaysOnlyOutsideALesson)
{
    const int amount = 37;
    const std::string shown = "+" + GetMoneyString(amount, true);
    for (bool inLesson : {true, false}) {
        SCOPED_TRACE(inLesson ? "in the lesson" : "without a lesson");
        mProfile.mTutorialFlags = inLesson ? 0 : static_cast<int>(TUTORIAL_FIRST_LEVEL);
        mProfile.SetNeedRightClickTut(false);
        Start(0);
        ASSERT_EQ(mBoard->IsTutorial2Active(), inLesson);
        mBoard->mLevelSettings->mPowerupLevel[POWERUP_MONEY] = amount;
        const Seen seen = Play(inLesson ? 4000 : 800, inLesson, POWERUP_MONEY);
        ASSERT_FALSE(seen.served.empty());
        const int paid = inLesson ? 0 : amount * static_cast<int>(seen.served.size());
        EXPECT_EQ(mBoard->mPowerupMoney, paid);
        EXPECT_EQ(seen.moneyTexts.count(shown), inLesson ? 0u : 1u);
        int food = 0;
        for (const SmartPtr<Customer>& c : seen.served)
            food += inLesson ? 0 : c->mPrice + c->mTip;
        EXPECT_EQ(mBoard->mScore, food + paid);
        if (inLesson) {
            EXPECT_TRUE(seen.moneyTexts.empty()) << *seen.moneyTexts.begin();
        }
    }
}

} // namespace
