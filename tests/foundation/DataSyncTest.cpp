/*
 * Tests DataSync, which runs one SyncState call sequence in either of two modes. As a writer it
 * appends little-endian fields to a growing store; as a reader it fills the same variables back
 * and throws UvoException with fixed messages on damaged input. Write and Read drive a lambda
 * through a fresh writer or reader. Record and OtherRecord are reference-counted shared objects
 * whose pointers are written in full once and then by id. Cases cover byte images, bit groups
 * closed by EndBit, sign and width rules, versions, vectors, maps, reference ids, nesting depth,
 * truncation, reopening, growth and Base64.
 */
#include "framework/foundation/Buffer.h"
#include "framework/foundation/DataSync.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Plix;

namespace {

typedef std::vector<uint8_t> Bytes;

// A shared record in the manner of the game's persistent classes (a high-score
// entry, a profile): counted, default-constructible, with SyncState.
class Record : public RefCount {
public:
    Record() : mValue(0) {}
    explicit Record(int value) : mValue(value) {}

    // The value goes first, then the next pointer through the shared-object path, so chains and
    // self-references are written as ids.
    void SyncState(DataSync& sync)
    {
        sync.SyncLong(mValue);
        DataSync_SyncSmartPtr(sync, mNext);
    }

    int mValue;
    // Another Record, or null, synced after mValue; chains and cycles are built through this
    // field.
    SmartPtr<Record> mNext;
};

// Another shared class, to check that an id of one class is not taken for another.
class OtherRecord : public RefCount {
public:
    void SyncState(DataSync& sync) { sync.SyncString(mName); }
    std::string mName;
};

typedef std::vector<SmartPtr<Record>> RecordVector;
// Keys compare without case, so "Alpha" and "ALPHA" find the same entry.
typedef std::map<std::string, SmartPtr<Record>, StringLessNoCase> RecordMap;

Bytes WrittenBytes(const DataSync& sync)
{
    // Only the first mDataLen bytes were produced; the store can be larger.
    return Bytes(sync.mWriter->mData.get(), sync.mWriter->mData.get() + sync.mWriter->mDataLen);
}

// Runs `sync` over a fresh writer (with a tiny first capacity, so that the
// buffer grows) and returns the bytes.
Bytes Write(const std::function<void(DataSync&)>& sync)
{
    DataSync s;
    s.OpenWriter(4);
    sync(s);
    return WrittenBytes(s);
}

// Runs `sync` over a reader of `bytes`; returns the exception text, or "" when
// it read without one.
std::string Read(const Bytes& bytes, const std::function<void(DataSync&)>& sync)
{
    DataSync s;
    // Opens a reader over the given bytes, so a read can only succeed by consuming exactly what
    // the test supplied.
    s.OpenReader((const char*)bytes.data(), (int)bytes.size());
    try {
        sync(s);
    } catch (const UvoException& e) {
        // The exception text shows which check failed, and tests compare it against the fixed
        // messages below.
        return e.what();
    }
    return "";
}

Bytes LE32(uint32_t v)
{
    // Little-endian image, so a -1 cast to uint32_t gives FF FF FF FF.
    return {(uint8_t)v, (uint8_t)(v >> 8), (uint8_t)(v >> 16), (uint8_t)(v >> 24)};
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    // Joins the parts in order, which lets expected streams be spelled field by field.
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The exact messages the reader throws, compared word for word.
const char kPastEnd[] = "DataReader: attempt to read past end.";
const char kBadVector[] = "DataSync: Invalid stl vector";

} // namespace

// ---- Byte format ---------------------------------------------------------------

struct ImageCase {
    const char* name;
    std::function<void(DataSync&)> sync;
    Bytes expected;
};

TEST(DataSync, FieldsProduceTheirByteImages)
{
    // Each field is written little-endian at a fixed width, whatever the variable's own type.
    // SyncLong keeps the low 32 bits and SyncByte the low 8.
    const ImageCase cases[] = {
        {"byte",
         [](DataSync& s) {
             unsigned char v = 0xAB;
             s.SyncByte(v);
         },
         {0xAB}},
        {"short",
         [](DataSync& s) {
             unsigned short v = 0x1234;
             s.SyncShort(v);
         },
         {0x34, 0x12}},
        {"long",
         [](DataSync& s) {
             int v = -2;
             s.SyncLong(v);
         },
         {0xFE, 0xFF, 0xFF, 0xFF}},
        {"short variable as long is sign-extended",
         [](DataSync& s) {
             short v = -2;
             s.SyncLong(v);
         },
         {0xFE, 0xFF, 0xFF, 0xFF}},
        {"64-bit long keeps its low 32 bits",
         [](DataSync& s) {
             long v = 0x123456789AL;
             s.SyncLong(v);
         },
         {0x9A, 0x78, 0x56, 0x34}},
        {"int as byte keeps its low 8 bits",
         [](DataSync& s) {
             int v = 0x1FF;
             s.SyncByte(v);
         },
         {0xFF}},
        {"float",
         [](DataSync& s) {
             // 1.0f is the IEEE pattern 0x3F800000, stored low byte first.
             float v = 1.0f;
             s.SyncFloat(v);
         },
         {0x00, 0x00, 0x80, 0x3F}},
        {"empty string",
         [](DataSync& s) {
             std::string v;
             s.SyncString(v);
         },
         {0x00, 0x00}},
        {"string",
         [](DataSync& s) {
             std::string v = "hi";
             s.SyncString(v);
         },
         {0x02, 0x00, 'h', 'i'}},
        {"raw bytes",
         [](DataSync& s) {
             char v[3] = {1, 2, 3};
             s.SyncBytes(v, 3);
         },
         {1, 2, 3}},
        {"version", [](DataSync& s) { s.SyncVersion(3); }, {0x03, 0x00, 0x00, 0x00}},
        {"three bits then a long: the bit byte comes first",
         [](DataSync& s) {
             // The bits 1, 0, 1 form 0x05. That pending byte comes out ahead of the long's bytes.
             bool a = true, b = false, c = true;
             int v = 7;
             s.SyncBoolBit(a);
             s.SyncBoolBit(b);
             s.SyncBoolBit(c);
             s.SyncLong(v);
         },
         {0x05, 0x07, 0x00, 0x00, 0x00}},
        {"eight bits make exactly one byte; EndBit adds nothing",
         [](DataSync& s) {
             for (int i = 0; i < 8; ++i) {
                 // Bits are set for i = 0, 3 and 6: 1 + 8 + 64 = 0x49. The eight bits fill the
                 // byte, so EndBit has nothing left to close.
                 char bit = (char)(i % 3 == 0 ? 5 : 0); // a non-zero char is a 1
                 s.SyncBoolBit(bit);
             }
             s.EndBit();
         },
         {0x49}},
        {"nine bits and EndBit",
         [](DataSync& s) {
             for (int i = 0; i < 9; ++i) {
                 bool bit = true;
                 s.SyncBoolBit(bit);
             }
             // Nine set bits give 0xFF and a second byte holding one bit. The second EndBit, with
             // no bits pending, writes nothing.
             s.EndBit();
             s.EndBit();
         },
         {0xFF, 0x01}},
        {"null shared object",
         [](DataSync& s) {
             // A null pointer is written as the id -2.
             SmartPtr<Record> p;
             DataSync_SyncSmartPtr(s, p);
         },
         {0xFE, 0xFF, 0xFF, 0xFF}},
    };
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Write(c.sync), c.expected);
    }
}

