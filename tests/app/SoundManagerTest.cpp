// The sound manager and its instances over SDL_mixer on the dummy audio
// driver: audio start-up, loading by id and by name, channel volumes, pitch
// through the registered effect, channel reclaim, and stopping.
#include <gtest/gtest.h>

#include "framework/app/MixPitch.h"
#include "framework/app/SDLSoundInstance.h"
#include "framework/app/SDLSoundManager.h"
#include "framework/foundation/Common.h"
#include "support/PlatformTestKit.h"
#include "support/SoundTestKit.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace Plix;
using PlixTest::PlatTempDir;
using PlixTest::SoundMeanPeriod;
using PlixTest::SoundSquareWave;
using PlixTest::SoundWavBytes;

// ---- Arithmetic that needs no device ----

TEST(SoundInstanceMath, ChannelVolumeIsTruncatedProduct)
{
    struct Case {
        double base, volume, master;
        int expected;
    };
    const Case cases[] = {
        {1.0, 1.0, 1.0, 128},   {1.0, 1.0, 0.5, 64}, {0.85, 0.85, 1.0, 92}, {0.5, 0.3, 1.0, 19},
        {1.0, 0.999, 1.0, 127}, {1.0, 1.0, 0.0, 0},  {0.25, 0.5, 0.5, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SDLSoundInstance::ChannelVolume(c.base, c.volume, c.master), c.expected)
            << c.base << " " << c.volume << " " << c.master;
}

TEST(SoundInstanceMath, PitchFactorIsSemitonesInFixedPoint)
{
    struct Case {
        double semitones;
        int expected;
    };
    const Case cases[] = {
        {12.0, 131072}, {0.0, 65536},      {1.0, 69432},  {-1.0, 61857},
        {-12.0, 32767}, // just under a half: truncated
        {7.0, 98193},   {1000.0, INT_MAX}, {-10000.0, 0}, {std::nan(""), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SDLSoundInstance::PitchFactor(c.semitones), c.expected) << c.semitones;
}

// ---- Audio start-up, through replaceable calls ----

namespace {

struct OpenLog {
    int initResult = 0;
    bool alreadyOpen = false;
    std::vector<int> failFrequencies;
    std::vector<std::string> calls;
};
OpenLog gOpenLog;

int FakeInit()
{
    gOpenLog.calls.push_back("init");
    return gOpenLog.initResult;
}

int FakeQuery(int* frequency, uint16_t* format, int* channels)
{
    gOpenLog.calls.push_back("query");
    if (!gOpenLog.alreadyOpen)
        return 0;
    *frequency = 22050;
    *format = 0x8010;
    *channels = 2;
    return 1;
}

int FakeOpen(int frequency, uint16_t format, int channels, int chunkSize)
{
    char text[64];
    std::snprintf(text, sizeof text, "open %d 0x%04x %d %d", frequency, format, channels, chunkSize);
    gOpenLog.calls.push_back(text);
    for (int f : gOpenLog.failFrequencies) {
        if (f == frequency)
            return -1;
    }
    return 0;
}

const MixerOpenCalls kFakeCalls = {FakeInit, FakeQuery, FakeOpen};

} // namespace

TEST(MixerOpen, TriesFullRateThenHalfRate)
{
    struct Case {
        int initResult;
        bool alreadyOpen;
        std::vector<int> fail;
        bool opened;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {0, false, {}, true, {"init", "query", "open 44100 0x8010 2 1024"}},
        {0, false, {44100}, true, {"init", "query", "open 44100 0x8010 2 1024", "open 22050 0x8010 2 1024"}},
        {0, false, {44100, 22050}, false, {"init", "query", "open 44100 0x8010 2 1024", "open 22050 0x8010 2 1024"}},
        {0, true, {}, true, {"init", "query"}}, // already open: left as it is
        {-1, false, {}, false, {"init"}},       // no audio subsystem
    };
    for (const Case& c : cases) {
        gOpenLog = OpenLog();
        gOpenLog.initResult = c.initResult;
        gOpenLog.alreadyOpen = c.alreadyOpen;
        gOpenLog.failFrequencies = c.fail;
        EXPECT_EQ(OpenMixerAudio(kFakeCalls), c.opened);
        EXPECT_EQ(gOpenLog.calls, c.calls);
    }
}

// A manager whose audio cannot be opened stays uninitialised: nothing loads,
// no instance is handed out.
TEST(MixerOpen, ManagerWithoutAudioHandsOutNothing)
{
    PlatTempDir dir;
    dir.WriteFile("beep.wav", SoundWavBytes(SoundSquareWave(100, 10, 2, 1000), 44100, 2));
    std::string oldDir = gPlixWorkingDir;
    gPlixWorkingDir = dir.Path();

    gOpenLog = OpenLog();
    gOpenLog.failFrequencies = {44100, 22050};
    SDLSoundManager manager(kFakeCalls);
    EXPECT_FALSE(manager.Initialized());
    EXPECT_FALSE(manager.LoadSound(3u, "beep"));
    EXPECT_EQ(manager.LoadSound("beep"), -1);
    EXPECT_EQ(manager.GetNumSounds(), 0);
    EXPECT_EQ(manager.GetSoundInstance(3u), nullptr);
    EXPECT_EQ(manager.GetSoundInstance(255u), nullptr);
    gPlixWorkingDir = oldDir;
}

TEST(SoundManagerBase, SilentBodies)
{
    SoundManager silent;
    EXPECT_FALSE(silent.Initialized());
    EXPECT_TRUE(silent.LoadSound(1u, "x"));
    EXPECT_EQ(silent.LoadSound("x"), 0);
    EXPECT_TRUE(silent.SetBaseVolume(999u, 0.5));
    EXPECT_EQ(silent.GetSoundInstance(1u), nullptr);
    EXPECT_EQ(silent.GetFreeSoundId(), 0);
    EXPECT_EQ(silent.GetNumSounds(), 0);
}

// ---- On the dummy audio driver ----

class SoundDevice : public testing::Test {
protected:
    void SetUp() override
    {
        std::string skip = PlixTest::SoundOpenAudio();
        if (!skip.empty())
            GTEST_SKIP() << skip;
        mSpec = PlixTest::SoundQuerySpec();
        mOldDir = gPlixWorkingDir;
        mDirSet = true;
        gPlixWorkingDir = mDir.Path();
    }
    void TearDown() override
    {
        if (mDirSet)
            gPlixWorkingDir = mOldDir;
    }

    // A square-wave tone file at the device's rate (so the mixer does not
    // convert it): frames long, the given period.
    void WriteTone(const std::string& fileName, int frames, int period)
    {
        mDir.WriteFile(fileName, SoundWavBytes(SoundSquareWave(frames, period, 2, 12000), mSpec.mFrequency, 2));
    }

    static SDLSoundInstance* Sdl(SoundInstance* instance) { return static_cast<SDLSoundInstance*>(instance); }

    PlatTempDir mDir;
    PlixTest::SoundSpec mSpec;
    std::string mOldDir;
    bool mDirSet = false;
};

// A name is looked up as name + ".wav" under the working folder, then as
// name + ".ogg"; with neither the id stays empty but keeps the name.
TEST_F(SoundDevice, LoadSoundTriesWavThenOgg)
{
    WriteTone("both.wav", 300, 10);
    WriteTone("both.ogg", 700, 10);
    WriteTone("onlyogg.ogg", 500, 10); // WAV bytes: the mixer tells the kind by content
    mDir.MakeDir("sub");
    WriteTone("sub/deep.wav", 200, 10);

    SDLSoundManager manager;
    ASSERT_TRUE(manager.Initialized());
    const uint32_t frameBytes = uint32_t(2 * mSpec.mChannels);
    ASSERT_TRUE(manager.LoadSound(0u, "both"));
    EXPECT_EQ(manager.mSourceSounds[0]->mChunk->alen, 300 * frameBytes);
    ASSERT_TRUE(manager.LoadSound(1u, "onlyogg"));
    EXPECT_EQ(manager.mSourceSounds[1]->mChunk->alen, 500 * frameBytes);
    ASSERT_TRUE(manager.LoadSound(2u, "sub/deep"));
    EXPECT_EQ(manager.mSourceSounds[2]->mChunk->alen, 200 * frameBytes);

    EXPECT_FALSE(manager.LoadSound(3u, "missing"));
    EXPECT_EQ(manager.mSourceSounds[3].get(), nullptr);
    EXPECT_EQ(manager.mSourceFileNames[3], "missing");
    EXPECT_EQ(manager.GetSoundInstance(3u), nullptr);

    EXPECT_FALSE(manager.LoadSound(256u, "both"));
    EXPECT_EQ(manager.GetNumSounds(), 3);
    EXPECT_EQ(manager.GetFreeSoundId(), 3);

    // Reloading an id replaces what it held.
    ASSERT_TRUE(manager.LoadSound(0u, "onlyogg"));
    EXPECT_EQ(manager.mSourceSounds[0]->mChunk->alen, 500 * frameBytes);
    EXPECT_EQ(manager.mSourceFileNames[0], "onlyogg");

    // The working folder is a prefix of the name.
    gPlixWorkingDir = mDir.Path() + "sub/";
    EXPECT_TRUE(manager.LoadSound(4u, "deep"));
    EXPECT_FALSE(manager.LoadSound(5u, "both"));
}

// Sound files read ahead on other threads load into the same chunks as files
// read in turn, byte for byte: at the device's format, converted from mono
// at another rate, OGG-named, damaged and missing; taken in the queued order
// or not, and with names never queued.
TEST_F(SoundDevice, SoundsReadAheadLoadTheSameAsReadInTurn)
{
    WriteTone("tone.wav", 300, 10);
    mDir.WriteFile("mono.wav", SoundWavBytes(SoundSquareWave(441, 7, 1, 9000), 22050, 1));
    WriteTone("onlyogg.ogg", 500, 10);
    mDir.WriteFile("damaged.wav", "RIFX");
    const std::vector<std::string> names = {"tone", "mono", "onlyogg", "damaged", "missing", "tone"};

    SDLSoundManager inTurn;
    ASSERT_TRUE(inTurn.Initialized());
    for (size_t i = 0; i < names.size(); ++i)
        inTurn.LoadSound(unsigned(i), names[i]);
    ASSERT_NE(inTurn.mSourceSounds[1].get(), nullptr);
    EXPECT_EQ(inTurn.mSourceSounds[3].get(), nullptr);

    auto expectSame = [&inTurn](const SDLSoundManager& readAhead, unsigned id, unsigned ownId) {
        SDLSoundChunk* own = inTurn.mSourceSounds[ownId].get();
        SDLSoundChunk* taken = readAhead.mSourceSounds[id].get();
        ASSERT_EQ(taken == nullptr, own == nullptr) << id;
        if (!own)
            return;
        ASSERT_EQ(taken->mChunk->alen, own->mChunk->alen) << id;
        EXPECT_EQ(std::memcmp(taken->mChunk->abuf, own->mChunk->abuf, own->mChunk->alen), 0) << id;
    };
    {
        SDLSoundManager readAhead;
        readAhead.ReadAhead(names, 3);
        std::vector<bool> loaded;
        for (size_t i = 0; i < names.size(); ++i)
            loaded.push_back(readAhead.LoadSound(unsigned(i), names[i]));
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(loaded[i], inTurn.mSourceSounds[i].get() != nullptr) << names[i];
            EXPECT_EQ(readAhead.mSourceFileNames[i], names[i]);
            expectSame(readAhead, unsigned(i), unsigned(i));
        }
    }
    {
        // Out of order: "onlyogg" first passes over the two before it, which
        // are then read in turn; a name never queued is read in turn too.
        SDLSoundManager readAhead;
        readAhead.ReadAhead(names, 2);
        ASSERT_TRUE(readAhead.LoadSound(0u, "onlyogg"));
        ASSERT_TRUE(readAhead.LoadSound(1u, "tone"));
        ASSERT_TRUE(readAhead.LoadSound(2u, "mono"));
        EXPECT_FALSE(readAhead.LoadSound(3u, "damaged"));
        mDir.WriteFile("other.wav", SoundWavBytes(SoundSquareWave(441, 7, 1, 9000), 22050, 1));
        ASSERT_TRUE(readAhead.LoadSound(4u, "other"));
        expectSame(readAhead, 0u, 2u);
        expectSame(readAhead, 1u, 0u);
        expectSame(readAhead, 2u, 1u);
        expectSame(readAhead, 4u, 1u);
    }
}

// LoadSound(name) hands the same id back for a name already loaded, without
// reading again; new names take the highest free id; -1 when none is free.
TEST_F(SoundDevice, LoadSoundByNameReusesIdsAndRunsOut)
{
    WriteTone("tone.wav", 100, 10);
    WriteTone("other.wav", 100, 10);
    SDLSoundManager manager;
    ASSERT_TRUE(manager.Initialized());

    EXPECT_EQ(manager.LoadSound("tone"), 255);
    std::remove((mDir.Path() + "tone.wav").c_str());
    EXPECT_EQ(manager.LoadSound("tone"), 255); // the file is gone: not read again
    EXPECT_EQ(manager.LoadSound("other"), 254);
    EXPECT_EQ(manager.LoadSound("missing"), -1);
    EXPECT_EQ(manager.GetNumSounds(), 2);

    for (unsigned id = 0; id < 254; ++id)
        ASSERT_TRUE(manager.LoadSound(id, "other")) << id;
    EXPECT_EQ(manager.GetNumSounds(), 256);
    EXPECT_EQ(manager.GetFreeSoundId(), -1);
    WriteTone("new.wav", 100, 10);
    EXPECT_EQ(manager.LoadSound("new"), -1);
    EXPECT_EQ(manager.LoadSound("tone"), 255);

    manager.ReleaseSound(7u);
    EXPECT_EQ(manager.mSourceFileNames[7], "");
    EXPECT_EQ(manager.GetFreeSoundId(), 7);
    EXPECT_EQ(manager.LoadSound("new"), 7);

    manager.ReleaseSounds();
    EXPECT_EQ(manager.GetNumSounds(), 0);
    EXPECT_EQ(manager.mSourceFileNames[255], "tone"); // names are kept
}

// Channel volume = trunc(base x instance x master x 128), recomputed when any
// of the three changes.
TEST_F(SoundDevice, ChannelVolumeFollowsBaseInstanceAndMaster)
{
    WriteTone("tone.wav", 100, 10);
    SDLSoundManager manager;
    ASSERT_TRUE(manager.LoadSound(5u, "tone"));

    manager.SetVolume(0.5);
    SoundInstance* a = manager.GetSoundInstance(5u);
    ASSERT_NE(a, nullptr);
    int channel = Sdl(a)->mChannel;
    EXPECT_EQ(Mix_Volume(channel, -1), 64);

    a->SetVolume(0.75);
    EXPECT_EQ(Mix_Volume(channel, -1), 48);
    EXPECT_DOUBLE_EQ(a->GetVolume(), 0.75);
    manager.SetVolume(0.9);
    EXPECT_EQ(Mix_Volume(channel, -1), 86); // 0.75 x 0.9 x 128 = 86.4

    EXPECT_TRUE(manager.SetBaseVolume(5u, 0.5));
    EXPECT_TRUE(manager.SetBasePan(5u, -300));
    EXPECT_FALSE(manager.SetBaseVolume(256u, 0.5));
    EXPECT_FALSE(manager.SetBasePan(256u, 1));
    SoundInstance* b = manager.GetSoundInstance(5u);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Mix_Volume(Sdl(b)->mChannel, -1), 57); // 0.5 x 1 x 0.9 x 128 = 57.6
    EXPECT_EQ(Sdl(b)->mBasePan, -300);
    EXPECT_EQ(Mix_Volume(channel, -1), 86); // earlier instances keep their base volume
}

