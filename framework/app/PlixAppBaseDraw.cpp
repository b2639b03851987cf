// Frame drawing: the widget tree is drawn into the screen image, the optional
// frame-rate overlay is added, and the frame is presented, throttled while
// the loading thread runs; a failed present is recovered by initialising the
// display again.
#include "framework/app/FPSOverlay.h"
#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/MTRand.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/NativeImage.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

Font* gFPSFont = nullptr;
Image* gFPSImage = nullptr;
Image* gDemoTimeLeftImage = nullptr;
PerfTimer gFPSTimer;
int gFrameCount = 0;
int gFPSDisplay = 0;
bool gForceDisplay = false;
bool gIsFailing = false;

namespace {

// The overlay image's width and its distance from the bottom-right corner.
const int kFPSImageWidth = 50;
const int kOverlayMargin = 10;
// An unchanged screen is still presented once a second.
const uint32_t kPeriodicPresentMs = 999;
// While the loading thread runs, a present is followed by a pause of at
// least 15 ms plus 35 ms.
const uint32_t kLoadingMinDrawMs = 15;
const uint32_t kLoadingPauseMs = 35;
// A failed display is initialised again at most once a second while the
// application is not focused.
const uint32_t kRetryPeriodMs = 1000;

// Bars random numbers for its lifetime (also when an exception passes).
class RandBar {
public:
    RandBar() { MTRand::SetRandAllowed(false); }
    ~RandBar() { MTRand::SetRandAllowed(true); }
    RandBar(const RandBar&) = delete;
    RandBar& operator=(const RandBar&) = delete;
};

} // namespace

Image* CreateOverlayImage(Platform* platform)
{
    if (!gFPSFont || !platform)
        return nullptr;
    NativeImage* image = platform->CreateNativeImage();
    if (!image)
        return nullptr;
    image->Create(kFPSImageWidth, gFPSFont->GetHeight() + 4);
    image->SetImageMode(false, false);
    image->SetVolatile(true);
    image->mPurgeBits = false;
    image->mWantDDSurface = true;
    image->PurgeBits();
    return image;
}

void WriteOverlayText(Image* image, const std::string& text)
{
    MemoryImage* memoryImage = dynamic_cast<MemoryImage*>(image);
    if (!memoryImage || !gFPSFont)
        return;
    Graphics g(memoryImage);
    g.SetFont(gFPSFont);
    g.SetColor(Color(0));
    g.FillRect(0, 0, memoryImage->mWidth, memoryImage->mHeight);
    g.SetColor(Color(16777215));
    g.DrawString(text, 2, gFPSFont->GetAscent());
    ++memoryImage->mBitsChangedCount;
}

int ComputeFPS(int frames, double durationMs)
{
    if (durationMs <= 0.0)
        return 0;
    return static_cast<int>(frames * 1000.0 / durationMs + 0.5);
}

bool CreateFPSFont()
{
    if (gFPSFont)
        return true;
    if (!gPlixAppBase || !gPlixAppBase->mPlatform)
        return false;
    gFPSFont = gPlixAppBase->mPlatform->CreateFont("Tahoma", 8, false, false, false, true);
    return gFPSFont != nullptr;
}

void PlixAppBase::DeleteFPSGlobals()
{
    delete gFPSImage;
    gFPSImage = nullptr;
    delete gDemoTimeLeftImage;
    gDemoTimeLeftImage = nullptr;
    delete gFPSFont;
    gFPSFont = nullptr;
    gFrameCount = 0;
    gFPSDisplay = 0;
    gForceDisplay = false;
    gIsFailing = false;
}

