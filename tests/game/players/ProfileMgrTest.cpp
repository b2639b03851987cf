// The list of players and "users.dat": the bytes written, files read back,
// damaged and newer files, the start-up choice of the current player (the
// "UserProfile" setting), ids that are never given out twice, and a write
// that fails leaving the old file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "game/players/FlipwickProfile.h"
#include "game/players/MyProfileMgr.h"
#include "game/players/ProfileMgr.h"
#include "framework/foundation/Registry.h"
#include "support/AppTestKit.h"

#include "ProfileFileKit.h"

using namespace Plix;
using PlayerFiles::Bytes;

namespace {

// Builds users.dat by hand: the list version 2, the stored next id, the count, then each id with
// its name (a two-byte length and the letters), and a closing long 1. Example: UsersImage(1, {{1,
// "Ann"}}) is 4+4+4 header bytes, 4 for the id, 2+3 for the name and 4 closing bytes, 25 in all.
std::vector<uint8_t> UsersImage(int nextId, const std::vector<std::pair<int, std::string>>& profiles)
{
    Bytes b;
    // The first long is the list's version; the newer-list cases write 3 in its place.
    b.Long(2).Long(nextId).Long((int)profiles.size());
    for (auto& p : profiles)
        b.Long(p.first).Str(p.second);
    // The closing long is the manager version; the "no manager version" case drops exactly these
    // four bytes.
    b.Long(1);
    return b.b;
}

class ProfileMgrTest : public PlayerFiles::ProfileFolderTest {
protected:
    std::string Users() const { return Path("users.dat"); }
};

// CreateProfile writes users.dat at once and clears mDirty, but writes no details file until the
// player changes.
TEST_F(ProfileMgrTest, CreatingWritesTheListAtOnce)
{
    MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
    Profile* ann = mgr.CreateProfile("Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_NE(dynamic_cast<FlipwickProfile*>(ann), nullptr) << "made by the game's factory";
    // In an empty manager, ids start at 1.
    EXPECT_EQ(ann->mId, 1);
    ASSERT_NE(mgr.CreateProfile("Bob"), nullptr);
    // The stored next id is the highest id given so far, not the one to give next: after Ann (1)
    // and Bob (2) it is 2.
    EXPECT_EQ(PlayerFiles::ReadFile(Users()), UsersImage(2, {{1, "Ann"}, {2, "Bob"}}));
    EXPECT_FALSE(mgr.mDirty);
    EXPECT_FALSE(PlayerFiles::Exists(Path("user1.dat"))) << "details wait for a change";

    // Names are compared without letter case, so a name that differs only in case counts as taken
    // and CreateProfile returns null.
    EXPECT_EQ(mgr.CreateProfile("aNN"), nullptr) << "names differ by more than letter case";
    EXPECT_EQ(mgr.GetProfile("BOB", false)->mId, 2);
    EXPECT_EQ(mgr.GetProfile("Cy", false), nullptr);
}

TEST_F(ProfileMgrTest, ReadsTheListAndNeverReusesIds)
{
    PlayerFiles::WriteFile(Users(), UsersImage(3, {{1, "Ann"}, {2, "Bob"}, {3, "Cy"}}));
    MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
    ASSERT_TRUE(mgr.DoLoad());
    EXPECT_FALSE(mgr.mDirty);
    ASSERT_EQ(mgr.mProfileList.size(), 3u);
    EXPECT_EQ(mgr.mProfileList[2]->mName, "Cy");

    // Delete the last profile, then create one: it takes a new id.
    mgr.mCurProfile = mgr.GetProfile("Ann", true);
    // FinishConfirmDeleteDialog(true) deletes whichever profile is in mDialogProfile, here Cy.
    mgr.mDialogProfile = mgr.GetProfile("Cy", false);
    mgr.FinishConfirmDeleteDialog(true);
    EXPECT_EQ(mgr.mProfileList.size(), 2u);
    EXPECT_EQ(mgr.GetCurProfile()->mName, "Ann");
    Profile* dee = mgr.CreateProfile("Dee");
    ASSERT_NE(dee, nullptr);
    // The stored next id was 3 and Cy (id 3) is gone; Dee still takes 4, so an old details file
    // name is never handed to someone else.
    EXPECT_EQ(dee->mId, 4);
    EXPECT_EQ(PlayerFiles::ReadFile(Users()), UsersImage(4, {{1, "Ann"}, {2, "Bob"}, {4, "Dee"}}));
}

TEST_F(ProfileMgrTest, DeletingTheCurrentAndOnlyProfileLeavesNone)
{
    MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
    FlipwickProfile* ann = static_cast<FlipwickProfile*>(mgr.CreateProfile("Ann"));
    mgr.SetCurProfile(ann);
    // Gives Ann a change so that Save writes user1.dat; without one no details file would exist to
    // check for removal.
    ann->AddRelaxCustomer(0);
    ASSERT_TRUE(mgr.Save());
    ASSERT_TRUE(PlayerFiles::Exists(Path("user1.dat")));
    mgr.mDialogProfile = ann;
    // Deleting the current and only player leaves no current player and removes the details file.
    // mDirty stays set because the shorter list has not been written yet.
    mgr.FinishConfirmDeleteDialog(true);
    EXPECT_EQ(mgr.GetCurProfile(), nullptr);
    EXPECT_TRUE(mgr.mProfileList.empty());
    EXPECT_FALSE(PlayerFiles::Exists(Path("user1.dat"))) << "the details file goes too";
    EXPECT_TRUE(mgr.mDirty);
}

TEST_F(ProfileMgrTest, DamagedNewerAndMissingLists)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* keptAs; // the suffix of the file kept aside; null: none
    };
    Bytes newer;
    // A newer list: version 3, next id 9, one player (1, "Zed"), manager version 1.
    newer.Long(3).Long(9).Long(1).Long(1).Str("Zed").Long(1);
    Bytes tooMany;
    // The count claims 0x7FFFFFFF players but only one id and one name follow, so the reader must
    // stop at the end of the file rather than keep reading.
    tooMany.Long(2).Long(5).Long(0x7FFFFFFF).Long(1).Str("Ann");
    Bytes negative;
    // A count of -1 after the version and next id; a negative count is rejected as damage.
    negative.Long(2).Long(5).Long(-1).Long(1);
    std::vector<uint8_t> good = UsersImage(2, {{1, "Ann"}, {2, "Bob"}});
    // "cut in a name" keeps 20 bytes: 12 header bytes, Ann's 4-byte id, the 2-byte length and 2 of
    // her 3 letters. "empty file" is the one case where nothing is kept aside.
    const Case cases[] = {
        {"newer version", newer.b, ".newer"},
        {"cut in a name", std::vector<uint8_t>(good.begin(), good.begin() + 20), ".damaged"},
        {"no manager version", std::vector<uint8_t>(good.begin(), good.end() - 4), ".damaged"},
        {"count beyond the file", tooMany.b, ".damaged"},
        {"negative count", negative.b, ".damaged"},
        {"empty file", {}, nullptr},
    };
    // A fresh manager per case, so that no state carries over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerFiles::WriteFile(Users(), c.bytes);
        MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
        ::testing::internal::CaptureStderr();
        // DoLoad reports false in every case, including the empty file.
        EXPECT_FALSE(mgr.DoLoad());
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(mgr.mProfileList.empty());
        EXPECT_TRUE(mgr.mDirty) << "a new list is written at the next save";
        // After a failed read the next id is back to 0, the list is empty and mDirty is set, so
        // the next save writes a fresh list.
        EXPECT_EQ(mgr.mNextId, 0);
        // A list this version cannot read is kept aside, once, and said so
        // (on standard error and to the player); an empty file holds no one
        // and simply goes.
        EXPECT_EQ(PlayerFiles::Exists(Users()), c.keptAs == nullptr);
        if (c.keptAs != nullptr) {
            const std::string kept = Users() + c.keptAs;
            EXPECT_EQ(PlayerFiles::ReadFile(kept), c.bytes);
            // The wording of the message depends on why the file was kept: ".newer" means newer,
            // every other suffix means damaged.
            const std::string state = std::string(c.keptAs) == ".newer" ? "is of a newer version" : "is damaged";
            EXPECT_EQ(err, "The list of players '" + Users() + "' " + state + "; it is kept as '" + kept +
                               "'; starting with a new list.\n");
            ASSERT_EQ(mgr.mNotices.size(), 1u);
            EXPECT_NE(mgr.mNotices[0].find("kept in the file users.dat" + std::string(c.keptAs) + "."),
                      std::string::npos)
                << mgr.mNotices[0];
            // Removing the kept copy lets the next case keep its file under the plain suffix;
            // otherwise that case would be kept as "-2" and its checks would fail.
            std::remove(kept.c_str());
        } else {
            EXPECT_EQ(err, "");
            EXPECT_TRUE(mgr.mNotices.empty());
        }
    }
    // With users.dat gone altogether, loading fails without a message, and with an empty default
    // name no player is made.
    std::remove(Users().c_str());
    MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
    EXPECT_FALSE(mgr.DoLoad());
    EXPECT_FALSE(mgr.Load("")) << "no file and no default name";
    EXPECT_EQ(mgr.GetCurProfile(), nullptr);
    EXPECT_TRUE(mgr.mNotices.empty());
}

