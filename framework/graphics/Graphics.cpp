/*
 * Draws onto a destination Image through a state of translation, scale, clip rectangle, colour,
 * font, draw mode and flags. Caller coordinates are turned into destination coordinates by adding
 * the translation, clipped against mClipRect, and handed to the Image's own fill, line, blit and
 * scan-line routines. Polygons are scan-converted here into the file-wide gSpans buffer (with a
 * gCoverage mask for anti-aliasing) and passed in one FillScanLines call, so those buffers only
 * hold the spans of the latest fill. Text goes through the Font: WriteString handles caret colour
 * codes, and WriteWordWrapped breaks text into lines and calls WriteString once per line.
 * PushState and PopState save and restore copies of the state on a stack.
 */
#include "framework/graphics/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/foundation/Common.h"
#include "framework/foundation/Matrix.h"
#include "framework/foundation/Transform.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/IntRange.h"

namespace Plix {

// Fallback destination for every Graphics built with a null image, so that mDestImage can always
// be dereferenced.
Image GraphicsState::mStaticImage;
// Vertices of the polygon being filled; PolyFill and PolyFillAA set it and reset it to nullptr
// before returning, including on the early return of an empty anti-aliased box.
const TPoint<int>* Graphics::mPFPoints = nullptr;

namespace {

// Spans of one polygon fill; spans beyond this many are dropped.
const int MAX_SPANS = 8192;
// Shared by every Graphics object: the spans are written and consumed within one fill call, so
// they are only valid until the next polygon fill.
Span gSpans[MAX_SPANS];

// Side of the coverage mask that polygon fills keep without allocating.
const int STATIC_COVERAGE_SIDE = 256;
// Reused for masks up to 256 by 256; a larger mask goes in a vector local to PolyFillAA.
unsigned char gCoverage[STATIC_COVERAGE_SIDE * STATIC_COVERAGE_SIDE];

// Sub-scanlines per pixel row of the anti-aliased fill; each adds up to 64.
const int AA_SUBLINES = 4;

// True when srcRect is a non-empty rectangle inside the image: a source
// reaching outside it (on any side) would make the blitters read outside
// the pixels.
bool SourceInside(const Image* image, const TRect<int>& srcRect)
{
    // The int64_t casts keep x + width from overflowing int. Example: an image 100 wide accepts mX
    // 90 with mWidth 10 (sum 100) but rejects mWidth 11.
    return srcRect.mX >= 0 && srcRect.mY >= 0 && srcRect.mWidth > 0 && srcRect.mHeight > 0 &&
           (int64_t)srcRect.mX + srcRect.mWidth <= image->mWidth &&
           (int64_t)srcRect.mY + srcRect.mHeight <= image->mHeight;
}

// Clips a line along one axis: a is the coordinate on that axis, b the other.
// The endpoints are first ordered along the axis; false when the line lies
// wholly before low or at or past high.
bool ClipLineAxis(double& a1, double& b1, double& a2, double& b2, double low, double high)
{
    // Ordering makes a1 <= a2, so the low bound only ever moves the first endpoint and the high
    // bound only the second.
    if (a1 > a2) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    if (low > a1) {
        if (low > a2)
            return false;
        // b moves in proportion to the distance cut off. Example: a from 0 to 10 with b from 0 to
        // 20 and low 5 gives b1 = 0 + 2 * 5 = 10. a1 == a2 cannot reach here, because low > a1
        // would then mean low > a2.
        b1 += (b2 - b1) / (a2 - a1) * (low - a1);
        a1 = low;
    }
    // high is exclusive, so an end at or past it is pulled back to high - 1, the last pixel
    // inside. Example: a from 0 to 10, high 8 gives a2 = 7 and b2 moved back by three slope steps.
    if (a2 >= high) {
        if (a1 >= high)
            return false;
        b2 += (b2 - b1) / (a2 - a1) * (high - 1 - a2);
        a2 = high - 1;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// State

void GraphicsState::CopyStateFrom(const GraphicsState* state)
{
    *this = *state;
}

// The active edge list is owned by this object and only exists while PolyFill runs.
Graphics::Graphics(Image* destImage) : mPFActiveEdgeList(nullptr), mPFNumActiveEdges(0), mPFNumVertices(0)
{
    InitState(destImage);
}

void Graphics::InitState(Image* destImage)
{
    // A null destination falls back to the shared static image, so that every later call can use
    // mDestImage.
    mDestImage = destImage != nullptr ? destImage : &mStaticImage;
    mTransX = 0.0f;
    mTransY = 0.0f;
    mScaleX = 1.0f;
    mScaleY = 1.0f;
    mScaleOrigX = 0.0f;
    mScaleOrigY = 0.0f;
    // The clip starts as the whole destination image.
    mClipRect = TRect<int>(0, 0, mDestImage->mWidth, mDestImage->mHeight);
    mColor = Color(0, 0, 0, 255);
    mFont = nullptr;
    mDrawMode = 0;
    mColorizeImages = false;
    mFastStretch = false;
    mWriteColoredString = true;
    mLinearBlend = false;
    // mIs3D comes from the given image; the fallback image always counts as not 3D.
    mIs3D = destImage != nullptr ? destImage->Is3D() : false;
}

// Only the GraphicsState base is copied; the polygon-fill members start empty, so a copy never
// shares or frees the other's edge list.
Graphics::Graphics(const Graphics& other)
    : GraphicsState(other), mPFActiveEdgeList(nullptr), mPFNumActiveEdges(0), mPFNumVertices(0)
{}

// The guard skips self-assignment; the edge list of neither object is touched.
Graphics& Graphics::operator=(const Graphics& other)
{
    if (this != &other) {
        CopyStateFrom(&other);
        mStateStack = other.mStateStack;
    }
    return *this;
}

Graphics::~Graphics()
{
    // PolyFill frees the list itself and leaves nullptr, so this delete normally gets nullptr.
    delete[] mPFActiveEdgeList;
}

Graphics* Graphics::Create()
{
    // A heap copy that draws to the same destination image; the caller owns it.
    return new Graphics(*this);
}

void Graphics::PushState()
{
    // Saves a copy of the current state; PopState restores the most recent one.
    mStateStack.push_back(*this);
}

void Graphics::PopState()
{
    // Popping an empty stack does nothing, so an unmatched PopState leaves the state as it is.
    if (mStateStack.empty())
        return;
    CopyStateFrom(&mStateStack.back());
    mStateStack.pop_back();
}

void Graphics::Translate(int dx, int dy)
{
    // Translations accumulate: Translate(10, 0) twice gives mTransX 20.
    mTransX += dx;
    mTransY += dy;
}

void Graphics::TranslateF(float dx, float dy)
{
    mTransX += dx;
    mTransY += dy;
}

void Graphics::SetScale(float scaleX, float scaleY, float origX, float origY)
{
    mScaleX = scaleX;
    mScaleY = scaleY;
    // The origin is stored in destination space using the translation of the moment: mTransX 100
    // and origX 20 give 120, and a later Translate does not move it.
    mScaleOrigX = origX + mTransX;
    mScaleOrigY = origY + mTransY;
}

void Graphics::EndScale()
{
    // Scale goes back to identity; the translation is left alone.
    mScaleX = 1.0f;
    mScaleY = 1.0f;
    mScaleOrigX = 0.0f;
    mScaleOrigY = 0.0f;
}

int Graphics::DestX(int x) const
{
    // The float translation is added in double before TruncToInt, so large coordinates keep their
    // precision; DestY does the same for y.
    return TruncToInt(x + (double)mTransX);
}

int Graphics::DestY(int y) const
{
    return TruncToInt(y + (double)mTransY);
}

Color Graphics::ImageColor() const
{
    // Images are tinted with the current colour only when mColorizeImages is set; otherwise white
    // is passed.
    return mColorizeImages ? mColor : Color::White;
}

void Graphics::SetClipRect(int x, int y, int width, int height)
{
    // Replaces the clip with the translated rectangle cut to the destination, whereas ClipRect
    // only narrows the current clip, so repeated ClipRect calls can only shrink it.
    mClipRect = TRect<int>(DestX(x), DestY(y), width, height)
                    .Intersection(TRect<int>(0, 0, mDestImage->mWidth, mDestImage->mHeight));
}

void Graphics::SetClipRect(const TRect<int>& rect)
{
    SetClipRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight);
}

void Graphics::ClipRect(int x, int y, int width, int height)
{
    mClipRect = mClipRect.Intersection(TRect<int>(DestX(x), DestY(y), width, height));
}

void Graphics::ClipRect(const TRect<int>& rect)
{
    ClipRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight);
}

void Graphics::ClearClipRect()
{
    // Resets to the whole destination, with no translation applied.
    mClipRect = TRect<int>(0, 0, mDestImage->mWidth, mDestImage->mHeight);
}

// ---------------------------------------------------------------------------
// Shapes

void Graphics::FillRect(int x, int y, int width, int height)
{
    // A fully transparent colour paints nothing; ClearRect has no such check, since it clears
    // rather than paints.
    if (mColor.mAlpha == 0)
        return;
    TRect<int> rect = TRect<int>(DestX(x), DestY(y), width, height).Intersection(mClipRect);
    mDestImage->FillRect(rect, mColor, mDrawMode);
}

void Graphics::FillRect(const TRect<int>& rect)
{
    FillRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight);
}

void Graphics::DrawRect(int x, int y, int width, int height)
{
    if (mColor.mAlpha == 0)
        return;
    int destX = DestX(x);
    int destY = DestY(y);
    // The outline covers width + 1 by height + 1 pixels.
    bool inside = destX >= mClipRect.mX && destY >= mClipRect.mY &&
                  (int64_t)destX + width + 1 <= (int64_t)mClipRect.mX + mClipRect.mWidth &&
                  (int64_t)destY + height + 1 <= (int64_t)mClipRect.mY + mClipRect.mHeight;
    // Fully inside the clip, the outline is a single Image::DrawRect call; otherwise it is built
    // from four clipped one-pixel FillRect strips.
    if (inside) {
        mDestImage->DrawRect(TRect<int>(destX, destY, width, height), mColor, mDrawMode);
        return;
    }
    // The strips use caller coordinates, because FillRect adds the translation again. Example:
    // width 10, height 5 at (0, 0) gives rows y 0 and y 5 over x 0..10, and columns x 0 and x 10
    // over y 1..4.
    FillRect(x, y, width + 1, 1);
    FillRect(x, y + height, width + 1, 1);
    FillRect(x, y + 1, 1, height - 1);
    FillRect(x + width, y + 1, 1, height - 1);
}

void Graphics::DrawRect(const TRect<int>& rect)
{
    DrawRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight);
}

