// Helpers of the sound and music tests: generated tones, WAV images of them,
// the real audio device opened once per test program, and a measure of a
// tone's period.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PlixTest {

// frames frames of a square wave (interleaved channels, all alike) with the
// given period in frames: the first half of each period +amplitude, the
// second half -amplitude.
std::vector<int16_t> SoundSquareWave(int frames, int period, int channels, int16_t amplitude);

// The bytes of a 16-bit PCM WAV file holding the interleaved samples.
std::string SoundWavBytes(const std::vector<int16_t>& samples, int frequency, int channels);

// Mean distance in frames between rising zero crossings of one channel of
// interleaved 16-bit samples; 0 when fewer than two crossings are found.
double SoundMeanPeriod(const int16_t* samples, size_t frames, int channels, int channel = 0);

// Opens the mixer on the real (dummy) audio driver as the sound manager does,
// once per program. Empty when it is open; else the text a skipped test shows,
// with SDL's reason.
std::string SoundOpenAudio();

// The frequency, format and channel count the mixer is open with.
struct SoundSpec {
    int mFrequency = 0;
    uint16_t mFormat = 0;
    int mChannels = 0;
};
SoundSpec SoundQuerySpec();

} // namespace PlixTest
