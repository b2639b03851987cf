/*
 * Applies a chance-chosen patience and star count to one customer order; Eval records the
 * customer, and EvalChild hands that same customer to each time child, so the reached leaf sets
 * it.
 */
#include "game/rules/EvalCustomerTime.h"

#include "game/rules/CustomerOrder.h"

namespace Plix {

void EvalCustomerTime::EvalSelf()
{
    // Only a node with exactly three parameters acts: params[0] and params[2] set the anger time,
    // params[1] the stars.
    if (numParams != 3 || target == nullptr)
        return;
    target->SetAngerTime(static_cast<int>(params[0]), static_cast<int>(params[2]));
    target->SetNumStars(static_cast<int>(params[1]));
}

void EvalCustomerTime::EvalChild(EvalChance* child)
{
    EvalCustomerTime* timeChild = dynamic_cast<EvalCustomerTime*>(child);
    if (timeChild != nullptr)
        timeChild->target = target;
    child->Eval();
}

void EvalCustomerTime::Eval(CustomerOrder* customer)
{
    target = customer;
    EvalChance::Eval();
}

} // namespace Plix
