/*
 * Toggles on each press of any mouse button, plays the click sound when one is set, and reports
 * the new state to the listener. Drawing uses source rectangles, whole images or a drawn box,
 * depending on which of them are set.
 */
#include "framework/widgets/Checkbox.h"

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/CheckboxListener.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

Checkbox::Checkbox(Image* uncheckedImage, Image* checkedImage, int id, CheckboxListener* listener)
    : mCheckboxListener(listener), mId(id), mClickSoundId(-1), mChecked(false), mUncheckedImage(uncheckedImage),
      mCheckedImage(checkedImage), mOutlineColor(Color::White), mBkgColor(80, 80, 80), mCheckColor(255, 255, 0)
{
    mDoFinger = true;
}

Checkbox::~Checkbox() {}

void Checkbox::SetChecked(bool checked, bool report)
{
    mChecked = checked;
    if (report && mCheckboxListener)
        mCheckboxListener->CheckboxChecked(mId, mChecked);
    MarkDirty();
}

bool Checkbox::IsChecked()
{
    return mChecked;
}

void Checkbox::MouseDown(int x, int y, int button, int count)
{
    Widget::MouseDown(x, y, button, count);
    if (mClickSoundId >= 0 && mWidgetManager && mWidgetManager->mApp)
        mWidgetManager->mApp->PlaySample(mClickSoundId);
    // Every press flips the state, whatever the mouse button or click count.
    mChecked = !mChecked;
    if (mCheckboxListener)
        mCheckboxListener->CheckboxChecked(mId, mChecked);
    MarkDirty();
}

void Checkbox::Draw(Graphics* g)
{
    Widget::Draw(g);
    bool drawBox = false;
    // A non-zero checked rectangle means both states are cut from the unchecked image. With
    // rectangles but no unchecked image, the box is drawn only when the checked image is absent
    // too. A single image without rectangles draws nothing.
    if (mCheckedRect.mWidth != 0) {
        if (mUncheckedImage)
            g->DrawImage(mUncheckedImage, 0, 0, mChecked ? mCheckedRect : mUncheckedRect);
        else if (!mCheckedImage)
            drawBox = true;
    } else if (mUncheckedImage && mCheckedImage) {
        g->DrawImage(mChecked ? mCheckedImage : mUncheckedImage, 0, 0);
    } else if (!mUncheckedImage && !mCheckedImage) {
        drawBox = true;
    }
    if (drawBox)
        DrawBox(g, mWidth, mHeight);
}

void Checkbox::DrawBox(Graphics* g, int w, int h)
{
    g->SetColor(mOutlineColor);
    g->FillRect(0, 0, w, h);
    g->SetColor(mBkgColor);
    // The inner fill leaves a one-pixel outline: for 20 x 20, the inside is 18 x 18 at (1, 1).
    g->FillRect(1, 1, w - 2, h - 2);
    if (mChecked) {
        g->SetColor(mCheckColor);
        g->DrawLine(1, 1, w - 2, h - 2);
        g->DrawLine(w - 1, 1, 1, h - 2);
    }
}

} // namespace Plix
