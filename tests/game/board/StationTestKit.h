// Shared pieces of the station tests: the item catalogue and combiner, an
// application whose sound manager records every sound started, stopped and
// released, and every sound global bound to its own resource id (so that a
// recorded number names the sound).
#pragma once

#include "../items/ItemTestEnv.h"

#include "framework/app/SoundInstance.h"
#include "framework/app/SoundManager.h"
#include "game/board/Station.h"
#include "game/items/ItemCombiner.h"
#include "game/resources/ResourceCatalog.h"
#include "game/resources/Resources.h"
#include "support/AppTestKit.h"

#include <memory>
#include <string>
#include <vector>

namespace PlixTest {

// One thing that happened to a sound.
struct SoundEvent {
    std::string mWhat; // "play", "loop", "stop", "release", "volume"
    int mId;
    bool operator==(const SoundEvent& o) const { return mWhat == o.mWhat && mId == o.mId; }
};

class RecordingSoundManager;

class RecordingSound : public Plix::SoundInstance {
public:
    RecordingSound(RecordingSoundManager* owner, int id) : mOwner(owner), mId(id) {}
    void Release() override;
    void SetBaseVolume(double) override {}
    void SetBasePan(int) override {}
    void AdjustPitch(double) override {}
    void SetVolume(double volume) override;
    void SetPan(int) override {}
    bool Play(bool looping, bool autoRelease) override;
    void Stop(bool) override;
    bool IsPlaying() override { return mPlaying; }
    bool IsReleased() override { return mReleased; }
    double GetVolume() override { return mVolume; }
    void SetAutoRelease(bool autoRelease) override { mAutoRelease = autoRelease; }
    bool IsAutoRelease() override { return mAutoRelease; }
    uint32_t GetPosition() override { return 0; }
    void SetPosition(uint32_t) override {}

    RecordingSoundManager* mOwner;
    int mId;
    bool mPlaying = false;
    bool mReleased = false;
    bool mAutoRelease = false;
    double mVolume = 1.0;
};

class RecordingSoundManager : public Plix::SoundManager {
public:
    Plix::SoundInstance* GetSoundInstance(unsigned int id) override
    {
        mInstances.emplace_back(new RecordingSound(this, static_cast<int>(id)));
        return mInstances.back().get();
    }
    void Log(const std::string& what, int id) { mEvents.push_back(SoundEvent{what, id}); }
    int Count(const std::string& what, int id) const
    {
        int n = 0;
        for (const SoundEvent& e : mEvents)
            if (e.mWhat == what && e.mId == id)
                ++n;
        return n;
    }
    // The instances of the sound that are playing now.
    int Playing(int id) const
    {
        int n = 0;
        for (const auto& s : mInstances)
            if (s->mId == id && s->mPlaying && !s->mReleased)
                ++n;
        return n;
    }
    std::vector<SoundEvent> mEvents;
    std::vector<std::unique_ptr<RecordingSound>> mInstances;
};

inline void RecordingSound::Release()
{
    mReleased = true;
    mPlaying = false;
    mOwner->Log("release", mId);
}
inline void RecordingSound::SetVolume(double volume)
{
    mVolume = volume;
    mOwner->Log("volume", mId);
}
inline bool RecordingSound::Play(bool looping, bool autoRelease)
{
    mPlaying = true;
    mAutoRelease = autoRelease;
    mOwner->Log(looping ? "loop" : "play", mId);
    return true;
}
inline void RecordingSound::Stop(bool)
{
    mPlaying = false;
    mOwner->Log("stop", mId);
}

// The application of a station test: sounds recorded, every sound global
// bound to its resource id.
class StationEnv {
public:
    StationEnv()
    {
        ItemEnv::Get();
        mApp.reset(new Plix::AppTestApp());
        mSounds = new RecordingSoundManager();
        mApp->mSoundManager.reset(mSounds);
        for (int id = 0; id < Plix::kNumResources; ++id)
            if (int* ref = Plix::GetSoundRefById(id))
                *ref = id;
        Plix::Station::mIsRightClickDrop = false;
    }
    ~StationEnv() { Plix::Station::mIsRightClickDrop = false; }
    StationEnv(const StationEnv&) = delete;
    StationEnv& operator=(const StationEnv&) = delete;

    std::unique_ptr<Plix::AppTestApp> mApp;
    RecordingSoundManager* mSounds; // owned by the application
};

// The id a sound global holds (its resource id in these tests).
inline int Snd(const int& global)
{
    return global;
}

// Sets Station::mIsRightClickDrop while it lives.
class RightClickDrop {
public:
    RightClickDrop() { Plix::Station::mIsRightClickDrop = true; }
    ~RightClickDrop() { Plix::Station::mIsRightClickDrop = false; }
    RightClickDrop(const RightClickDrop&) = delete;
    RightClickDrop& operator=(const RightClickDrop&) = delete;
};

inline Plix::SmartPtr<Plix::Item> MakeItem(Plix::ItemType type)
{
    return Plix::SmartPtr<Plix::Item>(new Plix::Item(type));
}

} // namespace PlixTest