TEST_F(ProfileMgrTest, ANewerListAndItsPlayersOutliveTheNextSave)
{
    // A newer version's list with two players, the second with progress.
    Bytes newer;
    // Version 3, next id 7, two players (1, "Zed") and (7, "Amy"), manager version 1, then an
    // extra long 42 after the manager version.
    newer.Long(3).Long(7).Long(2).Long(1).Str("Zed").Long(7).Str("Amy").Long(1).Long(42);
    // Amy's details: a version long 110, then three bytes.
    const std::vector<uint8_t> amyDetails = {110, 0, 0, 0, 9, 9, 9};
    PlayerFiles::WriteFile(Users(), newer.b);
    PlayerFiles::WriteFile(Path("user7.dat"), amyDetails);
    {
        MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
        ::testing::internal::CaptureStderr();
        // Load still succeeds: the newer list is kept aside and a player named "Player" is made
        // from the default name.
        ASSERT_TRUE(mgr.Load("Player"));
        ::testing::internal::GetCapturedStderr();
        ASSERT_NE(mgr.GetCurProfile(), nullptr);
        // The newer list's next id was 7, so the new player takes 8 and user7.dat, Amy's progress,
        // stays untouched.
        EXPECT_EQ(mgr.GetCurProfile()->mId, 8) << "the new player takes no file of the newer list's players";
        mgr.GetCurProfile()->mDirty = true;
        EXPECT_TRUE(mgr.Save());
    }
    // Saving writes a new users.dat but leaves users.dat.newer as it was read.
    EXPECT_EQ(PlayerFiles::ReadFile(Path("users.dat.newer")), newer.b) << "the newer list was written over";
    EXPECT_EQ(PlayerFiles::ReadFile(Path("user7.dat")), amyDetails);
    EXPECT_EQ(PlayerFiles::ReadFile(Users()), UsersImage(8, {{8, "Player"}}));
    EXPECT_TRUE(PlayerFiles::Exists(Path("user8.dat")));
}

