/*
 * Resets a score line to its absent markers and reads or writes it, storing each optional number
 * only when it differs from its marker.
 */
#include "game/players/HighScoreInfo.h"

#include "framework/foundation/DataSync.h"

namespace Plix {

HighScoreInfo::HighScoreInfo()
{
    Clear();
}

void HighScoreInfo::Clear()
{
    mIsNew = false;
    mExpert = false;
    mName.clear();
    mScore = -1;
    mProfileId = -1;
    mLevel = -1;
    mCustomers = -1;
    mTime = -1;
    mLevelReached = -1;
    mService = -1.0f;
}

void HighScoreInfo::SyncState(DataSync& sync)
{
    // Clearing before a read leaves fields the file lacks at their absent markers instead of old
    // values.
    if (sync.IsReading())
        Clear();
    // When writing, the flags come from the fields; when reading, they are false after Clear until
    // SyncBoolBit fills them from the file.
    bool hasProfileId = mProfileId != -1;
    bool hasLevel = mLevel != -1;
    bool hasCustomers = mCustomers != -1;
    bool hasTime = mTime != -1;
    bool hasLevelReached = mLevelReached != -1;
    // A service of exactly -1.0 counts as absent and is not written.
    bool hasService = mService != -1.0f;
    sync.SyncBoolBit(hasProfileId);
    sync.SyncBoolBit(hasLevel);
    sync.SyncBoolBit(hasCustomers);
    sync.SyncBoolBit(hasTime);
    sync.SyncBoolBit(hasLevelReached);
    sync.SyncBoolBit(hasService);
    sync.SyncBoolBit(mExpert);
    // Closes the bit group before the byte-aligned fields that follow.
    sync.EndBit();
    sync.SyncString(mName);
    sync.SyncLong(mScore);
    if (hasProfileId)
        sync.SyncLong(mProfileId);
    if (hasLevel)
        sync.SyncLong(mLevel);
    if (hasCustomers)
        sync.SyncLong(mCustomers);
    if (hasTime)
        sync.SyncLong(mTime);
    if (hasLevelReached)
        sync.SyncLong(mLevelReached);
    if (hasService)
        sync.SyncFloat(mService);
}

} // namespace Plix
