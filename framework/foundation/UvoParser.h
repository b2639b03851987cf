// Base of the parsers of the game's XML data files. It wraps the XML reader
// and adds four directives that the data files use:
//   <IncludeFile path="x.xml" once="true"/>  (handled when the derived parser calls DoInclude)
//   <IfDef val="Name"> ... </IfDef>           (handled when the derived parser calls DoIfDef)
//   <DefSub id="X">text</DefSub>              (stores a text; handled while reading)
//   <DoSub id="X"/>                           (reads the stored text as XML next)
// A derived class implements DoParse and reports errors by throwing
// UvoException; Parse turns the exception into an error text followed by
// " (file:line)" for every open file, innermost first.
//
// Input that would never end is stopped: more than MAX_INCLUDE_DEPTH open
// files fail with "Include depth exceeded: <path>", and a parse that makes more
// than MAX_SUBSTITUTIONS substitutions, or substitutes more than
// MAX_SUBSTITUTED_CHARS characters in all, fails with
// "Substitution limit exceeded: <id>".
#pragma once

#include "framework/foundation/XMLElementEx.h"
#include "framework/foundation/XMLParser.h"

#include <list>
#include <map>
#include <set>
#include <string>

namespace Plix {

class UvoParser {
public:
    static constexpr size_t MAX_INCLUDE_DEPTH = 32;
    static constexpr uint32_t MAX_SUBSTITUTIONS = 10000;
    static constexpr size_t MAX_SUBSTITUTED_CHARS = 4u << 20;

    UvoParser();
    virtual void DoParse() {}
    virtual ~UvoParser();
    UvoParser(const UvoParser&) = delete;
    UvoParser& operator=(const UvoParser&) = delete;

    // The whole parse of one file; false with GetError() on failure.
    bool Parse(const std::string& fileName);

    // The next element into mElement; false at the end of all input.
    bool NextElement(bool directives = true);
    // As above, and throws when the element read is not of `type`.
    bool NextElement(int type, bool directives);
    // An element type alone would silently convert to the directives flag.
    bool NextElement(int type) = delete;
    // As above, and also throws at the end of input.
    bool NextElementReq(int type, bool directives = true);
    bool EndElement(bool directives = true) { return NextElementReq(XMLElement::TYPE_END, directives); }
    // Hands mElement back, so that the next read returns it again.
    void PushElement();

    // Called by a derived parser on a start element "IfDef" / "IncludeFile".
    void DoIfDef();
    void DoInclude();

    void AddDefine(const std::string& name);
    void ClearDefines() { mDefines.clear(); }

    bool Fail(const std::string& message);
    const std::string& GetError() const { return mError; }
    bool HasFailed() const { return mHasFailed; }

    [[noreturn]] static void ThrowUnexpectedElement(int expectedType);

    bool OpenFile(const std::string& fileName);
    bool UnwindIncludeStack();

    std::list<XMLParser> mIncludeStack; // outermost file first
    XMLParser* mParser;                 // the innermost file's reader
    std::list<XMLElementEx> mPushedElements;
    std::map<std::string, std::string> mSubstitutions;
    std::set<std::string> mIncludedFiles;
    std::set<std::string, StringLessNoCase> mDefines; // kept across parses
    int32_t mIfDefDepth;
    XMLElementEx mElement;
    bool mHasFailed;
    std::string mError;

private:
    bool ReadElement();
    void Reset();

    uint32_t mSubstitutionCount;
    size_t mSubstitutedChars;
};

} // namespace Plix
