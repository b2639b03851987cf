#include "rules/LevelParserTrophyInfo.h"

#include "rules/LevelParser.h"
#include "rules/LevelSettings.h"

namespace Plix {

int LevelParserTrophyInfo::GetStageFirstLevel(int stage)
{
    return mParser != nullptr ? mParser->GetLevelNumForStage(stage) : -1;
}

int LevelParserTrophyInfo::GetMedalForScore(int level, int score)
{
    // The list's own lookup clamps the number; a missing level has no medal.
    if (mParser == nullptr || level < 0 || level >= mParser->GetNumLevels())
        return -1;
    LevelSettings* settings = mParser->GetLevelByIndex(level);
    return settings != nullptr ? settings->GetMedalForScore(score) : -1;
}

} // namespace Plix
