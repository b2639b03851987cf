// One second of a busy level as the running game plays it: 100 board updates,
// each followed by a software draw of the play field into an 800x600
// display-format frame (32 bits), with the processor's caches made cold
// before every draw (the game waits for its next frame while other programs,
// the X server among them, run), against the floor: the same frame's drawing
// operations (background, stations, belt items, customers, bubbles, top bar,
// text, particles) replayed straight into the frame 100 times, with no board
// logic and no drawing context. The same second with warm caches is measured
// beside it.
//
// The level is a level of the real career from the built resource folder,
// ticked until every customer slot is seated and the belt is full; floating
// text and sparkles are added each second so that they are always live.
// The aim, the running game's own: a level in play takes under 0.10 of one
// core, i.e. one simulated second costs under 100 ms of processor time.
//
// FLIPWICK_RESOURCES names another resource folder; BOARD_BENCH_LEVEL the
// level's index in the career (default 12); BOARD_BENCH_EVICT_MB the memory
// written to make the caches cold (default: the last-level cache's size as
// the system gives it, kept between 8 and 64 MB).
#include "BenchImageKit.h"
#include "BenchRatio.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/ResourceManager.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/foundation/Matrix.h"
#include "framework/graphics/Graphics.h"
#include "game/board/Board.h"
#include "game/board/BoardServices.h"
#include "game/board/ConveyorBelt.h"
#include "game/board/CustomerSlot.h"
#include "game/effects/ParticleMgr.h"
#include "game/items/CoordParser.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemCombiner.h"
#include "game/items/ItemInfo.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/resources/Resources.h"
#include "game/rules/ItemChooser.h"
#include "game/rules/LevelParser.h"
#include "support/DiskFileServices.h"

namespace {

using namespace Plix;

std::string ResourceDir()
{
    const char* dir = std::getenv("FLIPWICK_RESOURCES");
    std::string path = dir && *dir ? dir : FLIPWICK_RESOURCE_DIR;
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

// The graphics services of the bench's display whose shared images (the
// fonts' layers) are display-format images read from files, as the
// application's are.
class SharedFontServices : public AppGraphicsServices {
public:
    SharedImageHandle GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew) override
    {
        SharedImageRef ref = mResources->GetSharedImage(fileName, variant, isNew);
        MemoryImage* image = static_cast<MemoryImage*>(ref);
        if (!image)
            return SharedImageHandle();
        return SharedImageHandle(image, [ref](MemoryImage*) mutable { ref.Release(); });
    }
    PlixBench::BenchServices* mResources = nullptr;
};

// The frame: a display-format image that can note every drawing operation
// made on it, to replay them later without the board.
class RecordingFrame : public SDLImage {
public:
    explicit RecordingFrame(NativeDisplay* display) : SDLImage(display) {}