TEST_F(SoundDevice, InstanceResetsAndSetsChannelPitch)
{
    WriteTone("tone.wav", 100, 10);
    SDLSoundManager manager;
    ASSERT_TRUE(manager.LoadSound(1u, "tone"));
    EXPECT_EQ(manager.GetSoundInstance(256u), nullptr);
    EXPECT_EQ(manager.GetSoundInstance(2u), nullptr); // empty slot

    SoundInstance* a = manager.GetSoundInstance(1u);
    ASSERT_NE(a, nullptr);
    int channel = Sdl(a)->mChannel;
    a->AdjustPitch(12);
    EXPECT_EQ(Mix_GetPitch(channel), 131072);
    a->AdjustPitch(0);
    EXPECT_EQ(Mix_GetPitch(channel), 65536);
    a->AdjustPitch(-3);
    EXPECT_EQ(Mix_GetPitch(channel), 55108);

    // The next instance on the channel starts at the original rate.
    a->Release();
    SoundInstance* b = manager.GetSoundInstance(1u);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Sdl(b)->mChannel, channel);
    EXPECT_EQ(Mix_GetPitch(channel), 65536);
}

// ---- Pitch through the registered effect ----

namespace {

// A second effect registered after the pitch effect sees what the channel
// hands to the mixer.
struct Capture {
    std::vector<int16_t> samples;
    size_t frames = 0;
    bool done = false;
};
Capture gCapture;

void CaptureEffect(int, void* stream, int len, void*)
{
    const int16_t* s = static_cast<const int16_t*>(stream);
    size_t count = size_t(len) / 2;
    gCapture.frames += count / 2;
    if (gCapture.samples.size() < 400000)
        gCapture.samples.insert(gCapture.samples.end(), s, s + count);
}

void CaptureDone(int, void*)
{
    gCapture.done = true;
}

} // namespace

