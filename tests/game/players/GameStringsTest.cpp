// The game's string functions over a small table (by id, by name, named
// parameters, defines), the comma and money texts, the framework texts taken
// from the table, and the whole text loading with the trophies and the story.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "game/app/GameStringLoader.h"
#include "game/players/GameStrings.h"
#include "game/players/ProfileMgr.h"
#include "game/players/StoryParser.h"
#include "game/effects/UiFunctions.h"
#include "framework/foundation/Common.h"
#include "game/items/ItemCatalogue.h"
#include "game/rules/TrophyMgr.h"
#include "support/AppTestKit.h"
#include "framework/widgets/Dialog.h"

using namespace Plix;

namespace {

// A folder with properties/strings.xml and properties/story.xml.
class TextFolder {
public:
    std::string mDir;
    TextFolder()
    {
        // mkdtemp overwrites the trailing six X characters in place, so the pattern has to be a
        // writable char array rather than a string literal.
        char pattern[] = "/tmp/flipwick-texts-XXXXXX";
        if (mkdtemp(pattern) != nullptr)
            mDir = std::string(pattern) + "/";
        mkdir((mDir + "properties").c_str(), 0700);
    }
    ~TextFolder()
    {
        // Removes the whole temporary folder through the shell; the single quotes keep the path
        // together as one argument.
        std::string command = "rm -rf '" + mDir + "'";
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "could not remove %s\n", mDir.c_str());
    }
    void Write(const std::string& name, const std::string& text)
    {
        // The name is relative to mDir, so "properties/strings.xml" lands in the subfolder the
        // constructor made.
        FILE* f = std::fopen((mDir + name).c_str(), "w");
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
};

// Builds one table line whose id is "S" plus the number; for example, Entry(7, "x") gives <String
// id="S7" >x</String>, and any attrs go inside the tag after the id.
std::string Entry(int id, const std::string& text, const std::string& attrs = "")
{
    return "<String id=\"S" + std::to_string(id) + "\" " + attrs + ">" + text + "</String>\n";
}

// Each test changes process-wide state, so SetUp copies the comma character, profile strings,
// notices, dialog texts and working folder, and TearDown puts them back.
class GameStringsTest : public ::testing::Test {
protected:
    TextFolder mFolder;
    char mOldComma = 0;
    std::string mOldStrings[ProfileMgr::NUM_STRINGS];
    std::string mOldNotices[ProfileMgr::NUM_NOTICE_STRINGS];
    std::string mOldDialog[4];
    std::string mOldDir;

