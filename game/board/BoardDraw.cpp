// How the board paints a frame: the prebuilt background with its live sky
// strip, the stations, the customers in three passes, overlays, effects, the
// top bar of each mode, the held item, the pause veil and the goal banner.
#include "game/board/Board.h"

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Localizer.h"
#include "framework/foundation/Transform.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeImage.h"
#include "framework/widgets/ButtonWidget.h"
#include "game/effects/FloatingText.h"
#include "game/effects/FloatingTextMgr.h"
#include "game/effects/ParticleMgr.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/resources/Resources.h"
#include "game/board/TutorialMgr2.h"

#include <cmath>

namespace Plix {

namespace {

// The top bar's text colour.
const Color kBarText(0x45, 0x44, 0x42);

void DrawRightAligned(Graphics* g, Font* font, const std::string& text, int x, int y)
{
    if (font == nullptr)
        return;
    g->SetFont(font);
    DrawStringRight(g, text, x, y);
}

void DrawCentered(Graphics* g, Font* font, const std::string& text, int x, int y)
{
    if (font == nullptr)
        return;
    g->SetFont(font);
    DrawCenteredString(g, text, x, y);
}

bool NoScroll(FlipwickProfile* profile)
{
    // The profile's scrolling switch is its fifth stored flag.
    return profile != nullptr && profile->mFlag5;
}

} // namespace

// Gives the left edge of a cloud that enters at the right edge and slides left. x is the distance
// travelled, t * speed + offset, wrapped by the image width plus the 800-pixel screen so it comes
// round again once fully off the left side. For example, t = 1000, speed 0.1, offset 720 and width
// 400 give x = 820 and span = 1200, so the cloud is drawn at -20. The span > 0 test keeps a zero
// span from being used as a modulo divisor.
int Board::GetCloudX(int t, int offset, float speed, int imageWidth)
{
    const int x = static_cast<int>(static_cast<float>(t) * speed) + offset;
    const int span = imageWidth + 800;
    return 800 - (span > 0 ? x % span : 0);
}

// The banner grows over ticks 1 to 19 (t / 20, so 10 gives 0.5), stays at full size from 20 to 80,
// and shrinks from 81 as (100 - t) / 20, so 90 gives 0.5. Zero or negative ticks also return 1,
// but Draw only calls this while the ticks are above zero.
float Board::GetGoalBannerScale(int ticks)
{
    if (ticks >= 1 && ticks < 20)
        return static_cast<float>(ticks) / 20.0f;
    if (ticks >= 81)
        return static_cast<float>(100 - ticks) / 20.0f;
    return 1.0f;
}

void Board::CreateBackgroundImage()
{
    // The level's shadow colour is packed with alpha in the top byte, then red, green and blue in
    // the lower three bytes.
    gShadowColor = Color(static_cast<int>((mLevelSettings->mShadowColor >> 16) & 0xFF),
                         static_cast<int>((mLevelSettings->mShadowColor >> 8) & 0xFF),
                         static_cast<int>(mLevelSettings->mShadowColor & 0xFF),
                         static_cast<int>((mLevelSettings->mShadowColor >> 24) & 0xFF));
    // The pictures of the level before stay when they are the same files
    // (a restart, the next level in the same room); the shutdown frees them.
    GetDinerImage(gDinerImage, mLevelSettings->mRoomImage);
    GetDinerImage(gCloudImage1, mLevelSettings->mCloudImage1);
    GetDinerImage(gCloudImage2, mLevelSettings->mCloudImage2);
    // Every static layer is painted once into the prebuilt image, so that Draw can copy it instead
    // of repainting stations each frame. Draw still repaints the sky strip live.
    Graphics g(mBackgroundImage.get());
    // Passing false keeps new machines in the prebuilt image; only the blink frames leave them
    // out.
    DrawBackgroundImage(&g, false);
}

void Board::DrawBackgroundImage(Graphics* g, bool blinkPass)
{
    if (gDinerImage != nullptr) {
        g->DrawImage(gDinerImage, 0, 0);
    } else {
        // Without a room picture the 800x600 area is filled with black, so the layers above still
        // have something to cover.
        g->SetColor(Color(0, 0, 0));
        g->FillRect(0, 0, 800, 600);
    }
    if (mLevelSettings->mSpecialDraw != 0)
        DrawSpecialBackground(g);
    if (gHaveIceCream && IMAGE_ICECREAM_TANK != nullptr) {
        // The tank and its shadow are drawn in a frame moved by gIceCreamTrans, and the pushed
        // state is popped so the move does not reach later layers.
        g->PushState();
        g->TranslateF(gIceCreamTrans.x, gIceCreamTrans.y);
        if (IMAGE_ICECREAM_TANK_SHADOW != nullptr)
            DrawShadow(g, IMAGE_ICECREAM_TANK_SHADOW, 758, 52, 0);
        g->DrawImage(IMAGE_ICECREAM_TANK, 674, 0);
        g->PopState();
    }
    if (gCounterImage != nullptr)
        g->DrawImage(gCounterImage, 0, 600 - gCounterImage->mHeight);
    // The shared shake base is drawn once, at the first hot fudge or milkshake station (the name
    // test ignores case). It is drawn before that station's own background, so it lies underneath.
    // A second matching station does not draw it again.
    bool shakeBase = false;
    for (size_t i = 0; i < mStations.size(); ++i) {
        Station* station = mStations[i].get();
        if (!shakeBase && (stricmp(station->mId.c_str(), "hotfudge") == 0 ||
                           stricmp(station->mId.c_str(), "milkshake") == 0)) {
            shakeBase = true;
            g->PushState();
            g->TranslateF(gMilkShakeTrans.x, gMilkShakeTrans.y);
            if (IMAGE_TOPPINGSTATION_SHADOW != nullptr)
                DrawShadow(g, IMAGE_TOPPINGSTATION_SHADOW, 624, 343, 0);
            if (IMAGE_SHAKEANDHOTFUDGEBASE != nullptr)
                g->DrawImage(IMAGE_SHAKEANDHOTFUDGEBASE, 626, 208);
            g->PopState();
        }
        // In a blink pass new machines lose their static background, so on those frames they
        // vanish. The shake base above is still drawn.
        if (blinkPass && station->mNewMachine)
            continue;
        station->DrawStaticBackground(g);
    }
}

void Board::DrawSpecialBackground(Graphics* g)
{
    // With scrolling switched off the time is held at zero, so the clouds stay at their starting
    // positions.
    const int t = NoScroll(mProfile) ? 0 : gLevelTime;
    if (mLevelSettings->mSpecialDraw == 1) {
        if (gCloudImage1 != nullptr)
            g->DrawImage(gCloudImage1, GetCloudX(t, 720, 0.1f, gCloudImage1->mWidth), 0);
        if (gCloudImage2 != nullptr)
            g->DrawImage(gCloudImage2, GetCloudX(t, 50, 0.15f, gCloudImage2->mWidth), 0);
    } else if (mLevelSettings->mSpecialDraw == 2 && gCloudImage1 != nullptr && gCloudImage2 != nullptr) {
        g->PushState();
        // Mode 2: the first cloud image is a frame at the right edge. The copies of the second
        // image drift only inside its rectangle, and the frame is then drawn over them.
        g->ClipRect(800 - gCloudImage1->mWidth, 0, gCloudImage1->mWidth, gCloudImage1->mHeight);
        const float span = static_cast<float>(gCloudImage2->mWidth + 800);
        const float offsets[2] = {720, 50};
        const float ys[2] = {15, 30};
        const float speeds[2] = {0.06f, 0.08f};
        for (int i = 0; i < 2; ++i) {
            // x is the distance travelled, wrapped by the second image's width plus 800. Each copy
            // is drawn at 800 - x and bobs up to half a pixel on a sine of x. For example, the
            // first copy at t = 0 has x = 720, so it is drawn at 80 and y = 15 plus a sine term.
            const float x = std::fmod(offsets[i] + static_cast<float>(t) * speeds[i], span);
            g->DrawImageF(gCloudImage2, 800 - x, ys[i] + 0.5f * std::sin(0.2f * x));
        }
        g->PopState();
        g->DrawImage(gCloudImage1, 800 - gCloudImage1->mWidth, 0);
    }
}

void Board::ToggleScrollingBackground()
{
    if (mProfile == nullptr)
        return;
    // The switch is flipped on the profile itself and the profile is marked dirty. A short
    // floating message near the top centre then names the new state.
    mProfile->mFlag5 = !mProfile->mFlag5;
    mProfile->mDirty = true;
    FloatingText* ft = new FloatingText();
    ft->mText = StrLookup(mProfile->mFlag5 ? 33 : 32);
    ft->mX = 400;
    ft->mY = 200;
    ft->mLifetime = 200;
    ft->mColor = 0xFFFFFF;
    ft->mFontId = 1;
    mFloatingTextMgr->AddText(ft);
}

void Board::Draw(Graphics* g)
{
    // 1.
    if (gDoNewMachineBlink && CheckNewMachineBlink()) {
        // On a blink frame the whole background is repainted live without the new machines, in
        // place of the prebuilt copy.
        DrawBackgroundImage(g, true);
    } else if (gCloudImage1 != nullptr) {
        // When there are clouds, only the top strip is repainted live through a clip: the frame's
        // height in mode 2, otherwise 80 pixels. The rest is copied from the prebuilt image
        // starting at that row, so mode 1 copies rows 80 to 599.
        const int strip = mLevelSettings->mSpecialDraw == 2 ? gCloudImage1->mHeight : 80;
        g->PushState();
        g->ClipRect(0, 0, 800, strip);
        DrawBackgroundImage(g, false);
        g->PopState();
        g->DrawImage(mBackgroundImage.get(), 0, strip, TRect<int>(0, strip, 800, 600 - strip));
    } else {
        g->DrawImage(mBackgroundImage.get(), 0, 0);
    }
    // 2.
    mOverlayStations.clear();
    for (size_t i = 0; i < mStations.size(); ++i) {
        Station* station = mStations[i].get();
        // The stations are drawn in list order up to the first customer machine. Any station after
        // it is not drawn here.
        if (station->mMachineType == MACHINE_CUSTOMER)
            break;
        station->Draw(g);
        if (station->NeedDrawOverlay())
            mOverlayStations.push_back(station);
    }
    // 3.
    for (CustomerSlot& slot : mCustomerSlots)
        slot.DrawCustomer(g);
    for (CustomerSlot& slot : mCustomerSlots)
        slot.DrawOrder(g);
    for (CustomerSlot& slot : mCustomerSlots)
        slot.DrawBubbleBar(g);
    // 4.
    for (Station* station : mOverlayStations)
        station->DrawOverlay(g);
    // 5.
    mParticleMgr->Draw(g);
    mFloatingTextMgr->Draw(g);
    // 6.
    DrawGoal_Loc(g);
    DrawExtraInfo(g);
    // 7. The menu button draws itself as a child widget.
    // 8.
    mTutorialMgr->Draw(g);
    // 9.
    const bool menuHasMouse = mMenuButton != nullptr && mMenuButton->mIsOver;
    // The held item is hidden while the pointer is over the menu button.
    if (mDragItem.get() && !menuHasMouse)
        mDragItem->Draw(g);
    // 10.
    const bool focus = gPlixAppBase == nullptr || gPlixAppBase->mHasFocus;
    const int dialogs = gPlixAppBase != nullptr ? gPlixAppBase->GetDialogCount() : 0;
    if ((mPaused || !focus) && dialogs == 0) {
        g->SetColor(Color(0, 0, 0, 128));
        g->FillRect(0, 0, mWidth, mHeight);
        if (IMAGE_PAUSED != nullptr)
            g->DrawImage(IMAGE_PAUSED, (mWidth - IMAGE_PAUSED->mWidth) / 2, 180);
        return;
    }
    // 11.
    if (mGoalBannerTicks > 0 && IMAGE_GOAL != nullptr) {
        // The goal image is drawn at 400, 200 with the grow and shrink scale.
        const float scale = GetGoalBannerScale(mGoalBannerTicks);
        Transform t;
        t.Scale(scale, scale);
        g->DrawImageTransformF(IMAGE_GOAL, t, 400.0f, 200.0f);
    }
}

void Board::DrawGoal_Loc(Graphics* g)
{
    g->SetColor(kBarText);
    const std::string money = GetMoneyString(mDisplayScore, true);
    const int mode = GetMode();
    // Each of the three bar layouts, challenge, relax and the rest, draws its own left and right
    // pictures and then its text at fixed positions.
    if (mode == GAMEMODE_CHALLENGE) {
        if (IMAGE_INTERFACE_CHALLENGE_LEFT != nullptr)
            g->DrawImage(IMAGE_INTERFACE_CHALLENGE_LEFT, 0, 0);
        if (IMAGE_INTERFACE_CHALLENGE_RIGHT != nullptr)
            g->DrawImage(IMAGE_INTERFACE_CHALLENGE_RIGHT, 800 - IMAGE_INTERFACE_CHALLENGE_RIGHT->mWidth, 0);
        g->SetColor(kBarText);
        DrawRightAligned(g, FONT_SMALL, money, 78, 17);
        // The timer is turned into whole seconds, rounded up: 6150 gives 62, shown as "1:02", and
        // 1 still shows "0:01".
        const int seconds = (mChallengeTimer + 99) / 100;
        DrawRightAligned(g, FONT_SMALL, StrFormat("%d:%02d", seconds / 60, seconds % 60), 70, 38);
        // The round number is shown counting from one.
        DrawRightAligned(g, FONT_SMALL, StrFormat("%d", mRound + 1), 732, 17);
        DrawCentered(g, FONT_NANO, StrLookup(26), 682, 18);
        DrawCentered(g, FONT_MEDIUM, StrLookup(31), 9, 11);
        return;
    }
    if (mode == GAMEMODE_RELAX) {
        if (IMAGE_INTERFACE_RELAX_LEFT != nullptr)
            g->DrawImage(IMAGE_INTERFACE_RELAX_LEFT, 0, 0);
        if (IMAGE_INTERFACE_RELAX_RIGHT != nullptr)
            g->DrawImage(IMAGE_INTERFACE_RELAX_RIGHT, 800 - IMAGE_INTERFACE_RELAX_RIGHT->mWidth, 0);
        g->SetColor(kBarText);
        DrawRightAligned(g, FONT_SMALL, money, 68, 17);
        // Relax mode counts down from 20 served customers, so 7 served shows 13.
        DrawRightAligned(g, FONT_SMALL, CommaSeperate(20 - mRoundServed), 48, 38);
        DrawRightAligned(g, FONT_SMALL, StrFormat("%d", mRound + 1), 727, 17);
        DrawRightAligned(g, FONT_MEDIUM, StrLookup(30), 20, 10);
        DrawCentered(g, FONT_NANO, StrLookup(26), 650, 18);
        return;
    }
    if (IMAGE_INTERFACE_NORMAL_LEFT != nullptr)
        g->DrawImage(IMAGE_INTERFACE_NORMAL_LEFT, 0, 0);
    if (IMAGE_INTERFACE_NORMAL_RIGHT != nullptr)
        g->DrawImage(IMAGE_INTERFACE_NORMAL_RIGHT, mWidth - IMAGE_INTERFACE_NORMAL_RIGHT->mWidth, 0);
    g->SetColor(kBarText);
    DrawRightAligned(g, FONT_SMALL, money, 75, 17);
    // Customers left: those still to come and those at the counter not yet
    // served. A lesson seats its own customers besides the level's, and each
    // counts here while it waits.
    DrawRightAligned(g, FONT_SMALL,
                     StrFormat("%d", static_cast<int>(mCustomersToCome.size()) + mCustomersWaiting), 124, 17);
    // Test mode shows the level's place within its stage; the other modes show the level number
    // counting from one.
    const int levelShown = mode == GAMEMODE_TEST ? mLevelSettings->mLevelInStage : mLevelNum + 1;
    DrawRightAligned(g, FONT_SMALL, StrFormat("%d", levelShown), 727, 17);
    // The goal bar.
    std::string goalText;
    if (IMAGE_INTERFACE_PROGRESS_BAR != nullptr) {
        Image* bar = IMAGE_INTERFACE_PROGRESS_BAR;
        // Below the goal, the bar is cropped from the left in proportion to the score. Score 150
        // against goal 600 on a 200-pixel bar draws 50 pixels. Multiplying before dividing keeps
        // integer precision. A score or goal of zero draws no bar, and reaching the goal draws the
        // whole bar.
        if (mDisplayScore < mEarningGoal) {
            if (mDisplayScore > 0 && mEarningGoal > 0) {
                const int w = mDisplayScore * bar->mWidth / mEarningGoal;
                g->DrawImage(bar, 31, 26, TRect<int>(0, 0, w, bar->mHeight));
            }
        } else {
            g->DrawImage(bar, 31, 26);
        }
    }
    // Below the goal, the text is the goal amount. Once it is reached, string 24 blinks while the
    // banner runs: it shows for ticks 0 to 19, 40 to 59 and so on, and stays empty in the other
    // 20-tick spans. With no banner (ticks at zero) it is always shown.
    if (mDisplayScore < mEarningGoal)
        goalText = GetMoneyString(mEarningGoal, true);
    else if (mGoalBannerTicks == 0 || (mGoalBannerTicks / 20) % 2 == 0)
        goalText = StrLookup(24);
    // The text is centred on the bar, with 40 standing in for half its width when there is no bar
    // picture.
    const int barCenter = 31 + (IMAGE_INTERFACE_PROGRESS_BAR != nullptr ? IMAGE_INTERFACE_PROGRESS_BAR->mWidth / 2 : 40);
    g->SetColor(kBarText);
    DrawCentered(g, FONT_SMALL, goalText, barCenter, 38);
    // The x position of this label comes from StrIntLookup rather than a fixed number.
    DrawRightAligned(g, FONT_NANO, StrLookup(27), StrIntLookup(6912), 36);
    DrawCentered(g, FONT_NANO, StrLookup(28), 674, 17);
    DrawCentered(g, FONT_MEDIUM, StrLookup(31), 21, 11);
}

void Board::DrawExtraInfo(Graphics* g)
{
    // The debug panel is drawn only when the global switch is on and the small font exists.
    if (!gDrawExtraInfo || FONT_SMALL == nullptr)
        return;
    g->SetFont(FONT_SMALL);
    std::vector<std::string> lines = {StrFormat("Served: %d/%d", mCustomersServed, mCustomersInLevel),
                                      StrFormat("Tip: %d", mPointsTotal), StrFormat("Time: %d", mLevelTicks / 100)};
    if (GetMode() == GAMEMODE_CHALLENGE) {
        lines.push_back(StrFormat("Patience Mult: %.2f", static_cast<double>(mPatienceMult)));
        lines.push_back(StrFormat("Slots Info: (%d %d)", static_cast<int>(mCustomerSlots.size()), CustomerSlot::mWaitMin));
        lines.push_back(StrFormat("Lost: %d", mCustomersLost));
    }
    // The lines start at y = 80 and are spaced 15 pixels apart. Each is drawn black one pixel down
    // and right, then white on top, to give it a shadow.
    int y = 80;
    for (const std::string& line : lines) {
        g->SetColor(Color(0, 0, 0));
        g->DrawString(line, 6, y + 1);
        g->SetColor(Color(255, 255, 255));
        g->DrawString(line, 5, y);
        y += 15;
    }
}

} // namespace Plix
