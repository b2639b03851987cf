/*
 * Turns raw bread, waffle, hash-brown and English-muffin pieces into the types GetToastedType
 * gives, two slots at a time. A piece in a slot counts mSlotTicks up to its mSlotTimes entry.
 * Update advances the count and sets the new type at the end, and PositionItem derives the piece's
 * height from the count each tick. CalcSlotsDoneAndFree recounts mFreeSlots and mDoneSlots after
 * every slot change. CanDrop reads those counts so that DropItem2 can fill a slot, swap a done
 * piece to the hand, combine pieces or split a multi-piece load. A looping tick sound plays while
 * pieces toast.
 */
#include "game/board/Toaster.h"

#include "framework/app/PlixAppBase.h"
#include "framework/app/SoundInstance.h"
#include "framework/app/SoundManager.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/WidgetHelpers.h"
#include "game/board/Board.h"
#include "game/board/FillingStationHelpers.h"
#include "game/board/TutorialMgr2.h"
#include "game/effects/SoundMgr.h"
#include "game/items/AvailableItems.h"
#include "game/items/ComplexItem.h"
#include "game/items/CoordParser.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemCombiner.h"
#include "game/items/ItemHelpers.h"
#include "game/resources/ResourceTables.h"

#include <algorithm>

namespace Plix {

namespace {

// These four raw types are accepted, alone or as a load made only of them.
bool IsRawPiece(ItemType type)
{
    return type == IT_Bread || type == IT_WaffleRaw || type == IT_HashbrownRaw || type == IT_EnglishMuffinRaw;
}

float DistSq(Item* a, float x, float y)
{
    const float dx = a->mPos.x - x;
    const float dy = a->mPos.y - y;
    return dx * dx + dy * dy;
}

} // namespace

// Both slots start free, and new pieces take mToastTime, 250 ticks.
Toaster::Toaster()
    : mBoard(nullptr), mSlotTicks{0, 0}, mSlotTimes{200, 200}, mToastTime(250), mFreeSlots(2), mDoneSlots(0),
      mSpeedy(false), mCombineHilite(false), mTickSoundPaused(false), mSpeedyBlink(0), mCombinePair(false),
      mSpeedySpawn(0), mTickSound(nullptr)
{
    mMachineType = MACHINE_TOASTER;
    mAllowRightClickDrop = true;
}

Toaster::~Toaster()
{
    ReleaseTickSound();
}

ItemType Toaster::GetNewType(ItemType type)
{
    return GetToastedType(type);
}

ItemType Toaster::GetDisplayType(ItemType type)
{
    return GetDisplayTypeForMachine("toaster", type);
}

const TPoint<int>* Toaster::GetSlotPoints()
{
    static const TPoint<int> points[2] = {TPoint<int>(44, 7), TPoint<int>(86, 16)};
    return points;
}

// This only stores the position; the pieces follow at their next PositionItem, which Update calls
// each tick.
void Toaster::SetPos(int x, int y)
{
    mX = x;
    mY = y;
}

TRect<int> Toaster::ElementGetBounds()
{
    Image* image = IMAGE_TOASTER;
    return TRect<int>(OriginX(), OriginY(), image != nullptr ? image->mWidth : 120,
                      image != nullptr ? image->mHeight : 80);
}

void Toaster::ElementDraw(Graphics* g)
{
    DrawStaticBackground(g);
    Draw(g);
}

StationOutline* Toaster::CreateOutline()
{
    if (mOutline == nullptr && IMAGE_TOASTER != nullptr)
        mOutline = new PictureOutline(IMAGE_TOASTER, -1);
    return mOutline;
}

// ---- Slots ----

void Toaster::CalcSlotsDoneAndFree()
{
    mFreeSlots = 0;
    mDoneSlots = 0;
    for (int slot = 0; slot < 2; ++slot) {
        if (!mSlotItems[slot].get())
            ++mFreeSlots;
        else if (IsSlotDone(slot))
            ++mDoneSlots;
    }
}

// Callers that hand the piece on copy its SmartPtr first, as GrabItem does, because this drops the
// slot's reference. The piece leaves with its power-ups shown again.
void Toaster::RemoveItem(int slot)
{
    if (!mSlotItems[slot].get())
        return;
    Item* piece = mSlotItems[slot].get();
    piece->SetType(piece->mType);
    piece->mShowPowerups = true;
    mSlotItems[slot] = nullptr;
    CalcSlotsDoneAndFree();
}

// Each phase of the count is passed to LinearCombine as the tick within the phase, start and end
// offsets and the phase length. For a time of 250: ticks 0-9 go from 0 to h-18, ticks 10-229 from
// h-18 to h-5, ticks 230-239 to -20, and ticks 240-249 back to h-18, where the piece then rests.
// Times of 10 or less, such as speedy, use two halves: toward h-13, then h-18.
void Toaster::PositionItem(int slot)
{
    Item* piece = mSlotItems[slot].get();
    if (piece == nullptr)
        return;
    const int h = piece->GetHeightFromOrigin();
    const int t = mSlotTicks[slot];
    const int T = mSlotTimes[slot];
    int v;
    if (T > 10) {
        if (t < 10)
            v = LinearCombine(t, 0, h - 18, 10);
        else if (t < T - 20)
            v = LinearCombine(t - 10, h - 18, h - 5, T - 30);
        else if (t < T - 10)
            v = LinearCombine(t - (T - 20), h - 5, -20, 10);
        else if (t < T)
            v = LinearCombine(t - (T - 10), -20, h - 18, 10);
        else
            v = h - 18;
    } else {
        const int half = T / 2;
        if (t >= T)
            v = h - 18;
        else if (t < half)
            v = LinearCombine(t, 0, h - 13, half);
        else
            v = LinearCombine(t - half, h - 13, h - 18, T - half);
    }
    const TPoint<int>& point = GetSlotPoints()[slot];
    piece->SetPos(static_cast<float>(OriginX() + point.mX), static_cast<float>(OriginY() + point.mY + v));
}

void Toaster::PlaceInSlot(int slot, Item* piece)
{
    // A tutorial forces a 100-tick time even when speedy. A speedy placement plays the done sound
    // instead of the drop and tick sounds.
    int time = mSpeedy ? 10 : mToastTime;
    if (IsTutorialActive())
        time = 100;
    piece->SetOwnerId("toaster", "");
    mSlotTicks[slot] = 0;
    mSlotItems[slot] = piece;
    mSlotTimes[slot] = time;
    piece->SetDisplayType(GetDisplayType(piece->mType));
    piece->mShowPowerups = false;
    // The counts are redone before positioning, so the slot already reads as taken.
    CalcSlotsDoneAndFree();
    PositionItem(slot);
    if (!mSpeedy) {
        AddSound(SOUND_TOASTER_DROP);
        StartTickSound();
    } else {
        AddSound(SOUND_TOASTER_DONE);
    }
}

// Only done pieces count. Returns -1 if there are none, and a tie goes to slot 0.
int Toaster::GetClosestItemTo(Item* item)
{
    int best = -1;
    float bestDist = 0;
    for (int slot = 0; slot < 2; ++slot) {
        if (!IsSlotDone(slot))
            continue;
        const float d = DistSq(mSlotItems[slot].get(), item->mPos.x, item->mPos.y);
        if (best < 0 || d < bestDist) {
            best = slot;
            bestDist = d;
        }
    }
    return best;
}

// ---- Drop ----

bool Toaster::CheckDrop(Item* item, float& dist)
{
    // The drop zone is a squared radius of 3600, which is 60 pixels around the station origin.
    return IsDropWithin(item, mX, mY, 3600.0f, dist);
}

bool Toaster::CanDrop(Item* item)
{
    // mCombinePair is reset on every call, and DropItem2 reads it right after.
    mCombinePair = false;
    // A right-click drop cannot push out done pieces, so only free slots count as room for it.
    const int room = mFreeSlots + (Station::mIsRightClickDrop ? 0 : mDoneSlots);
    if (room < 1)
        return false;
    if (IsRawPiece(item->mType))
        return true;
    if (!item->IsComplex())
        return false;
    ComplexItem* load = static_cast<ComplexItem*>(item);
    const int n = load->GetNumItems();
    const int raw = load->GetCount(IT_WaffleRaw) + load->GetCount(IT_Bread) + load->GetCount(IT_HashbrownRaw) +
                    load->GetCount(IT_EnglishMuffinRaw);
    // A load must consist only of raw pieces. It fits when it needs no more slots than are free,
    // or one more when a done piece can go to the hand. For example, one free and one done slot
    // take a two-piece load. Two done pieces of one type that combine also take a two-piece load,
    // as a pair.
    if (n != raw || n < 1)
        return false;
    if (n <= mFreeSlots)
        return true;
    if (Station::mIsRightClickDrop)
        return false;
    if (n == mFreeSlots + 1 && mDoneSlots > 0)
        return true;
    if (n == 2 && mDoneSlots == 2 && mSlotItems[0]->mType == mSlotItems[1]->mType &&
        CombineItems(mSlotItems[0].get(), mSlotItems[1].get(), true, nullptr)) {
        mCombinePair = true;
        return true;
    }
    return false;
}

bool Toaster::DropItem(Item* item, bool checkOnly, SmartPtr<Item>* out)
{
    if (item == nullptr)
        return false;
    const bool took = DropItem2(item, checkOnly, out);
    if (took && !checkOnly) {
        if (TutorialMgr2* tutorial = GetTutorialMgr2())
            tutorial->NotifyBeginFill();
        mAttentionBlink = 0;
    }
    return took;
}

bool Toaster::DropItem2(Item* item, bool checkOnly, SmartPtr<Item>* out)
{
    // keep holds the item for the whole drop. A right-click drop aims at slot 0; otherwise the
    // side of mX the item is on picks the slot.
    SmartPtr<Item> keep(item);
    const int side = Station::mIsRightClickDrop ? 0 : (item->mPos.x >= static_cast<float>(mX) ? 1 : 0);
    if (!CanDrop(item))
        return TryCombineItem(item, checkOnly, out, -1);
    const int n = item->IsComplex() ? static_cast<ComplexItem*>(item)->GetNumItems() : 1;
    int target = -1;
    if (!mCombinePair) {
        if (n <= mFreeSlots) {
            if (IsSlotDone(side) && !Station::mIsRightClickDrop && out != nullptr) {
                // The done piece goes to the hand and the new one takes its slot.
                *out = mSlotItems[side];
                if (checkOnly)
                    return true;
                RemoveItem(side);
                target = side;
            } else if (checkOnly) {
                return true;
            }
        } else {
            const int j = GetClosestItemTo(item);
            // Without a hand to take it, a done piece is never thrown out.
            if (j < 0 || out == nullptr)
                return false;
            *out = mSlotItems[j];
            if (checkOnly)
                return true;
            RemoveItem(j);
            target = j;
        }
    } else {
        // A check only lights the pair and reports the slot 0 piece. A real drop combines both
        // done pieces into the hand, empties both slots, and then splits the load into them below.
        if (checkOnly) {
            mCombineHilite = true;
            if (out != nullptr)
                *out = mSlotItems[0];
            return true;
        }
        if (out == nullptr)
            return false;
        mCombineHilite = false;
        SmartPtr<Item> result;
        if (!CombineItems(mSlotItems[0].get(), mSlotItems[1].get(), false, &result) || !result.get())
            return false;
        RemoveItem(0);
        RemoveItem(1);
        *out = result;
    }

    // A single piece goes to the slot just emptied, otherwise to the slot on its side, otherwise
    // to the first free slot.
    if (!item->IsComplex()) {
        if (target < 0) {
            if (!mSlotItems[side].get())
                target = side;
            else if (!mSlotItems[0].get())
                target = 0;
            else if (!mSlotItems[1].get())
                target = 1;
        }
        if (target < 0)
            return false;
        PlaceInSlot(target, item);
        return true;
    }

    // A toaster load: each piece goes into a slot of its own.
    ComplexItem* load = static_cast<ComplexItem*>(item);
    load->SetOwnerId("toaster", "");
    // The pieces are copied out first. Each then takes the load's power-ups, leaves the load and
    // is dropped at the load's position, so its side follows the load. With out null these drops
    // never swap; CanDrop ensured room, and any swap above has already freed the extra slot.
    std::vector<SmartPtr<Item>> pieces = load->mItems;
    for (SmartPtr<Item>& piece : pieces) {
        piece->SyncPowerupsFrom(load);
        piece->mInComplex = false;
        piece->mCopiedFlag = false;
        piece->SetPos(item->mPos.x, item->mPos.y);
        DropItem(piece.get(), false, nullptr);
    }
    return true;
}

bool Toaster::TryCombineItem(Item* item, bool checkOnly, SmartPtr<Item>* out, int slot)
{
    if (Station::mIsRightClickDrop)
        return false;
    // Combines the item with the nearest done piece that accepts it; a slot of -1 allows either
    // slot.
    int best = -1;
    float bestDist = 0;
    for (int s = 0; s < 2; ++s) {
        if ((slot >= 0 && s != slot) || !IsSlotDone(s))
            continue;
        if (!CombineItems(mSlotItems[s].get(), item, true, nullptr))
            continue;
        const float d = DistSq(mSlotItems[s].get(), item->mPos.x, item->mPos.y);
        if (best < 0 || d < bestDist) {
            best = s;
            bestDist = d;
        }
    }
    if (best < 0)
        return false;
    if (checkOnly) {
        if (out != nullptr)
            *out = mSlotItems[best];
        return true;
    }
    // The slot is emptied before the real combine. If the combine fails, the piece's tick count is
    // untouched, so the restored piece is still done.
    SmartPtr<Item> piece = mSlotItems[best];
    RemoveItem(best);
    SmartPtr<Item> result;
    if (!CombineItems(piece.get(), item, false, &result)) {
        // Nothing changed after all: the piece goes back.
        mSlotItems[best] = piece;
        piece->SetOwnerId("toaster", "");
        piece->SetDisplayType(GetDisplayType(piece->mType));
        piece->mShowPowerups = false;
        CalcSlotsDoneAndFree();
        PositionItem(best);
        return false;
    }
    if (out != nullptr)
        *out = result;
    return true;
}

// ---- Taking ----

SmartPtr<Item> Toaster::GrabItem(int x, int y, bool checkOnly)
{
    int chosen = -1;
    // Slot 1 is tested first because it is drawn over slot 0. Without a pixel hit, the nearest
    // piece is chosen, toasting or not.
    for (int slot = 1; slot >= 0; --slot) {
        Item* piece = mSlotItems[slot].get();
        if (piece != nullptr && piece->Contains(x, y) && piece->CheckPixelCollision(x, y)) {
            chosen = slot;
            break;
        }
    }
    if (chosen < 0) {
        float best = 0;
        for (int slot = 1; slot >= 0; --slot) {
            Item* piece = mSlotItems[slot].get();
            if (piece == nullptr)
                continue;
            const float d = DistSq(piece, static_cast<float>(x), static_cast<float>(y));
            if (chosen < 0 || d < best) {
                chosen = slot;
                best = d;
            }
        }
    }
    // Only a done piece whose bounds contain the point is handed out, so a nearer toasting piece
    // blocks the grab.
    if (chosen < 0 || !IsSlotDone(chosen) || !mSlotItems[chosen]->Contains(x, y))
        return SmartPtr<Item>();
    SmartPtr<Item> piece = mSlotItems[chosen];
    if (!checkOnly)
        RemoveItem(chosen);
    return piece;
}

SmartPtr<Item> Toaster::GrabItem(Item* item)
{
    for (int slot = 0; slot < 2; ++slot) {
        if (item != nullptr && mSlotItems[slot].get() == item && IsSlotDone(slot)) {
            SmartPtr<Item> piece = mSlotItems[slot];
            RemoveItem(slot);
            return piece;
        }
    }
    return SmartPtr<Item>();
}

bool Toaster::RemoveItem(Item* item, bool force)
{
    for (int slot = 0; slot < 2; ++slot) {
        if (item != nullptr && mSlotItems[slot].get() == item && (force || IsSlotDone(slot))) {
            RemoveItem(slot);
            return true;
        }
    }
    return false;
}

void Toaster::GetItems(std::vector<Item*>& items)
{
    for (int slot = 0; slot < 2; ++slot)
        if (IsSlotDone(slot))
            items.push_back(mSlotItems[slot].get());
}

void Toaster::GetAvailableItems(AvailableItems& items)
{
    for (int slot = 0; slot < 2; ++slot) {
        if (!mSlotItems[slot].get())
            continue;
        // Toasting pieces are offered with the type they will become as pending; done pieces are
        // offered with none.
        const ItemType pending = IsSlotToasting(slot) ? GetNewType(mSlotItems[slot]->mType) : IT_None;
        items.AddItem(mSlotItems[slot].get(), pending, nullptr);
    }
}

void Toaster::DebugArrange()
{
    PositionItem(0);
    PositionItem(1);
}

// ---- Sound ----

void Toaster::AddSound(int soundId)
{
    if (mBoard != nullptr && mBoard->mSoundMgr)
        mBoard->mSoundMgr->AddSound(soundId, 5);
    else
        PlaySound(soundId);
}

void Toaster::StartTickSound()
{
    // One looping instance is reused and restarted if stopped. With no sound manager, nothing
    // plays.
    mTickSoundPaused = false;
    if (mTickSound != nullptr) {
        if (!mTickSound->IsPlaying())
            mTickSound->Play(true, false);
        return;
    }
    if (gPlixAppBase == nullptr || !gPlixAppBase->mSoundManager)
        return;
    mTickSound = gPlixAppBase->mSoundManager->GetSoundInstance(static_cast<unsigned int>(SOUND_TOASTER_TICK));
    if (mTickSound != nullptr)
        mTickSound->Play(true, false);
}

void Toaster::ReleaseTickSound()
{
    if (mTickSound != nullptr)
        mTickSound->Release();
    mTickSound = nullptr;
}

void Toaster::StopSound()
{
    if (mTickSound == nullptr)
        return;
    // The instance is kept, and the paused flag makes Update restart it on the next tick that a
    // slot is toasting.
    mTickSoundPaused = true;
    mTickSound->Stop(false);
}

// ---- The tick ----

void Toaster::CheckDragItem()
{
    if (mBoard == nullptr)
        return;
    Item* drag = mBoard->GetDragItem();
    if (drag == nullptr || drag->mType != IT_EnglishMuffinRaw)
        return;
    // A raw English muffin dragged within 100 pixels (a squared distance of 10000) shows its side
    // picture, and shows its normal picture again when moved away.
    const bool near = DistSq(drag, static_cast<float>(mX), static_cast<float>(mY)) < 10000.0f;
    drag->SetDisplayType(near ? IT_EnglishMuffinRawSide : IT_EnglishMuffinRaw);
}

void Toaster::Update()
{
    if (mAttentionBlink > 0)
        --mAttentionBlink;
    CheckDragItem();
    if (!mHilite)
        mCombineHilite = false;
    // When every slot is free or done, nothing is toasting, so the loop is released.
    if (mFreeSlots + mDoneSlots == 2)
        ReleaseTickSound();
    if (mSpeedy) {
        if (mSpeedyBlink > 0)
            --mSpeedyBlink;
        if (mSpeedySpawn > 0)
            --mSpeedySpawn;
    }
    for (int slot = 0; slot < 2; ++slot) {
        Item* piece = mSlotItems[slot].get();
        if (piece == nullptr)
            continue;
        piece->Update();
        if (IsSlotToasting(slot)) {
            if (mTickSoundPaused)
                StartTickSound();
            ++mSlotTicks[slot];
            // The done sound plays 20 ticks before the end. With a 10-tick speedy time that tick
            // is never reached, and the sound was already played when the time was set.
            if (mSlotTicks[slot] == mSlotTimes[slot] - 20)
                AddSound(SOUND_TOASTER_DONE);
            if (mSlotTicks[slot] >= mSlotTimes[slot]) {
                const ItemType made = GetNewType(piece->mType);
                if (made != IT_None)
                    piece->SetType(made);
                piece->SetDisplayType(GetDisplayType(piece->mType));
                CalcSlotsDoneAndFree();
                if (TutorialMgr2* tutorial = GetTutorialMgr2())
                    tutorial->NotifyEndFill();
            }
        }
        PositionItem(slot);
    }
}

// ---- Speed power-up ----

void Toaster::SetSpeedy(bool on)
{
    mSpeedy = on;
    mSpeedyBlink = 0;
    if (!on)
        return;
    // Turning speedy on restarts any piece with more than 10 ticks left on a 10-tick time: tick
    // 100 of 250 starts over at 0 of 10. Pieces closer to done keep their time. Turning speedy off
    // affects only later placements.
    bool restarted = false;
    for (int slot = 0; slot < 2; ++slot) {
        if (mSlotItems[slot].get() && mSlotTimes[slot] - mSlotTicks[slot] > 10) {
            mSlotTicks[slot] = 0;
            mSlotTimes[slot] = 10;
            restarted = true;
        }
    }
    if (restarted)
        AddSound(SOUND_TOASTER_DONE);
}

PlixVector2 Toaster::GetSpeedyPos() const
{
    return PlixVector2(static_cast<float>(OriginX() + 26), static_cast<float>(OriginY() + 64));
}

bool Toaster::DoSpeedySpawn(PlixVector2& out, int ticks)
{
    out = GetSpeedyPos();
    // The bolt is hidden for the given number of ticks, since DrawKnobs draws it only when the
    // count is 0.
    mSpeedySpawn = ticks;
    return true;
}

// ---- Drawing ----

void Toaster::DrawStaticBackground(Graphics* g)
{
    DrawShadow(g, IMAGE_TOASTER_SHADOW, OriginX() + 8, OriginY() + 58, 0);
    if (IMAGE_TOASTER != nullptr)
        g->DrawImage(IMAGE_TOASTER, OriginX(), OriginY());
}

void Toaster::Draw(Graphics* g)
{
    if (mNewMachine && CheckNewMachineBlink())
        return;
    const int ox = OriginX();
    const int oy = OriginY();
    const bool hilite = mHilite || (mAttentionBlink >= 1 && (mAttentionBlink / 20) % 2 == 0);
    if (hilite) {
        if (PictureOutline* outline = static_cast<PictureOutline*>(CreateOutline()))
            outline->Draw(g, ox, oy);
        if (IMAGE_TOASTER != nullptr)
            DrawImageHilite(g, IMAGE_TOASTER, ox, oy, 64, true);
    }
    if (mSlotItems[0].get() || mSlotItems[1].get()) {
        for (int slot = 0; slot < 2; ++slot) {
            Item* piece = mSlotItems[slot].get();
            if (piece != nullptr) {
                const bool oldHilite = piece->mHilite;
                if (mCombineHilite)
                    piece->mHilite = true;
                piece->Draw(g);
                piece->mHilite = oldHilite;
                if (IsSlotToasting(slot)) {
                    // The toasted picture is drawn over the raw one with an alpha that grows with
                    // the count: 125 of 250 gives 127. Speedy pieces show it at full alpha. The
                    // display type is swapped only for this draw.
                    int alpha = mSpeedy ? 255 : mSlotTicks[slot] * 255 / std::max(mSlotTimes[slot], 1);
                    alpha = std::min(std::max(alpha, 0), 255);
                    const ItemType made = GetNewType(piece->mType);
                    if (alpha > 0 && made != IT_None) {
                        const ItemType display = piece->mDisplayType;
                        piece->mDisplayType = GetDisplayType(made);
                        g->PushState();
                        g->SetColor(Color(255, 255, 255, alpha));
                        g->SetColorizeImages(true);
                        piece->Draw(g);
                        g->PopState();
                        piece->mDisplayType = display;
                    }
                }
                if (piece->mNumPowerups > 0)
                    piece->DrawPowerups(g, static_cast<int>(piece->mPos.x),
                                        static_cast<int>(piece->mPos.y) - piece->GetHeightFromOrigin() - 10);
            }
            // Each slot's mask is drawn after its piece so the piece sits inside the slot. With
            // both slots empty, no mask is drawn.
            Image* mask = slot == 0 ? IMAGE_TOASTER_MASK_LEFT : IMAGE_TOASTER_MASK_RIGHT;
            const int mx = ox + (slot == 0 ? 7 : 51);
            const int my = oy + (slot == 0 ? 3 : 13);
            if (mask != nullptr) {
                g->DrawImage(mask, mx, my);
                if (mHilite)
                    DrawImageHilite(g, mask, mx, my, 64, true);
            }
        }
    }
    DrawKnobs(g);
}

void Toaster::DrawKnobs(Graphics* g)
{
    const int ox = OriginX();
    const int oy = OriginY();
    if (mSpeedy && mSpeedySpawn == 0)
        DrawSpeedBolt(g, IMAGE_TOASTER_BOLT, ox + 26, oy + 64, mSpeedyBlink, false);
    Image* knob = IMAGE_TOASTER_KNOB;
    if (knob == nullptr)
        return;
    const TPoint<int> places[2] = {TPoint<int>(2, 33), TPoint<int>(44, 43)};
    for (int slot = 0; slot < 2; ++slot) {
        const float t = static_cast<float>(mSlotTicks[slot]);
        const int T = mSlotTimes[slot];
        float k;
        // A knob drops k*27 pixels. For a time of 250, k is t/225 up to tick 225, so tick 112
        // gives about 0.5, or 13 pixels. k then returns to 0 over ticks 225-229 and stays there
        // for the last 20. A 10-tick time swings k to 1 at tick 5 and back. An empty slot's knob
        // rests at 0.
        if (T <= 10)
            k = (t <= 4 ? t : 10.0f - t) / 5.0f;
        else if (t < T - 25)
            k = t / static_cast<float>(T - 25);
        else if (t < T - 20)
            k = (static_cast<float>(T - 20) - t) / 5.0f;
        else
            k = 0;
        if (!mSlotItems[slot].get())
            k = 0;
        g->DrawImage(knob, ox + places[slot].mX, oy + places[slot].mY + static_cast<int>(k * 27.0f));
    }
}

} // namespace Plix
