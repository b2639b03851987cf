// Game UI functions shared by the items, the effects and the screens: the
// outline maker for highlights and the framed, word-wrapped info text box.
#pragma once

#include "foundation/Rect.h"

#include <string>

namespace Plix {

class Graphics;
class MemoryImage;

// A new outline picture of the source's alpha over `area` (the whole source
// when null), grown by `thickness` pixels: a palette image whose index is the
// alpha, drawn colourised. The area is clipped to the source.
MemoryImage* CreateOutlineImage(MemoryImage* src, unsigned long colour, int thickness, TRect<int>* area);

// The absolute amount with thousands separators: with `useTable` filled into
// string 6 (amount 0 or more) or 7 (negative), else "-" before a negative
// amount.
std::string GetMoneyString(int amount, bool useTable);

// Draws the text box with word-wrapped text and returns the height it needs.
int DrawInfoText(Graphics* g, const std::string& text, int x, int y, int width, int height, int justify, bool small);

} // namespace Plix
