/*
 * Sets up and draws a labelled check box. The constructor sizes the widget to the box, a gap and
 * the label's width, as tall as the taller of box and font. Draw puts the box at the left, either
 * cut from the image's checked or unchecked half or drawn by DrawBox, then the label after the
 * gap, centred vertically.
 */
#include "framework/widgets/SimpleCheckbox.h"

#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/DialogSkin.h"

namespace Plix {

namespace {
// The default skin's label font; without a skin installed the built-in one is.
Font* DefaultLabelFont()
{
    // Installs the built-in skin on first use, so a check box can be built before any skin has
    // been set up.
    if (!DialogSkin::mDefSkin.get())
        DialogSkin::StaticInit();
    return DialogSkin::mDefSkin->mLabelFont.Get();
}
} // namespace

SimpleCheckbox::SimpleCheckbox(const std::string& label, int id, CheckboxListener* listener, Image* image)
    : Checkbox(image, nullptr, id, listener), mFont(DefaultLabelFont()), mLabel(label), mBoxX(0), mBoxY(0),
      mLabelOffsetY(0), mBoxWidth(image ? image->GetWidth() : 17), mBoxHeight(image ? image->GetHeight() / 2 : 17),
      mLabelGap(5), mLabelColor(255, 255, 255, 255), mUncheckedLabelColor(0, 0, 0, 0)
{
    // The image holds two stacked cels, checked on top and unchecked below, each half the image's
    // height.
    if (image) {
        const int h = image->GetHeight() / 2;
        mCheckedRect = TRect<int>(0, 0, image->GetWidth(), h);
        mUncheckedRect = TRect<int>(0, h, image->GetWidth(), h);
    }
    int height = mBoxHeight;
    if (mFont && mFont->GetHeight() > height)
        height = mFont->GetHeight();
    Resize(mX, mY, mBoxWidth + mLabelGap + (mFont ? mFont->StringWidth(mLabel) : 0), height);
}

SimpleCheckbox::~SimpleCheckbox() {}

void SimpleCheckbox::Draw(Graphics* g)
{
    if (!mUncheckedImage) {
        const int dy = (mHeight - mBoxHeight) / 2;
        // DrawBox draws at the origin, so the translation centres the box vertically and is undone
        // right after.
        g->Translate(0, dy);
        DrawBox(g, mBoxWidth, mBoxHeight);
        g->Translate(0, -dy);
    } else {
        g->DrawImage(mUncheckedImage, mBoxX, mBoxY, mChecked ? mCheckedRect : mUncheckedRect);
    }
    g->SetColor(!mChecked && mUncheckedLabelColor.mAlpha != 0 ? mUncheckedLabelColor : mLabelColor);
    g->SetFont(mFont);
    if (!mFont)
        return;
    // The font height is centred and then the ascent added: widget height 20, font height 16 and
    // ascent 12 put the baseline at 14, plus mLabelOffsetY.
    const int baseline = (mHeight - mFont->GetHeight()) / 2 + mFont->GetAscent() + mLabelOffsetY;
    g->DrawString(mLabel, mBoxWidth + mLabelGap, baseline);
}

} // namespace Plix
