/*
 * Places scores into a table kept in descending order and reads or writes the table.
 */
#include "game/players/HighScoreList.h"

#include "framework/foundation/DataSync.h"

#include <algorithm>

namespace Plix {

HighScoreList::HighScoreList() : mMaxEntries(10) {}

HighScoreList::~HighScoreList() {}

HighScoreInfo* HighScoreList::SubmitScore(int score, int profileId, int level, bool expert)
{
    // Only the first line matching this player's id and expert flag (and level, when given) is
    // checked: a lower score is refused, otherwise that line is removed before the new one is
    // placed.
    if (profileId != -1) {
        for (auto it = mEntries.begin(); it != mEntries.end(); ++it) {
            HighScoreInfo* entry = it->get();
            if (entry->mProfileId != profileId || entry->mExpert != expert)
                continue;
            if (level != -1 && entry->mLevel != level)
                continue;
            if (score < entry->mScore)
                return nullptr;
            mEntries.erase(it);
            break;
        }
    }
    // The new line goes after every line scoring the same or higher: with 500, 300, 300 and a new
    // 300, place is 3.
    size_t place = 0;
    while (place < mEntries.size() && mEntries[place]->mScore >= score)
        ++place;
    // A place at or past mMaxEntries is refused, but nothing is trimmed, so a new top score in a
    // 10-line table leaves 11 lines.
    if ((int)place >= mMaxEntries)
        return nullptr;
    SmartPtr<HighScoreInfo> entry(new HighScoreInfo());
    entry->mScore = score;
    entry->mProfileId = profileId;
    entry->mLevel = level;
    entry->mIsNew = true;
    entry->mExpert = expert;
    // The vector's SmartPtr keeps the line alive once the local pointer goes out of scope, so the
    // returned raw pointer stays usable while the line is in the table.
    mEntries.insert(mEntries.begin() + (long)place, entry);
    return entry.get();
}

void HighScoreList::SyncState(DataSync& sync)
{
    DataSync_SyncSTLVectorImpl(mEntries, sync, DataSyncFunc_SyncSmartPtr<HighScoreInfo>());
    if (sync.IsReading()) {
        // An empty slot in the file is no line of the table.
        mEntries.erase(std::remove_if(mEntries.begin(), mEntries.end(),
                                      [](const SmartPtr<HighScoreInfo>& e) { return e.get() == nullptr; }),
                       mEntries.end());
    }
}

} // namespace Plix
