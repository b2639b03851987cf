/*
 * Runs the main menu, made of a column of text buttons, a profile button, the profile's name and
 * welcome picture, lock icons beside locked modes, three lights and up to three ribbons for
 * completed stories. SyncCurProfile derives the lock flags, ribbon count and level text from the
 * current profile; it runs on construction, on each profile switch that Update detects, after a
 * string reload and after cheat changes. DoIntro starts an intro in which the buttons are hidden
 * and a pre-rendered image of the menu panel drops from above with a shake, sounds and ribbons,
 * before normal drawing resumes. ButtonDepress sends the button ids to the app's screens and
 * dialogs, and with cheats enabled KeyChar runs debug keys instead.
 */
#include "game/screens/MainMenu.h"

#include <cctype>
#include <cstdio>

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Localizer.h"
#include "framework/foundation/Transform.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/SimpleDialog.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "framework/widgets/WidgetHelpers.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/Customer.h"
#include "game/effects/SoundMgr.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/ProfileMgr.h"
#include "game/resources/Resources.h"
#include "game/rules/ItemChooser.h"
#include "game/rules/LevelParser.h"
#include "game/rules/TrophyMgr.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/CustomerIntroDialog.h"
#include "game/screens/ItemChooseDialog.h"
#include "game/screens/TrophyDialog.h"
#include "game/screens/TutorialDialog.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

// When this is nonzero it replaces the ribbon count taken from the profile; the ',', '.' and '/'
// cheat keys toggle it, and each MainMenu construction clears it.
int gDebugRibbonNum = 0;

namespace {

// The button labels, from the top; the first row's y and the row step.
const int kButtonStrings[MainMenu::NUM_BUTTONS] = {538, 539, 540, 541, 542, 543, 544};
// The buttons stack from y 270 in steps of 40, each centred on x 405, so the seventh starts at
// 510.
constexpr int kFirstButtonY = 270;
constexpr int kButtonStep = 40;
constexpr int kCenterX = 405;
constexpr int kProfileButtonY = 246;
// The stage whose first level opens the challenge and relax modes.
constexpr int kModesOpenLevel = 15;
constexpr int kKeyControl = 17;

// Typing this word with cheats off opens the credits at their people section.
const char* const kWatchedWord = "vandrel";

} // namespace

MainMenu::MainMenu(ScreenServices* app)
    : mApp(app), mIntroCount(0), mFlagCount(-1), mProfileButton(nullptr), mModesLocked(true), mExpertLocked(true),
      mNumFlags(0), mDigitCount(0), mDigitTicks(0), mShowLevelText(false)
{
    for (ButtonWidget*& button : mButtons)
        button = nullptr;
    // mTypingCheck is set up here; KeyChar feeds it each character while cheats are off.
    mTypingCheck.Init(kWatchedWord);
    gDebugRibbonNum = 0;
    // The buttons are created before SyncCurProfile because it shows or hides the profile button.
    CreateTextButtons();
    mSoundMgr.reset(new SoundMgr(mApp->GetAppBase()));
    // Sound pans run from left to right across the three lights, matching their x positions in
    // DrawLights.
    const float pans[3] = {-0.8f, 0.6f, 0.9f};
    for (int i = 0; i < 3; ++i)
        mLights[i].SetSoundMgr(mSoundMgr.get(), pans[i]);
    SyncCurProfile();
    CreateBackgroundImage();
}

MainMenu::~MainMenu()
{
    // DeleteTextButtons both removes and frees the buttons; RemoveAllWidgets then clears any other
    // children.
    DeleteTextButtons();
    RemoveAllWidgets(true);
}

