/*
 * Serialises values into a compact little-endian byte stream and reads them back. DataWriter
 * appends to an owned, doubling buffer; DataReader walks a borrowed byte range and throws
 * UvoException rather than read past its end. DataSync holds one stream at a time and routes every
 * Sync call to the reader when one is open, else to the writer, so one function both saves and
 * loads as long as both sides make the same calls in the same order. It also numbers shared
 * RefCount objects and limits their nesting, and Base64 helpers turn bytes into text and back.
 */
#include "framework/foundation/DataSync.h"

#include "framework/foundation/Buffer.h"

#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace Plix {

namespace {

const char kPastEnd[] = "DataReader: attempt to read past end.";
// WriteString stores at most this many bytes, the largest length its 16-bit prefix can hold.
const size_t kMaxShortLength = 0xFFFF;

} // namespace

// ---- DataReader -------------------------------------------------------------

DataReader::DataReader() : mData(nullptr), mDataLen(0), mPos(0), mBitPos(8), mBitByte(0) {}

DataReader::~DataReader() {}

// Borrows the bytes without copying, so they must outlive the reader; null data or a non-positive
// length gives an empty reader whose every read throws. mBitPos 8 means no bit byte is loaded.
void DataReader::Open(const void* data, int len)
{
    mData = (const uint8_t*)data;
    mDataLen = (data != nullptr && len > 0) ? len : 0;
    mPos = 0;
    mBitPos = 8;
    mBitByte = 0;
}

void DataReader::Close()
{
    Open(nullptr, 0);
}

void DataReader::EnsureBytesRemaining(int count)
{
    // Compares count with the bytes left, never negative, instead of adding it to mPos, so a huge
    // count cannot overflow; a negative count throws too.
    if (count < 0 || count > mDataLen - mPos)
        throw UvoException(kPastEnd);
}

void DataReader::ReadBytes(void* data, int count)
{
    EnsureBytesRemaining(count);
    if (count > 0)
        std::memcpy(data, mData + mPos, (size_t)count);
    mPos += count;
}

void DataReader::SkipBytes(int count)
{
    EnsureBytesRemaining(count);
    mPos += count;
}

uint8_t DataReader::ReadByte()
{
    EnsureBytesRemaining(1);
    return mData[mPos++];
}

uint16_t DataReader::ReadShort()
{
    uint8_t b[2];
    ReadBytes(b, 2);
    return (uint16_t)(b[0] | (b[1] << 8));
}

int32_t DataReader::ReadLong()
{
    uint8_t b[4];
    ReadBytes(b, 4);
    return (int32_t)((uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24));
}

float DataReader::ReadFloat()
{
    uint32_t bits = (uint32_t)ReadLong();
    float v;
    std::memcpy(&v, &bits, sizeof(v));
    return v;
}

// The length is checked against the rest of the data before any byte is read.
void DataReader::ReadString(std::string& s)
{
    int len = ReadShort();
    EnsureBytesRemaining(len);
    s.assign((const char*)mData + mPos, (size_t)len);
    mPos += len;
}

// Flags come from one stored byte, lowest bit first; a new byte is read only after all 8 are used
// or after EndBit, so consecutive flags share a byte.
bool DataReader::ReadBoolBit()
{
    if (mBitPos >= 8) {
        mBitByte = ReadByte();
        mBitPos = 0;
    }
    return ((mBitByte >> mBitPos++) & 1) != 0;
}

// Drops the rest of the current bit byte; the writer must call its EndBit at the same point, or
// the two sides disagree on which byte the next flags come from.
void DataReader::EndBit()
{
    mBitPos = 8;
}

// ---- DataWriter -------------------------------------------------------------

DataWriter::DataWriter() : mDataLen(0), mCapacity(0), mBitPos(0), mBitByte(0) {}

DataWriter::~DataWriter() {}

void DataWriter::Open(int capacity)
{
    Close();
    if (capacity > 0) {
        mData.reset(new uint8_t[(size_t)capacity]);
        mCapacity = capacity;
    }
}

void DataWriter::Close()
{
    mData.reset();
    mDataLen = 0;
    mCapacity = 0;
    mBitPos = 0;
    mBitByte = 0;
}

// Doubles the capacity until `length` bytes fit, copying into a new array.
void DataWriter::EnsureCapacity(int length)
{
    if (length <= mCapacity)
        return;
    // Computed in 64 bits so that doubling past 2^30 cannot overflow; capacity 0 and length 5 go
    // 1, 2, 4, 8. The cap at INT32_MAX is enough because Append rejects totals above it.
    int64_t capacity = mCapacity > 0 ? mCapacity : 1;
    while (capacity < length)
        capacity *= 2;
    if (capacity > INT32_MAX)
        capacity = INT32_MAX;
    std::unique_ptr<uint8_t[]> grown(new uint8_t[(size_t)capacity]);
    if (mDataLen > 0)
        std::memcpy(grown.get(), mData.get(), (size_t)mDataLen);
    mData = std::move(grown);
    mCapacity = (int32_t)capacity;
}

