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
    // The dialog, then the list's paper under its lines: ruled in rows of
    // the lines' height, every second row lightly tinted, down to the
    // bottom of the list also where no player is listed yet.
    void Draw(Graphics* g) override;

    static constexpr int kPaper = 0xFFFFFF;
    static constexpr int kRowTint = 0xFBF1DC;
    static constexpr int kRowRule = 0xEBD9B4;
};

} // namespace Plix
