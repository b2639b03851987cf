/*
 * Provides the shared layout and drawing for screens shown around a level. The constructor creates
 * three oval buttons with ids 0, 1 and 2, and takes the level, meal and previous record from the
 * profile. AddedToManager docks the buttons to the bottom edge and InitButtons sizes them.
 * DrawTitle stores the title's outer edges in mTitleLeft and mTitleRight. DrawDayGoal and
 * DrawPrevRecord centre their blocks on those edges, so in any frame they depend on the title
 * having been drawn first.
 */
#include "game/screens/LevelScreen.h"

#include <algorithm>

#include "framework/app/PlixAppBase.h"
#include "framework/app/ResourceManager.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/Board.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameButtons.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/resources/Resources.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

int LevelScreen::GetProfileLevel(FlipwickProfile* profile)
{
    // A null profile gives level 0. A negative mPlayLevel means no play level is set, so the
    // current maximum level is used.
    if (!profile)
        return 0;
    return profile->mPlayLevel >= 0 ? profile->mPlayLevel : profile->GetCurMaxLevel();
}

LevelScreen::LevelScreen(ScreenServices* app)
    : mApp(app), mBoard(nullptr), mOwnsBoard(true), mProfile(app ? app->GetCurProfile() : nullptr), mGameMode(0),
      mLevel(0), mMeal(0), mPrevMoney(0), mPrevService(0.0f), mShowLevelName(false), mTitleLeft(200),
      mTitleRight(600), mGoalRight(0), mGoalValueY(0)
{
    mButtonLeft = CreateOvalButton(0, this, nullptr);
    mButtonCenter = CreateOvalButton(1, this, nullptr);
    mButtonRight = CreateOvalButton(2, this, nullptr);
    AddWidget(mButtonLeft);
    AddWidget(mButtonCenter);
    AddWidget(mButtonRight);
    // Clamps a negative profile level to 0 before deriving the meal from it.
    mLevel = std::max(GetProfileLevel(mProfile), 0);
    // The meal cycles with the level: level 7 gives meal 1.
    mMeal = mLevel % 3;
    if (mProfile) {
        mPrevMoney = mProfile->GetLevelMoney(mLevel);
        mPrevService = mProfile->GetLevelService(mLevel);
    }
}

LevelScreen::~LevelScreen()
{
    // The board is deleted only while this screen still owns it. The buttons are unparented first
    // if they are still attached.
    if (mOwnsBoard)
        delete mBoard;
    mBoard = nullptr;
    for (Widget* w : std::initializer_list<Widget*>{mButtonLeft, mButtonCenter, mButtonRight}) {
        if (w->mParent)
            RemoveWidget(w);
        delete w;
    }
}

void LevelScreen::AddedToManager(WidgetManager* manager)
{
    Widget::AddedToManager(manager);
    // Each button is placed 20 px above the bottom edge and keeps its x. InitButtons then sets x
    // and width.
    for (DialogButton* b : {mButtonLeft, mButtonCenter, mButtonRight})
        b->Resize(b->mX, mHeight - b->mHeight - 20, b->mWidth, b->mHeight);
    InitButtons();
}

void LevelScreen::InitButtons()
{
    // A label counts as at least 100 px wide, and as exactly 100 when no font is available.
    auto labelWidth = [](DialogButton* b) {
        Font* font = b->mFont ? b->mFont : FONT_LABEL;
        return std::max(font ? font->StringWidth(b->mLabel) : 0, 100);
    };
    // The left and right buttons share one width so the row stays symmetric. Labels of 80 and 130
    // px give 130 + 45 = 175 for both.
    int side = std::max(labelWidth(mButtonLeft), labelWidth(mButtonRight)) + 45;
    int centre = labelWidth(mButtonCenter) + 45;
    // 800 is used until the screen has a width.
    int width = mWidth > 0 ? mWidth : 800;
    mButtonLeft->Resize(20, mButtonLeft->mY, side, mButtonLeft->mHeight);
    mButtonCenter->Resize((width - centre) / 2, mButtonCenter->mY, centre, mButtonCenter->mHeight);
    mButtonRight->Resize(width - side - 20, mButtonRight->mY, side, mButtonRight->mHeight);
}

void LevelScreen::Update()
{
    Widget::Update();
    // After a string reload, the title and button widths are recomputed for the new text.
    if (mApp && mApp->StringsReloaded()) {
        CalcTitle();
        InitButtons();
        MarkDirty();
    }
}

void LevelScreen::Draw(Graphics* /*g*/)
{
    // Draw does no drawing itself; all of it happens in DrawOverlay.
    DeferOverlay();
}

void LevelScreen::DrawOverlay(Graphics* g)
{
    DrawScreenFrame(g, false);
}

void LevelScreen::ShowBoard()
{
    if (!mBoard)
        return;
    Board* board = mBoard;
    // Clearing mBoard before the hand-off makes a second call return early and keeps the
    // destructor from deleting the board.
    mBoard = nullptr;
    if (mApp)
        mApp->ShowBoard(board);
}

TRect<int> LevelScreen::GetTitleRect() const
{
    int width = mWidth > 0 ? mWidth : 800;
    // A 290 px box centred horizontally, 74 px tall when a level name line is shown and 64
    // otherwise; at width 800 it starts at x 255.
    return TRect<int>((width - 290) / 2, 5, 290, mShowLevelName ? 74 : 64);
}

