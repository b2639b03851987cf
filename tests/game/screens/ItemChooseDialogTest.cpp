// The menu choice before a level: the choices offered for the player's
// level, the pick stored only once its recipe dialog (and the first time the
// hint after it) is closed, the random pick's run, and paging.
#include "ScreenTestEnv.h"
#include "ScreenTestKit.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/DialogListener.h"
#include "support/TextContrastKit.h"
#include "support/XvfbAppKit.h"
#include "game/resources/Resources.h"
#include "game/rules/ItemChooser.h"
#include "game/screens/ItemChooseButton.h"
#include "game/screens/ItemChooseDialog.h"
#include "game/screens/TutorialDialog.h"

using namespace Plix;
using namespace PlixTest;

namespace {

struct RecordingListener : public DialogListener {
    std::vector<std::pair<int, int>> mPresses;
    void DialogButtonDepress(int dialogId, int buttonId) override { mPresses.emplace_back(dialogId, buttonId); }
};

class ItemChooseDialogTest : public ScreenTest {
protected:
    RecordingListener mListener;

    // A dialog added to the application, listing the given records.
    ItemChooseDialog* MakeDialog(const std::vector<const ItemChooseInfo*>& infos)
    {
        auto* dialog = new ItemChooseDialog(mApp.get());
        dialog->mChoices.clear();
        for (const ItemChooseInfo* info : infos)
            dialog->mChoices.push_back(*info);
        dialog->InitButtons();
        dialog->mDialogListener = &mListener;
        mApp->AddDialog(ItemChooseDialog::DIALOG_ID, dialog);
        return dialog;
    }

    const ItemChooseInfo* FirstInfo(bool withRecipe, int skip = 0)
    {
        for (const ItemChooseInfo& info : gItemChooser.mInfos)
            if (info.mId > 0 && info.mHasRecipe == withRecipe && skip-- == 0)
                return &info;
        return nullptr;
    }

