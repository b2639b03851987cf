// Fuzzes the layout reader: the input is a restaurant layout, read from a
// levels folder of its own that also holds a belt points file "belt.pts"
// (the shape of the game's belt), so that inputs reach the stations. After a
// parse, every station on the board is looked up by its id and ticked once.
// Inputs with include directives are skipped.
#include "RulesFuzzEnv.h"
#include "framework/foundation/Buffer.h"
#include "framework/foundation/FoundationServices.h"
#include "framework/foundation/Spline.h"
#include "game/board/Board.h"
#include "game/board/LayoutParser.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

using namespace Plix;

namespace {

// The points file read from disk, as the application reads it.
class DiskFiles : public FoundationServices {
public:
    bool ReadBufferFromFile(const std::string& path, Buffer* buffer, bool) override
    {
        FILE* f = fopen(path.c_str(), "rb");
        if (f == nullptr)
            return false;
        std::vector<uint8_t> bytes;
        uint8_t chunk[4096];
        size_t got;
        while ((got = fread(chunk, 1, sizeof(chunk), f)) > 0 && bytes.size() < (1u << 20))
            bytes.insert(bytes.end(), chunk, chunk + got);
        fclose(f);
        buffer->Clear();
        buffer->SetData(bytes);
        return true;
    }
    bool WriteBytesToFile(const std::string& path, const void* data, uint32_t size) override
    {
        FILE* f = fopen(path.c_str(), "wb");
        if (f == nullptr)
            return false;
        bool ok = fwrite(data, 1, size, f) == size;
        return fclose(f) == 0 && ok;
    }
};

std::string& LevelsDir()
{
    static std::string dir;
    return dir;
}

void RemoveLevelsDir()
{
    const std::string& dir = LevelsDir();
    unlink((dir + "layout.xml").c_str());
    unlink((dir + "belt.pts").c_str());
    rmdir(dir.c_str());
    rmdir(dir.substr(0, dir.size() - 8).c_str());
}

// The scratch levels folder, made on first use with its points file.
const std::string& MakeLevelsDir()
{
    std::string& dir = LevelsDir();
    if (!dir.empty())
        return dir;
    static DiskFiles files;
    SetFoundationServices(&files);
    char pattern[] = "/tmp/plix_layout_fuzz_XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        abort();
    dir = std::string(pattern) + "/levels/";
    if (mkdir(dir.c_str(), 0700) != 0)
        abort();
    Spline2 spline;
    const float points[][2] = {{100, 110}, {170, 152}, {300, 160}, {450, 160}, {600, 165}, {700, 200}, {740, 250}};
    for (const auto& p : points)
        spline.AddPoint(p[0], p[1]);
    if (!spline.SavePoints(dir + "belt.pts"))
        abort();
    atexit(RemoveLevelsDir);
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (SkipRulesFuzzInput(data, size))
        return 0;
    const std::string path = MakeLevelsDir() + "layout.xml";
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        abort();
    fwrite(data, 1, size, file);
    fclose(file);

    Board board;
    LayoutParser layout(&board);
    layout.SetActiveId("Everything");
    layout.InsertActive("workstation");
    bool ok = layout.Parse(path);
    if (!ok && layout.GetError().empty())
        abort();
    long sum = 0;
    for (const SmartPtr<Station>& station : board.mStations) {
        if (layout.GetStationById(station->mId) != nullptr)
            sum += station->mMachineType;
        station->Update();
    }
    return sum == 0x7FFFFFFF ? 1 : 0;
}
