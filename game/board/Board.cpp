#include "board/Board.h"

#include "foundation/Common.h"
#include "rules/TutorialMgr2.h"

namespace Plix {

int CustomerSlot::mWaitMin = 300;

namespace {
Board* gCurBoard = nullptr;
}

Board* GetCurBoard()
{
    return gCurBoard;
}

void SetCurBoard(Board* board)
{
    gCurBoard = board;
}

Board::Board()
    : mPaused(false), mGameMode(0), mSetUp(true), mLevelTime(0), mNextCustomerTime(0), mProfile(nullptr),
      mNumCustomersGenerated(0), mTipMeter(nullptr), mRezeriTron(nullptr), mTreatStation(nullptr)
{}

Board::~Board()
{
    if (gCurBoard == this)
        gCurBoard = nullptr;
}

void Board::SetTutorialMgr(std::unique_ptr<TutorialMgr2> tutorial)
{
    mTutorial = std::move(tutorial);
}

void Board::GenerateCustomerSlots(int count)
{
    mSlots.clear();
    for (int i = 0; i < count && i < 100; ++i)
        mSlots.push_back(SmartPtr<CustomerSlot>(new CustomerSlot()));
}

Station* Board::GetStationById(const std::string& id) const
{
    for (const SmartPtr<Station>& station : mStations)
        if (stricmp(station->mId.c_str(), id.c_str()) == 0)
            return station.get();
    return nullptr;
}

bool Board::SeatCustomer(Customer* customer)
{
    for (SmartPtr<CustomerSlot>& slot : mSlots) {
        if (slot->IsEmpty()) {
            slot->AddCustomer(customer);
            customer->InitLevel(this);
            return true;
        }
    }
    return false;
}

void Board::DebugClearCustomers()
{
    for (SmartPtr<CustomerSlot>& slot : mSlots)
        slot->mCustomer = SmartPtr<Customer>();
}

void Board::DebugClearItems()
{
    if (mRezeriTron != nullptr)
        mRezeriTron->ClearItems();
}

} // namespace Plix
