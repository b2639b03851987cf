/*
 * Implements the tick interpolations, the angle and power-of-two helpers, the shadowed text and
 * outlined rectangles, the pixel reads and the hue/saturation/lightness shift. HSLShift sends each
 * pixel through ShiftPixel, which turns RGB into hue, saturation and lightness on a 0 to 255
 * scale, adds the shifts and turns the result back into RGB. HSLShiftImage applies that either to
 * a palette or to the raw bits of a software image. The utility font is built once on first
 * request and kept in gUvoLibUtilFont.
 */
#include "framework/widgets/WidgetHelpers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "framework/graphics/Color.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageFont.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/SysFont.h"

namespace {

// Hue is first computed on six 256-wide sectors and then divided by 6; pure green (0,255,0) takes
// the g == max, b == min branch: 256 + 255*256/255 = 512, so hue 85.
uint32_t ShiftPixel(uint32_t p, int hueShift, int satShift, int lumShift)
{
    const int r = static_cast<int>((p >> 16) & 0xFF);
    const int g = static_cast<int>((p >> 8) & 0xFF);
    const int b = static_cast<int>(p & 0xFF);
    const int max = std::max(r, std::max(g, b));
    const int min = std::min(r, std::min(g, b));
    const int sum = max + min;
    const int lum = sum / 2;
    const int delta = max - min;

    int hue = 0;
    int sat = 0;
    if (delta != 0) {
        // The divisor is the lightness-dependent span; with lum at most 128 it is max + min, else
        // 512 - sum, so saturation runs up to 256 before the later clamp.
        sat = delta * 256 / (lum <= 128 ? sum : 512 - sum);
        int h;
        if (r == max)
            h = g == min ? 1280 + (r - b) * 256 / delta : 256 - (r - g) * 256 / delta;
        else if (g == max)
            h = b == min ? 256 + (g - r) * 256 / delta : 768 - (g - b) * 256 / delta;
        else
            h = r == min ? 768 + (b - g) * 256 / delta : 1280 - (b - r) * 256 / delta;
        hue = h / 6;
    }

    // A negative shift is wrapped by adding 256 once, and one subtraction brings the sum back
    // under 256; for example, hue 200 with shift -100 gives 200 + 156 = 356, then 100.
    int h = hue + (hueShift >= 0 ? hueShift : hueShift + 256);
    if (h >= 256)
        h -= 256;
    int s = sat + satShift;
    if (s < 0)
        s = 0;
    else if (s >= 256)
        s = 255;
    const int l = lum + lumShift;

    int m1;
    int m2;
    // Lightness is not clamped before this; values outside 0 to 255 give pure black or white,
    // whatever the hue and saturation.
    if (l < 0) {
        m1 = m2 = 0;
    } else if (l > 255) {
        m1 = m2 = 255;
    } else if (l <= 127) {
        m2 = (s + 255) * l / 255;
        m1 = 2 * l - m2;
    } else {
        m2 = l + s - l * s / 255;
        m1 = 2 * l - m2;
    }

    // sector picks one of six hue ranges and f is the position inside it on a 0 to 255 scale; up
    // and down are the rising and falling channel of that range, clamped to a byte.
    const int sector = 6 * h / 256;
    const int f = 6 * (h - sector * 256 / 6);
    int up = static_cast<int>(m1 + (m2 - m1) * f / 255.0);
    if (up >= 256)
        up = 255;
    int down = static_cast<int>(m2 - (m2 - m1) * f / 255.0);
    if (down < 0)
        down = 0;

    int red;
    int green;
    int blue;
    // Integer steps make the round trip approximate: pure red with no shift has lum 127 and s 255,
    // giving m2 254 and m1 0, so it comes back as (254,0,0).
    switch (sector) {
    case 1: red = down, green = m2, blue = m1; break;
    case 2: red = m1, green = m2, blue = up; break;
    case 3: red = m1, green = down, blue = m2; break;
    case 4: red = up, green = m1, blue = m2; break;
    case 5: red = m2, green = m1, blue = down; break;
    default: red = m2, green = up, blue = m1; break;
    }
    return (p & 0xFF000000u) | (static_cast<uint32_t>(red & 0xFF) << 16) | (static_cast<uint32_t>(green & 0xFF) << 8) |
           static_cast<uint32_t>(blue & 0xFF);
}

} // namespace

