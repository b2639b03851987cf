// The story dialog: where a finished story leads (the first level, the map
// with the next building opening, the credits), paging, and the layout rules
// of captions and speech bubbles read from a story file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ScreenTestKit.h"
#include "support/XvfbAppKit.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/DialogButton.h"
#include "game/players/StoryParser.h"
#include "game/screens/StoryDialog.h"
#include "game/screens/StoryScreen.h"

using namespace Plix;
using namespace PlixTest;

namespace {

class StoryDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mKit.mLoaded) << mKit.Resources()->GetErrorText(); }

    // A story screen for the story and its dialog on panel 0.
    void Open(int story, bool replay)
    {
        mDialog.reset();
        mScreen.reset(new StoryScreen(&mKit.mServices, story, replay));
        mDialog.reset(new StoryDialog(mScreen.get()));
        mDialog->Resize(100, 20, StoryDialog::kWidth, StoryDialog::kHeight);
        mDialog->SetStoryNum(story, 0);
    }

    // Presses "next" until the dialog leads on; the number of presses.
    int ReadToTheEnd()
    {
        const size_t calls = mKit.mServices.mCalls.size();
        int presses = 0;
        while (mKit.mServices.mCalls.size() == calls && presses < 100) {
            mDialog->ButtonDepress(StoryDialog::ID_NEXT);
            ++presses;
        }
        return presses;
    }

    // Draws the dialog into a picture of its size and gives back its pixels.
    std::vector<uint32_t> DrawDialog()
    {
        MemoryImage image;
        image.Create(StoryDialog::kWidth, StoryDialog::kHeight);
        Graphics g(&image);
        mDialog->Draw(&g);
        const uint32_t* bits = image.GetBits();
        return std::vector<uint32_t>(bits, bits + StoryDialog::kWidth * StoryDialog::kHeight);
    }

    // Reads a story file written for the test in place of the game's.
    void UseStories(const std::string& xml)
    {
        const std::string path = mFiles.WriteFile("story.xml", xml);
        ASSERT_TRUE(mStories.Parse(path)) << mStories.GetError();
        mKit.mServices.mStories = &mStories;
    }

    GameScreenKit mKit;
    PlatTempDir mFiles;
    StoryParser mStories;
    std::unique_ptr<StoryScreen> mScreen;
    std::unique_ptr<StoryDialog> mDialog;
};

TEST_F(StoryDialogTest, FinishedStoriesLeadToTheLevelTheMapOrTheCredits)
{
    struct Case {
        int story;
        bool replay;
        const char* next;
    };
    const Case cases[] = {
        {0, false, "begin"},   {0, true, "map:0:-1"}, {3, false, "map:0:4"}, {3, true, "map:0:-1"},
        {7, false, "map:0:8"}, {8, false, "credits:0"}, {8, true, "credits:1"},
    };
    StoryParser* stories = mKit.mApp->GetStoryParser();
    for (const Case& c : cases) {
        Open(c.story, c.replay);
        EXPECT_EQ(stories->GetNumPanels(c.story), mDialog->mNumPanels);
        EXPECT_EQ(mDialog->mNumPanels, ReadToTheEnd()) << "story " << c.story;
        EXPECT_EQ(c.next, mKit.mServices.Last()) << "story " << c.story << " replay " << c.replay;
    }
}

TEST_F(StoryDialogTest, PagingForwardAndBack)
{
    Open(3, false);
    ASSERT_GE(mDialog->mNumPanels, 3);
    EXPECT_FALSE(mDialog->mPrevButton->mVisible);
    EXPECT_EQ(StrLookup(1606), mDialog->mYesButton->mLabel);
    mDialog->ButtonDepress(StoryDialog::ID_PREV);
    EXPECT_EQ(0, mDialog->mPanelNum) << "back on the first panel shows it again";
    mDialog->ButtonDepress(StoryDialog::ID_NEXT);
    mDialog->ButtonDepress(Dialog::ID_YES);
    EXPECT_EQ(2, mDialog->mPanelNum);
    EXPECT_TRUE(mDialog->mPrevButton->mVisible);
    mDialog->ButtonDepress(StoryDialog::ID_PREV);
    EXPECT_EQ(1, mDialog->mPanelNum);
    EXPECT_TRUE(mKit.mServices.mCalls.empty());
    // Every panel of the game's stories has its picture.
    ASSERT_NE(nullptr, mDialog->mPanelImage);
    EXPECT_EQ(475, mDialog->mPanelImage->GetWidth());
}

TEST_F(StoryDialogTest, TheOfficeClockMovesOnFiveMinutesAPanel)
{
    Open(0, false);
    for (int panel = 0; panel < mDialog->mNumPanels; ++panel) {
        mDialog->SetStoryNum(0, panel);
        EXPECT_FLOAT_EQ(1300.0f + 5 * panel, mDialog->mClockMinutes);
    }
    UseStories("<Story><Panel image=\"dudizizud_office.png\">Late.</Panel>"
               "<Panel image=\"s0_p1.png\">Early.</Panel></Story>");
    Open(0, false);
    EXPECT_TRUE(mDialog->mOfficePanel);
    mDialog->SetStoryNum(0, 1);
    EXPECT_FALSE(mDialog->mOfficePanel);
}

