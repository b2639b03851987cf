/*
 * Runs the sample tray: a plate holding up to MAX_TREATS treats, a short flight of treats onto it,
 * and sparkles after they land. DoTreatFly starts a 20-frame flight, and Update counts it down and
 * calls Land, which adds the treats and starts a sparkle-and-blink period. Draw and DrawTreatFly
 * show the tray and the treats in flight. Each change to the treat count is followed by
 * DropOutline.
 */
#include "game/items/SamplerItem.h"

#include "framework/graphics/Graphics.h"
#include "game/items/GameHelpers.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemInfo.h"
#include "game/items/ItemServices.h"
#include "game/effects/Particle.h"
#include "game/effects/ParticleMgr.h"
#include "game/resources/Resources.h"

#include <algorithm>
#include <cstdlib>

namespace Plix {

SamplerItem::SamplerItem(Board* board)
    : Item(IT_Sampler), mBoard(board), mTreatType(IT_Treat), mNumTreats(0), mSparkleTime(0), mNumNew(0),
      mShowTray(true), mFlyTime(0), mFlyCount(0)
{}

void SamplerItem::IncNumItems(int n)
{
    // Adds are clamped at MAX_TREATS, and any surplus is lost.
    mNumTreats = std::min(mNumTreats + n, MAX_TREATS);
    DropOutline();
}

bool SamplerItem::DecNumItems()
{
    // Returns false, with no change, on an empty tray.
    if (mNumTreats <= 0)
        return false;
    --mNumTreats;
    DropOutline();
    return true;
}

void SamplerItem::Land()
{
    int before = mNumTreats;
    mNumTreats = std::min(mNumTreats + mFlyCount, MAX_TREATS);
    DropOutline();
    // Only the treats that fit count as new: with one free place and three in flight, mNumNew is
    // 1.
    mNumNew = mNumTreats - before;
}

PlixVector2 SamplerItem::GetTreatFlyPos(int t)
{
    // t runs from 20 at launch down to 0. At 20 the point is mFlyFrom, and at 0 it is 42 and 9
    // pixels into the tray from its upper-left corner, with a straight line between the two.
    float p = static_cast<float>(t) / 20.0f;
    const ItemInfo& info = GetItemInfo(IT_Sampler);
    PlixVector2 end(static_cast<float>(static_cast<int>(mPos.x - static_cast<float>(info.mOX)) + 42),
                    static_cast<float>(static_cast<int>(mPos.y - static_cast<float>(info.mOY)) + 9));
    return end * (1.0f - p) + mFlyFrom * p;
}

void SamplerItem::DoTreatFly(const PlixVector2& from, int n)
{
    // A flight still under way lands at once; its treats are added without setting mNumNew or
    // starting sparkles.
    if (mFlyTime > 0) {
        mNumTreats = std::min(mNumTreats + mFlyCount, MAX_TREATS);
        DropOutline();
        mFlyTime = 0;
    }
    // A full tray starts no flight, and the n treats are not added.
    if (mNumTreats < MAX_TREATS) {
        mFlyFrom = from;
        mFlyTime = 20;
        mFlyCount = n;
        // The sparkle trail is added only when there is a board and a particle manager; the flight
        // itself runs either way.
        ParticleMgr* particles = mBoard != nullptr ? GetItemServices().GetParticleMgr() : nullptr;
        if (particles != nullptr)
            particles->AddSparkleTrail(GetTreatFlyPos(20), GetTreatFlyPos(0), 20, 0xFF8888, 5.0f);
    }
}

void SamplerItem::DrawTreatFly(Graphics* g)
{
    if (mFlyTime <= 0)
        return;
    PlixVector2 p = GetTreatFlyPos(mFlyTime);
    const ItemInfo& info = GetItemInfo(mTreatType);
    Image* img = GetImageByItemType(mTreatType);
    if (img == nullptr)
        return;
    // All flying treats share one position, spaced 25 pixels apart horizontally.
    for (int i = 0; i < mFlyCount; ++i)
        g->DrawImage(img, static_cast<int>(p.x - static_cast<float>(info.mOX)) + 25 * i,
                     static_cast<int>(p.y - static_cast<float>(info.mOY)));
}

void SamplerItem::Update()
{
    if (mSparkleTime > 0) {
        int old = mSparkleTime--;
        ParticleMgr* particles = mBoard != nullptr ? GetItemServices().GetParticleMgr() : nullptr;
        // Sparkles rise only in the first frames after landing, and only on every other frame.
        // Counting down from 139, the old values 139, 137 and so on down to 103 give 19 sparkles.
        if (particles != nullptr && mSparkleTime >= 101 && old % 2 == 1)
            AddRisingSparkle(particles);
    }
    // This check comes after the sparkle countdown, so the first sparkle appears the frame after
    // landing.
    if (mFlyTime > 0 && --mFlyTime == 0) {
        Land();
        mSparkleTime = 139;
    }
}

void SamplerItem::AddRisingSparkle(ParticleMgr* particles)
{
    // Where a sparkle rises is cosmetic: it comes from its own generator,
    // not the game's.
    TRect<int> r = GetBoundingRectExact();
    // At least 20 pixels each way, so even a tiny rect spreads its sparkles.
    int width = std::max(r.mWidth, 20);
    int height = std::max(r.mHeight, 20);
    Particle* sparkle = new Particle(PARTICLE_LIGHT_SPARKLE);
    // Starts at a random x along the bottom edge, with an upward speed from 0.2 up to just under
    // 0.4.
    sparkle->pos = PlixVector2(static_cast<float>(r.mX + std::rand() % width), static_cast<float>(r.mY + height));
    sparkle->vel = PlixVector2(0.0f, -(static_cast<float>(std::rand() % 1000) / 1000.0f * 0.2f + 0.2f));
    sparkle->lifetime = 50;
    sparkle->color = 0xFF8888;
    particles->AddParticle(sparkle);
}

TRect<int> SamplerItem::GetBoundingRect()
{
    Image* img = IMAGE_SNACKTRAY_PLATE;
    const ItemInfo& info = GetItemInfo(IT_Sampler);
    // The plate's rect, extended 5 pixels upward.
    TRect<int> r(static_cast<int>(mPos.x - static_cast<float>(info.mOX)),
                 static_cast<int>(mPos.y - static_cast<float>(info.mOY)) - 5, img != nullptr ? img->mWidth : 0,
                 (img != nullptr ? img->mHeight : 0) + 5);
    WidenToClickMinimum(r);
    return r;
}

bool SamplerItem::CheckPixelCollision(int x, int y)
{
    Image* img = IMAGE_SNACKTRAY_PLATE;
    if (img == nullptr)
        return false;
    const ItemInfo& info = GetItemInfo(IT_Sampler);
    int left = static_cast<int>(mPos.x - static_cast<float>(info.mOX));
    int top = static_cast<int>(mPos.y - static_cast<float>(info.mOY));
    // Only the plate's pixels count, not the treats and not the extra 5 pixels of the bounding
    // rect.
    return ImageAlphaHit(img, x - left, y - top, TRect<int>(0, 0, img->mWidth, img->mHeight));
}

void SamplerItem::Draw(Graphics* g)
{
    const ItemInfo& info = GetItemInfo(IT_Sampler);
    int bx = static_cast<int>(mPos.x - static_cast<float>(info.mOX));
    int by = static_cast<int>(mPos.y - static_cast<float>(info.mOY));
    if (mShowTray) {
        if (mHilite && CreateOutline()) {
            TRect<int> r = GetBoundingRectExact();
            DrawOutline(g, mOutline.get(), r.mX, r.mY, GetOutlineThickness(), false);
        }
        DrawImageHilite(g, IMAGE_SNACKTRAY_PLATE, bx, by, 64, mHilite);
    }
    if (mNumTreats <= 0 || mTreatType == IT_None)
        return;
    int n = mNumTreats;
    // During the sparkle period the treats blink in 10-frame steps: hidden while mSparkleTime is
    // 130..139, shown for 120..129, and so on.
    if (mSparkleTime > 0 && (mSparkleTime / 10) % 2 == 1)
        n = 0;
    Image* treat = GetImageByItemType(mTreatType);
    const ItemInfo& treatInfo = GetItemInfo(mTreatType);
    // The layout comes from mNumTreats, not the blinking count. Up to four treats sit at (40,5)
    // and (24,13), then after index 1 a second row starts at (70,9) and (54,17). With more, the
    // steps are -6 and 3, and the second row starts after index 3.
    int rowBreak = mNumTreats <= 4 ? 1 : 3;
    int stepX = mNumTreats <= 4 ? -16 : -6;
    int stepY = mNumTreats <= 4 ? 8 : 3;
    int px = 40;
    int py = 5;
    for (int i = 0; i < n; ++i) {
        DrawImageHilite(g, treat, px - treatInfo.mOX + bx, py - treatInfo.mOY + by, 64, mHilite);
        if (i == rowBreak) {
            px = 70;
            py = 9;
        } else {
            px += stepX;
            py += stepY;
        }
    }
}

} // namespace Plix
