// The game's dialog skin: the game's dialog images, colours and fonts. Once
// the loading thread has loaded the images it becomes the default skin.
#pragma once

#include "framework/widgets/DialogSkin.h"

namespace Plix {

class MyDialogSkin : public DialogSkin {
public:
    MyDialogSkin();
    ~MyDialogSkin() override;

    DialogButton* CreateDialogButton(int id, ButtonListener* listener, const char* label, Font* font) override;
    SimpleCheckbox* CreateCheckbox(const std::string& label, int id, CheckboxListener* listener) override;
    // The framework's slider with its images and height, lit up to its thumb.
    Slider* CreateSlider(int id, SliderListener* listener) override;
    Widget* CreateLabel(const std::string& text, Font* font) override;
    ListWidget* CreateListBox(int id, ListListener* listener) override;
    ScrollbarWidget* CreateScrollbar(int id, ScrollListener* listener) override;
    void DialogInit(SimpleDialog* dialog) override;
    void DialogSetMinWidth(SimpleDialog* dialog) override;
};

} // namespace Plix