TEST_F(StoryDialogTest, AOnePanelStoryEndsAtOnce)
{
    UseStories("<Story><Panel image=\"s0_p1.png\">Only this.</Panel></Story>");
    Open(0, true);
    EXPECT_EQ(1, mDialog->mNumPanels);
    EXPECT_EQ(StrLookup(1605), mDialog->mYesButton->mLabel);
    EXPECT_FALSE(mDialog->mPrevButton->mVisible);
    EXPECT_EQ(1, ReadToTheEnd());
    EXPECT_EQ("map:0:-1", mKit.mServices.Last());
}

TEST_F(StoryDialogTest, AMissingPanelShowsNothingAndCountsOnePanel)
{
    UseStories("<Story><Panel image=\"s0_p1.png\">One.</Panel></Story>");
    Open(5, false);
    EXPECT_EQ(1, mDialog->mNumPanels);
    EXPECT_EQ(nullptr, mDialog->mPanelImage);
    EXPECT_TRUE(mDialog->mCaptions.empty());
    EXPECT_TRUE(mDialog->mBubbles.empty());
    // A picture that cannot be loaded, or a name that leaves the folder, gives no picture.
    UseStories("<Story><Panel image=\"no_such.png\">One.</Panel><Panel image=\"../strings.xml\">Two.</Panel></Story>");
    Open(0, false);
    EXPECT_EQ(nullptr, mDialog->mPanelImage);
    EXPECT_EQ(1u, mDialog->mCaptions.size());
    mDialog->SetStoryNum(0, 1);
    EXPECT_EQ(nullptr, mDialog->mPanelImage);
    DrawDialog();
}

TEST_F(StoryDialogTest, SpeechBubblesAreLaidOutFromTheirAttributes)
{
    UseStories("<Story><Panel image=\"s0_p1.png\">Caption."
               "<Bubble py=\"80\" x=\"10\" y=\"20\">Left pointer at 80.</Bubble>"
               "<Bubble pymid=\"200\" height=\"56\">Centred on 200.</Bubble>"
               "<Bubble px1=\"0\" y=\"5\">No pointer at all.</Bubble>"
               "<Bubble y=\"30\">One line.</Bubble>"
               "<Bubble px1=\"120\" y=\"10\" valign=\"1\" height=\"40\">Down pointer, from the bottom.</Bubble>"
               "<Text outlinecolor=\"-1\" color=\"0xFF8000\" x=\"12\" justify=\"1\">No shadow.</Text>"
               "<Text>Plain.</Text>"
               "</Panel></Story>");
    Open(0, false);
    ASSERT_EQ(5u, mDialog->mBubbles.size());
    const auto& b = mDialog->mBubbles;
    EXPECT_EQ(-1, b[0].mPX1);
    EXPECT_EQ(80, b[0].mPY);
    EXPECT_EQ(20, b[0].mY);
    EXPECT_EQ(200, b[1].mPY);
    EXPECT_EQ(56, b[1].mHeight);
    EXPECT_EQ(172, b[1].mY);
    EXPECT_EQ(0, b[2].mPX1);
    EXPECT_GT(b[2].mHeight, 15);
    // A single-line bubble without pointer settings (the default -10 draws
    // none) is laid out like a side-pointer bubble: taller, its text lower.
    const int line = FONT_MEDIUM->GetHeight();
    EXPECT_EQ(-10, b[3].mPX1);
    EXPECT_EQ(-5, b[3].mPX2);
    EXPECT_EQ(line + 25, b[3].mHeight);
    EXPECT_EQ(30 + b[3].mHeight / 2, b[3].mPY);
    EXPECT_EQ(300 - 40 - 10, b[4].mY);
    EXPECT_EQ(120, b[4].mPX1);

    ASSERT_EQ(3u, mDialog->mCaptions.size());
    const auto& c = mDialog->mCaptions;
    EXPECT_EQ(-1, c[1].mOutlineColor);
    EXPECT_EQ(0xFF8000, c[1].mColor);
    EXPECT_EQ(12, c[1].mX);
    EXPECT_EQ(1, c[1].mJustify);
    EXPECT_EQ(0, c[2].mColor);
    EXPECT_EQ(0, c[2].mOutlineColor);
    EXPECT_EQ(-1, c[2].mJustify);
    EXPECT_FALSE(c[2].mTint);

    DrawDialog();
}

