/*
 * A push button that draws either a bevelled rectangle in its colour list or one of several state
 * images, and reports mouse events to a ButtonListener under its id. Each mouse handler first runs
 * the Widget base handler, then adjusts the hover fade, marks the button dirty when its look would
 * change, and notifies the listener. Update sends down ticks while the button is held and steps
 * mOverAlpha toward its target once per tick. Draw creates a system font on demand, places the
 * label, draws the face for the current state, and draws the label last.
 */
#include "framework/widgets/ButtonWidget.h"

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/SysFont.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

// Six default RGB entries indexed by the COLOR_* constants. There is no seventh entry, so
// COLOR_LABEL_DOWN goes unused until more colours are set.
int gButtonWidgetColors[6][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {132, 132, 132}, {212, 212, 212}};

ButtonWidget::ButtonWidget(int id, ButtonListener* listener)
    : mId(id), mLabelAlign(0), mFont(nullptr), mButtonImage(nullptr), mOverImage(nullptr), mDownImage(nullptr),
      mDisabledImage(nullptr), mImageOffsetX(0), mImageOffsetY(0), mInvertPress(false), mNoDraw(false), mNoFrame(false),
      mButtonListener(listener), mClickSoundId(-1), mOverAlpha(0.0), mOverFadeOutStep(0.0), mOverFadeInStep(0.0)
{
    mHasAlpha = true;
    SetColors(gButtonWidgetColors, 6);
}

// The button owns mFont: SetFont stores a duplicate of the given font and EnsureFont allocates
// one.
ButtonWidget::~ButtonWidget()
{
    delete mFont;
}

void ButtonWidget::SetFont(Font* font)
{
    delete mFont;
    mFont = font ? font->Duplicate() : nullptr;
}

int ButtonWidget::GetLabelWidth()
{
    return mFont ? mFont->StringWidth(mLabel) : 0;
}

bool ButtonWidget::IsButtonDown()
{
    return mIsDown && mIsOver && !mDisabled;
}

// A state counts as present when it has its own image or a non-zero-width rectangle into
// mButtonImage.
bool ButtonWidget::HaveButtonImage(Image* image, const TRect<int>& rect)
{
    return image != nullptr || rect.mWidth != 0;
}

// A zero-width rectangle draws the whole image given. Otherwise the rectangle is cut from
// mButtonImage whatever image is passed, so one sheet can hold every state. mImageOffsetX/Y shift
// both cases.
void ButtonWidget::DrawButtonImage(Graphics* g, Image* image, const TRect<int>& srcRect, int x, int y)
{
    if (srcRect.mWidth == 0) {
        if (image)
            g->DrawImage(image, mImageOffsetX + x, mImageOffsetY + y);
    } else if (mButtonImage) {
        g->DrawImage(mButtonImage, mImageOffsetX + x, mImageOffsetY + y, srcRect);
    }
}

void ButtonWidget::SetButtonTextColor(Graphics* g)
{
    // The down label colour applies only when the colour list has more than six entries.
    if (mIsOver)
        g->SetColor(mIsDown && mColors.size() > 6 ? GetColor(COLOR_LABEL_DOWN) : GetColor(COLOR_LABEL_HILITE));
    else
        g->SetColor(GetColor(COLOR_LABEL));
}

void ButtonWidget::SetDisabled(bool disabled)
{
    Widget::SetDisabled(disabled);
    if (HaveButtonImage(mDisabledImage, mDisabledRect))
        MarkDirty();
}

bool ButtonWidget::LookWouldChange()
{
    // Tells whether entering or leaving would change the drawing: the button is held, a hover
    // image exists, or the hover label colour differs.
    return mIsDown || HaveButtonImage(mOverImage, mOverRect) || GetColor(COLOR_LABEL_HILITE) != GetColor(COLOR_LABEL);
}