void Graphics::ClearRect(int x, int y, int width, int height)
{
    // Clearing applies even when the current colour is transparent.
    TRect<int> rect = TRect<int>(DestX(x), DestY(y), width, height).Intersection(mClipRect);
    mDestImage->ClearRect(rect);
}

void Graphics::ClearRect(const TRect<int>& rect)
{
    ClearRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight);
}

bool Graphics::DrawLineClipHelper(double* startX, double* startY, double* endX, double* endY)
{
    double x1 = *startX;
    double y1 = *startY;
    double x2 = *endX;
    double y2 = *endY;
    // right and bottom are exclusive edges, matching the exclusive high bound of ClipLineAxis.
    double left = mClipRect.mX;
    double top = mClipRect.mY;
    double right = left + mClipRect.mWidth;
    double bottom = top + mClipRect.mHeight;

    // x is clipped first, then y on the x-clipped line; either pass may reorder the endpoints, so
    // the start and end written back can be swapped relative to the input.
    if (!ClipLineAxis(x1, y1, x2, y2, left, right) || !ClipLineAxis(y1, x1, y2, x2, top, bottom))
        return false;

    *startX = x1;
    *startY = y1;
    *endX = x2;
    *endY = y2;
    return true;
}

void Graphics::DrawLine(int startX, int startY, int endX, int endY)
{
    DrawClippedLine(startX, startY, endX, endY, false);
}

void Graphics::DrawLineAA(int startX, int startY, int endX, int endY)
{
    DrawClippedLine(startX, startY, endX, endY, true);
}

void Graphics::DrawClippedLine(int startX, int startY, int endX, int endY, bool antiAlias)
{
    // The translation is added in double before clipping, so the clipping happens in destination
    // coordinates.
    double x1 = startX + (double)mTransX;
    double y1 = startY + (double)mTransY;
    double x2 = endX + (double)mTransX;
    double y2 = endY + (double)mTransY;
    if (!DrawLineClipHelper(&x1, &y1, &x2, &y2))
        return;
    if (antiAlias)
        mDestImage->DrawLineAA(x1, y1, x2, y2, mColor, mDrawMode);
    else
        mDestImage->DrawLine(x1, y1, x2, y2, mColor, mDrawMode);
}

// ---------------------------------------------------------------------------
// Polygon fill: scan conversion with an active edge list. Each scan line y is
// sampled at y + 0.5; an edge is active while the sample line crosses it.

namespace {

// State of one PolyFill call. An edge is named by the index i of its first vertex and runs from
// vertex i to vertex i + 1, wrapping from the last vertex to 0.
struct PolyFillScan {
    const TPoint<int>* mPoints;
    int mCount;
    double mTransX;
    double mTransY;
    // Points at the Graphics' active edge array and count, so Insert and Delete change
    // mPFNumActiveEdges directly.
    PolyEdge* mEdges;
    int* mNumEdges;

    double X(int i) const { return mPoints[i].mX; }
    double Y(int i) const { return mPoints[i].mY; }

    // Removes edge i (vertex i to the next) when it is active.
    void Delete(int i)
    {
        // Linear search by edge index; an edge that is not active is ignored.
        for (int j = 0; j < *mNumEdges; j++) {
            if (mEdges[j].mI == i) {
                (*mNumEdges)--;
                // memmove closes the gap and keeps the order of the rest, though the list is
                // sorted again on each scan line.
                memmove(&mEdges[j], &mEdges[j + 1], (*mNumEdges - j) * sizeof(PolyEdge));
                return;
            }
        }
    }

    // Adds edge i with its x at the sample line of scan line y.
    void Insert(int i, int y)
    {
        int j = i < mCount - 1 ? i + 1 : 0;
        // upper is the endpoint with the smaller y. Insert is only called with one endpoint at or
        // above the sample line and the other below it, so the two y values differ and the
        // division below is never by zero.
        int upper = Y(i) < Y(j) ? i : j;
        int lower = Y(i) < Y(j) ? j : i;
        PolyEdge& edge = mEdges[(*mNumEdges)++];
        // mDX is the change in x from one scan line to the next.
        edge.mDX = (X(lower) - X(upper)) / (Y(lower) - Y(upper));
        // Vertices are untranslated, so mTransY is taken off the sample line and mTransX added to
        // x. Example: upper (0, 0), lower (10, 10), no translation, y 0 gives mX = 0.5 * 1 + 0 =
        // 0.5.
        edge.mX = (y + 0.5 - Y(upper) - mTransY) * edge.mDX + X(upper) + mTransX;
        edge.mI = i;
    }
};

} // namespace

