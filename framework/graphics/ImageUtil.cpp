/*
 * Pixel operations over MemoryImage's 0xAARRGGBB words. The in-place operations narrow the Image
 * to a MemoryImage with dynamic_cast, and most reach the pixels through GetBits, which can first
 * rebuild a palette or purged image into a pixel array. They end with BitsChanged, so the image's
 * native and run-length caches are rebuilt from the new pixels when next asked for. Tinting goes
 * through TintPixel, while hue rotation and the HSL converters share RGBToHSLParts and
 * HSLToRGBParts, which keep hue, saturation and lightness as 0..255 integers.
 * CreateColorizedImage, CreateCrossfadeImage and CopyImage return newly allocated images, and the
 * Precache functions only call the image's cache getters.
 */
#include "framework/graphics/ImageUtil.h"

#include <algorithm>
#include <cstdint>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/GraphicsServices.h"
#include "framework/graphics/MemoryImage.h"

namespace Plix {

namespace {

// Keeps a 64-bit intermediate inside a byte; negative tints and over-bright products both land
// here, e.g. 300 becomes 255 and -4 becomes 0.
int Clamp255(int64_t value)
{
    return (int)std::max<int64_t>(0, std::min<int64_t>(255, value));
}

// One packed pixel tinted by the colour: channel x component >> 8, or, for an
// over-bright colour, channel x component / 255 limited to 255.
uint32_t TintPixel(uint32_t pixel, const Color& color, bool overBright)
{
    // Channels and components are listed alpha first so that shifting the result left by 8 each
    // pass rebuilds the 0xAARRGGBB order. Example: channel 255 with component 255 gives 65025 >> 8
    // = 254, while an over-bright component of 510 on channel 200 gives 400, clamped to 255.
    int64_t channels[4] = {pixel >> 24, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF};
    int64_t components[4] = {color.mAlpha, color.mRed, color.mGreen, color.mBlue};
    uint32_t result = 0;
    for (int i = 0; i < 4; i++) {
        int64_t value = overBright ? channels[i] * components[i] / 255 : (channels[i] * components[i]) >> 8;
        result = (result << 8) | (uint32_t)Clamp255(value);
    }
    return result;
}

// One component above 255 switches all four channels to division by 255; colours with every
// component at most 255 use the shift by 8.
bool IsOverBright(const Color& color)
{
    return color.mRed > 255 || color.mGreen > 255 || color.mBlue > 255 || color.mAlpha > 255;
}

// The RGB-to-HSL rule with the results kept in their bytes: a saturation of
// 256 is held at 255 and a hue of 256 (pure red) wraps to 0.
void RGBToHSLParts(int r, int g, int b, int* h, int* s, int* l)
{
    int maxC = std::max(r, std::max(g, b));
    int minC = std::min(r, std::min(g, b));
    *l = (maxC + minC) / 2;
    int delta = maxC - minC;
    if (delta == 0) {
        *h = 0;
        *s = 0;
        return;
    }
    // Saturation is delta over the smaller of the two sums, scaled by 256; the l > 128 test keeps
    // the divisor positive, since max + min is at most 510 and a zero delta already returned.
    int sat = *l > 128 ? 256 * delta / (512 - maxC - minC) : 256 * delta / (maxC + minC);
    int sixths;
    // Hue is built in 1536ths of a turn (256 per sixth) and then divided by 6; ties between r and
    // another channel take the red branch, ties between b and g the green one. Example: pure green
    // (0, 255, 0) takes the last branch with min equal to b, giving 512 and hue 85; yellow (255,
    // 255, 0) gives 256 and hue 42.
    if (maxC == r)
        sixths = minC == g ? 1280 + 256 * (maxC - b) / delta : 256 - 256 * (maxC - g) / delta;
    else if (maxC == b && maxC != g)
        sixths = minC == r ? 768 + 256 * (maxC - g) / delta : 1280 - 256 * (maxC - r) / delta;
    else
        sixths = minC == b ? 256 + 256 * (maxC - r) / delta : 768 - 256 * (maxC - b) / delta;
    *s = std::min(sat, 255);
    *h = (sixths / 6) & 0xFF;
}

void HSLToRGBParts(int h, int s, int l, int* r, int* g, int* b)
{
    // v is the largest channel and m the smallest for this lightness and saturation. Example: h 0,
    // s 255, l 127 gives v = 510 * 127 / 255 = 254 and m = 0, so pure red comes back as (254, 0,
    // 0).
    int v = l > 127 ? l + s - s * l / 255 : (s + 255) * l / 255;
    int m = 2 * l - v;
    // sextant is 0..5 for h in 0..255 (255 * 6 / 256 = 5); t is the position inside the sextant
    // and can pass 255, e.g. h 85 gives (85 - 42) * 6 = 258, which is why rising and falling are
    // clamped.
    int sextant = 6 * h / 256;
    int t = (h - ((6 * h) & ~0xFF) / 6) * 6;
    double d = (double)(v - m) * t;
    int rising = std::min(255, m + (int)(d / 255));
    int falling = std::max(0, v - (int)(d / 255));
    // Each sextant holds one channel at v and one at m while the third ramps, up through rising on
    // even sextants and down through falling on odd ones.
    switch (sextant) {
    case 0:
        *r = v;
        *g = rising;
        *b = m;
        break;
    case 1:
        *r = falling;
        *g = v;
        *b = m;
        break;
    case 2:
        *r = m;
        *g = v;
        *b = rising;
        break;
    case 3:
        *r = m;
        *g = falling;
        *b = v;
        break;
    case 4:
        *r = rising;
        *g = m;
        *b = v;
        break;
    default:
        *r = v;
        *g = m;
        *b = falling;
        break;
    }
}

uint32_t PackRGB(uint32_t alpha, int r, int g, int b)
{
    return (alpha << 24) | ((uint32_t)Clamp255(r) << 16) | ((uint32_t)Clamp255(g) << 8) | (uint32_t)Clamp255(b);
}

// No clamping here: the parts from RGBToHSLParts are already bytes, and this layout (hue low,
// lightness in bits 16-23) is the one the array HSLToRGB reads back.
uint32_t PackHSL(uint32_t alpha, int h, int s, int l)
{
    return (alpha << 24) | ((uint32_t)l << 16) | ((uint32_t)s << 8) | (uint32_t)h;
}

// A non-empty-or-empty rectangle with its origin and extent inside the image.
bool RectInside(const Image* image, const TRect<int>& rect)
{
    // The sums are widened to 64 bits so that an origin near INT_MAX plus a width cannot wrap
    // round and pass the test.
    return rect.mX >= 0 && rect.mY >= 0 && rect.mWidth >= 0 && rect.mHeight >= 0 &&
           (int64_t)rect.mX + rect.mWidth <= image->mWidth && (int64_t)rect.mY + rect.mHeight <= image->mHeight;
}

} // namespace

void ColorizeImage(Image* image, const Color& color)
{
    MemoryImage* memoryImage = dynamic_cast<MemoryImage*>(image);
    if (memoryImage == nullptr)
        return;
    bool overBright = IsOverBright(color);
    if (memoryImage->mColorTable != nullptr) {
        // A palette image: the table is tinted, the index bytes stay.
        for (int i = 0; i < 256; i++)
            memoryImage->mColorTable[i] = TintPixel(memoryImage->mColorTable[i], color, overBright);
    } else {
        // GetBits may first build the pixel array from a purged image's native data or texture.
        uint32_t* bits = memoryImage->GetBits();
        size_t count = (size_t)memoryImage->mWidth * memoryImage->mHeight;
        for (size_t i = 0; bits != nullptr && i < count; i++)
            bits[i] = TintPixel(bits[i], color, overBright);
    }
    // The native and run-length caches were built from the old colours; BitsChanged drops them and
    // marks the transparency flags for recomputation.
    memoryImage->BitsChanged();
}

MemoryImage* CreateColorizedImage(Image* image, const Color& color)
{
    MemoryImage* memoryImage = dynamic_cast<MemoryImage*>(image);
    if (memoryImage == nullptr)
        return nullptr;
    // The copy constructor duplicates the pixels and palette, so tinting the copy leaves the
    // source untouched.
    MemoryImage* copy = new MemoryImage(*memoryImage);
    ColorizeImage(copy, color);
    return copy;
}

void MirrorImage(Image* image)
{
    MemoryImage* memoryImage = dynamic_cast<MemoryImage*>(image);
    if (memoryImage == nullptr)
        return;
    uint32_t* bits = memoryImage->GetBits();
    int width = memoryImage->mWidth;
    for (int y = 0; bits != nullptr && y < memoryImage->mHeight; y++) {
        uint32_t* row = bits + (size_t)y * width;
        // width / 2 swaps leave the middle column of an odd width in place, e.g. width 5 swaps
        // columns 0-4 and 1-3.
        for (int i = 0; i < width / 2; i++)
            std::swap(row[i], row[width - 1 - i]);
    }
    memoryImage->BitsChanged();
}

void FlipImage(Image* image)
{
    MemoryImage* memoryImage = dynamic_cast<MemoryImage*>(image);
    if (memoryImage == nullptr)
        return;
    uint32_t* bits = memoryImage->GetBits();
    int width = memoryImage->mWidth;
    int height = memoryImage->mHeight;
    // Only the top half is walked, each row swapping with its mirror row; the middle row of an odd
    // height stays.
    for (int y = 0; bits != nullptr && y < height / 2; y++)
        std::swap_ranges(bits + (size_t)y * width, bits + (size_t)(y + 1) * width,
                         bits + (size_t)(height - 1 - y) * width);
    memoryImage->BitsChanged();
}

void RotateImageHue(MemoryImage* image, int delta)
{
    if (image == nullptr)
        return;
    // Brings delta into 0..255 so that h + delta stays under 512 and the % 256 below wraps it: -10
    // becomes 246 and 300 becomes 44.
    delta %= 256;
    if (delta < 0)
        delta += 256;
    uint32_t* bits = image->GetBits();
    size_t count = (size_t)image->mWidth * image->mHeight;
    for (size_t i = 0; bits != nullptr && i < count; i++) {
        uint32_t pixel = bits[i];
        int h, s, l;
        RGBToHSLParts((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF, &h, &s, &l);
        h = (h + delta) % 256;
        int r, g, b;
        HSLToRGBParts(h, s, l, &r, &g, &b);
        // The alpha byte passes through; PackRGB clamps the converted channels.
        bits[i] = PackRGB(pixel >> 24, r, g, b);
    }
    image->BitsChanged();
}

uint32_t HSLToRGB(int h, int s, int l)
{
    int r, g, b;
    // Out-of-range arguments are clamped first, so (300, -5, 128) acts as (255, 0, 128).
    HSLToRGBParts(Clamp255(h), Clamp255(s), Clamp255(l), &r, &g, &b);
    return PackRGB(0xFF, r, g, b);
}

uint32_t RGBToHSL(int r, int g, int b)
{
    int h, s, l;
    RGBToHSLParts(Clamp255(r), Clamp255(g), Clamp255(b), &h, &s, &l);
    return PackHSL(0xFF, h, s, l);
}

void HSLToRGB(const uint32_t* source, uint32_t* dest, int count)
{
    // Reads the PackHSL layout, hue from the low byte and lightness from bits 16-23. Each pixel is
    // read before its slot is written, so dest may be source itself.
    for (int i = 0; i < count; i++) {
        uint32_t pixel = source[i];
        int r, g, b;
        HSLToRGBParts(pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF, &r, &g, &b);
        dest[i] = PackRGB(pixel >> 24, r, g, b);
    }
}

void RGBToHSL(const uint32_t* source, uint32_t* dest, int count)
{
    for (int i = 0; i < count; i++) {
        uint32_t pixel = source[i];
        int h, s, l;
        RGBToHSLParts((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF, &h, &s, &l);
        dest[i] = PackHSL(pixel >> 24, h, s, l);
    }
}

void PrecacheAdditive(MemoryImage* image)
{
    if (image != nullptr)
        image->GetRLAdditiveData(GetGraphicsServices().GetDisplay());
}

void PrecacheAlpha(MemoryImage* image)
{
    if (image != nullptr)
        image->GetRLAlphaData();
}

void PrecacheNative(MemoryImage* image)
{
    if (image != nullptr)
        image->GetNativeAlphaData(GetGraphicsServices().GetDisplay());
}

MemoryImage* CreateCrossfadeImage(Image* a, const TRect<int>& rectA, Image* b, const TRect<int>& rectB, double fraction)
{
    MemoryImage* imageA = dynamic_cast<MemoryImage*>(a);
    MemoryImage* imageB = dynamic_cast<MemoryImage*>(b);
    if (imageA == nullptr || imageB == nullptr)
        return nullptr;
    // b is read over rectA's size from rectB's origin: that area must lie inside b too.
    if (!RectInside(a, rectA) || !RectInside(b, rectB) ||
        !RectInside(b, TRect<int>(rectB.mX, rectB.mY, rectA.mWidth, rectA.mHeight)))
        return nullptr;

    // A fraction outside 0..1 would push channels out of their bytes.
    int f = (int)(std::min(1.0, std::max(0.0, fraction)) * 256);
    uint32_t* bitsA = imageA->GetBits();
    uint32_t* bitsB = imageB->GetBits();
    // The result joins a's application and has rectA's size; rows of a and b are addressed with
    // each image's own width.
    MemoryImage* result = new MemoryImage(imageA->mApp);
    result->Create(rectA.mWidth, rectA.mHeight);
    uint32_t* dest = result->GetBits();
    for (int y = 0; y < rectA.mHeight; y++) {
        const uint32_t* rowA = bitsA + (size_t)(rectA.mY + y) * imageA->mWidth + rectA.mX;
        const uint32_t* rowB = bitsB + (size_t)(rectB.mY + y) * imageB->mWidth + rectB.mX;
        uint32_t* rowDest = dest + (size_t)y * rectA.mWidth;
        for (int x = 0; x < rectA.mWidth; x++) {
            uint32_t mixed = 0;
            for (int shift = 24; shift >= 0; shift -= 8) {
                uint32_t channelA = (rowA[x] >> shift) & 0xFF;
                uint32_t channelB = (rowB[x] >> shift) & 0xFF;
                // Each channel, alpha included, mixes as (A * (256 - f) + B * f) >> 8 with f in
                // 0..256: fraction 0.5 gives f 128, and channels 200 and 100 give 150; f 256
                // copies b exactly.
                mixed |= ((channelA * (256 - f) + channelB * f) >> 8) << shift;
            }
            rowDest[x] = mixed;
        }
    }
    result->BitsChanged();
    return result;
}

MemoryImage* CopyImage(Image* image, const TRect<int>& rect)
{
    MemoryImage* source = dynamic_cast<MemoryImage*>(image);
    if (source == nullptr || rect.mWidth < 0 || rect.mHeight < 0)
        return nullptr;
    // Drawing at (-x, -y) puts the rectangle's top-left pixel at the copy's (0, 0); only negative
    // sizes are refused above.
    MemoryImage* copy = GetGraphicsServices().CreateNativeImage();
    if (copy == nullptr)
        return nullptr;
    copy->Create(rect.mWidth, rect.mHeight);
    Graphics g(copy);
    g.DrawImage(image, -rect.mX, -rect.mY);
    copy->CopyAttributes(image);
    return copy;
}

MemoryImage* CopyImage(Image* image)
{
    if (image == nullptr)
        return nullptr;
    return CopyImage(image, TRect<int>(0, 0, image->mWidth, image->mHeight));
}

} // namespace Plix
