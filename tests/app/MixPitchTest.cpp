// The per-channel pitch: the resampling voice driven directly on known
// buffers, and the channel rate table. Playback through the mixer is tested
// with the sound manager.
#include <gtest/gtest.h>

#include "framework/app/MixPitch.h"
#include "support/SoundTestKit.h"

#include <SDL_audio.h>

#include <climits>
#include <cstring>
#include <vector>

using namespace Plix;
using PlixTest::SoundMeanPeriod;
using PlixTest::SoundSquareWave;

namespace {

// Interleaved 16-bit samples as little-endian bytes.
std::vector<uint8_t> LEBytes(const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> bytes;
    for (int16_t s : samples) {
        bytes.push_back(uint8_t(uint16_t(s) & 0xFF));
        bytes.push_back(uint8_t(uint16_t(s) >> 8));
    }
    return bytes;
}

std::vector<int16_t> FromLEBytes(const std::vector<uint8_t>& bytes)
{
    std::vector<int16_t> samples;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        samples.push_back(int16_t(uint16_t(bytes[i] | (bytes[i + 1] << 8))));
    return samples;
}

// Renders frame by frame until the voice runs out (at most limit frames);
// the number of frames that carried source audio.
int SourceFrames(PitchVoice& voice, int32_t factor, int frameBytes, int limit)
{
    std::vector<uint8_t> frame(frameBytes);
    for (int n = 1; n <= limit; ++n) {
        if (!voice.Render(frame.data(), frameBytes, factor))
            return n;
    }
    return limit + 1;
}

} // namespace

// A square wave of period 100 frames comes out with its period divided by
// the rate: an octave up halves it, an octave down doubles it.
TEST(PitchVoiceTest, PeriodShrinksByTheRateFactor)
{
    struct Case {
        int32_t factor;
        double period;
    };
    const Case cases[] = {
        {65536, 100.0},       {131072, 50.0}, // +12 semitones
        {32768, 200.0},                       // -12 (the formula gives 32767: the test of the factor is elsewhere)
        {98304, 100.0 / 1.5}, {69432, 100.0 * 65536 / 69432}, // one semitone up
    };
    const int period = 100;
    std::vector<uint8_t> source = LEBytes(SoundSquareWave(4000, period, 2, 12000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        PitchVoice voice;
        ASSERT_TRUE(voice.Start(source.data(), uint32_t(source.size()), AUDIO_S16LSB, 2, -1));
        std::vector<uint8_t> out(3000 * 4);
        EXPECT_TRUE(voice.Render(out.data(), int(out.size()), c.factor));
        std::vector<int16_t> samples = FromLEBytes(out);
        EXPECT_NEAR(SoundMeanPeriod(samples.data(), 3000, 2, 0), c.period, 0.05);
        EXPECT_NEAR(SoundMeanPeriod(samples.data(), 3000, 2, 1), c.period, 0.05);
    }
}

// Between source frames the voice interpolates linearly; past the last frame
// of a single pass it holds that frame, then falls silent.
TEST(PitchVoiceTest, InterpolatesAndHoldsTheLastFrame)
{
    std::vector<int16_t> ramp;
    for (int i = 0; i < 10; ++i)
        ramp.push_back(int16_t(i * 1000));
    std::vector<uint8_t> source = LEBytes(ramp);
    PitchVoice voice;
    ASSERT_TRUE(voice.Start(source.data(), uint32_t(source.size()), AUDIO_S16LSB, 1, 0));
    std::vector<uint8_t> out(24 * 2, 0xAA);
    EXPECT_FALSE(voice.Render(out.data(), int(out.size()), 32768));

    std::vector<int16_t> expected;
    for (int k = 0; k < 19; ++k)
        expected.push_back(int16_t(k * 500));
    expected.push_back(9000); // halfway past the last frame: the last frame held
    expected.insert(expected.end(), 4, 0);
    EXPECT_EQ(FromLEBytes(out), expected);
}

// Looping wraps to the first frame, including the interpolation across the
// seam.
TEST(PitchVoiceTest, LoopingInterpolatesAcrossTheSeam)
{
    std::vector<uint8_t> source = LEBytes({0, 1000, 2000, 3000});
    PitchVoice voice;
    ASSERT_TRUE(voice.Start(source.data(), uint32_t(source.size()), AUDIO_S16LSB, 1, -1));
    std::vector<uint8_t> out(10 * 2);
    EXPECT_TRUE(voice.Render(out.data(), int(out.size()), 32768));
    std::vector<int16_t> expected = {0, 500, 1000, 1500, 2000, 2500, 3000, 1500, 0, 500};
    EXPECT_EQ(FromLEBytes(out), expected);
}

// How many output frames a source of 1000 frames fills: 1000 divided by the
// rate, times the number of passes.
TEST(PitchVoiceTest, LengthFollowsRateAndLoops)
{
    struct Case {
        int32_t factor;
        int loops;
        int frames;
    };
    const Case cases[] = {
        {65536, 0, 1000},  {131072, 0, 500},  {32768, 0, 2000}, {196608, 0, 334},
        {131072, 1, 1000}, {131072, 3, 2000}, {32768, 2, 6000}, {5000 << 16, 0, 1}, // a step past the whole source
        {INT_MAX, 0, 1},
    };
    std::vector<uint8_t> source = LEBytes(SoundSquareWave(1000, 50, 2, 1000));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.factor << " loops " << c.loops);
        PitchVoice voice;
        ASSERT_TRUE(voice.Start(source.data(), uint32_t(source.size()), AUDIO_S16LSB, 2, c.loops));
        EXPECT_EQ(SourceFrames(voice, c.factor, 4, 100000), c.frames);
        EXPECT_TRUE(voice.Finished());
    }
}