// A player's details file that cannot be read: the player starts afresh, the
// file is kept aside (never written over) and the player is told.
TEST_F(ProfileMgrTest, DamagedAndNewerProgressIsKeptAsideAndTold)
{
    // Ann's real progress, as the game writes it.
    std::vector<uint8_t> annDetails;
    {
        FlipwickProfile ann;
        ann.mId = 1;
        ann.SetCurMaxLevel(12);
        // SaveDetails writes user<id>.dat in the profile folder, so mId must be set first.
        ASSERT_TRUE(ann.SaveDetails());
        annDetails = PlayerFiles::ReadFile(Path("user1.dat"));
        // More than 100 bytes, so the 60-byte cut and the slice below both fall inside the image.
        ASSERT_GT(annDetails.size(), 100u);
    }
    Bytes newerDetails;
    // A newer details file: version 110 and two more longs.
    newerDetails.Long(110).Long(1).Long(2);
    // The same progress with another version number.
    auto withVersion = [&annDetails](int version) {
        // Only the first four bytes change, because the details file starts with its version as a
        // long.
        std::vector<uint8_t> bytes = annDetails;
        Bytes number;
        number.Long(version);
        std::copy(number.b.begin(), number.b.end(), bytes.begin());
        return bytes;
    };
    // Ann's progress as version 108 wrote it: without the 21 challenge
    // counts (a count and 21 longs) that come before the last 21 bytes.
    std::vector<uint8_t> olderDetails = withVersion(108);
    // 88 bytes are a count long and 21 longs (4 + 21 × 4), removed from just before the last 21
    // bytes.
    olderDetails.erase(olderDetails.end() - 21 - 88, olderDetails.end() - 21);
    const std::string damagedNotice = "The progress of Ann could not be read, so Ann starts afresh. The old progress is "
                                      "kept in the file user1.dat.damaged.";
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* keptAs; // null: nothing kept, nothing said
        const char* notice;
        int maxLevel;
    };
    // Whole and older files load silently. Each file that cannot be read is kept under a suffix
    // that says why. An empty file is neither kept nor reported, and Ann simply starts at level 0.
    const Case cases[] = {
        {"whole", annDetails, nullptr, nullptr, 12},
        {"older version read", olderDetails, nullptr, nullptr, 12},
        {"cut", std::vector<uint8_t>(annDetails.begin(), annDetails.begin() + 60), ".damaged", damagedNotice.c_str(),
         0},
        {"negative version", withVersion(-3), ".damaged", damagedNotice.c_str(), 0},
        {"version 0", withVersion(0), ".damaged", damagedNotice.c_str(), 0},
        {"random bytes", {0x9c, 0x41, 0xe7, 0xd2, 0x0b, 0x77, 0x3a, 0xf5, 0x61, 0xc8}, ".damaged",
         damagedNotice.c_str(), 0},
        {"version below the oldest read", withVersion(101), ".old",
         "The progress of Ann was saved by an older version of the game that this version no longer reads, so Ann "
         "starts afresh. The old progress is kept in the file user1.dat.old.",
         0},
        {"newer version", newerDetails.b, ".newer",
         "The progress of Ann was saved by a newer version of the game, so Ann starts afresh here. The newer "
         "progress is kept in the file user1.dat.newer.",
         0},
        {"empty", {}, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case rewrites both files, so a case never sees the files the case before left
        // behind.
        PlayerFiles::WriteFile(Users(), UsersImage(1, {{1, "Ann"}}));
        PlayerFiles::WriteFile(Path("user1.dat"), c.bytes);
        MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
        ::testing::internal::CaptureStderr();
        // With no app, and so no setting, Load picks the last player in the list; here that is
        // Ann, the only one.
        ASSERT_TRUE(mgr.Load("Player"));
        const std::string err = ::testing::internal::GetCapturedStderr();
        FlipwickProfile* ann = static_cast<FlipwickProfile*>(mgr.GetCurProfile());
        ASSERT_NE(ann, nullptr);
        EXPECT_EQ(ann->mName, "Ann");
        // 12 when the progress is read, 0 when Ann starts afresh.
        EXPECT_EQ(ann->GetCurMaxLevel(), c.maxLevel);
        if (c.keptAs == nullptr) {
            EXPECT_EQ(err, "");
            EXPECT_TRUE(mgr.mNotices.empty());
            continue;
        }
        const std::string kept = Path("user1.dat") + c.keptAs;
        // The unreadable file is renamed aside, not copied, so user1.dat no longer exists until
        // the next save.
        EXPECT_FALSE(PlayerFiles::Exists(Path("user1.dat")));
        EXPECT_EQ(PlayerFiles::ReadFile(kept), c.bytes);
        EXPECT_NE(err.find("The progress of Ann '" + Path("user1.dat") + "'"), std::string::npos) << err;
        EXPECT_NE(err.find("it is kept as '" + kept + "'; starting afresh."), std::string::npos) << err;
        EXPECT_EQ(mgr.mNotices, std::vector<std::string>{c.notice});
        // Playing on writes a new file; the kept one stays as it was, and
        // the next start reads the new file without a word.
        ann->SetCurMaxLevel(1);
        // Setting a level marks Ann dirty, so Save writes a new user1.dat beside the kept copy.
        EXPECT_TRUE(mgr.Save());
        EXPECT_EQ(PlayerFiles::ReadFile(kept), c.bytes);
        EXPECT_TRUE(PlayerFiles::Exists(Path("user1.dat")));
        // A second manager stands for the next start of the game.
        MyProfileMgr next(nullptr, &FlipwickProfile::Factory);
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(next.Load("Player"));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(next.mNotices.empty());
        ASSERT_NE(next.GetCurProfile(), nullptr);
        EXPECT_EQ(static_cast<FlipwickProfile*>(next.GetCurProfile())->GetCurMaxLevel(), 1);
        // Forcing another details write checks that the kept copy is neither written over nor kept
        // a second time.
        next.GetCurProfile()->mDirty = true;
        EXPECT_TRUE(next.Save());
        EXPECT_EQ(PlayerFiles::ReadFile(kept), c.bytes) << "the kept copy was written over";
        // "-2" is the suffix used when the plain kept name is already taken.
        EXPECT_FALSE(PlayerFiles::Exists(kept + "-2")) << "kept a second time";
        std::remove(kept.c_str());
    }
}

