// A guest at the counter. A customer is a station: the board updates and
// draws it with the others and asks it whether a held item may be dropped on
// it. It holds its order as lines, walks in, waits while its patience runs
// through five thresholds, grows annoyed and angry, and is served (paying the
// price of its order and a tip) or walks out.
#pragma once

#include "framework/foundation/RefCount.h"
#include "framework/foundation/Vector.h"
#include "game/board/Station.h"
#include "game/items/Item.h"

#include <list>
#include <memory>
#include <vector>

namespace Plix {

class AnimInfo;
class AvailableItems;
class Board;
class CustomerAnim;
class CustomerOrder;
class EvalCustomer;
class Graphics;

// The customer kinds.
enum CustomerKind {
    CUSTOMER_ALIEN = 0,
    CUSTOMER_STANDARD = 9,
    CUSTOMER_SUMO = 13,
    CUSTOMER_OLDCHAP = 15,
    CUSTOMER_MIMIC = 16,
    CUSTOMER_ANNOYING = 18,
    CUSTOMER_NINJA = 19,
    CUSTOMER_DOGBAG = 20,
    CUSTOMER_SHIRTED = 21,
    CUSTOMER_KIND_COUNT = 22
};

class Customer : public Station {
public:
    // An item flying into the order bubble after a right click.
    struct ItemFly {
        SmartPtr<Item> mItem;
        float mFromX = 0, mFromY = 0; // board coordinates
        float mToX = 0, mToY = 0;     // relative to the customer
        int mTicks = 10;
    };

    // One line of an order.
    struct ItemInfo {
        int mCount = 1;
        int mDelivered = 0;
        bool mRobotReserved = false;
        SmartPtr<Item> mItem;
        std::list<ItemFly> mFlies;
        bool mShow = true;
        bool mSeparate = false;
        bool mRequired = true;
        bool mForced = false; // the line holds the newly chosen menu item
        int mHideTimer = 0;

        // Units still to deliver (a robot-reserved unit counts as delivered).
        int UnitsOpen() const { return mCount - mDelivered - (mRobotReserved ? 1 : 0); }
        bool IsOpen() const { return UnitsOpen() > 0; }
        TRect<int> ElementGetBounds() const;
        TRect<int> ElementGetBoundsMinusFlair() const;
        PlixVector2 ElementGetPosDelta() const;
        void ElementSetUpperLeftCorner(int x, int y);
        void SetPos(float x, float y);
    };

    Customer();
    ~Customer() override;

    // Builds a customer from an order the level rules drew.
    static SmartPtr<Customer> FromOrder(const CustomerOrder& order);

    // ---- Order building ----
    void AddItem(Item* item, bool force);
    void AddToItemInfo(std::vector<ItemInfo>& lines, Item* item, bool force, bool checkRestricted);
    void AddRestrictedForceItem(std::vector<ItemInfo>& lines, Item* item);
    void DoAddRestrictedForceItem(std::vector<ItemInfo>& lines);
    // True when the item is barred by the order's categories (else marks it).
    bool CheckAddRestricted(Item* item);
    void ResetRestrictionFlags();
    void RemoveRestrictions();
    void SetAngerTime(int total, int itemDec);
    void SetNumStars(int n) { mNumStars = n; }
    void CopyOrderFrom(Customer* other);
    int GetNumUniqueItems(int second) const;
    Item* GetItemByIndex(int index, int second) const;
    int GetNumDupsByIndex(int index, int second) const;
    int GetNumItemsLeft(bool withSecond) const;
    bool IsForcedByIndex(int index, int second) const;

    // ---- Board life ----
    void InitLevel(Board* board) override;
    void AddedToBoard(Board* board);
    void RemovedFromBoard();
    void Update() override;
    void SetPos(int x, int y) override;
    void MoveTo(int x, int y);
    int GetCenterX() const { return mX; }
    int GetCenterY() const;
    int GetAlpha() const;
    int GetImageId() const { return mCustomerId + 311; }
    int GetImageNumForMiniDisp() const;
    bool GotBiscuit() const { return mGotExtra; }
    int GetMinPatience() const;
    bool IsGettingAnnoyed() const;
    void CheckAnnoyed();
    bool IsAnnoyed(bool any) const;
    int GetAngryAnimStartTime(bool annoyed) const { return annoyed ? mAngryStart * 3 / 4 : mAngryStart; }
    void StopLeaving();
    void SetAllHappy(const PlixVector2& pos);
    void DoIndiHappyPowerup(bool flag);
    bool IsAbleToFillOrderFromAvailableItems(AvailableItems& items);
    bool GetAvailableItemsForRobot(AvailableItems& items);
    bool CheckExtraItems(AvailableItems& items);
    void CalcPatienceLevels();
    void DoDogTreatComplete();
    bool IsWalkingIn() const { return mWalkTimer > 0 && mLeaveTimer < 1; }
    bool IsLeaving() const { return mLeaveTimer >= 1; }

