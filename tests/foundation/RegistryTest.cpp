/*
 * Tests the registry, a tree of case-insensitively named keys and typed values under the global
 * gRegRoot. The tree is loaded from and written back to one binary file through
 * FoundationServices. Most tests install MemoryFiles, so the file is a map entry and reads, writes
 * and damage handling can be counted; RegistryFileTest uses the real file system inside a
 * temporary folder. A test opens the registry, edits it through the PlixRegistry calls or the key
 * objects, and compares the bytes written by RegistryFileClose with a file built by hand from
 * LE32, Str and Cat.
 */
#include "framework/foundation/Registry.h"
#include "framework/foundation/FoundationServices.h"

#include "framework/foundation/Common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace Plix;

namespace {

typedef std::vector<uint8_t> Bytes;

// Little-endian, low byte first: 0x11223344 gives 44 33 22 11.
Bytes LE32(uint32_t v)
{
    return {(uint8_t)v, (uint8_t)(v >> 8), (uint8_t)(v >> 16), (uint8_t)(v >> 24)};
}

// A string field: 16-bit length, then the bytes.
Bytes Str(const std::string& s)
{
    // Two bytes of length, low byte first, then the characters with no terminating zero: "ab"
    // gives 02 00 61 62.
    Bytes b(2 + s.size());
    b[0] = (uint8_t)s.size();
    b[1] = (uint8_t)(s.size() >> 8);
    std::copy(s.begin(), s.end(), b.begin() + 2);
    return b;
}

// Concatenates the parts in order; every hand-made file below is built with it.
Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Each reference field holds one of these two markers or the id of an object read earlier in the
// file.
const Bytes kNew = LE32(0xFFFFFFFF);  // reference to an object that follows
const Bytes kNull = LE32(0xFFFFFFFE); // null reference
const Bytes kVersion = LE32(1);
// Version 1 followed by a root flags byte of zero, meaning no subkeys and no values.
const Bytes kEmptyFile = {0x01, 0x00, 0x00, 0x00, 0x00};

// Registry file services over memory.
class MemoryFiles : public FoundationServices {
public:
    // Counts every read, so tests can show when an open skips the file. A path with no entry fails
    // like a missing file.
    bool ReadRegistryFile(const std::string& path, std::vector<uint8_t>* bytes) override
    {
        ++mReads;
        auto it = mFiles.find(path);
        if (it == mFiles.end())
            return false;
        *bytes = it->second;
        return true;
    }
    // With mFailWrites set, the write fails and reports the text that RegistryFileClose prints
    // after the path.
    bool WriteRegistryFile(const std::string& path, const uint8_t* data, size_t len, std::string* error) override
    {
        ++mWrites;
        if (mFailWrites) {
            *error = "the disk is full";
            return false;
        }
        mFiles[path] = Bytes(data, data + len);
        return true;
    }
    // Moves the bytes to path.damaged, overwriting any earlier copy, and removes the original so a
    // later read finds no file.
    bool KeepDamagedRegistryFile(const std::string& path, std::string* keptAs) override
    {
        *keptAs = path + ".damaged";
        mFiles[*keptAs] = mFiles[path];
        mFiles.erase(path);
        return true;
    }

    std::map<std::string, Bytes> mFiles;
    bool mFailWrites = false;
    int mReads = 0;
    int mWrites = 0;
};

bool WriteNumber(const std::string& key, const std::string& name, uint32_t n)
{
    // Passes the four bytes of n as they lie in memory, with length 4 as a number value requires.
    return PlixRegistryWrite(key, name, REGTYPE_NUMBER, (const uint8_t*)&n, 4);
}

bool WriteBytes(const std::string& key, const std::string& name, uint32_t type, const std::string& s)
{
    return PlixRegistryWrite(key, name, type, (const uint8_t*)s.data(), (uint32_t)s.size());
}

// The value's type and bytes (a string with its terminating zero); type 0 and
// no bytes when the read fails.
std::pair<uint32_t, Bytes> ReadValue(const std::string& key, const std::string& name)
{
    uint32_t type = 0;
    uint32_t len = 0;
    // The first read passes no buffer and only fetches the size. The second read fills a buffer of
    // exactly that size.
    if (!PlixRegistryRead(key, name, &type, nullptr, &len))
        return {0, {}};
    Bytes data(len);
    if (!PlixRegistryRead(key, name, &type, data.data(), &len))
        return {0, {}};
    return {type, data};
}

bool RootIsEmpty()
{
    // True only when a root exists and holds nothing. A null root, as before any open, does not
    // count as empty.
    return gRegRoot.get() != nullptr && gRegRoot->mSubKeys.empty() && gRegRoot->mValues.empty();
}

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing the root matters because RegistryFileOpen does nothing while a root exists.
        gRegRoot = nullptr;
        SetFoundationServices(&mFiles);
    }
    void TearDown() override
    {
        // Restores the default services so that later suites see the real file system.
        SetFoundationServices(nullptr);
        gRegRoot = nullptr;
    }

    // Starts the registry from `bytes` as the file's contents.
    void Load(const Bytes& bytes)
    {
        // Dropped so that the open below reads the new bytes instead of being ignored.
        gRegRoot = nullptr;
        mFiles.mFiles["registry.bin"] = bytes;
        RegistryFileOpen("registry.bin");
    }
    // Closes the registry and returns the bytes written.
    Bytes Saved()
    {
        // Close writes the tree but keeps it in memory, so Saved can be called more than once.
        EXPECT_TRUE(RegistryFileClose());
        return mFiles.mFiles["registry.bin"];
    }

    MemoryFiles mFiles;
};

