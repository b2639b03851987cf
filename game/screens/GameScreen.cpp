/*
 * Implements the shared screen base. Buttons come from the default dialog skin when one exists, or
 * are plain ButtonWidgets otherwise; each is owned by mButtons and placed in a centred column
 * whose row tops come from ButtonTop, and the column is laid out again after every AddButton and
 * every Resize. Draw fills the back colour, then either centres the background picture, which
 * replaces the title, or draws a dark band with the name in the title font.
 */
#include "game/screens/GameScreen.h"

#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/resources/Resources.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogSkin.h"

namespace Plix {

GameScreen::GameScreen(ScreenServices* app, const std::string& name, const Color& backColor)
    : mApp(app), mName(name), mBackColor(backColor), mBackImage(nullptr)
{}

GameScreen::~GameScreen()
{
    // The body runs before the members are destroyed, so each button is detached from the widget
    // tree here and only afterwards deleted by its unique_ptr in mButtons.
    for (std::unique_ptr<ButtonWidget>& button : mButtons)
        RemoveWidget(button.get());
}

ButtonWidget* GameScreen::AddButton(int id, const std::string& label)
{
    ButtonWidget* button = nullptr;
    if (DialogSkin::mDefSkin.get())
        button = DialogSkin::mDefSkin->CreateDialogButton(id, this, label.c_str(), nullptr);
    else
        button = new ButtonWidget(id, this);
    button->mLabel = label;
    // Narrower than 200 means widened to 200, and shorter than 30 means set to 40 high: a 150x24
    // button becomes 200x40, while a 250x28 one keeps its width and becomes 250x40.
    if (button->mWidth < 200 || button->mHeight < 30)
        button->Resize(0, 0, 200 > button->mWidth ? 200 : button->mWidth, button->mHeight < 30 ? 40 : button->mHeight);
    mButtons.emplace_back(button);
    AddWidget(button);
    LayoutButtons();
    return button;
}

ButtonWidget* GameScreen::GetButton(int id) const
{
    for (const std::unique_ptr<ButtonWidget>& button : mButtons)
        if (button->mId == id)
            return button.get();
    return nullptr;
}

void GameScreen::Resize(int x, int y, int width, int height)
{
    Widget::Resize(x, y, width, height);
    LayoutButtons();
}

void GameScreen::LayoutButtons()
{
    int row = 0;
    for (std::unique_ptr<ButtonWidget>& button : mButtons) {
        // Each row's top uses this button's own height: with 40-high buttons the rows stand at
        // 250, 302 and 354.
        const int y = ButtonTop(row++, button->mHeight);
        button->Resize((mWidth - button->mWidth) / 2, y, button->mWidth, button->mHeight);
    }
}

void GameScreen::Draw(Graphics* g)
{
    g->SetColor(mBackColor);
    g->FillRect(0, 0, mWidth, mHeight);
    if (mBackImage) {
        // The picture carries the screen's own title.
        g->DrawImage(mBackImage, (mWidth - mBackImage->GetWidth()) / 2, (mHeight - mBackImage->GetHeight()) / 2);
        // The picture stands in for the band and the title, so neither is drawn.
        return;
    }
    // A darker band behind the title.
    g->SetColor(Color(0, 0, 0, 96));
    // The band runs from y 90 to 180. The baseline at 135 plus half the ascent puts the text
    // roughly on the band's middle line.
    g->FillRect(0, 90, mWidth, 90);
    if (Font* font = FONT_TITLE) {
        g->SetFont(font);
        g->SetColor(Color(255, 255, 255));
        g->DrawString(mName, (mWidth - font->StringWidth(mName)) / 2, 135 + font->GetAscent() / 2);
    }
}

} // namespace Plix
