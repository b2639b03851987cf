#include "framework/foundation/Common.h"
#include "framework/foundation/MTRand.h"

#include <gtest/gtest.h>

#include <random>

using namespace Plix;

TEST(MTRand, MatchesTheReferenceSequenceMaskedTo31Bits)
{
    // First MT19937 outputs for seed 5489: 3499211612, 581869302, 3890346734.
    MTRand r(5489);
    EXPECT_EQ(r.Next(), 3499211612u & 0x7FFFFFFFu);
    EXPECT_EQ(r.Next(), 581869302u);
    EXPECT_EQ(r.Next(), 3890346734u & 0x7FFFFFFFu);

    // Well past several regenerations, against the standard library's engine.
    MTRand ours(12345);
    std::mt19937 ref(12345);
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(ours.Next(), (uint32_t)ref() & 0x7FFFFFFFu) << "draw " << i;
}

TEST(MTRand, SeedZeroIsTheDefaultSeed)
{
    MTRand a(0), b(4357), c;
    for (int i = 0; i < 10; ++i) {
        uint32_t v = a.Next();
        EXPECT_EQ(v, b.Next());
        EXPECT_EQ(v, c.Next());
    }
}

TEST(MTRand, RestoredStateRegeneratesOnFirstDraw)
{
    // Words of a freshly seeded generator: restoring them and drawing gives
    // the reference sequence from its start (the first draw twists).
    MTRand seeded(777);
    std::string state = seeded.Serialize();
    ASSERT_EQ(state.size(), 2496u);
    MTRand b(state);
    std::mt19937 ref(777);
    for (int i = 0; i < 700; ++i)
        ASSERT_EQ(b.Next(), (uint32_t)ref() & 0x7FFFFFFFu) << i;

    // Words saved after one draw are already twisted: restoring them twists
    // again, so the sequence continues one full block later.
    MTRand drawn(777);
    drawn.Next();
    MTRand c(drawn.Serialize());
    std::mt19937 ref2(777);
    ref2.discard(624);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(c.Next(), (uint32_t)ref2() & 0x7FFFFFFFu) << i;
}

TEST(MTRand, WrongStateLengthReseedsWithDefault)
{
    MTRand def;
    uint32_t first = def.Next();
    for (size_t len : {0u, 1u, 2495u, 2497u}) {
        MTRand r(99);
        r.SRand(std::string(len, 'a'));
        EXPECT_EQ(r.Next(), first) << len;
    }
}

TEST(MTRand, BoundedDraws)
{
    MTRand r(1);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(r.Next(1u), 0u);
        EXPECT_EQ(r.Next(0.0f), 0.0f);
        uint32_t v = r.Next(6u);
        EXPECT_LT(v, 6u);
        float f = r.Next(2.5f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 2.5f);
    }
    EXPECT_EQ(r.Next(0u), 0u); // no division by zero
    MTRand a(5489), b(5489);
    EXPECT_EQ(a.Next(10u), b.Next() % 10u);
    EXPECT_FLOAT_EQ(a.Next(1.0f), (float)((double)b.Next() / 2147483647.0));
}

TEST(MTRand, RandAllowedIsOnlyACounter)
{
    int before = gRandAllowed;
    MTRand::SetRandAllowed(false);
    MTRand::SetRandAllowed(false);
    EXPECT_EQ(gRandAllowed, before + 2);
    MTRand r(3);
    r.Next(); // never refused
    MTRand::SetRandAllowed(true);
    MTRand::SetRandAllowed(true);
    MTRand::SetRandAllowed(true);
    EXPECT_EQ(gRandAllowed, before > 0 ? before - 1 : 0);
}

TEST(MTRand, GlobalGeneratorServesRand)
{
    SRand(5489);
    EXPECT_EQ((uint32_t)Rand(), 3499211612u & 0x7FFFFFFFu);
    EXPECT_EQ(Rand(1000), (int)(581869302u % 1000u));
}
