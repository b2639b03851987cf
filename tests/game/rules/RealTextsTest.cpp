// The game's own text files in the built resource folder: the 120 trophies
// build from the real string table (with the "mac" variants, as the game
// loads it), every trophy has a name, the relax badge text is there, and the
// real story file holds the nine stories. Skipped while a file is not there.
#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <sys/stat.h>

#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/players/StoryParser.h"
#include "framework/foundation/Localizer.h"
#include "game/items/ItemCatalogue.h"
#include "game/rules/TrophyMgr.h"


using namespace Plix;

namespace {

const std::string kDir = std::string(FLIPWICK_RESOURCE_DIR) + "/properties/";

bool IsFile(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

TEST(RealTextsTest, TrophiesBuildFromTheStringTable)
{
    if (!IsFile(kDir + "strings.xml"))
        GTEST_SKIP() << "no strings.xml in " << kDir;
    CommonInit();
    StrSetDefines("mac");
    std::string error;
    ASSERT_TRUE(StrTryLoadData(kDir + "strings.xml", &error)) << error;
    TrophyMgr trophies(nullptr, nullptr);
    ASSERT_TRUE(trophies.InitTrophies()) << trophies.errorText;
    ASSERT_EQ(trophies.GetNumTrophies(), 120);
    for (auto& trophy : trophies.trophies) {
        EXPECT_FALSE(trophy->name.empty()) << "trophy " << trophy->id;
        EXPECT_FALSE(trophy->description.empty()) << "trophy " << trophy->id;
        EXPECT_EQ(trophy->name.find("%s"), std::string::npos) << "trophy " << trophy->id;
        EXPECT_GE(trophy->shape, 1);
        EXPECT_LE(trophy->shape, 7);
    }
    EXPECT_FALSE(StrLookup(603).empty()) << "the first relax badge's text";
    // The hall of fame shows a won trophy's title with its count after it:
    // the count text must stand apart ("Regular Crowd (21 customers
    // served)", not "Regular Crowd21").
    FlipwickProfile profile;
    for (int i = 0; i < 21; ++i)
        profile.IncTotalCustomersServed(1);
    int withCount = 0;
    for (auto& trophy : trophies.trophies) {
        trophies.CheckTrophy(trophy.get(), &profile);
        if (trophy->progress2.empty())
            continue;
        ++withCount;
        EXPECT_FALSE(std::isalnum(static_cast<unsigned char>(trophy->progress2[0])))
            << "trophy " << trophy->id << ": \"" << trophy->progress2 << "\"";
        EXPECT_NE(trophy->progress2.find_first_of("0123456789"), std::string::npos) << trophy->progress2;
    }
    EXPECT_GT(withCount, 0);
    StrSetDefines("");
    gLocalizer.Clear();
}

TEST(RealTextsTest, TheStoryFileHoldsNineStories)
{
    if (!IsFile(kDir + "story.xml"))
        GTEST_SKIP() << "no story.xml in " << kDir;
    StoryParser story;
    ASSERT_TRUE(story.Parse(kDir + "story.xml")) << story.GetError();
    EXPECT_GE(story.GetNumStories(), 9);
    for (int s = 0; s < 9 && s < story.GetNumStories(); ++s)
        EXPECT_GT(story.GetNumPanels(s), 0) << "story " << s;
}

} // namespace
