/*
 * Offers item choices three to a page. InitChoices asks gItemChooser for the level's choices, and
 * InitButtons hands entries 3*mPage to 3*mPage+2 to the three ItemChooseButtons. A pick goes from
 * ButtonDepress, possibly through a TutorialDialog and then a hint dialog, to FinishPick, which
 * records the choice in the profile and reports the button's index to the listener. A random pick
 * runs as a counter in Update that lights buttons in turn, fades out the rest and finally presses
 * the chosen one. Standalone, the dialog draws a black backdrop and takes the mouse; embedded, it
 * draws only a rimmed heading and is hit only on its visible buttons.
 */
#include "game/screens/ItemChooseDialog.h"

#include <algorithm>

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/KeyCode.h"
#include "framework/widgets/WidgetManager.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameButtons.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/resources/Resources.h"
#include "game/rules/ItemChooser.h"
#include "game/rules/LevelParser.h"
#include "game/screens/ItemChooseButton.h"
#include "game/screens/ScreenServices.h"
#include "game/screens/TutorialDialog.h"

namespace Plix {

ItemChooseDialog::ItemChooseDialog(ScreenServices* app)
    : SimpleDialog(DIALOG_ID, true, StrLookup(449), "", StrLookup(1), BUTTONS_FOOTER), mApp(app),
      mProfile(app ? app->GetCurProfile() : nullptr), mPage(0), mPickedId(-1), mPickedIndex(-1),
      mTutorialPreview(false), mDebugMeal(-1), mDebugLevel(-1), mHistoryMode(false), mDebugStayBelowProfile(true),
      mStandalone(true), mRandomCount(0), mRandomTarget(0), mDoingRandom(false), mChooseFromHistory(false),
      mCharactersFollow(false)
{
    // The three choice buttons and the two page buttons are owned by the dialog and deleted in the
    // destructor.
    for (int i = 0; i < 3; ++i) {
        mChoiceButtons[i] = new ItemChooseButton(i, this);
        AddWidget(mChoiceButtons[i]);
    }
    mNextPageButton = CreateOvalButton(ID_NEXT_PAGE, this, StrLookup(4).c_str());
    mPrevPageButton = CreateOvalButton(ID_PREV_PAGE, this, StrLookup(5).c_str());
    for (DialogButton* b : {mNextPageButton, mPrevPageButton}) {
        b->SetVisible(false);
        AddWidget(b);
    }
    // The dialog is sized before any choices exist; InitChoices then recentres it if it is already
    // in a manager.
    Resize(0, 0, WIDTH, 400);
    InitChoices();
}

ItemChooseDialog::~ItemChooseDialog()
{
    for (Widget* w : std::initializer_list<Widget*>{mChoiceButtons[0], mChoiceButtons[1], mChoiceButtons[2],
                                                    mNextPageButton, mPrevPageButton}) {
        // A widget is detached only while it still has a parent, and then deleted.
        if (w->mParent)
            RemoveWidget(w);
        delete w;
    }
}

int ItemChooseDialog::GetProfileLevel() const
{
    if (!mProfile)
        return 0;
    // A negative play level means the profile's current maximum level is used instead.
    return mProfile->mPlayLevel >= 0 ? mProfile->mPlayLevel : mProfile->GetCurMaxLevel();
}

void ItemChooseDialog::CenterOnScreen()
{
    int h = GetPreferredHeight(mWidth);
    // The dialog is centred on the point (400, 300) at the height its choices need.
    Resize(400 - mWidth / 2, 300 - h / 2, mWidth, h);
}

bool ItemChooseDialog::InitChoices()
{
    // This marks normal choosing; DoAllChoices and DoHistory set the flag back to true.
    gDoItemHistory = false;
    int level = GetProfileLevel();
    // A debug level overrides the profile's level, and the header shows it as a 1-based stage and
    // level pair.
    if (mDebugLevel >= 0) {
        level = mDebugLevel;
        int stage = 0;
        int inStage = 0;
        if (LevelParser* parser = mApp ? mApp->GetLevelParser() : nullptr)
            parser->GetStageAndLevelFromLevelNum(level, stage, inStage);
        mDialogHeader = StrFormat("Choose Item (Level %d-%d)", stage + 1, inStage + 1);
    }
    mChoices.clear();
    if (mProfile)
        gItemChooser.GetChoices(mProfile, mChoices, level + 1);
    mNextPageButton->SetVisible(false);
    mPrevPageButton->SetVisible(false);
    InitButtons();
    if (PlixAppBase* app = mApp ? mApp->GetAppBase() : nullptr)
        app->ClearUpdateBacklog(false);
    // The dialog is recentred only when there is something to show and it is in a manager.
    if (!mChoices.empty() && mWidgetManager)
        CenterOnScreen();
    // The result reports whether any choices were found; the 'r' key uses it to search for a
    // level.
    return !mChoices.empty();
}

void ItemChooseDialog::InitButtons()
{
    if (mHistoryMode)
        mDialogHeader = StrFormat("History (Page %d)", mPage + 1);
    for (int i = 0; i < 3; ++i) {
        // Page p shows entries 3p to 3p+2; a slot past the end receives null, which hides that
        // button.
        size_t entry = static_cast<size_t>(3 * mPage + i);
        mChoiceButtons[i]->Init(entry < mChoices.size() ? &mChoices[entry] : nullptr);
    }
    MarkDirty();
}

void ItemChooseDialog::ShowChoices(bool show)
{
    for (ItemChooseButton* b : mChoiceButtons) {
        // Buttons with no choice are skipped, so empty slots never fade in.
        if (!b->mInfo)
            continue;
        if (show)
            b->FadeIn(20);
        else
            b->FadeOut(20);
    }
}

int ItemChooseDialog::GetPreferredHeight(int /*width*/)
{
    int k = IMAGE_ITEM_BUTTON ? IMAGE_ITEM_BUTTON->GetCelHeight() : 100;
    int n = static_cast<int>(mChoices.size());
    // Each row takes the cel height plus 20, for up to three rows, plus 120, or 155 when there are
    // more than three choices. With 100-high cels, 2 choices give 120*2+120 = 360 and 7 choices
    // give 120*3+155 = 515.
    return (k + 20) * std::min(n, 3) + (n <= 3 ? 120 : 155);
}

void ItemChooseDialog::Resize(int x, int y, int width, int height)
{
    SimpleDialog::Resize(x, y, width, height);
    for (int i = 0; i < 3; ++i) {
        ItemChooseButton* b = mChoiceButtons[i];
        // While a random pick runs, each button keeps its current y; otherwise the rows stand at
        // 50, 190 and 330, each 100 high with 60 px margins on both sides.
        int by = mDoingRandom ? b->mY : 50 + 140 * i;
        b->Resize(60, by, width - 120, 100);
    }
    mNextPageButton->Resize(width - 150, height - 70, 120, mNextPageButton->mHeight);
    mPrevPageButton->Resize(30, height - 70, 120, mPrevPageButton->mHeight);
    // The footer button is placed in screen coordinates, hence the x offset. Its width is the
    // label's width plus 50, held between 165 and 1000: a label 80 wide gives 165 and one 200 wide
    // gives 250. Without any font the width is 165.
    if (mYesButton) {
        int labelWidth = mYesButton->mFont ? mYesButton->mFont->StringWidth(mYesButton->mLabel)
                                           : (FONT_LABEL ? FONT_LABEL->StringWidth(mYesButton->mLabel) : 0);
        int w = std::clamp(labelWidth + 50, 165, 1000);
        mYesButton->Resize(x + (width - w) / 2, mYesButton->mY, w, mYesButton->mHeight);
    }
}

void ItemChooseDialog::SetDrawBackground(bool draw)
{
    // When embedded, the dialog is neither modal nor shows a footer button.
    mStandalone = draw;
    mIsModal = draw;
    if (mYesButton)
        mYesButton->SetVisible(draw);
}

void ItemChooseDialog::MouseDown(int x, int y, int button, int count)
{
    // When embedded, the dialog itself takes no mouse-down.
    if (!mStandalone)
        return;
    SimpleDialog::MouseDown(x, y, button, count);
}

bool ItemChooseDialog::IsPointVisible(int x, int y)
{
    if (mStandalone)
        return SimpleDialog::IsPointVisible(x, y);
    // When embedded, only points inside a visible choice button count as on the dialog, so the
    // space between and around the buttons does not.
    for (ItemChooseButton* b : mChoiceButtons)
        if (b->mVisible && x >= b->mX && x < b->mX + b->mWidth && y >= b->mY && y < b->mY + b->mHeight)
            return true;
    return false;
}

void ItemChooseDialog::Draw(Graphics* g)
{
    ItemChooseButton* first = mChoiceButtons[0];
    // Standalone: a black fill and the magenta debug header 40 px above the first button, and
    // nothing else.
    if (mStandalone) {
        g->SetColor(Color(0, 0, 0));
        g->FillRect(0, 0, mWidth, mHeight);
        g->SetFont(FONT_MEDIUM);
        g->SetColor(Color(255, 0, 255));
        if (FONT_MEDIUM)
            g->DrawString(mDialogHeader, (mWidth - FONT_MEDIUM->StringWidth(mDialogHeader)) / 2, first->mY - 40);
        return;
    }
    g->SetFont(FONT_MEDIUM);
    std::string heading = StrLookup(450);
    if (!FONT_MEDIUM)
        return;
    const int x = (mWidth - FONT_MEDIUM->StringWidth(heading)) / 2;
    const int y = first->mY - 35;
    // The heading stands where the begin-level screen's header band ends, on
    // its light edge: a solid dark rim under the light letters keeps them
    // readable on dark and light alike.
    g->SetColor(Color(0x2B2D3A));
    // The dark copies are offset by up to 2 px in every direction, plus an extra copy at (2,2) as
    // a drop shadow, before the light text goes on top.
    const int rim[][2] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {2, 2}};
    for (const auto& d : rim)
        g->DrawString(heading, x + d[0], y + d[1]);
    g->SetColor(Color(220, 220, 219));
    g->DrawString(heading, x, y);
}

