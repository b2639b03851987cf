/*
 * Runs the begin-level screen. AddedToManager either builds the board and its portraits at once
 * or, on the player's newest level with choices, opens the item choice dialog first and leaves the
 * board for later. The Menu button goes through CheckDoItemChooseDialog, which may ask the replay
 * question before DoItemChooseDialog and ShowItemChooseDialog hand a dialog to the application.
 * Each change of view is a timed slide: DoSlideDialogOn and DoSlideDialogOff set tick counters,
 * and Update runs them down through SlideDialog and SlideCustomers while a WidgetMover moves the
 * buttons. Buttons and portrait clicks are ignored while any counter is running, and a slide-off
 * that ends with no board builds a new one.
 */
#include "game/screens/BeginLevelScreen.h"

#include <algorithm>
#include <set>

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/KeyCode.h"
#include "framework/widgets/SimpleDialog.h"
#include "framework/widgets/WidgetHelpers.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/Board.h"
#include "game/board/Customer.h"
#include "game/effects/WidgetMover.h"
#include "game/items/GameButtons.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemCatalogue.h"
#include "game/players/FlipwickProfile.h"
#include "game/resources/Resources.h"
#include "game/screens/BeginLevelCharWidget.h"
#include "game/screens/CustomerIntroDialog.h"
#include "game/screens/ItemChooseDialog.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

// Ids inside the customer table sort by their table position; any other id sorts by its own value,
// so it still has a stable place.
int CharacterSort::Key(int id)
{
    if (id >= 0 && id < gCustomerTableSize)
        return gCustomerIdToTable[id];
    return id;
}

// The base class supplies the left, centre and right buttons. This screen creates Random and Back
// itself, adds them as children and deletes them in the destructor.
BeginLevelScreen::BeginLevelScreen(ScreenServices* app)
    : LevelScreen(app), mWidgetMover(new WidgetMover()), mChooseDialogShown(false), mForcedChoice(false),
      mUpdatedOnce(false), mHideNewMarks(false), mButtonsReady(true), mHasChoices(false), mOnMaxLevel(false),
      mChoiceMade(false), mSlideDialogDir(0), mSlideDialogCount(0), mSlideCustomersDir(0), mSlideCustomersCount(0),
      mSlideOffset(0), mInfoHeight(0), mButtonRowY(0), mButtonHiddenY(100)
{
    // The left button goes to the map, the centre one opens the menu and the right one plays.
    mButtonLeft->mId = ID_MAP;
    mButtonCenter->mId = ID_MENU;
    mButtonRight->mId = ID_PLAY;
    mRandomButton = CreateOvalButton(ID_RANDOM, this, StrLookup(455).c_str());
    mBackButton = CreateOvalButton(ID_BACK, this, StrLookup(454).c_str());
    AddWidget(mRandomButton);
    AddWidget(mBackButton);
    mCustomerInfo.reset(new CustomerIntroDialog(0));
    mShowLevelName = true;
    CalcTitle();
}

BeginLevelScreen::~BeginLevelScreen()
{
    // Portrait widgets are deleted first, and the intro dialog drops its pointer to them. Each own
    // button is detached only if it still has a parent, then deleted.
    RemoveCustomers();
    for (Widget* w : std::initializer_list<Widget*>{mRandomButton, mBackButton}) {
        if (w->mParent)
            RemoveWidget(w);
        delete w;
    }
}

PlixAppBase* BeginLevelScreen::AppBase() const
{
    return mApp ? mApp->GetAppBase() : nullptr;
}

ItemChooseDialog* BeginLevelScreen::GetChooseDialog()
{
    PlixAppBase* app = AppBase();
    return app ? dynamic_cast<ItemChooseDialog*>(app->GetDialog(CHOOSE_DIALOG_ID)) : nullptr;
}

bool BeginLevelScreen::IsDoingRandom()
{
    ItemChooseDialog* d = GetChooseDialog();
    return d && d->mDoingRandom;
}

