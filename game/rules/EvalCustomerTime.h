// A chance node whose leaves set a customer's patience and mood:
// "time wait stars decwait".
#pragma once

#include "game/rules/EvalChance.h"

namespace Plix {

class CustomerOrder;

class EvalCustomerTime : public EvalChance {
public:
    EvalCustomerTime() : params{1000.0f, 1000.0f, 1000.0f, 1000.0f}, numParams(0), target(nullptr) {}
    void EvalSelf() override;
    void EvalChild(EvalChance* child) override;
    void Eval(CustomerOrder* customer);

    float params[4];
    int32_t numParams;
    CustomerOrder* target;
};

} // namespace Plix
