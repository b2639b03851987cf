// The application's file services live, recorded into a demo and answered
// from one; the registry accessors in demos; the sound shortcuts, the music
// interface, resource errors and the crash services.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/DemoCommands.h"
#include "framework/app/MusicInterface.h"
#include "framework/app/ResourceManager.h"
#include "framework/app/SoundInstance.h"
#include "framework/app/SoundManager.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Registry.h"
#include "support/DemoTestKit.h"

namespace Plix {
namespace {

// Each pair is a value and the number of bits it takes in the demo stream, as the expected streams
// below show: {1, 1} is a one-bit true result and {3, 16} a 16-bit length of three.
typedef std::vector<std::pair<int, int>> Fields;

// Builds the string from the buffer's bytes with the iterator constructor, so embedded zero bytes
// stay part of the text the tests compare.
std::string Text(const Buffer& buffer)
{
    std::vector<uint8_t> bytes = StreamBytes(buffer);
    return std::string(bytes.begin(), bytes.end());
}

class FileServicesTest : public ::testing::Test {
protected:
    DemoScratchDir dir;
    DemoTestApp app;

    std::vector<uint8_t> Stream() const { return StreamBytes(app.mDemoBuffer); }
    // Puts the app into playback with the packed fields as its whole demo stream and flags that a
    // command header is due, which is the state each playback test below answers from.
    void Play(const Fields& fields)
    {
        app.mPlayingDemo = true;
        app.mDemoBuffer.SetData(PackBits(fields));
        app.mDemoNeedsCommand = true;
    }
};

// ---- Live ----

TEST_F(FileServicesTest, WritesReplaceTheFileWholeAndMakeItsFolder)
{
    // The nested folders do not exist yet, so the write itself has to create them.
    const std::string path = dir.File("profiles/p1/data.bin");
    ASSERT_TRUE(app.WriteBytesToFile(path, "first version", 13));
    EXPECT_EQ("first version", dir.Read("profiles/p1/data.bin"));
    Buffer buffer;
    buffer.WriteString("ab");
    ASSERT_TRUE(app.WriteBufferToFile(path, &buffer));
    // WriteString stores a 16-bit length before the bytes, least significant byte first: "ab"
    // becomes 02 00 61 62. The second write replaces the 13-byte file whole rather than
    // overwriting its start.
    EXPECT_EQ(std::string("\x02\0ab", 4), dir.Read("profiles/p1/data.bin"));
    // The write goes through a temporary file beside the target, and that file must be gone once
    // the write has finished.
    EXPECT_EQ("<missing>", dir.Read("profiles/p1/data.bin.tmp")) << "no temporary file is left";
    // A null pointer with length zero is accepted and leaves an empty file, not the old contents.
    ASSERT_TRUE(app.WriteBytesToFile(path, nullptr, 0));
    EXPECT_EQ("", dir.Read("profiles/p1/data.bin"));
}

TEST_F(FileServicesTest, AWriteThatCannotHappenAnswersFalseAndLeavesWhatWasThere)
{
    // A plain file named "plain" blocks the folder that the path below needs.
    dir.Write("plain", "x");
    EXPECT_FALSE(app.WriteBytesToFile(dir.File("plain/inside.bin"), "data", 4))
        << "a file stands where the folder should be";

    MkDir(dir.File("folder"));
    dir.Write("folder/keep", "kept");
    // The folder's own contents must survive the refused write, and no temporary file may be left
    // beside it.
    EXPECT_FALSE(app.WriteBytesToFile(dir.File("folder"), "data", 4)) << "a folder cannot be replaced by a file";
    EXPECT_EQ("kept", dir.Read("folder/keep"));
    EXPECT_EQ("<missing>", dir.Read("folder.tmp"));
}

// A write cut short by the file-size limit (as a full disk would) answers
// false, and the old file survives whole. Run in a child process: the limit
// holds for the whole process.
int WriteUnderASizeLimit(const std::string& path)
{
    // Ignoring SIGXFSZ makes a write past the size limit fail with an error instead of ending the
    // child process with that signal.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit;
    // The soft limit of 16 bytes is far below the 4096 bytes written, while "old contents" (12
    // bytes) was written before the limit was set.
    limit.rlim_cur = 16;
    limit.rlim_max = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    DemoTestApp app;
    std::string big(4096, 'n');
    bool written = app.WriteBytesToFile(path, big.data(), static_cast<uint32_t>(big.size()));
    // Reads back at most 32 bytes, which is enough to tell the 12-byte old contents from any
    // partial new data.
    FILE* f = std::fopen(path.c_str(), "rb");
    char back[32] = {0};
    size_t got = f ? std::fread(back, 1, sizeof(back), f) : 0;
    if (f)
        std::fclose(f);
    bool oldKept = std::string(back, got) == "old contents";
    bool noTemp = std::fopen((path + ".tmp").c_str(), "rb") == nullptr;
    // The exit status packs the three checks as bits: 1 if the write claimed success, 2 if the old
    // contents changed, 4 if the temporary file remains. Status 0 means all three held, and 6, for
    // example, means the old file was damaged and the temporary file left.
    std::exit((written ? 1 : 0) + (oldKept ? 0 : 2) + (noTemp ? 0 : 4));
}

TEST_F(FileServicesTest, AWriteCutShortIsReportedAndTheOldFileSurvives)
{
    dir.Write("save.dat", "old contents");
    // EXPECT_EXIT runs the function in a child process, so the size limit and the ignored signal
    // never reach the other tests.
    EXPECT_EXIT(WriteUnderASizeLimit(dir.File("save.dat")), ::testing::ExitedWithCode(0), "");
}

TEST_F(FileServicesTest, ReadsExistsAndEraseActOnTheFiles)
{
    dir.Write("in.txt", "contents");
    Buffer buffer;
    // The buffer starts with other data so the test shows that a successful read replaces it and
    // rewinds the read position to 0.
    buffer.WriteString("old");
    ASSERT_TRUE(app.ReadBufferFromFile(dir.File("in.txt"), &buffer));
    EXPECT_EQ("contents", Text(buffer));
    EXPECT_EQ(0, buffer.mReadBitPos);
    EXPECT_FALSE(app.ReadBufferFromFile(dir.File("absent.txt"), &buffer));
    EXPECT_EQ("contents", Text(buffer)) << "a failed read leaves the buffer";
    // The scratch folder itself exists but is not a file, so the read fails and leaves the buffer
    // unchanged.
    EXPECT_FALSE(app.ReadBufferFromFile(dir.Path(), &buffer)) << "a folder is no file";
    EXPECT_EQ("contents", Text(buffer));

    EXPECT_TRUE(app.FileExists(dir.File("in.txt")));
    EXPECT_FALSE(app.FileExists(dir.File("absent.txt")));
    EXPECT_TRUE(app.EraseFile(dir.File("in.txt")));
    EXPECT_FALSE(app.FileExists(dir.File("in.txt")));
    // Erasing a file that is already gone answers false.
    EXPECT_FALSE(app.EraseFile(dir.File("in.txt")));
}

// ---- Recording ----

TEST_F(FileServicesTest, RecordingWritesEachCallsCommandAndResult)
{
    dir.Write("in.txt", "abc");
    // Only the recording flag is set; each recorded call then appends its own header and result to
    // mDemoBuffer.
    app.mRecordingDemo = true;
    Buffer buffer;
    app.FileExists(dir.File("in.txt"));
    // The read that follows gets header value 2, but the later calls in the same update get 0, so
    // the header counts updates since the previous recorded command rather than holding the update
    // number.
    app.mUpdateCount = 2;
    app.ReadBufferFromFile(dir.File("in.txt"), &buffer);
    app.ReadBufferFromFile(dir.File("absent.txt"), &buffer);
    app.ReadBufferFromFile(dir.File("in.txt"), &buffer, true); // not recorded
    app.WriteBytesToFile(dir.File("out.txt"), "z", 1);
    // "in.txt" is a file, so this write fails and is recorded with a 0 result bit.
    app.WriteBytesToFile(dir.File("in.txt/x"), "z", 1);
    app.EraseFile(dir.File("out.txt")); // not recorded
    // A successful read records its result bit, a long length and then the bytes. A failed read
    // records only the 0 bit, and writes record only their result. The erase and the read flagged
    // as outside demos leave no trace.
    EXPECT_EQ(PackBits(Join({LongHeader(0, DEMO_FILE_EXISTS),
                             {{1, 1}},
                             LongHeader(2, DEMO_FILE_READ),
                             {{1, 1}},
                             LongField(3),
                             ByteFields("abc"),
                             LongHeader(0, DEMO_FILE_READ),
                             {{0, 1}},
                             LongHeader(0, DEMO_FILE_WRITE),
                             {{1, 1}},
                             LongHeader(0, DEMO_FILE_WRITE),
                             {{0, 1}}})),
              Stream());
    EXPECT_EQ("<missing>", dir.Read("out.txt")) << "erasing works while recording";
}

// ---- Playback ----

TEST_F(FileServicesTest, PlaybackAnswersFromTheDemoAndLeavesTheFilesAlone)
{
    dir.Write("real.txt", "real");
    // The stream answers in order: exists false; read true with the 4 bytes "demo"; write false;
    // read false.
    Play(Join({LongHeader(0, DEMO_FILE_EXISTS),
               {{0, 1}},
               LongHeader(0, DEMO_FILE_READ),
               {{1, 1}},
               LongField(4),
               ByteFields("demo"),
               LongHeader(0, DEMO_FILE_WRITE),
               {{0, 1}},
               LongHeader(0, DEMO_FILE_READ),
               {{0, 1}}}));
    Buffer buffer;
    // The answer comes from the demo, not from the disk.
    EXPECT_FALSE(app.FileExists(dir.File("real.txt"))) << "the recorded answer, although the file exists";
    // The file does not exist, yet the read succeeds with the recorded bytes.
    EXPECT_TRUE(app.ReadBufferFromFile(dir.File("absent.txt"), &buffer));
    EXPECT_EQ("demo", Text(buffer));
    // Reads that are not part of demos read the real file and take nothing.
    EXPECT_TRUE(app.ReadBufferFromFile(dir.File("real.txt"), &buffer, true));
    EXPECT_EQ("real", Text(buffer));
    // The recorded false is returned and the write never reaches the disk.
    EXPECT_FALSE(app.WriteBytesToFile(dir.File("new.txt"), "n", 1));
    EXPECT_EQ("<missing>", dir.Read("new.txt"));
    // The demo's last read says false although the file exists.
    EXPECT_FALSE(app.ReadBufferFromFile(dir.File("real.txt"), &buffer));
    // Erasure takes no command from the stream here; it answers true and leaves the file in place.
    EXPECT_TRUE(app.EraseFile(dir.File("real.txt")));
    EXPECT_EQ("real", dir.Read("real.txt")) << "playback never erases";

    // Past the end: exists and writes answer true, reads false.
    EXPECT_TRUE(app.FileExists(dir.File("absent.txt")));
    EXPECT_TRUE(app.WriteBytesToFile(dir.File("new.txt"), "n", 1));
    EXPECT_EQ("<missing>", dir.Read("new.txt"));
    EXPECT_FALSE(app.ReadBufferFromFile(dir.File("real.txt"), &buffer));
}

TEST_F(FileServicesTest, AfterAHandledCloseTheDemoIsNoLongerAsked)
{
    Play(Join({LongHeader(0, DEMO_FILE_EXISTS), {{0, 1}}}));
    // While a handled close is in progress the service acts as if the demo had ended and leaves
    // the command in the stream.
    app.mManualShutdown = true;
    EXPECT_TRUE(app.FileExists(dir.File("absent.txt"))) << "as after the end";
    app.mManualShutdown = false;
    // With the flag cleared the same command is still there and yields its recorded false.
    EXPECT_FALSE(app.FileExists(dir.File("absent.txt"))) << "the command was left unread";
}

TEST_F(FileServicesTest, ACallDueLaterDropsTheDemo)
{
    // The only command is due in update 3 while the app is still in update 0.
    Play(Join({LongHeader(3, DEMO_FILE_EXISTS), {{0, 1}}}));
    // Asked in update 0 for a command recorded in update 3: this run differs.
    EXPECT_TRUE(app.FileExists(dir.File("absent.txt")));
    app.mUpdateCount = 3;
    // Once dropped, the demo gives no answer even when the update count reaches 3.
    EXPECT_TRUE(app.FileExists(dir.File("absent.txt"))) << "the demo was dropped";
}

// ---- The registry in demos ----

class RegistryDemoTest : public ::testing::Test {
protected:
    DemoTestApp app;

