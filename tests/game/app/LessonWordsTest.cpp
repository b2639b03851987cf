// The automatic player's reading of lesson bubbles (LessonWords): each
// clause of the words becomes one move by a fixed table of phrases, and
// words that name no move read as none. The moves of the lesson texts as
// they are in the game's string table, and of words that leave a move out.
#include <gtest/gtest.h>

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "LessonWords.h"

using namespace PlixTest;

namespace {

// Moves are compared as their descriptions, so one string check covers kind, adjective, item,
// target, each and place, and a failure prints readable text.
std::vector<std::string> Read(const std::string& text)
{
    std::vector<std::string> moves;
    for (const LessonMove& move : ReadLessonWords(text))
        moves.push_back(DescribeMove(move));
    return moves;
}

// A text and the exact descriptions it must read as, in order; an empty list means the words read
// as no move.
struct WordsCase {
    const char* mWords;
    std::vector<std::string> mMoves;
};

TEST(LessonWordsTest, EachClauseIsOneMove)
{
    const WordsCase cases[] = {
        {"Click a fried egg on the belt to pick it up, then click the plate to put it there.",
         {"pick up fried egg at belt", "put on item onto plate at belt"}},
        {"Nice! The plate comes with you now. Click the other parts on the belt to add them.",
         {"put on item onto parts at belt"}},
        {"The plate is ready. Click the customer to hand it over.", {"give at customer"}},
        {"Tip: right-click and the plate in your hand goes straight to the customer who ordered it. Items on the "
         "belt go too!",
         {"right-click"}},
        {"Put it down on the blinking work table.", {"put on at work table"}},
        {"Things wait safely on the work table. Pick the plate up again.", {"pick up plate"}},
        {"Now put it back on the belt.", {"put on at belt"}},
        {"Don't need it? Drop it in the trash can.", {"put on at trash can"}},
        {"The cola is ready. Pick it up from the machine and give it to the customer.",
         {"pick up cola at machine", "give cola at customer"}},
        {"Put the full cup back on the machine: it waits there until you need it.", {"put on full cup at machine"}},
        {"Now right-click the full fry box to serve the last customer.", {"right-click full fry box"}},
        {"Here's another raw chicken. Right-click it to send it straight into the oven.",
         {"right-click raw chicken"}},
        {"Take the cooked steak out of the oven.", {"pick up cooked steak at oven"}},
        {"Nobody ordered this one, so drop it in the trash can.", {"put on at trash can"}},
        {"The toast is golden! Take it out of the toaster, put it on the plate on the belt, then give the plate to "
         "the customer.",
         {"pick up toast at toaster", "put on item toast onto plate at belt",
          "give plate at customer"}},
        {"Now drop it on the other slice of bread on the belt: the two stack up in your hand.",
         {"put on item onto bread at belt"}},
        {"Another order for two! Pick up a waffle batter from the belt and drop it on the other one to stack them.",
         {"pick up waffle batter at belt", "put on item waffle batter onto other at belt"}},
        {"Now the second order: pick up the plate from the belt, drop it on each waffle in the toaster, then give "
         "the plate to the customer.",
         {"pick up plate at belt", "put on plate each waffle at toaster", "give plate at customer"}},
        {"Treats buy you time with grumpy customers. Now right-click to send the tray back to its stand.",
         {"right-click"}},
        {"Pick up the tray again and offer treats until only one is left.",
         {"pick up tray at stand", "give tray at customer"}},
        {"See? Happy again. Put the tray back where it was.", {"put on tray at stand"}},
        {"Click the button on the full tip meter.", {"click button at meter"}},
        {"Drop the robot on the customer: it serves the whole order for you.", {"give robot at customer"}},
        {"The robot served one item to everybody. Serve the rest of the orders yourself.", {"serve at customer"}},
        {"Now serve the sandwich the customer ordered.", {"serve sandwich at customer"}},
        {"Two customers want one each. Right-click both sandwiches.", {"right-click sandwich"}},
        // Words that leave the move out read as what they say: a drop on the
        // belt, a bare waffle handed over, or nothing at all.
        {"Drop it on the belt, then pick up a piece to toast.", {"put on at belt", "pick up toast"}},
        {"Serve the waffles to the customer.", {"serve waffle at customer"}},
        {"Treats buy you time with grumpy customers, but the tray needs refilling.", {}},
        {"Well done! The tray refills with three treats.", {}},
    };
    // The words are streamed into the failure message so that a mismatch names its case.
    for (const WordsCase& c : cases)
        EXPECT_EQ(c.mMoves, Read(c.mWords)) << c.mWords;
}

// Every lesson bubble in the game's string table asks for at least one move
// the reading knows.
TEST(LessonWordsTest, EveryLessonBubbleOfTheGameNamesAMove)
{
    // ASSERT_TRUE stops the test when the file cannot be opened, since the checks below would
    // otherwise run on an empty table.
    std::ifstream in(std::string(FLIPWICK_RESOURCE_DIR) + "/properties/strings.xml");
    ASSERT_TRUE(in) << "the built string table";
    std::stringstream all;
    all << in.rdbuf();
    const std::string table = all.str();
    // Bubble texts have a place ("x="); dialogs and banners have none.
    static const std::regex kBubble("<String id=\"(Tut\\w+)\" x=\"[^>]*>([^<]*)</String>");
    // The count lets the test fail if the pattern matches nothing; otherwise the loop would pass
    // without checking anything.
    int bubbles = 0;
    for (std::sregex_iterator it(table.begin(), table.end(), kBubble); it != std::sregex_iterator(); ++it) {
        ++bubbles;
        // Group 2 is the bubble text and group 1 its id, which the failure message prints.
        std::string words = (*it)[2];
        words = std::regex_replace(words, std::regex("&apos;"), "'");
        words = std::regex_replace(words, std::regex("&quot;"), "\"");
        // "&amp;" is decoded last so that an escaped "&amp;apos;" becomes "&apos;" rather than a
        // quote mark.
        words = std::regex_replace(words, std::regex("&amp;"), "&");
        // Each bubble must read as at least one move; an empty result prints the id and the
        // decoded words.
        EXPECT_FALSE(ReadLessonWords(words).empty()) << (*it)[1] << ": \"" << words << "\"";
    }
    EXPECT_GT(bubbles, 0) << "no lesson bubbles found";

    // A lesson's closing dialog says something of its own under its title.
    std::smatch title;
    // The title is required, because without it the loop below would have nothing to compare
    // against.
    ASSERT_TRUE(std::regex_search(table, title, std::regex("<String id=\"TutTitleClose\">([^<]*)</String>")));
    // Only letters are kept, so spacing and punctuation cannot hide a repeat of the title.
    std::string heading = title[1];
    heading.erase(std::remove_if(heading.begin(), heading.end(), [](char c) { return !std::isalpha(c); }),
                  heading.end());
    static const std::regex kClose("<String id=\"(Tut\\w+_Close)\">([^<]*)</String>");
    for (std::sregex_iterator it(table.begin(), table.end(), kClose); it != std::sregex_iterator(); ++it) {
        // The slice takes four characters beyond the heading's letter count, room for the spaces
        // and punctuation removed next. Example: heading "Well done!" gives "Welldone", 8 letters.
        // A close text "Well done! You made it" gives the 12 characters "Well done! Y", then
        // "WelldoneY", whose first 8 letters match, so the check fails.
        std::string opening = std::string((*it)[2]).substr(0, heading.size() + 4);
        opening.erase(std::remove_if(opening.begin(), opening.end(), [](char c) { return !std::isalpha(c); }),
                      opening.end());
        // strncasecmp compares only the heading's length and ignores case; a text shorter than the
        // heading compares unequal and passes.
        EXPECT_NE(0, strncasecmp(opening.c_str(), heading.c_str(), heading.size()))
            << (*it)[1] << " opens with its title \"" << title[1] << "\": " << (*it)[2];
    }
}

} // namespace
