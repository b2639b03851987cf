// The tip meter and its helper robot. Tips fill the meter; when it is full
// a robot rises out of it. The player drops the robot on a customer: it
// flies around collecting what that customer still needs, completes the
// whole order and flies home, and the meter starts filling again. With the
// upgrade, a button on the meter sends the robot to serve one item to every
// waiting customer in turn.
#pragma once

#include "game/board/Station.h"
#include "game/items/RobotItem.h"

#include <list>

namespace Plix {

class Board;
class Customer;
class ImageInfo;
class LevelSettings;
class SoundInstance;

// Ticks the robot takes to rise out of the meter.
extern int RISE_TIME;

class TipMeter : public Station {
public:
    explicit TipMeter(Board* board);
    ~TipMeter() override;

    // ---- Station ----
    void Draw(Graphics* g) override;
    void Update() override;
    StationOutline* CreateOutline() override;
    void DoTranslateFromOldPos() override;
    void SetPos(int x, int y) override;
    bool NeedDrawOverlay() override { return mDeliverRobot.get() != nullptr; }
    void DrawOverlay(Graphics* g) override;
    bool CheckDrop(Item* item, float& dist) override;
    bool DropItem(Item* item, bool testOnly, SmartPtr<Item>* out) override;
    SmartPtr<Item> GrabItem(int x, int y, bool testOnly) override;
    SmartPtr<Item> GrabItem(Item* item) override;
    bool CheckClick(int x, int y) override;
    bool CheckHiliteForClick(int x, int y) override;

    // ---- Meter ----
    void InitFromLevelSettings(const LevelSettings* settings);
    void AddTip(int tip);
    void SetPercentFull(float p);
    void Activate(bool withRise);
    void DelayActivate(int ticks);
    void FinishActivate();
    void Deactivate();
    // Empties a meter whose robot is parked; whether the meter was full.
    bool ImmediateDeactivate();
    void DebugActivate();
    bool IsFullyRisen() const;
    bool IsFull() const { return mFill >= 1.0f; }
    float GetPercentFull() const { return mFill; }
    void SetDrawRobot(bool on) { mDrawRobot = on; }
    void SetIs20(bool on);
    void ReleaseFlyLoop();
    PlixVector2 GetRobotPos() const { return GetPermRobotPos(mIs20); }
    PlixVector2 GetPermRobotPos(bool is20) const;
    void SetRobotPos();
    bool CanClick(int x, int y);

    // ---- Robot ----
    // Sends the robot to serve the customer's whole order (or, with
    // fillNext, goes on to the next customer it serves).
    bool FillOrder(Customer* customer, Item* robot, bool fillNext);
    bool FillNextCustomerOrder();
    bool DoSingleItemComplete(Item* robot, bool testOnly);
    void ReturnRobot(RobotItem* robot);
    void PrunePowerupsFromDeliverItems(Customer* customer);
    bool IsRobotOut() const { return mDeliverRobot.get() != nullptr; }
    RobotItem* GetParkedRobot() const { return mRobot.get(); }

    Board* mBoard;
    float mTipsToFill;
    float mDrain;
    float mFill;
    float mShownFill;
    float mPendingFill;
    int mTicks;
    int mFullFlash;
    SmartPtr<RobotItem> mRobot;
    int mRise;
    int mRiseFlash;
    int mActivateDelay;
    int mIdleTicks;
    int mBeep;
    bool mSkipFlash;
    bool mFillNext;
    bool mDrawRobot;
    bool mIs20;
    bool mButtonHilite;
    int mClickCooldown;
    SmartPtr<RobotItem> mDeliverRobot;
    int mFlyTicks;
    int mFlyTotal;
    PlixVector2 mFlyStart;
    std::list<SmartPtr<Item>> mDeliverItems;
    SmartPtr<Customer> mTargetCustomer;

private:
    void UpdateDelivery();
    void EndLeg();
    bool CollectItemsFor(Customer* customer, bool firstTry);
    bool TutorialRunning() const;
    bool TimerBlinkOn() const { return mAttentionBlink >= 1 && (mAttentionBlink / 20) % 2 == 0; }

    SmartPtr<ImageInfo> mMeterImage;
    SmartPtr<ImageInfo> mRiseImage;
    SmartPtr<ImageInfo> mBlastImage;
    SoundInstance* mFlySound;
};

} // namespace Plix
