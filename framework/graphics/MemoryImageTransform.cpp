// Resampling blits of the software image: fractional positions, rotation,
// matrix transforms and textured triangles. The matrix and triangle bodies
// draw into any pixel buffer of a known format, so that the display-format
// image can run them on its locked surface.
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/foundation/Matrix.h"
#include "framework/graphics/detail/BlendOps.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/detail/PixelKernels.h"
#include "framework/graphics/detail/SourceView.h"
#include "framework/graphics/TriVertex.h"

namespace Plix {

using namespace BlendOps;

namespace {

// Reading and writing one pixel of a destination buffer as opaque-or-not ARGB.
template <int Format> struct PixelIO;

template <> struct PixelIO<BLT_FORMAT_ARGB8888> {
    // The 32-bit ARGB format is read and written as whole words, alpha included.
    static inline uint32_t Read(const unsigned char* row, int x) { return reinterpret_cast<const uint32_t*>(row)[x]; }
    static inline void Write(unsigned char* row, int x, uint32_t p) { reinterpret_cast<uint32_t*>(row)[x] = p; }
};

// Display surfaces have no alpha: they read as opaque.
template <> struct PixelIO<BLT_FORMAT_RGB888> {
    static inline uint32_t Read(const unsigned char* row, int x)
    {
        // The word's top byte is ignored on read and forced opaque; Write stores p's top byte
        // unchanged.
        return reinterpret_cast<const uint32_t*>(row)[x] | 0xFF000000;
    }
    static inline void Write(unsigned char* row, int x, uint32_t p) { reinterpret_cast<uint32_t*>(row)[x] = p; }
};

template <> struct PixelIO<BLT_FORMAT_RGB565> {
    static inline uint32_t Read(const unsigned char* row, int x)
    {
        uint32_t v = reinterpret_cast<const uint16_t*>(row)[x];
        // Each 5- or 6-bit field is shifted to the top of its byte with the low bits left zero, so
        // 0xFFFF reads back as (248, 252, 248).
        return 0xFF000000 | (((v >> 11) & 31) << 19) | (((v >> 5) & 63) << 10) | ((v & 31) << 3);
    }
    static inline void Write(unsigned char* row, int x, uint32_t p)
    {
        // Only the top 5, 6 and 5 bits of red, green and blue are kept, and alpha is dropped; for
        // example, a channel of 255 becomes 31.
        reinterpret_cast<uint16_t*>(row)[x] =
            static_cast<uint16_t>((((p >> 19) & 31) << 11) | (((p >> 10) & 63) << 5) | ((p >> 3) & 31));
    }
};

template <> struct PixelIO<BLT_FORMAT_RGB555> {
    static inline uint32_t Read(const unsigned char* row, int x)
    {
        uint32_t v = reinterpret_cast<const uint16_t*>(row)[x];
        // The word's top bit is not read, and Write leaves it 0.
        return 0xFF000000 | (((v >> 10) & 31) << 19) | (((v >> 5) & 31) << 11) | ((v & 31) << 3);
    }
    static inline void Write(unsigned char* row, int x, uint32_t p)
    {
        reinterpret_cast<uint16_t*>(row)[x] =
            static_cast<uint16_t>((((p >> 19) & 31) << 10) | (((p >> 11) & 31) << 5) | ((p >> 3) & 31));
    }
};

// A destination buffer with its format picked at run time.
struct Target {
    unsigned char* mPixels;
    // mPitch is the byte distance between rows and can differ from mWidth times the pixel size.
    int mPitch;
    int mWidth;
    int mHeight;
    // A format outside the four handled by Raster makes it draw nothing.
    int mFormat;
};

// Visits every pixel of rect (already inside the target); sample(px, py)
// returns the tinted straight source colour with its effective alpha in the
// top byte (0: nothing to draw there).
template <int Format, class Sample>
void RasterWith(const Target& t, const TRect<int>& rect, int drawMode, Sample& sample)
{
    for (int py = rect.mY; py < rect.mY + rect.mHeight; ++py) {
        unsigned char* row = t.mPixels + static_cast<ptrdiff_t>(py) * t.mPitch;
        for (int px = rect.mX; px < rect.mX + rect.mWidth; ++px) {
            // Reading, blending and writing one pixel at a time lets later samples see pixels
            // already drawn when the source shares the buffer.
            uint32_t s = sample(px, py);
            uint32_t ea = s >> 24;
            // A zero effective alpha leaves the destination untouched, as for pixels outside a
            // triangle.
            if (ea == 0)
                continue;
            uint32_t d = PixelIO<Format>::Read(row, px);
            // Raster lets only modes 0 and 1 through, so any nonzero mode here means additive.
            uint32_t out = drawMode == 0 ? BlendOverExact(d, s & 0x00FFFFFF, ea) : BlendAdd(d, s & 0x00FFFFFF, ea);
            PixelIO<Format>::Write(row, px, out);
        }
    }
}

// A software image's pixels (the source is another image): each row's
// samples are taken first, then drawn by the span kernels.
template <class Sample> void RasterRows(const Target& t, const TRect<int>& rect, int drawMode, Sample& sample)
{
    const PixelKernels::Table& kernels = PixelKernels::Active();
    // One row-wide buffer is reused for every row.
    std::vector<uint32_t> samples(static_cast<size_t>(rect.mWidth));
    for (int py = rect.mY; py < rect.mY + rect.mHeight; ++py) {
        for (int k = 0; k < rect.mWidth; ++k)
            samples[static_cast<size_t>(k)] = sample(rect.mX + k, py);
        uint32_t* row = reinterpret_cast<uint32_t*>(t.mPixels + static_cast<ptrdiff_t>(py) * t.mPitch) + rect.mX;
        // DrawSamples receives straight colours with their effective alpha in the top byte and
        // blends the whole row by drawMode.
        PixelKernels::DrawSamples(kernels, row, samples.data(), rect.mWidth, drawMode);
    }
}

// The source's pixels may be the target's own: then each pixel is sampled
// after the ones before it are drawn.
template <class Sample>
void Raster(const Target& t, const TRect<int>& rect, int drawMode, Sample& sample, const SourceView& source)
{
    TRect<int> r = rect.Intersection(TRect<int>(0, 0, t.mWidth, t.mHeight));
    // Clipping to the target happens here, so callers may pass a box that extends past it; a null
    // buffer or an unknown mode draws nothing.
    if (r.mWidth <= 0 || r.mHeight <= 0 || !t.mPixels || (drawMode != 0 && drawMode != 1))
        return;
    switch (t.mFormat) {
    case BLT_FORMAT_ARGB8888:
        // Only a 32-bit target whose buffer differs from the source takes the row-at-a-time path;
        // a shared buffer goes pixel by pixel.
        if (static_cast<const void*>(source.mBits) != static_cast<const void*>(t.mPixels))
            RasterRows(t, r, drawMode, sample);
        else
            RasterWith<BLT_FORMAT_ARGB8888>(t, r, drawMode, sample);
        break;
    // The display formats always go pixel by pixel through PixelIO.
    case BLT_FORMAT_RGB888: RasterWith<BLT_FORMAT_RGB888>(t, r, drawMode, sample); break;
    case BLT_FORMAT_RGB565: RasterWith<BLT_FORMAT_RGB565>(t, r, drawMode, sample); break;
    case BLT_FORMAT_RGB555: RasterWith<BLT_FORMAT_RGB555>(t, r, drawMode, sample); break;
    default: break;
    }
}

inline uint32_t WithAlpha(uint32_t rgb, uint32_t ea)
{
    return (ea << 24) | (rgb & 0x00FFFFFF);
}

// The integer rectangle covering the points (xs[i], ys[i]).
TRect<int> BoundingRect(const double* xs, const double* ys, int count)
{
    // count must be at least 1, because the first point seeds the minimum and maximum; the callers
    // here pass 3 or 4 points.
    double minX = xs[0], maxX = xs[0], minY = ys[0], maxY = ys[0];
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, xs[i]);
        maxX = std::max(maxX, xs[i]);
        minY = std::min(minY, ys[i]);
        maxY = std::max(maxY, ys[i]);
    }
    // Keep the conversions defined for wild coordinates.
    const double limit = 1e9;
    // The negated test also rejects NaN, because every comparison with NaN is false, so such input
    // gives an empty rectangle.
    if (!(minX > -limit && maxX < limit && minY > -limit && maxY < limit))
        return TRect<int>();
    int left = static_cast<int>(std::floor(minX));
    int top = static_cast<int>(std::floor(minY));
    int right = static_cast<int>(std::ceil(maxX));
    int bottom = static_cast<int>(std::ceil(maxY));
    // Floor and ceiling cover every touched pixel; for example, x from 1.2 to 3.7 gives left 1 and
    // width 3.
    return TRect<int>(left, top, right - left, bottom - top);
}

} // namespace

