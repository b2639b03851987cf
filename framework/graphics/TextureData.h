// The texture form of a software image: how an image is cut into texture
// pieces within the driver's limits. The renderer-specific part (texture
// names, upload, drawing) derives from it.
#pragma once

namespace Plix {

class TextureData {
public:
    int mWidth; // the image size the pieces were made for
    int mHeight;
    int mTexVecWidth;   // pieces across
    int mTexVecHeight;  // pieces down
    int mTexPieceWidth; // size of a full piece
    int mTexPieceHeight;
    int mBitsChangedCount; // the image's change counter at the last upload
    int mTexMemSize;       // bytes of texture memory made (4 per texel)
    float mMaxTotalU;      // image width / piece width
    float mMaxTotalV;      // image height / piece height
    int mCreated;          // 1 once pieces exist
    int mImageFlags;       // the image's texture flags at the last build

    // Texture limits of the driver, set when the renderer starts.
    static int mMinTextureWidth;
    static int mMinTextureHeight;
    static int mMaxTextureWidth;
    static int mMaxTextureHeight;
    static int mMaxTextureAspectRatio;
    static bool mTextureSizeMustBePow2;
    static int mSupportedPixelFormats;

    // Texture flags of an image that change how it is cut.
    enum {
        FLAG_MIN_SUBDIVISIONS = 1, // round pieces up to powers of two: fewer, larger pieces
        FLAG_FORCE_64 = 2          // pieces of 64 x 64
    };

public:
    TextureData();
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;
    virtual ~TextureData() {}

    // Caps the maximum sides at 1024 and raises a minimum side that is not
    // above 0 to 1.
    static void ClampTextureSizes();
    // The texture size to use for an image part of width x height within the
    // limits. An edge part (the rest at the right or bottom of an image) is
    // rounded up to a power of two; an inner one takes the good size, which
    // leaves a small or power-of-two rest.
    static void GetBestTextureDimensions(int& width, int& height, bool isEdge, bool usePow2, int imageFlags);
    // The good piece size for an image side of size pixels (0..1023): the
    // power of two at least size when that wastes at most 64 texels, else the
    // largest smaller power of two whose rest is at most 63 or a power of two.
    // Sides of 1024 and more give the power of two at least that size.
    static int GetGoodTextureSize(int size);
};

} // namespace Plix