bool BeginLevelScreen::NeedShowCharacters() const
{
    if (!mOnMaxLevel)
        return true;
    // Off the newest level the portraits are always needed; on it, only for levels 6, 9 and 12 and
    // for any level above 14.
    return mLevel == 6 || mLevel == 9 || mLevel == 12 || mLevel > 14;
}

void BeginLevelScreen::AddedToManager(WidgetManager* manager)
{
    // InitButtons returns early while mButtonsReady is false, so any call to it during the base
    // class's setup does nothing. The row positions are read from mButtonLeft only after that
    // setup.
    mButtonsReady = false;
    LevelScreen::AddedToManager(manager);
    mButtonsReady = true;
    mButtonRowY = mButtonLeft->mY;
    mButtonHiddenY = mButtonRowY + 100;
    // With no profile the screen acts as if it were on the newest level.
    mOnMaxLevel = mProfile ? mProfile->IsOnMaxLevel() : true;
    // The dialog is only built here, not shown. On the newest level it is shown at once as a
    // forced choice and no board is built; SlideDialog builds one after the slide-off.
    if (DoItemChooseDialog(false)) {
        mHasChoices = true;
        if (mOnMaxLevel) {
            ShowItemChooseDialog();
            mForcedChoice = true;
            InitButtons();
            return;
        }
        // Off the newest level the built dialog is discarded; the Menu button builds a fresh one.
        mPendingChooseDialog.reset();
    }
    InitBoard();
    InitButtons();
}

void BeginLevelScreen::RemovedFromManager(WidgetManager* manager)
{
    // The choice dialog belongs to the application, so it is killed here, or it would stay after
    // the screen has gone.
    KillItemChooseDialog();
    LevelScreen::RemovedFromManager(manager);
}

void BeginLevelScreen::InitButtons()
{
    if (!mButtonsReady)
        return;
    // Labels are set before the base layout runs. Random and Back then get the width of their
    // label plus 45: a label 80 wide gives 125, and a button with no font counts its label as 60
    // wide.
    mButtonRight->mLabel = StrLookup(451);
    mButtonLeft->mLabel = StrLookup(452);
    mButtonCenter->mLabel = StrLookup(453);
    mButtonCenter->mId = ID_MENU;
    mRandomButton->mLabel = StrLookup(455);
    mBackButton->mLabel = StrLookup(454);
    LevelScreen::InitButtons();
    for (DialogButton* b : {mRandomButton, mBackButton}) {
        Font* font = b->mFont ? b->mFont : FONT_LABEL;
        b->Resize(b->mX, b->mY, (font ? font->StringWidth(b->mLabel) : 60) + 45, b->mHeight);
    }
    // The open dialog swaps the rows: Centre and Right go to the hidden y 100 below, and Random
    // and Back take the button row. Random is centred on Centre, and Back is right-aligned with
    // Right.
    int rowY = mChooseDialogShown ? mButtonHiddenY : mButtonRowY;
    int otherY = mChooseDialogShown ? mButtonRowY : mButtonHiddenY;
    mRandomButton->Resize(mButtonCenter->mX + (mButtonCenter->mWidth - mRandomButton->mWidth) / 2, otherY,
                          mRandomButton->mWidth, mRandomButton->mHeight);
    mBackButton->Resize(mButtonRight->mX + mButtonRight->mWidth - mBackButton->mWidth, otherY, mBackButton->mWidth,
                        mBackButton->mHeight);
    mButtonCenter->Resize(mButtonCenter->mX, rowY, mButtonCenter->mWidth, mButtonCenter->mHeight);
    mButtonRight->Resize(mButtonRight->mX, rowY, mButtonRight->mWidth, mButtonRight->mHeight);
    // The Menu button is shown only when the level offers choices.
    mButtonCenter->SetVisible(mHasChoices);
    DetermineButtonVisibility();
}

void BeginLevelScreen::DetermineButtonVisibility()
{
    // Back is hidden only on the newest level until a choice has been made.
    mBackButton->SetVisible(!(mOnMaxLevel && !mChoiceMade));
}

