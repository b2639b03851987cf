// Fuzzes the level-list reader: the input is a level list. After a parse,
// every level and stage lookup is read back. Inputs with include directives
// are skipped.
#include "FuzzScratchFile.h"
#include "RulesFuzzEnv.h"
#include "game/rules/LevelParser.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Plix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (SkipRulesFuzzInput(data, size))
        return 0;

    LevelParser parser;
    bool ok = parser.ParseLevels(WriteFuzzScratchFile(data, size));
    if (!ok && parser.GetError().empty())
        abort(); // a failed parse always explains itself
    long sum = 0;
    for (int i = -1; i <= parser.GetNumLevels(); ++i) {
        LevelSettings* s = parser.GetLevelByIndex(i);
        if (s != nullptr)
            sum += s->mLevelNum + s->mStage + s->GetMedalForScore(s->mEarningGoal) + static_cast<long>(s->mName.size());
        int stage = 0;
        int inStage = 0;
        if (parser.GetStageAndLevelFromLevelNum(i, stage, inStage))
            sum += stage + inStage;
        sum += parser.GetLevelNumForStage(i);
    }
    LevelParser other;
    parser.CopyLocationAttribTo(&other);
    return sum == 0x7FFFFFFF ? 1 : 0;
}