void MainMenu::CreateTextButtons()
{
    mProfileButton = CreateLabelButton(FONT_SMALL_PLUS, ID_PROFILE, this, StrLookup(537), 0);
    mProfileButton->mLayerName.clear();
    if (DialogSkin* skin = DialogSkin::mDefSkin.get())
        mProfileButton->mButtonImage = skin->mDialogButtonImage.Get();
    mProfileButton->mTextColors[0] = Color(0x383838);
    mProfileButton->mTextColors[1] = Color(0xA00000);
    mProfileButton->mTextColors[2] = Color(0x884400);
    mProfileButton->mOverFadeInStep = 0.2;
    mProfileButton->mOverFadeOutStep = 0.2;
    mProfileButton->mLabelOffsetY = 15;
    const int width = mProfileButton->mWidth;
    const int height = mProfileButton->mHeight;
    // The button is centred on kCenterX and grown 15 pixels upward while mLabelOffsetY keeps the
    // label in place: a 30-tall button ends up at y 231 with height 45.
    mProfileButton->Resize(kCenterX - width / 2, kProfileButtonY - 15, width, height + 15);
    AddWidget(mProfileButton);

    int y = kFirstButtonY;
    // Each button's id is its index, which ButtonDepress switches on, so the label order here
    // fixes what each row does.
    for (int id = 0; id < NUM_BUTTONS; ++id) {
        SimpleLabelButton* button = CreateLabelButton(FONT_MAINMENU_BUTTON, id, this, StrLookup(kButtonStrings[id]), 20);
        button->Resize(kCenterX - button->mWidth / 2, y, button->mWidth, button->mHeight);
        y += kButtonStep;
        mButtons[id] = button;
        AddWidget(button);
    }
}

void MainMenu::DeleteTextButtons()
{
    // Pointers are nulled after delete, so repeated calls skip buttons that are already freed.
    if (mProfileButton) {
        RemoveWidget(mProfileButton);
        delete mProfileButton;
        mProfileButton = nullptr;
    }
    for (ButtonWidget*& button : mButtons) {
        if (!button)
            continue;
        RemoveWidget(button);
        delete button;
        button = nullptr;
    }
}

void MainMenu::SetButtonVisibility(bool visible)
{
    // This also shows the profile button; EndIntro hides it again when there is no profile.
    if (mProfileButton)
        mProfileButton->SetVisible(visible);
    for (ButtonWidget* button : mButtons)
        if (button)
            button->SetVisible(visible);
}

void MainMenu::ScrollOn()
{
    // The menu is placed a screen height above view; Update moves it down 50 pixels per tick, so
    // it reaches y 0 after 12 ticks.
    Resize(mX, -600, mWidth, mHeight);
}

void MainMenu::SyncCurProfile()
{
    FlipwickProfile* profile = mApp->GetCurProfile();
    TrophyMgr* trophies = mApp->GetTrophyMgr();
    // Trophies are checked and the mix synced only when a different, non-null profile becomes
    // current.
    if (profile != mProfile.get() && profile) {
        if (trophies)
            trophies->CheckTrophies(profile, -1, false);
        mApp->SyncMixWithProfile();
    }
    mProfile = profile;

    // The debug override comes first, then all trophies give 3 ribbons, a completed second story
    // gives 2, and a completed first story gives 1.
    if (!profile)
        mNumFlags = 0;
    else if (gDebugRibbonNum != 0)
        mNumFlags = gDebugRibbonNum;
    else if (trophies && trophies->AllComplete())
        mNumFlags = 3;
    else if (profile->mStories[1].mCompleted)
        mNumFlags = 2;
    else if (profile->mStories[0].mCompleted)
        mNumFlags = 1;
    else
        mNumFlags = 0;

    int curMax = 0;
    int max = 0;
    if (profile) {
        // The profile button stays hidden while the intro runs.
        if (mProfileButton)
            mProfileButton->SetVisible(mIntroCount == 0);
        // Each sync returns the profile to the first story with no level chosen, undoing
        // DoShowExpertMapScreen's story index 1.
        profile->mStoryIndex = 0;
        profile->mPlayLevel = -1;
        curMax = profile->GetCurMaxLevel();
        max = profile->GetMaxLevel();
    } else if (mProfileButton) {
        mProfileButton->SetVisible(false);
    }

    int stage = 0;
    int level = 0;
    LevelParser* parser = mApp->GetLevelParser();
    // When the level number cannot be split into stage and level, the text reads "Level 0-0".
    if (!parser || !parser->GetStageAndLevelFromLevelNum(curMax, stage, level)) {
        stage = 0;
        level = 0;
    }
    char text[64];
    std::snprintf(text, sizeof(text), "Level %d-%d", stage, level);
    mLevelText = text;

    // With no profile max stays 0, so buttons 1 and 2 stay locked, and the expert button is locked
    // too.
    mModesLocked = max < kModesOpenLevel;
    mExpertLocked = !profile || !profile->GameCompleted();
    MarkDirty();
}

