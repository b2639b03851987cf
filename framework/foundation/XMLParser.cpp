#include "framework/foundation/XMLParser.h"

#include "framework/foundation/Buffer.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>

namespace Plix {

namespace {

const size_t READ_CHUNK = 65536;
const size_t MAX_UTF8_LENGTH = 5; // longest sequence the decoder accepts

inline bool IsWhite(uint32_t c)
{
    return (c >= 9 && c <= 13) || c == 32;
}

__attribute__((noinline)) void AppendUTF8(std::string& s, uint32_t c)
{
    if (c < 0x800) {
        s += (char)(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        s += (char)(0xE0 | (c >> 12));
        s += (char)(0x80 | ((c >> 6) & 0x3F));
    } else if (c < 0x200000) {
        s += (char)(0xF0 | (c >> 18));
        s += (char)(0x80 | ((c >> 12) & 0x3F));
        s += (char)(0x80 | ((c >> 6) & 0x3F));
    } else if (c < 0x4000000) {
        s += (char)(0xF8 | (c >> 24));
        s += (char)(0x80 | ((c >> 18) & 0x3F));
        s += (char)(0x80 | ((c >> 12) & 0x3F));
        s += (char)(0x80 | ((c >> 6) & 0x3F));
    } else if (c < 0x80000000) {
        s += (char)(0xFC | (c >> 30));
        s += (char)(0x80 | ((c >> 24) & 0x3F));
        s += (char)(0x80 | ((c >> 18) & 0x3F));
        s += (char)(0x80 | ((c >> 12) & 0x3F));
        s += (char)(0x80 | ((c >> 6) & 0x3F));
    } else {
        s += '?'; // no narrow form
        return;
    }
    s += (char)(0x80 | (c & 0x3F));
}

// Narrows one character onto a string: see the header for the rule.
__attribute__((always_inline)) inline void AppendChar(std::string& s, uint32_t c)
{
    if (c < 0x80)
        s += (char)c;
    else if (c - (XMLParser::RAW_BYTE_BASE + 0x80) < 0x80)
        s += (char)(uint8_t)(c - XMLParser::RAW_BYTE_BASE);
    else
        AppendUTF8(s, c);
}

// One byte of single-byte text as a character.
inline wchar_t ByteChar(uint8_t b)
{
    return (wchar_t)(b < 0x80 ? b : XMLParser::RAW_BYTE_BASE + b);
}

inline bool EndsWith(const std::string& s, const char* suffix)
{
    size_t n = strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

inline void DecodeInPlace(std::string& s)
{
    if (s.find('&') != std::string::npos)
        s = XMLDecodeString(s);
}

template <class C> bool IsName(const C* name, size_t len, const char* literal)
{
    for (size_t i = 0; i < len; ++i) {
        if (literal[i] == 0 || name[i] != (C)(unsigned char)literal[i])
            return false;
    }
    return literal[len] == 0;
}

template <class S> S DecodeString(const S& text)
{
    typedef typename S::value_type C;
    size_t amp = text.find((C)'&');
    if (amp == S::npos)
        return text;
    S out;
    out.reserve(text.size());
    size_t pos = 0;
    for (;;) {
        out.append(text, pos, amp - pos);
        size_t semi = text.find((C)';', amp + 1);
        if (semi == S::npos) {
            // No ";" anywhere later: this and every later "&" stay as written.
            out.append(text, amp, S::npos);
            return out;
        }
        const C* name = text.data() + amp + 1;
        size_t len = semi - amp - 1;
        C rep = '&'; // an unknown reference leaves a single "&"
        if (IsName(name, len, "lt"))
            rep = '<';
        else if (IsName(name, len, "amp"))
            rep = '&';
        else if (IsName(name, len, "gt"))
            rep = '>';
        else if (IsName(name, len, "quot"))
            rep = '"';
        else if (IsName(name, len, "apos"))
            rep = '\'';
        else if (IsName(name, len, "nbsp"))
            rep = ' ';
        else if (IsName(name, len, "cr") || IsName(name, len, "crlf"))
            rep = '\n';
        out += rep;
        pos = semi + 1;
        amp = text.find((C)'&', pos);
        if (amp == S::npos) {
            out.append(text, pos, S::npos);
            return out;
        }
    }
}

template <class S> void AppendLiteral(S& s, const char* literal)
{
    while (*literal)
        s += (typename S::value_type) * literal++;
}

template <class S> S EncodeString(const S& text)
{
    S out;
    out.reserve(text.size());
    bool inSpaces = false;
    for (auto c : text) {
        if (c == ' ') {
            // The first space of a run stays a space, the rest become "&nbsp;".
            if (inSpaces)
                AppendLiteral(out, "&nbsp;");
            else
                out += c;
            inSpaces = true;
            continue;
        }
        inSpaces = false;
        switch (c) {
        case '\n': AppendLiteral(out, "&cr;"); break;
        case '"': AppendLiteral(out, "&quot;"); break;
        case '&': AppendLiteral(out, "&amp;"); break;
        case '\'': AppendLiteral(out, "&apos;"); break;
        case '<': AppendLiteral(out, "&lt;"); break;
        case '>': AppendLiteral(out, "&gt;"); break;
        default: out += c; break;
        }
    }
    return out;
}

} // namespace

std::string XMLDecodeString(const std::string& text)
{
    return DecodeString(text);
}

std::wstring XMLDecodeString(const std::wstring& text)
{
    return DecodeString(text);
}

std::string XMLEncodeString(const std::string& text)
{
    return EncodeString(text);
}

std::wstring XMLEncodeString(const std::wstring& text)
{
    return EncodeString(text);
}

// ---------------------------------------------------------------------------

XMLParser::XMLParser()
    : mLineNum(0), mFile(nullptr), mHasFailed(false), mAllowComments(false), mGetCharFunc(&XMLParser::GetCharUTF8),
      mForcedEncodingType(false), mFirstChar(true), mByteSwap(false), mPreserveSpaces(false), mReadPos(0), mReadEnd(0),
      mFromMemory(false), mBytesAsChars(false)
{}

XMLParser::~XMLParser()
{
    CloseFile();
}

bool XMLParser::OpenFile(const std::string& name)
{
    CloseFile();
    mFile = fopen(name.c_str(), "rb");
    // Data files are plain files: a folder or a device (which might never end) does not open.
    struct stat info;
    if (mFile != nullptr && (fstat(fileno(mFile), &info) != 0 || !S_ISREG(info.st_mode))) {
        fclose(mFile);
        mFile = nullptr;
    }
    if (mFile == nullptr) {
        mLineNum = 0;
        Fail("Unable to open file " + name);
        return false;
    }
    mReadBuf.resize(READ_CHUNK);
    mReadPos = mReadEnd = 0;

    if (!mForcedEncodingType) {
        // Look at the first bytes without consuming them: the decoder skips the mark itself.
        mGetCharFunc = &XMLParser::GetCharASCII;
        FillReadBuffer(3);
        size_t n = mReadEnd - mReadPos;
        const uint8_t* p = mReadBuf.data() + mReadPos;
        if (n > 1 && ((p[0] == 0xFF && p[1] == 0xFE) || (p[0] == 0xFE && p[1] == 0xFF)))
            mGetCharFunc = &XMLParser::GetCharUTF16;
        else if (n > 2 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
            mGetCharFunc = &XMLParser::GetCharUTF8;
    }
    mFileName = name;
    Init();
    UpdateBytesAsChars();
    return true;
}

void XMLParser::SetStringSource(const std::wstring& text)
{
    CloseFile();
    Init();
    mBufferedText.assign(text.rbegin(), text.rend());
}

void XMLParser::SetStringSource(const std::string& text)
{
    CloseFile();
    Init();
    mBufferedText.clear();
    // Read in place as single-byte text, as buffered text would be.
    mReadBuf.assign(text.begin(), text.end());
    mReadPos = 0;
    mReadEnd = mReadBuf.size();
    mFromMemory = true;
    UpdateBytesAsChars();
}

void XMLParser::SetEncodingType(int type)
{
    switch (type) {
    case ASCII: mGetCharFunc = &XMLParser::GetCharASCII; break;
    case UTF_8: mGetCharFunc = &XMLParser::GetCharUTF8; break;
    case UTF_16: mGetCharFunc = &XMLParser::GetCharUTF16; break;
    case UTF_16_LE: mGetCharFunc = &XMLParser::GetCharUTF16LE; break;
    case UTF_16_BE: mGetCharFunc = &XMLParser::GetCharUTF16BE; break;
    default: return;
    }
    mForcedEncodingType = true;
    UpdateBytesAsChars();
}

void XMLParser::Init()
{
    mSection.clear();
    mErrorText.clear();
    mLineNum = 1;
    mHasFailed = false;
    mFirstChar = true;
    mByteSwap = false;
    UpdateBytesAsChars();
}

void XMLParser::CloseFile()
{
    if (mFile != nullptr) {
        fclose(mFile);
        mFile = nullptr;
    }
    mFromMemory = false;
    mReadPos = mReadEnd = 0;
    UpdateBytesAsChars();
}

void XMLParser::Fail(const std::string& text)
{
    mHasFailed = true;
    mErrorText = text;
}

void XMLParser::AddBufferedText(const std::string& text)
{
    // Read after everything pending. A narrow string source is pending input
    // too and is read after the stack, so the text goes after its bytes (read
    // from there as single-byte characters, as buffered text is).
    if (mFromMemory) {
        mReadBuf.resize(mReadEnd);
        mReadBuf.erase(mReadBuf.begin(), mReadBuf.begin() + (std::ptrdiff_t)mReadPos);
        mReadBuf.insert(mReadBuf.end(), text.begin(), text.end());
        mReadPos = 0;
        mReadEnd = mReadBuf.size();
        return;
    }
    // Otherwise the bottom of the stack.
    for (char c : text)
        mBufferedText.push_front(ByteChar((uint8_t)c));
}

// Bytes that never change the reader's state where a name, value or text is
// being extended: printable ASCII other than < > " & = / ?
// Inside a quoted attribute value every printable ASCII byte but the quote
// (and the space) is kept as it is.
static const struct PlainBytes {
    bool is[256];
    bool quoted[256];
    PlainBytes() : is(), quoted()
    {
        for (int c = 33; c < 127; ++c)
            is[c] = strchr("<>\"&=/?", c) == nullptr;
        for (int c = 32; c < 127; ++c)
            quoted[c] = c != '"';
    }
} kPlain;

// Appends the run of plain bytes that follows in the read buffer, in one go.
// Only when the next characters come straight from the bytes (a single-byte
// or UTF-8 file, a narrow string): such bytes are then exactly the characters.
// In text a single space between plain bytes is kept as it is read; in a
// quoted value spaces and the marks are plain too. Tells whether an "&" was
// taken (only a quoted value takes one).
bool XMLParser::AppendPlainRun(std::string& s, RunKind kind)
{
    if (!mBufferedText.empty() || !HasSource() || !ReadsBytesAsChars())
        return false;
    const uint8_t* start = mReadBuf.data() + mReadPos;
    const uint8_t* end = mReadBuf.data() + mReadEnd;
    const uint8_t* p = start;
    bool amp = false;
    if (kind == RunKind::Quoted) {
        for (; p < end && kPlain.quoted[*p]; ++p)
            amp |= *p == '&';
    } else {
        for (;;) {
            while (p < end && kPlain.is[*p])
                ++p;
            if (kind != RunKind::Text || end - p < 2 || p[0] != ' ' || !kPlain.is[p[1]])
                break;
            p += 2;
        }
    }
    s.append(reinterpret_cast<const char*>(start), (size_t)(p - start));
    mReadPos += (size_t)(p - start);
    return amp;
}

// Skips the white space that follows in the read buffer (counting its lines)
// where it would be skipped character by character.
void XMLParser::SkipWhiteRun()
{
    if (!mBufferedText.empty() || !HasSource() || !ReadsBytesAsChars())
        return;
    const uint8_t* p = mReadBuf.data() + mReadPos;
    const uint8_t* end = mReadBuf.data() + mReadEnd;
    for (; p < end && IsWhite(*p); ++p)
        if (*p == '\n')
            ++mLineNum;
    mReadPos = (size_t)(p - mReadBuf.data());
}

// Puts a narrow text on top of the pending input, so that it is read next.
void XMLParser::PushText(const std::string& text)
{
    for (auto it = text.rbegin(); it != text.rend(); ++it)
        mBufferedText.push_back(ByteChar((uint8_t)*it));
}

bool XMLParser::AddAttribute(XMLElement* element, const std::string& name, const std::string& value)
{
    std::string n = name, v = value;
    size_t before = element->mAttributes.size();
    AddAttributeMoved(element, n, v);
    return element->mAttributes.size() != before;
}

// AddAttribute that may take the texts of name and value; returns the attribute's place.
XMLParamMapIterator XMLParser::AddAttributeMoved(XMLElement* element, std::string& name, std::string& value)
{
    XMLParamMap& map = element->mAttributes;
    XMLParamMapIterator it = map.lower_bound(name);
    if (it != map.end() && !map.key_comp()(name, it->first)) {
        // The name exists (perhaps in another case): new value, same place.
        it->second.swap(value);
        return it;
    }
    bool listed = name != "/";
    it = map.emplace_hint(it, std::move(name), std::move(value));
    if (listed)
        element->mAttributeIteratorList.push_back(it);
    return it;
}

// AddAttributeMoved on the nodes kept from earlier elements.
XMLParamMapIterator XMLParser::AddAttributeReusing(XMLElement* element, std::string& name, std::string& value)
{
    XMLParamMap& map = element->mAttributes;
    if (mSpareAttributes.empty() || mSpareOrder.empty())
        return AddAttributeMoved(element, name, value);
    XMLParamMapIterator it = map.lower_bound(name);
    if (it != map.end() && !map.key_comp()(name, it->first)) {
        it->second.swap(value);
        return it;
    }
    bool listed = name != "/";
    XMLParamMap::node_type node = std::move(mSpareAttributes.back());
    mSpareAttributes.pop_back();
    node.key().swap(name);
    node.mapped().swap(value);
    it = map.insert(it, std::move(node));
    if (listed) {
        XMLParamMapIteratorList& order = element->mAttributeIteratorList;
        order.splice(order.end(), mSpareOrder, mSpareOrder.begin());
        order.back() = it;
    }
    return it;
}

// Empties the element's attributes into the spare nodes.
void XMLParser::RecycleAttributes(XMLElement* element)
{
    XMLParamMap& map = element->mAttributes;
    while (!map.empty())
        mSpareAttributes.push_back(map.extract(map.begin()));
    mSpareOrder.splice(mSpareOrder.end(), element->mAttributeIteratorList);
}

// ---------------------------------------------------------------------------
// Decoders

// Makes at least `wanted` unread bytes available when the file still has them.
bool XMLParser::FillReadBuffer(size_t wanted)
{
    if (mFromMemory)
        return mReadEnd - mReadPos >= wanted;
    if (mFile == nullptr)
        return false;
    if (mReadPos > 0) {
        std::memmove(mReadBuf.data(), mReadBuf.data() + mReadPos, mReadEnd - mReadPos);
        mReadEnd -= mReadPos;
        mReadPos = 0;
    }
    while (mReadEnd < wanted) {
        size_t got = fread(mReadBuf.data() + mReadEnd, 1, mReadBuf.size() - mReadEnd, mFile);
        if (got == 0)
            break;
        mReadEnd += got;
    }
    return mReadEnd >= wanted;
}

inline int XMLParser::GetChar(uint32_t* ch)
{
    if (!mBufferedText.empty()) {
        *ch = (uint32_t)mBufferedText.back();
        mBufferedText.pop_back();
        return GETCHAR_OK;
    }
    if (!HasSource())
        return GETCHAR_END;
    // Plain ASCII from the read buffer needs no decoder call.
    if (mReadPos < mReadEnd) {
        uint8_t b = mReadBuf[mReadPos];
        if (b < 0x80 && ReadsBytesAsChars()) {
            ++mReadPos;
            *ch = b;
            return GETCHAR_OK;
        }
    }
    if (mFromMemory)
        return GetCharASCII(ch);
    return (this->*mGetCharFunc)(ch);
}

int XMLParser::GetCharASCII(uint32_t* ch)
{
    int b = ReadByte();
    if (b < 0)
        return GETCHAR_END;
    *ch = (uint32_t)ByteChar((uint8_t)b);
    return GETCHAR_OK;
}

int XMLParser::GetCharUTF8(uint32_t* ch)
{
    for (;;) {
        if (mReadEnd - mReadPos < MAX_UTF8_LENGTH)
            FillReadBuffer(MAX_UTF8_LENGTH);
        size_t left = mReadEnd - mReadPos;
        if (left == 0)
            return GETCHAR_END;
        uint32_t c;
        int used = DecodeUTF8Char(mReadBuf.data() + mReadPos, (int)left, &c);
        if (used == 0) {
            // Also a sequence cut short by the end of the file.
            ++mReadPos;
            return GETCHAR_ERROR;
        }
        mReadPos += (size_t)used;
        bool first = mFirstChar;
        mFirstChar = false;
        UpdateBytesAsChars();
        if (first && c == 0xFEFF)
            continue;
        *ch = c;
        return GETCHAR_OK;
    }
}

bool XMLParser::ReadUTF16Unit(bool swap, uint32_t* unit)
{
    int b0 = ReadByte();
    if (b0 < 0)
        return false;
    int b1 = ReadByte();
    if (b1 < 0)
        return false; // an odd trailing byte ends the input
    *unit = swap ? (uint32_t)((b0 << 8) | b1) : (uint32_t)(b0 | (b1 << 8));
    return true;
}

int XMLParser::DecodeUTF16Unit(uint32_t unit, bool swap, uint32_t* ch)
{
    if (unit < 0xD800 || unit > 0xDFFF) {
        *ch = unit;
        return GETCHAR_OK;
    }
    // A low surrogate without its high one, or a high one without a low one, ends the input.
    if (unit >= 0xDC00)
        return GETCHAR_END;
    uint32_t low;
    if (!ReadUTF16Unit(swap, &low) || low < 0xDC00 || low > 0xDFFF)
        return GETCHAR_END;
    *ch = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    return GETCHAR_OK;
}

int XMLParser::GetCharUTF16(uint32_t* ch)
{
    for (;;) {
        uint32_t unit;
        if (!ReadUTF16Unit(mByteSwap, &unit))
            return GETCHAR_END;
        if (mFirstChar) {
            // The first unit, read little-endian, decides the byte order.
            mFirstChar = false;
            UpdateBytesAsChars();
            if (unit == 0xFEFF) {
                mByteSwap = false;
                continue;
            }
            if (unit == 0xFFFE) {
                mByteSwap = true;
                continue;
            }
        }
        return DecodeUTF16Unit(unit, mByteSwap, ch);
    }
}

int XMLParser::GetCharUTF16LE(uint32_t* ch)
{
    uint32_t unit;
    if (!ReadUTF16Unit(false, &unit))
        return GETCHAR_END;
    return DecodeUTF16Unit(unit, false, ch);
}

int XMLParser::GetCharUTF16BE(uint32_t* ch)
{
    uint32_t unit;
    if (!ReadUTF16Unit(true, &unit))
        return GETCHAR_END;
    return DecodeUTF16Unit(unit, true, ch);
}

// ---------------------------------------------------------------------------
// The element reader

bool XMLParser::NextElement(XMLElement* element)
{
    XMLElement& e = *element;
    e.mType = XMLElement::TYPE_NONE;
    e.mSection = mSection;
    e.mValue.clear();
    e.mInstruction.clear();
    RecycleAttributes(&e);
    std::string& value = e.mValue;

    int type = XMLElement::TYPE_NONE;
    bool pendingSpace = false; // white space seen since the last character kept
    int spaceCount = 0;        // plain spaces of that run (kept spaces in text)
    bool inQuotes = false;
    bool hadQuotedValue = false; // the attribute being read had a quoted value
    bool afterName = false;      // white space came after the tag name: attributes follow
    std::string attrName, attrValue;
    bool attrStarted = false;
    bool inValue = false; // "=" was read: characters go to the value
    bool haveLastAttr = false;
    bool lastAttrIsSlash = false;
    XMLParamMapIterator lastAttr;
    bool valueHasAmp = false; // the value is entity-decoded only when an "&" was read
    bool attrHasAmp = false;  // likewise the attribute being read (its name and value)

    auto completeAttribute = [&]() {
        if (attrHasAmp) {
            DecodeInPlace(attrName);
            DecodeInPlace(attrValue);
            attrHasAmp = false;
        }
        lastAttrIsSlash = attrName.size() == 1 && attrName[0] == '/';
        lastAttr = AddAttributeReusing(&e, attrName, attrValue);
        haveLastAttr = true;
        attrName.clear();
        attrValue.clear();
        attrStarted = inValue = hadQuotedValue = false;
    };
    auto startAttribute = [&](uint32_t c, bool quoted) {
        attrStarted = true;
        if (!quoted && c == '=') {
            inValue = true;
        } else {
            // Set again here: completing the attribute before cleared it.
            if (c == '&')
                attrHasAmp = true;
            AppendChar(attrName, c);
            AppendPlainRun(attrName, RunKind::Name);
        }
    };

    for (;;) {
        uint32_t c;
        int got = GetChar(&c);
        if (got != GETCHAR_OK) {
            if (got == GETCHAR_ERROR) {
                Fail("Illegal Character");
                return false;
            }
            if (type == XMLElement::TYPE_NONE)
                return false;
            Fail("Unexpected End of File");
            return false;
        }
        if (c == '\n')
            ++mLineNum;

        if (type == XMLElement::TYPE_COMMENT) {
            AppendChar(e.mInstruction, c);
            if (c == '>' && EndsWith(e.mInstruction, "-->")) {
                e.mInstruction.resize(e.mInstruction.size() - 3);
                if (mAllowComments) {
                    e.mType = XMLElement::TYPE_COMMENT;
                    return true;
                }
                // Skipped: go on with the next element.
                type = XMLElement::TYPE_NONE;
                value.clear();
                e.mInstruction.clear();
                inQuotes = hadQuotedValue = false;
            }
            continue;
        }
        if (type == XMLElement::TYPE_INSTRUCTION) {
            // The target goes to the value; from the first white space on, all goes to the body.
            std::string& target = (e.mInstruction.empty() && !IsWhite(c)) ? value : e.mInstruction;
            AppendChar(target, c);
            if (c == '>' && EndsWith(target, "?>")) {
                target.resize(target.size() - 2);
                break;
            }
            continue;
        }

        bool inTag = type == XMLElement::TYPE_START || type == XMLElement::TYPE_END;
        bool quoted = false;
        if (c == '"') {
            inQuotes = !inQuotes;
            if (inTag) {
                if (!inQuotes)
                    hadQuotedValue = true;
                continue;
            }
            // In text the quote is kept as text.
        } else if (inQuotes && inTag) {
            quoted = true;
        } else if (c == '<') {
            if (type == XMLElement::TYPE_ELEMENT) {
                mBufferedText.push_back((wchar_t)c);
                break;
            }
            if (type == XMLElement::TYPE_NONE) {
                type = XMLElement::TYPE_START;
                continue;
            }
            Fail("Unexpected '<'");
            return false;
        } else if (c == '>') {
            if (type == XMLElement::TYPE_END) {
                if (valueHasAmp)
                    DecodeInPlace(value);
                if (mSection.empty()) {
                    Fail("Unexpected End");
                    return false;
                }
                size_t slash = mSection.rfind('/');
                size_t last = slash == std::string::npos ? 0 : slash + 1;
                if (mSection.compare(last, std::string::npos, value) != 0) {
                    Fail("End '" + value + "' Doesn't Match Start '" + mSection.substr(last) + "'");
                    return false;
                }
                mSection.erase(slash == std::string::npos ? 0 : slash);
                e.mType = XMLElement::TYPE_END;
                return true;
            }
            if (type == XMLElement::TYPE_START) {
                if (!mSection.empty() && std::count(mSection.begin(), mSection.end(), '/') + 1 >= MAX_DEPTH) {
                    Fail("Elements nested too deeply");
                    return false;
                }
                bool selfClosing = false;
                if (attrStarted || inValue) {
                    // A "/" right after the value of the attribute being read closes the tag.
                    if (!attrValue.empty() && attrValue.back() == '/') {
                        attrValue.pop_back();
                        selfClosing = true;
                    }
                    completeAttribute();
                }
                if (haveLastAttr && lastAttrIsSlash) {
                    e.mAttributes.erase(lastAttr);
                    selfClosing = true;
                } else if (e.mAttributes.empty() && !value.empty() && value.back() == '/') {
                    value.pop_back();
                    selfClosing = true;
                } else if (haveLastAttr && !lastAttr->second.empty() && lastAttr->second.back() == '/') {
                    // So a last attribute value ending in "/" always loses it.
                    lastAttr->second.pop_back();
                    selfClosing = true;
                }
                if (selfClosing)
                    PushText("</" + value + ">"); // the matching end element comes next
                if (valueHasAmp)
                    DecodeInPlace(value);
                if (!mSection.empty())
                    mSection += '/';
                mSection += value;
                e.mType = XMLElement::TYPE_START;
                return true;
            }
            Fail("Unexpected '>'");
            return false;
        } else if (c == '/' && type == XMLElement::TYPE_START && value.empty()) {
            type = XMLElement::TYPE_END;
            continue;
        } else if (c == '?' && type == XMLElement::TYPE_START && value.empty()) {
            type = XMLElement::TYPE_INSTRUCTION;
            continue;
        } else if (IsWhite(c)) {
            if (type == XMLElement::TYPE_START && value.size() == 3 && value == "!--") {
                type = XMLElement::TYPE_COMMENT;
                continue;
            }
            if (value.empty()) {
                SkipWhiteRun();
                continue;
            }
            pendingSpace = true;
            if (mPreserveSpaces) {
                if (c == ' ')
                    ++spaceCount;
                else
                    spaceCount = 0;
            }
            continue;
        }

        // A character to keep. White space inside quotes in a tag is kept too.
        if (c < 33 && !(quoted && IsWhite(c))) {
            Fail("Illegal Character");
            return false;
        }
        if (type == XMLElement::TYPE_NONE)
            type = XMLElement::TYPE_ELEMENT;
        if (c == '&') {
            attrHasAmp = true;
            if (!(type == XMLElement::TYPE_START && (afterName || pendingSpace)))
                valueHasAmp = true;
        }

        if (type != XMLElement::TYPE_START) {
            if (pendingSpace) {
                if (mPreserveSpaces && type == XMLElement::TYPE_ELEMENT)
                    value.append((size_t)spaceCount, ' ');
                else
                    value += ' ';
                pendingSpace = false;
                spaceCount = 0;
            }
            AppendChar(value, c);
            AppendPlainRun(value, type == XMLElement::TYPE_ELEMENT ? RunKind::Text : RunKind::Name);
            continue;
        }

        // Start tag: the name, then attributes.
        if (!afterName) {
            if (!pendingSpace) {
                AppendChar(value, c);
                AppendPlainRun(value, RunKind::Name);
                continue;
            }
            afterName = true;
            pendingSpace = false;
            startAttribute(c, quoted);
            continue;
        }
        if (pendingSpace) {
            pendingSpace = false;
            if (inValue) {
                if (!attrValue.empty() || hadQuotedValue) {
                    // White space ended the value: this character begins the next name.
                    completeAttribute();
                    startAttribute(c, quoted);
                } else {
                    // White space between "=" and the value is skipped.
                    AppendChar(attrValue, c);
                }
            } else if (attrStarted) {
                if (!quoted && c == '=') {
                    inValue = true;
                } else {
                    // A name without "=": an attribute with an empty value.
                    completeAttribute();
                    startAttribute(c, quoted);
                }
            } else {
                startAttribute(c, quoted);
            }
        } else if (inValue) {
            AppendChar(attrValue, c);
            if (AppendPlainRun(attrValue, quoted ? RunKind::Quoted : RunKind::Name))
                attrHasAmp = true;
        } else if (!quoted && c == '=') {
            attrStarted = true;
            inValue = true;
        } else {
            attrStarted = true;
            AppendChar(attrName, c);
            AppendPlainRun(attrName, RunKind::Name);
        }
    }

    // A run of text or an instruction is complete.
    if (valueHasAmp || type == XMLElement::TYPE_INSTRUCTION)
        DecodeInPlace(value);
    e.mType = type;
    return true;
}

} // namespace Plix