// Convex polygons are first offered to PolyFill3D, with the translation truncated to int; if that
// returns true, nothing more is done. Otherwise the vertices are walked in y order down the scan
// lines, keeping the edges crossing each sample line.
void Graphics::PolyFill(const TPoint<int>* vertices, int count, bool convex)
{
    if (vertices == nullptr || count <= 0)
        return;
    if (convex &&
        mDestImage->PolyFill3D(vertices, count, &mClipRect, mColor, mDrawMode, (int)mTransX, (int)mTransY, convex))
        return;

    mPFPoints = vertices;
    mPFNumVertices = count;
    std::vector<int> order(count);
    for (int i = 0; i < count; i++)
        order[i] = i;
    // Sorting by y lets k advance through the vertices once, as the sample line passes them.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return vertices[a].mY < vertices[b].mY; });

    delete[] mPFActiveEdgeList;
    // Sized to count, the number of edges of the polygon.
    mPFActiveEdgeList = new PolyEdge[count];
    mPFNumActiveEdges = 0;
    PolyFillScan scan = {vertices, count, mTransX, mTransY, mPFActiveEdgeList, &mPFNumActiveEdges};

    double top = std::max((double)mClipRect.mY, std::ceil(vertices[order[0]].mY - 0.5 + mTransY));
    double bottom = std::min((double)mClipRect.mY + mClipRect.mHeight - 1,
                             std::floor(vertices[order[count - 1]].mY - 0.5 + mTransY));
    int numSpans = 0;
    int k = 0;
    if (top <= bottom) {
        for (int y = (int)top; y <= (int)bottom; y++) {
            double sample = y + 0.5;
            // Vertices passed since the last scan line: update their edges.
            for (; k < count && vertices[order[k]].mY + (double)mTransY <= sample; k++) {
                int i = order[k];
                int prev = i > 0 ? i - 1 : count - 1;
                double prevY = vertices[prev].mY + (double)mTransY;
                // A neighbour at or above the previous sample line (y - 0.5) means the edge has
                // ended; a neighbour below this sample means it starts. A neighbour in between
                // gives an edge that crosses no sample line, so it is never added, and horizontal
                // edges never are.
                if (prevY <= y - 0.5)
                    scan.Delete(prev);
                else if (prevY > sample)
                    scan.Insert(prev, y);
                int next = i < count - 1 ? i + 1 : 0;
                double nextY = vertices[next].mY + (double)mTransY;
                if (nextY <= y - 0.5)
                    scan.Delete(i);
                else if (nextY > sample)
                    scan.Insert(i, y);
            }

            // Sorted by x, the edges pair up as (0, 1), (2, 3) and so on, giving the even-odd
            // inside runs.
            std::sort(mPFActiveEdgeList, mPFActiveEdgeList + mPFNumActiveEdges,
                      [](const PolyEdge& a, const PolyEdge& b) { return a.mX < b.mX; });
            for (int j = 0; j + 1 < mPFNumActiveEdges; j += 2) {
                // A pixel is filled when its centre px + 0.5 lies between the two edges. Example:
                // edges at 2.3 and 5.5 give ceil(1.8) = 2 to floor(5.0) = 5, pixels 2 to 5, with
                // the centre 5.5 on the edge included.
                double left = std::max((double)mClipRect.mX, std::ceil(mPFActiveEdgeList[j].mX - 0.5));
                double right = std::min((double)mClipRect.mX + mClipRect.mWidth - 1,
                                        std::floor(mPFActiveEdgeList[j + 1].mX - 0.5));
                if (left <= right && numSpans < MAX_SPANS) {
                    Span& span = gSpans[numSpans++];
                    span.mY = y;
                    span.mX = (int)left;
                    span.mWidth = (int)right - (int)left + 1;
                }
            }
            // Each edge steps by its slope to the next line's sample.
            for (int j = 0; j < mPFNumActiveEdges; j++)
                mPFActiveEdgeList[j].mX += mPFActiveEdgeList[j].mDX;
        }
    }

    // The edge list is freed before filling, so nothing is left allocated between calls.
    delete[] mPFActiveEdgeList;
    mPFActiveEdgeList = nullptr;
    mPFNumActiveEdges = 0;
    mPFPoints = nullptr;
    // All spans go in one call; when nothing was in range, numSpans is 0.
    mDestImage->FillScanLines(gSpans, numSpans, mColor, mDrawMode);
}

