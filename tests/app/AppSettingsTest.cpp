// Settings in the emulated registry, the command line and the change to the
// resource folder.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>

#include "framework/app/MusicInterface.h"
#include "framework/app/PlatformSDL.h"
#include "framework/app/SoundManager.h"
#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Registry.h"
#include "support/PlatformTestKit.h"

using namespace Plix;
using PlixTest::PlatEnv;
using PlixTest::PlatTempDir;

namespace {

// Relative settings key; the app stores its values under "SOFTWARE\\" plus this key.
const char* const kRegKey = "Zeptu\\Flipwick2";

// Test app that can capture parsed switches instead of acting on them, counts EnforceCursor calls
// and gives ChangeDirHook a set answer while logging its argument.
class SettingsApp : public PlixAppBase {
public:
    bool mRecordParams = false;
    std::vector<std::pair<std::string, std::string>> mParams;
    int mEnforceCursorCount = 0;
    bool mChangeDirHookAnswer = false;
    std::vector<std::string> mChangeDirHookArgs;

    void HandleCmdLineParam(const std::string& name, const std::string& value) override
    {
        // When capturing, the base handler is skipped, so no switch takes effect and an unknown
        // one does not end the process.
        if (mRecordParams)
            mParams.emplace_back(name, value);
        else
            PlixAppBase::HandleCmdLineParam(name, value);
    }
    void EnforceCursor() override { ++mEnforceCursorCount; }
    bool ChangeDirHook(const char* dir) override
    {
        mChangeDirHookArgs.push_back(dir);
        // An answer of true tells DoChangeDir that the hook has dealt with the folder change.
        return mChangeDirHookAnswer;
    }
};

// A platform whose command line is whatever the test sets.
class CmdLinePlatform : public Platform {
public:
    std::string mCmdLine;
    explicit CmdLinePlatform(PlixAppBase* app) : Platform(app) {}
    // Hands DoParseCmdLine exactly the string the test set, program name included.
    std::string GetCmdLine() override { return mCmdLine; }
};

typedef std::vector<std::pair<std::string, std::string>> Params;
typedef std::vector<std::string> Strings;

// ---- Command line ----

TEST(AppCmdLineTest, ParametersAreSplitAtBlanksOutsideQuotesWithValuesAfterTheEqualsSign)
{
    struct Case {
        const char* text;
        Params expected;
    };
    // A quoted value keeps its blanks, and a switch without "=" gets an empty value.
    const Case cases[] = {
        {"-demofile=\"my demo.dmo\" -play", {{"-demofile", "my demo.dmo"}, {"-play", ""}}},
        {"-a=1  -b", {{"-a", "1"}, {"-b", ""}}},
        {"\"-x=a=b\"", {{"-x", "ab"}}},
        {"-q\"uo te\"d=1", {{"-quo ted", "1"}}},
        {"-last=", {{"-last", ""}}},
        {"-changedir=/a/b", {{"-changedir", "/a/b"}}},
        {"", {}},
        {"    ", {}},
        {"x", {{"x", ""}}},
    };
    for (const Case& c : cases) {
        SettingsApp app;
        app.mRecordParams = true;
        app.ParseCmdLine(c.text);
        EXPECT_EQ(c.expected, app.mParams) << "[" << c.text << "]";
    }
}

TEST(AppCmdLineTest, TheProgramNameIsSkippedBeforeParsing)
{
    struct Case {
        const char* cmdLine;
        Params expected;
        bool parsed;
    };
    // The program name, quoted or not, is removed before the switches are parsed. An unclosed
    // quote swallows the rest of the line, so nothing is passed on, and mCmdLineParsed is set in
    // every case, even for an empty line.
    const Case cases[] = {
        {"\"/opt/my game/flip\" -play -record", {{"-play", ""}, {"-record", ""}}, true},
        {"/opt/flip -play", {{"-play", ""}}, true},
        {"\"/opt/flip\"", {}, true},
        {"\"/opt/unclosed -play", {}, true},
        {"", {}, true},
    };
    for (const Case& c : cases) {
        SettingsApp app;
        app.mRecordParams = true;
        CmdLinePlatform* platform = new CmdLinePlatform(&app);
        app.mPlatform.reset(platform);
        platform->mCmdLine = c.cmdLine;
        app.DoParseCmdLine();
        EXPECT_EQ(c.expected, app.mParams) << c.cmdLine;
        EXPECT_EQ(c.parsed, app.mCmdLineParsed);
    }
}

TEST(AppCmdLineTest, ProgramArgumentsReachTheSwitchesThroughThePlatform)
{
    // Arguments containing blanks, including the program path, each come back as a single switch
    // with its whole value.
    const char* argv[] = {"/opt/flip wick/flipwick2", "-demofile=a demo.dmo", "-play", "-changedir=/res"};
    SetCmdLineArgs(4, argv);
    SettingsApp app;
    app.mRecordParams = true;
    app.DoParseCmdLine();
    // Clears the global arguments so later tests do not see them.
    SetCmdLineArgs(0, nullptr);
    EXPECT_EQ((Params{{"-demofile", "a demo.dmo"}, {"-play", ""}, {"-changedir", "/res"}}), app.mParams);
}

TEST(AppCmdLineTest, EverySwitch)
{
    // Relative demo file names are made absolute under this folder, as the "x.dmo" case shows.
    SetAppDataFolder("/settings/");
    struct Case {
        Params params;
        bool playing;
        bool recording;
        int playNum;
        int recNum;
        const char* demoFile; // null: unchanged
        bool screenSaver;
        const char* changeDir; // null: unchanged
    };
    // The later of -play and -record wins. -playnum and -recnum count from 1 and are stored one
    // lower with a floor of 0, so 5 gives 4, -7 gives 0 and junk gives 0. Demo names holding a
    // colon, a backslash or a leading slash are kept as given; others, the empty one too, get the
    // folder prefix. -crash leaves every checked field alone.
    const Case cases[] = {
        {{{"-play", ""}}, true, false, -1, -1, nullptr, false, nullptr},
        {{{"-record", ""}}, false, true, -1, -1, nullptr, false, nullptr},
        {{{"-record", ""}, {"-play", ""}}, true, false, -1, -1, nullptr, false, nullptr},
        {{{"-play", ""}, {"-record", ""}}, false, true, -1, -1, nullptr, false, nullptr},
        {{{"-playnum", "0"}}, true, false, 0, -1, nullptr, false, nullptr},
        {{{"-playnum", "1"}}, true, false, 0, -1, nullptr, false, nullptr},
        {{{"-playnum", "5"}}, true, false, 4, -1, nullptr, false, nullptr},
        {{{"-playnum", "junk"}}, true, false, 0, -1, nullptr, false, nullptr},
        {{{"-recnum", "3"}}, false, true, -1, 2, nullptr, false, nullptr},
        {{{"-recnum", "-7"}}, false, true, -1, 0, nullptr, false, nullptr},
        {{{"-demofile", "x.dmo"}}, false, false, -1, -1, "/settings/x.dmo", false, nullptr},
        {{{"-demofile", "c:x.dmo"}}, false, false, -1, -1, "c:x.dmo", false, nullptr},
        {{{"-demofile", "ab\\x.dmo"}}, false, false, -1, -1, "ab\\x.dmo", false, nullptr},
        {{{"-demofile", "/tmp/x.dmo"}}, false, false, -1, -1, "/tmp/x.dmo", false, nullptr},
        {{{"-demofile", "c"}}, false, false, -1, -1, "/settings/c", false, nullptr},
        {{{"-demofile", ""}}, false, false, -1, -1, "/settings/", false, nullptr},
        {{{"-screensaver", ""}}, false, false, -1, -1, nullptr, true, nullptr},
        {{{"-changedir", "/games/res"}}, false, false, -1, -1, nullptr, false, "/games/res"},
        {{{"-crash", ""}}, false, false, -1, -1, nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        SettingsApp app;
        // The app's own starting values, against which the cases marked "unchanged" are compared.
        const std::string demoFile = app.mDemoFileName;
        const std::string changeDir = app.mChangeDirTo;
        for (const auto& p : c.params)
            app.HandleCmdLineParam(p.first, p.second);
        // Every case has at least one switch, so params[0] always exists.
        std::string what = c.params[0].first + "=" + c.params[0].second;
        EXPECT_EQ(c.playing, app.mPlayingDemo) << what;
        EXPECT_EQ(c.recording, app.mRecordingDemo) << what;
        EXPECT_EQ(c.playNum, app.mDemoPlayNum) << what;
        EXPECT_EQ(c.recNum, app.mDemoRecNum) << what;
        EXPECT_EQ(c.demoFile ? std::string(c.demoFile) : demoFile, app.mDemoFileName) << what;
        EXPECT_EQ(c.screenSaver, app.mIsScreenSaver) << what;
        EXPECT_EQ(c.changeDir ? std::string(c.changeDir) : changeDir, app.mChangeDirTo) << what;
    }
    SetAppDataFolder("");
}

void ParseWithRenamedMessage()
{
    SettingsApp app;
    // Replaces the message text; the reported line is this text followed by the switch name,
    // without its value.
    app.SetString("INVALID_COMMANDLINE_PARAM", L"Unknown switch: ");
    const char* argv[] = {"flip", "-play", "-nosuch=3"};
    SetCmdLineArgs(3, argv);
    app.DoParseCmdLine();
}

TEST(AppCmdLineDeathTest, AnUnknownSwitchIsReportedAndEndsTheProgramWithAFailure)
{
    // The threadsafe style starts each death test in a newly launched process instead of a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // DISPLAY is unset while this object lives, so the child processes start without an X display.
    PlatEnv noDisplay("DISPLAY", nullptr);
    EXPECT_EXIT(
        {
            SettingsApp app;
            app.HandleCmdLineParam("-bogus", "1");
        },
        ::testing::ExitedWithCode(1), "Invalid command line parameter: -bogus");
    // Switch names are compared exactly.
    EXPECT_EXIT(
        {
            SettingsApp app;
            app.HandleCmdLineParam("-PLAY", "");
        },
        ::testing::ExitedWithCode(1), "Invalid command line parameter: -PLAY");
    // The text comes from the string property when there is one.
    EXPECT_EXIT(ParseWithRenamedMessage(), ::testing::ExitedWithCode(1), "Unknown switch: -nosuch");
}

// ---- Settings ----

class AppRegistrySettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlixTest::PlatResetRegistry();
        // Every test gets a registry file of its own in a fresh temporary folder.
        mFile = mDir.Path() + "registry.bin";
        RegistryFileOpen(mFile);
    }
    void TearDown() override { PlixTest::PlatResetRegistry(); }

