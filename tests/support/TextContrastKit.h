// How well light letters stand out from what lies around them: the mean
// luminance of the pixels within two pixels of the letters, against white.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "framework/graphics/Image.h"
#include "framework/widgets/WidgetHelpers.h"

namespace PlixTest {

// Relative luminance of 0xRRGGBB (sRGB).
inline double Luminance(uint32_t rgb)
{
    auto lin = [](uint32_t c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin((rgb >> 16) & 0xFF) + 0.7152 * lin((rgb >> 8) & 0xFF) + 0.0722 * lin(rgb & 0xFF);
}

// The contrast ratio of two luminances (1 to 21).
inline double Contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct LetterRim {
    int letters = 0;    // light letter pixels
    int rim = 0;        // pixels within two pixels of a letter
    double contrast = 0; // white against the rim's mean luminance (0 without a rim)
};

// `letters` is the text drawn over a mid grey (its light pixels, of a
// luminance above `light`, are the letters); `shot` the same text drawn where
// the game draws it, same size.
inline LetterRim MeasureLetterRim(Plix::Image* letters, Plix::Image* shot, double light = 0.8)
{
    const int w = letters->mWidth;
    const int h = letters->mHeight;
    std::vector<char> core(static_cast<size_t>(w * h), 0);
    LetterRim out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            core[static_cast<size_t>(y * w + x)] = Luminance(Plix::GetPixelFromImage(letters, x, y) & 0xFFFFFF) > light;
    double sum = 0;
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) {
            if (core[static_cast<size_t>(y * w + x)]) {
                ++out.letters;
                continue;
            }
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = core[static_cast<size_t>((y + dy) * w + x + dx)] != 0;
            if (near) {
                sum += Luminance(Plix::GetPixelFromImage(shot, x, y) & 0xFFFFFF);
                ++out.rim;
            }
        }
    if (out.rim > 0)
        out.contrast = Contrast(1.0, sum / out.rim);
    return out;
}

} // namespace PlixTest
