// A customer at the counter as the level rules make it: its order (two rows:
// the first order and, for a customer who comes back, the second), its
// patience, mood, picture and the chance node it was drawn from.
#pragma once

#include "foundation/RefCount.h"
#include "items/Item.h"

#include <vector>

namespace Plix {

class Board;
class EvalCustomer;

class Customer : public RefCount {
public:
    static constexpr int IMAGE_MIMIC = 16;

    struct OrderLine {
        SmartPtr<Item> item;
        int count = 0;
        bool forced = false;
    };

    Customer();
    ~Customer() override;
    Customer(const Customer&) = delete;
    Customer& operator=(const Customer&) = delete;

    // Attaches the customer to a play field.
    virtual void InitLevel(Board* board) { mBoard = board; }

    // Appends an item to the order (its second row when the item is
    // secondary); an item equal to one already ordered raises its count.
    // `forced` marks an item that matches the newly chosen menu item.
    void AddItem(Item* item, bool forced);
    // Replaces the order with a copy of another customer's order.
    void CopyOrderFrom(Customer* other);

    // The picture's resource id: the customer kind plus 311.
    int GetImageId() const { return mImage + 311; }
    int GetNumUniqueItems(int row) const;
    Item* GetItemByIndex(int index, int row) const;
    int GetNumDupsByIndex(int index, int row) const;
    bool IsForcedByIndex(int index, int row) const;
    void SetAngerTime(int wait, int decWait);
    void SetNumStars(int stars) { mNumStars = stars; }

    Board* mBoard;
    EvalCustomer* mChanceNode;
    bool mSundaeShakeRestriction;
    bool mShakeDrinkRestriction;
    bool mSideSnackRestriction;
    bool mSnackFlairRestriction;
    int mImage;
    int mAngerTime;
    int mDecWait;
    int mAngerCounter;
    int mNumStars;
    bool mHilite;
    std::vector<OrderLine> mOrder[2];
};

} // namespace Plix
