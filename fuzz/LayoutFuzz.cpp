// Fuzzes the layout reader: the input is a restaurant layout. After a parse,
// every station is looked up by its id. Inputs with include directives are
// skipped.
#include "FuzzScratchFile.h"
#include "RulesFuzzEnv.h"
#include "game/board/Board.h"
#include "game/board/LayoutParser.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Plix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (SkipRulesFuzzInput(data, size))
        return 0;

    Board board;
    LayoutParser layout(&board);
    layout.SetActiveId("Everything");
    layout.mActiveSet.insert("workstation");
    bool ok = layout.Parse(WriteFuzzScratchFile(data, size));
    if (!ok && layout.GetError().empty())
        abort();
    long sum = 0;
    for (const SmartPtr<Station>& station : layout.mStations)
        if (layout.GetStationById(station->mId) != nullptr)
            sum += station->mMachineType + station->mGenItemType;
    return sum == 0x7FFFFFFF ? 1 : 0;
}
