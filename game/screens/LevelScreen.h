// The common frame of the screens before and after a level: three oval
// buttons along the bottom, the level's title between two chrome balls, the
// background of the meal, and the goal and previous-record blocks left and
// right of the title.
#pragma once

#include <string>

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/DialogListener.h"
#include "framework/widgets/Widget.h"

namespace Plix {

class Board;
class DialogButton;
class FlipwickProfile;
class PlixAppBase;
class ScreenServices;

class LevelScreen : public Widget, public ButtonListener, public DialogListener {
public:
    ScreenServices* mApp; // not owned
    Board* mBoard;        // the level's board, or null
    bool mOwnsBoard;
    FlipwickProfile* mProfile; // not owned; may be null
    int mGameMode;             // 0 adventure, 1 challenge, 2 relax, 3 test
    int mLevel;
    int mMeal; // 0 breakfast, 1 lunch, 2 dinner
    int mPrevMoney;
    float mPrevService;
    std::string mLevelName;
    bool mShowLevelName;
    int mTitleLeft;
    int mTitleRight;
    int mGoalRight;
    int mGoalValueY;
    DialogButton* mButtonLeft;   // owned child
    DialogButton* mButtonCenter; // owned child
    DialogButton* mButtonRight;  // owned child

    explicit LevelScreen(ScreenServices* app);
    ~LevelScreen() override;
    LevelScreen(const LevelScreen&) = delete;
    LevelScreen& operator=(const LevelScreen&) = delete;

    void AddedToManager(WidgetManager* manager) override;
    void Update() override;
    void Draw(Graphics* g) override;
    void DrawOverlay(Graphics* g) override;
    virtual void InitButtons();

    // Hands the board to the play field (once).
    void ShowBoard();
    TRect<int> GetTitleRect() const;
    void DrawBackground(Graphics* g);
    void DrawTitle(Graphics* g, const std::string& text);
    void DrawDayTitle(Graphics* g);
    void DrawDayGoal(Graphics* g, int alpha);
    void DrawPrevRecord(Graphics* g);
    void CalcTitle();
    // The profile's current level: its play level, else its current maximum.
    static int GetProfileLevel(FlipwickProfile* profile);
};

} // namespace Plix
