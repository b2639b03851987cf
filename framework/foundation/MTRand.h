// The Mersenne Twister MT19937 generator, the only random number generator
// of the system. Outputs are masked to 31 bits.
#pragma once

#include <cstdint>
#include <string>

namespace Plix {

// Debug guard counter of SetRandAllowed: raised while random numbers should
// not be drawn (deferred deletion, frame drawing). Draws are never refused.
extern int gRandAllowed;

class MTRand {
public:
    static const int kStateWords = 624;
    static const int kStateBytes = kStateWords * 4;

    MTRand();
    explicit MTRand(uint32_t seed);
    // Restores a state made by Serialize; the first draw regenerates it.
    explicit MTRand(const std::string& state);

    void SRand(uint32_t seed);
    // Copies a 2,496-byte state; any other length reseeds with 4357.
    void SRand(const std::string& state);
    std::string Serialize() const;

    uint32_t Next();
    uint32_t NextNoAssert();
    uint32_t Next(uint32_t n);
    uint32_t NextNoAssert(uint32_t n);
    float Next(float f);
    float NextNoAssert(float f);

    static void SetRandAllowed(bool allowed);

private:
    void Regenerate();

    uint32_t mt[kStateWords];
    int mti;
};

// The global generator behind Rand() and SRand().
extern MTRand gMTRand;

} // namespace Plix
