/*
 * Draws the button from its component image, either as a plain stretched box or as its normal,
 * over, down or disabled cel. It then writes the label centred, shifted by the press offsets while
 * the button is held down.
 */
#include "framework/widgets/DialogButton.h"

#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"

namespace Plix {

int gDialogButtonColors[6][3] = {{255, 255, 255}, {255, 255, 255}, {0, 0, 0},
                                 {255, 255, 255}, {132, 132, 132}, {212, 212, 212}};

DialogButton::DialogButton(Image* componentImage, int id, ButtonListener* listener)
    : ButtonWidget(id, listener), mComponentImage(componentImage), mPressOffsetX(1), mPressOffsetY(1), mTextOffsetX(0),
      mTextOffsetY(0), mUseDownTextColor(false)
{
    mDoFinger = true;
    SetColors(gDialogButtonColors, 6);
}

DialogButton::~DialogButton() {}

void DialogButton::Draw(Graphics* g)
{
    if (mNoDraw)
        return;
    if (!mComponentImage) {
        ButtonWidget::Draw(g);
        return;
    }
    EnsureFont(12, 1);
    const bool down = IsButtonDown();
    const TRect<int> dest = mBoxRect.mWidth != 0 ? mBoxRect : TRect<int>(0, 0, mWidth, mHeight);
    // Without cels the whole box shifts when held. With cels only the label shifts, because the
    // offset is applied after the box is drawn.
    if (mNormalRect.mWidth == 0) {
        if (down)
            g->Translate(mPressOffsetX, mPressOffsetY);
        g->DrawImageBox(dest, mComponentImage);
    } else {
        // A disabled cel is used only when it has a non-zero size.
        if (mDisabled && mDisabledRect.mWidth > 0 && mDisabledRect.mHeight > 0) {
            g->DrawImageBox(dest, mDisabledRect, mComponentImage);
        } else if (down) {
            g->DrawImageBox(dest, mDownRect, mComponentImage);
        } else if (mOverAlpha > 0.0) {
            // While fading, the normal cel goes under the over cel, which is drawn at mOverAlpha;
            // e.g. 0.5 gives alpha 127. At full alpha the normal cel is skipped.
            if (mOverAlpha < 1.0)
                g->DrawImageBox(dest, mNormalRect, mComponentImage);
            g->SetColorizeImages(true);
            g->SetColor(Color(255, 255, 255, static_cast<int>(255 * mOverAlpha)));
            g->DrawImageBox(dest, mOverRect, mComponentImage);
            g->SetColorizeImages(false);
        } else if (mIsOver) {
            g->DrawImageBox(dest, mOverRect, mComponentImage);
        } else {
            g->DrawImageBox(dest, mNormalRect, mComponentImage);
        }
        if (down)
            g->Translate(mPressOffsetX, mPressOffsetY);
    }
    if (mFont) {
        g->SetFont(mFont);
        if (mUseDownTextColor && down)
            g->SetColor(GetColor(COLOR_LABEL_DOWN));
        else if (mIsOver)
            g->SetColor(GetColor(COLOR_LABEL_HILITE));
        else
            g->SetColor(GetColor(COLOR_LABEL));
        const int ascent = mFont->GetAscent();
        const int x = (mWidth - GetLabelWidth()) / 2 + mTextOffsetX;
        // Vertical centring: height 24, ascent 12 and no padding give (24 + 12 - 2 - 1) / 2 = 16
        // for y.
        const int y = (mHeight + ascent - mFont->GetAscentPadding() - ascent / 6 - 1) / 2 + mTextOffsetY;
        g->DrawString(mLabel, x, y);
    }
    // Undoes the press offset so that later drawing is not shifted.
    if (down)
        g->Translate(-mPressOffsetX, -mPressOffsetY);
}

} // namespace Plix
