/*
 * Runs the end-of-level tally screen: money totals, rows of customers grouped by service points
 * with a star rating, a bonus badge, the player's money and rank or the mode's result, and a tip
 * or trophy notice, then buttons to go on. The constructor reads the finished Board's money and
 * customers, decides goal, expert, perfect and bonus, records progress through DoLevelUp, and
 * Reset starts a tick-driven state machine. Each DoUpdate tick raises mStateCount; MidStateUpdate
 * handles ticks inside a state and StateTransition moves on through opening, sales, service,
 * badge, money-and-rank and trophy to done. Draw reads mState, mSubState and mStateCount to decide
 * what is visible and how far each fade or slide has gone, so the machine and the drawing share
 * those fields. A click skips the tally through FinishTally, and the buttons lead to the next
 * level, the menus or the trophy dialog.
 */
#include "game/screens/EndLevelScreen.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/foundation/Transform.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/KeyCode.h"
#include "framework/widgets/WidgetHelpers.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/Board.h"
#include "game/board/Customer.h"
#include "game/board/TipMeter.h"
#include "game/effects/ParticleMgr.h"
#include "game/effects/SoundMgr.h"
#include "game/effects/UiFunctions.h"
#include "game/effects/WidgetMover.h"
#include "game/items/GameButtons.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/players/HighScoreMgr.h"
#include "game/resources/Resources.h"
#include "game/rules/ItemChooser.h"
#include "game/rules/LevelParser.h"
#include "game/rules/LevelSettings.h"
#include "game/rules/RelaxBadgeInfo.h"
#include "game/rules/TrophyMgr.h"
#include "game/screens/BadgeParticle.h"
#include "game/screens/ScreenServices.h"
#include "game/screens/TrophyDialog.h"