    // Writes the registry file and loads it again, as the next start does.
    void Restart()
    {
        // Closing writes the registry file; resetting empties the registry in memory; opening
        // reloads it from the file.
        ASSERT_TRUE(RegistryFileClose());
        PlixTest::PlatResetRegistry();
        RegistryFileOpen(mFile);
    }
    std::unique_ptr<SettingsApp> NewApp()
    {
        std::unique_ptr<SettingsApp> app(new SettingsApp());
        app->mRegKey = kRegKey;
        return app;
    }
    static int Stored(PlixAppBase& app, const char* name)
    {
        // The odd starting value makes a failed read stand out in the comparison, besides the
        // EXPECT on the read's result.
        int value = -12345;
        EXPECT_TRUE(app.RegistryReadInteger(name, &value)) << name;
        return value;
    }

    PlatTempDir mDir;
    std::string mFile;
};

TEST_F(AppRegistrySettingsTest, SettingsAreWrittenAsNumbersAndReadBack)
{
    std::unique_ptr<SettingsApp> app = NewApp();
    // Volumes are stored as whole hundredths: 0.857 is kept as 85 and 0.29 as 29.
    app->mMusicVolume = 0.857;
    app->mSfxVolume = 0.29;
    // Not windowed is stored as ScreenMode 1.
    app->mIsWindowed = false;
    app->mFullScreenBlackBars = false;
    app->mPreferredX = 120;
    app->mPreferredY = -3;
    app->mCustomCursorsEnabled = true;
    app->mWaitForVSync = true;
    app->WriteToRegistry();

    EXPECT_EQ(85, Stored(*app, "MusicVolume"));
    EXPECT_EQ(29, Stored(*app, "SfxVolume"));
    EXPECT_EQ(0, Stored(*app, "Muted"));
    EXPECT_EQ(1, Stored(*app, "ScreenMode"));
    EXPECT_EQ(0, Stored(*app, "BlackBars"));
    EXPECT_EQ(120, Stored(*app, "PreferredX"));
    EXPECT_EQ(-3, Stored(*app, "PreferredY"));
    EXPECT_EQ(1, Stored(*app, "CustomCursors"));
    // A clean write leaves the in-progress mark at 0.
    EXPECT_EQ(0, Stored(*app, "InProgress"));
    EXPECT_EQ(1, Stored(*app, "WaitForVSync"));
    // Stored under "SOFTWARE\\" and the key.
    uint32_t type = 0;
    uint8_t data[4];
    uint32_t len = 4;
    // The value is stored under the full path and has number type.
    EXPECT_TRUE(PlixRegistryRead("SOFTWARE\\Zeptu\\Flipwick2", "MusicVolume", &type, data, &len));
    EXPECT_EQ(REGTYPE_NUMBER, type);

    Restart();
    std::unique_ptr<SettingsApp> next = NewApp();
    next->ReadFromRegistry();
    EXPECT_TRUE(next->mReadFromRegistry);
    // The 0.007 lost when storing stays lost after the round trip.
    EXPECT_DOUBLE_EQ(0.85, next->mMusicVolume);
    EXPECT_DOUBLE_EQ(0.29, next->mSfxVolume);
    EXPECT_EQ(0, next->mMuteCount);
    EXPECT_FALSE(next->mIsWindowed);
    EXPECT_FALSE(next->mFullScreenBlackBars);
    EXPECT_EQ(120, next->mPreferredX);
    EXPECT_EQ(-3, next->mPreferredY);
    EXPECT_TRUE(next->mCustomCursorsEnabled);
    // Reading the custom-cursor setting calls EnforceCursor exactly once.
    EXPECT_EQ(1, next->mEnforceCursorCount) << "the cursor follows the setting";
    EXPECT_TRUE(next->mWaitForVSync);
    // The earlier WriteToRegistry cleared the in-progress mark, so the previous run counts as
    // graceful.
    EXPECT_TRUE(next->mLastShutdownWasGraceful);

    // Written back unchanged.
    next->WriteToRegistry();
    EXPECT_EQ(85, Stored(*next, "MusicVolume"));
    EXPECT_EQ(29, Stored(*next, "SfxVolume"));
}

