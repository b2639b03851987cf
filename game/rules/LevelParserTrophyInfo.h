// The trophy rules' view of a level list: the first level of a stage and the
// medal a result earns on a level, answered from a LevelParser. The
// application makes one over its main level list for its TrophyMgr.
#pragma once

#include "rules/TrophyLevelInfo.h"

namespace Plix {

class LevelParser;

class LevelParserTrophyInfo : public TrophyLevelInfo {
public:
    LevelParser* mParser; // not owned

public:
    explicit LevelParserTrophyInfo(LevelParser* parser) : mParser(parser) {}

    int GetStageFirstLevel(int stage) override;
    // -1 for a level the list does not have.
    int GetMedalForScore(int level, int score) override;
};

} // namespace Plix
