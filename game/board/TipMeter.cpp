#include "game/board/TipMeter.h"

#include "game/rules/LevelSettings.h"

namespace Plix {

void TipMeter::InitFromLevelSettings(const LevelSettings* settings)
{
    if (settings == nullptr)
        return;
    mFull = settings->mTipMeterFull;
    mDec = settings->mTipMeterDec;
}

} // namespace Plix
