// The game's player chooser: larger, with the list inset and its lines centred.
#pragma once

#include "game/players/ProfileUserDialog.h"

namespace Plix {

class MyProfileUserDialog : public ProfileUserDialog {
public:
    explicit MyProfileUserDialog(ProfileMgr* manager);

    using ProfileUserDialog::Resize;
    // The chooser's layout; then the list gives up height where its frame
    // would come closer than a few pixels to the create button below it,
    // and ends under its last whole line, the lines sharing its room evenly.
    void Resize(int x, int y, int width, int height) override;
};

} // namespace Plix
