/*
 * Answers the trophy manager's level questions from the normal career's level list. It returns -1
 * when there is no list, when the level index is out of range, or when there are no settings for
 * that level.
 */
#include "game/app/GameLevelInfo.h"

#include "game/rules/LevelParser.h"
#include "game/rules/LevelSettings.h"

namespace Plix {

int GameLevelInfo::GetStageFirstLevel(int stage)
{
    return mLevels ? mLevels->GetLevelNumForStage(stage) : -1;
}

int GameLevelInfo::GetMedalForScore(int level, int score)
{
    if (!mLevels || level < 0 || level >= mLevels->GetNumLevels())
        return -1;
    LevelSettings* settings = mLevels->GetLevelByIndex(level);
    return settings ? settings->GetMedalForScore(score) : -1;
}

} // namespace Plix
