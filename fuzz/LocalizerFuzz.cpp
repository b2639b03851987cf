// Fuzzes the string table: the input is parsed as a strings file (with the
// define "alt" set), then every entry, parameter and substitution is looked up.
#include "FuzzScratchFile.h"
#include "framework/foundation/Localizer.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Plix;

// Because the table is static and reused across inputs, the defines are cleared and "alt" added
// again each run, so every input is parsed with "alt" as its only define.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs above 1 MiB are skipped to keep each run short.
    if (size > (1 << 20))
        return 0;
    static Localizer table;
    table.ClearDefines();
    table.AddDefine("alt");
    table.Parse(WriteFuzzScratchFile(data, size));

    std::string out;
    unsigned int n = (unsigned int)table.GetNumStrings();
    // The loop runs to n inclusive, so one id past the last entry is looked up as well, and the
    // check below expects it to have no ints.
    for (unsigned int id = 0; id <= n; ++id) {
        table.GetStringName(id);
        table.GetStringSub(out, id, "a", "bb", "ccc", "dddd");
        int ints = table.GetNumInts(id);
        if (ints < 0)
            abort();
        unsigned int first = table.GetIntIdByStrId(id);
        // k runs one past the entry's ints, capped at 256; with ints = 2 and first = 10, ids 10
        // and 11 must have info and 12 must not.
        for (int k = 0; k <= ints && k < 256; ++k) {
            bool present = table.GetIntInfo(first + (unsigned int)k) != nullptr;
            if (present != (k < ints && id < n))
                abort();
            table.GetInt(first + (unsigned int)k);
            table.GetIntName(first + (unsigned int)k);
            table.GetStrParam(first + (unsigned int)k);
        }
        table.GetIntByName(id, "score", 0);
        table.GetStrParamByName(id, "x");
    }
    // StringSub also runs on the raw input, independent of the parse.
    std::string text(reinterpret_cast<const char*>(data), size);
    Localizer::StringSub(text, "1", "2", "3", "4");
    return 0;
}
