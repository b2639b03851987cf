/*
 * Builds test sounds and inspects them. Square waves become interleaved 16-bit samples, which
 * SoundWavBytes wraps in a 44-byte PCM WAV header, and SoundMeanPeriod measures a tone's period
 * from its rising zero crossings. SoundOpenAudio opens the mixer once per process and caches the
 * outcome; SoundQuerySpec then reads the format the mixer opened with.
 */
#include "support/SoundTestKit.h"

#include "framework/app/SDLSoundManager.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

namespace PlixTest {

std::vector<int16_t> SoundSquareWave(int frames, int period, int channels, int16_t amplitude)
{
    std::vector<int16_t> samples;
    samples.reserve(size_t(frames) * channels);
    for (int f = 0; f < frames; ++f) {
        // With an odd period the negative half is longer: period 5 gives +, +, -, -, - in each
        // period, since period / 2 is 2.
        int16_t value = (f % period) < period / 2 ? amplitude : int16_t(-amplitude);
        for (int c = 0; c < channels; ++c)
            samples.push_back(value);
    }
    return samples;
}

namespace {

void PutLE(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string SoundWavBytes(const std::vector<int16_t>& samples, int frequency, int channels)
{
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size counts everything after its own field: the 36 header bytes that follow plus
    // the sample bytes.
    PutLE(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);
    PutLE(out, 1, 2); // PCM
    PutLE(out, uint32_t(channels), 2);
    PutLE(out, uint32_t(frequency), 4);
    // Byte rate and block align assume 2 bytes per sample, so 22050 Hz mono gives 44100 bytes a
    // second and blocks of 2.
    PutLE(out, uint32_t(frequency * channels * 2), 4);
    PutLE(out, uint32_t(channels * 2), 2);
    PutLE(out, 16, 2);
    out += "data";
    PutLE(out, dataBytes, 4);
    for (int16_t s : samples)
        PutLE(out, uint16_t(s), 2);
    return out;
}

double SoundMeanPeriod(const int16_t* samples, size_t frames, int channels, int channel)
{
    long first = -1;
    long last = -1;
    int crossings = 0;
    for (size_t f = 1; f < frames; ++f) {
        int16_t before = samples[(f - 1) * channels + channel];
        int16_t now = samples[f * channels + channel];
        // Only rising crossings count. A square wave of period 4 that starts positive crosses at
        // frames 4, 8 and 12 and yields (12 - 4) / 2 = 4; frame 0 is never counted.
        if (before <= 0 && now > 0) {
            if (first < 0)
                first = long(f);
            last = long(f);
            ++crossings;
        }
    }
    if (crossings < 2)
        return 0.0;
    return double(last - first) / double(crossings - 1);
}

std::string SoundOpenAudio()
{
    static int state = 0; // 0 not tried, 1 open, 2 failed
    static std::string skipText;
    if (state == 0) {
        // CTest names the dummy driver; a program started by hand gets it too.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The outcome is cached, so a failed open is not retried and every later call returns the
        // same skip text.
        state = Plix::OpenMixerAudio() ? 1 : 2;
        if (state == 2)
            skipText = std::string("SKIPPED: the dummy audio driver could not open the device (") + SDL_GetError() +
                       "); only the checks that need no device ran";
    }
    return skipText;
}

SoundSpec SoundQuerySpec()
{
    SoundSpec spec;
    Mix_QuerySpec(&spec.mFrequency, &spec.mFormat, &spec.mChannels);
    return spec;
}

} // namespace PlixTest
