#include "framework/foundation/Quantize.h"

namespace Plix {

bool Quantize8Bit(const uint32_t* bits, int width, int height, unsigned char* indexes, uint32_t* palette)
{
    if (width <= 0 || height <= 0)
        return true;
    int64_t count = static_cast<int64_t>(width) * height;

    // Distinct colours seen so far, sorted, each with its palette index.
    uint32_t sortedColors[256];
    unsigned char sortedIndexes[256];
    int numColors = 1;
    sortedColors[0] = bits[0];
    sortedIndexes[0] = 0;
    palette[0] = bits[0];
    indexes[0] = 0;

    for (int64_t i = 1; i < count; i++) {
        uint32_t color = bits[i];
        // Bisection for the first entry not less than the colour.
        int lo = 0;
        int hi = numColors;
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (sortedColors[mid] < color)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo < numColors && sortedColors[lo] == color) {
            indexes[i] = sortedIndexes[lo];
            continue;
        }
        if (numColors == 256)
            return false;
        for (int j = numColors; j > lo; j--) {
            sortedColors[j] = sortedColors[j - 1];
            sortedIndexes[j] = sortedIndexes[j - 1];
        }
        sortedColors[lo] = color;
        sortedIndexes[lo] = static_cast<unsigned char>(numColors);
        palette[numColors] = color;
        indexes[i] = static_cast<unsigned char>(numColors);
        numColors++;
    }
    return true;
}

} // namespace Plix
