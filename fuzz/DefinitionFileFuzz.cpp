// Fuzzes the definition reader (the complex-item file and the customer
// files): the input is a definition file. After a parse, every customer and
// item definition is evaluated with a fixed seed; a damaged tree must end in
// an error, never run without end. Inputs with include directives are skipped.
#include "FuzzScratchFile.h"
#include "RulesFuzzEnv.h"
#include "framework/foundation/UvoException.h"
#include "game/rules/LevelParser.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Plix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (SkipRulesFuzzInput(data, size))
        return 0;

    LevelParser parser;
    parser.mKeepDefList = true;
    LevelSettings settings;
    parser.mCurSettings = &settings;
    bool ok = parser.Parse(WriteFuzzScratchFile(data, size));
    if (!ok && parser.GetError().empty())
        abort();

    long count = 0;
    for (auto& entry : parser.mCustomers) {
        gRand.SRand(1);
        gRand2.SRand(2);
        gPickVar = nullptr;
        EvalChance::ResetEvalLimits();
        std::vector<SmartPtr<CustomerOrder>> out;
        try {
            entry.second->Eval(out);
        } catch (const UvoException&) {}
        if (EvalChance::mEvalDepth != 0)
            abort(); // the depth count must unwind on every way out
        LevelParser::PostParseCustomerVec(out);
        count += static_cast<long>(out.size());
    }
    for (auto& entry : parser.mItems) {
        gRand.SRand(3);
        gPickVar = nullptr;
        EvalChance::ResetEvalLimits();
        std::vector<SmartPtr<Item>> out;
        try {
            entry.second->Eval(out);
        } catch (const UvoException&) {}
        count += static_cast<long>(out.size());
    }
    return count == 0x7FFFFFFF ? 1 : 0;
}
