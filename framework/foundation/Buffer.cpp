/*
 * Implements the bit stream. Writes OR bits into zero bytes appended at each byte boundary and
 * raise mDataBitSize to the write position. Reads move the mutable read position and yield zeros
 * past the stored bytes. Byte-sized values go through WriteByte and ReadByte, which split a byte
 * across two stored bytes when the position is not aligned. UTF-8 strings are first aligned to a
 * byte boundary on both sides. The file also supplies CRC-32, the HMAC-MD5 signature used for
 * property files, and a text form of 6-bit characters behind an 8-digit hex bit count.
 */
#include "framework/foundation/Buffer.h"

#include "framework/foundation/Common.h"
#include "framework/foundation/Md5.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Plix {

namespace {

// A character's index in this string is its 6-bit value in the web text form: 64 characters for
// the values 0 to 63.
const char kWebAlphabet[] = ".-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Longest string a 16-bit length can describe.
const size_t kMaxShortLength = 0xFFFF;

int WebCharValue(char c)
{
    const char* found = std::strchr(kWebAlphabet, c);
    // strchr also finds the terminating NUL, so c == 0 is excluded, and any character not in the
    // alphabet counts as 0.
    return (c != 0 && found != nullptr) ? (int)(found - kWebAlphabet) : 0;
}

// The HMAC key: FLIPWICK_HMAC_KEY when it holds exactly 64 bytes in hex,
// otherwise the built-in default.
void GetHMACKey(uint8_t key[64])
{
    static const uint8_t kDefaultKey[64] = {
        0xB8, 0x6E, 0x0F, 0x0A, 0x4F, 0x52, 0x42, 0x13, 0x53, 0x2C, 0x8A, 0xD3, 0x05, 0xCF, 0x52, 0xE2,
        0x94, 0xC0, 0x56, 0xB4, 0xC8, 0x92, 0x2B, 0xF6, 0xCC, 0xE5, 0x7C, 0xCB, 0xBF, 0xB5, 0x35, 0x97,
        0x1B, 0x5C, 0x48, 0xBB, 0x03, 0x5D, 0xA3, 0x9F, 0x49, 0x35, 0x21, 0xAF, 0xB0, 0x72, 0xEA, 0x5A,
        0x59, 0x49, 0x21, 0x46, 0x21, 0xFE, 0x40, 0xEE, 0x4E, 0xAF, 0xC1, 0x08, 0x1A, 0x6C, 0xF5, 0xCE};

    // The default is copied first, so every early return below leaves it in place. Parsing goes
    // into a scratch array, so a bad digit midway never leaves a half-replaced key.
    std::memcpy(key, kDefaultKey, 64);
    const char* text = std::getenv("FLIPWICK_HMAC_KEY");
    if (text == nullptr || std::strlen(text) != 128)
        return;
    uint8_t parsed[64];
    for (int i = 0; i < 64; ++i) {
        // Two hex digits per byte, high digit first: "A3" gives 10 * 16 + 3 = 163.
        int hi = HexDigitValue(text[2 * i]);
        int lo = HexDigitValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return;
        parsed[i] = (uint8_t)(hi * 16 + lo);
    }
    std::memcpy(key, parsed, 64);
}

// Appends the UTF-8 form of `c`; false (nothing appended) for a value the
// decoder would refuse, so that everything written can be read back.
bool AppendUTF8(uint32_t c, std::vector<uint8_t>* out)
{
    // Refuses the same values that DecodeUTF8Char refuses.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF)
        return false;
    if (c < 0x80) {
        out->push_back((uint8_t)c);
    } else if (c < 0x800) {
        // Two bytes for values below 0x800: 0xE9 gives 0xC3 (0xC0 | 3) and then 0xA9 (0x80 |
        // 0x29).
        out->push_back((uint8_t)(0xC0 | (c >> 6)));
        out->push_back((uint8_t)(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out->push_back((uint8_t)(0xE0 | (c >> 12)));
        out->push_back((uint8_t)(0x80 | ((c >> 6) & 0x3F)));
        out->push_back((uint8_t)(0x80 | (c & 0x3F)));
    } else {
        out->push_back((uint8_t)(0xF0 | (c >> 18)));
        out->push_back((uint8_t)(0x80 | ((c >> 12) & 0x3F)));
        out->push_back((uint8_t)(0x80 | ((c >> 6) & 0x3F)));
        out->push_back((uint8_t)(0x80 | (c & 0x3F)));
    }
    return true;
}

} // namespace

int DecodeUTF8Char(const uint8_t* p, int left, uint32_t* ch)
{
    if (left <= 0)
        return 0;
    uint8_t lead = p[0];
    if (lead < 0x80) {
        *ch = lead;
        return 1;
    }

    int len;
    uint32_t value;
    // The lead byte fixes the sequence length and how many of its own bits carry the value.
    if (lead < 0xC0)
        return 0; // continuation byte first
    else if (lead < 0xE0)
        len = 2, value = lead & 0x1F;
    else if (lead < 0xF0)
        len = 3, value = lead & 0x0F;
    else if (lead < 0xF8)
        len = 4, value = lead & 0x07;
    else if (lead < 0xFC)
        len = 5, value = lead & 0x03;
    else
        return 0; // 6-byte lead or no lead at all
    // Checked before the loop, so the continuation bytes are never read past the bytes left.
    if (len > left)
        return 0;

    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds 6 bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        value = (value << 6) | (p[i] & 0x3F);
    }

    // Overlong forms
    if ((len == 2 && lead < 0xC2) || (len == 3 && lead == 0xE0 && p[1] < 0xA0) ||
        (len == 4 && lead == 0xF0 && p[1] < 0x90) || (len == 5 && lead == 0xF8 && p[1] < 0x88))
        return 0;
    // Only after a form has passed the overlong checks are surrogate halves and the two
    // noncharacters refused.
    if ((value >= 0xD800 && value <= 0xDFFF) || value == 0xFFFE || value == 0xFFFF)
        return 0;

    *ch = value;
    return len;
}

Buffer::Buffer() : mDataBitSize(0), mReadBitPos(0), mWriteBitPos(0) {}

Buffer::~Buffer() {}

void Buffer::Clear()
{
    mData.clear();
    mDataBitSize = 0;
    mReadBitPos = 0;
    mWriteBitPos = 0;
}

void Buffer::SetData(const std::vector<uint8_t>& data)
{
    // Clamped to INT_MAX because the pointer overload takes an int count.
    SetData(data.data(), (int)std::min<size_t>(data.size(), INT_MAX));
}

// Both positions are kept: only the data and the bit size change, so a later write can land beyond
// the new array, where WriteTarget grows it.
void Buffer::SetData(const void* ptr, int count)
{
    // A null pointer or a negative count empties the data.
    if (ptr == nullptr || count < 0)
        count = 0;
    const uint8_t* bytes = (const uint8_t*)ptr;
    mData.assign(bytes, bytes + count);
    // 8 bits per byte, capped at INT32_MAX once the array reaches 268435456 bytes.
    mDataBitSize = (int32_t)std::min<int64_t>(8 * (int64_t)count, INT32_MAX);
}

const uint8_t* Buffer::GetDataPtr() const
{
    return mData.empty() ? nullptr : mData.data();
}

int Buffer::GetDataLen() const
{
    // Rounded up, so 13 valid bits give 2 bytes. The sum is done in 64 bits so that INT32_MAX + 7
    // does not overflow.
    return (int)(((int64_t)mDataBitSize + 7) / 8);
}

int Buffer::GetDataLenBits() const
{
    return mDataBitSize;
}

void Buffer::SeekFront() const
{
    mReadBitPos = 0;
}

bool Buffer::AtEnd() const
{
    return mReadBitPos >= mDataBitSize;
}

bool Buffer::PastEnd() const
{
    // True only after a read went beyond the valid bits. After WriteNumBits(v, 3) there is one
    // stored byte with 3 valid bits; ReadByte then moves the position to 8, and PastEnd becomes
    // true.
    return mReadBitPos > mDataBitSize;
}

// The byte that holds the bit at the write position. At a byte boundary a
// zero byte is appended first; the vector is also grown when the position
// lies beyond it (possible after SetData with a shorter array).
uint8_t& Buffer::WriteTarget()
{
    if ((mWriteBitPos & 7) == 0)
        mData.push_back(0);
    size_t index = (size_t)(mWriteBitPos / 8);
    if (index >= mData.size())
        mData.resize(index + 1, 0);
    return mData[index];
}

void Buffer::RaiseBitSize()
{
    // The bit size only follows the write position upward, so rewriting earlier bits never shrinks
    // it.
    if (mWriteBitPos > mDataBitSize)
        mDataBitSize = mWriteBitPos;
}

void Buffer::WriteNumBits(int value, int count)
{
    for (int i = 0; i < count; ++i) {
        uint8_t& target = WriteTarget();
        // Counts above 32 write zero bits for the excess, since shifting by 32 or more would be
        // undefined. WriteNumBits(5, 3) sets stream bits 0 and 2 from the write position.
        if (i < 32 && (((uint32_t)value >> i) & 1) != 0)
            target |= (uint8_t)(1 << (mWriteBitPos & 7));
        ++mWriteBitPos;
    }
    RaiseBitSize();
}

void Buffer::WriteByte(uint8_t b)
{
    // When the position is not aligned, the low 8 - shift bits of b fill the current byte and the
    // rest go into the next. At shift 3, 0xFF puts 0xF8 in the current byte and 0x07 in the next.
    int shift = mWriteBitPos & 7;
    WriteTarget() |= (uint8_t)(b << shift);
    if (shift != 0) {
        // The high bits start the next byte.
        size_t next = (size_t)(mWriteBitPos / 8) + 1;
        // Grown here because WriteTarget only makes sure the current byte exists.
        if (next >= mData.size())
            mData.resize(next + 1, 0);
        mData[next] |= (uint8_t)(b >> (8 - shift));
    }
    mWriteBitPos += 8;
    RaiseBitSize();
}

void Buffer::WriteBytes(const void* ptr, int count)
{
    const uint8_t* bytes = (const uint8_t*)ptr;
    for (int i = 0; i < count; ++i)
        WriteByte(bytes[i]);
}

void Buffer::WriteBoolean(bool b)
{
    WriteByte(b ? 1 : 0);
}

void Buffer::WriteShort(int16_t v)
{
    uint16_t u = (uint16_t)v;
    // Low byte first: 0x1234 is stored as 34 then 12.
    WriteByte((uint8_t)u);
    WriteByte((uint8_t)(u >> 8));
}

void Buffer::WriteLong(int32_t v)
{
    uint32_t u = (uint32_t)v;
    for (int i = 0; i < 4; ++i)
        WriteByte((uint8_t)(u >> (8 * i)));
}

// A string longer than a 16-bit length can describe is cut to 65535 bytes, so
// the length written always matches the bytes that follow.
void Buffer::WriteString(const std::string& s)
{
    size_t len = std::min(s.size(), kMaxShortLength);
    // The clamped length is written, so a 70000-byte string writes 65535 followed by exactly that
    // many bytes.
    WriteShort((int16_t)(uint16_t)len);
    WriteBytes(s.data(), (int)len);
}

void Buffer::WriteLine(const std::string& s)
{
    WriteBytes(s.data(), (int)std::min<size_t>(s.size(), INT_MAX));
    // CRLF ending; ReadLine drops the CR and stops at the LF.
    WriteByte('\r');
    WriteByte('\n');
}

// Characters that have no valid UTF-8 form (above 0x10FFFF, surrogates,
// FFFE, FFFF) are left out and not counted, so the reader decodes exactly the
// characters written and keeps its place in the stream.
void Buffer::WriteUTF8String(const std::wstring& s)
{
    if ((mWriteBitPos & 7) != 0) {
        // Rounds up to the next multiple of 8, to match ReadUTF8String. The skipped bits count
        // toward the bit size.
        mWriteBitPos = (mWriteBitPos + 7) & ~7;
        RaiseBitSize();
    }

    std::vector<uint8_t> bytes;
    size_t count = 0;
    for (size_t i = 0; i < s.size() && count < kMaxShortLength; ++i) {
        if (AppendUTF8((uint32_t)s[i], &bytes))
            ++count;
    }
    WriteShort((int16_t)(uint16_t)count);
    WriteBytes(bytes.data(), (int)bytes.size());
}

void Buffer::WriteBuffer(const std::vector<uint8_t>& bytes)
{
    int count = (int)std::min<size_t>(bytes.size(), INT32_MAX);
    // A 32-bit little-endian count, then that many bytes.
    WriteLong(count);
    WriteBytes(bytes.data(), count);
}

int Buffer::ReadNumBits(int count, bool signExtend) const
{
    uint32_t value = 0;
    int lastBit = 0;
    int read = 0;
    for (; read < count; ++read) {
        // Stops at the end of the stored bytes (not at the valid-bit count) and leaves the
        // position there; the bits not read stay 0.
        if (mReadBitPos < 0 || (size_t)(mReadBitPos / 8) >= mData.size())
            break;
        lastBit = (mData[mReadBitPos / 8] >> (mReadBitPos & 7)) & 1;
        if (read < 32)
            value |= (uint32_t)lastBit << read;
        ++mReadBitPos;
    }
    // Sign extension copies the last bit read: bits 1, 0, 1 give 0b101, and with ~0u << 3 the
    // result is -3.
    if (signExtend && lastBit != 0 && read < 32)
        value |= ~0u << read;
    return (int)value;
}

uint8_t Buffer::ReadByte() const
{
    // Past the data a read gives 0 and the position does not move.
    if (mReadBitPos < 0)
        return 0;
    size_t index = (size_t)(mReadBitPos / 8);
    int shift = mReadBitPos & 7;
    uint8_t result;
    if (shift == 0) {
        if (index >= mData.size())
            return 0;
        result = mData[index];
    } else {
        // An unaligned read also needs the next byte; when there is none the result is 0.
        if (index + 1 >= mData.size())
            return 0;
        result = (uint8_t)((mData[index] >> shift) | (mData[index + 1] << (8 - shift)));
    }
    mReadBitPos += 8;
    return result;
}

void Buffer::ReadBytes(void* ptr, int count) const
{
    uint8_t* bytes = (uint8_t*)ptr;
    for (int i = 0; i < count; ++i)
        bytes[i] = ReadByte();
}

bool Buffer::ReadBoolean() const
{
    return ReadByte() != 0;
}

int16_t Buffer::ReadShort() const
{
    uint16_t lo = ReadByte();
    uint16_t hi = ReadByte();
    return (int16_t)(uint16_t)(lo | (hi << 8));
}

int32_t Buffer::ReadLong() const
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= (uint32_t)ReadByte() << (8 * i);
    return (int32_t)value;
}