void ItemChooseDialog::DrawOverlay(Graphics* /*g*/) {}

void ItemChooseDialog::Report(int button)
{
    if (mDialogListener)
        mDialogListener->DialogButtonDepress(DIALOG_ID, button);
}

void ItemChooseDialog::ButtonDepress(int id)
{
    // Presses are ignored while a random pick is counting; Update zeroes the counter before making
    // its own press, so that final press gets through.
    if (mRandomCount > 0)
        return;
    int n = static_cast<int>(mChoices.size());
    // Paging wraps around in both directions. With 7 choices the pages are 0 to 2: next from page
    // 2 gives 3*3 = 9 >= 7, so page 0; previous from page 0 gives (7-1)/3 = 2.
    if (id == ID_NEXT_PAGE || id == ID_PREV_PAGE) {
        if (n == 0)
            return;
        if (id == ID_NEXT_PAGE) {
            ++mPage;
            if (3 * mPage >= n)
                mPage = 0;
        } else {
            --mPage;
            if (mPage < 0)
                mPage = (n - 1) / 3;
        }
        InitButtons();
        return;
    }
    // Any other id above 2 is passed to the listener unchanged.
    if (id > 2) {
        Report(id);
        return;
    }
    if (id < 0)
        return;
    const ItemChooseInfo* info = mChoiceButtons[id]->mInfo;
    if (!info)
        return;
    // The pick is stored before any tutorial opens, because FinishPick may only run later, from
    // DialogButtonDepress.
    mPickedId = info->mId;
    mPickedIndex = id;
    if (CheatEnabled()) {
        PlixAppBase* app = mApp ? mApp->GetAppBase() : nullptr;
        WidgetManager* wm = app ? app->mWidgetManager.get() : nullptr;
        // With cheats on, holding Control while clicking previews the tutorial without picking
        // anything.
        if (wm && (wm->mKeyDown[KEYCODE_CONTROL])) {
            DoTutorialDialog(info, true);
            return;
        }
        if (mHistoryMode && mChooseFromHistory && mProfile) {
            mProfile->ChooseItem(mPickedId, GetProfileLevel());
            Report(id);
            return;
        }
        // Records the pick for the debug level, then walks to the next level that has choices,
        // aligned with the debug meal. Once the next level would pass the profile's level while
        // mDebugStayBelowProfile is set, the inner loop runs it up to 200, which ends the search.
        if (mDebugLevel >= 0 && mProfile) {
            mProfile->ChooseItem(mPickedId, mDebugLevel);
            do {
                ++mDebugLevel;
                SyncDebugLevelWithTimeOfDay();
                while (mDebugStayBelowProfile && mDebugLevel > GetProfileLevel() && mDebugLevel <= 199)
                    ++mDebugLevel;
            } while (mDebugLevel <= 199 && !HasChoicesFor(mDebugLevel));
            InitChoices();
            return;
        }
    }
    // Below profile level 4, or for a choice without a recipe, the pick is final at once;
    // otherwise the tutorial opens first, and only its OK finishes the pick.
    if (GetProfileLevel() < 4 || !info->mHasRecipe)
        FinishPick();
    else
        DoTutorialDialog(info, false);
}