void DataWriter::Append(const void* data, int count)
{
    if (count <= 0)
        return;
    if ((int64_t)mDataLen + count > INT32_MAX)
        throw std::length_error("DataWriter: stream too long");
    EnsureCapacity(mDataLen + count);
    std::memcpy(mData.get() + mDataLen, data, (size_t)count);
    mDataLen += count;
}

// Any byte-level write first emits a partly filled bit byte.
void DataWriter::FlushBits()
{
    if (mBitPos > 0) {
        uint8_t b = mBitByte;
        mBitPos = 0;
        mBitByte = 0;
        Append(&b, 1);
    }
}

void DataWriter::WriteBytes(const void* data, int count)
{
    FlushBits();
    Append(data, count);
}

void DataWriter::WriteByte(uint8_t b)
{
    WriteBytes(&b, 1);
}

void DataWriter::WriteShort(uint16_t v)
{
    uint8_t b[2] = {(uint8_t)v, (uint8_t)(v >> 8)};
    WriteBytes(b, 2);
}

void DataWriter::WriteLong(int32_t v)
{
    uint32_t u = (uint32_t)v;
    uint8_t b[4] = {(uint8_t)u, (uint8_t)(u >> 8), (uint8_t)(u >> 16), (uint8_t)(u >> 24)};
    WriteBytes(b, 4);
}

void DataWriter::WriteFloat(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof(bits));
    WriteLong((int32_t)bits);
}

void DataWriter::WriteString(const std::string& s)
{
    // A string longer than 0xFFFF bytes is stored cut to its first 0xFFFF bytes and reads back
    // that way.
    size_t len = std::min(s.size(), kMaxShortLength);
    WriteShort((uint16_t)len);
    WriteBytes(s.data(), (int)len);
}

void DataWriter::WriteBoolBit(bool b)
{
    // Flag i of a group goes to bit i; a full byte is appended directly, since there is nothing
    // pending to flush.
    if (b)
        mBitByte |= (uint8_t)(1 << mBitPos);
    if (++mBitPos == 8) {
        uint8_t full = mBitByte;
        mBitPos = 0;
        mBitByte = 0;
        Append(&full, 1);
    }
}

void DataWriter::EndBit()
{
    FlushBits();
}

// ---- DataSync ---------------------------------------------------------------

DataSync::DataSync() : mReader(nullptr), mWriter(nullptr), mVersion(0), mOwnsStreams(false), mReadDepth(0) {}

DataSync::~DataSync()
{
    Close();
}

void DataSync::Close()
{
    // Streams created by the Open calls here are deleted, others are only closed; the id maps are
    // cleared either way.
    if (mOwnsStreams) {
        delete mReader;
        delete mWriter;
    } else {
        if (mReader != nullptr)
            mReader->Close();
        if (mWriter != nullptr)
            mWriter->Close();
    }
    mReader = nullptr;
    mWriter = nullptr;
    mOwnsStreams = false;
    mReadDepth = 0;
    ClearMaps();
}

void DataSync::OpenWriter(int initialCapacity)
{
    Close();
    mWriter = new DataWriter();
    mWriter->Open(initialCapacity);
    mOwnsStreams = true;
}

void DataSync::OpenOwnedReader(const void* data, int len)
{
    mReader = new DataReader();
    mReader->Open(data, len);
    mOwnsStreams = true;
}

void DataSync::OpenReader(const char* data, int len)
{
    Close();
    OpenOwnedReader(data, len);
}

// Reads the other sync's written bytes in place, so that writer must stay open and unchanged while
// this reader is used; flags still in its partial bit byte, before its EndBit, are not included.
void DataSync::OpenReader(DataSync& other)
{
    Close();
    if (other.mWriter != nullptr)
        OpenOwnedReader(other.mWriter->mData.get(), other.mWriter->mDataLen);
    else
        OpenOwnedReader(nullptr, 0);
}

void DataSync::OpenReader(const Buffer& buffer)
{
    Close();
    // A negative data length becomes 0, and the length never exceeds the vector's size, so the
    // reader stays inside the buffer's storage.
    int len = (int)std::min<size_t>((size_t)std::max(buffer.GetDataLen(), 0), buffer.mData.size());
    OpenOwnedReader(buffer.GetDataPtr(), len);
}

void DataSync::RewindWriter()
{
    // Keeps the allocated buffer for reuse, and clears the id maps so a new stream numbers shared
    // objects afresh.
    if (mWriter != nullptr) {
        mWriter->mDataLen = 0;
        mWriter->mBitPos = 0;
        mWriter->mBitByte = 0;
    }
    ClearMaps();
}