std::string Buffer::ReadString() const
{
    // Cast through uint16_t so that lengths from 32768 to 65535 do not turn negative.
    int len = (uint16_t)ReadShort();
    std::string s(len, '\0');
    for (int i = 0; i < len; ++i)
        s[i] = (char)ReadByte();
    return s;
}

std::string Buffer::ReadLine() const
{
    std::string s;
    for (;;) {
        char c = (char)ReadByte();
        // A 0 byte also ends the line, and reads past the end give 0, so the loop always ends at
        // the end of the data.
        if (c == '\n' || c == 0)
            break;
        if (c != '\r')
            s += c;
    }
    return s;
}

std::wstring Buffer::ReadUTF8String() const
{
    if ((mReadBitPos & 7) != 0)
        mReadBitPos = (mReadBitPos + 7) & ~7;
    int count = (uint16_t)ReadShort();

    std::wstring s;
    if (mReadBitPos < 0)
        return s;
    size_t pos = (size_t)(mReadBitPos / 8);
    // Decodes whole bytes from the byte position. On an invalid sequence it stops early, leaving
    // the position just after the last good character.
    for (int i = 0; i < count && pos < mData.size(); ++i) {
        uint32_t ch;
        int used = DecodeUTF8Char(&mData[pos], (int)(mData.size() - pos), &ch);
        if (used == 0)
            break;
        s += (wchar_t)ch;
        pos += used;
    }
    mReadBitPos = (int32_t)(pos * 8);
    return s;
}

