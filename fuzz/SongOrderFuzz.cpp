// Fuzzes the reading of the "SongOrder" setting: every song it gives is a
// main song id, and there are never more songs than numbers in the text.
#include "game/app/SongOrder.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Plix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<int> songs = ParseSongOrder(text);
    size_t commas = 0;
    for (char c : text)
        commas += c == ',' ? 1 : 0;
    if (songs.size() > commas + 1)
        std::abort();
    for (int song : songs)
        if (song <= kSongIdOffset || song > kSongIdOffset + 1000)
            std::abort();
    return 0;
}
