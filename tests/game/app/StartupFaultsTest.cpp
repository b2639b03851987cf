// The game itself started the way a player starts it, where the start-up
// meets a fault: no audio device (the game plays silently, with one line
// saying so), a damaged picture or sound of the loading thread (the error is
// shown, then a clean exit with a failure status), the resource folder named
// by "-changedir=" (the window has its title and typed keys reach the game),
// damaged players' files (kept aside, said on standard error and to the
// player over the main menu, the players' other files left alone)
// and no display at all (said so, and a failure status).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/Common.h"
#include "framework/foundation/Registry.h"
#include "framework/graphics/ImageLib.h"
#include "game/screens/CreditsScreen.h"
#include "support/ChildProcessKit.h"
#include "support/XInputKit.h"
#include "support/XvfbAppKit.h"

using namespace Plix;
using namespace PlixTest;

namespace {

namespace fs = std::filesystem;

#ifdef FLIPWICK_EXECUTABLE
const char* const kExecutable = FLIPWICK_EXECUTABLE;
#else
const char* const kExecutable = "";
#endif

const char* const kTitle = "Flipwick 2";

// Points left of every button where the main menu shows its background.
constexpr int kProbeX = 5;
constexpr int kProbeY = 300;
constexpr int kTopProbeY = 5;
// The main menu's quit button and the quit question's yes button.
constexpr int kQuitX = 405;
constexpr int kQuitY = 270 + 40 * 6 + 16;
constexpr int kQuitYesX = 297;
constexpr int kQuitYesY = 245;

// The game's start-up may take long on a slow machine under the sanitizers.
constexpr int kStartMs = 90000;
// The longest waits for what a click leads to, and for a dialog or the main
// menu's intro to come to rest: generous for a slow, loaded machine; a quick
// one goes on at once.
constexpr int kChangeMs = 15000;
constexpr int kSettleMs = 20000;

// A point where the notice about the players' files covers the main menu's
// background (the wall beside the menu board), and a point of its OK button
// whatever its text (two or three lines: the button's top lies 241 or 254
// pixels down, its bottom 277 or 290).
constexpr int kNoticeProbeX = 180;
constexpr int kNoticeProbeY = 230;
constexpr int kNoticeOkX = 400;
constexpr int kNoticeOkY = 265;
// The notice's cream panel (the menu behind it is dimmed while it is up).
constexpr int kNoticePanel = 0xFBF1DC;

void Sleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The lines of the text that hold the word, in any letter case.
std::vector<std::string> LinesWith(const std::string& text, const std::string& word)
{
    auto lower = [](std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (lower(line).find(lower(word)) != std::string::npos)
            lines.push_back(line);
    return lines;
}

// The first picture and the first sound file of the manifest's loading-thread
// group, as paths in the resource folder.
void LoadingThreadFiles(std::string* image, std::string* sound)
{
    const std::string manifest = ReadTextFile(std::string(FLIPWICK_RESOURCE_DIR) + "/properties/resources.xml");
    const size_t start = manifest.find("<Resources id=\"LoadingThread\"");
    const size_t end = manifest.find("</Resources>", start);
    std::istringstream group(manifest.substr(start, end - start));
    std::string folder;
    std::string line;
    auto attribute = [](const std::string& text, const std::string& name) {
        const size_t at = text.find(name + "=\"");
        if (at == std::string::npos)
            return std::string();
        const size_t from = at + name.size() + 2;
        return text.substr(from, text.find('"', from) - from);
    };
    while (std::getline(group, line)) {
        if (line.find("<SetDefaults") != std::string::npos)
            folder = attribute(line, "path");
        else if (line.find("<Image ") != std::string::npos && image->empty())
            *image = folder + "/" + attribute(line, "path");
        else if (line.find("<Sound ") != std::string::npos && sound->empty())
            *sound = folder + "/" + attribute(line, "path") + ".wav";
    }
}

// The built resource folder as links, but for the files given, which are
// copied so that the test may change them; with the debug keys on.
std::string LinkedResources(const std::string& toPath, const std::vector<std::string>& ownFiles)
{
    const fs::path from = FLIPWICK_RESOURCE_DIR;
    const fs::path to = toPath;
    std::vector<std::string> own = ownFiles;
    own.push_back("properties/params.xml");
    // Every folder on the way to an own file is made; the rest is linked.
    std::function<void(const fs::path&)> link = [&](const fs::path& relative) {
        fs::create_directories(to / relative);
        for (const fs::directory_entry& entry : fs::directory_iterator(from / relative)) {
            const fs::path item = relative / entry.path().filename();
            bool holdsOwn = false;
            bool isOwn = false;
            for (const std::string& file : own) {
                isOwn = isOwn || item == fs::path(file);
                holdsOwn = holdsOwn || file.compare(0, item.string().size() + 1, item.string() + "/") == 0;
            }
            if (isOwn)
                fs::copy_file(entry.path(), to / item);
            else if (holdsOwn)
                link(item);
            else
                fs::create_symlink(entry.path(), to / item);
        }
    };
    link("");
    std::string params = ReadTextFile((to / "properties/params.xml").string());
    for (const char* key : {"Cheat", "DebugOn"}) {
        const std::string off = std::string("<Boolean id=\"") + key + "\">false</Boolean>";
        const size_t at = params.find(off);
        if (at != std::string::npos)
            params.replace(at, off.size(), std::string("<Boolean id=\"") + key + "\">true</Boolean>");
    }
    std::ofstream((to / "properties/params.xml").string(), std::ios::trunc) << params;
    return to.string();
}

// The game started by the test, with a settings folder of its own, the
// sound on the dummy driver unless a test says otherwise, and message boxes
// left to standard error (no program on the path shows them).
class GameStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!*kExecutable || !fs::exists(kExecutable))
            GTEST_SKIP() << "the game is not built";
        if (!fs::exists(std::string(FLIPWICK_RESOURCE_DIR) + "/properties/params.xml"))
            GTEST_SKIP() << "the resource folder has no properties/params.xml yet";
        mSettings = mDir.Path() + "xdg/Zeptu/Flipwick2/";
        mLogPath = mDir.Path() + "game.log";
        mEnv.emplace_back(new PlatEnv("XDG_DATA_HOME", (mDir.Path() + "xdg").c_str()));
        mEnv.emplace_back(new PlatEnv("SDL_AUDIODRIVER", "dummy"));
        mEnv.emplace_back(new PlatEnv("PATH", mDir.MakeDir("bin").c_str()));
        mEnv.emplace_back(new PlatEnv("FLIPWICK_RESOURCES", FLIPWICK_RESOURCE_DIR));
        // The X and SDL client libraries keep allocations for the life of
        // the process; a sanitized game must not fail its exit over them.
        const std::string suppressions = mDir.WriteFile("lsan.supp", kXClientLeakSuppressions);
        mEnv.emplace_back(new PlatEnv("LSAN_OPTIONS", ("suppressions=" + suppressions).c_str()));
    }

    void TearDown() override
    {
        // Put back in the reverse order: a variable set twice gets its first value.
        while (!mEnv.empty())
            mEnv.pop_back();
    }

    std::string Log() const { return ReadTextFile(mLogPath); }

    PlatTempDir mDir;
    std::vector<std::unique_ptr<PlatEnv>> mEnv;
    std::string mSettings;
    std::string mLogPath;
    ChildProcess mGame;
};

