/*
 * Implements the base station's position bookkeeping, default update and outline cleanup; moves go
 * through the virtual SetPos followed by TranslateFromOldPos.
 */
#include "game/board/Station.h"

namespace Plix {

bool Station::mIsRightClickDrop = false;

Station::Station()
    : mMachineType(MACHINE_NONE), mHilite(false), mNewMachine(false), mRedrawStatic(false), mOutline(nullptr),
      mAttentionBlink(0), mX(0), mY(0), mAllowRightClickDrop(false), mDropPri(0)
{}

Station::~Station()
{
    DeleteOutline();
}

void Station::Draw(Graphics* /*g*/) {}

void Station::Update()
{
    if (mAttentionBlink >= 1)
        --mAttentionBlink;
}

// A 60-by-60 box centred on (mX, mY).
TRect<int> Station::ElementGetBounds()
{
    return TRect<int>(mX - 30, mY - 30, 60, 60);
}

PlixVector2 Station::ElementGetAnchorPoint()
{
    return PlixVector2(static_cast<float>(mX), static_cast<float>(mY));
}

// SetPos runs first, so the recorded deltas use the new position.
void Station::ElementSetAnchorPoint(float x, float y)
{
    SetPos(static_cast<int>(x), static_cast<int>(y));
    TranslateFromOldPos();
}

void Station::ElementInit()
{
    if (mLayoutPos.x != -1000)
        SetPos(mLayoutPos.x, mLayoutPos.y);
}

PlixVector2 Station::GetRightClickDropPos()
{
    return PlixVector2(static_cast<float>(mX), static_cast<float>(mY));
}

void Station::SetPos(int x, int y)
{
    mX = x;
    mY = y;
}

// Deltas are taken before DoTranslateFromOldPos runs and mLastPos is advanced after it, so each
// call sees the move since the previous call; stations never given a layout position are skipped.
void Station::TranslateFromOldPos()
{
    if (mLayoutPos.x == -1000)
        return;
    mLayoutPos.dx = mX - mLayoutPos.x;
    mLayoutPos.dy = mY - mLayoutPos.y;
    mLastPos.dx = mX - mLastPos.x;
    mLastPos.dy = mY - mLastPos.y;
    DoTranslateFromOldPos();
    mLastPos.x = mX;
    mLastPos.y = mY;
}

void Station::DeleteOutline()
{
    delete mOutline;
    mOutline = nullptr;
}

} // namespace Plix