// The file of a small tree:
//   SOFTWARE\Zeptu\Deep (empty key)
//   SOFTWARE\Zeptu: Blob = binary 00 FF, Name = "ab", Volume = 0x11223344
Bytes SmallTreeFile()
{
    // Each key is a flags byte (01 subkeys, 02 values, 03 both, 00 neither), then each flagged
    // group in turn, subkeys first. A group is a count followed by name and reference pairs. Value
    // objects begin with a type byte: 01 for a string, 03 for binary and 04 for a number.
    return Cat({kVersion,
                {0x01},
                LE32(1),
                Str("SOFTWARE"),
                kNew,
                {0x01},
                LE32(1),
                Str("Zeptu"),
                kNew,
                {0x03},
                LE32(1),
                Str("Deep"),
                kNew,
                {0x00},
                LE32(3),
                Str("Blob"),
                kNew,
                {0x03},
                Str(std::string("\x00\xFF", 2)),
                Str("Name"),
                kNew,
                {0x01},
                Str("ab"),
                Str("Volume"),
                kNew,
                {0x04},
                LE32(0x11223344)});
}

} // namespace

// ---- The file's byte image -------------------------------------------------------

TEST_F(RegistryTest, MissingFileStartsEmptyAndIsWrittenAsFiveBytes)
{
    // With no entry for the path, the open reads once and starts with an empty tree.
    RegistryFileOpen("registry.bin");
    EXPECT_EQ(mFiles.mReads, 1);
    EXPECT_TRUE(RootIsEmpty());
    EXPECT_EQ(Saved(), kEmptyFile);

    Load(Bytes()); // an empty file is no different
    EXPECT_TRUE(RootIsEmpty());
    EXPECT_EQ(Saved(), kEmptyFile);
}

TEST_F(RegistryTest, RootWithOneEmptyKey)
{
    RegistryFileOpen("registry.bin");
    ASSERT_NE(gRegRoot->GetKey("SOFTWARE", true), nullptr);
    // Version 1, root flags 01, one subkey, a name of length 8, the new-object marker, then the
    // subkey's own flags 00.
    EXPECT_EQ(Saved(), Bytes({0x01, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x08, 0x00, 'S',
                              'O',  'F',  'T',  'W',  'A',  'R',  'E',  0xFF, 0xFF, 0xFF, 0xFF, 0x00}));
}

TEST_F(RegistryTest, SmallTreeIsWrittenInNameOrder)
{
    RegistryFileOpen("registry.bin");
    // The values are written out of name order on purpose; the file lists them as Blob, Name,
    // Volume.
    EXPECT_TRUE(WriteNumber("SOFTWARE\\Zeptu", "Volume", 0x11223344));
    EXPECT_TRUE(WriteBytes("SOFTWARE\\Zeptu", "Name", REGTYPE_STRING, "ab"));
    EXPECT_TRUE(WriteBytes("SOFTWARE\\Zeptu", "Blob", REGTYPE_BINARY, std::string("\x00\xFF", 2)));
    ASSERT_NE(gRegRoot->GetKey("SOFTWARE\\Zeptu\\Deep", true), nullptr);
    EXPECT_EQ(Saved(), SmallTreeFile());
    // Closing again rewrites the same file; the tree stays in memory.
    EXPECT_EQ(Saved(), SmallTreeFile());
    // Each close writes, even when nothing changed in between.
    EXPECT_EQ(mFiles.mWrites, 2);
}

TEST_F(RegistryTest, FileLoadsBackIntoTheSameTree)
{
    Load(SmallTreeFile());
    // Numbers come back as their four little-endian bytes. Strings gain a terminating zero; binary
    // data does not.
    EXPECT_EQ(ReadValue("SOFTWARE\\Zeptu", "Volume"), std::make_pair(REGTYPE_NUMBER, LE32(0x11223344)));
    EXPECT_EQ(ReadValue("SOFTWARE\\Zeptu", "Name"), std::make_pair(REGTYPE_STRING, Bytes({'a', 'b', 0})));
    EXPECT_EQ(ReadValue("SOFTWARE\\Zeptu", "Blob"), std::make_pair(REGTYPE_BINARY, Bytes({0x00, 0xFF})));
    std::vector<std::string> names;
    EXPECT_TRUE(PlixRegistryGetSubKeys("SOFTWARE\\Zeptu", &names));
    EXPECT_EQ(names, std::vector<std::string>({"Deep"}));
    EXPECT_EQ(Saved(), SmallTreeFile());
}

TEST_F(RegistryTest, NamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    RegistryFileOpen("registry.bin");
    // The first write creates the keys and the value. The second, spelled in other case, finds the
    // same entries, replaces the number and keeps the first spellings, as the file below shows.
    EXPECT_TRUE(WriteNumber("Software\\zeptu", "Volume", 1));
    EXPECT_TRUE(WriteNumber("SOFTWARE\\ZEPTU", "VOLUME", 2));
    EXPECT_EQ(ReadValue("software\\Zeptu", "volume"), std::make_pair(REGTYPE_NUMBER, LE32(2)));
    EXPECT_EQ(Saved(), Cat({kVersion,
                            {0x01},
                            LE32(1),
                            Str("Software"),
                            kNew,
                            {0x01},
                            LE32(1),
                            Str("zeptu"),
                            kNew,
                            {0x02},
                            LE32(1),
                            Str("Volume"),
                            kNew,
                            {0x04},
                            LE32(2)}));
}

