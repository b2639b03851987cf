// Reader of a restaurant's layout file: the stations a level shows, where
// they stand, which of them are present (the active set), the conveyor belt
// with the path of its points file, and the machines' fill times. It builds
// every station, positions it and hands the active ones to the board in file
// order. The element directives of UvoParser are available in layout files.
#pragma once

#include "framework/foundation/Common.h"
#include "framework/foundation/UvoParser.h"
#include "game/board/Station.h"

#include <map>
#include <set>
#include <string>

namespace Plix {

class Board;
class TrashCan;

class LayoutParser : public UvoParser {
public:
    // The kinds of station elements.
    enum StationType {
        ST_None = 0,
        ST_WorkStation = 1,
        ST_TrashCan = 2,
        ST_IceCreamMachine = 3,
        ST_SodaMachine = 4,
        ST_SidesMachine = 5,
        ST_ToppingMachine = 6,
        ST_MilkShakeMachine = 7,
        ST_CondimentMachine = 8,
        ST_TipMeter = 9,
        ST_TreatTray = 10,
        ST_Image = 11,
        ST_GenStation = 12,
        ST_Toaster = 13,
        ST_Oven = 14,
        ST_BoilingPot = 15
    };

    explicit LayoutParser(Board* board);
    ~LayoutParser() override;

    void DoParse() override;

    // Sets the active id and empties the active set.
    void SetActiveId(const std::string& id);
    // Adds an id to the active set; whether it was new.
    bool InsertActive(const std::string& id);
    // The active station of that id (without regard to case), or null.
    Station* GetStationById(const std::string& id) const;
    // The element name's station kind; ST_None for any other name.
    static StationType GetStationType(const std::string& element);
    // The machine type a typed machine element's "type" names; 0 for a type
    // the element does not know.
    static int GetMachineForType(StationType kind, const std::string& type);
    // Where a station without a position stands, from the station before it.
    static TPoint<int> GetStationOffset(StationType last, StationType next);

    Board* mBoard;
    StationType mLastType;
    int mLastX;
    int mLastY;
    SmartPtr<Station> mLastStation;
    int mTransX;
    int mTransY;
    std::set<std::string, StringLessNoCase> mActiveSet;
    std::string mActiveId;
    std::map<StationType, SmartPtr<Station>> mStationByType;
    std::map<std::string, SmartPtr<Station>, StringLessNoCase> mStationById;
    SmartPtr<TrashCan> mTrashCan; // the layout's trash can, placed or not

private:
    void ParseConveyorBelt();
    void ParseActiveList();
    void ParseStation(StationType kind);
    SmartPtr<Station> CreateImageStation();
    SmartPtr<Station> CreateGenerator();
    void ParseDrawBackground(Station* station);
    void ParseDrawForeground(Station* station);
    void ParseTimes(Station* station);
    // The filling machines: ice cream, drinks, sides, topping, milkshake,
    // condiments, oven and boiling pot.
    static bool IsFillingKind(StationType kind);
    // A file named by the layout: under `folder` of the resources, never
    // outside it.
    std::string ResourcePath(const std::string& folder, const std::string& name) const;
    bool IsActive(const std::string& id) const;
    static std::vector<std::string> SplitIds(const std::string& text, const char* separators);
};

} // namespace Plix