void MainMenu::ShowDialog(int id, const std::string& header, const std::string& lines, const std::string& footer,
                          int buttonMode)
{
    PlixAppBase* app = mApp->GetAppBase();
    if (!app)
        return;
    Dialog* dialog = app->DoDialog(id, true, header, lines, footer, buttonMode);
    // Only a SimpleDialog gets the scroll-on; other dialogs appear as DoDialog leaves them.
    if (SimpleDialog* simple = dynamic_cast<SimpleDialog*>(dialog))
        simple->ScrollOn();
}

void MainMenu::CheckShowModeUnlockedDialog()
{
    FlipwickProfile* profile = mProfile.get();
    if (!profile)
        return;
    // mFlag1 and mFlag2 record that each unlock message was shown, so each shows once per profile.
    // When both unlock together, one dialog carries both texts, and setting mFlag2 here keeps the
    // second branch from showing the expert message again.
    if (!mModesLocked && !profile->mFlag1) {
        std::string text = StrLookup(557);
        if (!mExpertLocked && !profile->mFlag2) {
            profile->mFlag2 = true;
            text += "\n\n" + StrLookup(558);
        }
        profile->mFlag1 = true;
        profile->mDirty = true;
        ShowDialog(DIALOG_UNLOCKED, StrLookup(549), text, StrLookup(550), Dialog::BUTTONS_FOOTER);
        return;
    }
    if (!mExpertLocked && !profile->mFlag2) {
        profile->mFlag2 = true;
        profile->mDirty = true;
        ShowDialog(DIALOG_UNLOCKED, StrLookup(548), StrLookup(559), StrLookup(550), Dialog::BUTTONS_FOOTER);
    }
}

void MainMenu::DoShowModeScreen(bool firstMode)
{
    // firstMode tells buttons 1 and 2 apart; while locked, an explanation dialog opens instead of
    // the screen.
    if (mModesLocked) {
        ShowDialog(DIALOG_LOCKED, StrLookup(551), StrLookup(555), StrLookup(0), Dialog::BUTTONS_FOOTER);
        return;
    }
    mApp->ShowModeScreen(firstMode);
}

void MainMenu::DoShowExpertMapScreen()
{
    if (!mProfile.get())
        return;
    if (mExpertLocked) {
        ShowDialog(DIALOG_LOCKED, StrLookup(551), StrLookup(556), StrLookup(0), Dialog::BUTTONS_FOOTER);
        return;
    }
    // Expert play uses story index 1; the next SyncCurProfile resets it to 0.
    mProfile->mStoryIndex = 1;
    mApp->ShowMapScreen(true, -1);
}

void MainMenu::ButtonDepress(int id)
{
    PlixAppBase* app = mApp->GetAppBase();
    switch (id) {
    case 0:
        // With cheats on and key 17 held in mKeyDown, the first button goes straight to the board
        // instead of the map.
        if (CheatEnabled() && app && app->mWidgetManager && app->mWidgetManager->mKeyDown[kKeyControl])
            mApp->ShowBoard(nullptr);
        else
            mApp->ShowMapScreen(true, -1);
        break;
    case 1: DoShowModeScreen(true); break;
    case 2: DoShowModeScreen(false); break;
    case 3: DoShowExpertMapScreen(); break;
    case 4: mApp->ShowFameScreen(); break;
    case 5: mApp->DoOptionsDialog(); break;
    case 6: {
        if (!app)
            break;
        Dialog* dialog = app->DoDialog(DIALOG_QUIT, true, StrLookup(553), StrLookup(554), "", Dialog::BUTTONS_YES_NO);
        if (!dialog)
            break;
        // The quit dialog reports to DialogButtonDepress through mDialogListener, and the yes
        // button there shuts the app down.
        dialog->mDialogListener = this;
        if (dialog->mYesButton)
            dialog->mYesButton->mLabel = StrLookup(552);
        if (dialog->mNoButton)
            dialog->mNoButton->mLabel = StrLookup(1);
        if (SimpleDialog* simple = dynamic_cast<SimpleDialog*>(dialog))
            simple->ScrollOn();
        break;
    }
    case ID_PROFILE:
        if (ProfileMgr* profiles = mApp->GetProfileMgr())
            profiles->DoProfileDialog();
        break;
    default: break;
    }
}

