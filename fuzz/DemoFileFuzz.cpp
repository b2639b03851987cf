// Reads arbitrary bytes as a demo file (header, markers and the walk over the
// whole command stream). The identification text is taken from the input
// itself so that most inputs get past it. A file that is accepted is written
// back and must read again to the same contents.

#include <cstdlib>
#include <string>

#include "framework/app/DemoFile.h"

using namespace Plix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string appId;
    if (size >= 14) {
        size_t len = data[12] | (static_cast<size_t>(data[13]) << 8);
        if (14 + len <= size)
            appId.assign(reinterpret_cast<const char*>(data + 14), len < 255 ? len : 255);
    }

    DemoFile file;
    std::string error;
    if (!file.Read(data, size, appId, &error)) {
        if (error.empty())
            std::abort(); // a refusal always says why
        return 0;
    }

    std::vector<uint8_t> written = file.Write();
    DemoFile again;
    if (!again.Read(written.data(), written.size(), file.mAppId, &error))
        std::abort();
    if (again.mSeed != file.mSeed || again.mMarkers != file.mMarkers || again.mEndUpdateCount != file.mEndUpdateCount ||
        again.mCommands != file.mCommands)
        std::abort();
    return 0;
}