TEST_F(ProfileMgrTest, FilesThatCannotBeMovedAsideAreNotWrittenOver)
{
    // Every name a damaged file could be kept under is taken.
    PlayerFiles::WriteFile(Path("users.dat.damaged"), {1});
    PlayerFiles::WriteFile(Path("user1.dat.damaged"), {1});
    // Fills the plain ".damaged" name and "-2" through "-99" for both the list and Ann's details.
    for (int n = 2; n <= 99; ++n) {
        PlayerFiles::WriteFile(Path("users.dat.damaged-" + std::to_string(n)), {1});
        PlayerFiles::WriteFile(Path("user1.dat.damaged-" + std::to_string(n)), {1});
    }
    // The version long 2 followed by a single byte, which the reader cannot finish.
    const std::vector<uint8_t> list = {2, 0, 0, 0, 1};
    // A version long followed by a single byte; it is cut, so it counts as damaged.
    const std::vector<uint8_t> details = {109, 0, 0, 0, 1};
    PlayerFiles::WriteFile(Users(), list);
    PlayerFiles::WriteFile(Path("user1.dat"), details);

    MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
    ::testing::internal::CaptureStderr();
    // Load still succeeds although neither file could be moved aside.
    ASSERT_TRUE(mgr.Load("Player"));
    FlipwickProfile* player = static_cast<FlipwickProfile*>(mgr.GetCurProfile());
    ASSERT_NE(player, nullptr);
    // user1.dat is still on disk, so the new player takes id 2 rather than 1.
    EXPECT_EQ(player->mId, 2) << "the damaged list's file user1.dat keeps its id";
    player->SetCurMaxLevel(3);
    // The damaged list stays where it is, so Save refuses to write over it and returns false.
    EXPECT_FALSE(mgr.Save()) << "the list is not written over";
    EXPECT_EQ(PlayerFiles::ReadFile(Users()), list);

    // A player whose damaged details file stays in place.
    mgr.mProfileList.push_back(SmartPtr<Profile>(FlipwickProfile::Factory()));
    // Ann is added by hand with id 1, the id whose damaged details file could not be moved.
    Profile* ann = mgr.mProfileList.back().get();
    ann->mId = 1;
    ann->mName = "Ann";
    mgr.SetCurProfile(mgr.GetProfile("Ann", true));
    ann->mDirty = true;
    // SaveIfDirty fails rather than write over the damaged details left in place.
    EXPECT_FALSE(ann->SaveIfDirty());
    // Standard error reports both refused writes, the details and the list.
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(PlayerFiles::ReadFile(Path("user1.dat")), details) << "the details were written over";
    EXPECT_NE(err.find("Could not write '" + Path("user1.dat") + "'"), std::string::npos) << err;
    EXPECT_NE(err.find("Could not write '" + Users() + "'"), std::string::npos) << err;
}