void MainMenu::DialogButtonDepress(int dialogId, int buttonId)
{
    PlixAppBase* app = mApp->GetAppBase();
    if (!app)
        return;
    // Any button closes its dialog and returns focus to the menu; only yes on the quit dialog does
    // more.
    app->KillDialog(dialogId);
    if (app->mWidgetManager)
        app->mWidgetManager->SetFocus(this);
    if (dialogId == DIALOG_QUIT && buttonId == Dialog::ID_YES)
        app->Shutdown();
}

void MainMenu::KeyChar(char ch)
{
    // While cheats are on, keys go only to DoCheatKey and the typing check is not fed.
    if (CheatEnabled()) {
        DoCheatKey(ch);
        return;
    }
    if (!mTypingCheck.CheckChar(ch))
        return;
    mApp->DoShowCreditsScreen();
    if (CreditsScreen* credits = mApp->GetCreditsScreen())
        credits->JumpToPeople();
}

void MainMenu::TypeLevelDigit(int digit)
{
    FlipwickProfile* profile = mProfile.get();
    LevelParser* parser = mApp->GetLevelParser();
    if (!profile || !parser)
        return;
    // These statics hold the stage and first level digit between key presses, across menu
    // instances.
    static int sStage = 0;
    static int sLevel = 0;
    // Cheat entry takes up to three digits (stage, level, then an optional second level digit).
    // Keys 2, 1, 3 set the max level to stage 2's first level, then to first + 0, then to first +
    // 12. A stage with no levels ignores the digit, and Update drops the sequence 100 ticks after
    // its first digit.
    if (mDigitCount == 0) {
        const int first = parser->GetLevelNumForStage(digit);
        if (first < 0)
            return;
        sStage = digit;
        profile->SetCurMaxLevel(first);
        mDigitCount = 1;
        mDigitTicks = 100;
    } else if (mDigitCount == 1) {
        sLevel = digit;
        profile->SetCurMaxLevel(parser->GetLevelNumForStage(sStage) + sLevel - 1);
        mDigitCount = 2;
    } else {
        profile->SetCurMaxLevel(parser->GetLevelNumForStage(sStage) + 10 * sLevel + digit - 1);
        mDigitCount = 0;
        mDigitTicks = 0;
    }
    mShowLevelText = true;
    profile->mDirty = true;
    SyncCurProfile();
}

