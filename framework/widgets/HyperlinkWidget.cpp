/*
 * Draws a button as a text link. The label is centred horizontally in mColor, or in mOverColor
 * while the pointer is over it, above mUnderlineSize one-pixel underline rows. Each enter and
 * leave repaints the whole widget, so the colour change is shown.
 */
#include "framework/widgets/HyperlinkWidget.h"

#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/SysFont.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

HyperlinkWidget::HyperlinkWidget(int id, ButtonListener* listener)
    : ButtonWidget(id, listener), mColor(255, 255, 255), mOverColor(255, 255, 255), mUnderlineSize(1),
      mUnderlineOffset(3)
{
    mDoFinger = true;
}

HyperlinkWidget::~HyperlinkWidget() {}

void HyperlinkWidget::Draw(Graphics* g)
{
    // A default system font is made on the first draw if none was set.
    if (!mFont)
        mFont = new SysFont(mWidgetManager ? mWidgetManager->mApp : nullptr, "Arial Unicode MS", 10, 0, false, false,
                            false);
    const int labelWidth = GetLabelWidth();
    const int x = (mWidth - labelWidth) / 2;
    // Centres the label vertically on its ascent: a height of 20 and an ascent of 10 give a y of
    // 14.
    const int y = (mHeight + mFont->GetAscent()) / 2 - 1;
    g->SetColor(mIsOver ? mOverColor : mColor);
    g->SetFont(mFont);
    g->DrawString(mLabel, x, y);
    // Rows start mUnderlineOffset pixels below y, and each one is as wide as the label.
    for (int i = 0; i < mUnderlineSize; ++i)
        g->FillRect(x, y + mUnderlineOffset + i, labelWidth, 1);
}

void HyperlinkWidget::MouseEnter()
{
    ButtonWidget::MouseEnter();
    MarkDirtyFull();
}

void HyperlinkWidget::MouseLeave()
{
    ButtonWidget::MouseLeave();
    MarkDirtyFull();
}

} // namespace Plix
