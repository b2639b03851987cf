/*
 * Builds and draws the dialog that opens a challenge or relax round. The constructor gives it a
 * 575-pixel width, and Init then picks the header and body strings by mode, puts in the
 * restaurant's name and resizes the dialog to fit the text. A relax dialog gets extra height from
 * RelaxRowsOverflow for its coin and badge rows. Update animates the coin only in relax mode, and
 * only while the app has focus; when the strings reload it reruns Init so the size follows the new
 * text. Draw adds three medal goal rows for a challenge, or hands off to DrawRelax.
 */
#include "game/screens/ModeIntroDialog.h"

#include <algorithm>

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameHelpers.h"
#include "game/resources/Resources.h"
#include "game/rules/LevelSettings.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

ModeIntroDialog::ModeIntroDialog(LevelSettings* level)
    : SimpleDialog(DIALOG_ID, true, "", "", StrLookup(0), BUTTONS_FOOTER), mLevel(level), mTextHeight(0), mAnimCount(0)
{
    Resize(mX, mY, 575, mHeight);
    Init();
}

void ModeIntroDialog::Init()
{
    // Without a level the first restaurant is named; GetDinerName takes a zero-based index, hence
    // the minus one.
    const int location = mLevel ? mLevel->mLevelInStage : 1;
    const std::string diner = GetDinerName(location - 1);
    if (mLevel && mLevel->mMode == GAMEMODE_CHALLENGE) {
        mDialogHeader = StrSub(584, diner);
        mDialogLines = StrSub(585, diner) + StrLookup(586);
    } else {
        mDialogHeader = StrSub(587, diner);
        mDialogLines = StrSub(588, diner) + StrLookup(589);
    }
    EnsureFonts();
    const int headerWidth = mHeaderFont ? mHeaderFont->StringWidth(mDialogHeader) : 0;
    // The dialog widens with a long header: a header 450 pixels wide gives 650, and anything under
    // 375 keeps the 575 minimum.
    const int width = std::max(575, headerWidth + 200);
    mTextHeight = GetPreferredHeight(width);
    const bool relax = mLevel && mLevel->mMode == GAMEMODE_RELAX;
    // A challenge adds 200 pixels for its three medal rows. A relax dialog adds 80 plus whatever
    // the badge row needs to clear the button.
    const int height = mTextHeight + (relax ? 80 + RelaxRowsOverflow() : 200);
    Resize(mX, mY, width, height);
}

int ModeIntroDialog::RelaxRowsOverflow()
{
    // 80 more than the text's height leaves 96 between the end of the text
    // and the button's top; the coin row starts 20 below the text and the
    // badge row 50 below that, and the skin's button is tall: the dialog
    // grows so that the badge row ends clear of the button.
    int row = 0;
    if (Image* perfect = IMAGE_PERFECT_TINY)
        row = perfect->GetHeight();
    if (FONT_SMALL)
        row = std::max(row, FONT_SMALL->GetHeight() + 8);
    const int bottom = kRelaxRowsTop + kRelaxBadgeRow + row + kRelaxRowsGap;
    // For example, a badge 24 high and a font 16 high give a row of 24; the bottom is 20 + 50 + 24
    // + 12 = 106, so the dialog grows by 10.
    return std::max(0, bottom - 96);
}

void ModeIntroDialog::Update()
{
    SimpleDialog::Update();
    const bool relax = mLevel && mLevel->mMode == GAMEMODE_RELAX;
    // The coin only turns while the app has focus.
    if (relax && gPlixAppBase && gPlixAppBase->mHasFocus) {
        ++mAnimCount;
        MarkDirty();
    }
    if (gStringsReloaded) {
        Init();
        MarkDirty();
    }
}

void ModeIntroDialog::Draw(Graphics* g)
{
    SimpleDialog::Draw(g);
    if (mLevel && mLevel->mMode == GAMEMODE_RELAX) {
        DrawRelax(g);
        return;
    }
    Image* const medals[3] = {IMAGE_LS_CHALLENGE_GOLD, IMAGE_LS_CHALLENGE_SILVER, IMAGE_LS_CHALLENGE_BRONZE};
    // Rows start 60 above the text height. Row 0 is gold, because mMedal runs from bronze at 0 to
    // gold at 2, and string 592 + medal follows that same order.
    int y = mTextHeight - 60;
    g->SetFont(FONT_SMALL);
    g->SetColor(Color(0x494744));
    for (int row = 0; row < 3; ++row) {
        const int medal = 2 - row;
        if (Image* image = medals[row])
            g->DrawImage(image, mWidth / 2 - 65 - image->GetWidth() / 2, y + 13 - image->GetHeight() / 2);
        const int goal = mLevel ? mLevel->mMedal[medal] : 0;
        const std::string text = StrLookup(592 + medal) + "\n" + StrSub(595, GetMoneyString(goal, true));
        const TRect<int> rect(mWidth / 2 - 120, y, mWidth / 2 + 80, 60);
        const int height = g->WriteWordWrapped(rect, text, -1, 0);
        // Each row takes at least 60 pixels, so short text cannot make the medals overlap.
        y += std::max(height, 60);
    }
}

void ModeIntroDialog::DrawRelax(Graphics* g)
{
    const int top = mTextEndY + kRelaxRowsTop;
    const int center = mWidth / 2;
    if (Image* money = IMAGE_POWERUP_MONEY) {
        // The max guards the modulo against an image with no cels. The coin moves one frame every
        // four updates.
        const int cels = std::max(1, money->GetNumCels());
        g->DrawImageCel(money, center - 2 - money->GetCelWidth(), top, (mAnimCount / 4) % cels);
    }
    g->SetColor(Color(0x494744));
    if (Font* font = FONT_SMALL) {
        g->SetFont(font);
        g->DrawString(StrSub(590, GetMoneyString(mLevel ? mLevel->mEarningGoal : 0, true)), center + 4,
                      top + font->GetAscent() + 8);
        if (Image* perfect = IMAGE_PERFECT_TINY)
            g->DrawImage(perfect, center - 2 - perfect->GetWidth(), top + kRelaxBadgeRow);
        g->DrawString(StrLookup(591), center + 4, top + kRelaxBadgeRow + font->GetAscent() + 8);
    }
}

} // namespace Plix
