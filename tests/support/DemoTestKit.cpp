/*
 * Supplies the demo test application and its helpers. DemoTestPlatform extends the recording fake:
 * its display initialisation can fail in 3D and always synchronises the refresh rate, and it can
 * hand out fonts and surface-less images. DemoTestApp sets up its clock, its flags and a focused
 * recording widget in the constructor, and unhooks the widget before the widget is destroyed. The
 * bit-stream helpers build lists of (value, width) fields that PackBits packs lowest bit first.
 * The registry and scratch-folder helpers create temporary folders under /tmp and remove them.
 */
#include "support/DemoTestKit.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/app/MusicInterface.h"
#include "framework/foundation/Registry.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeImage.h"
#include "support/FontTestKit.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {

// A display-format image that never has a surface: everything is drawn into
// its software pixels.
class SurfacelessImage : public NativeImage {
public:
    SurfacelessImage() : NativeImage(nullptr) {}
    // Surface creation always fails, and the lock, unlock and blit overrides do nothing.
    bool CreateSurface() override { return false; }
    bool LockSurfaceInternal() override { return false; }
    bool UnlockSurfaceInternal() override { return false; }
    bool HasSurface() override { return false; }
    void ReleaseSurface() override {}
    void SurfaceBlt(NativeImage*, const TRect<int>&, const TRect<int>&) override {}
};

} // namespace

// ---- DemoTestPlatform ----

int DemoTestPlatform::InitDisplay(bool firstTime)
{
    int result = AppFakePlatform::InitDisplay(firstTime);
    // The 3D failure applies only when a display exists and draws in 3D; otherwise the base result
    // stands.
    if (m3DInitResult != 0 && mApp->mDDInterface && mApp->mDDInterface->mIs3D)
        result = m3DInitResult;
    // As the real platform: the refresh rate is synchronised whatever the result.
    mApp->DemoSyncRefreshRate();
    return result;
}

MusicInterface* DemoTestPlatform::CreateMusicInterface()
{
    mCalls.push_back("CreateMusicInterface");
    // Recorded in mCalls, and a plain MusicInterface is returned.
    return new MusicInterface();
}

Font* DemoTestPlatform::CreateFont(const std::string&, int, bool, bool, bool, bool)
{
    // Without mGiveFontAndImages, both factories return null, so the application gets no font or
    // image.
    return mGiveFontAndImages ? new FontTestKit::RecordingFont() : nullptr;
}

NativeImage* DemoTestPlatform::CreateNativeImage()
{
    return mGiveFontAndImages ? new SurfacelessImage() : nullptr;
}

// ---- DemoTestApp ----

DemoTestApp::DemoTestApp()
{
    // mPlatform owns the platform; mFake is a typed alias to it.
    mFake = new DemoTestPlatform(this);
    mPlatform.reset(mFake);
    mTimeSource = &mClock;
    // The start time is read from the fake clock, so elapsed times follow it.
    mStartTime = mClock.mNow;
    mChangeDirDone = true; // the working folder stays
    // These flags skip command-line parsing and sound, and keep the loading thread from starting
    // by itself.
    mCmdLineParsed = true;
    mNoSoundNeeded = true;
    mAutoStartLoadingThread = false;
    // The screen and the play area both cover mWidth by mHeight.
    TRect<int> area(0, 0, mWidth, mHeight);
    mWidgetManager->Resize(area, area);
    // The widget fills that area and gets the focus, so input goes to it.
    mWidget.reset(new AppRecordingWidget(0, 0, mWidth, mHeight));
    mWidgetManager->AddWidget(mWidget.get());
    mWidgetManager->SetFocus(mWidget.get());
}

DemoTestApp::~DemoTestApp()
{
    // The widget is removed first because mWidget deletes it before the base destructor runs.
    mWidgetManager->RemoveWidget(mWidget.get());
    // The base destructor runs after this object's clock is gone.
    mTimeSource = TimeSource::GetDefault();
}

void DemoTestApp::UpdateFrames()
{
    PlixAppBase::UpdateFrames();
    if (mOnUpdate)
        mOnUpdate();
}

bool DemoTestApp::DrawDirtyStuff()
{
    // Nothing is drawn; clearing the flag lets the loop go on as if it had drawn.
    mHasPendingDraw = false;
    return true;
}

bool DemoTestApp::FilterDumpInfo(MemoryImage* image)
{
    // An empty mSkipDumpPath accepts every image; once a path is set, only images whose mFilePath
    // is exactly that path are refused.
    return mSkipDumpPath.empty() || image->mFilePath != mSkipDumpPath;
}

