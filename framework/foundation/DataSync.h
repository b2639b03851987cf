// The data synchronisation stream: every persistent class has one operation,
// SyncState(DataSync&), that both saves and loads it. A DataSync holds either
// a reader or a writer; each Sync call writes the variable when writing and
// overwrites it when reading, so one call sequence produces and consumes the
// same bytes.
//
// Byte format: little-endian numbers (byte, 16-bit short, 32-bit long, IEEE
// float), strings as a short byte count and the bytes, bits packed into bit
// bytes from the least significant bit, no header and no alignment. Vectors
// are a long count (plus the marker 0x56454354 when the count exceeds 50) and
// the elements; maps a long count and key/value pairs in key order. Shared
// (reference-counted) objects are written once (-1 followed by their state)
// and referred to by their number afterwards; a null pointer is -2.
//
// Reading failures throw UvoException, caught where the load began.
#pragma once

#include "framework/foundation/RefCount.h"
#include "framework/foundation/UvoException.h"
#include "framework/foundation/Vector.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Plix {

class Buffer;

// Reads memory it does not own.
class DataReader {
public:
    const uint8_t* mData;
    int32_t mDataLen;
    int32_t mPos;
    int32_t mBitPos; // bits taken from mBitByte; 8 = no bit byte loaded
    uint8_t mBitByte;

public:
    DataReader();
    virtual ~DataReader();

    void Open(const void* data, int len);
    void Close();

    // Throws "DataReader: attempt to read past end." unless `count` more
    // bytes are there (a negative count never is).
    void EnsureBytesRemaining(int count);
    void ReadBytes(void* data, int count);
    void SkipBytes(int count);
    uint8_t ReadByte();
    uint16_t ReadShort();
    int32_t ReadLong();
    float ReadFloat();
    void ReadString(std::string& s);
    bool ReadBoolBit();
    void EndBit();
};

// Owns the growing buffer it writes into.
class DataWriter {
public:
    std::unique_ptr<uint8_t[]> mData;
    int32_t mDataLen;
    int32_t mCapacity;
    int32_t mBitPos; // bits collected in mBitByte, 0..7
    uint8_t mBitByte;

public:
    DataWriter();
    virtual ~DataWriter();

    void Open(int capacity);
    void Close();
    void EnsureCapacity(int length);

    void WriteBytes(const void* data, int count);
    void WriteByte(uint8_t b);
    void WriteShort(uint16_t v);
    void WriteLong(int32_t v);
    void WriteFloat(float v);
    // A string longer than 65535 bytes is cut to 65535, so the length written
    // always matches the bytes that follow.
    void WriteString(const std::string& s);
    void WriteBoolBit(bool b);
    void EndBit();

private:
    void FlushBits();
    void Append(const void* data, int count);
};

class DataSync {
public:
    DataReader* mReader;
    DataWriter* mWriter;
    int32_t mVersion;
    bool mOwnsStreams;
    // Every shared object written so far, with its number; the smart pointers
    // keep them alive until the table is cleared.
    std::map<SmartPtr<RefCount>, int32_t> mWriteIds;
    // Every shared object created by reading, at the index of its number.
    std::vector<SmartPtr<RefCount>> mReadObjects;
    // How deeply shared objects are nested in the state being read.
    int32_t mReadDepth;

    // Deepest nesting of shared objects a reader accepts; a damaged stream
    // cannot run the reading recursion out of stack.
    static const int32_t kMaxReadDepth = 256;

public:
    DataSync();
    virtual ~DataSync();

    void OpenWriter(int initialCapacity);
    // Reads the caller's memory, which must outlive the reading.
    void OpenReader(const char* data, int len);
    // Reads what `other`'s writer has produced so far.
    void OpenReader(DataSync& other);
    void OpenReader(const Buffer& buffer);
    void Close();
    void RewindWriter();
    void ClearMaps();

    bool IsReading() const { return mReader != nullptr; }
    bool IsWriting() const { return mWriter != nullptr; }

    void SyncBytes(void* data, int count);
    void SyncString(std::string& s);
    void SyncFloat(float& v);
    void SyncBoolBit(bool& b);
    void SyncBoolBit(char& b);
    void EndBit();

