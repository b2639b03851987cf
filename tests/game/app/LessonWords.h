// How a new player reads a lesson bubble: its words, cut into clauses, each
// read by a small fixed table of phrases into one move of the hand ("pick up
// the waffle batter from the belt", "put it on the plate on the belt", "give
// the plate to the customer", "right-click the bread", ...). Words the table
// does not know are read as no move at all. The automatic player makes the
// first move whose hand fits (an empty hand for a pick-up, an item in it for
// the rest) and nothing else, so words that leave out a move stop it.
#pragma once

#include <string>
#include <vector>

namespace PlixTest {

struct LessonMove {
    enum Kind {
        PICK_UP,     // take `mWhat` from `mWhere` (any place when empty)
        PUT_ON,      // put the held item on the station `mWhere`
        PUT_ON_ITEM, // put the held item onto `mOnto` lying on `mWhere`
        GIVE,        // put the held item on a customer
        SERVE,       // give the held item to a customer who ordered it; with an empty hand, take one from the belt
        RIGHT_CLICK, // a right click on `mWhat` where it lies, or with the item in the hand
        CLICK_BUTTON // the button of the station `mWhere` (the tip meter's)
    } mKind = PICK_UP;
    // The item named: a noun of the table ("waffle batter", "plate", "cup",
    // "sandwich", "tray", ...), with the adjectives that narrow it ("raw",
    // "cooked", "full", "empty", "golden"); empty for "it", "them" or no
    // noun (the item in the hand).
    std::string mWhat;
    std::string mAdjective;
    // Where: "belt", "toaster", "oven", "machine" (a drink or side machine),
    // "work table", "trash can", "stand" (the item's own stand), "meter",
    // "customer"; empty for anywhere.
    std::string mWhere;
    // PUT_ON_ITEM: the item put onto: a noun, "other" (one like the held
    // item) or "parts" (any that goes with it).
    std::string mOnto;
    // PUT_ON: "each <noun> in the toaster": only while the station holds one.
    std::string mEach;
    std::string mWords; // the clause read
};

// The moves a bubble's words ask for, in the order the words give them.
std::vector<LessonMove> ReadLessonWords(const std::string& text);

// "pick up waffle batter from belt"-like text of a move, for reports and tests.
std::string DescribeMove(const LessonMove& move);

} // namespace PlixTest
