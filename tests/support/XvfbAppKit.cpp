/*
 * Prepares a process environment for running the application under its own X server, and reads its
 * rendered screen back. Start launches the server, points DISPLAY, the SDL video driver, the data
 * home and the resource folder at the session's scratch folder, and writes a registry file whose
 * Is3D value is 0; the destructor resets the registry and restores the working directory.
 * XvfbTestApp hooks DrawDirtyStuff so that a capture asked for with RequestCapture is taken only
 * after a present. The free helpers read the screen, save frames as PNG files and build a resource
 * folder with the debug keys switched on.
 */
#include "support/XvfbAppKit.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/foundation/Common.h"
#include "framework/foundation/Registry.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/NativeImage.h"
#include "framework/widgets/WidgetManager.h"

namespace PlixTest {

using namespace Plix;

XvfbAppSession::~XvfbAppSession()
{
    PlatResetRegistry();
    // The working directory is restored only when Start got far enough to record it; a server that
    // failed to start leaves mOldCwd empty.
    if (!mOldCwd.empty())
        ChangeDir(mOldCwd);
}

bool XvfbAppSession::Start(std::string& why)
{
    if (!mServer.Start(why))
        return false;
    const std::string resources = mDir.MakeDir("resources");
    mOldCwd = GetCurDir();
    // The PlatEnv objects are kept in mEnv for as long as the session lives.
    mEnv.emplace_back(new PlatEnv("DISPLAY", mServer.Display().c_str()));
    mEnv.emplace_back(new PlatEnv("SDL_VIDEODRIVER", "x11"));
    mEnv.emplace_back(new PlatEnv("XDG_DATA_HOME", (mDir.Path() + "xdg").c_str()));
    mEnv.emplace_back(new PlatEnv("FLIPWICK_RESOURCES", resources.c_str()));
    // The registry is reset and pointed at the file under the data folder, Is3D is written as a
    // 4-byte number 0, and the file is closed; through &&, RegistryFileClose runs only when the
    // write succeeded.
    PlatResetRegistry();
    RegistryFileOpen(mDir.Path() + "xdg/Zeptu/Flipwick2/registry.bin");
    const int32_t zero = 0;
    const bool written = PlixRegistryWrite("SOFTWARE\\Zeptu\\Flipwick2", "Is3D", REGTYPE_NUMBER,
                                           reinterpret_cast<const uint8_t*>(&zero), 4) &&
                         RegistryFileClose();
    PlatResetRegistry();
    if (!written)
        why = "the settings file could not be written";
    return written;
}

XvfbTestApp::XvfbTestApp(const std::string& title)
{
    mCompanyName = "Zeptu";
    mProdName = "Flipwick2";
    mTitle = title;
    mRegKey = "Zeptu\\Flipwick2";
    mWidth = 800;
    mHeight = 600;
    mColorDepth = 32;
    mNoSoundNeeded = true;
    mAutoStartLoadingThread = false;
}

void XvfbTestApp::RequestCapture()
{
    mWidgetManager->MarkAllDirty();
    mCaptureWanted = true;
}

bool XvfbTestApp::DrawDirtyStuff()
{
    // The capture is taken only when the base call reports a present; a call that presents nothing
    // leaves the request pending for a later call.
    const bool presented = PlixAppBase::DrawDirtyStuff();
    // A present follows a drawing of everything dirty in this same call, so
    // the screen holds every widget as it is now.
    if (presented && mCaptureWanted) {
        mCaptureWanted = false;
        mCapturedFrame = CaptureScreen(this);
        ++mCaptures;
        FrameCaptured();
    }
    return presented;
}

std::vector<uint32_t> CaptureScreen(PlixAppBase* app)
{
    std::vector<uint32_t> frame;
    // Only a NativeImage screen is read; any other image type, or a lock that fails, gives an
    // empty frame.
    NativeImage* screen = dynamic_cast<NativeImage*>(app->mWidgetManager->mImage);
    if (!screen || !screen->LockSurface())
        return frame;
    for (int y = 0; y < screen->mHeight; ++y) {
        // Rows are stepped by the locked pitch rather than by width * 4, and each 32-bit pixel
        // loses its top byte, leaving 0xRRGGBB.
        const uint32_t* row =
            reinterpret_cast<const uint32_t*>(static_cast<const char*>(screen->mLockedBits) + y * screen->mLockedPitch);
        for (int x = 0; x < screen->mWidth; ++x)
            frame.push_back(row[x] & 0xFFFFFFu);
    }
    screen->UnlockSurface();
    return frame;
}

void SaveFrame(const std::vector<uint32_t>& frame, int width, int height, const std::string& name)
{
    const char* dir = std::getenv("PLIX_FRAME_DIR");
    // Nothing is written unless PLIX_FRAME_DIR is set and the frame holds exactly width * height
    // pixels.
    if (!dir || frame.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return;
    ImageLib::Image shot;
    shot.mWidth = width;
    shot.mHeight = height;
    shot.mBits = new uint32_t[frame.size()];
    for (size_t i = 0; i < frame.size(); ++i)
        shot.mBits[i] = 0xFF000000u | frame[i];
    ImageLib::WritePNGImage(std::string(dir) + "/" + name + ".png", &shot);
}

std::string CheatResourceFolder(const std::string& fromFolder, const std::string& toFolder)
{
    namespace fs = std::filesystem;
    const fs::path from = fromFolder;
    const fs::path to = toFolder;
    fs::create_directories(to / "properties");
    // Every top-level entry except properties becomes a directory symlink; inside properties each
    // file is linked on its own except params.xml, which is rewritten below.
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
        if (entry.path().filename() != "properties")
            fs::create_directory_symlink(entry.path(), to / entry.path().filename());
    for (const fs::directory_entry& entry : fs::directory_iterator(from / "properties"))
        if (entry.path().filename() != "params.xml")
            fs::create_symlink(entry.path(), to / "properties" / entry.path().filename());
    std::ifstream in((from / "properties" / "params.xml").string());
    std::stringstream text;
    text << in.rdbuf();
    std::string params = text.str();
    // Only the first exact false form of each key is replaced; a key written another way, or
    // already true, is left as it is.
    for (const char* key : {"Cheat", "DebugOn"}) {
        const std::string off = std::string("<Boolean id=\"") + key + "\">false</Boolean>";
        const size_t at = params.find(off);
        if (at != std::string::npos)
            params.replace(at, off.size(), std::string("<Boolean id=\"") + key + "\">true</Boolean>");
    }
    std::ofstream((to / "properties" / "params.xml").string()) << params;
    return to.string();
}

} // namespace PlixTest
