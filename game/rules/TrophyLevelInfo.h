// What the trophy rules ask of the game's main level list: where the
// challenge and relax stages begin and which medal a result earns on a
// level. The application hands the trophy manager an object that answers
// from its level parser.
#pragma once

namespace Plix {

class TrophyLevelInfo {
public:
    virtual ~TrophyLevelInfo() {}
    // The first level number of a stage (12 challenge, 13 relax); -1 when
    // there is no such stage.
    virtual int GetStageFirstLevel(int stage) = 0;
    // 2 gold, 1 silver, 0 bronze, -1 none (also for a missing level).
    virtual int GetMedalForScore(int level, int score) = 0;
};

} // namespace Plix