// One call sequence both ways, as SyncState uses it.
struct AllFields {
    unsigned char mByte = 0;
    short mShort = 0;
    int mLong = 0;
    float mFloat = 0;
    std::string mString;
    bool mBits[3] = {false, false, false};
    char mRaw[4] = {0, 0, 0, 0};
    std::vector<int> mInts;

    void SyncState(DataSync& s)
    {
        s.SyncVersion(2);
        s.SyncByte(mByte);
        s.SyncShort(mShort);
        s.SyncLong(mLong);
        s.SyncFloat(mFloat);
        s.SyncString(mString);
        // The three bits share one byte, and EndBit closes it before the raw bytes follow.
        for (bool& b : mBits)
            s.SyncBoolBit(b);
        s.EndBit();
        s.SyncBytes(mRaw, 4);
        // Writes the element count, then each int as 4 bytes through SyncInt.
        DataSync_SyncSTLVectorImpl(mInts, s, DataSyncFunc_SyncInt());
    }
};

TEST(DataSync, OneCallSequenceWritesAndReads)
{
    AllFields out;
    out.mByte = 200;
    out.mShort = -300;
    out.mLong = INT_MIN;
    out.mFloat = -2.5f;
    // The string has a zero byte in the middle, so its length prefix, not a terminator, bounds it.
    out.mString = std::string("with\0zero", 9);
    out.mBits[0] = true;
    out.mBits[2] = true;
    out.mRaw[1] = 'x';
    out.mInts = {1, -1, 1 << 30};
    Bytes bytes = Write([&](DataSync& s) { out.SyncState(s); });

    AllFields in;
    EXPECT_EQ(Read(bytes,
                   [&](DataSync& s) {
                       in.SyncState(s);
                       // The reader ends exactly at the last byte, so the writer produced nothing
                       // extra.
                       EXPECT_EQ(s.mReader->mPos, s.mReader->mDataLen);
                   }),
              "");
    EXPECT_EQ(in.mByte, 200);
    EXPECT_EQ(in.mShort, -300);
    EXPECT_EQ(in.mLong, INT_MIN);
    EXPECT_EQ(in.mFloat, -2.5f);
    EXPECT_EQ(in.mString, out.mString);
    EXPECT_TRUE(in.mBits[0]);
    EXPECT_FALSE(in.mBits[1]);
    EXPECT_TRUE(in.mBits[2]);
    EXPECT_EQ(in.mRaw[1], 'x');
    EXPECT_EQ(in.mInts, out.mInts);
}

