// A short-lived inventory of what lies on the play field at one moment:
// plain items by type and dishes by kind. It answers whether an order can be
// filled from it (using up what the answer takes) and which types are
// missing, so that the belt's item machine can make them next.
#pragma once

#include "game/items/ComplexItem.h"
#include "game/items/ItemCounter.h"

#include <list>
#include <utility>

namespace Plix {

class Board;

class AvailableItems {
public:
    typedef std::list<ComplexItem*> DishList;
    typedef std::list<std::pair<Item*, Item*>> ItemList;

    static constexpr int NUM_KINDS = ITEM_LAST_COMPLEX - ITEM_FIRST_COMPLEX + 1;
    static constexpr int NUM_PLAIN = 153;

    explicit AvailableItems(Board* board);
    virtual ~AvailableItems() {}
    AvailableItems(const AvailableItems&) = delete;
    AvailableItems& operator=(const AvailableItems&) = delete;

    void Clear();
    void AddItem(Item* item, ItemType asType = IT_None, Item* holder = nullptr);
    void AddComplexItem(ComplexItem* dish, DishList& into);
    DishList* GetComplexListByType(ItemType kind, bool prep);
    bool IsCompletelyAvailable(Item* order);
    void CheckCompletelyAvailable(Item* order);
    void StandardCheckComplexCompletelyAvailable(ComplexItem* order);
    void CheckComplexCompletelyAvailable(ComplexItem* order, bool trySimpler);
    bool CheckCompletelyAvailableFromList(ComplexItem* order, DishList& dishes);
    bool CheckAvailable(ItemType type);
    void CheckMultiAvailable(ItemType type, int& need, int& total);
    ItemType GetNeededItem();
    bool IsItemNeeded(ItemType type);

    Board* mBoard;
    DishList mComplexLists[NUM_KINDS][2];
    ItemList mItemLists[NUM_PLAIN];
    std::list<SmartPtr<Item>> mUsedItems;
    Item* mWatchedItem;
    bool mWatchedUsed;
    bool mCollectUsed;
    bool mPlainOnly;
    bool mMissing;
    ItemTypeCountMap mNeeded;
    ItemTypeCountMap mNeededWatched;

private:
    void UseDish(ComplexItem* dish);
};

} // namespace Plix