namespace Plix {

// Every sound helper here checks this switch first; FinishTally clears it while it runs the
// machine ahead, so the skipped steps stay silent.
bool gEndLevelPlaySound = true;
// Passed to TrophyMgr::CheckTrophies as its last argument; the 't' cheat key flips it, and each
// new screen clears it.
bool gDebugCheckTrophies = false;
// When 0 or more, this replaces the money figure shown in the money-and-rank box in every mode; -1
// means use the real figure. Each new screen sets it back to -1.
int EndLevelScreen::gDebugMoney = -1;

namespace {

// The notice box's click area: it draws nothing and shows the hand.
class NoticeButton : public ButtonWidget {
public:
    // Shows the hand cursor and fades its hover state in and out in steps of 0.2; DrawTrophy reads
    // the resulting mOverAlpha to light up the trophy and its caption.
    NoticeButton(int id, ButtonListener* listener) : ButtonWidget(id, listener)
    {
        mDoFinger = true;
        mOverFadeInStep = 0.2;
        mOverFadeOutStep = 0.2;
    }
    void Draw(Graphics*) override {}
};

// Draws nothing when the panel image did not load, so the contents then stand on the bare
// background.
void DrawBox(Graphics* g, const TRect<int>& r)
{
    if (IMAGE_LS_BOX)
        g->DrawImageBox(r, IMAGE_LS_BOX);
}

// Gives 0 for a missing font so the layout arithmetic can go on without it.
int Width(Font* font, const std::string& s)
{
    return font ? font->StringWidth(s) : 0;
}

// The rating line's star places, and the tint of a place not earned.
constexpr int kRatingStarPlaces = 5;
// Its alpha of 96 is scaled again by the panel's fade alpha in DrawService, so the unearned places
// fade in together with the panel.
constexpr Color kEmptyStarShade(96, 80, 72, 96);
// A row nobody fell into shows its slot faded back, so that the rows with
// customers stand out and the empty ones read as empty on purpose.
constexpr int kEmptySlotAlpha = 110;

} // namespace

// Widens the box, never shrinks it, until its width minus the image's width minus 99 is a multiple
// of 9, and moves it left by half the growth to keep it centred. For a 300-wide box and a 150-wide
// image: 300 - 150 - 99 = 51, remainder 6, grow 3, giving width 303 and x one pixel further left.
void DrawCheckerBox(Graphics* g, const TRect<int>& rect)
{
    Image* image = IMAGE_LS_BOX_CHECKERS;
    if (!image)
        return;
    TRect<int> r = rect;
    int k = r.mWidth - image->GetWidth() - 99;
    // The double modulo keeps the remainder in 0..8 even when the box is narrower than the image
    // plus 99 and k is negative.
    int rest = ((k % 9) + 9) % 9;
    if (rest != 0) {
        int grow = 9 - rest;
        r.mWidth += grow;
        r.mX -= grow / 2;
    }
    g->DrawImageBoxSkin(r, image, 36, 63, 37, 63);
}

EndLevelScreen::EndLevelScreen(ScreenServices* app, Board* board)
    : LevelScreen(app), mNoticeButton(nullptr), mMaxGroupSize(0), mCustomersRated(0), mServiceStars(0),
      mButtonY(-1), mRound(0), mTrophyPending(false), mStoryToShow(-1), mNewMaxLevel(false), mLevelPlayed(0),
      mSales(0), mTips(0), mPowerupMoney(0), mMoneyTotal(0), mShownTotal(0), mBonus(0), mShownBonus(0),
      mBonusAlpha(0), mBonusLinePos(-1000.0f, -1000.0f), mGoalMet(false), mExpert(false), mPerfect(false),
      mNewRecord(false), mDudiziZudTip(0), mState(STATE_DONE), mStateCount(0), mStateTicks(0), mSubState(0),
      mMoneyCounterAlpha(0)
{
    // The debug globals are cleared for every new screen so a cheat used at an earlier level does
    // not carry over.
    gDebugMoney = -1;
    gDebugCheckTrophies = false;
    // The whole screen is laid out in fixed coordinates inside this 800 by 600 area; the
    // Get...Rect helpers and the drawing code rely on it.
    Resize(0, 0, 800, 600);
    mBoard = board;
    // The fonts are duplicated so that changing their layer colours leaves the shared fonts alone;
    // any copy stays empty when its base font is missing, and its users fall back to another font.
    if (FONT_MAINMENU_BUTTON) {
        mTitleFont.reset(FONT_MAINMENU_BUTTON->Duplicate());
        mTitleFont->SetLayerColorMult("Shadow", Color(255, 255, 255, 128));
        mTitleFont->SetLayerColor("Outline", Color(255, 255, 255));
    }
    if (FONT_MEDIUM_OUTLINE) {
        mRatingFont.reset(FONT_MEDIUM_OUTLINE->Duplicate());
        mRatingFont->SetLayerColorMult("outline", Color(0, 0, 0, 0));
    }
    // The badges' money: white letters in a dark red outline, readable over the cream panel and the
    // badge's ribbons.
    if (FONT_TITLE_MEDIUM) {
        mMoneyFont.reset(FONT_TITLE_MEDIUM->Duplicate());
        mMoneyFont->SetLayerColor("Outline", Color(0xA0, 0x00, 0x00));
    }
    // Without a board the mode is 0; only mode 0 shows the level name.
    mGameMode = board ? board->GetGameMode() : 0;
    mShowLevelName = mGameMode == 0;
    mRound = board ? board->mRound : 0;
    // Read before DoLevelUp runs, which may move the profile on to the next level, so
    // CalcDudiziZudTip sees the level as it stood on entry.
    mLevelPlayed = GetProfileLevel(mProfile);
    if ((mGameMode == 1 || mGameMode == 2) && mProfile) {
        // A meal setting of 3 rotates the meal with the round: round 4 gives meal 1. DrawRound
        // picks its title string by this value.
        mMeal = mProfile->mModeMeal == 3 ? mRound % 3 : mProfile->mModeMeal;
        // The mode slot counts the restaurants from 0, the profile's bests from 1.
        mPrevMoney =
            mGameMode == 2 ? mProfile->GetRelaxMoney(0) : mProfile->GetBestChallengeScore(mProfile->mModeSlot + 1);
    }
    CalcTitle();
    mParticles.reset(new ParticleMgr());
    mSounds.reset(new SoundMgr(app ? app->GetAppBase() : nullptr));
    mButtonMover.reset(new WidgetMover());
    mButtonLeft->mId = ID_MAIN_MENU;
    mButtonCenter->mId = ID_CENTRE;
    mButtonRight->mId = ID_NEXT;
    if (board) {
        mSales = board->mFoodMoney;
        mTips = board->mTipMoney;
        mPowerupMoney = board->mPowerupMoney;
    }
    // The bonus is kept out of this total; it is shown as its own line once a badge brings it in.
    mMoneyTotal = mSales + mTips + mPowerupMoney;
    // Must run before the bonus rules below, which read mServiceGroups, mCustomersRated and
    // mServiceStars.
    CalcCustomerService();
    int stage = board && board->mLevelSettings ? board->mLevelSettings->mStage : 0;
    if (mGameMode == 2) {
        // In mode 2 the result is perfect when every rated customer sits in the 5-point row; the
        // bonus then equals the whole take, so a 240 total earns another 240.
        mPerfect = mCustomersRated > 0 && static_cast<int>(mServiceGroups[5].size()) == mCustomersRated;
        if (mPerfect) {
            mBonus = mMoneyTotal;
            if (board)
                board->IncScore(mBonus);
            if (mProfile)
                mPrevMoney = mProfile->GetRelaxMoney(0);
        }
    } else if (IsAdventure()) {
        // The goal compares the take without any bonus against the board's earning goal.
        mGoalMet = board && mMoneyTotal >= board->mEarningGoal;
        bool firstStory = !mProfile || mProfile->mStoryIndex == 0;
        if (!firstStory) {
            // Outside the first story, expert needs at least one rated customer and nobody below 4
            // points (rows 0 to 3 empty).
            mExpert = mCustomersRated > 0;
            for (int p = 0; p < 4; ++p)
                mExpert = mExpert && mServiceGroups[p].empty();
        } else {
            // In the first story, expert needs a rating of 4 or more stars and nobody at 0 points.
            mExpert = mServiceStars >= 4 && mServiceGroups[0].empty();
        }
        // Perfect counts 5-point customers against the customers the level holds, not against
        // those rated, so a level where fewer were rated than it holds is never perfect, and a
        // level with no customers never is.
        mPerfect = board && static_cast<int>(mServiceGroups[5].size()) == board->mCustomersInLevel &&
                   board->mCustomersInLevel > 0;
        // The bonus scales with the level's stage: at stage 3 a perfect result gives 300 and an
        // expert one 150. Perfect takes precedence, and the bonus goes straight onto the board's
        // score.
        mBonus = mPerfect ? stage * 100 : mExpert ? stage * 50 : 0;
        if (board)
            board->mScore += mBonus;
    }
    // The invisible button covers the tip box; Reset hides it and SetState shows it again only
    // when the tally reaches the done state.
    mNoticeButton = new NoticeButton(ID_NOTICE, this);
    TRect<int> tip = GetTipRect();
    mNoticeButton->Resize(tip.mX, tip.mY, tip.mWidth, tip.mHeight);
    AddWidget(mNoticeButton);
    // Picks the tip shown in the tip box; it also advances and saves the profile's tip counter, so
    // it runs once per screen unless a cheat key forces it.
    CalcDudiziZudTip(false);
    // Progress is recorded only here, once, and only for a won level; Reset, which the cheat keys
    // also call, does not record it again.
    if (board && board->mLevelWon)
        DoLevelUp();
    Reset();
}

EndLevelScreen::~EndLevelScreen()
{
    // The button is detached first only if it still has a parent, then deleted, since the screen
    // created it.
    if (mNoticeButton) {
        if (mNoticeButton->mParent)
            RemoveWidget(mNoticeButton);
        delete mNoticeButton;
    }
}

PlixAppBase* EndLevelScreen::AppBase() const
{
    return mApp ? mApp->GetAppBase() : nullptr;
}

void EndLevelScreen::AddedToManager(WidgetManager* manager)
{
    LevelScreen::AddedToManager(manager);
}

void EndLevelScreen::RemovedFromManager(WidgetManager* manager)
{
    LevelScreen::RemovedFromManager(manager);
    // Leaving the screen brings the music back.
    if (mApp)
        mApp->ResumeMusic();
}

float EndLevelScreen::GetServiceRating() const
{
    // Each customer counts its row's point value: two at 5 points and one at 3 give a sum of 13
    // over 3 rated customers, which CalcServiceRating turns into the rating.
    int sum = 0;
    for (int p = 0; p < 6; ++p)
        sum += p * static_cast<int>(mServiceGroups[p].size());
    return CalcServiceRating(sum, mCustomersRated);
}

void EndLevelScreen::CalcCustomerService()
{
    for (auto& group : mServiceGroups)
        group.clear();
    mMaxGroupSize = 0;
    mCustomersRated = 0;
    if (mBoard) {
        // Null entries are skipped and not counted, so mCustomersRated can be smaller than the
        // list.
        for (const auto& customer : mBoard->mCustomersDone) {
            if (!customer.get())
                continue;
            // Points outside 0..5 are clamped into the nearest row rather than dropped.
            int p = std::clamp(customer->mTipPoints, 0, 5);
            mServiceGroups[p].push_back(customer);
            ++mCustomersRated;
        }
    }
    // The longest row sets how wide DrawService makes the service panel.
    for (auto& group : mServiceGroups)
        mMaxGroupSize = std::max(mMaxGroupSize, static_cast<int>(group.size()));
    // The rating is truncated to whole stars and kept within 0..5: a rating of 3.8 shows 3 stars.
    mServiceStars = std::clamp(static_cast<int>(GetServiceRating()), 0, 5);
}

bool EndLevelScreen::CheckDoTrophyDialog()
{
    TrophyMgr* trophies = mApp ? mApp->GetTrophyMgr() : nullptr;
    if (!trophies || !mProfile || !mBoard)
        return false;
    bool won = mBoard->mLevelWon;
    // Trophies are checked for a won level in any mode but 1, and for a lost level only in mode 1.
    bool test = (won && mGameMode != 1) || (!won && mGameMode == 1);
    if (!test)
        return false;
    // Any trophies CheckTrophies leaves in newTrophies make the trophy notice replace the tip box.
    trophies->CheckTrophies(mProfile, mGameMode, gDebugCheckTrophies);
    return !trophies->newTrophies.empty();
}

void EndLevelScreen::Reset()
{
    // The buttons go below the screen first; SetState or MoveButtons brings them back when the
    // tally allows.
    MoveButtonsOffscreen();
    mNoticeButton->SetVisible(false);
    mTrophyPending = CheckDoTrophyDialog();
    mParticles->Clear();
    // The shown total starts at the take without bonus and the bonus line starts hidden; the badge
    // stage raises them later.
    mShownTotal = mMoneyTotal;
    mShownBonus = 0;
    mBonusAlpha = 0;
    mBonusLinePos = TPoint<float>(-1000.0f, -1000.0f);
    // Must follow the resets above, because the measuring draw fills fields such as mServiceRect
    // and may record the bonus line position.
    CalcDrawDimensions();
    if (mApp)
        mApp->ResumeMusic();
    // A won level plays the full tally from a 10-tick opening; a lost one slides the buttons in at
    // once and waits in the no-tally state before done.
    if (mBoard && mBoard->mLevelWon) {
        SetState(STATE_OPENING, 10);
    } else {
        MoveButtons(0);
        SetState(STATE_NO_TALLY, 1);
    }
    MarkDirty();
}

void EndLevelScreen::CalcDrawDimensions()
{
    // Draws once into a throwaway Graphics so that the positions Draw stores, such as mServiceRect
    // for the badge spot, hold values before the first real frame.
    Graphics measure;
    Draw(&measure);
}

void EndLevelScreen::SetState(int state, int ticks)
{
    // Every state change restarts the counter and sub-state; callers that only change the
    // sub-state set those fields themselves instead.
    mSubState = 0;
    mStateCount = 0;
    mStateTicks = ticks;
    mState = state;
    // The done state shows the notice button, brings the music back and slides the buttons in; the
    // money-and-rank state also resumes the music.
    if (state == STATE_DONE)
        mNoticeButton->SetVisible(true);
    if ((state == STATE_MONEY_AND_RANK || state == STATE_DONE) && mApp)
        mApp->ResumeMusic();
    if (state == STATE_DONE)
        MoveButtons(0);
    MarkDirty();
}

void EndLevelScreen::Update()
{
    DoUpdate();
    PlixAppBase* app = AppBase();
    // With cheats on, holding 'F' runs four extra steps per frame, so the tally runs five times as
    // fast.
    if (CheatEnabled() && app && app->mWidgetManager && app->mWidgetManager->mKeyDown[static_cast<int>('F')])
        for (int i = 0; i < 4; ++i)
            DoUpdate();
}

void EndLevelScreen::DoUpdate()
{
    // The base screen updates even while the application is inactive; particles, sounds, button
    // slides and the tally pause until it is active again.
    LevelScreen::Update();
    PlixAppBase* app = AppBase();
    if (app && !app->mActive)
        return;
    mParticles->Update();
    mSounds->Update();
    mButtonMover->Update();
    // Live particles keep the screen repainting even after the tally is done.
    if (!mParticles->mParticles.empty())
        MarkDirty();
    if (mState == STATE_DONE)
        return;
    // With mStateTicks 10, ticks 1 to 9 go to MidStateUpdate and the tenth causes the transition.
    ++mStateCount;
    if (mStateCount < mStateTicks)
        MidStateUpdate();
    else
        StateTransition();
}

void EndLevelScreen::MidStateUpdate()
{
    switch (mState) {
    case STATE_SALES:
    case STATE_BADGE:
    case STATE_MONEY_AND_RANK:
    case STATE_TROPHY: MarkDirty(); break;
    case STATE_SERVICE:
        // In the service state, sub-state 0 is the panel fading in and sub-states from 2 on pop
        // stars, so those repaint each tick and sub-state 1 does not.
        if (mSubState == 0 || mSubState > 1)
            MarkDirty();
        // On the first tick of each star sub-state the matching note plays: sub-state 2 sounds
        // star 1.
        if (mStateCount == 1 && mSubState >= 2)
            PlayStarSound(mSubState - 1);
        break;
    default: break;
    }
}

void EndLevelScreen::StateTransition()
{
    // Every transition repaints, since each one changes what Draw shows.
    MarkDirty();
    switch (mState) {
    case STATE_OPENING:
        SetState(STATE_SALES, 10);
        PlaySalesSound();
        break;
    case STATE_SALES: StateTransition_Sales(); break;
    case STATE_SERVICE: StateTransition_Service(); break;
    case STATE_BADGE: StateTransition_Badge(); break;
    case STATE_MONEY_AND_RANK: SetState_Trophy(); break;
    case STATE_TROPHY:
        // Sub-state 0 is the one-tick trophy pause; SetState_Trophy then starts the grow
        // animation, and once that ends the tally is done.
        if (mSubState == 0)
            SetState_Trophy();
        else
            SetState(STATE_DONE, 0);
        break;
    case STATE_NO_TALLY:
        // The no-tally state takes two steps: its first tick ends, then 20 more ticks pass before
        // done.
        if (mSubState == 0) {
            mSubState = 1;
            mStateCount = 0;
            mStateTicks = 20;
        } else {
            SetState(STATE_DONE, 0);
        }
        break;
    default: SetState(STATE_DONE, 0); break;
    }
}

void EndLevelScreen::StateTransition_Sales()
{
    // The sub-state is the last line DrawMoneyTotals shows: 0 sales, 1 tips, 2 power-up money, 3
    // bonus, 4 total. Each step keeps the 10 ticks set when the sales state began.
    ++mSubState;
    mStateCount = 0;
    // The power-up line is passed over when no such money was earned, so the steps run 0, 1, 4
    // instead of 0, 1, 2, 4.
    if (mSubState == 2 && mPowerupMoney == 0)
        ++mSubState;
    // The bonus line is never revealed here; it appears during the badge stage.
    if (mSubState == 3)
        ++mSubState;
    // After the total line the service panel fades in over 20 ticks.
    if (mSubState > 4) {
        SetState(STATE_SERVICE, 20);
        return;
    }
    PlaySalesSound();
}

void EndLevelScreen::StateTransition_Service()
{
    // After the 20-tick fade of sub-state 0, stars are revealed one per 12-tick sub-state:
    // sub-state 2 shows one star.
    mStateCount = 0;
    if (mSubState == 0) {
        mSubState = 2;
        mStateTicks = 12;
        return;
    }
    // With 3 stars the sub-states run 2, 3, 4; at the end of 4 the sub-state becomes 5 and the
    // badge stage starts at once. With 0 stars sub-state 2 shows no star for its 12 ticks and then
    // moves on.
    if (mSubState - 1 < mServiceStars) {
        ++mSubState;
        mStateTicks = 12;
    } else if (mSubState - 1 == mServiceStars) {
        ++mSubState;
    }
    if (mSubState - 1 > mServiceStars)
        SetState_Badge();
}

void EndLevelScreen::SetState_Badge()
{
    bool badge = false;
    // Mode 1 has no badges; mode 2 shows one only for a perfect result.
    if (mGameMode == 1) {
        SetState_MoneyAndRank();
        return;
    }
    if (mGameMode == 2) {
        badge = mPerfect;
    } else {
        // Outside modes 1 and 2, a missed goal ends the tally here, so neither the money-and-rank
        // box nor a trophy appears.
        if (!mGoalMet) {
            SetState(STATE_DONE, 0);
            return;
        }
        badge = true;
    }
    if (!badge) {
        SetState_MoneyAndRank();
        return;
    }
    // The money lines are reset so the badge starts with the bonus hidden and the total without
    // it.
    mShownTotal = mMoneyTotal;
    mShownBonus = 0;
    mBonusAlpha = 0;
    SetState(STATE_BADGE, 150);
    // Called right away so the first badge appears on the state's first tick instead of after 150
    // ticks.
    StateTransition_Badge();
}

void EndLevelScreen::StateTransition_Badge()
{
    ++mSubState;
    mStateCount = 0;
    mStateTicks = 150;
    int kind = 0;
    // Only sub-state 1 makes a badge, perfect taking precedence over expert; the next step, or a
    // result that is neither, moves on to money and rank, so at most one badge shows per run.
    if (mSubState == 1 && mPerfect)
        kind = BadgeParticle::PERFECT;
    else if (mSubState == 1 && mExpert)
        kind = BadgeParticle::EXPERT;
    if (kind == 0) {
        SetState_MoneyAndRank();
        return;
    }
    if (gEndLevelPlaySound)
        mSounds->AddSound(SOUND_HAPPY_POWERUP, 5);
    auto* badge = new BadgeParticle(this, kind, mBonus);
    // If a mini badge from an earlier run is still alive, it gets DoMini and the new badge starts
    // with its age at -10.
    if (auto* earlier = dynamic_cast<BadgeParticle*>(mParticles->GetByType(PARTICLE_MINI_BADGE))) {
        earlier->DoMini(mParticles.get());
        badge->age = -10;
    }
    mParticles->AddParticle(badge);
}

void EndLevelScreen::SetState_MoneyAndRank()
{
    // The buttons rise over the same 20 ticks in which DrawMoneyAndRank slides the side boxes out
    // from behind the money panel.
    MoveButtons(20);
    SetState(STATE_MONEY_AND_RANK, 20);
}

// Called three times in a row when a trophy is pending: first it enters the trophy state for one
// tick at sub-state 0, then it starts the 20-tick grow with a sound, and StateTransition then ends
// the tally.
void EndLevelScreen::SetState_Trophy()
{
    if (!mTrophyPending) {
        SetState(STATE_DONE, 0);
        return;
    }
    if (mState != STATE_TROPHY) {
        SetState(STATE_TROPHY, 1);
        return;
    }
    if (gEndLevelPlaySound) {
        SoundObject sound;
        sound.soundId = SOUND_HAPPY_POWERUP;
        // The trophy sound has pitch 1 after a perfect or goal-meeting level and pitch 0
        // otherwise.
        sound.pitch = (mPerfect || mGoalMet) ? 1.0f : 0.0f;
        mSounds->AddSound(sound);
    }
    ++mSubState;
    mStateTicks = 20;
    mStateCount = 0;
}

void EndLevelScreen::PlaySalesSound()
{
    if (!gEndLevelPlaySound)
        return;
    SoundObject sound;
    sound.soundId = SOUND_NEW_MACHINE;
    sound.pitch = -16.0f;
    mSounds->AddSound(sound);
}

void EndLevelScreen::PlayStarSound(int star)
{
    // No sound for a star outside 1..5 or above the stars earned.
    if (!gEndLevelPlaySound || mServiceStars < std::max(star, 1) || star < 1 || star > 5)
        return;
    // Pitches rise with each star, from -16 for star 1 to 0 for star 5.
    static const float kPitch[5] = {-16.0f, -12.0f, -9.0f, -4.0f, 0.0f};
    SoundObject sound;
    sound.soundId = SOUND_NEW_MACHINE;
    sound.pitch = kPitch[star - 1];
    mSounds->AddSound(sound);
}

void EndLevelScreen::FinishTally()
{
    // Run the machine to its end without the skipped sounds: state 9, or the
    // trophy state when a trophy is pending and the way passes it. The
    // machine advances regardless of the application's active flag here, and
    // the steps are capped.
    bool oldSound = gEndLevelPlaySound;
    gEndLevelPlaySound = false;
    for (int guard = 0; guard < 10000 && mState != STATE_DONE; ++guard) {
        // When a trophy is pending the run stops at the trophy state, so its grow animation still
        // plays at normal pace through DoUpdate.
        if (mTrophyPending && mState == STATE_TROPHY)
            break;
        mParticles->Update();
        mButtonMover->Update();
        ++mStateCount;
        if (mStateCount < mStateTicks)
            MidStateUpdate();
        else
            StateTransition();
    }
    (void)oldSound;
    gEndLevelPlaySound = true;
    MarkDirty();
}

void EndLevelScreen::MouseDown(int /*x*/, int /*y*/, int /*button*/, int /*count*/)
{
    // A click anywhere skips the tally, except once it is done or while the pending trophy is
    // showing.
    if (mState != STATE_DONE && !(mTrophyPending && mState == STATE_TROPHY))
        FinishTally();
}

void EndLevelScreen::InitButtons()
{
    bool modes = mGameMode == 1 || mGameMode == 2;
    bool won = mBoard && mBoard->mLevelWon;
    mButtonLeft->mLabel = StrLookup(461);
    mButtonCenter->mLabel = StrLookup(modes ? 457 : 456);
    // The right button's text depends on mode, win and goal; the string ids are chosen here and
    // looked up in the string table.
    mButtonRight->mLabel = StrLookup(modes && won ? 459 : (IsAdventure() && mGoalMet && won) ? 458 : 460);
    // While a story is due only the centre button shows, relabelled; ButtonDepress sends it to the
    // story or the credits.
    bool story = mStoryToShow >= 0;
    mButtonLeft->SetVisible(!story);
    mButtonRight->SetVisible(!story);
    if (story)
        mButtonCenter->mLabel = StrLookup(462);
    LevelScreen::InitButtons();
    // The first layout records the buttons' home height before anything moves them below the
    // screen; MoveButtons slides them back to it.
    if (mButtonY < 0)
        mButtonY = mButtonLeft->mY;
    // During the tally the buttons stay below the screen until SetState or SetState_MoneyAndRank
    // brings them in.
    if (mState != STATE_NO_TALLY && mState != STATE_DONE)
        MoveButtonsOffscreen();
}

void EndLevelScreen::MoveButtons(int ticks)
{
    // Does nothing until InitButtons has recorded the home height.
    if (mButtonY < 0)
        return;
    // A negative tick count means 20 ticks; 0 means the buttons jump to place.
    int t = ticks < 0 ? 20 : ticks;
    for (DialogButton* b : {mButtonLeft, mButtonCenter, mButtonRight})
        mButtonMover->AddWidget(b, b->mX, mButtonY, t, 0);
}

void EndLevelScreen::MoveButtonsOffscreen()
{
    for (DialogButton* b : {mButtonLeft, mButtonCenter, mButtonRight}) {
        mButtonMover->RemoveWidget(b);
        // y 600 is the bottom edge of the 800 by 600 layout, so the buttons sit just out of sight;
        // each is first taken from the mover so no running slide pulls it back.
        b->Resize(b->mX, 600, b->mWidth, b->mHeight);
    }
}

void EndLevelScreen::ButtonDepress(int id)
{
    switch (id) {
    case ID_NEXT: DoNextLevel(); break;
    case ID_MAIN_MENU:
        if (mApp)
            mApp->ShowMainMenu();
        break;
    case ID_CENTRE:
        if (!mApp)
            break;
        // Modes 1 and 2 return to the mode screen, told whether it was mode 1.
        if (mGameMode == 1 || mGameMode == 2)
            mApp->ShowModeScreen(mGameMode == 1);
        else if (mStoryToShow < 0)
            mApp->ShowMapScreen(false, -1);
        else if (!mProfile || mProfile->mStoryIndex == 0)
            mApp->ShowStoryScreen(mStoryToShow, false);
        else
            mApp->ShowCreditsScreen(false);
        break;
    case ID_NOTICE:
        // A pending trophy opens the dialog; otherwise the notice plays one of three beeps, each
        // with a one-in-three chance.
        if (mTrophyPending)
            ShowTrophyDialog(TPoint<int>(mNoticeButton->mX + mNoticeButton->mWidth / 2,
                                         mNoticeButton->mY + mNoticeButton->mHeight / 2));
        else
            PlaySound(Rand() % 3 == 0 ? SOUND_DUDIZIZUD_BEEP
                                      : (Rand() % 2 == 0 ? SOUND_DUDIZIZUD_BEEP2 : SOUND_DUDIZIZUD_BEEP3));
        break;
    default: break;
    }
}

void EndLevelScreen::ShowTrophyDialog(TPoint<int> /*from*/)
{
    PlixAppBase* app = AppBase();
    if (!app)
        return;
    PlaySound(SOUND_RIGHTCLICK_COMPLETE);
    auto* dialog = new TrophyDialog(mProfile ? mProfile->mStoryIndex : 0, 0, mApp->GetTrophyMgr());
    dialog->mDialogListener = this;
    // The dialog is centred across the screen width and within the 600-high layout, and gets the
    // keyboard focus.
    dialog->Resize((ScreenWidth() - dialog->mWidth) / 2, (600 - dialog->mHeight) / 2, dialog->mWidth,
                   dialog->mHeight);
    app->AddDialog(TROPHY_DIALOG_ID, dialog);
    app->mWidgetManager->SetFocus(dialog);
    dialog->ZoomOn();
}

void EndLevelScreen::DialogButtonDepress(int dialogId, int /*buttonId*/)
{
    // Whatever button was pressed, the reporting dialog is closed.
    if (PlixAppBase* app = AppBase())
        app->KillDialog(dialogId);
}

void EndLevelScreen::DoLevelUp()
{
    if (!mProfile || !mBoard)
        return;
    int level = GetProfileLevel(mProfile);
    if (mGameMode == 0) {
        // Mode 0 records the service rating from the board's own point total and customer count,
        // not from the rows shown here.
        mProfile->SetLevelService(level, CalcServiceRating(mBoard->mPointsTotal, mBoard->mCustomersInLevel));
        if (mExpert)
            mProfile->SetGotExpert(level);
        // A non-zero result from SetLevelMoney marks the score as a new record for this level.
        mNewRecord = mProfile->SetLevelMoney(level, mBoard->mScore) != 0;
        mProfile->mPlayLevel = level + 1;
        // Reaching a level beyond the profile's maximum raises that maximum and marks the level as
        // new.
        if (level + 1 > mProfile->GetCurMaxLevel()) {
            mNewMaxLevel = true;
            mProfile->SetCurMaxLevel(level + 1);
        }
    }
    // A full tip meter is recorded against the profile's level as it stands after the step above.
    if (IsAdventure() && mBoard->mTipMeter.get() && mBoard->mTipMeter->GetPercentFull() >= 1.0f)
        mProfile->SetTipMeterFullLevel(GetProfileLevel(mProfile));
    if (mGameMode == 0) {
        if (HighScoreMgr* scores = mApp ? mApp->GetHighScoreMgr() : nullptr)
            scores->SubmitStoryScore(mProfile);
    }
    if (IsAdventure())
        mProfile->SaveIfDirty();
    if (mGameMode == 0) {
        int newLevel = GetProfileLevel(mProfile);
        // A story comes after each fifteenth level newly reached: reaching level 30 gives story 2.
        // Outside the first story only story 8, at level 120, is shown.
        if (newLevel % 15 == 0 && mNewMaxLevel) {
            if (mProfile->mStoryIndex == 0 || newLevel / 15 == 8)
                mStoryToShow = newLevel / 15;
            if (mProfile->mStoryIndex == 0)
                mProfile->SetShowStory(true);
        }
    } else if (mGameMode == 2) {
        // In mode 2 the profile counts another relax round for this restaurant, with the board's
        // tick count.
        mProfile->IncRelaxRound(mBoard->mRestaurant, mBoard->mTickCount);
    }
}

void EndLevelScreen::DoNextLevel()
{
    if (!mApp)
        return;
    bool won = mBoard && mBoard->mLevelWon;
    switch (mGameMode) {
    case 0:
        // In mode 0 a win that leads to a level divisible by 3 opens the map; otherwise the next
        // level's start screen.
        if (won && mProfile && GetProfileLevel(mProfile) % 3 == 0)
            mApp->ShowMapScreen(false, 0);
        else
            mApp->ShowBeginLevelScreen();
        break;
    case 1:
    case 2:
        // A lost mode 1 round clears the saved mode state and starts a fresh board.
        if (mGameMode == 1 && !won) {
            if (mProfile)
                mProfile->ClearModeState();
            mApp->ShowBoard(nullptr);
        } else if (mProfile && mProfile->mModeMeal == 3) {
            if (mBoard) {
                ++mBoard->mRound;
                mBoard->CopyModeSettingsToProfile();
            }
            mApp->ShowBoard(nullptr);
        } else if (mBoard) {
            // Otherwise the same board goes on to its next round; the screen clears mOwnsBoard and
            // mBoard before handing it over, so it stops referring to that board.
            mOwnsBoard = false;
            if (mGameMode == 2)
                mBoard->StartNextRelaxRound();
            else
                mBoard->StartNextChallengeRound();
            Board* board = mBoard;
            mBoard = nullptr;
            mApp->ShowBoard(board);
        }
        break;
    default: {
        LevelParser* parser = mApp->GetLevelParser();
        int level = GetProfileLevel(mProfile);
        LevelSettings* here = parser ? parser->GetLevelByIndex(level) : nullptr;
        // In other modes the play level is set back to the board's level number, so the same level
        // is played again, unless the profile's level is a mode-3 level.
        if (mProfile && mBoard && mBoard->mLevelSettings && !(here && here->mMode == 3))
            mProfile->mPlayLevel = mBoard->mLevelSettings->mLevelNum;
        mApp->ShowBoard(nullptr);
        break;
    }
    }
}

void EndLevelScreen::CalcDudiziZudTip(bool force)
{
    if (!mProfile)
        return;
    // Levels 15 and 90 always show tip 20 unless the call is forced.
    if (!force && (mLevelPlayed == 15 || mLevelPlayed == 90)) {
        mDudiziZudTip = 20;
        return;
    }
    int start = mProfile->mExtraCount;
    // The scan starts at the profile's saved counter, limited to 0..21; any other value starts
    // from 0.
    if (start < 0 || start > 21)
        start = 0;
    int chosen = -1;
    bool firstStory = mProfile->mStoryIndex == 0;
    // A non-zero special-draw setting is what allows tips that require "scroll".
    int special = mBoard && mBoard->mLevelSettings ? mBoard->mLevelSettings->mSpecialDraw : 0;
    // Takes the first tip from the start index whose requirement is met; the scan goes up to 21
    // and does not wrap to lower indices. In mode 3 the start index is taken as it is.
    for (int n = start; n <= 21 && chosen < 0; ++n) {
        if (mGameMode == 3) {
            chosen = n;
            break;
        }
        std::string req = StrGetParamByName(507 + n, "req");
        // A tip with no requirement always qualifies.
        if (req.empty()) {
            chosen = n;
        } else if (req[0] != '@') {
            // A plain requirement names an item; the tip qualifies when the item chooser finds
            // that item for this profile.
            int id = gItemChooser.GetInfoIdByStrName(req);
            if (id >= 0 && gItemChooser.HasChooseId(id, mProfile, 100000))
                chosen = n;
        } else {
            std::string word = req.substr(1);
            for (char& c : word)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Words after '@' are compared in lower case: "adv" needs mode 0, "story" mode 0 in
            // the first story, "expert" mode 0 after it.
            if (word == "adv") {
                if (mGameMode == 0)
                    chosen = n;
            } else if (word == "story") {
                if (mGameMode == 0 && firstStory)
                    chosen = n;
            } else if (word == "expert") {
                if (mGameMode == 0 && !firstStory)
                    chosen = n;
            } else if (word == "scroll") {
                if (special != 0)
                    chosen = n;
            } else {
                // Any other word is read as a level number; in the first story's mode 0 the tip
                // waits until that level is played, so "@20" is passed over on level 12 and taken
                // on level 20. Outside that case, or for a number below 1, it always qualifies.
                int m = atoi(word.c_str());
                if (mGameMode != 0 || !firstStory || m < 1 || m <= mLevelPlayed)
                    chosen = n;
            }
        }
    }
    // When nothing qualifies, tip 0 shows and the next scan starts at 1; otherwise the next scan
    // starts after the chosen tip, so tips rotate from screen to screen.
    if (chosen < 0) {
        mDudiziZudTip = 0;
        mProfile->mExtraCount = 1;
    } else {
        mDudiziZudTip = chosen;
        mProfile->mExtraCount = chosen + 1;
    }
    mProfile->mDirty = true;
}

void EndLevelScreen::EnforceCustomerService()
{
    if (!mBoard)
        return;
    const int n = static_cast<int>(mBoard->mCustomersDone.size());
    int total = 0;
    int i = 0;
    for (const auto& done : mBoard->mCustomersDone) {
        Customer* customer = done.get();
        // The position counts null entries too, so the two-thirds split follows the list order.
        ++i;
        if (!customer)
            continue;
        // Perfect gives everyone 5 points; expert gives 5 to the first two thirds and 4 to the
        // rest, so with 9 customers 6 get 5 and 3 get 4; otherwise points are random from 0 to 5.
        if (mPerfect)
            customer->mTipPoints = 5;
        else if (mExpert)
            customer->mTipPoints = i <= n * 2 / 3 ? 5 : 4;
        else
            customer->mTipPoints = Rand() % 6;
        total += customer->mTipPoints;
    }
    // The board's point total is rebuilt to match, as DoLevelUp reads it.
    mBoard->mPointsTotal = total;
}

void EndLevelScreen::PretendResult(char result, bool replay)
{
    // Each letter implies the ones below it: 'p' is perfect, expert and goal met, 'e' expert and
    // goal met, 'g' only the goal, and any other letter none.
    mPerfect = result == 'p';
    mExpert = mPerfect || result == 'e';
    mGoalMet = mExpert || result == 'g';
    if (mBoard)
        mBoard->mLevelWon = mGoalMet;
    // The bonus is fixed at 100 here and is not added to the board's score.
    mBonus = mExpert ? 100 : 0;
    EnforceCustomerService();
    CalcCustomerService();
    // 'z' keeps the stars worked out from the rewritten points; the other letters force 5, 4 or 3
    // stars.
    if (result != 'z')
        mServiceStars = mPerfect ? 5 : mExpert ? 4 : 3;
    InitButtons();
    CalcDrawDimensions();
    // Replay plays the win or fail sound and restarts the tally; otherwise it jumps straight to
    // the badge stage.
    if (replay) {
        if (PlixAppBase* app = AppBase())
            app->PlaySample(mGoalMet ? SOUND_LEVELCOMPLETE : SOUND_LEVELFAIL);
        Reset();
    } else {
        SetState_Badge();
    }
}

void EndLevelScreen::KeyChar(char key)
{
    if (!CheatEnabled())
        return;
    // Digits force that many stars and restart the service stage with its 20-tick fade.
    if (key >= '0' && key <= '5') {
        mServiceStars = key - '0';
        SetState(STATE_SERVICE, 20);
    } else if (key == '$') {
        // Toggles a 60 power-up amount and recomputes the total so the power-up line can be tried
        // both ways.
        mPowerupMoney = mPowerupMoney ? 0 : 60;
        mMoneyTotal = mSales + mTips + mPowerupMoney;
        MarkDirty();
    } else if (key == 'b') {
        SetState_Badge();
    } else if (std::strchr("egpzEGPZ", key) != nullptr) {
        PretendResult(static_cast<char>(std::tolower(static_cast<unsigned char>(key))),
                      std::isupper(static_cast<unsigned char>(key)) != 0);
    } else if (key == 'c') {
        CalcDudiziZudTip(true);
        MarkDirty();
    } else if (key == 'd') {
        Reset();
    } else if (key == 's') {
        CalcCustomerService();
        Reset();
    } else if (key == 't') {
        gDebugCheckTrophies = !gDebugCheckTrophies;
        Reset();
        FinishTally();
    } else if (key == 'r') {
        // Replaying a won mode 0 level steps the play level back, since DoLevelUp already moved it
        // on.
        if (mGameMode == 0 && mBoard && mBoard->mLevelWon && mProfile && mProfile->mPlayLevel > 0)
            --mProfile->mPlayLevel;
        if (mApp)
            mApp->ShowBoard(nullptr);
    }
}

// ---------------------------------------------------------------------------
// Drawing

TRect<int> EndLevelScreen::GetMoneyTotalsRect()
{
    // The money panel is 300 wide and centred in the 800-wide layout, starting at x 250.
    return TRect<int>((800 - 300) / 2, 95, 300, 190);
}

TRect<int> EndLevelScreen::GetMoneyAndRankRect()
{
    // The money-and-rank box sits 40 from the right edge at x 580, the same size as the tip box on
    // the left at x 40, so the two mirror each other.
    return TRect<int>(800 - 220, 120, 180, 140);
}

TRect<int> EndLevelScreen::GetTipRect()
{
    return TRect<int>(40, 120, 180, 140);
}

TPoint<int> EndLevelScreen::GetBadgeSpot() const
{
    // The bottom-right corner of the service panel as DrawService last laid it out.
    return TPoint<int>(mServiceRect.mX + mServiceRect.mWidth, mServiceRect.mY + mServiceRect.mHeight);
}

TPoint<int> EndLevelScreen::GetMoneyCounterPos() const
{
    // Once DrawMoneyTotals has recorded the bonus line, its position is used; before that a spot
    // in the value column, 59% across and 140 down the money panel, stands in.
    if (mBonusLinePos.mX > -1000.0f)
        return TPoint<int>(static_cast<int>(mBonusLinePos.mX), static_cast<int>(mBonusLinePos.mY));
    TRect<int> r = GetMoneyTotalsRect();
    return TPoint<int>(r.mX + r.mWidth * 59 / 100, r.mY + 140);
}

Font* EndLevelScreen::GetMoneyFont() const
{
    return mMoneyFont ? mMoneyFont.get() : FONT_LABEL;
}

void EndLevelScreen::Draw(Graphics* g)
{
    // Panels are drawn first and particles last, so badges appear over the boxes.
    LevelScreen::Draw(g);
    DrawBackground(g);
    if (IsAdventure())
        DrawDayTitle(g);
    else
        DrawRound(g);
    if (IsAdventure())
        DrawEndDayGoal(g);
    else if (mGameMode == 2)
        DrawDayGoal(g, 255);
    DrawPrevRecord(g);
    DrawMoneyAndRank(g);
    DrawMoneyTotals(g);
    DrawService(g);
    // Colourising is turned off before the particles, since an earlier panel may have left it on.
    g->SetColorizeImages(false);
    mParticles->Draw(g);
}

void EndLevelScreen::DrawRound(Graphics* g)
{
    // The title names the meal and the round counted from 1.
    DrawTitle(g, StrSub(468 + mMeal, IntToString(mRound + 1)));
    int restaurant = mBoard ? mBoard->mRestaurant : 0;
    std::string line = StrSub(mGameMode == 1 ? 471 : 472, StrLookup(528 + restaurant));
    if (!line.empty() && FONT_SMALL) {
        g->SetFont(FONT_SMALL);
        g->SetColor(Color(232, 232, 231));
        DrawCenteredString(g, line, ScreenWidth() / 2, 75);
    }
}

void EndLevelScreen::DrawEndDayGoal(Graphics* g)
{
    DrawDayGoal(g, 255);
    // The checkmark shows beside the goal only from the service stage on, and only when the goal
    // was met.
    if (mState >= STATE_SERVICE && mGoalMet && IMAGE_LS_CHECKMARK && FONT_MEDIUM) {
        Image* check = IMAGE_LS_CHECKMARK;
        int cx = mGoalRight + 5 + check->GetWidth() / 2;
        int cy = mGoalValueY - FONT_MEDIUM->GetAscent() + 6 + FONT_MEDIUM->GetHeight() / 2;
        g->DrawImage(check, cx - check->GetWidth() / 2, cy - check->GetHeight() / 2);
    }
}

void EndLevelScreen::DrawMoneyTotals(Graphics* g)
{
    if (mState < STATE_SALES)
        return;
    // Outside the sales state all five lines show at full strength; during it the sub-state is the
    // last line shown.
    int lastLine = 4;
    int fadeAlpha = 255;
    if (mState == STATE_SALES) {
        lastLine = mSubState;
        // The newest line fades in over the state's ticks: at tick 5 of 10 its alpha is 127.
        fadeAlpha = mStateTicks > 0 ? std::min(mStateCount * 255 / mStateTicks, 255) : 255;
    }
    TRect<int> box = GetMoneyTotalsRect();
    // The panel itself fades in during sub-state 0, and its heading waits until it is opaque.
    int boxAlpha = mState == STATE_SALES && mSubState == 0 ? fadeAlpha : 255;
    g->PushState();
    if (boxAlpha < 255) {
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, boxAlpha));
    }
    DrawCheckerBox(g, box);
    g->PopState();
    Font* titleFont = mTitleFont ? mTitleFont.get() : FONT_LABEL;
    bool won = mBoard && mBoard->mLevelWon;
    if (boxAlpha == 255 && titleFont) {
        int heading = mGameMode == 2 || (mGameMode == 1 && won) ? 489 : mGameMode == 1 ? 490 : mGoalMet ? 487 : 488;
        g->SetFont(titleFont);
        g->SetColor(Color(182, 42, 44));
        DrawCenteredString(g, StrLookup(heading), box.mX + box.mWidth / 2, box.mY + 44);
    }
    Font* font = FONT_MEDIUM;
    if (!font)
        return;
    struct Line {
        int label;
        int value;
        Font* font;
    };
    const Line lines[5] = {{499, mSales, FONT_MEDIUM},
                           {500, mTips, FONT_MEDIUM},
                           {501, mPowerupMoney, FONT_MEDIUM},
                           {502, mShownBonus, FONT_MEDIUM},
                           {503, mShownTotal, FONT_LABEL ? FONT_LABEL : FONT_MEDIUM}};
    // Values start 59% across the panel, 177 pixels in for a 300-wide panel; labels start 30
    // pixels before that, less the widest label, so they share one left edge.
    int valueX = box.mX + static_cast<int>(0.59 * box.mWidth);
    int widest = 0;
    for (const Line& l : lines)
        widest = std::max(widest, Width(l.font, StrLookup(l.label)));
    int labelX = valueX - 30 - widest;
    int y = box.mY + 56 + font->GetAscent();
    for (int i = 0; i < 5; ++i) {
        const Line& l = lines[i];
        // The power-up line shows only when that money was earned, and the bonus line only once
        // mBonusAlpha rises above 0.
        if (i == 2 && mPowerupMoney == 0)
            continue;
        if (i == 3 && mBonusAlpha <= 0)
            continue;
        if (i > lastLine)
            break;
        int a = i == lastLine && mState == STATE_SALES ? fadeAlpha : 255;
        if (i == 3)
            a = std::min(a, mBonusAlpha);
        int lx = labelX;
        if (i == 2 && IMAGE_POWERUP_MONEY) {
            // The coin is drawn at the height of the line's letters: at its
            // full size it covered the line above and pushed its word into
            // the money.
            Image* icon = IMAGE_POWERUP_MONEY;
            const TRect<int> cel = icon->GetCelRect(std::min(14, icon->GetNumCels() - 1));
            const TRect<int> spot = GetCoinIconRect(cel, l.font, lx, y);
            g->DrawImage(icon, spot, cel);
            lx += spot.mWidth + 4;
        }
        g->SetFont(l.font);
        g->SetColor(Color(73, 71, 68, a));
        g->DrawString(StrLookup(l.label), lx, y);
        g->SetColor(Color(182, 42, 44, a));
        g->DrawString(GetMoneyString(l.value, true), valueX, y);
        // The bonus line's position is recorded once, the first time it is drawn;
        // GetMoneyCounterPos uses it from then on.
        if (i == 3 && mBonusLinePos.mX <= -1000.0f)
            mBonusLinePos = TPoint<float>(static_cast<float>(valueX + 10), static_cast<float>(y + 5));
        // Each step adds this line's descent and a gap of 2, or 4 after the bonus, then the next
        // line's ascent, so the total line in its own font gets its own spacing.
        y += l.font->GetDescent() + (i == 3 ? 4 : 2);
        if (i + 1 < 5)
            y += lines[i + 1].font->GetAscent();
    }
}