bool PlixAppBase::DrawDirtyStuff()
{
    // A draw while the widgets draw (a widget asking for a frame) does nothing.
    if (mDrawing)
        return false;
    RandBar randBar;

    if (gIsFailing) {
        Redraw(nullptr);
        mHasPendingDraw = false;
        return false;
    }

    // The overlay: the rate (rewritten once a second) or the mouse position.
    if (mShowFPS && CreateFPSFont()) {
        if (mShowFPSMode == 0) {
            ++gFrameCount;
            if (!gFPSImage)
                gFPSImage = CreateOverlayImage(mPlatform.get());
            if (gFPSTimer.GetDuration() >= 1000.0 || gForceDisplay) {
                gFPSTimer.Stop();
                if (gForceDisplay) {
                    gForceDisplay = false;
                    gFPSDisplay = 0;
                } else {
                    gFPSDisplay = ComputeFPS(gFrameCount, gFPSTimer.GetDuration());
                }
                gFPSTimer.Start();
                gFrameCount = 0;
                WriteOverlayText(gFPSImage, StrFormat("FPS: %d", gFPSDisplay));
            }
        } else if (mShowFPSMode == 1) {
            int x = 0;
            int y = 0;
            if (mWidgetManager) {
                x = mWidgetManager->mLastMouseX;
                y = mWidgetManager->mLastMouseY;
            }
            if (!gFPSImage)
                gFPSImage = CreateOverlayImage(mPlatform.get());
            WriteOverlayText(gFPSImage, StrFormat("%d,%d", x, y));
        }
    }

    if (mPlayingDemo)
        CalculateDemoTimeLeft();

    const uint32_t now = mTimeSource->GetAccurateTime();
    static uint32_t aPeriodicTick = 0;
    if (now - aPeriodicTick > 1000) {
        aPeriodicTick = now;
        mPlatform->UpdateScreenSaverInfo(now);
    }

    if (mFullScreen3D && mWidgetManager->IsDirty())
        mWidgetManager->MarkAllDirty();

    mDrawing = true;
    bool drawn = mWidgetManager->DrawScreen();
    mDrawing = false;

    if (!drawn && !(now - mLastDrawTick > kPeriodicPresentMs || mForceDraw)) {
        mHasPendingDraw = false;
        return false;
    }
    if (static_cast<int32_t>(now - mNextDrawTick) < 0) {
        mHasPendingDraw = false;
        return false;
    }

    if (!drawn && mFullScreen3D) {
        mWidgetManager->MarkAllDirty();
        mDrawing = true;
        mWidgetManager->DrawScreen();
        mDrawing = false;
    }

    if (mShowFPS && (mShowFPSMode == 0 || mShowFPSMode == 1) && gFPSImage && mDDInterface) {
        Graphics g(mDDInterface->GetScreenImage());
        g.DrawImage(gFPSImage, mWidth - gFPSImage->mWidth - kOverlayMargin,
                    mHeight - gFPSImage->mHeight - kOverlayMargin);
        if (mPlayingDemo && gDemoTimeLeftImage)
            g.DrawImage(gDemoTimeLeftImage, mWidth - gDemoTimeLeftImage->mWidth - kOverlayMargin,
                        mHeight - gFPSImage->mHeight - gDemoTimeLeftImage->mHeight - 15);
    }

    // Waiting for vertical sync: one display frame since the last present.
    if (mWaitForVSync && mIsPhysWindowed && mDDInterface) {
        uint32_t since = mTimeSource->GetAccurateTime() - mLastDrawTick;
        uint32_t frameMs = static_cast<uint32_t>(mDDInterface->mMillisecondsPerFrame);
        if (since < frameMs)
            mTimeSource->Sleep(frameMs - since);
    }

    mLastDrawTick = mTimeSource->GetAccurateTime();
    Redraw(nullptr);
    // The time spent presenting enters the update accumulator.
    UpdateFTimeAcc();
    const uint32_t after = mTimeSource->GetAccurateTime();

    if (mLoadingThreadStarted && !mLoadingThreadFinished) {
        // The loading thread gets time: presents are spaced out.
        uint32_t drawTime = after - now;
        uint32_t next = mNextDrawTick + (drawTime > kLoadingMinDrawMs ? drawTime : kLoadingMinDrawMs) + kLoadingPauseMs;
        mNextDrawTick = static_cast<int32_t>(after - next) < 0 ? next : after;
    } else {
        mNextDrawTick = after;
    }

    mHasPendingDraw = false;
    mForceDraw = false;
    return true;
}

void PlixAppBase::Redraw(TRect<int>* rect)
{
    static uint32_t aRetryTick = 0;

    if (mDrawing || mShutdown)
        return;

    if (mPlatform->Redraw(rect)) {
        if (gIsFailing) {
            gIsFailing = false;
            aRetryTick = 0;
        }
        return;
    }

    gIsFailing = true;
    const uint32_t ticks = mTimeSource->GetTicks();
    if (!mHasFocus && !(mIsPhysWindowed && ticks - aRetryTick > kRetryPeriodMs))
        return;
    if (mPlatform->IsMinimized() || mMinimized)
        return;

    aRetryTick = ticks;
    mWidgetManager->mImage = nullptr;
    const int result = mPlatform->InitDisplay(false);

    if (mIsWindowed && result == NativeDisplay::RESULT_INVALID_COLORDEPTH) {
        if (mHasFocus && !mForceWindowed) {
            SwitchScreenMode(false);
            mForceFullscreen = true;
        }
        return;
    }
    if (result == NativeDisplay::RESULT_3D_FAIL)
        Set3DAcclerated(false, true);
}

Font* PlixAppBase::CreateSysFont(const std::string& face, int pointSize, bool bold, bool italic, bool underline)
{
    return mPlatform->CreateFont(face, pointSize, bold, italic, underline, true);
}

Font* PlixAppBase::CreateFont(const std::string& face, int pointSize, bool bold, bool italic, bool underline,
                              bool useDevCaps)
{
    return mPlatform->CreateFont(face, pointSize, bold, italic, underline, useDevCaps);
}

} // namespace Plix