    void FillRect(const TRect<int>& rect, const Color& color, int drawMode) override
    {
        Note([=] { SDLImage::FillRect(rect, color, drawMode); });
        SDLImage::FillRect(rect, color, drawMode);
    }
    void DrawLine(double sx, double sy, double ex, double ey, const Color& color, int drawMode) override
    {
        Note([=] { SDLImage::DrawLine(sx, sy, ex, ey, color, drawMode); });
        SDLImage::DrawLine(sx, sy, ex, ey, color, drawMode);
    }
    void DrawLineAA(double sx, double sy, double ex, double ey, const Color& color, int drawMode) override
    {
        Note([=] { SDLImage::DrawLineAA(sx, sy, ex, ey, color, drawMode); });
        SDLImage::DrawLineAA(sx, sy, ex, ey, color, drawMode);
    }
    void Blt(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode) override
    {
        Note([=] { SDLImage::Blt(src, x, y, srcRect, color, drawMode); });
        SDLImage::Blt(src, x, y, srcRect, color, drawMode);
    }
    void BltF(Image* src, float x, float y, const TRect<int>& srcRect, const TRect<int>& clipRect, const Color& color,
              int drawMode) override
    {
        Note([=] { SDLImage::BltF(src, x, y, srcRect, clipRect, color, drawMode); });
        SDLImage::BltF(src, x, y, srcRect, clipRect, color, drawMode);
    }
    void BltRotated(Image* src, float x, float y, const TRect<int>& srcRect, const TRect<int>& clipRect,
                    const Color& color, int drawMode, double rot, float cx, float cy) override
    {
        Note([=] { SDLImage::BltRotated(src, x, y, srcRect, clipRect, color, drawMode, rot, cx, cy); });
        SDLImage::BltRotated(src, x, y, srcRect, clipRect, color, drawMode, rot, cx, cy);
    }
    void StretchBlt(Image* src, const TRect<int>& destRect, const TRect<int>& srcRect, const TRect<int>& clipRect,
                    const Color& color, int drawMode, bool fast) override
    {
        Note([=] { SDLImage::StretchBlt(src, destRect, srcRect, clipRect, color, drawMode, fast); });
        SDLImage::StretchBlt(src, destRect, srcRect, clipRect, color, drawMode, fast);
    }
    void BltMatrix(Image* src, float x, float y, const PlixMatrix3& matrix, const TRect<int>& clipRect,
                   const Color& color, int drawMode, const TRect<int>& srcRect, bool blend) override
    {
        Note([=] { SDLImage::BltMatrix(src, x, y, matrix, clipRect, color, drawMode, srcRect, blend); });
        SDLImage::BltMatrix(src, x, y, matrix, clipRect, color, drawMode, srcRect, blend);
    }
    void BltMirror(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode) override
    {
        Note([=] { SDLImage::BltMirror(src, x, y, srcRect, color, drawMode); });
        SDLImage::BltMirror(src, x, y, srcRect, color, drawMode);
    }
    void StretchBltMirror(Image* src, const TRect<int>& destRect, const TRect<int>& srcRect,
                          const TRect<int>& clipRect, const Color& color, int drawMode, bool fast) override
    {
        Note([=] { SDLImage::StretchBltMirror(src, destRect, srcRect, clipRect, color, drawMode, fast); });
        SDLImage::StretchBltMirror(src, destRect, srcRect, clipRect, color, drawMode, fast);
    }

    // Notes the operations of the next frames drawn until StopRecording.
    void StartRecording()
    {
        mOps.clear();
        mRecording = true;
    }
    void StopRecording() { mRecording = false; }
    void Replay()
    {
        for (const std::function<void()>& op : mOps)
            op();
    }
    size_t OpCount() const { return mOps.size(); }
    // Operations the recorder does not know (they would be missing from the replay).
    int mUnknownOps = 0;

private:
    template <class F> void Note(F op)
    {
        if (mRecording)
            mOps.emplace_back(op);
    }
    bool mRecording = false;
    std::vector<std::function<void()>> mOps;
};

class QuietServices : public BoardServices {
public:
    FlipwickProfile* GetCurProfile() override { return mProfile; }
    LevelParser* GetLevelParser() override { return mParser; }
    void ShowEndLevelScreen(bool, int) override { ++mEnds; }
    FlipwickProfile* mProfile = nullptr;
    LevelParser* mParser = nullptr;
    int mEnds = 0;
};

struct BusyLevel {
    PlixBench::BenchDisplay mDisplay;
    SharedFontServices mGraphics;
    std::unique_ptr<PlixBench::BenchServices> mResources;
    std::unique_ptr<ResourceManager> mManager;
    CoordParser mCoords;
    LevelParser mComplex;
    LevelParser mParser;
    std::unique_ptr<FlipwickProfile> mProfile;
    QuietServices mServices;
    std::vector<std::unique_ptr<NativeImage>> mRoomImages;
    std::unique_ptr<Board> mBoard;
    std::unique_ptr<RecordingFrame> mFrame;
    int mLevel = 12;
    int mSeconds = 0;
    std::string mError;