// A string where a number is expected is ignored, out-of-range volumes are clamped (250 to 1.0),
// and any nonzero "Muted" or "BlackBars" counts as set. Values that are absent keep the defaults
// checked below.
TEST_F(AppRegistrySettingsTest, MissingOrMistypedOrOutOfRangeValues)
{
    std::unique_ptr<SettingsApp> writer = NewApp();
    ASSERT_TRUE(writer->RegistryWriteString("MusicVolume", "50"));
    ASSERT_TRUE(writer->RegistryWriteInteger("SfxVolume", 250));
    ASSERT_TRUE(writer->RegistryWriteInteger("Muted", 5));
    ASSERT_TRUE(writer->RegistryWriteInteger("BlackBars", 7));

    std::unique_ptr<SettingsApp> app = NewApp();
    app->ReadFromRegistry();
    EXPECT_DOUBLE_EQ(0.85, app->mMusicVolume) << "a string is not a number setting";
    EXPECT_DOUBLE_EQ(1.0, app->mSfxVolume);
    EXPECT_EQ(1, app->mMuteCount);
    EXPECT_TRUE(app->mFullScreenBlackBars);
    EXPECT_TRUE(app->mIsWindowed);
    EXPECT_EQ(-1, app->mPreferredX);
    EXPECT_EQ(-1, app->mPreferredY);
    EXPECT_FALSE(app->mCustomCursorsEnabled);
    EXPECT_EQ(0, app->mEnforceCursorCount);
    EXPECT_FALSE(app->mWaitForVSync);

    // A negative volume is clamped the other way, to 0.0.
    ASSERT_TRUE(writer->RegistryWriteInteger("SfxVolume", -40));
    std::unique_ptr<SettingsApp> again = NewApp();
    again->ReadFromRegistry();
    EXPECT_DOUBLE_EQ(0.0, again->mSfxVolume);
}