class SoundPitchPlayback : public SoundDevice {
protected:
    // Plays the tone file once at the pitch shift and captures the channel's
    // audio until the channel ends (at most 10 s).
    bool PlayAndCapture(SDLSoundManager& manager, unsigned id, double semitones, bool looping, uint32_t waitMs)
    {
        SoundInstance* instance = manager.GetSoundInstance(id);
        if (instance == nullptr)
            return false;
        int channel = Sdl(instance)->mChannel;
        instance->AdjustPitch(semitones);
        SDL_LockAudio();
        gCapture = Capture();
        bool played = instance->Play(looping, false);
        bool registered = Mix_RegisterEffect(channel, CaptureEffect, CaptureDone, nullptr) != 0;
        SDL_UnlockAudio();
        if (!played || !registered)
            return false;
        uint32_t start = SDL_GetTicks();
        for (;;) {
            SDL_LockAudio();
            bool done = gCapture.done;
            size_t frames = gCapture.frames;
            SDL_UnlockAudio();
            if (done || (looping && frames >= size_t(mSpec.mFrequency) * waitMs / 1000) ||
                SDL_GetTicks() - start > 10000)
                break;
            SDL_Delay(5);
        }
        SDL_LockAudio();
        mEnded = gCapture.done;
        SDL_UnlockAudio();
        mPlaying = instance->IsPlaying();
        instance->Release();
        return true;
    }