TEST_F(ProfileMgrTest, UnsavedProgressIsNotReadOverFromTheFile)
{
    MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
    FlipwickProfile* ann = static_cast<FlipwickProfile*>(mgr.CreateProfile("Ann"));
    mgr.SetCurProfile(ann);
    ann->SetCurMaxLevel(5);
    // Level 5 is saved; level 6 below is kept only in memory.
    ASSERT_TRUE(mgr.Save());
    ann->SetCurMaxLevel(6);
    // Renaming Ann to "ANN" looks her up by the new name, with her details.
    mgr.mDialogProfile = ann;
    // With true the lookup returns the same object in memory, not a copy read from user1.dat; it
    // keeps level 6 and stays dirty.
    EXPECT_EQ(mgr.GetProfile("ANN", true), ann);
    EXPECT_EQ(ann->GetCurMaxLevel(), 6) << "the unsaved level was lost";
    EXPECT_TRUE(ann->mDirty);
}

TEST_F(ProfileMgrTest, ADamagedListLeavesThePlayersFilesAlone)
{
    // Two players with progress; their list cut by two bytes.
    std::vector<uint8_t> good = UsersImage(2, {{1, "Ann"}, {2, "Bob"}});
    // Dropping two bytes cuts the closing manager-version long in half.
    const std::vector<uint8_t> cut(good.begin(), good.end() - 2);
    const std::vector<uint8_t> annDetails = {1, 2, 3, 4};
    const std::vector<uint8_t> bobDetails = {5, 6, 7, 8};
    PlayerFiles::WriteFile(Path("user1.dat"), annDetails);
    PlayerFiles::WriteFile(Path("user2.dat"), bobDetails);
    // An older kept list already holds ".damaged", so the cut list has to go to ".damaged-2".
    PlayerFiles::WriteFile(Path("users.dat.damaged"), {9});
    PlayerFiles::WriteFile(Users(), cut);
    {
        MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(mgr.Load("Player"));
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("kept as '" + Users() + ".damaged-2'"), std::string::npos) << err;
        // The new player takes an id no player's file has.
        ASSERT_NE(mgr.GetCurProfile(), nullptr);
        EXPECT_EQ(mgr.GetCurProfile()->mName, "Player");
        // The damaged list's players are dropped, but user1.dat and user2.dat remain, so the new
        // id is 3, one above the highest id found in details file names.
        EXPECT_EQ(mgr.GetCurProfile()->mId, 3);
        mgr.GetCurProfile()->mDirty = true;
        EXPECT_TRUE(mgr.Save());
    }
    EXPECT_EQ(PlayerFiles::ReadFile(Path("users.dat.damaged-2")), cut) << "an older kept file is not replaced";
    EXPECT_EQ(PlayerFiles::ReadFile(Path("users.dat.damaged")), std::vector<uint8_t>{9});
    EXPECT_EQ(PlayerFiles::ReadFile(Path("user1.dat")), annDetails);
    EXPECT_EQ(PlayerFiles::ReadFile(Path("user2.dat")), bobDetails);
    EXPECT_TRUE(PlayerFiles::Exists(Path("user3.dat")));
    // The new list holds only the new player, with next id 3.
    EXPECT_EQ(PlayerFiles::ReadFile(Users()), UsersImage(3, {{3, "Player"}}));

    // The next start reads the new list without a word.
    MyProfileMgr again(nullptr, &FlipwickProfile::Factory);
    ::testing::internal::CaptureStderr();
    // The list written after recovery reads back cleanly, with nothing on standard error.
    EXPECT_TRUE(again.DoLoad());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// Accepts only "user", decimal digits and ".dat". A sign, letters, an extra prefix or suffix, or