// ---- Values --------------------------------------------------------------------

TEST_F(RegistryTest, NumberAndStringKeepTheirTypes)
{
    RegistryFileOpen("registry.bin");
    EXPECT_TRUE(WriteNumber("K", "InProgress", 1));
    uint32_t type = 99;
    uint32_t len = 0;
    // A read with no buffer still reports the type and the size.
    EXPECT_TRUE(PlixRegistryRead("K", "InProgress", &type, nullptr, &len));
    EXPECT_EQ(type, REGTYPE_NUMBER); // not a string: a string read refuses it
    EXPECT_EQ(len, 4u);

    // A string of exactly 4 bytes stays a string, with a size of 5.
    EXPECT_TRUE(WriteBytes("K", "Four", REGTYPE_STRING, "abcd"));
    EXPECT_EQ(ReadValue("K", "Four"), std::make_pair(REGTYPE_STRING, Bytes({'a', 'b', 'c', 'd', 0})));

    // A number of -1 is stored as FF FF FF FF.
    EXPECT_TRUE(WriteNumber("K", "Minus", 0xFFFFFFFFu));
    EXPECT_EQ(ReadValue("K", "Minus"), std::make_pair(REGTYPE_NUMBER, LE32(0xFFFFFFFF)));
    Bytes file = Saved();
    // The number is the last record in the file: the tag 04 followed by its four bytes.
    Bytes tail(file.end() - 5, file.end());
    EXPECT_EQ(tail, Bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF}));

    // Storing another type over a value replaces it.
    EXPECT_TRUE(WriteBytes("K", "Minus", REGTYPE_BINARY, "xyz"));
    EXPECT_EQ(ReadValue("K", "Minus"), std::make_pair(REGTYPE_BINARY, Bytes({'x', 'y', 'z'})));
    // The old number field is cleared rather than left behind the binary data.
    EXPECT_EQ(gRegRoot->GetKey("K", false)->mValues["Minus"]->mNumber, 0u);
}

TEST_F(RegistryTest, ReadIntoATooSmallBufferCopiesWhatFits)
{
    RegistryFileOpen("registry.bin");
    WriteBytes("K", "Str", REGTYPE_STRING, "hello");
    WriteBytes("K", "Bin", REGTYPE_BINARY, "\x01\x02\x03");
    WriteNumber("K", "Num", 0x44332211);
    struct Case {
        const char* name;
        uint32_t capacity;
        bool result;
        uint32_t size;
        Bytes copied;
    };
    // A string's size counts its terminating zero, so 5 bytes of room hold "hello" without the
    // zero and the read fails. Whenever the room is short, the read copies what fits, returns
    // false and reports the full size.
    const Case cases[] = {
        {"Str", 5, false, 6, {'h', 'e', 'l', 'l', 'o'}},
        {"Str", 6, true, 6, {'h', 'e', 'l', 'l', 'o', 0}},
        {"Str", 0, false, 6, {}},
        {"Bin", 2, false, 3, {1, 2}},
        {"Bin", 3, true, 3, {1, 2, 3}},
        {"Num", 3, false, 4, {0x11, 0x22, 0x33}},
        {"Num", 8, true, 4, {0x11, 0x22, 0x33, 0x44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.capacity));
        // Filled with EE so that any write past the copied bytes would show.
        Bytes data(8, 0xEE);
        uint32_t len = c.capacity;
        EXPECT_EQ(PlixRegistryRead("K", c.name, nullptr, data.data(), &len), c.result);
        EXPECT_EQ(len, c.size);
        EXPECT_EQ(Bytes(data.begin(), data.begin() + c.copied.size()), c.copied);
        EXPECT_EQ(data[c.copied.size()], 0xEE); // nothing beyond the capacity
    }
}