void BeginLevelScreen::InitBoard()
{
    // Only a board this screen owns is deleted. The new board is reset at once, and the portraits
    // are rebuilt from its queue of customers to come.
    if (mOwnsBoard)
        delete mBoard;
    mBoard = nullptr;
    mOwnsBoard = true;
    mBoard = new Board();
    mBoard->Reset();
    InitCustomers();
    if (PlixAppBase* app = AppBase())
        app->ClearUpdateBacklog(false);
}

void BeginLevelScreen::RemoveCustomers()
{
    for (BeginLevelCharWidget* w : mCharWidgets) {
        if (w->mParent)
            RemoveWidget(w);
        delete w;
    }
    mCharWidgets.clear();
    // The intro dialog's pointer is cleared so it never points at a deleted portrait.
    if (mCustomerInfo)
        mCustomerInfo->mCharWidget = nullptr;
}

void BeginLevelScreen::InitCustomers()
{
    RemoveCustomers();
    if (!mBoard)
        return;
    // The set removes duplicate kinds and skips empty entries; the stable sort then orders the
    // kinds by their place in the customer table.
    std::set<int> distinct;
    for (const auto& customer : mBoard->mCustomersToCome)
        if (customer.get())
            distinct.insert(customer->mCustomerId);
    std::vector<int> kinds(distinct.begin(), distinct.end());
    std::stable_sort(kinds.begin(), kinds.end(), CharacterSort());
    int n = static_cast<int>(kinds.size());
    // With 11 or more kinds there are two rows, and the first row takes the odd one. Example with
    // 13 kinds: perRow is 7, the step is 74 (62 + 12), and startX is (800 - 506) / 2 = 147. The
    // second row's 6 kinds start 37 pixels further right because the count is odd, and the rows
    // sit at y 138 and 200.
    bool twoRows = n >= 11;
    int perRow = twoRows ? (n + 1) / 2 : n;
    int gap = n < 21 ? 12 : 8;
    int step = n < 21 ? 74 : 70;
    int startX = (ScreenWidth() - (perRow * BeginLevelCharWidget::WIDTH + (perRow - 1) * gap)) / 2;
    int firstY = twoRows ? 138 : 158;
    BeginLevelCharWidget* firstNew = nullptr;
    for (int i = 0; i < n; ++i) {
        int row = twoRows && i >= perRow ? 1 : 0;
        int col = row ? i - perRow : i;
        int x = startX + col * step + (row && n % 2 == 1 ? step / 2 : 0);
        int y = firstY + row * 62;
        // A kind is new when the player has served none of it. mHideNewMarks only hides the mark;
        // the first new kind is still the one introduced.
        bool isNew = mProfile && mProfile->GetCustomersServed(kinds[i], true) == 0;
        auto* w = new BeginLevelCharWidget(this, kinds[i], isNew && !mHideNewMarks);
        w->Resize(x, y, BeginLevelCharWidget::WIDTH, BeginLevelCharWidget::HEIGHT);
        w->mRestX = x;
        if (isNew && !firstNew)
            firstNew = w;
        AddWidget(w);
        mCharWidgets.push_back(w);
    }
    // The intro shows the first new kind, else a random portrait, else nothing when there are no
    // kinds.
    BeginLevelCharWidget* shown = firstNew;
    if (!shown && n > 0)
        shown = mCharWidgets[Rand() % n];
    if (shown)
        mCustomerInfo->SetCharWidget(shown);
    // A height of zero makes DrawCustomerInfo measure the intro again.
    mInfoHeight = 0;
    MarkDirty();
}

void BeginLevelScreen::NotifyMouseDownChar(BeginLevelCharWidget* widget)
{
    // Clicks are ignored while anything slides. Kind 20 plays its own sound, kind 16 and kinds
    // outside 0 to 20 play none, and every other kind plays the button click.
    if (IsSliding() || !widget)
        return;
    int kind = widget->mCustomerKind;
    if (kind == 20)
        PlaySound(SOUND_DOG_MAD);
    else if (kind >= 0 && kind < 20 && kind != 16)
        PlaySound(SOUND_BUTTON_CLICK);
    mInfoHeight = 0;
    mCustomerInfo->SetCharWidget(widget);
    MarkDirty();
}

