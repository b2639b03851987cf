// The player's input on the board: hover, pick-up by click, drop on the
// nearest taker, right-click delivery and placement with its flight, the
// robot and treat-tray cases, and the keys.
#include "game/board/Board.h"

#include "framework/app/PlixAppBase.h"
#include "framework/widgets/ButtonWidget.h"
#include "game/board/BoardServices.h"
#include "game/board/TipMeter.h"
#include "game/board/TreatStation.h"
#include "game/board/TutorialMgr2.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemInfo.h"
#include "game/items/RobotItem.h"
#include "game/resources/Resources.h"

#include <algorithm>
#include <cctype>

namespace Plix {

namespace {

// Truncates toward zero and clamps to [-75, 75], so 120.7 gives 75 and -3.9 gives -3. This keeps
// the held item within 75 pixels of the pointer on each axis.
int ClampOffset(float v)
{
    return std::max(-75, std::min(75, static_cast<int>(v)));
}

} // namespace

bool Board::IsInputBlocked() const
{
    // Input is refused while the board is paused or not active.
    return IsPaused() || !mActive;
}

void Board::MouseEnter()
{
    mMouseOver = true;
    CalcCursor();
}

void Board::MouseLeave()
{
    mMouseOver = false;
    if (gPlixAppBase != nullptr)
        gPlixAppBase->SetCursor(0);
}

void Board::MouseMove(int x, int y)
{
    mMouseX = x;
    mMouseY = y;
    mMouseOver = true;
    MoveItem(x, y);
}

void Board::MouseDrag(int x, int y)
{
    MouseMove(x, y);
}

// Pressing does both the pick-up and the drop, so a release has nothing to do.
void Board::MouseUp(int /*x*/, int /*y*/) {}

void Board::LostFocus()
{
    Widget::LostFocus();
    StopFillingSounds();
}

void Board::MoveItem(int x, int y)
{
    // During a right-click flight, UpdateRightClickDrop owns the item's position, so the pointer
    // does not move it.
    if (mRightClickTicks > 0 || !mDragItem.get())
        return;
    mDragItem->SetPos(static_cast<float>(x + mDragOffsetX), static_cast<float>(y + mDragOffsetY));
}

void Board::SetDragItem(Item* item)
{
    // Setting the same item again changes nothing, so its owner is not reset. Any other change
    // cancels a flight in progress. The old item gives up the "drag" owner unless it is in a
    // complex, and the new one takes it.
    if (mDragItem.get() == item)
        return;
    mRightClickTicks = 0;
    mRightClickTarget = SmartPtr<Station>();
    if (mDragItem.get() && !mDragItem->mInComplex)
        mDragItem->SetOwnerId("", "drag");
    mDragItem = SmartPtr<Item>(item);
    if (mDragItem.get())
        mDragItem->SetOwnerId("drag", "");
}

void Board::DragItemChanged()
{
    mTutorialMgr->NotifyDragItemChange();
}

bool Board::RemoveItem(Item* item, bool flag)
{
    // The stations are asked first, and the first one that removes the item ends the search. Only
    // then is the held item checked.
    for (size_t i = 0; i < mStations.size(); ++i)
        if (mStations[i]->RemoveItem(item, flag))
            return true;
    if (mDragItem.get() == item && item != nullptr) {
        SetDragItem(nullptr);
        return true;
    }
    return false;
}

// Old hover flags are cleared, then a test-only drop or grab fills mHiliteItem and mHiliteStation
// afresh. An item's flag takes precedence over its station's, and a station is not flagged during
// a flight.
void Board::CalcHilite()
{
    if (mHiliteItem.get()) {
        mHiliteItem->mHilite = false;
        mHiliteItem = SmartPtr<Item>();
    }
    if (mHiliteStation.get()) {
        mHiliteStation->mHilite = false;
        mHiliteStation = SmartPtr<Station>();
    }
    if (mDragItem.get())
        DropItem(0, 1, true);
    else
        GrabItem(0, mMouseX, mMouseY, true);
    if (mHiliteItem.get())
        mHiliteItem->mHilite = true;
    else if (mHiliteStation.get() && mRightClickTicks == 0)
        mHiliteStation->mHilite = true;
}

bool Board::GrabItem(int /*unused*/, int x, int y, bool testOnly)
{
    SmartPtr<Item> best;
    SmartPtr<Station> bestStation;
    bool bestPixel = false;
    for (size_t i = 0; i < mStations.size(); ++i) {
        SmartPtr<Station> station = mStations[i];
        // In real mode the first station that offers an item wins at once. In test mode every
        // station is asked and the best candidate is kept.
        SmartPtr<Item> item = station->GrabItem(x, y, testOnly);
        if (item.get() != nullptr) {
            if (!testOnly) {
                SetDragItem(item);
                DragItemChanged();
                return true;
            }
            const bool pixel = item->CheckPixelCollision(x, y);
            // A hit on the item's pixels beats a plain hit; between equal kinds of hit, the larger
            // y wins. So an item hit at its pixels at y 300 is kept over one hit without pixels at
            // y 400.
            if (!best.get() || (pixel && !bestPixel) || (pixel == bestPixel && item->mPos.y > best->mPos.y)) {
                best = item;
                bestStation = station;
                bestPixel = pixel;
            }
            continue;
        }
        // A station that highlights for a click counts only before any item is found. In test mode
        // it becomes the hover. In real mode the loop stops and the clicks are tried below.
        if (!best.get() && station->CheckHiliteForClick(x, y)) {
            if (testOnly) {
                mHiliteForClick = true;
                mHiliteStation = station;
                return true;
            }
            break;
        }
    }
    if (testOnly) {
        if (best.get()) {
            mHiliteItem = best;
            mHiliteStation = bestStation;
            return true;
        }
        return false;
    }
    for (size_t i = 0; i < mStations.size(); ++i)
        if (mStations[i]->CheckClick(x, y))
            return true;
    return false;
}

bool Board::GrabItemSimple(int clickCount)
{
    if (mDragItem.get())
        return false;
    // The hover worked out by CalcHilite decides what is taken. If nothing is taken, the click
    // goes to the stations.
    if (GrabItemSimple(clickCount, mHiliteStation.get(), mHiliteItem.get()))
        return true;
    CheckClick(0);
    return false;
}

bool Board::GrabItemSimple(int /*clickCount*/, Station* station, Item* item)
{
    if (station == nullptr || item == nullptr)
        return false;
    if (IsTutorial2Active() && !mTutorialMgr->AllowGrabItem(station, item)) {
        PlaySound(SOUND_ERROR);
        return false;
    }
    SmartPtr<Station> keep(station);
    SmartPtr<Item> taken = station->GrabItem(item);
    if (taken.get()) {
        SetDragItem(taken.get());
        DragItemChanged();
    }
    // The result is true whenever an item is in hand afterwards.
    return (mDragItem.get() != nullptr);
}

bool Board::CheckClick(int n)
{
    for (size_t i = 0; i < mStations.size(); ++i)
        if (mStations[i]->CheckClick(mMouseX + 40 * n, mMouseY))
            return true;
    return false;
}

void Board::MouseDown(int x, int y, int clickCount)
{
    Widget::MouseDown(x, y, clickCount);
    mMouseX = x;
    mMouseY = y;
    if (IsInputBlocked()) {
        // While input is blocked, a click only lifts the pause, and only when no dialog is open.
        if (mPaused && (gPlixAppBase == nullptr || gPlixAppBase->GetDialogCount() == 0)) {
            mPaused = false;
            MarkDirty();
        }
        return;
    }
    if (mRightClickTicks > 0)
        return;
    // A negative click count marks a right click.
    const bool right = clickCount < 0;
    if (!mDragItem.get()) {
        if (!right) {
            if (IsTutorial2Active() && !mTutorialMgr->AllowNonRightClick()) {
                PlaySound(SOUND_ERROR);
                return;
            }
            // The hover is worked out again for the point clicked.
            CalcHilite();
            if (GrabItemSimple(0)) {
                // The offset keeps the item where it was under the pointer, up to the 75-pixel
                // clamp. An item at x 500 clicked at 400 gives 100, clamped to 75, so the item
                // moves to 475.
                mDragOffsetX = ClampOffset(mDragItem->mPos.x - static_cast<float>(x));
                mDragOffsetY = ClampOffset(mDragItem->mPos.y - static_cast<float>(y));
                MoveItem(x, y);
                PlaySound(SOUND_PICKUP);
            }
            return;
        }
        CalcHilite();
        if (!mHiliteItem.get())
            return;
        // A right click on an empty hand first tests whether the hovered item can be delivered.
        // Only then is it picked up and delivered for real. If the real delivery fails, the error
        // sounds and the item stays in hand.
        if (!CompleteDragItem(mHiliteItem.get(), true)) {
            PlaySound(SOUND_ERROR);
            return;
        }
        if (!GrabItemSimple(0, mHiliteStation.get(), mHiliteItem.get()))
            return;
        mDragOffsetX = ClampOffset(mDragItem->mPos.x - static_cast<float>(x));
        mDragOffsetY = ClampOffset(mDragItem->mPos.y - static_cast<float>(y));
        MoveItem(x, y);
        if (!CompleteDragItem(nullptr, false) && mDragItem.get())
            PlaySound(SOUND_ERROR);
        return;
    }
    // Right-clicking while holding the sampler tray sends the tray back instead of delivering it.
    if (right && mDragItem->mType == IT_Sampler) {
        ReturnTreatTray();
        return;
    }
    if (!right) {
        DropItem(0, clickCount, false);
        return;
    }
    if (!CompleteDragItem(nullptr, false))
        PlaySound(SOUND_ERROR);
}

bool Board::DropItem(int /*unused*/, int clickCount, bool testOnly)
{
    // A right click never drops an item here.
    if (clickCount < 0 || !mDragItem.get())
        return false;
    SmartPtr<Item> item = mDragItem;
    SmartPtr<Station> best;
    float bestDist = 10000000.0f;
    bool result = false;
    for (size_t i = 0; i < mStations.size(); ++i) {
        SmartPtr<Station> station = mStations[i];
        float dist = 0;
        // The nearest station that accepts the item is chosen. A station that does not accept it,
        // or is not nearer, is still checked for a click highlight. The first station whose
        // CheckClick answers true ends the search with true, in test mode as well.
        if (station->CheckDrop(item, dist) && dist < bestDist) {
            best = station;
            bestDist = dist;
            continue;
        }
        if (testOnly && station->CheckHiliteForClick(mMouseX, mMouseY)) {
            mHiliteStation = station;
            result = true;
        }
        if (station->CheckClick(mMouseX, mMouseY))
            return true;
    }
    if (testOnly) {
        SmartPtr<Item> out;
        // In test mode, the item the nearest station would hand back becomes the hover.
        if (best.get() && best->DropItem(item, true, &out)) {
            mHiliteItem = out;
            mHiliteStation = best;
            return true;
        }
        return result;
    }
    if (!best.get()) {
        PlaySound(SOUND_ERROR);
        return false;
    }
    if (IsTutorial2Active() && !mTutorialMgr->AllowDropItem(best.get(), item)) {
        PlaySound(SOUND_ERROR);
        return false;
    }
    SmartPtr<Item> out;
    if (!best->DropItem(item, false, &out)) {
        PlaySound(SOUND_ERROR);
        return false;
    }
    // The station may hand back an item, which then becomes the held item at the pointer with its
    // offset clamped again. A null item leaves the hand empty.
    SetDragItem(out.get());
    if (mDragItem.get()) {
        mDragItem->SetPos(static_cast<float>(mMouseX + mDragOffsetX), static_cast<float>(mMouseY + mDragOffsetY));
        mDragOffsetX = ClampOffset(mDragItem->mPos.x - static_cast<float>(mMouseX));
        mDragOffsetY = ClampOffset(mDragItem->mPos.y - static_cast<float>(mMouseY));
        PlaySound(SOUND_PICKUP);
    }
    DragItemChanged();
    return true;
}

Customer* Board::FindRightClickCustomer(Item* item)
{
    Customer* best = nullptr;
    for (const CustomerSlot& slot : mCustomerSlots) {
        Customer* c = slot.mCustomer.get();
        // Empty slots are skipped, and so are customers a robot is filling completely. Customers
        // still walking in are skipped up to age 99, as are those whose order does not need the
        // item.
        if (c == nullptr || (c->mRobotServing && c->mRobotFillAll))
            continue;
        if (c->IsWalkingIn() && c->mAge <= 99)
            continue;
        if (!c->IsPartOfOrder(item))
            continue;
        // The one on the board longest; a tie goes to the later slot.
        if (best == nullptr || c->mAge >= best->mAge)
            best = c;
    }
    return best;
}

bool Board::CompleteDragItem(Item* item, bool testOnly)
{
    if (IsTutorial2Active() && !mTutorialMgr->AllowRightClickDeliver())
        return false;
    // A null item or the held item counts as held. Only in that case does a real delivery empty
    // the hand and, outside the tutorial, add to the right-click delivery count.
    const bool held = item == nullptr || item == mDragItem.get();
    if (item == nullptr)
        item = mDragItem.get();
    if (item == nullptr)
        return false;
    SmartPtr<Item> keep(item);
    if (item->mType == IT_Robot)
        return RobotRightClick(static_cast<RobotItem*>(item), testOnly);
    Customer* target = FindRightClickCustomer(item);
    if (target != nullptr && target->CompletePartOfOrder(item, testOnly)) {
        if (!testOnly && held) {
            if (!IsTutorial2Active())
                ++mRightClickDeliveries;
            SetDragItem(nullptr);
            DragItemChanged();
        }
        return true;
    }
    // When no customer takes the item, it flies to a station instead.
    return CheckRightClickDrop(item, testOnly);
}

bool Board::CheckRightClickDrop(Item* item, bool testOnly)
{
    if (mRightClickTicks > 0 || item == nullptr)
        return false;
    if (!IsValidItemType(item->mType) || !GetItemInfo(item->mType).mAllowRightClick)
        return false;
    // The shared flag is set only around the test drops, so that stations can tell this kind of
    // drop apart.
    Station::mIsRightClickDrop = true;
    SmartPtr<Station> target;
    bool mixed = false;
    for (size_t i = 0; i < mStations.size(); ++i) {
        Station* station = mStations[i].get();
        if (!station->mAllowRightClickDrop || !station->DropItem(item, true, nullptr))
            continue;
        if (target.get() && target->mMachineType != station->mMachineType)
            mixed = true;
        // The highest drop priority wins, and ties go to the earlier station. Any two accepting
        // stations of different machine types make the choice ambiguous, and nothing is chosen.
        if (!target.get() || station->mDropPri > target->mDropPri)
            target = mStations[i];
    }
    Station::mIsRightClickDrop = false;
    if (mixed)
        target = SmartPtr<Station>();
    if (testOnly || !target.get())
        return (target.get() != nullptr);
    PlaySound(SOUND_RIGHTCLICK_COMPLETE);
    // The flight lasts 10 updates, starting from the item's current position.
    mRightClickTicks = 10;
    mRightClickFrom = item->mPos;
    mRightClickTarget = target;
    return true;
}

void Board::UpdateRightClickDrop()
{
    if (!mDragItem.get()) {
        mRightClickTicks = 0;
        mRightClickTarget = SmartPtr<Station>();
        return;
    }
    // The position is interpolated with t running from 0.9 down to 0: after 5 updates the item is
    // halfway. If the target is gone, the end point is the start point. When the flight ends, a
    // real drop is tried, and if it fails the item goes back under the pointer.
    --mRightClickTicks;
    const PlixVector2 end = mRightClickTarget.get() != nullptr ? mRightClickTarget->GetRightClickDropPos() : mRightClickFrom;
    const float t = static_cast<float>(mRightClickTicks) / 10.0f;
    mDragItem->SetPos(t * mRightClickFrom.x + (1 - t) * end.x, t * mRightClickFrom.y + (1 - t) * end.y);
    if (mRightClickTicks > 0)
        return;
    mDragItem->SetPos(end.x, end.y);
    SmartPtr<Station> target = mRightClickTarget;
    mRightClickTarget = SmartPtr<Station>();
    bool ok = false;
    if (target.get()) {
        Station::mIsRightClickDrop = true;
        ok = target->DropItem(mDragItem.get(), false, nullptr);
        Station::mIsRightClickDrop = false;
    }
    if (ok) {
        SetDragItem(nullptr);
        DragItemChanged();
    } else {
        MoveItem(mMouseX, mMouseY);
    }
}

bool Board::RobotRightClick(RobotItem* robot, bool testOnly)
{
    // A robot is finished by the tip meter's single-item completion, not by a customer.
    if (!mTipMeter.get() || !mTipMeter->DoSingleItemComplete(robot, testOnly))
        return false;
    if (!testOnly && mDragItem.get() == robot) {
        SetDragItem(nullptr);
        DragItemChanged();
    }
    return true;
}

bool Board::ReturnTreatTray()
{
    if (IsTutorial2Active() && !mTutorialMgr->AllowRightClickDeliver()) {
        PlaySound(SOUND_ERROR);
        return false;
    }
    // The treat station takes the tray as a flying item, and the hand is then emptied.
    if (!mTreatStation.get() || !mDragItem.get() || !mTreatStation->SetItemFly(mDragItem.get()))
        return false;
    SetDragItem(nullptr);
    DragItemChanged();
    PlaySound(SOUND_RIGHTCLICK_COMPLETE);
    return true;
}

void Board::KeyChar(char c)
{
    // Keys are matched in lower case. On a Mac build space acts as a right click at the pointer
    // and P pauses; elsewhere space pauses. S toggles scrolling in either case.
    const char k = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool mac = GetBoardServices().IsMacBuild();
    if (mac && k == ' ') {
        MouseDown(mMouseX, mMouseY, -1);
        return;
    }
    if ((mac && k == 'p') || (!mac && k == ' ')) {
        mPaused = !mPaused;
        if (mPaused)
            StopFillingSounds();
        MarkDirty();
        return;
    }
    if (k == 's')
        ToggleScrollingBackground();
}

void Board::ButtonDepress(int /*id*/)
{
    // Any button opens the options dialog; the filling sounds are stopped first.
    StopFillingSounds();
    GetBoardServices().DoOptionsDialog();
}

} // namespace Plix
