// Helpers shared by the widgets, the screens and the effects: interpolation
// over a tick count (one tick is 1/100 s), angles, powers of two, small text
// and rectangle drawing, pixel reads for pixel-exact hit tests, the
// hue/saturation/lightness shift of whole images, the utility font and the
// numbers of the debug keys.
#pragma once

#include <cstdint>
#include <string>

namespace Plix {
class Graphics;
class Image;
class ImageFont;
class MemoryImage;
} // namespace Plix

// Writes count shifted 0xAARRGGBB pixels from src to dest (which may be the
// same array); the alpha byte is kept.
void HSLShift(const uint32_t* src, uint32_t* dest, int count, int hueShift, int satShift, int lumShift);

namespace Plix {

extern ImageFont* gUvoLibUtilFont;

// Integer divisions truncate towards zero; ticks outside a ramp give its end values.
int LinearCombine(int t, int y0, int y1, int tMax);
int LinearCombineTSQR(int t, int y0, int y1, int tMax);
float LinearCombineF(int t, float y0, float y1, int tMax);
// Two segments given by their lengths d1 and d2.
int LinearRamp(int t, int y0, int y1, int y2, int d1, int d2);
float LinearRampF(int t, float y0, float y1, float y2, int d1, int d2);
// Three segments ending at the ticks t1, t2 and t3.
int LinearRamp4(int t, int y0, int y1, int y2, int y3, int t1, int t2, int t3);

// The angle brought into -pi to pi.
float GetCanonicalAngle(float angle);
// k when n is 2 to the power k (k from 1 to 31), else 0.
int GetPow2Index(int n);

// Colours given as ints are 0xAARRGGBB; an alpha byte of 0 means opaque.
void DrawStringWithShadow(Graphics* g, const std::string& text, int x, int y, int shadowColor, int shadowOffsetX,
                          int shadowOffsetY);
void FillRectWithOutline(Graphics* g, int x, int y, int width, int height, int outlineColor);

// The 0xAARRGGBB pixel of a software image, 0 outside it.
uint32_t GetPixelFromImage(Image* image, int x, int y);
// A new image (owned by the caller) with every pixel shifted; a palettised
// source gives a palettised image with the same indices.
MemoryImage* HSLShiftImage(Image* image, int hueShift, int satShift, int lumShift);

// The small font of debugging texts, built on the first call (main thread).
ImageFont* UvoLibGetUtilFont();

// "1" to "9" give 1 to 9, "0" 10, the shifted digit row 11 to 20; other
// characters and numbers above max give 0.
int GetDebugKeyNum(int ch, int max);

} // namespace Plix
