// Fuzzes the element parser with its directives. The input is split at the
// first "@@@" into the main file and a second file "inc.xml" beside it; the
// defines "A" and "b" are set. The parser handles IfDef and IncludeFile and
// reads every start element through the typed getters and the text cursor.
#include "framework/foundation/StringParser.h"
#include "framework/foundation/UvoParser.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Plix;

namespace {

// The process's scratch folder, removed at exit.
struct ScratchDir {
    // Ends with "/", so Write can append a file name directly.
    std::string path;
    ScratchDir()
    {
        char pattern[] = "/tmp/plix_uvo_fuzz_XXXXXX";
        // Every input is written into this folder, so runs cannot go on without it.
        if (mkdtemp(pattern) == nullptr)
            abort();
        path = std::string(pattern) + "/";
    }
    ~ScratchDir()
    {
        // The error_code overload reports failure instead of throwing while the process exits.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // Overwrites the named file with the bytes and returns its full path; aborts if it cannot be
    // opened.
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        std::string full = path + name;
        FILE* f = fopen(full.c_str(), "wb");
        if (f == nullptr)
            abort();
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
        return full;
    }
};

class FuzzParser : public UvoParser {
public:
    void DoParse() override
    {
        int count = 0;
        // count includes elements of every type; its parity and its remainder mod 3 vary the calls
        // below.
        while (NextElement(true)) {
            ++count;
            if (mElement.mType == XMLElement::TYPE_ELEMENT) {
                StringParser cursor(mElement.mValue.c_str());
                cursor.ReadInt(0);
                cursor.FindWord("x");
                // The second argument alternates with count's parity, so both forms of ReadString
                // are reached.
                cursor.ReadString(",", (count & 1) != 0);
                cursor.CheckNextCharWS(')');
                cursor.GotoNextLine();
                ParseStrWithEscapes(mElement.mValue);
                mElement.HasNonWhitespace();
                continue;
            }
            if (mElement.mType != XMLElement::TYPE_START)
                continue;
            const std::string& name = mElement.mValue;
            if (name == "IfDef") {
                DoIfDef();
                continue;
            }
            if (name == "IncludeFile") {
                // Only files beside the main one: the fuzzer must not wander the system.
                const std::string& path = mElement.GetString("path");
                // "inc.xml" passes, while "a/b", "..\x" and ".hidden" are skipped.
                if (path.find_first_of("/\\") == std::string::npos && path.compare(0, 1, ".") != 0)
                    DoInclude();
                continue;
            }
            // Name length picks the error mode: "Req" (3 letters) throws, "Push" (4) does not.
            mElement.mThrowOnError = (name.size() & 1) != 0;
            int i = 0;
            float f = 0;
            bool b = false;
            std::string s;
            mElement.GetInt("n", 0);
            mElement.GetFloat("f", 0);
            mElement.GetBool("b", false);
            mElement.GetIntIfPresent("i", i);
            mElement.GetFloatIfPresent("g", f);
            mElement.GetBoolIfPresent("c", b);
            mElement.GetStringIfPresent("s", s);
            // Required getters run only here, since an attribute missing from "Req" is an error.
            if (name == "Req") {
                mElement.GetIntReq("n");
                mElement.GetFloatReq("f");
                mElement.GetBoolReq("b");
                mElement.GetStringReq("s");
            }
            // Pushes only on every third element, so pushed and unpushed paths both occur.
            if (name == "Push" && count % 3 == 0)
                PushElement();
            if (name == "End")
                EndElement(true);
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;
    // Made once per process; its destructor removes it at exit.
    static ScratchDir dir;
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find("@@@");
    std::string main = input.substr(0, split);
    // With no "@@@", main is the whole input and inc.xml is empty. inc.xml is rewritten each run,
    // so no earlier input's include survives.
    std::string inc = split == std::string::npos ? std::string() : input.substr(split + 3);
    dir.Write("inc.xml", inc);

    // Static and reused, so the defines are reset before each parse.
    static FuzzParser parser;
    parser.ClearDefines();
    parser.AddDefine("A");
    parser.AddDefine("b");
    bool ok = parser.Parse(dir.Write("main.xml", main));
    // A parse succeeds exactly when it leaves no error text.
    if (ok != parser.GetError().empty())
        abort();
    // Whatever the input, a parse must unwind every include and leave mParser back at null.
    if (!parser.mIncludeStack.empty() || parser.mParser != nullptr)
        abort();
    return 0;
}
