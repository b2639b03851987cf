// A customer's order as the level rules draw it from a customer file: the
// items (two rows: the first order and, for a customer who comes back, the
// second), the patience, the star count, the customer kind, the order
// restrictions of its chance node. The play field seats a customer for each
// order it is given.
#pragma once

#include "framework/foundation/RefCount.h"
#include "game/items/Item.h"

#include <vector>

namespace Plix {

class EvalCustomer;

class CustomerOrder : public RefCount {
public:
    static constexpr int IMAGE_MIMIC = 16;

    struct OrderLine {
        SmartPtr<Item> item;
        int count = 0;
        bool forced = false;
    };

    CustomerOrder();
    ~CustomerOrder() override;
    // A copy shares the ordered items (they are not changed once drawn).
    CustomerOrder(const CustomerOrder&) = default;
    CustomerOrder& operator=(const CustomerOrder&) = default;

    // Appends an item to the order (its second row when the item is
    // secondary); an item equal to one already ordered raises its count.
    // `forced` marks an item that matches the newly chosen menu item.
    void AddItem(Item* item, bool forced);
    // Replaces the order with a copy of another order.
    void CopyOrderFrom(CustomerOrder* other);
    // The picture's resource id: the customer kind plus 311.
    int GetImageId() const { return mImage + 311; }
    int GetNumUniqueItems(int row) const;
    Item* GetItemByIndex(int index, int row) const;
    int GetNumDupsByIndex(int index, int row) const;
    bool IsForcedByIndex(int index, int row) const;
    void SetAngerTime(int wait, int decWait);
    void SetNumStars(int stars) { mNumStars = stars; }

    EvalCustomer* mChanceNode;
    bool mSundaeShakeRestriction;
    bool mShakeDrinkRestriction;
    bool mSideSnackRestriction;
    bool mSnackFlairRestriction;
    int mImage; // the customer kind
    int mAngerTime;
    int mDecWait;
    int mNumStars;
    std::vector<OrderLine> mOrder[2];
};

} // namespace Plix
