/*
 * A station holds one item at a time and fills it over a number of ticks. Fill rules are keyed
 * either by the dropped item's type (mFillInfos) or by a matching sample item (mItemFillInfos).
 * DropItem picks the rule and either takes the item as already done or starts a fill; Update then
 * advances mFillCount each tick until it reaches mFillTime, when FinalizeFill changes the item.
 * Items can be grabbed only once complete. Alongside this, the station plays a fill sound that
 * fades out, animates falling fry pieces or cereal flakes, and supports a speed power-up that
 * finishes a fill at once.
 */
#include "game/board/FillingStation.h"

#include "framework/app/PlixAppBase.h"
#include "framework/app/SoundInstance.h"
#include "framework/app/SoundManager.h"
#include "framework/foundation/MTRand.h"
#include "game/board/FillingStationHelpers.h"
#include "game/board/TutorialMgr2.h"
#include "game/items/AvailableItems.h"
#include "game/items/CerealItem.h"
#include "game/items/ComplexItem.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemCombiner.h"
#include "game/items/ItemHelpers.h"
#include "game/resources/ResourceTables.h"

#include <algorithm>

namespace Plix {

namespace {

// The fryers' pieces and the cereal flakes only look alive: they draw from a
// generator of their own, so that drawing never moves the game's random
// numbers.
MTRand& PieceRand()
{
    // A fixed seed makes the animation identical on every run.
    static MTRand rand(4321);
    return rand;
}

int PieceRandom(int below)
{
    // Returns 0 to below - 1, or 0 for a non-positive bound.
    return below > 0 ? static_cast<int>(PieceRand().Next() % static_cast<uint32_t>(below)) : 0;
}

struct PieceSpot {
    int x;
    int y;
    int cel;
};

const PieceSpot kFriesPieces[] = {{35, -9, 0}, {23, 6, 6}, {32, 3, 4}, {15, 0, 4}, {23, 0, 7}, {29, -9, 0},
                                  {12, 0, 5},  {6, 0, 3},  {20, -5, 1}, {5, 11, 6}, {9, 0, 7},  {4, 2, 5}};
const PieceSpot kOnionRingPieces[] = {{20, 3, 3}, {9, 0, 1}, {29, 2, 2}, {4, 11, 2}, {17, 10, 0}, {32, 14, 1}};
const PieceSpot kCurlyFriesPieces[] = {{4, 3, 0}, {25, 0, 1}, {16, 3, 4}, {5, 10, 3}, {32, 3, 2}, {10, -3, 0}, {21, -4, 4}};

ComplexItem* AsComplex(Item* item)
{
    // Yields null for a null or non-complex item, so callers need test only one pointer.
    return item != nullptr && item->IsComplex() ? static_cast<ComplexItem*>(item) : nullptr;
}

} // namespace

// Every entry is dereferenced, so the vector must hold no null images.
void TranslateImageInfoVector(std::vector<SmartPtr<ImageInfo>>& images, int dx, int dy)
{
    for (SmartPtr<ImageInfo>& image : images) {
        image->mX += dx;
        image->mY += dy;
    }
}

FillingStation::FillingStation()
    : mFillCount(0), mDefaultFillTime(200), mFillTime(200), mAcceptAnyType(false), mForegroundStations{nullptr, nullptr},
      mDrawOwnForeground(true), mDrawFrontImages(true), mBackgroundPartner(nullptr), mRedrawBackground(false),
      mFillSound(nullptr), mFillSoundTicks(0), mFillSoundPaused(false), mSpeedy(false), mSpeedyBlink(0),
      mSpeedySpawn(0), mCurFillInfo(nullptr), mFrontDrawnByRenderer(false), mShadowIsShadow(true),
      mAllowRepeatIngredient(true), mFadeInIngredient(false), mFadeStart(20), mProgressBarDY(10), mHiliteAlpha(128),
      mSquirtImage(nullptr), mClipPour(false), mFillSoundId(nullptr), mDoneSoundId(nullptr), mStartSoundId(nullptr),
      mDoneSoundLead(20), mFillSoundDelay(0), mLoopFillSound(false), mPourEndsEarly(true), mHiliteFrontImages(false),
      mShowProgressBar(true)
{}

FillingStation::~FillingStation()
{
    ReleaseSound();
}

// ---- Configuration ----

FillingStation::FillInfo& FillingStation::GetOrAddFillInfo(ItemType src)
{
    // Looks up the rule or inserts a default one, so several Add calls can build up one rule for
    // the same source type.
    return mFillInfos[src];
}

void FillingStation::AddType(ItemType src, ItemType dest)
{
    GetOrAddFillInfo(src).mDestType = dest;
    // Recording the output type lets DropItem take an already-filled item as it is.
    mFilledTypes.insert(dest);
}

void FillingStation::AddTypeWithIngredient(ItemType src, ItemType ingredient)
{
    FillInfo& info = GetOrAddFillInfo(src);
    info.mIngredientType = ingredient;
    // The sample lets DropItem test whether the ingredient can combine with a dropped item.
    info.mIngredientItem = new Item(ingredient);
}

void FillingStation::AddComplexBaseCheck(ItemType src)
{
    GetOrAddFillInfo(src).mCheckComplexBase = true;
}

void FillingStation::AddDestType(ItemType src, ItemType t1, ItemType t2, ItemType t3)
{
    FillInfo& info = GetOrAddFillInfo(src);
    info.mCheckDestTypes = true;
    // Slots passed as IT_None are skipped. When all three are IT_None the list stays empty, and
    // any item of src is taken as it is.
    for (ItemType t : {t1, t2, t3})
        if (t != IT_None)
            info.mDestTypes.push_back(t);
}

void FillingStation::AddSpecial(ItemType src, int special)
{
    GetOrAddFillInfo(src).mSpecial = special;
}

void FillingStation::AddType(Item* match, Item* result)
{
    // Sample-keyed rules sit in a list that DropItem searches in order with IsEqual; the first
    // match wins.
    FillInfo info;
    info.mResultItem = result;
    mItemFillInfos.push_back(std::make_pair(SmartPtr<Item>(match), info));
}

bool FillingStation::SetSubFillTime(int time, ItemType type)
{
    bool matched = false;
    for (auto& entry : mFillInfos) {
        // Matches the type itself or any source whose container type is that type, and reports
        // whether any matched.
        if (entry.first == type || GetContainerType(entry.first) == type) {
            entry.second.mFillTime = time;
            matched = true;
        }
    }
    return matched;
}

void FillingStation::CopyTimesFrom(FillingStation* other)
{
    if (other == nullptr)
        return;
    mDefaultFillTime = other->mDefaultFillTime;
    // Only rules already present here are updated; rules found only in the other station are
    // ignored.
    for (auto& entry : mFillInfos) {
        auto found = other->mFillInfos.find(entry.first);
        if (found != other->mFillInfos.end())
            entry.second.mFillTime = found->second.mFillTime;
    }
}

void FillingStation::ClearTypes()
{
    // The held item and current rule are dropped first because mCurFillInfo points into
    // mFillInfos, which is cleared next.
    Clear();
    mFillInfos.clear();
    mFilledTypes.clear();
}

void FillingStation::SetDrawForeground(FillingStation* other)
{
    if (other == nullptr)
        return;
    // At most two foreground stations are kept; a third call replaces the second.
    if (mForegroundStations[0] == nullptr)
        mForegroundStations[0] = other;
    else
        mForegroundStations[1] = other;
    other->mDrawOwnForeground = false;
}

const int* FillingStation::GetDoneSoundId() const
{
    // The current rule's done sound takes precedence over the station's.
    if (mCurFillInfo != nullptr && mCurFillInfo->mDoneSound != nullptr)
        return mCurFillInfo->mDoneSound;
    return mDoneSoundId;
}

void FillingStation::SetMachineType(MachineType type)
{
    mMachineType = type;
    mSidePieces.clear();
    const PieceSpot* spots = nullptr;
    size_t count = 0;
    int ox = 0;
    int oy = 0;
    switch (type) {
    case MACHINE_FRIES:
        spots = kFriesPieces;
        count = sizeof(kFriesPieces) / sizeof(kFriesPieces[0]);
        ox = 260;
        oy = 2;
        break;
    case MACHINE_ONIONRINGS:
        spots = kOnionRingPieces;
        count = sizeof(kOnionRingPieces) / sizeof(kOnionRingPieces[0]);
        ox = 206;
        oy = -2;
        break;
    case MACHINE_CURLYFRIES:
        spots = kCurlyFriesPieces;
        count = sizeof(kCurlyFriesPieces) / sizeof(kCurlyFriesPieces[0]);
        ox = 313;
        oy = 1;
        break;
    default: break;
    }
    // Each spot is offset by its machine's origin: the first fries spot {35, -9} becomes (295,
    // -7). Other machine types get no pieces.
    for (size_t i = 0; i < count; ++i) {
        SideInfo piece;
        piece.mX = static_cast<float>(spots[i].x + ox);
        piece.mY = static_cast<float>(spots[i].y + oy);
        piece.mCel = spots[i].cel;
        mSidePieces.push_back(piece);
    }
}

// ---- Sound ----

void FillingStation::PlayFillSound()
{
    ReleaseSound();
    if (mFillSoundId == nullptr || gPlixAppBase == nullptr || !gPlixAppBase->mSoundManager)
        return;
    mFillSound = gPlixAppBase->mSoundManager->GetSoundInstance(static_cast<unsigned int>(*mFillSoundId));
    if (mFillSound == nullptr)
        return;
    // The instance's lifetime is the fill time clamped to 50 to 100000 ticks; Update fades it out
    // and releases it.
    mFillSoundTicks = std::min(std::max(mFillTime, 50), 100000);
    mFillSound->Play(mLoopFillSound, false);
}

void FillingStation::ReleaseSound()
{
    if (mFillSound != nullptr)
        mFillSound->Release();
    mFillSound = nullptr;
    mFillSoundTicks = 0;
}

void FillingStation::StopSound()
{
    if (mFillSound == nullptr)
        return;
    // The sound is paused rather than released, so Update restarts it while ticks remain.
    mFillSoundPaused = true;
    mFillSound->Stop(false);
}

// ---- Items ----

void FillingStation::CompleteDropItem(Item* item)
{
    mFallingPieces.clear();
    mAttentionBlink = 0;
    mItem = item;
    if (item != nullptr)
        item->SetPos(static_cast<float>(mX), static_cast<float>(mY));
}

void FillingStation::RemoveItem()
{
    mItem = nullptr;
    mFillCount = 0;
}

void FillingStation::Clear()
{
    mItem = nullptr;
    mCurFillInfo = nullptr;
    mFillCount = 0;
}

void FillingStation::SetPos(int x, int y)
{
    mX = x;
    mY = y;
    if (mItem.get())
        mItem->SetPos(static_cast<float>(x), static_cast<float>(y));
}

bool FillingStation::CheckDrop(Item* item, float& dist)
{
    return IsDropWithin(item, mX, mY, 2500.0f, dist);
}

bool FillingStation::DropItem(Item* item, bool checkOnly, SmartPtr<Item>* out)
{
    // checkOnly reports whether the drop would succeed without changing anything. When out is
    // given, it receives the item the station held, which lets a drop swap items.
    if (item == nullptr)
        return false;
    SmartPtr<Item> dropped(item);
    bool takeAsIs = false;

    // A finished item in the station: combine with it, else swap.
    if (mItem.get()) {
        // A held item can be added to only once its fill is complete, and never by a right-click
        // drop.
        if (Station::mIsRightClickDrop || !IsFillComplete())
            return false;
        ComplexItem* held = AsComplex(mItem.get());
        // Stations that forbid repeats refuse the combine when the held complex item already
        // shares an ingredient with the dropped one.
        const bool repeat = !mAllowRepeatIngredient && held != nullptr && held->HasAtLeastOneSameIngredient(item);
        if (!repeat) {
            SmartPtr<Item> result;
            if (CombineItems(item, mItem.get(), checkOnly, checkOnly ? nullptr : &result)) {
                if (!checkOnly) {
                    mItem = result;
                    // With out given, the combined item goes to the caller and the station
                    // empties; otherwise the result stays here.
                    if (out != nullptr) {
                        *out = mItem;
                        mItem = nullptr;
                        mFillCount = 0;
                    } else if (mItem.get()) {
                        mItem->SetPos(static_cast<float>(mX), static_cast<float>(mY));
                    }
                } else if (out != nullptr) {
                    *out = mItem;
                }
                return true;
            }
        }
        // When the combine fails, the drop is refused without out; with out, the drop continues as
        // a new item that replaces the held one.
        if (out == nullptr)
            return false;
    }

    // The rule.
    FillInfo* rule = nullptr;
    bool fromTable = false;
    // Rules are looked up by type first, then by sample item, then through GetFillInfo. Failing
    // all three, a type in mFilledTypes, or any type on an accept-any station, is taken as it is.
    auto found = mFillInfos.find(item->mType);
    if (found != mFillInfos.end()) {
        rule = &found->second;
        fromTable = true;
        // This type's rule only redirects: a complex item's base ingredient selects the real rule,
        // and a non-complex item is refused.
        if (rule->mCheckComplexBase) {
            if (!item->IsComplex())
                return false;
            auto base = mFillInfos.find(item->GetBaseIngredient());
            rule = base != mFillInfos.end() ? &base->second : nullptr;
            fromTable = rule != nullptr;
        }
    }
    if (rule == nullptr) {
        for (auto& entry : mItemFillInfos) {
            if (entry.first.get() && entry.first->IsEqual(item)) {
                rule = &entry.second;
                break;
            }
        }
        if (rule == nullptr) {
            rule = GetFillInfo(item, takeAsIs);
            if (rule == nullptr && !takeAsIs) {
                if (!mAcceptAnyType && mFilledTypes.count(item->mType) == 0)
                    return false;
                takeAsIs = true;
            }
        }
    }

    // A table rule with mCheckDestTypes accepts the item without filling; a non-empty list also
    // requires a complex item whose base ingredient is listed.
    if (fromTable && rule->mCheckDestTypes) {
        if (!rule->mDestTypes.empty()) {
            if (!item->IsComplex())
                return false;
            const ItemType base = item->GetBaseIngredient();
            if (std::find(rule->mDestTypes.begin(), rule->mDestTypes.end(), base) == rule->mDestTypes.end())
                return false;
        }
        takeAsIs = true;
    }

    // An item that already has the ingredient needs no fill. Otherwise the sample must combine
    // with it, or the drop is refused.
    if (fromTable && rule->mIngredientType != IT_None && !takeAsIs) {
        ComplexItem* complex = AsComplex(item);
        if (complex != nullptr && complex->GetCount(rule->mIngredientType) >= 1) {
            takeAsIs = true;
        } else {
            if (!rule->mIngredientItem.get() || !CombineItems(rule->mIngredientItem.get(), item, true, nullptr))
                return false;
            // With fade-in, the ingredient is combined now into a new item that fades in during
            // the fill; FinalizeFill then only ends the fade.
            if (!checkOnly && mFadeInIngredient) {
                SmartPtr<Item> fresh(new Item(rule->mIngredientType));
                SmartPtr<Item> result;
                if (CombineItems(fresh.get(), item, false, &result) && result.get()) {
                    dropped = result;
                    item = result.get();
                    if (ComplexItem* made = AsComplex(item))
                        made->StartNewItemFade(fresh.get());
                }
            }
        }
    }

    if (takeAsIs && Station::mIsRightClickDrop)
        return false;
    if (out != nullptr)
        *out = mItem;
    if (checkOnly)
        return true;

    if (takeAsIs) {
        mFillCount = mFillTime;
        CompleteDropItem(item);
        return true;
    }

    // A new fill.
    mCurFillInfo = rule;
    // The fill time is the rule's own, or the station default; the speed power-up overrides it,
    // and an active tutorial sets it to 100.
    mFillTime = rule->mFillTime != 0 ? rule->mFillTime : mDefaultFillTime;
    if (mSpeedy)
        mFillTime = GetSpeedyFillTime();
    else if (IsTutorialActive())
        mFillTime = 100;
    mFillCount = 0;

    // Bubbles are built for the type the item will become, then the item's own type and display
    // type are restored until FinalizeFill.
    if (rule->mDestType != IT_None) {
        const ItemType ownType = item->mType;
        const ItemType ownDisplay = item->mDisplayType;
        item->SetType(rule->mDestType);
        item->CreateBubbles();
        item->SetType(ownType);
        item->SetDisplayType(ownDisplay);
    }

    if (mStartSoundId != nullptr)
        PlaySound(*mStartSoundId);
    const int* doneSound = GetDoneSoundId();
    // With speed on, the done sound plays at once instead of the fill sound. A positive
    // mFillSoundDelay leaves the fill sound to Update.
    if (mSpeedy && doneSound != nullptr) {
        ReleaseSound();
        PlaySound(*doneSound);
    } else if (mFillSoundId != nullptr) {
        ReleaseSound();
        if (mFillSoundDelay < 1)
            PlayFillSound();
    }

    if (TutorialMgr2* tutorial = GetTutorialMgr2())
        tutorial->NotifyBeginFill();
    CompleteDropItem(item);
    return true;
}

SmartPtr<Item> FillingStation::GrabItem(int x, int y, bool checkOnly)
{
    // An item can be grabbed only when finished and when the point lies on it; checkOnly leaves it
    // in place.
    if (!mItem.get() || !IsFillComplete() || !mItem->Contains(x, y))
        return SmartPtr<Item>();
    SmartPtr<Item> item = mItem;
    if (!checkOnly)
        RemoveItem();
    return item;
}

SmartPtr<Item> FillingStation::GrabItem(Item* item)
{
    if (item == nullptr || mItem.get() != item || !IsFillComplete())
        return SmartPtr<Item>();
    SmartPtr<Item> held = mItem;
    RemoveItem();
    return held;
}

bool FillingStation::RemoveItem(Item* item, bool force)
{
    // force allows an unfinished item to be removed.
    if (item == nullptr || mItem.get() != item || !(force || IsFillComplete()))
        return false;
    RemoveItem();
    return true;
}

void FillingStation::GetItems(std::vector<Item*>& items)
{
    if (mItem.get() && IsFillComplete())
        items.push_back(mItem.get());
}

void FillingStation::GetAvailableItems(AvailableItems& items)
{
    if (!mItem.get())
        return;
    ItemType pending = IT_None;
    // An unfinished item is reported with the type its fill will give it.
    if (!IsFillComplete() && mCurFillInfo != nullptr)
        pending = mCurFillInfo->mDestType;
    items.AddItem(mItem.get(), pending, nullptr);
}

// ---- The tick ----

void FillingStation::Update()
{
    if (mAttentionBlink > 0)
        --mAttentionBlink;
    if (mBubbles.get())
        mBubbles->Update();
    if (mSpeedy) {
        if (mSpeedyBlink > 0)
            --mSpeedyBlink;
        if (mSpeedySpawn > 0)
            --mSpeedySpawn;
    }
    // Resumes a sound paused by StopSound, fades the last 30 ticks linearly (15 left gives volume
    // 0.5), and releases it at zero.
    if (mFillSoundTicks > 0) {
        if (mFillSound == nullptr) {
            mFillSoundTicks = 0;
        } else {
            if (mFillSoundPaused && !mFillSound->IsPlaying()) {
                mFillSound->Play(mLoopFillSound, false);
                mFillSoundPaused = false;
            }
            --mFillSoundTicks;
            if (mFillSoundTicks == 0)
                ReleaseSound();
            else if (mFillSoundTicks < 30)
                mFillSound->SetVolume(static_cast<double>(mFillSoundTicks) / 30.0);
        }
    }

    if (!mItem.get())
        return;
    mItem->Update();
    if (IsFillComplete())
        return;

    ++mFillCount;
    // The count is at least 1 here, so a delay below 1 never matches; such sounds were started in
    // DropItem.
    if (mFillCount == mFillSoundDelay)
        PlayFillSound();

    ComplexItem* complex = AsComplex(mItem.get());
    if (mFadeInIngredient && mFadeStart != 0 && complex != nullptr) {
        int start = mFadeStart;
        // A negative start counts back from the end: mFillTime 200 with mFadeStart -50 gives a
        // start of 150.
        if (start < 0)
            start = std::min(std::max(mFillTime + mFadeStart, 0), mFillTime);
        int span = mFillTime;
        int count = mFillCount;
        // The fade runs from start to the end of the fill: a start of 20 in a fill of 200 gives
        // 255*(count-20)/180, which is 127 at count 110.
        if (start < span) {
            span -= start;
            count -= start;
        }
        if (count > 0 && span > 0)
            complex->SetNewItemFade(std::min(count * 255 / span, 255));
    }

    const int* doneSound = GetDoneSoundId();
    // The done sound plays mDoneSoundLead ticks before the end.
    if (mFillCount == mFillTime - mDoneSoundLead && doneSound != nullptr)
        PlaySound(*doneSound);

    if (!mSidePieces.empty())
        UpdateSidePieces();
    else if (mMachineType == MACHINE_FLAKES || mMachineType == MACHINE_FRUITYOS)
        UpdateFlakes();

    if (mFillCount >= mFillTime)
        FinalizeFill();
}

void FillingStation::MoveFalling(int bottom)
{
    // Each piece gains 0.08 of downward speed per tick and is dropped once it reaches bottom.
    for (auto it = mFallingPieces.begin(); it != mFallingPieces.end();) {
        it->mY += it->mVelY;
        it->mVelY += 0.08f;
        ++it->mAge;
        if (it->mY >= static_cast<float>(bottom))
            it = mFallingPieces.erase(it);
        else
            ++it;
    }
}

void FillingStation::UpdateSidePieces()
{
    Image* image = nullptr;
    int dropX = 0;
    int dropY = 0;
    switch (mMachineType) {
    case MACHINE_FRIES:
        image = IMAGE_INDIVIDUAL_FRIES;
        dropX = 270;
        dropY = 30;
        break;
    case MACHINE_ONIONRINGS:
        image = IMAGE_INDIVIDUAL_ONIONRINGS;
        dropX = 220;
        dropY = 31;
        break;
    default:
        image = IMAGE_INDIVIDUAL_CURLYFRIES;
        dropX = 325;
        dropY = 30;
        break;
    }
    dropX += mLayoutPos.dx;
    dropY += mLayoutPos.dy;
    // From tick 11, each piece re-jiggles by -2 to 2 on every tenth tick, out of step with its
    // neighbours by index.
    if (mFillCount >= 11) {
        int i = 0;
        for (SideInfo& piece : mSidePieces) {
            if ((i + mFillCount) % 10 == 0) {
                piece.mJiggleX = PieceRandom(5) - 2;
                piece.mJiggleY = PieceRandom(5) - 2;
            }
            ++i;
        }
    }
    // New pieces drop from 50 to 10 ticks before the end, at most one per 6 ticks, because the
    // newest piece sits at the front.
    if (mFillCount >= mFillTime - 50 && mFillCount < mFillTime - 10 &&
        (mFallingPieces.empty() || mFallingPieces.front().mAge >= 6)) {
        SideInfo piece;
        piece.mX = static_cast<float>(dropX + PieceRandom(10));
        piece.mY = static_cast<float>(dropY);
        piece.mVelY = 0.5f;
        piece.mCel = PieceRandom(image != nullptr ? image->GetNumCels() : 1);
        mFallingPieces.push_front(piece);
    }
    MoveFalling(80);
}

void FillingStation::UpdateFlakes()
{
    const ItemType dest = CurDestType();
    Image* image = nullptr;
    if (dest == IT_FlakesBowl || dest == IT_FlakesMilkBowl)
        image = IMAGE_CEREAL_FLAKES_SINGLE;
    else if (dest == IT_FruityOsBowl || dest == IT_FruityOsMilkBowl)
        image = IMAGE_CEREAL_FRUITYOS_SINGLE;
    else
        return;
    // Flakes start 60 ticks before the end. With speed on, they fall faster, one per tick, until 2
    // ticks before the end.
    const int end = mSpeedy ? mFillTime - 2 : mFillTime - 20;
    if (mFillCount >= mFillTime - 60 && mFillCount < end &&
        (mSpeedy || mFallingPieces.empty() || mFallingPieces.front().mAge >= 2)) {
        const int baseX = mFrontImages.empty() ? mX : mFrontImages.front()->mX;
        SideInfo flake;
        flake.mX = static_cast<float>(baseX + 13 + mLayoutPos.dx + PieceRandom(10));
        flake.mY = static_cast<float>(30 + mLayoutPos.dy);
        flake.mVelY = mSpeedy ? 3.0f : 0.5f;
        flake.mCel = PieceRandom(image != nullptr ? image->GetNumCels() : 1);
        mFallingPieces.push_front(flake);
    }
    MoveFalling(90);
}

ItemType FillingStation::CurDestType() const
{
    return mCurFillInfo != nullptr ? mCurFillInfo->mDestType : IT_None;
}

void FillingStation::FinalizeFill()
{
    // A sample-keyed rule swaps in a duplicate of its result that keeps the old item's power-ups.
    // An ingredient rule adds the ingredient now or ends the fade. Milk on cereal adds milk. Any
    // other rule sets the destination type.
    FillInfo* rule = mCurFillInfo;
    if (rule != nullptr && mItem.get()) {
        if (rule->mDestType == IT_None) {
            if (rule->mIngredientType == IT_None) {
                if (rule->mResultItem.get()) {
                    SmartPtr<Item> old = mItem;
                    mItem = rule->mResultItem->Duplicate();
                    mItem->SetPos(static_cast<float>(mX), static_cast<float>(mY));
                    mItem->TakePowerupsFrom(old.get());
                }
            } else if (mFadeInIngredient) {
                if (ComplexItem* complex = AsComplex(mItem.get()))
                    complex->EndNewItemFade();
            } else {
                SmartPtr<Item> fresh(new Item(rule->mIngredientType));
                SmartPtr<Item> result;
                if (CombineItems(fresh.get(), mItem.get(), false, &result) && result.get()) {
                    mItem = result;
                    mItem->SetPos(static_cast<float>(mX), static_cast<float>(mY));
                }
            }
        } else if (mItem->mType == IT_Cereal && mMachineType == MACHINE_MILK) {
            if (CerealItem* cereal = dynamic_cast<CerealItem*>(mItem.get()))
                cereal->AddMilk(false);
        } else {
            mItem->SetType(rule->mDestType);
            mItem->CreateBubbles();
        }
    }
    if (TutorialMgr2* tutorial = GetTutorialMgr2())
        tutorial->NotifyEndFill();
    // The animation is reset so the next fill starts still.
    mFallingPieces.clear();
    for (SideInfo& piece : mSidePieces) {
        piece.mJiggleX = 0;
        piece.mJiggleY = 0;
    }
}

// ---- Speed power-up ----

void FillingStation::SetSpeedy(bool on)
{
    if (on == mSpeedy)
        return;
    mSpeedy = on;
    mSpeedyBlink = 0;
    // Turning speed on during a fill finishes that fill at once.
    if (on && IsFilling()) {
        mFillCount = mFillTime;
        FinalizeFill();
        ReleaseSound();
    }
}

bool FillingStation::DoSpeedySpawn(PlixVector2& out, int ticks)
{
    out = GetSpeedyPos();
    mSpeedySpawn = ticks;
    return true;
}

void FillingStation::DoTranslateFromOldPos()
{
    // Shifts every drawn part by mLastPos; the held item and falling pieces are not moved here.
    const int dx = mLastPos.dx;
    const int dy = mLastPos.dy;
    TranslateImageInfoVector(mBackImages, dx, dy);
    TranslateImageInfoVector(mFrontImages, dx, dy);
    for (SmartPtr<ImageInfo>* image : {&mShadowImage, &mPourAnim, &mPourAnim2, &mProgressImage, &mMachineImage}) {
        if (image->get()) {
            (*image)->mX += dx;
            (*image)->mY += dy;
        }
    }
    if (mBubbles.get())
        mBubbles->Translate(dx, dy);
    for (SideInfo& piece : mSidePieces) {
        piece.mX += static_cast<float>(dx);
        piece.mY += static_cast<float>(dy);
    }
}

} // namespace Plix
