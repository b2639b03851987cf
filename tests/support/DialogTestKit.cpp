/*
 * Sets up the dialog test application at 800 by 600 with its SwitchDisplay as the application's
 * display, and records each screen switch as text.
 */
#include "support/DialogTestKit.h"

namespace PlixTest {

DialogTestApp::DialogTestApp() : mDisplay(new SwitchDisplay(this))
{
    mDDInterface = mDisplay; // the application deletes it
    mWidth = 800;
    mHeight = 600;
}

void DialogTestApp::SwitchScreenMode(bool wantWindowed, bool is3D, bool force)
{
    // to_string of a bool gives 1 or 0, so a switch reads like "1 0 1".
    mScreenSwitches.push_back(std::to_string(wantWindowed) + " " + std::to_string(is3D) + " " + std::to_string(force));
}

void DialogTestApp::ReadyLoop()
{
    mLoadingThreadCompleted = true;
    mHasPendingDraw = false;
    mLastTimeCheck = mClock.mNow;
}

} // namespace PlixTest
