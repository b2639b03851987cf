// The standard options dialog: music and sound-effect volume sliders, a
// full-screen and a 3D-acceleration check box, three extra buttons for the
// application (menu 0, help 5, credits 6) and the OK button. Volumes apply
// while the sliders move, the screen choices on OK. Unavailable choices are
// undone and explained in a message dialog.
#pragma once

#include <string>

#include "framework/widgets/CheckboxListener.h"
#include "framework/widgets/DialogListener.h"
#include "framework/widgets/SimpleDialog.h"
#include "framework/widgets/SliderListener.h"

namespace Plix {

class Localizer;
class SimpleCheckbox;
class Slider;

class SimpleOptionsDialog : public SimpleDialog, public SliderListener, public CheckboxListener, public DialogListener {
public:
    enum {
        ID_MENU = 0,
        ID_FULLSCREEN = 1,
        ID_3D = 2,
        ID_MUSIC_VOLUME = 3,
        ID_SFX_VOLUME = 4,
        ID_HELP = 5,
        ID_CREDITS = 6,
        ID_MESSAGE = 1000
    };

    // The dialog's texts, replaced by InitStrings.
    static std::string mStrings[14];

    DialogButton* mMenuButton;
    DialogButton* mHelpButton;
    DialogButton* mCreditsButton;
    SimpleCheckbox* mFullScreenCheckbox;
    SimpleCheckbox* m3DCheckbox;
    Slider* mMusicVolumeSlider;
    Slider* mSfxVolumeSlider;
    Widget* mMusicVolumeLabel;
    Widget* mSfxVolumeLabel;
    int mSfxTestSoundId;
    int mSfxTestCountdown;
    bool mStartBlackBars;

public:
    SimpleOptionsDialog(int id, bool showMenuButton);
    ~SimpleOptionsDialog() override;

    using SimpleDialog::Resize;

    void Update() override;
    void Draw(Graphics* g) override;
    void Resize(int x, int y, int width, int height) override;
    int GetPreferredHeight(int width) override;
    void ButtonDepress(int id) override;
    void SliderVal(int id, double value) override;
    void CheckboxChecked(int id, bool checked) override;
    void DialogButtonDepress(int dialogId, int buttonId) override;

    // Texts 0 to n - 1 from the string ids first to last (at most 14).
    static void InitStrings(Localizer& localizer, int firstId, int lastId);

private:
    void ShowMessage(int headerText, int linesText);
};

} // namespace Plix
