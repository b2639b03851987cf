// Four margins of a rectangle: left, top, right, bottom.
#pragma once

namespace Plix {

struct Insets {
    int mLeft = 0;
    int mTop = 0;
    int mRight = 0;
    int mBottom = 0;

    Insets() = default;
    Insets(int left, int top, int right, int bottom) : mLeft(left), mTop(top), mRight(right), mBottom(bottom) {}
};

} // namespace Plix
