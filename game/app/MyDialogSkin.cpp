#include "game/app/MyDialogSkin.h"

#include "game/app/MyApp.h"
#include "game/app/LitSlider.h"
#include "game/app/MyDialogSkinInst.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Image.h"
#include "game/resources/Resources.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/SimpleCheckbox.h"
#include "framework/widgets/SimpleDialog.h"
#include "framework/widgets/SimpleScrollbar.h"
#include "framework/widgets/SimpleLabel.h"

namespace Plix {

namespace {

constexpr int kTextColor = 0x494744;
constexpr int kListBackColor = 0xFFF8EA;
// The lit stretch of a slider's groove: the diner teal of the list frames.
constexpr int kSliderLitColor = 0x3AA6A0;

} // namespace

MyDialogSkin::MyDialogSkin()
{
    mDialogButtonImage.Set(IMAGE_DIALOG_BUTTON, false);
    mBackImage.Set(IMAGE_DIALOG_BACK, false);
    mSliderTrackImage.Set(IMAGE_SLIDER_BAR, false);
    mSliderThumbImage.Set(IMAGE_SLIDER, false);
    mCheckboxImage.Set(IMAGE_CHECKBOX, false);
    mInnerWindowImage.Set(IMAGE_DIALOG_INNER_WINDOW, false);
    // The list frame drawn out by these offsets around a list box: its
    // 9-pixel band (with a 3-pixel shadow right and below) clear of the text.
    mInnerWindowInsets = Insets(-9, -10, 11, 12);
    mLabelFont.Set(FONT_LABEL, false);
    mHeaderFont.Set(FONT_TITLE, false);
    mLinesFont.Set(FONT_SMALL, false);
    mClickSound = SOUND_BUTTON_CLICK;
}

MyDialogSkin::~MyDialogSkin() {}

DialogButton* MyDialogSkin::CreateDialogButton(int id, ButtonListener* listener, const char* label, Font* font)
{
    if (gLocalize && !font)
        font = FONT_LABEL_SMALL;
    DialogButton* button = DialogSkin::CreateDialogButton(id, listener, label, font);
    button->SetColor(ButtonWidget::COLOR_LABEL, Color(0xFFFFFF));
    button->SetColor(ButtonWidget::COLOR_LABEL_HILITE, Color(0xFFFFFF));
    button->SetColor(ButtonWidget::COLOR_LABEL_DOWN, Color(0xA0A0A0));
    button->mPressOffsetX = 0;
    button->mPressOffsetY = 2;
    button->mTextOffsetY = -3;
    button->mOverFadeInStep = 0.2;
    button->mOverFadeOutStep = 0.2;
    button->mUseDownTextColor = true;
    return button;
}

SimpleCheckbox* MyDialogSkin::CreateCheckbox(const std::string& label, int id, CheckboxListener* listener)
{
    SimpleCheckbox* box = DialogSkin::CreateCheckbox(label, id, listener);
    box->mLabelColor = Color(kTextColor);
    box->mUncheckedLabelColor = Color(kTextColor);
    for (int i = 0; i < 4; ++i)
        box->SetColor(i, Color(kTextColor));
    return box;
}

Slider* MyDialogSkin::CreateSlider(int id, SliderListener* listener)
{
    Slider* slider = new LitSlider(mSliderTrackImage, mSliderThumbImage, id, listener, Color(kSliderLitColor));
    if (slider->mThumbImage)
        slider->Resize(slider->mX, slider->mY, slider->mWidth, slider->mThumbImage->GetHeight());
    return slider;
}

Widget* MyDialogSkin::CreateLabel(const std::string& text, Font* font)
{
    SimpleLabel* label = new SimpleLabel(font ? font : mLabelFont.Get(), text);
    label->mColor = Color(kTextColor);
    return label;
}

ListWidget* MyDialogSkin::CreateListBox(int id, ListListener* listener)
{
    ListWidget* list = DialogSkin::CreateListBox(id, listener);
    // Dark red text on a warm white (the panels' cream, lightened: pure
    // white read as a bare box on the cream card); the line under the mouse
    // lighter red, the selected line white on a dark red box, under the
    // mouse too (without that colour the list draws it in the light red of
    // the line under the mouse, unreadable on the dark red box). (Read in the list's colour
    // order, the skin's table gave the background the text's own colour
    // and the selected line white on white: nothing could be read.)
    const int colors[] = {kListBackColor, 0x000000, 0xA00000, 0xC8372A, 0xA00000, 0xFFFFFF, 0xFFFFFF};
    for (int i = 0; i < 7; ++i)
        list->SetColor(i, Color(colors[i]));
    return list;
}

ScrollbarWidget* MyDialogSkin::CreateScrollbar(int id, ScrollListener* listener)
{
    SimpleScrollbar* bar = new SimpleScrollbar(id, listener);
    bar->mThumbImage = IMAGE_SCROLLBAR_THUMB;
    bar->mTrackImage = IMAGE_SCROLLBAR_BAR;
    bar->Resize(bar->mX, bar->mY, 22, bar->mHeight);
    return bar;
}

void MyDialogSkin::DialogInit(SimpleDialog* dialog)
{
    dialog->mSkinInst = new MyDialogSkinInst(dialog);
    // The skin's state draws the background before the sparkles and the
    // robot heads go on it; the dialog must not cover them with it again.
    dialog->mDrawBackground = false;
    dialog->mContentInsets = Insets(48, 48, 48, 36);
    dialog->SetColor(0, Color(0xFFFFFF));
    dialog->SetColor(1, Color(kTextColor));
    DialogSetMinWidth(dialog);
}

void MyDialogSkin::DialogSetMinWidth(SimpleDialog* dialog)
{
    Font* font = mHeaderFont;
    if (!font)
        return;
    const int width =
        font->StringWidth(dialog->mDialogHeader) + dialog->mContentInsets.mLeft + dialog->mContentInsets.mRight + 80;
    if (dialog->mWidth < width)
        dialog->Resize(dialog->mX, dialog->mY, width, dialog->mHeight);
}

} // namespace Plix
