// The main menu: seven menu buttons (adventure, challenge, relax, expert,
// hall of fame, options, quit) and the player button, the player's name
// with a welcome picture, locks on what is not open yet, ribbon flags for
// what the player has achieved and three flickering neon lights. After
// loading it plays an intro: the sign blinks, the menu board falls in,
// bounces and wobbles. Typing the watched word opens the credits at once;
// with cheats enabled debug keys take the keyboard instead.
#pragma once

#include <memory>
#include <string>

#include "framework/foundation/RefCount.h"
#include "framework/foundation/Vector.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/DialogListener.h"
#include "framework/widgets/Widget.h"
#include "game/effects/Flicker.h"
#include "game/effects/TypingCheck.h"

namespace Plix {

class Dialog;

class ButtonWidget;
class FlipwickProfile;
class MemoryImage;
class ScreenServices;
class SimpleLabelButton;
class SoundMgr;

// Debug override of the ribbon flags shown (0: the profile's).
extern int gDebugRibbonNum;

class MainMenu : public Widget, public ButtonListener, public DialogListener {
public:
    enum { NUM_BUTTONS = 7, ID_PROFILE = 7 };
    // The dialogs of the menu: locked choices, unlock notices, the quit question.
    enum { DIALOG_QUIT = 4, DIALOG_LOCKED = 12, DIALOG_UNLOCKED = 17 };

    ScreenServices* mApp; // not owned
    std::unique_ptr<SoundMgr> mSoundMgr;
    std::unique_ptr<MemoryImage> mBackgroundImage;
    std::unique_ptr<MemoryImage> mMenuImage;
    int mIntroCount; // 0 no intro, else its ticks
    int mFlagCount;  // -1 flags at rest, 0 hidden, above 0 dropping
    TypingCheck mTypingCheck;
    ButtonWidget* mButtons[NUM_BUTTONS]; // owned while added
    SimpleLabelButton* mProfileButton;   // owned while added
    bool mModesLocked;
    bool mExpertLocked;
    int mNumFlags;
    SmartPtr<FlipwickProfile> mProfile;
    int mDigitCount;
    int mDigitTicks;
    bool mShowLevelText;
    std::string mLevelText;
    Flicker mLights[3]; // the "flip", "wick" and "two" lights

    explicit MainMenu(ScreenServices* app);
    ~MainMenu() override;

    void CreateTextButtons();
    void DeleteTextButtons();
    void SetButtonVisibility(bool visible);
    static PlixVector2 GetMenuPos() { return PlixVector2(237.0f, 148.0f); }
    void ScrollOn();
    void SyncCurProfile();
    void CheckShowModeUnlockedDialog();
    void DoIntro();
    void UpdateIntro();
    void EndIntro();
    void UpdateFlags();
    void DoShowModeScreen(bool firstMode);
    void DoShowExpertMapScreen();
    void DoCheatKey(char ch);

    void Update() override;
    void Draw(Graphics* g) override;
    void KeyChar(char ch) override;
    void ButtonDepress(int id) override;
    void DialogButtonDepress(int dialogId, int buttonId) override;

    void CreateBackgroundImage();
    void CreateMenuImage();
    void DrawMenuStuff(Graphics* g);
    // Mode 0: the lights that are lit; 1: all three; other modes: none.
    void DrawLights(Graphics* g, int mode);
    void DrawFlags(Graphics* g);
    void DrawFlag(int n, Graphics* g, int x, int y);
    void DrawIntro(Graphics* g);
    // The y of flag n (1-3) resting at y, at the current drop tick.
    int GetFlagY(int n, int y, int imageHeight) const;

private:
    // A dialog of the application, scrolled on; null without an application.
    void ShowDialog(int id, const std::string& header, const std::string& lines, const std::string& footer,
                    int buttonMode);
    void TypeLevelDigit(int digit);
    // Debug dialogs: each opened at (x, y) with the menu as its listener
    // (x -1: centred horizontally; y -1: centred vertically).
    void AddDebugDialog(int id, Dialog* dialog, int x, int y);
    void DebugDoCustomerIntroDialog();
    void DebugDoItemChooseDialog(bool history);
    void DebugDoTrophyDialog();
    void DebugDoTutorialDialog(bool recipes);
};

} // namespace Plix
