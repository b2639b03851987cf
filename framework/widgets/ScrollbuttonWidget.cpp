/*
 * Draws a scroll bar arrow button: a given button image is drawn by the base button; otherwise a
 * grey box, sunk while pressed under the mouse and raised otherwise, carries a four-row arrow that
 * turns grey when disabled.
 */
#include "framework/widgets/ScrollbuttonWidget.h"

#include "framework/graphics/Graphics.h"

namespace Plix {

ScrollbuttonWidget::ScrollbuttonWidget(int id, ButtonListener* listener, int type)
    : ButtonWidget(id, listener), mHorizontal(false), mType(type)
{}

ScrollbuttonWidget::~ScrollbuttonWidget() {}

void ScrollbuttonWidget::Draw(Graphics* g)
{
    if (mButtonImage) {
        ButtonWidget::Draw(g);
        return;
    }
    const int w = mWidth;
    const int h = mHeight;
    g->SetColor(Color(212, 212, 212));
    g->FillRect(0, 0, w, h);
    int d = 0;
    if (mIsDown && mIsOver && !mDisabled) {
        g->SetColor(Color(132, 132, 132));
        g->DrawRect(0, 0, w - 1, h - 1);
        // The pressed look also shifts the arrow one pixel right and down.
        d = 1;
    } else {
        g->SetColor(Color(255, 255, 255));
        g->FillRect(1, 1, w - 2, 1);
        g->FillRect(1, 1, 1, h - 2);
        g->SetColor(Color::Black);
        g->FillRect(0, h - 1, w, 1);
        g->FillRect(w - 1, 0, 1, h);
        g->SetColor(Color(132, 132, 132));
        g->FillRect(1, h - 2, w - 2, 1);
        g->FillRect(w - 2, 1, 1, h - 2);
    }
    g->SetColor(mDisabled ? Color(132, 132, 132) : Color::Black);
    const bool horizontal = mHorizontal || mType == 3 || mType == 4;
    // Rows of 1, 3, 5 and 7 pixels form the arrow; for up or left the 1-pixel tip is the first
    // row, for the other directions the rows run backwards from 3 pixels further on, putting the
    // tip on the far side.
    for (int i = 0; i < 4; ++i) {
        if (horizontal) {
            const bool left = mId == 0 || mType == 3;
            const int x = left ? (w - 4) / 2 + i + d : (w - 4) / 2 - i + d + 3;
            g->FillRect(x, h / 2 - i + d - 1, 1, 1 + 2 * i);
        } else {
            const bool up = mId == 0 || mType == 1;
            const int y = up ? (h - 4) / 2 + i + d : (h - 4) / 2 - i + d + 3;
            g->FillRect(w / 2 - i + d - 1, y, 1 + 2 * i, 1);
        }
    }
}

} // namespace Plix