void DataSync::ClearMaps()
{
    mWriteIds.clear();
    mReadObjects.clear();
}

void DataSync::SyncBytes(void* data, int count)
{
    // With neither stream open every Sync call does nothing; the reader wins if both are set.
    if (mReader != nullptr)
        mReader->ReadBytes(data, count);
    else if (mWriter != nullptr)
        mWriter->WriteBytes(data, count);
}

void DataSync::SyncString(std::string& s)
{
    if (mReader != nullptr)
        mReader->ReadString(s);
    else if (mWriter != nullptr)
        mWriter->WriteString(s);
}

void DataSync::SyncFloat(float& v)
{
    if (mReader != nullptr)
        v = mReader->ReadFloat();
    else if (mWriter != nullptr)
        mWriter->WriteFloat(v);
}

void DataSync::SyncBoolBit(bool& b)
{
    if (mReader != nullptr)
        b = mReader->ReadBoolBit();
    else if (mWriter != nullptr)
        mWriter->WriteBoolBit(b);
}

void DataSync::SyncBoolBit(char& b)
{
    if (mReader != nullptr)
        b = mReader->ReadBoolBit() ? 1 : 0;
    else if (mWriter != nullptr)
        mWriter->WriteBoolBit(b != 0);
}

void DataSync::EndBit()
{
    if (mReader != nullptr)
        mReader->EndBit();
    else if (mWriter != nullptr)
        mWriter->EndBit();
}

// Stores the low `bytes` bytes of `v`; reading extends the stored field by
// the signedness of the variable.
template <class T> void DataSync::SyncInteger(T& v, int bytes)
{
    const int bits = bytes * 8;
    if (mReader != nullptr) {
        uint32_t raw;
        if (bytes == 1)
            raw = mReader->ReadByte();
        else if (bytes == 2)
            raw = mReader->ReadShort();
        else
            raw = (uint32_t)mReader->ReadLong();
        // Sign extension by xor and subtract: one byte 0xFF gives (0xFF ^ 0x80) - 0x80 = -1, while
        // an unsigned variable gets 255; a char target follows the compiler's char signedness.
        if (std::is_signed<T>::value) {
            const int64_t sign = (int64_t)1 << (bits - 1);
            v = (T)(((int64_t)raw ^ sign) - sign);
        } else {
            v = (T)raw;
        }
    } else if (mWriter != nullptr) {
        // Only the low bytes are kept: 300 written as one byte stores 44.
        uint32_t raw = (uint32_t)v;
        if (bytes == 1)
            mWriter->WriteByte((uint8_t)raw);
        else if (bytes == 2)
            mWriter->WriteShort((uint16_t)raw);
        else
            mWriter->WriteLong((int32_t)raw);
    }
}

// Every width exists for every integer type, so the stored size is set by the format, not by the
// variable's type; a 64-bit long still stores at most 4 bytes.
void DataSync::SyncByte(unsigned char& v)
{
    SyncInteger(v, 1);
}
void DataSync::SyncByte(char& v)
{
    SyncInteger(v, 1);
}
void DataSync::SyncByte(short& v)
{
    SyncInteger(v, 1);
}
void DataSync::SyncByte(unsigned short& v)
{
    SyncInteger(v, 1);
}
void DataSync::SyncByte(int& v)
{
    SyncInteger(v, 1);
}
void DataSync::SyncByte(unsigned int& v)
{
    SyncInteger(v, 1);
}
void DataSync::SyncByte(long& v)
{
    SyncInteger(v, 1);
}
void DataSync::SyncByte(unsigned long& v)
{
    SyncInteger(v, 1);
}
void DataSync::SyncShort(unsigned char& v)
{
    SyncInteger(v, 2);
}
void DataSync::SyncShort(char& v)
{
    SyncInteger(v, 2);
}
void DataSync::SyncShort(short& v)
{
    SyncInteger(v, 2);
}
void DataSync::SyncShort(unsigned short& v)
{
    SyncInteger(v, 2);
}
void DataSync::SyncShort(int& v)
{
    SyncInteger(v, 2);
}
void DataSync::SyncShort(unsigned int& v)
{
    SyncInteger(v, 2);
}
void DataSync::SyncShort(long& v)
{
    SyncInteger(v, 2);
}
void DataSync::SyncShort(unsigned long& v)
{
    SyncInteger(v, 2);
}
void DataSync::SyncLong(unsigned char& v)
{
    SyncInteger(v, 4);
}
void DataSync::SyncLong(char& v)
{
    SyncInteger(v, 4);
}
void DataSync::SyncLong(short& v)
{
    SyncInteger(v, 4);
}
void DataSync::SyncLong(unsigned short& v)
{
    SyncInteger(v, 4);
}
void DataSync::SyncLong(int& v)
{
    SyncInteger(v, 4);
}
void DataSync::SyncLong(unsigned int& v)
{
    SyncInteger(v, 4);
}
void DataSync::SyncLong(long& v)
{
    SyncInteger(v, 4);
}
void DataSync::SyncLong(unsigned long& v)
{
    SyncInteger(v, 4);
}

