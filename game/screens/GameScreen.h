// The common shape of the game's full-window screens as they stand now: a
// background, the screen's name as its title and a column of buttons that
// lead on. Each screen is its own class; this base holds what they share.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/Color.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"

namespace Plix {

class ButtonWidget;
class Image;
class ScreenServices;

class GameScreen : public Widget, public ButtonListener {
public:
    ScreenServices* mApp; // not owned
    std::string mName;
    Color mBackColor;
    Image* mBackImage; // drawn over the colour when set; not owned
    std::vector<std::unique_ptr<ButtonWidget>> mButtons;

    GameScreen(ScreenServices* app, const std::string& name, const Color& backColor);
    ~GameScreen() override;

    // Adds a button below the ones before it; the screen owns it.
    ButtonWidget* AddButton(int id, const std::string& label);
    // The button with the id, or null.
    ButtonWidget* GetButton(int id) const;

    void Resize(int x, int y, int width, int height) override;
    void Draw(Graphics* g) override;

    // The first row of buttons and the distance between rows.
    static const int kFirstButtonY = 250;
    static const int kButtonGap = 12;
    // The top of the button in the row (from 0) when the buttons are this high.
    static int ButtonTop(int row, int buttonHeight) { return kFirstButtonY + row * (buttonHeight + kButtonGap); }

private:
    void LayoutButtons();
};

} // namespace Plix