TEST(DataSync, BitsAreReadBackOnlyWhenBothSidesEndTheGroup)
{
    Bytes bytes = Write([](DataSync& s) {
        bool a = true, b = true, c = false;
        int v = 0x11223344;
        s.SyncBoolBit(a);
        s.SyncBoolBit(b);
        s.SyncBoolBit(c);
        s.EndBit();
        s.SyncLong(v);
        bool d = true;
        s.SyncBoolBit(d);
        s.EndBit();
    });
    // The first group's bits 1, 1, 0 give 0x03 ahead of the long. The lone bit after the long
    // becomes the final 0x01.
    EXPECT_EQ(bytes, Bytes({0x03, 0x44, 0x33, 0x22, 0x11, 0x01}));

    EXPECT_EQ(Read(bytes,
                   [](DataSync& s) {
                       bool a = false, b = false, c = true, d = false;
                       int v = 0;
                       s.SyncBoolBit(a);
                       s.SyncBoolBit(b);
                       s.SyncBoolBit(c);
                       // The reader's EndBit drops the rest of the pending bit byte, so the next
                       // bit comes from a fresh byte after the long.
                       s.EndBit();
                       s.SyncLong(v);
                       // The last bit needs no EndBit when reading.
                       s.SyncBoolBit(d);
                       EXPECT_TRUE(a);
                       EXPECT_TRUE(b);
                       EXPECT_FALSE(c);
                       EXPECT_EQ(v, 0x11223344);
                       EXPECT_TRUE(d);
                   }),
              "");

    // Without EndBit after the long, the reader keeps taking bits from the old
    // bit byte: the fourth bit comes from 0x03, not from the last byte.
    EXPECT_EQ(Read(bytes,
                   [](DataSync& s) {
                       bool bit = false;
                       int v = 0;
                       for (int i = 0; i < 3; ++i)
                           s.SyncBoolBit(bit);
                       s.SyncLong(v);
                       s.SyncBoolBit(bit);
                       EXPECT_FALSE(bit);
                       // Position 5 shows that the final byte, 0x01, was never taken.
                       EXPECT_EQ(s.mReader->mPos, 5);
                   }),
              "");
}

TEST(DataSync, NarrowFieldsExtendBySignednessOfTheVariable)
{
    // The same stored bits come back signed or unsigned according to the receiving variable's
    // type. SyncSByte, SyncSShort and SyncSLong force sign extension.
    Bytes byteFF = {0xFF};
    Bytes short8000 = {0x00, 0x80};
    Bytes longFFFFFFFF = {0xFF, 0xFF, 0xFF, 0xFF};

    EXPECT_EQ(Read(byteFF,
                   [](DataSync& s) {
                       unsigned long v = 0;
                       s.SyncByte(v);
                       EXPECT_EQ(v, 0xFFul);
                   }),
              "");
    EXPECT_EQ(Read(byteFF,
                   [](DataSync& s) {
                       unsigned int v = 0;
                       s.SyncByte(v);
                       EXPECT_EQ(v, 0xFFu);
                   }),
              "");
    EXPECT_EQ(Read(byteFF,
                   [](DataSync& s) {
                       unsigned short v = 0;
                       s.SyncByte(v);
                       EXPECT_EQ(v, 0xFF);
                   }),
              "");
    EXPECT_EQ(Read(byteFF,
                   [](DataSync& s) {
                       unsigned char v = 0;
                       s.SyncByte(v);
                       EXPECT_EQ(v, 0xFF);
                   }),
              "");
    EXPECT_EQ(Read(byteFF,
                   [](DataSync& s) {
                       long v = 0;
                       s.SyncByte(v);
                       // long is signed, so 0xFF read by SyncByte becomes -1.
                       EXPECT_EQ(v, -1);
                   }),
              "");
    EXPECT_EQ(Read(byteFF,
                   [](DataSync& s) {
                       int v = 0;
                       s.SyncSByte(v);
                       EXPECT_EQ(v, -1);
                   }),
              "");
    EXPECT_EQ(Read(byteFF,
                   [](DataSync& s) {
                       char v = 0;
                       s.SyncByte(v);
                       // The expected -1 relies on plain char being signed on the target.
                       EXPECT_EQ(v, -1);
                   }),
              "");
    EXPECT_EQ(Read(short8000,
                   [](DataSync& s) {
                       unsigned int v = 0;
                       s.SyncShort(v);
                       EXPECT_EQ(v, 0x8000u);
                   }),
              "");
    EXPECT_EQ(Read(short8000,
                   [](DataSync& s) {
                       int v = 0;
                       s.SyncShort(v);
                       // int is signed, so 0x8000 read by SyncShort becomes -32768.
                       EXPECT_EQ(v, -32768);
                   }),
              "");
    EXPECT_EQ(Read(short8000,
                   [](DataSync& s) {
                       long v = 0;
                       s.SyncSShort(v);
                       EXPECT_EQ(v, -32768);
                   }),
              "");
    EXPECT_EQ(Read(longFFFFFFFF,
                   [](DataSync& s) {
                       unsigned long v = 0;
                       s.SyncLong(v);
                       EXPECT_EQ(v, 0xFFFFFFFFul);
                   }),
              "");
    EXPECT_EQ(Read(longFFFFFFFF,
                   [](DataSync& s) {
                       long v = 0;
                       s.SyncSLong(v);
                       EXPECT_EQ(v, -1);
                   }),
              "");
    EXPECT_EQ(Read(longFFFFFFFF,
                   [](DataSync& s) {
                       unsigned short v = 0;
                       s.SyncLong(v);
                       // Into an unsigned short, the 32-bit value is cut to its low 16 bits.
                       EXPECT_EQ(v, 0xFFFF);
                   }),
              "");
}

