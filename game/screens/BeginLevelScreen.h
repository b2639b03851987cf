// The screen before a level of the career: it builds the level's board and
// resets it at once (the customers are drawn while the player reads), shows
// the day's title, the money goal, the previous record and a portrait of
// every kind of customer to come, introduces one kind below them, offers the
// menu choice (at once on the player's newest level, else on the Menu
// button) and hands that very board to the play field on Play.
#pragma once

#include <memory>
#include <vector>

#include "game/screens/LevelScreen.h"

namespace Plix {

class BeginLevelCharWidget;
class CustomerIntroDialog;
class ItemChooseDialog;
class WidgetMover;

// Customer ids in the order of the customer table.
struct CharacterSort {
    static int Key(int id);
    bool operator()(int a, int b) const { return Key(a) < Key(b); }
};

class BeginLevelScreen : public LevelScreen {
public:
    // The colour the game-run test's screen walk looks for (the screen
    // itself draws its meal's background picture).
    static constexpr int kBackColor = 0x966E32;
    enum { ID_PLAY = 0, ID_MAP = 1, ID_MENU = 2, ID_BACK = 3, ID_RANDOM = 4 };
    enum { CHOOSE_DIALOG_ID = 6, REPLAY_QUESTION_ID = 8, SLIDE_TICKS = 20 };

    std::vector<BeginLevelCharWidget*> mCharWidgets; // children, owned through the screen
    std::unique_ptr<WidgetMover> mWidgetMover;
    DialogButton* mRandomButton; // owned child
    DialogButton* mBackButton;   // owned child
    std::unique_ptr<CustomerIntroDialog> mCustomerInfo;
    std::unique_ptr<ItemChooseDialog> mPendingChooseDialog;
    bool mChooseDialogShown;
    bool mForcedChoice;
    bool mUpdatedOnce;
    bool mHideNewMarks;
    bool mButtonsReady;
    bool mHasChoices;
    bool mOnMaxLevel;
    bool mChoiceMade;
    int mSlideDialogDir;
    int mSlideDialogCount;
    int mSlideCustomersDir;
    int mSlideCustomersCount;
    int mSlideOffset;
    int mInfoHeight;
    int mButtonRowY;
    int mButtonHiddenY;

    explicit BeginLevelScreen(ScreenServices* app);
    ~BeginLevelScreen() override;

    void InitButtons() override;
    void ButtonDepress(int id) override;
    void DialogButtonDepress(int dialogId, int buttonId) override;
    void AddedToManager(WidgetManager* manager) override;
    void RemovedFromManager(WidgetManager* manager) override;
    void Update() override;
    void Draw(Graphics* g) override;
    void KeyChar(char key) override;

    void InitBoard();
    void InitCustomers();
    void RemoveCustomers();
    bool DoItemChooseDialog(bool show);
    void ShowItemChooseDialog();
    void CheckDoItemChooseDialog();
    void DoSlideDialogOn();
    void DoSlideDialogOff();
    void SlideDialog();
    void SlideCustomers();
    void PositionSlideDialog();
    void PositionSlideCustomers();
    void DetermineButtonVisibility();
    void DoRandomPick();
    void NotifyMouseDownChar(BeginLevelCharWidget* widget);
    void NotifyMouseOverChar(BeginLevelCharWidget*) {}
    void DrawCustomerInfo(Graphics* g);
    void KillItemChooseDialog();
    bool IsSliding() const { return mSlideDialogCount > 0 || mSlideCustomersCount > 0; }
    bool IsDoingRandom();
    bool NeedShowMenu() const { return mHasChoices; }
    bool NeedShowCharacters() const;
    int GetSlideCustomersTime() const { return SLIDE_TICKS; }
    int GetSlideDialogTime() const { return SLIDE_TICKS; }
    // The item choice dialog while the application shows it, else null.
    ItemChooseDialog* GetChooseDialog();

private:
    int ScreenWidth() const { return mWidth > 0 ? mWidth : 800; }
    PlixAppBase* AppBase() const;
};

} // namespace Plix