bool ItemChooseDialog::HasChoicesFor(int level)
{
    if (!mProfile)
        return false;
    std::vector<ItemChooseInfo> choices;
    gItemChooser.GetChoices(mProfile, choices, level + 1);
    return !choices.empty();
}

bool ItemChooseDialog::DoTutorialDialog(const ItemChooseInfo* info, bool preview)
{
    PlixAppBase* app = mApp ? mApp->GetAppBase() : nullptr;
    if (!info || !app)
        return false;
    mTutorialPreview = preview;
    // The tutorial is centred in an 800x600 area.
    auto* dialog = new TutorialDialog(!mDoingRandom);
    dialog->InitFromInfo(info);
    dialog->Resize((800 - dialog->mWidth) / 2, (600 - dialog->mHeight) / 2, dialog->mWidth, dialog->mHeight);
    // Setting this dialog as the listener routes the tutorial's buttons back to
    // DialogButtonDepress.
    dialog->mDialogListener = this;
    app->AddDialog(TutorialDialog::DIALOG_ID, dialog);
    app->mWidgetManager->SetFocus(dialog);
    // For a real pick, as opposed to a preview, the choices fade out while the tutorial zooms in.
    if (!preview) {
        ShowChoices(false);
        dialog->ZoomOn();
        PlaySound(SOUND_RIGHTCLICK_COMPLETE);
    }
    return true;
}

