// The demo file (".dmo"): the recorded run's random seed, the application's
// identification text, the markers, the update count at which recording
// ended, and the command bit stream. All numbers are little-endian:
//
//   offset      size  field
//   0           4     magic 0x42BEEF78
//   4           4     version (2)
//   8           4     random seed
//   12          2     length n of the identification text
//   14          n     the text, no terminator
//   14+n        4     length m of the marker block (version 2 and above)
//   18+n        m     Long count, then per marker a String name and a Long update count
//   18+n+m      4     update count at which recording ended
//   22+n+m      rest  command bit stream
//
// Reading checks every length against the bytes present and walks the whole
// command stream, so that a damaged file is refused before playback starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace Plix {

class Buffer;

class DemoFile {
public:
    typedef std::list<std::pair<std::string, int>> MarkerList;

    uint32_t mSeed = 0;
    std::string mAppId;  // the identification text
    MarkerList mMarkers; // (name, update count)
    int32_t mEndUpdateCount = 0;
    std::vector<uint8_t> mCommands; // the command bit stream's bytes

    // The file's bytes.
    std::vector<uint8_t> Write() const;

    // Fills the fields from a file's bytes. On failure returns false with
    // the error text: "Invalid demo file." for a damaged or truncated file,
    // "This demo file appears to be for '<text>'" when the identification
    // text (its first 255 bytes) differs from appId.
    bool Read(const uint8_t* data, size_t size, const std::string& appId, std::string* error);

    // Walks a command stream from its read position to its end: true when
    // every command is known and complete and only the last byte's zero
    // padding follows the last one. The read position is moved.
    static bool CheckCommands(const Buffer& stream);
};

// The short-form button command of a mouse event type (3-10): its down bit
// and click code. False for other types.
bool DemoClickOfEvent(int type, bool* down, int* clicks);

// Whether a button command's pair is one a recording writes: downs with
// click codes 1, -1, 3, 2, -2, ups with 1, -1, 3.
bool DemoIsValidClick(bool down, int clicks);

} // namespace Plix
