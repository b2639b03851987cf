// The play field: the full-screen widget on which one level (or one challenge
// or relax round) is played. It holds the level's settings, every station in
// layout order followed by the customers present, the counter places, the
// customers still to come and those done, the money and customer counts, the
// power-ups and the item in the player's hand. Its work is split by concern:
// set-up (BoardSetup.cpp), the tick (BoardTick.cpp), input (BoardInput.cpp),
// level end and score (BoardLevelEnd.cpp) and drawing (BoardDraw.cpp).
#pragma once

#include "framework/foundation/Common.h"
#include "framework/foundation/RefCount.h"
#include "framework/foundation/Vector.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/DialogListener.h"
#include "framework/widgets/Widget.h"
#include "game/board/Customer.h"
#include "game/board/CustomerSlot.h"
#include "game/board/Station.h"
#include "game/effects/UiFunctions.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemType.h"
#include "game/players/LevelStats.h"
#include "game/rules/ActiveLayout.h"
#include "game/rules/LevelBoard.h"
#include "game/rules/LevelSettings.h"

#include <deque>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Plix {

class AvailableItems;
class ButtonWidget;
class ConveyorBelt;
class FloatingText;
class FloatingTextMgr;
class FlipwickProfile;
class Image;
class LevelParser;
class LevelSettings;
class MemoryImage;
class ParticleMgr;
class RezeriTron;
class RobotItem;
class SoundMgr;
class TipMeter;
class TreatStation;
class TutorialMgr2;

// The play field's dialog ids.
enum BoardDialogId {
    BOARD_DIALOG_LEVELS = 0,
    BOARD_DIALOG_END_LEVEL = 1,
    BOARD_DIALOG_BEGIN_LEVEL = 3,
    BOARD_DIALOG_ITEM_CHOOSE = 6,
    BOARD_DIALOG_MODE_INTRO = 13,
    BOARD_DIALOG_CUSTOMER_INTRO = 14,
    BOARD_DIALOG_PARTICLES = 15,
    BOARD_DIALOG_TROPHY = 18
};

// The game modes of a level's settings.
enum BoardMode { BOARD_MODE_ADVENTURE = 0, BOARD_MODE_CHALLENGE = 1, BOARD_MODE_RELAX = 2, BOARD_MODE_TEST = 3 };

// Set by the board (beside gLevelTime, gLevelSettings, gDoNewMachineBlink and
// the room images, which the layers below declare): what the stations of the
// level share.
extern bool gHaveIceCream;
extern bool gHaveMilkShakeOrHotFudge;
extern PlixVector2 gMilkShakeTrans;
extern PlixVector2 gIceCreamTrans;
extern bool gDidRelaxMoneyPowerup;
extern int gDebugForceItem;
extern bool gDrawExtraInfo;

class Board : public Widget, public DialogListener, public ButtonListener, public LevelBoard {
public:
    Board();
    ~Board() override;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // ---- Set-up (BoardSetup.cpp) ----
    void InitButtons();
    // Starts the level of the current profile afresh.
    void Reset();
    // Closes the board's dialogs and starts afresh.
    void RestartLevel();
    // Makes n counter places in a row at y 460.
    void GenerateCustomerSlots(int n);
    void CalcEarningGoals();
    void CalcChallengeSettings();
    float GetPatienceMult() const;
    // The game mode of the level's settings (GameMode).
    int GetGameMode() const { return GetMode(); }
    void CalcCustomerTypes();
    void AddCustomer(Customer* customer);
    void RemoveCustomer(Customer* customer);
    void NotifyCustomerSlotFree();
    void CheckNoCustomersVisible();
    void StartNextRelaxRound();
    void StartNextChallengeRound();
    void CopyModeSettingsToProfile();
    void CopyModeSettingsFromProfile();
    void DoModeDialog();
    Station* GetStationById(const std::string& id) const;
    void GetAvailableItems(AvailableItems& items, bool withHeld);
    void GetAvailableItems(std::vector<Item*>& items, bool withHeld);
    void StopFillingSounds();
    void ReparseModVal();
    bool IsTutorial2Active() const;
    bool IsDragItem(Item* item) const { return item != nullptr && mDragItem.get() == item; }
    void MarkDirty() override;
    // Closes one open counter place for `ticks`.
    void CloseSlot(Customer* customer, int ticks);
    void DebugClearCustomers();
    void DebugClearItems();
    void DoCustomerDialog(int id);
    FloatingText* AddStandardText(const std::string& text, int x, int y, int size);
    TutorialMgr2* GetTutorialMgr() const { return mTutorialMgr.get(); }
    // Seats a customer in the first empty place (the scripted tutorial's
    // customers); false when every place is taken.
    bool SeatCustomer(Customer* customer);
    // The number of customers present of a kind (by image id).
    int CountCustomersPresent(int imageId) const;