bool BeginLevelScreen::DoItemChooseDialog(bool show)
{
    // Only a profile with story index 0 gets choices. mUseModeChoices is cleared before the dialog
    // is built; a dialog with no buttons is destroyed on return and nothing is stored.
    if (!mProfile || mProfile->mStoryIndex != 0)
        return false;
    mProfile->mUseModeChoices = false;
    std::unique_ptr<ItemChooseDialog> dialog(new ItemChooseDialog(mApp));
    dialog->mCharactersFollow = NeedShowCharacters();
    if (!dialog->HasButtons())
        return false;
    dialog->SetDrawBackground(false);
    dialog->mDragging = false;
    mPendingChooseDialog = std::move(dialog);
    if (show)
        ShowItemChooseDialog();
    return true;
}

void BeginLevelScreen::ShowItemChooseDialog()
{
    PlixAppBase* app = AppBase();
    if (!mPendingChooseDialog || !app)
        return;
    // The application takes ownership of the dialog, and this screen becomes its listener. It is
    // centred across the screen at y = max(300 - h/2, 80): a height of 400 gives 100, and a height
    // of 600 gives 80.
    ItemChooseDialog* d = mPendingChooseDialog.release();
    d->mDialogListener = this;
    int h = d->GetPreferredHeight(d->mWidth);
    d->Resize((ScreenWidth() - d->mWidth) / 2, std::max(300 - h / 2, 80), d->mWidth, h);
    app->ClearUpdateBacklog(false);
    app->AddDialog(CHOOSE_DIALOG_ID, d);
    app->mWidgetManager->SetFocus(d);
    mChooseDialogShown = true;
    // Before the first Update there is no slide; Play is just hidden. Later the dialog slides on.
    if (!mUpdatedOnce)
        mButtonRight->SetVisible(false);
    else
        DoSlideDialogOn();
}

void BeginLevelScreen::CheckDoItemChooseDialog()
{
    PlixAppBase* app = AppBase();
    // When the played level is not the newest, the replay question comes first. Its OK answer
    // reaches DialogButtonDepress, which then builds and shows the choice dialog; the question
    // sits 20 pixels above the Menu button.
    if (mProfile && app && GetProfileLevel(mProfile) != mProfile->GetCurMaxLevel()) {
        Dialog* q = app->DoDialog(REPLAY_QUESTION_ID, true, StrLookup(478), StrLookup(479), "",
                                  Dialog::BUTTONS_OK_CANCEL);
        if (!q)
            return;
        if (q->mYesButton)
            q->mYesButton->mLabel = StrLookup(566);
        if (q->mNoButton)
            q->mNoButton->mLabel = StrLookup(1);
        int h = q->GetPreferredHeight(q->mWidth);
        q->Resize(q->mX, mButtonCenter->mY - 20 - h, q->mWidth, h);
        if (auto* simple = dynamic_cast<SimpleDialog*>(q))
            simple->ZoomOn();
        PlaySound(SOUND_RIGHTCLICK_COMPLETE);
        q->mDialogListener = this;
        return;
    }
    DoItemChooseDialog(true);
}

void BeginLevelScreen::KillItemChooseDialog()
{
    PlixAppBase* app = AppBase();
    if (app && app->GetDialog(CHOOSE_DIALOG_ID))
        app->KillDialog(CHOOSE_DIALOG_ID);
    mChooseDialogShown = false;
}

namespace {

// Sets bit 16 of the dialog's remove-flags mod when on is false and clears it when on is true.
// Both slides set it when they start, and SlideDialog clears it when a slide-on ends.
void SetDialogMouse(Widget* d, bool on)
{
    if (!d)
        return;
    if (on)
        d->mWidgetFlagsMod.mRemoveFlags &= ~16;
    else
        d->mWidgetFlagsMod.mRemoveFlags |= 16;
}

} // namespace