void MainMenu::DoCheatKey(char ch)
{
    FlipwickProfile* profile = mProfile.get();
    TrophyMgr* trophies = mApp->GetTrophyMgr();
    if (ch >= '0' && ch <= '9') {
        TypeLevelDigit(ch - '0');
        return;
    }
    switch (ch) {
    case 5: mApp->DoShowBoard(); break;
    case 'r':
    case 18:
        if (profile) {
            // 'r' and code 18 both reset the profile and differ only in the flag passed to
            // DebugReset.
            profile->DebugReset(ch != 'r');
            if (trophies)
                trophies->CheckTrophies(profile, -1, false);
            SyncCurProfile();
        }
        break;
    case 21:
        if (profile) {
            // Unlocks every level of every story, marks both unlock messages as shown and fills in
            // item choices up to the last level.
            for (FlipwickProfile::StoryInfo& story : profile->mStories)
                story.SetCurMaxLevel(FlipwickProfile::LAST_LEVEL + 1);
            profile->mFlag1 = true;
            profile->mFlag2 = true;
            gItemChooser.MakeRandomChoices(profile, FlipwickProfile::LAST_LEVEL);
            profile->mDirty = true;
            SyncCurProfile();
        }
        break;
    case 3: Customer::WriteCustomerImageHeights(); break;
    case 20:
        if (profile)
            profile->ResetTutorial();
        break;
    case 'l': {
        LevelParser* parser = mApp->GetLevelParser();
        if (!profile || !parser)
            break;
        // Plays the first level whose mode is GAMEMODE_TEST, if there is one.
        for (int i = 0; i < parser->GetNumLevels(); ++i) {
            if (parser->GetLevelByIndex(i)->mMode == GAMEMODE_TEST) {
                profile->mPlayLevel = i;
                mApp->DoShowBoard();
                break;
            }
        }
        break;
    }
    case 'L':
        mShowLevelText = !mShowLevelText;
        MarkDirty();
        break;
    case 's': mApp->ShowStoryScreen(0, false); break;
    case 'c':
    case 'C':
        if (ch == 'C' && profile)
            profile->mStoryIndex = 1;
        mApp->ShowCreditsScreen(false);
        break;
    case 'd': DoIntro(); break;
    case 'i': DebugDoCustomerIntroDialog(); break;
    case 'o':
    case 'O': DebugDoItemChooseDialog(ch == 'O'); break;
    case 't': DebugDoTrophyDialog(); break;
    case 'u':
    case 'U': DebugDoTutorialDialog(ch == 'U'); break;
    case ',':
    case '.':
    case '/': {
        // Pressing the same key again clears the override: ',' twice sets 1 and then 0.
        const int n = ch == ',' ? 1 : ch == '.' ? 2 : 3;
        gDebugRibbonNum = gDebugRibbonNum == n ? 0 : n;
        SyncCurProfile();
        break;
    }
    default: break;
    }
}

// AddDebugDialog takes ownership of dialog, deleting it when there is no app and otherwise handing
// it to AddDialog after killing any dialog with the same id. A negative x or y centres it on
// 800x600, so a 400-wide dialog goes to x 200.
void MainMenu::AddDebugDialog(int id, Dialog* dialog, int x, int y)
{
    PlixAppBase* app = mApp->GetAppBase();
    if (!app) {
        delete dialog;
        return;
    }
    app->KillDialog(id);
    dialog->mDialogListener = this;
    dialog->Resize(x < 0 ? (800 - dialog->mWidth) / 2 : x, y < 0 ? (600 - dialog->mHeight) / 2 : y, dialog->mWidth,
                   dialog->mHeight);
    app->AddDialog(id, dialog);
    if (app->mWidgetManager)
        app->mWidgetManager->SetFocus(dialog);
}

void MainMenu::DebugDoCustomerIntroDialog()
{
    AddDebugDialog(CustomerIntroDialog::DIALOG_ID, new CustomerIntroDialog(0), -1, 80);
}

void MainMenu::DebugDoItemChooseDialog(bool history)
{
    auto* dialog = new ItemChooseDialog(mApp);
    AddDebugDialog(ItemChooseDialog::DIALOG_ID, dialog, -1, -1);
    if (history)
        dialog->DoHistory();
    else
        dialog->DoAllChoices(-1);
}

void MainMenu::DebugDoTrophyDialog()
{
    FlipwickProfile* profile = mProfile.get();
    TrophyMgr* trophies = mApp->GetTrophyMgr();
    if (!profile || !trophies)
        return;
    trophies->CheckTrophies(profile, -1, false);
    AddDebugDialog(TrophyDialog::DIALOG_ID,
                   new TrophyDialog(profile->mStoryIndex, profile->GetMoneyTotal(), trophies), -1, -1);
}

void MainMenu::DebugDoTutorialDialog(bool recipes)
{
    auto* dialog = new TutorialDialog(false);
    if (recipes) {
        // When no recipes can be shown for the profile, the dialog is freed and nothing appears.
        if (!dialog->SetShowRecipes(mProfile.get())) {
            delete dialog;
            return;
        }
    } else {
        dialog->InitTest(1); // the walker starts on the first choice with a recipe
    }
    AddDebugDialog(TutorialDialog::DIALOG_ID, dialog, -1, recipes ? 20 : -1);
}

