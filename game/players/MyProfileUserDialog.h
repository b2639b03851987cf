// The game's player chooser: larger, with the list inset and its lines centred.
#pragma once

#include "game/players/ProfileUserDialog.h"

namespace Plix {

class MyProfileUserDialog : public ProfileUserDialog {
public:
    explicit MyProfileUserDialog(ProfileMgr* manager);
};

} // namespace Plix
