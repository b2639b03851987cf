// The high-score tables: the submit rules, the made-up tables that fill
// short ones, the file "highscores.dat" written and read (tags, presence
// bits, back-references), damaged and hostile files, and renamed players.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "game/players/FlipwickProfile.h"
#include "game/players/HighScoreMgr.h"
#include "game/players/MyProfileMgr.h"

#include "ProfileFileKit.h"

using namespace Plix;
using PlayerFiles::Bytes;

namespace {

// Copies each entry's mScore in table order, so a whole table can be compared as one vector of
// ints.
std::vector<int> Scores(const HighScoreList& list)
{
    std::vector<int> scores;
    for (auto& e : list.mEntries)
        scores.push_back(e->mScore);
    return scores;
}

// SubmitScore takes the score, a profile id, a level and the expert flag. It returns the line
// written, or nullptr when the score is refused. Here -1 stands for no player.
TEST(HighScoreListTest, SubmitRules)
{
    HighScoreList list;
    for (int score : {900, 800, 800, 500})
        ASSERT_NE(list.SubmitScore(score, -1, -1, false), nullptr);
    // A new score goes after equal ones.
    HighScoreInfo* equal = list.SubmitScore(800, -1, -1, false);
    ASSERT_NE(equal, nullptr);
    // The table was 900, 800, 800, 500, so the new 800 lands at index 3, after both older 800s and
    // before 500.
    EXPECT_EQ(list.mEntries[3].get(), equal);
    EXPECT_TRUE(equal->mIsNew);

    // One line per player: lower refused, equal or higher replaces.
    HighScoreInfo* mine = list.SubmitScore(600, 7, 2, false);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(list.SubmitScore(599, 7, 2, false), nullptr);
    EXPECT_EQ(list.mEntries.size(), 6u);
    EXPECT_NE(list.SubmitScore(600, 7, 2, false), nullptr);
    EXPECT_EQ(list.mEntries.size(), 6u);
    // The 950 replaces player 7's 600 line rather than adding one, so the six lines become 950,
    // 900, 800, 800, 800, 500.
    EXPECT_NE(list.SubmitScore(950, 7, -1, false), nullptr) << "level -1 matches any level";
    EXPECT_EQ(Scores(list), std::vector<int>({950, 900, 800, 800, 800, 500}));
    // Another play-through (level) or the expert flag keeps a line of its own.
    EXPECT_NE(list.SubmitScore(100, 7, 3, false), nullptr);
    EXPECT_NE(list.SubmitScore(100, 7, 2, true), nullptr);
    // Level 3 and the expert flag each start a separate line for player 7, so 6 lines become 8.
    EXPECT_EQ(list.mEntries.size(), 8u);

    // A full table: a score equal to the tenth is refused, a better one makes 11.
    HighScoreList full;
    // Fills the table with 1000, 900 and so on down to 100, which makes 100 the tenth score.
    for (int i = 0; i < 10; ++i)
        full.SubmitScore(1000 - 100 * i, -1, -1, false);
    EXPECT_EQ(full.SubmitScore(100, -1, -1, false), nullptr);
    EXPECT_EQ(full.SubmitScore(50, -1, -1, false), nullptr);
    // 150 beats the tenth score, so it goes in at index 9 and the old 100 drops to index 10. The
    // table then holds 11 lines, while GetNumShown stays capped at 10.
    ASSERT_NE(full.SubmitScore(150, -1, -1, false), nullptr);
    EXPECT_EQ(full.mEntries.size(), 11u);
    EXPECT_EQ(full.mEntries[9]->mScore, 150);
    EXPECT_EQ(full.GetNumShown(), 10) << "ten lines are shown";
    EXPECT_EQ(list.GetNumShown(), 8);
}

class HighScoreFileTest : public PlayerFiles::ProfileFolderTest {
protected:
    std::string File() const { return Path("highscores.dat"); }
};

TEST_F(HighScoreFileTest, DefaultTablesFillShortLists)
{
    // Seeds std::rand so the made-up values in the default tables repeat from run to run. The
    // checks below only bound those values.
    std::srand(5);
    HighScoreMgr mgr(nullptr);
    // There is no highscores.dat in the fresh folder, so every table comes from the made-up
    // defaults.
    mgr.Load();
    EXPECT_EQ(Scores(mgr.mStoryList),
              std::vector<int>({50000, 45000, 40000, 35000, 30000, 25000, 20000, 15000, 10000, 5000}));
    EXPECT_EQ(mgr.mStoryList.mEntries[0]->mLevelReached, 120);
    // Story defaults run from 50000 down to 5000 in steps of 5000, with the level reached falling
    // from 120 on the top line to 29 on the tenth.
    EXPECT_EQ(mgr.mStoryList.mEntries[9]->mLevelReached, 29);
    EXPECT_FLOAT_EQ(mgr.mStoryList.mEntries[5]->mService, 4.4f);
    EXPECT_EQ(Scores(mgr.mRelaxList), std::vector<int>({10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000}));
    std::set<std::string> relaxNames;
    for (auto& e : mgr.mRelaxList.mEntries) {
        relaxNames.insert(e->mName);
        // Customers are drawn between score/15 and score/15 + 99. For example, 9000 gives 600 to
        // 699, and time is at least 1500 per customer.
        EXPECT_GE(e->mCustomers, e->mScore / 15);
        EXPECT_LT(e->mCustomers, e->mScore / 15 + 100);
        EXPECT_GE(e->mTime, e->mCustomers * 1500);
        EXPECT_EQ(e->mProfileId, -1);
    }
    EXPECT_EQ(relaxNames.size(), 10u) << "each of the ten names once";
    for (int level = 1; level <= 8; ++level) {
        HighScoreList* list = mgr.GetChallengeList(level);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Scores(*list), std::vector<int>({1300, 1200, 1100, 1000, 900, 800, 700, 600, 500, 400}));
        for (auto& e : list->mEntries) {
            EXPECT_LE(e->mLevelReached, 11);
            // The level reached is at least score/200, capped at 11. For example, 1300 needs at
            // least 6 and 400 needs at least 2.
            EXPECT_GE(e->mLevelReached, e->mScore / 200 > 11 ? 11 : e->mScore / 200);
            EXPECT_GE(e->mCustomers, e->mScore / 13);
        }
    }
    // Challenge tables exist only for levels 1 to 8. Level n maps to mChallengeLists[n - 1].
    EXPECT_EQ(mgr.GetChallengeList(0), nullptr);
    EXPECT_EQ(mgr.GetChallengeList(9), nullptr);
    // Defaults are not this run's scores: the tables mark none of them.
    for (auto* list : {&mgr.mStoryList, &mgr.mRelaxList, mgr.GetChallengeList(1)})
        for (auto& e : list->mEntries)
            EXPECT_FALSE(e->mIsNew);
}

