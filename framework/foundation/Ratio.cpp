#include "framework/foundation/Ratio.h"

namespace Plix {

Ratio::Ratio() : mNumerator(1), mDenominator(1) {}

Ratio::Ratio(int32_t numerator, int32_t denominator) : mNumerator(1), mDenominator(1)
{
    Set(numerator, denominator);
}

void Ratio::Set(int32_t numerator, int32_t denominator)
{
    // Work in 64 bits so that INT32_MIN / -1 and INT32_MIN % -1 cannot trap.
    int64_t a = numerator;
    int64_t b = denominator;
    while (b != 0) {
        int64_t r = a % b;
        a = b;
        b = r;
    }
    if (a == 0)
        return; // (0, 0): nothing to divide by
    mNumerator = static_cast<int32_t>(numerator / a);
    mDenominator = static_cast<int32_t>(denominator / a);
}

} // namespace Plix