void MemoryImage::BltF(Image* source, float x, float y, const TRect<int>& srcRect, const TRect<int>& clipRect,
                       const Color& color, int drawMode)
{
    if (!source)
        return;
    source->mDrawn = true;
    // A fractional blit is a rotation by angle 0 about the source's own origin.
    BltRotated(source, x, y, srcRect, clipRect, color, drawMode, 0.0, 0.0f, 0.0f);
}

bool MemoryImage::BltRotatedClipHelper(TRect<int>& destRect, const TRect<int>& clipRect, const TRect<int>& srcRect,
                                       double x, double y, double rot, double rotCenterX, double rotCenterY)
{
    // The four corners of the source rectangle, relative to its own origin, are turned about the
    // rotation centre and then moved by (x, y).
    double c = std::cos(rot), s = std::sin(rot);
    double cornersX[4] = {0.0, static_cast<double>(srcRect.mWidth), 0.0, static_cast<double>(srcRect.mWidth)};
    double cornersY[4] = {0.0, 0.0, static_cast<double>(srcRect.mHeight), static_cast<double>(srcRect.mHeight)};
    double xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        double rx = cornersX[i] - rotCenterX, ry = cornersY[i] - rotCenterY;
        // For example, at a quarter turn (c 0, s 1) with the centre at 0, the corner (w, 0) lands
        // at (x, y - w).
        xs[i] = c * rx + s * ry + rotCenterX + x;
        ys[i] = -s * rx + c * ry + rotCenterY + y;
    }
    // destRect is the bounding box after clipping, and is written even when the result is false.
    destRect = BoundingRect(xs, ys, 4).Intersection(clipRect);
    return destRect.mWidth > 0 && destRect.mHeight > 0;
}