    BusyLevel()
    {
        if (const char* level = std::getenv("BOARD_BENCH_LEVEL"))
            mLevel = std::atoi(level);
        CommonInit();
        PlixTest::UseDiskFiles();
        mDisplay.SetPixelFormat(32, 0xFF0000, 0xFF00, 0xFF, 16, 8, 0);
        mDisplay.PostInit();
        mResources.reset(new PlixBench::BenchServices(&mDisplay));
        mGraphics.mDisplay = &mDisplay;
        mGraphics.mResources = mResources.get();
        SetGraphicsServices(&mGraphics);
        ImageLib::EnableAllDecoders();
        gPlixWorkingDir = ResourceDir();
        if (LoadPictures() && LoadGameData())
            Start();
    }
    ~BusyLevel()
    {
        mBoard.reset();
        mFrame.reset();
        gDinerImage = gCloudImage1 = gCloudImage2 = nullptr;
        mRoomImages.clear();
        mManager.reset();
        SetBoardServices(nullptr);
        SetGraphicsServices(nullptr);
    }

    bool LoadPictures()
    {
        mManager.reset(new ResourceManager(nullptr, mResources.get()));
        if (!mManager->ParseResourcesFile("properties/resources.xml")) {
            mError = mManager->GetErrorText();
            return false;
        }
        for (const char* group : {"Init", "LoadingThread"}) {
            if (!mManager->LoadResources(group) || !ExtractResourcesByName(mManager.get(), group)) {
                mError = std::string(group) + ": " + mManager->GetErrorText();
                return false;
            }
        }
        return true;
    }

    bool LoadGameData()
    {
        const std::string dir = ResourceDir();
        if (!mCoords.Parse(dir + "levels/Coords.xml"))
            mError = mCoords.GetError();
        else
            StrTryLoadData(dir + "properties/strings.xml", &mError);
        if (!mError.empty())
            return false;
        gItemInfo = mCoords.mItemInfo;
        gCoordParser = &mCoords;
        gItemCombiner.Init();
        mComplex.mKeepDefList = true;
        if (!mComplex.Parse(dir + "levels/ComplexItems.xml")) {
            mError = mComplex.GetError();
            return false;
        }
        ItemChooser::StringLookup lookup;
        lookup.keyName = [](int id) { return gLocalizer.GetStringName(static_cast<unsigned>(id)); };
        lookup.text = [](int id) { return gLocalizer.GetString(static_cast<unsigned>(id)); };
        gItemChooser.Init(lookup, &mComplex);
        mParser.mLevelsDir = dir + "levels/";
        if (!mParser.ParseLevels(mParser.mLevelsDir + "Game.xml")) {
            mError = mParser.GetError();
            return false;
        }
        return true;
    }

    bool IsBusy() const
    {
        for (const CustomerSlot& slot : mBoard->mCustomerSlots) {
            const Customer* c = slot.mCustomer.get();
            if (c == nullptr || c->IsWalkingIn())
                return false;
        }
        return mBoard->mConveyorBelt.get() == nullptr || mBoard->mConveyorBelt->mFull;
    }

    int Seated() const
    {
        int n = 0;
        for (const CustomerSlot& slot : mBoard->mCustomerSlots)
            n += slot.mCustomer.get() != nullptr && !slot.mCustomer->IsWalkingIn();
        return n;
    }

    int BeltItems() const
    {
        return mBoard->mConveyorBelt.get() ? static_cast<int>(mBoard->mConveyorBelt->GetBeltItems().size()) : 0;
    }

