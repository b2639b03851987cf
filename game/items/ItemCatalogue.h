// The item catalogue: the names of the item types as data files spell them,
// the image of each type, the customer characters' display order, the
// machine words and the per-type lookups over the geometry records.
#pragma once

#include "framework/foundation/Point.h"
#include "game/items/ItemType.h"

#include <map>
#include <string>

#include "framework/foundation/RefCount.h"

namespace Plix {

class Image;

typedef std::map<std::string, ItemType, StringLessNoCase> ItemNameMap;

// Name -> type, letter case ignored (258 names for 256 types).
extern ItemNameMap gItemNameToItemTypeMap;
// Image resource id per type; entry 264 exists and ends as the blank image.
const int ITEM_IMAGE_TABLE_SIZE = 265;
extern int gItemImageIds[ITEM_IMAGE_TABLE_SIZE];

// The customer characters (string ids 311..331) in the order screens list them.
const int gCustomerTableSize = 21;
extern int gCustomerTable[gCustomerTableSize];
// Character id (0..20) -> place in gCustomerTable.
extern int gCustomerIdToTable[gCustomerTableSize];

// Builds the name map, the image table and the customer order table.
void CommonInit();
// Empties the item combiner.
void CommonShutdown();

// 153 for an empty or unknown name.
ItemType GetItemTypeByName(const std::string& name);
// The six flair words; anything else 153.
ItemType GetFlairItemTypeByName(const std::string& name);
// The first name of a type; empty for an unnamed or invalid type.
std::string GetItemTypeName(int type);

// The image of a type (the blank image's id for a type outside the table).
int GetItemImageId(int type);
Image* GetImageByItemType(ItemType type);
Image* GetBWImageByItemType(ItemType type, bool bw);

int GetLayer(ItemType type);
int GetItemDY(ItemType type);
TPoint<int> GetItemOrigin(ItemType type);
TPoint<int> GetItemAdjust(ItemType type);

// Display order of customer characters: a character id in 0..20 compares by
// its place in gCustomerTable, any other id by its own value.
int GetCustomerSortKey(int characterId);
bool CustomerSortLess(int characterIdA, int characterIdB);

// The word of a machine (empty for 0, 1 and values above 30).
const char* GetMachineWord(int machine);
// The word of a power-up (empty outside 0..5).
const char* GetPowerupWord(int powerup);

} // namespace Plix
