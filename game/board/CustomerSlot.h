// One place at the counter where a customer stands: it takes customers in,
// removes them when they have walked out (counting the unserved as lost), can
// be closed for a while under a traffic cone, and on levels whose customers
// slide right shifts them along to free the first place.
#pragma once

#include "game/board/Customer.h"

namespace Plix {

class Board;
class Graphics;

class CustomerSlot {
public:
    CustomerSlot();
    virtual ~CustomerSlot() {}
    CustomerSlot(const CustomerSlot&) = default;
    CustomerSlot& operator=(const CustomerSlot&) = default;

    void Init(Board* board, int index, int x, int y);
    // Puts a customer here (null: the next one of the board's list).
    void AddCustomer(Customer* customer);
    void MoveCustomerHere(Customer* customer);
    void SlideCustomersOver();
    void Update();
    // Takes the customer away at once; nothing is counted.
    void RemoveCustomer();
    void SetClosedTime(int ticks);
    void ExpireCloseTime();
    bool HasUnfinishedCustomer() const;
    bool IsEmpty() const { return mCustomer.get() == nullptr; }
    bool IsClosed() const { return mClosedTime >= 1; }
    void DrawCustomer(Graphics* g);
    void DrawOrder(Graphics* g);
    void DrawBubbleBar(Graphics* g);

    Board* mBoard;
    SmartPtr<Customer> mCustomer;
    int mX;
    int mY;
    int mIndex;
    int mEmptyTicks;
    int mClosedTime;
    int mClosedTicks;

    // The least ticks between two arrivals.
    static int mWaitMin;
};

} // namespace Plix