void MainMenu::Update()
{
    Widget::Update();
    // After a string reload the buttons are rebuilt with the new labels, and they stay hidden if
    // the intro is running.
    if (gStringsReloaded) {
        DeleteTextButtons();
        CreateTextButtons();
        if (mIntroCount > 0)
            SetButtonVisibility(false);
        SyncCurProfile();
        MarkDirty();
    }
    if (mY < 0) {
        // The scroll-on moves 50 pixels per tick and is clamped at y 0.
        Move(mX, mY + 50 > 0 ? 0 : mY + 50);
        MarkDirty();
    }
    if (mIntroCount > 0)
        UpdateIntro();
    if (mFlagCount > 0)
        UpdateFlags();
    mSoundMgr->Update();
    // The digit-entry window counts down, and when it expires the cheat level sequence starts
    // over.
    if (mDigitTicks != 0 && --mDigitTicks == 0)
        mDigitCount = 0;
    bool lightChanged = false;
    PlixAppBase* app = mApp->GetAppBase();
    const bool dialogOpen = app && app->GetDialogCount() > 0;
    // Lights update only with no dialog open and outside the intro; each Update reports whether a
    // light changed.
    if (!dialogOpen && mIntroCount == 0)
        for (Flicker& light : mLights)
            lightChanged |= light.Update(app);
    // Catches profile changes made outside the menu.
    if (mApp->GetCurProfile() != mProfile.get()) {
        SyncCurProfile();
        MarkDirty();
    }
    if (lightChanged)
        MarkDirty();
}

void MainMenu::DoIntro()
{
    mIntroCount = 1;
    // mFlagCount 0 hides the ribbons until UpdateIntro starts them on its second tick.
    mFlagCount = 0;
    // The menu image is rendered up front so the falling panel shows the buttons that are about to
    // be hidden.
    if (!mMenuImage)
        CreateMenuImage();
    SetButtonVisibility(false);
    for (Flicker& light : mLights)
        light.mMute = true;
}

void MainMenu::UpdateIntro()
{
    PlixAppBase* app = mApp->GetAppBase();
    // The intro pauses entirely while a dialog is open.
    if (app && app->GetDialogCount() > 0)
        return;
    // The first tick queues the drop and landing sounds on mSoundMgr and stops the music if
    // loading music was wanted.
    if (mIntroCount == 1) {
        if (app)
            app->PlaySample(SOUND_ZAPPY5);
        mSoundMgr->AddSound(SOUND_CONE_DROP, 5);
        mSoundMgr->AddSoundDelay(SOUND_CONE_LAND, 10, 5);
        if (mApp->WantsLoadingMusic())
            mApp->StopAllMusic();
    }
    ++mIntroCount;
    if (mIntroCount == 2)
        mFlagCount = 1;
    // The intro runs for 60 ticks; count 61 ends it.
    if (mIntroCount > 60)
        EndIntro();
    MarkDirty();
}

void MainMenu::EndIntro()
{
    mIntroCount = 0;
    SetButtonVisibility(true);
    if (!mProfile.get() && mProfileButton)
        mProfileButton->SetVisible(false);
    for (Flicker& light : mLights)
        light.mMute = false;
    // The main music starts only if it is not already playing, so it is not restarted.
    if (!mApp->IsPlayingMainMusic())
        mApp->PlayMainMusic();
}

void MainMenu::UpdateFlags()
{
    ++mFlagCount;
    // Ribbons animate for 20 ticks plus 10 per extra ribbon, so three ribbons run until count 40;
    // then -1 leaves them at rest.
    if (mFlagCount >= (mNumFlags - 1) * 10 + 20)
        mFlagCount = -1;
    MarkDirty();
}