void EndLevelScreen::DrawService(Graphics* g)
{
    if (mState < STATE_SERVICE)
        return;
    int W = ScreenWidth();
    // The panel fades in over sub-state 0 of the service state and is solid afterwards.
    int a = mState == STATE_SERVICE && mSubState == 0 && mStateTicks > 0 ? mStateCount * 255 / mStateTicks : 255;
    Image* starMedium = IMAGE_LS_STAR_MEDIUM;
    Image* icon = IMAGE_LS_CUSTOMERS_ICON;
    int starW = starMedium ? starMedium->GetWidth() : 16;
    // The left column fits five stars, or the zero-point label with its icon, whichever is wider,
    // plus 32.
    int L = std::max(5 * starW - 2, Width(FONT_SMALL, StrLookup(504)) + (icon ? icon->GetWidth() : 0) + 4) + 32;
    int n = mMaxGroupSize;
    // Each customer takes 21 pixels. When that is too wide for the screen less 32, the number
    // shown per row is cut by the excess in 21-pixel steps rounded up, plus 2: on an 800-wide
    // screen with a 120 column and 40 customers in the longest row, the width 1002 is 234 too
    // wide, so 14 are cut and 26 shown.
    int width = L + 21 * n + 42;
    if (width > W - 32) {
        int excess = width - (W - 32);
        n -= (excess + 20) / 21 + 2;
        width = W - 32;
    }
    // A minimum width from StrIntLookup can widen the panel; the left column takes that growth
    // only up to 150.
    int minWidth = StrIntLookup(129280);
    if (minWidth > width) {
        int grow = minWidth - width;
        width = minWidth;
        if (L < 150)
            L = std::min(L + grow, 150);
    }
    mServiceRect = TRect<int>((W - width) / 2, 295, width, 250);
    TRect<int> box = mServiceRect;
    g->PushState();
    if (a < 255) {
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, a));
    }
    DrawCheckerBox(g, box);
    Image* slot = IMAGE_LS_SERVICE_SLOT;
    int rowH = (slot ? slot->GetHeight() : 24) + 1;
    int y = 327;
    // Rows run from 5 points at the top down to 0, starting at y 327, one slot height plus 1
    // apart.
    for (int p = 5; p >= 0; --p, y += rowH) {
        int right = box.mX + L - 2;
        // Stars are laid right to left from the column's right edge, each overlapping the previous
        // by a pixel.
        if (p >= 1 && starMedium) {
            for (int s = 0; s < p; ++s) {
                int x = right - (s + 1) * (starW - 1);
                g->DrawImage(starMedium, x, y + (rowH - starMedium->GetHeight()) / 2);
            }
        } else if (p == 0 && FONT_SMALL) {
            g->SetFont(FONT_SMALL);
            g->SetColor(Color(128, 0, 0, a));
            std::string label = StrLookup(504);
            int lw = Width(FONT_SMALL, label);
            int ty = y + (rowH + FONT_SMALL->GetAscent()) / 2 - 1;
            g->DrawString(label, right - lw, ty);
            if (icon)
                g->DrawImage(icon, right - lw - 4 - icon->GetWidth(), y + (rowH - icon->GetHeight()) / 2);
        }
        const auto& group = mServiceGroups[p];
        int count = static_cast<int>(group.size());
        // A row with more customers than the cap shows the cap and a "...+k" count after them.
        int shown = n <= 0 ? count : std::min(count, n);
        int slotX = box.mX + L;
        // The slot is at least wide enough for its customers and otherwise stretches to 32 short
        // of the panel's right edge.
        int slotW = std::max(21 * shown + 10, box.mX + box.mWidth - slotX - 32);
        if (slot && count == 0) {
            g->PushState();
            g->SetColorizeImages(true);
            g->SetColor(Color(255, 255, 255, kEmptySlotAlpha * a / 255));
            g->DrawImageBox(TRect<int>(slotX, y, slotW, rowH - 1), slot);
            g->PopState();
        } else if (slot) {
            g->DrawImageBox(TRect<int>(slotX, y, slotW, rowH - 1), slot);
        }
        if (Image* micro = IMAGE_CUSTOMERS_MICRO) {
            for (int i = 0; i < shown; ++i) {
                int cel = group[i]->GetImageNumForMiniDisp();
                TRect<int> r = micro->GetCelRect(std::clamp(cel, 0, std::max(micro->GetNumCels() - 1, 0)));
                g->DrawImage(micro, slotX + 5 + 21 * i, y + rowH - 2 - r.mHeight, r);
            }
        }
        if (shown < count && FONT_SMALL) {
            g->SetFont(FONT_SMALL);
            g->SetColor(Color(73, 71, 68, a));
            g->DrawString(StrFormat("...+%d", count - shown), slotX + 21 * shown + 14,
                          y + (rowH + FONT_SMALL->GetAscent()) / 2 - 1);
        }
    }
    g->PopState();
    // The rating line appears only once the first star sub-state begins.
    if (mState == STATE_SERVICE && mSubState < 2)
        return;
    Font* ratingFont = mRatingFont ? mRatingFont.get() : FONT_MEDIUM;
    Image* big = IMAGE_LS_STAR_BIG;
    if (!ratingFont)
        return;
    int stars = mServiceStars;
    int newest = -1;
    // While stars are being revealed, the count is the sub-state less 1, never above the earned
    // stars, and the newest one is animated.
    if (mState == STATE_SERVICE) {
        stars = std::min(mSubState - 1, mServiceStars);
        newest = stars - 1;
    }
    std::string label = StrLookup(505);
    int starStep = big ? big->GetWidth() - 2 : 0;
    // The line keeps room for all five stars: the ones not earned stand as faint
    // places, so that a rating of none reads as an empty row of stars, not as a
    // label with nothing after it, and earned stars land on places already there.
    int lineWidth = Width(ratingFont, label) + 8 + kRatingStarPlaces * starStep + 20;
    int x = box.mX + (box.mWidth - lineWidth) / 2;
    // After a perfect or expert result the line keeps at least 90 pixels clear at the panel's
    // right and stays at least 24 from its left.
    if (mPerfect || mExpert)
        x = std::max(std::min(x, box.mX + box.mWidth - 90 - lineWidth), box.mX + 24);
    int lineY = y + 9;
    // Without a copy of its own (no outline font loaded) this is the shared
    // medium font: its layers are given back.
    FontLayerColorScope layers(ratingFont);
    ratingFont->SetLayerColor("outline", Color(160, 0, 0, a));
    g->SetFont(ratingFont);
    g->SetColor(Color(255, 255, 255, a));
    // The label stands in the middle of the stars' height, not along their tops.
    int labelTop = lineY + (big ? std::max(0, (big->GetHeight() - ratingFont->GetHeight()) / 2) : 0);
    // The label's baseline follows from its top, centred against the big star's height.
    g->DrawString(label, x, labelTop + ratingFont->GetAscent());
    int sx = x + Width(ratingFont, label) + 8;
    if (big) {
        g->PushState();
        g->SetColorizeImages(true);
        g->SetColor(Color(kEmptyStarShade.mRed, kEmptyStarShade.mGreen, kEmptyStarShade.mBlue,
                          kEmptyStarShade.mAlpha * a / 255));
        // Empty places are drawn first, from the earned count up to five, so earned stars later
        // land on them.
        for (int s = stars; s < kRatingStarPlaces; ++s)
            g->DrawImage(big, sx + s * starStep, lineY);
        g->PopState();
    }
    for (int s = 0; big && s < stars; ++s, sx += starStep) {
        // The newest star scales from 0.1 to 1.2 over the first three quarters of its ticks, then
        // settles to 1.0.
        if (s == newest) {
            float scale = LinearRampF(mStateCount, 0.1f, 1.2f, 1.0f, static_cast<int>(0.75 * mStateTicks),
                                      mStateTicks - static_cast<int>(0.75 * mStateTicks));
            Transform t;
            t.Scale(scale, scale);
            g->DrawImageTransformF(big, t, sx + big->GetWidth() / 2.0f, lineY + big->GetHeight() / 2.0f);
        } else {
            g->DrawImage(big, sx, lineY);
        }
    }
}