// The game on an X server of the test's own.
class XvfbGameStartTest : public GameStartTest {
protected:
    void SetUp() override
    {
        // The server first: the game's path holds no programs.
        std::string why;
        if (!mServer.Start(why))
            GTEST_SKIP() << "no X server: " << why;
        GameStartTest::SetUp();
        if (IsSkipped())
            return;
        mEnv.emplace_back(new PlatEnv("DISPLAY", mServer.Display().c_str()));
        mEnv.emplace_back(new PlatEnv("SDL_VIDEODRIVER", "x11"));
        mEnv.emplace_back(new PlatEnv("LIBGL_ALWAYS_SOFTWARE", "1"));
        // Software drawing, so that the screen can be read back.
        PlatResetRegistry();
        RegistryFileOpen(mSettings + "registry.bin");
        const int32_t zero = 0;
        ASSERT_TRUE(PlixRegistryWrite("SOFTWARE\\Zeptu\\Flipwick2", "Is3D", REGTYPE_NUMBER,
                                      reinterpret_cast<const uint8_t*>(&zero), 4) &&
                    RegistryFileClose());
        PlatResetRegistry();
        ASSERT_TRUE(mDriver.Open(mServer.Display()));
        std::unique_ptr<ImageLib::Image> menu(
            ImageLib::GetPNGImage(std::string(FLIPWICK_RESOURCE_DIR) + "/images/mm_background.png"));
        ASSERT_TRUE(menu) << "the main menu's background";
        mMenuColor = static_cast<int>(menu->mBits[kProbeY * menu->mWidth + kProbeX] & 0xFFFFFFu);
        mMenuTop = static_cast<int>(menu->mBits[kTopProbeY * menu->mWidth + kProbeX] & 0xFFFFFFu);
    }

