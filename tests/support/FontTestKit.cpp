/*
 * Provides test doubles and fixtures for font and drawing tests. PopupRecordingServices installs
 * itself as the global graphics services while it lives. TestGraphicsServices builds on it and
 * hands out registered in-memory images by bare file name without owning them. RecordingImage
 * stores one DrawCall per drawing call, and its variant methods reuse a base recorder and then
 * rename the entry. RecordingFont measures text with fixed or listed widths and logs its draws.
 * The image helpers build MemoryImages whose glyph pixels encode their own coordinates, to be read
 * through a descriptor that uses the same layout.
 */
#include "support/FontTestKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "framework/foundation/Common.h"
#include "framework/graphics/MemoryImage.h"

namespace Plix {
namespace FontTestKit {

PlixAppBase* FakeApp()
{
    // The address of a function-local static is unique and stable for the whole run, but it is not
    // a PlixAppBase, so callers may only pass it on or compare it.
    static char anchor;
    return reinterpret_cast<PlixAppBase*>(&anchor);
}

PopupRecordingServices::PopupRecordingServices()
{
    // The destructor clears the global unconditionally, so destroying any instance uninstalls
    // services even if another one was installed after it.
    SetGraphicsServices(this);
}

PopupRecordingServices::~PopupRecordingServices()
{
    SetGraphicsServices(nullptr);
}

void PopupRecordingServices::Popup(const std::string& text)
{
    mPopups.push_back(text);
}

SharedImageHandle TestGraphicsServices::GetSharedImage(const std::string& fileName, const std::string& /*variant*/,
                                                       bool* isNew)
{
    // The full requested path is kept, while load counts and lookups use only the last component,
    // so "a/glyphs.png" and "b/glyphs.png" share one count and one image.
    mRequestedPaths.push_back(fileName);
    std::string name = GetFileName(fileName);
    // The count goes up even when no image is registered. The first request sees 0 and reports
    // new, and later requests see 1, 2 and so on and do not.
    int loads = mLoadCounts[name]++;
    if (isNew != nullptr)
        *isNew = loads == 0;
    std::map<std::string, MemoryImage*>::iterator it = mImages.find(name);
    if (it == mImages.end())
        return SharedImageHandle();
    // The deleter does nothing, so releasing the handle leaves the test's image alive; the test
    // must keep it alive at least as long as the handle.
    return SharedImageHandle(it->second, [](MemoryImage*) {});
}

TempDir::TempDir()
{
    char pattern[] = "/tmp/plixfontXXXXXX";
    const char* made = mkdtemp(pattern);
    // mkdtemp fills the XXXXXX in pattern in place; if it fails, files are written straight into
    // /tmp.
    mPath = made != nullptr ? made : "/tmp";
}

TempDir::~TempDir()
{
    for (const std::string& file : mFiles)
        remove(file.c_str());
    // rmdir only succeeds once the folder is empty, so files not created through Write keep the
    // folder in place.
    rmdir(mPath.c_str());
}

std::string TempDir::Write(const std::string& name, const std::string& text)
{
    std::string path = mPath + "/" + name;
    FILE* file = fopen(path.c_str(), "wb");
    if (file != nullptr) {
        fwrite(text.data(), 1, text.size(), file);
        fclose(file);
    }
    // The path is recorded even when fopen failed, so the destructor still tries to remove it.
    mFiles.push_back(path);
    return path;
}

// ---------------------------------------------------------------------------

RecordingImage::RecordingImage(int width, int height)
{
    mWidth = width;
    mHeight = height;
}

DrawCall& RecordingImage::Record(const char* op, Image* source, const Color& color, int drawMode)
{
    // The returned reference points into mCalls and is only valid until the next append, which is
    // why the delegating methods look up mCalls.back() again after their inner call.
    mCalls.emplace_back();
    DrawCall& call = mCalls.back();
    call.mOp = op;
    call.mSource = source;
    call.mColor = color;
    call.mDrawMode = drawMode;
    return call;
}

bool RecordingImage::PolyFill3D(const TPoint<int>* /*vertices*/, int count, const TRect<int>* clipRect,
                                const Color& color, int drawMode, int tx, int ty, bool convex)
{
    DrawCall& call = Record("PolyFill3D", nullptr, color, drawMode);
    call.mCount = count;
    // clipRect is dereferenced here, so callers must pass a non-null rectangle.
    call.mClip = *clipRect;
    call.mX = tx;
    call.mY = ty;
    call.mFlag = convex;
    // With mAccept3DFill at its default of false, callers see the 3D fill declined.
    return mAccept3DFill;
}

void RecordingImage::FillRect(const TRect<int>& rect, const Color& color, int drawMode)
{
    Record("FillRect", nullptr, color, drawMode).mDest = rect;
}

void RecordingImage::DrawRect(const TRect<int>& rect, const Color& color, int drawMode)
{
    Record("DrawRect", nullptr, color, drawMode).mDest = rect;
}

void RecordingImage::ClearRect(const TRect<int>& rect)
{
    Record("ClearRect", nullptr, Color(), 0).mDest = rect;
}

void RecordingImage::DrawLine(double startX, double startY, double endX, double endY, const Color& color, int drawMode)
{
    DrawCall& call = Record("DrawLine", nullptr, color, drawMode);
    call.mX = startX;
    call.mY = startY;
    call.mX2 = endX;
    call.mY2 = endY;
}

void RecordingImage::DrawLineAA(double startX, double startY, double endX, double endY, const Color& color,
                                int drawMode)
{
    DrawLine(startX, startY, endX, endY, color, drawMode);
    // Delegating and then renaming leaves exactly one entry per call, holding the same fields as
    // DrawLine.
    mCalls.back().mOp = "DrawLineAA";
}

void RecordingImage::FillScanLines(Span* spans, int count, const Color& color, int drawMode)
{
    DrawCall& call = Record("FillScanLines", nullptr, color, drawMode);
    call.mSpans.assign(spans, spans + count);
    call.mCount = count;
}

void RecordingImage::FillScanLinesWithCoverage(Span* spans, int count, const Color& color, int drawMode,
                                               const unsigned char* coverage, int coverX, int coverY, int coverWidth,
                                               int coverHeight)
{
    FillScanLines(spans, count, color, drawMode);
    DrawCall& call = mCalls.back();
    call.mOp = "FillScanLinesWithCoverage";
    // The copy takes coverWidth * coverHeight bytes, for example 12 bytes for 4 x 3. The size_t
    // cast makes the product be computed in size_t rather than int.
    call.mCoverage.assign(coverage, coverage + (size_t)coverWidth * coverHeight);
    call.mCoverRect = TRect<int>(coverX, coverY, coverWidth, coverHeight);
}

void RecordingImage::Blt(Image* source, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode)
{
    DrawCall& call = Record("Blt", source, color, drawMode);
    call.mX = x;
    call.mY = y;
    call.mSrc = srcRect;
}

void RecordingImage::BltF(Image* source, float x, float y, const TRect<int>& srcRect, const TRect<int>& clipRect,
                          const Color& color, int drawMode)
{
    // Blt is called at 0, 0 and the float position is written over it, so fractional positions
    // such as 2.5 survive in the double fields.
    Blt(source, 0, 0, srcRect, color, drawMode);
    DrawCall& call = mCalls.back();
    call.mOp = "BltF";
    call.mX = x;
    call.mY = y;
    call.mClip = clipRect;
}

void RecordingImage::BltRotated(Image* source, float x, float y, const TRect<int>& srcRect, const TRect<int>& clipRect,
                                const Color& color, int drawMode, double angle, float centerX, float centerY)
{
    // This builds on BltF, which builds on Blt, so a rotated blit still adds a single entry named
    // BltRotated.
    BltF(source, x, y, srcRect, clipRect, color, drawMode);
    DrawCall& call = mCalls.back();
    call.mOp = "BltRotated";
    call.mAngle = angle;
    call.mCenterX = centerX;
    call.mCenterY = centerY;
}

void RecordingImage::StretchBlt(Image* source, const TRect<int>& destRect, const TRect<int>& srcRect,
                                const TRect<int>& clipRect, const Color& color, int drawMode, bool fastStretch)
{
    DrawCall& call = Record("StretchBlt", source, color, drawMode);
    call.mDest = destRect;
    call.mSrc = srcRect;
    call.mClip = clipRect;
    call.mFlag = fastStretch;
}

void RecordingImage::BltMatrix(Image* source, float x, float y, const PlixMatrix3& /*matrix*/,
                               const TRect<int>& clipRect, const Color& color, int drawMode, const TRect<int>& srcRect,
                               bool blend)
{
    // The matrix is not recorded; only the position, rectangles and blend flag can be checked.
    BltF(source, x, y, srcRect, clipRect, color, drawMode);
    mCalls.back().mOp = "BltMatrix";
    mCalls.back().mFlag = blend;
}

void RecordingImage::BltTrianglesTex(Image* texture, const TriVertex (* /*triangles*/)[3], int count,
                                     const TRect<int>& clipRect, const Color& color, int drawMode, float tx, float ty,
                                     bool blend)
{
    DrawCall& call = Record("BltTrianglesTex", texture, color, drawMode);
    call.mCount = count;
    call.mClip = clipRect;
    call.mX = tx;
    call.mY = ty;
    call.mFlag = blend;
}

void RecordingImage::BltMirror(Image* source, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode)
{
    Blt(source, x, y, srcRect, color, drawMode);
    mCalls.back().mOp = "BltMirror";
}

void RecordingImage::StretchBltMirror(Image* source, const TRect<int>& destRect, const TRect<int>& srcRect,
                                      const TRect<int>& clipRect, const Color& color, int drawMode, bool fastStretch)
{
    StretchBlt(source, destRect, srcRect, clipRect, color, drawMode, fastStretch);
    mCalls.back().mOp = "StretchBltMirror";
}

std::vector<DrawCall> RecordingImage::CallsOf(const std::string& op) const
{
    // The result holds copies of the matching calls in the order they were recorded, and it is
    // empty when none match.
    std::vector<DrawCall> calls;
    for (const DrawCall& call : mCalls)
        if (call.mOp == op)
            calls.push_back(call);
    return calls;
}

// ---------------------------------------------------------------------------

RecordingFont::RecordingFont()
{
    mAscent = 8;
    mAscentPadding = 0;
    mHeight = 12;
}

int RecordingFont::StringWidth(const std::string& text)
{
    int width = 0;
    // The previous character is always passed as 0, so no kerning applies. With mCharWidth 10 and
    // mWidths {'i': 4}, "hi" measures 14.
    for (char c : text)
        width += CharWidthKern(c, 0);
    return width;
}

int RecordingFont::CharWidthKern(char theChar, char /*thePrevChar*/)
{
    std::map<char, int>::const_iterator it = mWidths.find(theChar);
    return it != mWidths.end() ? it->second : mCharWidth;
}

void RecordingFont::DrawString(Graphics* /*g*/, int x, int y, const std::string& text, const Color& color,
                               const TRect<int>& /*clipRect*/)
{
    // The graphics and clip arguments are ignored, and nothing is actually drawn.
    mDrawn.push_back(Drawn{x, y, text, color});
}

Font* RecordingFont::Duplicate()
{
    // The copy carries over the mDrawn history and mWidths present at the moment of duplication.
    return new RecordingFont(*this);
}

// ---------------------------------------------------------------------------

void ExpectRect(const TRect<int>& rect, int x, int y, int width, int height)
{
    EXPECT_EQ(rect.mX, x);
    EXPECT_EQ(rect.mY, y);
    EXPECT_EQ(rect.mWidth, width);
    EXPECT_EQ(rect.mHeight, height);
}

MemoryImage* MakeImage(int width, int height, uint32_t fill)
{
    MemoryImage* image = new MemoryImage();
    image->Create(width, height);
    uint32_t* bits = image->GetBits();
    for (int i = 0; i < width * height; i++)
        bits[i] = fill;
    image->BitsChanged();
    return image;
}

MemoryImage* MakeOpaqueImage(int width, int height, uint32_t fill)
{
    // The alpha byte is forced to 0xFF, so 0x123456 becomes 0xFF123456 before CommitBits updates
    // the image's flags.
    MemoryImage* image = MakeImage(width, height, fill | 0xFF000000u);
    image->CommitBits();
    return image;
}

uint32_t PixelAt(MemoryImage* image, int x, int y)
{
    // Pixels are stored row-major with a stride of mWidth, and the coordinates must lie inside the
    // image.
    return image->GetBits()[y * image->mWidth + x];
}

uint32_t GlyphPixel(int x, int y)
{
    // Red holds x, green holds y, blue is 0x77 and alpha is opaque, so (3, 2) gives 0xFF030277 and
    // a blitted pixel shows where in the glyph image it came from.
    return 0xFF000077u | ((uint32_t)x << 16) | ((uint32_t)y << 8);
}

MemoryImage* MakeGlyphImage()
{
    MemoryImage* image = MakeImage(20, 10, 0);
    // Only the 15 x 8 area covered by glyphs A, B and C (x 0 to 14) is filled; the remaining
    // columns and rows stay 0.
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 15; x++)
            image->GetBits()[y * 20 + x] = GlyphPixel(x, y);
    image->BitsChanged();
    return image;
}

// The image map and advances here must match MakeGlyphImage's layout and the sizes the tests
// expect, so a change to either needs the same change in the other.
const char* const kTestFontDescriptor = "# A three-letter test font\n"
                                        "Define Letters ('A' 'B' 'C');\n"
                                        "CreateLayer Main;\n"
                                        "LayerSetImage Main 'glyphs.png';\n"
                                        "LayerSetImageMap Main Letters ((0 0 5 8) (5 0 4 8) (9 0 6 8));\n"
                                        "LayerSetCharWidths Main Letters (6 5 7);\n"
                                        "LayerSetCharWidths Main (' ') (3);\n"
                                        "LayerSetAscent Main 7;\n"
                                        "LayerSetHeight Main 10;\n"
                                        "LayerSetKerningPairs Main ('AB') (-1);\n"
                                        "SetDefaultPointSize 10;\n";

} // namespace FontTestKit
} // namespace Plix
