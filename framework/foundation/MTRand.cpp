/*
 * MT19937 over a 624-word state: SRand fills the state from a seed or copies a serialized one,
 * Regenerate twists every word at once whenever mti reaches N, and each draw tempers one word. The
 * ranged and float draws build on the raw 31-bit draw, and each Next gives the same result as its
 * NextNoAssert. gRandAllowed is only a counter kept by SetRandAllowed.
 */
#include "framework/foundation/MTRand.h"

#include <cstring>

namespace Plix {

int gRandAllowed = 0;
MTRand gMTRand;

namespace {
const int N = MTRand::kStateWords;
const int M = 397;
const uint32_t kMatrixA = 0x9908B0DFu;
const uint32_t kUpperMask = 0x80000000u;
const uint32_t kLowerMask = 0x7FFFFFFFu;
const uint32_t kDefaultSeed = 4357u;
} // namespace

MTRand::MTRand()
{
    SRand(kDefaultSeed);
}

MTRand::MTRand(uint32_t seed)
{
    SRand(seed);
}

MTRand::MTRand(const std::string& state) : mti(N)
{
    SRand(state);
    // Set after SRand: a copied state leaves mti alone, so this forces Regenerate on the first
    // draw either way.
    mti = N + 1;
}

void MTRand::SRand(uint32_t seed)
{
    // A seed of 0 is treated as 4357, so MTRand(0) and MTRand() produce the same sequence.
    if (seed == 0)
        seed = kDefaultSeed;
    mt[0] = seed;
    for (int i = 1; i < N; ++i)
        mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + (uint32_t)i;
    // mti = N makes the first draw regenerate before it reads a word.
    mti = N;
}

void MTRand::SRand(const std::string& state)
{
    if (state.size() == (size_t)kStateBytes)
        memcpy(mt, state.data(), kStateBytes);
    else
        SRand(kDefaultSeed);
}

std::string MTRand::Serialize() const
{
    return std::string(reinterpret_cast<const char*>(mt), kStateBytes);
}

void MTRand::Regenerate()
{
    int kk;
    uint32_t y;
    // Word kk mixes with word kk + M, which wraps past the end: for kk below 227 the partner lies
    // ahead, then it is kk + M - N, and the last word pairs with mt[0].
    for (kk = 0; kk < N - M; ++kk) {
        y = (mt[kk] & kUpperMask) | (mt[kk + 1] & kLowerMask);
        mt[kk] = mt[kk + M] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
    }
    for (; kk < N - 1; ++kk) {
        y = (mt[kk] & kUpperMask) | (mt[kk + 1] & kLowerMask);
        mt[kk] = mt[kk + (M - N)] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
    }
    y = (mt[N - 1] & kUpperMask) | (mt[0] & kLowerMask);
    mt[N - 1] = mt[M - 1] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
    mti = 0;
}

uint32_t MTRand::NextNoAssert()
{
    if (mti >= N)
        Regenerate();
    uint32_t y = mt[mti++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    // Dropping the top bit gives values from 0 to 2147483647.
    return y & 0x7FFFFFFFu;
}

uint32_t MTRand::Next()
{
    return NextNoAssert();
}

uint32_t MTRand::NextNoAssert(uint32_t n)
{
    // A bound of 0 would divide by zero: it answers 0.
    if (n == 0)
        return 0;
    // The remainder of the 31-bit draw: n = 6 gives 0 to 5.
    return NextNoAssert() % n;
}

uint32_t MTRand::Next(uint32_t n)
{
    return NextNoAssert(n);
}

float MTRand::NextNoAssert(float f)
{
    // Dividing by 2147483647 maps the largest draw to exactly f, so results lie in [0, f].
    return (float)((double)NextNoAssert() / 2147483647.0 * f);
}

float MTRand::Next(float f)
{
    return NextNoAssert(f);
}

void MTRand::SetRandAllowed(bool allowed)
{
    // Each disallow raises the count and each allow lowers it, never below 0, so nested disallow
    // and allow pairs balance.
    if (!allowed)
        ++gRandAllowed;
    else if (gRandAllowed > 0)
        --gRandAllowed;
}

} // namespace Plix
