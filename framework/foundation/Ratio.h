// A fraction of two signed 32-bit integers, kept in lowest terms.
#pragma once

#include <cstdint>

namespace Plix {

class Ratio {
public:
    int32_t mNumerator;
    int32_t mDenominator;

    Ratio();
    Ratio(int32_t numerator, int32_t denominator);

    // Reduces by the greatest common divisor found by Euclid's algorithm with
    // truncating remainders; its sign may come out negative and move the sign
    // to the numerator. (0, 0) has no value: the ratio is left as it was.
    void Set(int32_t numerator, int32_t denominator);
};

} // namespace Plix