void EndLevelScreen::DrawMoneyAndRank(Graphics* g)
{
    if (mState < STATE_MONEY_AND_RANK)
        return;
    // The tip or trophy box is drawn first, so both side boxes share the slide below.
    DrawTipOrTrophy(g);
    TRect<int> box = GetMoneyAndRankRect();
    if (mState == STATE_MONEY_AND_RANK) {
        TRect<int> money = GetMoneyTotalsRect();
        // The box slides from behind the money panel, from x 350 to its place at 580, over the
        // state's ticks.
        box.mX = LinearCombine(mStateCount, money.mX + money.mWidth - 180 - 20, box.mX, mStateTicks);
    }
    DrawBox(g, box);
    if (mGameMode == 1) {
        DrawChallengeMoney(g, box);
        return;
    }
    if (mGameMode == 2) {
        DrawRelaxMoney(g, box);
        return;
    }
    TRect<int> in(box.mX + 20, box.mY + 20, box.mWidth - 40, box.mHeight - 40);
    // Modes other than 1 and 2 show the profile's whole money and the rank it reaches.
    int m = gDebugMoney >= 0 ? gDebugMoney : (mProfile ? mProfile->GetMoneyTotal() : 0);
    int rankStart = 0;
    std::string rank = GetRezeriRankEx(mProfile && mProfile->mStoryIndex != 0, m, nullptr, nullptr, nullptr, &rankStart);
    // The status text compares the money before this level, without its take and bonus, with the
    // rank's start: with a rank from 1000, 1100 in all and 200 earned, 900 is below 1000 and the
    // first text shows.
    std::string status = StrLookup(m - (mMoneyTotal + mBonus) < rankStart ? 496 : 495);
    int cx = in.mX + in.mWidth / 2;
    int y = in.mY;
    if (FONT_SMALL) {
        g->SetFont(FONT_SMALL);
        g->SetColor(Color(73, 71, 68));
        y += FONT_SMALL->GetAscent();
        DrawCenteredString(g, StrLookup(491), cx, y);
        y += FONT_SMALL->GetHeight();
        g->SetColor(Color(182, 42, 44));
        DrawCenteredString(g, GetMoneyString(m, true), cx, y);
    }
    if (FONT_TINY) {
        g->SetFont(FONT_TINY);
        int rankH = g->GetWordWrappedHeight(in.mWidth, StrSub(497, rank), 12);
        int statusY = y + 10 + FONT_TINY->GetAscent();
        int limit = box.mY + box.mHeight - 15;
        // If the wrapped rank text would run past 15 pixels above the box's bottom, the status
        // line and the text move up by the overlap.
        int over = statusY + 12 + rankH - limit;
        if (over > 0)
            statusY -= over;
        g->SetColor(Color(73, 71, 68));
        DrawCenteredString(g, status, cx, statusY);
        g->SetColor(Color(182, 42, 44));
        g->WriteWordWrapped(TRect<int>(in.mX, statusY + 4, in.mWidth, 0), StrSub(497, rank), 12, 0);
    }
}

