// The trophies: the 120 built from their table and their string entries
// (texts, thresholds, colours, shapes, flairs, customer kinds, item types),
// the build errors, the check that awards and revokes from a player's
// statistics by game mode, the order of newly won trophies, and the relax
// badges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "game/items/ItemCatalogue.h"
#include "game/rules/TrophyLevelInfo.h"
#include "game/rules/TrophyMgr.h"

using namespace Plix;

namespace {

// Entries of a string table written for a test: every id up to the highest
// one used, those not given being placeholders.
class StringsFile {
public:
    // One table entry. The name becomes the id attribute, attrs is raw attribute text pasted into
    // the tag, and text is the element body.
    struct Entry {
        std::string name;
        std::string attrs;
        std::string text;
    };
    // The map is ordered, so rbegin gives the highest id used, which bounds the file that Write
    // produces.
    std::map<int, Entry> mEntries;

    // Setting an id again replaces its entry, so tests override TrophyStrings defaults this way.
    // An empty name falls back to "S<id>", the form the build's error messages quote.
    void Set(int id, const std::string& text, const std::string& attrs = "", const std::string& name = "")
    {
        mEntries[id] = Entry{name.empty() ? "S" + std::to_string(id) : name, attrs, text};
    }
    std::string Write() const
    {
        // mkstemp fills in the XXXXXX and creates the file. The descriptor is closed at once and
        // the path is reopened for writing. The caller must remove the file, which the fixture's
        // TearDown does.
        char pattern[] = "/tmp/flipwick-strings-XXXXXX";
        int fd = mkstemp(pattern);
        close(fd);
        std::ofstream out(pattern);
        // Every id from 0 to the highest set one is written in order. Gaps get an "S<id>" entry
        // with text "t<id>", so lookups by id find no holes. An empty map writes just one
        // placeholder, for id 0.
        int last = mEntries.empty() ? 0 : mEntries.rbegin()->first;
        for (int id = 0; id <= last; ++id) {
            auto it = mEntries.find(id);
            if (it == mEntries.end())
                out << "<String id=\"S" << id << "\">t" << id << "</String>\n";
            else
                out << "<String id=\"" << it->second.name << "\" " << it->second.attrs << ">" << it->second.text
                    << "</String>\n";
        }
        // The returned path is the name mkstemp filled in.
        return pattern;
    }
};

// A complete, valid set of trophy entries.
StringsFile TrophyStrings()
{
    // Ids 777 through 1064 cover the trophy entries. Each gets a count of 10 unless a later Set
    // changes it.
    StringsFile s;
    for (int id = 777; id <= 1064; ++id)
        s.Set(id, "Trophy text " + std::to_string(id), "count=\"10\"");
    // Kind i gives trophy 16 + block*8 + i. In TrophyMgrTest, trophies 16, 19 and 22 are the
    // Alien, Standard and "all" kinds of block 0.
    const char* kinds[] = {"Alien", "BizChick", "Punk", "Standard", "DogBag", "SoftballPlayer", "all", "Ninja"};
    // Entries sit two ids apart: block 0 is 809 to 823, block 1 is 825 to 839, block 2 is 841 to
    // 855. Kind i gets count 5 + i, so Alien needs 5 and "all" needs 11. The "32 * 0" term adds
    // nothing.
    for (int block = 0; block < 3; ++block)
        for (int i = 0; i < 8; ++i)
            s.Set(809 + 32 * 0 + block * 16 + i * 2, "Serve %s1 customers",
                  std::string("count=\"") + std::to_string(5 + i) + "\" type=\"" + kinds[i] + "\"");
    // Item entries are four ids apart: 857 + block*32 + i*4, from 857 (trophy 40) to 949 (trophy
    // 63). Each needs 3 items in the BottomBun to TopBun range.
    for (int block = 0; block < 3; ++block)
        for (int i = 0; i < 8; ++i)
            s.Set(857 + block * 32 + i * 4, "Items", "count=\"3\" first=\"BottomBun\" last=\"TopBun\"");
    // These are the singular and plural nouns of the all-kinds customer trophy and of the
    // total-customers progress, e.g. "3 customers".
    s.Set(731, "customer");
    s.Set(732, "customers");
    // Per-kind nouns live here. The tests expect Alien to take 775/776 and Standard to take 735.
    for (int id = 735; id <= 776; ++id)
        s.Set(id, "noun" + std::to_string(id));
    // These are the medal names shown in challenge progress, e.g. "best: silver", or "best: no
    // medal" when nothing is won.
    s.Set(609, "no medal");
    s.Set(610, "bronze");
    s.Set(611, "silver");
    s.Set(612, "gold");
    s.Set(615, "best: %s1");
    s.Set(616, "relax: %s1");
    // Progress formats: "%s1 of 15" gives "14 of 15" and "%s1 %s2 served" gives "5 noun776
    // served".
    s.Set(720, "%s1 below");
    s.Set(721, "%s1 of 15");
    s.Set(722, "%s1 %s2 served");
    s.Set(723, "%s1");
    s.Set(724, "%s1 %s2");
    s.Set(725, "%s1");
    s.Set(726, "%s1 %s2");
    s.Set(727, "%s1 %s2");
    s.Set(728, "%s1");
    // The money formats give e.g. "money $0" and "expert money $5,000".
    s.Set(729, "money %s1");
    s.Set(730, "expert money %s1");
    s.Set(733, "level");
    s.Set(734, "levels");
    // Entries 6 and 7 format money and entry 10 is the thousands separator: 12345 becomes "12,345"
    // and 5000 becomes "$5,000".
    s.Set(6, "$%s");
    s.Set(7, "-$%s");
    s.Set(10, ",");
    return s;
}

// Medals: 300 gold, 200 silver, 100 bronze; challenge levels from 120,
// relax levels from 128.
class FakeLevels : public TrophyLevelInfo {
public:
    // Stage 12 starts at level 120 and stage 13 at level 128; any other stage gives -1.
    int GetStageFirstLevel(int stage) override { return stage == 12 ? 120 : stage == 13 ? 128 : -1; }
    // Only levels 120 to 135 award medals. For example, a score of 250 passes 200 but not 300,
    // giving 1 (silver).
    int GetMedalForScore(int level, int score) override
    {
        if (level < 120 || level >= 136)
            return -1;
        return score >= 300 ? 2 : score >= 200 ? 1 : score >= 100 ? 0 : -1;
    }
};

class TrophyMgrTest : public ::testing::Test {
protected:
    FakeLevels levels;
    // The manager gets no first dependency and the fake level rules above.
    TrophyMgr mgr{nullptr, &levels};
    std::vector<std::string> mFiles;

