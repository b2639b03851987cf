// The lessons as the real career starts them: a new player's first level opens
// the first lesson, and the menu choices the career offers start the machine,
// sample tray and tip meter lessons on their levels, each finding the stations
// its script names in the level's real layout. The board is set up as the game
// sets it up (its own Reset, with the player and level list the application
// hands it).
#include "BoardTestKit.h"

#include "game/board/TutorialMgr2.h"
#include "game/players/GameStrings.h"

#include <algorithm>
#include <iostream>
#include <map>

using namespace Plix;
using namespace BoardTestKit;

namespace {

class TutorialStartTest : public BoardLevelFixture {
protected:
    void SetUp() override
    {
        BoardLevelFixture::SetUp();
        std::string error;
        ASSERT_TRUE(StrTryLoadData(ResourceDir() + "properties/strings.xml", &error)) << error;
        // A player who has seen no lesson yet.
        mProfile.mTutorialFlags = 0;
        mProfile.SetNeedRightClickTut(false);
    }

    // Starts level `index` of the career on a new board, as the game does.
    TutorialMgr2* Start(int index)
    {
        mProfile.CurStory().mCurMaxLevel = index;
        mProfile.mPlayLevel = index;
        mProfile.mPlayRound = 0;
        mServices.mTutorialDialogs.clear();
        mBoard.reset(new Board());
        mBoard->Reset();
        EXPECT_TRUE(mBoard->mActive) << index << ": " << mParser.GetError();
        return mBoard->GetTutorialMgr();
    }

    // Ticks the board until the lesson shows a bubble (the first states wait a
    // few ticks); its text id, or -1.
    int FirstBubble(int maxTicks)
    {
        TutorialMgr2* lesson = mBoard->GetTutorialMgr();
        for (int t = 0; t < maxTicks && lesson->mBubble.get() == nullptr; ++t)
            mBoard->DoUpdate();
        return lesson->mBubble.get() != nullptr ? lesson->mBubbleStrId : -1;
    }
};

TEST_F(TutorialStartTest, NewPlayersFirstLevelOpensTheFirstLesson)
{
    TutorialMgr2* lesson = Start(0);
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->mProfile, &mProfile);
    EXPECT_EQ(lesson->mTutorialFlag, TUTORIAL_FIRST_LEVEL);
    // The script starts on the first tick of the level.
    EXPECT_EQ(lesson->mState, 1);
    EXPECT_TRUE(mServices.mTutorialDialogs.empty());
    mBoard->DoUpdate();
    EXPECT_EQ(lesson->mState, 2);
    ASSERT_EQ(mServices.mTutorialDialogs.size(), 1u);
    EXPECT_EQ(mServices.mTutorialDialogs[0], "Quick Lesson: " + StrLookup(1619));
    ASSERT_NE(lesson->mBubble.get(), nullptr);
    EXPECT_EQ(lesson->mBubble->mText, StrLookup(1620));
    // The stations its script names are in the diner's layout.
    for (const char* id : {"belt", "workstation", "trash"})
        EXPECT_NE(mBoard->GetStationById(id), nullptr) << id;
    // The level's own customers wait for the lesson: only its scripted one comes.
    const size_t queued = mBoard->mCustomersToCome.size();
    for (int t = 0; t < 400; ++t)
        mBoard->DoUpdate();
    EXPECT_EQ(mBoard->mCustomersToCome.size(), queued);
    int seated = 0;
    for (const CustomerSlot& slot : mBoard->mCustomerSlots)
        if (!slot.IsEmpty()) {
            ++seated;
            EXPECT_EQ(slot.mCustomer->mCustomerId, 9);
        }
    EXPECT_EQ(seated, 1);

    // A replay of the level after the lesson: none.
    mProfile.AddTutorialFlag(TUTORIAL_FIRST_LEVEL);
    lesson = Start(0);
    EXPECT_FALSE(lesson->IsActive());
    EXPECT_TRUE(mServices.mTutorialDialogs.empty());
}

// Every choice the career offers on its first levels, taken on a new board:
// the lessons of the machines, the sample tray and the tip meter start where
// their choices are offered.
TEST_F(TutorialStartTest, MenuChoicesStartTheirLessons)
{
    struct Want {
        const char* name;
        std::vector<std::string> stations; // the script's stations; "machine": cola or fries
        std::vector<int> bubbles;          // the first bubble's text ids
    };
    const std::map<uint32_t, Want> wanted = {
        {TUTORIAL_MACHINE, {"machine", {"belt", "machine"}, {1635, 1636}}},
        {TUTORIAL_SAMPLES, {"sample tray", {"samples"}, {1714}}},
        {TUTORIAL_TIPMETER, {"tip meter", {"tipmeter"}, {1706}}},
    };
    std::map<uint32_t, int> seen; // lesson -> first level it started on
    const int last = std::min(mParser.GetNumLevels() - 1, 40);
    for (int level = 1; level <= last && seen.size() < wanted.size(); ++level) {
        if (mParser.GetLevelByIndex(level)->mMode != GAMEMODE_ADVENTURE)
            continue;
        const int made = mProfile.GetItemChoice(level);
        std::vector<ItemChooseInfo> offered;
        mProfile.mPlayLevel = level;
        gItemChooser.GetChoices(&mProfile, offered, level + 1);
        for (const ItemChooseInfo& choice : offered) {
            mProfile.ChooseItem(choice.mId, level);
            TutorialMgr2* lesson = Start(level);
            if (lesson == nullptr || !lesson->IsActive())
                continue;
            const uint32_t flag = lesson->mTutorialFlag;
            auto it = wanted.find(flag);
            if (it == wanted.end() || seen.count(flag))
                continue;
            const Want& want = it->second;
            seen[flag] = level;
            SCOPED_TRACE(std::string(want.name) + " lesson on level " + std::to_string(level) + ", choice " +
                         std::to_string(choice.mId));
            for (const std::string& id : want.stations) {
                if (id == "machine")
                    EXPECT_TRUE(mBoard->GetStationById("cola") || mBoard->GetStationById("fries"));
                else
                    EXPECT_NE(mBoard->GetStationById(id), nullptr) << id;
            }
            const int bubble = FirstBubble(400);
            EXPECT_NE(std::find(want.bubbles.begin(), want.bubbles.end(), bubble), want.bubbles.end()) << bubble;
            ASSERT_FALSE(mServices.mTutorialDialogs.empty());
            EXPECT_EQ(mServices.mTutorialDialogs[0].compare(0, 14, "Quick Lesson: "), 0)
                << mServices.mTutorialDialogs[0];
        }
        mProfile.ChooseItem(made, level);
    }
    for (const auto& want : wanted)
        EXPECT_EQ(seen.count(want.first), 1u) << "no level started the " << want.second.name << " lesson";
    for (const auto& s : seen)
        std::cout << "lesson " << s.first << " on level " << s.second << "\n";
}

} // namespace
