/*
 * Base food item: draws at its anchor minus the type's origin offset, counts down the error flash
 * and power-up timers each tick, hit-tests by rectangle or image alpha, and copies state between
 * items. A cached outline is built lazily by CreateOutline and dropped whenever the drawn type or
 * the set of power-ups changes, since both alter the item's look and exact bounds. mPowerupTime
 * holds one countdown per kind, and mNumPowerups is kept as the count of positive entries. The
 * static flags mBoundingRectExact and mCreatingOutline are raised around nested calls and restored
 * afterwards.
 */
#include "game/items/Item.h"

#include "game/effects/UiFunctions.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "game/items/CoordParser.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemInfo.h"
#include "game/resources/Resources.h"

namespace Plix {

bool Item::mDoingGenLevel = false;
int Item::mGenLevel = -1;
bool Item::mCreatingOutline = false;
bool Item::mBoundingRectExact = false;
bool Item::mBlackAndWhite = false;

// mSortKey starts at -1, which keeps SetPos from deriving mDepthKey until a sort key is copied or
// assigned.
Item::Item(ItemType type)
    : mDepthKey(0), mType(type), mDisplayType(type), mReserved1(0), mPos2{0, 0}, mSortKey(-1), mCopiedFlag(false),
      mTick(0), mNumPowerups(0), mPowerupBlink(0), mPowerupTime{0, 0, 0, 0, 0, 0}, mErrorFlash(0), mPowerupDX(0),
      mPowerupDY(0), mAngerDecMultOverride(-1.0f), mHilite(false), mFlashOn(false), mInComplex(false),
      mDrawBubbles(true), mSteam(false), mShowPowerups(true), mInternalLayer(0), mNewFade(false), mPruneCat(-1),
      mBoardFlag1(true), mBoardFlag2(true)
{}

Item::~Item() {}

Image* Item::GetDrawImage()
{
    return GetBWImageByItemType(mDisplayType, mBlackAndWhite);
}

void Item::Draw(Graphics* g)
{
    // IT_None draws nothing at all, not even bubbles or power-ups.
    if (mDisplayType == IT_None)
        return;
    Image* img = GetDrawImage();
    const ItemInfo& info = GetItemInfo(mDisplayType);
    bool hilite = mHilite || mFlashOn;
    // The outline goes under the image. Items inside a complex get no outline of their own, and
    // mFlashOn selects the error style.
    if (hilite && !mInComplex && CreateOutline()) {
        TRect<int> r = GetBoundingRectExact();
        DrawOutline(g, mOutline.get(), r.mX, r.mY, GetOutlineThickness(), mFlashOn);
    }
    // The origin offset turns the anchor into the image corner: mPos (100, 200) with origin (16,
    // 40) draws at (84, 160).
    int x = static_cast<int>(mPos.x - static_cast<float>(info.mOX));
    int y = static_cast<int>(mPos.y - static_cast<float>(info.mOY));
    if (img != nullptr)
        g->DrawImage(img, x, y);
    if (hilite)
        DrawImageHilite(g, img, x, y, info.mBrightness);
    if (mDrawBubbles)
        DrawBubbles(g);
    // Power-up icons belong only to stand-alone items; a complex item shows them its own way.
    if (!mInComplex && mNumPowerups > 0 && mShowPowerups)
        DrawPowerups(g, static_cast<int>(mPos.x + static_cast<float>(mPowerupDX)),
                     static_cast<int>(mPos.y + static_cast<float>(mPowerupDY)));
}

void Item::Update()
{
    // mTick advances even inside a complex, because it drives the steam animation.
    ++mTick;
    if (mBubbles.get() != nullptr)
        mBubbles->Update();
    // Items inside a complex keep their flash and power-up timers frozen.
    if (mInComplex)
        return;
    if (mErrorFlash > 0) {
        --mErrorFlash;
        // The flash blinks in 20-tick bands. After DoErrorFlash sets 100, it is on at 99..80, off
        // at 79..60, on at 59..40, off at 39..20, on at 19..1, and off at 0.
        mFlashOn = mErrorFlash > 0 && ((mErrorFlash / 20) & 1) == 0;
    }
    if (mNumPowerups > 0) {
        if (mPowerupBlink != 0)
            --mPowerupBlink;
        // Each countdown that reaches zero lowers the count and drops the outline, whose exact
        // bounds include the power-up row.
        for (int& time : mPowerupTime) {
            if (time > 0 && --time == 0) {
                --mNumPowerups;
                DropOutline();
            }
        }
    }
}

bool Item::CreateOutline()
{
    if (mOutline)
        return true;
    // Without power-ups, a catalogued type outlines its own image directly, which needs a
    // MemoryImage. With power-ups, or at IT_None and beyond, the whole item is rendered and
    // outlined instead.
    if (mNumPowerups == 0 && mDisplayType < IT_None) {
        MemoryImage* img = dynamic_cast<MemoryImage*>(GetImageByItemType(mDisplayType));
        if (img == nullptr)
            return false;
        mOutline.reset(
            CreateOutlineImage(img, static_cast<unsigned long>(GetOutlineColor()), GetOutlineThickness(), nullptr));
        return true;
    }
    CreateOutlineGeneric();
    return mOutline != nullptr;
}

void Item::CreateOutlineGeneric()
{
    // These values are saved because the off-screen draw moves the item (and SetPos may change
    // mDepthKey) and must not bake a highlight into the picture.
    PlixVector2 savedPos = mPos;
    bool savedHilite = mHilite;
    bool savedFlash = mFlashOn;
    int savedDepth = mDepthKey;
    // At (0, 0), the exact rectangle is relative to the anchor. Moving by its negated corner puts
    // that corner at the picture origin: r = (-16, -40, 32, 70) sets mPos to (16, 40).
    SetPos(0, 0);
    mHilite = false;
    mFlashOn = false;
    TRect<int> r = GetBoundingRectExact();
    // An empty extent leaves mOutline as it was, so CreateOutline reports false when nothing was
    // cached.
    if (r.mWidth > 0 && r.mHeight > 0) {
        MemoryImage picture;
        picture.Create(r.mWidth, r.mHeight);
        picture.SetImageMode(true, true);
        SetPos(static_cast<float>(-r.mX), static_cast<float>(-r.mY));
        bool savedCreating = mCreatingOutline;
        // The flag is restored rather than cleared, so an enclosing outline build keeps its value.
        mCreatingOutline = true;
        {
            // The Graphics lives only for the draw and is gone before the picture is outlined.
            Graphics g(&picture);
            Draw(&g);
        }
        mCreatingOutline = savedCreating;
        mOutline.reset(CreateOutlineImage(&picture, static_cast<unsigned long>(GetOutlineColor()),
                                          GetOutlineThickness(), nullptr));
    }
    mPos = savedPos;
    mDepthKey = savedDepth;
    mHilite = savedHilite;
    mFlashOn = savedFlash;
}

void Item::DrawFrontMask(Graphics* g)
{
    const ItemInfo& info = GetItemInfo(mDisplayType);
    Image* img = GetFrontMaskImage(mDisplayType);
    if (img != nullptr)
        g->DrawImage(img, static_cast<int>(mPos.x - static_cast<float>(info.mOX - info.mMaskDX)),
                     static_cast<int>(mPos.y - static_cast<float>(info.mOY - info.mMaskDY)));
}

bool Item::DrawBackMask(Graphics* g)
{
    const ItemInfo& info = GetItemInfo(mDisplayType);
    Image* img = GetBackMaskImage(mDisplayType);
    if (img == nullptr)
        return false;
    g->DrawImage(img, static_cast<int>(mPos.x - static_cast<float>(info.mOX - info.mMaskDX)),
                 static_cast<int>(mPos.y - static_cast<float>(info.mOY - info.mMaskDY)));
    return true;
}

void Item::DrawMask(Graphics* g, Image* img, int dx, int dy)
{
    if (img == nullptr)
        return;
    const ItemInfo& info = GetItemInfo(mDisplayType);
    g->DrawImage(img, static_cast<int>(mPos.x - static_cast<float>(info.mOX) + static_cast<float>(dx)),
                 static_cast<int>(mPos.y - static_cast<float>(info.mOY) + static_cast<float>(dy)));
}

bool Item::SetOwnerId(const std::string& owner, const std::string& expected)
{
    // A non-empty expected owner must match the current one. The new owner is stored even when the
    // result is false, and true means only that the drawn type changed.
    if (!expected.empty() && expected != mOwnerId)
        return false;
    mOwnerId = owner;
    ItemType display = GetDisplayTypeForMachine(mOwnerId, mType);
    if (display == mDisplayType)
        return false;
    DropOutline();
    mDisplayType = display;
    return true;
}

bool Item::HasCreateId(const std::string& id)
{
    // Comparison ignores letter case.
    return stricmp(id.c_str(), mCreateId.c_str()) == 0;
}

void Item::ClearErrorFlash()
{
    mErrorFlash = 0;
    mFlashOn = false;
}

bool Item::Contains(int x, int y)
{
    TRect<int> r = GetBoundingRect();
    // Half-open test: the right and bottom edges are outside.
    return x >= r.mX && x < r.mX + r.mWidth && y >= r.mY && y < r.mY + r.mHeight;
}

bool Item::ImageAlphaHit(Image* img, int x, int y, const TRect<int>& area)
{
    MemoryImage* mem = dynamic_cast<MemoryImage*>(img);
    if (mem == nullptr)
        return false;
    // (x, y) is relative to the area's corner and must be non-negative; the area is first clipped
    // to the image.
    TRect<int> inside = area.Intersection(TRect<int>(0, 0, mem->mWidth, mem->mHeight));
    int px = area.mX + x;
    int py = area.mY + y;
    if (x < 0 || y < 0 || px < inside.mX || py < inside.mY || px >= inside.mX + inside.mWidth ||
        py >= inside.mY + inside.mHeight)
        return false;
    size_t i = static_cast<size_t>(py) * static_cast<size_t>(mem->mWidth) + static_cast<size_t>(px);
    uint32_t pixel;
    // A palette image reads its colour through the index table; any other image reads its pixel
    // bits.
    if (mem->mBits == nullptr && mem->mColorTable != nullptr && mem->mColorIndices != nullptr) {
        pixel = mem->mColorTable[mem->mColorIndices[i]];
    } else {
        uint32_t* bits = mem->GetBits();
        if (bits == nullptr)
            return false;
        pixel = bits[i];
    }
    return (pixel & 0xFF000000u) > 0x20000000u;
}

bool Item::CheckPixelCollision(int x, int y)
{
    // Hit-testing uses the colour image even while black and white is on.
    Image* img = GetImageByItemType(mDisplayType);
    if (img == nullptr)
        return false;
    const ItemInfo& info = GetItemInfo(mDisplayType);
    int left = static_cast<int>(mPos.x - static_cast<float>(info.mOX));
    int top = static_cast<int>(mPos.y - static_cast<float>(info.mOY));
    return ImageAlphaHit(img, x - left, y - top, TRect<int>(0, 0, img->mWidth, img->mHeight));
}

bool Item::IsEqual(Item* other)
{
    return other != nullptr && other->mType == mType;
}

TRect<int> Item::GetBoundingRect()
{
    Image* img = GetImageByItemType(mDisplayType);
    const ItemInfo& info = GetItemInfo(mDisplayType);
    TRect<int> r(static_cast<int>(mPos.x - static_cast<float>(info.mOX)),
                 static_cast<int>(mPos.y - static_cast<float>(info.mOY)), img != nullptr ? img->mWidth : 0,
                 img != nullptr ? img->mHeight : 0);
    if (!mBoundingRectExact)
        WidenToClickMinimum(r);
    return r;
}

void Item::WidenToClickMinimum(TRect<int>& r)
{
    // A 30-wide rect moves left 5 and becomes 40. A 31-wide one moves left 4, leaving the extra
    // pixel on the right.
    if (r.mWidth < 40) {
        r.mX -= (40 - r.mWidth) / 2;
        r.mWidth = 40;
    }
    if (r.mHeight < 40) {
        r.mY -= (40 - r.mHeight) / 2;
        r.mHeight = 40;
    }
}

TRect<int> Item::GetBoundingRectExact()
{
    bool saved = mBoundingRectExact;
    // The static flag makes the virtual GetBoundingRect, and any override, skip click widening for
    // this one call.
    mBoundingRectExact = true;
    TRect<int> r = GetBoundingRect();
    mBoundingRectExact = saved;
    // 30 extra pixels below make room for the power-up row.
    if (mNumPowerups > 0)
        r.mHeight += 30;
    return r;
}

PlixVector2 Item::GetHotSpot()
{
    // The hotspot follows the base type, not the displayed one.
    const ItemInfo& info = GetItemInfo(mType);
    return PlixVector2(mPos.x + static_cast<float>(info.mHotX), mPos.y + static_cast<float>(info.mHotY));
}

Item* Item::Duplicate()
{
    Item* copy = new Item(mType);
    CopyTo(copy);
    return copy;
}

bool Item::CanCompareForErrorFlash(Item* other)
{
    return other != nullptr && (other->mType == mType || other->GetBaseIngredient() == GetBaseIngredient());
}

int Item::GetHeightFromOrigin()
{
    return GetItemInfo(mDisplayType).mOY;
}

int Item::GetPrice()
{
    int price = GetItemInfo(mDisplayType).mPrice;
    // A zero price on the displayed type falls back to the base type's price.
    return price != 0 ? price : GetItemInfo(mType).mPrice;
}

float Item::GetAngerDecMult()
{
    // A negative override, -1 by default, means the type's own multiplier.
    return mAngerDecMultOverride >= 0 ? mAngerDecMultOverride : GetItemInfo(mType).mAngerDecMult;
}

void Item::SetPos(float x, float y)
{
    mPos = PlixVector2(x, y);
    // With a sort key set, depth follows height on screen: y = 120 gives 200.
    if (mSortKey != -1)
        mDepthKey = static_cast<int>(y + 80.0f);
}

void Item::SetType(ItemType type)
{
    DropOutline();
    mType = type;
    mDisplayType = type;
}

bool Item::SetDisplayType(ItemType type)
{
    if (type == mDisplayType)
        return false;
    DropOutline();
    mDisplayType = type;
    return true;
}

TPoint<int> Item::GetUpperLeftCorner()
{
    const ItemInfo& info = GetItemInfo(mDisplayType);
    return TPoint<int>(static_cast<int>(mPos.x - static_cast<float>(info.mOX)),
                       static_cast<int>(mPos.y - static_cast<float>(info.mOY)));
}

float Item::GetDistanceSquaredFrom(Item* other)
{
    return GetDistanceSquaredFrom(other->mPos);
}

float Item::GetDistanceSquaredFrom(const PlixVector2& p)
{
    return DistSquared(mPos.x, mPos.y, p.x, p.y);
}

bool Item::Intersects(Item* other, int margin)
{
    TRect<int> a = GetBoundingRect();
    TRect<int> b = other->GetBoundingRect();
    if (margin != 0) {
        // Each rectangle grows by margin on every side, so items up to 2 * margin apart still
        // count as touching.
        for (TRect<int>* r : {&a, &b}) {
            r->mX -= margin;
            r->mY -= margin;
            r->mWidth += 2 * margin;
            r->mHeight += 2 * margin;
        }
    }
    // An empty rectangle never intersects anything.
    return a.mX < b.mX + b.mWidth && b.mX < a.mX + a.mWidth && a.mY < b.mY + b.mHeight && b.mY < a.mY + a.mHeight &&
           a.mWidth > 0 && a.mHeight > 0 && b.mWidth > 0 && b.mHeight > 0;
}

void Item::AddPowerup(PowerupType p, int ticks)
{
    if (ticks <= 0 || p < 0 || p >= POWERUP_COUNT)
        return;
    // A new kind is counted and drops the outline. A running kind only ever lengthens.
    if (mPowerupTime[p] < 1) {
        mPowerupTime[p] = ticks;
        ++mNumPowerups;
        DropOutline();
    } else if (ticks > mPowerupTime[p]) {
        mPowerupTime[p] = ticks;
    }
}

void Item::ExpirePowerup(PowerupType p)
{
    if (p < 0 || p >= POWERUP_COUNT)
        return;
    if (mPowerupTime[p] > 0) {
        mPowerupTime[p] = 0;
        --mNumPowerups;
        DropOutline();
    }
}

void Item::ClearPowerups()
{
    mNumPowerups = 0;
    mPowerupBlink = 0;
    for (int& time : mPowerupTime)
        time = 0;
}

void Item::TakePowerupsFrom(Item* src)
{
    // Merging keeps the longer time per kind and restarts the blink so the icons show at once.
    if (src == nullptr || src->mNumPowerups == 0)
        return;
    for (int p = 0; p < POWERUP_COUNT; ++p) {
        if (src->mPowerupTime[p] <= 0)
            continue;
        if (mPowerupTime[p] <= 0) {
            mPowerupTime[p] = src->mPowerupTime[p];
            ++mNumPowerups;
            DropOutline();
        } else if (src->mPowerupTime[p] > mPowerupTime[p]) {
            mPowerupTime[p] = src->mPowerupTime[p];
        }
    }
    mPowerupBlink = 0;
}

void Item::SyncPowerupsFrom(Item* src)
{
    // Only kinds this item already has survive, each taking the source's time. Kinds the source
    // lacks end here, and the source's extra kinds are not added.
    if (src == nullptr || mNumPowerups == 0)
        return;
    mNumPowerups = 0;
    for (int p = 0; p < POWERUP_COUNT; ++p) {
        if (mPowerupTime[p] <= 0)
            continue;
        mPowerupTime[p] = src->mPowerupTime[p] > 0 ? src->mPowerupTime[p] : 0;
        if (mPowerupTime[p] > 0)
            ++mNumPowerups;
    }
}

void Item::CopyTo(Item* dst)
{
    // The outline is dropped only when the drawn type really changes.
    if (dst->mDisplayType != mDisplayType) {
        dst->DropOutline();
        dst->mDisplayType = mDisplayType;
    }
    // Bubbles are created after the display type is copied so they match it.
    dst->CreateBubbles();
    dst->mSortKey = mSortKey;
    // SetPos follows the copied sort key so the depth key is derived consistently.
    dst->SetPos(mPos.x, mPos.y);
    dst->mPos2[0] = mPos2[0];
    dst->mPos2[1] = mPos2[1];
    dst->mCopiedFlag = mCopiedFlag;
    dst->mNumPowerups = mNumPowerups;
    dst->mPowerupBlink = mPowerupBlink;
    for (int p = 0; p < POWERUP_COUNT; ++p)
        dst->mPowerupTime[p] = mPowerupTime[p];
    dst->mAngerDecMultOverride = mAngerDecMultOverride;
    dst->mInComplex = mInComplex;
}

void Item::CreateBubbles()
{
    if (mBubbles.get() != nullptr)
        return;
    const ItemInfo& info = GetItemInfo(mDisplayType);
    switch (mDisplayType) {
    case IT_SmallCola:
    case IT_SmallOrangeSoda:
    case IT_SmallLemonLimeSoda:
    case IT_SmallVanillaColaFloat:
        // Bubble areas have the origin offset subtracted because DrawBubbles translates to the
        // anchor, not the image corner.
        mBubbles = new BubbleSystem(16 - info.mOX, 25 - info.mOY, 14, 24, 7, 2, 0.2f, 0.1f, 50, 50);
        break;
    case IT_LargeCola:
    case IT_LargeOrangeSoda:
    case IT_LargeLemonLimeSoda:
    case IT_LargeVanillaColaFloat:
        mBubbles = new BubbleSystem(8 - info.mOX, 20 - info.mOY, 20, 34, 10, 3, 0.2f, 0.1f, 50, 50);
        break;
    case IT_Coffee:
    case IT_HotChocolate:
    case IT_ChickenSoup:
    case IT_PotatoSoup:
    // Hot drinks and soups get steam instead of bubbles.
    case IT_TomatoSoup: mSteam = true; break;
    default: break;
    }
}

void Item::DrawBubbles(Graphics* g)
{
    if (mBubbles.get() != nullptr) {
        int tx = static_cast<int>(mPos.x);
        int ty = static_cast<int>(mPos.y);
        g->Translate(tx, ty);
        mBubbles->Draw(g);
        g->Translate(-tx, -ty);
    }
    if (mSteam && IMAGE_FOOD_STEAM != nullptr) {
        Image* steam = IMAGE_FOOD_STEAM;
        int cels = steam->GetNumCels();
        // The steam advances one cel every 6 ticks and wraps.
        int cel = cels > 0 ? (mTick / 6) % cels : 0;
        g->DrawImageCel(steam, static_cast<int>(mPos.x) - steam->GetCelWidth() / 2,
                        static_cast<int>(mPos.y) - GetHeightFromOrigin() - steam->GetCelHeight() + 12, cel);
    }
}

void Item::DrawPowerups(Graphics* g)
{
    if (mNumPowerups > 0 && mShowPowerups)
        DrawPowerups(g, static_cast<int>(mPos.x + static_cast<float>(mPowerupDX)),
                     static_cast<int>(mPos.y + static_cast<float>(mPowerupDY)));
}

void Item::DrawPowerups(Graphics* g, int x, int y)
{
    if (mNumPowerups < 1)
        return;
    // While blinking, icons hide in even 20-tick bands: 40..59 and 1..19 hidden, 20..39 shown.
    if (mPowerupBlink > 0 && (mPowerupBlink / 20) % 2 == 0)
        return;
    const ItemInfo& info = GetItemInfo(mDisplayType);
    // Icons are 16 wide, so starting n * 8 left centres the row: two power-ups span 32 pixels
    // around x + mPUX.
    int px = x + info.mPUX - mNumPowerups * 8;
    int py = y + info.mPUY;
    bool hilite = mHilite || mFlashOn;
    for (int kind = 0; kind < POWERUP_COUNT; ++kind) {
        int time = mPowerupTime[kind];
        if (time <= 0)
            continue;
        // Below 301 ticks an icon blinks, hidden in odd bands such as 260..279.
        bool blinkedOff = time < 301 && (time / 20) % 2 == 1;
        if (!blinkedOff) {
            Image* img = IsRelaxMoneyPowerup(kind) ? IMAGE_POWERUP_MONEY : GetImageById(305 + kind);
            if (img != nullptr) {
                // Multi-row images step a cel every 20 ticks of remaining time; single-row ones
                // step one every 4.
                int cel = img->mNumRows > 1 ? (time / 20) % img->mNumRows : (time / 4) % img->mNumCols;
                DrawImageHilite(g, img, px, py, img->GetCelRect(cel), 160, hilite);
            }
        }
        // The slot advances even for a hidden icon, so the others don't shift.
        px += 16;
    }
}

} // namespace Plix
