// Fuzzes the descriptor-script reader: statement collection from a file, the
// tokenizer and every value conversion. The first byte picks the statement
// separator options, the rest is the script.
#include "FuzzScratchFile.h"
#include "../tests/support/DescDefineKit.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/DescParser.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace Plix;

namespace {

size_t CountElements(const DataElement* element)
{
    if (!element->mIsList)
        return 1;
    size_t count = 1;
    for (const DataElement* child : static_cast<const ListDataElement*>(element)->mElementVector)
        count += CountElements(child);
    return count;
}

// Runs every conversion on every argument; "Define name value" stores a
// value the way the font descriptor's Define does.
class FuzzParser : public DescParser {
public:
    bool HandleCommand(const ListDataElement& params) override
    {
        std::string text;
        int number;
        std::vector<std::string> strings;
        std::vector<int> ints;
        std::vector<double> doubles;
        for (const DataElement* element : params.mElementVector) {
            DataToString(element, &text);
            DataToInt(element, &number);
            DataToStringVector(element, &strings);
            DataToIntVector(element, &ints);
            DataToDoubleVector(element, &doubles);
            ListDataElement list;
            DataToList(element, &list);
            DataElementToString(element);
            IsImmediate(text);
            Unquote(text);
        }
        std::string command = static_cast<const SingleDataElement*>(params.mElementVector[0])->mString;
        if (command == "Fail")
            return Error("Fail");
        if (command != "Define" || params.mElementVector.size() != 3 || params.mElementVector[1]->mIsList)
            return true;
        DataElement* stored = PlixTest::DefinedValue(*this, params.mElementVector[2]);
        if (stored == nullptr)
            return false;
        // Definitions built from definitions can double in size each time;
        // keep the fuzzer's memory bounded.
        if (CountElements(stored) > 20000) {
            delete stored;
            return Error("Too big");
        }
        std::string key = StringToUpper(static_cast<const SingleDataElement*>(params.mElementVector[1])->mString);
        PlixTest::StoreDefinition(*this, key, stored);
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzParser parser;
    parser.mCmdSep = data[0] & 3;
    parser.LoadDescriptor(WriteFuzzScratchFile(data + 1, size - 1));
    return 0;
}
