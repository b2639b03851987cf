/*
 * Holds a customer's order as two rows of distinct items, each line with a count and a forced
 * mark. AddItem merges an item equal to one already in its row into that line, and CopyOrderFrom
 * rebuilds both rows from another order. The indexed getters give 0, null or false for a row other
 * than 0 or 1, or for an index out of range.
 */
#include "game/rules/CustomerOrder.h"

namespace Plix {

// Defaults: patience of 3000 and 800, every restriction on, and customer kind 0.
CustomerOrder::CustomerOrder()
    : mChanceNode(nullptr), mSundaeShakeRestriction(true), mShakeDrinkRestriction(true), mSideSnackRestriction(true),
      mSnackFlairRestriction(true), mImage(0), mAngerTime(3000), mDecWait(800), mNumStars(0)
{}

CustomerOrder::~CustomerOrder() {}

void CustomerOrder::AddItem(Item* item, bool forced)
{
    if (item == nullptr)
        return;
    // Items whose mReserved1 is nonzero go to row 1, all others to row 0.
    std::vector<OrderLine>& row = mOrder[item->mReserved1 != 0 ? 1 : 0];
    for (OrderLine& line : row) {
        // Equality is decided by IsEqual in a linear scan. Adding three equal items gives one line
        // with count 3, and the line stays forced once any one of them was forced.
        if (line.item->IsEqual(item)) {
            ++line.count;
            line.forced = line.forced || forced;
            return;
        }
    }
    OrderLine line;
    line.item = item;
    line.count = 1;
    line.forced = forced;
    row.push_back(line);
}

void CustomerOrder::CopyOrderFrom(CustomerOrder* other)
{
    // Copying into itself is skipped, because clearing the rows first would empty the source.
    if (other == nullptr || other == this)
        return;
    for (int r = 0; r < 2; ++r) {
        mOrder[r].clear();
        for (const OrderLine& line : other->mOrder[r]) {
            OrderLine copy = line;
            // Each line keeps its count and forced mark but takes what the item's Duplicate
            // returns.
            copy.item = line.item->Duplicate();
            mOrder[r].push_back(copy);
        }
    }
}

int CustomerOrder::GetNumUniqueItems(int row) const
{
    return row == 0 || row == 1 ? static_cast<int>(mOrder[row].size()) : 0;
}

Item* CustomerOrder::GetItemByIndex(int index, int row) const
{
    if (index < 0 || index >= GetNumUniqueItems(row))
        return nullptr;
    return mOrder[row][index].item;
}

int CustomerOrder::GetNumDupsByIndex(int index, int row) const
{
    if (index < 0 || index >= GetNumUniqueItems(row))
        return 0;
    return mOrder[row][index].count;
}

bool CustomerOrder::IsForcedByIndex(int index, int row) const
{
    return index >= 0 && index < GetNumUniqueItems(row) && mOrder[row][index].forced;
}

void CustomerOrder::SetAngerTime(int wait, int decWait)
{
    mAngerTime = wait;
    mDecWait = decWait;
}

} // namespace Plix
