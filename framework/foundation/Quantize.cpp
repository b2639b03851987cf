#include "framework/foundation/Quantize.h"

namespace Plix {

namespace {

// The colours seen so far with their palette indexes: an open-addressed
// table four times the palette's size, so that probes stay short.
class ColorIndex {
public:
    ColorIndex()
    {
        for (Slot& slot : mSlots)
            slot = Slot{0, kEmpty};
    }

    // The slot of the colour: its own, or the empty one where it belongs.
    inline int Find(uint32_t color) const
    {
        int at = static_cast<int>((color * 0x9E3779B1u) >> (32 - kBits));
        while (mSlots[at].mIndex != kEmpty && mSlots[at].mColor != color)
            at = (at + 1) & (kSize - 1);
        return at;
    }
    inline bool Holds(int at) const { return mSlots[at].mIndex != kEmpty; }
    inline unsigned char IndexAt(int at) const { return static_cast<unsigned char>(mSlots[at].mIndex); }
    inline void Put(int at, uint32_t color, int index)
    {
        mSlots[at].mColor = color;
        mSlots[at].mIndex = static_cast<short>(index);
    }

private:
    static const int kBits = 10;
    static const int kSize = 1 << kBits;
    static const short kEmpty = -1;
    struct Slot {
        uint32_t mColor;
        short mIndex;
    };
    Slot mSlots[kSize];
};

} // namespace

bool Quantize8Bit(const uint32_t* bits, int width, int height, unsigned char* indexes, uint32_t* palette)
{
    if (width <= 0 || height <= 0)
        return true;
    int64_t count = static_cast<int64_t>(width) * height;

    ColorIndex seen;
    int numColors = 1;
    seen.Put(seen.Find(bits[0]), bits[0], 0);
    palette[0] = bits[0];
    indexes[0] = 0;

    // Pictures repeat colours in runs: the last colour's index is at hand.
    uint32_t lastColor = bits[0];
    unsigned char lastIndex = 0;
    for (int64_t i = 1; i < count; i++) {
        uint32_t color = bits[i];
        if (color != lastColor) {
            int at = seen.Find(color);
            if (seen.Holds(at)) {
                lastIndex = seen.IndexAt(at);
            } else {
                if (numColors == 256)
                    return false;
                seen.Put(at, color, numColors);
                palette[numColors] = color;
                lastIndex = static_cast<unsigned char>(numColors);
                numColors++;
            }
            lastColor = color;
        }
        indexes[i] = lastIndex;
    }
    return true;
}

} // namespace Plix
