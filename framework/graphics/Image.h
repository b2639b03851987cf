// The abstract base of every drawable image: size, a grid of cels, an
// optional animation, and the virtual drawing operations that each concrete
// image class implements.
#pragma once

#include <string>

#include "framework/foundation/Point.h"
#include "framework/foundation/Rect.h"
#include "framework/graphics/AnimInfo.h"
#include "framework/graphics/Color.h"

namespace Plix {

class Graphics;
class MemoryImage;
class NativeImage;
class PlixMatrix3;
struct TriVertex;

// One glyph of a string drawn by BltGlyphs: its source rectangle and where
// that rectangle's top left lands.
struct GlyphBlit {
    int mX;
    int mY;
    TRect<int> mSrcRect;
};

// One horizontal run of a filled polygon.
struct Span {
    int mY;
    int mX;
    int mWidth;
};

class Image {
public:
    std::string mFilePath; // the path the image was loaded from, empty otherwise
    int mWidth;
    int mHeight;
    int mNumRows; // the cel grid: rows or columns of equal cels
    int mNumCols;
    AnimInfo* mAnimInfo; // owned; null when the image is not animated
    bool mDrawn;         // set on a source image by every blit that draws it

public:
    Image();
    // Copies size, cel grid and a deep copy of the animation; the file path starts empty.
    Image(const Image& other);
    Image& operator=(const Image&) = delete;
    virtual ~Image();

    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    int GetCelWidth() const { return mWidth / mNumCols; }
    int GetCelHeight() const { return mHeight / mNumRows; }
    // Rows when there is more than one row, else columns (never the product).
    int GetNumCels() const { return mNumRows > 1 ? mNumRows : mNumCols; }
    TRect<int> GetCelRect(int cel) const;
    TRect<int> GetCelRect(int column, int row) const;
    int GetAnimCel(int time) const;
    TRect<int> GetAnimCelRect(int time) const;
    // Takes the other image's cel grid and a deep copy of its animation (or none).
    void CopyAttributes(Image* from);
    // A new drawing context on this image; the caller deletes it.
    Graphics* GetGraphics();

    // ---- Drawing operations; the base draws nothing ----
    virtual bool PolyFill3D(const TPoint<int>* vertices, int count, const TRect<int>* clipRect, const Color& color,
                            int drawMode, int tx, int ty, bool convex);
    virtual void FillRect(const TRect<int>& rect, const Color& color, int drawMode);
    // Outline of width + 1 by height + 1 pixels, as four FillRect calls.
    virtual void DrawRect(const TRect<int>& rect, const Color& color, int drawMode);
    virtual void ClearRect(const TRect<int>& rect);
    virtual void DrawLine(double startX, double startY, double endX, double endY, const Color& color, int drawMode);
    virtual void DrawLineAA(double startX, double startY, double endX, double endY, const Color& color, int drawMode);
    // One FillRect of (x, y, width, 1) per span.
    virtual void FillScanLines(Span* spans, int count, const Color& color, int drawMode);
    virtual void FillScanLinesWithCoverage(Span* spans, int count, const Color& color, int drawMode,
                                           const unsigned char* coverage, int coverX, int coverY, int coverWidth,
                                           int coverHeight);
    virtual void Blt(Image* source, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode);
    virtual void BltF(Image* source, float x, float y, const TRect<int>& srcRect, const TRect<int>& clipRect,
                      const Color& color, int drawMode);
    virtual void BltRotated(Image* source, float x, float y, const TRect<int>& srcRect, const TRect<int>& clipRect,
                            const Color& color, int drawMode, double angle, float centerX, float centerY);
    virtual void StretchBlt(Image* source, const TRect<int>& destRect, const TRect<int>& srcRect,
                            const TRect<int>& clipRect, const Color& color, int drawMode, bool fastStretch);
    virtual void BltMatrix(Image* source, float x, float y, const PlixMatrix3& matrix, const TRect<int>& clipRect,
                           const Color& color, int drawMode, const TRect<int>& srcRect, bool blend);
    virtual void BltTrianglesTex(Image* texture, const TriVertex (*triangles)[3], int count, const TRect<int>& clipRect,
                                 const Color& color, int drawMode, float tx, float ty, bool blend);
    virtual void BltMirror(Image* source, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode);
    // The glyphs of a string, all from one source in one colour and mode:
    // the same pixels as Blt of each in their order. Here each is drawn by
    // Blt; images that can do the work common to all of them once do so.
    virtual void BltGlyphs(Image* source, const GlyphBlit* glyphs, int count, const Color& color, int drawMode);
    virtual void StretchBltMirror(Image* source, const TRect<int>& destRect, const TRect<int>& srcRect,
                                  const TRect<int>& clipRect, const Color& color, int drawMode, bool fastStretch);
    // True for an image drawn through the 3D renderer.
    virtual bool Is3D();
    // The image as a software image, or as a display-format image; null when
    // it is not one. The blitters ask this of every source: one call in
    // place of a checked cast through the class tree.
    virtual MemoryImage* AsMemoryImage() { return nullptr; }
    virtual NativeImage* AsNativeImage() { return nullptr; }
};

} // namespace Plix
