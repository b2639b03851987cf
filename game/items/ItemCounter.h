// Ingredient counts of one dish over its class's ingredient map: the counts
// of its parts and a second set of working counts that order checks use up.
#pragma once

#include "game/items/ItemCounterMap.h"

#include <map>
#include <vector>

namespace Plix {

// Item type -> count.
typedef std::map<ItemType, int> ItemTypeCountMap;

class ItemCounter {
public:
    explicit ItemCounter(ItemCounterMap& map);
    ItemCounter(const ItemCounter& other) = default;
    ItemCounter& operator=(const ItemCounter& other) = default;

    int GetCount(int type) const;
    void IncCount(int type);
    void DecCount(int type);
    int IncCheckCount(int type);
    int GetCountOfTypes(const ItemType* list, int n) const;

    bool HasMultiples() const;
    bool HasMultiplesOfType(const ItemType* list, int n) const;
    bool HasMultiplesExceptOfTypes(const ItemType* list, int n) const;

    void ClearItems();
    void ClearCheck();
    void MakeSnapshot();
    void RestoreSnapshot();
    void InitCheck();
    // For each (from, to): moves the working count of from onto to
    // (replacing it); true when any pair moved.
    bool ConvertCheckItems(const ItemType (*pairs)[2], int n);
    // Takes other's unaccounted working counts out of this one's when all are
    // there; nothing is taken otherwise.
    bool CanUse(ItemCounter& other, bool ignoreTotals);
    bool AddCounter(const ItemCounter& other);
    bool IsEqual(const ItemCounter& other) const;
    ItemType GetUnusedPiece() const;
    bool AddToItemTypeCountMap(ItemTypeCountMap& map) const;

    // The working count of a type, 0 when not counted.
    int GetCheckCount(int type) const;

    ItemCounterMap* mMap;
    std::vector<int> mCheck;
    int mCheckTotal;
    ItemType mLastMissing;
    std::vector<int> mCounts;
    int mTotal;
};

} // namespace Plix
