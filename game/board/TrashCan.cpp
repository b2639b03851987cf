/*
 * Takes in any standard droppable item and animates it into the can before letting it go. Dropped
 * items join mItems at once, while flown items first glide for ten ticks in mFlyItems and then
 * join it. Each tick, Update moves every item in mItems with UpdateMove: phase 0 rises to the
 * mouth and phase 1 sinks. An item is dropped from the list once it has sunk far enough, and that
 * restarts the bulge animation counted in mBulge. Draw paints falling items behind the top picture
 * and rising items in front of it, and DrawOverlay paints the flying ones.
 */
#include "game/board/TrashCan.h"

#include "framework/foundation/Common.h"
#include "framework/graphics/Graphics.h"
#include "game/board/Board.h"
#include "game/board/ImageOutline.h"
#include "game/board/TutorialMgr2.h"
#include "game/items/GameHelpers.h"
#include "game/resources/Resources.h"

#include <algorithm>
#include <cmath>

namespace Plix {

const int gBulgeData[16][2] = {{226, 70}, {217, 78},  {201, 84},  {183, 86},  {163, 75},  {142, 75},
                               {132, 94}, {133, 101}, {136, 107}, {144, 115}, {129, 127}, {105, 130},
                               {86, 130}, {61, 127},  {41, 125},  {19, 125}};

TrashCan::TrashCan(Board* board) : mBoard(board), mBulge(0)
{
    mId = "trash";
}

TrashCan::~TrashCan() {}

void TrashCan::Clear()
{
    mItems.clear();
    mFlyItems.clear();
}

bool TrashCan::IsHilited() const
{
    // The attention blink shows only from tick 1, in 20-tick blocks: ticks 1 to 19 are lit, 20 to
    // 39 are dark, 40 to 59 are lit, and so on.
    return mHilite || (mAttentionBlink >= 1 && (mAttentionBlink / 20) % 2 == 0);
}

bool TrashCan::CheckDrop(Item* item, float& dist)
{
    if (item == nullptr || !item->IsStandardDropable())
        return false;
    int ix = static_cast<int>(item->mPos.x);
    // The item's centre must lie within 25 px either side of the can's x, and its bounds must also
    // overlap the box from (mX-25, mY-50) to (mX+25, mY+20).
    if (ix < mX - 25 || ix >= mX + 25)
        return false;
    TRect<int> r = item->GetBoundingRect();
    TRect<int> box(mX - 25, mY - 50, 50, 70);
    // Rectangles that only touch at an edge count as not overlapping.
    if (r.mX >= box.mX + box.mWidth || box.mX >= r.mX + r.mWidth || r.mY >= box.mY + box.mHeight ||
        box.mY >= r.mY + r.mHeight)
        return false;
    dist = DistSquared(static_cast<float>(mX), static_cast<float>(mY), item->mPos.x, item->mPos.y);
    return true;
}

bool TrashCan::DropItem(Item* item, bool testOnly, SmartPtr<Item>* /*out*/)
{
    if (item == nullptr || !item->IsStandardDropable())
        return false;
    if (testOnly)
        return true;
    SmartPtr<Item> keep(item);
    mAttentionBlink = 0;
    // An item released above the mouth height (mY-10) skips the rise and starts falling at once.
    // For example, with mY=300 an item at y=280 starts in phase 1.
    int phase = item->mPos.y < static_cast<float>(mY - 10) ? 1 : 0;
    PlaySound(SOUND_RECYCLE_SLURP);
    AddItem(item, phase);
    TutorialMgr2* tutorial = mBoard != nullptr ? mBoard->GetTutorialMgr() : nullptr;
    if (tutorial != nullptr)
        tutorial->NotifyItemGone(item);
    return true;
}

void TrashCan::AddItem(Item* item, int phase)
{
    // Every item that enters the can adds 200 anger, whether it was dropped or flown in, since
    // both paths end here.
    if (mBoard != nullptr)
        mBoard->AddAnger(200);
    mItems.push_back(ItemMove{SmartPtr<Item>(item), 0.0f, 0.0f, phase});
}

bool TrashCan::AddItemFly(Item* item)
{
    if (item == nullptr || !item->IsStandardDropable())
        return false;
    mFlyItems.push_back(ItemFly{SmartPtr<Item>(item), 10, item->mPos.x, item->mPos.y});
    return true;
}

void TrashCan::UpdateMove(ItemMove& move)
{
    Item* item = move.mItem.get();
    const float x = static_cast<float>(mX);
    const float y = static_cast<float>(mY);
    if (move.mPhase == 0) {
        // Rising to the mouth.
        float dx = x - item->mPos.x;
        float dy = (y - 10) - item->mPos.y;
        // While the item is at least 1 px below the mouth, the speed is
        // 100*distance/min(distance², 900). At dx=0 and dy=-60 that gives velY=-6.7, and at dy=-20
        // it gives -5. Close in it grows large, for example -20 at dy=-5, so the snap below
        // catches the overshoot.
        float vertical = dy <= -1 ? dy * dy : 1.0f;
        float numerator = dy <= -1 ? dy * 100 : -100.0f;
        float divisor = std::min(dx * dx + vertical, 900.0f);
        move.mVelX = dx * 100 / divisor;
        move.mVelY = numerator / divisor;
        item->SetPos(item->mPos.x + move.mVelX, item->mPos.y + move.mVelY);
        // Once the item is within 1 px of the mouth or above it, it snaps to the exact mouth point
        // and switches to falling.
        if (item->mPos.y <= (y - 10) + 1) {
            move.mPhase = 1;
            move.mVelY = 0;
            item->SetPos(x, y - 10);
        }
        return;
    }
    // Falling in.
    float dx = x - item->mPos.x;
    float dy = (y + 30) - item->mPos.y;
    float vertical = dy >= 1 ? dy * dy : 1.0f;
    float numerator = dy >= 1 ? dy * 100 : 100.0f;
    float divisor = dx * dx + vertical;
    move.mVelX = dx * 100 / divisor;
    move.mVelY = numerator / divisor;
    // Horizontally it closes a quarter of the gap each tick, and it jumps straight to centre once
    // that quarter is under 1 px.
    if (dx != 0)
        move.mVelX = std::fabs(dx / 4) >= 1 ? dx / 4 : dx;
    // It falls at least 4 px a tick. For example, at dx=0 and dy=40 the formula gives 2.5, which
    // is raised to 4.
    move.mVelY = std::max(move.mVelY, 4.0f);
    item->SetPos(item->mPos.x + move.mVelX, item->mPos.y + move.mVelY);
}

void TrashCan::Update()
{
    Station::Update();
    // The bulge runs from 1 to 47 and then returns to 0, which means idle. Across those 48 ticks
    // cel = mBulge/3 covers cels 0 to 15.
    if (mBulge > 0 && ++mBulge >= 48)
        mBulge = 0;

    const float tx = static_cast<float>(mX);
    const float ty = static_cast<float>(mY - 30);
    for (auto it = mFlyItems.begin(); it != mFlyItems.end();) {
        Item* item = it->mItem.get();
        if (--it->mTicks <= 0) {
            item->SetPos(tx, ty);
            // The item has just been put at mY-30, which is above mY-10, so it always enters in
            // phase 1.
            AddItem(item, item->mPos.y < static_cast<float>(mY - 10) ? 1 : 0);
            it = mFlyItems.erase(it);
            continue;
        }
        // t falls from 0.9 to 0.1 over the flight, so the item slides linearly from its start
        // toward (mX, mY-30).
        float t = static_cast<float>(it->mTicks) / 10.0f;
        item->SetPos((1 - t) * tx + t * it->mStartX, (1 - t) * ty + t * it->mStartY);
        ++it;
    }

    for (auto it = mItems.begin(); it != mItems.end();) {
        UpdateMove(*it);
        Item* item = it->mItem.get();
        // An item is removed once its top has sunk to mY+19, and each removal restarts the bulge
        // from 1.
        if (it->mPhase == 1 &&
            item->mPos.y - static_cast<float>(item->GetHeightFromOrigin()) >= static_cast<float>(mY + 19)) {
            mBulge = 1;
            it = mItems.erase(it);
            continue;
        }
        ++it;
    }
}

StationOutline* TrashCan::CreateOutline()
{
    if (mOutline == nullptr && IMAGE_RECYCLER_RIGHT != nullptr) {
        int w = IMAGE_RECYCLER_RIGHT->mWidth;
        int h = IMAGE_RECYCLER_RIGHT->mHeight;
        // The outline covers only the rightmost 60 px of the right picture (or all of it if the
        // picture is narrower) and at most the top 75 px. Draw offsets it by the same amount.
        int x = std::max(0, w - 60);
        TRect<int> area(x, 0, w - x, std::min(h, 75));
        mOutline = new ImageOutline(IMAGE_RECYCLER_RIGHT, &area);
    }
    return mOutline;
}

void TrashCan::DrawBulgeFrame(Graphics* g, int cel, int alpha)
{
    // Draw may ask for cel 16 at the end of the bulge, and this range check turns that into a
    // no-op.
    if (cel < 0 || cel > 15 || IMAGE_RECYCLER_ANIM == nullptr)
        return;
    g->PushState();
    g->SetColorizeImages(true);
    g->SetColor(Color(255, 255, 255, alpha));
    g->DrawImageCel(IMAGE_RECYCLER_ANIM, gBulgeData[cel][0] + mLayoutPos.dx + 176,
                    gBulgeData[cel][1] + mLayoutPos.dy + 44, cel);
    g->PopState();
}

void TrashCan::DrawFalling(Graphics* g, ItemMove& move)
{
    Item* item = move.mItem.get();
    TRect<int> exact = item->GetBoundingRectExact();
    float scale = 1.0f;
    if (exact.mHeight > 30) {
        scale = std::max(0.2f, 30.0f / static_cast<float>(exact.mHeight));
        // A tall item is shrunk to a height of 30 px (never below 0.2 scale) once it is down in
        // the can. Higher up, f restores its size: with height 60 the base is 0.5, at y=mY-30 f=1
        // gives full size, and at mY-10 f=0.5.
        float f = (static_cast<float>(mY - 30) + 40 - item->mPos.y) / 40.0f;
        if (scale <= f)
            scale = std::min(f, 1.0f);
    }
    g->PushState();
    if (exact.mY + exact.mHeight > mY)
        g->ClipRect(mX - 37, 0, 72, mY + 15);
    if (scale != 1.0f)
        g->SetScale(scale, scale, item->mPos.x, item->mPos.y);
    item->Draw(g);
    if (scale != 1.0f)
        g->EndScale();
    g->PopState();
}

void TrashCan::Draw(Graphics* g)
{
    const int dx = mLayoutPos.dx;
    const int dy = mLayoutPos.dy;
    const bool hilite = IsHilited();
    if (hilite) {
        if (CreateOutline() != nullptr && IMAGE_RECYCLER_RIGHT != nullptr)
            static_cast<ImageOutline*>(mOutline)->Draw(g, dx + 377 + std::max(0, IMAGE_RECYCLER_RIGHT->mWidth - 60),
                                                       dy + 44);
        DrawImageHilite(g, IMAGE_RECYCLER_LEFT, dx + 191, dy + 133, 96, true);
        DrawImageHilite(g, IMAGE_RECYCLER_RIGHT, dx + 377, dy + 44, 96, true);
    }
    if (mBulge > 0) {
        int cel = mBulge / 3;
        int r = mBulge % 3;
        // Neighbouring cels are cross-faded. For example, mBulge=7 draws cel 2 at alpha 170 and
        // cel 3 at alpha 85.
        DrawBulgeFrame(g, cel, 255 - 85 * r);
        if (r != 0)
            DrawBulgeFrame(g, cel + 1, 85 * r);
    }
    for (ItemMove& move : mItems)
        if (move.mPhase == 1)
            DrawFalling(g, move);
    DrawImageHilite(g, IMAGE_RECYCLERTOP, dx + 385, dy + 47, 64, hilite);
    for (ItemMove& move : mItems)
        if (move.mPhase == 0)
            move.mItem->Draw(g);
    // These two pictures use fixed screen points, so they are drawn only when the layout is not
    // shifted.
    if (dx == 0 && dy == 0 && (mBulge > 0 || hilite)) {
        if (IMAGE_RECYCLER_BURG1 != nullptr)
            g->DrawImage(IMAGE_RECYCLER_BURG1, 255, 160);
        if (IMAGE_RECYCLER_BURG2 != nullptr)
            g->DrawImage(IMAGE_RECYCLER_BURG2, 172, 169);
    }
}

void TrashCan::DrawOverlay(Graphics* g)
{
    for (ItemFly& fly : mFlyItems)
        fly.mItem->Draw(g);
}

void TrashCan::DrawStaticBackground(Graphics* g)
{
    const int dx = mLayoutPos.dx;
    const int dy = mLayoutPos.dy;
    DrawShadow(g, IMAGE_RECYCLER_SHADOW, dx + 168, dy + 104, 0);
    DrawImageHilite(g, IMAGE_RECYCLER_LEFT, dx + 191, dy + 133, 96, mHilite);
    DrawImageHilite(g, IMAGE_RECYCLER_RIGHT, dx + 377, dy + 44, 96, mHilite);
}

} // namespace Plix
