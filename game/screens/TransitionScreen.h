// A full-window change of screen: it closes over the window, and when the
// window is covered it has the application build the new screen (the
// swap), then opens again and removes itself. A banner (level
// complete, expert, perfect) may show while the window is covered. Dialogs
// handed to it are closed when it ends.
#pragma once

#include <functional>
#include <vector>

#include "game/screens/ScreenServices.h"
#include "framework/widgets/Widget.h"

namespace Plix {

class Dialog;

class TransitionScreen : public Widget {
public:
    ScreenServices* mApp; // not owned
    std::function<void()> mSwap; // builds the new screen when the window is covered
    bool mFlag;
    int mTick;
    int mBannerType; // 0 none
    bool mCovered;   // the midpoint member ran
    std::vector<int> mKillDialogIds;

    // Ticks to close, to stay closed (longer with a banner) and to open.
    static const int kCloseTicks = 30;
    static const int kHoldTicks = 5;
    static const int kBannerHoldTicks = 90;
    static const int kOpenTicks = 30;

    TransitionScreen(ScreenServices* app, std::function<void()> swap, bool flag);

    void SetBannerType(int banner) { mBannerType = banner; }
    void AddKillDialog(Dialog* dialog);

    // How far the window is covered, 0 to 1.
    double GetCover() const;
    // The tick at which the window is covered and the new screen is built.
    int GetMidTick() const { return kCloseTicks; }
    int GetEndTick() const;

    void Update() override;

private:
    void End();
};

class TransitionScreen_Buns : public TransitionScreen {
public:
    TransitionScreen_Buns(ScreenServices* app, std::function<void()> swap, bool flag) : TransitionScreen(app, std::move(swap), flag) {}

    void Draw(Graphics* g) override;
};

} // namespace Plix
