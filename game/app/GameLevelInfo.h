// What the trophies need to know of the level list of the normal career:
// where the challenge and relax stages start and the medal a score earns.
#pragma once

#include "game/rules/TrophyLevelInfo.h"

namespace Plix {

class LevelParser;

class GameLevelInfo : public TrophyLevelInfo {
public:
    explicit GameLevelInfo(LevelParser* levels) : mLevels(levels) {}

    int GetStageFirstLevel(int stage) override;
    int GetMedalForScore(int level, int score) override;

    LevelParser* mLevels; // not owned
};

} // namespace Plix
