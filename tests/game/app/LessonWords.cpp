/*
 * Turns a lesson bubble's text into LessonMove values that a test player can act on.
 * ReadLessonWords lowercases the text and cuts it into clauses, then tries a fixed sequence of
 * phrase patterns on each clause. The first pattern that matches decides the move's kind, and
 * FindNoun, FindPlace and ReadObject fill in the item and the station from the noun and place
 * tables. An "it" or "them" takes the last noun that LastNoun found in an earlier clause; that
 * noun is recorded after every clause, whether or not the clause gave a move. DescribeMove turns a
 * move back into short text for comparisons.
 */
#include "LessonWords.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <utility>

namespace PlixTest {

namespace {

// The items a lesson names, longest first, each with the noun it stands for.
const std::pair<const char*, const char*> kNouns[] = {
    {"slices of bread", "bread"}, {"slice of bread", "bread"}, {"slices of toast", "toast"},
    {"slice of toast", "toast"},  {"waffle batter", "waffle batter"}, {"fried egg", "fried egg"},
    {"fry box", "fry box"},       {"sample tray", "tray"},      {"sandwiches", "sandwich"},
    {"sandwich", "sandwich"},     {"waffles", "waffle"},        {"waffle", "waffle"},
    {"batter", "waffle batter"},  {"bread", "bread"},           {"toast", "toast"},
    {"plate", "plate"},           {"cup", "cup"},               {"cola", "cola"},
    {"fries", "fries"},           {"steak", "steak"},           {"chicken", "chicken"},
    {"stack", "stack"},           {"robot", "robot"},           {"tray", "tray"},
    {"treats", "tray"},           {"treat", "tray"},            {"parts", "parts"},
    {"orders", "order"},          {"order", "order"},
};

// The places, longest first.
const std::pair<const char*, const char*> kPlaces[] = {
    {"trash can", "trash can"}, {"work table", "work table"}, {"soda machine", "machine"}, {"tip meter", "meter"},
    {"where it was", "stand"},  {"its stand", "stand"},       {"machine", "machine"},      {"fryer", "machine"},
    {"toaster", "toaster"},     {"oven", "oven"},             {"belt", "belt"},            {"meter", "meter"},
    {"customer", "customer"},
};

// Only one of these words directly before the noun, followed by one space, counts as its
// adjective.
const char* const kAdjectives[] = {"raw", "cooked", "full", "empty", "golden"};

// The first noun of the table in `words` (and its adjective), else "".
std::string FindNoun(const std::string& words, std::string* adjective = nullptr, size_t* at = nullptr)
{
    // The earliest match wins. Because the test is strict, a tie goes to the entry listed first:
    // in "the waffle batter" both "waffle batter" and "waffle" match at 4, and "waffle batter" is
    // kept, which is why the table runs longest first.
    size_t best = std::string::npos;
    std::string noun;
    for (const auto& entry : kNouns) {
        // The \b on both sides keeps an entry from matching inside a longer word: "toast" does not
        // match in "toaster", and "order" does not match in "ordered".
        const std::regex word(std::string("\\b") + entry.first + "\\b");
        std::smatch m;
        if (std::regex_search(words, m, word) && static_cast<size_t>(m.position(0)) < best) {
            best = static_cast<size_t>(m.position(0));
            noun = entry.second;
        }
    }
    // When no noun is found, `adjective` and `at` are left as the caller had them.
    if (noun.empty())
        return "";
    if (at)
        *at = best;
    if (adjective) {
        adjective->clear();
        for (const char* adj : kAdjectives) {
            // Example: for "the full cup", "cup" is at 9, so `before` is "the full ", which ends
            // with "full ", and the adjective is "full".
            const std::string before = words.substr(0, best);
            const std::string with = std::string(adj) + " ";
            if (before.size() >= with.size() && before.compare(before.size() - with.size(), with.size(), with) == 0)
                *adjective = adj;
        }
    }
    return noun;
}

// The last noun named in `words`: what a later "it" stands for.
std::string LastNoun(const std::string& words, std::string* adjective)
{
    std::string noun;
    size_t from = 0;
    // Each pass searches the rest of the words and keeps the latest noun found, then moves past
    // that noun's first word.
    while (from < words.size()) {
        size_t at = 0;
        std::string adj;
        const std::string found = FindNoun(words.substr(from), &adj, &at);
        if (found.empty())
            break;
        // Customers, parts and orders are never what a later "it" stands for, so they are passed
        // over and the noun before them stays: "give the plate to the customer" yields "plate".
        if (found != "customer" && found != "parts" && found != "order") {
            noun = found;
            *adjective = adj;
        }
        // Stepping one past the match and then over the rest of its letters makes the next search
        // start at a non-letter, so \b cannot match inside the tail of the word just found. For
        // "waffle batter" the next pass finds "batter", which maps to the same noun.
        from += at + 1;
        while (from < words.size() && std::isalpha(static_cast<unsigned char>(words[from])))
            ++from;
    }
    return noun;
}

// Plain substring search with no word boundaries, so "customer" also matches inside "customers".
// The earliest match wins and a tie keeps the longer entry listed first: "the soda machine" gives
// "machine" through "soda machine" at 4.
std::string FindPlace(const std::string& words)
{
    size_t best = std::string::npos;
    std::string place;
    for (const auto& entry : kPlaces) {
        const size_t at = words.find(entry.first);
        if (at != std::string::npos && at < best) {
            best = at;
            place = entry.second;
        }
    }
    return place;
}

bool IsPronoun(const std::string& words)
{
    // The pattern is anchored at the start and needs a word boundary after it, so "items on the
    // belt" is not read as "it".
    static const std::regex kPronoun("^(it|them|what you hold)\\b");
    return std::regex_search(words, kPronoun);
}

// The item a clause's object names: its noun, or for "it" and "them" the
// last item named before (`antecedent`), or nothing.
void ReadObject(const std::string& object, const std::string& antecedent, const std::string& antecedentAdj,
                LessonMove* move)
{
    // The antecedent is empty until some clause has named a noun, so a leading "it" in the first
    // clause gives an empty mWhat.
    if (IsPronoun(object)) {
        move->mWhat = antecedent;
        move->mAdjective = antecedentAdj;
        return;
    }
    move->mWhat = FindNoun(object, &move->mAdjective);
}

// Cuts the words into clauses: at the end of a sentence, a colon, a comma,
// "then" and "and".
std::vector<std::string> Clauses(const std::string& text)
{
    // Lowercasing first lets every pattern here and in ReadLessonWords be written in lower case
    // only.
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Punctuation cuts only when whitespace or the end follows it, so "right-click" and "1.5" stay
    // whole. The last alternative matches a backslash followed by "n" written into the text.
    // Example: "Pick up the tray again and offer treats." gives "pick up the tray again" and
    // "offer treats".
    static const std::regex kCut("([.!?:;,]+\\s+|[.!?:;,]+$|\\s+then\\s+|\\s+and\\s+|\\\\n)");
    std::vector<std::string> clauses;
    // Submatch -1 yields the text between the cuts rather than the cuts themselves.
    std::sregex_token_iterator it(lower.begin(), lower.end(), kCut, -1);
    for (; it != std::sregex_token_iterator(); ++it) {
        std::string clause = *it;
        // Words that only lead in.
        static const std::regex kLead("^\\s*(now|then|tip|faster|just|so|see\\?)\\s+");
        // ^ matches only at the clause start, so at most one lead-in word is removed. A bare "tip"
        // with no word after it stays as it is and reads as no move.
        clause = std::regex_replace(clause, kLead, "");
        clause = std::regex_replace(clause, std::regex("^\\s+|\\s+$"), "");
        // Cuts that sit next to each other leave empty pieces, which are dropped here.
        if (!clause.empty())
            clauses.push_back(clause);
    }
    return clauses;
}

} // namespace

std::vector<LessonMove> ReadLessonWords(const std::string& text)
{
    std::vector<LessonMove> moves;
    // The noun (and its adjective) that an "it" or "them" in the next clause stands for, carried
    // from clause to clause.
    std::string antecedent;
    std::string antecedentAdj;
    static const std::regex kRightClick("\\bright-click\\b\\s*(.*)");
    static const std::regex kButton("^click the button on (.*)");
    static const std::regex kPickUp("^(?:pick up|take|grab) (.*?)(?: (?:from|out of|off) (.*))?$");
    static const std::regex kPickUpSplit("^pick (.*?) up\\b(.*)$");
    static const std::regex kClickToPick("^click (.*?)(?: on (?:the )?(belt|work table))? to pick (?:it|them) up");
    static const std::regex kPutBack("^put (.*?) back where it was");
    static const std::regex kPut("^(?:put|drop) (.*?) (?:down |back )?(?:in|on|onto|into) (.*)$");
    static const std::regex kClickToPut("^click (.*?)(?: on (?:the )?belt)? to (?:drop|put|add)");
    static const std::regex kClickCustomer("^click the customer to hand");
    static const std::regex kGive("^give (.*?) to (?:the |a )?(?:\\w+ )?customer");
    static const std::regex kOffer("^offer (?:a |the )?treats?");
    static const std::regex kServe("^serve (.*)$");
    static const std::regex kOntoEach("^each (.*?) in (?:the )?(.*)$");
    static const std::regex kOntoItem("^the (\\w+(?: \\w+)?) on the (belt)$");
    // Patterns are tried in the order below and the first match decides the move. kRightClick is
    // unanchored, so a clause that contains "right-click" is a right click even when it also says
    // "serve".
    for (const std::string& clause : Clauses(text)) {
        LessonMove move;
        move.mWords = clause;
        bool read = true;
        std::smatch m;
        if (std::regex_search(clause, m, kRightClick)) {
            move.mKind = LessonMove::RIGHT_CLICK;
            const std::string object = m[1];
            static const std::regex kNamed("^(it|them|the|a|an|both|this|one)\\b");
            // Only an object that opens with a pronoun or determiner names an item. "right-click
            // to send the tray back" leaves mWhat empty instead of reading "tray".
            if (std::regex_search(object, kNamed))
                ReadObject(object, antecedent, antecedentAdj, &move);
        } else if (std::regex_search(clause, m, kButton)) {
            move.mKind = LessonMove::CLICK_BUTTON;
            move.mWhere = FindPlace(m[1]);
        } else if (std::regex_search(clause, m, kClickToPick)) {
            move.mKind = LessonMove::PICK_UP;
            ReadObject(m[1], antecedent, antecedentAdj, &move);
            move.mWhere = m[2].matched ? FindPlace(m[2]) : "";
        } else if (std::regex_search(clause, m, kPickUpSplit)) {
            move.mKind = LessonMove::PICK_UP;
            ReadObject(m[1], antecedent, antecedentAdj, &move);
            move.mWhere = FindPlace(m[2]);
        } else if (std::regex_search(clause, m, kPickUp)) {
            move.mKind = LessonMove::PICK_UP;
            ReadObject(m[1], antecedent, antecedentAdj, &move);
            move.mWhere = m[2].matched ? FindPlace(m[2]) : "";
            // A tray picked up with no place named comes from its stand: "pick up the tray again"
            // gives "pick up tray at stand".
            if (move.mWhat == "tray" && move.mWhere.empty())
                move.mWhere = "stand";
        } else if (std::regex_search(clause, m, kPutBack)) {
            // This pattern is tried before kPut, so "put X back where it was" always goes to the
            // stand, even if the clause also holds an "on ...".
            move.mKind = LessonMove::PUT_ON;
            ReadObject(m[1], antecedent, antecedentAdj, &move);
            move.mWhere = "stand";
        } else if (std::regex_search(clause, m, kPut)) {
            // The lazy first group stops at the first " in", " on", " onto" or " into", with an
            // optional "down" or "back" before it. So "put it on the plate on the belt" has "it"
            // as the object and "the plate on the belt" as the target.
            ReadObject(m[1], antecedent, antecedentAdj, &move);
            const std::string target = m[2];
            std::smatch t;
            // "each waffle in the toaster" gives mEach "waffle" and mWhere "toaster".
            if (std::regex_search(target, t, kOntoEach)) {
                move.mKind = LessonMove::PUT_ON;
                move.mEach = FindNoun(t[1]);
                move.mWhere = FindPlace(t[2]);
            } else if (target.compare(0, 10, "the other ") == 0) {
                // "the other one", "the other waffle batter on the belt"
                move.mKind = LessonMove::PUT_ON_ITEM;
                // "the other " is ten characters long. For "the other one", or when no noun
                // follows, mOnto is "other". Otherwise the noun after it is looked up: "the other
                // slice of bread on the belt" gives "bread".
                move.mOnto = target.compare(10, 3, "one") == 0 ? "" : FindNoun(target.substr(10));
                if (move.mOnto.empty())
                    move.mOnto = "other";
                move.mWhere = "belt";
            } else if (std::regex_search(target, t, kOntoItem) && !FindNoun(t[1]).empty()) {
                move.mKind = LessonMove::PUT_ON_ITEM;
                move.mOnto = FindNoun(t[1]);
                move.mWhere = "belt";
            } else {
                move.mWhere = FindPlace(target);
                // A drop on the customer is a hand-over: "drop the robot on the customer" gives
                // GIVE.
                move.mKind = move.mWhere == "customer" ? LessonMove::GIVE : LessonMove::PUT_ON;
                // A target that names neither an item nor a place gives no move.
                read = !move.mWhere.empty();
            }
        } else if (std::regex_search(clause, m, kClickCustomer)) {
            move.mKind = LessonMove::GIVE;
            move.mWhere = "customer";
        } else if (std::regex_search(clause, m, kClickToPut)) {
            move.mKind = LessonMove::PUT_ON_ITEM;
            move.mOnto = FindNoun(m[1]);
            move.mWhere = "belt";
            // "click the other parts on the belt to add them" gives onto "parts"; with no noun
            // named there is no move.
            read = !move.mOnto.empty();
        } else if (std::regex_search(clause, m, kGive)) {
            move.mKind = LessonMove::GIVE;
            ReadObject(m[1], antecedent, antecedentAdj, &move);
            move.mWhere = "customer";
        } else if (std::regex_search(clause, m, kOffer)) {
            move.mKind = LessonMove::GIVE;
            move.mWhat = "tray";
            move.mWhere = "customer";
        } else if (std::regex_search(clause, m, kServe)) {
            move.mKind = LessonMove::SERVE;
            move.mWhat = FindNoun(m[1], &move.mAdjective);
            // "serve the rest of the orders" names no particular item, so mWhat is left empty.
            if (move.mWhat == "order")
                move.mWhat.clear();
            move.mWhere = "customer";
        } else {
            // An unknown clause gives no move, but its nouns still update the antecedent below.
            read = false;
        }
        if (read)
            moves.push_back(move);
        // The antecedent changes only after the clause's own move is read, so its "it" means a
        // noun from an earlier clause. In "The toast is golden! Take it out of the toaster, put it
        // on the plate on the belt", both "it"s mean toast, and "plate" becomes the antecedent
        // only for the clause after.
        std::string adjective;
        const std::string named = LastNoun(clause, &adjective);
        if (!named.empty()) {
            antecedent = named;
            antecedentAdj = adjective;
        }
    }
    return moves;
}

std::string DescribeMove(const LessonMove& move)
{
    // The names follow the order of LessonMove::Kind, because mKind indexes this array.
    static const char* const kKinds[] = {"pick up", "put on", "put on item", "give", "serve", "right-click",
                                         "click button"};
    std::string text = kKinds[move.mKind];
    // Empty fields are skipped, so the text lists only what the move names: PUT_ON_ITEM with
    // toast, plate and belt gives "put on item toast onto plate at belt".
    auto add = [&text](const std::string& label, const std::string& value) {
        if (!value.empty())
            text += " " + label + value;
    };
    add("", move.mAdjective);
    add("", move.mWhat);
    add("onto ", move.mOnto);
    add("each ", move.mEach);
    add("at ", move.mWhere);
    return text;
}

} // namespace PlixTest