// digits beyond the int32 range (9999999999 > 2147483647) are rejected, and the id then reads 0.
TEST(ProfileFileNameTest, DetailsFileNamesGiveTheirIds)
{
    struct Case {
        const char* name;
        bool ok;
        int32_t id;
    };
    const Case cases[] = {
        {"user1.dat", true, 1},      {"user407.dat", true, 407}, {"users.dat", false, 0},
        {"user.dat", false, 0},      {"user1.dat.tmp", false, 0}, {"user-1.dat", false, 0},
        {"user1x.dat", false, 0},    {"xuser1.dat", false, 0},    {"user9999999999.dat", false, 0},
        {"users.dat.damaged", false, 0},
    };
    for (const Case& c : cases) {
        int32_t id = 0;
        EXPECT_EQ(Profile::ParseDetailsFileName(c.name, &id), c.ok) << c.name;
        EXPECT_EQ(id, c.id) << c.name;
    }
}

TEST_F(ProfileMgrTest, ANextIdBelowTheIdsReadIsRaised)
{
    // A damaged next id must not hand out the id of a player who exists.
    PlayerFiles::WriteFile(Users(), UsersImage(1, {{1, "Ann"}, {5, "Bob"}}));
    MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
    ASSERT_TRUE(mgr.DoLoad());
    EXPECT_EQ(mgr.CreateProfile("Cy")->mId, 6);
}

TEST_F(ProfileMgrTest, FailedWriteKeepsTheOldList)
{
    MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
    mgr.CreateProfile("Ann");
    const std::vector<uint8_t> before = PlayerFiles::ReadFile(Users());
    // The list is written through users.dat.tmp; a folder of that name makes the write fail, and
    // the old users.dat stays.
    ASSERT_EQ(mkdir(Path("users.dat.tmp").c_str(), 0700), 0);
    // Renames Ann directly and marks the list dirty, so the next Save has something to write.
    mgr.GetProfile("Ann", false)->mName = "Anna";
    mgr.mDirty = true;
    EXPECT_FALSE(mgr.Save());
    EXPECT_EQ(PlayerFiles::ReadFile(Users()), before);
    // The list is still waiting: once the folder is writable again, the
    // next save writes it.
    EXPECT_TRUE(mgr.mDirty);
    // With the folder gone the same manager saves again, and a new manager reads the new name.
    ASSERT_EQ(rmdir(Path("users.dat.tmp").c_str()), 0);
    EXPECT_TRUE(mgr.Save());
    MyProfileMgr read(nullptr, &FlipwickProfile::Factory);
    ASSERT_TRUE(read.DoLoad());
    EXPECT_NE(read.GetProfile("Anna", false), nullptr);
}

