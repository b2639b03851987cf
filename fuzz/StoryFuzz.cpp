// Fuzzes the story file reader: the input is the story file. A parse either
// succeeds or fails with a message; every panel read holds at least one
// element. Inputs with include directives are skipped.
#include "FuzzScratchFile.h"
#include "game/players/StoryParser.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Plix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find("IncludeFile") != std::string::npos)
        return 0;
    StoryParser parser;
    bool ok = parser.Parse(WriteFuzzScratchFile(data, size));
    if (!ok && parser.GetError().empty())
        abort();
    if (ok) {
        for (int s = 0; s < parser.GetNumStories(); ++s)
            for (int p = 0; p < parser.GetNumPanels(s); ++p)
                if (parser.GetStoryPanel(s, p) == nullptr || parser.GetStoryPanel(s, p)->empty())
                    abort();
    }
    return 0;
}