    int StoredChoice(int level) const
    {
        return level < static_cast<int>(mProfile->mItemChoices.size()) ? mProfile->mItemChoices[level] : -1;
    }
};

TEST_F(ItemChooseDialogTest, ChoicesAreTheLevelRulesOffersForThePlayersLevel)
{
    for (int level : {0, 1, 2, 5, 9}) {
        SetLevel(level, level);
        std::vector<ItemChooseInfo> expected;
        gItemChooser.GetChoices(mProfile, expected, level + 1);
        ItemChooseDialog dialog(mApp.get());
        ASSERT_EQ(expected.size(), dialog.mChoices.size()) << level;
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(expected[i].mId, dialog.mChoices[i].mId) << level;
        EXPECT_EQ(!expected.empty(), dialog.HasButtons()) << level;
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(b < static_cast<int>(expected.size()), dialog.mChoiceButtons[b]->mVisible) << level << " " << b;
    }
    // The first level offers nothing: the begin-level screen shows no dialog.
    SetLevel(0, 0);
    ItemChooseDialog first(mApp.get());
    EXPECT_FALSE(first.HasButtons());
}

TEST_F(ItemChooseDialogTest, BelowLevelFourThePickIsStoredAtOnce)
{
    SetLevel(3, 3);
    ItemChooseDialog* dialog = MakeDialog({FirstInfo(true)});
    dialog->ButtonDepress(0);
    EXPECT_EQ(nullptr, mApp->GetDialog(TutorialDialog::DIALOG_ID));
    EXPECT_EQ(dialog->mChoices[0].mId, StoredChoice(3));
    ASSERT_EQ(1u, mListener.mPresses.size());
    EXPECT_EQ(std::make_pair(6, 0), mListener.mPresses[0]);
}

TEST_F(ItemChooseDialogTest, PickWithARecipeWaitsForItsDialogAndTheFirstHint)
{
    SetLevel(6, 6);
    const ItemChooseInfo* recipe = FirstInfo(true);
    const ItemChooseInfo* plain = FirstInfo(false, 3);
    ASSERT_NE(nullptr, recipe);
    ASSERT_NE(nullptr, plain);
    ItemChooseDialog* dialog = MakeDialog({plain, recipe});
    dialog->ButtonDepress(1);
    ASSERT_NE(nullptr, mApp->GetDialog(TutorialDialog::DIALOG_ID));
    EXPECT_EQ(-1, StoredChoice(6));
    EXPECT_TRUE(mListener.mPresses.empty());
    // Closing the recipe the first time brings the hint; still nothing stored.
    dialog->DialogButtonDepress(TutorialDialog::DIALOG_ID, Dialog::ID_OK);
    EXPECT_EQ(nullptr, mApp->GetDialog(TutorialDialog::DIALOG_ID));
    ASSERT_NE(nullptr, mApp->GetDialog(ItemChooseDialog::HINT_DIALOG_ID));
    EXPECT_EQ(-1, StoredChoice(6));
    EXPECT_TRUE(mListener.mPresses.empty());
    dialog->DialogButtonDepress(ItemChooseDialog::HINT_DIALOG_ID, Dialog::ID_OK);
    EXPECT_EQ(recipe->mId, StoredChoice(6));
    ASSERT_EQ(1u, mListener.mPresses.size());
    EXPECT_EQ(std::make_pair(6, 1), mListener.mPresses[0]);
    EXPECT_TRUE(mProfile->HasDoneTutorial(ItemChooseDialog::TUTORIAL_FLAG_HINT));

    // Next time the recipe's OK stores the pick without a hint.
    mListener.mPresses.clear();
    SetLevel(7, 7);
    dialog->ButtonDepress(1);
    ASSERT_NE(nullptr, mApp->GetDialog(TutorialDialog::DIALOG_ID));
    dialog->DialogButtonDepress(TutorialDialog::DIALOG_ID, Dialog::ID_OK);
    EXPECT_EQ(nullptr, mApp->GetDialog(ItemChooseDialog::HINT_DIALOG_ID));
    EXPECT_EQ(recipe->mId, StoredChoice(7));
    EXPECT_EQ(1u, mListener.mPresses.size());
}

TEST_F(ItemChooseDialogTest, BackFromTheRecipeStoresNothing)
{
    SetLevel(6, 6);
    ItemChooseDialog* dialog = MakeDialog({FirstInfo(true)});
    dialog->ButtonDepress(0);
    ASSERT_NE(nullptr, mApp->GetDialog(TutorialDialog::DIALOG_ID));
    dialog->DialogButtonDepress(TutorialDialog::DIALOG_ID, Dialog::ID_CANCEL);
    EXPECT_EQ(-1, StoredChoice(6));
    EXPECT_TRUE(mListener.mPresses.empty());
    // The choices fade back in.
    EXPECT_TRUE(dialog->mChoiceButtons[0]->mVisible);
    EXPECT_TRUE(dialog->mChoiceButtons[0]->mFadingIn);
    // The recipe dialog zooms away and is gone.
    Step(60);
    mApp->ProcessSafeDeleteList();
    EXPECT_EQ(nullptr, mApp->GetDialog(TutorialDialog::DIALOG_ID));
    EXPECT_EQ(1, mApp->GetDialogCount());
}

TEST_F(ItemChooseDialogTest, RandomPickRunsThenPressesItsTarget)
{
    struct Case {
        int choices;
        int updatesToPress;
    };
    // Count 1 at the start; cycles at 15..90 (one choice: at 15, then 104);
    // 105 ends the cycling, 130 jumps to 2130, 2280 presses.
    const Case cases[] = {{1, 14 + 1 + 25 + 150}, {3, 129 + 150}};
    for (const Case& c : cases) {
        mListener.mPresses.clear();
        SetLevel(2, 2);
        mProfile->mItemChoices.clear();
        std::vector<const ItemChooseInfo*> infos;
        for (int i = 0; i < c.choices; ++i)
            infos.push_back(FirstInfo(false, i + 2));
        ItemChooseDialog* dialog = MakeDialog(infos);
        dialog->DoRandomPick();
        EXPECT_EQ(1, dialog->mRandomCount);
        for (int i = 0; i < 13; ++i)
            dialog->Update();
        for (ItemChooseButton* b : dialog->mChoiceButtons)
            EXPECT_EQ(0, b->mHighlight);
        dialog->Update();
        int lit = 0;
        for (int i = 0; i < c.choices; ++i)
            lit += dialog->mChoiceButtons[i]->mHighlight == 1;
        EXPECT_EQ(1, lit) << c.choices;
        // Choice buttons do nothing while the pick runs.
        dialog->ButtonDepress(0);
        EXPECT_TRUE(mListener.mPresses.empty());
        for (int i = 14; i + 1 < c.updatesToPress; ++i)
            dialog->Update();
        EXPECT_TRUE(mListener.mPresses.empty()) << c.choices;
        EXPECT_EQ(-1, StoredChoice(2));
        dialog->Update();
        ASSERT_EQ(1u, mListener.mPresses.size()) << c.choices;
        int target = dialog->mRandomTarget;
        EXPECT_EQ(std::make_pair(6, target), mListener.mPresses[0]);
        EXPECT_EQ(infos[target]->mId, StoredChoice(2));
        EXPECT_EQ(0, dialog->mRandomCount);
        // A second start is ignored.
        dialog->DoRandomPick();
        EXPECT_EQ(0, dialog->mRandomCount);
        mApp->KillDialog(ItemChooseDialog::DIALOG_ID);
    }
}

TEST_F(ItemChooseDialogTest, PagesWrapBothWays)
{
    std::vector<const ItemChooseInfo*> infos;
    for (int i = 0; i < 7; ++i)
        infos.push_back(FirstInfo(false, i));
    ItemChooseDialog* dialog = MakeDialog(infos);
    const int next = ItemChooseDialog::ID_NEXT_PAGE;
    const int prev = ItemChooseDialog::ID_PREV_PAGE;
    std::vector<int> pages;
    for (int id : {next, next, next, prev, prev}) {
        dialog->ButtonDepress(id);
        pages.push_back(dialog->mPage);
    }
    EXPECT_EQ((std::vector<int>{1, 2, 0, 2, 1}), pages);
    dialog->ButtonDepress(next);
    EXPECT_EQ(infos[6]->mId, dialog->mChoiceButtons[0]->mInfo->mId);
    EXPECT_FALSE(dialog->mChoiceButtons[1]->mVisible);
    // The footer is reported unchanged.
    dialog->ButtonDepress(Dialog::ID_OK);
    ASSERT_EQ(1u, mListener.mPresses.size());
    EXPECT_EQ(std::make_pair(6, 1000), mListener.mPresses[0]);
}

// The debug lists: the whole catalogue leaves out the records of no
// category and turns the level rules' history flag on; the history lists
// the player's choices; the level's own offer turns the flag off again.
TEST_F(ItemChooseDialogTest, DebugListsSetTheHistoryFlagAndSkipUnlistedRecords)
{
    SetLevel(6, 6);
    ItemChooseDialog* dialog = MakeDialog({});
    dialog->DoAllChoices(-1);
    EXPECT_TRUE(gDoItemHistory);
    EXPECT_TRUE(dialog->mHistoryMode);
    ASSERT_FALSE(dialog->mChoices.empty());
    for (const ItemChooseInfo& info : dialog->mChoices) {
        EXPECT_NE(CHOOSECAT_NONE, info.mCategory) << info.mId;
        EXPECT_TRUE(ItemChooser::CategoryAllowed(info.mCategory, 6 % 3)) << info.mId;
    }
    dialog->InitChoices();
    EXPECT_FALSE(gDoItemHistory);

    const ItemChooseInfo* a = FirstInfo(false, 0);
    const ItemChooseInfo* b = FirstInfo(false, 1);
    mProfile->ChooseItem(a->mId, 0);
    mProfile->ChooseItem(b->mId, 1);
    dialog->DoHistory();
    EXPECT_TRUE(gDoItemHistory);
    ASSERT_LE(2u, dialog->mChoices.size());
    EXPECT_EQ(a->mId, dialog->mChoices[0].mId);
    EXPECT_EQ(b->mId, dialog->mChoices[1].mId);
    gDoItemHistory = false;
}

TEST_F(ItemChooseDialogTest, PreferredHeightByChoiceCount)
{
    ItemChooseDialog* dialog = MakeDialog({});
    int k = dialog->GetPreferredHeight(0) - 120;
    EXPECT_EQ(0, k);
    dialog->mChoices.resize(2);
    int two = dialog->GetPreferredHeight(0);
    dialog->mChoices.resize(5);
    int five = dialog->GetPreferredHeight(0);
    EXPECT_EQ(five - 155, (two - 120) / 2 * 3);
}

// The condiment choices' buttons with the game's own pictures: each shows its
// dish, as wide as a burger at least, and the ketchup a burger and fries side
// by side (they showed only a drop of the sauce, 13 pixels wide).
TEST(ItemChooseButtonPictureTest, CondimentChoicesShowTheirDishes)
{
    GameScreenKit kit;
    ASSERT_TRUE(kit.mLoaded);
    struct Case {
        int id;
        int leastWidth; // of the drawn picture, in pixels
    };
    const Case cases[] = {{68, 80}, {69, 40}, {70, 40}};
    for (const Case& c : cases) {
        const ItemChooseInfo* info = gItemChooser.GetInfoById(c.id);
        ASSERT_NE(nullptr, info);
        ItemChooseButton button(0, nullptr);
        button.Init(info);
        button.Resize(0, 0, 400, 120);
        // The button drawn with its picture, then without it: the columns
        // that differ are the picture's.
        auto draw = [&](MemoryImage& target) {
            target.Create(400, 120);
            Graphics g(&target);
            button.Draw(&g);
        };
        MemoryImage with(kit.mApp.get());
        draw(with);
        button.mDisplayItem = nullptr;
        MemoryImage without(kit.mApp.get());
        draw(without);
        const uint32_t* bits = with.GetBits();
        const uint32_t* bare = without.GetBits();
        int left = 400;
        int right = -1;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 400; ++x)
                if (bits[y * 400 + x] != bare[y * 400 + x]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_GE(right - left + 1, c.leastWidth) << c.id;
        SaveFrame(std::vector<uint32_t>(bits, bits + 400 * 120), 400, 120, "choice-" + std::to_string(c.id));
    }
}

// The choices drawn as a picture of their own (the helper robot and the
// power-ups) stand in the middle of the card's picture window, where the
// offered items stand too (they stood 16 pixels left of it), and a power-up
// fills the window: its icon, made at its size on the belt (a 28-pixel cel),
// showed as a 20-pixel speck on the card.
TEST(ItemChooseButtonPictureTest, OwnPicturesStandInTheWindowsMiddleAndPowerupsFillIt)
{
    GameScreenKit kit;
    ASSERT_TRUE(kit.mLoaded);
    ASSERT_NE(nullptr, IMAGE_ITEM_BUTTON);
    std::vector<const ItemChooseInfo*> specials;
    for (const ItemChooseInfo& info : gItemChooser.mInfos)
        if (info.mItemType == IT_None && (info.mChooseType == 1 || info.mChooseType >= 3) && info.mChooseType <= 9)
            specials.push_back(&info);
    int powerups = 0;
    for (const ItemChooseInfo* info : specials) {
        SCOPED_TRACE(info->mDisplayName);
        const bool powerup = info->mChooseType >= 4;
        powerups += powerup;
        ItemChooseButton button(0, nullptr);
        button.Init(info);
        button.Resize(0, 0, 400, 120);
        ItemChooseInfo bare = *info;
        bare.mChooseType = 0;
        auto draw = [&](MemoryImage& target, const ItemChooseInfo* shown) {
            button.mInfo = shown;
            target.Create(400, 120);
            Graphics g(&target);
            button.Draw(&g);
        };
        MemoryImage with(kit.mApp.get());
        draw(with, info);
        MemoryImage without(kit.mApp.get());
        draw(without, &bare);
        const uint32_t* bits = with.GetBits();
        const uint32_t* plain = without.GetBits();
        int left = 400, right = -1, top = 120, bottom = -1;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 400; ++x)
                if (bits[y * 400 + x] != plain[y * 400 + x]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, left) << "nothing drawn";
        // The window: the button image's plate, 108 wide, centred in its cel.
        const int windowCentre = button.mImageRect.mX + IMAGE_ITEM_BUTTON->GetCelWidth() / 2;
        EXPECT_NEAR(windowCentre, (left + right) / 2.0, 4.0) << "from x " << left << " to " << right;
        if (powerup) {
            EXPECT_GE(right - left + 1, 48) << "the power-up's picture is a speck on the card";
            EXPECT_GE(bottom - top + 1, 48) << "the power-up's picture is a speck on the card";
        }
        // Inside the window's frame, clear of the card's text column.
        EXPECT_GE(left, button.mImageRect.mX + 8);
        EXPECT_LE(right, button.mImageRect.mX + button.mImageRect.mWidth - 8);
        SaveFrame(std::vector<uint32_t>(bits, bits + 400 * 120), 400, 120,
                  "choice-own-picture-" + std::to_string(info->mChooseType));
    }
    EXPECT_GE(powerups, 6) << "every power-up is offered as a choice";
}

} // namespace

