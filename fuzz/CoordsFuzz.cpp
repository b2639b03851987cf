// Fuzzes the item geometry reader: the input is the geometry file. After a
// parse, every record is read back through the lookups the items use.
// Inputs with include directives are skipped.
#include "FuzzScratchFile.h"
#include "game/items/CoordParser.h"
#include "game/items/ItemCatalogue.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Plix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool initialised = [] {
        CommonInit();
        return true;
    }();
    (void)initialised;

    // Includes are the element parser's own (fuzzed on their own); here they
    // would let an input name any file of the machine.
    std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find("IncludeFile") != std::string::npos)
        return 0;

    CoordParser parser;
    bool ok = parser.Parse(WriteFuzzScratchFile(data, size));
    if (!ok && parser.GetError().empty())
        abort(); // a failed parse always explains itself
    long sum = 0;
    for (int t = 0; t < ITEM_TYPE_COUNT; ++t) {
        const ItemInfo& info = parser.GetInfo(t);
        sum += info.mHotX + info.mHotY + static_cast<long>(info.mSubInfos.size());
        sum += info.GetSubInfo("Breakfast")->mLayer;
        sum += parser.GetDisplayType("toaster", static_cast<ItemType>(t));
    }
    return sum == 0x7FFFFFFF ? 1 : 0;
}