TEST_F(ProfileMgrTest, AFullDiskKeepsTheOldFilesAndSaysWhy)
{
    MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
    FlipwickProfile* ann = static_cast<FlipwickProfile*>(mgr.CreateProfile("Ann"));
    mgr.SetCurProfile(ann);
    ann->SetCurMaxLevel(4);
    ASSERT_TRUE(mgr.Save());
    const std::vector<uint8_t> list = PlayerFiles::ReadFile(Users());
    const std::vector<uint8_t> details = PlayerFiles::ReadFile(Path("user1.dat"));
    // Every write lands on a device that is always full.
    ASSERT_EQ(symlink("/dev/full", Path("users.dat.tmp").c_str()), 0);
    ASSERT_EQ(symlink("/dev/full", Path("user1.dat.tmp").c_str()), 0);
    ann->SetCurMaxLevel(5);
    ann->mName = "Anna";
    mgr.mDirty = true;
    ::testing::internal::CaptureStderr();
    // Save fails, both old files stay byte for byte, and both dirty flags stay set so that nothing
    // is lost.
    EXPECT_FALSE(mgr.Save());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(PlayerFiles::ReadFile(Users()), list);
    EXPECT_EQ(PlayerFiles::ReadFile(Path("user1.dat")), details);
    EXPECT_NE(err.find("Could not write '" + Users() + "': cannot write: No space left on device"), std::string::npos)
        << err;
    EXPECT_NE(err.find("Could not write '" + Path("user1.dat") + "'"), std::string::npos) << err;
    EXPECT_TRUE(mgr.mDirty);
    EXPECT_TRUE(ann->mDirty);
    // Space again: the next save writes both.
    std::remove(Path("users.dat.tmp").c_str());
    std::remove(Path("user1.dat.tmp").c_str());
    // Once the links are gone, one Save writes both the new name and level 5.
    EXPECT_TRUE(mgr.Save());
    MyProfileMgr read(nullptr, &FlipwickProfile::Factory);
    // An empty default name is enough here, because the list exists and its last player is Anna.
    ASSERT_TRUE(read.Load(""));
    ASSERT_NE(read.GetCurProfile(), nullptr);
    EXPECT_EQ(read.GetCurProfile()->mName, "Anna");
    EXPECT_EQ(static_cast<FlipwickProfile*>(read.GetCurProfile())->GetCurMaxLevel(), 5);
}

TEST_F(ProfileMgrTest, AFolderRemovedWhilePlayingIsMadeAgainAtTheNextSave)
{
    MyProfileMgr mgr(nullptr, &FlipwickProfile::Factory);
    FlipwickProfile* ann = static_cast<FlipwickProfile*>(mgr.CreateProfile("Ann"));
    mgr.SetCurProfile(ann);
    // Removes the whole profile folder while a player is current; Save has to make it again.
    ASSERT_EQ(std::system(("rm -rf '" + mDir + "'").c_str()), 0);
    ann->SetCurMaxLevel(2);
    mgr.mDirty = true;
    EXPECT_TRUE(mgr.Save());
    EXPECT_EQ(PlayerFiles::ReadFile(Users()), UsersImage(1, {{1, "Ann"}}));
    // A bare profile with id 1 reads user1.dat directly, which checks the details without going
    // through the list.
    FlipwickProfile read;
    read.mId = 1;
    read.LoadDetails();
    EXPECT_EQ(read.GetCurMaxLevel(), 2);
}

class ProfileMgrStartTest : public ProfileMgrTest {
protected:
    // Opens a registry file once for the whole suite, in its own temporary folder apart from each
    // test's profile folder.
    static void SetUpTestSuite()
    {
        char folder[] = "/tmp/flipwick-players-reg-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        RegistryFileOpen(std::string(folder) + "/registry.bin");
    }