TEST_F(RegistryTest, RefusedStoresLeaveATypeZeroEntry)
{
    RegistryFileOpen("registry.bin");
    struct Case {
        const char* name;
        uint32_t type;
        std::string data;
    };
    // A number must be exactly 4 bytes, and neither type 2 nor REGTYPE_NONE can be stored.
    const Case cases[] = {
        {"ShortNumber", REGTYPE_NUMBER, "abc"},
        {"LongNumber", REGTYPE_NUMBER, "abcde"},
        {"OtherType", 2, "abcd"},
        {"NoType", REGTYPE_NONE, ""},
        // Longer than the file's 16-bit length can describe.
        {"Huge", REGTYPE_BINARY, std::string(65536, 'h')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(WriteBytes("K", c.name, c.type, c.data));
        uint32_t type = 99;
        uint32_t len = 77;
        // A refused store leaves the name readable only as a failure: the type is reset to
        // REGTYPE_NONE and the size is left untouched.
        EXPECT_FALSE(PlixRegistryRead("K", c.name, &type, nullptr, &len));
        EXPECT_EQ(type, REGTYPE_NONE);
        EXPECT_EQ(len, 77u);
    }

    // The largest value that fits goes through the file intact.
    EXPECT_TRUE(WriteBytes("K", "Huge", REGTYPE_BINARY, std::string(65535, 'h')));
    // Saved and loaded back to show that 65535 bytes survive the 16-bit length field.
    Bytes file = Saved();
    Load(file);
    EXPECT_EQ(ReadValue("K", "Huge").second, Bytes(65535, 'h'));
    EXPECT_EQ(ReadValue("K", "OtherType").first, REGTYPE_NONE);

    // A name longer than the file can hold is refused without creating anything.
    EXPECT_FALSE(WriteNumber("K\\" + std::string(65536, 'n'), "v", 1));
    EXPECT_FALSE(WriteNumber("K", std::string(65536, 'n'), 1));
    std::vector<std::string> names;
    EXPECT_TRUE(PlixRegistryGetSubKeys("K", &names));
    EXPECT_TRUE(names.empty());
}

// ---- Keys -----------------------------------------------------------------------

TEST_F(RegistryTest, EraseValuesAndKeys)
{
    RegistryFileOpen("registry.bin");
    WriteNumber("SOFTWARE\\App", "A", 1);
    WriteNumber("SOFTWARE\\App\\Sub\\Deeper", "B", 2);
    WriteNumber("SOFTWARE\\Other", "C", 3);

    // Names match regardless of case, and a second erase of the same value fails.
    EXPECT_TRUE(PlixRegistryEraseVal("software\\app", "a"));
    EXPECT_FALSE(PlixRegistryEraseVal("SOFTWARE\\App", "A"));
    EXPECT_FALSE(PlixRegistryEraseVal("SOFTWARE\\Missing", "A"));

    // Erasing a key removes everything beneath it, while its parent and its siblings stay.
    EXPECT_TRUE(PlixRegistryEraseKey("SOFTWARE\\App\\Sub"));
    EXPECT_FALSE(PlixRegistryRead("SOFTWARE\\App\\Sub\\Deeper", "B", nullptr, nullptr, nullptr));
    EXPECT_FALSE(PlixRegistryEraseKey("SOFTWARE\\App\\Sub"));
    EXPECT_FALSE(PlixRegistryEraseKey("SOFTWARE\\Missing\\Sub"));
    EXPECT_NE(gRegRoot->GetKey("SOFTWARE\\App", false), nullptr);
    EXPECT_EQ(ReadValue("SOFTWARE\\Other", "C").first, REGTYPE_NUMBER);

    // Erasing the only top-level key leaves the root empty but present.
    EXPECT_TRUE(PlixRegistryEraseKey("SOFTWARE"));
    EXPECT_TRUE(RootIsEmpty());
}

TEST_F(RegistryTest, SubKeysComeInCaseInsensitiveNameOrder)
{
    RegistryFileOpen("registry.bin");
    // "B" after "b" names the same key, so only three subkeys exist. They are listed in
    // case-insensitive order with each first spelling.
    for (const char* name : {"b", "A", "c", "B"})
        gRegRoot->GetKey(std::string("X\\") + name, true);
    std::vector<std::string> names = {"stale"};
    EXPECT_TRUE(PlixRegistryGetSubKeys("X", &names));
    EXPECT_EQ(names, std::vector<std::string>({"A", "b", "c"}));

    // A missing key makes the call fail and clears the list instead of leaving stale names.
    names = {"stale"};
    EXPECT_FALSE(PlixRegistryGetSubKeys("Y", &names));
    EXPECT_TRUE(names.empty());
}

TEST_F(RegistryTest, PathsWithEmptyNames)
{
    RegistryFileOpen("registry.bin");
    // Empty names are names like any other.
    EXPECT_TRUE(WriteNumber("A\\\\B", "", 5));
    EXPECT_EQ(ReadValue("A\\\\B", "").first, REGTYPE_NUMBER);
    EXPECT_NE(gRegRoot->GetKey("A", false)->GetKeyNoPath("", false), nullptr);
    EXPECT_EQ(ReadValue("A\\B", "").first, REGTYPE_NONE);
}

TEST_F(RegistryTest, EverythingFailsWithoutARoot)
{
    // SetUp cleared the root and nothing opened it, so every call fails and the close writes
    // nothing.
    uint32_t n = 1;
    uint32_t len = 4;
    std::vector<std::string> names = {"stale"};
    EXPECT_FALSE(PlixRegistryWrite("K", "V", REGTYPE_NUMBER, (const uint8_t*)&n, 4));
    EXPECT_FALSE(PlixRegistryRead("K", "V", nullptr, (uint8_t*)&n, &len));
    EXPECT_FALSE(PlixRegistryEraseVal("K", "V"));
    EXPECT_FALSE(PlixRegistryEraseKey("K"));
    EXPECT_FALSE(PlixRegistryGetSubKeys("K", &names));
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(RegistryFileClose());
    EXPECT_EQ(mFiles.mWrites, 0);
}

TEST_F(RegistryTest, SecondOpenDoesNothing)
{
    // Load opened registry.bin, so the later open of other.bin neither reads it nor changes
    // gRegFilePath.
    Load(SmallTreeFile());
    mFiles.mFiles["other.bin"] = kEmptyFile;
    RegistryFileOpen("other.bin");
    EXPECT_EQ(mFiles.mReads, 1);
    EXPECT_EQ(gRegFilePath, "registry.bin");
    EXPECT_EQ(ReadValue("SOFTWARE\\Zeptu", "Volume").first, REGTYPE_NUMBER);
}

TEST_F(RegistryTest, FailedWriteIsReported)
{
    RegistryFileOpen("registry.bin");
    // The close fails and prints the path followed by the service's error text.
    mFiles.mFailWrites = true;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(RegistryFileClose());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Could not write 'registry.bin': the disk is full\n");
    EXPECT_EQ(mFiles.mWrites, 1);

    // A good file says nothing when it loads or is written.
    mFiles.mFailWrites = false;
    // Load clears the root, so this is a fresh open. A good file produces no message and no kept
    // copy.
    Load(SmallTreeFile());
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(RegistryFileClose());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(mFiles.mFiles.count("registry.bin.damaged"), 0u);
}

// ---- Damaged files ------------------------------------------------------------

TEST_F(RegistryTest, EveryTruncationOfAFileStartsEmpty)
{
    // Every prefix, from one byte up to all but the last, must be rejected; none may load as a
    // partial tree.
    Bytes file = SmallTreeFile();
    for (size_t len = 1; len < file.size(); ++len) {
        SCOPED_TRACE(len);
        Load(Bytes(file.begin(), file.begin() + len));
        EXPECT_TRUE(RootIsEmpty());
    }
    EXPECT_EQ(Saved(), kEmptyFile); // rewritten at the next close
}

namespace {

// `depth` keys nested one in the next, each written in full.
Bytes NestedFile(int depth)
{
    // Each level adds flags 01, one subkey named k and the new-object marker. The final 00 closes
    // the innermost key.
    Bytes file = kVersion;
    for (int i = 0; i < depth; ++i)
        file = Cat({file, {0x01}, LE32(1), Str("k"), kNew});
    file.push_back(0x00);
    return file;
}

// The name of key i of a chain: numbered with three digits, so that the
// keys are written in name order.
std::string ChainKey(int i)
{
    char name[8];
    // Zero-padded so that the byte order of the names matches numeric order, because the reader
    // rejects names out of order.
    std::snprintf(name, sizeof name, "k%03d", i);
    return name;
}

// `length` keys under the root, shared through ids: key i holds key i-1 under
// the name "p", so the longest path runs through all of them.
Bytes ChainFile(int length)
{
    // Every key is a new object, so key i gets id i. Key 0 is empty, and each later key refers
    // back to key i-1 by id, which builds a chain that is not nested in the bytes.
    Bytes file = Cat({kVersion, {0x01}, LE32(length)});
    for (int i = 0; i < length; ++i) {
        file = Cat({file, Str(ChainKey(i)), kNew});
        file = i == 0 ? Cat({file, {0x00}}) : Cat({file, {0x01}, LE32(1), Str("p"), LE32(i - 1)});
    }
    return file;
}

} // namespace

TEST_F(RegistryTest, KeysUpToTheDepthLimitLoad)
{
    // kRegMaxKeyDepth is the deepest key that the tree accepts.
    const int depth = kRegMaxKeyDepth;
    std::string path = "k";
    for (int i = 1; i < depth; ++i)
        path += "\\k";
    // The deepest key may hold values: they nest one level deeper in the file.
    Bytes file = NestedFile(depth);
    // Drops the innermost 00 flags and gives that key a number value instead, so the value sits
    // one level deeper in the file.
    file.pop_back();
    file = Cat({file, {0x02}, LE32(1), Str("v"), kNew, {0x04}, LE32(5)});
    Load(file);
    EXPECT_EQ(ReadValue(path, "v").first, REGTYPE_NUMBER);
    EXPECT_EQ(Saved(), file);

    Load(ChainFile(depth));
    // The last key's p leads down the chain through the shared ids.
    EXPECT_NE(gRegRoot->GetKey(ChainKey(depth - 1) + "\\p\\p", false), nullptr);
    EXPECT_EQ(gRegRoot->mSubKeys.size(), (size_t)depth);
    Bytes saved = Saved();
    // Round trip of the chain: what was written loads and writes back unchanged.
    Load(saved);
    EXPECT_EQ(Saved(), saved);

    // A deeper path is refused, so that every file written loads again.
    EXPECT_FALSE(WriteNumber(path + "\\k", "v", 1));
    // The root now holds only the chain keys, so a null here shows that the refused write created
    // no intermediate keys.
    EXPECT_EQ(gRegRoot->GetKey(path, false), nullptr);
    Load(file);
    // A write at the depth limit itself still succeeds.
    EXPECT_TRUE(WriteNumber(path, "w", 1));
}

namespace {

Bytes Truncated(Bytes file, size_t cut)
{
    // Drops the last cut bytes.
    file.resize(file.size() - cut);
    return file;
}

} // namespace

TEST_F(RegistryTest, DamagedFilesStartEmpty)
{
    struct Case {
        const char* name;
        Bytes file;
    };
    // Each file breaks one rule that the reader enforces. The rules are: counts and lengths within
    // the bytes present, ids only of earlier key objects, no cycles, both depth limits, known flag
    // bits only, nothing trailing, at least one entry in a flagged group, and names strictly
    // ascending ignoring case.
    const Case cases[] = {
        {"garbage", {0xDE, 0xAD, 0xBE, 0xEF, 0x42, 0x42, 0x42}},
        {"huge subkey count", Cat({kVersion, {0x01}, LE32(0x7FFFFFFF), Str("a"), kNew, {0x00}})},
        {"string longer than the file", Cat({kVersion, {0x02}, LE32(1), Str("v"), kNew, {0x01}, {0xFF, 0xFF}, {'x'}})},
        {"unknown id", Cat({kVersion, {0x01}, LE32(1), Str("a"), LE32(3)})},
        {"negative id", Cat({kVersion, {0x01}, LE32(1), Str("a"), LE32(0xFFFFFFF0)})},
        {"key containing itself", Cat({kVersion, {0x01}, LE32(1), Str("A"), kNew, {0x01}, LE32(1), Str("A"), LE32(0)})},
        {"value id used as a key",
         Cat({kVersion, {0x01}, LE32(2), Str("A"), kNew, {0x02}, LE32(1), Str("v"), kNew, {0x00}, Str("B"), LE32(1)})},
        {"too deep for the tree", NestedFile(kRegMaxKeyDepth + 1)},
        {"too deep for the reader", NestedFile(DataSync::kMaxReadDepth + 1)},
        {"too long a chain", ChainFile(kRegMaxKeyDepth + 1)},
        {"truncated", Truncated(SmallTreeFile(), 1)},
        {"flag bit 2 of the root", Cat({kVersion, {0x04}})},
        {"flag bit 7 of a subkey", Cat({kVersion, {0x01}, LE32(1), Str("a"), kNew, {0x80}})},
        {"a byte after the root record", Cat({kEmptyFile, {0x00}})},
        {"bytes after a whole tree", Cat({SmallTreeFile(), Str("Zeptu")})},
        {"subkeys flagged, none held", Cat({kVersion, {0x01}, LE32(0)})},
        {"names out of order", Cat({kVersion, {0x01}, LE32(2), Str("b"), kNew, {0x00}, Str("a"), kNew, {0x00}})},
        {"names equal but for case", Cat({kVersion, {0x01}, LE32(2), Str("a"), kNew, {0x00}, Str("A"), kNew, {0x00}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::testing::internal::CaptureStderr();
        Load(c.file);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, "The settings file 'registry.bin' is damaged; it is kept as 'registry.bin.damaged'; "
                       "starting with default settings.\n");
        EXPECT_TRUE(RootIsEmpty());
        // The kept copy holds the exact bytes, and the next close writes an empty file in place of
        // the original.
        EXPECT_EQ(mFiles.mFiles["registry.bin.damaged"], c.file);
        EXPECT_EQ(Saved(), kEmptyFile);
    }
}

TEST_F(RegistryTest, OnlyTheVersionIsNotConsulted)
{
    Bytes file = SmallTreeFile();
    // Changes only the version's low byte. The rest still loads, and the close writes version 1
    // again.
    file[0] = 7;
    ::testing::internal::CaptureStderr();
    Load(file);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ReadValue("SOFTWARE\\Zeptu", "Volume").first, REGTYPE_NUMBER);
    EXPECT_EQ(Saved(), SmallTreeFile());
}

// Random files and random one-byte changes of a good file: each either loads
// and writes back as the same bytes (the version aside), or is damaged: kept
// aside, reported once, and the registry starts empty. None is taken silently
// for an empty registry.
TEST_F(RegistryTest, RandomFilesLoadExactlyOrAreKeptAside)
{
    // The fixed seed makes the files the same on every run.
    std::mt19937 random(20261213);
    std::vector<Bytes> files;
    for (int i = 0; i < 200; ++i) {
        // The first 100 files are 272 bytes long; the other 100 have random lengths from 1 to 300.
        Bytes file(i < 100 ? 272 : 1 + random() % 300);
        for (uint8_t& b : file)
            b = (uint8_t)random();
        files.push_back(file);
    }
    const Bytes good = SmallTreeFile();
    for (size_t pos = 0; pos < good.size(); ++pos) {
        Bytes file = good;
        // XOR with a value from 1 to 255 always changes the byte.
        file[pos] ^= (uint8_t)(1 + random() % 255);
        files.push_back(file);
    }
    int damaged = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE("file " + std::to_string(i));
        const Bytes& file = files[i];
        // Removed before each load so that its presence afterwards marks this file as damaged.
        mFiles.mFiles.erase("registry.bin.damaged");
        ::testing::internal::CaptureStderr();
        Load(file);
        std::string err = ::testing::internal::GetCapturedStderr();
        if (mFiles.mFiles.count("registry.bin.damaged") != 0) {
            ++damaged;
            EXPECT_EQ(err, "The settings file 'registry.bin' is damaged; it is kept as 'registry.bin.damaged'; "
                           "starting with default settings.\n");
            EXPECT_EQ(mFiles.mFiles["registry.bin.damaged"], file);
            EXPECT_TRUE(RootIsEmpty());
            EXPECT_EQ(Saved(), kEmptyFile);
        } else {
            EXPECT_EQ(err, "");
            Bytes saved = Saved();
            ASSERT_EQ(saved.size(), file.size());
            // The first four bytes, the version, are written back as 1 and so are skipped.
            EXPECT_TRUE(std::equal(saved.begin() + 4, saved.end(), file.begin() + 4));
        }
    }
    // Every random file is damaged; most changes of the good file are too.
    EXPECT_GE(damaged, 200);
}

TEST_F(RegistryTest, SharedAndNullReferencesAreAccepted)
{
    // "B" names the key already read as "A" (id 0).
    Bytes shared = Cat({kVersion, {0x01}, LE32(2), Str("A"), kNew, {0x00}, Str("B"), LE32(0)});
    Load(shared);
    std::vector<std::string> names;
    gRegRoot->GetSubKeys(&names);
    EXPECT_EQ(names, std::vector<std::string>({"A", "B"}));
    // Both names resolve to one object, so a change through one shows through the other. The write
    // keeps the sharing as an id reference.
    EXPECT_EQ(gRegRoot->GetKey("A", false), gRegRoot->GetKey("b", false));
    EXPECT_TRUE(WriteNumber("A", "v", 9));
    EXPECT_EQ(ReadValue("B", "v").first, REGTYPE_NUMBER);
    EXPECT_TRUE(PlixRegistryEraseVal("B", "v"));
    EXPECT_EQ(Saved(), shared);

    // Null references load as empty entries, which are filled on demand.
    Bytes nulls = Cat({kVersion, {0x03}, LE32(1), Str("N"), kNull, LE32(1), Str("V"), kNull});
    Load(nulls);
    uint32_t type = 99;
    // A null value reads as a failure and leaves the type untouched.
    EXPECT_FALSE(gRegRoot->GetVal("V", &type, nullptr, nullptr));
    EXPECT_EQ(type, 99u);
    names.clear();
    // Null subkey entries are not listed.
    gRegRoot->GetSubKeys(&names);
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(PlixRegistryRead("N", "x", nullptr, nullptr, nullptr));
    // Null entries are written back as null markers.
    EXPECT_EQ(Saved(), nulls);
    EXPECT_EQ(gRegRoot->GetKey("N", false), nullptr);
    // Writing under N creates a real key in place of the null entry.
    EXPECT_TRUE(WriteNumber("N", "x", 1));
    EXPECT_EQ(ReadValue("N", "x").first, REGTYPE_NUMBER);
}

// ---- The real file --------------------------------------------------------------

class RegistryFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gRegRoot = nullptr;
        // Null services select the real file system.
        SetFoundationServices(nullptr);
        char pattern[] = "/tmp/plix-registry-XXXXXX";
        // mkdtemp replaces the Xs with a unique suffix and creates the folder.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mDir = pattern;
    }
    void TearDown() override
    {
        gRegRoot = nullptr;
        // Removes the whole temporary folder, including any kept or half-written files.
        std::string command = "rm -rf '" + mDir + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    static Bytes ReadFile(const std::string& path)
    {
        Bytes bytes;
        FILE* f = std::fopen(path.c_str(), "rb");
        // Returns no bytes when the file cannot be opened; the tests use this to check that a file
        // was moved away.
        if (f == nullptr)
            return bytes;
        int c;
        while ((c = std::fgetc(f)) != EOF)
            bytes.push_back((uint8_t)c);
        std::fclose(f);
        return bytes;
    }
    static void WriteFile(const std::string& path, const Bytes& bytes)
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    static std::vector<std::string> Entries(const std::string& dir)
    {
        std::vector<std::string> names;
        DIR* d = opendir(dir.c_str());
        if (d == nullptr)
            return names;
        // Lists everything except . and .., so a leftover temporary file would show up.
        while (dirent* e = readdir(d)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.push_back(e->d_name);
        }
        closedir(d);
        return names;
    }

    std::string mDir;
};