TEST_F(AppRegistrySettingsTest, OnlyMutesTheUserAskedForAreStored)
{
    std::unique_ptr<SettingsApp> app = NewApp();
    // A mute with true counts as automatic and is left out of the stored "Muted" value.
    app->Mute(true); // automatic, e.g. the focus was lost
    app->WriteToRegistry();
    EXPECT_EQ(0, Stored(*app, "Muted"));
    // The user's mute is stored as 1 even though two mutes are now active.
    app->Mute(false);
    app->WriteToRegistry();
    EXPECT_EQ(1, Stored(*app, "Muted"));

    Restart();
    std::unique_ptr<SettingsApp> next = NewApp();
    next->ReadFromRegistry();
    // After a restart the stored user mute comes back as one mute.
    EXPECT_EQ(1, next->mMuteCount);
}

TEST_F(AppRegistrySettingsTest, ARunThatDoesNotEndCleanlyIsNoticedAtTheNextStart)
{
    std::unique_ptr<SettingsApp> app = NewApp();
    // Reading the settings writes the in-progress mark to the file at once, without any close.
    app->ReadFromRegistry();
    EXPECT_TRUE(app->mLastShutdownWasGraceful);
    // The run ends without writing anything more (a crash): the file already
    // holds the mark, as the next start reads it.
    PlixTest::PlatResetRegistry();
    RegistryFileOpen(mFile);
    std::unique_ptr<SettingsApp> next = NewApp();
    next->ReadFromRegistry();
    // The next start finds the mark and reports the previous run as ended badly.
    EXPECT_FALSE(next->mLastShutdownWasGraceful);

    // A clean end clears the mark.
    next->WriteToRegistry();
    Restart();
    std::unique_ptr<SettingsApp> third = NewApp();
    // A screen saver run neither sets the in-progress mark nor is reported as a bad end.
    third->mIsScreenSaver = true;
    third->ReadFromRegistry();
    EXPECT_TRUE(third->mLastShutdownWasGraceful);
    EXPECT_EQ(0, Stored(*third, "InProgress")) << "a screen saver does not mark the run";
}

