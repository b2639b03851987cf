// The play field as the item, effect and level-rule code sees it: the
// running level's state, its customers, counter places, stations, belt
// machine and tip meter. The play field's own class grows here; the code
// outside it depends only on what is declared below.
#pragma once

#include "game/board/Customer.h"
#include "game/board/CustomerSlot.h"
#include "game/board/RezeriTron.h"
#include "game/board/Station.h"
#include "game/board/TipMeter.h"
#include "game/board/TreatStation.h"
#include "game/rules/LevelBoard.h"

#include <memory>
#include <string>
#include <vector>

namespace Plix {

class FlipwickProfile;
class LevelSettings;
class TutorialMgr2;

class Board : public LevelBoard {
public:
    Board();
    virtual ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    bool IsPaused() const { return mPaused; }
    // The game mode of the running level's settings (2 is relax).
    int GetGameMode() const { return mGameMode; }

    // What the level set-up asks of the board.
    FlipwickProfile* GetCurProfile() const override { return mProfile; }
    // Makes `count` empty customer places (the old ones go).
    void GenerateCustomerSlots(int count, int waitMin) override;
    bool LoadLayout(const std::string& path, const std::string& activeId,
                    const std::set<std::string, StringLessNoCase>& activeSet, std::string* error) override;
    std::set<int> GetMachineTypes() const override;
    bool BlinkNewMachine(const std::string& stationId) override;
    void QueueCustomers(const std::vector<SmartPtr<CustomerOrder>>& orders, bool append) override;
    void InitTipMeter(const LevelSettings& settings) override;

    Station* GetStationById(const std::string& id) const;
    // Clears power-ups whose time ran out (before more customers are drawn).
    void ResetExpiredPowerups() override {}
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