void BeginLevelScreen::DoSlideDialogOn()
{
    ItemChooseDialog* d = GetChooseDialog();
    if (!d)
        return;
    SetDialogMouse(d, false);
    // Both counters start at SLIDE_TICKS together, so the dialog and the portraits move at once.
    // Random is enabled again here because DoRandomPick disables it.
    mSlideDialogDir = 1;
    mSlideDialogCount = SLIDE_TICKS;
    mSlideCustomersDir = -1;
    mSlideCustomersCount = SLIDE_TICKS;
    PositionSlideDialog();
    PositionSlideCustomers();
    mRandomButton->SetDisabled(false);
    mRandomButton->SetVisible(true);
    // Centre and Right move to the hidden y, and Random and Back move up to the button row.
    mWidgetMover->AddWidget(mButtonCenter, mButtonCenter->mX, mButtonHiddenY, 20, 0);
    mWidgetMover->AddWidget(mButtonRight, mButtonRight->mX, mButtonHiddenY, 20, 0);
    mWidgetMover->AddWidget(mRandomButton, mRandomButton->mX, mButtonRowY, 20, 20);
    mWidgetMover->AddWidget(mBackButton, mBackButton->mX, mButtonRowY, 20, 30);
}

void BeginLevelScreen::DoSlideDialogOff()
{
    ItemChooseDialog* d = GetChooseDialog();
    if (!d)
        return;
    SetDialogMouse(d, false);
    mSlideDialogDir = -1;
    mSlideDialogCount = SLIDE_TICKS;
    // The portraits' counter starts together with the dialog's, but Update holds this outward
    // slide until the dialog's slide has ended.
    mSlideCustomersDir = 1;
    mSlideCustomersCount = SLIDE_TICKS;
    PositionSlideDialog();
    PositionSlideCustomers();
    // This reverses DoSlideDialogOn: Centre and Right return to the row, and Random and Back drop
    // to the hidden y.
    mWidgetMover->AddWidget(mButtonCenter, mButtonCenter->mX, mButtonRowY, 20, 20);
    mWidgetMover->AddWidget(mButtonRight, mButtonRight->mX, mButtonRowY, 20, 30);
    mWidgetMover->AddWidget(mRandomButton, mRandomButton->mX, mButtonHiddenY, 20, 0);
    mWidgetMover->AddWidget(mBackButton, mBackButton->mX, mButtonHiddenY, 20, 0);
}

void BeginLevelScreen::PositionSlideDialog()
{
    ItemChooseDialog* d = GetChooseDialog();
    if (!d || mSlideDialogDir == 0)
        return;
    int centre = (ScreenWidth() - d->mWidth) / 2;
    // The x is derived from the remaining ticks. A slide-off runs between -width and the centre
    // position, a slide-on between the centre and the screen's right edge; y is unchanged.
    int x = mSlideDialogDir < 0 ? LinearCombine(mSlideDialogCount, -d->mWidth, centre, SLIDE_TICKS)
                                : LinearCombine(mSlideDialogCount, centre, ScreenWidth(), SLIDE_TICKS);
    d->Resize(x, d->mY, d->mWidth, d->mHeight);
}

void BeginLevelScreen::PositionSlideCustomers()
{
    if (mSlideCustomersDir == 0)
        return;
    // The offset runs between 0 and the screen width one way, or between minus the width and 0 the
    // other way, and is added to each portrait's rest x.
    int a = mSlideCustomersDir > 0 ? 0 : -ScreenWidth();
    int b = mSlideCustomersDir > 0 ? ScreenWidth() : 0;
    mSlideOffset = LinearCombine(mSlideCustomersCount, a, b, SLIDE_TICKS);
    for (BeginLevelCharWidget* w : mCharWidgets)
        w->Resize(w->mRestX + mSlideOffset, w->mY, w->mWidth, w->mHeight);
    MarkDirty();
}

void BeginLevelScreen::SlideDialog()
{
    --mSlideDialogCount;
    PositionSlideDialog();
    if (mSlideDialogCount > 0)
        return;
    // At the end of a slide-off the board is rebuilt if the choice deleted it, the dialog is
    // killed, and Play is shown again.
    if (mSlideDialogDir < 0) {
        if (!mBoard) {
            if (PlixAppBase* app = AppBase())
                app->DrawDirtyStuff();
            InitBoard();
        }
        KillItemChooseDialog();
        mButtonRight->SetVisible(true);
    } else {
        // At the end of a slide-on the dialog's flag bit is cleared again.
        SetDialogMouse(GetChooseDialog(), true);
    }
    mSlideDialogDir = 0;
}

