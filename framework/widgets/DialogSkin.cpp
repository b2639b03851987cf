/*
 * Builds dialog widgets in one shared look: each factory applies the skin's fonts, images, colours
 * and click sound. StaticInit makes the default skin and fills it through DefInit with drawn
 * images and made fonts, and StaticDestroy lets it go. The button sheet drawn in DefInit holds
 * three equal cels stacked vertically, which is how CreateDialogButton cuts it.
 */
#include "framework/widgets/DialogSkin.h"

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/SysFont.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/ScrollbarWidget.h"
#include "framework/widgets/SimpleCheckbox.h"
#include "framework/widgets/SimpleLabel.h"
#include "framework/widgets/Slider.h"

namespace Plix {

SmartPtr<DialogSkin> DialogSkin::mDefSkin;

DialogSkin::DialogSkin() : mClickSound(-1) {}

DialogSkin::~DialogSkin()
{
    // Last slot first.
    mHeaderFont.Set(nullptr, false);
    mLabelFont.Set(nullptr, false);
    mLinesFont.Set(nullptr, false);
    mInnerWindowImage.Set(nullptr, false);
    mCheckboxImage.Set(nullptr, false);
    mSliderThumbImage.Set(nullptr, false);
    mSliderTrackImage.Set(nullptr, false);
    mDialogButtonImage.Set(nullptr, false);
    mBackImage.Set(nullptr, false);
}

DialogButton* DialogSkin::CreateDialogButton(int id, ButtonListener* listener, const char* label, Font* font)
{
    DialogButton* button = new DialogButton(mDialogButtonImage, id, listener);
    Font* useFont = font ? font : mLabelFont.Get();
    if (useFont)
        button->SetFont(useFont);
    // Slot 0 is the label and slot 1 the label while over, following the button's colour order.
    button->SetColor(0, Color(255, 255, 255));
    button->SetColor(1, Color(0, 0, 0));
    if (label)
        button->mLabel = label;
    // A skin without a button sheet gives buttons of no size.
    const int w = mDialogButtonImage ? mDialogButtonImage->GetWidth() : 0;
    // The sheet's height is split into three cels: normal, over and down. The 33 x 72 default
    // sheet gives three 33 x 24 cels and a 33 x 24 button.
    const int k = mDialogButtonImage ? mDialogButtonImage->GetHeight() / 3 : 0;
    if (mDialogButtonImage) {
        button->mNormalRect = TRect<int>(0, 0, w, k);
        button->mOverRect = TRect<int>(0, k, w, k);
        button->mDownRect = TRect<int>(0, 2 * k, w, k);
    }
    button->mClickSoundId = mClickSound;
    button->Resize(0, 0, w, k);
    return button;
}

DialogButton* DialogSkin::CreateDialogButton(int id, ButtonListener* listener, Image* image, const char* label,
                                             Font* font)
{
    // The object field is swapped directly rather than through Set, so the given image is used for
    // this one button and the skin's own sheet comes back afterwards.
    Image* previous = mDialogButtonImage.mObject;
    mDialogButtonImage.mObject = image;
    DialogButton* button = CreateDialogButton(id, listener, label, font);
    mDialogButtonImage.mObject = previous;
    return button;
}

SimpleCheckbox* DialogSkin::CreateCheckbox(const std::string& label, int id, CheckboxListener* listener)
{
    // Check boxes share the skin's check box image and click sound.
    SimpleCheckbox* box = new SimpleCheckbox(label, id, listener, mCheckboxImage);
    box->mClickSoundId = mClickSound;
    return box;
}

EditWidget* DialogSkin::CreateEdit(int id, EditListener* listener)
{
    EditWidget* edit = new EditWidget(id, listener);
    edit->SetColor(0, Color(255, 255, 255));
    edit->SetColor(1, Color(128, 128, 128));
    edit->SetColor(2, Color(0, 0, 0));
    edit->SetColor(3, Color(0, 0, 128));
    edit->SetColor(4, Color(255, 255, 255));
    if (mLabelFont)
        edit->SetFont(mLabelFont);
    // The height fits one line of the label font plus 4, or just 4 with no font; position and
    // width are kept.
    edit->Resize(edit->mX, edit->mY, edit->mWidth, (mLabelFont ? mLabelFont->GetHeight() : 0) + 4);
    return edit;
}

Slider* DialogSkin::CreateSlider(int id, SliderListener* listener)
{
    Slider* slider = new Slider(mSliderTrackImage, mSliderThumbImage, id, listener);
    // The slider's height becomes the thumb image's height when it has one.
    if (slider->mThumbImage)
        slider->Resize(slider->mX, slider->mY, slider->mWidth, slider->mThumbImage->GetHeight());
    return slider;
}

Widget* DialogSkin::CreateLabel(const std::string& text, Font* font)
{
    return new SimpleLabel(font ? font : mLabelFont.Get(), text);
}

ListWidget* DialogSkin::CreateListBox(int id, ListListener* listener)
{
    // List colours are fixed here; only the font comes from the skin.
    ListWidget* list = new ListWidget(id, mLabelFont, listener);
    list->SetColor(0, Color(0, 0, 64));
    list->SetColor(1, Color(0, 0, 0));
    list->SetColor(2, Color(255, 255, 0));
    list->SetColor(3, Color(255, 255, 255));
    list->SetColor(4, Color(0, 0, 255));
    list->SetColor(5, Color(255, 255, 255));
    return list;
}

ScrollbarWidget* DialogSkin::CreateScrollbar(int id, ScrollListener* listener)
{
    ScrollbarWidget* bar = new ScrollbarWidget(id, listener);
    // Only the width is set, to 16.
    bar->Resize(bar->mX, bar->mY, 16, bar->mHeight);
    return bar;
}

void DialogSkin::DialogInit(SimpleDialog* /*dialog*/) {}

void DialogSkin::DialogSetMinWidth(SimpleDialog* /*dialog*/) {}

void DialogSkin::StaticInit()
{
    mDefSkin = new DialogSkin();
    mDefSkin->DefInit();
}

void DialogSkin::StaticDestroy()
{
    // Clearing the shared pointer releases the default skin.
    mDefSkin = nullptr;
}

namespace {

Font* MakeFont(const std::string& face, int size)
{
    Font* font = gPlixAppBase ? gPlixAppBase->CreateFont(face, size, false, false, false, false) : nullptr;
    // A platform that makes no font: the system font, which measures nothing.
    if (!font)
        font = new SysFont(gPlixAppBase, face, size, 0, false, false, false);
    return font;
}

MemoryImage* NewImage(int width, int height)
{
    MemoryImage* image = new MemoryImage();
    image->Create(width, height);
    return image;
}

// A fill, then a white outline on top of it.
void Box(Graphics& g, int x, int y, int width, int height, const Color& fill)
{
    g.SetColor(fill);
    g.FillRect(x, y, width, height);
    g.SetColor(Color(255, 255, 255));
    g.DrawRect(x, y, width - 1, height - 1);
}

} // namespace

void DialogSkin::DefInit()
{
    // Three sizes: body lines, labels and header.
    Font* arial14 = MakeFont("Arial", 14);
    Font* tahoma8 = MakeFont("Tahoma", 8);
    Font* arial10 = MakeFont("Arial", 10);
    mLinesFont.Set(tahoma8, true);
    mLabelFont.Set(arial10, true);
    mHeaderFont.Set(arial14, true);

    MemoryImage* back = NewImage(100, 100);
    {
        Graphics g(back);
        // Each drawing context lives in its own block and ends before its image is stored in a
        // slot.
        Box(g, 0, 0, 100, 100, Color(0, 0, 0));
    }
    mBackImage.Set(back, true);

    MemoryImage* buttons = NewImage(33, 72);
    {
        Graphics g(buttons);
        // Three cels 24 high, dark, mid grey and white, each with the white outline.
        Box(g, 0, 0, 33, 24, Color(64, 64, 64));
        Box(g, 0, 24, 33, 24, Color(128, 128, 128));
        Box(g, 0, 48, 33, 24, Color(255, 255, 255));
    }
    mDialogButtonImage.Set(buttons, true);

    MemoryImage* track = NewImage(30, 4);
    {
        Graphics g(track);
        g.SetColor(Color(255, 255, 255));
        // Track: a light upper row and a grey lower row, 20 wide, with 5 clear pixels at each end.
        g.FillRect(5, 0, 20, 2);
        g.SetColor(Color(128, 128, 128));
        g.FillRect(5, 2, 20, 2);
    }
    mSliderTrackImage.Set(track, true);

    MemoryImage* thumb = NewImage(24, 24);
    {
        Graphics g(thumb);
        // Thumb: a 24 x 24 box, the height CreateSlider gives a slider whose thumb is this image.
        Box(g, 0, 0, 24, 24, Color(0, 0, 128));
    }
    mSliderThumbImage.Set(thumb, true);
}

} // namespace Plix
