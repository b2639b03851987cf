// One food item or container on the play field: an ingredient on a station,
// a drink in a cup, a part held by the player, a line of an order. It knows
// its type, the type it is drawn as, its position, its power-ups, its
// highlight and error flash, and who made and who holds it.
#pragma once

#include "game/effects/BubbleSystem.h"
#include "game/effects/Element.h"
#include "framework/foundation/Point.h"
#include "framework/graphics/Image.h"
#include "game/items/ItemType.h"

#include <memory>
#include <string>

namespace Plix {

class MemoryImage;

class Item : public Element {
public:
    explicit Item(ItemType type);
    ~Item() override;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // ---- Element ----
    void Draw(Graphics* g) override;
    void Update() override;
    TRect<int> ElementGetBounds() override { return GetBoundingRectExact(); }
    PlixVector2 ElementGetAnchorPoint() override { return mPos; }
    void ElementSetAnchorPoint(float x, float y) override { SetPos(x, y); }

    // ---- Item ----
    virtual bool CreateOutline();
    virtual void DrawFrontMask(Graphics* g);
    virtual bool SetOwnerId(const std::string& owner, const std::string& expected);
    virtual bool HasCreateId(const std::string& id);
    virtual void ClearErrorFlash();
    virtual void ArrangeItems() {}
    virtual void DebugArrange() {}
    virtual bool Contains(int x, int y);
    virtual bool CheckPixelCollision(int x, int y);
    virtual bool IsEqual(Item* other);
    virtual TRect<int> GetBoundingRect();
    virtual bool IsStandardDropable() { return true; }
    virtual PlixVector2 GetHotSpot();
    virtual Item* Duplicate();
    virtual ItemType GetBaseIngredient() { return mType; }
    virtual bool CanCompareForErrorFlash(Item* other);
    virtual int GetHeightFromOrigin();
    virtual bool IsComplex() { return false; }
    virtual int GetPrice();
    virtual float GetAngerDecMult();

    void SetPos(float x, float y);
    void SetType(ItemType type);
    bool SetDisplayType(ItemType type);
    TRect<int> GetBoundingRectExact();
    TPoint<int> GetUpperLeftCorner();
    float GetDistanceSquaredFrom(Item* other);
    float GetDistanceSquaredFrom(const PlixVector2& p);
    bool Intersects(Item* other, int margin);
    void DoErrorFlash() { mErrorFlash = 100; }
    bool GetDoHilite() const { return mHilite || mFlashOn; }
    void AddPowerup(PowerupType p, int ticks);
    void ExpirePowerup(PowerupType p);
    void ClearPowerups();
    void TakePowerupsFrom(Item* src);
    void SyncPowerupsFrom(Item* src);
    void CopyTo(Item* dst);
    void CreateBubbles();
    void DrawBubbles(Graphics* g);
    void DrawPowerups(Graphics* g);
    void DrawPowerups(Graphics* g, int x, int y);
    void DrawMask(Graphics* g, Image* img, int dx, int dy);
    bool DrawBackMask(Graphics* g);
    // Drops the cached outline.
    void DropOutline() { mOutline.reset(); }
    // The image the item is drawn with now (black and white when switched on).
    Image* GetDrawImage();

    int mDepthKey;
    ItemType mType;
    ItemType mDisplayType;
    std::unique_ptr<Image> mOutline;
    SmartPtr<BubbleSystem> mBubbles;
    int mReserved1;
    PlixVector2 mPos;
    int32_t mPos2[2];
    int mSortKey;
    bool mCopiedFlag;
    int mTick;
    int mNumPowerups;
    int mPowerupBlink;
    int mPowerupTime[POWERUP_COUNT];
    int mErrorFlash;
    int mPowerupDX;
    int mPowerupDY;
    float mAngerDecMultOverride;
    bool mHilite;
    bool mFlashOn;
    bool mInComplex;
    std::string mOwnerId;
    std::string mCreateId;
    bool mDrawBubbles;
    bool mSteam;
    bool mShowPowerups;
    int mInternalLayer;
    bool mNewFade;
    int mPruneCat;
    bool mBoardFlag1;
    bool mBoardFlag2;

    static bool mDoingGenLevel;
    static int mGenLevel;
    static bool mCreatingOutline;
    static bool mBoundingRectExact;
    static bool mBlackAndWhite;

protected:
    // The generic outline: the whole item drawn off-screen and outlined.
    void CreateOutlineGeneric();
    // True when the pixel at (x, y) of the area of img has an alpha above
    // 0x20; false for any point outside the area or the image.
    static bool ImageAlphaHit(Image* img, int x, int y, const TRect<int>& area);
    // Widens a side under 40 pixels to 40, keeping the rectangle centred, so
    // that small items stay easy to click.
    static void WidenToClickMinimum(TRect<int>& r);
};

} // namespace Plix