    bool Start(const std::vector<std::string>& args) { return mGame.Start(kExecutable, args, mLogPath); }

    // The game's window by its title, while the game runs.
    bool WaitForWindow(int timeoutMs)
    {
        for (int waited = 0; waited <= timeoutMs; waited += 50) {
            if (mDriver.FindWindow(kTitle))
                return true;
            if (!mGame.Running())
                return false;
            Sleep(50);
        }
        return false;
    }

    bool AtMainMenu()
    {
        return CloseColor(mMenuColor, mDriver.Pixel(kProbeX, kProbeY)) &&
               CloseColor(mMenuTop, mDriver.Pixel(kProbeX, kTopProbeY));
    }

    bool WaitForMainMenu(int timeoutMs)
    {
        for (int waited = 0; waited <= timeoutMs; waited += 50) {
            if (AtMainMenu())
                return true;
            if (!mGame.Running())
                return false;
            Sleep(50);
        }
        return false;
    }

    // The main menu's board with its buttons, clear of the blinking lights
    // and the flags over the background: it rests once the intro has dropped
    // it into place.
    bool SettleMenu() { return mDriver.WaitForStill(237, 148, 573, 600, kSettleMs); }

    // A dialog in the middle of the main menu (a notice, the quit question)
    // shows its panel beside the menu's board.
    bool DialogShows() { return CloseColor(kNoticePanel, mDriver.Pixel(kNoticeProbeX, kNoticeProbeY)); }

    // Starts the game, waits for its window and main menu after its intro.
    void StartToMainMenu(const std::vector<std::string>& args)
    {
        ASSERT_TRUE(Start(args));
        ASSERT_TRUE(WaitForWindow(kStartMs)) << "no window titled \"" << kTitle << "\"; " << Log();
        ASSERT_TRUE(WaitForMainMenu(kStartMs)) << "no main menu; " << Log();
        EXPECT_TRUE(SettleMenu()) << "the main menu's intro did not end";
    }

    // Starts the game and waits for a notice about the players' files over
    // its main menu.
    void StartToNotice()
    {
        ASSERT_TRUE(Start({}));
        ASSERT_TRUE(WaitForWindow(kStartMs)) << "no window titled \"" << kTitle << "\"; " << Log();
        bool shown = false;
        WaitUntil(
            [&] {
                shown = DialogShows();
                return shown || !mGame.Running();
            },
            kStartMs, 50);
        ASSERT_TRUE(shown) << "no notice over the main menu; " << Log();
        // The notice scrolls on; the menu's lights rest under it.
        EXPECT_TRUE(mDriver.WaitForStill(0, 0, 800, 600, kSettleMs)) << "the notice kept moving";
    }

