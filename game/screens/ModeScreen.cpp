/*
 * Lets the player pick a challenge restaurant, or a relax restaurant and meal length. The
 * constructor loads the mode's resources and works out how many restaurants are open from the
 * profile's highest level. It also collects up to eight level settings of the mode's stage.
 * InitButtons rebuilds every child widget: one panel button per open restaurant for a challenge,
 * or two radio groups plus an option checkbox for relax. Button presses reach DoPlay, which writes
 * the choice into the profile's play fields and asks the app for the board. Update rebuilds the
 * widgets when the strings reload and flickers the title lights; KeyChar holds cheat keys that
 * change scores and the debug money.
 */
#include "game/screens/ModeScreen.h"

#include <algorithm>

#include "framework/app/PlixAppBase.h"
#include "framework/app/ResourceManager.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/SimpleCheckbox.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "framework/widgets/WidgetManager.h"
#include "game/effects/SoundMgr.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameButtons.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/resources/Resources.h"
#include "game/rules/LevelParser.h"
#include "game/rules/LevelSettings.h"
#include "game/rules/RelaxBadgeInfo.h"
#include "game/rules/TrophyMgr.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

// Set to -1, the profile's own relax money is shown and used for the badge. The '.' and ',' cheat
// keys move it between badge scores.
int gDebugMoney = -1;

namespace {

// The first integer parameters of a string (id x 256 + index).
int StrInt(int id, int index)
{
    // For example, StrInt(600, 0) looks up 153600.
    return StrIntLookup(id * 256 + index);
}

// The "Localize" property: the title lights are left out.
bool LocalizeOn()
{
    return gPlixAppBase && gPlixAppBase->GetBoolean("Localize", false);
}

void DrawCentered(Graphics* g, Font* font, const std::string& text, int centerX, int y)
{
    if (!font)
        return;
    g->SetFont(font);
    g->DrawString(text, centerX - font->StringWidth(text) / 2, y);
}

} // namespace

ModeScreen::ModeScreen(ScreenServices* app, bool challenge)
    : mApp(app), mProfile(app->GetCurProfile()), mIsChallenge(challenge), mLastOpenIndex(-1), mRelaxBadge(nullptr),
      mBackButton(nullptr), mPlayButton(nullptr), mOptionCheckbox(nullptr)
{
    PlixAppBase* base = mApp->GetAppBase();
    mSoundMgr.reset(new SoundMgr(base));
    // Without a manifest (tools and tests that run no resource folder) there is nothing to load.
    if (base && base->mResourceManager && base->mResourceManager->GetNumResources("Init") > 0) {
        ResourceManager* resources = base->mResourceManager.get();
        // A failure in either step, loading or extracting, reports a resource error.
        if (!resources->LoadResources("Mode") || !ExtractModeResources(resources))
            base->ShowResourceError(true);
    }
    mLights[0].SetSoundMgr(mSoundMgr.get(), -0.8f);
    mLights[1].SetSoundMgr(mSoundMgr.get(), 0.8f);

    LevelParser* parser = mApp->GetLevelParser();
    if (mProfile && parser) {
        int stage = 0;
        int level = 0;
        // Restaurants from index 0 to mLastOpenIndex are open. A highest level in stage 5 opens
        // indices 0 to 3, while stage 1 gives -1 and nothing opens. A level past the end of the
        // list opens all eight.
        if (parser->GetStageAndLevelFromLevelNum(mProfile->GetMaxLevel(), stage, level))
            mLastOpenIndex = std::min(stage - 2, 7);
        else if (mProfile->GetMaxLevel() >= parser->GetNumLevels())
            mLastOpenIndex = 7;
    }
    // Without the mode's stage in the level list no round can start.
    const int first = parser ? parser->GetLevelNumForStage(challenge ? STAGE_CHALLENGE : STAGE_RELAX) : -1;
    // The eight levels that follow the stage's first level. Any index past the list, or a level of
    // another stage, stays null, and DrawInfo and GiveMedal check for that.
    for (int i = 0; i < 8; ++i) {
        mLevels[i] = first >= 0 && first + i < parser->GetNumLevels() ? parser->GetLevelByIndex(first + i) : nullptr;
        if (mLevels[i] && mLevels[i]->mStage != (challenge ? STAGE_CHALLENGE : STAGE_RELAX))
            mLevels[i] = nullptr;
    }
    // Without the mode's stage every restaurant stays closed.
    if (first < 0)
        mLastOpenIndex = -1;
    // The pointers must be null before InitButtons, because its ClearWidgets deletes every pointer
    // that is not null.
    for (int i = 0; i < 8; ++i)
        mChallengeButtons[i] = nullptr;
    for (SimpleCheckbox*& radio : mLevelRadios)
        radio = nullptr;
    for (SimpleCheckbox*& radio : mTimeRadios)
        radio = nullptr;
    InitButtons();
}