void MemoryImage::BltRotated(Image* source, float x, float y, const TRect<int>& srcRect, const TRect<int>& clipRect,
                             const Color& color, int drawMode, double angle, float centerX, float centerY)
{
    MemoryImage* src = ResamplingSource(source, drawMode);
    // With no usable source, nothing is drawn and BitsChanged is not called.
    if (!src)
        return;
    TRect<int> clip = clipRect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
    TRect<int> box;
    if (BltRotatedClipHelper(box, clip, srcRect, x, y, angle, centerX, centerY)) {
        SourceView view(src);
        SampleBounds bounds = SourceBounds(srcRect, src, false);
        Tint tint(color);
        double c = std::cos(angle), s = std::sin(angle);
        // Each destination pixel centre maps back into the source by the inverse rotation.
        double originX = static_cast<double>(x) + centerX, originY = static_cast<double>(y) + centerY;
        auto sample = [&](int px, int py) -> uint32_t {
            double rx = px + 0.5 - originX, ry = py + 0.5 - originY;
            // The inverse rotation is the transpose of the forward one, so each pixel centre is
            // mapped back into srcRect's coordinates.
            double u = c * rx - s * ry + centerX + srcRect.mX;
            double v = s * rx + c * ry + centerY + srcRect.mY;
            uint32_t ea;
            uint32_t rgb = tint.Apply(SampleBilinear(view, u, v, bounds), ea);
            return WithAlpha(rgb, ea);
        };
        Target target{reinterpret_cast<unsigned char*>(GetBits()), mWidth * 4, mWidth, mHeight, BLT_FORMAT_ARGB8888};
        // The view's buffer is compared with this image's, so drawing an image onto itself takes
        // the per-pixel path.
        Raster(target, box, drawMode, sample, view);
    }
    // BitsChanged is called even when the rotated box missed the clip.
    BitsChanged();
}

void MemoryImage::BltMatrix(Image* source, float x, float y, const PlixMatrix3& matrix, const TRect<int>& clipRect,
                            const Color& color, int drawMode, const TRect<int>& srcRect, bool blend)
{
    if (!source)
        return;
    source->mDrawn = true;
    TRect<int> clip = clipRect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
    BltMatrixHelper(source, x, y, matrix, clip, color, drawMode, srcRect, GetBits(), mWidth * 4, mWidth, mHeight,
                    BLT_FORMAT_ARGB8888, blend);
    BitsChanged();
}

