// The player record and its details file: the byte layout written (version
// 109), files of every older version read back, damaged and hostile files
// falling back to a reset record, and the record's counters and setters.
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "game/players/FlipwickProfile.h"
#include "game/players/LevelStats.h"
#include "framework/foundation/DataSync.h"
#include "framework/foundation/UvoException.h"
#include "game/items/ComplexItem.h"
#include "game/items/Item.h"
#include "game/items/ItemCounterMap.h"

#include "ProfileFileKit.h"

using namespace Plix;
using PlayerFiles::Bytes;

namespace {

// One story record as the tests write it. The expert flags are ints here and become a char vector
// in FillSample.
struct StorySample {
    int id, maxLevel, curMaxLevel, money, tip;
    std::vector<int> levelMoney;
    std::vector<float> service;
    bool completed, showStory;
    std::vector<int> expert;
    int maxMoney;
};

const StorySample kStory0 = {3, 20, 17, 4500, 5, {100, 200, 4200}, {4.5f, 5.0f, 3.25f}, true, false, {1, 0, 1}, 9000};
// A tip level of −1 checks that the 16-bit field is sign-extended when read.
const StorySample kStory1 = {0, 2, 1, 50, -1, {50}, {2.0f}, false, true, {0}, 60};

Bytes StoryImage(const StorySample& s, int version)
{
    Bytes b;
    // The tip level is masked to 16 bits before being written.
    b.Long(s.id).Long(s.maxLevel).Long(s.curMaxLevel).Long(s.money).Short(s.tip & 0xFFFF);
    b.Longs(s.levelMoney).Floats(s.service);
    // completed and showStory share one byte, as bits 1 and 2.
    b.Byte((s.completed ? 1 : 0) | (s.showStory ? 2 : 0));
    b.Bits(s.expert);
    // Versions before 104 have no max-money field.
    if (version >= 104)
        b.Long(s.maxMoney);
    return b;
}

// Gives n zeros with the listed (index, value) pairs set. For example, Sized(4, {{1, 9}}) gives
// {0, 9, 0, 0}.
std::vector<int> Sized(int n, std::vector<std::pair<int, int>> set)
{
    std::vector<int> v(n, 0);
    for (auto& p : set)
        v[p.first] = p.second;
    return v;
}

// The details file of the sample record as a file of `version` holds it.
// With `shortLists` the per-kind lists hold 20 entries and the item list 263.
std::vector<uint8_t> DetailsImage(int version, bool shortLists = false)
{
    // Full lists hold 21 per-kind entries and 264 items. The short form drops the last entry of
    // each, so the values written at kinds − 1 and items − 1 land one index lower.
    const int kinds = shortLists ? 20 : 21;
    const int items = shortLists ? 263 : 264;
    Bytes b;
    b.Long(version);
    b.Append(StoryImage(kStory0, version)).Append(StoryImage(kStory1, version));
    // There are eight challenge and relax slots, and only slot 0 has relax values.
    for (int i = 0; i < 8; ++i) {
        b.Long(100 * (i + 1));       // best challenge score
        b.Long(i == 0 ? 77 : 0);     // relax customers
        b.Long(i == 0 ? 123456 : 0); // relax money
        b.Long(i == 0 ? 3600 : 0);   // relax time
        b.Long(i == 0 ? 9 : 0);      // relax rounds
    }
    // The value 200 checks that the choices are read back as unsigned bytes.
    b.Count(3).Byte(5).Byte(0).Byte(200); // choices
    b.Byte(1 | 4 | 16 | 32 | 128);        // flag1, right-click, flag4, all items, flag5
    b.Long(0);                            // the always-empty bit list
    b.Long(321);
    // The item list has two non-zero entries, at index 5 and at the last index.
    b.Longs(Sized(items, {{5, 7}, {items - 1, 2}}));
    b.Longs(Sized(kinds, {{3, 11}}));
    // From version 107 there are six per-star-class service lists. List c holds c + 1 at index c
    // and 40 + c at the last index. Older files have one list, which is read as the five-star one.
    if (version >= 107) {
        for (int c = 0; c < 6; ++c)
            b.Longs(Sized(kinds, {{c, c + 1}, {kinds - 1, 40 + c}}));
    } else {
        b.Longs(Sized(kinds, {{5, 6}, {kinds - 1, 45}}));
    }
    // Version 109 adds the challenge five-star list.
    if (version >= 109)
        b.Longs(Sized(kinds, {{2, 6}}));
    // These are the tutorial flags and the no-use count, and a version-102 file stops right after
    // them.
    b.Long(0x41).Long(2);
    if (version == 102)
        return b.b;
    // Later versions append the jukebox list (105), the meal long and slot byte (106), and the
    // extra count (108).
    if (version >= 105)
        b.Longs({3, 7});
    if (version >= 106)
        b.Long(1).Byte(6);
    if (version >= 108)
        b.Long(42);
    return b.b;
}

// Sets the record to exactly the values DetailsImage(109) encodes, so saving it must give those
// bytes.
void FillSample(FlipwickProfile& p)
{
    const StorySample* samples[2] = {&kStory0, &kStory1};
    for (int i = 0; i < 2; ++i) {
        FlipwickProfile::StoryInfo& s = p.mStories[i];
        const StorySample& x = *samples[i];
        s.mStoryId = x.id;
        s.mMaxLevel = x.maxLevel;
        s.mCurMaxLevel = x.curMaxLevel;
        s.mMoneyTotal = x.money;
        s.mTipMeterFullLevel = x.tip;
        s.mLevelMoney = x.levelMoney;
        s.mLevelService = x.service;
        s.mCompleted = x.completed;
        s.mShowStory = x.showStory;
        s.mGotExpert.assign(x.expert.begin(), x.expert.end());
        s.mMaxMoneyTotal = x.maxMoney;
    }
    for (int i = 0; i < 8; ++i)
        p.mBestChallengeScore[i] = 100 * (i + 1);
    p.mRelaxCustomers[0] = 77;
    p.mRelaxMoney[0] = 123456;
    p.mRelaxTime[0] = 3600;
    p.mRelaxRounds[0] = 9;
    p.mItemChoices = {5, 0, 200};
    p.mFlag1 = true;
    p.mNeedRightClickTut = true;
    p.mFlag4 = true;
    p.mModeAllItems = true;
    p.mFlag5 = true;
    p.mTotalCustomersServed = 321;
    p.mItemsServed[5] = 7;
    // Index 263 is the last of the 264 items.
    p.mItemsServed[263] = 2;
    p.mCustomersServed[3] = 11;
    for (int c = 0; c < 6; ++c) {
        p.mCustomerService[c][c] = c + 1;
        // Index 20 is the last of the 21 kinds.
        p.mCustomerService[c][20] = 40 + c;
    }
    p.mChallengeService5Star[2] = 6;
    p.mTutorialFlags = 0x41;
    p.mNoUseBBCount = 2;
    p.mJukeboxExclude = std::vector<int>{3, 7};
    p.mModeMeal = 1;
    p.mModeSlot = 6;
    p.mExtraCount = 42;
}

class FlipwickProfileFileTest : public PlayerFiles::ProfileFolderTest {
protected:
    // Writes the bytes under the profile's own details file name and reads them back through
    // LoadDetails, just as a player's file would be read.
    SmartPtr<FlipwickProfile> Load(const std::vector<uint8_t>& bytes, int id = 1)
    {
        SmartPtr<FlipwickProfile> p(new FlipwickProfile());
        p->mId = id;
        PlayerFiles::WriteFile(p->GetDetailsFileName(), bytes);
        p->LoadDetails();
        return p;
    }
};

TEST_F(FlipwickProfileFileTest, WritesTheCurrentLayoutByteForByte)
{
    SmartPtr<FlipwickProfile> p(new FlipwickProfile());
    p->mId = 4;
    FillSample(*p);
    // Marked dirty so the save's clearing of the flag can be checked.
    p->mDirty = true;
    ASSERT_TRUE(p->SaveDetails());
    EXPECT_FALSE(p->mDirty);
    // The file name follows the id: id 4 gives user4.dat.
    EXPECT_EQ(PlayerFiles::ReadFile(Path("user4.dat")), DetailsImage(109));
}

TEST_F(FlipwickProfileFileTest, ReadsEveryVersionFrom102To109)
{
    // Each older layout is read by the current reader, and the later fields that are absent fall
    // back to the defaults checked below.
    for (int version = 102; version <= 109; ++version) {
        SCOPED_TRACE("version " + std::to_string(version));
        SmartPtr<FlipwickProfile> p = Load(DetailsImage(version));
        const FlipwickProfile::StoryInfo& s = p->mStories[0];
        EXPECT_EQ(s.mStoryId, 3);
        EXPECT_EQ(s.mCurMaxLevel, 17);
        EXPECT_EQ(s.mTipMeterFullLevel, 5);
        EXPECT_EQ(p->mStories[1].mTipMeterFullLevel, -1) << "16 bits read back sign-extended";
        EXPECT_EQ(s.mLevelMoney, kStory0.levelMoney);
        EXPECT_EQ(s.mLevelService, kStory0.service);
        EXPECT_TRUE(s.mCompleted);
        EXPECT_TRUE(p->mStories[1].mShowStory);
        EXPECT_EQ(s.mGotExpert, std::vector<char>({1, 0, 1}));
        EXPECT_EQ(s.mMaxMoneyTotal, version >= 104 ? 9000 : 4500) << "older files take the money total";
        EXPECT_EQ(p->mBestChallengeScore[7], 800);
        EXPECT_EQ(p->mRelaxMoney[0], 123456);
        EXPECT_EQ(p->mRelaxTime[0], 3600);
        EXPECT_EQ(p->mRelaxRounds[0], 9);
        EXPECT_EQ(p->mItemChoices, std::vector<unsigned char>({5, 0, 200}));
        EXPECT_TRUE(p->mFlag1 && p->mNeedRightClickTut && p->mFlag4 && p->mModeAllItems && p->mFlag5);
        EXPECT_FALSE(p->mFlag2 || p->mFlag3 || p->mShuffleSongs);
        EXPECT_EQ(p->mTotalCustomersServed, 321);
        EXPECT_EQ(p->GetItemsServed((ItemType)263), 2);
        EXPECT_EQ(p->GetCustomersServed(3, true), 11);
        if (version >= 107) {
            EXPECT_EQ(p->GetCustomerService(0, 0, true, false), 1);
            EXPECT_EQ(p->GetCustomerService(20, 5, true, false), 45);
        } else {
            EXPECT_EQ(p->GetCustomerService(0, 0, true, false), 0);
            EXPECT_EQ(p->GetCustomerService(5, 5, true, false), 6) << "the one list is the five-star one";
            EXPECT_EQ(p->GetCustomerService(20, 5, true, false), 45);
        }
        EXPECT_EQ(p->GetChallengeService5Star(2, true), version >= 109 ? 6 : 0);
        EXPECT_EQ(p->mTutorialFlags, 0x41);
        EXPECT_EQ(p->mNoUseBBCount, version == 102 ? 0 : 2);
        EXPECT_EQ(p->mJukeboxExclude, version >= 105 ? std::vector<int>({3, 7}) : std::vector<int>());
        // Files before version 106 leave the meal at 3 and the slot at 0.
        EXPECT_EQ(p->mModeMeal, version >= 106 ? 1 : 3);
        EXPECT_EQ(p->mModeSlot, version >= 106 ? 6 : 0);
        EXPECT_EQ(p->mExtraCount, version >= 108 ? 42 : 0);
        // The per-kind lists come back at full size whatever the version.
        EXPECT_EQ(p->mCustomersServed.size(), 21u);
        EXPECT_EQ(p->mChallengeService5Star.size(), 21u);
    }
}

TEST_F(FlipwickProfileFileTest, ReadThenWrittenGivesTheSameBytes)
{
    // Reading and then writing the current layout reproduces the file byte for byte.
    SmartPtr<FlipwickProfile> p = Load(DetailsImage(109), 2);
    ASSERT_TRUE(p->SaveDetails());
    EXPECT_EQ(PlayerFiles::ReadFile(Path("user2.dat")), DetailsImage(109));
}

TEST_F(FlipwickProfileFileTest, ShortListsArePaddedWithZeros)
{
    // The 263 item entries are padded to 264: the last written value, 2, sits at 262 and 263 is 0.
    // In the same way, the kind list's 45 moves to index 19.
    SmartPtr<FlipwickProfile> p = Load(DetailsImage(109, true));
    EXPECT_EQ(p->mItemsServed.size(), 264u);
    EXPECT_EQ(p->mItemsServed[262], 2);
    EXPECT_EQ(p->mItemsServed[263], 0);
    EXPECT_EQ(p->mCustomersServed.size(), 21u);
    for (auto& service : p->mCustomerService)
        EXPECT_EQ(service.size(), 21u);
    EXPECT_EQ(p->mCustomerService[5][19], 45);
    EXPECT_EQ(p->mCustomerService[5][20], 0);
    EXPECT_EQ(p->mChallengeService5Star.size(), 21u);
}

// Details files this version cannot take, and the name each is kept aside
// under (null: not kept, as an empty file holds nothing).
struct UnreadFile {
    std::string what;
    std::vector<uint8_t> bytes;
    // Null means no copy is kept.
    const char* keptAs;
};

// The sample file with its version replaced.
std::vector<uint8_t> WithVersion(int version)
{
    // Only the first four bytes, the version long, are replaced; the rest is the good 109 image.
    std::vector<uint8_t> good = DetailsImage(109);
    Bytes b;
    b.Long(version);
    b.b.insert(b.b.end(), good.begin() + 4, good.end());
    return b.b;
}

// Bytes of a fixed pseudo-random sequence (a small linear congruential one).
std::vector<uint8_t> NoiseBytes(uint32_t seed, size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (uint8_t& byte : bytes) {
        // These are the widely used 32-bit linear congruential constants. The top byte is taken
        // because the low bits of this generator repeat quickly.
        seed = seed * 1664525u + 1013904223u;
        byte = (uint8_t)(seed >> 24);
    }
    return bytes;
}

std::vector<UnreadFile> UnreadFiles()
{
    std::vector<uint8_t> good = DetailsImage(109);
    std::vector<UnreadFile> cases;
    cases.push_back({"empty file", {}, nullptr});
    // Cuts at 3 and 4 bytes fall before and right at the end of the version long. Cuts at 40 and
    // 200 fall inside the story records.
    for (size_t cut : {3u, 4u, 40u, 200u})
        cases.push_back({"cut short to " + std::to_string(cut),
                         std::vector<uint8_t>(good.begin(), good.begin() + (long)cut), ".damaged"});
    cases.push_back({"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1), ".damaged"});
    // Cut inside the item counts and inside the service lists: the lists
    // read half-way must not stay short.
    cases.push_back({"cut in the item counts", std::vector<uint8_t>(good.begin(), good.end() - 1200), ".damaged"});
    cases.push_back({"cut in the service lists", std::vector<uint8_t>(good.begin(), good.end() - 400), ".damaged"});
    // No version of the game wrote a version below 1: such a number is damage.
    cases.push_back({"version -1", WithVersion(-1), ".damaged"});
    cases.push_back({"version -109", WithVersion(-109), ".damaged"});
    cases.push_back({"version 0", WithVersion(0), ".damaged"});
    // Older versions than the oldest one read, and newer ones than the
    // current: kept under names that say so.
    cases.push_back({"version 1", WithVersion(1), ".old"});
    cases.push_back({"version 101", WithVersion(101), ".old"});
    cases.push_back({"version 110", WithVersion(110), ".newer"});
    // Random bytes: half of them start with a negative number.
    std::vector<uint8_t> noise = NoiseBytes(7, 400);
    // Longs are little-endian (109 is written at byte 0 below), so setting the top bit of byte 3
    // makes the version negative.
    noise[3] |= 0x80;
    cases.push_back({"random bytes", noise, ".damaged"});
    std::vector<uint8_t> noiseAfterVersion = NoiseBytes(11, 400);
    // A valid version 109 followed by noise.
    noiseAfterVersion[0] = 109;
    noiseAfterVersion[1] = noiseAfterVersion[2] = noiseAfterVersion[3] = 0;
    cases.push_back({"random bytes after version 109", noiseAfterVersion, ".damaged"});
    // A count above 50 without the marker.
    Bytes badMarker;
    // The version and story 0's four longs and tip short are zero, then its level-money count is
    // 51, followed by a long that is not the marker.
    badMarker.Long(109).Long(0).Long(0).Long(0).Long(0).Short(0).Long(51).Long(0x12345678);
    cases.push_back({"vector without marker", badMarker.b, ".damaged"});
    // A count far larger than the file: no allocation of that size.
    Bytes huge;
    // The count is 0x7FFFFFF0, followed by the marker and a single value, far more than the file
    // holds.
    huge.Long(109).Long(0).Long(0).Long(0).Long(0).Short(0).Long(0x7FFFFFF0).Long(0x56454354).Long(1);
    cases.push_back({"count beyond the file", huge.b, ".damaged"});
    Bytes negative;
    // A negative list count must also be treated as damage.
    negative.Long(109).Long(0).Long(0).Long(0).Long(0).Short(0).Long(-5);
    cases.push_back({"negative count", negative.b, ".damaged"});
    return cases;
}

TEST_F(FlipwickProfileFileTest, DamagedFilesLeaveAResetRecord)
{
    const std::vector<UnreadFile> cases = UnreadFiles();
    for (const UnreadFile& c : cases) {
        SCOPED_TRACE(c.what);
        SmartPtr<FlipwickProfile> p(new FlipwickProfile());
        p->mId = 9;
        // Each case starts from the filled sample, so the reset values checked below show the
        // record was cleared rather than left over.
        FillSample(*p);
        PlayerFiles::WriteFile(p->GetDetailsFileName(), c.bytes);
        p->LoadDetails();
        EXPECT_EQ(p->mStories[0].mCurMaxLevel, 0);
        // The tip level resets to −1, the meal to 3, and every list to its full size, filled with
        // zeros.
        EXPECT_EQ(p->mStories[0].mTipMeterFullLevel, -1);
        EXPECT_EQ(p->mRelaxMoney[0], 0);
        EXPECT_TRUE(p->mItemChoices.empty());
        EXPECT_EQ(p->mModeMeal, 3);
        EXPECT_EQ(p->mItemsServed.size(), 264u);
        EXPECT_EQ(p->mItemsServed[5], 0);
        EXPECT_EQ(p->mCustomersServed.size(), 21u);
        EXPECT_EQ(p->mChallengeService5Star.size(), 21u);
        for (auto& service : p->mCustomerService)
            EXPECT_EQ(service.size(), 21u);
    }
}

// A file that is not read is kept aside under the name that says why, once:
// the player's next saves and loads neither write over the kept copy nor
// make another. Files of every version read stay where they are.
TEST_F(FlipwickProfileFileTest, FilesNotReadAreKeptAsideOnce)
{
    std::vector<UnreadFile> cases = UnreadFiles();
    // Every readable version is added and must stay in place, with no copy kept.
    for (int version = 102; version <= 109; ++version)
        cases.push_back({"version " + std::to_string(version) + " read", DetailsImage(version), nullptr});
    int id = 0;
    for (const UnreadFile& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = Path("user" + std::to_string(++id) + ".dat");
        SmartPtr<FlipwickProfile> p = Load(c.bytes, id);
        // Only a file longer than the version long and with no kept name is read. The empty file
        // is neither read nor kept.
        const bool read = c.bytes.size() > 4 && c.keptAs == nullptr;
        EXPECT_EQ(p->mStories[0].mCurMaxLevel, read ? 17 : 0);
        std::vector<std::string> kept;
        // Looks for every possible kept name, plus a "-2" second copy of each.
        for (const char* suffix : {".damaged", ".old", ".newer"})
            for (const std::string& name : {file + suffix, file + suffix + "-2"})
                if (PlayerFiles::Exists(name))
                    kept.push_back(name);
        if (c.keptAs == nullptr) {
            // gtest evaluates the streamed message only on failure, so kept[0] is read only when
            // kept is non-empty.
            EXPECT_TRUE(kept.empty()) << kept[0];
            EXPECT_TRUE(PlayerFiles::Exists(file));
            continue;
        }
        // Exactly one copy must exist, under the suffix the case expects.
        EXPECT_EQ(kept, std::vector<std::string>{file + c.keptAs});
        if (kept.size() != 1)
            continue;
        // The kept copy holds the unread file byte for byte.
        EXPECT_EQ(PlayerFiles::ReadFile(kept[0]), c.bytes);
        EXPECT_FALSE(PlayerFiles::Exists(file)) << "left where the next save writes";

        // The player plays on from scratch: saved, read back, saved again.
        p->SetCurMaxLevel(2);
        ASSERT_TRUE(p->SaveDetails());
        SmartPtr<FlipwickProfile> again = Load(PlayerFiles::ReadFile(file), id);
        EXPECT_EQ(again->mStories[0].mCurMaxLevel, 2);
        again->SetCurMaxLevel(3);
        ASSERT_TRUE(again->SaveDetails());
        EXPECT_EQ(PlayerFiles::ReadFile(kept[0]), c.bytes) << "the kept copy was written over";
        EXPECT_FALSE(PlayerFiles::Exists(kept[0] + "-2")) << "kept a second time";
    }
}

TEST_F(FlipwickProfileFileTest, MissingFileResetsWithoutMarkingDirty)
{
    SmartPtr<FlipwickProfile> p(new FlipwickProfile());
    p->mId = 12;
    FillSample(*p);
    p->mDirty = false;
    // With no file present the record is reset, but mDirty stays false, so the missing file alone
    // does not cause a save.
    p->LoadDetails();
    EXPECT_EQ(p->mStories[0].mStoryId, 0);
    EXPECT_FALSE(p->mDirty);
}

TEST_F(FlipwickProfileFileTest, OutOfRangeModeChoicesAndLevelsAreClampedOnReading)
{
    // Slot and meal beyond their ranges, a negative level and tip level.
    std::vector<uint8_t> bytes = DetailsImage(109);
    // The file ends with the slot byte and the 4-byte extra count, so the slot is at size − 5 and
    // the meal long's low byte at size − 9.
    const size_t slotAt = bytes.size() - 5;
    const size_t mealAt = bytes.size() - 9;
    bytes[slotAt] = 0xF0; // slot -16
    bytes[mealAt] = 9;    // meal 9
    // Story 0's current level (third long after the version) made negative.
    bytes[12] = 0xFE;
    bytes[13] = bytes[14] = bytes[15] = 0xFF;
    SmartPtr<FlipwickProfile> p = Load(bytes);
    EXPECT_EQ(p->mModeSlot, 0);
    EXPECT_EQ(p->mModeMeal, 3);
    EXPECT_EQ(p->mStories[0].mCurMaxLevel, 0);
    EXPECT_EQ(p->mStories[0].mStoryId, 3) << "the rest of the file is kept";
}

TEST_F(FlipwickProfileFileTest, FailedWriteKeepsThePreviousFile)
{
    SmartPtr<FlipwickProfile> p(new FlipwickProfile());
    p->mId = 5;
    FillSample(*p);
    ASSERT_TRUE(p->SaveDetails());
    const std::vector<uint8_t> before = PlayerFiles::ReadFile(Path("user5.dat"));
    // The temporary file cannot be made: a folder is in its place.
    ASSERT_EQ(mkdir(Path("user5.dat.tmp").c_str(), 0700), 0);
    p->mRelaxMoney[0] = 1;
    p->mDirty = true;
    // The save fails because the temporary file cannot be made, and the old user5.dat stays as it
    // was.
    EXPECT_FALSE(p->SaveIfDirty());
    EXPECT_EQ(PlayerFiles::ReadFile(Path("user5.dat")), before);
    // The change is still waiting: once the folder is writable again, the
    // next save-if-dirty writes it.
    EXPECT_TRUE(p->mDirty);
    ASSERT_EQ(rmdir(Path("user5.dat.tmp").c_str()), 0);
    EXPECT_TRUE(p->SaveIfDirty());
    EXPECT_FALSE(p->mDirty);
    SmartPtr<FlipwickProfile> read(Load(PlayerFiles::ReadFile(Path("user5.dat")), 5));
    EXPECT_EQ(read->mRelaxMoney[0], 1);
}

TEST_F(FlipwickProfileFileTest, KillDuringSavesLeavesOneWholeFile)
{
    SmartPtr<FlipwickProfile> p(new FlipwickProfile());
    p->mId = 6;
    FillSample(*p);
    // A large record, so that a save takes a while.
    p->mItemsServed.assign(200000, 1);
    ASSERT_TRUE(p->SaveDetails());
    const std::vector<uint8_t> first = PlayerFiles::ReadFile(Path("user6.dat"));
    p->mRelaxMoney[0] = 777;
    ASSERT_TRUE(p->SaveDetails());
    const std::vector<uint8_t> second = PlayerFiles::ReadFile(Path("user6.dat"));
    ASSERT_NE(first, second);

    // Each round forks a child that saves over and over, then kills it with SIGKILL after 20, 35,
    // 50, 65 and 80 ms. The kill lands at different points in a save, and the file must still be
    // one of the two whole images.
    for (int round = 0; round < 5; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                // The alternating values reproduce exactly `first` (FillSample's 123456) and
                // `second` (777).
                p->mRelaxMoney[0] = i % 2 == 0 ? 123456 : 777;
                // The child never leaves this loop; only the kill ends it.
                p->SaveDetails();
            }
        }
        usleep(20000 + 15000 * round);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::vector<uint8_t> now = PlayerFiles::ReadFile(Path("user6.dat"));
        EXPECT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
    }
}

// ---- Counters and setters ----

TEST(FlipwickProfileTest, AddRelaxMoneyStaysWithinRange)
{
    struct Case {
        int start, amount, expected;
    };
    // Results are floored at 0 and capped at INT_MAX without overflowing. For example, 2000000000
    // + 500000000 would pass INT_MAX and gives INT_MAX.
    const Case cases[] = {
        {100, 50, 150},
        {100, -50, 50},
        {100, -150, 0},
        {0, -10000000, 0},
        {0, -20000000, 0},
        {INT_MAX - 10, 10, INT_MAX},
        {INT_MAX - 10, 11, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {2000000000, 500000000, INT_MAX},
    };
    for (const Case& c : cases) {
        FlipwickProfile p;
        p.mRelaxMoney[0] = c.start;
        p.mDirty = false;
        p.AddRelaxMoney(3, c.amount);
        EXPECT_EQ(p.GetRelaxMoney(0), c.expected) << c.start << " + " << c.amount;
        EXPECT_TRUE(p.mDirty);
        EXPECT_EQ(p.mRelaxMoney[3], 0) << "every slot works on slot 0";
    }
}

TEST(FlipwickProfileTest, ChooseItemKeepsAPendingSave)
{
    FlipwickProfile p;
    p.mDirty = false;
    // Choosing index 2 grows the list to three entries, padding the earlier ones with zeros, and
    // marks the record dirty.
    p.ChooseItem(17, 2);
    EXPECT_EQ(p.mItemChoices, std::vector<unsigned char>({0, 0, 17}));
    EXPECT_TRUE(p.mDirty);
    EXPECT_EQ(p.GetItemChoice(2), 17);
    EXPECT_EQ(p.GetItemChoice(3), -1);

    // CopyItemChooseToMode(2) copies choices into mModeChoices, giving {0, 0}. After that,
    // ChooseItem writes into this copy and pads it to the index, here to 5 entries.
    p.CopyItemChooseToMode(2);
    EXPECT_EQ(p.mModeChoices, std::vector<unsigned char>({0, 0}));
    p.AddRelaxCustomer(0); // a change waiting to be saved
    ASSERT_TRUE(p.mDirty);
    p.ChooseItem(9, 4);
    EXPECT_EQ(p.mModeChoices, std::vector<unsigned char>({0, 0, 0, 0, 9}));
    EXPECT_EQ(p.mItemChoices.size(), 3u) << "the stored choices are untouched";
    EXPECT_TRUE(p.mDirty) << "the earlier change is still to be saved";

    FlipwickProfile clean;
    clean.mDirty = false;
    // With −1 the mode copy is empty. ChooseItem(1, 0) then writes into it without marking the
    // record dirty, and a negative index leaves it at one entry.
    clean.CopyItemChooseToMode(-1);
    EXPECT_TRUE(clean.mModeChoices.empty());
    clean.ChooseItem(1, 0);
    EXPECT_FALSE(clean.mDirty) << "the level's own copy is not stored";
    clean.ChooseItem(1, -1);
    EXPECT_TRUE(clean.mModeChoices.size() == 1u);
}

TEST(FlipwickProfileTest, LevelProgress)
{
    FlipwickProfile p;
    // Level 120 counts as completing the game, and GetMaxLevel keeps the highest level reached
    // even after the current one is lowered.
    p.SetCurMaxLevel(119);
    EXPECT_FALSE(p.GameCompleted());
    EXPECT_EQ(p.GetMaxLevel(), 119);
    p.SetCurMaxLevel(120);
    EXPECT_TRUE(p.GameCompleted());
    p.SetCurMaxLevel(3);
    EXPECT_EQ(p.GetCurMaxLevel(), 3);
    EXPECT_EQ(p.GetMaxLevel(), 120);

    // SetLevelMoney returns the gain over the level's previous best: 500, then 0 for a lower 400,
    // then 300 for 800.
    EXPECT_EQ(p.SetLevelMoney(2, 500), 500);
    EXPECT_EQ(p.SetLevelMoney(2, 400), 0) << "a lower result changes nothing";
    EXPECT_EQ(p.SetLevelMoney(2, 800), 300);
    EXPECT_EQ(p.SetLevelMoney(0, 100), 100);
    // The total of 900 is level 2's 800 plus level 0's 100, and level 1 holds 0.
    EXPECT_EQ(p.GetMoneyTotal(), 900);
    EXPECT_EQ(p.GetMaxMoneyTotal(), 900);
    EXPECT_EQ(p.GetMoneyTotalUpTo(1), 100);
    EXPECT_EQ(p.GetMoneyTotalUpTo(50), 900);
    EXPECT_EQ(p.GetLevelMoney(1), 0);
    EXPECT_EQ(p.GetLevelMoney(-1), 0);

    p.mDirty = false;
    // Negative levels change nothing: the money list keeps its three entries and the record stays
    // clean.
    EXPECT_EQ(p.SetLevelMoney(-1, 1000), 0);
    p.SetLevelService(-3, 5.0f);
    p.SetGotExpert(-2);
    EXPECT_FALSE(p.mDirty) << "negative levels are ignored";
    EXPECT_EQ(p.CurStory().mLevelMoney.size(), 3u);

    // Each level keeps its best service, so 4.0 survives a later 3.0.
    p.SetLevelService(1, 4.0f);
    p.SetLevelService(1, 3.0f);
    EXPECT_FLOAT_EQ(p.GetLevelService(1), 4.0f);
    p.SetLevelService(0, 5.0f);
    EXPECT_FLOAT_EQ(p.GetTotalAverageService(), 4.5f) << "the mean of levels 0 and 1";
    p.SetGotExpert(4);
    EXPECT_TRUE(p.GotExpert(4));
    EXPECT_FALSE(p.GotExpert(3));
    // A level past the list's end reports no expert award.
    EXPECT_FALSE(p.GotExpert(400));

    // Replaying level 0 with progress present starts a new play-through.
    p.mPlayLevel = 0;
    p.mItemChoices = {1, 2, 3};
    p.ResetProgressToPlayLevel();
    EXPECT_EQ(p.GetStoryId(), 1);
    EXPECT_EQ(p.GetCurMaxLevel(), 0);
    EXPECT_EQ(p.GetMoneyTotal(), 100);
    EXPECT_EQ(p.CurStory().mLevelMoney.size(), 1u);
    EXPECT_EQ(p.mItemChoices, std::vector<unsigned char>({1}));
    p.mPlayLevel = 0;
    p.ResetProgressToPlayLevel();
    EXPECT_EQ(p.GetStoryId(), 1) << "no progress, no new play-through";
    // A play level of −1 leaves the current level at 0, which is also the max level.
    p.mPlayLevel = -1;
    p.ResetProgressToPlayLevel();
    EXPECT_EQ(p.GetCurMaxLevel(), 0);
    EXPECT_TRUE(p.IsOnMaxLevel());
}

TEST(FlipwickProfileTest, ChallengeScoresAndCustomerService)
{
    FlipwickProfile p;
    // Slots 1 to 8 are accepted, and 0 and 9 are refused.
    EXPECT_FALSE(p.CheckChallengeScore(0, 100));
    EXPECT_FALSE(p.CheckChallengeScore(9, 100));
    EXPECT_TRUE(p.CheckChallengeScore(8, 100));
    EXPECT_TRUE(p.CheckChallengeScore(8, 100)) << "an equal score counts";
    EXPECT_FALSE(p.CheckChallengeScore(8, 99));
    EXPECT_EQ(p.GetBestChallengeScore(8), 100);
    EXPECT_EQ(p.GetBestChallengeScore(9), 0);

    // Kind 2, star class 5 is counted twice and kind 7 once. Star class 6 and kind 21 are ignored,
    // and one challenge five-star count is added for kind 2.
    p.IncCustomerService(2, 5);
    p.IncCustomerService(2, 5);
    p.IncCustomerService(7, 5);
    p.IncCustomerService(7, 6);  // no such star class
    p.IncCustomerService(21, 5); // no such kind
    p.IncChallengeService5Star(2);
    struct Case {
        int kind, starClass;
        bool raw, withChallenge;
        int expected;
    };
    // Raw kind 2 gives 2, or 3 with the challenge count. The −1000 rows give 3 and 4, matching the
    // sums over kinds 2 and 7 without and with the challenge count. Unknown kinds and star classes
    // give 0.
    const Case cases[] = {
        {2, 5, true, false, 2},     {2, 5, true, true, 3},       {313, 5, false, true, 3},
        {2, 4, true, true, 0},      {-1000, 5, false, false, 3}, {-1000, 5, false, true, 4},
        {-1000, 6, false, true, 0}, {99, 5, true, true, 0},      {7, 5, true, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.GetCustomerService(c.kind, c.starClass, c.raw, c.withChallenge), c.expected)
            << c.kind << " " << c.starClass << " " << c.raw << " " << c.withChallenge;

    // The total rises for both calls, but only kind 4 is inside the per-kind list; 40 is past it.
    p.IncTotalCustomersServed(4);
    p.IncTotalCustomersServed(40);
    EXPECT_EQ(p.mTotalCustomersServed, 2);
    EXPECT_EQ(p.GetCustomersServed(315, false), 1);
    EXPECT_EQ(p.GetCustomersServed(4, true), 1);
    EXPECT_EQ(p.GetCustomersServed(40, true), 0);
}

TEST(FlipwickProfileTest, TrophiesJukeboxAndTutorialFlags)
{
    FlipwickProfile p;
    p.mDirty = false;
    // Awarding gives true only the first time and false for a negative id. Trophy changes never
    // mark the record dirty.
    EXPECT_TRUE(p.AwardTrophy(5));
    EXPECT_FALSE(p.AwardTrophy(5));
    EXPECT_TRUE(p.HasTrophy(5));
    EXPECT_FALSE(p.HasTrophy(6));
    EXPECT_FALSE(p.AwardTrophy(-1));
    p.RemoveTrophy(5);
    p.RemoveTrophy(500);
    EXPECT_FALSE(p.HasTrophy(5));
    EXPECT_FALSE(p.mDirty) << "trophies are not stored";

    // SetJukeboxExclude returns true only when it changes the list, and only a change marks the
    // record dirty.
    EXPECT_TRUE(p.SetJukeboxExclude(4, true));
    EXPECT_FALSE(p.SetJukeboxExclude(4, true));
    EXPECT_TRUE(p.mDirty);
    p.mDirty = false;
    EXPECT_FALSE(p.SetJukeboxExclude(5, false));
    EXPECT_FALSE(p.mDirty);
    EXPECT_TRUE(p.SetJukeboxExclude(4, false));
    p.SetShuffleSongs(false);
    p.mDirty = false;
    // Setting shuffle to the value it already has leaves the record clean.
    p.SetShuffleSongs(false);
    EXPECT_FALSE(p.mDirty);

    p.AddTutorialFlag(64);
    EXPECT_TRUE(p.HasDoneTutorial(64));
    EXPECT_FALSE(p.HasDoneTutorial(1));
    p.SetNoUseBBCount(2);
    p.mDirty = false;
    // ResetTutorial clears the flags and the no-use count without marking the record dirty.
    p.ResetTutorial();
    EXPECT_FALSE(p.HasDoneTutorial(64));
    EXPECT_EQ(p.mNoUseBBCount, 0);
    EXPECT_FALSE(p.mDirty);
}

// Counter map for TestDish; the tests never read it.
ItemCounterMap gTestDishMap;

// A minimal dish of type 250, with Construct overridden so ComplexItem can create new instances of
// it.
class TestDish : public ComplexItem {
public:
    TestDish() : ComplexItem((ItemType)250, gTestDishMap) {}
    ComplexItem* Construct() override { return new TestDish(); }
};

TEST(FlipwickProfileTest, ItemsServedCountTypeAndDisplayType)
{
    FlipwickProfile p;
    p.IncItemsServedType((ItemType)7);
    // Types past the 264-entry list and negative types are ignored.
    p.IncItemsServedType((ItemType)264); // beyond the list
    p.IncItemsServedType((ItemType)-1);
    EXPECT_EQ(p.GetItemsServed((ItemType)7), 1);
    EXPECT_EQ(p.GetItemsServed((ItemType)264), 0);

    // A dish counts itself, its look when that differs, and every part.
    SmartPtr<ComplexItem> dish(new TestDish());
    // The display type 251 differs from the type 250, so both are counted. The part adds to 7 and
    // to its display type 8, which brings 7 to 2.
    dish->mDisplayType = (ItemType)251;
    SmartPtr<Item> part(new Item((ItemType)7));
    part->mDisplayType = (ItemType)8;
    dish->mItems.push_back(part);
    dish->mItems.push_back(SmartPtr<Item>(new Item((ItemType)9)));
    p.mDirty = false;
    p.IncItemsServed(dish.get());
    EXPECT_TRUE(p.mDirty);
    EXPECT_EQ(p.GetItemsServed((ItemType)250), 1);
    EXPECT_EQ(p.GetItemsServed((ItemType)251), 1);
    EXPECT_EQ(p.GetItemsServed((ItemType)7), 2);
    EXPECT_EQ(p.GetItemsServed((ItemType)8), 1);
    EXPECT_EQ(p.GetItemsServed((ItemType)9), 1);
}

TEST(LevelStatsTest, RoundTripAndVersion)
{
    LevelStats stats;
    stats.mName = "Level 7";
    stats.mByteValue = -3;
    for (int i = 0; i < 10; ++i)
        stats.mShortCounters[i] = 1000 * i - 4000;
    stats.mLongValue = 123456789;
    stats.mShortValue = 300;
    stats.mByteCounters[2] = 100;
    stats.mMoreByteCounters[5] = -100;
    DataSync writer;
    // 64 is the writer's starting buffer size.
    writer.OpenWriter(64);
    stats.SyncState(writer);
    Bytes expected;
    // Version 1 layout: long version, name string, byte (0xFD is −3), ten shorts, long, short,
    // three byte counters, then six more bytes (0x9C is −100).
    expected.Long(1).Str("Level 7").Byte(0xFD);
    for (int i = 0; i < 10; ++i)
        expected.Short((1000 * i - 4000) & 0xFFFF);
    expected.Long(123456789).Short(300).Byte(0).Byte(0).Byte(100);
    for (int i = 0; i < 5; ++i)
        expected.Byte(0);
    expected.Byte(0x9C);
    const uint8_t* data = writer.mWriter->mData.get();
    EXPECT_EQ(std::vector<uint8_t>(data, data + writer.mWriter->mDataLen), expected.b);

    LevelStats back;
    DataSync reader;
    reader.OpenReader(writer);
    back.SyncState(reader);
    EXPECT_EQ(back.mName, "Level 7");
    EXPECT_EQ(back.mByteValue, -3);
    EXPECT_EQ(back.mShortCounters[0], -4000);
    EXPECT_EQ(back.mShortCounters[9], 5000);
    EXPECT_EQ(back.mMoreByteCounters[5], -100);

    back.Clear();
    EXPECT_EQ(back.mName, "");
    EXPECT_EQ(back.mShortCounters[1], 0);
    EXPECT_EQ(back.mLongValue, 0);

    Bytes other;
    // A version-2 stream is rejected with a UvoException.
    other.Long(2).Str("x");
    DataSync bad;
    bad.OpenReader(reinterpret_cast<const char*>(other.b.data()), (int)other.b.size());
    EXPECT_THROW(back.SyncState(bad), UvoException);
}

} // namespace
