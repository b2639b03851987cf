// The "SongOrder" setting: file numbers of the main songs separated by
// commas ("3, 1"), read as the music interface's song ids.
#pragma once

#include <string>
#include <vector>

namespace Plix {

// Main song ids are the file numbers plus this.
constexpr int kSongIdOffset = 9;

// Every number above 0 becomes its song id; other numbers are skipped.
// Blanks around a comma are allowed; reading ends at the end of the text or
// where no comma follows a number.
std::vector<int> ParseSongOrder(const std::string& text);

} // namespace Plix