    // Quits through the main menu's quit question; the exit status.
    int QuitFromMainMenu()
    {
        mDriver.Click(kQuitX, kQuitY);
        EXPECT_TRUE(WaitUntil([&] { return DialogShows(); }, kChangeMs)) << "no quit question; " << Log();
        EXPECT_TRUE(mDriver.WaitForStill(0, 0, 800, 600, kSettleMs)) << "the quit question kept moving";
        mDriver.Click(kQuitYesX, kQuitYesY);
        return mGame.WaitExit(30000);
    }

    // The notice's OK, then the main menu after its intro, and quit.
    void CloseNoticeAndQuit()
    {
        mDriver.Click(kNoticeOkX, kNoticeOkY);
        EXPECT_TRUE(WaitForMainMenu(kChangeMs)) << "the notice stayed after its OK";
        EXPECT_TRUE(SettleMenu()) << "the main menu's intro did not end";
        EXPECT_EQ(0, QuitFromMainMenu()) << Log();
    }

    void SaveShot(const std::string& name)
    {
        int width = 0;
        int height = 0;
        const std::vector<uint32_t> frame = mDriver.Capture(&width, &height);
        SaveFrame(frame, width, height, name);
    }

    XvfbServer mServer;
    XWindowDriver mDriver;
    int mMenuColor = 0;
    int mMenuTop = 0;
};

// ---- No audio device ----

TEST_F(XvfbGameStartTest, WithoutAnAudioDeviceTheGamePlaysSilently)
{
    // A driver name that no SDL knows: no device opens, on any machine.
    mEnv.emplace_back(new PlatEnv("SDL_AUDIODRIVER", "no-such-audio"));
    StartToMainMenu({});
    SaveShot("startup-no-audio-main-menu");
    EXPECT_EQ(0, QuitFromMainMenu()) << Log();
    const std::string log = Log();
    std::vector<std::string> about = LinesWith(log, "sound");
    for (const std::string& line : LinesWith(log, "music"))
        about.push_back(line);
    ASSERT_EQ(1u, about.size()) << log;
    EXPECT_NE(std::string::npos, about[0].find("No sound")) << about[0];
    EXPECT_NE(std::string::npos, about[0].find("silently")) << about[0];
}

// ---- Damaged files of the loading thread ----

TEST_F(XvfbGameStartTest, ADamagedFileOfTheLoadingThreadIsShownAndEndsTheGame)
{
    std::string image;
    std::string sound;
    LoadingThreadFiles(&image, &sound);
    ASSERT_FALSE(image.empty());
    ASSERT_FALSE(sound.empty());
    // A program that shows message boxes: it keeps what it was given.
    const std::string box = mDir.Path() + "box.txt";
    mDir.WriteFile("bin/xmessage", "#!/bin/sh\n{ echo \"$@\"; /bin/cat; } >> '" + box + "'\nexit 101\n");
    ASSERT_EQ(0, chmod((mDir.Path() + "bin/xmessage").c_str(), 0755));

    int run = 0;
    for (const std::string& file : {image, sound}) {
        SCOPED_TRACE(file);
        const std::string resources = LinkedResources(mDir.Path() + "res" + std::to_string(run++), {file});
        const std::string path = resources + "/" + file;
        std::vector<uint8_t> bytes = ReadBytes(path);
        ASSERT_GT(bytes.size(), 200u);
        bytes.resize(bytes.size() / 2);
        WriteBytes(path, bytes);
        PlatEnv folder("FLIPWICK_RESOURCES", resources.c_str());
        std::remove(box.c_str());

        ASSERT_TRUE(Start({}));
        const int status = mGame.WaitExit(kStartMs);
        const std::string log = Log();
        EXPECT_EQ(1, status) << log;
        // Standard error and the box both name the file.
        const std::string name = fs::path(file).stem().string();
        EXPECT_NE(std::string::npos, log.find(name)) << log;
        const std::string shown = ReadTextFile(box);
        EXPECT_NE(std::string::npos, shown.find(name)) << shown;
        EXPECT_EQ(1u, LinesWith(shown, "-title").size()) << "one box; " << shown;
    }
}

// ---- The resource folder named on the command line ----