    static void SetUpTestSuite() { CommonInit(); }
    // Each scratch table is removed and the localizer cleared, so the next test starts from its
    // own loaded strings.
    void TearDown() override
    {
        for (auto& f : mFiles)
            std::remove(f.c_str());
        gLocalizer.Clear();
    }
    // The ASSERT returns only from this helper, not from the calling test. A failed load still
    // lets the test go on to InitTrophies.
    void Load(const StringsFile& s)
    {
        mFiles.push_back(s.Write());
        std::string error;
        ASSERT_TRUE(StrTryLoadData(mFiles.back(), &error)) << error;
    }
};

TEST_F(TrophyMgrTest, BuildsTheTableFromTheStrings)
{
    StringsFile s = TrophyStrings();
    s.Set(777, "Serve %s1 customers", "count=\"12345\"");
    s.Set(778, "Served %s1 in all", "count=\"7\"");
    // Colour 4 and trophy shape 8 lie outside the accepted values and fall back to the defaults
    // the assertions below expect.
    s.Set(779, "Plain name", "count=\"5000\" color=\"4\" trophy=\"8\"");
    s.Set(780, "Plain description");
    s.Set(781, "No comma %s1",
          "count=\"5000\" comma=\"0\" color=\"3\" trophy=\"7\" flair=\"laurel, CROWN,ThreeStars\"");
    s.Set(793, "Perfect", "color=\"0\" flair=\"Ribbon,,Crown\"");
    Load(s);
    ASSERT_TRUE(mgr.InitTrophies()) << mgr.errorText;
    // A complete table gives 120 trophies and 20 relax badges.
    ASSERT_EQ(mgr.GetNumTrophies(), 120);
    EXPECT_EQ(mgr.relaxBadges.size(), 20u);

    struct Row {
        int id, nameStrId;
        TrophyCat category;
        int mode, priority, storyIndex, param, shape;
        TrophyColor color;
    };
    // The id is the trophy index and nameStrId its entry. Ids step by two, except item trophies 40
    // to 63, which step by four.
    const Row rows[] = {
        {0, 777, TROPHY_CAT_TOTAL_CUSTOMERS, -1, 0, 0, 0, 3, TROPHY_BRONZE},
        {7, 791, TROPHY_CAT_TOTAL_CUSTOMERS, -1, 0, 0, 7, 3, TROPHY_GOLD},
        {8, 793, TROPHY_CAT_PERFECT_LEVELS, 0, 0, 0, 0, 5, TROPHY_BRONZE},
        {9, 795, TROPHY_CAT_STORY_MONEY, 0, 0, 0, 0, 2, TROPHY_BRONZE},
        {15, 807, TROPHY_CAT_GAME_COMPLETED, 0, 100, 0, 0, 1, TROPHY_GOLD},
        {40, 857, TROPHY_CAT_ITEMS_SERVED, -1, 0, 0, 0, 2, TROPHY_BRONZE},
        {41, 861, TROPHY_CAT_ITEMS_SERVED, -1, 0, 0, 1, 3, TROPHY_BRONZE},
        {63, 949, TROPHY_CAT_ITEMS_SERVED, -1, 0, 0, 7, 5, TROPHY_GOLD},
        {64, 953, TROPHY_CAT_EXPERT_RESTAURANT, 0, 10, 0, 0, 5, TROPHY_BRONZE},
        {79, 983, TROPHY_CAT_SERVICE_RESTAURANT, 0, 20, 0, 7, 4, TROPHY_GOLD},
        {80, 985, TROPHY_CAT_CHALLENGE_MEDAL, 1, 30, 0, 0, 3, TROPHY_SILVER},
        {95, 1015, TROPHY_CAT_CHALLENGE_MEDAL, 1, 30, 0, 7, 5, TROPHY_GOLD},
        {96, 1017, TROPHY_CAT_PERFECT_LEVELS, 0, 0, 1, 0, 5, TROPHY_GOLD},
        {103, 1031, TROPHY_CAT_GAME_COMPLETED, 0, 100, 1, 0, 1, TROPHY_GOLD},
        {104, 1033, TROPHY_CAT_EXPERT_RESTAURANT, 0, 10, 1, 0, 5, TROPHY_SILVER},
        {119, 1063, TROPHY_CAT_SERVICE_RESTAURANT, 0, 20, 1, 7, 4, TROPHY_GOLD},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("trophy " + std::to_string(r.id));
        TrophyInfo* t = mgr.GetTrophyByIndex(r.id, false);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->id, r.id);
        EXPECT_EQ(t->nameStrId, r.nameStrId);
        EXPECT_EQ(t->category, r.category);
        EXPECT_EQ(t->mode, r.mode);
        EXPECT_EQ(t->priority, r.priority);
        EXPECT_EQ(t->storyIndex, r.storyIndex);
        EXPECT_EQ(t->param, r.param);
        EXPECT_EQ(t->shape, r.shape);
        EXPECT_EQ(t->color, r.color);
    }
    // Indices outside 0 to 119 give null rather than failing.
    EXPECT_EQ(mgr.GetTrophyByIndex(120, false), nullptr);
    EXPECT_EQ(mgr.GetTrophyByIndex(-1, false), nullptr);