    // Shared by every test in the suite: opened once before the first test and closed after the
    // last one.
    static std::string sRegistryFolder;

    static void SetUpTestSuite()
    {
        sRegistryFolder = OpenScratchRegistry();
        // An empty folder name means the scratch registry could not be opened, so the whole suite
        // fails here.
        ASSERT_FALSE(sRegistryFolder.empty());
    }

    static void TearDownTestSuite() { CloseScratchRegistry(sRegistryFolder); }

    void SetUp() override
    {
        // The key is relative; the calls below store under "SOFTWARE\\" plus this key, which is
        // the full path erased on the next line so each test starts from the same two values.
        app.mRegKey = "PlixTest\\RegDemo";
        PlixRegistryEraseKey("SOFTWARE\\PlixTest\\RegDemo");
        // The four distinct bytes show the recorded order: 0x01020304 appears in the stream as 4,
        // 3, 2, 1.
        app.RegistryWriteInteger("Level", 0x01020304);
        // A backslash in the value name puts the value in subkey "Sub", which is why the subkey
        // listing below returns "Sub".
        app.RegistryWriteString("Sub\\Name", "Ann");
    }
};

std::string RegistryDemoTest::sRegistryFolder;

TEST_F(RegistryDemoTest, RecordingWritesResultsValuesAndSubkeys)
{
    app.mRecordingDemo = true;
    int level = 0;
    ASSERT_TRUE(app.RegistryReadInteger("Level", &level));
    EXPECT_FALSE(app.RegistryReadInteger("Missing", &level));
    std::vector<std::string> keys;
    ASSERT_TRUE(app.RegistryGetSubKeys("", &keys));
    EXPECT_TRUE(app.RegistryWriteInteger("Score", 5));
    EXPECT_TRUE(app.RegistryEraseKey("Sub"));
    app.RegistryEraseValue("Score"); // not recorded
    // A successful read records its result bit, the value's type, its length and then its bytes; a
    // failed read records only the bit. Subkeys are recorded as a count followed by each name as a
    // 16-bit length and its bytes. Writes and key erasure record just their result.
    EXPECT_EQ(PackBits(Join({LongHeader(0, DEMO_REGISTRY_READ),
                             {{1, 1}},
                             LongField(4),
                             LongField(4),
                             {{4, 8}, {3, 8}, {2, 8}, {1, 8}},
                             LongHeader(0, DEMO_REGISTRY_READ),
                             {{0, 1}},
                             LongHeader(0, DEMO_REGISTRY_GET_SUBKEYS),
                             {{1, 1}},
                             LongField(1),
                             {{3, 16}},
                             ByteFields("Sub"),
                             LongHeader(0, DEMO_REGISTRY_WRITE),
                             {{1, 1}},
                             LongHeader(0, DEMO_REGISTRY_ERASE_KEY),
                             {{1, 1}}})),
              StreamBytes(app.mDemoBuffer));

    // Without a settings key nothing is asked and nothing recorded.
    app.mDemoBuffer.Clear();
    app.mRegKey.clear();
    // Without a settings key the write answers false at once and nothing is appended to the
    // stream.
    EXPECT_FALSE(app.RegistryWriteInteger("Score", 5));
    EXPECT_EQ(0, app.mDemoBuffer.GetDataLenBits());
}

TEST_F(RegistryDemoTest, PlaybackAnswersFromTheDemoWithoutTouchingTheRegistry)
{
    app.mPlayingDemo = true;
    // The recorded answers: a string read of type 1 with the 4 bytes "Bob\0", an integer read of
    // 9, the subkeys "A" and "B", a failed write and a successful key erasure.
    app.mDemoBuffer.SetData(PackBits(Join({LongHeader(0, DEMO_REGISTRY_READ),
                                           {{1, 1}},
                                           LongField(1),
                                           LongField(4),
                                           ByteFields(std::string("Bob\0", 4)),
                                           LongHeader(0, DEMO_REGISTRY_READ),
                                           {{1, 1}},
                                           LongField(4),
                                           LongField(4),
                                           {{9, 8}, {0, 8}, {0, 8}, {0, 8}},
                                           LongHeader(0, DEMO_REGISTRY_GET_SUBKEYS),
                                           {{1, 1}},
                                           LongField(2),
                                           {{1, 16}},
                                           ByteFields("A"),
                                           {{1, 16}},
                                           ByteFields("B"),
                                           LongHeader(0, DEMO_REGISTRY_WRITE),
                                           {{0, 1}},
                                           LongHeader(0, DEMO_REGISTRY_ERASE_KEY),
                                           {{1, 1}}})));
    std::string name;
    EXPECT_TRUE(app.RegistryReadString("Sub\\Name", &name));
    // The trailing zero byte of the recorded data is not part of the returned string.
    EXPECT_EQ("Bob", name);
    int level = 0;
    EXPECT_TRUE(app.RegistryReadInteger("Level", &level));
    EXPECT_EQ(9, level);
    // The stale entry shows that the played listing replaces the caller's vector instead of
    // appending to it.
    std::vector<std::string> keys = {"stale"};
    EXPECT_TRUE(app.RegistryGetSubKeys("", &keys));
    EXPECT_EQ(std::vector<std::string>({"A", "B"}), keys);
    EXPECT_FALSE(app.RegistryWriteInteger("Level", 1));
    EXPECT_TRUE(app.RegistryEraseKey("Sub"));

    // Once the demo has ended: writes and erasure answer true, a read finds nothing.
    EXPECT_TRUE(app.RegistryWriteInteger("Level", 2));
    // After the end a read answers false and leaves the caller's integer at its last value, 9.
    EXPECT_FALSE(app.RegistryReadInteger("Level", &level));
    EXPECT_EQ(9, level);

    // The registry itself was not touched.
    app.mPlayingDemo = false;
    // With playback off the real registry still holds the values SetUp wrote, so playback never
    // wrote through.
    EXPECT_TRUE(app.RegistryReadInteger("Level", &level));
    EXPECT_EQ(0x01020304, level);
    EXPECT_TRUE(app.RegistryReadString("Sub\\Name", &name));
    EXPECT_EQ("Ann", name);
}

TEST_F(RegistryDemoTest, APlayedReadCopiesNoMoreThanTheCallerHolds)
{
    app.mPlayingDemo = true;
    app.mDemoBuffer.SetData(PackBits(Join({LongHeader(0, DEMO_REGISTRY_READ),
                                           {{0, 1}},
                                           LongHeader(0, DEMO_REGISTRY_READ),
                                           {{1, 1}},
                                           LongField(3),
                                           LongField(6),
                                           ByteFields("abcdef")})));
    // The caller has room for 3 bytes while the recorded value holds 6.
    uint8_t small[3] = {0, 0, 0};
    uint32_t type = 0;
    uint32_t len = 3;
    // This consumes the first recorded command, a failed read.
    EXPECT_FALSE(app.RegistryRead("Blob", &type, small, &len));
    EXPECT_TRUE(app.RegistryRead("Blob", &type, small, &len)) << "the recorded result";
    EXPECT_EQ(3u, type);
    // len comes back as the recorded size, 6, even though only the 3 bytes that fit were copied.
    EXPECT_EQ(6u, len) << "the full size";
    EXPECT_EQ(std::string("abc"), std::string(reinterpret_cast<char*>(small), 3));
}

// ---- Sound, music and resources ----

class FakeInstance : public SoundInstance {
public:
    // Points into the owning FakeSounds log, so lookups and the instance's calls appear in one
    // sequence.
    std::vector<std::string>* mLog;
    explicit FakeInstance(std::vector<std::string>* log) : mLog(log) {}
    void Release() override {}
    void SetBaseVolume(double) override {}
    void SetBasePan(int) override {}
    void AdjustPitch(double) override {}
    void SetVolume(double) override {}
    // Pan and Play are the only calls logged, since they are the ones PlaySample is checked for.
    void SetPan(int pan) override { mLog->push_back("pan " + std::to_string(pan)); }
    bool Play(bool looping, bool autoRelease) override
    {
        mLog->push_back(std::string("play ") + (looping ? "loop " : "once ") + (autoRelease ? "auto" : "kept"));
        return true;
    }
    void Stop(bool) override {}
    bool IsPlaying() override { return false; }
    bool IsReleased() override { return false; }
    double GetVolume() override { return 1.0; }
    void SetAutoRelease(bool) override {}
    bool IsAutoRelease() override { return true; }
    uint32_t GetPosition() override { return 0; }
    void SetPosition(uint32_t) override {}
};

class FakeSounds : public SoundManager {
public:
    std::vector<std::string> mLog;
    FakeInstance mInstance{&mLog};
    SoundInstance* GetSoundInstance(unsigned int id) override
    {
        mLog.push_back("get " + std::to_string(id));
        // Id 404 yields no instance, to show that PlaySample stops after a failed lookup.
        return id == 404 ? nullptr : &mInstance;
    }
};

TEST(AppSoundTest, PlaySampleStartsAnInstanceOnceWithItsPan)
{
    DemoTestApp app;
    app.PlaySample(3); // no sound manager: nothing happens
    FakeSounds* sounds = new FakeSounds();
    app.mSoundManager.reset(sounds);
    app.PlaySample(3);
    app.PlaySample(4, -50);
    app.PlaySample(404, 10);
    // The call with no pan given logs no pan call; a given pan is set before playing; every sound
    // plays once with auto release; the 404 lookup logs nothing after it.
    EXPECT_EQ(std::vector<std::string>({"get 3", "play once auto", "get 4", "pan -50", "play once auto", "get 404"}),
              sounds->mLog);
}

TEST(AppSoundTest, WithoutSoundAPlainMusicInterfaceStandsIn)
{
    DemoTestApp app;
    MusicInterface* silent = app.CreateMusicInterface();
    ASSERT_NE(nullptr, silent);
    // IndexOf answers -1 for a call the fake platform never received, so with the app's default
    // settings the platform is not asked for music.
    EXPECT_EQ(-1, app.mFake->IndexOf("CreateMusicInterface"));
    delete silent;
    // With this flag cleared the music interface is requested from the platform.
    app.mNoSoundNeeded = false;
    MusicInterface* music = app.CreateMusicInterface();
    EXPECT_NE(-1, app.mFake->IndexOf("CreateMusicInterface")) << "the platform's";
    delete music;
}

class ResourceErrorTest : public ::testing::Test {
protected:
    DemoScratchDir dir;
    std::string savedWorkingDir;
    void SetUp() override
    {
        // Resource paths resolve against gPlixWorkingDir, so pointing it at the empty scratch
        // folder makes the manifest missing; TearDown restores the old value for later tests.
        savedWorkingDir = gPlixWorkingDir;
        gPlixWorkingDir = dir.Path() + "/";
    }
    void TearDown() override { gPlixWorkingDir = savedWorkingDir; }
};

TEST_F(ResourceErrorTest, TheErrorIsShownOnTheMainThreadAndKeptForShutdownOnAnother)
{
    DemoTestApp app;
    // Records the test thread as the main thread, so only calls from other threads count as off
    // the main thread.
    app.mMainThreadId = app.mPlatform->GetCurrentThreadId();
    ASSERT_NE(nullptr, app.mResourceManager);
    // The parse fails and the resource manager keeps the error text that ShowResourceError uses.
    EXPECT_FALSE(app.mResourceManager->ParseResourcesFile("properties/resources.xml"));
    const std::string text = "Resource file not found: properties/resources.xml";

    // Off the main thread the error is kept in mShutdownMessage and no message box is shown.
    std::thread other([&app]() { app.ShowResourceError(false); });
    other.join();
    EXPECT_EQ(text, app.mShutdownMessage);
    EXPECT_TRUE(app.mFake->mBoxes.empty());

    // On the main thread the same text is shown in exactly one message box.
    app.ShowResourceError(false);
    ASSERT_EQ(1u, app.mFake->mBoxes.size());
    EXPECT_EQ(text, app.mFake->mBoxes[0].mText);
}

void LoadMissingManifest()
{
    DemoTestApp app;
    app.LoadResourceManifest();
}

TEST_F(ResourceErrorTest, AManifestThatCannotBeReadEndsTheProgramWithAFailureStatus)
{
    // The missing manifest ends the child process with status 1, and its output must contain the
    // error text.
    EXPECT_EXIT(LoadMissingManifest(), ::testing::ExitedWithCode(1),
                "Resource file not found: properties/resources.xml");

    DemoTestApp app;
    MkDir(dir.File("properties"));
    // A manifest holding only an empty "Init" group is enough for loading to succeed.
    dir.Write("properties/resources.xml", "<ResourceManifest><Resources id=\"Init\"></Resources></ResourceManifest>");
    EXPECT_TRUE(app.LoadResourceManifest());
}

// ---- Crashes ----

TEST(AppCrashTest, TheCrashReportHasProductVersionTimeModeAndThread)
{
    DemoTestApp app;
    app.mProductVersion = "1.2";
    app.mMainThreadId = 0xAB12;
    // 3723 seconds is 1 hour 2 minutes 3 seconds; the extra 999 ms do not round the shown time up
    // to 01:02:04.
    app.mClock.mNow = app.mStartTime + 3723 * 1000 + 999;
    // Each line ends in CR LF, and the thread id 0xAB12 is written as upper-case hex without a
    // prefix.
    EXPECT_EQ("Product: Product\r\nVersion: 1.2\r\nTime Loaded: 01:02:03\r\nFullscreen: No\r\n"
              "Primary ThreadId: AB12\r\n",
              app.GetGameSEHInfo());
    // The app starts windowed, which gave "No" above; leaving windowed mode turns the line into
    // "Yes".
    app.mIsWindowed = false;
    EXPECT_NE(std::string::npos, app.GetGameSEHInfo().find("Fullscreen: Yes\r\n"));
}

TEST(AppCrashTest, ACrashSilencesTheMusicHidesTheWindowAndShowsTheArrow)
{
    DemoTestApp app;
    app.SetMusicVolume(0.7);
    int cursorsBefore = app.mEnforceCursorCount;
    // A crash sets the music volume to 0, sends ShowWindow with 0, sets mSEHOccured and calls
    // EnforceCursor one more time.
    app.SEHOccured();
    EXPECT_EQ(0.0, app.mMusicVolume);
    EXPECT_TRUE(app.mFake->Called("ShowWindow 0"));
    EXPECT_TRUE(app.mSEHOccured);
    EXPECT_EQ(cursorsBefore + 1, app.mEnforceCursorCount);
}

} // namespace
} // namespace Plix