    // A new board on the level, ticked until it is busy.
    void Start()
    {
        // A new player each time: one that played the level to its end is
        // not where a first start leaves it.
        mProfile.reset(new FlipwickProfile());
        mServices.mProfile = mProfile.get();
        mServices.mParser = &mParser;
        mServices.mEnds = 0;
        SetBoardServices(&mServices);
        SRand(77);
        gItemChooser.MakeRandomChoices(mProfile.get(), mParser.GetNumLevels());
        mProfile->mUseModeChoices = false;
        if (mLevel < 0 || mLevel >= mParser.GetNumLevels())
            mLevel = 1;
        mProfile->CurStory().mCurMaxLevel = std::max(mLevel, 1);
        mProfile->mPlayLevel = mLevel;
        mProfile->mPlayRound = 0;
        mProfile->mPlayMeal = 1;
        // The board frees the room pictures it finds set: they are ours.
        mBoard.reset();
        gDinerImage = gCloudImage1 = gCloudImage2 = nullptr;
        mRoomImages.clear();
        mBoard.reset(new Board());
        mBoard->Resize(0, 0, 800, 600);
        mBoard->Reset();
        if (!mBoard->mActive) {
            mError = "level " + std::to_string(mLevel) + " does not start: " + mParser.GetError();
            return;
        }
        LoadRoom();
        for (int t = 0; t < 20000 && !IsBusy() && mServices.mEnds == 0; ++t)
            mBoard->Update();
        if (!IsBusy())
            mError = "level " + std::to_string(mLevel) + " did not get busy (" + std::to_string(Seated()) + " seated, " + std::to_string(BeltItems()) + " on the belt, ends " + std::to_string(mServices.mEnds) + ")";
        if (!mFrame) {
            mFrame.reset(new RecordingFrame(&mDisplay));
            std::vector<uint32_t> black(800 * 600, 0xFF000000);
            mFrame->SetBits(black.data(), 800, 600, true);
            mFrame->GenerateDDSurface();
        }
    }

    // The room and sky pictures, read as the game reads them.
    void LoadRoom()
    {
        const LevelSettings& s = *mBoard->mLevelSettings;
        Image** targets[3] = {&gDinerImage, &gCloudImage1, &gCloudImage2};
        const std::string names[3] = {s.mRoomImage, s.mCloudImage1, s.mCloudImage2};
        for (int i = 0; i < 3; ++i) {
            if (names[i].empty())
                continue;
            NativeImage* image = mResources->GetImage(ResourceDir() + "images/diners/" + names[i] + ".png", true);
            if (image == nullptr)
                continue;
            mRoomImages.emplace_back(image);
            *targets[i] = image;
        }
        Graphics g(mBoard->mBackgroundImage.get());
        mBoard->DrawBackgroundImage(&g, false);
    }

    void SaveFrame(const std::string& path)
    {
        ImageLib::Image image;
        image.mWidth = mFrame->mWidth;
        image.mHeight = mFrame->mHeight;
        image.mBits = mFrame->GetBits();
        ImageLib::WritePNGImage(path, &image);
        image.mBits = nullptr;
    }

    void Draw()
    {
        Graphics g(mFrame.get());
        mBoard->Draw(&g);
    }

    // One second of play: 100 updates, each followed by a draw as the game's
    // loop does, with a floating text and a sparkle trail added. Before each
    // draw, beforeDraw runs (the caller makes the caches cold there).
    template <class BeforeDraw> void PlaySecond(BeforeDraw beforeDraw)
    {
        mBoard->AddStandardText("+$12", 300 + 40 * (mSeconds % 5), 300, 1);
        mBoard->mParticleMgr->AddSparkleTrail(PlixVector2(100, 500), PlixVector2(700, 120), 0, 0xFFFF80, 12.0f);
        ++mSeconds;
        for (int tick = 0; tick < kUpdatesPerSecond; ++tick) {
            mBoard->Update();
            beforeDraw();
            Draw();
        }
    }

