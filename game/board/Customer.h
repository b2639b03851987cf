// A customer at the counter: the order the level rules drew for it, and its
// place on the play field.
#pragma once

#include "game/rules/CustomerOrder.h"

namespace Plix {

class Board;

class Customer : public CustomerOrder {
public:
    Customer();
    explicit Customer(const CustomerOrder& order);
    ~Customer() override;
    Customer(const Customer&) = delete;
    Customer& operator=(const Customer&) = delete;

    // Attaches the customer to a play field.
    virtual void InitLevel(Board* board) { mBoard = board; }

    Board* mBoard;
    int mAngerCounter;
    bool mHilite;
};

} // namespace Plix