TEST_F(StoryDialogTest, CaptionAndBubbleTextsStandInTheMiddleOfTheirBoxes)
{
    // Dark letters on a white box with a dark outline: below the outline of
    // the top edge and above that of the bottom edge lie white rows before
    // the first and after the last letter. The letters must not touch the
    // outline and stand about in the middle.
    UseStories("<Story><Panel image=\"s0_p1.png\">Top."
               "<Bubble px1=\"0\" x=\"20\" y=\"30\" width=\"260\">Two lines of words in a bubble that has no "
               "pointer at all.</Bubble>"
               "<Bubble x=\"60\" y=\"100\" width=\"200\" py=\"120\">One line.</Bubble>"
               "<Bubble px1=\"0\" x=\"20\" y=\"170\" width=\"300\">Only one line here.</Bubble>"
               "<Text tint=\"1\" x=\"40\" y=\"230\" width=\"300\">A caption on its box, long enough to run "
               "over two lines.</Text>"
               "</Panel></Story>");
    Open(0, false);
    ASSERT_NE(nullptr, mDialog->mPanelImage);
    ASSERT_EQ(3u, mDialog->mBubbles.size());
    const std::vector<uint32_t> pixels = DrawDialog();
    const int px = (StoryDialog::kWidth - mDialog->mPanelImage->GetWidth()) / 2;
    auto dark = [&](int x, int y) {
        const uint32_t p = pixels[static_cast<size_t>(y * StoryDialog::kWidth + x)];
        return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 128;
    };
    // White rows between the box's outline and the letters, from the top
    // (step 1) or from the bottom (step -1).
    auto clearRows = [&](const TRect<int>& box, int step) {
        const int left = box.mX + 16;
        const int right = box.mX + box.mWidth - 16;
        int y = step > 0 ? box.mY : box.mY + box.mHeight - 1;
        auto darkCount = [&](int row) {
            int n = 0;
            for (int x = left; x < right; ++x)
                n += dark(x, row);
            return n;
        };
        int guard = 0;
        while (darkCount(y) * 5 < (right - left) * 4 && guard++ < 6)
            y += step; // the soft edge above the outline
        while (darkCount(y) * 5 >= (right - left) * 4 && guard++ < 12)
            y += step; // the outline
        int white = 0;
        while (darkCount(y) == 0 && white < box.mHeight) {
            ++white;
            y += step;
        }
        return white;
    };
    std::vector<std::pair<std::string, TRect<int>>> boxes;
    for (const StoryDialog::SpeechBubbleInfo& b : mDialog->mBubbles)
        boxes.push_back({b.mText, TRect<int>(px + b.mX, 120 + b.mY, b.mWidth, b.mHeight)});
    {
        // The caption's box as the dialog lays it: 10 pixels round the text
        // sideways, 2 above its top and 12 below its lines.
        const StoryDialog::StoryInfo& c = mDialog->mCaptions.back();
        ASSERT_TRUE(c.mTint);
        MemoryImage scratch;
        scratch.Create(1, 1);
        Graphics g(&scratch);
        g.SetFont(FONT_MEDIUM);
        const int th = g.GetWordWrappedHeight(c.mWidth, c.mText, -1);
        ASSERT_GT(th, FONT_MEDIUM->GetLineSpacing()) << "the caption runs over two lines";
        boxes.push_back({c.mText, TRect<int>(px + c.mX - 10, 110 + c.mY - 2, c.mWidth + 20, th + 14)});
    }
    for (const auto& [text, box] : boxes) {
        const int above = clearRows(box, 1);
        const int below = clearRows(box, -1);
        EXPECT_GE(above, 4) << "\"" << text << "\": its letters touch the top edge";
        EXPECT_GE(below, 4) << "\"" << text << "\": its letters touch the bottom edge";
        EXPECT_LE(std::abs(above - below), 6) << "\"" << text << "\": " << above << " rows above the letters, "
                                               << below << " below";
    }
}

TEST_F(StoryDialogTest, TheEndingSceneLoadsItsGroupAndAnimates)
{
    UseStories("<Story><Panel image=\"!aliens\">They came.<Bubble x=\"20\" y=\"20\">Hello!</Bubble></Panel></Story>");
    ASSERT_FALSE(mKit.Resources()->IsGroupLoaded("StoryEnd"));
    Open(0, false);
    EXPECT_TRUE(mDialog->mEndStory);
    EXPECT_TRUE(mDialog->mEndImagesLoaded);
    EXPECT_TRUE(mKit.Resources()->IsGroupLoaded("StoryEnd"));
    mKit.mApp->mActive = true;
    for (int i = 0; i < 50; ++i)
        mDialog->Update();
    EXPECT_NEAR(10.0f, mDialog->mSpaceScroll, 0.01f);
    const std::vector<uint32_t> frame = DrawDialog();
    SaveFrame(frame, StoryDialog::kWidth, StoryDialog::kHeight, "story-ending-scene");
    // Still while the application is not active.
    mKit.mApp->mActive = false;
    mDialog->Update();
    EXPECT_NEAR(10.0f, mDialog->mSpaceScroll, 0.01f);
}

} // namespace
