/*
 * Shows, after a level, the player's rank on the money scale and any trophies just won, in a
 * dialog sized by which of the two sections apply. The constructor decides both sections once: the
 * rank section when the score is above zero, the trophy section when the manager's newly won list
 * is not empty. It then picks the size from them. Draw resets a shared vertical cursor, mDrawY,
 * and the rank and trophy sections each draw their rules and text at it and move it on. With
 * cheats on, keys change the score or the expert ladder and redraw.
 */
#include "game/screens/TrophyDialog.h"

#include <algorithm>

#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/DialogButton.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameHelpers.h"
#include "game/resources/Resources.h"
#include "game/rules/TrophyMgr.h"

namespace Plix {

namespace {

// A null manager counts as no new trophies, so the trophy section is left out and mTrophyMgr is
// never read.
bool HasNewTrophies(TrophyMgr* mgr)
{
    return mgr && !mgr->newTrophies.empty();
}

} // namespace

TrophyDialog::TrophyDialog(int expert, int score, TrophyMgr* trophyMgr)
    : SimpleDialog(DIALOG_ID, true, StrLookup(709), "", StrLookup(710), BUTTONS_FOOTER), mTrophyMgr(trophyMgr),
      mScore(score), mDrawY(0), mLineX(60), mExpert(expert ? 1 : 0), mShowRank(score > 0),
      mShowTrophies(HasNewTrophies(trophyMgr))
{
    // Size chosen by section: both sections give 720 by 570, trophies alone 720 by 490, rank alone
    // or neither 600 by 300.
    int width = mShowTrophies ? 720 : 600;
    int height = mShowTrophies ? (mShowRank ? 570 : 490) : 300;
    Resize(mX, mY, width, height);
}

void TrophyDialog::Resize(int x, int y, int width, int height)
{
    SimpleDialog::Resize(x, y, width, height);
    // Centres the single footer button, fixed at 165 wide, in the new width; e.g. width 600 puts
    // it at x + 217.
    if (mYesButton)
        mYesButton->Resize(x + (width - 165) / 2, mYesButton->mY, 165, mYesButton->mHeight);
}

void TrophyDialog::DrawLine(Graphics* g)
{
    g->SetColor(Color(kLineColor));
    // A one-pixel rule at the cursor, inset mLineX on both sides; with mLineX 60 and width 720 it
    // spans 600 pixels.
    g->FillRect(mLineX, mDrawY, mWidth - 2 * mLineX, 1);
}

void TrophyDialog::DrawCenteredLine(Graphics* g, const std::string& text)
{
    Font* font = g->GetFont();
    // Without a font nothing is drawn; the cursor is never moved here, so callers advance mDrawY
    // themselves.
    if (font)
        g->DrawString(text, (mWidth - font->StringWidth(text)) / 2, mDrawY);
}

void TrophyDialog::Draw(Graphics* g)
{
    SimpleDialog::Draw(g);
    // While the dialog zooms only the frame is drawn.
    if (mZoomDir != 0)
        return;
    // Cursor reset on every draw, since the sections advance mDrawY as they go; without it each
    // redraw would start further down.
    mLineX = 60;
    mDrawY = 110;
    DrawLine(g);
    if (mShowRank)
        DrawNewRank(g);
    if (mShowTrophies)
        DrawTrophies(g);
}

void TrophyDialog::DrawNewRank(Graphics* g)
{
    g->SetFont(FONT_LABEL);
    g->SetColor(Color(kBigTextColor));
    mDrawY += FONT_LABEL ? FONT_LABEL->GetHeight() : 20;
    DrawCenteredLine(g, StrLookup(711));
    g->SetFont(FONT_SMALL);
    g->SetColor(Color(kSmallTextColor));
    // Two rows: the rank below and the money on the first, the current rank and the next threshold
    // on the second, with the left column at x 60 and the right column 230 from the right edge.
    int row1 = mDrawY + 30;
    int row2 = mDrawY + 55;
    mDrawY += 55;
    int right = mWidth - 230;
    int next = -1;
    std::string prevName;
    // Fills next with the money for the next rank and prevName with the rank below; next stays
    // below 1 when there is no higher rank, which selects string 714 instead of a threshold.
    std::string name = GetRezeriRankEx(mExpert != 0, mScore, &next, &prevName, nullptr, nullptr);
    if (FONT_SMALL) {
        g->DrawString(StrSub(712, prevName), 60, row1);
        g->DrawString(StrSub(713, name), 60, row2);
        g->DrawString(StrSub(715, GetMoneyString(mScore, true)), right, row1);
        g->DrawString(next < 1 ? StrLookup(714) : StrSub(716, GetMoneyString(next, true)), right, row2);
    }
    mDrawY += 10;
    DrawLine(g);
}

void TrophyDialog::DrawTrophies(Graphics* g)
{
    const auto& won = mTrophyMgr->newTrophies;
    int n = static_cast<int>(won.size());
    g->SetFont(FONT_LABEL);
    g->SetColor(Color(kBigTextColor));
    mDrawY += FONT_LABEL ? FONT_LABEL->GetHeight() : 20;
    DrawCenteredLine(g, StrLookup(n == 1 ? 717 : 718));
    mDrawY += 10;
    // At most four trophies; fewer than four are spaced 200 apart, four are 160 apart. With 3 in
    // width 720 the first centre is 360 - 300 + 100 = 160, then 360 and 560.
    int shown = std::min(n, 4);
    int step = shown < 4 ? 200 : 160;
    int x = mWidth / 2 - shown * step / 2 + step / 2;
    for (int i = 0; i < shown; ++i, x += step) {
        TrophyInfo* trophy = won[i].get();
        if (!trophy)
            continue;
        // The image is made on demand before drawing, and bottom-aligned so each trophy's base
        // sits at mDrawY + 105 whatever its height.
        mTrophyMgr->CheckCreateTrophyImage(trophy);
        if (Image* image = trophy->image.get())
            g->DrawImage(image, x - image->GetWidth() / 2, mDrawY + 105 - trophy->trophyHeight);
        g->SetFont(FONT_TINY);
        g->SetColor(Color(kSmallTextColor));
        if (FONT_TINY)
            g->WriteWordWrapped(TRect<int>(x - 70, mDrawY + 150, 140, 0), trophy->name, 14, 0);
    }
    // A fixed band for images and names, however many lines a name wraps to.
    mDrawY += 230;
    g->SetFont(FONT_LABEL);
    g->SetColor(Color(kBigTextColor));
    DrawCenteredLine(g, StrLookup(719));
    mDrawY += 10;
    DrawLine(g);
}

void TrophyDialog::KeyChar(char key)
{
    // Cheat keys: 'm' sets the score to the prevScore the rank lookup returns, 'n' to the next
    // threshold when one exists, 'e' switches ladder; each returns without passing the key on.
    if (CheatEnabled()) {
        if (key == 'm' || key == 'n') {
            int next = -1;
            int prevScore = 0;
            GetRezeriRankEx(mExpert != 0, mScore, &next, nullptr, &prevScore, nullptr);
            if (key == 'm')
                mScore = prevScore;
            else if (next >= 0)
                mScore = next;
            MarkDirty();
            return;
        }
        if (key == 'e') {
            mExpert = 1 - mExpert;
            MarkDirty();
            return;
        }
    }
    SimpleDialog::KeyChar(key);
}

} // namespace Plix
