// The station that takes one item from the player's hand, works on it for a
// number of ticks and hands back a changed item: drink machines fill cups,
// the shake and ice-cream machines fill cups and cones, the fryers fill side
// containers, the cereal and soup machines fill bowls and the condiment
// dispensers squirt onto a dish. What a machine takes and makes is a table of
// fill rules that its factory fills in; how it looks is chosen by the machine
// type when it is drawn (FillingStationDraw.cpp).
#pragma once

#include "game/board/FillInfo.h"
#include "game/board/Station.h"
#include "game/effects/BubbleSystem.h"
#include "game/effects/ImageInfo.h"

#include <deque>
#include <list>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace Plix {

class ComplexItem;
class Image;
class SoundInstance;

// Moves every image of the list by (dx, dy).
void TranslateImageInfoVector(std::vector<SmartPtr<ImageInfo>>& images, int dx, int dy);

class FillingStation : public Station {
public:
    typedef Plix::FillInfo FillInfo;

    // One drawn piece of a side order (fryers) or a falling flake (cereal).
    struct SideInfo {
        float mX = 0;
        float mY = 0;
        float mVelY = 0;
        int mCel = 0;
        int mJiggleX = 0;
        int mJiggleY = 0;
        int mAge = 0;
    };

    FillingStation();
    ~FillingStation() override;

    // ---- Station ----
    void Draw(Graphics* g) override;
    void Update() override;
    TRect<int> ElementGetBounds() override;
    void ElementDraw(Graphics* g) override;
    StationOutline* CreateOutline() override;
    void DoTranslateFromOldPos() override;
    void Clear() override;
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
    void SetMachineType(MachineType type) override;
    void DebugArrange() override {}

    // ---- Filling station ----
    virtual void FinalizeFill();
    // The subclass hook that gives a rule for an item no table knows.
    virtual FillInfo* GetFillInfo(Item* /*item*/, bool& /*takeAsIs*/) { return nullptr; }
    virtual void DrawBackground(Graphics* g);
    virtual void DrawForeground(Graphics* g);
    // Where a speed spark lands on this machine.
    virtual PlixVector2 GetSpeedyPos() const
    {
        return PlixVector2(static_cast<float>(mX), static_cast<float>(mY));
    }

    // ---- Configuration ----
    void AddType(ItemType src, ItemType dest);
    void AddTypeWithIngredient(ItemType src, ItemType ingredient);
    void AddComplexBaseCheck(ItemType src);
    void AddDestType(ItemType src, ItemType t1, ItemType t2 = IT_None, ItemType t3 = IT_None);
    void AddSpecial(ItemType src, int special);
    void AddType(Item* match, Item* result);
    // The rule of a type, made with its defaults when missing.
    FillInfo& GetOrAddFillInfo(ItemType src);
    void SetFillTime(int time) { mDefaultFillTime = time; }
    int GetFillTime() const { return mFillTime; }
    int GetSpeedyFillTime() const { return 10; }
    // The fill time of every rule whose key, or the key's container type, is `type`.
    bool SetSubFillTime(int time, ItemType type);
    void CopyTimesFrom(FillingStation* other);
    void ClearTypes();
    void SetDrawForeground(FillingStation* other);
    void SetDrawBackground(FillingStation* other) { mBackgroundPartner = other; }
    // The current rule's done sound, else the station's; null for none.
    const int* GetDoneSoundId() const;
    bool IsFillComplete() const { return mFillCount >= mFillTime; }
    bool IsFilling() const { return mItem.get() != nullptr && !IsFillComplete(); }
    void PlayFillSound();
    void ReleaseSound();
    void CompleteDropItem(Item* item);
    void RemoveItem();
    Item* GetItem() const { return mItem.get(); }

    // ---- Data ----
    SmartPtr<Item> mItem;
    int mFillCount;
    int mDefaultFillTime;
    int mFillTime;
    bool mAcceptAnyType;
    FillingStation* mForegroundStations[2];
    bool mDrawOwnForeground;
    bool mDrawFrontImages;
    FillingStation* mBackgroundPartner;
    bool mRedrawBackground;
    SoundInstance* mFillSound; // owned by the sound manager until released
    int mFillSoundTicks;
    bool mFillSoundPaused;
    std::list<SideInfo> mSidePieces;
    std::list<SideInfo> mFallingPieces;
    std::map<ItemType, FillInfo> mFillInfos;
    std::deque<std::pair<SmartPtr<Item>, FillInfo>> mItemFillInfos;
    std::set<ItemType> mFilledTypes;
    bool mSpeedy;
    int mSpeedyBlink;
    int mSpeedySpawn;
    FillInfo* mCurFillInfo;
    bool mFrontDrawnByRenderer;
    bool mShadowIsShadow;
    bool mAllowRepeatIngredient;
    bool mFadeInIngredient;
    int mFadeStart;
    int mProgressBarDY;
    int mHiliteAlpha;
    std::vector<SmartPtr<ImageInfo>> mBackImages;
    std::vector<SmartPtr<ImageInfo>> mFrontImages;
    SmartPtr<ImageInfo> mShadowImage;
    SmartPtr<ImageInfo> mPourAnim;
    SmartPtr<ImageInfo> mPourAnim2;
    SmartPtr<ImageInfo> mProgressImage;
    SmartPtr<ImageInfo> mMachineImage;
    Image* mSquirtImage;
    bool mClipPour;
    SmartPtr<BubbleSystem> mBubbles;
    const int* mFillSoundId;
    const int* mDoneSoundId;
    const int* mStartSoundId;
    int mDoneSoundLead;
    int mFillSoundDelay;
    bool mLoopFillSound;
    bool mPourEndsEarly;
    bool mHiliteFrontImages;
    bool mShowProgressBar;

protected:
    // True while the new-machine blink hides the station.
    bool IsBlinkHidden() const;
    // True while the hilite or the attention blink shows.
    bool IsHiliteShown() const;
    // Draws `image` (cel `cel`) tinted white with `alpha` (nothing at 0).
    static void DrawTinted(Graphics* g, Image* image, int x, int y, int cel, int alpha);

private:
    void UpdateSidePieces();
    void UpdateFlakes();
    void MoveFalling(int bottom);

    // ---- Drawing (FillingStationDraw.cpp) ----
    void DrawForegroundFill(Graphics* g);
    void DrawSides(Graphics* g);
    void DrawPour(Graphics* g, int count, int span);
    void DrawShake(Graphics* g);
    void DrawFudge(Graphics* g);
    void DrawFudgeHotChocolate(Graphics* g);
    void DrawSoda(Graphics* g);
    void DrawLiquid(Graphics* g);
    void DrawSideFill(Graphics* g);
    void DrawCereal(Graphics* g);
    void DrawSoup(Graphics* g);
    void DrawIceCream(Graphics* g);
    void DrawShakePre(Graphics* g);
    void DrawFloat(Graphics* g);
    void DrawOther(Graphics* g);
    void DrawItemSteam(Graphics* g);
    void DrawBuild(Graphics* g, Image* image, int cels, int x, int y, int count, int time);
    ItemType CurDestType() const;
};

} // namespace Plix