void DemoTestApp::LoadingThreadCompleted()
{
    // The update count tells which tick handled the end of loading.
    mLog.push_back("loaded at " + std::to_string(mUpdateCount));
    if (mOnLoaded)
        mOnLoaded();
}

void DemoTestApp::RunSteps(int maxSteps)
{
    // Stops early once mShutdown is set; maxSteps 0 runs nothing.
    for (int i = 0; i < maxSteps && !mShutdown; ++i)
        UpdateAppStep(nullptr);
}

// ---- Bit streams ----

std::vector<uint8_t> PackBits(const std::vector<std::pair<int, int>>& fields)
{
    std::vector<uint8_t> bytes;
    int pos = 0;
    // LongHeader(5, 3) is {5,4},{0,1},{3,5}. The 5 fills bits 0 to 3 (bits 0 and 2 set), the 0
    // takes bit 4, and the 3 sets bits 5 and 6, giving bytes 0x65 and 0x00 for the 10 bits.
    for (const auto& field : fields) {
        for (int i = 0; i < field.second; ++i, ++pos) {
            // A new zero byte starts at each multiple of 8 bits.
            if (pos % 8 == 0)
                bytes.push_back(0);
            // Bit i of the value goes to bit pos%8 of the last byte; negatives pass through
            // uint32_t, so the low bits are their two's complement.
            if ((static_cast<uint32_t>(field.first) >> i) & 1)
                bytes.back() |= static_cast<uint8_t>(1 << (pos % 8));
        }
    }
    return bytes;
}

std::vector<std::pair<int, int>> LongHeader(int time, int code)
{
    // Time in 4 bits, a 0 flag bit, then a 5-bit code.
    return {{time, 4}, {0, 1}, {code, 5}};
}

std::vector<std::pair<int, int>> ShortHeader(int time, int code)
{
    // Time in 4 bits, a 1 flag bit, then a 1-bit code, so only the code's lowest bit is kept.
    return {{time, 4}, {1, 1}, {code, 1}};
}

std::vector<std::pair<int, int>> LongField(int32_t value)
{
    std::vector<std::pair<int, int>> out;
    // Four bytes, least significant first: 0x01020304 becomes 4, 3, 2, 1.
    for (int i = 0; i < 4; ++i)
        out.push_back({(static_cast<uint32_t>(value) >> (8 * i)) & 0xFF, 8});
    return out;
}

std::vector<std::pair<int, int>> ByteFields(const std::string& bytes)
{
    std::vector<std::pair<int, int>> out;
    // unsigned char keeps bytes above 127 from turning negative.
    for (unsigned char c : bytes)
        out.push_back({c, 8});
    return out;
}

std::vector<std::pair<int, int>> Join(const std::vector<std::vector<std::pair<int, int>>>& parts)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::vector<uint8_t> StreamBytes(const Buffer& buffer)
{
    const uint8_t* data = buffer.GetDataPtr();
    // A buffer with no data gives an empty vector.
    return data ? std::vector<uint8_t>(data, data + buffer.GetDataLen()) : std::vector<uint8_t>();
}

// ---- Registry ----

std::string OpenScratchRegistry()
{
    // mkdtemp replaces the X's in place, so the template must be a writable array.
    char folder[] = "/tmp/plix-demoreg-XXXXXX";
    // On failure the empty string is returned and no registry is opened.
    if (!mkdtemp(folder))
        return std::string();
    RegistryFileOpen(std::string(folder) + "/registry.bin");
    return folder;
}

void CloseScratchRegistry(const std::string& folder)
{
    // The path is cleared before the folder goes, and the error_code form keeps a failed removal
    // from throwing.
    gRegFilePath.clear();
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::remove_all(folder, ignored);
}

// ---- DemoScratchDir ----

DemoScratchDir::DemoScratchDir()
{
    char folder[] = "/tmp/plix-demo-XXXXXX";
    // On failure mPath stays empty, and the destructor then removes nothing.
    if (mkdtemp(folder))
        mPath = folder;
}

DemoScratchDir::~DemoScratchDir()
{
    std::error_code ignored;
    if (!mPath.empty())
        std::filesystem::remove_all(mPath, ignored);
}

void DemoScratchDir::Write(const std::string& name, const std::string& bytes) const
{
    // No error is reported if the file cannot be written.
    std::ofstream out(File(name), std::ios::binary);
    out << bytes;
}

std::string DemoScratchDir::Read(const std::string& name) const
{
    std::ifstream in(File(name), std::ios::binary);
    // An unreadable file gives the marker instead of an empty string, so an empty file and a
    // missing one differ.
    if (!in)
        return "<missing>";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace Plix