ModeScreen::~ModeScreen()
{
    // Removes and deletes every child this screen created.
    ClearWidgets();
}

namespace {

// Removes the child and deletes it; the pointer is cleared.
template <class T> void DropChild(Widget* parent, T*& widget)
{
    if (!widget)
        return;
    parent->RemoveWidget(widget);
    delete widget;
    widget = nullptr;
}

} // namespace

void ModeScreen::ClearWidgets()
{
    for (ButtonWidget*& button : mChallengeButtons)
        DropChild(this, button);
    for (SimpleCheckbox*& radio : mLevelRadios)
        DropChild(this, radio);
    for (SimpleCheckbox*& radio : mTimeRadios)
        DropChild(this, radio);
    DropChild(this, mBackButton);
    DropChild(this, mPlayButton);
    DropChild(this, mOptionCheckbox);
}

void ModeScreen::InitButtons()
{
    // InitButtons runs again on a string reload, so the old widgets are dropped first.
    ClearWidgets();
    mBackButton = CreateSmallMenuButton(ID_BACK, this);
    AddWidget(mBackButton);

    DialogSkin* skin = DialogSkin::mDefSkin.get();
    const std::string playLabel = StrLookup(600);
    mPlayButton = skin ? skin->CreateDialogButton(ID_PLAY, this, playLabel.c_str(), nullptr)
                       : new DialogButton(nullptr, ID_PLAY, this);
    mPlayButton->mLabel = playLabel;
    // The width comes from the label string's first parameter, or 200 when that is not positive,
    // and the button is centred on x 400.
    const int playWidth = StrInt(600, 0) > 0 ? StrInt(600, 0) : 200;
    mPlayButton->Resize(400 - playWidth / 2, 490, playWidth, mPlayButton->mHeight > 0 ? mPlayButton->mHeight : 40);
    AddWidget(mPlayButton);

    const std::string optionLabel = StrLookup(580);
    mOptionCheckbox = skin ? skin->CreateCheckbox(optionLabel, ID_OPTION, this)
                           : new SimpleCheckbox(optionLabel, ID_OPTION, this, nullptr);
    mOptionCheckbox->mChecked = mProfile && mProfile->mModeAllItems;
    mOptionCheckbox->Move(StrInt(580, 0), StrInt(580, 1));
    AddWidget(mOptionCheckbox);

    if (mIsChallenge)
        InitChallenge();
    else
        InitRelax();
}

void ModeScreen::InitChallenge()
{
    // Each open panel is its own play button, with an id equal to the restaurant index from 0 to
    // 7, which ButtonDepress sends to DoPlay.
    mOptionCheckbox->SetVisible(false);
    mPlayButton->SetVisible(false);
    // Only open restaurants get a button, so closed panels cannot be clicked.
    for (int i = 0; i <= mLastOpenIndex && i < 8; ++i) {
        SimpleLabelButton* button = CreateLabelButton(FONT_MAINMENU_BUTTON, i, this, StrLookup(599), 0);
        SetupRedLabelButton(button);
        const TRect<int> rect = GetMenuRect(i);
        button->Resize(rect);
        // The label sits 12 pixels above the panel's bottom edge.
        button->mLabelOffsetY = rect.mHeight - 12 - button->mTextHeight;
        button->mLabelOffsetX = StrInt(599, 0);
        mChallengeButtons[i] = button;
        AddWidget(button);
    }
}