TEST_F(RegistryFileTest, WritesCreateTheFolderAndReplaceTheFileWhole)
{
    // Neither folder exists yet, so the close has to create both.
    std::string folder = mDir + "/settings/Zeptu";
    std::string path = folder + "/registry.bin";
    RegistryFileOpen(path);
    EXPECT_TRUE(RootIsEmpty());
    EXPECT_TRUE(WriteNumber("SOFTWARE\\Zeptu", "Volume", 0x11223344));
    EXPECT_TRUE(WriteBytes("SOFTWARE\\Zeptu", "Name", REGTYPE_STRING, "ab"));
    EXPECT_TRUE(WriteBytes("SOFTWARE\\Zeptu", "Blob", REGTYPE_BINARY, std::string("\x00\xFF", 2)));
    gRegRoot->GetKey("SOFTWARE\\Zeptu\\Deep", true);
    EXPECT_TRUE(RegistryFileClose());
    EXPECT_EQ(ReadFile(path), SmallTreeFile());
    EXPECT_EQ(Entries(folder), std::vector<std::string>({"registry.bin"})); // no temporary file left

    gRegRoot = nullptr;
    RegistryFileOpen(path);
    EXPECT_EQ(ReadValue("SOFTWARE\\Zeptu", "Name"), std::make_pair(REGTYPE_STRING, Bytes({'a', 'b', 0})));

    // A second close replaces the file.
    EXPECT_TRUE(PlixRegistryEraseKey("SOFTWARE"));
    EXPECT_TRUE(RegistryFileClose());
    EXPECT_EQ(ReadFile(path), kEmptyFile);
    EXPECT_EQ(Entries(folder), std::vector<std::string>({"registry.bin"}));
}

