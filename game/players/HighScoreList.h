// One high-score table, highest score first. Only the first 10 lines are
// shown; a submit into a full table may leave 11.
#pragma once

#include "game/players/HighScoreInfo.h"
#include "framework/foundation/RefCount.h"

#include <algorithm>
#include <vector>

namespace Plix {

class DataSync;

class HighScoreList {
public:
    std::vector<SmartPtr<HighScoreInfo>> mEntries;
    int mMaxEntries;

public:
    HighScoreList();
    virtual ~HighScoreList();

    void Clear() { mEntries.clear(); }
    // The lines a table shows: the first mMaxEntries.
    int GetNumShown() const { return (int)std::min(mEntries.size(), (size_t)std::max(mMaxEntries, 0)); }
    // The new line for the caller to fill in, or null when refused. With a
    // profile id, a lower score than that player's line of the same expert
    // flag (and level, unless -1) is refused and an equal or higher one
    // takes its place; a new score goes after equal ones.
    HighScoreInfo* SubmitScore(int score, int profileId, int level, bool expert);
    // A long count (plus the vector marker above 50), then each line as a
    // shared object.
    void SyncState(DataSync& sync);
};

} // namespace Plix