TEST(PitchVoiceTest, EndlessLoopNeverRunsOut)
{
    std::vector<uint8_t> source = LEBytes(SoundSquareWave(1000, 50, 2, 1000));
    for (int32_t factor : {32768, 131072, INT_MAX}) {
        SCOPED_TRACE(factor);
        PitchVoice voice;
        ASSERT_TRUE(voice.Start(source.data(), uint32_t(source.size()), AUDIO_S16LSB, 2, -1));
        EXPECT_EQ(SourceFrames(voice, factor, 4, 20000), 20001);
        EXPECT_FALSE(voice.Finished());
    }
}

// At the original rate every format comes out byte for byte; after the end
// each writes its own silence.
TEST(PitchVoiceTest, FormatsRoundTripAndFallSilent)
{
    struct Case {
        uint16_t format;
        int sampleBytes;
        std::vector<uint8_t> silence; // one sample
    };
    const Case cases[] = {
        {AUDIO_U8, 1, {0x80}},           {AUDIO_S8, 1, {0x00}},           {AUDIO_S16LSB, 2, {0x00, 0x00}},
        {AUDIO_S16MSB, 2, {0x00, 0x00}}, {AUDIO_U16LSB, 2, {0x00, 0x80}}, {AUDIO_U16MSB, 2, {0x80, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        std::vector<uint8_t> source;
        for (int i = 0; i < 64 * 2 * c.sampleBytes; ++i)
            source.push_back(uint8_t((i * 37 + 11) & 0xFF));
        PitchVoice voice;
        ASSERT_TRUE(voice.Start(source.data(), uint32_t(source.size()), c.format, 2, 0));
        std::vector<uint8_t> out(source.size() + 2 * 2 * c.sampleBytes, 0x5A);
        EXPECT_FALSE(voice.Render(out.data(), int(out.size()), MIX_PITCH_UNITY));
        EXPECT_TRUE(std::equal(source.begin(), source.end(), out.begin()));
        for (size_t i = source.size(); i < out.size(); i += c.sampleBytes)
            EXPECT_EQ(std::vector<uint8_t>(out.begin() + i, out.begin() + i + c.sampleBytes), c.silence) << i;
    }
}

TEST(PitchVoiceTest, RejectsUnknownFormatsAndEmptySources)
{
    uint8_t data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    PitchVoice voice;
    EXPECT_FALSE(voice.Start(data, sizeof data, 0x1234, 2, 0));
    EXPECT_FALSE(voice.Start(data, sizeof data, AUDIO_S16LSB, 0, 0));

    // No data: silence at once, and the voice reports it has nothing.
    ASSERT_TRUE(voice.Start(nullptr, 0, AUDIO_S16LSB, 2, -1));
    uint8_t out[8];
    std::memset(out, 0x77, sizeof out);
    EXPECT_FALSE(voice.Render(out, sizeof out, MIX_PITCH_UNITY));
    for (uint8_t b : out)
        EXPECT_EQ(b, 0);
}

TEST(MixPitchTest, ChannelRateTable)
{
    EXPECT_EQ(Mix_Pitch(3, 131072), 1);
    EXPECT_EQ(Mix_GetPitch(3), 131072);
    EXPECT_EQ(Mix_Pitch(3, 0), 0); // not positive: refused, the old rate stays
    EXPECT_EQ(Mix_Pitch(3, -5), 0);
    EXPECT_EQ(Mix_GetPitch(3), 131072);
    EXPECT_EQ(Mix_Pitch(3, MIX_PITCH_UNITY), 1);
    EXPECT_EQ(Mix_GetPitch(3), MIX_PITCH_UNITY);

    EXPECT_EQ(Mix_Pitch(-1, 131072), 0);
    EXPECT_EQ(Mix_Pitch(MIX_PITCH_MAX_CHANNELS, 131072), 0);
    EXPECT_EQ(Mix_GetPitch(MIX_PITCH_MAX_CHANNELS), 0);
    EXPECT_EQ(Mix_Pitch(MIX_PITCH_MAX_CHANNELS - 1, 40000), 1);
    EXPECT_EQ(Mix_GetPitch(MIX_PITCH_MAX_CHANNELS - 1), 40000);
}
