// One customer's place at the counter.
#pragma once

#include "game/board/Customer.h"

namespace Plix {

class CustomerSlot : public RefCount {
public:
    CustomerSlot() {}
    ~CustomerSlot() override {}
    CustomerSlot(const CustomerSlot&) = delete;
    CustomerSlot& operator=(const CustomerSlot&) = delete;

    void AddCustomer(Customer* customer) { mCustomer = customer; }
    bool IsEmpty() const { return mCustomer.get() == nullptr; }

    SmartPtr<Customer> mCustomer;
    // The least ticks between two customer arrivals.
    static int mWaitMin;
};

} // namespace Plix