TEST_F(RegistryFileTest, DamagedFileStartsEmptyAndIsRewritten)
{
    std::string path = mDir + "/registry.bin";
    Bytes file = SmallTreeFile();
    file.resize(file.size() - 2);
    WriteFile(path, file);
    ::testing::internal::CaptureStderr();
    RegistryFileOpen(path);
    std::string err = ::testing::internal::GetCapturedStderr();
    // The same message as with MemoryFiles, built from the real path.
    EXPECT_EQ(err, "The settings file '" + path + "' is damaged; it is kept as '" + path +
                       ".damaged'; starting with default settings.\n");
    EXPECT_TRUE(RootIsEmpty());
    EXPECT_TRUE(RegistryFileClose());
    EXPECT_EQ(ReadFile(path), kEmptyFile);
    EXPECT_EQ(ReadFile(path + ".damaged"), file) << "kept aside, not overwritten";

    // A second damaged file does not replace the first one kept aside.
    Bytes other = {0xDE, 0xAD};
    // path.damaged is already taken, so the next copy gets the suffix -2 and the first copy stays
    // as it was.
    WriteFile(path, other);
    gRegRoot = nullptr;
    ::testing::internal::CaptureStderr();
    RegistryFileOpen(path);
    err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("kept as '" + path + ".damaged-2'"), std::string::npos) << err;
    EXPECT_EQ(ReadFile(path + ".damaged"), file);
    EXPECT_EQ(ReadFile(path + ".damaged-2"), other);
    EXPECT_EQ(ReadFile(path), Bytes()) << "moved away";
}

