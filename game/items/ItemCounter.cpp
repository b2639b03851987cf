/*
 * Counts the ingredients of a dish by the indexes of its ItemCounterMap. mCounts and mTotal are
 * the dish's real counts; mCheck and mCheckTotal are a working copy that order checks use up. A
 * check starts with InitCheck copying the counts into the working copy. It may remap types with
 * ConvertCheckItems and removes other counters' pieces with CanUse. GetUnusedPiece and
 * AddToItemTypeCountMap then read what is left.
 */
#include "game/items/ItemCounter.h"

#include "game/items/ItemHelpers.h"
#include "game/items/ItemInfo.h"

namespace Plix {

// mCounts is sized to the map at construction, so types added to the map later are ignored by the
// bounds checks. mCheck starts empty and grows on first use.
ItemCounter::ItemCounter(ItemCounterMap& map)
    : mMap(&map), mCheckTotal(0), mLastMissing(IT_None), mCounts(map.mTypes.size(), 0), mTotal(0)
{}

int ItemCounter::GetCount(int type) const
{
    int index = mMap->IndexOf(type);
    return index >= 0 && index < static_cast<int>(mCounts.size()) ? mCounts[index] : 0;
}

void ItemCounter::IncCount(int type)
{
    int index = mMap->IndexOf(type);
    if (index < 0 || index >= static_cast<int>(mCounts.size()))
        return;
    ++mCounts[index];
    ++mTotal;
}

void ItemCounter::DecCount(int type)
{
    int index = mMap->IndexOf(type);
    if (index < 0 || index >= static_cast<int>(mCounts.size()))
        return;
    --mCounts[index];
    --mTotal;
}

int ItemCounter::IncCheckCount(int type)
{
    int index = mMap->IndexOf(type);
    if (index < 0)
        return 0;
    if (mCheck.size() < mCounts.size())
        mCheck.resize(mCounts.size(), 0);
    ++mCheckTotal;
    return ++mCheck[index];
}

int ItemCounter::GetCheckCount(int type) const
{
    int index = mMap->IndexOf(type);
    return index >= 0 && index < static_cast<int>(mCheck.size()) ? mCheck[index] : 0;
}

int ItemCounter::GetCountOfTypes(const ItemType* list, int n) const
{
    int sum = 0;
    for (int i = 0; i < n; ++i)
        sum += GetCount(list[i]);
    return sum;
}

bool ItemCounter::HasMultiples() const
{
    for (int count : mCounts)
        if (count > 1)
            return true;
    return false;
}

bool ItemCounter::HasMultiplesOfType(const ItemType* list, int n) const
{
    for (int i = 0; i < n; ++i)
        if (GetCount(list[i]) > 1)
            return true;
    return false;
}

// Two Cheese and two Lettuce, with only Cheese listed, gives true.
bool ItemCounter::HasMultiplesExceptOfTypes(const ItemType* list, int n) const
{
    for (size_t index = 0; index < mCounts.size(); ++index) {
        if (mCounts[index] <= 1)
            continue;
        ItemType type = mMap->mTypes[index];
        bool listed = false;
        for (int i = 0; i < n && !listed; ++i)
            listed = list[i] == type;
        if (!listed)
            return true;
    }
    return false;
}

void ItemCounter::ClearItems()
{
    std::fill(mCounts.begin(), mCounts.end(), 0);
    mTotal = 0;
}

void ItemCounter::ClearCheck()
{
    mCheck.assign(mCounts.size(), 0);
    mCheckTotal = 0;
}

// Overwrites the working counts, so a check in progress is lost; RestoreSnapshot copies them back
// into the real counts.
void ItemCounter::MakeSnapshot()
{
    mCheck = mCounts;
    mCheckTotal = mTotal;
}

void ItemCounter::RestoreSnapshot()
{
    mCounts = mCheck;
    mTotal = mCheckTotal;
}

void ItemCounter::InitCheck()
{
    MakeSnapshot();
    mLastMissing = IT_None;
}

// Pairs run in order, so a later pair can carry an earlier move on: with (A,B),(B,C) and two A,
// both end on C. Pairs whose source count is 0 or is not in the map are skipped.
bool ItemCounter::ConvertCheckItems(const ItemType (*pairs)[2], int n)
{
    if (mCheck.size() < mCounts.size())
        mCheck.resize(mCounts.size(), 0);
    bool moved = false;
    for (int i = 0; i < n; ++i) {
        int from = mMap->IndexOf(pairs[i][0]);
        int to = mMap->IndexOf(pairs[i][1]);
        if (from < 0 || to < 0 || from == to || mCheck[from] <= 0)
            continue;
        mCheck[to] = mCheck[from];
        mCheck[from] = 0;
        moved = true;
    }
    return moved;
}

// Every type is checked before anything is subtracted, so a failure leaves this counter unchanged
// and records the first short type in mLastMissing. For example, this counter {Cheese 2, Lettuce
// 1} using other {Cheese 1} is left with {Cheese 1, Lettuce 1}. Other's working counts are only
// resized, never reduced.
bool ItemCounter::CanUse(ItemCounter& other, bool ignoreTotals)
{
    if (other.mCheckTotal > mCheckTotal && !ignoreTotals)
        return false;
    if (mCheck.size() < mCounts.size())
        mCheck.resize(mCounts.size(), 0);
    if (other.mCheck.size() < other.mCounts.size())
        other.mCheck.resize(other.mCounts.size(), 0);

    if (other.mMap == mMap) {
        for (size_t i = 0; i < mCheck.size(); ++i) {
            if (mCheck[i] < other.mCheck[i]) {
                mLastMissing = mMap->mTypes[i];
                return false;
            }
        }
        for (size_t i = 0; i < mCheck.size(); ++i) {
            mCheck[i] -= other.mCheck[i];
            mCheckTotal -= other.mCheck[i];
        }
        return true;
    }

    // Across maps, pieces are matched by type, and a type this map lacks fails like a short count.
    for (size_t i = 0; i < other.mCheck.size(); ++i) {
        int k = other.mCheck[i];
        if (k <= 0)
            continue;
        ItemType type = other.mMap->mTypes[i];
        int index = mMap->IndexOf(type);
        if (index < 0 || k > mCheck[index]) {
            mLastMissing = type;
            return false;
        }
    }
    for (size_t i = 0; i < other.mCheck.size(); ++i) {
        int k = other.mCheck[i];
        if (k <= 0)
            continue;
        int index = mMap->IndexOf(other.mMap->mTypes[i]);
        mCheck[index] -= k;
        mCheckTotal -= k;
    }
    return true;
}

bool ItemCounter::AddCounter(const ItemCounter& other)
{
    if (other.mMap == mMap) {
        for (size_t i = 0; i < mCounts.size() && i < other.mCounts.size(); ++i) {
            if (other.mCounts[i] > 0) {
                mCounts[i] += other.mCounts[i];
                mTotal += other.mCounts[i];
            }
        }
        return true;
    }
    // Across maps, a type this map lacks returns false, and the types added before it stay added.
    for (size_t i = 0; i < other.mCounts.size(); ++i) {
        int k = other.mCounts[i];
        if (k <= 0)
            continue;
        int index = mMap->IndexOf(other.mMap->mTypes[i]);
        if (index < 0)
            return false;
        mCounts[index] += k;
        mTotal += k;
    }
    return true;
}

bool ItemCounter::IsEqual(const ItemCounter& other) const
{
    // Counters over different maps are never equal, even with the same types and counts.
    return mMap == other.mMap && mCounts == other.mCounts;
}

ItemType ItemCounter::GetUnusedPiece() const
{
    for (size_t i = 0; i < mCheck.size(); ++i)
        if (mCheck[i] > 0)
            return mMap->mTypes[i];
    return IT_None;
}

bool ItemCounter::AddToItemTypeCountMap(ItemTypeCountMap& map) const
{
    bool added = false;
    // Leftovers are reduced to their simplest type, and only conveyor types are kept. Types that
    // share a simplest type add into one entry.
    for (size_t i = 0; i < mCheck.size(); ++i) {
        if (mCheck[i] <= 0)
            continue;
        ItemType simplest = GetSimplestType(mMap->mTypes[i]);
        if (GetItemInfo(simplest).mConveyor) {
            map[simplest] += mCheck[i];
            added = true;
        }
    }
    return added;
}

} // namespace Plix