void ItemChooseDialog::DialogButtonDepress(int dialogId, int buttonId)
{
    PlixAppBase* app = mApp ? mApp->GetAppBase() : nullptr;
    bool hintDue = false;
    bool slid = false;
    bool zoomed = false;
    if (dialogId == TutorialDialog::DIALOG_ID || dialogId == HINT_DIALOG_ID) {
        auto* dialog = app ? dynamic_cast<SimpleDialog*>(app->GetDialog(dialogId)) : nullptr;
        if (!mTutorialPreview) {
            // Closing the hint with any button marks it as done, so it appears only once per
            // profile.
            if (dialogId == HINT_DIALOG_ID && mProfile)
                mProfile->AddTutorialFlag(TUTORIAL_FLAG_HINT);
            if (buttonId == ID_OK) {
                hintDue = dialogId == TutorialDialog::DIALOG_ID && mProfile &&
                          !mProfile->HasDoneTutorial(TUTORIAL_FLAG_HINT);
                // When characters follow, the tutorial slides off to the left over 19 steps, and
                // the return below keeps it from being killed here.
                if (mCharactersFollow && !hintDue && dialog) {
                    dialog->SetScrollTime(19);
                    dialog->ScrollOffHorz(-1);
                    slid = true;
                }
            } else if (dialog) {
                dialog->ZoomOff();
                zoomed = true;
                ShowChoices(true);
            }
        }
        // A due hint replaces the tutorial, centred on the tutorial's rectangle, and the tutorial
        // is killed; the pick then waits for the hint's button.
        if (hintDue && app) {
            Dialog* hint = app->DoDialog(HINT_DIALOG_ID, true, StrLookup(140), StrLookup(141), StrLookup(0),
                                         BUTTONS_FOOTER);
            if (hint) {
                if (dialog) {
                    int w = hint->mWidth;
                    int h = hint->GetPreferredHeight(w);
                    hint->Resize(dialog->mX + (dialog->mWidth - w) / 2, dialog->mY + (dialog->mHeight - h) / 2, w, h);
                }
                hint->mDialogListener = this;
            }
            app->KillDialog(TutorialDialog::DIALOG_ID);
            return;
        }
        if (!mTutorialPreview) {
            // The pick completes on the tutorial's OK when no hint is due, or on any button of the
            // hint.
            if ((dialogId == TutorialDialog::DIALOG_ID && buttonId == ID_OK) || dialogId == HINT_DIALOG_ID)
                FinishPick();
        }
        if (slid || zoomed)
            return;
    }
    // Other dialogs, and tutorial or hint closes that neither slide nor zoom, are killed here, and
    // focus returns to the dialog when no transition is running.
    if (mApp)
        mApp->KillDialogInTransition(dialogId);
    if (mWidgetManager && mApp && !mApp->IsTransitionRunning())
        mWidgetManager->SetFocus(this);
}