void ButtonWidget::MouseEnter()
{
    Widget::MouseEnter();
    // Without a fade-in, leftover alpha is cleared so the full-strength hover branch in Draw is
    // taken.
    if (mOverFadeInStep == 0.0 && mOverAlpha > 0.0)
        mOverAlpha = 0.0;
    if (LookWouldChange())
        MarkDirty();
    if (mButtonListener)
        mButtonListener->ButtonMouseEnter(mId);
}

void ButtonWidget::MouseLeave()
{
    Widget::MouseLeave();
    // Without a fade-out the hover look ends at once. With one, the fade starts from 1 so Update
    // can fade the hover image out from full strength.
    if (mOverFadeOutStep == 0.0 && mOverAlpha > 0.0)
        mOverAlpha = 0.0;
    else if (mOverFadeOutStep > 0.0 && mOverAlpha == 0.0)
        mOverAlpha = 1.0;
    if (LookWouldChange())
        MarkDirty();
    if (mButtonListener)
        mButtonListener->ButtonMouseLeave(mId);
}

void ButtonWidget::MouseMove(int x, int y)
{
    Widget::MouseMove(x, y);
    if (mButtonListener)
        mButtonListener->ButtonMouseMove(mId, x, y);
}

void ButtonWidget::MouseDown(int x, int y, int button, int count)
{
    Widget::MouseDown(x, y, button, count);
    if (mClickSoundId >= 0 && mWidgetManager && mWidgetManager->mApp)
        mWidgetManager->mApp->PlaySample(mClickSoundId);
    // Press is reported on mouse down with its click count.
    if (mButtonListener)
        mButtonListener->ButtonPress(mId, count);
    MarkDirty();
}

void ButtonWidget::MouseUp(int x, int y, int button, int count)
{
    Widget::MouseUp(x, y, button, count);
    // Depress is reported only when the mouse is released still over the button while the app has
    // focus, so releasing outside cancels.
    if (mIsOver && mWidgetManager && mWidgetManager->mAppHasFocus && mButtonListener)
        mButtonListener->ButtonDepress(mId);
    MarkDirty();
}

void ButtonWidget::Update()
{
    Widget::Update();
    if (mIsDown && mIsOver && mButtonListener)
        mButtonListener->ButtonDownTick(mId);
    // For example, a fade-out step of 0.25 from 1 gives 0.75, 0.5, 0.25 and then 0 over four
    // updates, with a redraw on each.
    if (!mIsDown && !mIsOver && mOverAlpha > 0.0) {
        if (mOverFadeOutStep > 0.0) {
            mOverAlpha -= mOverFadeOutStep;
            if (mOverAlpha < 0.0)
                mOverAlpha = 0.0;
        } else {
            mOverAlpha = 0.0;
        }
        MarkDirty();
    } else if (mIsOver && mOverFadeInStep > 0.0 && mOverAlpha < 1.0) {
        mOverAlpha += mOverFadeInStep;
        if (mOverAlpha > 1.0)
            mOverAlpha = 1.0;
        MarkDirty();
    }
}

void ButtonWidget::EnsureFont(int pointSize, int script)
{
    // A font is made only for a non-empty label with no font set. Draw asks for 10 points, script
    // 0.
    if (mFont || mLabel.empty())
        return;
    mFont = new SysFont(mWidgetManager ? mWidgetManager->mApp : nullptr, "Arial Unicode MS", pointSize, script, false,
                        false, false);
}