    // Texts: "%s" in either entry substitutes the threshold into both.
    TrophyInfo* t0 = mgr.GetTrophyByIndex(0, false);
    // The name's "%s1" takes the count formatted with the thousands separator. The description
    // takes the same count under its own, default comma setting.
    EXPECT_EQ(t0->count, 12345);
    EXPECT_EQ(t0->name, "Serve 12,345 customers");
    EXPECT_EQ(t0->description, "Served 12,345 in all") << "the description's own comma setting, this entry's count";
    TrophyInfo* t1 = mgr.GetTrophyByIndex(1, false);
    EXPECT_EQ(t1->name, "Plain name");
    EXPECT_EQ(t1->description, "Plain description");
    EXPECT_EQ(t1->color, TROPHY_BRONZE) << "colour 4 is no colour";
    EXPECT_EQ(t1->shape, 3) << "shape 8 is no shape";
    TrophyInfo* t2 = mgr.GetTrophyByIndex(2, false);
    EXPECT_EQ(t2->name, "No comma 5000");
    EXPECT_EQ(t2->color, TROPHY_BRONZE + 0) << "color 3 is bronze";
    EXPECT_EQ(t2->shape, 7);
    // Flair names are matched regardless of case and spaces around commas: laurel is 1, CROWN is
    // 512, ThreeStars is 1024.
    EXPECT_EQ(t2->flair, 1 | 512 | 1024);
    TrophyInfo* t8 = mgr.GetTrophyByIndex(8, false);
    EXPECT_EQ(t8->color, TROPHY_BRONZE) << "color 0 is no colour";
    // "Ribbon,,Crown" stops at the empty name, so only Ribbon's 128 is set and Crown is never
    // read.
    EXPECT_EQ(t8->flair, 128) << "an empty name ends the list";
    EXPECT_EQ(mgr.GetTrophyByIndex(3, false)->count, 10);
    // Entry 985 keeps the count of 10 given by TrophyStrings, which wins over the medal block's
    // own count.
    EXPECT_EQ(mgr.GetTrophyByIndex(80, false)->count, 10) << "the entry's count wins over the block's";

