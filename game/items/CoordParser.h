// Reader of the item geometry file "levels/Coords.xml": one record per item
// type (origin, hot spot, marks, price, switches, named placement points)
// and the display type an item takes at a given machine.
#pragma once

#include "framework/foundation/UvoParser.h"
#include "game/items/ItemInfo.h"

#include <map>
#include <string>
#include <utility>

namespace Plix {

class CoordParser : public UvoParser {
public:
    CoordParser();
    void DoParse() override;
    ~CoordParser() override;

    // Restores every record's defaults and empties the display-type map.
    void Clear();
    // The display type stored for (machine, type), else type itself. The
    // machine word compares with letter case.
    ItemType GetDisplayType(const std::string& machine, ItemType type) const;

    ItemInfo* GetItemInfos() { return mItemInfo; }
    const ItemInfo& GetInfo(int type) const;

    void ParseItem();
    void ParseSubItem();
    void ParseDisplayType();
    void ParseRecipe(ItemType type);
    void ParseItemInfo(ItemInfo& info);
    void ParseSubItemInfo(ItemSubInfo& info);

    ItemInfo mItemInfo[ITEM_TYPE_COUNT];
    std::map<std::pair<std::string, ItemType>, ItemType> mDisplayTypes;

private:
    // The next element with the include and conditional directives carried out.
    bool NextDataElement();
    ItemType ReadTypeReq(const char* attribute);
};

// The application's coordinate parser; set by the start-up code (and tests).
extern CoordParser* gCoordParser;

// gCoordParser's GetDisplayType; type itself when no parser is set.
ItemType GetDisplayTypeForMachine(const std::string& machine, ItemType type);

} // namespace Plix
