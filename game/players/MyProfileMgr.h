// The game's profile manager: its own sizes of the name dialog and its own
// chooser layout. The application owns one, made with the game's profile
// factory (FlipwickProfile::Factory).
#pragma once

#include "game/players/ProfileMgr.h"

namespace Plix {

class MyProfileMgr : public ProfileMgr {
public:
    MyProfileMgr(PlixAppBase* app, FactoryFunc factory);

    ProfileNameDialog* CreateNameDialog(bool rename) override;
    ProfileUserDialog* CreateUserDialog() override;
};

} // namespace Plix