void ModeScreen::InitRelax()
{
    for (int i = 0; i < 8; ++i) {
        SimpleCheckbox* radio = CreateRadio(StrLookup(529 + i), ID_FIRST_LEVEL_RADIO + i, this);
        radio->Move(78, 280 + 27 * i);
        // Locked radios are disabled and show the lock image whether checked or not.
        if (i > mLastOpenIndex) {
            radio->SetDisabled(true);
            radio->mChecked = false;
            if (IMAGE_MM_LOCK) {
                radio->mUncheckedImage = IMAGE_MM_LOCK;
                radio->mUncheckedRect = TRect<int>(0, 0, IMAGE_MM_LOCK->GetWidth(), IMAGE_MM_LOCK->GetHeight());
                radio->mCheckedRect = radio->mUncheckedRect;
            }
        }
        mLevelRadios[i] = radio;
        AddWidget(radio);
    }
    for (int j = 0; j < 4; ++j) {
        SimpleCheckbox* radio = CreateRadio(StrLookup(14 + j), ID_FIRST_TIME_RADIO + j, this);
        radio->Move(327, 280 + 27 * j);
        mTimeRadios[j] = radio;
        AddWidget(radio);
    }
    const int level = mProfile ? mProfile->mModeSlot : 0;
    // The saved slot is used only if it is in range and its radio is enabled; otherwise the first
    // restaurant is checked.
    const bool levelOk = level >= 0 && level < 8 && mLevelRadios[level]->mVisible && !mLevelRadios[level]->mDisabled;
    mLevelRadios[levelOk ? level : 0]->mChecked = true;
    const int time = mProfile ? mProfile->mModeMeal : 3;
    // An out-of-range saved meal falls back to 3, the last radio, which is also the default
    // without a profile.
    mTimeRadios[time >= 0 && time < 4 ? time : 3]->mChecked = true;
    InitRelaxTrophy();
}

void ModeScreen::InitRelaxTrophy()
{
    const int money = gDebugMoney >= 0 ? gDebugMoney : mProfile ? mProfile->GetRelaxMoney(1) : 0;
    TrophyMgr* trophies = mApp->GetTrophyMgr();
    mRelaxBadge = trophies ? trophies->GetRelaxBadge(money) : nullptr;
    MarkDirty();
}

SimpleCheckbox* ModeScreen::CreateRadio(const std::string& label, int id, CheckboxListener* listener)
{
    SimpleCheckbox* radio = new SimpleCheckbox(label, id, listener, IMAGE_RADIOBUTTON);
    radio->mLabelColor = Color(0x494744);
    if (DialogSkin* skin = DialogSkin::mDefSkin.get()) {
        if (Font* font = skin->mLabelFont.Get())
            radio->mFont = font;
        radio->mClickSoundId = skin->mClickSound;
    }
    radio->mLabelOffsetY = -2;
    return radio;
}

TRect<int> ModeScreen::GetMenuRect(int i)
{
    static const int xs[4] = {46, 222, 398, 574};
    static const int ys[2] = {164, 344};
    // A four by two grid: i = 5 gives x 222 and y 344. The modulo wraps indices past 7 back onto
    // the grid.
    return TRect<int>(xs[i % 4], ys[(i / 4) % 2], 180, 185);
}

void ModeScreen::EnforceRadioButtons(SimpleCheckbox** boxes, int count, int index, bool checked)
{
    if (index < 0 || index >= count || !boxes[index])
        return;
    // Unchecking the checked radio puts its check back.
    if (!checked) {
        // A group always keeps one radio checked.
        boxes[index]->mChecked = true;
        boxes[index]->MarkDirty();
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (i == index || !boxes[i])
            continue;
        boxes[i]->mChecked = false;
        boxes[i]->MarkDirty();
    }
}

int ModeScreen::GetSelRadioButton(SimpleCheckbox** boxes, int count)
{
    for (int i = 0; i < count; ++i)
        if (boxes[i] && boxes[i]->mChecked)
            return i;
    // Returns 0 when no radio is checked, so the first entry is the fallback.
    return 0;
}