    // What setting up a level asks of the board.
    FlipwickProfile* GetCurProfile() const override { return mProfile; }
    void GenerateCustomerSlots(int count, int waitMin) override;
    bool LoadLayout(const std::string& path, const std::string& activeId,
                    const std::set<std::string, StringLessNoCase>& activeSet, std::string* error) override;
    std::set<int> GetMachineTypes() const override;
    bool BlinkNewMachine(const std::string& stationId) override;
    void QueueCustomers(const std::vector<SmartPtr<CustomerOrder>>& orders, bool append) override;
    void ResetExpiredPowerups() override;
    void InitTipMeter(const LevelSettings& settings) override;

    // ---- The tick (BoardTick.cpp) ----
    void Update() override;
    void DoUpdate();
    bool IsPaused() const;
    void CheckAddNewCustomer();
    bool AllowAddCustomer() const;
    void CreatePowerups();
    void CheckExpirePowerups();
    void DoExpirePowerup(int kind);
    void ActivatePowerup(int kind, Customer* customer, Item* item, bool flag);
    void NotifyItemDelivered(Customer* customer, Item* item, int delay, bool rightClick);
    void SetSpeedMachine(bool on, const PlixVector2* from);
    void SetSpeedMachineBlink(int ticks);
    void UpdateScoreDisplay();
    void AddAnger(int anger);
    void CalcCursor();
    // The number of seated customers whose orders are not yet complete.
    int CountUnservedPresent() const;
    // The all-happy effect holds every customer's patience.
    bool IsPatienceFrozen() const { return mAllHappyTicks > 0; }

    // ---- Input (BoardInput.cpp) ----
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseMove(int x, int y) override;
    void MouseDrag(int x, int y) override;
    void MouseDown(int x, int y, int clickCount) override;
    void MouseUp(int x, int y) override;
    void LostFocus() override;
    void KeyChar(char c) override;
    void ButtonDepress(int id) override;
    void MoveItem(int x, int y);
    void SetDragItem(Item* item);
    void DragItemChanged();
    bool RemoveItem(Item* item, bool flag);
    void CalcHilite();
    bool GrabItem(int unused, int x, int y, bool testOnly);
    bool GrabItemSimple(int clickCount);
    bool GrabItemSimple(int clickCount, Station* station, Item* item);
    bool DropItem(int unused, int clickCount, bool testOnly);
    bool CheckClick(int n);
    bool CompleteDragItem(Item* item, bool testOnly);
    bool CheckRightClickDrop(Item* item, bool testOnly);
    void UpdateRightClickDrop();
    bool RobotRightClick(RobotItem* robot, bool testOnly);
    bool ReturnTreatTray();
    // The customer a right click with this item goes to, or null.
    Customer* FindRightClickCustomer(Item* item);
    Item* GetDragItem() const { return mDragItem.get(); }

    // ---- Level end and score (BoardLevelEnd.cpp) ----
    void IncScore(int amount);
    void IncFoodMoney(int amount);
    int GetScoreForDisplay() const;
    void ZeroRoundMoneyAmounts();
    void NotifyCustomerComplete(Customer* customer, int delay);
    void SetDudiziZudActivated();
    void CheckEndLevelConditions();
    void DoEndLevelDialog(bool forced);
    int GetAwardLevel() const;
    void FinishEndLevelDialog(bool yes);
    void DialogButtonDepress(int dialogId, int buttonId) override;
    void FinishBeginLevelDialog();
    void CheckShirtlessTutorial(bool& flag);
    void CheckDogBagTutorial(bool& flag);
    void WriteLevelStats() {}
    bool CheckDoTrophyDialog() { return false; }