void MemoryImage::BltMatrixHelper(Image* source, float x, float y, const PlixMatrix3& matrix,
                                  const TRect<int>& clipRect, const Color& color, int drawMode,
                                  const TRect<int>& srcRect, void* pixels, int pitch, int width, int height,
                                  int pixelFormat, bool blend)
{
    if (!source)
        return;
    source->mDrawn = true;
    // Only software images can be sampled; any other source draws nothing, though mDrawn has
    // already been set.
    MemoryImage* src = dynamic_cast<MemoryImage*>(source);
    if (!src || !pixels)
        return;
    const float(*m)[3] = matrix.m;
    // Only the 2×2 linear part and the translation column are used; the bottom row of the matrix
    // is never read.
    double a = m[0][0], b = m[0][1], c = m[1][0], d = m[1][1];
    double det = a * d - b * c;
    // A singular or nearly singular matrix, or a NaN determinant, draws nothing.
    if (!(std::fabs(det) > 1e-12))
        return;
    double halfW = srcRect.mWidth * 0.5, halfH = srcRect.mHeight * 0.5;
    double offX = static_cast<double>(x) + m[0][2], offY = static_cast<double>(y) + m[1][2];

    // Destination bounds: the source rectangle's corners, centred on the origin, through the matrix.
    double xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the x side and bit 1 picks the y side, so i from 0 to 3 visits all four
        // corners of the centred source.
        double px = (i & 1) ? halfW : -halfW;
        double py = (i & 2) ? halfH : -halfH;
        xs[i] = a * px + b * py + offX;
        ys[i] = c * px + d * py + offY;
    }
    TRect<int> box = BoundingRect(xs, ys, 4).Intersection(clipRect);
    if (box.mWidth <= 0 || box.mHeight <= 0)
        return;

    // This is the inverse of [a b; c d], which is [d -b; -c a] / det; for example, a uniform scale
    // of 2 gives det 4 and ia 0.5.
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    SourceView view(src);
    SampleBounds bounds = SourceBounds(srcRect, src, false);
    Tint tint(color);
    auto sample = [&](int px, int py) -> uint32_t {
        double qx = px + 0.5 - offX, qy = py + 0.5 - offY;
        // Adding halfW and the source origin turns centred coordinates into source pixels; for
        // example, with scale 2 and offX 100, pixel 100 gives u = 0.25 + halfW + srcRect.mX.
        double u = ia * qx + ib * qy + halfW + srcRect.mX;
        double v = ic * qx + id * qy + halfH + srcRect.mY;
        // blend picks bilinear filtering; otherwise the nearest source pixel is used.
        uint32_t s = blend ? SampleBilinear(view, u, v, bounds) : SampleNearest(view, u, v, bounds);
        uint32_t ea;
        uint32_t rgb = tint.Apply(s, ea);
        return WithAlpha(rgb, ea);
    };
    Target target{static_cast<unsigned char*>(pixels), pitch, width, height, pixelFormat};
    Raster(target, box, drawMode, sample, view);
}

void MemoryImage::BltTrianglesTex(Image* texture, const TriVertex (*triangles)[3], int count,
                                  const TRect<int>& clipRect, const Color& color, int drawMode, float tx, float ty,
                                  bool blend)
{
    if (!texture)
        return;
    texture->mDrawn = true;
    TRect<int> clip = clipRect.Intersection(TRect<int>(0, 0, mWidth, mHeight));
    BltTrianglesTexHelper(texture, triangles, count, clip, color, drawMode, GetBits(), mWidth * 4, mWidth, mHeight,
                          BLT_FORMAT_ARGB8888, tx, ty, blend);
    BitsChanged();
}

