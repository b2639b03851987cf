// The drawn furniture of the recipe book's pages: the paper card a page's
// content sits on, and the small rule that sets a heading off.
#pragma once

#include "framework/foundation/Rect.h"
#include "framework/graphics/Color.h"

namespace Plix {

class Graphics;

namespace RecipePageArt {

// The card's colours: warm paper with a teal rim, as the dialogs' skin.
constexpr Color kPaper(255, 251, 240);
constexpr Color kRim(58, 166, 160);
constexpr Color kRule(232, 169, 75);
constexpr Color kStripe(250, 238, 214);

// A rectangle with corners rounded by `radius`, filled in the current colour.
void FillRoundRect(Graphics* g, const TRect<int>& rect, int radius);
// A page card: a rim of `rim` pixels around the paper, rounded corners.
void DrawCard(Graphics* g, const TRect<int>& rect, int rim = 3);
// The tile a food picture of a recipe stands on; the dish a recipe makes gets a
// golden rim.
void DrawTile(Graphics* g, const TRect<int>& rect, bool result);
// A centred heading rule `width` wide at y: a line with a small diamond in its middle.
void DrawRule(Graphics* g, int centerX, int y, int width);

} // namespace RecipePageArt

} // namespace Plix
