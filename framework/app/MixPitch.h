// Per-channel playback rate for SDL_mixer 1.2, which has no pitch control of
// its own. A channel whose rate factor is not 1.0 when it starts playing gets
// a channel effect that ignores the mixer's own copy of the chunk and writes
// the chunk's audio resampled at the factor instead (linear interpolation).
// The mixer then plays the chunk looped for ever only as a clock; the effect
// ends the channel through Mix_ExpireChannel once its own reading of the
// chunk is done, so a sound an octave up lasts half as long and one an
// octave down twice as long.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>

namespace Plix {

// 16.16 fixed-point rate factor that leaves the audio unchanged.
const int32_t MIX_PITCH_UNITY = 65536;
// Channels 0 .. MIX_PITCH_MAX_CHANNELS - 1 can be pitched.
const int MIX_PITCH_MAX_CHANNELS = 256;

// Sets the rate factor of a channel (16.16 fixed point: 65536 unchanged,
// 131072 an octave up). A channel already playing through its pitch effect
// changes rate at once; one playing at the original rate keeps it until it is
// next started with PlayChannelPitched. Answers 1, or 0 when the channel is
// out of range or the factor is not positive.
int Mix_Pitch(int channel, int pitch);

// The channel's rate factor; 0 for a channel out of range.
int Mix_GetPitch(int channel);

// Mix_PlayChannelTimed with the channel's rate factor applied. A factor of
// 65536 (or a channel that cannot be pitched, or an audio format the
// resampler does not read) plays exactly as Mix_PlayChannelTimed does.
int PlayChannelPitched(int channel, Mix_Chunk* chunk, int loops, int ticks);

// Detaches the chunk from every pitched channel reading it, then frees it
// with Mix_FreeChunk.
void FreeChunkPitched(Mix_Chunk* chunk);

// Reads one chunk's frames at a rate factor. The effect of a pitched channel
// holds one; tests drive it directly.
class PitchVoice {
public:
    PitchVoice();

    // Starts reading the bytes (whole frames of the given SDL audio format and
    // channel count) from the first frame. loops counts the extra passes as
    // Mix_PlayChannel does (-1 for ever). False for a format it cannot read.
    bool Start(const uint8_t* data, uint32_t bytes, uint16_t format, int channels, int loops);

    // Writes the next stretch of audio into out (bytes long), advancing the
    // read position by factor/65536 frames per written frame. Once the source
    // is used up the rest is silence. Answers whether source audio is left.
    bool Render(uint8_t* out, int bytes, int32_t factor);

    bool Finished() const { return mFinished; }

    static bool IsReadableFormat(uint16_t format);

private:
    // Brings the read position back into the data for another pass; false
    // when no pass is left.
    bool WrapPosition();
    int ReadSample(uint32_t frame, int channel) const;
    void WriteSample(uint8_t* frame, int channel, int value) const;

    const uint8_t* mData;
    uint32_t mFrames;
    uint16_t mFormat;
    int mChannels;
    int mSampleBytes;
    uint64_t mPos;  // read position in 1/65536 frames
    int mLoopsLeft; // passes still to come after this one; -1 for ever
    bool mFinished;
};

} // namespace Plix
