#include "game/app/SongOrder.h"

#include <cerrno>
#include <cstdlib>

namespace Plix {

namespace {

// File numbers beyond this name no song and would overflow as ids.
constexpr long kLargestFileNumber = 1000;

} // namespace

std::vector<int> ParseSongOrder(const std::string& text)
{
    std::vector<int> songs;
    const char* p = text.c_str();
    for (;;) {
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(p, &end, 10);
        if (end == p)
            break;
        if (value > 0 && value <= kLargestFileNumber && errno == 0)
            songs.push_back(static_cast<int>(value) + kSongIdOffset);
        p = end;
        while (*p == ' ' || *p == '\t')
            ++p;
        if (*p != ',')
            break;
        ++p;
    }
    return songs;
}

} // namespace Plix