void BeginLevelScreen::SlideCustomers()
{
    --mSlideCustomersCount;
    PositionSlideCustomers();
    if (mSlideCustomersCount > 0)
        return;
    mSlideCustomersDir = 0;
    // The offset returns to zero so DrawCustomerInfo no longer shifts the heading and intro, and
    // Back's visibility is checked again.
    mSlideOffset = 0;
    DetermineButtonVisibility();
}

void BeginLevelScreen::Update()
{
    LevelScreen::Update();
    mUpdatedOnce = true;
    mWidgetMover->Update();
    if (mSlideDialogCount > 0)
        SlideDialog();
    // During a slide-off (direction above zero) the portraits wait until the dialog has finished;
    // during a slide-on both move together.
    if (mSlideCustomersCount > 0 && !(mSlideCustomersDir > 0 && mSlideDialogCount > 0))
        SlideCustomers();
}

void BeginLevelScreen::DoRandomPick()
{
    ItemChooseDialog* d = GetChooseDialog();
    if (!d)
        return;
    d->DoRandomPick();
    // Random stays disabled until the next slide-on, and both Random and Back move to the hidden
    // y.
    mRandomButton->SetDisabled(true);
    mWidgetMover->AddWidget(mRandomButton, mRandomButton->mX, mButtonHiddenY, 20, 0);
    mWidgetMover->AddWidget(mBackButton, mBackButton->mX, mButtonHiddenY, 20, 0);
}

void BeginLevelScreen::ButtonDepress(int id)
{
    // Presses are ignored during a slide, during a random pick, and for any id above ID_RANDOM.
    if (IsSliding() || IsDoingRandom() || id > ID_RANDOM)
        return;
    switch (id) {
    case ID_PLAY: ShowBoard(); break;
    case ID_MAP:
        if (mApp)
            mApp->ShowMapScreen(true, -1);
        break;
    case ID_MENU: CheckDoItemChooseDialog(); break;
    case ID_BACK: DoSlideDialogOff(); break;
    case ID_RANDOM: DoRandomPick(); break;
    default: break;
    }
}

void BeginLevelScreen::DialogButtonDepress(int dialogId, int buttonId)
{
    if (IsSliding())
        return;
    PlixAppBase* app = AppBase();
    if (dialogId == CHOOSE_DIALOG_ID) {
        // OK in a forced choice leaves for the map. Otherwise OK just closes the dialog and keeps
        // the board.
        if (buttonId == Dialog::ID_OK) {
            if (mForcedChoice) {
                if (mApp)
                    mApp->ShowMapScreen(true, -1);
            } else if (app) {
                app->KillDialog(CHOOSE_DIALOG_ID);
                mChooseDialogShown = false;
            }
        } else {
            // Any other answer first resets progress if the played level is behind the newest. On
            // the newest level with no portraits needed, it goes straight to the board; else the
            // board is deleted and SlideDialog builds a new one after the slide-off.
            if (mProfile && GetProfileLevel(mProfile) < mProfile->GetCurMaxLevel())
                mProfile->ResetProgressToPlayLevel();
            if (mOnMaxLevel && !NeedShowCharacters()) {
                if (mApp)
                    mApp->ShowBoard(nullptr);
            } else {
                if (mOwnsBoard)
                    delete mBoard;
                mBoard = nullptr;
                DoSlideDialogOff();
                mChoiceMade = true;
            }
        }
        // Every answer to the choice dialog ends the forced state.
        mForcedChoice = false;
        return;
    }
    if (dialogId == REPLAY_QUESTION_ID) {
        if (app)
            app->KillDialog(REPLAY_QUESTION_ID);
        if (buttonId == Dialog::ID_OK)
            DoItemChooseDialog(true);
    }
}

