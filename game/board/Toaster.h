// The toaster: two slots, each toasting one raw breakfast piece on its own
// timer (bread to toast, a raw waffle to a waffle, a raw hash brown to a hash
// brown, a raw English muffin to an English muffin). A toaster load of raw
// pieces is unpacked into the slots. Finished pieces wait until they are
// taken, swapped for a raw piece, combined with a dropped item or with each
// other.
#pragma once

#include "game/board/Station.h"
#include "framework/foundation/Point.h"

namespace Plix {

class Board;
class SoundInstance;

class Toaster : public Station {
public:
    Toaster();
    ~Toaster() override;

    // ---- Station ----
    void Draw(Graphics* g) override;
    void Update() override;
    TRect<int> ElementGetBounds() override;
    void ElementDraw(Graphics* g) override;
    StationOutline* CreateOutline() override;
    void InitLevel(Board* board) override { mBoard = board; }
    void SetPos(int x, int y) override;
    bool NeedDrawOverlay() override { return false; }
    void StopSound() override;
    void DrawStaticBackground(Graphics* g) override;
    void DrawOverlay(Graphics* /*g*/) override {}
    bool CheckDrop(Item* item, float& dist) override;
    bool DropItem(Item* item, bool checkOnly, SmartPtr<Item>* out) override;
    SmartPtr<Item> GrabItem(int x, int y, bool checkOnly) override;
    SmartPtr<Item> GrabItem(Item* item) override;
    bool RemoveItem(Item* item, bool force) override;
    void GetItems(std::vector<Item*>& items) override;
    void GetAvailableItems(AvailableItems& items) override;
    void SetSpeedy(bool on) override;
    bool DoSpeedySpawn(PlixVector2& out, int ticks) override;
    void DoSpeedyBlink(int ticks) override { mSpeedyBlink = ticks; }
    void DebugArrange() override;

    // ---- Toaster ----
    bool DropItem2(Item* item, bool checkOnly, SmartPtr<Item>* out);
    bool CanDrop(Item* item);
    bool TryCombineItem(Item* item, bool checkOnly, SmartPtr<Item>* out, int slot);
    // The done slot whose piece is nearest to the item (slot 0 on a tie); -1 for none.
    int GetClosestItemTo(Item* item);
    void RemoveItem(int slot);
    void CalcSlotsDoneAndFree();
    void PositionItem(int slot);
    static const TPoint<int>* GetSlotPoints();
    void CheckDragItem();
    void AddSound(int soundId);
    void StartTickSound();
    void ReleaseTickSound();
    // Bread -> Toast, HashbrownRaw -> Hashbrown, WaffleRaw -> Waffle,
    // EnglishMuffinRaw -> EnglishMuffin; any other type -> 153.
    static ItemType GetNewType(ItemType type);
    static ItemType GetDisplayType(ItemType type);
    PlixVector2 GetSpeedyPos() const;
    void DrawKnobs(Graphics* g);

    bool IsSlotDone(int slot) const { return mSlotItems[slot].get() != nullptr && mSlotTicks[slot] >= mSlotTimes[slot]; }
    bool IsSlotToasting(int slot) const { return mSlotItems[slot].get() != nullptr && mSlotTicks[slot] < mSlotTimes[slot]; }
    int OriginX() const { return mX - 60; }
    int OriginY() const { return mY - 13; }

    Board* mBoard;
    SmartPtr<Item> mSlotItems[2];
    int mSlotTicks[2];
    int mSlotTimes[2];
    int mToastTime;
    int mFreeSlots;
    int mDoneSlots;
    bool mSpeedy;
    bool mCombineHilite;
    bool mTickSoundPaused;
    int mSpeedyBlink;
    bool mCombinePair;
    int mSpeedySpawn;
    SoundInstance* mTickSound; // owned by the sound manager until released

private:
    void PlaceInSlot(int slot, Item* piece);
};

} // namespace Plix
