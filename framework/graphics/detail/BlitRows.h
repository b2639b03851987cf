// The rows of a straight blit handed to the rows kernels (used only inside
// framework/graphics): the span of each row of the source rectangle that
// holds its visible pixels, found from the source image's row extents and
// alpha runs without reading the row, a chunk of rows a kernel call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "framework/foundation/Rect.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/detail/BlendOps.h"
#include "framework/graphics/detail/PixelKernels.h"

namespace Plix {
namespace BlendOps {

// Rows of at most kWholeRow pixels (a glyph's) are drawn over the part of
// them inside the row's extent, unread: the kernels leave the pixels under
// transparent values as they were, and trimming further would cost more than
// it saves. Rows of at most kTrimmedRow pixels (a sprite's) are drawn over
// their visible part in one span; wider ones are walked run by run by the
// blitters.
const int kWholeRow = 16;
const int kTrimmedRow = 128;

// Asks for the cache line at p. Written as an instruction the compiler must
// keep: loops of nothing but prefetch hints are otherwise removed as doing
// nothing.
inline void PrefetchLine(const void* p)
{
#if defined(__x86_64__) || defined(__i386__)
    __asm__ __volatile__("prefetcht0 %0" : : "m"(*static_cast<const char*>(p)));
#else
    __builtin_prefetch(p);
#endif
}

inline MemoryImage::RowExtent RowExtentAt(const unsigned char* extents, int y)
{
    MemoryImage::RowExtent extent;
    std::memcpy(&extent, extents + static_cast<size_t>(y) * sizeof(extent), sizeof(extent));
    return extent;
}

// The part of the columns [x, x + width) of a source row that holds all its
// pixels that are not transparent; values and runs point at column x. Where
// the columns hold the row's whole visible part it is the row's extent; where
// they cut it, the transparent run at their left edge is stepped over and
// the transparent pixels at their right end are trimmed. Empty spans are 0, 0.
inline PixelKernels::RowSpan VisibleSpan(const uint32_t* values, const unsigned char* runs,
                                         MemoryImage::RowExtent extent, int x, int width)
{
    int first = extent.mFirst - x;
    int end = extent.mEnd - x;
    if (end > width)
        end = width;
    if (first < 0) {
        first = 0;
        if (end > 0 && (values[0] >> 24) == 0)
            first = runs[0] < end ? (runs[0] > 0 ? runs[0] : 1) : end;
    }
    if (extent.mEnd - x > width)
        end = TrimTransparentEnd(values, first, end);
    if (end <= first)
        return {0, 0};
    return {first, end};
}

// A short row's span: the columns [x, x + width) cut to the row's extent,
// without reading the row (an empty row, a glyph's blank top and bottom rows
// among them, is not drawn at all).
inline PixelKernels::RowSpan WholeRowSpan(MemoryImage::RowExtent extent, int x, int width)
{
    const int first = extent.mFirst > x ? extent.mFirst - x : 0;
    const int end = extent.mEnd - x < width ? extent.mEnd - x : width;
    if (end <= first)
        return {0, 0};
    return {first, end};
}

// Draws the rows of rect (inside a source of srcWidth values a row) through
// draw(const PixelKernels::Rows&), a chunk of rows a call; dest is where the
// rectangle's top left value lands, destPitch the bytes from one destination
// row to the next. Rows of at most kTrimmedRow pixels only.
template <class Draw>
void DrawRowSpans(void* dest, ptrdiff_t destPitch, const uint32_t* values, int srcWidth, const TRect<int>& rect,
                  const unsigned char* runs, const unsigned char* extents, const Draw& draw)
{
    const int kChunk = 64;
    PixelKernels::RowSpan spans[kChunk];
    for (int top = 0; top < rect.mHeight; top += kChunk) {
        const int count = rect.mHeight - top < kChunk ? rect.mHeight - top : kChunk;
        const size_t start = static_cast<size_t>(rect.mY + top) * static_cast<size_t>(srcWidth) +
                             static_cast<size_t>(rect.mX);
        for (int r = 0; r < count; ++r) {
            if (rect.mWidth <= kWholeRow) {
                spans[r] = WholeRowSpan(RowExtentAt(extents, rect.mY + top + r), rect.mX, rect.mWidth);
                continue;
            }
            const size_t at = start + static_cast<size_t>(r) * static_cast<size_t>(srcWidth);
            spans[r] = VisibleSpan(values + at, runs + at, RowExtentAt(extents, rect.mY + top + r), rect.mX,
                                   rect.mWidth);
        }
        draw(PixelKernels::Rows{static_cast<char*>(dest) + static_cast<ptrdiff_t>(top) * destPitch, destPitch,
                                values + start, srcWidth, spans, count});
    }
}

// The destination pixels under a run of glyphs, asked for all at once
// before its first glyph is drawn: drawn glyph by glyph, the rows of a line
// of text would otherwise wait for their cache lines a glyph at a time.
// bits and pitch are the destination's (width x height pixels of
// pixelBytes); runs covering more than kGlyphAreaBytes are left to the
// kernels' own look-ahead.
inline void PrefetchGlyphArea(const void* bits, ptrdiff_t pitch, int pixelBytes, int width, int height,
                              const GlyphBlit* glyphs, int count)
{
    const size_t kGlyphAreaBytes = 96 * 1024;
    int left = width, top = height, right = 0, bottom = 0;
    for (int i = 0; i < count; ++i) {
        const GlyphBlit& g = glyphs[i];
        left = g.mX < left ? (g.mX > 0 ? g.mX : 0) : left;
        top = g.mY < top ? (g.mY > 0 ? g.mY : 0) : top;
        const int r = g.mX + g.mSrcRect.mWidth, b = g.mY + g.mSrcRect.mHeight;
        right = r > right ? (r < width ? r : width) : right;
        bottom = b > bottom ? (b < height ? b : height) : bottom;
    }
    if (!bits || right <= left || bottom <= top)
        return;
    const size_t rowBytes = static_cast<size_t>(right - left) * static_cast<size_t>(pixelBytes);
    if (rowBytes * static_cast<size_t>(bottom - top) > kGlyphAreaBytes)
        return;
    for (int y = top; y < bottom; ++y) {
        const char* row = static_cast<const char*>(bits) + y * pitch + static_cast<ptrdiff_t>(left) * pixelBytes;
        for (size_t at = 0; at < rowBytes; at += 64)
            PrefetchLine(row + at);
        PrefetchLine(row + rowBytes - 1);
    }
}

} // namespace BlendOps
} // namespace Plix
