// Conversions into the int range for arithmetic on values that come from
// data (font metrics, scaled sizes and positions), where a plain cast could
// overflow.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Plix {

// A double truncated toward zero and held inside the int range; NaN gives 0.
inline int TruncToInt(double value)
{
    if (value != value)
        return 0;
    if (value <= -2147483648.0)
        return INT32_MIN;
    if (value >= 2147483647.0)
        return INT32_MAX;
    return (int)value;
}

// A 64-bit value held inside the int range.
inline int ClampToInt(int64_t value)
{
    return (int)std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, value));
}

} // namespace Plix
