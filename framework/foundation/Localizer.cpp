/*
 * Parses the string table into mStrings and answers lookups on it. DoParse walks the element
 * stream, handing String elements to ParseString and DefVals elements to ParseDefVals, which sets
 * mPrefix for the names that follow; malformed structure throws. Lookups by string id or parameter
 * id give an empty string, 0 or null when out of range instead of failing. GetStringSub fills the
 * "%s1" to "%s4" placeholders, and the free functions at the end route everything through
 * gLocalizer.
 */
#include "framework/foundation/Localizer.h"

#include "framework/foundation/Common.h"
#include "framework/foundation/UvoException.h"

#include <cctype>
#include <climits>

namespace Plix {

// The one table read by StrLookup, StrSub and StrGetIntByName.
Localizer gLocalizer;

namespace {

// atoi's reading (leading white space, a sign, decimal digits; 0 without
// digits), held to the 32-bit range instead of overflowing.
int32_t TextToInt(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && isspace((unsigned char)text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at INT_MAX + 1 keeps the 64-bit sum from overflowing on long digit runs and
        // still lets "-2147483648" come out exact.
        if (value > (int64_t)INT_MAX + 1)
            value = (int64_t)INT_MAX + 1;
    }
    if (negative)
        value = -value;
    // Only a positive value can exceed INT_MAX here: "3000000000" gives 2147483647, while
    // "-3000000000" gives -2147483648.
    if (value > INT_MAX)
        value = INT_MAX;
    return (int32_t)value;
}

} // namespace

Localizer::Localizer() {}

Localizer::~Localizer() {}

void Localizer::DoParse()
{
    mStrings.clear();
    // A parse replaces the table: names do not depend on a prefix left by an earlier parse.
    mPrefix.clear();
    // Set before the first NextElement so that every text is read with its spaces and as UTF-8.
    mParser->mPreserveSpaces = true;
    mParser->SetEncodingType(XMLParser::UTF_8);

    bool inGroup = false;
    // At this level anything other than a start or end tag, text included, throws.
    while (NextElement(true)) {
        const std::string& name = mElement.mValue;
        if (mElement.mType == XMLElement::TYPE_START) {
            if (name == "Group") {
                if (inGroup)
                    ThrowUvoException("Already in group.");
                // A second Group start before the end tag throws, so groups cannot nest.
                mPrefix.clear();
                inGroup = true;
            } else if (name == "String") {
                ParseString();
            } else if (name == "DefVals") {
                ParseDefVals();
            } else {
                ThrowUvoException("Unexpected Element.");
            }
        } else if (mElement.mType == XMLElement::TYPE_END) {
            // Only the end tag of an open Group is accepted at this level.
            if (!inGroup || name != "Group")
                ThrowUvoException("Enexpected end tag.");
            inGroup = false;
        } else {
            ThrowUvoException("Unexpected Element.");
        }
    }
}

void Localizer::ParseDefVals()
{
    // The prefix holds for every String after it until the next DefVals or Group start.
    mPrefix = mElement.GetString("prefix");
    EndElement(true);
}

void Localizer::ParseString()
{
    std::string id = mElement.GetStringReq("id");
    if (id == "!") {
        // mStrings.size() is the index the new entry is about to take, so the third entry gets id
        // "2", which is still joined to the current prefix.
        id = StrFormat("%d", (int)mStrings.size());
    } else if (!id.empty() && id[0] == '@') {
        // The define name is the id after "@": "@demo" checks for "demo" in mDefines.
        if (mDefines.find(id.substr(1)) == mDefines.end()) {
            // A variant for a define that is not set: skip its text and end.
            if (NextElement(true) && mElement.mType == XMLElement::TYPE_ELEMENT)
                EndElement(true);
            return;
        }
        // The variant takes the place and the name of the entry before it.
        if (mStrings.empty())
            ThrowUvoException("Def cannot be the first string.");
        // Popping the previous entry and pushing the variant keeps the variant at that entry's
        // index, so the ids of all later strings stay the same.
        id = mStrings.back()->mName;
        mStrings.pop_back();
    }

    SmartPtr<StrInfo> info = new StrInfo();
    mStrings.push_back(info);
    // Only elements with more than the id attribute get a parameter list; it keeps the attributes'
    // iteration order and skips "id" in any letter case. A parameter's place in this list is the
    // low byte of its parameter id.
    if (mElement.mAttributes.size() > 1) {
        info->mInts = new std::vector<IntInfo>();
        for (const XMLParamMapIterator& it : mElement.mAttributeIteratorList) {
            if (stricmp(it->first.c_str(), "id") == 0)
                continue;
            info->mInts->push_back(IntInfo{it->first, it->second, TextToInt(it->second)});
        }
    }

    bool more = NextElement(true);
    // Text content becomes the entry's text; an element that ends at once leaves both text and
    // name empty.
    if (more && mElement.mType == XMLElement::TYPE_ELEMENT) {
        info->mString = mElement.mValue;
        info->mName = mPrefix + id;
        EndElement(true);
    } else if (!more || mElement.mType != XMLElement::TYPE_END) {
        ThrowUvoException("Unexpected Element.");
    }
}

// ---------------------------------------------------------------------------
// Lookups

const std::string& Localizer::GetString(unsigned int id) const
{
    // An id past the end gives the shared empty string, never an exception.
    return id < mStrings.size() ? mStrings[id]->mString : XMLElementEx::EmptyString();
}

const std::string& Localizer::GetStringName(unsigned int id) const
{
    return id < mStrings.size() ? mStrings[id]->mName : XMLElementEx::EmptyString();
}

int Localizer::GetNumInts(unsigned int id) const
{
    if (id >= mStrings.size() || mStrings[id]->mInts == nullptr)
        return 0;
    return (int)mStrings[id]->mInts->size();
}

Localizer::IntInfo* Localizer::GetIntInfo(unsigned int intId) const
{
    // The string id sits above the low 8 bits and the position below them: 0x0302 is parameter 2
    // of string 3, the value GetIntIdByStrId(3) + 2 gives.
    unsigned int id = intId >> 8;
    unsigned int pos = intId & 0xFF;
    if (id >= mStrings.size() || mStrings[id]->mInts == nullptr || pos >= mStrings[id]->mInts->size())
        return nullptr;
    return &(*mStrings[id]->mInts)[pos];
}

int Localizer::GetInt(unsigned int intId) const
{
    const IntInfo* info = GetIntInfo(intId);
    return info != nullptr ? info->mInt : 0;
}

const std::string& Localizer::GetIntName(unsigned int intId) const
{
    const IntInfo* info = GetIntInfo(intId);
    return info != nullptr ? info->mName : XMLElementEx::EmptyString();
}

const std::string& Localizer::GetStrParam(unsigned int intId) const
{
    const IntInfo* info = GetIntInfo(intId);
    return info != nullptr ? info->mStr : XMLElementEx::EmptyString();
}

const Localizer::IntInfo* Localizer::FindIntByName(unsigned int id, const std::string& name) const
{
    if (id >= mStrings.size() || mStrings[id]->mInts == nullptr)
        return nullptr;
    // Names match ignoring case, and the first match wins.
    for (const IntInfo& info : *mStrings[id]->mInts) {
        if (stricmp(info.mName.c_str(), name.c_str()) == 0)
            return &info;
    }
    return nullptr;
}

int Localizer::GetIntByName(unsigned int id, const std::string& name, int defaultValue) const
{
    const IntInfo* info = FindIntByName(id, name);
    return info != nullptr ? info->mInt : defaultValue;
}

const std::string& Localizer::GetStrParamByName(unsigned int id, const std::string& name) const
{
    const IntInfo* info = FindIntByName(id, name);
    return info != nullptr ? info->mStr : XMLElementEx::EmptyString();
}

// ---------------------------------------------------------------------------
// Substitution

void Localizer::GetStringSub(std::string& out, const std::string& text, const std::string& s1, const std::string& s2,
                             const std::string& s3, const std::string& s4)
{
    const std::string* args[4] = {&s1, &s2, &s3, &s4};
    // Built aside: `out` may be the text or one of the arguments.
    std::string result;
    result.reserve(text.size());
    size_t n = text.size();
    for (size_t i = 0; i < n;) {
        char c = text[i];
        if (c != '%') {
            result += c;
            ++i;
        } else if (i + 1 >= n) {
            // A lone "%" at the very end is kept as it is.
            result += '%';
            break;
        } else if (text[i + 1] != 's') {
            result += '%'; // "%%" and "%" with any other character give one "%"
            i += 2;
        } else if (i + 2 >= n) {
            break; // "%s" at the end gives nothing
        } else {
            char digit = text[i + 2];
            // A digit outside 1 to 4 drops all three characters, so "%s5" gives nothing; "%s2-%s1"
            // with s1 "a" and s2 "b" gives "b-a".
            if (digit >= '1' && digit <= '4')
                result += *args[digit - '1'];
            i += 3;
        }
    }
    out.swap(result);
}

void Localizer::GetStringSub(std::string& out, unsigned int id, const std::string& s1, const std::string& s2,
                             const std::string& s3, const std::string& s4) const
{
    GetStringSub(out, GetString(id), s1, s2, s3, s4);
}

std::string Localizer::StringSub(const std::string& text, const std::string& s1, const std::string& s2,
                                 const std::string& s3, const std::string& s4)
{
    std::string out;
    GetStringSub(out, text, s1, s2, s3, s4);
    return out;
}

// ---------------------------------------------------------------------------

const std::string& StrLookup(int id)
{
    // A negative id becomes a large unsigned value and so yields the empty string.
    return gLocalizer.GetString((unsigned int)id);
}

std::string StrSub(int id, const std::string& s1, const std::string& s2, const std::string& s3, const std::string& s4)
{
    std::string out;
    gLocalizer.GetStringSub(out, (unsigned int)id, s1, s2, s3, s4);
    return out;
}

int StrGetIntByName(int id, const std::string& name, int defaultValue)
{
    return gLocalizer.GetIntByName((unsigned int)id, name, defaultValue);
}

} // namespace Plix