    // Frames carrying sound (not silence) at the start of the capture.
    size_t SoundingFrames() const
    {
        size_t last = 0;
        for (size_t f = 0; f * 2 < gCapture.samples.size(); ++f) {
            if (gCapture.samples[f * 2] != 0)
                last = f + 1;
        }
        return last;
    }

    bool mEnded = false;   // the channel ended by itself
    bool mPlaying = false; // the instance reported playing at the end
};

// A tone of period 100 frames played 12 semitones up comes out of the channel
// with period 50, and the sound lasts half as long; 12 down doubles both.
TEST_F(SoundPitchPlayback, OctaveShiftsHalveAndDoubleThePeriod)
{
    ASSERT_EQ(mSpec.mFormat, AUDIO_S16SYS);
    ASSERT_EQ(mSpec.mChannels, 2);
    const size_t toneFrames = 8820;
    WriteTone("tone.wav", int(toneFrames), 100);
    SDLSoundManager manager;
    ASSERT_TRUE(manager.LoadSound(0u, "tone"));

    struct Case {
        double semitones;
        double period;
        size_t frames;
    };
    const Case cases[] = {
        {0.0, 100.0, toneFrames},
        {12.0, 50.0, toneFrames / 2},
        {-12.0, 100.0 * 65536 / 32767, toneFrames * 65536 / 32767 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.semitones);
        ASSERT_TRUE(PlayAndCapture(manager, 0u, c.semitones, false, 0));
        ASSERT_TRUE(mEnded) << "the channel never ended";
        ASSERT_LE(gCapture.frames * 2, gCapture.samples.size());
        EXPECT_NEAR(SoundMeanPeriod(gCapture.samples.data(), gCapture.frames, 2), c.period, 0.1);
        // The channel ends within one mixing buffer (1024 frames) of the
        // sound's end, and no sound comes after it.
        EXPECT_NEAR(double(SoundingFrames()), double(c.frames), 2.0);
        EXPECT_GE(gCapture.frames, c.frames);
        EXPECT_LE(gCapture.frames, c.frames + 2 * 1024);
    }
}