TEST_F(RegistryFileTest, FailedWritesAreReportedAndLeaveNothingBehind)
{
    // The path names a folder: the new file cannot replace it.
    std::string folderPath = mDir + "/registry.bin";
    // A folder with content stands at the file's path, and the write must leave it intact.
    ASSERT_EQ(mkdir(folderPath.c_str(), 0777), 0);
    WriteFile(folderPath + "/keep", {1, 2, 3});
    RegistryFileOpen(folderPath);
    EXPECT_TRUE(RootIsEmpty());
    WriteNumber("K", "V", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(RegistryFileClose());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Could not write '" + folderPath + "': cannot replace the file: " + std::strerror(EISDIR) + "\n");
    // The failed replace leaves no temporary file beside the folder.
    EXPECT_EQ(Entries(mDir), std::vector<std::string>({"registry.bin"}));
    EXPECT_EQ(ReadFile(folderPath + "/keep"), Bytes({1, 2, 3}));

    // The folder cannot be made: a plain file stands in its way.
    gRegRoot = nullptr;
    WriteFile(mDir + "/plain", {7});
    // A file named plain stands where a folder would have to be created.
    RegistryFileOpen(mDir + "/plain/registry.bin");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(RegistryFileClose());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Could not write '" + mDir +
                  "/plain/registry.bin': cannot create the temporary file: " + std::strerror(ENOTDIR) + "\n");
    EXPECT_EQ(ReadFile(mDir + "/plain"), Bytes({7}));
}