void MemoryImage::BltTrianglesTexHelper(Image* texture, const TriVertex (*triangles)[3], int count,
                                        const TRect<int>& clipRect, const Color& color, int drawMode, void* pixels,
                                        int pitch, int width, int height, int pixelFormat, float tx, float ty,
                                        bool blend)
{
    if (!texture)
        return;
    texture->mDrawn = true;
    MemoryImage* src = dynamic_cast<MemoryImage*>(texture);
    // A texture with no pixels is rejected before its size is used to scale u and v.
    if (!src || !pixels || !triangles || count <= 0 || src->mWidth <= 0 || src->mHeight <= 0)
        return;
    SourceView view(src);
    SampleBounds bounds = SourceBounds(TRect<int>(0, 0, src->mWidth, src->mHeight), src, true);
    Target target{static_cast<unsigned char*>(pixels), pitch, width, height, pixelFormat};
    // The call colour is packed as ARGB and used for any vertex whose own colour is 0.
    uint32_t callColor =
        (static_cast<uint32_t>(ClampByte(color.mAlpha)) << 24) | (static_cast<uint32_t>(ClampByte(color.mRed)) << 16) |
        (static_cast<uint32_t>(ClampByte(color.mGreen)) << 8) | static_cast<uint32_t>(ClampByte(color.mBlue));

    for (int t = 0; t < count; ++t) {
        const TriVertex* tri = triangles[t];
        double X[3], Y[3], U[3], V[3];
        uint32_t C[3];
        bool vertexColors = false;
        for (int i = 0; i < 3; ++i) {
            X[i] = static_cast<double>(tri[i].x) + tx;
            Y[i] = static_cast<double>(tri[i].y) + ty;
            // u and v are fractions of the texture; for example, u 0.5 on a 64-wide texture
            // samples x 32.
            U[i] = static_cast<double>(tri[i].u) * src->mWidth;
            V[i] = static_cast<double>(tri[i].v) * src->mHeight;
            C[i] = tri[i].color ? tri[i].color : callColor;
            // One nonzero vertex colour switches the whole triangle to per-pixel colour
            // interpolation.
            vertexColors = vertexColors || tri[i].color != 0;
        }
        // This cross product is twice the signed area; near-zero or NaN values skip the triangle
        // as degenerate.
        double area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
        if (!(std::fabs(area) > 1e-12))
            continue;
        // One orientation for every triangle, so that a shared edge is drawn by exactly one of its two triangles.
        if (area < 0) {
            // Swapping vertices 1 and 2 flips the winding, so after this step area is always
            // positive.
            std::swap(X[1], X[2]);
            std::swap(Y[1], Y[2]);
            std::swap(U[1], U[2]);
            std::swap(V[1], V[2]);
            std::swap(C[1], C[2]);
            area = -area;
        }
        TRect<int> box = BoundingRect(X, Y, 3).Intersection(clipRect);
        if (box.mWidth <= 0 || box.mHeight <= 0)
            continue;
        // Edge i runs from vertex i + 1 to vertex i + 2; its weight belongs to vertex i.
        bool takesZero[3];
        for (int i = 0; i < 3; ++i) {
            int j = (i + 1) % 3, k = (i + 2) % 3;
            double ex = X[k] - X[j], ey = Y[k] - Y[j];
            // An edge going up (ey < 0), or a horizontal edge going right, claims pixel centres
            // lying exactly on it; the other edges do not.
            takesZero[i] = ey < 0 || (ey == 0 && ex > 0);
        }
        Tint callTint(C[0]);
        auto sample = [&](int px, int py) -> uint32_t {
            double cx = px + 0.5, cy = py + 0.5;
            double w[3];
            for (int i = 0; i < 3; ++i) {
                int j = (i + 1) % 3, k = (i + 2) % 3;
                // With positive area, a centre is inside when every edge value is at least 0; the
                // three values sum to area, so b0 + b1 + b2 is 1.
                w[i] = (X[k] - X[j]) * (cy - Y[j]) - (Y[k] - Y[j]) * (cx - X[j]);
                if (w[i] < 0 || (w[i] == 0 && !takesZero[i]))
                    return 0;
            }
            double b0 = w[0] / area, b1 = w[1] / area, b2 = w[2] / area;
            double u = b0 * U[0] + b1 * U[1] + b2 * U[2];
            double v = b0 * V[0] + b1 * V[1] + b2 * V[2];
            uint32_t s;
            if (blend) {
                s = SampleBilinear(view, u, v, bounds);
            } else {
                // Nearest sampling clamps u and v to the texture before flooring, so coordinates
                // past an edge repeat the border pixel.
                int sx = static_cast<int>(std::floor(std::min(std::max(u, 0.0), src->mWidth - 1.0)));
                int sy = static_cast<int>(std::floor(std::min(std::max(v, 0.0), src->mHeight - 1.0)));
                s = view.At(sx, sy);
            }
            uint32_t ea, rgb;
            if (vertexColors) {
                uint32_t mixed = 0;
                // All four bytes, alpha included, are interpolated by the barycentric weights,
                // with 0.5 added to round before clamping.
                for (int shift = 0; shift < 32; shift += 8) {
                    double value = b0 * ((C[0] >> shift) & 0xFF) + b1 * ((C[1] >> shift) & 0xFF) +
                                   b2 * ((C[2] >> shift) & 0xFF) + 0.5;
                    mixed |= static_cast<uint32_t>(ClampByte(static_cast<int>(value))) << shift;
                }
                rgb = Tint(mixed).Apply(s, ea);
            } else {
                rgb = callTint.Apply(s, ea);
            }
            return WithAlpha(rgb, ea);
        };
        // Each triangle is rastered on its own, so an overlapping later triangle blends over an
        // earlier one.
        Raster(target, box, drawMode, sample, view);
    }
}

} // namespace Plix