// A looping pitched sound keeps playing past the source's length, at the
// shifted period, until it is stopped.
TEST_F(SoundPitchPlayback, LoopingPitchedSoundKeepsPlaying)
{
    WriteTone("short.wav", 1000, 40);
    SDLSoundManager manager;
    ASSERT_TRUE(manager.LoadSound(0u, "short"));
    ASSERT_TRUE(PlayAndCapture(manager, 0u, 12.0, true, 150));
    EXPECT_FALSE(mEnded);
    EXPECT_TRUE(mPlaying);
    EXPECT_GT(gCapture.frames, 5000u);
    EXPECT_NEAR(SoundMeanPeriod(gCapture.samples.data(), gCapture.frames, 2), 20.0, 0.1);
}

// ---- Channels: reclaim, kill, stop ----

namespace {

bool WaitUntilQuiet(int channel, uint32_t limitMs)
{
    uint32_t start = SDL_GetTicks();
    while (Mix_Playing(channel) != 0) {
        if (SDL_GetTicks() - start > limitMs)
            return false;
        SDL_Delay(5);
    }
    return true;
}

} // namespace

// All 32 channels held by unreleased instances: no instance. A finished
// auto-release instance gives its channel back when one is needed, and the
// periodic sweep (over 1000 ms since the last) empties every released channel.
TEST_F(SoundDevice, ChannelsAreReclaimedFromReleasedInstances)
{
    WriteTone("blip.wav", 200, 10);
    WriteTone("long.wav", 44100, 100);
    SDLSoundManager manager;
    ASSERT_TRUE(manager.LoadSound(0u, "blip"));
    ASSERT_TRUE(manager.LoadSound(1u, "long"));
    manager.mLastReleaseTick = GetTicks(); // no sweep for now

    std::vector<SoundInstance*> held;
    for (int i = 0; i < 32; ++i) {
        SoundInstance* instance = manager.GetSoundInstance(i < 3 ? 0u : 1u);
        ASSERT_NE(instance, nullptr) << i;
        EXPECT_EQ(Sdl(instance)->mChannel, i);
        held.push_back(instance);
    }
    EXPECT_EQ(manager.GetSoundInstance(1u), nullptr);

    // Channels 0-2 play the short sound with auto-release and finish.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(held[i]->Play(false, true));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(WaitUntilQuiet(i, 5000));

    // On demand: only the first such channel is taken.
    manager.mLastReleaseTick = GetTicks();
    SoundInstance* again = manager.GetSoundInstance(1u);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Sdl(again)->mChannel, 0);
    EXPECT_EQ(manager.mPlayingSounds[1], held[1]);
    EXPECT_EQ(manager.mPlayingSounds[2], held[2]);

    // The sweep: both remaining released channels are emptied at once.
    manager.mLastReleaseTick = GetTicks() - 1001;
    SoundInstance* swept = manager.GetSoundInstance(1u);
    ASSERT_NE(swept, nullptr);
    EXPECT_EQ(Sdl(swept)->mChannel, 1);
    EXPECT_EQ(manager.mPlayingSounds[2], nullptr);

    // An explicitly released instance also frees its channel.
    held[10]->Release();
    EXPECT_TRUE(held[10]->IsReleased());
    SoundInstance* third = manager.GetSoundInstance(1u);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Sdl(third)->mChannel, 2);
    SoundInstance* fourth = manager.GetSoundInstance(1u);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(Sdl(fourth)->mChannel, 10);
    EXPECT_EQ(manager.GetSoundInstance(1u), nullptr);
}