TEST(DataSync, SyncVersion)
{
    Bytes two = Write([](DataSync& s) {
        // Writing returns true and records the version in mVersion.
        EXPECT_TRUE(s.SyncVersion(2));
        EXPECT_EQ(s.mVersion, 2);
    });
    EXPECT_EQ(Read(two,
                   [](DataSync& s) {
                       // A stored 2 against a maximum of 1 returns false, but 2 is still recorded.
                       EXPECT_FALSE(s.SyncVersion(1));
                       EXPECT_EQ(s.mVersion, 2);
                   }),
              "");
    EXPECT_EQ(Read(two, [](DataSync& s) { EXPECT_TRUE(s.SyncVersion(3, 1)); }), ""); // 1..3
    // The stored 2 falls outside what these arguments accept, so the call returns false without
    // throwing.
    EXPECT_EQ(Read(two, [](DataSync& s) { EXPECT_FALSE(s.SyncVersion(3, 3, 4)); }), "");
    EXPECT_EQ(Read(two, [](DataSync& s) { EXPECT_TRUE(s.SyncVersion(1, -1, 2)); }), ""); // 1..2
    EXPECT_EQ(Read(two, [](DataSync& s) { EXPECT_TRUE(s.SyncVersion(2)); }), "");
}

// ---- Vectors ---------------------------------------------------------------------

TEST(DataSync, VectorMarkerOnlyAboveFifty)
{
    // The count is a 4-byte prefix. Only above 50 elements does a 4-byte marker follow it.
    for (int count : {0, 1, 50, 51, 200}) {
        SCOPED_TRACE(count);
        std::vector<int> out;
        for (int i = 0; i < count; ++i)
            out.push_back(i * 1000 - 7);
        Bytes bytes = Write([&](DataSync& s) { DataSync_SyncSTLVectorImpl(out, s, DataSyncFunc_SyncInt()); });
        bool marked = count > 50;
        ASSERT_EQ(bytes.size(), 4u + (marked ? 4u : 0u) + 4u * count);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), LE32(count));
        if (marked) {
            EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 8), Bytes({'T', 'C', 'E', 'V'}));
        }

        std::vector<int> in = {99}; // cleared by reading
        EXPECT_EQ(Read(bytes, [&](DataSync& s) { DataSync_SyncSTLVectorImpl(in, s, DataSyncFunc_SyncInt()); }), "");
        EXPECT_EQ(in, out);
    }
}