TEST_F(AppRegistrySettingsTest, WithoutAKeyNothingIsReadOrWrittenAndThePropertyOverridesTheKey)
{
    std::unique_ptr<SettingsApp> writer = NewApp();
    ASSERT_TRUE(writer->RegistryWriteInteger("MusicVolume", 10));
    // The four bytes hold the number 20, which the overriding key below reads as 0.20.
    ASSERT_TRUE(PlixRegistryWrite("SOFTWARE\\Other\\Key", "MusicVolume", REGTYPE_NUMBER,
                                  reinterpret_cast<const uint8_t*>("\x14\0\0\0"), 4));

    // With no key the app reads nothing and keeps its 0.85 default, yet still records that it read
    // the registry; its write leaves the stored 10 untouched.
    SettingsApp keyless;
    keyless.ReadFromRegistry();
    EXPECT_TRUE(keyless.mReadFromRegistry);
    EXPECT_DOUBLE_EQ(0.85, keyless.mMusicVolume);
    keyless.mMusicVolume = 0.5;
    keyless.WriteToRegistry();
    EXPECT_EQ(10, Stored(*writer, "MusicVolume"));

    std::unique_ptr<SettingsApp> overridden = NewApp();
    // The "RegistryKey" string replaces mRegKey when the settings are read, so the values come
    // from SOFTWARE\Other\Key.
    overridden->SetString("RegistryKey", L"Other\\Key");
    overridden->ReadFromRegistry();
    EXPECT_EQ("Other\\Key", overridden->mRegKey);
    EXPECT_DOUBLE_EQ(0.20, overridden->mMusicVolume);
}