// Builds a coverage mask over the clipped bounding box, adding the exact horizontal coverage of
// AA_SUBLINES sample lines per row, then fills the runs of covered pixels with that mask. Convex
// polygons are first offered to PolyFill3D, as in PolyFill.
void Graphics::PolyFillAA(const TPoint<int>* vertices, int count, bool convex)
{
    if (vertices == nullptr || count <= 0)
        return;
    if (convex &&
        mDestImage->PolyFill3D(vertices, count, &mClipRect, mColor, mDrawMode, (int)mTransX, (int)mTransY, convex))
        return;

    mPFPoints = vertices;
    mPFNumVertices = count;
    // The bounding box of the untranslated vertices; the translation is added when it is clipped.
    double minX = vertices[0].mX, maxX = vertices[0].mX;
    double minY = vertices[0].mY, maxY = vertices[0].mY;
    for (int i = 1; i < count; i++) {
        minX = std::min(minX, (double)vertices[i].mX);
        maxX = std::max(maxX, (double)vertices[i].mX);
        minY = std::min(minY, (double)vertices[i].mY);
        maxY = std::max(maxY, (double)vertices[i].mY);
    }
    // The mask covers the translated bounding box, kept inside the clip so that
    // far-away coordinates cannot make it large.
    double boxLeft = std::max((double)mClipRect.mX, std::floor(minX + mTransX));
    double boxTop = std::max((double)mClipRect.mY, std::floor(minY + mTransY));
    double boxRight = std::min((double)mClipRect.mX + mClipRect.mWidth, std::ceil(maxX + mTransX));
    double boxBottom = std::min((double)mClipRect.mY + mClipRect.mHeight, std::ceil(maxY + mTransY));
    // Nothing inside the clip: return, clearing the pointer set above.
    if (boxRight <= boxLeft || boxBottom <= boxTop) {
        mPFPoints = nullptr;
        return;
    }
    int coverX = (int)boxLeft;
    int coverY = (int)boxTop;
    int coverWidth = (int)boxRight - coverX;
    int coverHeight = (int)boxBottom - coverY;

    std::vector<unsigned char> allocated;
    unsigned char* coverage = gCoverage;
    // Either side above 256 takes a separate buffer: a 300 by 10 box allocates 3000 bytes even
    // though it would fit in gCoverage's 65536.
    if (coverWidth > STATIC_COVERAGE_SIDE || coverHeight > STATIC_COVERAGE_SIDE) {
        allocated.resize((size_t)coverWidth * coverHeight);
        coverage = allocated.data();
    }
    // Zeroed on every call, because gCoverage still holds the previous fill's values.
    memset(coverage, 0, (size_t)coverWidth * coverHeight);

    std::vector<double> crossings;
    crossings.reserve(count);
    int numSpans = 0;
    for (int row = 0; row < coverHeight; row++) {
        unsigned char* maskRow = coverage + (size_t)row * coverWidth;
        int y = coverY + row;
        // Each sub-scanline adds its exact horizontal coverage, up to 64 per pixel.
        for (int sub = 0; sub < AA_SUBLINES; sub++) {
            // With 4 sub-lines the samples lie at y + 0.125, 0.375, 0.625 and 0.875.
            double sampleY = y + (sub + 0.5) / AA_SUBLINES;
            crossings.clear();
            for (int i = 0; i < count; i++) {
                int j = i < count - 1 ? i + 1 : 0;
                double y0 = vertices[i].mY + (double)mTransY;
                double y1 = vertices[j].mY + (double)mTransY;
                // Half-open in y: a vertex shared by two edges is counted once and horizontal
                // edges never, so the crossings come in pairs.
                if ((y0 <= sampleY && sampleY < y1) || (y1 <= sampleY && sampleY < y0)) {
                    double x0 = vertices[i].mX + (double)mTransX;
                    double x1 = vertices[j].mX + (double)mTransX;
                    // Linear interpolation along the edge; the test above guarantees y1 differs
                    // from y0.
                    crossings.push_back(x0 + (sampleY - y0) * (x1 - x0) / (y1 - y0));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t c = 0; c + 1 < crossings.size(); c += 2) {
                // Crossings are clamped to the mask's columns, so no write falls outside the row.
                double left = std::max(crossings[c], (double)coverX);
                double right = std::min(crossings[c + 1], (double)coverX + coverWidth);
                if (right <= left)
                    continue;
                // Each touched pixel gets its covered fraction times 64. Example: a run from 2.25
                // to 4.5 adds 48 to pixel 2, 64 to pixel 3 and 32 to pixel 4.
                for (int px = (int)std::floor(left); px < (int)std::ceil(right); px++) {
                    double covered = std::min(right, px + 1.0) - std::max(left, (double)px);
                    int add = (int)(covered * (256 / AA_SUBLINES) + 0.5);
                    unsigned char& cell = maskRow[px - coverX];
                    // Four fully covered sub-lines add 256, which is capped at 255.
                    cell = (unsigned char)std::min(255, cell + add);
                }
            }
        }
        // Spans are the runs of covered pixels of the row.
        for (int px = 0; px < coverWidth;) {
            if (maskRow[px] == 0) {
                px++;
                continue;
            }
            int start = px;
            while (px < coverWidth && maskRow[px] != 0)
                px++;
            // Spans carry no coverage; FillScanLinesWithCoverage is given the mask with its origin
            // and size to look the values up.
            if (numSpans < MAX_SPANS) {
                Span& span = gSpans[numSpans++];
                span.mY = y;
                span.mX = coverX + start;
                span.mWidth = px - start;
            }
        }
    }

    // coverage may point into `allocated`, which lives until this function returns, so the mask is
    // passed on before then.
    mPFPoints = nullptr;
    mDestImage->FillScanLinesWithCoverage(gSpans, numSpans, mColor, mDrawMode, coverage, coverX, coverY, coverWidth,
                                          coverHeight);
}

// ---------------------------------------------------------------------------
// Images

void Graphics::DrawImage(Image* image, int x, int y)
{
    // Under a scale, the whole image goes through the srcRect overload, which holds the scaled
    // path.
    if (mScaleX != 1.0f || mScaleY != 1.0f) {
        DrawImage(image, x, y, TRect<int>(0, 0, image->mWidth, image->mHeight));
        return;
    }
    TRect<int> dest(DestX(x), DestY(y), image->mWidth, image->mHeight);
    TRect<int> clipped = dest.Intersection(mClipRect);
    if (clipped.mWidth < 1 || clipped.mHeight < 1)
        return;
    // The source moves by the amount the clip cut from the destination: a destination x of -5 with
    // a clip starting at 0 gives a source x of 5.
    TRect<int> src(clipped.mX - dest.mX, clipped.mY - dest.mY, clipped.mWidth, clipped.mHeight);
    mDestImage->Blt(image, clipped.mX, clipped.mY, src, ImageColor(), mDrawMode);
}

void Graphics::DrawImage(Image* image, int x, int y, const TRect<int>& srcRect)
{
    // A source rectangle that is empty or reaches outside the image draws nothing.
    if (!SourceInside(image, srcRect))
        return;
    if (mScaleX != 1.0f || mScaleY != 1.0f) {
        int destX = DestX(x);
        int destY = DestY(y);
        // The position is scaled about the scale origin. Example: origin 100, destX 120 and
        // mScaleX 2 give floor(40) + 100 = 140, and a 10-wide source becomes 20 wide.
        TRect<int> dest(TruncToInt(std::floor((destX - mScaleOrigX) * (double)mScaleX) + mScaleOrigX),
                        TruncToInt(std::floor((destY - mScaleOrigY) * (double)mScaleY) + mScaleOrigY),
                        TruncToInt(std::ceil(srcRect.mWidth * (double)mScaleX)),
                        TruncToInt(std::ceil(srcRect.mHeight * (double)mScaleY)));
        // Clipping is left to StretchBlt, which receives mClipRect.
        mDestImage->StretchBlt(image, dest, srcRect, mClipRect, ImageColor(), mDrawMode, mFastStretch);
        return;
    }
    TRect<int> dest(DestX(x), DestY(y), srcRect.mWidth, srcRect.mHeight);
    TRect<int> clipped = dest.Intersection(mClipRect);
    if (clipped.mWidth < 1 || clipped.mHeight < 1)
        return;
    // As in the overload above, with the source rectangle's own origin added.
    TRect<int> src(srcRect.mX + clipped.mX - dest.mX, srcRect.mY + clipped.mY - dest.mY, clipped.mWidth,
                   clipped.mHeight);
    mDestImage->Blt(image, clipped.mX, clipped.mY, src, ImageColor(), mDrawMode);
}

void Graphics::DrawGlyphs(Image* image, const GlyphBlit* glyphs, int count)
{
    // Under a scale, each glyph goes through the scaled DrawImage on its own.
    if (mScaleX != 1.0f || mScaleY != 1.0f) {
        for (int i = 0; i < count; ++i)
            DrawImage(image, glyphs[i].mX, glyphs[i].mY, glyphs[i].mSrcRect);
        return;
    }
    // Clipped as DrawImage clips them, a batch at a time.
    const int kBatch = 64;
    // A fixed batch on the stack: each full batch is flushed, so any count works without
    // allocating.
    GlyphBlit clipped[kBatch];
    int used = 0;
    const Color color = ImageColor();
    for (int i = 0; i < count; ++i) {
        const TRect<int>& srcRect = glyphs[i].mSrcRect;
        if (!SourceInside(image, srcRect))
            continue;
        // Each glyph is clipped as DrawImage with a source rectangle would clip it.
        const TRect<int> dest(DestX(glyphs[i].mX), DestY(glyphs[i].mY), srcRect.mWidth, srcRect.mHeight);
        const TRect<int> visible = dest.Intersection(mClipRect);
        if (visible.mWidth < 1 || visible.mHeight < 1)
            continue;
        clipped[used++] = {visible.mX, visible.mY,
                           TRect<int>(srcRect.mX + visible.mX - dest.mX, srcRect.mY + visible.mY - dest.mY,
                                      visible.mWidth, visible.mHeight)};
        if (used == kBatch) {
            mDestImage->BltGlyphs(image, clipped, used, color, mDrawMode);
            used = 0;
        }
    }
    // Flushes the last, partly filled batch.
    if (used > 0)
        mDestImage->BltGlyphs(image, clipped, used, color, mDrawMode);
}

// Stretches the whole image to width by height at the translated position; mScaleX and mScaleY are
// not applied.
void Graphics::DrawImage(Image* image, int x, int y, int width, int height)
{
    TRect<int> src(0, 0, image->mWidth, image->mHeight);
    // Rejects an image with no pixels.
    if (!SourceInside(image, src))
        return;
    mDestImage->StretchBlt(image, TRect<int>(DestX(x), DestY(y), width, height), src, mClipRect, ImageColor(),
                           mDrawMode, mFastStretch);
}

// Only the destination position is translated; the scale is not applied.
void Graphics::DrawImage(Image* image, const TRect<int>& destRect, const TRect<int>& srcRect)
{
    if (!SourceInside(image, srcRect))
        return;
    TRect<int> dest(DestX(destRect.mX), DestY(destRect.mY), destRect.mWidth, destRect.mHeight);
    mDestImage->StretchBlt(image, dest, srcRect, mClipRect, ImageColor(), mDrawMode, mFastStretch);
}

void Graphics::DrawImageF(Image* image, float x, float y)
{
    DrawImageF(image, x, y, TRect<int>(0, 0, image->mWidth, image->mHeight));
}

void Graphics::DrawImageF(Image* image, float x, float y, const TRect<int>& srcRect)
{
    if (!SourceInside(image, srcRect))
        return;
    // The float position gets the translation with no rounding.
    mDestImage->BltF(image, x + mTransX, y + mTransY, srcRect, mClipRect, ImageColor(), mDrawMode);
}

void Graphics::DrawImageMirror(Image* image, int x, int y, bool mirror)
{
    DrawImageMirror(image, x, y, TRect<int>(0, 0, image->mWidth, image->mHeight), mirror);
}

void Graphics::DrawImageMirror(Image* image, int x, int y, const TRect<int>& srcRect, bool mirror)
{
    if (!mirror) {
        DrawImage(image, x, y, srcRect);
        return;
    }
    if (!SourceInside(image, srcRect))
        return;
    TRect<int> dest(DestX(x), DestY(y), srcRect.mWidth, srcRect.mHeight);
    TRect<int> clipped = dest.Intersection(mClipRect);
    if (clipped.mWidth < 1 || clipped.mHeight < 1)
        return;
    // What the clip cuts off the left is taken from the right end of the source.
    TRect<int> src(srcRect.mX + (srcRect.mWidth - clipped.mWidth) - (clipped.mX - dest.mX),
                   srcRect.mY + (clipped.mY - dest.mY), clipped.mWidth, clipped.mHeight);
    // Mirroring shows the source's right end at the destination's left. Example: a 10-wide source
    // at dest x -3 with a clip starting at 0 gives a 7-wide clipped piece and source x 0 + 3 - 3 =
    // 0, the right three columns being the ones cut.
    mDestImage->BltMirror(image, clipped.mX, clipped.mY, src, ImageColor(), mDrawMode);
}

void Graphics::DrawImageMirror(Image* image, const TRect<int>& destRect, const TRect<int>& srcRect, bool mirror)
{
    if (!mirror) {
        DrawImage(image, destRect, srcRect);
        return;
    }
    if (!SourceInside(image, srcRect))
        return;
    TRect<int> dest(DestX(destRect.mX), DestY(destRect.mY), destRect.mWidth, destRect.mHeight);
    mDestImage->StretchBltMirror(image, dest, srcRect, mClipRect, ImageColor(), mDrawMode, mFastStretch);
}

void Graphics::DrawImageRotatedF(Image* image, float x, float y, double angle, float centerX, float centerY,
                                 const TRect<int>* srcRect)
{
    // A null srcRect means the whole image.
    TRect<int> src = srcRect != nullptr ? *srcRect : TRect<int>(0, 0, image->mWidth, image->mHeight);
    if (!SourceInside(image, src))
        return;
    // The position gets the translation; the rotation centre is passed as given.
    mDestImage->BltRotated(image, x + mTransX, y + mTransY, src, mClipRect, ImageColor(), mDrawMode, angle, centerX,
                           centerY);
}

void Graphics::DrawImageRotatedF(Image* image, float x, float y, double angle, const TRect<int>* srcRect)
{
    TRect<int> src = srcRect != nullptr ? *srcRect : TRect<int>(0, 0, image->mWidth, image->mHeight);
    // The default centre is the middle of the source rectangle, in float.
    DrawImageRotatedF(image, x, y, angle, src.mWidth / 2.0f, src.mHeight / 2.0f, &src);
}

void Graphics::DrawImageRotated(Image* image, int x, int y, double angle, const TRect<int>* srcRect)
{
    TRect<int> src = srcRect != nullptr ? *srcRect : TRect<int>(0, 0, image->mWidth, image->mHeight);
    // Integer halves: a source 7 wide gets centre x 3.
    DrawImageRotated(image, x, y, angle, src.mWidth / 2, src.mHeight / 2, &src);
}

void Graphics::DrawImageRotated(Image* image, int x, int y, double angle, int centerX, int centerY,
                                const TRect<int>* srcRect)
{
    DrawImageRotatedF(image, (float)x, (float)y, angle, (float)centerX, (float)centerY, srcRect);
}

void Graphics::DrawImageMatrix(Image* image, const PlixMatrix3& matrix, float x, float y)
{
    DrawImageMatrix(image, matrix, TRect<int>(0, 0, image->mWidth, image->mHeight), x, y);
}

void Graphics::DrawImageMatrix(Image* image, const PlixMatrix3& matrix, const TRect<int>& srcRect, float x, float y)
{
    if (!SourceInside(image, srcRect))
        return;
    // The position gets the translation; mLinearBlend is passed through to the image.
    mDestImage->BltMatrix(image, x + mTransX, y + mTransY, matrix, mClipRect, ImageColor(), mDrawMode, srcRect,
                          mLinearBlend);
}

void Graphics::DrawImageTransform(Image* image, const Transform& transform, float x, float y)
{
    DrawImageTransformHelper(image, transform, TRect<int>(0, 0, image->mWidth, image->mHeight), x, y, false);
}

void Graphics::DrawImageTransform(Image* image, const Transform& transform, const TRect<int>& srcRect, float x, float y)
{
    DrawImageTransformHelper(image, transform, srcRect, x, y, false);
}

void Graphics::DrawImageTransformF(Image* image, const Transform& transform, float x, float y)
{
    DrawImageTransformHelper(image, transform, TRect<int>(0, 0, image->mWidth, image->mHeight), x, y, true);
}

void Graphics::DrawImageTransformF(Image* image, const Transform& transform, const TRect<int>& srcRect, float x,
                                   float y)
{
    DrawImageTransformHelper(image, transform, srcRect, x, y, true);
}

void Graphics::DrawImageTransformHelper(Image* image, const Transform& transform, const TRect<int>& srcRect, float x,
                                        float y, bool useFloat)
{
    // Complex transforms, and float drawing on a 3D target, go through the matrix path; the rest
    // use cheaper blits.
    if (transform.mComplex || (mIs3D && useFloat)) {
        DrawImageMatrix(image, transform.GetMatrix(), srcRect, x, y);
        return;
    }

    float halfWidth = srcRect.mWidth * 0.5f;
    float halfHeight = srcRect.mHeight * 0.5f;
    // Pure translation centres the source on x plus both translations. Example: x 100, no
    // translation, width 20 gives px 90.5, and the int path truncates it.
    if (!transform.mHaveRot && !transform.mHaveScale) {
        float px = x + transform.mTransX1 + transform.mTransX2 - halfWidth + 0.5f;
        float py = y + transform.mTransY1 + transform.mTransY2 - halfHeight + 0.5f;
        if (useFloat)
            DrawImageF(image, px, py, srcRect);
        else
            DrawImage(image, TruncToInt(px), TruncToInt(py), srcRect);
        return;
    }
    if (transform.mHaveScale) {
        // A plain horizontal flip is drawn as an unscaled mirror at an integer position; useFloat
        // is not consulted here.
        if (transform.mScaleX == -1.0f && transform.mScaleY == 1.0f) {
            float px = x + transform.mTransX1 + transform.mTransX2 - halfWidth + 0.5f;
            float py = y + transform.mTransY1 + transform.mTransY2 - halfHeight + 0.5f;
            DrawImageMirror(image, TruncToInt(px), TruncToInt(py), srcRect, true);
            return;
        }
        // Other scales stretch to a rectangle centred on x + mTransX2. Example: a 20-wide source
        // with mScaleX 2 gives halfWidth 20 and a 40-wide rectangle starting 20 left of that
        // centre.
        halfWidth *= transform.mScaleX;
        halfHeight *= transform.mScaleY;
        TRect<int> dest(TruncToInt(x + transform.mTransX2 - halfWidth), TruncToInt(y + transform.mTransY2 - halfHeight),
                        TruncToInt(2 * halfWidth), TruncToInt(2 * halfHeight));
        DrawImageMirror(image, dest, srcRect, transform.mScaleX == -1.0f);
        return;
    }
    // Rotation about the source centre moved by the first translation.
    float centerX = halfWidth - transform.mTransX1;
    float centerY = halfHeight - transform.mTransY1;
    float px = x + transform.mTransX2 - centerX + 0.5f;
    float py = y + transform.mTransY2 - centerY + 0.5f;
    // The int path truncates both the position and the centre before the rotated blit.
    if (!useFloat) {
        px = (float)TruncToInt(px);
        py = (float)TruncToInt(py);
        centerX = (float)TruncToInt(centerX);
        centerY = (float)TruncToInt(centerY);
    }
    DrawImageRotatedF(image, px, py, transform.mRot, centerX, centerY, &srcRect);
}

void Graphics::DrawTriangleTex(Image* texture, const TriVertex& v1, const TriVertex& v2, const TriVertex& v3)
{
    // A single triangle is wrapped into an array of one.
    TriVertex triangle[1][3] = {{v1, v2, v3}};
    DrawTrianglesTex(texture, triangle, 1);
}

void Graphics::DrawTrianglesTex(Image* texture, const TriVertex (*triangles)[3], int count)
{
    // Clipping and the translation are left to the image, which receives both.
    mDestImage->BltTrianglesTex(texture, triangles, count, mClipRect, ImageColor(), mDrawMode, mTransX, mTransY,
                                mLinearBlend);
}

void Graphics::DrawImageCel(Image* image, int x, int y, int column, int row)
{
    // A cell outside the grid draws nothing.
    if (column < 0 || row < 0 || column >= image->mNumCols || row >= image->mNumRows)
        return;
    DrawImage(image, x, y, image->GetCelRect(column, row));
}

void Graphics::DrawImageCel(Image* image, int x, int y, int cel)
{
    // Cells count row by row: cel 7 with 3 columns is column 1, row 2. A negative cel gives a
    // negative column, which the check rejects.
    DrawImageCel(image, x, y, cel % image->mNumCols, cel / image->mNumCols);
}

void Graphics::DrawImageCel(Image* image, const TRect<int>& destRect, int column, int row)
{
    if (column < 0 || row < 0 || column >= image->mNumCols || row >= image->mNumRows)
        return;
    DrawImage(image, destRect, image->GetCelRect(column, row));
}

void Graphics::DrawImageCel(Image* image, const TRect<int>& destRect, int cel)
{
    DrawImageCel(image, destRect, cel % image->mNumCols, cel / image->mNumCols);
}

void Graphics::DrawImageAnim(Image* image, int x, int y, int time)
{
    // The image picks the cell for the given time.
    DrawImageCel(image, x, y, image->GetAnimCel(time));
}

// ---------------------------------------------------------------------------
// Nine-patch boxes

void Graphics::TileImage(Image* image, const TRect<int>& srcRect, const TRect<int>& band)
{
    // Repeats srcRect across band from its top-left corner, cutting the last copies at the band's
    // edge.
    if (srcRect.mWidth < 1 || srcRect.mHeight < 1 || band.mWidth < 1 || band.mHeight < 1)
        return;
    // A copy takes the narrower clip, so this object's clip is untouched.
    Graphics g(*this);
    g.ClipRect(band);
    if (g.mClipRect.mWidth < 1 || g.mClipRect.mHeight < 1)
        return;
    // Rounded-up division: a band 25 wide with a 10-wide tile needs 3 columns, the last one cut by
    // the clip.
    int64_t columns = ((int64_t)band.mWidth + srcRect.mWidth - 1) / srcRect.mWidth;
    int64_t rows = ((int64_t)band.mHeight + srcRect.mHeight - 1) / srcRect.mHeight;
    // Only the copies that can reach the clip are drawn (one spare on each side
    // for the truncation of the translation).
    double visibleLeft = g.mClipRect.mX - (double)g.mTransX - band.mX;
    double visibleRight = visibleLeft + g.mClipRect.mWidth;
    double visibleTop = g.mClipRect.mY - (double)g.mTransY - band.mY;
    double visibleBottom = visibleTop + g.mClipRect.mHeight;
    // Example: a clip starting 35 pixels into the band with a 10-wide tile gives floor(3.5) - 1 =
    // 2, so the first two columns are skipped.
    int64_t firstColumn = std::max<int64_t>(0, (int64_t)std::floor(visibleLeft / srcRect.mWidth) - 1);
    int64_t endColumn = std::min<int64_t>(columns, (int64_t)std::ceil(visibleRight / srcRect.mWidth) + 1);
    int64_t firstRow = std::max<int64_t>(0, (int64_t)std::floor(visibleTop / srcRect.mHeight) - 1);
    int64_t endRow = std::min<int64_t>(rows, (int64_t)std::ceil(visibleBottom / srcRect.mHeight) + 1);
    // Positions are in caller coordinates, because g.DrawImage adds the translation again.
    for (int64_t row = firstRow; row < endRow; row++)
        for (int64_t column = firstColumn; column < endColumn; column++)
            g.DrawImage(image, (int)(band.mX + column * srcRect.mWidth), (int)(band.mY + row * srcRect.mHeight),
                        srcRect);
}

// Draws a nine-patch box: the four corners at their own size, the edge strips and the centre
// tiled, not stretched. left, right, top and bottom are the border sizes, the same in source and
// destination.
void Graphics::DrawImageBoxPatches(const TRect<int>& destRect, const TRect<int>& srcRect, Image* image, int left,
                                   int right, int top, int bottom)
{
    const TRect<int>& d = destRect;
    const TRect<int>& s = srcRect;
    // When the borders exceed the destination these become 0 or negative, and TileImage draws
    // nothing for such bands.
    int innerWidth = d.mWidth - left - right;
    int innerHeight = d.mHeight - top - bottom;
    int stripWidth = s.mWidth - left - right;
    int stripHeight = s.mHeight - top - bottom;

    // Corners, unscaled.
    DrawImage(image, d.mX, d.mY, TRect<int>(s.mX, s.mY, left, top));
    DrawImage(image, d.mX + d.mWidth - right, d.mY, TRect<int>(s.mX + s.mWidth - right, s.mY, right, top));
    DrawImage(image, d.mX, d.mY + d.mHeight - bottom, TRect<int>(s.mX, s.mY + s.mHeight - bottom, left, bottom));
    DrawImage(image, d.mX + d.mWidth - right, d.mY + d.mHeight - bottom,
              TRect<int>(s.mX + s.mWidth - right, s.mY + s.mHeight - bottom, right, bottom));

    // Top and bottom strips repeated left to right, left and right strips top to bottom.
    TileImage(image, TRect<int>(s.mX + left, s.mY, stripWidth, top), TRect<int>(d.mX + left, d.mY, innerWidth, top));
    TileImage(image, TRect<int>(s.mX + left, s.mY + s.mHeight - bottom, stripWidth, bottom),
              TRect<int>(d.mX + left, d.mY + d.mHeight - bottom, innerWidth, bottom));
    TileImage(image, TRect<int>(s.mX, s.mY + top, left, stripHeight), TRect<int>(d.mX, d.mY + top, left, innerHeight));
    TileImage(image, TRect<int>(s.mX + s.mWidth - right, s.mY + top, right, stripHeight),
              TRect<int>(d.mX + d.mWidth - right, d.mY + top, right, innerHeight));

    // The centre, tiled both ways.
    TileImage(image, TRect<int>(s.mX + left, s.mY + top, stripWidth, stripHeight),
              TRect<int>(d.mX + left, d.mY + top, innerWidth, innerHeight));
}

void Graphics::DrawImageBox(const TRect<int>& destRect, const TRect<int>& srcRect, Image* image)
{
    if (srcRect.mWidth < 1 || srcRect.mHeight < 1 || destRect.mWidth < 1 || destRect.mHeight < 1)
        return;
    // Borders are a third of the source each way: a 30 by 12 source gives 10 by 4. A destination
    // narrower than two corners halves it: 15 wide gives 7 each.
    int cornerWidth = srcRect.mWidth / 3;
    int cornerHeight = srcRect.mHeight / 3;
    if (destRect.mWidth < cornerWidth * 2)
        cornerWidth = destRect.mWidth / 2;
    if (destRect.mHeight < cornerHeight * 2)
        cornerHeight = destRect.mHeight / 2;
    DrawImageBoxPatches(destRect, srcRect, image, cornerWidth, cornerWidth, cornerHeight, cornerHeight);
}

void Graphics::DrawImageBox(const TRect<int>& destRect, Image* image)
{
    DrawImageBox(destRect, TRect<int>(0, 0, image->mWidth, image->mHeight), image);
}

void Graphics::DrawImageBoxSkin(const TRect<int>& destRect, Image* image, int left, int right, int top, int bottom,
                                const TRect<int>* srcRect)
{
    TRect<int> src = srcRect != nullptr ? *srcRect : TRect<int>(0, 0, image->mWidth, image->mHeight);
    if (src.mWidth < 1 || src.mHeight < 1 || destRect.mWidth < 1 || destRect.mHeight < 1)
        return;
    // Negative borders count as 0.
    left = std::max(left, 0);
    right = std::max(right, 0);
    top = std::max(top, 0);
    bottom = std::max(bottom, 0);
    // Borders that do not fit are each capped at half the destination, so width 10 with left 8 and
    // right 3 gives 5 and 3. The int64_t sum avoids overflow.
    if ((int64_t)destRect.mWidth < (int64_t)left + right) {
        left = std::min(left, destRect.mWidth / 2);
        right = std::min(right, destRect.mWidth / 2);
    }
    if ((int64_t)destRect.mHeight < (int64_t)top + bottom) {
        top = std::min(top, destRect.mHeight / 2);
        bottom = std::min(bottom, destRect.mHeight / 2);
    }
    DrawImageBoxPatches(destRect, src, image, left, right, top, bottom);
}

// ---------------------------------------------------------------------------
// Text

void Graphics::DrawString(const std::string& text, int x, int y)
{
    // Without a font nothing is drawn.
    if (mFont != nullptr)
        mFont->DrawString(this, x, y, text, mColor, mClipRect);
}

int Graphics::StringWidth(const std::string& text)
{
    return mFont != nullptr ? mFont->StringWidth(text) : 0;
}

// Measures, and when drawString is set draws, text from offset for length characters, and returns
// the width. With mWriteColoredString a caret starts an eight-character colour code: "^^" is a
// literal caret, "^oldclr" selects oldColor, any other code starting with o selects 0, and
// otherwise six hex digits give the RGB.
int Graphics::WriteString(const std::string& text, int x, int y, int width, int justification, bool drawString,
                          int offset, int length, int oldColor)
{
    if (mFont == nullptr)
        return 0;
    // -1 stands for the current colour.
    if (oldColor == -1)
        oldColor = (int)mColor.ToInt();

    // Centring (0) and right alignment (1) first measure with a recursive call that draws nothing.
    // Example: width 100 and a measured 40 move x by 30 when centring, or by 60 when
    // right-aligned.
    if (drawString && (justification == 0 || justification == 1)) {
        int measured = WriteString(text, x, y, width, -1, false, offset, length, oldColor);
        if (justification == 0)
            x += (width - measured) / 2;
        else
            x += width - measured;
    }

    int size = (int)text.size();
    // A negative length means to the end; otherwise the end is clamped to the text, with int64_t
    // to avoid overflow.
    int end = length < 0 ? size : (int)std::min<int64_t>((int64_t)offset + length, size);
    std::string run;
    int total = 0;
    for (int i = std::max(offset, 0); i < end; i++) {
        char c = text[i];
        // With mWriteColoredString off, a caret is plain text.
        if (c != '^' || !mWriteColoredString) {
            run += c;
            continue;
        }
        if (i + 1 < end && text[i + 1] == '^') {
            run += '^';
            i++;
            continue;
        }
        // A code needs all eight characters; a shorter tail ends the text.
        if (i > end - 8)
            break;

        int packed;
        // "oldclr" selects the caller's colour.
        if (text.compare(i + 1, 6, "oldclr") == 0)
            packed = oldColor;
        else if (text[i + 1] == 'o')
            packed = 0;
        else {
            packed = 0;
            for (int d = 1; d <= 6; d++)
                packed = (packed << 4) | std::max(HexDigitValue(text[i + d]), 0); // a non-hex digit counts as 0
        }

        if (drawString) {
            if (!run.empty())
                mFont->DrawString(this, x + total, y, run, mColor, mClipRect);
            // Only the RGB changes; the alpha of the current colour is kept. The change stays in
            // mColor after return unless the caller restores it.
            mColor = Color((packed >> 16) & 0xFF, (packed >> 8) & 0xFF, packed & 0xFF, mColor.mAlpha);
        }
        // Widths add up per run whether or not drawing, so measuring and drawing give the same
        // total.
        total += mFont->StringWidth(run);
        run.clear();
        i += 7; // the eighth character is skipped whatever it is
    }
    if (drawString && !run.empty())
        mFont->DrawString(this, x + total, y, run, mColor, mClipRect);
    total += mFont->StringWidth(run);
    return total;
}

int Graphics::DrawStringColor(const std::string& text, int x, int y, int oldColor)
{
    // Colour codes change mColor, so it is saved and restored around the call.
    Color saved = mColor;
    int width = WriteString(text, x, y, -1, -1, true, 0, -1, oldColor);
    mColor = saved;
    return width;
}

int Graphics::GetColorStringWidth(const std::string& text)
{
    // A fresh Graphics that shares only the font keeps this object's colour and state untouched.
    Graphics g;
    g.SetFont(mFont);
    return g.DrawStringColor(text, 0, 0);
}

int Graphics::WriteWordWrappedHelper(const std::string& text, int x, int y, int width, int justification,
                                     bool drawString, int offset, int length, int oldColor, int maxChars)
{
    // The run is cut at maxChars; when nothing is left, -1 tells WriteWordWrapped to stop.
    // Example: offset 8, length 5 and maxChars 10 give length 2.
    if ((int64_t)offset + length > maxChars) {
        length = maxChars - offset;
        if (length < 1)
            return -1;
    }
    return WriteString(text, x, y, width, justification, drawString, offset, length, oldColor);
}

// Adds kerned character widths until a line overflows rect.mWidth or a newline comes, then writes
// the line up to the last space or newline, or breaks the word when there is none. Returns the
// text height from rect.mY.
int Graphics::WriteWordWrapped(const TRect<int>& rect, const std::string& text, int lineSpacing, int justification,
                               int* maxWidth, int maxChars, int* lastWidth)
{
    if (mFont == nullptr)
        return 0;
    Color savedColor = mColor;
    uint32_t packedColor = mColor.ToInt();
    // Opaque colours lose their alpha bits before becoming oldColor; WriteString only uses the RGB
    // of a code.
    if ((packedColor & 0xFF000000u) == 0xFF000000u)
        packedColor &= 0x00FFFFFFu;
    int oldColor = (int)packedColor;
    const int length = (int)text.size();
    if (maxChars < 0)
        maxChars = length;
    // -1 selects the font's own line spacing.
    if (lineSpacing == -1)
        lineSpacing = mFont->GetLineSpacing();

    // The first baseline lies the ascent, less its padding, below rect.mY.
    int yOffset = mFont->GetAscent() - mFont->GetAscentPadding();
    int xOffset = 0;
    int curWidth = 0;
    if (lastWidth != nullptr) {
        // The text continues a line begun earlier.
        xOffset = *lastWidth;
        curWidth = xOffset;
    }

    int widest = 0;
    int pos = 0;
    int lineStart = 0;
    int breakPos = -1;
    char prevChar = 0;
    bool stopped = false;
    while (pos < length) {
        char c = text[pos];
        int next = pos + 1;
        bool forced = false;
        // A colour code is skipped without width; "^^" is measured once as a caret and consumes
        // two characters. A caret as the last character is measured as text.
        if (c == '^' && mWriteColoredString && pos + 1 < length) {
            if (text[pos + 1] != '^') {
                pos += 8; // a colour code takes no room
                continue;
            }
            next = pos + 2; // two carets are one caret
        } else if (c == ' ')
            breakPos = pos;
        else if (c == '\n') {
            breakPos = pos;
            forced = true;
        }
        curWidth += mFont->CharWidthKern(c, prevChar);
        prevChar = c;

        // The character fits and is not a newline: the line goes on.
        if (curWidth <= rect.mWidth && !forced) {
            pos = next;
            continue;
        }

        int lineWidth;
        if (breakPos >= 0) {
            // Lines outside the clip are only measured.
            int physY = TruncToInt(rect.mY + yOffset + (double)mTransY);
            bool visible =
                physY >= mClipRect.mY && (int64_t)physY < (int64_t)mClipRect.mY + mClipRect.mHeight + lineSpacing;
            lineWidth = WriteWordWrappedHelper(text, rect.mX + xOffset, rect.mY + yOffset, rect.mWidth, justification,
                                               visible, lineStart, breakPos - lineStart, oldColor, maxChars);
            if (lineWidth < 0) {
                stopped = true;
                break;
            }
            bool wasNewline = text[breakPos] == '\n';
            // After a space break the following spaces are skipped, so the next line does not
            // begin with them; after a newline only the newline is consumed.
            pos = breakPos + 1;
            if (!wasNewline)
                while (pos < length && text[pos] == ' ')
                    pos++;
        } else {
            // A word longer than the line is broken inside, at least one character per line.
            int count = pos - lineStart;
            // When the first character alone overflows, it is taken anyway (two characters for
            // "^^"), so every line advances.
            if (count < 1)
                count = next - lineStart;
            lineWidth = WriteWordWrappedHelper(text, rect.mX + xOffset, rect.mY + yOffset, rect.mWidth, justification,
                                               true, lineStart, count, oldColor, maxChars);
            if (lineWidth < 0) {
                stopped = true;
                break;
            }
            pos = lineStart + count;
            if (maxWidth != nullptr && lineWidth > *maxWidth)
                *maxWidth = lineWidth;
            if (lastWidth != nullptr)
                *lastWidth = lineWidth;
        }
        // The state resets for the next line, which always starts at the left edge.
        widest = std::max(widest, lineWidth);
        lineStart = pos;
        breakPos = -1;
        curWidth = 0;
        prevChar = 0;
        xOffset = 0;
        yOffset += lineSpacing;
    }

    // The rest of the text is the last line; stopped means maxChars was reached.
    if (!stopped && lineStart < length) {
        int lineWidth = WriteWordWrappedHelper(text, rect.mX + xOffset, rect.mY + yOffset, rect.mWidth, justification,
                                               true, lineStart, length - lineStart, oldColor, maxChars);
        if (lineWidth >= 0) {
            widest = std::max(widest, lineWidth);
            if (lastWidth != nullptr)
                *lastWidth = lineWidth;
            yOffset += lineSpacing;
        }
    } else if (!stopped && length > 0 && text[length - 1] == '\n') {
        yOffset += lineSpacing;
        if (lastWidth != nullptr)
            *lastWidth = 0;
    }

    // Restores the colour that codes may have changed.
    mColor = savedColor;
    if (maxWidth != nullptr)
        *maxWidth = widest;
    // Example: one line with ascent 10, no padding, descent 3 and spacing 14 leaves yOffset at 24,
    // giving 3 + 24 - 14 = 13.
    return mFont->GetDescent() + yOffset - lineSpacing;
}

int Graphics::DrawStringWordWrapped(const std::string& text, int x, int y, int wrapWidth, int lineSpacing,
                                    int justification, int* maxWidth)
{
    if (mFont == nullptr)
        return 0;
    // y is the baseline, so it is moved up to the top from which WriteWordWrapped places the first
    // baseline.
    int top = y - (mFont->GetAscent() - mFont->GetAscentPadding());
    return WriteWordWrapped(TRect<int>(x, top, wrapWidth, 0), text, lineSpacing, justification, maxWidth, -1, nullptr);
}

int Graphics::GetWordWrappedHeight(int width, const std::string& text, int lineSpacing, int* maxWidth)
{
    // A fresh Graphics with only the font measures the text, leaving this object's colour and clip
    // as they are.
    Graphics g;
    g.SetFont(mFont);
    return g.WriteWordWrapped(TRect<int>(0, 0, width, 0), text, lineSpacing, -1, maxWidth, -1, nullptr);
}

} // namespace Plix
