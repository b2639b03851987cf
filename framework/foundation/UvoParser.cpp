/*
 * Reads elements from a stack of open files, innermost on top, with pushed-back elements served
 * first. NextElement with directives turns DefSub, DoSub and IfDef ends into effects instead of
 * returning them, while DoIfDef and DoInclude act on the element last read. Parse runs the whole
 * read, converts any UvoException into mError followed by the include trail, and clears the stack
 * and pending input at the end. The defines from AddDefine are not cleared by Parse or Reset, so
 * they hold for every later parse.
 */
#include "framework/foundation/UvoParser.h"

#include "framework/foundation/Common.h"
#include "framework/foundation/UvoException.h"

namespace Plix {

UvoParser::UvoParser()
    : mParser(nullptr), mIfDefDepth(0), mHasFailed(false), mSubstitutionCount(0), mSubstitutedChars(0)
{}

UvoParser::~UvoParser() {}

void UvoParser::Reset()
{
    mIncludeStack.clear();
    mParser = nullptr;
    mPushedElements.clear();
    mSubstitutions.clear();
    mSubstitutionCount = 0;
    mSubstitutedChars = 0;
}

bool UvoParser::Parse(const std::string& fileName)
{
    // Failure state, included files and the IfDef depth start fresh on each parse.
    mHasFailed = false;
    mError.clear();
    Reset();
    mIncludedFiles.clear();
    mIfDefDepth = 0;

    // The files and pending input go away however the parse ends.
    struct Cleanup {
        UvoParser* parser;
        ~Cleanup() { parser->Reset(); }
    } cleanup = {this};

    try {
        OpenFile(fileName);
        DoParse();
        // A reader error that was not turned into an exception still fails the parse.
        if (mParser != nullptr && mParser->HasFailed())
            Fail(mParser->GetErrorText());
    } catch (const UvoException& e) {
        // Fail runs before Cleanup's destructor, so the include stack is still there for the
        // trail.
        Fail(e.what());
    }
    return !mHasFailed;
}

bool UvoParser::Fail(const std::string& message)
{
    mHasFailed = true;
    mError = message;
    // The innermost file comes first, for example "Bad value (inc.uvo:3) (main.uvo:10)".
    for (auto it = mIncludeStack.rbegin(); it != mIncludeStack.rend(); ++it)
        mError += StrFormat(" (%s:%d)", it->GetFileName().c_str(), it->GetCurrentLineNum());
    return false;
}

bool UvoParser::OpenFile(const std::string& fileName)
{
    if (mIncludeStack.size() >= MAX_INCLUDE_DEPTH)
        ThrowUvoException("Include depth exceeded: %s", fileName.c_str());
    mIncludeStack.emplace_back();
    if (!mIncludeStack.back().OpenFile(fileName)) {
        // The reader that could not open has no name or line to report.
        mIncludeStack.pop_back();
        // mParser is taken from the stack again, so the trail and any later reads use the
        // including file.
        mParser = mIncludeStack.empty() ? nullptr : &mIncludeStack.back();
        ThrowUvoException("File not found: %s", fileName.c_str());
    }
    mParser = &mIncludeStack.back();
    return true;
}

bool UvoParser::UnwindIncludeStack()
{
    // The outermost file is never popped, so its name and line stay available to Fail.
    if (mIncludeStack.size() <= 1)
        return false;
    mIncludeStack.pop_back();
    mParser = &mIncludeStack.back();
    return true;
}

// The base step: a pushed-back element, else the next element of the
// innermost file, going back to the including file at the end of an included one.
bool UvoParser::ReadElement()
{
    if (!mPushedElements.empty()) {
        mElement = mPushedElements.back(); // with its own mThrowOnError
        mPushedElements.pop_back();
        return true;
    }
    if (mParser == nullptr)
        return false;
    for (;;) {
        if (mParser->NextElement(&mElement))
            return true;
        // A reader that stops with an error throws instead of unwinding, so the trail names the
        // file that failed.
        if (mParser->HasFailed())
            throw UvoException(mParser->GetErrorText());
        if (!UnwindIncludeStack())
            return false;
    }
}

bool UvoParser::NextElement(bool directives)
{
    for (;;) {
        if (!ReadElement())
            return false;
        if (!directives)
            return true;

        const std::string& name = mElement.mValue;
        // Only IfDef ends at depth 1 or more are absorbed; at depth 0 the end goes to the caller.
        if (mElement.mType == XMLElement::TYPE_END && name == "IfDef" && mIfDefDepth >= 1) {
            --mIfDefDepth;
            continue;
        }
        if (name == "DefSub") {
            // The text element that follows becomes the definition, replacing any earlier one
            // under the same id. It is read without directives, so a DoSub inside it is kept as
            // text.
            std::string id = mElement.GetStringReq("id");
            NextElementReq(XMLElement::TYPE_ELEMENT, false);
            mSubstitutions[id] = mElement.mValue;
            EndElement(false);
            continue;
        }
        if (name == "DoSub") {
            std::string id = mElement.GetStringReq("id");
            auto it = mSubstitutions.find(id);
            if (it == mSubstitutions.end())
                ThrowUvoException("DefSub not found: %s", id.c_str());
            EndElement(false);
            // A text that substitutes itself would never end.
            ++mSubstitutionCount;
            mSubstitutedChars += it->second.size();
            if (mSubstitutionCount > MAX_SUBSTITUTIONS || mSubstitutedChars > MAX_SUBSTITUTED_CHARS)
                ThrowUvoException("Substitution limit exceeded: %s", id.c_str());
            // The text is inserted as buffered input of the current reader, so its elements come
            // next. The counts add up over the whole parse and go back to zero only in Reset.
            mParser->AddBufferedText(it->second);
            continue;
        }
        return true;
    }
}

bool UvoParser::NextElement(int type, bool directives)
{
    if (!NextElement(directives))
        return false;
    // Running out of input returns false without throwing; only an element of the wrong type
    // throws.
    if (mElement.mType != type)
        ThrowUnexpectedElement(type);
    return true;
}

bool UvoParser::NextElementReq(int type, bool directives)
{
    // Unlike the call above, running out of input throws here too.
    if (!NextElement(type, directives))
        ThrowUnexpectedElement(type);
    return true;
}

void UvoParser::PushElement()
{
    if (mElement.mType != XMLElement::TYPE_NONE)
        mPushedElements.push_back(mElement);
}

void UvoParser::ThrowUnexpectedElement(int expectedType)
{
    switch (expectedType) {
    // ThrowUvoException never returns, so no case needs a break.
    case XMLElement::TYPE_START: ThrowUvoException("Expecting start element");
    case XMLElement::TYPE_END: ThrowUvoException("Expecting end element");
    case XMLElement::TYPE_ELEMENT: ThrowUvoException("Expecting element text");
    case XMLElement::TYPE_INSTRUCTION: ThrowUvoException("Expecting instruction element");
    case XMLElement::TYPE_COMMENT: ThrowUvoException("Expecting comment element");
    default: ThrowUvoException("Unexpected Element");
    }
}

void UvoParser::DoIfDef()
{
    std::string name = mElement.GetStringReq("val");
    // Example: at depth 0, "IfDef val=X" with X not defined raises the depth to 1. Elements are
    // then read until an IfDef end brings it back to 0, and the element read after that end is
    // pushed back for the caller. DefSub and DoSub inside a skipped block still take effect,
    // because the reads use directives.
    int32_t depth = ++mIfDefDepth;
    if (mDefines.find(name) != mDefines.end())
        return; // the block is read; NextElement absorbs its end

    // Skip the block: its end lowers the depth, and the element read in its
    // place belongs to the caller. Inner "IfDef" starts are not counted.
    bool more;
    for (;;) {
        more = NextElement(true);
        if (mIfDefDepth < depth)
            break;
        if (!more)
            ThrowUvoException("Missing end IfDef for %s", name.c_str());
    }
    // When the input ended right after the closing end, there is nothing to push back.
    if (more)
        PushElement();
}

void UvoParser::DoInclude()
{
    std::string path = mElement.GetStringReq("path");
    bool once = mElement.GetBool("once", false);

    // Relative to the folder of the including file.
    std::string fullPath;
    if (mParser != nullptr) {
        const std::string& current = mParser->GetFileName();
        // For "levels/a/main.uvo" and path "x.uvo", the full path becomes "levels/a/x.uvo". A name
        // without a separator leaves the path as written.
        size_t sep = current.find_last_of("/\\");
        if (sep != std::string::npos)
            fullPath = current.substr(0, sep + 1);
    }
    fullPath += path;

    // EndElement runs before the new file opens, so it works on the including file.
    EndElement(true);
    // Every include is recorded, with or without once; once skips only a path already met in this
    // parse. The file given to Parse is not recorded.
    bool known = !mIncludedFiles.insert(fullPath).second;
    if (once && known)
        return;
    OpenFile(fullPath);
}

void UvoParser::AddDefine(const std::string& name)
{
    // Empty names are ignored.
    if (!name.empty())
        mDefines.insert(name);
}

} // namespace Plix
