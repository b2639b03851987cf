#include "game/players/MyProfileUserDialog.h"

#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/ListWidget.h"

#include <algorithm>

namespace Plix {

namespace {

// Pixels at least above and below the letters in a line's box: at the
// font's own height the selection box touched the letters of its neighbours.
constexpr int kMinLinePadding = 8;
constexpr int kListInset = 10;
// The list's own margin above its first line and below its last.
constexpr int kListMargin = 4;
// Free pixels between the bottom of the list's frame (its shadow included)
// and the top of the create button.
constexpr int kFrameGap = 6;

} // namespace

MyProfileUserDialog::MyProfileUserDialog(ProfileMgr* manager) : ProfileUserDialog(manager)
{
    mButtonGap = 5;
    mListBottomSpace = 170;
    mListInsets = Insets(kListInset, kListInset, -kListInset, -kListInset);
    mListWidget->mJustify = 1;
    mListWidget->mDrawBackground = false; // the dialog draws the list's ruled paper
    Resize(mX, mY, std::max(mWidth, 500), 500);
}

void MyProfileUserDialog::Draw(Graphics* g)
{
    ProfileUserDialog::Draw(g);
    if (mListWidget == nullptr)
        return;
    const TRect<int> list = mListWidget->GetRect();
    g->SetColor(Color(kPaper));
    g->FillRect(list);
    const int step = mListWidget->mItemHeight > 0 ? mListWidget->mItemHeight
                                                  : (mListWidget->mFont ? mListWidget->mFont->GetHeight() : 0);
    if (step <= 0)
        return;
    // Rows as the list lays its lines: from 4 pixels below its top, moved
    // with its scroll position.
    Graphics paper(*g);
    paper.ClipRect(list.mX, list.mY + kListMargin, list.mWidth, list.mHeight - 2 * kListMargin);
    const int first = static_cast<int>(mListWidget->mPosition);
    const int top = list.mY + kListMargin + static_cast<int>((first - mListWidget->mPosition) * step);
    for (int row = 0, y = top; y < list.mY + list.mHeight; ++row, y += step) {
        if ((first + row) % 2 == 1) {
            paper.SetColor(Color(kRowTint));
            paper.FillRect(list.mX, y, list.mWidth, step);
        }
        paper.SetColor(Color(kRowRule));
        paper.FillRect(list.mX + 6, y + step - 1, list.mWidth - 12, 1);
    }
}

void MyProfileUserDialog::Resize(int x, int y, int width, int height)
{
    mListInsets.mBottom = -kListInset;
    ProfileUserDialog::Resize(x, y, width, height);
    if (mListWidget == nullptr || mCreateButton == nullptr)
        return;
    int shorter = 0;
    if (mSkin.get() != nullptr && mSkin->mInnerWindowImage) {
        const int frameBottom = mListWidget->mY + mListWidget->mHeight + mSkin->mInnerWindowInsets.mBottom;
        shorter = std::max(0, frameBottom + kFrameGap - mCreateButton->mY);
    }
    // Whole lines: the list shows as many lines as fit with their padding,
    // the lines share the room evenly and the list ends under the last one,
    // so that no half line is cut at the frame.
    if (Font* font = mListWidget->mFont) {
        const int room = mListWidget->mHeight - shorter - 2 * kListMargin;
        const int fontHeight = font->GetHeight();
        const int lines = std::max(1, room / (fontHeight + kMinLinePadding));
        const int itemHeight = std::max(fontHeight + kMinLinePadding, room / lines);
        mListWidget->mItemHeight = itemHeight;
        shorter += std::max(0, room - lines * itemHeight);
    }
    mListInsets.mBottom = -kListInset - shorter;
    ProfileUserDialog::Resize(x, y, width, height);
}

} // namespace Plix
