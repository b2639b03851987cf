/*
 * Carries items along a sampled path from its start toward its far end, in a list ordered by path
 * index. Neighbours keep at least BELT_SPACING points apart. Update advances the list unless a
 * stop countdown runs, so items pack up at the end. Drops either combine with a touching neighbour
 * or go into a free gap. Takes and replacements go through EraseItem and ReplaceItem, which keep
 * the owner id and the y-sorted draw list in step with the item list.
 */
#include "game/board/ConveyorBelt.h"

#include "framework/foundation/Common.h"
#include "framework/graphics/Graphics.h"
#include "game/board/Board.h"
#include "game/board/RezeriTron.h"
#include "game/board/TutorialMgr2.h"
#include "game/effects/UiFunctions.h"
#include "game/items/AvailableItems.h"
#include "game/items/ItemCombiner.h"
#include "game/items/ItemInfo.h"
#include "game/resources/Resources.h"

#include <algorithm>

namespace Plix {

// Shared by all belts; each constructor resets it to 50.
int ConveyorBelt::BELT_SPACING = 50;

namespace {

const char* const kBeltOwner = "belt";

// Larger y draws later, so items lower on screen cover the ones above them.
bool ItemYSorter(Item* a, Item* b)
{
    return a->mPos.y < b->mPos.y;
}

} // namespace

ConveyorBelt::ConveyorBelt(Board* board)
    : mBoard(board), mRezeriTron(nullptr), mFull(false), mStopTicks(0), mSpeed(8.0f), mDrawItemsOn(true)
{
    BELT_SPACING = 50;
    mId = "belt";
}

// Clears the belt's owner id from each item still on the belt.
ConveyorBelt::~ConveyorBelt()
{
    for (BeltItem& b : mItems)
        b.mItem->SetOwnerId("", kBeltOwner);
}

// Pickups are limited only while a tutorial is active; with no board or no tutorial everything is
// allowed.
bool ConveyorBelt::AllowedByTutorial(ItemType type) const
{
    TutorialMgr2* tutorial = mBoard != nullptr ? mBoard->GetTutorialMgr() : nullptr;
    return tutorial == nullptr || !tutorial->IsActive() || tutorial->IsAllowedBeltPickup(type);
}

void ConveyorBelt::Update()
{
    Station::Update();
    if (mStopTicks > 0)
        --mStopTicks;
    else
        MoveItems();
    for (BeltItem& b : mItems)
        b.mItem->Update();
}

// front() is nearest the start and back() nearest the end. From the back, an item within one
// spacing of the limit ahead is packed and stays put. The first item with room, and every item
// behind it, moves up to step points. Each is capped one spacing short of the item ahead and never
// goes below 0. With 500 points, spacing 50 and items at 449 and 300, 449 stays and 300 moves to
// 308.
void ConveyorBelt::MoveItems()
{
    mFull = false;
    if (mItems.empty())
        return;
    const float n = static_cast<float>(GetNumPoints());
    // Speed is truncated to whole points; 8.0 gives 8.
    const float step = static_cast<float>(static_cast<int>(mSpeed));
    const float spacing = static_cast<float>(BELT_SPACING);

    // The packed queue at the end stands; the first item behind a gap moves.
    float limit = n - 1;
    auto it = mItems.end();
    bool movable = false;
    while (it != mItems.begin()) {
        --it;
        if (it->mIndex < limit - spacing) {
            movable = true;
            break;
        }
        limit = it->mIndex;
    }
    // With every item packed, the belt reports full only when the rearmost item is still within
    // one spacing of the start.
    if (!movable) {
        mFull = mItems.front().mIndex < spacing;
        return;
    }
    // From that item toward the start, each closes up on the one ahead.
    auto ahead = std::next(it);
    while (true) {
        float cap = ahead == mItems.end() ? n - spacing : ahead->mIndex - spacing;
        float index = std::max(std::min(it->mIndex + step, cap), 0.0f);
        it->mIndex = index;
        PlixVector2 p = mPath.GetPointF(index);
        it->mItem->SetPos(p.x, p.y);
        if (it == mItems.begin())
            break;
        ahead = it;
        --it;
    }
}

// The item goes in at index 0 whatever lies there; HasRoomAtStart is the room test.
void ConveyorBelt::AddItemToStart(Item* item)
{
    if (item == nullptr)
        return;
    mItems.push_front(BeltItem{SmartPtr<Item>(item), 0.0f});
    mDrawItems.push_back(item);
    item->SetOwnerId(kBeltOwner, "");
    PlixVector2 p = mPath.GetPointF(0.0f);
    item->SetPos(p.x, p.y);
}

// There is no room while stopped. Otherwise there is room when the belt is empty or the rearmost
// item has moved at least one spacing in. Failing that, there is room while the lead item is more
// than two spacings short of the end, since the queue can still advance.
bool ConveyorBelt::HasRoomAtStart() const
{
    if (mStopTicks > 0)
        return false;
    if (mItems.empty() || mItems.front().mIndex >= static_cast<float>(BELT_SPACING))
        return true;
    return mItems.back().mIndex < static_cast<float>(GetNumPoints() - 2 * BELT_SPACING);
}

// Almost full once the lead item is within 200 points of the path end.
bool ConveyorBelt::IsAlmostFull() const
{
    return !mItems.empty() && mItems.back().mIndex > static_cast<float>(GetNumPoints() - 200);
}

bool ConveyorBelt::HasType(ItemType type) const
{
    for (const BeltItem& b : mItems)
        if (b.mItem->mType == type)
            return true;
    return false;
}

float ConveyorBelt::GetItemIndex(Item* item) const
{
    for (const BeltItem& b : mItems)
        if (b.mItem.get() == item)
            return b.mIndex;
    return -1.0f;
}

ConveyorBelt::ItemList::iterator ConveyorBelt::FindItem(Item* item)
{
    for (auto it = mItems.begin(); it != mItems.end(); ++it)
        if (it->mItem.get() == item)
            return it;
    return mItems.end();
}

// Samples only every 20th path point, so the result is a multiple of 20. distSq is written only
// when a point is found, and a path with no points returns -1.
int ConveyorBelt::FindNearestPoint(const PlixVector2& p, float& distSq) const
{
    int best = -1;
    for (int i = 0; i < GetNumPoints(); i += 20) {
        PlixVector2 q = mPath.GetPoint(i);
        float d = DistSquared(p.x, p.y, q.x, q.y);
        if (best < 0 || d < distSq) {
            best = i;
            distSq = d;
        }
    }
    return best;
}

// A drop beyond the lead item while that item sits in the last 200 points is judged by distance to
// that item, under 50 pixels (2500 squared). Any other drop needs a path sample under 30 pixels
// away (900 squared).
bool ConveyorBelt::DoCheckDrop(Item* /*item*/, float& dist, const PlixVector2& p)
{
    float d = 0;
    int nearest = FindNearestPoint(p, d);
    if (nearest < 0)
        return false;
    if (!mItems.empty()) {
        const BeltItem& end = mItems.back();
        if (static_cast<float>(nearest) > end.mIndex && end.mIndex >= static_cast<float>(GetNumPoints() - 200)) {
            PlixVector2 e = end.mItem->mPos;
            float de = DistSquared(p.x, p.y, e.x, e.y);
            if (de >= 2500.0f)
                return false;
            dist = de;
            return true;
        }
    }
    if (d >= 900.0f)
        return false;
    dist = d;
    return true;
}

// Tests the item's position first and then its hot spot if that differs; DropItem tries them the
// other way round.
bool ConveyorBelt::CheckDrop(Item* item, float& dist)
{
    if (item == nullptr || !item->IsStandardDropable())
        return false;
    if (DoCheckDrop(item, dist, item->mPos))
        return true;
    PlixVector2 hot = item->GetHotSpot();
    return (hot.x != item->mPos.x || hot.y != item->mPos.y) && DoCheckDrop(item, dist, hot);
}

bool ConveyorBelt::DropItem(Item* item, bool testOnly, SmartPtr<Item>* out)
{
    if (item == nullptr || !item->IsStandardDropable())
        return false;
    PlixVector2 hot = item->GetHotSpot();
    if (DoDropItem(item, testOnly, out, hot))
        return true;
    if (hot.x == item->mPos.x && hot.y == item->mPos.y)
        return false;
    return DoDropItem(item, testOnly, out, item->mPos);
}

// Starts from the nearest sample. ahead is the first item at or past that index and behind is the
// one before it. Whichever of the two the dropped item overlaps becomes the combine candidate, the
// closer one if both do. With nothing behind, the index may not fall below the RezeriTron's
// progress unless the rearmost item leaves a spacing past it.
bool ConveyorBelt::DoDropItem(Item* item, bool testOnly, SmartPtr<Item>* out, const PlixVector2& p)
{
    const float spacing = static_cast<float>(BELT_SPACING);
    float d = 0;
    int nearest = FindNearestPoint(p, d);
    if (nearest < 0 || d >= 900.0f)
        return false;
    float index = static_cast<float>(nearest);

    // The item ahead of the drop and the one behind it.
    auto ahead = mItems.begin();
    while (ahead != mItems.end() && ahead->mIndex < index)
        ++ahead;
    auto behind = ahead == mItems.begin() ? mItems.end() : std::prev(ahead);
    auto candidate = mItems.end();
    float candidateDist = 0;
    for (auto it : {ahead, behind}) {
        if (it == mItems.end() || !item->Intersects(it->mItem.get(), 0))
            continue;
        float cd = DistSquared(p.x, p.y, it->mItem->mPos.x, it->mItem->mPos.y);
        if (candidate == mItems.end() || cd < candidateDist) {
            candidate = it;
            candidateDist = cd;
        }
    }
    // With spacing 50, behind at 100, ahead at 180 and a drop at 160, the index falls to 130. It
    // then must rise to 150 to clear behind, but 180 - 100 = 80 is under 100, so only a combine
    // can take the item.
    if (ahead != mItems.end() && index > ahead->mIndex - spacing)
        index = ahead->mIndex - spacing;

    // Room for the item at the drop index.
    bool room = true;
    if (behind == mItems.end()) {
        float progress = mRezeriTron != nullptr ? mRezeriTron->mProgress : 0.0f;
        if (index < progress) {
            if (mItems.empty() || mItems.front().mIndex >= progress + spacing)
                index = progress;
            else
                room = false;
        }
    } else if (index < behind->mIndex + spacing) {
        if (ahead == mItems.end() || ahead->mIndex - behind->mIndex >= 2 * spacing)
            index = behind->mIndex + spacing;
        else
            room = false;
    }

    // Combining is tried before room is checked, so a packed stretch still takes an item that
    // combines. With an out pointer, a test hands back the candidate, while a real drop hands out
    // the result and removes the candidate. Without one, the result replaces the candidate in
    // place.
    if (candidate != mItems.end() && AllowedByTutorial(candidate->mItem->mType)) {
        SmartPtr<Item> result;
        if (CombineItems(item, candidate->mItem.get(), testOnly, &result)) {
            if (out != nullptr) {
                if (testOnly) {
                    *out = candidate->mItem;
                } else {
                    *out = result;
                    EraseItem(candidate);
                    mStopTicks = 0;
                }
            } else if (!testOnly && result.get() != nullptr) {
                ReplaceItem(candidate, result.get());
            }
            return true;
        }
    }

    // A plain drop must also stay more than 30 points short of the path end.
    if (!room || index > static_cast<float>(GetNumPoints() - 30))
        return false;
    if (testOnly)
        return true;
    if (!AllowedByTutorial(IT_None))
        return false;
    mAttentionBlink = 0;
    // Inserting before ahead keeps the list ordered by index.
    mItems.insert(ahead, BeltItem{SmartPtr<Item>(item), index});
    mDrawItems.push_back(item);
    item->SetOwnerId(kBeltOwner, "");
    PlixVector2 pos = mPath.GetPointF(index);
    item->SetPos(pos.x, pos.y);
    return true;
}

// A tutorial-blocked item yields an empty pointer. A real take also clears the stop countdown so
// the belt moves again.
SmartPtr<Item> ConveyorBelt::TakeItem(ItemList::iterator it, bool testOnly)
{
    SmartPtr<Item> item = it->mItem;
    if (!AllowedByTutorial(item->mType))
        return SmartPtr<Item>();
    if (!testOnly) {
        EraseItem(it);
        mStopTicks = 0;
    }
    return item;
}

// Among items whose bounds hold the point, a hit on an opaque pixel beats a bounds-only hit. Among
// equal hits the lowest on screen wins, which is the one drawn on top.
SmartPtr<Item> ConveyorBelt::GrabItem(int x, int y, bool testOnly)
{
    auto best = mItems.end();
    bool bestPixel = false;
    for (auto it = mItems.begin(); it != mItems.end(); ++it) {
        Item* item = it->mItem.get();
        if (!item->Contains(x, y))
            continue;
        bool pixel = item->CheckPixelCollision(x, y);
        if (best == mItems.end() || (pixel && !bestPixel) ||
            (pixel == bestPixel && item->mPos.y > best->mItem->mPos.y)) {
            best = it;
            bestPixel = pixel;
        }
    }
    if (best == mItems.end())
        return SmartPtr<Item>();
    return TakeItem(best, testOnly);
}

SmartPtr<Item> ConveyorBelt::GrabItem(Item* item)
{
    auto it = FindItem(item);
    if (it == mItems.end())
        return SmartPtr<Item>();
    return TakeItem(it, false);
}

bool ConveyorBelt::RemoveItem(Item* item, bool /*flag*/)
{
    auto it = FindItem(item);
    if (it == mItems.end())
        return false;
    EraseItem(it);
    return true;
}

// Clears the owner id and removes the item from both the draw list and the item list together.
void ConveyorBelt::EraseItem(ItemList::iterator it)
{
    SmartPtr<Item> item = it->mItem;
    item->SetOwnerId("", kBeltOwner);
    mDrawItems.erase(std::remove(mDrawItems.begin(), mDrawItems.end(), item.get()), mDrawItems.end());
    mItems.erase(it);
}

// The new item takes the old one's position, belt index and place in the draw list.
void ConveyorBelt::ReplaceItem(ItemList::iterator it, Item* item)
{
    Item* old = it->mItem.get();
    item->SetPos(old->mPos.x, old->mPos.y);
    old->SetOwnerId("", kBeltOwner);
    std::replace(mDrawItems.begin(), mDrawItems.end(), old, item);
    it->mItem = SmartPtr<Item>(item);
    item->SetOwnerId(kBeltOwner, "");
}

void ConveyorBelt::GetItems(std::vector<Item*>& items)
{
    for (BeltItem& b : mItems)
        items.push_back(b.mItem.get());
}

void ConveyorBelt::GetAvailableItems(AvailableItems& items)
{
    for (BeltItem& b : mItems)
        items.AddItem(b.mItem.get(), IT_None, nullptr);
}

// Money needs at least ten items on the belt. Only items with no power-up yet and a type that
// allows one are candidates, and one is picked at random. False means nothing was given, and
// CreatePowerups then leaves that kind's spacing mark unchanged.
bool ConveyorBelt::GivePowerup(PowerupType kind, int ticks)
{
    if (kind == POWERUP_MONEY && mItems.size() < 10)
        return false;
    std::vector<Item*> candidates;
    for (BeltItem& b : mItems)
        if (b.mItem->mNumPowerups == 0 && GetItemInfo(b.mItem->mType).mAllowPowerup)
            candidates.push_back(b.mItem.get());
    if (candidates.empty())
        return false;
    candidates[static_cast<size_t>(Rand()) % candidates.size()]->AddPowerup(kind, ticks);
    return true;
}

void ConveyorBelt::DebugClearItems()
{
    while (!mItems.empty())
        EraseItem(mItems.begin());
}

void ConveyorBelt::Draw(Graphics* g)
{
    if (mDrawItemsOn)
        DrawItems(g);
    // Shown while mAttentionBlink / 20 is even, so it blinks in 20-tick halves. The rows shrink by
    // 2 pixels, from 19 wide down to 1, drawing a downward triangle centred on x 420.
    if (mAttentionBlink > 0 && (mAttentionBlink / 20) % 2 == 0) {
        g->SetColor(Color(255, 255, 0));
        for (int row = 0; row < 10; ++row) {
            int width = 19 - 2 * row;
            g->FillRect(420 - width / 2, 151 + row, width, 1);
        }
    }
}

void ConveyorBelt::DrawItems(Graphics* g)
{
    // Under the pause veil of a running level the items hide; once the
    // level is over they stay in sight behind its dialogs.
    if (!BoardIsPausedAndPlaying()) {
        std::stable_sort(mDrawItems.begin(), mDrawItems.end(), ItemYSorter);
        for (Item* item : mDrawItems)
            item->Draw(g);
    }
    // The RezeriTron mask is drawn even while the items are hidden, unless the RezeriTron is
    // showing its new machine.
    if ((mRezeriTron == nullptr || !mRezeriTron->mNewMachine) && IMAGE_REZERITRON_MASK != nullptr)
        g->DrawImage(IMAGE_REZERITRON_MASK, 0, 59);
}

// Joins every 10th path point with straight lines. A path needs at least 11 points to draw any
// segment, and the last few points past the final multiple of 10 are not joined.
void ConveyorBelt::DrawPath(Graphics* g)
{
    if (GetNumPoints() <= 9)
        return;
    g->SetColor(Color(0, 0, 0));
    for (int i = 10; i < GetNumPoints(); i += 10) {
        PlixVector2 a = mPath.GetPoint(i - 10);
        PlixVector2 b = mPath.GetPoint(i);
        g->DrawLine(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y));
    }
}

} // namespace Plix