void EndLevelScreen::DrawChallengeMoney(Graphics* g, const TRect<int>& box)
{
    int s = gDebugMoney >= 0 ? gDebugMoney : (mBoard ? mBoard->mScore : 0);
    LevelSettings* settings = mBoard ? mBoard->mLevelSettings.get() : nullptr;
    // The medal is 0, 1 or 2 for bronze, silver and gold, or -1 for none.
    int medal = settings ? settings->GetMedalForScore(s) : -1;
    int cx = box.mX + box.mWidth / 2;
    if (medal >= 0) {
        Image* images[3] = {IMAGE_LS_CHALLENGE_BRONZE, IMAGE_LS_CHALLENGE_SILVER, IMAGE_LS_CHALLENGE_GOLD};
        if (Image* img = images[medal]) {
            g->PushState();
            // The medal is clipped 14 pixels inside the box; gold sits 8 pixels lower than the
            // others.
            g->ClipRect(box.mX + 14, box.mY + 14, box.mWidth - 28, box.mHeight - 28);
            int cy = box.mY + (medal == 2 ? 83 : 75);
            g->DrawImage(img, cx - img->GetWidth() / 2, cy - img->GetHeight() / 2);
            g->PopState();
        }
    }
    if (!FONT_SMALL)
        return;
    g->SetFont(FONT_SMALL);
    g->SetColor(Color(73, 71, 68));
    int top = box.mY + (medal >= 0 ? 20 : 40) + FONT_SMALL->GetAscent();
    DrawCenteredString(g, StrLookup(491), cx, top);
    g->SetColor(Color(182, 42, 44));
    DrawCenteredString(g, GetMoneyString(s, true), cx, top + FONT_SMALL->GetHeight());
    // Below gold, the line names the next medal and its target: with no medal this is the first
    // target, mMedal[0].
    if (medal < 2 && settings) {
        int next = settings->mMedal[medal + 1];
        g->SetColor(Color(100, 97, 89));
        DrawCenteredString(g, StrSub(484 + medal + 1, GetMoneyString(next, true)), cx,
                           box.mY + (medal >= 0 ? 120 : 100));
    }
}

