// Reader of a restaurant's layout file: the stations a level shows. Which
// stations are built depends on the active set: a station is built when the
// set is empty, when its id is empty or begins with "_", or when the set
// holds its id (compared without regard to case).
#pragma once

#include "game/board/Station.h"
#include "framework/foundation/UvoParser.h"

#include <set>
#include <string>
#include <vector>

namespace Plix {

class Board;

// A station as the layout names it: its id, machine and the item an
// ingredient station hands out.
class LayoutStation : public Station {
public:
    LayoutStation(const std::string& id, int machine, int genItemType) : mGenItemType(genItemType)
    {
        mId = id;
        mMachineType = static_cast<MachineType>(machine);
    }
    int mGenItemType;
};

class LayoutParser : public UvoParser {
public:
    explicit LayoutParser(Board* board);
    void DoParse() override;

    void SetActiveId(const std::string& id) { mActiveId = id; }
    LayoutStation* GetStationById(const std::string& id) const;
    bool IsActive(const std::string& id) const;
    // The machine a station element with a "type" makes; 0 for none.
    static int GetMachineForElement(const std::string& element, const std::string& type);

    Board* mBoard;
    std::string mActiveId;
    std::set<std::string, StringLessNoCase> mActiveSet;
    std::vector<SmartPtr<LayoutStation>> mStations;

private:
    void SkipToEnd();
};

} // namespace Plix
