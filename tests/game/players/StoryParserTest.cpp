// The story file reader: panels of plain text, of texts and bubbles, empty
// panels, images carried over from the panel before, kept spaces, errors and
// numbers outside the lists.
#include <gtest/gtest.h>

#include <string>

#include "game/players/StoryParser.h"

using namespace Plix;

namespace {

const std::string kDir = std::string(PLIX_TEST_DATA_DIR) + "/game/story/";

TEST(StoryParserTest, PanelsAndTheirElements)
{
    StoryParser parser;
    ASSERT_TRUE(parser.Parse(kDir + "story.xml")) << parser.GetError();
    ASSERT_EQ(parser.GetNumStories(), 2);
    EXPECT_EQ(parser.GetNumPanels(0), 4);
    EXPECT_EQ(parser.GetNumPanels(1), 2);

    // Plain text: one text element carrying the panel's image and attributes.
    const StoryParser::Panel* p = parser.GetStoryPanel(0, 0);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->size(), 1u);
    EXPECT_EQ((*p)[0]->mIsText, 1);
    EXPECT_EQ((*p)[0]->mText, "Once, a small diner opened its doors.");
    EXPECT_EQ((*p)[0]->mImage, "Room1");
    EXPECT_EQ((*p)[0]->mElement.GetString("type"), "Intro");

    // No image: the panel before gives its own.
    p = parser.GetStoryPanel(0, 1);
    ASSERT_EQ(p->size(), 1u);
    EXPECT_EQ((*p)[0]->mImage, "Room1");

    // Children: bubbles and texts by name, the panel element left out.
    p = parser.GetStoryPanel(0, 2);
    ASSERT_EQ(p->size(), 2u);
    EXPECT_EQ((*p)[0]->mIsText, 0);
    EXPECT_EQ((*p)[0]->mText, "Hello  there!") << "runs of spaces are kept";
    EXPECT_EQ((*p)[0]->mElement.GetInt("x", 0), 10);
    EXPECT_EQ((*p)[0]->mImage, "");
    EXPECT_EQ((*p)[1]->mIsText, 1);
    EXPECT_EQ((*p)[1]->mText, "She smiled.");

    // Empty panel: the panel element with no text.
    p = parser.GetStoryPanel(0, 3);
    ASSERT_EQ(p->size(), 1u);
    EXPECT_EQ((*p)[0]->mText, "");
    EXPECT_EQ((*p)[0]->mImage, "Room2");

    // The element's name wins over its "type".
    p = parser.GetStoryPanel(1, 0);
    ASSERT_EQ(p->size(), 1u);
    EXPECT_EQ((*p)[0]->mIsText, 1);
    // After a panel of children the image taken over is that child's: none.
    p = parser.GetStoryPanel(1, 1);
    ASSERT_EQ(p->size(), 1u);
    EXPECT_EQ((*p)[0]->mImage, "");
}

TEST(StoryParserTest, NumbersOutsideTheLists)
{
    StoryParser parser;
    ASSERT_TRUE(parser.Parse(kDir + "story.xml"));
    EXPECT_EQ(parser.GetNumPanels(-1), 0);
    EXPECT_EQ(parser.GetNumPanels(2), 0);
    EXPECT_EQ(parser.GetStoryPanel(0, 4), nullptr);
    EXPECT_EQ(parser.GetStoryPanel(0, -1), nullptr);
    EXPECT_EQ(parser.GetStoryPanel(5, 0), nullptr);
}

TEST(StoryParserTest, TypeAttributeOfAnElement)
{
    XMLElementEx element;
    struct Case {
        const char* type;
        int isText;
    };
    const Case cases[] = {{"Text", 1}, {"bubble", 0}, {"BUBBLE", 0}, {"Other", 1}, {"", 1}};
    for (const Case& c : cases) {
        element.mAttributes.clear();
        if (*c.type)
            element.mAttributes["type"] = c.type;
        EXPECT_EQ(StoryElement(element).mIsText, c.isText) << c.type;
    }
}

TEST(StoryParserTest, ErrorsNameTheProblem)
{
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"bad-top.xml", "Expecting story section."},
        {"bad-panel.xml", "Expecting panel section."},
        {"bad-child.xml", "Expecting text or bubble section."},
        {"empty-text.xml", ""},
        {"missing.xml", "missing.xml"},
    };
    for (const Case& c : cases) {
        StoryParser parser;
        EXPECT_FALSE(parser.Parse(kDir + c.file)) << c.file;
        EXPECT_NE(parser.GetError().find(c.message), std::string::npos) << c.file << ": " << parser.GetError();
    }
    // A failed parse followed by a good one gives the good file's stories.
    StoryParser parser;
    EXPECT_FALSE(parser.Parse(kDir + "bad-panel.xml"));
    ASSERT_TRUE(parser.Parse(kDir + "story.xml"));
    EXPECT_EQ(parser.GetNumStories(), 2);
}

} // namespace
