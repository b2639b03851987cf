// Polygon vertices of the OpenGL renderer and the polygon clipping it does
// before drawing: against a clip rectangle (fills and transformed blits) and
// against one texture piece's coordinate square (textured triangles).
#pragma once

#include <cstdint>
#include <vector>

#include "framework/foundation/Rect.h"
#include "framework/graphics/TriVertex.h"

namespace Plix {

// Position, texture coordinates and a packed ARGB colour: the same corner
// record as the textured triangles take.
using GLVertex = TriVertex;

// A growable array of vertices that holds the first 100 in place, so that
// clipping ordinary polygons allocates nothing.
class VertexList {
public:
    static const int kInPlace = 100;

    VertexList() : mData(mInPlace), mSize(0), mCapacity(kInPlace) {}
    VertexList(const VertexList& other);
    VertexList& operator=(const VertexList& other);

    void reserve(int capacity);
    void push_back(const GLVertex& vertex);
    void clear() { mSize = 0; }
    int size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    GLVertex& operator[](int index) { return mData[index]; }
    const GLVertex& operator[](int index) const { return mData[index]; }

private:
    GLVertex mInPlace[kInPlace];
    std::vector<GLVertex> mHeap; // storage once more than kInPlace are held
    GLVertex* mData;
    int mSize;
    int mCapacity;
};

// The point at t along a -> b: x, y, u and v linearly; the colour is copied
// when both are equal, else each of its four bytes is interpolated and
// truncated.
GLVertex Interpolate(const GLVertex& a, const GLVertex& b, float t);

// Clips the polygon to the rectangle by the Sutherland-Hodgman rule, side by
// side: the left and top sides keep points at or beyond them, the right and
// bottom sides keep points short of them.
void ClipPolyToRect(const TRect<int>& clip, VertexList& poly);

// Clips the polygon to one texture piece's square: u at least 0, v at least
// 0, u below 1 and v below 1, in that order, interpolating every field along
// the cut edges.
void ClipPolyToUnitSquare(VertexList& poly);

} // namespace Plix
