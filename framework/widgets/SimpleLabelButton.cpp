/*
 * A text-only button. Each of four states has a text colour and two font-layer colours. Draw picks
 * the state from the button's flags and hands it to DrawPrv. During the over fade, DrawPrv mixes
 * the normal colours toward the over colours by mOverAlpha.
 */
#include "framework/widgets/SimpleLabelButton.h"

#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"

namespace Plix {

SimpleLabelButton::SimpleLabelButton(Font* font, const std::string& text, int id, ButtonListener* listener)
    : ButtonWidget(id, listener), mTextFont(font), mText(text), mTextWidth(font ? font->StringWidth(text) : 0),
      mTextHeight(font ? font->GetHeight() : 0), mLabelOffsetX(0), mLabelOffsetY(0), mLeftAlign(0)
{
    for (int i = 0; i < 4; ++i) {
        // Only the normal slot starts opaque; the others stay at alpha 0, which makes DrawPrv use
        // the normal colour until they are set.
        const int alpha = i == 0 ? 255 : 0;
        mTextColors[i] = Color(0, 0, 0, alpha);
        mLayerColors[i] = Color(0, 0, 0, alpha);
        mLayerMultColors[i] = Color(0, 0, 0, alpha);
    }
    Resize(mX, mY, mTextWidth, mTextHeight);
    mDoFinger = true;
}

SimpleLabelButton::~SimpleLabelButton() {}

void SimpleLabelButton::BlendColors(Color& color, const Color& target, double fraction)
{
    if (fraction >= 1.0) {
        color = target;
        return;
    }
    if (fraction <= 0.0)
        return;
    // Each channel is mixed linearly and clamped to 0..255: with fraction 0.25, 200 toward 100
    // gives 200 * 0.75 + 100 * 0.25 = 175.
    auto mix = [fraction](int a, int b) {
        int v = static_cast<int>(a * (1.0 - fraction) + b * fraction);
        return v < 0 ? 0 : (v > 255 ? 255 : v);
    };
    color = Color(mix(color.mRed, target.mRed), mix(color.mGreen, target.mGreen), mix(color.mBlue, target.mBlue),
                  mix(color.mAlpha, target.mAlpha));
}

void SimpleLabelButton::DrawPrv(Graphics* g, ColorType type, double fraction, ColorType target)
{
    if (mTextColors[type].mAlpha == 0)
        type = COLOR_TYPE_NORMAL;
    // A target equal to the state, or no target at all, means the state's colours are used
    // unmixed.
    const bool blended = target != COLOR_TYPE_NONE && target != type;
    // The font is shared: its layers take the button's colours for this
    // label only.
    FontLayerColorScope layers(mLayerName.empty() && mLayerMultName.empty() ? nullptr : mTextFont);
    Color tc = mTextColors[type];
    if (blended)
        BlendColors(tc, mTextColors[target], fraction);
    if (mTextFont && !mLayerName.empty()) {
        Color lc = mLayerColors[type];
        if (blended)
            BlendColors(lc, mLayerColors[target], fraction);
        mTextFont->SetLayerColor(mLayerName.c_str(), lc);
    }
    if (mTextFont && !mLayerMultName.empty()) {
        Color mc = mLayerMultColors[type];
        if (blended)
            BlendColors(mc, mLayerMultColors[target], fraction);
        mTextFont->SetLayerColorMult(mLayerMultName.c_str(), mc);
    }
    g->SetFont(mTextFont);
    g->SetColor(tc);
    if (!mTextFont)
        return;
    // The text is centred unless mLeftAlign is set: a width of 100 and text 60 wide give x 20,
    // plus the offset.
    const int x = (mLeftAlign != 0 ? 0 : (mWidth - mTextWidth) / 2) + mLabelOffsetX;
    g->DrawString(mText, x, mLabelOffsetY + mTextFont->GetAscent());
}

void SimpleLabelButton::Draw(Graphics* g)
{
    // The order decides which state wins: pressed while over comes first, then disabled, then the
    // over fade, then plain over or down.
    if (mIsDown && mIsOver && !mDisabled)
        DrawPrv(g, COLOR_TYPE_DOWN, 1.0, COLOR_TYPE_NONE);
    else if (mDisabled)
        DrawPrv(g, COLOR_TYPE_DISABLED, 1.0, COLOR_TYPE_NONE);
    else if (mOverAlpha > 0.0)
        DrawPrv(g, COLOR_TYPE_NORMAL, mOverAlpha, COLOR_TYPE_OVER);
    else if (mIsOver || mIsDown)
        DrawPrv(g, COLOR_TYPE_OVER, 1.0, COLOR_TYPE_NONE);
    else
        DrawPrv(g, COLOR_TYPE_NORMAL, 1.0, COLOR_TYPE_NONE);
}

void SimpleLabelButton::MouseEnter()
{
    ButtonWidget::MouseEnter();
    // Marking dirty redraws the label, so the state's colour shows as the mouse enters or leaves.
    MarkDirty();
}

void SimpleLabelButton::MouseLeave()
{
    ButtonWidget::MouseLeave();
    MarkDirty();
}

} // namespace Plix
