// Debug keys and diagnostics of the application object: the frame-rate
// overlay, 3D switch, screenshots and reports, the profiler, the crash-report
// text and the reaction to a crash.
#include <cstdio>
#include <map>

#include "framework/app/AppGraphicsServices.h"
#include "framework/app/FPSOverlay.h"
#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/PerfTimer.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/widgets/KeyCode.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {

const int kKeyR = 82;
const int kKeyLowerR = 114;
const int kKeyLowerW = 119;
const int kKeyLowerX = 120;
const int kKeyLowerZ = 122;
const int kKeyLowerQ = 113;

const char kRule[] = "----------------------------------------------------------\n";

// Keyed by an image's byte size, so images of equal size are all kept, and iteration runs from
// smallest to largest.
typedef std::multimap<int, MemoryImage*> ImagesBySize;

// Writes one tab-separated line per image: its path, the size as width × height × bytesPerPixel
// formatted by CommaSeperate, and its dimensions. For example, a 100×50 image at 3 bytes per pixel
// is listed as 15000 bytes.
void WritePalLines(FILE* f, const ImagesBySize& images, int bytesPerPixel)
{
    // Largest first.
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
        const MemoryImage* image = it->second;
        std::fprintf(f, "%s\t%s\t\tdim=(%d %d)\n", image->mFilePath.c_str(),
                     CommaSeperate(image->mWidth * image->mHeight * bytesPerPixel).c_str(), image->mWidth,
                     image->mHeight);
    }
}

} // namespace

bool PlixAppBase::DebugKeysAllowed()
{
    // A game that has the "Cheat" property decides by it alone, whatever
    // "DebugOn" says.
    if (mBoolProperties.count("Cheat"))
        return GetBoolean("Cheat", false);
    return GetBoolean("DebugOn", false);
}

// Does nothing and returns false unless debug keys are allowed and a widget manager exists. Only
// w, x and z return true; the handled r and q keys still return false.
bool PlixAppBase::DebugKeyDown(int key)
{
    if (!DebugKeysAllowed() || !mWidgetManager)
        return false;
    const bool shift = mWidgetManager->mKeyDown[KEYCODE_SHIFT];
    const bool ctrl = mWidgetManager->mKeyDown[KEYCODE_CONTROL];

    switch (key) {
    case kKeyR: return false;
    case kKeyLowerR:
        if (shift) {
            mShowFPS = true;
            // Shift+r forces the overlay on and flips the mode between 0 and 1, so mode 1 becomes
            // 0.
            mShowFPSMode = (mShowFPSMode + 1) % 2;
        } else {
            mShowFPS = !mShowFPS;
        }
        // Marks every widget dirty so the overlay is drawn or erased on the next paint.
        mWidgetManager->MarkAllDirty();
        // Turning the overlay on restarts the timer and zeroes the frame and display counts, so
        // the first reading is not built from stale counts.
        if (mShowFPS) {
            gFPSTimer.Start();
            gFrameCount = 0;
            gFPSDisplay = 0;
            gForceDisplay = true;
        }
        return false;
    case kKeyLowerW:
        if (shift) {
            Set3DAcclerated(!Is3DAccelerated(), true);
            MsgBox(StrFormat("3D-Mode: %s", Is3DAccelerated() ? "ON" : "OFF"), "Mode Switch", 0);
        } else {
            mPlatform->ShowMemoryUsage();
        }
        return true;
    case kKeyLowerX: return true;
    // Ctrl is tested before shift, so ctrl+shift+z dumps the palette information.
    case kKeyLowerZ:
        if (ctrl)
            DumpPalInfo();
        else if (shift)
            mPlatform->DumpProgramInfo();
        else
            mPlatform->TakeScreenshot();
        return true;
    case kKeyLowerQ:
        if (PlixPerf::IsPerfOn()) {
            PlixPerf::EndPerf();
            MsgBox(PlixPerf::GetResults(), "Perf Results", 0);
            // Resets the time base after the modal results box. The time spent in the box, or
            // before profiling began, is then not treated as a backlog of updates.
            mLastTimeCheck = mTimeSource->GetAccurateTime();
            mUpdateFTimeAcc = 0.0;
        } else {
            mLastTimeCheck = mTimeSource->GetAccurateTime();
            mUpdateFTimeAcc = 0.0;
            PlixPerf::BeginPerf(false);
        }
        return false;
    default: return false;
    }
}

void PlixAppBase::DumpPalInfo()
{
    ImagesBySize palImages;
    ImagesBySize otherImages;
    int palMem = 0;
    int otherMem = 0;
    if (mGraphicsServices) {
        for (MemoryImage* image : mGraphicsServices->mMemoryImageSet.GetImages()) {
            if (!FilterDumpInfo(image))
                continue;
            // The sort key and the totals count 4 bytes per pixel, so a 64×32 image counts 8192.
            // The listed lines recompute sizes at 3 or 1 byte per pixel.
            int size = image->mWidth * image->mHeight * 4;
            // An image with a colour table goes to the already-palettised group, which is listed
            // last.
            if (image->mColorTable) {
                palImages.insert(std::make_pair(size, image));
                palMem += size;
            } else {
                otherImages.insert(std::make_pair(size, image));
                otherMem += size;
            }
        }
    }

    // Opens `_pal.txt` relative to the working directory and overwrites it. If it cannot be
    // opened, the gathered lists are dropped and nothing is reported.
    FILE* f = std::fopen("_pal.txt", "w");
    if (!f)
        return;
    std::fprintf(f, "Pal Mem: %s\n", CommaSeperate(palMem).c_str());
    std::fprintf(f, "Not Pal Mem: %s\n", CommaSeperate(otherMem).c_str());
    std::fprintf(f, "Total Mem: %s\n\n", CommaSeperate(palMem + otherMem).c_str());
    std::fprintf(f, "%s\n", kRule);
    WritePalLines(f, otherImages, 3);
    std::fprintf(f, "%s", kRule);
    std::fprintf(f, "--------------------Already palletted---------------------\n");
    std::fprintf(f, "%s\n", kRule);
    WritePalLines(f, palImages, 1);
    std::fclose(f);
}

std::string PlixAppBase::GetGameSEHInfo()
{
    // Counts whole seconds since mStartTime. For example, 3725 seconds gives "01:02:05".
    uint32_t seconds = (mTimeSource->GetTicks() - mStartTime) / 1000;
    std::string info;
    info += "Product: " + mProdName + "\r\n";
    info += "Version: " + mProductVersion + "\r\n";
    info += "Time Loaded: " + StrFormat("%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                                        static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    info += "\r\nFullscreen: ";
    info += mIsWindowed ? "No" : "Yes";
    // The main thread id is written in upper-case hex.
    info += "\r\nPrimary ThreadId: " + StrFormat("%X", mMainThreadId) + "\r\n";
    return info;
}

// Silences music and hides the window before setting mSEHOccured. Demo playback then stops
// delivering mouse and focus events. EnforceCursor runs after the flag is set so that it sees it.
void PlixAppBase::SEHOccured()
{
    SetMusicVolume(0.0);
    mPlatform->ShowWindow(0);
    mSEHOccured = true;
    // From now on the system arrow is shown.
    EnforceCursor();
}

} // namespace Plix