void EndLevelScreen::DrawRelaxMoney(Graphics* g, const TRect<int>& box)
{
    TrophyMgr* trophies = mApp ? mApp->GetTrophyMgr() : nullptr;
    int money = gDebugMoney >= 0 ? gDebugMoney : (mProfile ? mProfile->GetTotalRelaxMoney() : 0);
    RelaxBadgeInfo* badge = trophies ? trophies->GetRelaxBadge(money) : nullptr;
    // Nothing is drawn when no badge matches the total relax money.
    if (!badge)
        return;
    int cx = box.mX + box.mWidth / 2;
    int top = box.mY + 15;
    int next = trophies->GetNextRelaxBadgeScore(money, nullptr);
    if (next > 0 && FONT_SMALL) {
        g->SetFont(FONT_SMALL);
        g->SetColor(Color(73, 71, 68));
        DrawCenteredString(g, StrLookup(498), cx, top + FONT_SMALL->GetAscent());
        g->SetColor(Color(182, 42, 44));
        // A next target above 1,000,000 shows a string from the table instead of a number.
        DrawCenteredString(g, next > 1000000 ? StrLookup(606) : GetMoneyString(next, true), cx,
                           top + FONT_SMALL->GetAscent() + FONT_SMALL->GetHeight());
        top += 2 * FONT_SMALL->GetHeight();
    }
    int imageH = badge->GetImageHeight();
    // Images over 60 high stand alone; smaller ones count the text height too, less 8.
    int h = imageH > 60 ? imageH : badge->GetTextHeight() + imageH - 8;
    int bottom = box.mY + box.mHeight - 37;
    // The badge is centred between the top, which moves down when the next-target lines show, and
    // 37 pixels above the box's bottom.
    int y = top + (bottom - top - h) / 2;
    // The badge's words are light with a dark edge, made for the dark card of
    // the mode screen; on this cream box they stand on a night-blue plaque.
    const TRect<int> words = GetRelaxWordsRect(badge, cx, y, y + imageH);
    // An empty rectangle means there are no words to plate.
    if (words.mWidth > 0)
        DrawPlate(g, TRect<int>(words.mX - 9, words.mY - 3, words.mWidth + 18, words.mHeight + 8), Color(0x2C3E66),
                  Color(0x1F2C4A), Color(0x4A5F8C));
    badge->Draw(g, cx, y, y + imageH);
}

