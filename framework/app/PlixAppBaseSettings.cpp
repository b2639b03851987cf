// The user's settings in the emulated registry, the command line, and the
// change to the resource folder.
#include <cstdlib>

#include "framework/app/MusicInterface.h"
#include "framework/app/PlixAppBase.h"
#include "framework/app/SoundManager.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Registry.h"

namespace Plix {

namespace {

// A volume is stored in hundredths. The small lift before truncating keeps a
// volume read as n / 100 at n when written back (0.29 x 100 is 28.999...).
int VolumeToSetting(double volume)
{
    return static_cast<int>(volume * 100.0 + 1e-9);
}

// Settings come from a file the user can edit: volumes stay within 0..1.
double SettingToVolume(int value)
{
    double volume = value / 100.0;
    if (volume < 0.0)
        return 0.0;
    return volume > 1.0 ? 1.0 : volume;
}

} // namespace

void PlixAppBase::ReadFromRegistry()
{
    mReadFromRegistry = true;
    mRegKey = GetString("RegistryKey", mRegKey);
    if (mRegKey.empty())
        return;

    int value = 0;
    if (RegistryReadInteger("MusicVolume", &value))
        mMusicVolume = SettingToVolume(value);
    if (RegistryReadInteger("SfxVolume", &value))
        mSfxVolume = SettingToVolume(value);
    // Only 0 or 1 is ever written: a larger count would need as many unmutes.
    if (RegistryReadInteger("Muted", &value))
        mMuteCount = value > 0 ? 1 : 0;
    if (RegistryReadInteger("ScreenMode", &value))
        mIsWindowed = value == 0;
    if (RegistryReadInteger("BlackBars", &value))
        mFullScreenBlackBars = value != 0;
    if (RegistryReadInteger("PreferredX", &value))
        mPreferredX = value;
    if (RegistryReadInteger("PreferredY", &value))
        mPreferredY = value;
    if (RegistryReadInteger("CustomCursors", &value)) {
        mCustomCursorsEnabled = value != 0;
        EnforceCursor();
    }
    if (RegistryReadInteger("WaitForVSync", &value))
        mWaitForVSync = value != 0;
    if (RegistryReadInteger("InProgress", &value))
        mLastShutdownWasGraceful = value == 0;

    if (!mIsScreenSaver) {
        // Marks the run as in progress; a clean end writes 0 again. The file
        // is written at once, since a run that does not end cleanly never
        // writes the registry.
        RegistryWriteInteger("InProgress", 1);
        RegistryFileClose();
    }
}

void PlixAppBase::WriteToRegistry()
{
    // Without a settings key there is nowhere to write.
    if (mRegKey.empty())
        return;
    RegistryWriteInteger("MusicVolume", VolumeToSetting(mMusicVolume));
    RegistryWriteInteger("SfxVolume", VolumeToSetting(mSfxVolume));
    RegistryWriteInteger("Muted", mMuteCount - mAutoMuteCount > 0 ? 1 : 0);
    RegistryWriteInteger("ScreenMode", mIsWindowed ? 0 : 1);
    RegistryWriteInteger("BlackBars", mFullScreenBlackBars ? 1 : 0);
    RegistryWriteInteger("PreferredX", mPreferredX);
    RegistryWriteInteger("PreferredY", mPreferredY);
    RegistryWriteInteger("CustomCursors", mCustomCursorsEnabled ? 1 : 0);
    RegistryWriteInteger("InProgress", 0);
    RegistryWriteInteger("WaitForVSync", mWaitForVSync ? 1 : 0);
}

void PlixAppBase::DoParseCmdLine()
{
    std::string cmdLine = mPlatform->GetCmdLine();
    size_t pos = 0;
    // The program's own name comes first, possibly quoted.
    if (!cmdLine.empty() && cmdLine[0] == '"') {
        size_t close = cmdLine.find('"', 1);
        if (close == std::string::npos) {
            mCmdLineParsed = true;
            return;
        }
        pos = close + 1;
    }
    size_t blank = cmdLine.find(' ', pos);
    if (blank != std::string::npos)
        ParseCmdLine(cmdLine.substr(blank + 1));
    mCmdLineParsed = true;
}

void PlixAppBase::ParseCmdLine(const std::string& cmdLine)
{
    std::string name;
    std::string value;
    bool inValue = false;
    bool inQuotes = false;
    for (size_t i = 0; i < cmdLine.size(); ++i) {
        char c = cmdLine[i];
        bool endOfParam = i + 1 == cmdLine.size();
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ' ' && !inQuotes) {
            endOfParam = true;
        } else if (c == '=') {
            inValue = true;
        } else if (inValue) {
            value += c;
        } else {
            name += c;
        }
        if (endOfParam && !name.empty()) {
            HandleCmdLineParam(name, value);
            name.clear();
            value.clear();
            inValue = false;
        }
    }
}

