// The software image: 32-bit pixels 0xAARRGGBB (straight alpha, rows from the
// top, one guard word after the last pixel), an optional 256-colour palette
// form, and three derived caches that the software blitters read (pixels
// premultiplied in the display's format, alpha runs and additive runs). The
// caches are built on first use and dropped by BitsChanged(), which every
// operation that writes pixels calls last.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/graphics/Image.h"
#include "framework/graphics/GraphicsServices.h"

namespace Plix {

class PlixAppBase;
class NativeDisplay;
namespace ImageLib {
class Image;
}
class TextureData;

// The word stored after the last pixel of every pixel array.
const uint32_t MEMORYIMAGE_GUARD = 0x4BEEFADE;

// Destination pixel formats of the shared matrix and triangle blitters.
enum BltPixelFormat {
    BLT_FORMAT_NONE = 0,          // unknown layout: nothing is drawn
    BLT_FORMAT_ARGB8888 = 0x8888, // software image pixels: straight alpha, alpha kept
    BLT_FORMAT_RGB888 = 0x888,    // 32-bit display: 8-bit channels at bits 16, 8, 0
    BLT_FORMAT_RGB565 = 0x565,    // 16-bit display, masks 0xF800, 0x7E0, 0x1F
    BLT_FORMAT_RGB555 = 0x555     // 16-bit display, masks 0x7C00, 0x3E0, 0x1F
};

class MemoryImage : public Image {
public:
    uint32_t* mBits;           // width x height pixels + guard word, or null
    int mBitsChangedCount;     // raised at every change of the pixels
    TextureData* mTextureData; // the renderer's texture data; owned by the 3D interface
    int mTextureFlags;
    uint32_t* mColorTable;        // 256 ARGB entries in palette form, else null
    unsigned char* mColorIndices; // width x height indexes in palette form, else null
    bool mForcedMode;             // CommitBits keeps the flags SetImageMode gave
    bool mHasTrans;               // some pixel has alpha 0
    bool mHasAlpha;               // some pixel has alpha strictly between 0 and 255
    bool mIsVolatile;
    bool mPurgeBits;                // the pixel array may go once derived data exists
    bool mWantPal;                  // the image is (to be) kept in palette form
    int mMinAlpha;                  // alpha threshold on 16-bit displays; 0 disables it
    uint32_t* mNativeAlphaData;     // premultiplied pixels in the display's format
    unsigned char* mRLAlphaData;    // runs of equal alpha class, then the row extents
    unsigned char* mRLAdditiveData; // runs of black versus non-black native pixels
    bool mBitsChanged;              // pixels changed since CommitBits last ran
    PlixAppBase* mApp;              // the application the image registered with

public:
    explicit MemoryImage(PlixAppBase* app);
    MemoryImage();
    MemoryImage(const MemoryImage& other);
    MemoryImage& operator=(const MemoryImage&) = delete;
    ~MemoryImage() override;
    MemoryImage* AsMemoryImage() override { return this; }

    // The native conversion of a 16-bit display with mMinAlpha applied.
    uint32_t* GetNativeAlphaDataMinAlpha(NativeDisplay* display);
    // Fills mBits from the uploaded textures through the 3D interface.
    bool Recover3DBits();

    // ---- Operations added by the software image, in slot order ----
    virtual uint32_t* GetNativeAlphaData(NativeDisplay* display);
    virtual unsigned char* GetRLAlphaData();
    // The visible part of one row: its first pixel that is not transparent
    // and one past its last (0 and 0 for a row of transparent pixels).
    struct RowExtent {
        int32_t mFirst;
        int32_t mEnd;
    };
    // Each row's RowExtent, stored byte by byte (read them with memcpy) in
    // the array of the alpha runs after the runs: built and dropped with them.
    const unsigned char* GetRowExtents();
    virtual unsigned char* GetRLAdditiveData(NativeDisplay* display);
    virtual void PurgeBits();
    virtual void DeleteSWBuffers();
    virtual void Delete3DBuffers();
    virtual void DeleteExtraBuffers();
    virtual void ReInit();
    virtual void BitsChanged();
    virtual void CommitBits();
    virtual void DeleteNativeData();
    virtual void Clear();
    // Replaces the pixels with width x height words copied from bits.
    virtual void SetBits(const uint32_t* bits, int width, int height, bool commitBits = true);
    // SetBits that keeps the decoded image's pixel array instead of copying
    // it, when the array has room for the guard word (else copies); the
    // decoded image is left without pixels in the first case.
    void TakeBits(ImageLib::Image* decoded, bool commitBits = true);
    virtual void Create(int width, int height);
    virtual uint32_t* GetBits();
    virtual void SetImageMode(bool hasTrans, bool hasAlpha);
    virtual void SetVolatile(bool isVolatile);
    virtual bool Palletize();

