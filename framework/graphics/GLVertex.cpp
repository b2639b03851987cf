/*
 * Keeps vertices in a growable array that starts in fixed in-place storage and moves to a heap
 * vector only past that capacity. It also clips polygons against four boundaries by repeated
 * Sutherland-Hodgman passes. Both clippers run the shared ClipSide once per side, each pass
 * reading poly, writing scratch and copying it back, so the output of one side feeds the next.
 * Vertices made at the cuts carry interpolated position, texture coordinates and colour.
 */
#include "framework/graphics/GLVertex.h"

#include <algorithm>

namespace Plix {

// Points at its own in-place storage before copying, since the assignment reads mData and
// mCapacity.
VertexList::VertexList(const VertexList& other) : mData(mInPlace), mSize(0), mCapacity(kInPlace)
{
    *this = other;
}

VertexList& VertexList::operator=(const VertexList& other)
{
    if (this == &other)
        return *this;
    // Size is zeroed before reserve so that a growth copies no stale vertices.
    mSize = 0;
    reserve(other.mSize);
    std::copy(other.mData, other.mData + other.mSize, mData);
    mSize = other.mSize;
    return *this;
}

void VertexList::reserve(int capacity)
{
    // Capacity only grows; once on the heap the list stays there, and clear keeps that storage.
    if (capacity <= mCapacity)
        return;
    std::vector<GLVertex> grown(static_cast<size_t>(capacity));
    std::copy(mData, mData + mSize, grown.begin());
    mHeap.swap(grown);
    mData = mHeap.data();
    mCapacity = capacity;
}

void VertexList::push_back(const GLVertex& vertex)
{
    if (mSize == mCapacity)
        reserve(mCapacity * 2);
    mData[mSize++] = vertex;
}

GLVertex Interpolate(const GLVertex& a, const GLVertex& b, float t)
{
    GLVertex r;
    r.x = a.x + (b.x - a.x) * t;
    r.y = a.y + (b.y - a.y) * t;
    r.u = a.u + (b.u - a.u) * t;
    r.v = a.v + (b.v - a.v) * t;
    // Equal colours are copied whole, so an unchanged colour is never rounded.
    if (a.color == b.color) {
        r.color = a.color;
    } else {
        uint32_t color = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            int ca = static_cast<int>((a.color >> shift) & 0xFF);
            int cb = static_cast<int>((b.color >> shift) & 0xFF);
            // Each byte truncates toward zero, e.g. 0 to 255 at t = 0.5 gives 127.
            int c = static_cast<int>(static_cast<float>(ca) + static_cast<float>(cb - ca) * t);
            c = std::min(255, std::max(0, c));
            color |= static_cast<uint32_t>(c) << shift;
        }
        r.color = color;
    }
    return r;
}

namespace {

// One Sutherland-Hodgman pass: keeps the vertices for which inside() holds
// and puts a new vertex where an edge crosses the boundary; param(a, b) is
// where along a -> b the boundary lies.
template <class Inside, class Param> void ClipSide(VertexList& poly, VertexList& scratch, Inside inside, Param param)
{
    scratch.clear();
    const int count = poly.size();
    if (count == 0)
        return;
    for (int i = 0; i < count; ++i) {
        const GLVertex& prev = poly[(i + count - 1) % count];
        const GLVertex& cur = poly[i];
        const bool prevIn = inside(prev);
        const bool curIn = inside(cur);
        // Moving from outside to inside emits the crossing and then the current vertex, from
        // inside to outside emits only the crossing, and with both ends outside nothing is
        // emitted.
        if (curIn) {
            if (!prevIn)
                scratch.push_back(Interpolate(prev, cur, param(prev, cur)));
            scratch.push_back(cur);
        } else if (prevIn) {
            scratch.push_back(Interpolate(prev, cur, param(prev, cur)));
        }
    }
    poly = scratch;
}

} // namespace

void ClipPolyToRect(const TRect<int>& clip, VertexList& poly)
{
    const float left = static_cast<float>(clip.mX);
    const float top = static_cast<float>(clip.mY);
    const float right = static_cast<float>(clip.mX + clip.mWidth);
    const float bottom = static_cast<float>(clip.mY + clip.mHeight);
    VertexList scratch;
    // Only called on an edge whose two ends lie on opposite sides of the bound, so b.x differs
    // from a.x and the division is defined.
    auto atX = [](float bound) {
        return [bound](const GLVertex& a, const GLVertex& b) { return (bound - a.x) / (b.x - a.x); };
    };
    auto atY = [](float bound) {
        return [bound](const GLVertex& a, const GLVertex& b) { return (bound - a.y) / (b.y - a.y); };
    };
    ClipSide(
        poly, scratch, [left](const GLVertex& p) { return p.x >= left; }, atX(left));
    ClipSide(
        poly, scratch, [top](const GLVertex& p) { return p.y >= top; }, atY(top));
    // The right and bottom sides keep only strictly smaller values, so a point exactly on them is
    // cut away.
    ClipSide(
        poly, scratch, [right](const GLVertex& p) { return p.x < right; }, atX(right));
    ClipSide(
        poly, scratch, [bottom](const GLVertex& p) { return p.y < bottom; }, atY(bottom));
}

void ClipPolyToUnitSquare(VertexList& poly)
{
    VertexList scratch;
    auto atU = [](float bound) {
        return [bound](const GLVertex& a, const GLVertex& b) { return (bound - a.u) / (b.u - a.u); };
    };
    auto atV = [](float bound) {
        return [bound](const GLVertex& a, const GLVertex& b) { return (bound - a.v) / (b.v - a.v); };
    };
    ClipSide(
        poly, scratch, [](const GLVertex& p) { return p.u >= 0.0f; }, atU(0.0f));
    ClipSide(
        poly, scratch, [](const GLVertex& p) { return p.v >= 0.0f; }, atV(0.0f));
    ClipSide(
        poly, scratch, [](const GLVertex& p) { return p.u < 1.0f; }, atU(1.0f));
    ClipSide(
        poly, scratch, [](const GLVertex& p) { return p.v < 1.0f; }, atV(1.0f));
}

} // namespace Plix