TRect<int> EndLevelScreen::GetCoinIconRect(const TRect<int>& cel, Font* font, int x, int baseline)
{
    // Centred 7 pixels above the baseline, no taller than the letters.
    const int most = font ? font->GetAscent() - font->GetAscentPadding() : cel.mHeight;
    const int height = std::max(1, std::min(cel.mHeight, most));
    // The width keeps the cel's proportions: a 32 by 32 cel with a font ascent of 20 and padding
    // of 4 becomes 16 by 16, its top 15 above the baseline.
    const int width = cel.mHeight > 0 ? cel.mWidth * height / cel.mHeight : cel.mWidth;
    return TRect<int>(x, baseline - 7 - height / 2, width, height);
}

TRect<int> EndLevelScreen::GetRelaxWordsRect(RelaxBadgeInfo* badge, int cx, int y, int textY)
{
    if (!badge || !badge->image)
        return TRect<int>();
    if (badge->textImage) {
        // The first badge is its words alone, drawn as its picture.
        const int w = badge->image->GetWidth();
        return TRect<int>(cx - w / 2, y, w, badge->image->GetHeight());
    }
    Font* font = FONT_MEDIUM_OUTLINE2;
    // With no outline font, or a score of 0, there are no words and no plate.
    if (!font || badge->score == 0)
        return TRect<int>();
    const int w = font->StringWidth(GetMoneyString(badge->score, true));
    const int pad = font->GetAscentPadding();
    // The box covers the score string centred 2 pixels left of cx, from the font's padding below
    // textY down through its descent.
    return TRect<int>(cx - 2 - w / 2, textY + pad, w, font->GetAscent() - pad + font->GetDescent());
}