void MainMenu::CreateBackgroundImage()
{
    mBackgroundImage.reset(new MemoryImage(mApp->GetAppBase()));
    mBackgroundImage->Create(800, 600);
    // The background and the menu panel at 237,148 are composed once, so Draw needs a single blit
    // for both.
    Graphics g(mBackgroundImage.get());
    if (IMAGE_MM_BACKGROUND)
        g.DrawImage(IMAGE_MM_BACKGROUND, 0, 0);
    if (IMAGE_MM_MENU)
        g.DrawImage(IMAGE_MM_MENU, 237, 148);
}

void MainMenu::CreateMenuImage()
{
    Image* menu = IMAGE_MM_MENU;
    mMenuImage.reset(new MemoryImage(mApp->GetAppBase()));
    // A missing panel image gives a 1x1 image, so the intro still has something to draw.
    mMenuImage->Create(menu ? menu->GetWidth() : 1, menu ? menu->GetHeight() : 1);
    Graphics g(mMenuImage.get());
    if (menu)
        g.DrawImage(menu, 0, 0);
    // The shift by -237,-148 lets DrawMenuStuff and the buttons use screen coordinates inside the
    // panel-sized image.
    g.Translate(-237, -148);
    DrawMenuStuff(&g);
    auto drawButton = [&g](ButtonWidget* button) {
        if (!button)
            return;
        g.PushState();
        g.Translate(button->mX, button->mY);
        button->Draw(&g);
        g.PopState();
    };
    // The profile button is drawn into the image only when there is a profile.
    drawButton(mProfileButton && mProfile.get() ? mProfileButton : nullptr);
    for (ButtonWidget* button : mButtons)
        drawButton(button);
    if (PlixAppBase* app = mApp->GetAppBase())
        app->ClearUpdateBacklog(false);
}

void MainMenu::Draw(Graphics* g)
{
    // During the intro only the intro scene and the ribbons are drawn.
    if (mIntroCount > 0) {
        DrawIntro(g);
        DrawFlags(g);
        return;
    }
    if (mBackgroundImage)
        g->DrawImage(mBackgroundImage.get(), 0, 0);
    DrawMenuStuff(g);
    if (mShowLevelText && FONT_LABEL) {
        g->SetFont(FONT_LABEL);
        g->SetColor(Color(255, 255, 255));
        g->DrawString(mLevelText, 20, 30);
    }
    DrawLights(g, 0);
    DrawFlags(g);
}

void MainMenu::DrawMenuStuff(Graphics* g)
{
    if (mProfile.get() && mProfileButton && mProfileButton->mVisible) {
        if (Font* font = FONT_LABEL) {
            g->SetFont(font);
            g->SetColor(Color(0xBE4244));
            g->DrawString(mProfile->mName, kCenterX - font->StringWidth(mProfile->mName) / 2, 240);
        }
        // A player with max level below 1 on the first story gets the welcome picture; anyone else
        // gets the welcome-back one.
        if (mProfile->GetMaxLevel() < 1 && mProfile->mStoryIndex == 0) {
            if (IMAGE_MM_WELCOME)
                g->DrawImage(IMAGE_MM_WELCOME, 330, 177);
        } else if (IMAGE_MM_WELCOMEBACK) {
            g->DrawImage(IMAGE_MM_WELCOMEBACK, 297, 175);
        }
    }
    Image* lock = IMAGE_MM_LOCK;
    if (!lock)
        return;
    // Each lock sits just left of its button, 9 pixels lower.
    auto drawLock = [g, lock](ButtonWidget* button) {
        if (button)
            g->DrawImage(lock, button->mX - lock->GetWidth(), button->mY + 9);
    };
    if (mModesLocked) {
        drawLock(mButtons[1]);
        drawLock(mButtons[2]);
    }
    if (mExpertLocked)
        drawLock(mButtons[3]);
}

