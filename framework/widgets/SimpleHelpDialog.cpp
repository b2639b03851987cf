/*
 * Implements a help dialog with an Ok footer button and up to three text columns. AddString
 * appends to the column chosen by SetCurColumn; CalcDimensions sizes the dialog to the columns and
 * must run after the strings are added, since Draw places the columns at the widths it stores.
 */
#include "framework/widgets/SimpleHelpDialog.h"

#include <algorithm>

#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"

namespace Plix {

SimpleHelpDialog::SimpleHelpDialog(int id, const std::string& header)
    : SimpleDialog(id, true, header, "", "Ok", BUTTONS_FOOTER), mCurColumn(0), mColumnWidths{0, 0, 0}
{}

SimpleHelpDialog::~SimpleHelpDialog() {}

void SimpleHelpDialog::SetCurColumn(int column)
{
    // Column numbers outside 0 to 2 are pinned to the nearest end.
    mCurColumn = std::min(std::max(column, 0), 2);
}

void SimpleHelpDialog::AddString(const std::string& text)
{
    mColumns[mCurColumn].push_back(text);
}

void SimpleHelpDialog::CalcDimensions()
{
    EnsureFonts();
    Font* font = mLinesFont;
    int width = mContentInsets.mLeft + mBackgroundInsets.mLeft + mContentInsets.mRight + mBackgroundInsets.mRight;
    size_t rows = 0;
    for (int i = 0; i < 3; ++i) {
        int widest = 0;
        for (const std::string& line : mColumns[i])
            widest = std::max(widest, font->StringWidth(line));
        // A column gets its widest line plus 10 pixels of spacing; one with no lines or only empty
        // ones takes no width: widths 80 and 120 with an empty third give 90 + 130 + 0.
        mColumnWidths[i] = widest < 1 ? 0 : widest + 10;
        width += mColumnWidths[i];
        rows = std::max(rows, mColumns[i].size());
    }
    // One font line per row of the longest column, plus 10, is added to the height the base wants
    // for that width.
    const int height = GetPreferredHeight(width) + 10 + font->GetHeight() * static_cast<int>(rows);
    Resize(mX, mY, width, height);
}

void SimpleHelpDialog::Draw(Graphics* g)
{
    SimpleDialog::Draw(g);
    if (!mLinesFont)
        return;
    g->SetFont(mLinesFont);
    g->SetColor(GetColor(COLOR_LINES));
    int x = mContentInsets.mLeft + mBackgroundInsets.mLeft;
    for (int i = 0; i < 3; ++i) {
        // Every column starts at mTextEndY and moves down one font height per line.
        int y = mTextEndY;
        for (const std::string& line : mColumns[i]) {
            g->DrawString(line, x, y);
            y += mLinesFont->GetHeight();
        }
        x += mColumnWidths[i];
    }
}

} // namespace Plix
