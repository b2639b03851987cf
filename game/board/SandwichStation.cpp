/*
 * Keeps at most one item in mItem on a work table. A drop onto an empty table places the item; a
 * drop onto an occupied one combines the two through CombineItems or, failing that, swaps them.
 * Grabs and removals empty the slot. The held item follows the table's position and is drawn over
 * the table, whose picture shifts with the layout delta and lights up while hovered or blinking.
 */
#include "game/board/SandwichStation.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/board/FillingStationHelpers.h"
#include "game/items/AvailableItems.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemCombiner.h"
#include "game/resources/ResourceTables.h"

namespace Plix {

SandwichStation::SandwichStation() {}

void SandwichStation::SetPos(int x, int y)
{
    mX = x;
    mY = y;
    if (mItem.get())
        mItem->SetPos(static_cast<float>(x), static_cast<float>(y));
}

void SandwichStation::Update()
{
    if (mAttentionBlink > 0)
        --mAttentionBlink;
    if (mItem.get())
        mItem->Update();
}

StationOutline* SandwichStation::CreateOutline()
{
    if (mOutline == nullptr && IMAGE_CONVEYOR_WORKTABLE != nullptr)
        mOutline = new PictureOutline(IMAGE_CONVEYOR_WORKTABLE, -1);
    return mOutline;
}

// The 2500 is passed to IsDropWithin as its limit around the table's centre.
bool SandwichStation::CheckDrop(Item* item, float& dist)
{
    return CanDrop(item) && IsDropWithin(item, mX, mY, 2500.0f, dist);
}

// There are three outcomes. On an empty table the item is placed and stays. If the two combine,
// the result goes to *out and the table empties, or stays on the table when out is null. If they
// don't combine, the items swap.
bool SandwichStation::DropItem(Item* item, bool testOnly, SmartPtr<Item>* out)
{
    if (!CanDrop(item))
        return false;
    SmartPtr<Item> result;
    if (mItem.get()) {
        // In test mode no result pointer is passed, so the combiner only reports whether the pair
        // combines.
        if (!CombineItems(item, mItem.get(), testOnly, testOnly ? nullptr : &result)) {
            // No combination: the two swap; with no hand to take the table's
            // item the table stays as it was.
            if (out == nullptr)
                return false;
            *out = mItem;
            if (!testOnly) {
                mItem = item;
                mItem->SetPos(static_cast<float>(mX), static_cast<float>(mY));
            }
            return true;
        }
    } else {
        result = item;
    }
    // A test reports the table's current item as what would come back, which is null for an empty
    // table.
    if (testOnly) {
        if (out != nullptr)
            *out = mItem;
        return true;
    }
    // Read before mItem is overwritten, because only a drop onto an occupied table hands the
    // result back.
    const bool hadItem = mItem.get() != nullptr;
    mAttentionBlink = 0;
    mItem = result;
    if (mItem.get())
        mItem->SetPos(static_cast<float>(mX), static_cast<float>(mY));
    if (hadItem && out != nullptr) {
        *out = mItem;
        mItem = nullptr;
    }
    return true;
}

SmartPtr<Item> SandwichStation::GrabItem(int x, int y, bool testOnly)
{
    if (!mItem.get() || !mItem->Contains(x, y))
        return SmartPtr<Item>();
    SmartPtr<Item> item = mItem;
    if (!testOnly)
        mItem = nullptr;
    return item;
}

SmartPtr<Item> SandwichStation::GrabItem(Item* item)
{
    if (item == nullptr || mItem.get() != item)
        return SmartPtr<Item>();
    SmartPtr<Item> held = mItem;
    mItem = nullptr;
    return held;
}

bool SandwichStation::RemoveItem(Item* item, bool /*force*/)
{
    if (item == nullptr || mItem.get() != item)
        return false;
    mItem = nullptr;
    return true;
}

void SandwichStation::GetItems(std::vector<Item*>& items)
{
    if (mItem.get())
        items.push_back(mItem.get());
}

void SandwichStation::GetAvailableItems(AvailableItems& items)
{
    if (mItem.get())
        items.AddItem(mItem.get(), IT_None, nullptr);
}

void SandwichStation::DebugArrange()
{
    if (mItem.get() && mItem->mType == IT_Sandwich)
        mItem->ArrangeItems();
}

void SandwichStation::DrawStaticBackground(Graphics* g)
{
    const int dx = mLayoutPos.dx;
    const int dy = mLayoutPos.dy;
    // The last figure lightens the shadow colour (an alpha change), it moves nothing.
    DrawShadow(g, IMAGE_WORKSTATION_SHADOW, 504 + dx, 416 + dy, -30);
    if (IMAGE_CONVEYOR_WORKTABLE != nullptr)
        g->DrawImage(IMAGE_CONVEYOR_WORKTABLE, 517 + dx, 352 + dy);
}

void SandwichStation::Draw(Graphics* g)
{
    const int x = 517 + mLayoutPos.dx;
    const int y = 352 + mLayoutPos.dy;
    // Blink phase: DoAttentionBlink(2) sets 79, and 79/20 = 3 is odd, so ticks 79 to 60 are dark,
    // 59 to 40 lit, 39 to 20 dark and 19 to 1 lit.
    if (mHilite || (mAttentionBlink > 0 && (mAttentionBlink / 20) % 2 == 0)) {
        if (PictureOutline* outline = static_cast<PictureOutline*>(CreateOutline()))
            outline->Draw(g, x, y);
        if (IMAGE_CONVEYOR_WORKTABLE != nullptr)
            DrawImageHilite(g, IMAGE_CONVEYOR_WORKTABLE, x, y, 64, true);
    }
    if (mItem.get())
        mItem->Draw(g);
}

} // namespace Plix
