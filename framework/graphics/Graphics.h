// The drawing context handed to every draw operation: a destination image and
// a small drawing state (translation, scale, clip rectangle, colour, font,
// draw mode and flags). Each request is turned into destination coordinates,
// clipped, and handed to the image's own drawing operation. Also writes text
// with inline colour codes, justification and word wrapping, fills polygons
// by scan conversion and draws nine-patch boxes.
#pragma once

#include <list>
#include <string>

#include "framework/foundation/Point.h"
#include "framework/foundation/Rect.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/TriVertex.h"

namespace Plix {

class Font;
class PlixMatrix3;
class Transform;

// The copyable part of a drawing context.
class GraphicsState {
public:
    // What a context without an image draws on (0 x 0): drawing there has no effect.
    static Image mStaticImage;

    Image* mDestImage; // not owned
    float mTransX;
    float mTransY;
    float mScaleX;
    float mScaleY;
    float mScaleOrigX;
    float mScaleOrigY;
    TRect<int> mClipRect; // in destination coordinates
    Color mColor;
    Font* mFont; // not owned
    int mDrawMode;
    bool mColorizeImages;     // images are tinted by mColor, else drawn with white
    bool mFastStretch;        // stretching blits use the fast, unfiltered stretch
    bool mWriteColoredString; // colour codes in WriteString are honoured
    bool mLinearBlend;        // matrix and triangle blits filter bilinearly
    bool mIs3D;               // the destination is drawn by the 3D renderer

public:
    void CopyStateFrom(const GraphicsState* state);
};

// One edge of the polygon fill's active list.
struct PolyEdge {
    double mX;  // x at the current sample line
    double mDX; // change of x per scan line
    int mI;     // the edge runs from vertex mI to the next vertex
};

class Graphics : public GraphicsState {
public:
    // Vertices of the fill in progress (fills are not re-entrant).
    static const TPoint<int>* mPFPoints;

    PolyEdge* mPFActiveEdgeList; // owned during a fill
    int mPFNumActiveEdges;
    int mPFNumVertices;
    std::list<GraphicsState> mStateStack;

public:
    explicit Graphics(Image* destImage = nullptr);
    // Copies the state, not the state stack.
    Graphics(const Graphics& other);
    // Copies the state and the state stack.
    Graphics& operator=(const Graphics& other);
    virtual ~Graphics();

    // A new copy on the heap; the caller deletes it.
    Graphics* Create();

    void PushState();
    // Restores the last pushed state; an empty stack changes nothing.
    void PopState();

    void SetFont(Font* font) { mFont = font; }
    Font* GetFont() const { return mFont; }
    void SetColor(const Color& color) { mColor = color; }
    const Color& GetColor() const { return mColor; }
    void SetDrawMode(int drawMode) { mDrawMode = drawMode; }
    int GetDrawMode() const { return mDrawMode; }
    void SetColorizeImages(bool colorize) { mColorizeImages = colorize; }
    bool GetColorizeImages() const { return mColorizeImages; }
    void SetFastStretch(bool fastStretch) { mFastStretch = fastStretch; }
    bool GetFastStretch() const { return mFastStretch; }
    void SetLinearBlend(bool linear) { mLinearBlend = linear; }
    bool GetLinearBlend() const { return mLinearBlend; }

    void Translate(int dx, int dy);
    void TranslateF(float dx, float dy);
    // The origin is stored with the current translation added. Only
    // DrawImage(image, x, y) and DrawImage(image, x, y, srcRect) honour it.
    void SetScale(float scaleX, float scaleY, float origX, float origY);
    void EndScale();

    // Clip = the translated rectangle inside the image.
    void SetClipRect(int x, int y, int width, int height);
    void SetClipRect(const TRect<int>& rect);
    // Clip = the current clip intersected with the translated rectangle.
    void ClipRect(int x, int y, int width, int height);
    void ClipRect(const TRect<int>& rect);
    void ClearClipRect();

    // ---- Shapes ----
    void FillRect(int x, int y, int width, int height);
    void FillRect(const TRect<int>& rect);
    // An outline of width + 1 by height + 1 pixels.
    void DrawRect(int x, int y, int width, int height);
    void DrawRect(const TRect<int>& rect);
    void ClearRect(int x, int y, int width, int height);
    void ClearRect(const TRect<int>& rect);
    void DrawLine(int startX, int startY, int endX, int endY);
    void DrawLineAA(int startX, int startY, int endX, int endY);
    void PolyFill(const TPoint<int>* vertices, int count, bool convex = false);
    void PolyFillAA(const TPoint<int>* vertices, int count, bool convex = false);
    // Clips a line to the clip rectangle; false when nothing is visible. The
    // endpoints may come back swapped.
    bool DrawLineClipHelper(double* startX, double* startY, double* endX, double* endY);