    // The app whose registry key holds the "UserProfile" setting that Load reads and Save writes.
    AppTestApp app;

    void SetUp() override
    {
        ProfileMgrTest::SetUp();
        app.mRegKey = "FlipwickTest\\Players";
        // Erasing the key on each setup keeps one test's saved player from choosing the player in
        // the next.
        PlixRegistryEraseKey("SOFTWARE\\FlipwickTest\\Players");
        // Set after the base SetUp has prepared the folder, and cleared in TearDown before the
        // folder is removed.
        Profile::mApp = &app;
    }
    void TearDown() override
    {
        Profile::mApp = nullptr;
        ProfileMgrTest::TearDown();
    }
};

TEST_F(ProfileMgrStartTest, TheCurrentPlayerAtStart)
{
    struct Case {
        const char* what;
        bool file;
        std::string setting;
        std::string defaultName;
        std::string expected; // "" for none
    };
    // A setting matching a player in any letter case wins; an unknown setting or none falls back
    // to the last player in the list. With no list the default name makes a player, and with no
    // default name there is none.
    const Case cases[] = {
        {"setting names a player", true, "bob", "Chef", "Bob"},
        {"setting names nobody: the last player", true, "Zed", "Chef", "Cy"},
        {"no setting: the last player", true, "", "Chef", "Cy"},
        {"no list: the default player", false, "", "Chef", "Chef"},
        {"no list, no default name", false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no list, and writes one only when it asks for a file.
        std::remove(Users().c_str());
        if (c.file)
            PlayerFiles::WriteFile(Users(), UsersImage(3, {{1, "Ann"}, {2, "Bob"}, {3, "Cy"}}));
        PlixRegistryEraseKey("SOFTWARE\\FlipwickTest\\Players");
        if (!c.setting.empty()) {
            ASSERT_TRUE(app.RegistryWriteString("UserProfile", c.setting));
        }
        // Unlike the earlier tests, this manager is given the app, so it reads the registry
        // setting.
        MyProfileMgr mgr(&app, &FlipwickProfile::Factory);
        mgr.Load(c.defaultName);
        Profile* cur = mgr.GetCurProfile();
        EXPECT_EQ(cur != nullptr ? cur->mName : std::string(), c.expected);
    }
}

TEST_F(ProfileMgrStartTest, SaveRemembersThePlayerAndTheirDetails)
{
    {
        MyProfileMgr mgr(&app, &FlipwickProfile::Factory);
        // With no list, Load makes "Chef" from the default name, so Ann becomes the second player.
        mgr.Load("Chef");
        mgr.CreateProfile("Ann");
        FlipwickProfile* ann = static_cast<FlipwickProfile*>(mgr.GetProfile("Ann", true));
        mgr.SetCurProfile(ann);
        ann->SetCurMaxLevel(12);
        ASSERT_TRUE(mgr.Save());
    }
    std::string setting;
    // Save stored the current player's name under "UserProfile".
    ASSERT_TRUE(app.RegistryReadString("UserProfile", &setting));
    EXPECT_EQ(setting, "Ann");
    MyProfileMgr again(&app, &FlipwickProfile::Factory);
    ASSERT_TRUE(again.Load("Chef"));
    FlipwickProfile* cur = static_cast<FlipwickProfile*>(again.GetCurProfile());
    ASSERT_NE(cur, nullptr);
    EXPECT_EQ(cur->mName, "Ann");
    EXPECT_EQ(cur->GetCurMaxLevel(), 12);
    // Chef and Ann, both read back from the list.
    EXPECT_EQ(again.mProfileList.size(), 2u);
}

TEST(ProfileNameTest, NamesAreCleaned)
{
    struct Case {
        const char* typed;
        const char* cleaned;
    };
    // Leading spaces are dropped but a leading tab stays (" \tx" gives "\tx"). Trailing spaces,
    // tabs, CR and LF are dropped. Runs of spaces inside a name become one space, as in "a   b"
    // giving "a b".
    const Case cases[] = {
        {"  Big  Chef  ", "Big Chef"},
        {"   ", ""},
        {"Ann", "Ann"},
        {"Ann\t\r\n", "Ann"},
        {"a   b", "a b"},
        {" \tx", "\tx"},
        {"", ""},
        {"Mo Li ", "Mo Li"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfileMgr::CleanName(c.typed), c.cleaned) << "'" << c.typed << "'";
}

} // namespace