    // ---- Delivery, pay and tip ----
    bool CheckDrop(Item* item, float& dist) override;
    bool DropItem(Item* item, bool testOnly, SmartPtr<Item>* out) override;
    SmartPtr<Item> GrabItem(int /*x*/, int /*y*/, bool /*testOnly*/) override { return SmartPtr<Item>(); }
    bool CheckHiliteForClick(int /*x*/, int /*y*/) override { return false; }
    bool CheckClick(int /*x*/, int /*y*/) override { return false; }
    bool IsPartOfOrder(Item* item);
    bool CompletePartOfOrder(Item* item, bool testOnly);
    void CompleteItem(ItemInfo& line, Item* item, bool rightClick);
    bool AllComplete(int delay);
    void DoAllComplete(int delay);
    void CheckFinishOrderTolerance();
    int CalcTipPoints() const;
    int GetPriceOfAllItems();
    static int GetPriceOfAllItems(std::vector<ItemInfo>& lines);
    void DecWaitTime(int ticks);
    bool CheckRobotDrop(Item* robot, bool testOnly);
    bool CheckSamplerDrop(Item* tray, bool testOnly, SmartPtr<Item>* out);
    bool DoPacifyDrop(Item* item, bool testOnly, bool rightClick);
    void FinishPacifyDrop();
    bool StartSingleRobotComplete(bool testOnly);
    void CompleteAllItems();
    void CheckErrorFlash(Item* item, bool flash);
    void DoFly(ItemInfo& line, Item* item);
    // Tip percentage for service points 1..5.
    static int GetTipPercent(int points);

    // ---- Drawing and animation (CustomerDraw.cpp) ----
    void Draw(Graphics* g) override;
    void DrawOrder(Graphics* g);
    // The result after paying as a text (the "Localize" property): the
    // service line of these points word-wrapped over a row of stars.
    void DrawLocalizedResult(Graphics* g, int points, int drawnY);
    void DrawStarBar(Graphics* g);
    void ArrangeItems();
    void DoArrangeItems();
    void CalcAnimInfo();
    void DebugArrange() override;
    PlixVector2 GetHeadPos(bool drawn) const;
    void PopulateHeartList(int delay);
    void DeleteAnims();
    // The figure's cel now, the tint (green and blue) and the shake applied.
    int GetFigureCel(int* tint) const;
    static void GetImageOffset(int kind, int& dx, int& dy);
    // Debug report: for each customer kind's figure picture, the cel height
    // the figure needs, the rows left unused and the pixels they cost, one
    // line a kind, in "_customers.txt" of the working folder. False when the
    // file cannot be written.
    static bool WriteCustomerImageHeights();
    static int GetAngryLeaveAnimFrame(int kind);

    Board* mBoard;
    std::vector<ItemInfo> mItems;
    std::vector<ItemInfo> mNextItems;
    int mNextOrderTimer;
    int mNextOrderDelay;
    int mWalkTimer;
    int mLeaveTimer;
    int mLeaveDelay;
    int mStartWait;
    int mWait;
    int mAge;
    int mRandPhase;
    int mAngryTimer;
    int mHappyTimer;
    int mHappyDelay;
    int mAngryStart;
    int mTreatTimer;
    int mMinWait;
    bool mNeverLeave;
    bool mRelax;
    bool mChallenge;
    bool mPatienceRuns;
    bool mOnBoard;
    int mShakeX;
    int mShakeY;
    bool mRemove;
    int mPrice;
    int mTip;
    int mTipPoints;
    // The board took the price and the tip into the level's money; a lesson's
    // customer is served without pay.
    bool mPaid;
    int mPriceCache;
    int mCustomerId;
    bool mRobotServing;
    bool mRobotFillAll;
    bool mComplete;
    bool mArrived;
    SmartPtr<Item> mShirtItem;
    bool mNeedsShirt;
    bool mGotExtra;
    int mPatience[5];
    int mItemDec;
    int mNumStars;
    int mAnnoyedTime;
    PlixVector2 mMoveFrom;
    PlixVector2 mMoveTo;
    int mMoveTimer;
    PlixVector2 mHappyPos;
    int mAllHappyTimer;
    bool mHas[5];
    bool mRestrict[4];
    EvalCustomer* mDefinition;
    // The figure's animation sets and the DogBag's extra figure.
    enum { ANIM_HAPPY, ANIM_ANGRY, ANIM_IDLE, ANIM_READING, ANIM_ANGRY_TRANS, ANIM_SET_COUNT };
    std::unique_ptr<AnimInfo> mAnims[ANIM_SET_COUNT];
    std::unique_ptr<CustomerAnim> mExtraFigure;
};

} // namespace Plix