TEST_F(HighScoreFileTest, WritesTheLayoutAndReadsItBack)
{
    HighScoreMgr mgr(nullptr);
    HighScoreInfo* a = mgr.mStoryList.SubmitScore(500, 3, 1, true);
    a->mName = "Ann";
    a->mLevelReached = 44;
    a->mService = 4.5f;
    HighScoreInfo* b = mgr.mChallengeLists[7].SubmitScore(1200, -1, -1, false);
    b->mName = "Bo";
    b->mProfileId = 2;
    b->mCustomers = 90;
    ASSERT_TRUE(mgr.Save());
    // A successful Save clears the dirty flag.
    EXPECT_FALSE(mgr.mDirty);

    Bytes expected;
    // The leading value 6 is the file's version. The versions 5 and 7 below are both rejected.
    expected.Long(6);
    // Each table is written as a count, then for each entry a -1 marking a new entry, a byte of
    // presence bits, the name and score, then only the fields present. Ann has five bits but four
    // values after her score (3, 1, 44, 4.5).
    expected.Long(1).Long(-1).Byte(1 | 2 | 16 | 32 | 64).Str("Ann").Long(500).Long(3).Long(1).Long(44).Float(4.5f);
    // There are eight empty tables between story and level 8: relax and challenge levels 1 to 7,
    // each written as a count of 0.
    for (int i = 0; i < 8; ++i)
        expected.Long(0); // relax and challenge 1 to 7
    // Bo carries only a profile id and a customer count, so bit 1 goes with the profile id field,
    // which both lines share, and bit 4 with customers.
    expected.Long(1).Long(-1).Byte(1 | 4).Str("Bo").Long(1200).Long(2).Long(90);
    ASSERT_EQ(PlayerFiles::ReadFile(File()), expected.b);

    HighScoreMgr again(nullptr);
    ASSERT_TRUE(again.DoLoad());
    ASSERT_EQ(again.mStoryList.mEntries.size(), 1u);
    const HighScoreInfo& e = *again.mStoryList.mEntries[0];
    EXPECT_EQ(e.mName, "Ann");
    EXPECT_TRUE(e.mExpert);
    EXPECT_FALSE(e.mIsNew);
    EXPECT_EQ(e.mLevel, 1);
    // Fields absent from the file come back as -1, or -1.0f for service. mIsNew is not restored.
    EXPECT_EQ(e.mCustomers, -1);
    EXPECT_EQ(e.mTime, -1);
    EXPECT_FLOAT_EQ(e.mService, 4.5f);
    EXPECT_EQ(again.mChallengeLists[7].mEntries[0]->mCustomers, 90);
    EXPECT_EQ(again.mChallengeLists[7].mEntries[0]->mService, -1.0f);
}

