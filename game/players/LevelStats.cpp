/*
 * Clears and serializes one LevelStats record. SyncState both writes and reads, so its field order
 * and widths are the file layout and must stay the same for saving and loading.
 */
#include "game/players/LevelStats.h"

#include "framework/foundation/DataSync.h"
#include "framework/foundation/UvoException.h"

namespace Plix {

LevelStats::LevelStats()
{
    Clear();
}

void LevelStats::Clear()
{
    mName.clear();
    mByteValue = 0;
    // Every counter, the second included: a cleared record starts at zero.
    for (int& n : mShortCounters)
        n = 0;
    mLongValue = 0;
    mShortValue = 0;
    for (int& n : mByteCounters)
        n = 0;
    for (int& n : mMoreByteCounters)
        n = 0;
}

void LevelStats::SyncState(DataSync& sync)
{
    // Written as 1 on save. On read, the file's version overwrites it, and any value but 1 throws
    // before mName or any counter is touched.
    int32_t version = 1;
    sync.SyncLong(version);
    if (sync.IsReading() && version != 1)
        ThrowUvoException("Invalid version");
    sync.SyncString(mName);
    sync.SyncByte(mByteValue);
    for (int& n : mShortCounters)
        sync.SyncShort(n);
    sync.SyncLong(mLongValue);
    sync.SyncShort(mShortValue);
    for (int& n : mByteCounters)
        sync.SyncByte(n);
    for (int& n : mMoreByteCounters)
        sync.SyncByte(n);
}

} // namespace Plix
