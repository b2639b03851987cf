// Sounds played after a delay and sounds limited to one play within a
// minimum interval. Owned by the board, the screens and the owners of
// flickering signs; advanced once per tick.
#pragma once

#include <list>
#include <map>

#include "game/effects/SoundObject.h"

namespace Plix {

class PlixAppBase;

class SoundMgr {
public:
    std::list<SoundObject> mPending;
    std::map<SoundObject, int> mLastPlayed; // update count of the last play

    // The application whose sound manager plays the sounds and whose update
    // count is the clock; the running application when null.
    explicit SoundMgr(PlixAppBase* app = nullptr) : mApp(app) {}
    virtual ~SoundMgr() {}

    void AddSound(int soundId, int minInterval);
    void AddSoundDelay(int soundId, int delay, int minInterval);
    // A delay below 1 plays at once; else the sound waits.
    void AddSound(const SoundObject& sound);
    // One tick: the waiting sounds whose delay ran out play.
    void Update();
    // Drops every waiting sound.
    void Clear() { mPending.clear(); }

private:
    void Play(const SoundObject& sound);

    PlixAppBase* mApp;
};

} // namespace Plix
