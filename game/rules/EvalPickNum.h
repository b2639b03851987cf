// A chance node whose leaves are numbers: the count of a pick node.
#pragma once

#include "game/rules/EvalChance.h"

namespace Plix {

class EvalPickNum : public EvalChance {
public:
    EvalPickNum() : value(1) {}
    void EvalSelf() override { mResult = value; }
    int DoEval();

    int32_t value;
    static int32_t mResult;
};

} // namespace Plix