void ModeScreen::DoPlay(int index)
{
    FlipwickProfile* profile = mProfile;
    LevelParser* parser = mApp->GetLevelParser();
    if (!profile || !parser)
        return;
    // A negative index means a relax round read from the radios; 0 to 7 picks a challenge
    // restaurant.
    const int stage = index < 0 ? STAGE_RELAX : STAGE_CHALLENGE;
    const int first = parser->GetLevelNumForStage(stage);
    if (first < 0)
        return;
    int level = index;
    int time = 3;
    bool option = false;
    if (index < 0) {
        time = GetSelRadioButton(mTimeRadios, 4);
        level = GetSelRadioButton(mLevelRadios, 8);
        option = mOptionCheckbox && mOptionCheckbox->mChecked;
        // A relax choice is also saved as the default for the next visit to this screen.
        profile->mModeSlot = level;
        profile->mModeMeal = time;
        profile->mModeAllItems = option;
        profile->mDirty = true;
    }
    // The mode state is cleared first, then the play fields are set. The level is the stage's
    // first level plus the slot: with the first level at 40, slot 3 plays level 43.
    profile->ClearModeState();
    profile->mPlaySlot = level;
    profile->mPlayMeal = time;
    profile->mPlayAllItems = option;
    profile->mPlayLevel = first + level;
    if (index < 0)
        profile->mPlayRound = profile->GetRelaxRound(1);
    mApp->ShowBoard(nullptr);
}

void ModeScreen::ButtonDepress(int id)
{
    if (id == ID_BACK)
        mApp->ShowMainMenu();
    else if (id == ID_PLAY)
        DoPlay(-1);
    else if (id >= 0 && id < 8)
        DoPlay(id);
}

void ModeScreen::CheckboxChecked(int id, bool checked)
{
    // Level radio ids and meal radio ids are mapped back to indices within their own group.
    if (id >= ID_FIRST_LEVEL_RADIO && id < ID_FIRST_LEVEL_RADIO + 8)
        EnforceRadioButtons(mLevelRadios, 8, id - ID_FIRST_LEVEL_RADIO, checked);
    else if (id >= ID_FIRST_TIME_RADIO && id < ID_FIRST_TIME_RADIO + 4)
        EnforceRadioButtons(mTimeRadios, 4, id - ID_FIRST_TIME_RADIO, checked);
}

void ModeScreen::Update()
{
    Widget::Update();
    if (gStringsReloaded) {
        InitButtons();
        MarkDirty();
    }
    PlixAppBase* app = mApp->GetAppBase();
    // With Localize on, neither the sounds nor the lights advance.
    if (LocalizeOn())
        return;
    mSoundMgr->Update();
    // The lights pause while any dialog is open.
    if (app && app->GetDialogCount() > 0)
        return;
    bool changed = false;
    for (Flicker& light : mLights)
        changed |= light.Update(app);
    if (changed)
        MarkDirty();
}

void ModeScreen::Draw(Graphics* g)
{
    if (IMAGE_MODE_BACKGROUND)
        g->DrawImage(IMAGE_MODE_BACKGROUND, 0, 0);
    if (mIsChallenge)
        DrawChallenge(g);
    else
        DrawRelax(g);
}

void ModeScreen::DrawChallenge(Graphics* g)
{
    if (IMAGE_MODE_CHALLENGE)
        g->DrawImage(IMAGE_MODE_CHALLENGE, StrInt(607, 0), StrInt(607, 1));
    if (!LocalizeOn()) {
        if (!mLights[0].mOff && IMAGE_MODE_CHALLENGE_ON)
            g->DrawImage(IMAGE_MODE_CHALLENGE_ON, 140, 13);
        if (!mLights[1].mOff && IMAGE_MODE_CHALLENGEMODE_ON)
            g->DrawImage(IMAGE_MODE_CHALLENGEMODE_ON, 451, 18);
    }
    for (int i = 0; i < 8; ++i)
        DrawInfo(g, i);
}

namespace {

// Each restaurant's own colour, for the band under its name.
const int kDinerColors[8] = {0x3AA6A0, 0x2F7FB5, 0x8A4B2A, 0x2F7A52, 0xD8402F, 0x2E5D3E, 0xD9643A, 0xB8322C};

Color Lighter(int rgb, int amount)
{
    // Moves each channel toward 255 by the percentage: a channel of 100 lightened by 35 becomes
    // 100 + 155 x 35 / 100 = 154.
    auto up = [amount](int c) { return std::min(255, c + (255 - c) * amount / 100); };
    return Color(up((rgb >> 16) & 0xFF), up((rgb >> 8) & 0xFF), up(rgb & 0xFF));
}

Color Darker(int rgb, int amount)
{
    // Scales each channel down: a channel of 100 darkened by 22 becomes 78.
    auto down = [amount](int c) { return c * (100 - amount) / 100; };
    return Color(down((rgb >> 16) & 0xFF), down((rgb >> 8) & 0xFF), down(rgb & 0xFF));
}

// The cream rim around texts drawn over a star: the text drawn this far
// around before it is drawn in its colour.
constexpr int kTextRim = 0xFFF8E6;
// Twelve offsets up to 2 pixels away, drawn first in the rim colour to form the outline.
const TPoint<int> kRimSteps[] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1},
                                 {-2, -1}, {2, -1}, {-2, 1}, {2, 1}};

