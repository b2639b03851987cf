// The game's options dialog: the framework's options with help, the recipe
// book and the jukebox, a black-bars check box, and during play a button to
// restart the level (adventure and test mode) or to change the mode
// (challenge and relax mode).
#pragma once

#include "framework/widgets/SimpleOptionsDialog.h"

namespace Plix {

class MySimpleOptionsDialog : public SimpleOptionsDialog {
public:
    enum { ID_RECIPES = 7, ID_JUKEBOX = 8, ID_RESTART = 9, ID_MODE = 10, ID_BLACK_BARS = 11 };

    int mMode;                    // the running board's game mode; -1 outside play
    DialogButton* mRecipesButton;
    DialogButton* mJukeboxButton;
    DialogButton* mRestartButton; // null outside play in adventure and test mode
    DialogButton* mModeButton;    // null outside play in challenge and relax mode
    SimpleCheckbox* mBlackBarsCheckbox;

    MySimpleOptionsDialog(int id, int mode);
    ~MySimpleOptionsDialog() override;

    using SimpleOptionsDialog::Resize;

    // The recipes button opens the recipe book of the current player, the
    // jukebox button the jukebox.
    void ButtonDepress(int id) override;
    void CheckboxChecked(int id, bool checked) override;
    void Resize(int x, int y, int width, int height) override;
    void Draw(Graphics* g) override;
    // The black-bars box shows the stored setting, and shows only while
    // full screen and 3D drawing are both checked (never in the platform look).
    void SyncFullscreen2Check();
    // The recipe book of the current player (none without a player).
    void OpenRecipeBook();
};

} // namespace Plix
