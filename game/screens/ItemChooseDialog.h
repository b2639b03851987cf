// The choice of a new menu item before certain levels: at most three
// offered choices as large buttons, a pick by the player or a random pick
// with a slot-machine run, the recipe dialog of the pick first where it has
// one, then the pick stored in the profile and reported to the listener.
// Embedded in the begin-level screen it has no background, no dragging and
// no footer; standalone (debug tools) it leafs through long lists.
#pragma once

#include <vector>

#include "framework/widgets/DialogListener.h"
#include "framework/widgets/SimpleDialog.h"
#include "game/rules/ItemChooseInfo.h"

namespace Plix {

class DialogButton;
class FlipwickProfile;
class ItemChooseButton;
class ScreenServices;

class ItemChooseDialog : public SimpleDialog, public DialogListener {
public:
    enum { DIALOG_ID = 6, HINT_DIALOG_ID = 20, TUTORIAL_FLAG_HINT = 4096 };
    enum { ID_NEXT_PAGE = 10, ID_PREV_PAGE = 11 };
    enum { WIDTH = 605 };

    ScreenServices* mApp;                    // not owned
    FlipwickProfile* mProfile;               // not owned
    std::vector<ItemChooseInfo> mChoices;    // copies
    ItemChooseButton* mChoiceButtons[3];     // owned children, ids 0..2
    DialogButton* mNextPageButton;           // owned child
    DialogButton* mPrevPageButton;           // owned child
    int mPage;
    int mPickedId;
    int mPickedIndex;
    bool mTutorialPreview;
    int mDebugMeal;
    int mDebugLevel;
    bool mHistoryMode;
    bool mDebugStayBelowProfile;
    bool mStandalone;
    int mRandomCount;
    int mRandomTarget;
    bool mDoingRandom;
    bool mChooseFromHistory;
    bool mCharactersFollow;

    explicit ItemChooseDialog(ScreenServices* app);
    ~ItemChooseDialog() override;

    using SimpleDialog::MouseDown;
    using SimpleDialog::Resize;
    void Update() override;
    void Draw(Graphics* g) override;
    void DrawOverlay(Graphics* g) override;
    void Resize(int x, int y, int width, int height) override;
    void KeyChar(char key) override;
    void MouseDown(int x, int y, int button, int count) override;
    bool IsPointVisible(int x, int y) override;
    int GetPreferredHeight(int width) override;
    void ButtonDepress(int id) override;
    void DialogButtonDepress(int dialogId, int buttonId) override;

    bool InitChoices();
    void InitButtons();
    void ShowChoices(bool show);
    void DoRandomPick();
    void DoRandomCycle();
    void FinishRandomCycle();
    void FinishPick();
    bool DoTutorialDialog(const ItemChooseInfo* info, bool preview);
    void DoAllChoices(int id);
    void DoHistory();
    void SyncDebugLevelWithTimeOfDay();
    void SetDrawBackground(bool draw);
    bool HasButtons() const { return !mChoices.empty(); }
    // The level the choice is for: the profile's play level, else its
    // current maximum level.
    int GetProfileLevel() const;

private:
    void Report(int button);
    void CenterOnScreen();
    bool HasChoicesFor(int level);
};

} // namespace Plix
