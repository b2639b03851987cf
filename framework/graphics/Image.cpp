/*
 * Default behaviour shared by every image: cel geometry, ownership of the animation, and drawing
 * operations that draw nothing. DrawRect, FillScanLines and BltGlyphs are built only from FillRect
 * or Blt. A subclass that implements just those two primitives therefore gets outlines, scan-line
 * fills and glyph runs without overriding them.
 */
#include "framework/graphics/Image.h"

#include "framework/graphics/Graphics.h"

namespace Plix {

Image::Image() : mWidth(0), mHeight(0), mNumRows(1), mNumCols(1), mAnimInfo(nullptr), mDrawn(false) {}

// mFilePath is not in the initialiser list, so it starts empty. mDrawn starts false whatever the
// source held.
Image::Image(const Image& other)
    : mWidth(other.mWidth), mHeight(other.mHeight), mNumRows(other.mNumRows), mNumCols(other.mNumCols),
      mAnimInfo(other.mAnimInfo ? new AnimInfo(*other.mAnimInfo) : nullptr), mDrawn(false)
{}

Image::~Image()
{
    delete mAnimInfo;
}

// Cels are numbered row by row. With 3 columns, cel 5 is column 2, row 1. This divides by
// mNumCols, which relies on it being at least 1, as the constructor sets.
TRect<int> Image::GetCelRect(int cel) const
{
    int column = cel % mNumCols;
    int row = cel / mNumCols;
    return GetCelRect(column, row);
}

// Each cel is an equal share of the image. In a 96-wide, 3-column image, column 2 gives x 64 and
// width 32.
TRect<int> Image::GetCelRect(int column, int row) const
{
    int celWidth = GetCelWidth();
    int celHeight = GetCelHeight();
    return TRect<int>(column * celWidth, row * celHeight, celWidth, celHeight);
}

// Cel 0 when the image has no animation.
int Image::GetAnimCel(int time) const
{
    return mAnimInfo ? mAnimInfo->GetCel(time) : 0;
}

// Uses only a single strip, not the full grid. Cels run down a single column, or else across row
// 0.
TRect<int> Image::GetAnimCelRect(int time) const
{
    int cel = GetAnimCel(time);
    // One column means cels stacked vertically at full width. For example, a 64 by 128 image with
    // 4 rows and cel 2 gives (0, 64, 64, 32).
    if (mNumCols < 2) {
        int celHeight = GetCelHeight();
        return TRect<int>(0, cel * celHeight, mWidth, celHeight);
    }
    int celWidth = GetCelWidth();
    return TRect<int>(cel * celWidth, 0, celWidth, mHeight);
}

// Size and file path are left unchanged.
void Image::CopyAttributes(Image* from)
{
    mNumRows = from->mNumRows;
    mNumCols = from->mNumCols;
    // The copy is made before the old animation is deleted, so copying from this same image keeps
    // a valid animation.
    AnimInfo* copy = from->mAnimInfo ? new AnimInfo(*from->mAnimInfo) : nullptr;
    delete mAnimInfo;
    mAnimInfo = copy;
}

// Each call makes a new context.
Graphics* Image::GetGraphics()
{
    return new Graphics(this);
}

// False: nothing is filled here.
bool Image::PolyFill3D(const TPoint<int>*, int, const TRect<int>*, const Color&, int, int, int, bool)
{
    return false;
}

void Image::FillRect(const TRect<int>&, const Color&, int) {}

// Rect (10, 20, 5, 3) gives a top edge (10, 20, 6, 1), a bottom edge (10, 23, 6, 1), and the sides
// at x 10 and x 15 covering y 21 and 22. Each corner is filled once.
void Image::DrawRect(const TRect<int>& rect, const Color& color, int drawMode)
{
    FillRect(TRect<int>(rect.mX, rect.mY, rect.mWidth + 1, 1), color, drawMode);
    FillRect(TRect<int>(rect.mX, rect.mY + rect.mHeight, rect.mWidth + 1, 1), color, drawMode);
    FillRect(TRect<int>(rect.mX, rect.mY + 1, 1, rect.mHeight - 1), color, drawMode);
    FillRect(TRect<int>(rect.mX + rect.mWidth, rect.mY + 1, 1, rect.mHeight - 1), color, drawMode);
}

void Image::ClearRect(const TRect<int>&) {}

void Image::DrawLine(double, double, double, double, const Color&, int) {}

void Image::DrawLineAA(double, double, double, double, const Color&, int) {}

// Every span is one pixel high.
void Image::FillScanLines(Span* spans, int count, const Color& color, int drawMode)
{
    for (int i = 0; i < count; ++i)
        FillRect(TRect<int>(spans[i].mX, spans[i].mY, spans[i].mWidth, 1), color, drawMode);
}

void Image::FillScanLinesWithCoverage(Span*, int, const Color&, int, const unsigned char*, int, int, int, int) {}

void Image::Blt(Image*, int, int, const TRect<int>&, const Color&, int) {}

void Image::BltF(Image*, float, float, const TRect<int>&, const TRect<int>&, const Color&, int) {}

void Image::BltRotated(Image*, float, float, const TRect<int>&, const TRect<int>&, const Color&, int, double, float,
                       float)
{}

void Image::StretchBlt(Image*, const TRect<int>&, const TRect<int>&, const TRect<int>&, const Color&, int, bool) {}

void Image::BltMatrix(Image*, float, float, const PlixMatrix3&, const TRect<int>&, const Color&, int, const TRect<int>&,
                      bool)
{}

void Image::BltTrianglesTex(Image*, const TriVertex (*)[3], int, const TRect<int>&, const Color&, int, float, float,
                            bool)
{}

void Image::BltMirror(Image*, int, int, const TRect<int>&, const Color&, int) {}

// Glyphs are drawn in array order, so a later glyph covers an earlier one where they overlap.
void Image::BltGlyphs(Image* source, const GlyphBlit* glyphs, int count, const Color& color, int drawMode)
{
    for (int i = 0; i < count; ++i)
        Blt(source, glyphs[i].mX, glyphs[i].mY, glyphs[i].mSrcRect, color, drawMode);
}

void Image::StretchBltMirror(Image*, const TRect<int>&, const TRect<int>&, const TRect<int>&, const Color&, int, bool)
{}

// The base is never a 3D image.
bool Image::Is3D()
{
    return false;
}

} // namespace Plix