TEST(DataSync, VectorsOfEveryElementRule)
{
    std::vector<float> floats = {0.5f, -1e30f};
    std::vector<char> bits;
    // The chars at indices 1, 5 and 9 are set.
    for (int i = 0; i < 11; ++i)
        bits.push_back((char)(i % 4 == 1));
    std::vector<unsigned char> ubytes = {0, 128, 255};
    std::vector<PlixVector2> points = {PlixVector2(1.5f, -2.0f), PlixVector2(0, 3)};
    // The set holds 5 and 3. It goes through the same vector routine and is compared as a whole.
    VectorSet<int> set;
    set.Insert(5);
    set.Insert(3);

    auto sync = [](DataSync& s, std::vector<float>& f, std::vector<char>& b, std::vector<unsigned char>& u,
                   std::vector<PlixVector2>& p, VectorSet<int>& v) {
        DataSync_SyncSTLVectorImpl(f, s, DataSyncFunc_SyncFloat());
        DataSync_SyncSTLVectorImpl(b, s, DataSyncFunc_SyncCharBit());
        // The bit vector leaves a pending bit byte, and EndBit closes it before the next vector.
        s.EndBit();
        DataSync_SyncSTLVectorImpl(u, s, DataSyncFunc_SyncUByte());
        DataSync_SyncSTLVectorImpl(p, s, DataSyncFunc_SyncPlixVector2());
        DataSync_SyncSTLVectorImpl(v, s, DataSyncFunc_SyncInt());
    };
    // Two floats take 4 + 8 = 12 bytes, so the bit vector starts at byte 12. Bits 1 and 5 make
    // 0x22, and bit 9 is bit 1 of the next byte, 0x02.
    Bytes bytes = Write([&](DataSync& s) { sync(s, floats, bits, ubytes, points, set); });
    // 11 bits take two bytes after their count.
    EXPECT_EQ(Bytes(bytes.begin() + 12, bytes.begin() + 18), Cat({LE32(11), {0x22, 0x02}}));

    std::vector<float> f2;
    std::vector<char> b2;
    std::vector<unsigned char> u2;
    std::vector<PlixVector2> p2;
    VectorSet<int> v2;
    EXPECT_EQ(Read(bytes, [&](DataSync& s) { sync(s, f2, b2, u2, p2, v2); }), "");
    EXPECT_EQ(f2, floats);
    EXPECT_EQ(b2, bits);
    EXPECT_EQ(u2, ubytes);
    EXPECT_EQ(p2, points);
    EXPECT_EQ(v2, set);
}

TEST(DataSync, DamagedVectorsThrow)
{
    // Each stream is read into a fresh vector, so only the thrown text differs between cases.
    auto readInts = [](const Bytes& bytes) {
        std::vector<int> v;
        return Read(bytes, [&](DataSync& s) { DataSync_SyncSTLVectorImpl(v, s, DataSyncFunc_SyncInt()); });
    };
    EXPECT_EQ(readInts(Cat({LE32(51), LE32(0x56454355)})), kBadVector);                // wrong marker
    EXPECT_EQ(readInts(LE32(51)), kPastEnd);                                           // no marker at all
    EXPECT_EQ(readInts(LE32((uint32_t)-1)), kBadVector);                               // negative count
    // The marker is correct, but after one int there are no more bytes, so the huge count ends in
    // the past-end message.
    EXPECT_EQ(readInts(Cat({LE32(0x7FFFFFFF), LE32(0x56454354), LE32(1)})), kPastEnd); // huge count
    // Count 2 with one full int and two stray bytes fails on the second int.
    EXPECT_EQ(readInts(Cat({LE32(2), LE32(1), {0, 0}})), kPastEnd);
}

// ---- Shared objects -------------------------------------------------------------

TEST(DataSync, SharedObjectIsWrittenOnceThenByNumber)
{
    SmartPtr<Record> a(new Record(10));
    SmartPtr<Record> b(new Record(20));
    RecordVector out = {a, a, nullptr, b, b};
    Bytes bytes = Write([&](DataSync& s) { DataSync_SyncSTLVectorImpl(out, s, DataSyncFunc_SyncSmartPtr<Record>()); });
    const Bytes nullRef = LE32((uint32_t)-2);
    const Bytes newRef = LE32((uint32_t)-1);
    // A first appearance writes -1, the value and Record's null next (-2). A repeat writes just
    // the id: 0 for a and 1 for b, in order of first appearance. A null element is -2.
    EXPECT_EQ(bytes, Cat({LE32(5), newRef, LE32(10), nullRef, LE32(0), nullRef, newRef, LE32(20), nullRef, LE32(1)}));

    RecordVector in;
    EXPECT_EQ(Read(bytes,
                   [&](DataSync& s) {
                       DataSync_SyncSTLVectorImpl(in, s, DataSyncFunc_SyncSmartPtr<Record>());
                       // Each new object read is kept in mReadObjects, which holds 2 here.
                       EXPECT_EQ(s.mReadObjects.size(), 2u);
                   }),
              "");
    ASSERT_EQ(in.size(), 5u);
    EXPECT_EQ(in[0]->mValue, 10);
    EXPECT_EQ(in[0].get(), in[1].get());
    EXPECT_EQ(in[2].get(), nullptr);
    EXPECT_EQ(in[3]->mValue, 20);
    EXPECT_EQ(in[3].get(), in[4].get());
    EXPECT_NE(in[0].get(), in[3].get());
    // The stream has let go: the vector holds the only references.
    EXPECT_EQ(in[0]->GetRefCount(), 2);
}