    void SetUp() override
    {
        mOldComma = gPlixCommaChar;
        for (int i = 0; i < ProfileMgr::NUM_STRINGS; ++i)
            mOldStrings[i] = ProfileMgr::mStrings[i];
        for (int i = 0; i < ProfileMgr::NUM_NOTICE_STRINGS; ++i)
            mOldNotices[i] = ProfileMgr::mNoticeStrings[i];
        mOldDialog[0] = DIALOG_OK_STRING;
        mOldDialog[1] = DIALOG_CANCEL_STRING;
        mOldDialog[2] = DIALOG_YES_STRING;
        mOldDialog[3] = DIALOG_NO_STRING;
        mOldDir = gPlixWorkingDir;
    }
    void TearDown() override
    {
        gPlixCommaChar = mOldComma;
        for (int i = 0; i < ProfileMgr::NUM_STRINGS; ++i)
            ProfileMgr::mStrings[i] = mOldStrings[i];
        for (int i = 0; i < ProfileMgr::NUM_NOTICE_STRINGS; ++i)
            ProfileMgr::mNoticeStrings[i] = mOldNotices[i];
        DIALOG_OK_STRING = mOldDialog[0];
        DIALOG_CANCEL_STRING = mOldDialog[1];
        DIALOG_YES_STRING = mOldDialog[2];
        DIALOG_NO_STRING = mOldDialog[3];
        gPlixWorkingDir = mOldDir;
        // Clears the defines and the shared localizer so a table loaded by one test cannot leak
        // into the next.
        StrSetDefines("");
        gLocalizer.Clear();
    }
    void LoadTable(const std::string& body)
    {
        mFolder.Write("properties/strings.xml", body);
        std::string error;
        // On failure the loader's error text is printed with the assertion.
        ASSERT_TRUE(StrTryLoadData(mFolder.mDir + "properties/strings.xml", &error)) << error;
    }
};

TEST_F(GameStringsTest, LookupsByIdNameAndParameter)
{
    std::string body = "<String id=\"Ok\">OK</String>\n"
                       "<String id=\"Greeting\" count=\"12\" type=\"All\" comma=\"0\">Hello %s1</String>\n"
                       "<String id=\"@mac\" count=\"13\">Hello Mac %s1</String>\n"
                       "<String id=\"Money\" count=\"1234567\">%s1 coins</String>\n";
    LoadTable(body);
    EXPECT_EQ(StrGetLocalizer(), &gLocalizer);
    // Lookups go by position: "Ok" is 0 and "Greeting" is 1, while the "@mac" entry takes no index
    // without its define, so "Money" is 2.
    EXPECT_EQ(StrLookup(1), "Hello %s1");
    EXPECT_EQ(StrLookup(99), "") << "beyond the table";
    EXPECT_EQ(StrGetStrName(1), "Greeting");
    // Greeting carries three attributes (count, type, comma), so it has three ints.
    EXPECT_EQ(StrGetNumInts(1), 3);
    // Entry 1's attributes start at int id 256; 256 is "count" with value 12, and 257 is "type".
    EXPECT_EQ(StrIdToIntId(1), 256);
    EXPECT_EQ(StrIntLookup(StrIdToIntId(1)), 12);
    EXPECT_EQ(StrGetIntName(StrIdToIntId(1) + 1), "type");
    EXPECT_EQ(StrGetStrParam(StrIdToIntId(1) + 1), "All");
    // Parameter names match regardless of case, so "TYPE" finds "type".
    EXPECT_EQ(StrGetParamByName(1, "TYPE"), "All");
    EXPECT_EQ(StrGetParamByName(1, "missing"), "");
    EXPECT_EQ(StrGetIntByName(1, "count", -1), 12);
    EXPECT_EQ(StrGetIntByName(1, "missing", -7), -7);

    // Comma separators unless the entry says "comma" 0.
    gPlixCommaChar = ',';
    // Greeting says comma="0", so 1234567 stays plain; Money has no such attribute and gets a
    // comma every three digits.
    EXPECT_EQ(StrSubComma(1, 1234567), "Hello 1234567");
    EXPECT_EQ(StrSubComma(2, 1234567), "1,234,567 coins");
    EXPECT_EQ(StrSub(1, "you"), "Hello you");

    // The "mac" define switches to the variants.
    StrSetDefines("mac");
    LoadTable(body);
    EXPECT_EQ(StrLookup(1), "Hello Mac %s1");
    EXPECT_EQ(StrGetIntByName(1, "count", -1), 13);
    StrSetDefines("");
    LoadTable(body);
    EXPECT_EQ(StrLookup(1), "Hello %s1");

    std::string error;
    // A missing file makes loading return false, and the error names the file.
    EXPECT_FALSE(StrTryLoadData(mFolder.mDir + "properties/none.xml", &error));
    EXPECT_NE(error.find("none.xml"), std::string::npos) << error;
}

TEST_F(GameStringsTest, MoneyTexts)
{
    std::string body;
    // S0 to S5 are filler so that the money formats sit at ids 6 and 7.
    for (int id = 0; id < 6; ++id)
        body += Entry(id, "t");
    body += Entry(6, "$%s") + Entry(7, "%n-$%s %d%%");
    LoadTable(body);
    gPlixCommaChar = ',';
    struct Case {
        int amount;
        bool table;
        const char* text;
    };
    // Without the table, the amount is only signed digits with commas. With it, a positive amount
    // fills S6 ("$%s"), and a negative one fills S7 with the unsigned digits: -1500 gives
    // "%n-$1,500 %d%", where "%%" collapses to "%" and %n and %d stay literal. INT_MIN and INT_MAX
    // check that the extreme magnitudes come out whole.
    const Case cases[] = {
        {0, false, "0"},
        {999, false, "999"},
        {-1500, false, "-1,500"},
        {1234567, true, "$1,234,567"},
        {-1500, true, "%n-$1,500 %d%"},
        {INT_MIN, false, "-2,147,483,648"},
        {INT_MAX, true, "$2,147,483,647"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetMoneyString(c.amount, c.table), c.text) << c.amount << " " << c.table;
    // A comma character of 0 means no separator at all.
    gPlixCommaChar = 0;
    EXPECT_EQ(GetMoneyString(-1500, false), "-1500");
}

TEST_F(GameStringsTest, FrameworkTexts)
{
    // S0 to S3 become the dialog OK, Cancel, Yes and No texts.
    std::string body = Entry(0, "Okay") + Entry(1, "Back") + Entry(2, "Sure") + Entry(3, "Nope");
    for (int id = 4; id < 10; ++id)
        body += Entry(id, "t");
    // Only the first character of S10 is used for the comma character; the ";" is ignored.
    body += Entry(10, ".;");
    for (int id = 11; id < 18; ++id)
        body += Entry(id, "t");
    // S18 to S22 go to the app's named framework texts; S18 is HARDWARE_ACCEL_NOT_WORKING and S22
    // is PLEASE_SET_COLOR_DEPTH.
    for (int id = 18; id <= 22; ++id)
        body += Entry(id, "Framework text " + std::to_string(id));
    LoadTable(body);
    AppTestApp app;
    StrApplyFrameworkTexts(&app);
    EXPECT_EQ(DIALOG_OK_STRING, "Okay");
    EXPECT_EQ(DIALOG_CANCEL_STRING, "Back");
    EXPECT_EQ(DIALOG_YES_STRING, "Sure");
    EXPECT_EQ(DIALOG_NO_STRING, "Nope");
    EXPECT_EQ(gPlixCommaChar, '.');
    EXPECT_EQ(app.GetString("HARDWARE_ACCEL_NOT_WORKING"), "Framework text 18");
    EXPECT_EQ(app.GetString("PLEASE_SET_COLOR_DEPTH"), "Framework text 22");
}

// A table that builds every trophy, with the dialog texts at their ids.
std::string FullTable()
{
    std::string body;
    // Builds S0 to S1725. The 24 odd ids from 809 to 855 get type "Sumo", and the 24 ids 857, 861,
    // … 949 get first "TopBun". S0 feeds the OK text, S10 the comma character, and S646 and S658
    // the profile strings 0 and 12.
    for (int id = 0; id <= 1064; ++id) {
        std::string attrs;
        std::string text = "Text " + std::to_string(id);
        if (id >= 809 && id <= 855 && id % 2 == 1)
            attrs = "type=\"Sumo\"";
        if (id >= 857 && id <= 952 && (id - 857) % 4 == 0)
            attrs = "first=\"TopBun\"";
        if (id == 0)
            text = "Fine";
        if (id == 10)
            text = "'";
        if (id == 646)
            text = "Remove Player?";
        if (id == 658)
            text = "Add Player";
        body += Entry(id, text, attrs);
    }
    for (int id = 1065; id <= 1725; ++id)
        body += Entry(id, "Text " + std::to_string(id));
    return body;
}

TEST_F(GameStringsTest, LoadingTheTextsBuildsTrophiesAndReadsTheStory)
{
    CommonInit();
    mFolder.Write("properties/strings.xml", FullTable());
    mFolder.Write("properties/story.xml", "<Story><Panel image=\"a\">One</Panel></Story>\n");
    // The loader reads properties/ under the working folder, so the working folder points at the
    // temporary one.
    gPlixWorkingDir = mFolder.mDir;
    AppTestApp app;
    TrophyMgr trophies(&app, nullptr);
    StoryParser story;
    int reloads = 0;
    GameStringLoader loader;
    loader.mApp = &app;
    loader.mTrophies = &trophies;
    loader.mStory = &story;
    // Counts how often the loader calls its reload callback.
    loader.mOnReload = [&reloads]() { ++reloads; };
    loader.Load();
    EXPECT_EQ(trophies.GetNumTrophies(), 120);
    EXPECT_EQ(trophies.trophies[16]->param, 311 + 13);
    EXPECT_EQ(story.GetNumPanels(0), 1);
    // The profile strings are read from consecutive ids starting at S646, so index 12 comes from
    // S658.
    EXPECT_EQ(ProfileMgr::mStrings[0], "Remove Player?");
    EXPECT_EQ(ProfileMgr::mStrings[12], "Add Player");
    // The notices about the players' files: their entries, the last one
    // missing from this table and so still the built-in text.
    EXPECT_EQ(ProfileMgr::mNoticeStrings[ProfileMgr::NOTICE_TITLE], "Text 1721");
    EXPECT_EQ(ProfileMgr::mNoticeStrings[ProfileMgr::NOTICE_PLAYER_NEWER], "Text 1725");
    // This table has no entry for the save-failed notice, so it must still equal the value saved
    // in SetUp.
    EXPECT_EQ(ProfileMgr::mNoticeStrings[ProfileMgr::NOTICE_SAVE_FAILED], mOldNotices[ProfileMgr::NOTICE_SAVE_FAILED]);
    EXPECT_EQ(DIALOG_OK_STRING, "Fine");
    EXPECT_EQ(gPlixCommaChar, '\'');
    // The first load runs no reload callback and clears mFirstTime, so the next load counts as a
    // later one.
    EXPECT_EQ(reloads, 0) << "the first load builds nothing more";
    EXPECT_FALSE(loader.mFirstTime);

    // A later load rebuilds the menu choices and keeps a story that parses.
    mFolder.Write("properties/story.xml", "<Story><Panel>One</Panel><Panel>Two</Panel></Story>\n");
    loader.Load();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(story.GetNumPanels(0), 2);
    EXPECT_EQ(trophies.GetNumTrophies(), 120);
}

TEST_F(GameStringsTest, BrokenTrophiesOrStoryAskAndEndOnCancel)
{
    CommonInit();
    AppTestApp app;
    // The fake box answers every question with 2, which is cancel here.
    app.mFake->mBoxAnswer = 2; // cancel
    gPlixWorkingDir = mFolder.mDir;
    std::string table = FullTable();
    std::string broken = table;
    // Swaps the first type="Sumo" (11 characters, at S809) for an unknown type, so building the
    // trophies fails on S809.
    broken.replace(broken.find("type=\"Sumo\""), 11, "type=\"Elf\"");
    mFolder.Write("properties/strings.xml", broken);
    mFolder.Write("properties/story.xml", "<Story><Panel>One</Panel></Story>\n");
    TrophyMgr trophies(&app, nullptr);
    StoryParser story;
    std::vector<int> exits;
    GameStringLoader loader;
    loader.mApp = &app;
    loader.mTrophies = &trophies;
    loader.mStory = &story;
    // Records each exit code instead of ending the process.
    loader.mExit = [&exits](int code) { exits.push_back(code); };
    loader.Load();
    ASSERT_EQ(app.mFake->mBoxes.size(), 1u);
    EXPECT_EQ(app.mFake->mBoxes[0].mCaption, "TrophyMgr error");
    EXPECT_EQ(app.mFake->mBoxes[0].mText, "TrophyMgr: S809 - Invalid Customer Type");
    EXPECT_EQ(app.mFake->mBoxes[0].mFlags, 5u);
    // Cancelling the error box ends with code 1.
    EXPECT_EQ(exits, std::vector<int>({1}));

    // Restores a good table and breaks only the story, using a Chapter where a Panel is expected.
    mFolder.Write("properties/strings.xml", table);
    mFolder.Write("properties/story.xml", "<Story><Chapter/></Story>\n");
    // Boxes accumulate across loads, so the story box is index 1, while exits is cleared to see
    // only this load's code.
    exits.clear();
    loader.Load();
    ASSERT_EQ(app.mFake->mBoxes.size(), 2u);
    EXPECT_EQ(app.mFake->mBoxes[1].mCaption, "Story.xml error");
    EXPECT_NE(app.mFake->mBoxes[1].mText.find("Expecting panel section."), std::string::npos);
    EXPECT_EQ(exits, std::vector<int>({1}));
}

} // namespace
