// An application for the dialog tests: it records the screen switches and
// the sounds asked of it, answers the 3D questions as told, and runs its
// main-loop steps on the test application's clock.
#pragma once

#include <string>
#include <vector>

#include "framework/graphics/NativeDisplay.h"
#include "support/AppTestKit.h"

namespace PlixTest {

// A display without a screen whose 3D answers the test sets.
class SwitchDisplay : public Plix::NativeDisplay {
public:
    bool mSupported = true;
    bool mRecommended = true;

    explicit SwitchDisplay(Plix::PlixAppBase* app) : NativeDisplay(app) {}
    Plix::NativeImage* GetScreenImage() override { return nullptr; }
    bool Is3DSupported() override { return mSupported; }
    bool Is3DRecommended() override { return mRecommended; }
};

class DialogTestApp : public Plix::AppTestApp {
public:
    std::vector<std::string> mScreenSwitches; // "windowed 3d force"
    std::vector<int> mSamples;
    SwitchDisplay* mDisplay;

    DialogTestApp();

    using Plix::PlixAppBase::SwitchScreenMode;
    void SwitchScreenMode(bool wantWindowed, bool is3D, bool force) override;
    void PlaySample(int id) override { mSamples.push_back(id); }
    // Readies the loop: loading done, nothing pending, the clock as now.
    void ReadyLoop();
};

} // namespace PlixTest
