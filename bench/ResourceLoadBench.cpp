// Loading one manifest group of 200 PNG images (game-art sizes from 32x32 to
// 512x512, soft-edged shapes over gradients) through the resource manager,
// against decoding the same files with libpng alone in a plain loop.
//
// The manager's load is the whole path a game group takes: the shared-image
// lookup, the image file search (with the separate alpha image), the copy into
// a 32-bit display-format image, the alpha scan and the palette attempt. The
// files are written once into a temporary folder with a generated manifest.
#include "BenchImageKit.h"
#include "BenchRatio.h"


#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/AppGraphicsServices.h"
#include "framework/app/ResourceAppServices.h"
#include "framework/app/ResourceManager.h"
#include "framework/app/SharedImage.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/SDLImage.h"

namespace {

const int kImages = 200;
const char* const kGroup = "Bench";

// ---- The files ----

// Width and height of image i: a mix like a game's art, icons to backgrounds.
void ImageSize(int i, int* width, int* height)
{
    static const int sides[] = {32, 48, 64, 96, 128, 160, 192, 256, 320, 384, 512};
    const int n = sizeof(sides) / sizeof(sides[0]);
    *width = sides[(i * 7) % n];
    *height = sides[(i * 5 + 3) % n];
}

// A soft-edged ellipse of one colour over a two-colour gradient, its corners transparent.
uint32_t ArtPixel(int i, int x, int y, int width, int height)
{
    double dx = (x + 0.5) / width - 0.5, dy = (y + 0.5) / height - 0.5;
    double r = std::sqrt(dx * dx + dy * dy);
    int alpha = r > 0.5 ? 0 : (r > 0.45 ? static_cast<int>((0.5 - r) / 0.05 * 255) : 255);
    uint32_t red = static_cast<uint32_t>((x * 255 / width + i * 37) & 0xFF);
    uint32_t green = static_cast<uint32_t>((y * 255 / height + i * 11) & 0xFF);
    uint32_t blue = r < 0.25 ? 0xE0 : 0x30;
    return (static_cast<uint32_t>(alpha) << 24) | (red << 16) | (green << 8) | blue;
}

class BenchFiles {
public:
    BenchFiles()
    {
        char pattern[] = "/tmp/plixresbenchXXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) {
            std::fprintf(stderr, "no temporary folder\n");
            std::exit(1);
        }
        mDir = std::string(made) + "/";
        std::filesystem::create_directories(mDir + "art");
        std::filesystem::create_directories(mDir + "properties");
        std::string manifest = "<ResourceManifest>\n<Resources id=\"Bench\">\n"
                               "<SetDefaults path=\"art\" idprefix=\"IMAGE_\"/>\n";
        for (int i = 0; i < kImages; ++i) {
            int width, height;
            ImageSize(i, &width, &height);
            Plix::ImageLib::Image image;
            image.mWidth = width;
            image.mHeight = height;
            image.mBits = new uint32_t[static_cast<size_t>(width) * height];
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    image.mBits[y * width + x] = ArtPixel(i, x, y, width, height);
            std::string name = Plix::StrFormat("art%03d.png", i);
            if (!Plix::ImageLib::WritePNGImage(mDir + "art/" + name, &image)) {
                std::fprintf(stderr, "cannot write %s\n", name.c_str());
                std::exit(1);
            }
            mFiles.push_back(mDir + "art/" + name);
            mPixels += static_cast<uint64_t>(width) * height;
            manifest += "<Image path=\"" + name + "\"/>\n";
        }
        manifest += "</Resources>\n</ResourceManifest>\n";
        FILE* file = std::fopen((mDir + "properties/resources.xml").c_str(), "wb");
        std::fwrite(manifest.data(), 1, manifest.size(), file);
        std::fclose(file);
    }
    ~BenchFiles()
    {
        std::error_code error;
        std::filesystem::remove_all(mDir, error);
    }

    std::string mDir;
    std::vector<std::string> mFiles;
    uint64_t mPixels = 0;
};

BenchFiles& Files()
{
    static BenchFiles files;
    return files;
}

// ---- The manager's side: a 32-bit display and shared images read from files ----

void BM_ResourceManagerLoadGroup(benchmark::State& state)
{
    BenchFiles& files = Files();
    PlixBench::BenchDisplay display;
    display.SetPixelFormat(32, 0xFF0000, 0xFF00, 0xFF, 16, 8, 0);
    display.PostInit();
    Plix::AppGraphicsServices imageServices(nullptr);
    imageServices.mDisplay = &display;
    Plix::SetGraphicsServices(&imageServices);
    Plix::ImageLib::EnableAllDecoders();
    Plix::gPlixWorkingDir = files.mDir;
    {
        PlixBench::BenchServices services(&display);
        Plix::ResourceManager manager(nullptr, &services);
        if (!manager.ParseResourcesFile("properties/resources.xml")) {
            state.SkipWithError(manager.GetErrorText().c_str());
            return;
        }
        for (auto _ : state) {
            if (!manager.LoadResources(kGroup)) {
                state.SkipWithError(manager.GetErrorText().c_str());
                break;
            }
            benchmark::DoNotOptimize(manager.GetImage("IMAGE_art000").mSharedImage);
            // The next pass reads the files again.
            state.PauseTiming();
            manager.DeleteResources(kGroup);
            services.mSharedImages.CleanSharedImages();
            state.ResumeTiming();
        }
    }
    Plix::gPlixWorkingDir.clear();
    Plix::SetGraphicsServices(nullptr);
    state.counters["images"] = kImages;
    state.counters["pixels"] = static_cast<double>(files.mPixels);
}

// ---- The reference: libpng alone, each file into 32-bit pixels ----

// Each file into a buffer of its own, all 200 kept until the pass ends like
// a loaded group's images.
void BM_LibpngDecodeLoop(benchmark::State& state)
{
    BenchFiles& files = Files();
    std::vector<std::unique_ptr<uint32_t[]>> images(files.mFiles.size());
    for (auto _ : state) {
        for (size_t i = 0; i < files.mFiles.size(); ++i) {
            if (!PlixBench::DecodePngFile(files.mFiles[i], &images[i])) {
                state.SkipWithError("libpng could not read a file");
                return;
            }
            benchmark::DoNotOptimize(images[i].get());
        }
        state.PauseTiming();
        for (std::unique_ptr<uint32_t[]>& image : images)
            image.reset();
        state.ResumeTiming();
    }
    state.counters["images"] = kImages;
    state.counters["pixels"] = static_cast<double>(files.mPixels);
}

BENCHMARK(BM_ResourceManagerLoadGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibpngDecodeLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    Files();
    return PlixBench::RunWithRatios(argc, argv, {{"BM_ResourceManagerLoadGroup", "BM_LibpngDecodeLoop"}});
}
