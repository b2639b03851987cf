// Test doubles for the drawing context, the fonts and the image utilities:
// application services that record popups and serve in-memory images, an
// image that records the drawing calls it receives, a font of fixed widths
// that records what it is asked to draw, and a scratch folder for descriptor
// files written by the tests.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "framework/foundation/Rect.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/GraphicsServices.h"
#include "framework/graphics/Image.h"

namespace Plix {

// Colours in test messages as their channels.
inline void PrintTo(const Color& color, std::ostream* out)
{
    *out << "(" << color.mRed << ", " << color.mGreen << ", " << color.mBlue << ", " << color.mAlpha << ")";
}

class MemoryImage;
class PlixAppBase;

namespace FontTestKit {

// A distinct application pointer for code that only passes it on.
PlixAppBase* FakeApp();

// Installed as the graphics application services for the object's life;
// records popups. Serving shared images is left to the class built on it.
class PopupRecordingServices : public GraphicsServices {
public:
    std::vector<std::string> mPopups;

    PopupRecordingServices();
    ~PopupRecordingServices() override;
    PopupRecordingServices(const PopupRecordingServices&) = delete;
    PopupRecordingServices& operator=(const PopupRecordingServices&) = delete;

    void Popup(const std::string& text) override;
};

// Records popups; GetSharedImage serves the registered images by file name
// (the last path component) and reports a load as new the first time.
class TestGraphicsServices : public PopupRecordingServices {
public:
    std::vector<std::string> mRequestedPaths;
    std::map<std::string, MemoryImage*> mImages; // not owned
    std::map<std::string, int> mLoadCounts;

    SharedImageHandle GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew) override;
};

// A temporary folder removed with its files at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& Path() const { return mPath; }
    // Writes the text to a file in the folder; returns its path.
    std::string Write(const std::string& name, const std::string& text);

private:
    std::string mPath;
    std::vector<std::string> mFiles;
};

// One call received by a RecordingImage.
struct DrawCall {
    std::string mOp;
    Image* mSource = nullptr;
    TRect<int> mDest; // FillRect/DrawRect/ClearRect rectangle, stretch destination
    TRect<int> mSrc;
    TRect<int> mClip;
    double mX = 0; // blit position, line start
    double mY = 0;
    double mX2 = 0; // line end
    double mY2 = 0;
    double mAngle = 0;
    double mCenterX = 0;
    double mCenterY = 0;
    Color mColor;
    int mDrawMode = 0;
    bool mFlag = false; // fastStretch, blend, convex
    int mCount = 0;
    std::vector<Span> mSpans;
    std::vector<unsigned char> mCoverage;
    TRect<int> mCoverRect;
};

// An image of a given size that draws nothing and records every drawing
// call; PolyFill3D answers mAccept3DFill and Is3D answers mIs3D.
class RecordingImage : public Image {
public:
    std::vector<DrawCall> mCalls;
    bool mAccept3DFill = false;
    bool mIs3D = false;

    RecordingImage(int width, int height);

    bool PolyFill3D(const TPoint<int>* vertices, int count, const TRect<int>* clipRect, const Color& color,
                    int drawMode, int tx, int ty, bool convex) override;
    void FillRect(const TRect<int>& rect, const Color& color, int drawMode) override;
    void DrawRect(const TRect<int>& rect, const Color& color, int drawMode) override;
    void ClearRect(const TRect<int>& rect) override;
    void DrawLine(double startX, double startY, double endX, double endY, const Color& color, int drawMode) override;
    void DrawLineAA(double startX, double startY, double endX, double endY, const Color& color, int drawMode) override;
    void FillScanLines(Span* spans, int count, const Color& color, int drawMode) override;
    void FillScanLinesWithCoverage(Span* spans, int count, const Color& color, int drawMode,
                                   const unsigned char* coverage, int coverX, int coverY, int coverWidth,
                                   int coverHeight) override;
    void Blt(Image* source, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode) override;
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
    void BltMirror(Image* source, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode) override;
    void StretchBltMirror(Image* source, const TRect<int>& destRect, const TRect<int>& srcRect,
                          const TRect<int>& clipRect, const Color& color, int drawMode, bool fastStretch) override;

    bool Is3D() override { return mIs3D; }

    // The calls of one operation, in order.
    std::vector<DrawCall> CallsOf(const std::string& op) const;

private:
    DrawCall& Record(const char* op, Image* source, const Color& color, int drawMode);
};

// A font whose every character is mCharWidth wide (unless listed in
// mWidths) and which records its DrawString calls.
class RecordingFont : public Font {
public:
    struct Drawn {
        int mX;
        int mY;
        std::string mText;
        Color mColor;
    };
    std::vector<Drawn> mDrawn;
    int mCharWidth = 10;
    std::map<char, int> mWidths;

    RecordingFont();
    int StringWidth(const std::string& text) override;
    int CharWidthKern(char theChar, char thePrevChar) override;
    void DrawString(Graphics* g, int x, int y, const std::string& text, const Color& color,
                    const TRect<int>& clipRect) override;
    Font* Duplicate() override;
};

// Expects the rectangle to be (x, y, width, height).
void ExpectRect(const TRect<int>& rect, int x, int y, int width, int height);

// A software image of the given size with every pixel set to fill.
MemoryImage* MakeImage(int width, int height, uint32_t fill);
// An opaque software image filled with the colour; its flags are brought up
// to date so that white blits copy source pixels exactly.
MemoryImage* MakeOpaqueImage(int width, int height, uint32_t fill);
uint32_t PixelAt(MemoryImage* image, int x, int y);

// The test font's glyph image, 20 x 10: glyphs A (0, 0, 5, 8), B (5, 0, 4, 8)
// and C (9, 0, 6, 8); each glyph pixel tells its own position
// (GlyphPixel), everything else is transparent.
MemoryImage* MakeGlyphImage();
uint32_t GlyphPixel(int x, int y);
// A descriptor of one layer "Main" over "glyphs.png": advances A 6, B 5,
// C 7, space 3; kerning A-B -1; ascent 7, height 10; default point size 10.
extern const char* const kTestFontDescriptor;

} // namespace FontTestKit
} // namespace Plix