// Whole bytes that can still be read at the read position.
int Buffer::ReadableBytes() const
{
    // Counted from the stored bytes, not from mDataBitSize.
    int64_t bits = (int64_t)mData.size() * 8 - mReadBitPos;
    if (mReadBitPos < 0 || bits <= 0)
        return 0;
    return (int)std::min<int64_t>(bits / 8, INT_MAX);
}

// The count comes from the data: only the bytes actually present are taken,
// so a damaged count cannot make a huge allocation.
void Buffer::ReadBuffer(std::vector<uint8_t>* bytes) const
{
    int32_t count = ReadLong();
    if (count < 0)
        count = 0;
    // A count of 1000000 with 10 bytes left reads only 10.
    count = std::min(count, (int32_t)ReadableBytes());
    bytes->resize(count);
    ReadBytes(bytes->data(), count);
}

std::wstring Buffer::UTF8ToWideString() const
{
    std::wstring s;
    size_t pos = 0;
    bool first = true;
    while (pos < mData.size()) {
        uint32_t ch;
        int used = DecodeUTF8Char(&mData[pos], (int)(mData.size() - pos), &ch);
        if (used == 0)
            break;
        pos += used;
        // A byte-order mark U+FEFF is dropped only when it is the first character. Decoding stops
        // at the first invalid sequence.
        if (!(first && ch == 0xFEFF))
            s += (wchar_t)ch;
        first = false;
    }
    return s;
}

