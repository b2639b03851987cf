// The play field as the item, effect and level-rule code sees it: the
// running level's state, its customers, counter places, stations, belt
// machine and tip meter. The play field's own class grows here; the code
// outside it depends only on what is declared below.
#pragma once

#include "board/Customer.h"
#include "board/CustomerSlot.h"
#include "board/RezeriTron.h"
#include "board/Station.h"
#include "board/TipMeter.h"
#include "board/TreatStation.h"

#include <memory>
#include <string>
#include <vector>

namespace Plix {

class FlipwickProfile;
class TutorialMgr2;

class Board {
public:
    Board();
    virtual ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    bool IsPaused() const { return mPaused; }
    // The game mode of the running level's settings (2 is relax).
    int GetGameMode() const { return mGameMode; }

    FlipwickProfile* GetCurProfile() const { return mProfile; }
    // Makes `count` empty customer places (the old ones go).
    void GenerateCustomerSlots(int count);
    Station* GetStationById(const std::string& id) const;
    // Clears power-ups whose time ran out (before more customers are drawn).
    virtual void ResetExpiredPowerups() {}
    // Seats a customer in the first empty place; false when none is empty.
    bool SeatCustomer(Customer* customer);
    void DebugClearCustomers();
    void DebugClearItems();
    TutorialMgr2* GetTutorialMgr() const { return mTutorial.get(); }
    void SetTutorialMgr(std::unique_ptr<TutorialMgr2> tutorial);

    bool mPaused;
    int mGameMode;
    bool mSetUp;           // the level is set up; the tutorial waits until then
    int mLevelTime;        // ticks since the level began
    int mNextCustomerTime; // level time of the next arrival
    FlipwickProfile* mProfile;
    SmartPtr<Item> mHeldItem;
    std::vector<SmartPtr<Customer>> mCustomerQueue; // customers still to come
    int mNumCustomersGenerated;
    std::vector<SmartPtr<CustomerSlot>> mSlots;
    std::vector<SmartPtr<Station>> mStations;
    TipMeter* mTipMeter;
    RezeriTron* mRezeriTron;
    TreatStation* mTreatStation;

private:
    std::unique_ptr<TutorialMgr2> mTutorial;
};

// The application's current board, null when no level is shown.
Board* GetCurBoard();
void SetCurBoard(Board* board);

} // namespace Plix
