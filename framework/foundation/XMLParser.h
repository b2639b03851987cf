// The XML reader of every data file: a pull reader that fills one XMLElement
// per call with the next start tag, end tag, run of text or processing
// instruction. It reads a file through a decoder chosen from the byte-order
// mark (single-byte text without one), or a text given in memory.
//
// It never throws: the first problem sets a failed flag and a bare error text
// ("Illegal Character", "Unexpected '<'", ...); the parsers built on it add the
// file and the line.
//
// Characters reach the element's narrow strings as follows: a character below
// 0x80 is one byte; a byte of 0x80-0xFF that came from single-byte text (a
// single-byte file, a narrow string source, buffered text) is that same byte;
// any other character is written in UTF-8. A UTF-8 file and a narrow text of
// UTF-8 given back as buffered input therefore come out byte for byte as they
// were written, and a UTF-16 file comes out as UTF-8.
#pragma once

#include "framework/foundation/XMLElement.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace Plix {

class XMLParser {
public:
    enum XMLEncodingType { ASCII = 0, UTF_8 = 1, UTF_16 = 2, UTF_16_LE = 3, UTF_16_BE = 4 };

    // Result of one character decoding step.
    enum { GETCHAR_OK = 0, GETCHAR_END = 1, GETCHAR_ERROR = 2 };
    typedef int (XMLParser::*GetCharFunc)(uint32_t* ch);

    // Single-byte characters of 0x80-0xFF are kept as these codes (the low
    // byte is the byte read), so that they are narrowed back to the same byte.
    static constexpr uint32_t RAW_BYTE_BASE = 0xDC00;

    XMLParser();
    virtual ~XMLParser();
    // An open file cannot be shared by two readers.
    XMLParser(const XMLParser&) = delete;
    XMLParser& operator=(const XMLParser&) = delete;

    bool OpenFile(const std::string& name);
    void SetStringSource(const std::wstring& text);
    void SetStringSource(const std::string& text);
    void SetEncodingType(int type);
    void Init();
    bool NextElement(XMLElement* element);
    void CloseFile();

    bool HasFailed() const { return mHasFailed; }
    const std::string& GetErrorText() const { return mErrorText; }
    int GetCurrentLineNum() const { return mLineNum; }
    const std::string& GetFileName() const { return mFileName; }

    void AddBufferedText(const std::string& text);
    static bool AddAttribute(XMLElement* element, const std::string& name, const std::string& value);
    void Fail(const std::string& text);

    std::string mFileName;
    std::string mErrorText;
    int mLineNum;
    FILE* mFile;
    bool mHasFailed;
    bool mAllowComments; // nothing sets it: comments are never returned
    // Pending input, a stack: the next character is the last. A deque, as
    // buffered text goes in at the other end.
    std::deque<wchar_t> mBufferedText;
    std::string mSection; // the current element path
    GetCharFunc mGetCharFunc;
    bool mForcedEncodingType;
    bool mFirstChar;
    bool mByteSwap;
    bool mPreserveSpaces;

    // Deeper element nesting fails with "Elements nested too deeply".
    static constexpr int MAX_DEPTH = 256;

private:
    inline int GetChar(uint32_t* ch);
    int GetCharASCII(uint32_t* ch);
    int GetCharUTF8(uint32_t* ch);
    int GetCharUTF16(uint32_t* ch);
    int GetCharUTF16LE(uint32_t* ch);
    int GetCharUTF16BE(uint32_t* ch);
    int DecodeUTF16Unit(uint32_t unit, bool swap, uint32_t* ch);
    bool ReadUTF16Unit(bool swap, uint32_t* unit);
    bool FillReadBuffer(size_t wanted);
    // Bytes come straight from the read buffer as single-byte or UTF-8
    // characters: kept in mBytesAsChars by UpdateBytesAsChars whenever the
    // decoder, the first-character state or the source changes.
    bool ReadsBytesAsChars() const { return mBytesAsChars; }
    void UpdateBytesAsChars()
    {
        mBytesAsChars = mFromMemory || mGetCharFunc == &XMLParser::GetCharASCII ||
                        (mGetCharFunc == &XMLParser::GetCharUTF8 && !mFirstChar);
    }
    bool HasSource() const { return mFile != nullptr || mFromMemory; }
    int ReadByte()
    {
        if (mReadPos < mReadEnd || FillReadBuffer(1))
            return mReadBuf[mReadPos++];
        return -1;
    }
    void PushText(const std::string& text);
    enum class RunKind { Name, Text, Quoted };
    bool AppendPlainRun(std::string& s, RunKind kind);
    static XMLParamMapIterator AddAttributeMoved(XMLElement* element, std::string& name, std::string& value);
    XMLParamMapIterator AddAttributeReusing(XMLElement* element, std::string& name, std::string& value);
    void RecycleAttributes(XMLElement* element);
    void SkipWhiteRun();

    // Bytes read from the file ahead of the decoder; for a narrow string
    // source, the whole text (read as single-byte characters).
    std::vector<uint8_t> mReadBuf;
    size_t mReadPos;
    size_t mReadEnd;
    bool mFromMemory;
    bool mBytesAsChars;
    // Attribute nodes and order entries of earlier elements, reused so that
    // reading an element allocates nothing for them once warmed up.
    std::vector<XMLParamMap::node_type> mSpareAttributes;
    XMLParamMapIteratorList mSpareOrder;
};

std::string XMLDecodeString(const std::string& text);
std::wstring XMLDecodeString(const std::wstring& text);
std::string XMLEncodeString(const std::string& text);
std::wstring XMLEncodeString(const std::wstring& text);

} // namespace Plix