TEST(DataSync, ObjectReferringToItselfWritesItsOwnId)
{
    SmartPtr<Record> a(new Record(7));
    // The object points at itself. Its id is given before its fields are written, so mNext is
    // written as id 0.
    a->mNext = a;
    Bytes bytes = Write([&](DataSync& s) { DataSync_SyncSmartPtr(s, a); });
    // Breaking the cycle lets the count fall to zero so the object can be freed.
    a->mNext = nullptr;
    EXPECT_EQ(bytes, Cat({LE32((uint32_t)-1), LE32(7), LE32(0)}));

    SmartPtr<Record> in;
    EXPECT_EQ(Read(bytes, [&](DataSync& s) { DataSync_SyncSmartPtr(s, in); }), "");
    ASSERT_NE(in.get(), nullptr);
    EXPECT_EQ(in->mValue, 7);
    EXPECT_EQ(in->mNext.get(), in.get());
    // The read copy is a cycle too and is broken the same way.
    in->mNext = nullptr;
}

TEST(DataSync, BadReferencesThrow)
{
    struct Case {
        Bytes bytes;
        const char* message;
    };
    // An id must name an object already read: 0 fails before any object exists, 1 fails when only
    // object 0 exists, and negatives other than -1 and -2 fail. The message prints the id as
    // signed.
    const Case cases[] = {
        {LE32(0), "DataSync: GetRefCountForRead id not found - 0"},
        {Cat({LE32((uint32_t)-1), LE32(1), LE32(1)}), "DataSync: GetRefCountForRead id not found - 1"},
        {LE32((uint32_t)-3), "DataSync: GetRefCountForRead id not found - -3"},
        {LE32(0x80000000u), "DataSync: GetRefCountForRead id not found - -2147483648"},
        {Cat({LE32((uint32_t)-1), LE32(1)}), kPastEnd},
    };
    for (const Case& c : cases) {
        SmartPtr<Record> p;
        EXPECT_EQ(Read(c.bytes, [&](DataSync& s) { DataSync_SyncSmartPtr(s, p); }), c.message);
    }

    // An id that names an object of another class.
    Bytes mixed = Cat({LE32((uint32_t)-1), {0x01, 0x00, 'n'}, LE32(0)});
    // OtherRecord takes id 0, so asking for id 0 as a Record throws as though the id were unknown.
    EXPECT_EQ(Read(mixed,
                   [](DataSync& s) {
                       SmartPtr<OtherRecord> other;
                       SmartPtr<Record> record;
                       DataSync_SyncSmartPtr(s, other);
                       EXPECT_EQ(other->mName, "n");
                       DataSync_SyncSmartPtr(s, record);
                   }),
              "DataSync: GetRefCountForRead id not found - 0");
}

TEST(DataSync, DeeplyNestedObjectsAreRefused)
{
    // Builds a chain of the given length and writes it from the head, each next pointer nested
    // inside its owner.
    auto chain = [](int length) {
        SmartPtr<Record> head(new Record(0));
        Record* tail = head.get();
        for (int i = 1; i < length; ++i) {
            tail->mNext = new Record(i);
            tail = tail->mNext.get();
        }
        Bytes bytes = Write([&](DataSync& s) { DataSync_SyncSmartPtr(s, head); });
        // Unlink one by one so that freeing does not recurse.
        while (head.get() != nullptr) {
            SmartPtr<Record> next = head->mNext;
            head->mNext = nullptr;
            head = next;
        }
        return bytes;
    };
    auto readChain = [](const Bytes& bytes) {
        return Read(bytes, [](DataSync& s) {
            SmartPtr<Record> p;
            DataSync_SyncSmartPtr(s, p);
            // The read objects are unlinked so the chain frees without deep recursion.
            for (SmartPtr<RefCount>& o : s.mReadObjects)
                static_cast<Record*>(o.get())->mNext = nullptr;
        });
    };
    // A chain exactly kMaxReadDepth long reads; one more throws.
    EXPECT_EQ(readChain(chain(DataSync::kMaxReadDepth)), "");
    EXPECT_EQ(readChain(chain(DataSync::kMaxReadDepth + 1)), "DataSync: shared objects nested too deeply");
}

// ---- Maps ------------------------------------------------------------------------

