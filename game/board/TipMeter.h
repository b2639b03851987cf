// The tip meter as the level rules and the tutorial drive it.
#pragma once

#include "game/board/Station.h"
#include "game/items/Item.h"

namespace Plix {

class LevelSettings;

class TipMeter : public Station {
public:
    TipMeter() : mActive(false), mActivateDelay(0), mFull(1000), mDec(5), mTutorialFull(false) {}
    ~TipMeter() override {}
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

    void SetIs20(bool is20) { mIs20 = is20; }
    // The board's tip of a served customer.
    void AddTip(int tip) { mTips += tip; }
    float GetPercentFull() const { return mPercentFull; }
    void SetPercentFull(float full) { mPercentFull = full; }
    // The robot serves one item of the customer (or tells whether it could).
    bool DoSingleItemComplete(Item* /*robot*/, bool /*testOnly*/) { return false; }
    // The robot fills a customer's whole order.
    bool FillOrder(class Customer* /*customer*/, Item* /*robot*/, bool /*testOnly*/) { return false; }

    bool mIs20 = false;
    int mTips = 0;
    float mPercentFull = 0.0f;
    bool mActive;
    int mActivateDelay;
    int mFull;
    int mDec;
    bool mTutorialFull;
};

} // namespace Plix