void HSLShift(const uint32_t* src, uint32_t* dest, int count, int hueShift, int satShift, int lumShift)
{
    for (int i = 0; i < count; ++i)
        dest[i] = ShiftPixel(src[i], hueShift, satShift, lumShift);
}

namespace Plix {

ImageFont* gUvoLibUtilFont = nullptr;

int LinearCombine(int t, int y0, int y1, int tMax)
{
    if (t < 0)
        return y0;
    if (t >= tMax)
        return y1;
    // The product is taken in 64 bits so large ticks or values do not overflow; t 25 from 0 to 200
    // over 100 gives (25*200 + 0)/100 = 50.
    return static_cast<int>((static_cast<long long>(t) * (y1 - y0) + static_cast<long long>(tMax) * y0) / tMax);
}

int LinearCombineTSQR(int t, int y0, int y1, int tMax)
{
    if (t <= 0)
        return y0;
    if (t >= tMax)
        return y1;
    // The square of t gives an ease-in: t 50 of 100 from 0 to 200 gives 2500*200/10000 = 50, a
    // quarter of the way rather than half.
    const long long t2 = static_cast<long long>(t) * t;
    const long long m2 = static_cast<long long>(tMax) * tMax;
    return static_cast<int>((t2 * (y1 - y0) + m2 * y0) / m2);
}

float LinearCombineF(int t, float y0, float y1, int tMax)
{
    if (t < 0)
        return y0;
    if (t >= tMax)
        return y1;
    return (y0 * static_cast<float>(tMax) + (y1 - y0) * static_cast<float>(t)) / static_cast<float>(tMax);
}

int LinearRamp(int t, int y0, int y1, int y2, int d1, int d2)
{
    if (t < 0)
        return y0;
    if (t < d1)
        return static_cast<int>((static_cast<long long>(t) * (y1 - y0) + static_cast<long long>(y0) * d1) / d1);
    // u counts ticks into the second segment; with d1 10 and d2 20, t 15 gives u 5, a quarter of
    // the way from y1 to y2.
    const int u = t - d1;
    if (u < d2)
        return static_cast<int>((static_cast<long long>(u) * (y2 - y1) + static_cast<long long>(d2) * y1) / d2);
    return y2;
}

float LinearRampF(int t, float y0, float y1, float y2, int d1, int d2)
{
    if (t < 0)
        return y0;
    if (t < d1)
        return (y0 * static_cast<float>(d1) + (y1 - y0) * static_cast<float>(t)) / static_cast<float>(d1);
    const int u = t - d1;
    if (u < d2)
        return ((y2 - y1) * static_cast<float>(u) + y1 * static_cast<float>(d2)) / static_cast<float>(d2);
    return y2;
}

// Each segment is interpolated over its own length, so t1 < t2 < t3 keeps every divisor positive.
int LinearRamp4(int t, int y0, int y1, int y2, int y3, int t1, int t2, int t3)
{
    if (t < 0)
        return y0;
    if (t < t1)
        return static_cast<int>((static_cast<long long>(t) * (y1 - y0) + static_cast<long long>(y0) * t1) / t1);
    if (t < t2) {
        const int len = t2 - t1;
        return static_cast<int>((static_cast<long long>(t - t1) * (y2 - y1) + static_cast<long long>(len) * y1) / len);
    }
    if (t < t3) {
        const int len = t3 - t2;
        return static_cast<int>((static_cast<long long>(t - t2) * (y3 - y2) + static_cast<long long>(len) * y2) / len);
    }
    return y3;
}

float GetCanonicalAngle(float angle)
{
    const float pi = 3.14159265f;
    const float twoPi = 6.28318531f;
    // A value that is not finite is returned as it is (the loops would not
    // end); a very large one is brought near the range in one step first.
    if (!std::isfinite(angle))
        return angle;
    // fmod keeps the sign and leaves the value within one turn, so each loop below runs at most a
    // few times.
    if (angle > 1000.0f || angle < -1000.0f)
        angle = std::fmod(angle, twoPi);
    while (angle < -pi)
        angle += twoPi;
    while (angle > pi)
        angle -= twoPi;
    return angle;
}

int GetPow2Index(int n)
{
    // Working unsigned lets n = INT_MIN count as 2 to the 31st power and return 31; 0, 1 and any
    // value with more than one bit set give 0.
    const uint32_t u = static_cast<uint32_t>(n);
    if (u < 2 || (u & (u - 1)) != 0)
        return 0;
    int k = 0;
    while ((u >> k) != 1)
        ++k;
    return k;
}

void DrawStringWithShadow(Graphics* g, const std::string& text, int x, int y, int shadowColor, int shadowOffsetX,
                          int shadowOffsetY)
{
    // The shadow is drawn first in its own colour and the text on top in the colour that was
    // current, which is left set on return.
    const Color old = g->GetColor();
    g->SetColor(Color(shadowColor));
    g->DrawString(text, x + shadowOffsetX, y + shadowOffsetY);
    g->SetColor(old);
    g->DrawString(text, x, y);
}

void FillRectWithOutline(Graphics* g, int x, int y, int width, int height, int outlineColor)
{
    // The fill uses the current colour; only the outline uses outlineColor, and the current colour
    // is restored afterwards.
    const Color old = g->GetColor();
    g->FillRect(x, y, width, height);
    g->SetColor(Color(outlineColor));
    g->DrawRect(x, y, width, height);
    g->SetColor(old);
}

uint32_t GetPixelFromImage(Image* image, int x, int y)
{
    // Only MemoryImage can be read; any other image, and any point outside the bounds, gives 0.
    MemoryImage* mem = dynamic_cast<MemoryImage*>(image);
    if (!mem || x < 0 || y < 0 || x >= mem->mWidth || y >= mem->mHeight)
        return 0;
    const size_t index = static_cast<size_t>(y) * static_cast<size_t>(mem->mWidth) + static_cast<size_t>(x);
    // A palettised image holds one byte index per pixel, so the pixel is the table entry at that
    // index.
    if (mem->mColorIndices && mem->mColorTable)
        return mem->mColorTable[mem->mColorIndices[index]];
    uint32_t* bits = mem->GetBits();
    return bits ? bits[index] : 0;
}

MemoryImage* HSLShiftImage(Image* image, int hueShift, int satShift, int lumShift)
{
    MemoryImage* source = dynamic_cast<MemoryImage*>(image);
    // The result is allocated before any check, so even a null image gives the caller a new empty
    // image to free.
    MemoryImage* result = new MemoryImage();
    if (!image)
        return result;
    result->Create(image->mWidth, image->mHeight);
    if (!source)
        return result; // not a software image: nothing to read
    const size_t count = static_cast<size_t>(image->mWidth) * static_cast<size_t>(image->mHeight);
    if (source->mColorIndices && source->mColorTable) {
        // The index array gets one extra byte, set to 0; only the 256-entry palette is shifted, so
        // shifting a palettised image costs the same whatever its size.
        result->mColorIndices = new unsigned char[count + 1];
        std::memcpy(result->mColorIndices, source->mColorIndices, count);
        result->mColorIndices[count] = 0;
        result->mColorTable = new uint32_t[256];
        HSLShift(source->mColorTable, result->mColorTable, 256, hueShift, satShift, lumShift);
    } else {
        const uint32_t* bits = source->GetBits();
        uint32_t* dest = result->GetBits();
        if (bits && dest)
            HSLShift(bits, dest, static_cast<int>(count), hueShift, satShift, lumShift);
    }
    result->BitsChanged();
    return result;
}

ImageFont* UvoLibGetUtilFont()
{
    if (!gUvoLibUtilFont) {
        // The system font object is only needed while the image font is built; it is destroyed
        // when the block ends.
        SysFont sysFont("Tahoma", 8, false, false, false);
        gUvoLibUtilFont = sysFont.CreateImageFont();
    }
    return gUvoLibUtilFont;
}

int GetDebugKeyNum(int ch, int max)
{
    static const char kShiftedRow[] = "!@#$%^&*()";
    if (ch <= 0 || ch > 255)
        return 0;
    // Lower-casing leaves digits and the shifted punctuation unchanged; '!' is the first character
    // of kShiftedRow and gives 11, ')' the last and gives 20.
    const int c = std::tolower(static_cast<unsigned char>(ch));
    int number = 0;
    if (c >= '1' && c <= '9') {
        number = c - '0';
    } else if (c == '0') {
        number = 10;
    } else {
        const char* found = std::strchr(kShiftedRow, c);
        if (found)
            number = 11 + static_cast<int>(found - kShiftedRow);
    }
    return number > max ? 0 : number;
}

} // namespace Plix