    // Customer-service trophies: kind, colour and nouns by kind.
    TrophyInfo* alien = mgr.GetTrophyByIndex(16, false);
    // The kind maps to a param: Alien 311, Standard 320, and "all" -1000, which takes the generic
    // customer nouns.
    EXPECT_EQ(alien->param, 311);
    EXPECT_EQ(alien->color, TROPHY_GOLD);
    EXPECT_EQ(alien->nounOne, "noun775");
    EXPECT_EQ(alien->nounMany, "noun776");
    EXPECT_EQ(alien->count, 5);
    EXPECT_EQ(alien->name, "Serve 5 customers");
    TrophyInfo* standard = mgr.GetTrophyByIndex(19, false);
    EXPECT_EQ(standard->param, 320);
    EXPECT_EQ(standard->color, TROPHY_BRONZE);
    EXPECT_EQ(standard->nounOne, "noun735");
    TrophyInfo* all = mgr.GetTrophyByIndex(22, false);
    EXPECT_EQ(all->param, -1000);
    EXPECT_EQ(all->color, TROPHY_GOLD) << "the block's colour for all kinds";
    EXPECT_EQ(all->nounOne, "customer");
    EXPECT_EQ(all->nounMany, "customers");

    // Item trophies: two more ids each, the types from the names.
    TrophyInfo* items = mgr.GetTrophyByIndex(40, false);
    // The types come from the names. first2 and last2, absent here, stay IT_None.
    EXPECT_EQ(items->firstType, GetItemTypeByName("BottomBun"));
    EXPECT_EQ(items->lastType, GetItemTypeByName("TopBun"));
    EXPECT_EQ(items->firstType2, IT_None);
    EXPECT_EQ(items->lastType2, IT_None);
}

