// The random flicker of a neon sign: bursts of dark and lit ticks with a
// buzzing sound, then a lit pause of random length.
#pragma once

namespace Plix {

class PlixAppBase;
class SoundMgr;

class Flicker {
public:
    int mWait;           // ticks until the next burst
    int mBurstLeft;      // ticks left of the burst
    bool mOff;           // the sign is dark in this tick
    SoundMgr* mSoundMgr; // not owned; none plays no sound
    float mPan;
    bool mMute;
    int mBurstLength;
    int mMinInterval;
    int mIntervalRange;
    float mVolume;

    Flicker();

    void SetParams(int burstLength, int minInterval, int intervalRange);
    void SetSoundMgr(SoundMgr* soundMgr, float pan);
    // The first burst comes after a random wait below range (below 1: the
    // interval range).
    void InitNextFlickerTimeToRand(int range);
    // One tick; true when the sign went dark or lit. While the application
    // is not active the sign stays lit and no burst is pending. The
    // application is the running one when null.
    bool Update(PlixAppBase* app = nullptr);
};

} // namespace Plix