void ButtonWidget::Draw(Graphics* g)
{
    if (mNoDraw)
        return;
    EnsureFont(10, 0);
    bool pressed = mIsDown && mIsOver && !mDisabled;
    // With mInvertPress the button looks pressed when it is not held, and raised when it is.
    if (mInvertPress)
        pressed = !pressed;

    int labelX = 0;
    int labelY = 0;
    if (mFont) {
        const int labelWidth = GetLabelWidth();
        // Align 0 centres the label (width 100, label 40 gives x 30), 1 right-aligns it, and any
        // other value leaves it at x 0.
        if (mLabelAlign == 0)
            labelX = (mWidth - labelWidth) / 2;
        else if (mLabelAlign == 1)
            labelX = mWidth - labelWidth;
        const int ascent = mFont->GetAscent();
        // For example, height 30 and ascent 12 give (30 + 12 - 2 - 1) / 2 = 19.
        labelY = (mHeight + ascent - ascent / 6 - 1) / 2;
    }
    g->SetFont(mFont);

    const int w = mWidth;
    const int h = mHeight;
    // With no images the face is a bevel. The pressed look swaps the dark and light outlines and
    // moves the label one pixel down and right.
    if (!mButtonImage && !mDownImage) {
        if (!mNoFrame) {
            g->SetColor(GetColor(COLOR_BKG));
            g->FillRect(0, 0, w, h);
        }
        if (pressed) {
            if (!mNoFrame) {
                g->SetColor(GetColor(COLOR_DARK_OUTLINE));
                g->FillRect(0, 0, w - 1, 1);
                g->FillRect(0, 0, 1, h - 1);
                g->SetColor(GetColor(COLOR_LIGHT_OUTLINE));
                g->FillRect(0, h - 1, w, 1);
                g->FillRect(w - 1, 0, 1, h);
                g->SetColor(GetColor(COLOR_MEDIUM_OUTLINE));
                g->FillRect(1, 1, w - 3, 1);
                g->FillRect(1, 1, 1, h - 3);
            }
            labelX += 1;
            labelY += 1;
        } else if (!mNoFrame) {
            g->SetColor(GetColor(COLOR_LIGHT_OUTLINE));
            g->FillRect(0, 0, w - 1, 1);
            g->FillRect(0, 0, 1, h - 1);
            g->SetColor(GetColor(COLOR_DARK_OUTLINE));
            g->FillRect(0, h - 1, w, 1);
            g->FillRect(w - 1, 0, 1, h);
            g->SetColor(GetColor(COLOR_MEDIUM_OUTLINE));
            g->FillRect(1, h - 2, w - 2, 1);
            g->FillRect(w - 2, 1, 1, h - 2);
        }
    } else if (pressed) {
        // The down image is drawn in place. A hover or normal image stands in for it shifted one
        // pixel, so the face still looks pushed.
        if (HaveButtonImage(mDownImage, mDownRect))
            DrawButtonImage(g, mDownImage, mDownRect, 0, 0);
        else if (HaveButtonImage(mOverImage, mOverRect))
            DrawButtonImage(g, mOverImage, mOverRect, 1, 1);
        else if (HaveButtonImage(mButtonImage, mNormalRect))
            DrawButtonImage(g, mButtonImage, mNormalRect, 1, 1);
        labelX += 1;
        labelY += 1;
    } else {
        const bool haveNormal = HaveButtonImage(mButtonImage, mNormalRect);
        const bool haveOver = HaveButtonImage(mOverImage, mOverRect);
        if (mDisabled && HaveButtonImage(mDisabledImage, mDisabledRect)) {
            DrawButtonImage(g, mDisabledImage, mDisabledRect, 0, 0);
        } else if (mOverAlpha > 0.0 && haveOver) {
            // Cross-fade: the normal image is drawn underneath while the fade is partial, then the
            // hover image is drawn with alpha 255 * mOverAlpha (0.5 gives 127).
            if (haveNormal && mOverAlpha < 1.0)
                DrawButtonImage(g, mButtonImage, mNormalRect, 0, 0);
            g->SetColorizeImages(true);
            g->SetColor(Color(255, 255, 255, static_cast<int>(255 * mOverAlpha)));
            DrawButtonImage(g, mOverImage, mOverRect, 0, 0);
            // Colourizing is turned off again so later draws are not tinted.
            g->SetColorizeImages(false);
        } else if ((mIsOver || mIsDown) && haveOver) {
            DrawButtonImage(g, mOverImage, mOverRect, 0, 0);
        } else if (haveNormal) {
            DrawButtonImage(g, mButtonImage, mNormalRect, 0, 0);
        }
    }

    SetButtonTextColor(g);
    g->DrawString(mLabel, labelX, labelY);
}

} // namespace Plix
