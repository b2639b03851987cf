/*
 * Draws the recipe book's page decoration from filled rectangles. FillRoundRect builds rounded
 * corners one row at a time, and DrawCard, DrawTile and DrawRule layer it in the kPaper, kRim,
 * kRule and kStripe colours.
 */
#include "game/screens/RecipePageArt.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/Graphics.h"

namespace Plix {
namespace RecipePageArt {

void FillRoundRect(Graphics* g, const TRect<int>& rect, int radius)
{
    // The radius is clamped to between 0 and half the shorter side, so a 10x6 rectangle takes at
    // most radius 3.
    radius = std::max(0, std::min(radius, std::min(rect.mWidth, rect.mHeight) / 2));
    if (rect.mWidth <= 0 || rect.mHeight <= 0)
        return;
    // The straight middle, then the rounded rows above and below it.
    g->FillRect(rect.mX, rect.mY + radius, rect.mWidth, rect.mHeight - 2 * radius);
    for (int row = 0; row < radius; ++row) {
        const double dy = radius - row - 0.5;
        // Each corner row is inset by the radius minus the circle's half-width at the row's
        // centre. For radius 4, row 0 has dy 3.5, sqrt(16 - 12.25) is 1.94, which rounds to 2,
        // giving an inset of 2.
        const int inset = radius - static_cast<int>(std::lround(std::sqrt(radius * radius - dy * dy)));
        const int width = rect.mWidth - 2 * inset;
        g->FillRect(rect.mX + inset, rect.mY + row, width, 1);
        g->FillRect(rect.mX + inset, rect.mY + rect.mHeight - 1 - row, width, 1);
    }
}

void DrawCard(Graphics* g, const TRect<int>& rect, int rim)
{
    const int radius = 12;
    g->SetColor(kRim);
    FillRoundRect(g, rect, radius);
    g->SetColor(kPaper);
    // The paper is the card shrunk by rim on each side, with its radius reduced by rim so the two
    // curves run parallel.
    FillRoundRect(g, TRect<int>(rect.mX + rim, rect.mY + rim, rect.mWidth - 2 * rim, rect.mHeight - 2 * rim),
                  radius - rim);
    // A thin inner line, as printed on a recipe card.
    g->SetColor(kStripe);
    const int in = rim + 4;
    g->DrawRect(rect.mX + in, rect.mY + in, rect.mWidth - 2 * in - 1, rect.mHeight - 2 * in - 1);
}

void DrawTile(Graphics* g, const TRect<int>& rect, bool result)
{
    const int radius = 14;
    if (result) {
        g->SetColor(kRule);
        FillRoundRect(g, rect, radius);
        g->SetColor(kStripe);
        FillRoundRect(g, TRect<int>(rect.mX + 2, rect.mY + 2, rect.mWidth - 4, rect.mHeight - 4), radius - 2);
        return;
    }
    g->SetColor(kStripe);
    FillRoundRect(g, rect, radius);
}

void DrawRule(Graphics* g, int centerX, int y, int width)
{
    g->SetColor(kRule);
    const int half = width / 2;
    // The two halves leave a gap from centerX - 8 to centerX + 8 for the diamond.
    g->FillRect(centerX - half, y, half - 8, 2);
    g->FillRect(centerX + 8, y, half - 8, 2);
    for (int i = 0; i < 5; ++i) {
        // The diamond is 9 pixels wide on rows y and y + 1 and narrows to 1 pixel at y - 4 and y +
        // 5.
        g->FillRect(centerX - i, y - 4 + i, 2 * i + 1, 1);
        g->FillRect(centerX - i, y + 5 - i, 2 * i + 1, 1);
    }
}

} // namespace RecipePageArt
} // namespace Plix