// Only auto-release instances of the id are killed; their channels stop and empty.
TEST_F(SoundDevice, KillSoundsByIdKillsOnlyAutoReleaseInstancesOfTheId)
{
    WriteTone("long.wav", 44100, 100);
    SDLSoundManager manager;
    ASSERT_TRUE(manager.LoadSound(0u, "long"));
    ASSERT_TRUE(manager.LoadSound(1u, "long"));
    SoundInstance* autoA = manager.GetSoundInstance(0u);
    SoundInstance* keptA = manager.GetSoundInstance(0u);
    SoundInstance* autoB = manager.GetSoundInstance(1u);
    ASSERT_TRUE(autoA && keptA && autoB);
    int chAutoA = Sdl(autoA)->mChannel;
    int chKeptA = Sdl(keptA)->mChannel;
    int chAutoB = Sdl(autoB)->mChannel;
    ASSERT_TRUE(autoA->Play(true, true));
    ASSERT_TRUE(keptA->Play(true, false));
    ASSERT_TRUE(autoB->Play(true, true));

    manager.KillSoundsById(0u);
    EXPECT_EQ(manager.mPlayingSounds[chAutoA], nullptr);
    EXPECT_EQ(Mix_Playing(chAutoA), 0);
    EXPECT_EQ(manager.mPlayingSounds[chKeptA], keptA);
    EXPECT_TRUE(keptA->IsPlaying());
    EXPECT_EQ(manager.mPlayingSounds[chAutoB], autoB);
    EXPECT_TRUE(autoB->IsPlaying());
    manager.StopAllSounds();
}

