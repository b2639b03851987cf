#include "widgets/Widget.h"

#include "graphics/Graphics.h"

namespace Plix {

Widget::Widget()
    : mVisible(true), mMouseVisible(true), mDisabled(false), mHasFocus(false), mIsOver(false), mWantsFocus(false)
{}

Widget::~Widget()
{
    // Leave the tree so that neither the parent nor the manager points here.
    if (mParent)
        mParent->RemoveWidget(this);
}

void Widget::Resize(int x, int y, int width, int height)
{
    if (mX == x && mY == y && mWidth == width && mHeight == height)
        return;
    // The old area must be drawn again too.
    if (mParent)
        mParent->MarkDirty();
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;
    MarkDirty();
}

void Widget::SetVisible(bool visible)
{
    if (mVisible == visible)
        return;
    mVisible = visible;
    if (mParent)
        mParent->MarkDirty();
    MarkDirty();
}

bool Widget::Contains(int x, int y) const
{
    return x >= mX && x < mX + mWidth && y >= mY && y < mY + mHeight;
}

void Widget::DrawAll(Graphics* g)
{
    Draw(g);
    mDirty = false;
    for (Widget* child : mWidgets) {
        if (!child->mVisible)
            continue;
        g->PushState();
        g->Translate(child->mX, child->mY);
        g->ClipRect(0, 0, child->mWidth, child->mHeight);
        child->DrawAll(g);
        g->PopState();
    }
}

} // namespace Plix