    // ---- Images ----
    void DrawImage(Image* image, int x, int y);
    void DrawImage(Image* image, int x, int y, const TRect<int>& srcRect);
    // The glyphs of a string from one image, each as DrawImage(image, mX, mY,
    // mSrcRect) in their order, handed to the destination image together.
    void DrawGlyphs(Image* image, const GlyphBlit* glyphs, int count);
    void DrawImage(Image* image, int x, int y, int width, int height);
    void DrawImage(Image* image, const TRect<int>& destRect, const TRect<int>& srcRect);
    void DrawImageF(Image* image, float x, float y);
    void DrawImageF(Image* image, float x, float y, const TRect<int>& srcRect);
    void DrawImageMirror(Image* image, int x, int y, bool mirror = true);
    void DrawImageMirror(Image* image, int x, int y, const TRect<int>& srcRect, bool mirror = true);
    void DrawImageMirror(Image* image, const TRect<int>& destRect, const TRect<int>& srcRect, bool mirror = true);
    // The rotation centre is relative to the drawn rectangle's top left.
    void DrawImageRotatedF(Image* image, float x, float y, double angle, float centerX, float centerY,
                           const TRect<int>* srcRect = nullptr);
    void DrawImageRotatedF(Image* image, float x, float y, double angle, const TRect<int>* srcRect = nullptr);
    void DrawImageRotated(Image* image, int x, int y, double angle, const TRect<int>* srcRect = nullptr);
    void DrawImageRotated(Image* image, int x, int y, double angle, int centerX, int centerY,
                          const TRect<int>* srcRect = nullptr);
    void DrawImageMatrix(Image* image, const PlixMatrix3& matrix, float x, float y);
    void DrawImageMatrix(Image* image, const PlixMatrix3& matrix, const TRect<int>& srcRect, float x, float y);
    void DrawImageTransform(Image* image, const Transform& transform, float x, float y);
    void DrawImageTransform(Image* image, const Transform& transform, const TRect<int>& srcRect, float x, float y);
    void DrawImageTransformF(Image* image, const Transform& transform, float x, float y);
    void DrawImageTransformF(Image* image, const Transform& transform, const TRect<int>& srcRect, float x, float y);
    void DrawTriangleTex(Image* texture, const TriVertex& v1, const TriVertex& v2, const TriVertex& v3);
    void DrawTrianglesTex(Image* texture, const TriVertex (*triangles)[3], int count);
    void DrawImageCel(Image* image, int x, int y, int column, int row);
    void DrawImageCel(Image* image, int x, int y, int cel);
    void DrawImageCel(Image* image, const TRect<int>& destRect, int column, int row);
    void DrawImageCel(Image* image, const TRect<int>& destRect, int cel);
    void DrawImageAnim(Image* image, int x, int y, int time);
    // Nine patches of equal thirds of the source.
    void DrawImageBox(const TRect<int>& destRect, const TRect<int>& srcRect, Image* image);
    void DrawImageBox(const TRect<int>& destRect, Image* image);
    // Nine patches whose corners are the given insets of the source (the whole image when null).
    void DrawImageBoxSkin(const TRect<int>& destRect, Image* image, int left, int right, int top, int bottom,
                          const TRect<int>* srcRect = nullptr);

    // ---- Text (all need a font) ----
    void DrawString(const std::string& text, int x, int y);
    int StringWidth(const std::string& text);
    // Writes (or with drawString false only measures) text with colour codes
    // "^RRGGBB^", "^oldclr^" and "^^"; returns its width in pixels.
    // Justification: -1 left, 0 centred, 1 right within width.
    int WriteString(const std::string& text, int x, int y, int width = -1, int justification = -1,
                    bool drawString = true, int offset = 0, int length = -1, int oldColor = -1);
    // WriteString in full, then restores the colour; returns the width.
    int DrawStringColor(const std::string& text, int x, int y, int oldColor = -1);
    int GetColorStringWidth(const std::string& text);
    // Writes text wrapped at the rectangle's width; returns the height used.
    int WriteWordWrapped(const TRect<int>& rect, const std::string& text, int lineSpacing = -1, int justification = -1,
                         int* maxWidth = nullptr, int maxChars = -1, int* lastWidth = nullptr);
    int DrawStringWordWrapped(const std::string& text, int x, int y, int wrapWidth, int lineSpacing = -1,
                              int justification = -1, int* maxWidth = nullptr);
    int GetWordWrappedHeight(int width, const std::string& text, int lineSpacing = -1, int* maxWidth = nullptr);

private:
    void InitState(Image* destImage);
    // mColor when images are colourised, else white.
    Color ImageColor() const;
    // The integer position plus the translation, truncated toward zero.
    int DestX(int x) const;
    int DestY(int y) const;
    void DrawClippedLine(int startX, int startY, int endX, int endY, bool antiAlias);
    void DrawImageTransformHelper(Image* image, const Transform& transform, const TRect<int>& srcRect, float x, float y,
                                  bool useFloat);
    void DrawImageBoxPatches(const TRect<int>& destRect, const TRect<int>& srcRect, Image* image, int left, int right,
                             int top, int bottom);
    // Draws srcRect repeatedly from (x, y) across the band (right and down),
    // clipped to the band.
    void TileImage(Image* image, const TRect<int>& srcRect, const TRect<int>& band);
    int WriteWordWrappedHelper(const std::string& text, int x, int y, int width, int justification, bool drawString,
                               int offset, int length, int oldColor, int maxChars);
};

} // namespace Plix
