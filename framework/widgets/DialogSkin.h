// The look and the control factory of the skinned dialogs: images, fonts and
// a click sound, and factories that build dialog buttons, check boxes, edit
// fields, sliders, labels, list boxes and scroll bars dressed in that look.
// DialogSkin::mDefSkin holds the current default skin.
#pragma once

#include <string>

#include "framework/foundation/RefCount.h"
#include "framework/widgets/Insets.h"
#include "framework/widgets/SkinSlot.h"

namespace Plix {

class ButtonListener;
class CheckboxListener;
class DialogButton;
class EditListener;
class EditWidget;
class Font;
class Image;
class ListListener;
class ListWidget;
class ScrollbarWidget;
class ScrollListener;
class SimpleCheckbox;
class SimpleDialog;
class Slider;
class SliderListener;
class Widget;

class DialogSkin : public RefCount {
public:
    SkinSlot<Image> mBackImage;
    SkinSlot<Image> mDialogButtonImage; // three cels stacked: normal, over, down
    SkinSlot<Image> mSliderTrackImage;
    SkinSlot<Image> mSliderThumbImage;
    SkinSlot<Image> mCheckboxImage; // two cels stacked: checked, unchecked
    SkinSlot<Image> mInnerWindowImage;
    Insets mInnerWindowInsets;
    SkinSlot<Font> mLinesFont;
    SkinSlot<Font> mLabelFont;
    SkinSlot<Font> mHeaderFont;
    int mClickSound; // -1: none

    static SmartPtr<DialogSkin> mDefSkin;

public:
    DialogSkin();
    ~DialogSkin() override;

    virtual DialogButton* CreateDialogButton(int id, ButtonListener* listener, const char* label, Font* font);
    virtual SimpleCheckbox* CreateCheckbox(const std::string& label, int id, CheckboxListener* listener);
    virtual EditWidget* CreateEdit(int id, EditListener* listener);
    virtual Slider* CreateSlider(int id, SliderListener* listener);
    virtual Widget* CreateLabel(const std::string& text, Font* font);
    virtual ListWidget* CreateListBox(int id, ListListener* listener);
    virtual ScrollbarWidget* CreateScrollbar(int id, ScrollListener* listener);
    virtual void DialogInit(SimpleDialog* dialog);
    virtual void DialogSetMinWidth(SimpleDialog* dialog);

    // A dialog button cut from another sheet; the skin's own sheet is kept.
    DialogButton* CreateDialogButton(int id, ButtonListener* listener, Image* image, const char* label, Font* font);

    // Makes the built-in skin the default.
    static void StaticInit();
    static void StaticDestroy();
    // Draws the built-in images and makes the built-in fonts.
    void DefInit();
};

} // namespace Plix