TEST_F(HighScoreFileTest, SharedAndEmptyEntriesInTheFile)
{
    Bytes b;
    b.Long(6);
    // After the count, -1 introduces a new entry and -2 marks a slot that is counted but gives no
    // line.
    b.Long(2).Long(-1).Byte(0).Str("Cy").Long(70).Long(-2); // an entry, then an empty slot
    // A value of 0 or more refers back to an entry already read, numbered in reading order. The
    // relax line therefore shares Cy's object instead of holding a copy.
    b.Long(1).Long(0);                                      // the relax list refers to the first entry
    for (int i = 0; i < 8; ++i)
        b.Long(0);
    PlayerFiles::WriteFile(File(), b.b);
    HighScoreMgr mgr(nullptr);
    ASSERT_TRUE(mgr.DoLoad());
    ASSERT_EQ(mgr.mStoryList.mEntries.size(), 1u) << "an empty slot is no line";
    ASSERT_EQ(mgr.mRelaxList.mEntries.size(), 1u);
    EXPECT_EQ(mgr.mRelaxList.mEntries[0].get(), mgr.mStoryList.mEntries[0].get());
}

TEST_F(HighScoreFileTest, DamagedFilesGiveTheDefaultTables)
{
    Bytes version5;
    version5.Long(5);
    for (int i = 0; i < 10; ++i)
        version5.Long(0);
    Bytes forward; // a reference to an entry not read yet
    // A count of 1, then a reference to entry 3 before any entry exists.
    forward.Long(6).Long(1).Long(3);
    Bytes huge;
    huge.Long(6).Long(0x7FFFFFFF).Long(0x56454354).Long(-1).Byte(0).Str("X").Long(1);
    Bytes noMarker;
    // A count of 60 with almost nothing after it.
    noMarker.Long(6).Long(60).Long(0);
    Bytes cut;
    // The entry breaks off right after its score.
    cut.Long(6).Long(1).Long(-1).Byte(1).Str("Ann").Long(5);
    Bytes version7;
    version7.Long(7).Long(0).Long(0);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* keptAs; // the suffix of the file kept aside; null: none
    };
    const Case cases[] = {
        {"version 5", version5.b, ".damaged"},     {"version 7", version7.b, ".newer"},
        {"reference ahead", forward.b, ".damaged"}, {"count beyond the file", huge.b, ".damaged"},
        {"no marker", noMarker.b, ".damaged"},     {"cut in an entry", cut.b, ".damaged"},
        {"empty", {}, nullptr},
    };
    // In every case Load falls back to the full default tables. Only the empty file is replaced
    // silently.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerFiles::WriteFile(File(), c.bytes);
        HighScoreMgr mgr(nullptr);
        ::testing::internal::CaptureStderr();
        mgr.Load();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Scores(mgr.mStoryList).front(), 50000);
        EXPECT_EQ(mgr.mStoryList.mEntries.size(), 10u);
        EXPECT_EQ(mgr.mRelaxList.mEntries.size(), 10u);
        EXPECT_EQ(mgr.mChallengeLists[0].mEntries.size(), 10u);
        // The old tables are kept aside, not written over by the next save,
        // and said so.
        if (c.keptAs == nullptr) {
            EXPECT_EQ(err, "");
            EXPECT_FALSE(mgr.mSetAside.mHappened) << "an empty file holds no tables to keep";
            continue;
        }
        const std::string kept = File() + c.keptAs;
        // What the player is to be told.
        EXPECT_TRUE(mgr.mSetAside.mHappened);
        EXPECT_EQ(mgr.mSetAside.mNewer, std::string(c.keptAs) == ".newer");
        EXPECT_EQ(mgr.mSetAside.mShownAs, kept);
        EXPECT_FALSE(PlayerFiles::Exists(File()));
        // The bad file is renamed rather than copied: the original path is gone and the kept file
        // holds the exact bytes.
        EXPECT_EQ(PlayerFiles::ReadFile(kept), c.bytes);
        EXPECT_NE(err.find("The hall of fame '" + File() + "'"), std::string::npos) << err;
        EXPECT_NE(err.find("kept as '" + kept + "'; starting with new tables."), std::string::npos) << err;
        mgr.mDirty = true;
        // A forced save writes a new highscores.dat and leaves the kept file untouched.
        EXPECT_TRUE(mgr.SaveIfDirty());
        EXPECT_EQ(PlayerFiles::ReadFile(kept), c.bytes);
        // Removing the kept file frees the plain ".damaged" name for the next case. Otherwise a
        // numbered name would be chosen, as the next test shows.
        std::remove(kept.c_str());
    }
}