void DrawRimmed(Graphics* g, Font* font, const std::string& text, int centerX, int y, const Color& color)
{
    g->SetColor(Color(kTextRim));
    for (const TPoint<int>& d : kRimSteps)
        DrawCentered(g, font, text, centerX + d.mX, y + d.mY);
    g->SetColor(color);
    DrawCentered(g, font, text, centerX, y);
}

} // namespace

TRect<int> ModeScreen::GetNameBandRect(int i)
{
    const TRect<int> rect = GetMenuRect(i);
    // The band is inset 11 pixels on each side and 14 from the top, and is 30 pixels high.
    return TRect<int>(rect.mX + 11, rect.mY + 14, rect.mWidth - 22, 30);
}

TRect<int> ModeScreen::GetPlayPlateRect(int i) const
{
    // The cast gives null for an index out of range or a restaurant without a button.
    return GetLabelPlateRect(dynamic_cast<SimpleLabelButton*>(i >= 0 && i < 8 ? mChallengeButtons[i] : nullptr), 24, 3);
}

void ModeScreen::DrawInfo(Graphics* g, int i)
{
    const TRect<int> rect = GetMenuRect(i);
    if (IMAGE_LS_BOX)
        g->DrawImageBox(rect, IMAGE_LS_BOX);
    const int centerX = rect.mX + rect.mWidth / 2;
    const bool open = i <= mLastOpenIndex;
    // The name stands on a band of the restaurant's colour (greyed while
    // the restaurant is closed).
    const int band = open ? kDinerColors[i % 8] : 0x8C8A86;
    DrawPlate(g, GetNameBandRect(i), Color(band), Darker(band, 22), Lighter(band, 35));
    if (Font* font = FONT_MAINMENU_BUTTON_SMALL) {
        FontLayerColorScope layers(font);
        font->SetLayerColor("Shadow", Color(255, 255, 255, 80));
        font->SetLayerColor("Outline", Color(0, 0, 0));
        g->SetColor(Color(255, 255, 255));
        DrawCentered(g, font, StrLookup(529 + i), centerX, rect.mY + font->GetHeight() + 14);
    }
    if (!open) {
        if (Image* lock = IMAGE_MODE_LOCK)
            g->DrawImage(lock, centerX - lock->GetWidth() / 2,
                         rect.mY + (rect.mHeight - lock->GetHeight()) / 2 + 15);
        return;
    }
    // The profile counts the restaurants from 1.
    const int score = mProfile ? mProfile->GetBestChallengeScore(i + 1) : 0;
    const int medal = mLevels[i] ? mLevels[i]->GetMedalForScore(score) : 0;
    // Falls back to 500 when the restaurant has no level settings.
    const int bronzeGoal = mLevels[i] ? mLevels[i]->mMedal[0] : 500;
    // The medal won stands behind the score; before the first medal the
    // bronze star waits there faded, as the goal.
    if (medal == 0 && IMAGE_MODE_BRONZESTAR)
        g->DrawImage(IMAGE_MODE_BRONZESTAR, rect.mX + 42, rect.mY + 60);
    else if (medal == 1 && IMAGE_MODE_SILVERSTAR)
        g->DrawImage(IMAGE_MODE_SILVERSTAR, rect.mX + 33, rect.mY + 51);
    else if (medal == 2 && IMAGE_MODE_GOLDSTAR)
        g->DrawImage(IMAGE_MODE_GOLDSTAR, rect.mX + 23, rect.mY + 40);
    else if (medal < 0 && IMAGE_MODE_BRONZESTAR) {
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, 110));
        g->DrawImage(IMAGE_MODE_BRONZESTAR, rect.mX + 42, rect.mY + 60);
        g->SetColorizeImages(false);
    }
    DrawPlayPlate(g, i);
    // The texts over the star carry a cream rim, so that they read on every
    // medal.
    const Color text(0xA00000);
    if (Font* small = FONT_SMALL)
        DrawRimmed(g, small, StrLookup(601), centerX, rect.mY + small->GetHeight() + 45, text);
    if (Font* medium = FONT_MEDIUM)
        DrawRimmed(g, medium, GetMoneyString(score, true), centerX, rect.mY + medium->GetHeight() + 68, text);
    // Before the first medal, the bronze goal is written under the score with the same cream rim.
    if (medal < 0 && FONT_SMALL) {
        g->SetFont(FONT_SMALL);
        const TRect<int> box(rect.mX + 10, rect.mY + 85, rect.mWidth - 20, 60);
        const std::string goal = StrSub(596, GetMoneyString(bronzeGoal, true));
        g->SetColor(Color(kTextRim));
        for (const TPoint<int>& d : kRimSteps)
            g->WriteWordWrapped(TRect<int>(box.mX + d.mX, box.mY + d.mY, box.mWidth, box.mHeight), goal, -1, 0);
        g->SetColor(Color(0x5A4A3E));
        g->WriteWordWrapped(box, goal, -1, 0);
    }
}