    // Writing stores the low 8, 16 or 32 bits. Reading a narrower field into
    // a signed variable sign-extends, into an unsigned one zero-extends.
    void SyncByte(unsigned char& v);
    void SyncByte(char& v);
    void SyncByte(short& v);
    void SyncByte(unsigned short& v);
    void SyncByte(int& v);
    void SyncByte(unsigned int& v);
    void SyncByte(long& v);
    void SyncByte(unsigned long& v);
    void SyncShort(unsigned char& v);
    void SyncShort(char& v);
    void SyncShort(short& v);
    void SyncShort(unsigned short& v);
    void SyncShort(int& v);
    void SyncShort(unsigned int& v);
    void SyncShort(long& v);
    void SyncShort(unsigned long& v);
    void SyncLong(unsigned char& v);
    void SyncLong(char& v);
    void SyncLong(short& v);
    void SyncLong(unsigned short& v);
    void SyncLong(int& v);
    void SyncLong(unsigned int& v);
    void SyncLong(long& v);
    void SyncLong(unsigned long& v);
    void SyncSByte(char& v) { SyncByte(v); }
    void SyncSByte(short& v) { SyncByte(v); }
    void SyncSByte(int& v) { SyncByte(v); }
    void SyncSByte(long& v) { SyncByte(v); }
    void SyncSShort(char& v) { SyncShort(v); }
    void SyncSShort(short& v) { SyncShort(v); }
    void SyncSShort(int& v) { SyncShort(v); }
    void SyncSShort(long& v) { SyncShort(v); }
    void SyncSLong(char& v) { SyncLong(v); }
    void SyncSLong(short& v) { SyncLong(v); }
    void SyncSLong(int& v) { SyncLong(v); }
    void SyncSLong(long& v) { SyncLong(v); }

    // Writes `version` or reads the stored one; true when the stream's
    // version lies between the bounds (-1 standing for `version`).
    bool SyncVersion(int version, int minVersion = -1, int maxVersion = -1);

    // Shared objects: the id of an object already written, or -1 after
    // numbering a new one.
    int AddRefCountForWrite(RefCount* object);
    void AddRefCountForRead(RefCount* object);
    // Throws "DataSync: GetRefCountForRead id not found - %d" for an id that
    // no object read so far has.
    RefCount* GetRefCountForRead(int32_t id);

    // Counts one level of shared-object nesting while reading; throws when
    // the stream nests deeper than kMaxReadDepth.
    class ReadNesting {
    public:
        explicit ReadNesting(DataSync& sync);
        ~ReadNesting();
        ReadNesting(const ReadNesting&) = delete;
        ReadNesting& operator=(const ReadNesting&) = delete;

    private:
        DataSync& mSync;
    };

private:
    DataSync(const DataSync&) = delete;
    DataSync& operator=(const DataSync&) = delete;

    void OpenOwnedReader(const void* data, int len);
    template <class T> void SyncInteger(T& v, int bytes);
};

// ---- Shared objects ----------------------------------------------------------

// T is default-constructible, derives from RefCount and has SyncState(DataSync&).
template <class T> void DataSync_SyncRefCount(DataSync& sync, T*& ptr)
{
    if (sync.IsReading()) {
        int32_t id = 0;
        sync.SyncLong(id);
        if (id == -2) {
            ptr = nullptr;
        } else if (id == -1) {
            DataSync::ReadNesting nesting(sync);
            T* object = new T();
            // Numbered (and held) before its state is read, so that the state
            // may refer to the object itself.
            sync.AddRefCountForRead(object);
            object->SyncState(sync);
            ptr = object;
        } else {
            // An id naming an object of another class is as bad as an unknown one.
            T* object = dynamic_cast<T*>(sync.GetRefCountForRead(id));
            if (object == nullptr)
                ThrowUvoException("DataSync: GetRefCountForRead id not found - %d", id);
            ptr = object;
        }
    } else if (sync.IsWriting()) {
        int32_t id = -2;
        if (ptr != nullptr)
            id = sync.AddRefCountForWrite(ptr);
        sync.SyncLong(id);
        if (id == -1)
            ptr->SyncState(sync);
    }
}

template <class T> void DataSync_SyncSmartPtr(DataSync& sync, SmartPtr<T>& ptr)
{
    T* raw = ptr.get();
    DataSync_SyncRefCount(sync, raw);
    ptr = raw;
}

