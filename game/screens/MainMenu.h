// The main menu: play, options, the hall of fame, the credits and quitting.
// Typing the watched word opens the credits at once.
#pragma once

#include "game/effects/TypingCheck.h"
#include "game/screens/GameScreen.h"

namespace Plix {

class MainMenu : public GameScreen {
public:
    // The colour behind the screen.
    static constexpr int kBackColor = 0xA02828;
    enum { ID_PLAY = 1, ID_OPTIONS = 2, ID_FAME = 3, ID_CREDITS = 4, ID_QUIT = 5 };
    // Ticks of the intro, after which the main music starts.
    static const int kIntroTicks = 60;

    TypingCheck mTypingCheck;
    int mIntroTick; // -1: no intro running

    explicit MainMenu(ScreenServices* app);

    // Starts the intro: the menu fades in, then the music starts.
    void DoIntro();
    // Tells the player of a newly unlocked mode (none yet).
    void CheckShowModeUnlockedDialog() {}

    void Update() override;
    void Draw(Graphics* g) override;
    void KeyChar(char c) override;
    void ButtonDepress(int id) override;
};

} // namespace Plix
