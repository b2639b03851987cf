/*
 * Implements the scripted platform, the test application and the scoped folder, environment and
 * event helpers. PlatApp makes a PlatScriptPlatform over itself, points the time source at its own
 * PlatClock and starts with a PlatDisplay as its display interface. The platform then logs each
 * call as a string in mCalls and answers InitDisplay and Redraw from its result queues. It sleeps
 * on the application's clock, so a test moves time without waiting. The other helpers restore what
 * they change when they end.
 */
#include "PlatformTestKit.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "framework/foundation/Registry.h"
#include "framework/graphics/SysFont.h"

namespace PlixTest {

int PlatScriptPlatform::InitDisplay(bool)
{
    // The mode is read from the application at call time, so the log shows which mode each attempt
    // asked for. A null display interface counts as 2d.
    std::string call = mApp->mIsWindowed ? "windowed" : "fullscreen";
    call += mApp->mDDInterface && mApp->mDDInterface->mIs3D ? " 3d" : " 2d";
    mCalls.push_back("InitDisplay " + call);
    // The physical mode follows the requested one, as if every mode switch took.
    mApp->mIsPhysWindowed = mApp->mIsWindowed;
    // An empty script answers 0 for every further call.
    if (mInitResults.empty())
        return 0;
    int result = mInitResults.front();
    mInitResults.pop_front();
    return result;
}

bool PlatScriptPlatform::Redraw(Plix::TRect<int>*)
{
    mCalls.push_back("Redraw");
    // The sleep goes through mTimeSource, which PlatApp sets to its PlatClock, so it advances test
    // time by mRedrawWorkMs without blocking.
    if (mRedrawWorkMs)
        mApp->mTimeSource->Sleep(mRedrawWorkMs);
    if (mRedrawResults.empty())
        return true;
    bool result = mRedrawResults.front();
    mRedrawResults.pop_front();
    return result;
}

void PlatScriptPlatform::DestroyDisplay()
{
    // Nulling the pointer lets the next InitDisplay log 2d instead of reading the deleted display.
    delete mApp->mDDInterface;
    mApp->mDDInterface = nullptr;
}

void PlatScriptPlatform::SetCursorPos(int x, int y)
{
    mCalls.push_back("SetCursorPos " + std::to_string(x) + "," + std::to_string(y));
}

int PlatScriptPlatform::MessageBoxA(const char* text, const char* caption, uint32_t, bool)
{
    // Also on standard error, where a test of an ending program sees it.
    std::fprintf(stderr, "box [%s] %s\n", caption, text);
    mBoxes.push_back(std::string(caption) + "|" + text);
    // Every box answers 1.
    return 1;
}

Plix::Font* PlatScriptPlatform::CreateFont(const std::string& face, int pointSize, bool bold, bool italic,
                                           bool underline, bool useDevCaps)
{
    return new Plix::SysFont(face, pointSize, bold, italic, underline, useDevCaps);
}

int PlatScriptPlatform::Count(const std::string& call) const
{
    int n = 0;
    // Only exact matches count. Count("Redraw") sees "Redraw", but Count("InitDisplay") sees none
    // of the "InitDisplay windowed 2d" lines.
    for (const std::string& c : mCalls)
        if (c == call)
            ++n;
    return n;
}

std::vector<std::string> PlatScriptPlatform::Inits() const
{
    std::vector<std::string> inits;
    for (const std::string& c : mCalls)
        if (c.compare(0, 12, "InitDisplay ") == 0)
            inits.push_back(c.substr(12));
    return inits;
}

PlatApp::PlatApp(bool is3D)
{
    mScript = new PlatScriptPlatform(this);
    // mPlatform owns the platform; mScript keeps a typed pointer to it for the test.
    mPlatform.reset(mScript);
    mTimeSource = &mClock;
    mDisplay = new PlatDisplay(this);
    mDisplay->mIs3D = is3D;
    // mDisplay and mDDInterface start as the same object.
    mDDInterface = mDisplay;
    mWidth = 800;
    mHeight = 600;
}

PlatApp::~PlatApp()
{
    // The base destructor runs after this object's clock is gone.
    mTimeSource = Plix::TimeSource::GetDefault();
}

PlatTempDir::PlatTempDir()
{
    char pattern[] = "/tmp/plixplatXXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made)
        throw std::runtime_error("mkdtemp failed");
    mPath = std::string(made) + "/";
}

PlatTempDir::~PlatTempDir()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(mPath, ignored);
}

std::string PlatTempDir::MakeDir(const std::string& relative) const
{
    // This overload throws on failure, so a test stops rather than going on with a folder that is
    // not there.
    std::filesystem::create_directories(mPath + relative);
    std::string path = mPath + relative;
    if (path.back() != '/')
        path += '/';
    return path;
}

std::string PlatTempDir::WriteFile(const std::string& relative, const std::string& bytes) const
{
    std::string path = mPath + relative;
    // Parent folders are not created here; MakeDir makes them.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return path;
}

PlatEnv::PlatEnv(const char* name, const char* value) : mName(name)
{
    const char* old = std::getenv(name);
    // mHad tells an unset variable apart from one set to an empty string, so the destructor can
    // unset or restore exactly.
    mHad = old != nullptr;
    if (old)
        mOld = old;
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

PlatEnv::~PlatEnv()
{
    if (mHad)
        setenv(mName.c_str(), mOld.c_str(), 1);
    else
        unsetenv(mName.c_str());
}

void PlatResetRegistry()
{
    Plix::gRegRoot = nullptr;
    Plix::gRegFilePath.clear();
}

int PlatStoredNumber(const char* key, const char* name)
{
    uint32_t type = 0;
    int32_t value = -12345;
    uint32_t len = 4;
    // len is the buffer size in bytes, 4 for the int32 value.
    if (!Plix::PlixRegistryRead(key, name, &type, reinterpret_cast<uint8_t*>(&value), &len) ||
        type != Plix::REGTYPE_NUMBER)
        return -12345;
    return value;
}

bool PlatPushButton(bool down, int button, int x, int y)
{
    // Zeroing the whole event leaves every field not set below at 0.
    SDL_Event e = {};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.type = e.type;
    e.button.button = static_cast<Uint8>(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Uint16>(x);
    e.button.y = static_cast<Uint16>(y);
    // SDL_PushEvent answers 0 when the event is queued.
    return SDL_PushEvent(&e) == 0;
}

bool PlatPushMotion(int x, int y)
{
    SDL_Event e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Uint16>(x);
    e.motion.y = static_cast<Uint16>(y);
    return SDL_PushEvent(&e) == 0;
}

bool PlatPushKey(bool down, int sym, int mod, int unicode)
{
    SDL_Event e = {};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = static_cast<SDLKey>(sym);
    e.key.keysym.mod = static_cast<SDLMod>(mod);
    e.key.keysym.unicode = static_cast<Uint16>(unicode);
    return SDL_PushEvent(&e) == 0;
}

} // namespace PlixTest
