/*
 * The board's level set-up operations: counter places, the station layout, the customer queue and
 * the tip meter. It also holds the current-board global and the debug clears. SetCurBoard sets
 * gCurBoard, and the destructor clears it when it still points at the board being destroyed.
 */
#include "game/board/Board.h"

#include "framework/foundation/Common.h"
#include "game/board/LayoutParser.h"
#include "game/board/TutorialMgr2.h"

namespace Plix {

// One wait minimum shared by all counter places; GenerateCustomerSlots overwrites it.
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

void Board::GenerateCustomerSlots(int count, int waitMin)
{
    // The wait minimum is set before the places are rebuilt. At most 100 places are made, and a
    // count of 0 or less leaves none.
    CustomerSlot::mWaitMin = waitMin;
    mSlots.clear();
    for (int i = 0; i < count && i < 100; ++i)
        mSlots.push_back(SmartPtr<CustomerSlot>(new CustomerSlot()));
}

Station* Board::GetStationById(const std::string& id) const
{
    // Ids match without regard to case. With duplicate ids, the first in layout order wins.
    for (const SmartPtr<Station>& station : mStations)
        if (stricmp(station->mId.c_str(), id.c_str()) == 0)
            return station.get();
    return nullptr;
}

bool Board::SeatCustomer(Customer* customer)
{
    for (SmartPtr<CustomerSlot>& slot : mSlots) {
        // Fills the first empty place, then initialises the customer for this board. When every
        // place is taken the customer is left untouched.
        if (slot->IsEmpty()) {
            slot->AddCustomer(customer);
            customer->InitLevel(this);
            return true;
        }
    }
    return false;
}

bool Board::LoadLayout(const std::string& path, const std::string& activeId,
                       const std::set<std::string, StringLessNoCase>& activeSet, std::string* error)
{
    LayoutParser layout(this);
    layout.SetActiveId(activeId);
    layout.mActiveSet = activeSet;
    // On failure the error is copied when a pointer is given, and the current stations stay as
    // they were.
    if (!layout.Parse(path)) {
        if (error != nullptr)
            *error = layout.GetError();
        return false;
    }
    // A successful parse replaces the whole station list.
    mStations = layout.mStations;
    return true;
}

std::set<int> Board::GetMachineTypes() const
{
    std::set<int> machines;
    // Type 0 counts as no machine. The set removes duplicates and keeps the types sorted.
    for (const SmartPtr<Station>& station : mStations)
        if (station->mMachineType != 0)
            machines.insert(station->mMachineType);
    return machines;
}

bool Board::BlinkNewMachine(const std::string& stationId)
{
    Station* station = GetStationById(stationId);
    if (station == nullptr)
        return false;
    // An unknown id marks nothing and returns false.
    station->mBlink = true;
    return true;
}

void Board::QueueCustomers(const std::vector<SmartPtr<CustomerOrder>>& orders, bool append)
{
    // Replacing the queue also restarts the generated count; appending keeps both.
    if (!append) {
        mCustomerQueue.clear();
        mNumCustomersGenerated = 0;
    }
    for (const SmartPtr<CustomerOrder>& order : orders) {
        // Each order is copied into a new customer, initialised for this board and queued in
        // order.
        SmartPtr<Customer> customer(new Customer(*order));
        customer->InitLevel(this);
        mCustomerQueue.push_back(customer);
    }
    mNumCustomersGenerated += static_cast<int>(orders.size());
}

void Board::InitTipMeter(const LevelSettings& settings)
{
    // A board without a tip meter ignores the settings.
    if (mTipMeter != nullptr)
        mTipMeter->InitFromLevelSettings(&settings);
}

void Board::DebugClearCustomers()
{
    // Empties each place's customer while keeping the places themselves.
    for (SmartPtr<CustomerSlot>& slot : mSlots)
        slot->mCustomer = SmartPtr<Customer>();
}

void Board::DebugClearItems()
{
    if (mRezeriTron != nullptr)
        mRezeriTron->ClearItems();
}

} // namespace Plix