TEST_F(AppRegistrySettingsTest, ADamagedRegistryFileStartsEmptyAndIsWrittenAfresh)
{
    PlixTest::PlatResetRegistry();
    // A file the registry cannot load is treated as empty, so every setting keeps its default.
    mDir.WriteFile("registry.bin", std::string("\x01\0\0\0\x03\xff\xff\xff\x7f garbage", 18));
    RegistryFileOpen(mFile);

    std::unique_ptr<SettingsApp> app = NewApp();
    app->ReadFromRegistry();
    EXPECT_DOUBLE_EQ(0.85, app->mMusicVolume);
    EXPECT_TRUE(app->mIsWindowed);
    EXPECT_TRUE(app->mLastShutdownWasGraceful);

    // The in-progress mark replaced the damaged file with a sound one.
    PlixTest::PlatResetRegistry();
    // Reopening without a close shows the in-progress mark already written into a new file that
    // loads.
    RegistryFileOpen(mFile);
    EXPECT_EQ(1, Stored(*app, "InProgress"));
}

// ---- Working folder ----

class AppChangeDirTest : public ::testing::Test {
protected:
    // Changing folder affects the whole process, so the old working folder is put back after each
    // test.
    void SetUp() override { mOldCwd = GetCurDir(); }
    void TearDown() override { ChangeDir(mOldCwd); }
    std::string mOldCwd;
    PlatTempDir mDir;
};

TEST_F(AppChangeDirTest, TheTargetBecomesTheWorkingFolderOnce)
{
    const std::string res = mDir.MakeDir("res");
    const std::string other = mDir.MakeDir("other");
    SettingsApp app;
    app.mChangeDirTo = res;
    app.DoChangeDir();
    // Trailing slashes are removed because either path may end in one.
    EXPECT_EQ(RemoveTrailingSlash(res), RemoveTrailingSlash(GetCurDir()));
    EXPECT_TRUE(app.mChangeDirDone);
    app.mChangeDirTo = other;
    // Once mChangeDirDone is set, a new target is ignored and the hook is not called again.
    app.DoChangeDir();
    EXPECT_EQ(RemoveTrailingSlash(res), RemoveTrailingSlash(GetCurDir()));
    EXPECT_EQ(std::vector<std::string>{res}, app.mChangeDirHookArgs);
}

TEST_F(AppChangeDirTest, AHookThatTakesTheChangeOrANonSearchingPlatformLeaveTheFolder)
{
    const std::string cwd = GetCurDir();
    SettingsApp hooked;
    // A hook that answers true takes over, so even a folder that does not exist causes no change
    // and no exit.
    hooked.mChangeDirHookAnswer = true;
    hooked.mChangeDirTo = "/no/such/folder";
    hooked.DoChangeDir();
    EXPECT_EQ(cwd, GetCurDir());

    SettingsApp nothing;
    // With no target and no folders tried, DoChangeDir changes nothing and the program continues.
    nothing.mChangeDirTo.clear();
    nothing.mResourceFoldersTried.clear();
    nothing.DoChangeDir();
    EXPECT_EQ(cwd, GetCurDir());
}

void ChangeDirWithNothingFound()
{
    SettingsApp app;
    app.mChangeDirTo.clear();
    // The folders tried are listed in the exit message in this order.
    app.mResourceFoldersTried.push_back("/first/place/");
    app.mResourceFoldersTried.push_back("/second/place/");
    app.DoChangeDir();
}

TEST_F(AppChangeDirTest, NoResourceFolderEndsTheProgramNamingThePlacesTried)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PlatEnv noDisplay("DISPLAY", nullptr);
    // The message spans several lines, so (.|\n)* lets the pattern cross line breaks.
    EXPECT_EXIT(ChangeDirWithNothingFound(), ::testing::ExitedWithCode(1),
                "resource folder was not found(.|\n)*/first/place/(.|\n)*/second/place/");
    // A "-changedir=" folder that does not exist is named too.
    EXPECT_EXIT(
        {
            SettingsApp app;
            app.HandleCmdLineParam("-changedir", "/no/such/res");
            app.mResourceFoldersTried.assign(1, "/searched/");
            app.DoChangeDir();
        },
        ::testing::ExitedWithCode(1), "/no/such/res(.|\n)*/searched/");
}


// ---- Volumes and mute ----

