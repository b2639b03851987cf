/*
 * Runs a generator station. Places added by AddItemPos each hold one item, and GenItems fills the
 * empty ones. A click on the button above the station empties every place and starts mGenCounter,
 * and Update advances it until GenItems refills them. CheckHiliteForClick must set mButtonHilite
 * before CheckClick accepts a click, and Update clears that flag once the station loses its hover.
 * Dropped items of the station's type go back into the first empty place, and GrabItem and
 * RemoveItem take them out again.
 */
#include "game/board/GenStation.h"

#include "game/board/FillingStationHelpers.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/items/AvailableItems.h"
#include "game/items/GameHelpers.h"
#include "game/resources/ResourceTables.h"

namespace Plix {

GenStation::GenStation(ItemType type)
    : mItemType(type), mButtonHilite(false), mSpeedy(false), mGenTime(200), mGenDuration(200), mGenCounter(0)
{}

void GenStation::AddItemPos(int x, int y)
{
    ItemInfo info;
    info.mOffsetX = x;
    info.mOffsetY = y;
    mItemInfos.push_back(info);
}

void GenStation::GenItems()
{
    for (ItemInfo& info : mItemInfos) {
        if (info.mItem.get())
            continue;
        // Only empty places get a new item, so items a player put back keep their place.
        info.mItem = new Item(mItemType);
        info.mItem->SetPos(static_cast<float>(mX + info.mOffsetX), static_cast<float>(mY + info.mOffsetY));
    }
}

void GenStation::PositionItems()
{
    for (ItemInfo& info : mItemInfos)
        if (info.mItem.get())
            info.mItem->SetPos(static_cast<float>(mX + info.mOffsetX), static_cast<float>(mY + info.mOffsetY));
}

bool GenStation::IsFull() const
{
    for (const ItemInfo& info : mItemInfos)
        if (!info.mItem.get())
            return false;
    // A station with no places counts as full, so it accepts no drops and its button never lights.
    return true;
}

bool GenStation::CanDrop(Item* item) const
{
    // Both drop paths go through this, so an item is accepted only when its type matches and a
    // place is free.
    return item != nullptr && item->mType == mItemType && !IsFull();
}

void GenStation::InitLevel(Board* /*board*/)
{
    GenItems();
}

void GenStation::SetPos(int x, int y)
{
    mX = x;
    mY = y;
    PositionItems();
}

bool GenStation::IsNearButton(int x, int y) const
{
    // The button is drawn with its bottom edge at mY, so its centre lies half its height above; a
    // point counts within 20 units of that centre, and 400 is 20 squared.
    const int half = IMAGE_MACHINE_BUTTON_UP != nullptr ? IMAGE_MACHINE_BUTTON_UP->mHeight / 2 : 0;
    const int dx = x - mX;
    const int dy = y - (mY - half);
    return dx * dx + dy * dy <= 400;
}

bool GenStation::CheckHiliteForClick(int x, int y)
{
    if (IsNearButton(x, y) && !IsFull()) {
        mButtonHilite = true;
        return true;
    }
    return false;
}

bool GenStation::CheckClick(int x, int y)
{
    if (!mButtonHilite || IsGenerating() || !IsNearButton(x, y) || IsFull())
        return false;
    // Starting a run throws away whatever the places still hold; new items appear when the
    // countdown ends.
    for (ItemInfo& info : mItemInfos)
        info.mItem = nullptr;
    mGenCounter = 1;
    // Speedy mode shortens a run to 10 ticks; with mGenTime 200 the run ends on the update where
    // the counter reaches 200, 199 updates after the click.
    mGenDuration = mSpeedy ? 10 : mGenTime;
    PlaySound(SOUND_BUTTON_CLICK);
    return true;
}

void GenStation::Update()
{
    Station::Update();
    if (!mHilite)
        mButtonHilite = false;
    if (mGenCounter >= 1) {
        ++mGenCounter;
        // A duration of 2 or less (or none at all) ends on the first tick.
        if (mGenCounter >= mGenDuration) {
            mGenCounter = 0;
            GenItems();
        }
    }
}

void GenStation::SetSpeedy(bool on)
{
    if (on == mSpeedy)
        return;
    mSpeedy = on;
    // Turning speedy on during a run ends the run at once and fills the places.
    if (on && IsGenerating()) {
        mGenCounter = 0;
        GenItems();
    }
}

bool GenStation::CheckDrop(Item* item, float& dist)
{
    // 8100 is 90 squared, so the item must lie less than 90 units from the station's position.
    return CanDrop(item) && IsDropWithin(item, mX, mY, 8100.0f, dist);
}

bool GenStation::DropItem(Item* item, bool testOnly, SmartPtr<Item>* /*out*/)
{
    if (!CanDrop(item))
        return false;
    if (testOnly)
        return true;
    for (ItemInfo& info : mItemInfos) {
        if (!info.mItem.get()) {
            // Only the first empty place takes the item; PositionItems then moves it onto that
            // place's offset.
            info.mItem = item;
            break;
        }
    }
    PositionItems();
    return true;
}

SmartPtr<Item> GenStation::GrabItem(int x, int y, bool testOnly)
{
    for (ItemInfo& info : mItemInfos) {
        if (info.mItem.get() && info.mItem->Contains(x, y)) {
            SmartPtr<Item> item = info.mItem;
            // With testOnly the item stays in its place, so a caller can see what would be grabbed
            // without changing the station.
            if (!testOnly)
                info.mItem = nullptr;
            return item;
        }
    }
    return SmartPtr<Item>();
}

SmartPtr<Item> GenStation::GrabItem(Item* item)
{
    for (ItemInfo& info : mItemInfos) {
        if (item != nullptr && info.mItem.get() == item) {
            SmartPtr<Item> held = info.mItem;
            info.mItem = nullptr;
            return held;
        }
    }
    return SmartPtr<Item>();
}

bool GenStation::RemoveItem(Item* item, bool /*force*/)
{
    for (ItemInfo& info : mItemInfos) {
        if (item != nullptr && info.mItem.get() == item) {
            info.mItem = nullptr;
            return true;
        }
    }
    return false;
}

void GenStation::GetItems(std::vector<Item*>& items)
{
    for (ItemInfo& info : mItemInfos)
        if (info.mItem.get())
            items.push_back(info.mItem.get());
}

void GenStation::GetAvailableItems(AvailableItems& items)
{
    for (ItemInfo& info : mItemInfos)
        if (info.mItem.get())
            items.AddItem(info.mItem.get(), IT_None, nullptr);
}

void GenStation::Draw(Graphics* g)
{
    for (ItemInfo& info : mItemInfos)
        if (info.mItem.get())
            info.mItem->Draw(g);
    Image* button = IsGenerating() ? IMAGE_MACHINE_BUTTON_DOWN : IMAGE_MACHINE_BUTTON_UP;
    if (button != nullptr)
        DrawImageHilite(g, button, mX - button->mWidth / 2, mY - button->mHeight, 64,
                        mButtonHilite && !IsGenerating());
    if (IsGenerating()) {
        g->PushState();
        g->SetColor(Color(0, 255, 0));
        // The bar is 50 wide and its fill is counter * 50 / duration, e.g. 100 of 200 gives 25; a
        // zero duration draws it full.
        g->FillRect(mX - 25, mY + 10, mGenDuration > 0 ? mGenCounter * 50 / mGenDuration : 50, 10);
        g->SetColor(Color(0, 0, 0));
        g->DrawRect(mX - 25, mY + 10, 50, 10);
        g->PopState();
    }
}

} // namespace Plix
