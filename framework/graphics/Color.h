// One colour with alpha, and its packed 32-bit ARGB forms.
#pragma once

#include <cstdint>

namespace Plix {

// A packed ARGB colour as four bytes in memory order blue, green, red, alpha
// (the packed value stored little-endian).
struct PlixRGBA {
    unsigned char b;
    unsigned char g;
    unsigned char r;
    unsigned char a;
};

// Four signed components, meant to lie in 0..255; nothing clamps them.
class Color {
public:
    int mRed;
    int mGreen;
    int mBlue;
    int mAlpha;

    static const Color Black;
    static const Color White;

public:
    constexpr Color() : mRed(0), mGreen(0), mBlue(0), mAlpha(255) {}
    constexpr Color(int red, int green, int blue) : mRed(red), mGreen(green), mBlue(blue), mAlpha(255) {}
    constexpr Color(int red, int green, int blue, int alpha) : mRed(red), mGreen(green), mBlue(blue), mAlpha(alpha) {}
    // Red, green, blue from bits 16-23, 8-15, 0-7; alpha from bits 24-31,
    // but 255 when those bits are 0 so that a plain 0xRRGGBB is opaque.
    constexpr Color(int packedRGB)
        : mRed((packedRGB >> 16) & 0xFF), mGreen((packedRGB >> 8) & 0xFF), mBlue(packedRGB & 0xFF),
          mAlpha(((static_cast<uint32_t>(packedRGB) >> 24) == 0)
                     ? 255
                     : static_cast<int>(static_cast<uint32_t>(packedRGB) >> 24))
    {}
    constexpr Color(int packedRGB, int alpha)
        : mRed((packedRGB >> 16) & 0xFF), mGreen((packedRGB >> 8) & 0xFF), mBlue(packedRGB & 0xFF), mAlpha(alpha)
    {}
    constexpr Color(const PlixRGBA& rgba) : mRed(rgba.r), mGreen(rgba.g), mBlue(rgba.b), mAlpha(rgba.a) {}
    // Red, green and blue from bytes 0, 1, 2; opaque.
    Color(const unsigned char* bytes) : mRed(bytes[0]), mGreen(bytes[1]), mBlue(bytes[2]), mAlpha(255) {}
    // Red, green and blue from the first three integers; opaque.
    Color(const int* values) : mRed(values[0]), mGreen(values[1]), mBlue(values[2]), mAlpha(255) {}

    int GetRed() const { return mRed; }
    int GetGreen() const { return mGreen; }
    int GetBlue() const { return mBlue; }
    int GetAlpha() const { return mAlpha; }

    // Component 0 red, 1 green, 2 blue, 3 alpha. Any other index gives a
    // shared scratch integer (writable form) or 0 (read-only form).
    int& operator[](int index);
    int operator[](int index) const;

    // Packs alpha << 24 | red << 16 | green << 8 | blue without masking the
    // components (out-of-range values spill into their neighbours).
    uint32_t ToInt() const
    {
        return (static_cast<uint32_t>(mAlpha) << 24) | (static_cast<uint32_t>(mRed) << 16) |
               (static_cast<uint32_t>(mGreen) << 8) | static_cast<uint32_t>(mBlue);
    }
    // The same packing from the low byte of each component.
    PlixRGBA ToRGBA() const
    {
        PlixRGBA rgba;
        rgba.b = static_cast<unsigned char>(mBlue);
        rgba.g = static_cast<unsigned char>(mGreen);
        rgba.r = static_cast<unsigned char>(mRed);
        rgba.a = static_cast<unsigned char>(mAlpha);
        return rgba;
    }

    bool operator==(const Color& other) const
    {
        return mRed == other.mRed && mGreen == other.mGreen && mBlue == other.mBlue && mAlpha == other.mAlpha;
    }
    bool operator!=(const Color& other) const { return !(*this == other); }
};

} // namespace Plix