void PlixAppBase::HandleCmdLineParam(const std::string& name, const std::string& value)
{
    if (name == "-play") {
        mPlayingDemo = true;
        mRecordingDemo = false;
    } else if (name == "-playnum") {
        mPlayingDemo = true;
        mRecordingDemo = false;
        int num = std::atoi(value.c_str()) - 1;
        mDemoPlayNum = num < 0 ? 0 : num;
    } else if (name == "-record") {
        mRecordingDemo = true;
        mPlayingDemo = false;
    } else if (name == "-recnum") {
        mRecordingDemo = true;
        mPlayingDemo = false;
        int num = std::atoi(value.c_str()) - 1;
        mDemoRecNum = num < 0 ? 0 : num;
    } else if (name == "-demofile") {
        mDemoFileName = value;
        // A drive path ("c:...", "x:\...") or, on this platform, an absolute
        // path is taken as it is; any other name lies in the settings folder.
        bool absolute = (value.size() > 1 && (value[1] == ':' || (value.size() > 2 && value[2] == '\\'))) ||
                        (!value.empty() && value[0] == '/');
        if (!absolute)
            mDemoFileName = GetAppDataFolder() + value;
    } else if (name == "-crash") {
        // Accepted; nothing is made to crash.
    } else if (name == "-screensaver") {
        mIsScreenSaver = true;
    } else if (name == "-changedir") {
        mChangeDirTo = value;
    } else {
        // Ends the program with a failure status.
        Popup(GetString("INVALID_COMMANDLINE_PARAM", "Invalid command line parameter: ") + name, true);
    }
}

void PlixAppBase::DoChangeDir()
{
    if (mChangeDirDone)
        return;
    mChangeDirDone = true;
    if (ChangeDirHook(mChangeDirTo.c_str()))
        return;

    if (mChangeDirTo.empty()) {
        // A platform that did not look for the resource folder leaves the
        // working folder as it is.
        if (mResourceFoldersTried.empty())
            return;
    } else if (ChangeDir(mChangeDirTo)) {
        return;
    }

    std::string message = "The resource folder was not found. Places tried:\n";
    if (!mChangeDirTo.empty())
        message += "  " + mChangeDirTo + "\n";
    for (const std::string& place : mResourceFoldersTried) {
        if (place != mChangeDirTo)
            message += "  " + place + "\n";
    }
    message += "Name the folder with -changedir=<folder> or the environment variable FLIPWICK_RESOURCES.";
    Popup(message, true);
}

void PlixAppBase::DoInitAppDataFolder()
{
    mPlatform->DoInitAppDataFolder();
}

// ---- Volumes and mute ----

double PlixAppBase::GetMusicVolume()
{
    return mMusicVolume;
}

double PlixAppBase::GetSfxVolume()
{
    return mSfxVolume;
}

bool PlixAppBase::IsMuted()
{
    return mMuteCount > 0;
}

void PlixAppBase::SetMusicVolume(double volume)
{
    mMusicVolume = volume;
    if (mMusicInterface)
        mMusicInterface->SetVolume(IsMuted() ? 0.0 : volume);
}

void PlixAppBase::SetSfxVolume(double volume)
{
    mSfxVolume = volume;
    if (mSoundManager)
        mSoundManager->SetVolume(IsMuted() ? 0.0 : volume);
}

void PlixAppBase::Mute(bool autoMute)
{
    ++mMuteCount;
    if (autoMute)
        ++mAutoMuteCount;
    SetMusicVolume(mMusicVolume);
    SetSfxVolume(mSfxVolume);
    if (mMuteCount == 1 && mPauseMusicWhenMuted && mMusicInterface)
        mMusicInterface->PauseAllMusic();
}

void PlixAppBase::Unmute(bool autoMute)
{
    if (mMuteCount <= 0)
        return;
    --mMuteCount;
    if (autoMute)
        --mAutoMuteCount;
    SetMusicVolume(mMusicVolume);
    SetSfxVolume(mSfxVolume);
    if (mMuteCount == 0 && mPauseMusicWhenMuted && mMusicInterface)
        mMusicInterface->ResumeAllMusic();
}

} // namespace Plix