class RecordingMusic : public MusicInterface {
public:
    std::vector<std::string>* mLog;
    explicit RecordingMusic(std::vector<std::string>* log) : mLog(log) {}
    // The volume is logged as whole hundredths, so 0.4 appears as "music 40".
    void SetVolume(double volume) override { mLog->push_back("music " + std::to_string(int(volume * 100))); }
    void PauseAllMusic() override { mLog->push_back("pause"); }
    void ResumeAllMusic() override { mLog->push_back("resume"); }
};

class RecordingSounds : public SoundManager {
public:
    std::vector<std::string>* mLog;
    explicit RecordingSounds(std::vector<std::string>* log) : mLog(log) {}
    void SetVolume(double volume) override { mLog->push_back("sfx " + std::to_string(int(volume * 100))); }
};

class AppVolumeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mApp.mMusicInterface.reset(new RecordingMusic(&mLog));
        mApp.mSoundManager.reset(new RecordingSounds(&mLog));
        // Starting volumes 0.5 and 0.25 are what an unmute restores in the pause test, logged as
        // 50 and 25.
        mApp.mMusicVolume = 0.5;
        mApp.mSfxVolume = 0.25;
    }
    void TearDown() override
    {
        mApp.mMusicInterface.reset();
        mApp.mSoundManager.reset();
    }
    std::vector<std::string> mLog;
    SettingsApp mApp;
};

TEST_F(AppVolumeTest, VolumesReachTheServicesUnlessMuted)
{
    // Unmuted, each new volume goes straight to its service.
    mApp.SetMusicVolume(0.4);
    mApp.SetSfxVolume(0.7);
    EXPECT_EQ((Strings{"music 40", "sfx 70"}), mLog);
    EXPECT_DOUBLE_EQ(0.4, mApp.GetMusicVolume());
    EXPECT_DOUBLE_EQ(0.7, mApp.GetSfxVolume());

    mLog.clear();
    // A mute sends 0 to both services.
    mApp.Mute(false);
    EXPECT_TRUE(mApp.IsMuted());
    EXPECT_EQ((Strings{"music 0", "sfx 0"}), mLog);
    mLog.clear();
    // While muted the music service is sent 0 again, but the new 0.9 is kept for the unmute.
    mApp.SetMusicVolume(0.9);
    EXPECT_EQ(Strings{"music 0"}, mLog) << "kept, not applied, while muted";
    EXPECT_DOUBLE_EQ(0.9, mApp.GetMusicVolume());

    mLog.clear();
    // Unmuting sends the kept volumes, 0.9 and 0.7.
    mApp.Unmute(false);
    EXPECT_FALSE(mApp.IsMuted());
    EXPECT_EQ((Strings{"music 90", "sfx 70"}), mLog);
    mLog.clear();
    // A second unmute finds no mute to undo, and the count stays at 0.
    mApp.Unmute(false);
    EXPECT_TRUE(mLog.empty()) << "not muted: nothing to undo";
    EXPECT_EQ(0, mApp.mMuteCount);
}

TEST_F(AppVolumeTest, MusicPausesAtTheFirstMuteAndResumesAtTheLastUnmuteWhenAsked)
{
    mApp.Mute(true);
    mApp.Unmute(true);
    // Without mPauseMusicWhenMuted the music is never paused, only set to 0 and back.
    EXPECT_EQ((Strings{"music 0", "sfx 0", "music 50", "sfx 25"}), mLog) << "no pausing unless asked";

    mApp.mPauseMusicWhenMuted = true;
    mLog.clear();
    mApp.Mute(true);
    mApp.Mute(false);
    // The first mute zeroes the volumes and then pauses; the second zeroes them again without a
    // second pause. Only the mute with true adds to mAutoMuteCount.
    EXPECT_EQ((Strings{"music 0", "sfx 0", "pause", "music 0", "sfx 0"}), mLog);
    EXPECT_EQ(2, mApp.mMuteCount);
    EXPECT_EQ(1, mApp.mAutoMuteCount);
    mLog.clear();
    mApp.Unmute(true);
    mApp.Unmute(false);
    // The first unmute still leaves one mute active, so the volumes stay 0; the last one restores
    // 50 and 25 and then resumes the music.
    EXPECT_EQ((Strings{"music 0", "sfx 0", "music 50", "sfx 25", "resume"}), mLog);
    EXPECT_EQ(0, mApp.mAutoMuteCount);
}

} // namespace
