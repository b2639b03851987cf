#include "game/players/MyProfileUserDialog.h"

#include "framework/widgets/ListWidget.h"

#include <algorithm>

namespace Plix {

MyProfileUserDialog::MyProfileUserDialog(ProfileMgr* manager) : ProfileUserDialog(manager)
{
    mButtonGap = 5;
    mListBottomSpace = 170;
    mListInsets = Insets(10, 10, -10, -10);
    mListWidget->mJustify = 1;
    Resize(mX, mY, std::max(mWidth, 500), 500);
}

} // namespace Plix
