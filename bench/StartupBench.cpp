// Start-up time of the game: from starting flipwick2 to the first drawn frame
// of its main menu (the game reports that frame under "-timeload"), on an X
// server of its own with software drawing and a warm file cache, over several
// runs. The game also reports when its loading screen showed and when its
// loading thread started and finished: the run is told apart into the
// start-up work before the loading screen, the loading screen's designed
// pauses (the maker's logo and the bar's slide-in before the thread, the
// fade after it) and the loading thread's work. Beside them, the time bare
// libpng takes to decode the same pictures: those of the groups loaded
// before the loading screen, and those the loading thread loads; and the
// latter with the sounds the loading thread reads too.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/DataSync.h"
#include "framework/foundation/Registry.h"

extern char** environ;

namespace {

const std::string kResources = FLIPWICK_RESOURCE_DIR;

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

pid_t Spawn(const std::vector<std::string>& args, const std::string& out)
{
    std::vector<std::string> all = args;
    std::vector<char*> argv;
    for (std::string& arg : all)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// An X server for the runs, and a settings folder that asks for software drawing.
struct Session {
    pid_t server = -1;
    std::string display;
    std::string folder;

    bool Start()
    {
        char pattern[] = "/tmp/flipwick-bench-XXXXXX";
        if (!mkdtemp(pattern))
            return false;
        folder = pattern;
        for (int n = 70 + getpid() % 100; n < 400 && server < 0; ++n) {
            if (Exists("/tmp/.X11-unix/X" + std::to_string(n)) || Exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            display = ":" + std::to_string(n);
            server = Spawn({"Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, "/dev/null");
            for (int i = 0; i < 100 && server > 0 && !Exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (server < 0)
            return false;
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_DATA_HOME", (folder + "/xdg").c_str(), 1);
        setenv("FLIPWICK_RESOURCES", kResources.c_str(), 1);
        const std::string settings = folder + "/xdg/Zeptu/Flipwick2";
        std::error_code error;
        std::filesystem::create_directories(settings, error);
        std::ofstream file(settings + "/registry.bin", std::ios::binary);
        const std::string& bytes = SoftwareDrawingSettings();
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return !error && file.good();
    }

    // The bytes of a settings file that asks for software drawing. This
    // process's registry is opened once, on no file, and never closed: it
    // holds one path for the life of the process, so a close would write
    // every later session's settings into the first session's folder (left
    // behind after it was removed, while the later sessions ran with the
    // default settings).
    static const std::string& SoftwareDrawingSettings()
    {
        static const std::string bytes = [] {
            Plix::RegistryFileOpen("");
            const int32_t zero = 0;
            Plix::PlixRegistryWrite("SOFTWARE\\Zeptu\\Flipwick2", "Is3D", Plix::REGTYPE_NUMBER,
                                    reinterpret_cast<const uint8_t*>(&zero), 4);
            Plix::DataSync sync;
            sync.OpenWriter(1024);
            Plix::RegSyncState(sync);
            return std::string(reinterpret_cast<const char*>(sync.mWriter->mData.get()),
                               static_cast<size_t>(sync.mWriter->mDataLen));
        }();
        return bytes;
    }

    ~Session()
    {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
        if (!folder.empty())
            std::system(("rm -rf '" + folder + "'").c_str());
    }
};

// The moments of one start, in ms after the start as the game reports them.
struct StartTimes {
    double total = -1;        // the bench's own clock to the main menu's first frame
    double screenShown = -1;  // the loading screen is up (start-up work done)
    double threadStarted = -1;
    double threadFinished = -1;
    double menuDrawn = -1;
    double threadCpu = -1; // the loading thread's own processor time
};

double ReportedMs(const std::string& text, const std::string& what)
{
    const size_t at = text.find(what + " ");
    if (at == std::string::npos)
        return -1;
    return std::atof(text.c_str() + at + what.size() + 1);
}

// One start of the game until its main menu is drawn; total below 0 when it
// did not get there.
StartTimes TimeToMainMenu(Session& session)
{
    StartTimes times;
    const std::string out = session.folder + "/run.txt";
    const auto start = std::chrono::steady_clock::now();
    // No message-box program on the path: the timing report never waits.
    setenv("PATH", "/nonexistent", 1);
    const pid_t game = Spawn({FLIPWICK_EXECUTABLE, "-timeload"}, out);
    setenv("PATH", "/usr/local/bin:/usr/bin:/bin", 1);
    if (game < 0)
        return times;
    for (int i = 0; i < 6000 && times.total < 0; ++i) {
        if (ReadText(out).find("main menu drawn") != std::string::npos)
            times.total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    const std::string text = ReadText(out);
    times.screenShown = ReportedMs(text, "loading screen shown");
    times.threadStarted = ReportedMs(text, "loading thread started");
    times.threadFinished = ReportedMs(text, "loading thread finished");
    times.menuDrawn = ReportedMs(text, "main menu drawn");
    times.threadCpu = ReportedMs(text, "loading thread cpu");
    return times;
}

// The "path" of every record of the kind given ("Image", "Sound") in the
// manifest's groups given.
std::vector<std::string> GroupPaths(const std::vector<std::string>& groups, const std::string& kind)
{
    const std::string manifest = ReadText(kResources + "/properties/resources.xml");
    const std::regex record("<" + kind + "[^>]*path=\"([^\"]+)\"");
    std::vector<std::string> paths;
    for (const std::string& group : groups) {
        const size_t begin = manifest.find("<Resources id=\"" + group + "\"");
        const size_t end = manifest.find("</Resources>", begin);
        if (begin == std::string::npos || end == std::string::npos)
            continue;
        const std::string part = manifest.substr(begin, end - begin);
        for (auto it = std::sregex_iterator(part.begin(), part.end(), record); it != std::sregex_iterator(); ++it)
            paths.push_back((*it)[1].str());
    }
    return paths;
}

// The pictures of the manifest's groups given.
std::vector<std::string> GroupPictures(const std::vector<std::string>& groups)
{
    std::vector<std::string> files;
    for (const std::string& path : GroupPaths(groups, "Image")) {
        std::string file = kResources + "/images/" + path;
        if (file.find('.', file.rfind('/')) == std::string::npos)
            file += ".png";
        if (Exists(file))
            files.push_back(file);
    }
    return files;
}

// The sound files of the manifest's groups given (".wav" where there is one,
// as the sound manager finds them, else ".ogg").
std::vector<std::string> GroupSounds(const std::vector<std::string>& groups)
{
    std::vector<std::string> files;
    for (const std::string& path : GroupPaths(groups, "Sound")) {
        const std::string base = kResources + "/sounds/" + path;
        if (Exists(base + ".wav"))
            files.push_back(base + ".wav");
        else if (Exists(base + ".ogg"))
            files.push_back(base + ".ogg");
    }
    return files;
}

// Decodes one PNG file to 32-bit pixels with libpng alone, into memory of
// its own that the caller keeps (as the game keeps every picture).
bool DecodePng(const std::string& path, std::unique_ptr<png_byte[]>* pixels)
{
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    image.format = PNG_FORMAT_BGRA;
    pixels->reset(new png_byte[PNG_IMAGE_SIZE(image)]);
    const bool ok = png_image_finish_read(&image, nullptr, pixels->get(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

void BM_StartToMainMenu(benchmark::State& state)
{
    Session session;
    if (!Exists(FLIPWICK_EXECUTABLE) || !session.Start()) {
        state.SkipWithError("no game or no X server");
        return;
    }
    TimeToMainMenu(session); // warms the file cache
    double work = 0;
    double pauseBefore = 0;
    double thread = 0;
    double after = 0;
    double threadCpu = 0;
    int runs = 0;
    for (auto _ : state) {
        const StartTimes times = TimeToMainMenu(session);
        if (times.total < 0 || times.screenShown < 0 || times.threadStarted < 0 || times.threadFinished < 0 ||
            times.menuDrawn < 0 || times.threadCpu < 0) {
            state.SkipWithError("the main menu did not show, or a moment was not reported");
            return;
        }
        state.SetIterationTime(times.total / 1000.0);
        work += times.screenShown;
        pauseBefore += times.threadStarted - times.screenShown;
        thread += times.threadFinished - times.threadStarted;
        after += times.menuDrawn - times.threadFinished;
        threadCpu += times.threadCpu;
        ++runs;
    }
    if (runs == 0)
        return;
    // Means over the runs, in ms: the work before the loading screen, the
    // designed pause before the thread (logo, bar slide-in), the thread's
    // work, and the fade with the main menu's building after it; and the
    // loading thread's own processor time (with no read-ahead threads, on
    // one core, the whole of the loading work).
    state.counters["startup_work_ms"] = work / runs;
    state.counters["pause_before_thread_ms"] = pauseBefore / runs;
    state.counters["thread_work_ms"] = thread / runs;
    state.counters["fade_and_menu_ms"] = after / runs;
    state.counters["thread_cpu_ms"] = threadCpu / runs;
}
BENCHMARK(BM_StartToMainMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Page faults of this process that took no disk read so far.
long MinorFaults()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Bare libpng on the pictures of the groups given, every picture kept to the
// end of the pass.
void DecodeGroups(benchmark::State& state, const std::vector<std::string>& groups)
{
    const std::vector<std::string> files = GroupPictures(groups);
    if (files.empty()) {
        state.SkipWithError("no pictures");
        return;
    }
    std::vector<std::unique_ptr<png_byte[]>> pixels(files.size());
    for (size_t i = 0; i < files.size(); ++i)
        DecodePng(files[i], &pixels[i]); // warms the file cache
    long faults = 0;
    int passes = 0;
    for (auto _ : state) {
        // Every pass starts as a fresh start of the game does: with no picture
        // held and the freed memory given back, so that its pages are new.
        state.PauseTiming();
        for (std::unique_ptr<png_byte[]>& held : pixels)
            held.reset();
        malloc_trim(0);
        const long faultsBefore = MinorFaults();
        state.ResumeTiming();
        int decoded = 0;
        for (size_t i = 0; i < files.size(); ++i)
            decoded += DecodePng(files[i], &pixels[i]) ? 1 : 0;
        benchmark::DoNotOptimize(decoded);
        faults += MinorFaults() - faultsBefore;
        ++passes;
    }
    state.counters["pictures"] = static_cast<double>(files.size());
    if (passes > 0)
        state.counters["page_faults"] = static_cast<double>(faults) / passes;
}

// The pictures loaded before the loading screen shows (beside startup_work_ms).
void BM_DecodeStartupWorkPicturesWithLibpng(benchmark::State& state)
{
    DecodeGroups(state, {"Init", "LoadingScreen"});
}
BENCHMARK(BM_DecodeStartupWorkPicturesWithLibpng)->Iterations(5)->Unit(benchmark::kMillisecond);

// The pictures the loading thread loads (beside thread_work_ms).
void BM_DecodeLoadingThreadPicturesWithLibpng(benchmark::State& state)
{
    DecodeGroups(state, {"LoadingThread", "Map"});
}
BENCHMARK(BM_DecodeLoadingThreadPicturesWithLibpng)->Iterations(5)->Unit(benchmark::kMillisecond);

// The loading thread's pictures, then its sounds read by SDL_mixer into the
// mixer's format as the game's sound manager reads them (mono made stereo),
// all kept to the end of the pass: the work of the loading thread that bare
// decoding leaves out (beside thread_work_ms and thread_cpu_ms).
void BM_DecodeLoadingThreadPicturesAndSounds(benchmark::State& state)
{
    const std::vector<std::string> files = GroupPictures({"LoadingThread", "Map"});
    const std::vector<std::string> sounds = GroupSounds({"LoadingThread", "Map"});
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (files.empty() || sounds.empty() || SDL_InitSubSystem(SDL_INIT_AUDIO) < 0 ||
        Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) < 0) {
        state.SkipWithError("no pictures, no sounds or no audio");
        return;
    }
    std::vector<std::unique_ptr<png_byte[]>> pixels(files.size());
    std::vector<Mix_Chunk*> chunks(sounds.size(), nullptr);
    auto freeChunks = [&chunks] {
        for (Mix_Chunk*& chunk : chunks) {
            if (chunk)
                Mix_FreeChunk(chunk);
            chunk = nullptr;
        }
    };
    long faults = 0;
    int passes = 0;
    int missing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::unique_ptr<png_byte[]>& held : pixels)
            held.reset();
        freeChunks();
        malloc_trim(0);
        const long faultsBefore = MinorFaults();
        state.ResumeTiming();
        for (size_t i = 0; i < files.size(); ++i)
            missing += DecodePng(files[i], &pixels[i]) ? 0 : 1;
        for (size_t i = 0; i < sounds.size(); ++i) {
            chunks[i] = Mix_LoadWAV(sounds[i].c_str());
            missing += chunks[i] ? 0 : 1;
        }
        faults += MinorFaults() - faultsBefore;
        ++passes;
    }
    freeChunks();
    Mix_CloseAudio();
    if (missing > 0)
        state.SkipWithError("a picture or sound could not be read");
    state.counters["pictures"] = static_cast<double>(files.size());
    state.counters["sounds"] = static_cast<double>(sounds.size());
    if (passes > 0)
        state.counters["page_faults"] = static_cast<double>(faults) / passes;
}
BENCHMARK(BM_DecodeLoadingThreadPicturesAndSounds)->Iterations(5)->Unit(benchmark::kMillisecond);

// All of them, as before the split.
void BM_DecodeStartupPicturesWithLibpng(benchmark::State& state)
{
    DecodeGroups(state, {"Init", "LoadingScreen", "LoadingThread", "Map"});
}
BENCHMARK(BM_DecodeStartupPicturesWithLibpng)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
