// The loading screen: starts the loading thread, shows its progress on the
// loading bar and hands over to the main menu when the loading is done. When
// the loading failed (its error was reported) the game ends.
#pragma once

#include "framework/widgets/Widget.h"

namespace Plix {

class ScreenServices;

class LoadingScreen : public Widget {
public:
    // The colour behind the screen.
    static constexpr int kBackColor = 0xFAEED6;

    ScreenServices* mApp; // not owned
    bool mStarted;
    bool mDone;
    int mLastShown; // completed tasks at the last frame

    explicit LoadingScreen(ScreenServices* app);

    // The filled part of the bar, 0 to 1.
    double GetProgress() const;

    void Update() override;
    void Draw(Graphics* g) override;
};

} // namespace Plix
