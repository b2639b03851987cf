// State shared by the level set-up and the play field about the stations a
// level shows: which stations the newest menu choice brought in, and whether
// they blink.
#pragma once

#include "framework/foundation/RefCount.h"

#include <set>
#include <string>

namespace Plix {

// The active station set being filled (only during the set-up).
extern std::set<std::string, StringLessNoCase>* gLayoutActiveSet;
// True while the choice being applied is the player's newest.
extern bool gLayoutItemIsNew;
// Station ids that the newest choice added to the active set.
extern std::set<std::string, StringLessNoCase> gLayoutNewItems;
// Newly chosen machines blink; the board clears it when it resets.
extern bool gDoNewMachineBlink;

// The station ids of a machine (none for 0, 1 and unknown machines).
const char* const* GetStationIdsForMachine(int machine, int& count);

} // namespace Plix