// Each case breaks one entry in an otherwise valid table. builtBefore is that entry's trophy
// index, e.g. 811 is trophy 17 and 779 is trophy 1. The error names the entry's id attribute.
TEST_F(TrophyMgrTest, BadEntriesStopTheBuildWithAMessage)
{
    struct Case {
        int id;
        std::string attrs;
        std::string message;
        int builtBefore;
    };
    const Case cases[] = {
        {809, "count=\"1\"", "TrophyMgr: S809 - Missing Type", 16},
        {811, "type=\"Wizard\"", "TrophyMgr: S811 - Invalid Customer Type", 17},
        {857, "count=\"1\"", "TrophyMgr: S857 - Missing first type", 40},
        {861, "first=\"Cheese\" last2=\"Sprocket\"", "TrophyMgr: S861 - Invalid Type: Sprocket", 41},
        {779, "flair=\"Laurel,Sparkles\"", "TrophyMgr: S779 - Unknown flair: Sparkles", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        StringsFile s = TrophyStrings();
        s.Set(c.id, "Broken", c.attrs);
        Load(s);
        // The same manager is rebuilt for each case. The expected count equal to builtBefore shows
        // each build starts from an empty list.
        EXPECT_FALSE(mgr.InitTrophies());
        EXPECT_EQ(mgr.errorText, c.message);
        EXPECT_EQ(mgr.GetNumTrophies(), c.builtBefore) << "the trophies before it stay";
    }
}

TEST_F(TrophyMgrTest, ChecksAwardAndRevokeFromTheStatistics)
{
    StringsFile s = TrophyStrings();
    s.Set(777, "Customers", "count=\"3\"");
    s.Set(857, "Buns", "count=\"3\" first=\"BottomBun\" first2=\"Cheese\"");
    s.Set(795, "Money", "count=\"1000\"");
    s.Set(1019, "Expert money", "count=\"1000\"");
    // Medal trophies without a count take their block's: silver, then gold.
    for (int id = 985; id <= 1015; id += 2)
        s.Set(id, "Medal");
    Load(s);
    ASSERT_TRUE(mgr.InitTrophies());
    FlipwickProfile p;

    // Nothing yet: nothing awarded, and a check of all modes awards silently.
    mgr.CheckTrophies(&p, -1, false);
    EXPECT_EQ(mgr.GetNumTrophiesCompleted(), 0);
    p.IncTotalCustomersServed(1);
    p.IncTotalCustomersServed(1);
    p.IncTotalCustomersServed(1);
    mgr.CheckTrophies(&p, -1, false);
    EXPECT_TRUE(p.HasTrophy(0));
    EXPECT_TRUE(mgr.trophies[0]->completed);
    EXPECT_TRUE(mgr.newTrophies.empty());
    // The progress pairs the count with the plural noun of entry 732. progress2 holds just the
    // number.
    EXPECT_EQ(mgr.trophies[0]->progress, "3 customers");
    EXPECT_EQ(mgr.trophies[0]->progress2, "3");

    // Items of two ranges summed: one range without a last type is its first.
    p.IncItemsServedType(GetItemTypeByName("BottomBun"));
    // Entry 857 sets first types only, so each range is one type. BottomBun and Cheese count,
    // giving 2 of the needed 3.
    p.IncItemsServedType(GetItemTypeByName("TopBun")); // outside both ranges
    p.IncItemsServedType(GetItemTypeByName("Cheese"));
    mgr.CheckTrophies(&p, -1, false);
    EXPECT_FALSE(p.HasTrophy(40));
    EXPECT_EQ(mgr.trophies[40]->progress, "2 Trophy text 860") << "the plural noun is the entry after the description";
    p.IncItemsServedType(GetItemTypeByName("Cheese"));
    // Mode 0 is a single-mode check, and its newly won trophy is reported in newTrophies.
    mgr.CheckTrophies(&p, 0, false);
    EXPECT_TRUE(p.HasTrophy(40));
    ASSERT_EQ(mgr.newTrophies.size(), 1u) << "a check of a mode reports what it awarded";
    EXPECT_EQ(mgr.newTrophies[0]->id, 40);

    // A rule that fails after it held: revoked by the same check.
    p.mItemsServed[GetItemTypeByName("Cheese")] = 0;
    mgr.CheckTrophies(&p, -1, false);
    EXPECT_FALSE(p.HasTrophy(40));
    EXPECT_FALSE(mgr.trophies[40]->completed);

    // Story money by story record: mode 0 tests only the current story's.
    p.mStories[1].mMaxMoneyTotal = 5000;
    mgr.CheckTrophies(&p, 0, false);
    EXPECT_FALSE(p.HasTrophy(97)) << "the expert story is not the current one";
    p.mStoryIndex = 1;
    mgr.CheckTrophies(&p, 0, false);
    EXPECT_TRUE(p.HasTrophy(97));
    EXPECT_EQ(mgr.trophies[97]->progress, "expert money $5,000");
    EXPECT_EQ(p.mStoryIndex, 1) << "the story index is restored";
    p.mStoryIndex = 0;
    mgr.CheckTrophies(&p, -1, false);
    EXPECT_TRUE(p.HasTrophy(97)) << "mode -1 tests every story";
    EXPECT_FALSE(p.HasTrophy(9));
    // Story 0 still has no money, so trophy 9 stays unwon with progress "money $0".
    EXPECT_EQ(mgr.trophies[9]->progress, "money $0");

    // Challenge medals: mode 1 leaves adventure trophies alone.
    p.CheckChallengeScore(1, 250); // silver on challenge level 1
    // Story 0's money would now satisfy trophy 9, but the mode 1 check that follows does not test
    // it.
    p.mStories[0].mMaxMoneyTotal = 5000;
    mgr.CheckTrophies(&p, 1, false);
    EXPECT_TRUE(p.HasTrophy(80)) << "silver reaches count 1";
    EXPECT_FALSE(p.HasTrophy(88)) << "gold needs count 2";
    EXPECT_FALSE(p.HasTrophy(9)) << "an adventure trophy is not tested in challenge mode";
    EXPECT_EQ(mgr.trophies[80]->progress, "best: silver");
    EXPECT_EQ(mgr.trophies[81]->progress, "best: no medal");

    // A game completed in the main story.
    p.SetCurMaxLevel(120);
    mgr.CheckTrophies(&p, 0, false);
    EXPECT_TRUE(p.HasTrophy(15));
    EXPECT_FALSE(p.HasTrophy(103));

    // The sample flag shows trophies 42 and 43 and tests nothing.
    FlipwickProfile fresh;
    mgr.CheckTrophies(&fresh, 0, true);
    ASSERT_EQ(mgr.newTrophies.size(), 2u);
    EXPECT_EQ(mgr.newTrophies[0]->id, 42);
    EXPECT_FALSE(fresh.HasTrophy(42));
    // A null profile leaves newTrophies as the sample check left it.
    mgr.CheckTrophies(nullptr, 0, false);
    EXPECT_EQ(mgr.newTrophies.size(), 2u) << "no profile, no check";
}

TEST_F(TrophyMgrTest, RestaurantAndServiceRules)
{
    Load(TrophyStrings());
    ASSERT_TRUE(mgr.InitTrophies());
    FlipwickProfile p;
    // Levels 15 to 29 are the fifteen levels of restaurant 1. All are expert, all but level 29 get
    // service 5.0, and level 29 gets 4.9.
    for (int level = 15; level < 30; ++level) {
        p.SetGotExpert(level);
        p.SetLevelService(level, level == 29 ? 4.9f : 5.0f);
    }
    mgr.CheckTrophies(&p, -1, false);
    EXPECT_TRUE(p.HasTrophy(65)) << "expert on all of restaurant 1";
    EXPECT_FALSE(p.HasTrophy(64));
    EXPECT_FALSE(p.HasTrophy(73)) << "one level below top service";
    EXPECT_EQ(mgr.trophies[73]->progress, "14 of 15");
    EXPECT_TRUE(p.HasTrophy(8)) << "14 perfect levels pass a count of 10";
    EXPECT_EQ(mgr.trophies[8]->progress, "14 levels");
    EXPECT_FALSE(p.HasTrophy(96)) << "the expert story has none";

    // Customer service: five-star services of a kind, challenge ones included.
    for (int i = 0; i < 4; ++i)
        p.IncCustomerService(0, 5);
    p.IncChallengeService5Star(0);
    mgr.CheckTrophies(&p, -1, false);
    EXPECT_TRUE(p.HasTrophy(16)) << "5 five-star aliens";
    EXPECT_EQ(mgr.trophies[16]->progress, "5 noun776 served");
    EXPECT_FALSE(p.HasTrophy(22)) << "all kinds need 11";
}

TEST_F(TrophyMgrTest, NewTrophiesAreOrdered)
{
    Load(TrophyStrings());
    ASSERT_TRUE(mgr.InitTrophies());
    // Hand-made trophies replace the list. Only id, category and priority are set, so only these
    // can affect the sort.
    auto make = [](int id, TrophyCat category, int priority) {
        SmartPtr<TrophyInfo> t(new TrophyInfo());
        t->id = id;
        t->category = category;
        t->priority = priority;
        return t;
    };
    mgr.newTrophies = {make(1, TROPHY_CAT_TOTAL_CUSTOMERS, 0),      make(2, TROPHY_CAT_ALL_MEDALS, 0),
                       make(3, TROPHY_CAT_ALL_MEDALS, 0),           make(4, TROPHY_CAT_SERVICE_RESTAURANT, 20),
                       make(5, TROPHY_CAT_EXPERT_RESTAURANT, 10),   make(6, TROPHY_CAT_GAME_COMPLETED, 100),
                       make(7, TROPHY_CAT_ALL_CHALLENGE_MEDALS, 0), make(8, TROPHY_CAT_ALL_CHALLENGE_MEDALS, 0)};
    mgr.SortNewTrophies();
    std::vector<int> order;
    for (auto& t : mgr.newTrophies)
        order.push_back(t->id);
    // The game-completed trophy (priority 100) comes first and the service one (priority 20)
    // second. The rest follows the order this sequence fixes.
    EXPECT_EQ(order, std::vector<int>({6, 4, 1, 2, 7, 5, 3, 8}));
}

TEST_F(TrophyMgrTest, RelaxBadges)
{
    Load(TrophyStrings());
    ASSERT_TRUE(mgr.InitTrophies());
    ASSERT_EQ(mgr.relaxBadges.size(), 20u);
    // Each badge's prevScore is the threshold before it and nextScore the one after. Both are 0 at
    // the ends.
    const int thresholds[] = {0,     500,    1000,   2500,   5000,   7500,   10000,  15000,  30000,   50000,
                              75000, 100000, 150000, 200000, 275000, 375000, 500000, 750000, 1000000, 10000000};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(mgr.relaxBadges[i]->score, thresholds[i]);
        EXPECT_EQ(mgr.relaxBadges[i]->prevScore, i > 0 ? thresholds[i - 1] : 0);
        EXPECT_EQ(mgr.relaxBadges[i]->nextScore, i < 19 ? thresholds[i + 1] : 0);
    }
    struct Case {
        int score;
        int badge; // -1: none
        TrophyColor color;
        int next, lower;
    };
    // A score picks the highest badge whose threshold it reaches. For example, 1200 gets badge 2
    // (1000), next 2500, and lower 500, the previous threshold. Below 0 there is no badge, and
    // past the last threshold next is 0.
    const Case cases[] = {
        {-1, -1, TROPHY_COLOR_UNSET, 0, 0},
        {500, 1, TROPHY_SILVER, 1000, 0},
        {999, 1, TROPHY_SILVER, 1000, 0},
        {1000, 2, TROPHY_GOLD, 2500, 500},
        {1200, 2, TROPHY_GOLD, 2500, 500},
        {2500, 3, TROPHY_SILVER, 5000, 1000},
        {9999999, 18, TROPHY_GOLD, 10000000, 750000},
        {20000000, 19, TROPHY_GOLD, 0, 1000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        RelaxBadgeInfo* badge = mgr.GetRelaxBadge(c.score);
        if (c.badge < 0) {
            EXPECT_EQ(badge, nullptr);
        } else {
            ASSERT_NE(badge, nullptr);
            EXPECT_EQ(badge, mgr.relaxBadges[c.badge].get());
            EXPECT_EQ(badge->color, c.color);
            EXPECT_NE(badge->image, nullptr);
        }
        // -5 is a marker, so the check shows lower is written for every case, including 0 for no
        // badge. A null pointer is accepted in place of lower.
        int lower = -5;
        EXPECT_EQ(mgr.GetNextRelaxBadgeScore(c.score, &lower), c.next);
        EXPECT_EQ(lower, c.lower);
        EXPECT_EQ(mgr.GetNextRelaxBadgeScore(c.score, nullptr), c.next);
    }
    // Deleting the images also empties relaxBadges, so any later lookup gives null.
    mgr.DeleteTrophyImages();
    EXPECT_TRUE(mgr.relaxBadges.empty());
    EXPECT_EQ(mgr.GetRelaxBadge(5000), nullptr);
}

TEST_F(TrophyMgrTest, PagesAndCompletion)
{
    // An empty manager has one page and counts as all complete. The full table of 120 gives 15
    // pages.
    EXPECT_EQ(mgr.GetNumPages(), 1);
    EXPECT_TRUE(mgr.AllComplete());
    Load(TrophyStrings());
    ASSERT_TRUE(mgr.InitTrophies());
    EXPECT_EQ(mgr.GetNumPages(), 15);
    EXPECT_FALSE(mgr.AllComplete());
}

} // namespace
