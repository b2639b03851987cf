// A full-window change of screen: two halves of a giant bun close over the
// window, the new screen is built while the window is covered (the swap),
// and the halves open again before the transition removes itself. A banner
// (level up, expert, perfect) may hold the transition before the buns close.
// Dialogs handed to it are killed at the swap.
#pragma once

#include <functional>
#include <vector>

#include "framework/widgets/Widget.h"

namespace Plix {

class Dialog;
class ScreenServices;

class TransitionScreen : public Widget {
public:
    ScreenServices* mApp;            // not owned
    std::function<void()> mCallback; // builds the new screen at the swap; may be empty
    int mTotalTicks;                 // the transition removes itself at this tick
    int mCloseTicks;                 // ticks the halves take to close, and again to open
    int mSwapTick;                   // the callback runs at this tick
    bool mPlayStartSound;
    int mBannerType;    // 0 none; 1 and 4 level up; 2 expert; 3 perfect
    int mBannerCounter; // ticks the banner has shown; 0 no banner
    int mBannerTicks;   // ticks the banner holds the transition
    std::vector<Dialog*> mKillDialogs; // not owned

    TransitionScreen(ScreenServices* app, std::function<void()> callback, bool playStartSound);
    ~TransitionScreen() override;

    void SetBannerType(int type);
    // Before the swap the dialog is killed at the swap; from the swap on, at once.
    void AddKillDialog(Dialog* dialog);
    void KillDialogs();

    void RemovedFromManager(WidgetManager* manager) override;
    void Update() override;

    // The transition's clock: updates since it was added.
    int GetTick() const { return mUpdateCnt; }
};

class TransitionScreen_Buns : public TransitionScreen {
public:
    TransitionScreen_Buns(ScreenServices* app, std::function<void()> callback, bool playStartSound)
        : TransitionScreen(app, std::move(callback), playStartSound)
    {}

    void Draw(Graphics* g) override;
    // Draws the banner; true while it still holds the transition.
    bool DrawBanner(Graphics* g);
    // Where the halves are drawn at the current tick (window height h).
    static void GetBunTops(int tick, int swapTick, int totalTicks, int closeTicks, int h, int topHeight,
                           int bottomHeight, int* topY, int* bottomY);
};

} // namespace Plix
