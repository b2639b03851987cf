// A small per-level record of the play field: a name, a byte, ten 16-bit
// counters, a long, a 16-bit number, and nine byte-sized counters. Its file
// form starts with a long version 1.
#pragma once

#include <cstdint>
#include <string>

namespace Plix {

class DataSync;

class LevelStats {
public:
    std::string mName;
    int mByteValue;
    int mShortCounters[10];
    int mLongValue;
    int mShortValue;
    int mByteCounters[3];
    int mMoreByteCounters[6];

public:
    LevelStats();
    void Clear();
    // Reading another version than 1 throws "Invalid version".
    void SyncState(DataSync& sync);
};

} // namespace Plix
