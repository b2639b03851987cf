// The tip meter as the level rules and the tutorial drive it.
#pragma once

namespace Plix {

class LevelSettings;

class TipMeter {
public:
    TipMeter() : mActive(false), mActivateDelay(0), mFull(1000), mDec(5), mTutorialFull(false) {}
    virtual ~TipMeter() {}
    TipMeter(const TipMeter&) = delete;
    TipMeter& operator=(const TipMeter&) = delete;

    void InitFromLevelSettings(const LevelSettings* settings);
    void DelayActivate(int ticks) { mActivateDelay = ticks; }
    void Activate(bool /*instant*/) { mActive = true; }
    // Switches off at once; reports whether the meter was on.
    bool ImmediateDeactivate()
    {
        bool was = mActive;
        mActive = false;
        return was;
    }

    bool mActive;
    int mActivateDelay;
    int mFull;
    int mDec;
    bool mTutorialFull;
};

} // namespace Plix
