/*
 * Boiling pot built on the filling station. GetFillInfo accepts dinner plates holding at least two
 * raw carrots or peas. DropItem keeps a raw copy of the plate and its release point before
 * FinalizeFill boils the plate itself. While filling, DrawForeground layers water, steam and
 * flames around DrawItem. DrawItem slides the raw copy in, sinks it and raises the cooked plate in
 * the last 10 fill ticks. A counter started at a random value picks the animation cels.
 */
#include "game/board/BoilingPot.h"

#include "framework/foundation/Common.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/board/FillingStationHelpers.h"
#include "game/items/DinnerItem.h"
#include "game/items/GameHelpers.h"
#include "game/resources/ResourceTables.h"

#include <algorithm>

namespace Plix {

BoilingPot::BoilingPot() : mAnimCounter(Rand() % 1000), mSinkDelay(0)
{
    mMachineType = MACHINE_POT;
    mAllowRightClickDrop = true;
    mShowProgressBar = false;
    mHiliteAlpha = 48;
    // mSpecial 1 marks this cook info as the one FinalizeFill answers by boiling the dinner.
    mCookInfo.mSpecial = 1;
}

// Returns the cook info for a plate with two or more raw carrots or peas in total. Otherwise no
// fill info is returned.
FillingStation::FillInfo* BoilingPot::GetFillInfo(Item* item, bool& takeAsIs)
{
    if (item == nullptr || item->mType != IT_Dinner || !item->IsComplex())
        return nullptr;
    ComplexItem* plate = static_cast<ComplexItem*>(item);
    if (plate->GetCount(IT_CarrotsRaw) + plate->GetCount(IT_PeasRaw) >= 2)
        return &mCookInfo;
    // The plate itself is not an ingredient of what was boiled.
    const int parts = plate->GetNumItems() - plate->GetCount(IT_PlateEntreeSmall);
    // A plate whose every part other than the small entrée plate is boiled carrots or peas is
    // flagged takeAsIs. For example, one plate and two boiled peas gives 2 parts, both boiled. A
    // plate with no such part is not flagged.
    if (parts > 0 && plate->GetCount(IT_CarrotsBoiled) + plate->GetCount(IT_PeasBoiled) == parts)
        takeAsIs = true;
    return nullptr;
}

// The release point is read before the base drop runs and is later stored relative to the station.
bool BoilingPot::DropItem(Item* item, bool checkOnly, SmartPtr<Item>* out)
{
    const PlixVector2 released = item != nullptr && !checkOnly ? item->mPos : PlixVector2(0, 0);
    if (!FillingStation::DropItem(item, checkOnly, out))
        return false;
    if (!checkOnly && IsFilling()) {
        // FinalizeFill boils mItem in place right after this, so the unboiled duplicate is what
        // DrawItem shows during the slide and sink.
        mRawItem = mItem->Duplicate();
        mDropOffset = PlixVector2(released.x - static_cast<float>(mX), released.y - static_cast<float>(mY));
        // A right-click drop sinks at once. A dragged drop gets -1, which DrawItem turns into a
        // 10-tick slide from the release point the first time it draws.
        mSinkDelay = Station::mIsRightClickDrop ? 0 : -1;
        FinalizeFill();
    }
    return true;
}

void BoilingPot::FinalizeFill()
{
    // Once the fill count has reached the fill time, nothing is finalized.
    if (mFillCount >= mFillTime)
        return;
    FillingStation::FinalizeFill();
    if (mCurFillInfo != nullptr && mCurFillInfo->mSpecial == 1 && mItem.get() && mItem->mType == IT_Dinner)
        if (DinnerItem* dinner = dynamic_cast<DinnerItem*>(mItem.get()))
            dinner->Boil();
}

void BoilingPot::Update()
{
    FillingStation::Update();
    ++mAnimCounter;
}

StationOutline* BoilingPot::CreateOutline()
{
    // The outline is built once from the first background image and cached. Without that image
    // null is returned and DrawBackground draws no outline.
    if (mOutline != nullptr)
        return mOutline;
    if (mBackImages.empty() || mBackImages.front()->mImage == nullptr)
        return nullptr;
    mOutline = new PictureOutline(mBackImages.front()->mImage, -1);
    return mOutline;
}

PlixVector2 BoilingPot::GetRightClickDropPos()
{
    return PlixVector2(static_cast<float>(mX), static_cast<float>(mY - 20));
}

PlixVector2 BoilingPot::GetSpeedyPos() const
{
    return PlixVector2(static_cast<float>(mLayoutPos.dx + 10), static_cast<float>(mLayoutPos.dy + 40));
}

void BoilingPot::DrawBackground(Graphics* g)
{
    if (IsBlinkHidden())
        return;
    if (IsHiliteShown())
        if (PictureOutline* outline = static_cast<PictureOutline*>(CreateOutline()))
            outline->Draw(g, mX - 38, mY - 16);
    FillingStation::DrawBackground(g);
}

// Splits the fill ticks into phases. First the raw plate slides from its drop offset to 20 pixels
// above the pot, then it sinks 10 ticks to 10 below. Only power-up icons show until the last 10
// ticks, when the cooked plate rises. With fill time 100 and a drag drop: slide 0 to 9, sink 10 to
// 19, icons 20 to 90, rise 91 to 99.
bool BoilingPot::DrawItem(Graphics* g)
{
    if (!mItem.get())
        return false;
    if (mSinkDelay == -1)
        mSinkDelay = 10;
    const PlixVector2 p1 = mDropOffset;
    const PlixVector2 p2(0, -20);
    const PlixVector2 p3(0, 10);
    const PlixVector2 p4(0, 0);
    int t1 = mSinkDelay;
    int t2 = 10;
    if (mSpeedy) {
        t1 = 0;
        t2 = 0;
    }
    if (p1.x == p2.x && p1.y == p2.y)
        t1 = 0;
    const int f = mFillCount;
    const int T = mFillTime;
    const float x0 = static_cast<float>(mX);
    const float y0 = static_cast<float>(mY);
    auto drawAt = [&](Item* item, const PlixVector2& a, const PlixVector2& b, int t, int span) {
        const float k = span > 0 ? static_cast<float>(t) / static_cast<float>(span) : 1.0f;
        const PlixVector2 saved = item->mPos;
        item->SetPos(x0 + a.x + (b.x - a.x) * k, y0 + a.y + (b.y - a.y) * k);
        item->Draw(g);
        item->SetPos(saved.x, saved.y);
    };
    Item* raw = mRawItem.get() != nullptr ? mRawItem.get() : mItem.get();
    if (f < t1) {
        drawAt(raw, p1, p2, f, t1);
        return false;
    }
    if (f < t1 + t2) {
        drawAt(raw, p2, p3, f - t1, t2);
        return true;
    }
    if (f > T - 10) {
        // While the plate rises its own power-up icons are hidden; they are drawn at the fixed
        // spot above the pot instead, as in the other phases.
        const bool own = mItem->mShowPowerups;
        mItem->mShowPowerups = false;
        drawAt(mItem.get(), p3, p4, std::min(f - (T - 10), 10), 10);
        mItem->mShowPowerups = own;
        mItem->DrawPowerups(g, mX, mY - 40);
        return true;
    }
    mItem->DrawPowerups(g, mX, mY - 40);
    return false;
}

// While filling, the boil layers are drawn back to front around the plate. When idle, the simmer
// layers wrap an item resting in the pot. The front and the light strip are drawn only when the
// pot holds an item.
void BoilingPot::DrawForeground(Graphics* g)
{
    if (IsBlinkHidden())
        return;
    const int dx = mLayoutPos.dx;
    const int dy = mLayoutPos.dy;
    const int k = mAnimCounter;
    // The counter wraps modulo the image's cel count, at least 1, so an image reporting no cels
    // uses cel 0.
    auto cel = [](Image* image, int c) { return image != nullptr ? c % std::max(image->GetNumCels(), 1) : 0; };
    auto draw = [&](Image* image, int c, int x, int y) {
        if (image != nullptr)
            g->DrawImageCel(image, x, y, cel(image, c));
    };
    bool front = false;
    int lightWidth = -1;
    if (IsFilling()) {
        const int backCel = cel(IMAGE_BOILINGPOTANIM_BOILBACK, k / 6);
        draw(IMAGE_BOILINGPOTANIM_BOILBACK, backCel, dx + 10, dy + 1);
        draw(IMAGE_BOILINGPOTANIM_BOILSTEAM, k / 6, dx + 11, dy - 40);
        front = DrawItem(g);
        draw(IMAGE_BOILINGPOTANIM_BOILFRONT, backCel, dx + 10, dy + 5);
        draw(IMAGE_BOILINGPOTANIM_BOILFLAME, k / 8, dx + 2, dy + 37);
        const int widths[] = {0, 8, 20, 31, -1};
        // Index = fill × 3 / time + 1, clamped to 0 to 4. Fill 50 of 90 gives 2 and a width of 20.
        // Index 4 is reached at fill equal to time; its -1 shows the whole strip.
        const int index = std::min(std::max(mFillCount * 3 / std::max(mFillTime, 1) + 1, 0), 4);
        lightWidth = widths[index];
    } else {
        const bool hasItem = mItem.get() != nullptr;
        draw(IMAGE_BOILINGPOTANIM_SIMMERFLAME, k / 8, dx + 10, dy + 54);
        draw(IMAGE_BOILINGPOTANIM_SIMMERBACK, k / 12, dx + 12, dy + (hasItem ? 2 : 3));
        draw(IMAGE_BOILINGPOTANIM_SIMMERSTEAM, k / 6, dx + 11, dy - 20);
        if (hasItem) {
            mItem->Draw(g);
            mItem->DrawPowerups(g, mX, mY - 40);
        }
        draw(IMAGE_BOILINGPOTANIM_SIMMERFRONT, k / 12, dx + 12, dy + (hasItem ? 8 : 7));
        front = hasItem;
    }
    if (mItem.get()) {
        if (front && IMAGE_BOILINGPOT_FRONT != nullptr)
            g->DrawImage(IMAGE_BOILINGPOT_FRONT, dx, dy + 7);
        Image* lights = IMAGE_BOILINGPOT_LIGHTS;
        if (lights != nullptr) {
            const int w = lightWidth < 0 ? lights->mWidth : std::min(lightWidth, lights->mWidth);
            if (w > 0)
                g->DrawImage(lights, dx + 18, dy + 50, TRect<int>(0, 0, w, lights->mHeight));
        }
    }
    if (mSpeedy && mSpeedySpawn == 0)
        DrawSpeedBolt(g, IMAGE_BOILINGPOT_BOLT, dx + 10, dy + 40, mSpeedyBlink);
}

} // namespace Plix