int Buffer::GetBitsRequired(int value, bool isSigned)
{
    // ~value maps -n to n - 1, so -8 has magnitude 7, needs 3 bits, and signed gives 3 + 1 = 4.
    // For 0 unsigned the answer is 0.
    uint32_t magnitude = (uint32_t)(value < 0 ? ~value : value);
    int bits = 0;
    while (bits < 32 && (magnitude >> bits) != 0)
        ++bits;
    return isSigned ? bits + 1 : bits;
}

uint32_t Buffer::GetCRC32(uint32_t seed) const
{
    // Most significant bit first, polynomial 0x04C11DB7; the table is built on
    // first use.
    struct Table {
        uint32_t entry[256];
        Table()
        {
            for (uint32_t i = 0; i < 256; ++i) {
                uint32_t r = i << 24;
                for (int k = 0; k < 8; ++k)
                    r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : (r << 1);
                entry[i] = r;
            }
        }
    };
    static const Table table;

    uint32_t crc = seed;
    for (uint8_t b : mData)
        crc = (crc << 8) ^ table.entry[((crc >> 24) ^ b) & 0xFF];
    return crc;
}

Buffer Buffer::GetHMAC() const
{
    Buffer result;
    // An empty buffer gives an empty result, not the HMAC of zero bytes.
    if (mData.empty())
        return result;

    uint8_t key[64];
    GetHMACKey(key);
    uint8_t digest[16];
    md5_hmac(key, 64, mData.data(), (int)std::min<size_t>(mData.size(), INT_MAX), digest);
    // The 16-byte MD5 digest becomes the result's contents.
    result.WriteBytes(digest, 16);
    return result;
}