TEST(DataSync, MapIsWrittenInKeyOrderAndReadWithEqualKeysMerged)
{
    RecordMap out;
    out["beta"] = new Record(2);
    out["Alpha"] = new Record(1);
    out["gamma"] = nullptr;
    Bytes bytes = Write([&](DataSync& s) {
        DataSync_SyncSTLMapImpl(out, s, DataSyncFunc_SyncString(), DataSyncFunc_SyncSmartPtr<Record>());
    });
    const Bytes nullRef = LE32((uint32_t)-2);
    const Bytes newRef = LE32((uint32_t)-1);
    // Entries come out in case-insensitive key order, Alpha, beta, gamma. Each key is a string
    // followed by its value as a shared pointer.
    EXPECT_EQ(bytes, Cat({LE32(3),
                          {5, 0, 'A', 'l', 'p', 'h', 'a'},
                          newRef,
                          LE32(1),
                          nullRef,
                          {4, 0, 'b', 'e', 't', 'a'},
                          newRef,
                          LE32(2),
                          nullRef,
                          {5, 0, 'g', 'a', 'm', 'm', 'a'},
                          nullRef}));

    RecordMap in;
    // The "stale" entry is gone after reading, because the map is cleared first.
    in["stale"] = new Record(9);
    EXPECT_EQ(Read(bytes,
                   [&](DataSync& s) {
                       DataSync_SyncSTLMapImpl(in, s, DataSyncFunc_SyncString(), DataSyncFunc_SyncSmartPtr<Record>());
                   }),
              "");
    ASSERT_EQ(in.size(), 3u);
    EXPECT_EQ(in["ALPHA"]->mValue, 1);
    EXPECT_EQ(in["Beta"]->mValue, 2);
    EXPECT_EQ(in["gamma"].get(), nullptr);

    // Two keys that compare equal share one entry, which keeps the first
    // spelling and takes the last value.
    Bytes twice = Cat({LE32(2), {1, 0, 'k'}, newRef, LE32(1), nullRef, {1, 0, 'K'}, newRef, LE32(2), nullRef});
    RecordMap merged;
    EXPECT_EQ(Read(twice,
                   [&](DataSync& s) {
                       DataSync_SyncSTLMapImpl(merged, s, DataSyncFunc_SyncString(),
                                               DataSyncFunc_SyncSmartPtr<Record>());
                   }),
              "");
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged.begin()->first, "k");
    EXPECT_EQ(merged.begin()->second->mValue, 2);
}

// ---- Truncated streams --------------------------------------------------------

TEST(DataSync, TruncatedStreamsThrowThePastEndMessage)
{
    // Each read needs more than the 3 bytes given, or skips by a negative count. The second read's
    // second short is one byte short.
    const std::function<void(DataSync&)> reads[] = {
        [](DataSync& s) {
            int v;
            s.SyncLong(v);
        },
        [](DataSync& s) {
            unsigned short v;
            s.SyncShort(v);
            s.SyncShort(v);
        },
        [](DataSync& s) {
            float v;
            s.SyncFloat(v);
        },
        [](DataSync& s) {
            char v[8];
            s.SyncBytes(v, 8);
        },
        [](DataSync& s) { s.mReader->SkipBytes(4); },
        [](DataSync& s) { s.mReader->SkipBytes(-1); },
    };
    Bytes three = {1, 2, 3};
    for (const auto& read : reads)
        EXPECT_EQ(Read(three, read), kPastEnd);

    Bytes empty;
    EXPECT_EQ(Read(empty,
                   [](DataSync& s) {
                       unsigned char v;
                       s.SyncByte(v);
                   }),
              kPastEnd);
    EXPECT_EQ(Read(empty,
                   [](DataSync& s) {
                       bool b;
                       // The first bit needs a whole byte to load the pending bit byte, and the
                       // stream has none.
                       s.SyncBoolBit(b);
                   }),
              kPastEnd);

    // A string's length is checked before any of its bytes is taken.
    Bytes shortString = {0x05, 0x00, 'a', 'b'};
    EXPECT_EQ(Read(shortString,
                   [](DataSync& s) {
                       std::string v = "old";
                       try {
                           s.SyncString(v);
                       } catch (const UvoException&) {
                           // The old value survives, and the position is 2, just past the length.
                           EXPECT_EQ(v, "old");
                           EXPECT_EQ(s.mReader->mPos, 2);
                           // Rethrowing lets Read report the message.
                           throw;
                       }
                   }),
              kPastEnd);
}

// ---- Opening, closing, rewinding ---------------------------------------------

