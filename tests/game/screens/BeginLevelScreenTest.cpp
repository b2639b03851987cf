// Before a level: the board is prepared on this screen and that same board
// is played; the menu choice is offered by the profile and the level; the
// portraits of the customers to come, with new kinds marked and introduced.
#include "ScreenTestEnv.h"

#include <set>

#include "framework/widgets/DialogButton.h"
#include "game/board/Board.h"
#include "game/board/Customer.h"
#include "game/items/ItemCatalogue.h"
#include "game/rules/ItemChooser.h"
#include "game/screens/BeginLevelCharWidget.h"
#include "game/screens/BeginLevelScreen.h"
#include "game/screens/CustomerIntroDialog.h"
#include "game/screens/ItemChooseDialog.h"

using namespace Plix;
using namespace PlixTest;

namespace {

class BeginLevelScreenTest : public ScreenTest {
protected:
    BeginLevelScreen* mScreen = nullptr;

    BeginLevelScreen* Open()
    {
        mScreen = new BeginLevelScreen(mApp.get());
        mScreen->Resize(0, 0, 800, 600);
        // The application's screen: it removes and deletes it on a change.
        mApp->mBeginLevelScreen = mScreen;
        mApp->mWidgetManager->AddWidget(mScreen);
        return mScreen;
    }
    void TearDown() override
    {
        mApp->KillWidgets();
        mApp->ProcessSafeDeleteList();
        ScreenTest::TearDown();
    }
    bool HasChoices(int level)
    {
        std::vector<ItemChooseInfo> choices;
        gItemChooser.GetChoices(mProfile, choices, level + 1);
        return !choices.empty();
    }
};

TEST_F(BeginLevelScreenTest, BoardPreparedHereIsTheBoardPlayed)
{
    // Replaying level 1 (the newest is 3): no choice is forced.
    SetLevel(1, 3);
    BeginLevelScreen* screen = Open();
    ASSERT_NE(nullptr, screen->mBoard);
    EXPECT_FALSE(screen->mBoard->mCustomersToCome.empty());
    Board* prepared = screen->mBoard;
    size_t toCome = prepared->mCustomersToCome.size();
    screen->ButtonDepress(BeginLevelScreen::ID_PLAY);
    EXPECT_EQ(nullptr, screen->mBoard);
    for (int i = 0; i < 400 && mApp->mTransitionScreen; ++i)
        Step();
    EXPECT_EQ(prepared, mApp->mBoard);
    EXPECT_EQ(toCome, prepared->mCustomersToCome.size());
}

TEST_F(BeginLevelScreenTest, NewestLevelWithChoicesOpensTheDialogFirst)
{
    int level = -1;
    for (int l = 2; l < 20 && level < 0; ++l) {
        SetLevel(l, l);
        if (HasChoices(l))
            level = l;
    }
    ASSERT_GE(level, 0);
    SetLevel(level, level);
    BeginLevelScreen* screen = Open();
    EXPECT_TRUE(screen->mForcedChoice);
    EXPECT_EQ(nullptr, screen->mBoard);
    ASSERT_NE(nullptr, screen->GetChooseDialog());
    EXPECT_FALSE(screen->mBackButton->mVisible);
    EXPECT_FALSE(screen->mButtonRight->mVisible);
    // Cancelling goes back to the map.
    screen->DialogButtonDepress(BeginLevelScreen::CHOOSE_DIALOG_ID, 1000);
    EXPECT_NE(nullptr, mApp->mTransitionScreen);
}

TEST_F(BeginLevelScreenTest, NeedShowCharactersByLevel)
{
    SetLevel(3, 3);
    BeginLevelScreen* screen = Open();
    screen->mOnMaxLevel = true;
    for (int l : {0, 1, 5, 7, 8, 10, 11, 13, 14}) {
        screen->mLevel = l;
        EXPECT_FALSE(screen->NeedShowCharacters()) << l;
    }
    for (int l : {6, 9, 12, 15, 40}) {
        screen->mLevel = l;
        EXPECT_TRUE(screen->NeedShowCharacters()) << l;
    }
    screen->mOnMaxLevel = false;
    screen->mLevel = 0;
    EXPECT_TRUE(screen->NeedShowCharacters());
}

TEST_F(BeginLevelScreenTest, PortraitsOfTheKindsToComeAndTheFirstNewIntroduced)
{
    SetLevel(1, 3);
    BeginLevelScreen* screen = Open();
    ASSERT_NE(nullptr, screen->mBoard);
    std::set<int> kinds;
    for (auto& c : screen->mBoard->mCustomersToCome)
        kinds.insert(c->mCustomerId);
    ASSERT_EQ(kinds.size(), screen->mCharWidgets.size());
    for (size_t i = 1; i < screen->mCharWidgets.size(); ++i)
        EXPECT_LT(CharacterSort::Key(screen->mCharWidgets[i - 1]->mCustomerKind),
                  CharacterSort::Key(screen->mCharWidgets[i]->mCustomerKind));
    // Nobody served yet: every kind is new and the first is introduced.
    for (auto* w : screen->mCharWidgets)
        EXPECT_TRUE(w->mIsNew);
    EXPECT_EQ(screen->mCharWidgets[0], screen->mCustomerInfo->mCharWidget);
    // Once a kind has been served it is no longer marked.
    int first = screen->mCharWidgets[0]->mCustomerKind;
    mProfile->IncTotalCustomersServed(first);
    screen->InitCustomers();
    EXPECT_FALSE(screen->mCharWidgets[0]->mIsNew);
    if (screen->mCharWidgets.size() > 1) {
        EXPECT_EQ(screen->mCharWidgets[1], screen->mCustomerInfo->mCharWidget);
    }
}

} // namespace

