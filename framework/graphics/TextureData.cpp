/*
 * Holds the driver's texture limits, which start at 64 x 64 with aspect ratio 1 and power-of-two
 * sizes until they are changed, and picks piece sizes within them. GetBestTextureDimensions either
 * rounds up to a power of two or looks up the good-size table, then applies the minimum sides and
 * the aspect ratio.
 */
#include "framework/graphics/TextureData.h"

namespace Plix {

int TextureData::mMinTextureWidth = 64;
int TextureData::mMinTextureHeight = 64;
int TextureData::mMaxTextureWidth = 64;
int TextureData::mMaxTextureHeight = 64;
int TextureData::mMaxTextureAspectRatio = 1;
bool TextureData::mTextureSizeMustBePow2 = true;
int TextureData::mSupportedPixelFormats = 0;

namespace {

const int kGoodSizeCount = 1024;

// Returns the smallest power of two at least size: 0 or 1 give 1, and 100 gives 128.
int RoundUpPow2(int size)
{
    int p = 1;
    while (p < size)
        p <<= 1;
    return p;
}

bool IsPow2(int value)
{
    return value > 0 && (value & (value - 1)) == 0;
}

struct GoodSizeTable {
    int mSizes[kGoodSizeCount];

    GoodSizeTable()
    {
        for (int s = 0; s < kGoodSizeCount; ++s) {
            int p = RoundUpPow2(s);
            // For s 200, p 256 wastes 56, so 256 is kept; for s 300, p 512 wastes 212, so halving
            // starts at 256, where the rest of 44 ends it.
            if (p - s <= 64) {
                mSizes[s] = p;
                continue;
            }
            // Halve until the rest is small or itself a power of two; at 64
            // the rest is always at most 63, so this ends there at the latest.
            int h = p / 2;
            while (h > 1) {
                int rest = s % h;
                // For s 700: 700 % 512 and 700 % 256 are both 188, which is neither small nor a
                // power of two, but 700 % 128 is 60, so the entry is 128.
                if (rest <= 63 || IsPow2(rest))
                    break;
                h /= 2;
            }
            mSizes[s] = h;
        }
    }
};

} // namespace

TextureData::TextureData()
    : mWidth(0), mHeight(0), mTexVecWidth(0), mTexVecHeight(0), mTexPieceWidth(64), mTexPieceHeight(64),
      mBitsChangedCount(0), mTexMemSize(0), mMaxTotalU(0.0f), mMaxTotalV(0.0f), mCreated(0), mImageFlags(0)
{}

int TextureData::GetGoodTextureSize(int size)
{
    // Built once, on first use.
    static const GoodSizeTable table;
    // A negative size is treated as 0, whose entry is 1.
    if (size < 0)
        size = 0;
    if (size >= kGoodSizeCount)
        return RoundUpPow2(size);
    return table.mSizes[size];
}

void TextureData::ClampTextureSizes()
{
    if (mMaxTextureWidth > 1024)
        mMaxTextureWidth = 1024;
    if (mMaxTextureHeight > 1024)
        mMaxTextureHeight = 1024;
    if (mMinTextureWidth <= 0)
        mMinTextureWidth = 1;
    if (mMinTextureHeight <= 0)
        mMinTextureHeight = 1;
}

void TextureData::GetBestTextureDimensions(int& width, int& height, bool isEdge, bool usePow2, int imageFlags)
{
    // Forcing 64 x 64 skips the maximum, the minimum and the aspect ratio.
    if (imageFlags & FLAG_FORCE_64) {
        width = 64;
        height = 64;
        return;
    }

    if (!usePow2) {
        if (width > mMaxTextureWidth)
            width = mMaxTextureWidth;
        if (height > mMaxTextureHeight)
            height = mMaxTextureHeight;
    } else if (isEdge || (imageFlags & FLAG_MIN_SUBDIVISIONS)) {
        // A side at or above the maximum becomes exactly the maximum.
        width = width < mMaxTextureWidth ? RoundUpPow2(width) : mMaxTextureWidth;
        height = height < mMaxTextureHeight ? RoundUpPow2(height) : mMaxTextureHeight;
    } else {
        width = width < mMaxTextureWidth ? GetGoodTextureSize(width) : mMaxTextureWidth;
        height = height < mMaxTextureHeight ? GetGoodTextureSize(height) : mMaxTextureHeight;
    }

    if (width < mMinTextureWidth)
        width = mMinTextureWidth;
    if (height < mMinTextureHeight)
        height = mMinTextureHeight;

    // A ratio below 1 would never be met; doubling a zero side would never end.
    const long long ratio = mMaxTextureAspectRatio < 1 ? 1 : mMaxTextureAspectRatio;
    if (width < 1 || height < 1)
        return;
    // For example, 256 x 16 with ratio 4 doubles the height to 32 and then 64, where 256 <= 64 * 4
    // stops the loop.
    if (width > height * ratio) {
        while (width > height * ratio)
            height *= 2;
    } else {
        while (height > width * ratio)
            width *= 2;
    }
}

} // namespace Plix