TEST_F(HighScoreFileTest, AFileThatCannotBeMovedAsideIsNotWrittenOver)
{
    // Every name the damaged tables could be kept under is taken.
    PlayerFiles::WriteFile(File() + ".damaged", {1});
    // These 99 files cover every name a damaged file could be kept under: ".damaged" and
    // ".damaged-2" to ".damaged-99".
    for (int n = 2; n <= 99; ++n)
        PlayerFiles::WriteFile(File() + ".damaged-" + std::to_string(n), {1});
    // Version 6 followed by a single stray byte, too short to hold a count.
    const std::vector<uint8_t> damaged = {6, 0, 0, 0, 1};
    PlayerFiles::WriteFile(File(), damaged);
    HighScoreMgr mgr(nullptr);
    ::testing::internal::CaptureStderr();
    mgr.Load();
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(mgr.mSetAside.mHappened);
    // With nowhere to move the file, mShownAs names the damaged file itself.
    EXPECT_EQ(mgr.mSetAside.mShownAs, File());
    mgr.mDirty = true;
    // SaveIfDirty refuses to write while the damaged file is still in place, so the damaged bytes
    // survive.
    EXPECT_FALSE(mgr.SaveIfDirty());
    EXPECT_EQ(PlayerFiles::ReadFile(File()), damaged) << "the damaged tables were written over";
}

TEST_F(HighScoreFileTest, FailedWriteKeepsTheOldFile)
{
    HighScoreMgr mgr(nullptr);
    mgr.Load();
    ASSERT_TRUE(mgr.Save());
    const std::vector<uint8_t> before = PlayerFiles::ReadFile(File());
    // A directory named highscores.dat.tmp makes the next save fail.
    ASSERT_EQ(mkdir(Path("highscores.dat.tmp").c_str(), 0700), 0);
    mgr.mStoryList.SubmitScore(99999, -1, -1, false);
    mgr.mDirty = true;
    EXPECT_FALSE(mgr.Save());
    // The failed save leaves the previous highscores.dat byte for byte as it was.
    EXPECT_EQ(PlayerFiles::ReadFile(File()), before);
    // The new score is still waiting: once the folder is writable again, the
    // next save-if-dirty writes it.
    EXPECT_FALSE(mgr.SaveIfDirty());
    ASSERT_EQ(rmdir(Path("highscores.dat.tmp").c_str()), 0);
    // Once the directory is gone, the still-dirty tables are written and the 99999 line can be
    // read back.
    EXPECT_TRUE(mgr.SaveIfDirty());
    HighScoreMgr read(nullptr);
    read.Load();
    EXPECT_EQ(Scores(read.mStoryList).front(), 99999);
}

TEST_F(HighScoreFileTest, KillDuringSavesLeavesOneWholeFile)
{
    HighScoreMgr mgr(nullptr);
    // A long table, so that a save takes a while.
    for (int i = 50000 - 1; i >= 0; --i) {
        SmartPtr<HighScoreInfo> entry(new HighScoreInfo());
        entry->mScore = i;
        entry->mName = "Player " + std::to_string(i);
        mgr.mStoryList.mEntries.push_back(entry);
    }
    ASSERT_TRUE(mgr.Save());
    const std::vector<uint8_t> first = PlayerFiles::ReadFile(File());
    // Changing only the top score gives a second file that differs from the first.
    mgr.mStoryList.mEntries[0]->mScore = -5;
    ASSERT_TRUE(mgr.Save());
    const std::vector<uint8_t> second = PlayerFiles::ReadFile(File());
    ASSERT_NE(first, second);
    for (int round = 0; round < 4; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop. It alternates the top score between the values
            // behind first and second, saving each time until it is killed.
            for (int i = 0;; ++i) {
                mgr.mStoryList.mEntries[0]->mScore = i % 2 == 0 ? 50000 - 1 : -5;
                mgr.Save();
            }
        }
        // Waits 30, 50, 70 and then 90 ms, so each round kills the child at a different point in
        // its saving.
        usleep(30000 + 20000 * round);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::vector<uint8_t> now = PlayerFiles::ReadFile(File());
        // After a kill, the file must equal one of the two complete versions and never a mix or a
        // truncated file.
        EXPECT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
    }
}