    // ---- Fills and lines ----
    void FillRect(const TRect<int>& rect, const Color& color, int drawMode) override;
    void ClearRect(const TRect<int>& rect) override;
    void DrawLine(double x1, double y1, double x2, double y2, const Color& color, int drawMode) override;
    void DrawLineAA(double x1, double y1, double x2, double y2, const Color& color, int drawMode) override;
    void FillScanLinesWithCoverage(Span* spans, int count, const Color& color, int drawMode,
                                   const unsigned char* coverage, int coverX, int coverY, int coverWidth,
                                   int coverHeight) override;
    void NormalDrawLine(double x1, double y1, double x2, double y2, const Color& color);
    void AdditiveDrawLine(double x1, double y1, double x2, double y2, const Color& color);
    void NormalDrawLineAA(double x1, double y1, double x2, double y2, const Color& color);
    void AdditiveDrawLineAA(double x1, double y1, double x2, double y2, const Color& color);

    // ---- Blits ----
    void Blt(Image* source, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode) override;
    void BltGlyphs(Image* source, const GlyphBlit* glyphs, int count, const Color& color, int drawMode) override;
    void BltF(Image* source, float x, float y, const TRect<int>& srcRect, const TRect<int>& clipRect,
              const Color& color, int drawMode) override;
    void BltRotated(Image* source, float x, float y, const TRect<int>& srcRect, const TRect<int>& clipRect,
                    const Color& color, int drawMode, double angle, float centerX, float centerY) override;
    void StretchBlt(Image* source, const TRect<int>& destRect, const TRect<int>& srcRect, const TRect<int>& clipRect,
                    const Color& color, int drawMode, bool fastStretch) override;
    void BltMatrix(Image* source, float x, float y, const PlixMatrix3& matrix, const TRect<int>& clipRect,
                   const Color& color, int drawMode, const TRect<int>& srcRect, bool blend) override;
    void BltTrianglesTex(Image* texture, const TriVertex (*triangles)[3], int count, const TRect<int>& clipRect,
                         const Color& color, int drawMode, float tx, float ty, bool blend) override;

    void NormalBlt(Image* source, int x, int y, const TRect<int>& srcRect, const Color& color);
    void AdditiveBlt(Image* source, int x, int y, const TRect<int>& srcRect, const Color& color);
    // Bilinear resampling of srcRectD into the (already clipped) destination rectangle.
    void SlowStretchBlt(Image* source, const TRect<int>& clippedDestRect, const TRect<double>& srcRectD,
                        const Color& color, int drawMode);
    // Nearest-sample stretch; draws only with a white colour.
    void FastStretchBlt(Image* source, const TRect<int>& clippedDestRect, const TRect<double>& srcRectD,
                        const Color& color, int drawMode);

    // ---- Clip and geometry routines shared with the display-format image ----
    // The visible part of destRect inside clipRect, and the matching source
    // rectangle in doubles; false when nothing is visible.
    static bool StretchBltClipHelper(const TRect<int>& srcRect, const TRect<int>& clipRect, const TRect<int>& destRect,
                                     TRect<double>& srcRectD, TRect<int>& clippedDestRect);
    // The same for a horizontally mirrored stretch: what the clip cuts off the
    // destination's right side comes off the source's left side.
    static bool StretchBltMirrorClipHelper(const TRect<int>& srcRect, const TRect<int>& clipRect,
                                           const TRect<int>& destRect, TRect<double>& srcRectD,
                                           TRect<int>& clippedDestRect);
    // The destination bounding rectangle of srcRect drawn at (x, y) rotated by
    // rot radians about (rotCenterX, rotCenterY) (relative to the drawn
    // rectangle's top left), intersected with clipRect; false when empty.
    static bool BltRotatedClipHelper(TRect<int>& destRect, const TRect<int>& clipRect, const TRect<int>& srcRect,
                                     double x, double y, double rot, double rotCenterX, double rotCenterY);
    // Draws srcRect of source through the matrix (the source rectangle's centre
    // at the origin, then the matrix, then the offset (x, y)) into a pixel
    // buffer of the given format, size and pitch (bytes per row), inside clipRect.
    static void BltMatrixHelper(Image* source, float x, float y, const PlixMatrix3& matrix, const TRect<int>& clipRect,
                                const Color& color, int drawMode, const TRect<int>& srcRect, void* pixels, int pitch,
                                int width, int height, int pixelFormat, bool blend);
    // Draws textured triangles (u, v as fractions of the whole texture image,
    // positions offset by (tx, ty)) into a pixel buffer like BltMatrixHelper.
    static void BltTrianglesTexHelper(Image* texture, const TriVertex (*triangles)[3], int count,
                                      const TRect<int>& clipRect, const Color& color, int drawMode, void* pixels,
                                      int pitch, int width, int height, int pixelFormat, float tx, float ty,
                                      bool blend);

protected:
    // Frees and nulls an owned array.
    static void FreeArray(uint32_t*& array);
    static void FreeArray(unsigned char*& array);
    // A pixel array of width x height words plus the guard word (pixels uninitialised).
    uint32_t* AllocBits() const;
    size_t PixelCount() const;
    // Where the row extents start in the alpha runs' array, and its size.
    size_t RowExtentsOffset() const;
    size_t RLAlphaDataBytes() const;
    DisplayFormat FormatOf(NativeDisplay* display) const;
};

} // namespace Plix
