#include "game/rules/EvalPickNum.h"

namespace Plix {

int32_t EvalPickNum::mResult = 1;

// Resetting first makes an evaluation that reaches no number leaf return 1.
int EvalPickNum::DoEval()
{
    mResult = 1;
    Eval();
    return mResult;
}

} // namespace Plix
