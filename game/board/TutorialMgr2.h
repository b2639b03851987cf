// The scripted tutorials of the play field. Each board owns one manager.
// At level start it picks at most one tutorial from the menu item the
// player has just unlocked and walks its script of states: each state shows
// a speech bubble, limits what the player may grab, drop, click or deliver,
// puts prepared items on the belt, adds scripted customers, and waits for one
// notification of the board to move on.
#pragma once

#include "game/effects/BubbleText.h"
#include "game/board/Customer.h"
#include "game/items/ItemType.h"

#include <list>
#include <string>

namespace Plix {

class Board;
class Graphics;
class Item;
class FlipwickProfile;
class Station;

enum TutorialFlag : uint32_t {
    TUTORIAL_NONE = 0,
    TUTORIAL_FIRST_LEVEL = 1,
    TUTORIAL_MACHINE = 2,
    TUTORIAL_TIPMETER = 64,
    TUTORIAL_SAMPLES = 128,
    TUTORIAL_RIGHT_CLICK = 256,
    TUTORIAL_GRILL = 512,
    TUTORIAL_TOASTER = 1024,
    TUTORIAL_TIPMETER_BONUS = 2048,
    // Not a lesson: the introduction of the challenge and relax modes was shown
    // (4096 is the item choice dialog's hint).
    TUTORIAL_MODE_INTRO = 8192
};

typedef int StateType;

class TutorialMgr2 {
public:
    static constexpr int STATE_END = 83;

    // A bubble's text and placement, from the string table (an empty text
    // shows no bubble).
    struct BubbleSpec {
        std::string text;
        int x = 0;
        int y = 0;
        int width = 200;
        int xAnchor = 0;
        int yAnchor = 0;
        int rx = 0;
        int ry = 0;
    };
    // The string id that stands for `strId` in `variant` (>= 1: the entry named
    // "<name>_alt<variant>" among those after it whose names begin with its
    // name; else, or when there is none, `strId` itself).
    static int TextIdForVariant(int strId, int variant);
    // The bubble of a string id in a variant, from the string table: its text
    // and its parameters "x", "y", "width", "xanchor", "yanchor", "rx", "ry".
    static BubbleSpec BubbleTextOf(int strId, int variant);
    // Lays `bubble` out for `spec`: its text, size and corner. Where the
    // bubble shows the right mouse button, its text keeps clear of the
    // picture's columns; the picture's top left in the bubble comes back
    // (x 0 and y 0 when the bubble shows none).
    static void LayOutBubble(BubbleText& bubble, const BubbleSpec& spec, int* mouseX, int* mouseY);

    explicit TutorialMgr2(Board* board);
    virtual ~TutorialMgr2();
    TutorialMgr2(const TutorialMgr2&) = delete;
    TutorialMgr2& operator=(const TutorialMgr2&) = delete;

    void InitLevel();
    void BeginTutorial(uint32_t flag);
    void TestTutorial(int which);
    void SetState(StateType s, bool refresh = false);
    void IncState();
    void Update();
    void Draw(Graphics* g);
    void StringsReloaded();
    void Clear();
    void EndTutorial();
    bool IsActive() const { return mState != 0; }
    void ReparseModVal() { SetState(mState, true); }
    bool CheckDudiziZudBanner();

    void NotifyDragItemChange();
    void NotifyItemDelivered(Item* item, bool flag);
    void NotifyItemGone(Item* item);
    void NotifyBeginFill();
    void NotifyEndFill();
    void NotifyCustomerLeft();
    void NotifyDudiziZudBack();

    bool AllowGrabItem(Station* station, Item* item) const;
    bool AllowDropItem(Station* station, Item* item) const;
    bool AllowClick(Station* station);
    bool AllowRightClickDeliver() const { return mPendingState == 0 && mAllowRightClickDeliver; }
    bool AllowNonRightClick() const { return mPendingState == 0 && mAllowNonRightClick; }
    bool IsAllowedBeltPickup(ItemType type) const;
    bool AllowRobotHilite() const { return mState == 0 || mAllowRobotHilite; }

    Board* mBoard;
    FlipwickProfile* mProfile;
    std::list<SmartPtr<Customer>> mPendingCustomers;
    int mCustomerDelay;
    bool mMachineVariant;
    int mForcedMachine; // the machine test switch: 0 off, 1 cola, 2 fries
    ItemType mContainerType;
    ItemType mProductType;
    std::string mMachineId;
    int mBannerStrId;
    int mRightMouseX;
    int mRightMouseY;
    int mDeliverCount;
    bool mRestoreTipMeter;
    int mDialogTitleStrId;
    int mDialogTextStrId;
    int mDialogFlag;
    int mVariant;
    ItemType mRawType;
    ItemType mCookedType;
    std::string mGrabId;
    std::string mGrabId2;
    std::string mDropId;
    std::string mDropId2;
    std::string mDropId3;
    std::string mClickId;
    bool mAllowRightClickDeliver;
    bool mAllowNonRightClick;
    bool mAdvanceOnPickUp;
    bool mAdvanceOnPutDown;
    bool mAdvanceOnDeliver;
    bool mAdvanceOnItemGone;
    bool mAdvanceOnClick;
    bool mAllowBeltEmpty;
    bool mAllowRobotHilite;
    int mIncStateDelay;
    ItemType mBeltType;
    uint32_t mTutorialFlag;
    StateType mState;
    StateType mPendingState;
    int mPendingDelay;
    std::string mBlinkId;
    int mBlinkDelay;
    int mBubbleStrId; // text id of the current bubble, -1 none
    SmartPtr<BubbleText> mBubble;
    std::list<SmartPtr<BubbleText>> mExitingBubbles;

private:
    void EnterState(StateType s, bool refresh);
    void SetPending(StateType s, int delay);
    void DoAttentionBlink(const std::string& id, int delay);
    void DoIntroDialog(int text, int title, int flag);
    // The stored lesson dialog through the application (`again` after the
    // texts were reloaded).
    void ShowIntroDialog(bool again);
    void AddCustomer(std::initializer_list<Item*> items, int delay);
    void AddItem(Item* item);
    void AddItemType(ItemType type);
    void AddIngredientsOf(Item* item);
    void PauseMachine();
    void SeatPendingCustomers();
    void ExitBubble();
    void InitText(int strId);
    void BubbleIntro(int delay);
    void WhiteText();
    bool HeldIsComplexWithParts(int minParts, int exactParts) const;
    int StartDelay() const;
};

TutorialMgr2* GetTutorialMgr2();
bool IsTutorialActive();

} // namespace Plix