void BeginLevelScreen::Draw(Graphics* g)
{
    LevelScreen::Draw(g);
    DrawBackground(g);
    DrawCustomerInfo(g);
    DrawDayTitle(g);
}

void BeginLevelScreen::DrawCustomerInfo(Graphics* g)
{
    if (mChooseDialogShown && mSlideCustomersCount == 0)
        return;
    int dy = 0;
    if (mSlideCustomersCount > 0) {
        // The vertical shift is 5 pixels per remaining tick. Halfway, at 10 ticks, d is 50: a
        // slide-on draws the goal and record 50 pixels up, and a slide-off does too, so one rises
        // away and the other comes back.
        int d = mSlideCustomersCount * 100 / SLIDE_TICKS;
        dy = mSlideCustomersDir < 0 ? d - 100 : -d;
    }
    g->PushState();
    g->Translate(0, dy);
    DrawDayGoal(g, 255);
    DrawPrevRecord(g);
    g->PopState();

    g->PushState();
    g->Translate(mSlideOffset, 0);
    // The heading sits 24 pixels above the first portrait row, or at y 140 when there are no
    // portraits.
    int headingY = mCharWidgets.empty() ? 140 : mCharWidgets.front()->mY - 24;
    if (FONT_TITLE_MEDIUM) {
        g->SetFont(FONT_TITLE_MEDIUM);
        g->SetColor(Color(220, 220, 219));
        DrawCenteredString(g, StrLookup(476), ScreenWidth() / 2, headingY);
    }
    if (!mCharWidgets.empty()) {
        int b = 0;
        // b is the bottom of the lowest portrait. The hint goes 20 pixels below it and the intro
        // 35 below it.
        for (BeginLevelCharWidget* w : mCharWidgets)
            b = std::max(b, w->mY + w->mHeight);
        // The height is measured once on a scratch Graphics, capped at 225, and kept until
        // something resets mInfoHeight to zero.
        if (mInfoHeight == 0) {
            Graphics measure;
            mInfoHeight = mCustomerInfo->DrawBeginLevel(&measure, 0, 0, 595, 225);
        }
        mCustomerInfo->DrawBeginLevel(g, (ScreenWidth() - 595) / 2, b + 35, 595, mInfoHeight);
        if (FONT_SMALL) {
            g->SetFont(FONT_SMALL);
            g->SetColor(Color(220, 220, 219));
            DrawCenteredString(g, StrLookup(477), ScreenWidth() / 2, b + 20);
        }
    }
    g->PopState();
}

void BeginLevelScreen::KeyChar(char key)
{
    // These keys work only with cheats on and a profile present.
    if (!CheatEnabled() || !mProfile)
        return;
    if (key == 17 || key == 18) { // Ctrl-Q, Ctrl-R
        for (int kind = 0; kind < FlipwickProfile::NUM_CUSTOMER_KINDS; ++kind) {
            // The served list is grown as needed. Ctrl-Q marks every kind as served at least once,
            // and Ctrl-R zeroes every count.
            if (static_cast<int>(mProfile->mCustomersServed.size()) <= kind)
                mProfile->mCustomersServed.resize(kind + 1, 0);
            mProfile->mCustomersServed[kind] = key == 17 ? std::max(mProfile->mCustomersServed[kind], 1) : 0;
        }
        InitCustomers();
    } else if (key == 'c') {
        InitCustomers();
    } else if (key == 'n') {
        // 'n' flips the new mark on whichever portrait holds the last mouse position.
        WidgetManager* wm = mWidgetManager;
        for (BeginLevelCharWidget* w : mCharWidgets)
            if (wm && wm->mLastMouseX >= w->mX && wm->mLastMouseX < w->mX + w->mWidth && wm->mLastMouseY >= w->mY &&
                wm->mLastMouseY < w->mY + w->mHeight)
                w->mIsNew = !w->mIsNew;
        MarkDirty();
    } else if (key == 'N') {
        mHideNewMarks = !mHideNewMarks;
        InitCustomers();
    }
}

} // namespace Plix