void ModeScreen::DrawPlayPlate(Graphics* g, int i)
{
    // The whole panel is the play button; its label stands on a plate so
    // that it reads as one.
    DrawLabelPlate(g, i >= 0 && i < 8 ? mChallengeButtons[i] : nullptr, GetPlayPlateRect(i));
}

void ModeScreen::DrawRelax(Graphics* g)
{
    if (IMAGE_MODE_RELAX)
        g->DrawImage(IMAGE_MODE_RELAX, StrInt(608, 0), StrInt(608, 1));
    if (!LocalizeOn()) {
        if (!mLights[0].mOff && IMAGE_MODE_RELAX_ON)
            g->DrawImage(IMAGE_MODE_RELAX_ON, 194, 16);
        if (!mLights[1].mOff && IMAGE_MODE_RELAXMODE_ON)
            g->DrawImage(IMAGE_MODE_RELAXMODE_ON, 394, 16);
    }
    if (IMAGE_MODE_CHECKER_SEPARATOR)
        g->DrawImage(IMAGE_MODE_CHECKER_SEPARATOR, 43, 208);
    if (Font* label = FONT_LABEL) {
        g->SetFont(label);
        g->SetColor(Color(0x383838));
        const int money = gDebugMoney >= 0 ? gDebugMoney : mProfile ? mProfile->GetTotalRelaxMoney() : 0;
        g->DrawString(StrSub(597, GetMoneyString(money, true)), 100, 195);
        const int customers = mProfile ? mProfile->GetTotalRelaxCustomers() : 0;
        g->DrawString(StrSub(598, CommaSeperate(customers)), 500, 195);
        if (Image* icon = IMAGE_MODE_SERVED_ICON_BIG)
            g->DrawImage(icon, 500 - icon->GetWidth() - 4, 175);
    }
    if (mLevelRadios[0] && mTimeRadios[0]) {
        if (Font* title = FONT_MAINMENU_BUTTON) {
            FontLayerColorScope layers(title);
            title->SetLayerColor("Outline", Color(0x383838));
            title->SetLayerColor("Shadow", Color(255, 255, 255));
            g->SetFont(title);
            g->SetColor(Color(255, 255, 255));
            g->DrawString(StrLookup(582), 78, 265);
            g->DrawString(StrLookup(583), 327, 265);
        }
    }
    DrawTrophyInfo(g);
}