    static const int kUpdatesPerSecond = 100;
};

// Memory written through to push the program's data out of the processor's caches.
class CacheFlusher {
public:
    CacheFlusher()
    {
        long bytes = sysconf(_SC_LEVEL3_CACHE_SIZE);
        if (const char* mb = std::getenv("BOARD_BENCH_EVICT_MB"))
            bytes = std::atol(mb) << 20;
        else
            bytes = std::min(std::max(bytes, 8L << 20), 64L << 20);
        mBytes.assign(static_cast<size_t>(std::max(bytes, 1L << 20)), 0);
    }
    void Flush()
    {
        for (size_t i = 0; i < mBytes.size(); i += 64)
            ++mBytes[i];
        benchmark::DoNotOptimize(mBytes.data());
        benchmark::ClobberMemory();
    }
    size_t Bytes() const { return mBytes.size(); }

private:
    std::vector<unsigned char> mBytes;
};

// One second of play; with cold caches, every draw starts on caches the
// flusher has filled (its writing is not timed).
void BoardSecond(benchmark::State& state, bool cold)
{
    BusyLevel* ready = PlixBench::ReadyOrSkip<BusyLevel>(state);
    if (!ready)
        return;
    BusyLevel& level = *ready;
    CacheFlusher& flusher = PlixBench::SharedSetup<CacheFlusher>();
    double seated = 0, belt = 0;
    int restarts = 0;
    for (auto _ : state) {
        level.PlaySecond([&] {
            if (!cold)
                return;
            state.PauseTiming();
            flusher.Flush();
            state.ResumeTiming();
        });
        seated += level.Seated();
        belt += level.BeltItems();
        if (level.mServices.mEnds != 0) {
            state.PauseTiming();
            level.Start();
            ++restarts;
            state.ResumeTiming();
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["seated"] = seated / n;
    state.counters["slots"] = static_cast<double>(level.mBoard->mCustomerSlots.size());
    state.counters["belt_items"] = belt / n;
    state.counters["restarts"] = restarts;
    // Seconds of processor time per second of play: the share of one core.
    state.counters["core_share"] = benchmark::Counter(n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (cold)
        state.counters["flushed_MB"] = static_cast<double>(flusher.Bytes() >> 20);
}

void BM_BoardSecond(benchmark::State& state)
{
    BoardSecond(state, true);
}

void BM_BoardSecondWarm(benchmark::State& state)
{
    BoardSecond(state, false);
}

void BM_BoardDraws(benchmark::State& state)
{
    BusyLevel* ready = PlixBench::ReadyOrSkip<BusyLevel>(state);
    if (!ready)
        return;
    BusyLevel& level = *ready;
    for (auto _ : state)
        for (int i = 0; i < BusyLevel::kUpdatesPerSecond; ++i)
            level.Draw();
}

void BM_BoardUpdates(benchmark::State& state)
{
    BusyLevel* ready = PlixBench::ReadyOrSkip<BusyLevel>(state);
    if (!ready)
        return;
    BusyLevel& level = *ready;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            level.mBoard->Update();
        if (level.mServices.mEnds != 0) {
            state.PauseTiming();
            level.Start();
            state.ResumeTiming();
        }
    }
}

// The floor: one busy frame's operations noted, then replayed 100 times.
void BM_FloorSecond(benchmark::State& state)
{
    BusyLevel* ready = PlixBench::ReadyOrSkip<BusyLevel>(state);
    if (!ready)
        return;
    BusyLevel& level = *ready;
    level.mFrame->StartRecording();
    level.Draw();
    level.mFrame->StopRecording();
    for (auto _ : state)
        for (int i = 0; i < BusyLevel::kUpdatesPerSecond; ++i)
            level.mFrame->Replay();
    // A look at the frame: BOARD_BENCH_PNG names the file.
    if (const char* png = std::getenv("BOARD_BENCH_PNG"))
        level.SaveFrame(png);
    state.counters["ops_per_frame"] = static_cast<double>(level.mFrame->OpCount());
}

BENCHMARK(BM_BoardSecond)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BoardSecondWarm)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FloorSecond)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BoardDraws)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardUpdates)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    BusyLevel& level = PlixBench::SharedSetup<BusyLevel>();
    if (!level.mError.empty())
        std::printf("BoardFrameBench: %s\n", level.mError.c_str());
    else
        std::printf("BoardFrameBench: level %d (%s), %zu slots seated, %d items on the belt\n", level.mLevel,
                    level.mBoard->mLevelName.c_str(), level.mBoard->mCustomerSlots.size(), level.BeltItems());
    // The running game's aim: a second of play under 0.10 of one core.
    return PlixBench::RunWithRatios(
        argc, argv,
        {{"BM_BoardSecond/min_time:2.000", "BM_FloorSecond/min_time:2.000"},
         {"BM_BoardSecond/min_time:2.000", "BM_BoardSecondWarm/min_time:2.000"},
         {"BM_BoardDraws", "BM_FloorSecond/min_time:2.000"}},
        {{"BM_BoardSecond/min_time:2.000", 0.10,
          "one second of play, 100 updates and 100 draws with cold caches, under 0.10 of one core"}});
}
