// Feeds arbitrary bytes to the data-sync reader through a record whose fields
// are chosen by the data itself (every kind of field, vector, map and shared
// reference), then checks that what was read writes and reads back to the
// same bytes. The same bytes also go through the bit buffer's readers.

#include "framework/foundation/Buffer.h"
#include "framework/foundation/DataSync.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace Plix;

namespace {

typedef std::vector<uint8_t> Bytes;

class FuzzRecord : public RefCount {
public:
    void SyncState(DataSync& sync)
    {
        unsigned char count = (unsigned char)mOps.size();
        sync.SyncByte(count);
        if (sync.IsReading())
            mOps.assign(count, 0);
        for (unsigned char& op : mOps) {
            sync.SyncByte(op);
            SyncField(sync, op);
        }
    }

    // Drops every reference to other records, so that cycles read from the
    // data let go.
    void Unlink()
    {
        mNext = nullptr;
        mChildren.clear();
        mNamed.clear();
    }

private:
    void SyncField(DataSync& sync, unsigned char op)
    {
        switch (op % 17) {
        case 0: sync.SyncLong(mLong); break;
        case 1: sync.SyncByte(mByte); break;
        case 2: sync.SyncShort(mShort); break;
        case 3: sync.SyncFloat(mFloat); break;
        case 4: sync.SyncString(mString); break;
        case 5:
            for (bool& b : mBits)
                sync.SyncBoolBit(b);
            sync.EndBit();
            break;
        case 6: DataSync_SyncSTLVectorImpl(mInts, sync, DataSyncFunc_SyncInt()); break;
        case 7: DataSync_SyncSTLVectorImpl(mFloats, sync, DataSyncFunc_SyncFloat()); break;
        case 8:
            DataSync_SyncSTLVectorImpl(mBitVector, sync, DataSyncFunc_SyncCharBit());
            sync.EndBit();
            break;
        case 9: DataSync_SyncSTLVectorImpl(mUBytes, sync, DataSyncFunc_SyncUByte()); break;
        case 10: DataSync_SyncSTLVectorImpl(mSet, sync, DataSyncFunc_SyncInt()); break;
        case 11: DataSync_SyncSTLVectorImpl(mPoints, sync, DataSyncFunc_SyncPlixVector2()); break;
        case 12: DataSync_SyncSmartPtr(sync, mNext); break;
        case 13: DataSync_SyncSTLVectorImpl(mChildren, sync, DataSyncFunc_SyncSmartPtr<FuzzRecord>()); break;
        case 14:
            DataSync_SyncSTLMapImpl(mNamed, sync, DataSyncFunc_SyncString(), DataSyncFunc_SyncSmartPtr<FuzzRecord>());
            break;
        case 15: sync.SyncVersion(1); break;
        default: sync.SyncBytes(mRaw, (int)sizeof(mRaw)); break;
        }
    }

    std::vector<unsigned char> mOps;
    int mLong = 0;
    unsigned char mByte = 0;
    unsigned short mShort = 0;
    float mFloat = 0;
    std::string mString;
    bool mBits[3] = {false, false, false};
    std::vector<int> mInts;
    std::vector<float> mFloats;
    std::vector<char> mBitVector;
    std::vector<unsigned char> mUBytes;
    VectorSet<int> mSet;
    std::vector<PlixVector2> mPoints;
    char mRaw[4] = {0, 0, 0, 0};
    SmartPtr<FuzzRecord> mNext;
    std::vector<SmartPtr<FuzzRecord>> mChildren;
    std::map<std::string, SmartPtr<FuzzRecord>, StringLessNoCase> mNamed;
};

void UnlinkAll(DataSync& sync)
{
    for (SmartPtr<RefCount>& object : sync.mReadObjects)
        static_cast<FuzzRecord*>(object.get())->Unlink();
}

Bytes WriteRoot(SmartPtr<FuzzRecord>& root)
{
    DataSync sync;
    sync.OpenWriter(16);
    DataSync_SyncSmartPtr(sync, root);
    return Bytes(sync.mWriter->mData.get(), sync.mWriter->mData.get() + sync.mWriter->mDataLen);
}

// Reads a root record; false when the stream is refused.
bool ReadRoot(DataSync& sync, SmartPtr<FuzzRecord>* root)
{
    try {
        DataSync_SyncSmartPtr(sync, *root);
    } catch (const UvoException&) {
        return false;
    }
    return true;
}

void FuzzBuffer(const uint8_t* data, size_t size)
{
    Buffer b;
    b.SetData(data, (int)size);
    b.ReadUTF8String();
    b.ReadNumBits(13, true);
    Bytes bytes;
    b.ReadBuffer(&bytes);
    b.ReadLine();
    b.ReadString();
    b.UTF8ToWideString();
    b.GetCRC32(0xFFFFFFFFu);

    Buffer web;
    web.FromWebString(std::string((const char*)data, size));
    web.ReadLong();

    // Bits written come back through a web string.
    Buffer written;
    written.WriteNumBits(size > 0 ? data[0] : 0, (int)(size % 7));
    written.WriteBytes(data, (int)std::min<size_t>(size, 256));
    Buffer back;
    back.FromWebString(written.ToWebString());
    if (back.mWriteBitPos != written.mWriteBitPos || back.mData != written.mData)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBuffer(data, size);

    Buffer input;
    input.SetData(data, (int)size);
    DataSync first;
    first.OpenReader(input);
    SmartPtr<FuzzRecord> root;
    // A stream that reads without complaint writes back in a canonical form
    // that reads and writes to the same bytes. (Only for streams of a few
    // objects: shared references may chain the objects in any order.)
    if (ReadRoot(first, &root) && first.mReadObjects.size() <= 64) {
        Bytes once = WriteRoot(root);
        DataSync second;
        second.OpenReader((const char*)once.data(), (int)once.size());
        SmartPtr<FuzzRecord> again;
        if (!ReadRoot(second, &again))
            std::abort();
        Bytes twice = WriteRoot(again);
        UnlinkAll(second);
        if (twice != once)
            std::abort();
    }
    UnlinkAll(first);
    return 0;
}