// StopAllSounds halts every channel but leaves each auto-release flag as it was.
TEST_F(SoundDevice, StopAllSoundsHaltsAndKeepsAutoRelease)
{
    WriteTone("long.wav", 44100, 100);
    SDLSoundManager manager;
    ASSERT_TRUE(manager.LoadSound(0u, "long"));
    SoundInstance* a = manager.GetSoundInstance(0u);
    SoundInstance* b = manager.GetSoundInstance(0u);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->Play(true, true));
    ASSERT_TRUE(b->Play(true, false));
    manager.StopAllSounds();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_EQ(Mix_Playing(Sdl(a)->mChannel), 0);
    EXPECT_TRUE(a->IsAutoRelease());
    EXPECT_FALSE(b->IsAutoRelease());
}

// Stop(false) pauses; Play resumes where it was, and the resumed instance
// counts as playing (an auto-release one does not release itself).
TEST_F(SoundDevice, PauseAndResume)
{
    WriteTone("long.wav", 44100, 100);
    SDLSoundManager manager;
    ASSERT_TRUE(manager.LoadSound(0u, "long"));
    SoundInstance* a = manager.GetSoundInstance(0u);
    ASSERT_NE(a, nullptr);
    int channel = Sdl(a)->mChannel;
    EXPECT_FALSE(a->IsPlaying()); // not played yet
    ASSERT_TRUE(a->Play(false, true));
    EXPECT_TRUE(a->IsPlaying());

    a->Stop(false);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(Sdl(a)->mPaused);
    EXPECT_EQ(Mix_Paused(channel), 1);
    EXPECT_FALSE(a->IsAutoRelease());

    EXPECT_TRUE(a->Play(false, true));
    EXPECT_EQ(Mix_Paused(channel), 0);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_FALSE(a->IsReleased());
    EXPECT_TRUE(a->IsAutoRelease());

    a->Stop(true);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(Mix_Playing(channel), 0);
    EXPECT_FALSE(a->IsReleased()); // stopping clears auto-release: not released
    a->Release();
    EXPECT_TRUE(a->IsReleased());
}

// Sounds dropped while their instances still play: the mixer stops them,
// nothing reads freed audio (the pitch effect included).
TEST_F(SoundDevice, ReleasingPlayingSoundsIsSafe)
{
    WriteTone("long.wav", 44100, 100);
    SDLSoundManager manager;
    ASSERT_TRUE(manager.LoadSound(0u, "long"));
    SoundInstance* plain = manager.GetSoundInstance(0u);
    SoundInstance* pitched = manager.GetSoundInstance(0u);
    ASSERT_TRUE(plain && pitched);
    int plainChannel = Sdl(plain)->mChannel;
    int pitchedChannel = Sdl(pitched)->mChannel;
    pitched->AdjustPitch(5);
    ASSERT_TRUE(plain->Play(true, false));
    ASSERT_TRUE(pitched->Play(true, false));
    SDL_Delay(60);
    manager.ReleaseChannels();
    manager.ReleaseSound(0u);
    EXPECT_EQ(manager.GetNumSounds(), 0);
    SDL_Delay(60); // the mixer runs on over the freed chunk's channels
    EXPECT_EQ(Mix_Playing(plainChannel), 0);
    EXPECT_EQ(Mix_Playing(pitchedChannel), 0);
}
