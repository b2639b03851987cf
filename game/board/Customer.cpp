#include "game/board/Customer.h"

namespace Plix {

Customer::Customer() : mBoard(nullptr), mAngerCounter(0), mHilite(false) {}

Customer::Customer(const CustomerOrder& order)
    : CustomerOrder(order), mBoard(nullptr), mAngerCounter(0), mHilite(false)
{}

Customer::~Customer() {}

} // namespace Plix