void ItemChooseDialog::FinishPick()
{
    if (mProfile)
        mProfile->ChooseItem(mPickedId, GetProfileLevel());
    Report(mPickedIndex);
}

void ItemChooseDialog::DoRandomPick()
{
    if (mDoingRandom)
        return;
    PlaySound(SOUND_SLOTSTART);
    int n = std::min(static_cast<int>(mChoices.size()), 3);
    if (n <= 0)
        return;
    // The starting target is random; Update's counter then drives the cycling from here.
    mRandomTarget = Rand() % n;
    mDoingRandom = true;
    mRandomCount = 1;
}

void ItemChooseDialog::DoRandomCycle()
{
    int n = std::min(static_cast<int>(mChoices.size()), 3);
    std::vector<int> candidates;
    // The button lit now is left out, so each step moves the light elsewhere. For example, with
    // three choices and button 1 lit, the next target is 0 or 2; with no candidates left the
    // target is 0.
    for (int i = 0; i < n; ++i)
        if (mChoiceButtons[i]->mHighlight != 1)
            candidates.push_back(i);
    mRandomTarget = candidates.empty() ? 0 : candidates[Rand() % static_cast<int>(candidates.size())];
    for (int i = 0; i < 3; ++i)
        mChoiceButtons[i]->mHighlight = i == mRandomTarget ? 1 : -1;
    // The beep's pitch rises with the target's index: 0, 2 or 4.
    PlaySoundPitch(SOUND_SLOTBEEP, 2.0 * mRandomTarget);
    MarkDirty();
}

void ItemChooseDialog::FinishRandomCycle()
{
    for (int i = 0; i < 3; ++i) {
        ItemChooseButton* b = mChoiceButtons[i];
        // The chosen button and empty slots are left alone; every other button is unlit and fades
        // out.
        if (i == mRandomTarget || !b->mInfo)
            continue;
        b->mHighlight = -1;
        b->FadeOut(20);
    }
}

void ItemChooseDialog::Update()
{
    SimpleDialog::Update();
    // After a string reload, each choice is refreshed by id from the chooser so its text follows;
    // ids the chooser no longer knows keep their old copy.
    if (mApp && mApp->StringsReloaded()) {
        for (ItemChooseInfo& choice : mChoices)
            if (const ItemChooseInfo* fresh = gItemChooser.GetInfoById(choice.mId))
                choice = *fresh;
        InitButtons();
    }
    if (mRandomCount < 1)
        return;
    // Timeline: the counter starts at 1, and every 15 ticks up to 90 one cycle step runs, six in
    // all. With a single choice it jumps to 104 after the first step. At 105 the others fade; at
    // 130 the counter jumps to 2130, and 150 ticks later, at 2280, it is zeroed and the target is
    // pressed.
    ++mRandomCount;
    int n = static_cast<int>(mChoices.size());
    if (mRandomCount % 15 == 0 && mRandomCount <= 90) {
        DoRandomCycle();
        if (n == 1)
            mRandomCount = 104;
    }
    if (mRandomCount == 105)
        FinishRandomCycle();
    if (mRandomCount == 130)
        mRandomCount = 2130;
    if (mRandomCount >= 2280) {
        mRandomCount = 0;
        ButtonDepress(mRandomTarget);
    }
}