void ModeScreen::DrawTrophyInfo(Graphics* g)
{
    if (IMAGE_MODE_RELAX_PANEL)
        g->DrawImage(IMAGE_MODE_RELAX_PANEL, 538, 237);
    int captionY = 262;
    int badgeTop = 280;
    // A badge taller than 100 pixels moves the caption up 5 and the badge up 12.
    if (mRelaxBadge && mRelaxBadge->GetImageHeight() > 100) {
        captionY -= 5;
        badgeTop -= 12;
    }
    g->SetColor(Color(0x383838));
    if (Font* small = FONT_SMALL)
        DrawCentered(g, small, StrLookup(602), 628, captionY);
    if (mRelaxBadge) {
        // Centres the badge and its text above y 402. With the top at 280 and a height of 90, the
        // space is 122 and the badge starts at 296.
        const int space = 402 - badgeTop;
        const int height = mRelaxBadge->GetImageHeight() + mRelaxBadge->GetTextHeight();
        const int top = badgeTop + std::max(0, (space - height) / 2);
        mRelaxBadge->Draw(g, 628, top, top + mRelaxBadge->GetImageHeight());
    }
    Font* medium = FONT_MEDIUM;
    if (!medium)
        return;
    g->SetColor(Color(0x383838));
    const int next = mRelaxBadge ? mRelaxBadge->nextScore : 0;
    TrophyMgr* trophies = mApp->GetTrophyMgr();
    // The goal is the next badge's score; with no badge yet, the trophy manager's score for -1 is
    // used. A goal over a million shows string 606 instead of an amount.
    const int goal = mRelaxBadge ? next : trophies ? trophies->GetNextRelaxBadgeScore(-1, nullptr) : 0;
    if (goal > 0) {
        DrawCentered(g, medium, StrLookup(604), 628, 442);
        DrawCentered(g, medium, goal > 1000000 ? StrLookup(606) : GetMoneyString(goal, true), 628,
                     442 + medium->GetHeight());
    } else {
        DrawCentered(g, medium, StrLookup(605), 628, 442);
    }
}

void ModeScreen::GiveMedal(int medal)
{
    if (!mProfile)
        return;
    PlixAppBase* app = mApp->GetAppBase();
    if (!app || !app->mWidgetManager)
        return;
    // The last mouse position in this screen's coordinates; the medal goes to the panel under it.
    const int x = app->mWidgetManager->mLastMouseX - mX;
    const int y = app->mWidgetManager->mLastMouseY - mY;
    for (int i = 0; i < 8; ++i) {
        ButtonWidget* button = mChallengeButtons[i];
        if (!button || !button->Contains(x, y))
            continue;
        const int bronze = mLevels[i] ? mLevels[i]->mMedal[0] : 0;
        int score = 0;
        // 0 to 2 set that medal's exact goal, -1 sets 10 below bronze, and -3 a fixed score. Any
        // other value, such as -2 from 'z', leaves 0 and so clears the score. The max keeps it
        // from going negative.
        if (medal >= 0)
            score = mLevels[i] ? mLevels[i]->mMedal[medal] : 0;
        else if (medal == -1)
            score = bronze - 10;
        else if (medal == -3)
            score = 200142;
        mProfile->mBestChallengeScore[i] = std::max(0, score);
        mProfile->mDirty = true;
        MarkDirty();
    }
}

void ModeScreen::KeyChar(char ch)
{
    if (!CheatEnabled())
        return;
    // The control character 18 wipes every relax slot's totals in the profile and recomputes the
    // badge.
    if (!mIsChallenge && ch == 18 && mProfile) {
        for (int i = 0; i < FlipwickProfile::NUM_SLOTS; ++i)
            mProfile->mRelaxCustomers[i] = mProfile->mRelaxMoney[i] = mProfile->mRelaxRounds[i] =
                mProfile->mRelaxTime[i] = 0;
        mProfile->mDirty = true;
        InitRelaxTrophy();
        return;
    }
    if (mIsChallenge) {
        switch (ch) {
        case 'g': GiveMedal(2); return;
        case 's': GiveMedal(1); return;
        case 'b': GiveMedal(0); return;
        case 'n': GiveMedal(-1); return;
        case 'z': GiveMedal(-2); return;
        case 't': GiveMedal(-3); return;
        default: break;
        }
    }
    TrophyMgr* trophies = mApp->GetTrophyMgr();
    if (!trophies)
        return;
    if (ch == '.') {
        // '.' raises the debug money to the next badge score; it stays put when there is none.
        const int next = trophies->GetNextRelaxBadgeScore(gDebugMoney, nullptr);
        if (next > 0)
            gDebugMoney = next;
        InitRelaxTrophy();
    } else if (ch == ',') {
        int lower = 0;
        trophies->GetNextRelaxBadgeScore(gDebugMoney, &lower);
        // ',' drops to the lower badge score, or switches the debug money off (-1) when it is
        // already off or zero, or when no lower score lies below it.
        gDebugMoney = gDebugMoney <= 0 || lower >= gDebugMoney ? -1 : lower;
        InitRelaxTrophy();
    }
}

} // namespace Plix
