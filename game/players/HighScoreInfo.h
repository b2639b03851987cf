// One line of a high-score table. Absent numbers are -1 (-1.0 for the
// service rating) and are not written to the file.
#pragma once

#include "framework/foundation/RefCount.h"

#include <cstdint>
#include <string>

namespace Plix {

class DataSync;

class HighScoreInfo : public RefCount {
public:
    bool mIsNew; // made by a submit during this run; not stored
    bool mExpert;
    std::string mName;
    int32_t mScore;
    int32_t mProfileId;
    int32_t mLevel;
    int32_t mCustomers;
    int32_t mTime;
    int32_t mLevelReached;
    float mService;

public:
    HighScoreInfo();
    void Clear();
    // Seven presence bits (profile id, level, customers, time, level
    // reached, service, then the expert flag), the name, the score and the
    // present numbers in that order.
    void SyncState(DataSync& sync);
};

} // namespace Plix
