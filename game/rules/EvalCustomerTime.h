// A chance node whose leaves set a customer's patience and mood:
// "time wait stars decwait".
#pragma once

#include "rules/EvalChance.h"

namespace Plix {

class Customer;

class EvalCustomerTime : public EvalChance {
public:
    EvalCustomerTime() : params{1000.0f, 1000.0f, 1000.0f, 1000.0f}, numParams(0), target(nullptr) {}
    void EvalSelf() override;
    void EvalChild(EvalChance* child) override;
    void Eval(Customer* customer);

    float params[4];
    int32_t numParams;
    Customer* target;
};

} // namespace Plix