TEST_F(XvfbGameStartTest, TheFolderNamedOnTheCommandLineGivesTitleAndKeys)
{
    const std::string resources = LinkedResources(mDir.Path() + "res", {});
    mEnv.emplace_back(new PlatEnv("FLIPWICK_RESOURCES", nullptr));
    // Started from another folder, as from a desktop's menu.
    const std::string elsewhere = mDir.MakeDir("elsewhere");
    const std::string oldCwd = GetCurDir();
    ASSERT_TRUE(ChangeDir(elsewhere));
    StartToMainMenu({"-changedir=" + resources});
    ChangeDir(oldCwd);
    if (HasFatalFailure())
        return;
    SaveShot("startup-changedir-main-menu");

    // The debug key 'c' opens the credits, on their cream page.
    mDriver.Key('c');
    bool credits = false;
    for (int waited = 0; waited < 10000 && !credits; waited += 50) {
        credits = CloseColor(CreditsScreen::kPageColor, mDriver.Pixel(kProbeX, kProbeY));
        Sleep(50);
    }
    SaveShot("startup-changedir-credits");
    EXPECT_TRUE(credits) << "the typed key did not reach the game; " << Log();
}

// ---- A damaged list of players ----

std::vector<uint8_t> UsersFile(const std::vector<std::pair<int, std::string>>& players)
{
    std::vector<uint8_t> b;
    auto put32 = [&b](int v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    };
    put32(2);
    put32(static_cast<int>(players.size()));
    put32(static_cast<int>(players.size()));
    for (const auto& player : players) {
        put32(player.first);
        b.push_back(static_cast<uint8_t>(player.second.size()));
        b.push_back(0);
        b.insert(b.end(), player.second.begin(), player.second.end());
    }
    put32(1);
    return b;
}


