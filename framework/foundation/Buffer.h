// A growable byte array written and read as a stream of bits.
//
// Bit i of the stream is bit (i mod 8) of byte i / 8, counting from the least
// significant bit. Multi-byte numbers are little-endian; strings are a 16-bit
// length followed by the bytes. Reading never fails loudly: past the end it
// yields zeros, and AtEnd/PastEnd tell the caller.
//
// GetHMAC signs the contents with HMAC-MD5. Its 64-byte key is a setting: the
// environment variable FLIPWICK_HMAC_KEY, given as exactly 128 hexadecimal
// digits (upper or lower case), replaces the built-in default key; a value of
// any other form is ignored and the default is used. Property-file signatures
// are made with this key, so a signature file only fits the key it was made
// with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Plix {

// Decodes one UTF-8 character from `p` (with `left` bytes available) into
// `*ch`. Returns the number of bytes consumed, or 0 for an invalid sequence
// (a continuation byte or a 6-byte lead first, a bad continuation byte, an
// overlong form, D800-DFFF, FFFE, FFFF) and for a sequence that would run past
// the bytes left. Leads of 2 to 5 bytes are accepted.
int DecodeUTF8Char(const uint8_t* p, int left, uint32_t* ch);

class Buffer {
public:
    std::vector<uint8_t> mData;
    int32_t mDataBitSize;        // valid bits
    mutable int32_t mReadBitPos; // moved by the (otherwise constant) reads
    int32_t mWriteBitPos;

public:
    Buffer();
    virtual ~Buffer();

    // Whole buffer
    void Clear();
    void SetData(const std::vector<uint8_t>& data);
    void SetData(const void* ptr, int count);
    const uint8_t* GetDataPtr() const; // null when empty
    int GetDataLen() const;            // bytes: valid bits rounded up
    int GetDataLenBits() const;
    void SeekFront() const;
    bool AtEnd() const;
    bool PastEnd() const;

    // Writing: each advances the write position and raises the bit size.
    void WriteNumBits(int value, int count);
    void WriteByte(uint8_t b);
    void WriteBytes(const void* ptr, int count);
    void WriteBoolean(bool b);
    void WriteShort(int16_t v);
    void WriteLong(int32_t v);
    void WriteString(const std::string& s);
    void WriteLine(const std::string& s);
    void WriteUTF8String(const std::wstring& s);
    void WriteBuffer(const std::vector<uint8_t>& bytes);

    // Reading: each advances the read position.
    int ReadNumBits(int count, bool signExtend) const;
    uint8_t ReadByte() const;
    void ReadBytes(void* ptr, int count) const;
    bool ReadBoolean() const;
    int16_t ReadShort() const;
    int32_t ReadLong() const;
    std::string ReadString() const;
    std::string ReadLine() const;
    std::wstring ReadUTF8String() const;
    void ReadBuffer(std::vector<uint8_t>* bytes) const;
    std::wstring UTF8ToWideString() const;

    // Other
    static int GetBitsRequired(int value, bool isSigned);
    uint32_t GetCRC32(uint32_t seed) const;
    Buffer GetHMAC() const;
    std::string ToWebString() const;
    void FromWebString(const std::string& text);

private:
    uint8_t& WriteTarget();
    void RaiseBitSize();
    int ReadableBytes() const;
};

} // namespace Plix