// On the begin-level screen the dialog's heading stands where the screen puts
// it (centred, at y 80 or lower for three choices), right on the light edge
// of the header band of each meal's background: the pixels around its light
// letters must be dark enough for them to read (white on the band's cream
// edge read as nothing).
TEST(ItemChooseDialogLooksTest, EmbeddedHeadingReadsOnEveryMealsHeaderBand)
{
    GameScreenKit kit;
    ASSERT_TRUE(kit.mLoaded);
    std::unique_ptr<ItemChooseDialog> dialog(new ItemChooseDialog(kit.mApp.get()));
    dialog->mChoices.clear();
    for (const ItemChooseInfo& info : gItemChooser.mInfos)
        if (info.mId > 0 && dialog->mChoices.size() < 3)
            dialog->mChoices.push_back(info);
    ASSERT_EQ(3u, dialog->mChoices.size());
    dialog->InitButtons();
    dialog->SetDrawBackground(false);
    const int h = dialog->GetPreferredHeight(dialog->mWidth);
    dialog->Resize((800 - dialog->mWidth) / 2, std::max(300 - h / 2, 80), dialog->mWidth, h);
    for (int meal = 0; meal < 3; ++meal) {
        SCOPED_TRACE(meal);
        Image* top = LoadImageById(kit.Resources(), 906 + 2 * meal);
        ASSERT_NE(nullptr, top);
        // The heading over a mid grey (its light pixels are the letters), and
        // over the meal's header band.
        auto draw = [&](MemoryImage& target, bool band) {
            target.Create(800, 140);
            Graphics g(&target);
            g.SetColor(Color(128, 128, 128));
            g.FillRect(0, 0, 800, 140);
            if (band)
                g.DrawImage(top, 0, 0);
            g.Translate(dialog->mX, dialog->mY);
            dialog->Draw(&g);
        };
        MemoryImage letters(kit.mApp.get());
        draw(letters, false);
        MemoryImage shot(kit.mApp.get());
        draw(shot, true);
        // The heading's light grey letters (220, 220, 219) are a little below
        // white's luminance.
        const LetterRim rim = MeasureLetterRim(&letters, &shot, 0.6);
        EXPECT_GT(rim.letters, 200) << "the heading was drawn";
        EXPECT_GE(rim.contrast, 3.5) << "light letters, contrast " << rim.contrast;
        SaveScreenPicture(shot, "choice-heading-meal-" + std::to_string(meal));
    }
}
