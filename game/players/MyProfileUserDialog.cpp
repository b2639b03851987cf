#include "game/players/MyProfileUserDialog.h"

#include "framework/graphics/Font.h"
#include "framework/widgets/ListWidget.h"

#include <algorithm>

namespace Plix {

namespace {

constexpr int kLinePadding = 10;

} // namespace

MyProfileUserDialog::MyProfileUserDialog(ProfileMgr* manager) : ProfileUserDialog(manager)
{
    mButtonGap = 5;
    mListBottomSpace = 170;
    mListInsets = Insets(10, 10, -10, -10);
    mListWidget->mJustify = 1;
    // Lines with room above and below their letters: at the font's own
    // height the selection box touched the letters of its neighbours.
    if (mListWidget->mFont != nullptr)
        mListWidget->mItemHeight = mListWidget->mFont->GetHeight() + kLinePadding;
    Resize(mX, mY, std::max(mWidth, 500), 500);
}

} // namespace Plix