TEST(DataSync, OpenReaderOverAnotherWriterAndABuffer)
{
    DataSync writer;
    writer.OpenWriter(1);
    int v = 0x01020304;
    writer.SyncLong(v);
    bool bit = true;
    writer.SyncBoolBit(bit); // still pending: not produced yet

    DataSync reader;
    // Only the 4 bytes produced are read; the pending bit is not.
    reader.OpenReader(writer);
    EXPECT_TRUE(reader.IsReading());
    EXPECT_EQ(reader.mReader->mDataLen, 4);
    int back = 0;
    reader.SyncLong(back);
    EXPECT_EQ(back, v);

    DataSync closed;
    // A DataSync that was never opened gives an empty reader.
    reader.OpenReader(closed);
    EXPECT_EQ(reader.mReader->mDataLen, 0);

    Buffer buffer;
    buffer.WriteLong(-5);
    buffer.WriteString("buf");
    // A Buffer's bytes have the same layout: a little-endian long, then a string with a 2-byte
    // length.
    reader.OpenReader(buffer);
    std::string s;
    reader.SyncLong(back);
    reader.SyncString(s);
    EXPECT_EQ(back, -5);
    EXPECT_EQ(s, "buf");
}

TEST(DataSync, IdsStartAgainAfterRewindClearAndReopen)
{
    SmartPtr<Record> a(new Record(1));
    DataSync s;
    s.OpenWriter(16);
    DataSync_SyncSmartPtr(s, a);
    DataSync_SyncSmartPtr(s, a);
    // The first a writes -1, value 1 and its null next (-2); the repeat writes just id 0.
    EXPECT_EQ(WrittenBytes(s), Cat({LE32((uint32_t)-1), LE32(1), LE32((uint32_t)-2), LE32(0)}));
    EXPECT_EQ(a->GetRefCount(), 2); // the write table holds it

    // RewindWriter empties the data and keeps the capacity. It releases the objects in the id
    // table, so ids start again at 0.
    s.RewindWriter();
    EXPECT_EQ(s.mWriter->mDataLen, 0);
    EXPECT_EQ(s.mWriter->mCapacity, 16);
    EXPECT_EQ(a->GetRefCount(), 1);
    DataSync_SyncSmartPtr(s, a);
    // a is new again and is written in full.
    EXPECT_EQ(WrittenBytes(s), Cat({LE32((uint32_t)-1), LE32(1), LE32((uint32_t)-2)}));

    // ClearMaps only forgets ids and keeps the data, so the next full write brings the total to 24
    // bytes.
    s.ClearMaps();
    DataSync_SyncSmartPtr(s, a);
    EXPECT_EQ(s.mWriter->mDataLen, 24); // written in full again

    // Reopening starts with empty data and no ids.
    s.OpenWriter(16);
    DataSync_SyncSmartPtr(s, a);
    EXPECT_EQ(s.mWriter->mDataLen, 12);
    // Close ends both modes and releases a, so only the test's pointer still holds it.
    s.Close();
    EXPECT_FALSE(s.IsWriting());
    EXPECT_FALSE(s.IsReading());
    EXPECT_EQ(a->GetRefCount(), 1);
}

TEST(DataSync, WriterGrowsByDoubling)
{
    DataSync s;
    // From 3, doubling gives 6, 12, ..., 768 and then 1536, the first size that holds 1000 bytes.
    s.OpenWriter(3);
    for (int i = 0; i < 250; ++i)
        s.SyncLong(i);
    EXPECT_EQ(s.mWriter->mDataLen, 1000);
    EXPECT_EQ(s.mWriter->mCapacity, 1536);
    Bytes bytes = WrittenBytes(s);
    for (int i = 0; i < 250; ++i)
        ASSERT_EQ(Bytes(bytes.begin() + 4 * i, bytes.begin() + 4 * i + 4), LE32(i));
}

// ---- Base64 ------------------------------------------------------------------------

TEST(Base64, Rfc4648Vectors)
{
    // The last case, bytes FB FF BF, splits into values 62, 63, 62, 63, which are the digits + and
    // /.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFB\xFF\xBF", 3), "+/+/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(c.first.data(), (int)c.first.size()), c.second);
        // decoded starts as {42} to show that decoding replaces the output rather than appending.
        Bytes decoded = {42};
        EXPECT_TRUE(Base64Decode(c.second, &decoded));
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), c.first);
    }
    char chunk[4];
    const uint8_t one[] = {'M'};
    // One chunk turns up to 3 bytes into 4 characters, padding with =.
    Base64EncodeChunk(one, 1, chunk);
    EXPECT_EQ(std::string(chunk, 4), "TQ==");
}

TEST(Base64, MalformedTextIsRefused)
{
    // The refused texts have a bad length, extra padding, a bad character, padding in the middle,
    // a line break, nothing but padding, or = before a data character.
    for (const char* text : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg==", "Zm9v\nYg==", "====", "Zm=v"}) {
        Bytes out = {1};
        EXPECT_FALSE(Base64Decode(text, &out)) << text;
        // A refused text leaves the output empty, not partly filled.
        EXPECT_TRUE(out.empty());
    }
}