namespace {

// The portraits stand in one row up to ten kinds and in two from eleven on,
// the second row half a step further right when the count is odd; 21 kinds
// or more stand closer.
TEST_F(BeginLevelScreenTest, PortraitRowsByTheNumberOfKinds)
{
    struct Case {
        int kinds;
        int firstRow;
        int secondRow;
        int step;
        int shift; // of the second row
    } cases[] = {
        {10, 10, 0, 74, 0}, {11, 6, 5, 74, 37}, {12, 6, 6, 74, 0}, {20, 10, 10, 74, 0}, {21, 11, 10, 70, 35},
    };
    SetLevel(1, 3);
    BeginLevelScreen* screen = Open();
    ASSERT_NE(nullptr, screen->mBoard);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        screen->mBoard->mCustomersToCome.clear();
        for (int kind = 0; kind < c.kinds; ++kind) {
            SmartPtr<Customer> customer(new Customer());
            customer->mCustomerId = kind;
            screen->mBoard->mCustomersToCome.push_back(customer);
        }
        screen->InitCustomers();
        ASSERT_EQ(static_cast<size_t>(c.kinds), screen->mCharWidgets.size());
        const int firstY = c.secondRow > 0 ? 138 : 158;
        std::vector<BeginLevelCharWidget*> first, second;
        for (BeginLevelCharWidget* w : screen->mCharWidgets)
            (w->mY == firstY ? first : second).push_back(w);
        EXPECT_EQ(static_cast<size_t>(c.firstRow), first.size());
        ASSERT_EQ(static_cast<size_t>(c.secondRow), second.size());
        for (size_t i = 1; i < first.size(); ++i)
            EXPECT_EQ(c.step, first[i]->mX - first[i - 1]->mX);
        if (!second.empty()) {
            EXPECT_EQ(firstY + 62, second[0]->mY);
            EXPECT_EQ(c.shift, second[0]->mX - first[0]->mX);
        }
        // The rows stand centred on the screen.
        const int right = first.back()->mX + first.back()->mWidth;
        EXPECT_NEAR(800 - right, first[0]->mX, 1);
    }
}

} // namespace
