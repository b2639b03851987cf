/*
 * Runs a stand that seats one sampler tray of treats. mSampler always points to the tray made at
 * construction, while mTray is set only while a tray sits on the stand. Removing the whole tray
 * clears mTray, and dropping it back or flying it back over FLY_TICKS seats it again. In
 * single-pickup mode, grabbing instead hands out one new treat item at a time. When a belt is set
 * active, its items are drawn after the stand.
 */
#include "game/board/TreatStation.h"

#include "framework/foundation/Common.h"
#include "framework/graphics/Graphics.h"
#include "game/board/ConveyorBelt.h"
#include "game/board/ImageOutline.h"
#include "game/items/GameHelpers.h"
#include "game/resources/Resources.h"

namespace Plix {

namespace {

// The stand's picture and the tray's place, for the station at its authored
// position.
const int kBaseX = 508;
const int kBaseY = 260;
const float kTrayX = 553.0f;
const float kTrayY = 266.0f;

} // namespace

TreatStation::TreatStation(Board* board)
    : mTray(new SamplerItem(board)), mSampler(mTray), mFlyTicks(0), mFlyStartX(0), mFlyStartY(0), mBoard(board),
      mSinglePickup(false), mBelt(nullptr), mGroundY(0)
{
    // The tray starts stocked with 4 treats.
    mTray->IncNumItems(4);
}

TreatStation::~TreatStation() {}

void TreatStation::SetConveyorBelt(ConveyorBelt* belt, bool active)
{
    mBelt = belt;
    // The belt stops drawing its own items, because Draw paints them over the tray instead.
    if (belt != nullptr && active)
        belt->mDrawItemsOn = false;
}

void TreatStation::SetSampleTraySinglePickup(bool on)
{
    mSinglePickup = on;
    if (mSampler.get() != nullptr)
        mSampler->mShowTray = !on;
}

PlixVector2 TreatStation::GetTrayPos() const
{
    return PlixVector2(kTrayX + static_cast<float>(mLayoutPos.dx), kTrayY + static_cast<float>(mLayoutPos.dy));
}

void TreatStation::PositionTray()
{
    if (mTray.get() != nullptr) {
        PlixVector2 p = GetTrayPos();
        mTray->SetPos(p.x, p.y);
    }
}

void TreatStation::SetPos(int x, int y)
{
    Station::SetPos(x, y);
    // mGroundY is 160 px below the station's y.
    mGroundY = y + 160;
    PositionTray();
}

void TreatStation::AddTreat(Item* from, int n)
{
    if (mSampler.get() == nullptr)
        return;
    // Treats given from an item fly from that item's position, and without one they are added at
    // once.
    if (from != nullptr)
        mSampler->DoTreatFly(from->mPos, n);
    else
        mSampler->IncNumItems(n);
}

bool TreatStation::IsFull() const
{
    // The tray counts as full at 8 or more treats.
    return mSampler.get() != nullptr && mSampler->mNumTreats > 7;
}

void TreatStation::SetNumTreats(int n)
{
    if (mSampler.get() == nullptr)
        return;
    // The count is zeroed first so that IncNumItems builds it up from nothing.
    mSampler->mNumTreats = 0;
    mSampler->IncNumItems(n);
}

int TreatStation::GetNumTreats() const
{
    return mSampler.get() != nullptr ? mSampler->mNumTreats : 0;
}

bool TreatStation::SetItemFly(Item* item)
{
    SamplerItem* tray = dynamic_cast<SamplerItem*>(item);
    // A flying tray is accepted only when the stand is empty and no other tray is already flying.
    if (tray == nullptr || mTray.get() != nullptr || mFlyTray.get() != nullptr)
        return false;
    mFlyTray = SmartPtr<SamplerItem>(tray);
    mFlyTicks = FLY_TICKS;
    mFlyStartX = tray->mPos.x;
    mFlyStartY = tray->mPos.y;
    return true;
}

bool TreatStation::CheckDrop(Item* item, float& dist)
{
    if (item == nullptr || item->mType != IT_Sampler)
        return false;
    float d = DistSquared(static_cast<float>(mX), static_cast<float>(mY), item->mPos.x, item->mPos.y);
    // The item is accepted only within 50 px of the station (2500 = 50²).
    if (d >= 2500.0f)
        return false;
    dist = d;
    return true;
}

bool TreatStation::DropItem(Item* item, bool testOnly, SmartPtr<Item>* /*out*/)
{
    if (item == nullptr || item->mType != IT_Sampler || mTray.get() != nullptr)
        return false;
    if (testOnly)
        return true;
    mTray = SmartPtr<SamplerItem>(static_cast<SamplerItem*>(item));
    PositionTray();
    return true;
}

SmartPtr<Item> TreatStation::GrabSingleItem()
{
    // A treat comes from the seated tray, or otherwise from the kept sampler. The grab yields
    // nothing when DecNumItems reports that no treat could be taken.
    SamplerItem* tray = mTray.get() != nullptr ? mTray.get() : mSampler.get();
    if (tray == nullptr || !tray->DecNumItems())
        return SmartPtr<Item>();
    SmartPtr<Item> treat(new Item(tray->mTreatType));
    treat->SetPos(tray->mPos.x, tray->mPos.y);
    return treat;
}

SmartPtr<Item> TreatStation::GrabItem(int x, int y, bool testOnly)
{
    if (mTray.get() == nullptr || mTray->mNumTreats < 1 || !mTray->Contains(x, y))
        return SmartPtr<Item>();
    // A test grab in single-pickup mode returns the tray itself, and this only signals that a grab
    // would succeed.
    if (mSinglePickup && !testOnly)
        return GrabSingleItem();
    SmartPtr<Item> tray(mTray.get());
    if (!testOnly) {
        mTray = SmartPtr<SamplerItem>();
        mAttentionBlink = 0;
    }
    return tray;
}

SmartPtr<Item> TreatStation::GrabItem(Item* item)
{
    if (item == nullptr || item != mTray.get())
        return SmartPtr<Item>();
    if (mSinglePickup)
        return GrabSingleItem();
    SmartPtr<Item> tray(mTray.get());
    mTray = SmartPtr<SamplerItem>();
    mAttentionBlink = 0;
    return tray;
}

void TreatStation::Update()
{
    Station::Update();
    if (mTray.get() != nullptr)
        mTray->Update();
    if (mFlyTray.get() == nullptr)
        return;
    PlixVector2 home = GetTrayPos();
    // t falls from (FLY_TICKS-1)/FLY_TICKS toward 0 as the tray slides to its place on the stand.
    // On the last tick the tray is seated and snapped into place.
    if (--mFlyTicks > 0) {
        float t = static_cast<float>(mFlyTicks) / static_cast<float>(FLY_TICKS);
        mFlyTray->SetPos((1 - t) * home.x + t * mFlyStartX, (1 - t) * home.y + t * mFlyStartY);
        return;
    }
    mTray = mFlyTray;
    mFlyTray = SmartPtr<SamplerItem>();
    PositionTray();
}

bool TreatStation::NeedDrawOverlay()
{
    // The overlay is needed while a tray flies home or while treats are flying into the seated
    // tray.
    return mFlyTray.get() != nullptr || (mTray.get() != nullptr && mTray->mFlyTime > 0);
}

void TreatStation::DrawOverlay(Graphics* g)
{
    if (mFlyTray.get() != nullptr)
        mFlyTray->Draw(g);
    if (mTray.get() != nullptr)
        mTray->DrawTreatFly(g);
}

StationOutline* TreatStation::CreateOutline()
{
    if (mOutline == nullptr && IMAGE_SNACKTRAY_BASE != nullptr)
        mOutline = new ImageOutline(IMAGE_SNACKTRAY_BASE, nullptr);
    return mOutline;
}

void TreatStation::Draw(Graphics* g)
{
    if (mNewMachine && CheckNewMachineBlink())
        return;
    const int x = kBaseX + mLayoutPos.dx;
    const int y = kBaseY + mLayoutPos.dy;
    const bool blink = IsBlinkOn();
    // The stand is highlighted when hovered, or when the blink is on and no tray is seated.
    if (mHilite || (blink && mTray.get() == nullptr)) {
        if (CreateOutline() != nullptr)
            static_cast<ImageOutline*>(mOutline)->Draw(g, x, y);
        DrawImageHilite(g, IMAGE_SNACKTRAY_BASE, x, y, 64, true);
    }
    if (mTray.get() != nullptr) {
        bool saved = mTray->mHilite;
        // The blink lights the tray only for this draw, and its own highlight flag is restored
        // afterwards.
        if (blink)
            mTray->mHilite = true;
        mTray->Draw(g);
        mTray->mHilite = saved;
    }
    if (mBelt != nullptr)
        mBelt->DrawItems(g);
}

void TreatStation::DrawStaticBackground(Graphics* g)
{
    DrawImageHilite(g, IMAGE_SNACKTRAY_BASE, kBaseX + mLayoutPos.dx, kBaseY + mLayoutPos.dy, 64, mHilite);
}

} // namespace Plix
