// What setting up a level needs of the play field it sets up. The play field
// implements it and hands itself to LevelParser::InitLevel; the level rules
// see the board through this only.
#pragma once

#include "framework/foundation/RefCount.h"
#include "game/rules/CustomerOrder.h"

#include <set>
#include <string>
#include <vector>

namespace Plix {

class FlipwickProfile;
class LevelSettings;

class LevelBoard {
public:
    virtual ~LevelBoard() {}

    // The player the level is played by (null: the level cannot start).
    virtual FlipwickProfile* GetCurProfile() const = 0;
    // Makes `count` empty counter places, at least `waitMin` ticks apart in
    // their arrivals.
    virtual void GenerateCustomerSlots(int count, int waitMin) = 0;
    // Reads the restaurant's layout file and places the stations it holds:
    // those of `activeId`, or of `activeSet` when that id is empty. False with
    // the reader's message in *error.
    virtual bool LoadLayout(const std::string& path, const std::string& activeId,
                            const std::set<std::string, StringLessNoCase>& activeSet, std::string* error) = 0;
    // The machine types of the stations placed (0 for none is left out).
    virtual std::set<int> GetMachineTypes() const = 0;
    // Marks the station of that id as a newly chosen machine; false when the
    // layout placed none.
    virtual bool BlinkNewMachine(const std::string& stationId) = 0;
    // The customers to come, one for each order, in order; `append` adds them
    // after those still to come, else they replace them.
    virtual void QueueCustomers(const std::vector<SmartPtr<CustomerOrder>>& orders, bool append) = 0;
    // Clears power-ups whose time ran out (before more customers are drawn).
    virtual void ResetExpiredPowerups() = 0;
    // Takes the tip meter's settings of the level.
    virtual void InitTipMeter(const LevelSettings& settings) = 0;
};

} // namespace Plix