// ---- Threads ----------------------------------------------------------------

TEST_F(RegistryTest, ConcurrentAccessKeepsEveryValue)
{
    RegistryFileOpen("registry.bin");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Each thread writes under its own key, so values from different threads never share a
        // name. Listing and closing interleave with the other threads' writes.
        threads.emplace_back([t] {
            std::string key = "SOFTWARE\\T" + std::to_string(t);
            std::vector<std::string> names;
            for (int i = 0; i < 200; ++i) {
                WriteNumber(key, "v" + std::to_string(i), (uint32_t)(t * 1000 + i));
                PlixRegistryGetSubKeys("SOFTWARE", &names);
                if (i % 50 == 0)
                    RegistryFileClose();
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    // Samples every 37th value written by each thread.
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 200; i += 37)
            EXPECT_EQ(ReadValue("SOFTWARE\\T" + std::to_string(t), "v" + std::to_string(i)),
                      std::make_pair(REGTYPE_NUMBER, LE32((uint32_t)(t * 1000 + i))));
    std::vector<std::string> names;
    EXPECT_TRUE(PlixRegistryGetSubKeys("SOFTWARE", &names));
    EXPECT_EQ(names.size(), 4u);
}

// ---- Accessor paths ------------------------------------------------------------

TEST(RegistryPaths, AccessorNamesSplitAtTheirLastBackslash)
{
    struct Case {
        const char* regKey;
        const char* name;
        const char* keyPath;
        const char* valueName;
    };
    // GetRegistryValuePath prefixes SOFTWARE, drops a trailing backslash or slash from regKey,
    // appends name and splits at the last backslash. A slash inside the path stays as an ordinary
    // character, and a name ending in a backslash gives an empty value name.
    const Case cases[] = {
        {"Zeptu\\Flipwick2", "Volume", "SOFTWARE\\Zeptu\\Flipwick2", "Volume"},
        {"Zeptu\\Flipwick2\\", "Volume", "SOFTWARE\\Zeptu\\Flipwick2", "Volume"},
        {"Zeptu/Flipwick2/", "Sub\\Deep\\Name", "SOFTWARE\\Zeptu/Flipwick2\\Sub\\Deep", "Name"},
        {"Key", "Sub\\", "SOFTWARE\\Key\\Sub", ""},
    };
    for (const Case& c : cases) {
        std::string keyPath, valueName;
        GetRegistryValuePath(c.regKey, c.name, &keyPath, &valueName);
        EXPECT_EQ(keyPath, c.keyPath);
        EXPECT_EQ(valueName, c.valueName);
    }
    // Joins the same way, but keeps the whole name as part of the key path.
    EXPECT_EQ(GetRegistryKeyPath("Zeptu\\Flipwick2\\", "Profiles"), "SOFTWARE\\Zeptu\\Flipwick2\\Profiles");
}