void LevelScreen::CalcTitle()
{
    mLevelName.clear();
    // Level names exist only for levels below 120. The story index chooses which block of string
    // ids is offset by the level.
    if (!mShowLevelName || mLevel >= 120)
        return;
    int storyMode = mProfile ? mProfile->mStoryIndex : 0;
    std::string name = StrLookup((storyMode == 0 ? 1186 : 1306) + mLevel);
    // An empty name leaves mLevelName empty, so DrawDayTitle draws no second line.
    if (!name.empty())
        mLevelName = StrSub(463, name, "", "", "");
}

void LevelScreen::DrawBackground(Graphics* g)
{
    PlixAppBase* app = mApp ? mApp->GetAppBase() : nullptr;
    ResourceManager* manager = app ? app->mResourceManager.get() : nullptr;
    // Each meal has a pair of background images: meal 1 uses 908 on top and 909 below. An image
    // that is not cached is loaded on demand.
    Image* top = GetImageById(906 + 2 * mMeal);
    Image* bottom = GetImageById(907 + 2 * mMeal);
    if (!top && manager)
        top = LoadImageById(manager, 906 + 2 * mMeal);
    if (!bottom && manager)
        bottom = LoadImageById(manager, 907 + 2 * mMeal);
    if (top)
        g->DrawImage(top, 0, 0);
    if (bottom)
        g->DrawImage(bottom, 0, top ? top->GetHeight() : 0);
}

void LevelScreen::DrawTitle(Graphics* g, const std::string& text)
{
    Font* font = FONT_TITLE_NOOUTLINE;
    if (!font)
        return;
    int width = mWidth > 0 ? mWidth : 800;
    g->SetFont(font);
    g->SetColor(Color(232, 232, 231));
    int textWidth = font->StringWidth(text);
    int x = (width - textWidth) / 2;
    g->DrawString(text, x, 44);
    Image* ball = IMAGE_LS_CHROME_BALL;
    if (!ball) {
        // Without the ball image, the title's edges are the text's own edges.
        mTitleLeft = x;
        mTitleRight = x + textWidth;
        return;
    }
    // Centres the ball on the text's vertical middle, using the ascent above the 44 px baseline.
    // Each ball sits 10 px outside the text, and the stored edges include the balls.
    int by = 44 - font->GetAscent() + font->GetHeight() / 2 - ball->GetHeight() / 2;
    int left = x - 10 - ball->GetWidth();
    int right = x + textWidth + 10;
    g->DrawImage(ball, left, by);
    g->DrawImage(ball, right, by);
    mTitleLeft = left;
    mTitleRight = right + ball->GetWidth();
}

void LevelScreen::DrawDayTitle(Graphics* g)
{
    DrawTitle(g, StrSub(465 + mMeal, IntToString(mLevel + 1), "", "", ""));
    if (!mLevelName.empty() && FONT_SMALL) {
        g->SetFont(FONT_SMALL);
        g->SetColor(Color(232, 232, 231));
        DrawCenteredString(g, mLevelName, (mWidth > 0 ? mWidth : 800) / 2, 75);
    }
}

void LevelScreen::DrawDayGoal(Graphics* g, int alpha)
{
    if (!mBoard || !FONT_MEDIUM)
        return;
    Font* font = FONT_MEDIUM;
    g->SetFont(font);
    // Centres the goal block between x 15 and the title's left edge: a mTitleLeft of 255 gives
    // 135.
    int cx = (mTitleLeft - 15) / 2 + 15;
    g->SetColor(Color(182, 42, 44, alpha));
    DrawCenteredString(g, StrLookup(mGameMode == 2 ? 493 : 475), cx, 31);
    // Relax mode shows the profile's customer count; every other mode shows the board's earning
    // goal.
    std::string value = mGameMode == 2 && mProfile ? CommaSeperate(mProfile->GetRelaxCustomers(0))
                                                   : GetMoneyString(mBoard->mEarningGoal, true);
    g->SetColor(Color(211, 211, 211, alpha));
    int y = font->GetHeight() + 36;
    DrawCenteredString(g, value, cx, y);
    // Records the goal value's right edge and baseline y from this draw.
    mGoalRight = cx + font->StringWidth(value) / 2;
    mGoalValueY = y;
}

void LevelScreen::DrawPrevRecord(Graphics* g)
{
    // No record block is drawn when the previous money is below 1.
    if (mPrevMoney < 1 || !FONT_MEDIUM)
        return;
    Font* font = FONT_MEDIUM;
    int width = mWidth > 0 ? mWidth : 800;
    // Centres between the title's right edge and 15 px from the screen edge: with mTitleRight 545
    // and width 800 this gives 665.
    int cx = mTitleRight + (width - mTitleRight - 15) / 2;
    g->SetFont(font);
    g->SetColor(Color(182, 42, 44));
    DrawCenteredString(g, StrLookup(mGameMode == 1 ? 494 : mGameMode == 2 ? 492 : 473), cx, 31);
    std::string money = GetMoneyString(mPrevMoney, true);
    // Service is truncated to whole stars, so 2.7 shows 2.
    int stars = static_cast<int>(mPrevService);
    Image* star = IMAGE_LS_STAR_SMALL;
    int starsWidth = star && stars > 0 ? 4 + stars * star->GetWidth() : 0;
    int total = font->StringWidth(money) + starsWidth;
    // The money and the stars, including their 4 px gap, are centred together as one block.
    int x = cx - total / 2;
    g->SetColor(Color(211, 211, 211));
    g->DrawString(money, x, font->GetHeight() + 33);
    x += font->StringWidth(money) + 4;
    // The stars' bottom edge sits at the font height plus 29 px.
    for (int i = 0; star && i < stars; ++i)
        g->DrawImage(star, x + i * star->GetWidth(), font->GetHeight() + 29 - star->GetHeight());
}

} // namespace Plix