TEST_F(HighScoreFileTest, SubmitsFromAProfileAndRenamedPlayers)
{
    MyProfileMgr players(nullptr, &FlipwickProfile::Factory);
    FlipwickProfile* ann = static_cast<FlipwickProfile*>(players.CreateProfile("Ann"));
    HighScoreMgr mgr(nullptr);
    mgr.Load();

    // The story line takes its score from level money (60000) and its level reached from the
    // current max level (30). It tops the 50000 default.
    ann->SetCurMaxLevel(30);
    ann->SetLevelMoney(0, 60000);
    ann->SetLevelService(0, 4.0f);
    EXPECT_TRUE(mgr.SubmitStoryScore(ann));
    EXPECT_TRUE(mgr.mDirty);
    HighScoreInfo* top = mgr.mStoryList.mEntries[0].get();
    EXPECT_EQ(top->mName, "Ann");
    EXPECT_EQ(top->mProfileId, ann->mId);
    EXPECT_EQ(top->mLevel, 0);
    EXPECT_EQ(top->mLevelReached, 30);
    EXPECT_FLOAT_EQ(top->mService, 4.0f);
    EXPECT_FALSE(top->mExpert);

    ann->AddRelaxMoney(0, 9500);
    ann->AddRelaxCustomer(0);
    ann->IncRelaxRound(0, 75);
    EXPECT_TRUE(mgr.SubmitRelaxScore(ann));
    // The 9500 relax score lands just under the 10000 default, at index 1.
    EXPECT_EQ(mgr.mRelaxList.mEntries[1]->mName, "Ann");
    EXPECT_EQ(mgr.mRelaxList.mEntries[1]->mCustomers, 1);
    EXPECT_EQ(mgr.mRelaxList.mEntries[1]->mTime, 75);

    // Levels 0 and 9 have no challenge table, so both submits are refused.
    EXPECT_FALSE(mgr.SubmitChallengeScore(ann, 0, 5000, 3, 10));
    EXPECT_FALSE(mgr.SubmitChallengeScore(ann, 9, 5000, 3, 10));
    EXPECT_TRUE(mgr.SubmitChallengeScore(ann, 2, 5000, 3, 10));
    // Unlike a repeated SubmitScore for one player and level, the lower 4000 still gets a line of
    // its own, at index 1 under the 5000.
    EXPECT_TRUE(mgr.SubmitChallengeScore(ann, 2, 4000, 3, 10)) << "several lines of one player";
    EXPECT_EQ(mgr.mChallengeLists[1].mEntries[1]->mProfileId, ann->mId);
    EXPECT_EQ(mgr.mChallengeLists[1].mEntries[1]->mLevelReached, 3);

    ann->mName = "Annie";
    mgr.mDirty = false;
    // Sync renames every line whose profile id matches a profile and sets mDirty only when a name
    // actually changed.
    mgr.SyncScoresWithProfileMgr(&players);
    EXPECT_TRUE(mgr.mDirty);
    EXPECT_EQ(mgr.mStoryList.mEntries[0]->mName, "Annie");
    EXPECT_EQ(mgr.mRelaxList.mEntries[1]->mName, "Annie");
    EXPECT_EQ(mgr.mChallengeLists[1].mEntries[0]->mName, "Annie");
    EXPECT_EQ(mgr.mChallengeLists[1].mEntries[1]->mName, "Annie");
    EXPECT_NE(mgr.mStoryList.mEntries[1]->mName, "Annie") << "made-up lines keep their names";
    mgr.mDirty = false;
    // The names already match, so this second sync changes nothing and mDirty stays false.
    mgr.SyncScoresWithProfileMgr(&players);
    EXPECT_FALSE(mgr.mDirty);
}

} // namespace
