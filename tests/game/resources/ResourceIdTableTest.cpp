// The resource id tables against the list of ids game code relies on and
// against the game's own manifest as the framework's resource manager reads
// it: names, kinds, groups and order of every id, the group runs, the binding
// orders, and the runs of like resources that code reaches by computation.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "game/resources/ResourceCatalog.h"
#include "game/resources/Resources.h"
#include "ExpectedResourceIds.h"
#include "ResourceIdTestKit.h"

using namespace Plix;
using namespace ResourceIdTestKit;

namespace {

// Derives the kind from the name's prefix alone: "IMAGE_" and "FONT_" are tested at position 0,
// and any other name counts as a sound. A misspelt prefix therefore shows up as a kind mismatch
// against the table, not as an error here.
ResourceKind KindOfName(const std::string& name)
{
    // rfind from position 0 can only match at the very start, so this works as a starts-with test;
    // "FONT_TITLE" fails this check and passes the next one.
    if (name.rfind("IMAGE_", 0) == 0)
        return ResourceKind::Image;
    if (name.rfind("FONT_", 0) == 0)
        return ResourceKind::Font;
    return ResourceKind::Sound;
}

// Turns a manifest record's type into the table's kind so the two can be compared; the sound case
// breaks out to the shared return, which also catches any type value the switch does not list.
ResourceKind KindOfRecord(const ResourceManager::BaseRes* res)
{
    switch (res->mType) {
    case ResType_Image: return ResourceKind::Image;
    case ResType_Font: return ResourceKind::Font;
    case ResType_Sound: break;
    }
    return ResourceKind::Sound;
}

TEST(ResourceIdTable, EveryIdHasTheExpectedNameKindAndGroup)
{
    // Compile-time check that the expected list is exactly as long as the id table, so the loop
    // below cannot run past the end of either array.
    static_assert(sizeof(ExpectedResourceIds::kIds) / sizeof(ExpectedResourceIds::kIds[0]) == kNumResources,
                  "one expected name per id");
    int images = 0, fonts = 0, sounds = 0;
    for (int id = 0; id < kNumResources; ++id) {
        const ExpectedResourceIds::Id& expected = ExpectedResourceIds::kIds[id];
        // Labels every failure in this pass with its id, so a mismatch deep in the table can be
        // found.
        SCOPED_TRACE("id " + std::to_string(id));
        EXPECT_STREQ(expected.mName, GetStringIdById(id));
        // The table's kind must agree with the kind the expected name's prefix implies.
        EXPECT_EQ(KindOfName(expected.mName), gResourceEntries[id].mKind);
        // The entry's group is an index into gResourceGroups; its name is compared with the
        // expected group name.
        EXPECT_STREQ(expected.mGroup, gResourceGroups[gResourceEntries[id].mGroup].mName);
        switch (gResourceEntries[id].mKind) {
        case ResourceKind::Image: ++images; break;
        case ResourceKind::Font: ++fonts; break;
        case ResourceKind::Sound: ++sounds; break;
        }
    }
    // The three totals add up to 819 + 16 + 82 = 917, which is one more than 916, the last id of
    // the final group below.
    EXPECT_EQ(819, images);
    EXPECT_EQ(16, fonts);
    EXPECT_EQ(82, sounds);
}

TEST(ResourceIdTable, GroupsRunInOrderWithTheirCountsAndEnds)
{
    // mFirst and mLast are inclusive ids; the three counts say how many of each kind the group
    // holds.
    struct Row {
        const char* mName;
        int mFirst, mLast, mImages, mFonts, mSounds;
        const char* mFirstName; // in id order
        const char* mLastName;
    };
    // Rows are in group index order, and each group starts one past the previous one's last id:
    // Init covers 0..12 (13 ids = 9 + 2 + 2), then LoadingScreen starts at 13. Together the rows
    // tile ids 0..916 with no gap.
    const Row kRows[] = {
        {"Init", 0, 12, 9, 2, 2, "FONT_TITLE_NOOUTLINE", "SOUND_RIGHTCLICK_COMPLETE"},
        {"LoadingScreen", 13, 16, 3, 0, 1, "IMAGE_LOADING_ZEPTU_ZEPTU", "SOUND_ZEPTU_BOING"},
        {"LoadingThread", 17, 751, 643, 13, 79, "FONT_MEDIUM", "IMAGE_FLOATMID_COLA_SM"},
        {"Help", 752, 761, 10, 0, 0, "IMAGE_HELP_PAGE1", "IMAGE_HELP_PAGE10"},
        {"Mode", 762, 772, 11, 0, 0, "IMAGE_MODE_BACKGROUND", "IMAGE_MODE_RELAX_PANEL"},
        {"Fame", 773, 794, 22, 0, 0, "IMAGE_FAME_BACKGROUND", "IMAGE_FAME_GOLD"},
        {"Story", 795, 801, 7, 0, 0, "IMAGE_STORY_SPEECHBUBBLE", "IMAGE_STORY_CLOCK_MINUTE"},
        {"StoryEnd", 802, 812, 11, 0, 0, "IMAGE_STORYEND_BACKGROUND", "IMAGE_STORYEND_CREDIT_ALIENS_2"},
        {"Trophy", 813, 840, 28, 0, 0, "IMAGE_TROPHY_TROPHY1", "IMAGE_TROPHY_THREESTARS"},
        {"Map", 841, 905, 65, 0, 0, "IMAGE_MAP_BACKGROUND_TOP", "IMAGE_MAP_DIALOG"},
        {"LSBack", 906, 911, 6, 0, 0, "IMAGE_LS_BACKGROUND1A", "IMAGE_LS_BACKGROUND3B"},
        {"Localization", 912, 916, 4, 1, 0, "FONT_LABEL_SMALL", "IMAGE_RIBBON_STAR"},
    };
    // An ASSERT, not an EXPECT, because kRows is indexed by g below and holds exactly 12 rows.
    ASSERT_EQ(12, kNumResourceGroups);
    for (int g = 0; g < kNumResourceGroups; ++g) {
        const Row& row = kRows[g];
        const ResourceGroup& group = gResourceGroups[g];
        SCOPED_TRACE(row.mName);
        EXPECT_STREQ(row.mName, group.mName);
        EXPECT_EQ(row.mFirst, group.mFirstId);
        // The inclusive range gives the count; for Init that is 12 - 0 + 1 = 13.
        EXPECT_EQ(row.mLast - row.mFirst + 1, group.mCount);
        EXPECT_STREQ(row.mFirstName, GetStringIdById(row.mFirst));
        EXPECT_STREQ(row.mLastName, GetStringIdById(row.mLast));
        int images = 0, fonts = 0, sounds = 0;
        // Walks only the group's own span and requires every entry there to point back to g. That
        // proves groups are contiguous and never overlap.
        for (int id = group.mFirstId; id < group.mFirstId + group.mCount; ++id) {
            EXPECT_EQ(g, gResourceEntries[id].mGroup) << "id " << id;
            // A bool adds 0 or 1, so each id counts toward exactly one kind.
            images += gResourceEntries[id].mKind == ResourceKind::Image;
            fonts += gResourceEntries[id].mKind == ResourceKind::Font;
            sounds += gResourceEntries[id].mKind == ResourceKind::Sound;
        }
        EXPECT_EQ(row.mImages, images);
        EXPECT_EQ(row.mFonts, fonts);
        EXPECT_EQ(row.mSounds, sounds);
    }
}

TEST(ResourceIdTable, BindingOrderIsByteWiseNameOrderOfTheGroup)
{
    // The first and last names in the group's binding order, not its id order.
    struct Row {
        const char* mFirst;
        const char* mLast;
    };
    // Indexed by group number in gResourceGroups order; its 12 rows match the group count that the
    // previous test asserts.
    const Row kEnds[] = {
        {"FONT_TITLE", "SOUND_RIGHTCLICK_COMPLETE"},
        {"IMAGE_LOADING_ZEPTU_GAMES", "SOUND_ZEPTU_BOING"},
        {"FONT_LABEL", "SOUND_ZAPPY5"},
        {"IMAGE_HELP_PAGE1", "IMAGE_HELP_PAGE9"},
        {"IMAGE_MODE_BACKGROUND", "IMAGE_MODE_SERVED_ICON_BIG"},
        {"IMAGE_FAME_BACKGROUND", "IMAGE_FAME_TROPHY_STARBURST"},
        {"IMAGE_STORY_CLOCK_HOUR", "IMAGE_STORY_SPEECHBUBBLE_POINTER_UP"},
        {"IMAGE_STORYEND_ALIEN_CENTER_EYES", "IMAGE_STORYEND_SPACE"},
        {"IMAGE_TROPHY_BADGE1", "IMAGE_TROPHY_TROPHY7"},
        {"IMAGE_MAP_BACKGROUND_BOTTOM", "IMAGE_MAP_WAVE2"},
        {"IMAGE_LS_BACKGROUND1A", "IMAGE_LS_BACKGROUND3B"},
        {"FONT_LABEL_SMALL", "IMAGE_RIBBON_STAR"},
    };
    for (int g = 0; g < kNumResourceGroups; ++g) {
        const ResourceGroup& group = gResourceGroups[g];
        SCOPED_TRACE(group.mName);
        // One flag per id of the group, indexed by offset from mFirstId. With the range checks and
        // exactly mCount entries, finding no id twice proves the binding order is a permutation of
        // the group's ids.
        std::vector<bool> seen(group.mCount, false);
        for (int i = 0; i < group.mCount; ++i) {
            const int id = group.mBindingOrder[i];
            // These are ASSERTs because an id out of range would index seen out of bounds.
            ASSERT_GE(id, group.mFirstId);
            ASSERT_LT(id, group.mFirstId + group.mCount);
            EXPECT_FALSE(seen[id - group.mFirstId]) << "id " << id << " bound twice";
            seen[id - group.mFirstId] = true;
            if (i > 0) {
                // strcmp must be strictly negative, so order is by raw bytes (uppercase before
                // lowercase, digit by digit) and two equal names fail.
                EXPECT_LT(std::strcmp(GetStringIdById(group.mBindingOrder[i - 1]), GetStringIdById(id)), 0);
            }
        }
        EXPECT_STREQ(kEnds[g].mFirst, GetStringIdById(group.mBindingOrder[0]));
        EXPECT_STREQ(kEnds[g].mLast, GetStringIdById(group.mBindingOrder[group.mCount - 1]));
    }
    // Name order is not id order.
    const ResourceGroup& help = gResourceGroups[3];
    // In byte order "IMAGE_HELP_PAGE10" comes right after "IMAGE_HELP_PAGE1", since '0' is
    // compared where "PAGE1" ends. In id order it is the group's last id, 761.
    EXPECT_STREQ("IMAGE_HELP_PAGE10", GetStringIdById(help.mBindingOrder[1]));
    EXPECT_STREQ("IMAGE_HELP_PAGE2", GetStringIdById(help.mBindingOrder[2]));
}

// A manager that notes the groups in the order the manifest opens them.
class GroupOrderManager : public ResourceManager {
public:
    using ResourceManager::ResourceManager;
    // Group names, one per ParseResources call, in call order.
    std::vector<std::string> mGroupsOpened;
    // Records the current group before parsing it; the test expects exactly one call per manifest
    // group.
    bool ParseResources() override
    {
        mGroupsOpened.push_back(mCurResGroup);
        return ResourceManager::ParseResources();
    }
};

TEST(ResourceIdTable, TablesMirrorTheGameManifest)
{
    // Services that create nothing are enough, because this test only parses the manifest.
    NoServices services;
    GroupOrderManager manager(nullptr, &services);
    {
        // The manifest path is relative and is read while the guard makes the game's resource
        // folder the working folder; the old folder comes back at the closing brace.
        WorkingDirGuard dir(GameResourceDir());
        ASSERT_TRUE(manager.ParseResourcesFile("properties/resources.xml")) << manager.GetErrorText();
    }
    // The cast keeps the comparison between unsigned sizes.
    ASSERT_EQ(static_cast<size_t>(kNumResourceGroups), manager.mGroupsOpened.size());
    for (int g = 0; g < kNumResourceGroups; ++g)
        EXPECT_EQ(gResourceGroups[g].mName, manager.mGroupsOpened[g]);
    // The records of all three kinds together must number exactly as many as the ids.
    EXPECT_EQ(static_cast<size_t>(kNumResources),
              manager.mImageMap.size() + manager.mFontMap.size() + manager.mSoundMap.size());
    EXPECT_EQ(static_cast<size_t>(kNumResourceGroups), manager.mResGroupMap.size());

    for (const ResourceGroup& group : gResourceGroups) {
        SCOPED_TRACE(group.mName);
        const ResourceManager::ResList& records = manager.mResGroupMap[group.mName];
        ASSERT_EQ(static_cast<size_t>(group.mCount), records.size());
        // Records are walked alongside ids from mFirstId, so the manifest's order inside each
        // group must equal id order.
        int id = group.mFirstId;
        for (const ResourceManager::BaseRes* res : records) {
            EXPECT_EQ(GetStringIdById(id), res->mId);
            EXPECT_EQ(gResourceEntries[id].mKind, KindOfRecord(res)) << res->mId;
            EXPECT_EQ(group.mName, res->mResGroup);
            ++id;
        }
    }
}

TEST(ResourceIdTable, ManifestNamesEveryFileAfterTheResourceName)
{
    NoServices services;
    ResourceManager manager(nullptr, &services);
    {
        WorkingDirGuard dir(GameResourceDir());
        ASSERT_TRUE(manager.ParseResourcesFile("properties/resources.xml")) << manager.GetErrorText();
    }
    for (int id = 0; id < kNumResources; ++id) {
        // The prefix runs through the first underscore, and the rest is lowercased to form the
        // file name; "IMAGE_CURSOR_POINTER" gives "IMAGE_" and "cursor_pointer".
        std::string name = GetStringIdById(id);
        const std::string kindPrefix = name.substr(0, name.find('_') + 1);
        std::string lower = name.substr(kindPrefix.size());
        // The char is cast to unsigned char first, because std::tolower of a negative char is
        // undefined.
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The switch covers all three kinds, so res is set before use. If a name has no record,
        // at() throws and the test fails.
        ResourceManager::BaseRes* res = nullptr;
        std::string expected;
        switch (gResourceEntries[id].mKind) {
        case ResourceKind::Image:
            res = manager.mImageMap.at(name);
            // The blank image alone has the "!empty" path instead of a file under images/.
            expected = name == "IMAGE_BLANKIMAGE" ? "!empty" : "images/" + lower + ".png";
            break;
        case ResourceKind::Font:
            res = manager.mFontMap.at(name);
            expected = "fonts/" + lower + ".txt";
            break;
        case ResourceKind::Sound:
            res = manager.mSoundMap.at(name);
            // Sound paths carry no extension, unlike the image and font paths above.
            expected = "sounds/" + lower;
            break;
        }
        EXPECT_EQ(expected, res->mPath) << name;
        // The image loader would take "_x.png" or "x_.png" for the alpha of "x.png".
        EXPECT_NE('_', lower.front()) << name;
        EXPECT_NE('_', lower.back()) << name;
    }
}

TEST(ResourceIdTable, ImageCelGridsAreOneRowOrOneColumn)
{
    NoServices services;
    ResourceManager manager(nullptr, &services);
    {
        WorkingDirGuard dir(GameResourceDir());
        ASSERT_TRUE(manager.ParseResourcesFile("properties/resources.xml")) << manager.GetErrorText();
    }
    // A few grids the drawing code depends on.
    struct Grid {
        const char* mName;
        int mRows, mCols;
    };
    const Grid kGrids[] = {
        {"IMAGE_DIALOG_BUTTON", 3, 1},    {"IMAGE_CHECKBOX", 2, 1},          {"IMAGE_SLIDER_BAR", 1, 3},
        {"IMAGE_POWERUP_MONEY", 1, 16},   {"IMAGE_DUDIZIZUD_ROTATE", 1, 12}, {"IMAGE_DUDIZIZUD_METER", 11, 1},
        {"IMAGE_CUSTOMERS_SMALL", 21, 1}, {"IMAGE_CUSTOMER_ALIEN", 11, 1},   {"IMAGE_HOTFUDGESTREAM", 61, 1},
        {"IMAGE_FOOD_STEAM", 1, 8},       {"IMAGE_SPARKLE", 1, 8},           {"IMAGE_MAP_SEPARATOR", 32, 1},
        {"IMAGE_FOOD_TopBun", 1, 1},      {"IMAGE_MM_BACKGROUND", 1, 1},
    };
    for (const Grid& grid : kGrids) {
        // The static_cast relies on every record in the image map being an ImageRes.
        auto* res = static_cast<ResourceManager::ImageRes*>(manager.mImageMap.at(grid.mName));
        EXPECT_EQ(grid.mRows, res->mRows) << grid.mName;
        EXPECT_EQ(grid.mCols, res->mCols) << grid.mName;
    }
    // Every image must have at least one row and one column, and never more than one of both: 3 x
    // 1 passes, 2 x 2 fails. No image may carry an animation type.
    for (const auto& entry : manager.mImageMap) {
        auto* res = static_cast<ResourceManager::ImageRes*>(entry.second);
        EXPECT_GE(res->mRows, 1) << entry.first;
        EXPECT_GE(res->mCols, 1) << entry.first;
        EXPECT_TRUE(res->mRows == 1 || res->mCols == 1) << entry.first;
        EXPECT_EQ(0, res->mAnimInfo.mAnimType) << entry.first;
    }
}

// Code picks these by adding an index to the first id of the run.
TEST(ResourceIdTable, ComputedRunsAreContiguous)
{
    // A failed ASSERT inside the lambda returns only from the lambda, so a bad start skips that
    // one run and the test goes on to the next.
    auto expectRun = [](const char* first, const std::vector<std::string>& names) {
        const int start = GetIdByStringId(first);
        ASSERT_LT(start, kNumResources) << first;
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_STREQ(names[i].c_str(), GetStringIdById(start + static_cast<int>(i))) << first << " + " << i;
    };
    // Builds prefix + i + suffix for every i from `from` to `to` inclusive; ("IMAGE_SERVICE_", 1,
    // 5) gives IMAGE_SERVICE_1 through IMAGE_SERVICE_5.
    auto numbered = [](const std::string& prefix, int from, int to, const std::string& suffix = "") {
        std::vector<std::string> names;
        for (int i = from; i <= to; ++i)
            names.push_back(prefix + std::to_string(i) + suffix);
        return names;
    };

    // Pins the run's first id as well as checking that the names follow one another.
    EXPECT_EQ(752, GetIdByStringId("IMAGE_HELP_PAGE1"));
    expectRun("IMAGE_HELP_PAGE1", numbered("IMAGE_HELP_PAGE", 1, 10));
    EXPECT_EQ(906, GetIdByStringId("IMAGE_LS_BACKGROUND1A"));
    expectRun("IMAGE_LS_BACKGROUND1A", {"IMAGE_LS_BACKGROUND1A", "IMAGE_LS_BACKGROUND1B", "IMAGE_LS_BACKGROUND2A",
                                        "IMAGE_LS_BACKGROUND2B", "IMAGE_LS_BACKGROUND3A", "IMAGE_LS_BACKGROUND3B"});
    EXPECT_EQ(813, GetIdByStringId("IMAGE_TROPHY_TROPHY1"));
    expectRun("IMAGE_TROPHY_TROPHY1", numbered("IMAGE_TROPHY_TROPHY", 1, 7));
    expectRun("IMAGE_TROPHY_BADGE1", numbered("IMAGE_TROPHY_BADGE", 1, 10));
    EXPECT_EQ(305, GetIdByStringId("IMAGE_POWERUP_COOKIE"));
    expectRun("IMAGE_POWERUP_COOKIE", {"IMAGE_POWERUP_COOKIE", "IMAGE_POWERUP_ALLHAPPY", "IMAGE_POWERUP_MONEY",
                                       "IMAGE_POWERUP_SPEED", "IMAGE_POWERUP_CLOSESLOT", "IMAGE_POWERUP_HAPPYGAS"});
    // Customer kinds 0..21 (21 is the annoying customer with his shirt on),
    // then the dog of kind 20.
    EXPECT_EQ(311, GetIdByStringId("IMAGE_CUSTOMER_ALIEN"));
    // 23 names in all: customer kind k sits at 311 + k for k from 0 to 21, so the annoying
    // customer's second image is at 332 and the dog at 333.
    expectRun("IMAGE_CUSTOMER_ALIEN",
              {"IMAGE_CUSTOMER_ALIEN",     "IMAGE_CUSTOMER_BIZCHICK",    "IMAGE_CUSTOMER_BIZDUDE",
               "IMAGE_CUSTOMER_CLOWN",     "IMAGE_CUSTOMER_COWBOY",      "IMAGE_CUSTOMER_COWGIRL",
               "IMAGE_CUSTOMER_HIPPY",     "IMAGE_CUSTOMER_MOMANDKID",   "IMAGE_CUSTOMER_PUNK",
               "IMAGE_CUSTOMER_RED",       "IMAGE_CUSTOMER_SCHOOLGIRLS", "IMAGE_CUSTOMER_SPORTSCHICK",
               "IMAGE_CUSTOMER_SPORTSFAN", "IMAGE_CUSTOMER_SUMO",        "IMAGE_CUSTOMER_SURFER",
               "IMAGE_CUSTOMER_OLDCHAP",   "IMAGE_CUSTOMER_MIMIC",       "IMAGE_CUSTOMER_SKATER",
               "IMAGE_CUSTOMER_ANNOYING",  "IMAGE_CUSTOMER_NINJA",       "IMAGE_CUSTOMER_DOGBAG",
               "IMAGE_CUSTOMER_ANNOYING2", "IMAGE_CUSTOMER_DOGBAG_DOG"});
    EXPECT_EQ(792, GetIdByStringId("IMAGE_FAME_BRONZE"));
    expectRun("IMAGE_FAME_BRONZE", {"IMAGE_FAME_BRONZE", "IMAGE_FAME_SILVER", "IMAGE_FAME_GOLD"});
    expectRun("IMAGE_FAME_TAB_FRONT1", numbered("IMAGE_FAME_TAB_FRONT", 1, 4));
    expectRun("IMAGE_FAME_TROPHY1_CUTOUT",
              {"IMAGE_FAME_TROPHY1_CUTOUT", "IMAGE_FAME_TROPHY2_CUTOUT", "IMAGE_FAME_TROPHY3_CUTOUT",
               "IMAGE_FAME_TROPHY4_CUTOUT", "IMAGE_FAME_TROPHY5_CUTOUT", "IMAGE_FAME_TROPHY6_CUTOUT",
               "IMAGE_FAME_TROPHY7_CUTOUT"});
    // Map buildings: the dingy look of stage s is 868 + 2 s, the shiny one next to it.
    EXPECT_EQ(868, GetIdByStringId("IMAGE_MAP_DINER_2"));
    // Indexed by stage - 2. Stage 2 (BOARDWALK) gets 868 + 4 = 872 for its dingy image and 873 for
    // its shiny one.
    const char* const kStages[] = {"BOARDWALK", "SALOON", "CITY", "CIRCUS", "SPORTSBAR", "BEACHHUT", "PAGODA"};
    for (int stage = 2; stage <= 8; ++stage) {
        const std::string building = std::string("IMAGE_MAP_") + kStages[stage - 2];
        // The last stage, 8 (PAGODA), lands at 884 dingy and 885 shiny.
        EXPECT_STREQ((building + "_DINGY").c_str(), GetStringIdById(868 + 2 * stage));
        EXPECT_STREQ((building + "_SHINY").c_str(), GetStringIdById(868 + 2 * stage + 1));
    }
    EXPECT_EQ(60, GetIdByStringId("SOUND_DUDIZIZUD_BEEP"));
    expectRun("SOUND_DUDIZIZUD_BEEP",
              {"SOUND_DUDIZIZUD_BEEP", "SOUND_DUDIZIZUD_BEEP2", "SOUND_DUDIZIZUD_BEEP3", "SOUND_DUDIZIZUD_FLY_CD1",
               "SOUND_DUDIZIZUD_FLY_CD2", "SOUND_DUDIZIZUD_FLY_CD3", "SOUND_DUDIZIZUD_FLY_CD4"});
    expectRun("SOUND_ZAPPY1", numbered("SOUND_ZAPPY", 1, 5));
    expectRun("IMAGE_LS_CHALLENGE_BRONZE",
              {"IMAGE_LS_CHALLENGE_BRONZE", "IMAGE_LS_CHALLENGE_SILVER", "IMAGE_LS_CHALLENGE_GOLD"});
    expectRun("IMAGE_FLAG_STORY", {"IMAGE_FLAG_STORY", "IMAGE_FLAG_EXPERT", "IMAGE_FLAG_SUPER"});
    expectRun("IMAGE_SERVICE_1", numbered("IMAGE_SERVICE_", 1, 5));
    expectRun("IMAGE_STORYEND_CREDIT_ALIENS", {"IMAGE_STORYEND_CREDIT_ALIENS", "IMAGE_STORYEND_CREDIT_ALIENS_2"});
    expectRun("IMAGE_MAP_CLOUD_FOREGROUND1", numbered("IMAGE_MAP_CLOUD_FOREGROUND", 1, 5));
    expectRun("IMAGE_MAP_CLOUD_BACKGROUND1", numbered("IMAGE_MAP_CLOUD_BACKGROUND", 1, 5));

    // The debug reload's ranges hold only sounds and only images.
    EXPECT_STREQ("SOUND_RECYCLE_SLURP", GetStringIdById(30));
    EXPECT_STREQ("SOUND_PICKUP", GetStringIdById(108));
    // All 79 ids from 30 to 108 inclusive must be sounds.
    for (int id = 30; id <= 108; ++id)
        EXPECT_EQ(ResourceKind::Sound, gResourceEntries[id].mKind) << id;
    EXPECT_STREQ("IMAGE_FOOD_BottomBun", GetStringIdById(450));
    EXPECT_STREQ("IMAGE_FLOATMID_COLA_SM", GetStringIdById(751));
    // All 302 ids from 450 to 751 must be images; 751 is also the last id of the LoadingThread
    // group.
    for (int id = 450; id <= 751; ++id)
        EXPECT_EQ(ResourceKind::Image, gResourceEntries[id].mKind) << id;
    // Pins single ids outside the ranges checked above.
    EXPECT_STREQ("IMAGE_CHECKERBOX1_OVER", GetStringIdById(446));
    EXPECT_STREQ("IMAGE_PATIENCE_WIDGET", GetStringIdById(345));
    EXPECT_STREQ("IMAGE_FAME_TAB_BACK", GetStringIdById(777));
}

} // namespace
