// One corner of a textured triangle.
#pragma once

#include <cstdint>

namespace Plix {

// Position (x, y), texture coordinates (u, v) as fractions of the whole
// texture image (0 to 1), and a packed ARGB colour; a colour of 0 means the
// drawing call's own colour.
struct TriVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    uint32_t color = 0;

    TriVertex() = default;
    TriVertex(float x_, float y_, float u_, float v_, uint32_t color_ = 0) : x(x_), y(y_), u(u_), v(v_), color(color_)
    {}
};

} // namespace Plix