void MainMenu::DrawLights(Graphics* g, int mode)
{
    // Mode 0 draws only the lights that are not off, and mode 1 draws all of them; the intro
    // passes -1 to blink them off on ticks 4 to 7, 12 to 15 and 20.
    if (mode != 0 && mode != 1)
        return;
    Image* const images[3] = {IMAGE_MM_FLIP_ON, IMAGE_MM_WICK_ON, IMAGE_MM_TWO_ON};
    const int xs[3] = {56, 432, 661};
    const int ys[3] = {31, 12, 15};
    for (int i = 0; i < 3; ++i)
        if (images[i] && (mode == 1 || !mLights[i].mOff))
            g->DrawImage(images[i], xs[i], ys[i]);
}

int MainMenu::GetFlagY(int n, int y, int imageHeight) const
{
    // mFlagCount -1 means the ribbons are at rest. Otherwise each ribbon starts 10 ticks after the
    // one before, its y derived from -imageHeight and y over 20 steps.
    if (mFlagCount < 0)
        return y;
    return LinearCombineTSQR(mFlagCount - (n - 1) * 10, -imageHeight, y, 20);
}

void MainMenu::DrawFlag(int n, Graphics* g, int x, int y)
{
    if (n > mNumFlags)
        return;
    Image* image = n == 1 ? IMAGE_FLAG_STORY : n == 2 ? IMAGE_FLAG_EXPERT : IMAGE_FLAG_SUPER;
    if (image)
        g->DrawImage(image, x, GetFlagY(n, y, image->GetHeight()));
}

void MainMenu::DrawFlags(Graphics* g)
{
    // Count 0, the intro before the ribbons start, hides all ribbons.
    if (mFlagCount == 0)
        return;
    DrawFlag(1, g, 16, 177);
    DrawFlag(2, g, 648, 274);
    DrawFlag(3, g, 47, 277);
}

void MainMenu::DrawIntro(Graphics* g)
{
    const int t = mIntroCount;
    if (!mMenuImage)
        CreateMenuImage();
    // Ticks 30 to 40 shake the whole scene vertically.
    const int shake = t >= 30 && t <= 40 ? LinearRamp(t - 30, 0, -3, 0, 5, 5) : 0;
    g->PushState();
    g->Translate(0, shake);
    if (IMAGE_MM_BACKGROUND)
        g->DrawImage(IMAGE_MM_BACKGROUND, 0, 0);
    PlixAppBase* app = mApp->GetAppBase();
    // With a dialog open the scene is dimmed and frozen; the rect is offset by -shake so it still
    // covers the screen.
    if (app && app->GetDialogCount() > 0) {
        g->SetColor(Color(0, 0, 0, 128));
        g->FillRect(0, -shake, mWidth, mHeight);
        g->PopState();
        return;
    }
    DrawLights(g, t < 21 && (t / 4) % 2 == 1 ? -1 : 1);
    g->Translate(0, shake);
    MemoryImage* menu = mMenuImage.get();
    const int height = menu->GetHeight();
    const int width = menu->GetWidth();
    // Ticks 1 to 9 draw no panel. From 10 to 30 it falls with f squared, from -height to 148: tick
    // 20 gives f 0.5 and y = -height + (148 + height) / 4.
    if (t >= 10 && t <= 30) {
        const float f = (t - 10) / 20.0f;
        const int y = static_cast<int>(-height + (148 + height) * f * f);
        g->DrawImage(menu, 237, y);
    } else if (t >= 31 && t <= 39) {
        // Ticks 31 to 39 tilt the panel about the pivot (width, height), and ticks 40 to 49 tilt
        // it the other way about (0, height); from 50 on it rests at 237,148.
        const float angle = LinearRampF(t - 30, 0.0f, -2.0f, 0.0f, 5, 5) * 3.14159265f / 180.0f;
        g->DrawImageRotatedF(menu, 237, 148, angle, static_cast<float>(width), static_cast<float>(height));
    } else if (t >= 40 && t <= 49) {
        const float angle = LinearRampF(t - 40, 0.0f, 1.0f, 0.0f, 5, 5) * 3.14159265f / 180.0f;
        g->DrawImageRotatedF(menu, 237, 148, angle, 0.0f, static_cast<float>(height));
    } else if (t >= 50) {
        g->DrawImage(menu, 237, 148);
    }
    g->PopState();
}

} // namespace Plix