void EndLevelScreen::DrawTipOrTrophy(Graphics* g)
{
    if (mTrophyPending) {
        DrawTrophy(g);
        return;
    }
    TRect<int> box = GetTipRect();
    // The tip box slides from x 270, 20 inside the money panel, to its place at 40.
    if (mState == STATE_MONEY_AND_RANK)
        box.mX = LinearCombine(mStateCount, GetMoneyTotalsRect().mX + 20, 40, mStateTicks);
    DrawBox(g, box);
    Image* robot = IMAGE_LS_DUDIZIZUD_TIP;
    int rx = box.mX + 17;
    if (robot)
        g->DrawImage(robot, rx, box.mY + 17);
    // The heading starts just right of the robot, overlapping it by 6 pixels, and wraps at 20
    // short of the box's right edge.
    int headX = rx + (robot ? robot->GetWidth() - 6 : 0);
    if (FONT_SMALL) {
        g->SetFont(FONT_SMALL);
        g->SetColor(Color(182, 42, 44));
        g->WriteWordWrapped(TRect<int>(headX, box.mY + 25, box.mX + box.mWidth - 20 - headX, 0), StrLookup(506));
    }
    if (FONT_TINY) {
        g->SetFont(FONT_TINY);
        g->SetColor(Color(83, 81, 78));
        std::string hint = StrLookup(507 + mDudiziZudTip);
        int w = box.mWidth - 40;
        int h = g->GetWordWrappedHeight(w, hint, 12);
        // The hint sits 70 below the box's top, or higher if its wrapped text would come within 15
        // of the box's bottom.
        int y = std::min(box.mY + 70, box.mY + box.mHeight - 15 - h);
        g->WriteWordWrapped(TRect<int>(box.mX + 20, y, w, 0), hint, 12);
    }
}

void EndLevelScreen::DrawTrophy(Graphics* g)
{
    // This draw runs only with a pending trophy, so the box stays empty through the money-and-rank
    // slide and the trophy state's first pause, and appears as the grow begins.
    if (mState < STATE_MONEY_AND_RANK || (mState == STATE_MONEY_AND_RANK && mTrophyPending) ||
        (mState == STATE_TROPHY && mSubState == 0))
        return;
    // The notice grows from its centre while the trophy state runs: the box
    // and the trophy are drawn scaled; the caption shows once it is whole.
    const TRect<int> whole = GetTipRect();
    float scale = 1.0f;
    // The scale grows from 0.2 at the start of the grow to full size at its end.
    if (mState == STATE_TROPHY && mStateTicks > 0)
        scale = std::min(LinearCombineF(mStateCount, 0.2f, 1.0f, mStateTicks), 1.0f);
    const float cx = whole.mX + whole.mWidth / 2.0f;
    const float cy = whole.mY + whole.mHeight / 2.0f;
    TRect<int> box = whole;
    if (scale < 1.0f) {
        const int w = static_cast<int>(whole.mWidth * scale);
        const int h = static_cast<int>(whole.mHeight * scale);
        box = TRect<int>(static_cast<int>(cx) - w / 2, static_cast<int>(cy) - h / 2, w, h);
    }
    DrawBox(g, box);
    Image* trophy = IMAGE_LS_TROPHY;
    int ty = whole.mY + 20;
    if (trophy && scale < 1.0f) {
        // The trophy's centre moves towards the box's centre as it scales.
        const float tcy = ty + trophy->GetHeight() / 2.0f;
        Transform t;
        t.Scale(scale, scale);
        // While shrunk, the trophy's centre is pulled towards the box's centre by the same scale
        // as the box.
        g->DrawImageTransformF(trophy, t, cx, cy + (tcy - cy) * scale);
        return;
    }
    if (trophy) {
        g->DrawImage(trophy, whole.mX + (whole.mWidth - trophy->GetWidth()) / 2, ty);
        // Hovering redraws the trophy in draw mode 1 with a grey up to 40, scaled by the hover
        // fade.
        double over = mNoticeButton ? mNoticeButton->mOverAlpha : 0.0;
        if (over > 0) {
            g->SetDrawMode(1);
            g->SetColorizeImages(true);
            int grey = static_cast<int>(40 * over);
            g->SetColor(Color(grey, grey, grey));
            g->DrawImage(trophy, whole.mX + (whole.mWidth - trophy->GetWidth()) / 2, ty);
            g->SetColorizeImages(false);
            g->SetDrawMode(0);
        }
        ty += trophy->GetHeight() + 2;
    }
    if (scale < 1.0f)
        return;
    if (FONT_TINY) {
        double o = mNoticeButton ? mNoticeButton->mOverAlpha : 0.0;
        g->SetFont(FONT_TINY);
        // The caption blends from the red used elsewhere towards a lighter red as the hover fade
        // rises.
        g->SetColor(Color(182 + static_cast<int>((255 - 182) * o), 42 + static_cast<int>((68 - 42) * o),
                          44 + static_cast<int>((68 - 44) * o)));
        g->WriteWordWrapped(TRect<int>(whole.mX + 20, ty, whole.mWidth - 40, 0), StrLookup(464), 12, 0);
    }
}

} // namespace Plix
