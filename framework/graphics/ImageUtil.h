// The application's pixel-by-pixel transformations of software images:
// tinting, mirroring, flipping, hue rotation, HSL conversion, cross-fading
// and copying, and building an image's derived caches ahead of time. The
// application object offers them as its own operations. Operations taking an
// Image* work on software images only and do nothing (or return null) for
// any other image; every change of pixels ends with BitsChanged().
#pragma once

#include <cstdint>

#include "framework/foundation/Rect.h"
#include "framework/graphics/Color.h"

namespace Plix {

class Image;
class MemoryImage;

// Tints the image in place (the colour table of a palette image, else every pixel).
void ColorizeImage(Image* image, const Color& color);
// A new software image holding the tinted copy; null for a null or non-software image.
MemoryImage* CreateColorizedImage(Image* image, const Color& color);
// Reverses each row left to right.
void MirrorImage(Image* image);
// Reverses the rows top to bottom.
void FlipImage(Image* image);
// Shifts every pixel's hue by delta (alpha kept).
void RotateImageHue(MemoryImage* image, int delta);

// Hue, saturation and lightness (0..255 each) to a packed opaque colour.
uint32_t HSLToRGB(int h, int s, int l);
// A colour to packed HSL: hue in bits 0-7, saturation 8-15, lightness 16-23, alpha 255.
uint32_t RGBToHSL(int r, int g, int b);
// The same over count packed pixels, each keeping its alpha byte.
void HSLToRGB(const uint32_t* source, uint32_t* dest, int count);
void RGBToHSL(const uint32_t* source, uint32_t* dest, int count);

// Build the run-length additive data (for the application's display), the
// run-length alpha data and the native alpha data now rather than at the first draw.
void PrecacheAdditive(MemoryImage* image);
void PrecacheAlpha(MemoryImage* image);
void PrecacheNative(MemoryImage* image);

// A new image of rectA's size mixing a's rectangle with b's (read over
// rectA's size from rectB's origin): fraction 0 gives a, 1 gives b. Null
// unless both are software images and both areas lie inside their images.
MemoryImage* CreateCrossfadeImage(Image* a, const TRect<int>& rectA, Image* b, const TRect<int>& rectB,
                                  double fraction);
// A new image of the display's kind holding the rectangle of the image, with
// its rows, columns and animation; null for a non-software image.
MemoryImage* CopyImage(Image* image, const TRect<int>& rect);
MemoryImage* CopyImage(Image* image);

} // namespace Plix