// ---- Element rules of vectors and maps ---------------------------------------

struct DataSyncFunc_SyncInt {
    void operator()(DataSync& sync, int& v) const { sync.SyncLong(v); }
};

struct DataSyncFunc_SyncFloat {
    void operator()(DataSync& sync, float& v) const { sync.SyncFloat(v); }
};

// One bit per element; the caller closes the group with EndBit.
struct DataSyncFunc_SyncCharBit {
    void operator()(DataSync& sync, char& v) const { sync.SyncBoolBit(v); }
};

struct DataSyncFunc_SyncUByte {
    void operator()(DataSync& sync, unsigned char& v) const { sync.SyncByte(v); }
};

struct DataSyncFunc_SyncPlixVector2 {
    void operator()(DataSync& sync, PlixVector2& v) const
    {
        sync.SyncFloat(v.x);
        sync.SyncFloat(v.y);
    }
};

struct DataSyncFunc_SyncString {
    void operator()(DataSync& sync, std::string& v) const { sync.SyncString(v); }
};

template <class T> struct DataSyncFunc_SyncSmartPtr {
    void operator()(DataSync& sync, SmartPtr<T>& v) const { DataSync_SyncSmartPtr(sync, v); }
};

// ---- Containers -------------------------------------------------------------

const int32_t kDataSyncVectorMarker = 0x56454354; // "TCEV"
const int32_t kDataSyncVectorMarkerAbove = 50;    // counts above this carry the marker

template <class Container, class Func> void DataSync_SyncSTLVectorImpl(Container& container, DataSync& sync, Func func)
{
    if (sync.IsReading()) {
        container.clear();
        int32_t count = 0;
        sync.SyncLong(count);
        if (count > kDataSyncVectorMarkerAbove) {
            int32_t marker = 0;
            sync.SyncLong(marker);
            if (marker != kDataSyncVectorMarker)
                throw UvoException("DataSync: Invalid stl vector");
        }
        if (count < 0)
            throw UvoException("DataSync: Invalid stl vector");
        // The count comes from the data: reserve no more than the bytes left
        // could fill; a longer vector fails when the data runs out.
        int32_t left = sync.mReader->mDataLen - sync.mReader->mPos;
        container.reserve((size_t)std::min(count, std::max(left, 0)));
        for (int32_t i = 0; i < count; ++i) {
            container.push_back(typename Container::value_type());
            func(sync, container.back());
        }
    } else if (sync.IsWriting()) {
        int32_t count = (int32_t)container.size();
        sync.SyncLong(count);
        if (count > kDataSyncVectorMarkerAbove) {
            int32_t marker = kDataSyncVectorMarker;
            sync.SyncLong(marker);
        }
        for (auto& element : container)
            func(sync, element);
    }
}

template <class Map, class KeyFunc, class ValueFunc>
void DataSync_SyncSTLMapImpl(Map& map, DataSync& sync, KeyFunc keyFunc, ValueFunc valueFunc)
{
    if (sync.IsReading()) {
        map.clear();
        int32_t count = 0;
        sync.SyncLong(count);
        for (int32_t i = 0; i < count; ++i) {
            typename Map::key_type key = typename Map::key_type();
            keyFunc(sync, key);
            // A key that compares equal to one already read reuses its entry.
            auto it = map.find(key);
            if (it == map.end())
                it = map.insert(typename Map::value_type(key, typename Map::mapped_type())).first;
            valueFunc(sync, it->second);
        }
    } else if (sync.IsWriting()) {
        int32_t count = (int32_t)map.size();
        sync.SyncLong(count);
        for (auto& entry : map) {
            typename Map::key_type key = entry.first;
            keyFunc(sync, key);
            valueFunc(sync, entry.second);
        }
    }
}

// ---- Base64 (RFC 4648 alphabet, "=" fills the last group, no line breaks) ----

// Encodes 1 to 3 bytes into the 4 characters of `out`.
void Base64EncodeChunk(const uint8_t* data, int count, char out[4]);
std::string Base64Encode(const void* data, int count);
// False (with `out` cleared) for a text that is not well-formed Base64.
bool Base64Decode(const std::string& text, std::vector<uint8_t>* out);

} // namespace Plix