std::string Buffer::ToWebString() const
{
    char header[16];
    // Header: the write position in bits, as 8 uppercase hex digits.
    std::snprintf(header, sizeof(header), "%08X", (unsigned)mWriteBitPos);
    std::string text = header;

    int32_t savedPos = mReadBitPos;
    // The read position is saved and restored, so this const call leaves the stream where it was.
    mReadBitPos = 0;
    for (int32_t done = 0; done < mWriteBitPos; done += 6)
        text += kWebAlphabet[ReadNumBits(std::min<int32_t>(6, mWriteBitPos - done), false) & 63];
    mReadBitPos = savedPos;
    return text;
}

// The header's bit count is trusted only as far as the text reaches.
void Buffer::FromWebString(const std::string& text)
{
    Clear();
    if (text.size() < 8)
        return;

    uint32_t bitCount = 0;
    for (int i = 0; i < 8; ++i)
        bitCount = bitCount * 16 + (uint32_t)std::max(HexDigitValue(text[i]), 0);

    uint32_t written = 0;
    // Stops at the bit count or at the end of the text, whichever comes first; a header that
    // promises more bits than the text holds yields only the bits present.
    for (size_t i = 8; i < text.size() && written < bitCount; ++i) {
        uint32_t bits = std::min<uint32_t>(6, bitCount - written);
        WriteNumBits(WebCharValue(text[i]), (int)bits);
        written += bits;
    }
    // Reading starts at the front, while the write position stays after the last bit, ready for
    // more writes.
    mReadBitPos = 0;
}

} // namespace Plix
