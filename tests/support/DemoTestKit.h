// Test doubles for demo recording and playback, the file services and the
// debug keys: a platform whose display initialisation synchronises the
// refresh rate as the real one does, an application with a fake clock, a
// focused widget that records its input and a per-update script hook, a
// packer that spells out expected bit streams, and a scratch folder.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/AppTestKit.h"

namespace Plix {

class DemoTestPlatform : public AppFakePlatform {
public:
    // While the display draws in 3D, its initialisation fails with this
    // result (0: it succeeds).
    int m3DInitResult = 0;
    bool mGiveFontAndImages = false; // CreateFont and CreateNativeImage answer

    explicit DemoTestPlatform(PlixAppBase* app) : AppFakePlatform(app) {}

    int InitDisplay(bool firstTime) override;
    void TakeScreenshot() override { mCalls.push_back("TakeScreenshot"); }
    void DumpProgramInfo() override { mCalls.push_back("DumpProgramInfo"); }
    void ShowMemoryUsage() override { mCalls.push_back("ShowMemoryUsage"); }
    MusicInterface* CreateMusicInterface() override;
    Font* CreateFont(const std::string& face, int pointSize, bool bold, bool italic, bool underline,
                     bool useDevCaps) override;
    NativeImage* CreateNativeImage() override;
};

class DemoTestApp : public PlixAppBase {
public:
    AppFakeClock mClock;
    DemoTestPlatform* mFake;
    std::unique_ptr<AppRecordingWidget> mWidget; // fills the play area, holds the focus
    std::function<void()> mOnUpdate;             // after each update tick
    std::function<void()> mOnLoaded;             // when the loading's end is processed
    std::vector<std::string> mLog;
    int mEnforceCursorCount = 0;
    std::string mSkipDumpPath; // FilterDumpInfo refuses images of this path

    DemoTestApp();
    ~DemoTestApp() override;

    using PlixAppBase::DemoEnded;

    void UpdateFrames() override;
    bool DrawDirtyStuff() override;
    void EnforceCursor() override { ++mEnforceCursorCount; }
    bool FilterDumpInfo(MemoryImage* image) override;
    void LoadingThreadCompleted() override;
    // Runs main-loop steps until shutdown, at most maxSteps.
    void RunSteps(int maxSteps);
};

// Bits lowest first, as the demo stream stores them: each pair is (value,
// width). Negative values are stored in two's complement of their width.
std::vector<uint8_t> PackBits(const std::vector<std::pair<int, int>>& fields);

// Fields of a command header.
std::vector<std::pair<int, int>> LongHeader(int time, int code);
std::vector<std::pair<int, int>> ShortHeader(int time, int code);
// Fields of a Long (32 bits) and of bytes.
std::vector<std::pair<int, int>> LongField(int32_t value);
std::vector<std::pair<int, int>> ByteFields(const std::string& bytes);
std::vector<std::pair<int, int>> Join(const std::vector<std::vector<std::pair<int, int>>>& parts);

// The stream's bytes as written so far.
std::vector<uint8_t> StreamBytes(const Buffer& buffer);

// The emulated registry of a test program, in a new temporary folder: opens
// it there (once per program: the registry stays in memory), returns the
// folder. CloseScratchRegistry removes the folder and writes the registry
// nowhere from then on.
std::string OpenScratchRegistry();
void CloseScratchRegistry(const std::string& folder);

// A temporary folder removed with everything in it.
class DemoScratchDir {
public:
    DemoScratchDir();
    ~DemoScratchDir();
    const std::string& Path() const { return mPath; }
    std::string File(const std::string& name) const { return mPath + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const; // "<missing>" when absent

private:
    std::string mPath;
};

} // namespace Plix