    // ---- Drawing (BoardDraw.cpp) ----
    void Draw(Graphics* g) override;
    void CreateBackgroundImage();
    void DrawBackgroundImage(Graphics* g, bool blinkPass);
    void DrawSpecialBackground(Graphics* g);
    void DrawGoal(Graphics* g) { DrawGoal_Loc(g); }
    void DrawGoal_Loc(Graphics* g);
    void DrawExtraInfo(Graphics* g);
    void ToggleScrollingBackground();
    // The goal banner's scale at a tick of its run.
    static float GetGoalBannerScale(int ticks);
    // The x of a cloud image drawn with that offset and speed at time t.
    static int GetCloudX(int t, int offset, float speed, int imageWidth);

    // ---- Data ----
    FlipwickProfile* mProfile;
    std::unique_ptr<MemoryImage> mBackgroundImage;
    ButtonWidget* mMenuButton;
    LevelParser* mLevelParser;
    std::unique_ptr<LevelSettings> mLevelSettings;
    std::unique_ptr<TutorialMgr2> mTutorialMgr;
    std::unique_ptr<FloatingTextMgr> mFloatingTextMgr;
    std::unique_ptr<ParticleMgr> mParticleMgr;
    std::unique_ptr<SoundMgr> mSoundMgr;
    SmartPtr<ConveyorBelt> mConveyorBelt;
    SmartPtr<TipMeter> mTipMeter;
    SmartPtr<TreatStation> mTreatStation;
    SmartPtr<RezeriTron> mRezeriTron;
    std::vector<SmartPtr<Station>> mStations;
    std::vector<Station*> mOverlayStations;
    std::deque<SmartPtr<Customer>> mCustomersToCome;
    std::list<SmartPtr<Customer>> mCustomersDone;
    std::vector<CustomerSlot> mCustomerSlots;
    LevelStats mLevelStats;
    int mRestaurant;
    bool mEndlessMode;
    int mLevelNum;
    int mRound;
    int mChallengeTimer;
    int mEndWaitTicks;
    float mPatienceMult;
    int mGoalBannerTicks;
    int mPowerupLastTick[POWERUP_COUNT];
    bool mPowerupExpired[POWERUP_COUNT];
    int mCustomersLost;
    int mCustomersServed;
    int mCustomersInLevel;
    int mScore;
    int mDisplayScore;
    int mRoundScore;
    int mRoundServed;
    int mTickCount;
    int mFoodMoney;
    int mTipMoney;
    int mPowerupMoney;
    int mPointsTotal;
    bool mPaused;
    bool mActive;
    int mEarningGoal;
    int mExpertGoal;
    int mLevelTicks;
    int mFirstPowerupTick;
    int mCustomersPresent;
    int mCustomersAdded;
    int mCustomersWaiting;
    int mMoneyPowerupsGiven;
    std::string mLevelName;
    int mArrivalCountdown;
    int mAnnoyingCount;
    int mRightClickDeliveries;
    bool mUsedRobot;
    int mRobotStartRemaining;
    int mSpeedTicks;
    int mAllHappyTicks;
    SmartPtr<Item> mHiliteItem;
    SmartPtr<Station> mHiliteStation;
    SmartPtr<Item> mDragItem;
    int mDragOffsetX;
    int mDragOffsetY;
    PlixVector2 mRightClickFrom;
    SmartPtr<Station> mRightClickTarget;
    int mRightClickTicks;
    bool mHiliteForClick;
    bool mLevelWon;
    // The mouse position last seen over the board.
    int mMouseX;
    int mMouseY;
    bool mMouseOver;

private:
    int GetMode() const;
    bool IsInputBlocked() const;
};

// The application's current board, null when no level is shown.
Board* GetCurBoard();
void SetCurBoard(Board* board);

} // namespace Plix
