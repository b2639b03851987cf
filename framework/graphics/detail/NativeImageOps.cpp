/*
 * Builds, on first use, a clamping table for each channel width from 1 to 8 bits and compares a
 * layout's saturation tables with them, to tell whether those tables clamp each channel's sum at
 * its maximum.
 */
#include "framework/graphics/detail/NativeImageOps.h"

#include <cstring>

namespace Plix {
namespace NativeOps {

namespace {

// The clamping tables of every channel width up to 8 bits, made once.
struct ClampTables {
    // Indexed by width in bits: row 0, and the entries past 2 x max in the narrower rows, stay
    // zero from the value-initialisation.
    int mEntries[9][511];
    ClampTables() : mEntries()
    {
        for (int bits = 1; bits <= 8; ++bits) {
            const int max = (1 << bits) - 1;
            for (int i = 0; i <= 2 * max; ++i)
                mEntries[bits][i] = i < max ? i : max;
        }
    }
};

} // namespace

const int* ClampTable(int bits)
{
    static const ClampTables tables;
    return bits >= 1 && bits <= 8 ? tables.mEntries[bits] : nullptr;
}

bool TablesClamp(const Layout& l, int redBits, int greenBits, int blueBits)
{
    const int* tables[3] = {l.mSatR, l.mSatG, l.mSatB};
    const int bits[3] = {l.mRBits, l.mGBits, l.mBBits};
    const int wanted[3] = {redBits, greenBits, blueBits};
    for (int c = 0; c < 3; ++c) {
        const int* clamp = ClampTable(wanted[c]);
        if (!tables[c] || !clamp || bits[c] != wanted[c])
            return false;
        // For 5 bits: max 31, so 63 entries are compared.
        const size_t entries = static_cast<size_t>(2 * ((1 << bits[c]) - 1) + 1);
        if (std::memcmp(tables[c], clamp, entries * sizeof(int)) != 0)
            return false;
    }
    return true;
}

} // namespace NativeOps
} // namespace Plix