void ItemChooseDialog::DoAllChoices(int id)
{
    gDoItemHistory = true;
    mChoices.clear();
    // Ids are scanned from 1 up and the scan stops at the first missing one. Categories are
    // filtered by the profile level modulo 3.
    for (int i = 1; i <= 999; ++i) {
        const ItemChooseInfo* info = gItemChooser.GetInfoById(i);
        if (!info)
            break;
        // The records kept out of the list are those of no category (the
        // catalogue's empty record and the like).
        if (info->mCategory == CHOOSECAT_NONE)
            continue;
        if (!ItemChooser::CategoryAllowed(info->mCategory, GetProfileLevel() % 3))
            continue;
        mChoices.push_back(*info);
    }
    mPage = 0;
    // The page is set to the one that holds the given id; an id of -1 matches nothing and leaves
    // page 0.
    for (size_t i = 0; i < mChoices.size(); ++i)
        if (mChoices[i].mId == id)
            mPage = static_cast<int>(i) / 3;
    mNextPageButton->SetVisible(true);
    mPrevPageButton->SetVisible(true);
    mHistoryMode = true;
    CenterOnScreen();
    InitButtons();
}

void ItemChooseDialog::DoHistory()
{
    gDoItemHistory = true;
    mChoices.clear();
    if (mProfile) {
        int level = mProfile->mPlayLevel >= 0 ? mProfile->mPlayLevel : mProfile->GetCurMaxLevel();
        const std::vector<unsigned char>& list = ItemChooser::CurChoiceList(mProfile);
        // With mode choices the whole list is shown; otherwise only the first level+1 entries are,
        // so level 4 shows 5. Ids the chooser does not know are skipped.
        size_t count = mProfile->mUseModeChoices ? list.size() : std::min(list.size(), static_cast<size_t>(level + 1));
        for (size_t i = 0; i < count; ++i)
            if (const ItemChooseInfo* info = gItemChooser.GetInfoById(list[i]))
                mChoices.push_back(*info);
    }
    mPage = 0;
    bool pages = mChoices.size() > 3;
    mNextPageButton->SetVisible(pages);
    mPrevPageButton->SetVisible(pages);
    mHistoryMode = true;
    CenterOnScreen();
    InitButtons();
}

void ItemChooseDialog::SyncDebugLevelWithTimeOfDay()
{
    if (mDebugMeal < 0)
        return;
    // The level advances until (level - meal) is a multiple of 3 and the level has choices,
    // stopping at 200. For example, with meal 1 and level 5: 5 gives 7 % 3 = 1, 6 gives 8 % 3 = 2,
    // and 7 gives 9 % 3 = 0, so 7, provided it has choices.
    while (mDebugLevel < 200 && ((mDebugLevel - mDebugMeal + 3) % 3 != 0 || !HasChoicesFor(mDebugLevel)))
        ++mDebugLevel;
}

void ItemChooseDialog::KeyChar(char key)
{
    if (!CheatEnabled()) {
        SimpleDialog::KeyChar(key);
        return;
    }
    PlixAppBase* app = mApp ? mApp->GetAppBase() : nullptr;
    switch (key) {
    case '0': case '1': case '2': case '3':
        // Keys '0' to '3' give meals -1 to 2, and -1 switches the meal syncing off.
        mDebugMeal = key - '1';
        SyncDebugLevelWithTimeOfDay();
        break;
    case 'C': mChooseFromHistory = true; DoAllChoices(-1); break;
    case 'c': InitChoices(); break;
    case 'd': Report(0); break;
    case 'h': DoHistory(); break;
    case 'i': mDebugLevel = -1; mHistoryMode = false; InitChoices(); break;
    // Stepping back never goes below level 1.
    case 'm': if (mDebugLevel > 1) --mDebugLevel; InitChoices(); break;
    case 'n': ++mDebugLevel; InitChoices(); break;
    case 'q': if (app) app->KillDialog(this); break;
    case 'r':
        mDebugStayBelowProfile = true;
        mHistoryMode = false;
        // Searches levels 1 to 19 for the first with choices, then aligns that level with the
        // debug meal.
        for (mDebugLevel = 1; mDebugLevel < 20; ++mDebugLevel)
            if (InitChoices())
                break;
        SyncDebugLevelWithTimeOfDay();
        break;
    default: SimpleDialog::KeyChar(key); break;
    }
}

} // namespace Plix