// Writes `version`, or on reading replaces it with the stored one, which stays in mVersion even
// when out of range. A bound of -1 means `version` itself: SyncVersion(3, 1, -1) accepts stored 1
// to 3, so a stream holding 4 returns false.
bool DataSync::SyncVersion(int version, int minVersion, int maxVersion)
{
    int32_t stored = version;
    SyncLong(stored);
    mVersion = stored;
    if (minVersion == -1)
        minVersion = version;
    if (maxVersion == -1)
        maxVersion = version;
    return mVersion >= minVersion && mVersion <= maxVersion;
}

// The first call for an object records it under a new id and returns -1, telling the caller to
// write the object in full; later calls return the recorded id so that only a reference needs
// writing.
int DataSync::AddRefCountForWrite(RefCount* object)
{
    SmartPtr<RefCount> key(object);
    auto it = mWriteIds.find(key);
    if (it != mWriteIds.end())
        return it->second;
    mWriteIds[key] = (int32_t)mWriteIds.size();
    return -1;
}

void DataSync::AddRefCountForRead(RefCount* object)
{
    // Read-side ids are positions in this list, so objects must be registered in the order the
    // writer first met them.
    mReadObjects.push_back(SmartPtr<RefCount>(object));
}

RefCount* DataSync::GetRefCountForRead(int32_t id)
{
    if (id < 0 || (size_t)id >= mReadObjects.size())
        ThrowUvoException("DataSync: GetRefCountForRead id not found - %d", id);
    return mReadObjects[(size_t)id].get();
}

// Guard for recursive reads of shared objects: construction throws once kMaxReadDepth levels are
// open, and each destructor undoes its count, so unwinding from a nested throw leaves the depth
// balanced.
DataSync::ReadNesting::ReadNesting(DataSync& sync) : mSync(sync)
{
    if (mSync.mReadDepth >= kMaxReadDepth)
        throw UvoException("DataSync: shared objects nested too deeply");
    ++mSync.mReadDepth;
}

DataSync::ReadNesting::~ReadNesting()
{
    --mSync.mReadDepth;
}

// ---- Base64 -----------------------------------------------------------------

namespace {

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

// Packs 1 to 3 bytes into a 24-bit group, high byte first, and emits four 6-bit characters, with
// '=' where no byte filled them: the two bytes "Ma" give "TWE=".
void Base64EncodeChunk(const uint8_t* data, int count, char out[4])
{
    uint32_t group = (uint32_t)data[0] << 16;
    if (count > 1)
        group |= (uint32_t)data[1] << 8;
    if (count > 2)
        group |= data[2];
    out[0] = kBase64Alphabet[(group >> 18) & 63];
    out[1] = kBase64Alphabet[(group >> 12) & 63];
    out[2] = count > 1 ? kBase64Alphabet[(group >> 6) & 63] : '=';
    out[3] = count > 2 ? kBase64Alphabet[group & 63] : '=';
}

std::string Base64Encode(const void* data, int count)
{
    const uint8_t* bytes = (const uint8_t*)data;
    std::string text;
    if (count <= 0)
        return text;
    text.reserve(((size_t)count + 2) / 3 * 4);
    for (int i = 0; i < count; i += 3) {
        char chunk[4];
        Base64EncodeChunk(bytes + i, std::min(3, count - i), chunk);
        text.append(chunk, 4);
    }
    return text;
}

bool Base64Decode(const std::string& text, std::vector<uint8_t>* out)
{
    out->clear();
    // The length must be a multiple of 4, so unpadded text fails; an empty string decodes to no
    // bytes.
    if (text.size() % 4 != 0)
        return false;
    out->reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = 0;
        // '=' counts as padding only at the end of the final group; anywhere else it fails as an
        // invalid character and the output is cleared.
        if (last && text[i + 3] == '=')
            pad = text[i + 2] == '=' ? 2 : 1;
        uint32_t group = 0;
        for (int k = 0; k < 4; ++k) {
            int value = k >= 4 - pad ? 0 : Base64Value(text[i + k]);
            if (value < 0) {
                out->clear();
                return false;
            }
            group = (group << 6) | (uint32_t)value;
        }
        out->push_back((uint8_t)(group >> 16));
        // Each '=' drops one byte from the group: "TWE=" yields the two bytes "Ma".
        if (pad < 2)
            out->push_back((uint8_t)(group >> 8));
        if (pad < 1)
            out->push_back((uint8_t)group);
    }
    return true;
}

} // namespace Plix
