#include "framework/app/MixPitch.h"

#include <SDL.h>

#include <atomic>
#include <cstring>

namespace Plix {

namespace {

// What the pitch effect of one channel needs. mFactor is set on the main
// thread and read by the effect; everything else is touched only with the
// audio locked (the effect runs inside the mixer's locked callback).
struct PitchChannel {
    std::atomic<int32_t> mFactor{MIX_PITCH_UNITY};
    PitchVoice mVoice;
    const Mix_Chunk* mChunk = nullptr; // the chunk the voice reads
    bool mRegistered = false;          // the effect is registered on the channel
    bool mActive = false;              // the voice is playing the channel
    bool mExpiring = false;            // the channel has been told to end
};

PitchChannel gPitchChannels[MIX_PITCH_MAX_CHANNELS];

void PitchEffect(int chan, void* stream, int len, void* udata)
{
    PitchChannel* pc = static_cast<PitchChannel*>(udata);
    // A channel that now plays another chunk is left alone.
    if (!pc->mActive || Mix_GetChunk(chan) != pc->mChunk)
        return;
    bool more = pc->mVoice.Render(static_cast<uint8_t*>(stream), len, pc->mFactor.load());
    if (!more && !pc->mExpiring) {
        // The mixer loops the chunk for ever underneath; end the channel at
        // its next mix. Locking the audio from the audio thread is a no-op.
        pc->mExpiring = true;
        Mix_ExpireChannel(chan, 1);
    }
}

// The mixer drops a channel's effects when the channel stops or is halted.
void PitchDone(int, void* udata)
{
    PitchChannel* pc = static_cast<PitchChannel*>(udata);
    pc->mRegistered = false;
    pc->mActive = false;
}

// Takes the effect off the channel. The audio must be locked.
void DetachEffect(int channel, PitchChannel& pc)
{
    if (pc.mRegistered)
        Mix_UnregisterEffect(channel, PitchEffect);
    pc.mRegistered = false;
    pc.mActive = false;
    pc.mChunk = nullptr;
}

int FormatSampleBytes(uint16_t format)
{
    switch (format) {
    case AUDIO_U8:
    case AUDIO_S8: return 1;
    case AUDIO_U16LSB:
    case AUDIO_S16LSB:
    case AUDIO_U16MSB:
    case AUDIO_S16MSB: return 2;
    default: return 0;
    }
}

} // namespace

int Mix_Pitch(int channel, int pitch)
{
    if (channel < 0 || channel >= MIX_PITCH_MAX_CHANNELS || pitch <= 0)
        return 0;
    gPitchChannels[channel].mFactor.store(pitch);
    return 1;
}

int Mix_GetPitch(int channel)
{
    if (channel < 0 || channel >= MIX_PITCH_MAX_CHANNELS)
        return 0;
    return gPitchChannels[channel].mFactor.load();
}

int PlayChannelPitched(int channel, Mix_Chunk* chunk, int loops, int ticks)
{
    if (channel < 0 || channel >= MIX_PITCH_MAX_CHANNELS || chunk == nullptr)
        return Mix_PlayChannelTimed(channel, chunk, loops, ticks);

    PitchChannel& pc = gPitchChannels[channel];
    SDL_LockAudio();
    // Whatever the channel played before, its old voice must not run on.
    DetachEffect(channel, pc);

    int freq = 0;
    uint16_t format = 0;
    int channels = 0;
    int result = -1;
    bool pitched = false;
    if (pc.mFactor.load() != MIX_PITCH_UNITY && Mix_QuerySpec(&freq, &format, &channels) != 0 &&
        pc.mVoice.Start(chunk->abuf, chunk->alen, format, channels, loops)) {
        result = Mix_PlayChannelTimed(channel, chunk, -1, ticks);
        if (result >= 0) {
            pc.mChunk = chunk;
            pc.mActive = true;
            pc.mExpiring = false;
            if (Mix_RegisterEffect(channel, PitchEffect, PitchDone, &pc) != 0) {
                pc.mRegistered = true;
                pitched = true;
            } else {
                // Without the effect the endless loop must not stand: play plainly.
                pc.mActive = false;
                pc.mChunk = nullptr;
                Mix_HaltChannel(channel);
            }
        } else {
            pitched = true; // the mixer refused the chunk; so would a plain play
        }
    }
    if (!pitched)
        result = Mix_PlayChannelTimed(channel, chunk, loops, ticks);
    SDL_UnlockAudio();
    return result;
}

void FreeChunkPitched(Mix_Chunk* chunk)
{
    if (chunk == nullptr)
        return;
    SDL_LockAudio();
    for (int channel = 0; channel < MIX_PITCH_MAX_CHANNELS; ++channel) {
        PitchChannel& pc = gPitchChannels[channel];
        if (pc.mChunk == chunk)
            DetachEffect(channel, pc);
    }
    Mix_FreeChunk(chunk);
    SDL_UnlockAudio();
}

// ---- PitchVoice ----

PitchVoice::PitchVoice()
    : mData(nullptr), mFrames(0), mFormat(AUDIO_S16LSB), mChannels(2), mSampleBytes(2), mPos(0), mLoopsLeft(0),
      mFinished(true)
{}

bool PitchVoice::IsReadableFormat(uint16_t format)
{
    return FormatSampleBytes(format) != 0;
}

bool PitchVoice::Start(const uint8_t* data, uint32_t bytes, uint16_t format, int channels, int loops)
{
    int sampleBytes = FormatSampleBytes(format);
    if (sampleBytes == 0 || channels < 1)
        return false;
    mData = data;
    mFormat = format;
    mChannels = channels;
    mSampleBytes = sampleBytes;
    mFrames = data != nullptr ? bytes / uint32_t(sampleBytes * channels) : 0;
    mPos = 0;
    mLoopsLeft = loops < 0 ? -1 : loops;
    mFinished = mFrames == 0;
    return true;
}

bool PitchVoice::WrapPosition()
{
    if (mFrames == 0)
        return false;
    uint64_t frame = mPos >> 16;
    if (frame < mFrames)
        return true;
    uint64_t passes = frame / mFrames;
    if (mLoopsLeft >= 0) {
        if (uint64_t(mLoopsLeft) < passes)
            return false;
        mLoopsLeft -= int(passes);
    }
    mPos -= (passes * mFrames) << 16;
    return true;
}

int PitchVoice::ReadSample(uint32_t frame, int channel) const
{
    const uint8_t* p = mData + (size_t(frame) * mChannels + channel) * mSampleBytes;
    switch (mFormat) {
    case AUDIO_U8: return int(p[0]) - 128;
    case AUDIO_S8: return int(int8_t(p[0]));
    case AUDIO_S16LSB: return int(int16_t(uint16_t(p[0] | (p[1] << 8))));
    case AUDIO_U16LSB: return int(p[0] | (p[1] << 8)) - 32768;
    case AUDIO_S16MSB: return int(int16_t(uint16_t(p[1] | (p[0] << 8))));
    default: // AUDIO_U16MSB
        return int(p[1] | (p[0] << 8)) - 32768;
    }
}

void PitchVoice::WriteSample(uint8_t* frame, int channel, int value) const
{
    uint8_t* p = frame + channel * mSampleBytes;
    switch (mFormat) {
    case AUDIO_U8: p[0] = uint8_t(value + 128); break;
    case AUDIO_S8: p[0] = uint8_t(int8_t(value)); break;
    case AUDIO_S16LSB:
    case AUDIO_U16LSB: {
        uint16_t v = mFormat == AUDIO_S16LSB ? uint16_t(int16_t(value)) : uint16_t(value + 32768);
        p[0] = uint8_t(v & 0xFF);
        p[1] = uint8_t(v >> 8);
        break;
    }
    default: { // the big-endian 16-bit formats
        uint16_t v = mFormat == AUDIO_S16MSB ? uint16_t(int16_t(value)) : uint16_t(value + 32768);
        p[0] = uint8_t(v >> 8);
        p[1] = uint8_t(v & 0xFF);
        break;
    }
    }
}

bool PitchVoice::Render(uint8_t* out, int bytes, int32_t factor)
{
    if (out == nullptr || bytes <= 0)
        return !mFinished;
    if (factor < 1)
        factor = 1;
    const int frameBytes = mSampleBytes * mChannels;
    const int outFrames = bytes / frameBytes;
    for (int f = 0; f < outFrames; ++f) {
        uint8_t* dst = out + f * frameBytes;
        if (!mFinished && !WrapPosition())
            mFinished = true;
        if (mFinished) {
            for (int c = 0; c < mChannels; ++c)
                WriteSample(dst, c, 0);
            continue;
        }
        uint32_t frame = uint32_t(mPos >> 16);
        int64_t frac = int64_t(mPos & 0xFFFF);
        // The frame after the last is the first when another pass follows.
        uint32_t next = frame + 1;
        if (next >= mFrames)
            next = mLoopsLeft != 0 ? 0 : frame;
        for (int c = 0; c < mChannels; ++c) {
            int a = ReadSample(frame, c);
            int b = ReadSample(next, c);
            WriteSample(dst, c, a + int((int64_t(b - a) * frac) >> 16));
        }
        mPos += uint64_t(factor);
    }
    // A partial frame at the end (the mixer never asks for one) stays silent.
    for (int i = outFrames * frameBytes; i < bytes; ++i)
        out[i] = (mFormat == AUDIO_U8) ? 0x80 : 0;
    if (!mFinished && !WrapPosition())
        mFinished = true;
    return !mFinished;
}

} // namespace Plix
