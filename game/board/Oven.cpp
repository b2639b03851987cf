/*
 * Oven behaviour on top of FillingStation. It cooks only uncooked, cookable pizzas and takes
 * cooked ones as they are. The pizza is cooked as soon as it is dropped, not when the fill ends.
 * DropItem keeps an uncooked copy, and DrawItem fades the cooked pizza in over that copy as the
 * fill count rises, so it appears to bake. DrawForeground animates the door at the start and end
 * of the fill, then draws the progress lights or, for a speedy oven, the bolt.
 */
#include "game/board/Oven.h"

#include "game/board/FillingStationHelpers.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/items/GameHelpers.h"
#include "game/items/PizzaItem.h"
#include "game/resources/ResourceTables.h"

#include <algorithm>

namespace Plix {

Oven::Oven(bool hasFeet) : mHasFeet(hasFeet)
{
    mMachineType = MACHINE_OVEN;
    mAllowRightClickDrop = true;
    mShowProgressBar = false;
    mHiliteAlpha = 48;
    // The marker value 1 is what FinalizeFill checks before it cooks.
    mCookInfo.mSpecial = 1;
}

FillingStation::FillInfo* Oven::GetFillInfo(Item* item, bool& takeAsIs)
{
    // Anything but a pizza gets no fill entry and is not marked to be taken as it is.
    if (item == nullptr || item->mType != IT_Pizza)
        return nullptr;
    PizzaItem* pizza = dynamic_cast<PizzaItem*>(item);
    if (pizza == nullptr)
        return nullptr;
    // A cooked pizza gets no fill entry, but takeAsIs lets it in unchanged.
    if (pizza->mCooked) {
        takeAsIs = true;
        return nullptr;
    }
    if (pizza->IsCookable()) {
        // The marker is set again each time, just before the shared cook entry is handed out.
        mCookInfo.mSpecial = 1;
        return &mCookInfo;
    }
    return nullptr;
}

bool Oven::DropItem(Item* item, bool checkOnly, SmartPtr<Item>* out)
{
    // The base class decides whether the drop is accepted; a check-only drop ends here.
    if (!FillingStation::DropItem(item, checkOnly, out))
        return false;
    if (!checkOnly && IsFilling()) {
        // The copy is taken before FinalizeFill cooks mItem, so mRawItem stays the uncooked pizza
        // that DrawItem shows underneath.
        mRawItem = mItem->Duplicate();
        FinalizeFill();
    }
    return true;
}

void Oven::FinalizeFill()
{
    // Once the fill count has reached the fill time, neither the base step nor the cook step runs.
    if (mFillCount >= mFillTime)
        return;
    FillingStation::FinalizeFill();
    // Only a fill that used the cook entry (marker 1) on a pizza cooks it.
    if (mCurFillInfo != nullptr && mCurFillInfo->mSpecial == 1 && mItem.get() && mItem->mType == IT_Pizza)
        if (PizzaItem* pizza = dynamic_cast<PizzaItem*>(mItem.get()))
            pizza->Cook();
}

PlixVector2 Oven::GetSpeedyPos() const
{
    // This is the same offset at which DrawForeground draws the bolt.
    return PlixVector2(static_cast<float>(mLayoutPos.dx + 120), static_cast<float>(mLayoutPos.dy + 36));
}

void Oven::DrawBackground(Graphics* g)
{
    if (IsBlinkHidden())
        return;
    FillingStation::DrawBackground(g);
    // The open door and the highlight are drawn only while the oven is not cooking.
    if (!IsCooking()) {
        const int dx = mLayoutPos.dx;
        const int dy = mLayoutPos.dy;
        if (IMAGE_OVENDOOR_OPEN != nullptr)
            g->DrawImage(IMAGE_OVENDOOR_OPEN, dx - 30, dy + 82);
        if (IsHiliteShown() && IMAGE_OVEN_HILITE != nullptr)
            g->DrawImage(IMAGE_OVEN_HILITE, mX - 73, mY - 73);
    }
}

void Oven::DrawItem(Graphics* g, float doorFraction)
{
    if (!mItem.get())
        return;
    if (!IsCooking()) {
        mItem->Draw(g);
        return;
    }
    g->PushState();
    // The item shifts right by up to 25 and up by up to 15 as the fraction goes to 1; for example,
    // 0.5 gives 12.5 and -7.5.
    g->TranslateF(doorFraction * 25.0f, doorFraction * -15.0f);
    const bool showOwn = mItem->mShowPowerups;
    // Powerups are hidden while both layers are drawn, then drawn once afterwards at the oven's
    // position.
    mItem->mShowPowerups = false;
    if (mRawItem.get()) {
        mRawItem->mShowPowerups = false;
        mRawItem->SetPos(mItem->mPos.x, mItem->mPos.y);
        mRawItem->Draw(g);
    }
    // The cooked layer's alpha grows with the fill: a fill count of 30 out of a time of 120 gives
    // 30*255/120 = 63. A fill time of zero counts as 1.
    const int alpha = std::min(std::max(mFillCount * 255 / std::max(mFillTime, 1), 0), 255);
    if (alpha > 0) {
        g->SetColor(Color(255, 255, 255, alpha));
        g->SetColorizeImages(true);
        mItem->Draw(g);
        g->SetColorizeImages(false);
    }
    mItem->mShowPowerups = showOwn;
    mItem->DrawPowerups(g, mX, mY - 15);
    g->PopState();
}

void Oven::DrawForeground(Graphics* g)
{
    if (IsBlinkHidden())
        return;
    const int dx = mLayoutPos.dx;
    const int dy = mLayoutPos.dy;
    const bool cooking = IsCooking();
    const int f = mFillCount;
    const int T = std::max(mFillTime, 1);
    float fraction = 1.0f;
    bool moving = false;
    if (cooking) {
        // The door moves during the first n and the last n ticks of the fill, where n is 2 for a
        // speedy oven and 6 otherwise.
        const int n = mSpeedy ? 2 : 6;
        if (f < n) {
            // Opening: f = 3 and n = 6 give 0.5. Closing mirrors this with T - f.
            fraction = static_cast<float>(f) / static_cast<float>(n);
            moving = true;
        } else if (f > T - n) {
            fraction = static_cast<float>(T - f) / static_cast<float>(n);
            moving = true;
        }
        if (IMAGE_OVENGRILL_CLOSED != nullptr)
            g->DrawImage(IMAGE_OVENGRILL_CLOSED, dx + 20, dy + 73);
    }
    DrawItem(g, fraction);
    if (cooking && !moving && mPourAnim.get())
        mPourAnim->DrawAnim(g, f, T);

    // The lights: one more for each third of the fill; the whole row when idle or done.
    Image* lights = IMAGE_OVEN_LIGHTS;
    int firstRow = 0;
    if (lights != nullptr && cooking) {
        // The level runs from 0 to 2, one per third of the fill. Each level uncovers 9 more rows
        // from the bottom: for a lights image 27 high, level 0 gives firstRow 19 and level 2 gives
        // 1.
        const int level = std::min(f * 3 / T, 2);
        firstRow = std::max(0, lights->mHeight - 9 * (level + 1) + 1);
    }

    if (moving) {
        Image* anim = IMAGE_OVENDOOR_ANIM;
        if (anim != nullptr) {
            const int cels = anim->GetNumCels();
            // The cel is the cel count times the fraction, capped at the last cel; for example, 10
            // cels at 0.5 gives cel 5.
            g->DrawImageCel(anim, dx - 40, dy + 32,
                            std::max(0, std::min(cels - 1, static_cast<int>(static_cast<float>(cels) * fraction))));
        }
    } else if (cooking && IMAGE_OVENDOOR_CLOSED != nullptr) {
        g->DrawImage(IMAGE_OVENDOOR_CLOSED, dx + 3, dy + 25);
    }

    // While a speedy bolt is shown, it takes the place of the lights.
    if (mSpeedy && mSpeedySpawn == 0) {
        DrawSpeedBolt(g, IMAGE_OVEN_BOLT, dx + 120, dy + 36, mSpeedyBlink);
    } else if (mItem.get() && lights != nullptr) {
        // The top firstRow rows are cut off, and the rest is drawn lower by the same amount so the
        // kept rows stay in place.
        g->DrawImage(lights, dx + 123, dy + 42 + firstRow,
                     TRect<int>(0, firstRow, lights->mWidth, lights->mHeight - firstRow));
    }
}

} // namespace Plix