TEST_F(XvfbGameStartTest, DamagedPlayerFilesAreKeptAsideAndTheGameSaysSo)
{
    std::vector<uint8_t> cut = UsersFile({{1, "Ann"}, {2, "Bob"}});
    cut.resize(cut.size() - 2);
    const std::string users = mSettings + "users/";
    WriteBytes(users + "users.dat", cut);
    const std::vector<uint8_t> ann = {1, 0, 0, 0, 42};
    const std::vector<uint8_t> bob = {1, 0, 0, 0, 43};
    WriteBytes(users + "user1.dat", ann);
    WriteBytes(users + "user2.dat", bob);

    // The game says so over the main menu, which waits for the notice's OK.
    ASSERT_NO_FATAL_FAILURE(StartToNotice());
    SaveShot("startup-damaged-list-notice");
    mDriver.Click(kQuitX, kQuitY);
    Sleep(1200);
    EXPECT_TRUE(mGame.Running());
    EXPECT_TRUE(CloseColor(kNoticePanel, mDriver.Pixel(kNoticeProbeX, kNoticeProbeY)))
        << "the notice went without its OK";
    mDriver.Click(kNoticeOkX, kNoticeOkY);
    EXPECT_TRUE(WaitForMainMenu(kChangeMs)) << "the notice stayed after its OK";
    EXPECT_TRUE(SettleMenu()) << "the main menu's intro did not end";
    SaveShot("startup-damaged-list-notice-closed");
    EXPECT_EQ(0, QuitFromMainMenu()) << Log();
    std::string log = Log();
    std::vector<std::string> said = LinesWith(log, "users.dat");
    ASSERT_EQ(1u, said.size()) << log;
    EXPECT_NE(std::string::npos, said[0].find("damaged")) << said[0];
    EXPECT_NE(std::string::npos, said[0].find("users.dat.damaged")) << said[0];
    EXPECT_EQ(cut, ReadBytes(users + "users.dat.damaged"));
    EXPECT_EQ(ann, ReadBytes(users + "user1.dat")) << "a player's progress was written over";
    EXPECT_EQ(bob, ReadBytes(users + "user2.dat")) << "a player's progress was written over";
    // The new list holds the new player under an id of its own.
    const std::vector<uint8_t> list = ReadBytes(users + "users.dat");
    ASSERT_GE(list.size(), 16u);
    EXPECT_EQ(1, list[8]) << "one player";
    EXPECT_EQ(3, list[12]) << "the new player's id";

    // The next starts read the list without a word about it; the new
    // player's own progress, damaged meanwhile (cut, a version number no
    // game wrote, random bytes) or of an older version than the oldest
    // read, is kept aside and told, each time under the name that says why.
    struct Progress {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* keptAs;
        const char* fault;
        const char* shot;
    };
    const Progress progress[] = {
        {"cut", {109, 0, 0, 0, 7, 7}, ".damaged", "is damaged", "startup-damaged-player-notice"},
        {"negative version", {0xF6, 0xFF, 0xFF, 0xFF, 109, 0, 0, 0}, ".damaged", "is damaged",
         "startup-damaged-player-negative-version"},
        {"version 0", {0, 0, 0, 0, 109, 0, 0, 0}, ".damaged", "is damaged", "startup-damaged-player-version-0"},
        {"random bytes", {0x9c, 0x41, 0xe7, 0xd2, 0x0b, 0x77, 0x3a, 0xf5, 0x61, 0xc8}, ".damaged", "is damaged",
         "startup-damaged-player-random-bytes"},
        {"older version", {101, 0, 0, 0, 0, 0, 0, 0}, ".old", "is of an older version",
         "startup-damaged-player-older-version"},
    };
    for (const Progress& p : progress) {
        SCOPED_TRACE(p.what);
        WriteBytes(users + "user3.dat", p.bytes);
        ASSERT_NO_FATAL_FAILURE(StartToNotice());
        SaveShot(p.shot);
        CloseNoticeAndQuit();
        log = Log();
        EXPECT_TRUE(LinesWith(log, "users.dat").empty()) << log;
        EXPECT_FALSE(fs::exists(users + "users.dat.damaged-2"));
        const std::string kept = users + "user3.dat" + p.keptAs;
        said = LinesWith(log, "user3.dat");
        ASSERT_EQ(1u, said.size()) << log;
        EXPECT_NE(std::string::npos, said[0].find(p.fault)) << said[0];
        EXPECT_NE(std::string::npos, said[0].find("kept as '" + kept + "'")) << said[0];
        EXPECT_EQ(p.bytes, ReadBytes(kept));
        EXPECT_FALSE(fs::exists(kept + "-2"));
        fs::remove(kept);
    }

    // The hall of fame's tables, damaged, are kept aside and told too.
    const std::vector<uint8_t> scores = {6, 0, 0, 0, 9};
    WriteBytes(users + "highscores.dat", scores);
    ASSERT_NO_FATAL_FAILURE(StartToNotice());
    SaveShot("startup-damaged-scores-notice");
    CloseNoticeAndQuit();
    log = Log();
    EXPECT_TRUE(LinesWith(log, "user3.dat").empty()) << "the player's progress was told again; " << log;
    said = LinesWith(log, "highscores.dat");
    ASSERT_EQ(1u, said.size()) << log;
    EXPECT_NE(std::string::npos, said[0].find("kept as '" + users + "highscores.dat.damaged'")) << said[0];
    EXPECT_EQ(scores, ReadBytes(users + "highscores.dat.damaged"));
}

// ---- No display ----

TEST_F(GameStartTest, WithoutADisplayTheGameSaysSoAndEnds)
{
    mEnv.emplace_back(new PlatEnv("DISPLAY", nullptr));
    mEnv.emplace_back(new PlatEnv("SDL_VIDEODRIVER", nullptr));
    ASSERT_TRUE(mGame.Start(kExecutable, {}, mLogPath));
    const int status = mGame.WaitExit(30000);
    const std::string log = Log();
    EXPECT_EQ(1, status) << "-1: still running after 30 s, drawn on some other device; " << log;
    EXPECT_NE(std::string::npos, log.find("Failed to initialize the display: No display could be opened")) << log;
    // Words only: no internal result code in what the player is told.
    EXPECT_EQ(std::string::npos, log.find("RESULT_")) << log;
}

} // namespace
