/*
 * Shared UI helpers: an outline image grown from a source image's alpha, a framed and word-wrapped
 * info box, and money text with thousands separators. CreateOutlineImage copies the source alpha
 * into a bordered buffer through AlphaAt. It then grows the alpha by repeated 3x3 maximum passes,
 * swapping between two buffers. Finally it stores the values as palette indices of a new image.
 */
#include "app/UiFunctions.h"

#include "foundation/Common.h"
#include "foundation/Localizer.h"
#include "graphics/Graphics.h"
#include "graphics/MemoryImage.h"
#include "items/GameHelpers.h"
#include "items/ItemResources.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Plix {

namespace {

// Callers must pass coordinates inside the image. A palette image without pixel bits is read
// through its colour table. Otherwise the top byte of the 32-bit pixel is the alpha, and with no
// pixels at all the alpha is 0.
unsigned char AlphaAt(MemoryImage* src, int x, int y)
{
    size_t i = static_cast<size_t>(y) * static_cast<size_t>(src->mWidth) + static_cast<size_t>(x);
    if (src->mBits == nullptr && src->mColorTable != nullptr && src->mColorIndices != nullptr)
        return static_cast<unsigned char>(src->mColorTable[src->mColorIndices[i]] >> 24);
    uint32_t* bits = src->GetBits();
    return bits != nullptr ? static_cast<unsigned char>(bits[i] >> 24) : 0;
}

} // namespace

MemoryImage* CreateOutlineImage(MemoryImage* src, unsigned long /*colour*/, int thickness, TRect<int>* area)
{
    if (thickness < 0)
        thickness = 0;
    // A null area means the whole source. A null source leaves an empty rectangle, so the result
    // is a blank image 2*thickness square.
    TRect<int> r =
        area != nullptr ? *area : TRect<int>(0, 0, src != nullptr ? src->mWidth : 0, src != nullptr ? src->mHeight : 0);
    if (src != nullptr)
        r = r.Intersection(TRect<int>(0, 0, src->mWidth, src->mHeight));
    else
        r = TRect<int>();
    // Example: a 10x8 area with thickness 2 gives a 14x12 image, and the source sits 2 pixels in
    // from each edge.
    int w = r.mWidth + 2 * thickness;
    int h = r.mHeight + 2 * thickness;
    size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);

    std::vector<unsigned char> a(count, 0);
    std::vector<unsigned char> b(count, 0);
    for (int y = 0; y < r.mHeight; ++y)
        for (int x = 0; x < r.mWidth; ++x)
            b[static_cast<size_t>(y + thickness) * w + static_cast<size_t>(x + thickness)] =
                AlphaAt(src, r.mX + x, r.mY + y);

    std::vector<unsigned char>* from = &b;
    std::vector<unsigned char>* to = &a;
    // Each pass grows the shape by one pixel. After each pass the pointers swap, so `from` always
    // holds the latest result; with thickness 0 it stays the unpadded copy.
    for (int pass = 0; pass < thickness; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                size_t i = static_cast<size_t>(y) * w + x;
                unsigned char own = (*from)[i];
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                    (*to)[i] = own;
                    continue;
                }
                // A pixel takes its 3x3 neighbourhood's maximum only when that maximum exceeds 63,
                // so faint alpha does not spread. Edge pixels are copied unchanged.
                unsigned char best = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        best = std::max(best, (*from)[i + static_cast<size_t>(dy * w) + dx]);
                (*to)[i] = best > 63 ? best : own;
            }
        }
        std::swap(from, to);
    }

    // The alpha values become the colour indices directly, which is why BitsChanged follows the
    // copy.
    MemoryImage* out = new MemoryImage();
    out->Create(w, h);
    SetupOutlinePal(out);
    std::copy(from->begin(), from->end(), out->mColorIndices);
    out->BitsChanged();
    return out;
}

int DrawInfoText(Graphics* g, const std::string& text, int x, int y, int width, int height, int justify, bool small)
{
    g->SetColor(Color(0x202020, 255));
    if (IMAGE_LS_CHARBOX_SMALL != nullptr)
        g->DrawImageBox(TRect<int>(x, y, width, height), IMAGE_LS_CHARBOX_SMALL);
    Font* font = small ? FONT_SMALL : FONT_MEDIUM;
    // Without the font, no text is drawn and the fixed base height is returned.
    if (font == nullptr)
        return 34 + (small ? 2 : 0);
    g->SetFont(font);
    int inset = small ? 16 : 12;
    // The text area is inset 18 pixels on the left and right, and 16 (small) or 12 pixels at the
    // top and bottom.
    int used = g->WriteWordWrapped(TRect<int>(x + 18, y + inset, width - 36, height - 2 * inset), text, -1, justify);
    return used + 34 + (small ? 2 : 0);
}

std::string GetMoneyString(int amount, bool useTable)
{
    // The magnitude in 64 bits: the most negative amount has no positive int.
    std::string plain = std::to_string(amount < 0 ? -(int64_t)amount : (int64_t)amount);
    std::string digits;
    // A separator goes before each digit that starts a group of three from the right, so 1234567
    // becomes 1,234,567 when the separator is a comma. A separator of 0 disables grouping.
    for (size_t i = 0; i < plain.size(); ++i) {
        if (i > 0 && (plain.size() - i) % 3 == 0 && gPlixCommaChar != 0)
            digits += gPlixCommaChar;
        digits += plain[i];
    }
    if (!useTable)
        return amount < 0 ? "-" + digits : digits;
    // The table's format takes the digits at its "%s" ("%%" is a percent
    // sign); it is data, so it is never handed to printf.
    const std::string& format = StrLookup(amount < 0 ? 7 : 6);
    std::string out;
    bool used = false;
    // Only the first "%s" takes the digits. Any other "%" sequence, including a trailing "%", is
    // copied as it stands.
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            if (format[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (format[i + 1] == 's' && !used) {
                out += digits;
                used = true;
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

} // namespace Plix
