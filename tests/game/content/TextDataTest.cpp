// The game's shipped text data in the built resource folder: the string table
// (properties/strings.xml), the story (properties/story.xml) and the game
// settings (properties/params.xml), read with the readers the game uses. The
// checks are the ones the game relies on at start-up and later by id or key
// name: positions, key names, parameters, substitution markers.
#include "framework/foundation/AppProperties.h"
#include "framework/foundation/Buffer.h"
#include "framework/foundation/Localizer.h"
#include "framework/foundation/UvoException.h"
#include "framework/foundation/UvoParser.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Plix;

namespace {

// The number of string positions the table must have; the loops over ids end here.
const unsigned int kEntryCount = 1730;
// The value the tests treat as GetItemTypeByName's answer for a name it does not know.
const ItemType kNoItemType = static_cast<ItemType>(153);

std::string ResourcePath(const std::string& rel)
{
    return std::string(FLIPWICK_RESOURCE_DIR) + "/" + rel;
}

std::string Lower(std::string s)
{
    // Each char goes through unsigned char, so tolower gets a non-negative value for bytes above
    // 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return s;
}

std::vector<std::string> SplitList(const std::string& text)
{
    // Splits at every comma with no trimming and keeps empty pieces: "" gives one empty string,
    // and "a,,b" gives "a", "", "b". Callers skip empty pieces where needed.
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == ',') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// The substitution markers of a text as the string functions read them:
// "%s1".."%s4" (and "%%" skipped). A "%" that the functions would read
// otherwise (dropping a character) is reported as "bad".
std::multiset<std::string> Markers(const std::string& text)
{
    // Trace: "%s1 of %%s2 %x" gives {"%s1", "bad"}. "%%" is skipped whole, so "s2" is plain text,
    // and "%x" is bad. "%s5" is bad too, since only the digits 1 to 4 count.
    std::multiset<std::string> out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        if (i + 1 == text.size())
            break; // a last "%" stands for itself
        if (text[i + 1] == '%') {
            ++i;
        } else if (text[i + 1] == 's' && i + 2 < text.size() && text[i + 2] >= '1' && text[i + 2] <= '4') {
            out.insert(text.substr(i, 3));
            i += 2;
        } else {
            out.insert("bad");
            ++i;
        }
    }
    return out;
}

// The string table as the game loads it: the define "mac" is set.
class StringTable {
public:
    // The table is a function-local static, parsed once on the first call and shared by every test
    // in the process.
    static Localizer& Get()
    {
        static StringTable table;
        return table.mLoc;
    }
    static const std::string& Error()
    {
        // Get runs first so that the parse has happened, and sError is set, before sError is read.
        Get();
        return sError;
    }

private:
    StringTable()
    {
        // Only "mac" is defined, so entries with a "mac" variant show the variant's text.
        mLoc.ClearDefines();
        mLoc.AddDefine("mac");
        if (!mLoc.Parse(ResourcePath("properties/strings.xml")))
            sError = mLoc.GetError();
    }
    Localizer mLoc;
    static std::string sError;
};
std::string StringTable::sError;

class TextDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CommonInit(); }

    // Every test stops at once when the table failed to load, instead of failing on each lookup.
    void SetUp() override { ASSERT_EQ(StringTable::Error(), ""); }

    const Localizer& L() { return StringTable::Get(); }
    const std::string& Text(unsigned int id) { return L().GetString(id); }
    const std::string& Name(unsigned int id) { return L().GetStringName(id); }
    bool Has(unsigned int id, const std::string& param)
    {
        // -77777 serves as a sentinel default: a parameter counts as present when the int lookup
        // returns anything else or the string lookup is not empty.
        return L().GetIntByName(id, param, -77777) != -77777 || !L().GetStrParamByName(id, param).empty();
    }
    const std::string& Param(unsigned int id, const std::string& param) { return L().GetStrParamByName(id, param); }
    int Int(unsigned int id, const std::string& param, int def = -1) { return L().GetIntByName(id, param, def); }
};

// ---------------------------------------------------------------------------
// Shape of the table

TEST_F(TextDataTest, EveryPositionHasNamedText)
{
    ASSERT_EQ(L().GetNumStrings(), kEntryCount);
    std::map<std::string, unsigned int> names;
    for (unsigned int id = 0; id < kEntryCount; ++id) {
        SCOPED_TRACE("id " + std::to_string(id));
        // The text must hold something besides blanks and newlines.
        EXPECT_NE(Text(id).find_first_not_of(" \n"), std::string::npos);
        ASSERT_FALSE(Name(id).empty());
        // Names are compared lower-cased, so two names that differ only in case collide here.
        auto ins = names.insert(std::make_pair(Lower(Name(id)), id));
        EXPECT_TRUE(ins.second) << Name(id) << " is also the name of id " << ins.first->second;
        // '@' starts variant rows in the source table and hint keywords, so no key may begin with
        // it.
        EXPECT_NE(Name(id)[0], '@');
    }
}

TEST_F(TextDataTest, VariantReplacesItsEntryOnlyWhenDefined)
{
    // A second table with no defines at all, compared entry by entry with the "mac" one.
    Localizer plain;
    plain.ClearDefines();
    ASSERT_TRUE(plain.Parse(ResourcePath("properties/strings.xml"))) << plain.GetError();
    ASSERT_EQ(plain.GetNumStrings(), kEntryCount);
    int differing = 0;
    for (unsigned int id = 0; id < kEntryCount; ++id) {
        EXPECT_EQ(plain.GetStringName(id), Name(id)) << "id " << id;
        if (plain.GetString(id) != Text(id))
            ++differing;
    }
    // The windowed-mode text is the one entry with a variant.
    EXPECT_EQ(differing, 1);
    EXPECT_NE(plain.GetString(626), Text(626));
    EXPECT_EQ(Name(626), "Options09");
}

// One line of the source table the string file is generated from.
struct TableRow {
    // id is the position number as text, or "@mac" for a variant. key is the name, and attrs holds
    // the name and value pairs in their order.
    std::string id, key, text;
    std::vector<std::pair<std::string, std::string>> attrs;
};

std::vector<TableRow> ReadSourceTable()
{
    std::vector<TableRow> rows;
    // If the table cannot be opened, the result is empty and the size assertion in the test fails.
    std::ifstream in(std::string(PLIX_TEST_DATA_DIR) + "/../../tools/strings/strings.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cols;
        size_t start = 0, tab;
        while ((tab = line.find('\t', start)) != std::string::npos) {
            cols.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        cols.push_back(line.substr(start));
        // Any row without exactly four tab-separated columns (id, key, parameters, text) empties
        // the whole result.
        if (cols.size() != 4)
            return {};
        TableRow row{cols[0], cols[1], "", {}};
        for (size_t i = 0; i < cols[3].size(); ++i) {
            // The only escape handled is a backslash followed by n, which becomes a newline; any
            // other backslash is kept as it is.
            if (cols[3].compare(i, 2, "\\n") == 0) {
                row.text += '\n';
                ++i;
            } else {
                row.text += cols[3][i];
            }
        }
        const std::string& a = cols[2];
        // The parameter column is read as name="value" pairs. ` x="5" y="-3"` gives (x, 5) and (y,
        // -3), with leading blanks trimmed from each name. A pair without a closing quote empties
        // the whole result.
        for (size_t i = 0; i < a.size();) {
            size_t eq = a.find("=\"", i), close = eq == std::string::npos ? eq : a.find('"', eq + 2);
            if (close == std::string::npos)
                return {};
            size_t nameStart = a.find_first_not_of(' ', i);
            row.attrs.emplace_back(a.substr(nameStart, eq - nameStart), a.substr(eq + 2, close - eq - 2));
            i = close + 1;
        }
        rows.push_back(row);
    }
    return rows;
}

// The shipped file is generated from the table under tools/strings: the two
// must say the same (a table edit without a regenerated file shows here).
TEST_F(TextDataTest, FileMatchesItsSourceTable)
{
    std::vector<TableRow> rows = ReadSourceTable();
    ASSERT_GE(rows.size(), kEntryCount);
    // id counts only the real rows, so it must match each row's id in turn while variant rows are
    // passed over.
    unsigned int id = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        const TableRow& row = rows[r];
        // A "mac" variant stands after its entry; the game defines "mac".
        bool replaced = r + 1 < rows.size() && rows[r + 1].id == "@mac";
        if (row.id == "@mac")
            continue;
        SCOPED_TRACE("id " + row.id);
        ASSERT_EQ(row.id, std::to_string(id));
        // A replaced entry keeps its own key but takes its text and parameters from the variant
        // below it.
        const TableRow& shown = replaced ? rows[r + 1] : row;
        EXPECT_EQ(Name(id), row.key);
        EXPECT_EQ(Text(id), shown.text);
        ASSERT_EQ(L().GetNumInts(id), (int)shown.attrs.size());
        for (size_t k = 0; k < shown.attrs.size(); ++k) {
            // An entry's ints are numbered consecutively from GetIntIdByStrId, so the row's k-th
            // parameter is that base plus k.
            unsigned int intId = L().GetIntIdByStrId(id) + (unsigned int)k;
            EXPECT_EQ(L().GetIntName(intId), shown.attrs[k].first);
            EXPECT_EQ(L().GetStrParam(intId), shown.attrs[k].second);
        }
        ++id;
    }
    EXPECT_EQ(id, kEntryCount);
}

// Entries that the code reads by position and whose use fixes the text.
TEST_F(TextDataTest, FixedTexts)
{
    EXPECT_EQ(Text(10).substr(0, 1), ","); // thousands separator
    const unsigned int leadingSpace[] = {615, 616, 720, 721, 722, 724, 726, 727, 729, 730};
    for (unsigned int id : leadingSpace) {
        EXPECT_EQ(Text(id).substr(0, 1), " ") << "id " << id << " is appended to a title";
        // Exactly one leading blank, not two.
        EXPECT_NE(Text(id).substr(0, 2), "  ") << "id " << id;
    }
    // Framework texts with two lines.
    for (unsigned int id : {20u, 628u, 630u})
        EXPECT_NE(Text(id).find('\n'), std::string::npos) << "id " << id;
}

// ---------------------------------------------------------------------------
// Substitution markers

struct MarkerCase {
    unsigned int id;
    const char* markers; // the "%sN" markers the text must hold, in any order, blank-separated
};

// Ids not listed here must hold no markers at all. A repeated marker, as at 1724, must appear that
// many times.
const MarkerCase kMarkerCases[] = {
    {8, "%s1"},       {120, "%s1"},     {121, "%s1 %s2"}, {123, "%s1 %s2"}, {131, "%s1 %s2"},  {138, "%s1 %s2"},
    {463, "%s1"},     {465, "%s1"},     {466, "%s1"},     {467, "%s1"},     {468, "%s1"},      {469, "%s1"},
    {470, "%s1"},     {471, "%s1"},     {472, "%s1"},     {484, "%s1"},     {485, "%s1"},      {486, "%s1"},
    {497, "%s1"},     {560, "%s1"},     {561, "%s1"},     {562, "%s1"},     {569, "%s1"},      {570, "%s1"},
    {571, "%s1"},     {584, "%s1"},     {585, "%s1"},     {587, "%s1"},     {588, "%s1"},      {590, "%s1"},
    {595, "%s1"},     {596, "%s1"},     {597, "%s1"},     {598, "%s1"},     {615, "%s1"},      {616, "%s1"},
    {647, "%s1"},     {712, "%s1"},     {713, "%s1"},     {715, "%s1"},     {716, "%s1"},      {720, "%s1"},
    {721, "%s1"},     {722, "%s1 %s2"}, {723, "%s1"},     {724, "%s1 %s2"}, {725, "%s1"},      {726, "%s1 %s2"},
    {727, "%s1 %s2"}, {728, "%s1"},     {729, "%s1"},     {730, "%s1"},     {1597, "%s1 %s2"},
    {1722, "%s1"},    {1723, "%s1"},    {1724, "%s1 %s1 %s2"}, {1725, "%s1 %s1 %s2"}, {1727, "%s1"}, {1728, "%s1"},
    {1729, "%s1 %s1 %s2"},
};

bool IsTrophyText(unsigned int id)
{
    // The trophy entries 777 to 1064, the same span that the trophy test walks up to its end at
    // 1065.
    return id >= 777 && id <= 1064;
}

TEST_F(TextDataTest, SubstitutionMarkersMatchTheirUse)
{
    std::map<unsigned int, std::multiset<std::string>> expected;
    for (const MarkerCase& c : kMarkerCases) {
        std::istringstream in(c.markers);
        // The blank-separated list becomes a multiset, so order does not matter but repeats do.
        expected[c.id] = std::multiset<std::string>(std::istream_iterator<std::string>(in), {});
    }
    for (unsigned int id = 0; id < kEntryCount; ++id) {
        // Ids 6 and 7 are money formats read with a plain %s, and trophy texts follow the marker
        // rule of the trophy test.
        if (id == 6 || id == 7 || IsTrophyText(id))
            continue; // checked apart
        std::multiset<std::string> want;
        auto it = expected.find(id);
        if (it != expected.end())
            want = it->second;
        EXPECT_EQ(Markers(Text(id)), want) << "id " << id << " (" << Name(id) << "): " << Text(id);
    }
    // The percent sign of the service share survives substitution.
    EXPECT_EQ(Localizer::StringSub(Text(1597), "12", "34"), "12 (34%)");
}

TEST_F(TextDataTest, MoneyFormatsHoldOneDirective)
{
    for (unsigned int id : {6u, 7u}) {
        const std::string& text = Text(id);
        std::string rest;
        int directives = 0;
        // Each % must be followed by s or %, and the pair is stepped over together, so "%%s" is
        // not read as a directive.
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '%')
                continue;
            // A trailing % stops the test at once.
            ASSERT_LT(i + 1, text.size()) << "id " << id << " ends in %";
            if (text[i + 1] == 's')
                ++directives;
            else
                EXPECT_EQ(text[i + 1], '%') << "id " << id << ": only %s and %% may follow a %";
            ++i;
        }
        EXPECT_EQ(directives, 1) << "id " << id << ": " << text;
    }
    EXPECT_EQ(Text(7).find('-'), 0u) << "the negative format shows the sign";
}

// ---------------------------------------------------------------------------
// Parameters read by position or by name

struct PositionalCase {
    // The int at this position among the entry's parameters must carry name and hold a value from
    // minimum to maximum, both included.
    unsigned int id;
    int position;
    const char* name;
    int minimum;
    int maximum;
};

const PositionalCase kPositional[] = {
    {27, 0, "x", 1, 799},                                  // goal label's right edge
    {131, 0, "d", 0, 200},                                 // help page arrows' spacing
    {505, 0, "width", 0, 400},                             // service box minimum width
    {573, 0, "dx", -200, 200},  {573, 1, "dy", -200, 200}, // map play button shift
    {574, 0, "dx", -200, 200},  {574, 1, "dy", -200, 200}, // map replay button shift
    {580, 0, "x", 0, 799},      {580, 1, "y", 0, 599},     // mode screen check box
    {599, 0, "dx", -200, 200},                             // challenge play label offset
    {600, 0, "width", 40, 600},                            // relax play button width
    {607, 0, "x", -400, 799},   {607, 1, "y", -300, 599},  // challenge title
    {608, 0, "x", -400, 799},   {608, 1, "y", -300, 599},  // relax title
};

TEST_F(TextDataTest, PositionalParameters)
{
    for (const PositionalCase& c : kPositional) {
        SCOPED_TRACE("id " + std::to_string(c.id) + " position " + std::to_string(c.position));
        unsigned int intId = L().GetIntIdByStrId(c.id) + c.position;
        // A null info means the entry has fewer parameters than the position needs.
        ASSERT_NE(L().GetIntInfo(intId), nullptr);
        EXPECT_EQ(L().GetIntName(intId), c.name);
        EXPECT_GE(L().GetInt(intId), c.minimum);
        EXPECT_LE(L().GetInt(intId), c.maximum);
    }
    for (unsigned int id = 34; id <= 38; ++id)
        EXPECT_TRUE(Has(id, "dy")) << "result text " << id;
}

TEST_F(TextDataTest, RankLaddersStartAtZeroAndAscend)
{
    struct Ladder {
        unsigned int first, last;
    };
    for (Ladder ladder : {Ladder{659, 696}, Ladder{697, 708}}) {
        // A ladder starts at score 0, and each rank's score is strictly above the one before. A
        // missing score reads as -1 and fails.
        EXPECT_EQ(Int(ladder.first, "score"), 0) << "ladder " << ladder.first;
        for (unsigned int id = ladder.first + 1; id <= ladder.last; ++id)
            EXPECT_GT(Int(id, "score"), Int(id - 1, "score")) << "rank " << id;
    }
    // The walk up a ladder stops where the next score is lower: the expert
    // ladder's start ends the career ladder, the entry after ends the expert one.
    EXPECT_LT(Int(697, "score"), Int(696, "score"));
    // There is no score after the expert ladder's end, so no rank continues it.
    EXPECT_FALSE(Has(709, "score"));
}

// ---------------------------------------------------------------------------
// Menu choices and robot hints

// The menu-choice name entries: a record's name, its description right after.
std::vector<unsigned int> MenuChoiceNameIds()
{
    std::vector<unsigned int> ids;
    // The odd ids 207 to 447 (121 ids), minus 237, 239, 241, 279 and 429, leave the 116 that the
    // test expects. Each name entry is followed by its description.
    for (unsigned int id = 207; id <= 447; id += 2) {
        if ((id >= 237 && id <= 242) || id == 279 || id == 429)
            continue;
        ids.push_back(id);
    }
    return ids;
}

// Key names that level lists and the game's code name directly.
const std::pair<unsigned int, const char*> kChoiceKeys[] = {
    {207, "San_Chicken"},       {209, "San_Double"},         {213, "San_Bacon"},           {217, "San_BLT"},
    {221, "San_Triple"},        {223, "San_TripleBacon"},    {257, "Pizza_Cheese"},        {293, "Pasta_TomatoSauce"},
    {295, "Pasta_Cheese"},      {305, "Veg_PeasCarrots"},    {315, "Snack_3Nuggets"},      {317, "Snack_6Nuggets"},
    {321, "Snack_FunMeal"},     {325, "Snack_SuperFunMeal"}, {327, "Snack_VeggieFunMeal"}, {329, "Menu_Cola"},
    {347, "Menu_Fries"},        {373, "Menu_Toast"},         {379, "Menu_Waffles"},        {281, "Menu_GrilledChicken"},
    {289, "Menu_Steak"},        {423, "Menu_Ketchup"},       {431, "Menu_TipMeter"},       {433, "Menu_SampleTray"},
    {435, "Menu_RobotUpgrade"}, {439, "Menu_PowerSpeed"},    {441, "Menu_PowerAllHappy"},  {443, "Menu_PowerMoney"},
};

TEST_F(TextDataTest, MenuChoiceKeysAreUsableInModeLists)
{
    std::vector<unsigned int> ids = MenuChoiceNameIds();
    ASSERT_EQ(ids.size(), 116u);
    for (unsigned int id : ids) {
        const std::string& key = Name(id);
        SCOPED_TRACE("id " + std::to_string(id) + " " + key);
        // Mode lists are split at blanks and commas; "@" starts a hint keyword.
        EXPECT_EQ(key.find_first_of(" ,\t"), std::string::npos);
        EXPECT_NE(key[0], '@');
        // The description's key is the choice key plus "_Desc", and its text is not empty.
        EXPECT_EQ(Name(id + 1), key + "_Desc");
        EXPECT_FALSE(Text(id + 1).empty());
    }
    // These keys are looked up by name, so their exact spelling is fixed.
    for (const auto& c : kChoiceKeys)
        EXPECT_EQ(Name(c.first), c.second) << "id " << c.first;
}

TEST_F(TextDataTest, RobotHintRequirementsAreKnown)
{
    std::set<std::string> choiceKeys;
    for (unsigned int id : MenuChoiceNameIds())
        choiceKeys.insert(Lower(Name(id)));
    const std::set<std::string> keywords = {"@adv", "@story", "@expert", "@scroll"};
    for (unsigned int id = 507; id <= 528; ++id) {
        SCOPED_TRACE("hint " + std::to_string(id));
        // Every hint has at least one int parameter. Its req may still be empty, which means no
        // requirement.
        ASSERT_NE(L().GetIntInfo(L().GetIntIdByStrId(id)), nullptr) << "every hint carries req";
        const std::string& req = Param(id, "req");
        if (req.empty())
            continue;
        if (req[0] == '@') {
            // "@" followed only by digits is a level number: "@12" is level 12, which must lie
            // from 1 to 119. "@" alone is neither a number nor a keyword, so it fails.
            bool number = req.size() > 1 && req.find_first_not_of("0123456789", 1) == std::string::npos;
            EXPECT_TRUE(number || keywords.count(Lower(req))) << req;
            if (number) {
                int level = std::atoi(req.c_str() + 1);
                EXPECT_GE(level, 1);
                EXPECT_LE(level, 119);
            }
        } else {
            // Any other req must be a menu choice key, compared lower-cased.
            EXPECT_TRUE(choiceKeys.count(Lower(req))) << req << " names no menu choice";
        }
    }
}

// ---------------------------------------------------------------------------
// Trophies

const char* const kCustomerKinds[] = {"Alien",     "BizChick",  "BizDude", "Clown",    "Cowboy",      "Cowgirl",
                                      "Hippy",     "MomAndKid", "Punk",    "Standard", "SchoolGirls", "SoftballPlayer",
                                      "SportsFan", "Sumo",      "Surfer",  "OldChap",  "Mimic",       "Skater",
                                      "Annoying",  "Ninja",     "DogBag"};

const char* const kFlairs[] = {"Laurel",    "ButterflyWings", "Ring",    "Horseshoe", "BirdWings", "BirdWingsWide",
                               "BigRibbon", "Ribbon",         "BigStar", "Crown",     "ThreeStars"};

// What a block's trophies must carry beyond colour and shape. Count needs a count, CustomerKind
// needs a count and a customer kind, and ItemTypes needs a count, item types and two noun entries.
enum class Needs { Nothing, Count, CustomerKind, ItemTypes };

// firstId is the block's first entry and trophies is its number of trophies; the next block starts
// where this one ends.
struct TrophyBlock {
    unsigned int firstId;
    int trophies;
    Needs needs;
};

// The trophy blocks in table order; item trophies own four entries.
const TrophyBlock kTrophyBlocks[] = {
    {777, 8, Needs::Count},        {793, 1, Needs::Count},        {795, 6, Needs::Count},
    {807, 1, Needs::Nothing},      {809, 8, Needs::CustomerKind}, {825, 8, Needs::CustomerKind},
    {841, 8, Needs::CustomerKind}, {857, 8, Needs::ItemTypes},    {889, 8, Needs::ItemTypes},
    {921, 8, Needs::ItemTypes},    {953, 8, Needs::Nothing},      {969, 8, Needs::Nothing},
    {985, 8, Needs::Count},        {1001, 8, Needs::Count},       {1017, 1, Needs::Count},
    {1019, 6, Needs::Count},       {1031, 1, Needs::Nothing},     {1033, 8, Needs::Nothing},
    {1049, 8, Needs::Nothing},
};

TEST_F(TextDataTest, TrophyEntriesCarryValidParameters)
{
    std::set<std::string> kinds, flairs;
    for (const char* k : kCustomerKinds)
        kinds.insert(Lower(k));
    for (const char* f : kFlairs)
        flairs.insert(Lower(f));

    unsigned int id = 777;
    int trophies = 0;
    for (const TrophyBlock& block : kTrophyBlocks) {
        // id walks through the entries and must reach each block's firstId, so a block of the
        // wrong size shows here at the next block.
        ASSERT_EQ(id, block.firstId) << "blocks follow each other";
        for (int n = 0; n < block.trophies; ++n, ++trophies) {
            const unsigned int nameId = id;
            SCOPED_TRACE("trophy " + Name(nameId) + " (id " + std::to_string(nameId) + ")");
            EXPECT_EQ(Name(nameId + 1), Name(nameId) + "_Desc");
            // Defaults of 0 make a missing colour or shape fail the range check.
            int color = Int(nameId, "color", 0);
            EXPECT_GE(color, 1);
            EXPECT_LE(color, 3);
            int shape = Int(nameId, "trophy", 0);
            EXPECT_GE(shape, 1);
            EXPECT_LE(shape, 7);
            // Flairs form a comma list, and empty pieces, such as those from a missing flair, are
            // skipped.
            for (const std::string& flair : SplitList(Param(nameId, "flair"))) {
                if (!flair.empty()) {
                    EXPECT_TRUE(flairs.count(Lower(flair))) << "Unknown flair: " << flair;
                }
            }
            if (block.needs != Needs::Nothing) {
                EXPECT_GT(Int(nameId, "count", 0), 0);
            }
            if (block.needs == Needs::CustomerKind) {
                const std::string& kind = Param(nameId, "type");
                // "all" is accepted besides the named kinds.
                EXPECT_TRUE(Lower(kind) == "all" || kinds.count(Lower(kind))) << "Invalid Customer Type: " << kind;
            }
            if (block.needs == Needs::ItemTypes) {
                ASSERT_FALSE(Param(nameId, "first").empty()) << "Missing first type";
                for (const char* p : {"first", "last", "first2", "last2"}) {
                    const std::string& type = Param(nameId, p);
                    if (!type.empty()) {
                        EXPECT_NE(GetItemTypeByName(type), kNoItemType) << "Invalid Type: " << type;
                    }
                }
                if (!Param(nameId, "last").empty()) {
                    // Types compare by enum order, so first must not come after last.
                    EXPECT_LE(GetItemTypeByName(Param(nameId, "first")), GetItemTypeByName(Param(nameId, "last")));
                }
                // Item trophies use the two entries after the description as singular and plural
                // nouns.
                EXPECT_FALSE(Text(nameId + 2).empty());
                EXPECT_FALSE(Text(nameId + 3).empty());
                EXPECT_NE(Text(nameId + 2), Text(nameId + 3)) << "singular and plural noun";
            }
            // Name and description get the count as %s1 when either holds "%s".
            std::string both = Text(nameId) + Text(nameId + 1);
            // Any marker other than %s1, including a bad %, fails.
            for (const std::string& m : Markers(both))
                EXPECT_EQ(m, "%s1");
            if (both.find("%s") != std::string::npos) {
                EXPECT_NE(block.needs, Needs::Nothing) << "a count text for a trophy without a count";
            }
            // Item-type trophies own four entries and the others own two. For example, the block
            // at 857 with 8 item trophies ends at 857 + 8 × 4 = 889, where the next block starts.
            id += block.needs == Needs::ItemTypes ? 4 : 2;
        }
    }
    EXPECT_EQ(trophies, 120);
    EXPECT_EQ(id, 1065u);
}

TEST_F(TextDataTest, CustomerTrophyNounsAndNamesArePaired)
{
    // Singular and plural nouns of every customer kind and of "All".
    for (unsigned int id = 731; id <= 775; id += 2) {
        // The odd ids 731 to 775 hold singular nouns, each followed by its plural, which must
        // differ from it.
        EXPECT_FALSE(Text(id).empty()) << id;
        EXPECT_NE(Text(id), Text(id + 1)) << "nouns " << id << " and " << id + 1;
    }
    // Introductions: name, description and likes per kind.
    for (unsigned int id = 48; id <= 108; id += 3) {
        // 21 triples from 48 to 108, each keyed base_Name, base_Desc and base_Likes.
        const std::string& name = Name(id);
        ASSERT_GT(name.size(), 5u);
        std::string base = name.substr(0, name.size() - 5); // "_Name"
        EXPECT_EQ(name.substr(name.size() - 5), "_Name");
        EXPECT_EQ(Name(id + 1), base + "_Desc");
        EXPECT_EQ(Name(id + 2), base + "_Likes");
    }
}

// ---------------------------------------------------------------------------
// Statistics

TEST_F(TextDataTest, StatisticsNameRealItemTypes)
{
    const std::set<std::string> sums = {"@cups", "@frypacks", "@bowls"};
    int groups = 0, stats = 0;
    EXPECT_TRUE(Param(1427, "type").empty()) << "a statistic before the first group would be dropped";
    for (unsigned int id = 1427; id <= 1592; ++id) {
        SCOPED_TRACE("id " + std::to_string(id) + " " + Name(id));
        const std::string& type = Param(id, "type");
        // An entry with no type heads the group of statistics that follow it.
        if (type.empty()) {
            ++groups;
            continue;
        }
        ++stats;
        // '@' names must be one of the sums, and their plus and minus lists are not checked.
        if (type[0] == '@') {
            EXPECT_TRUE(sums.count(type)) << type;
            continue;
        }
        EXPECT_NE(GetItemTypeByName(type), kNoItemType) << type;
        // Each name in the plus and minus lists must be a known item type.
        for (const char* list : {"plus", "minus"}) {
            const std::string& names = Param(id, list);
            if (names.empty())
                continue;
            for (const std::string& name : SplitList(names))
                EXPECT_NE(GetItemTypeByName(name), kNoItemType) << list << ": " << name;
        }
    }
    // The range holds 166 entries: 115 statistics and 51 group heads.
    EXPECT_EQ(stats, 115);
    EXPECT_EQ(groups, 1592 - 1427 + 1 - 115);
}

// ---------------------------------------------------------------------------
// Tutorial

TEST_F(TextDataTest, TutorialBubblesAndAlternatives)
{
    // Opening, middle and closing dialog texts carry no bubble placement.
    const std::set<unsigned int> dialogs = {1619, 1626, 1633, 1634, 1655, 1656, 1673, 1674, 1699,
                                            1700, 1704, 1705, 1708, 1709, 1712, 1713, 1720};
    int alternatives = 0;
    for (unsigned int id = 1619; id <= 1720; ++id) {
        SCOPED_TRACE("id " + std::to_string(id) + " " + Name(id));
        if (dialogs.count(id)) {
            EXPECT_EQ(L().GetNumInts(id), 0);
        } else {
            // The defaults sit below each minimum, so a missing width, x or y fails. x plus width
            // must stay within 800.
            EXPECT_GE(Int(id, "width", 0), 100);
            EXPECT_GE(Int(id, "x", -1), 0);
            EXPECT_GE(Int(id, "y", -1), 0);
            EXPECT_LE(Int(id, "x", 0) + Int(id, "width", 0), 800);
        }
        // An entry's alternatives are the next entries whose names begin with its name.
        if (id < 1720 && Name(id + 1).compare(0, Name(id).size(), Name(id)) == 0) {
            EXPECT_EQ(Name(id + 1), Name(id) + "_alt1");
            ++alternatives;
        }
    }
    // Grill states 29-36 and toaster states 39-50 have a second wording.
    EXPECT_EQ(alternatives, 8 + 12);
    EXPECT_EQ(Name(1658), "TutGrill_S29_alt1");
    EXPECT_EQ(Name(1698), "TutToaster_S50_alt1");
}

TEST_F(TextDataTest, CreditsPicturesAndLevelNames)
{
    // Six credits pictures at even ids 1174 to 1184, each with an image and rectangle parameters.
    for (unsigned int id = 1174; id <= 1184; id += 2) {
        for (const char* p : {"image", "x", "y", "width", "height"})
            EXPECT_TRUE(Has(id, p)) << id << " " << p;
    }
    // Level names serve as titles and map texts: short single lines.
    for (unsigned int id = 1186; id <= 1425; ++id) {
        // At most 28 characters and no newline.
        EXPECT_LE(Text(id).size(), 28u) << "level name " << id << ": " << Text(id);
        EXPECT_EQ(Text(id).find('\n'), std::string::npos) << id;
    }
}

// ---------------------------------------------------------------------------
// Game settings

class FileProperties : public AppProperties {
public:
    // Messages the loader would show, kept here for the test to read.
    std::vector<std::string> mPopups;

    bool ReadBufferFromFile(const std::string& path, Buffer* buffer, bool) override
    {
        // Paths are taken relative to the resource folder and read in binary, so the bytes reach
        // the buffer unchanged. A file that cannot be opened gives false.
        std::ifstream in(ResourcePath(path), std::ios::binary);
        if (!in)
            return false;
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        buffer->SetData(data.data(), static_cast<int>(data.size()));
        return true;
    }
    void Popup(const std::string& text, bool) override { mPopups.push_back(text); }
};

enum class Kind { String, Boolean, Integer };

struct PropertyCase {
    const char* key;
    Kind kind;
};

// Each key must be in the map of its kind and in neither of the other two.
const PropertyCase kProperties[] = {
    {"SongOrder", Kind::String}, {"FullScreen", Kind::Boolean},   {"FullScreenBlackBars", Kind::Boolean},
    {"Localize", Kind::Boolean}, {"LoadingMusic", Kind::Boolean}, {"Cheat", Kind::Boolean},
    {"DebugOn", Kind::Boolean},  {"PartnerImage1", Kind::String},
};

TEST(GameSettingsTest, ParamsHoldEveryKeyWithItsType)
{
    FileProperties props;
    // The first popup, if any, explains a load failure.
    ASSERT_TRUE(props.LoadProperties("properties/params.xml", true, false, false))
        << (props.mPopups.empty() ? "" : props.mPopups[0]);
    EXPECT_TRUE(props.mPopups.empty());
    for (const PropertyCase& c : kProperties) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(props.mStringProperties.count(c.key), c.kind == Kind::String ? 1u : 0u);
        EXPECT_EQ(props.mBoolProperties.count(c.key), c.kind == Kind::Boolean ? 1u : 0u);
        EXPECT_EQ(props.mIntProperties.count(c.key), c.kind == Kind::Integer ? 1u : 0u);
    }
    // The shipped game has no debug keys and starts in a window.
    EXPECT_FALSE(props.GetBoolean("Cheat", true));
    EXPECT_FALSE(props.GetBoolean("FullScreen", true));
    // At most six songs, so that jukebox labels stay clear of the entries after them.
    std::vector<std::string> songs = SplitList(props.GetString("SongOrder"));
    EXPECT_GE(songs.size(), 1u);
    EXPECT_LE(songs.size(), 6u);
    std::set<int> seen;
    for (const std::string& s : songs) {
        int n = std::atoi(s.c_str());
        EXPECT_GE(n, 1) << s;
        EXPECT_LE(n, 6) << s;
        EXPECT_TRUE(seen.insert(n).second) << "song " << n << " twice";
    }
}

// ---------------------------------------------------------------------------
// Story

struct PanelData {
    std::string image;
    std::string caption;                                       // plain text before the children
    std::vector<std::pair<std::string, std::string>> children; // element name, text
};

// Reads the story file's structure with the element reader the game's story
// parser builds on; throws on anything the game's parser rejects.
class StoryReader : public UvoParser {
public:
    // One vector of panels per Story element, in file order.
    std::vector<std::vector<PanelData>> mStories;

    void DoParse() override
    {
        // Spaces are kept, so captions and texts arrive as written, and the file is read as UTF-8.
        mParser->mPreserveSpaces = true;
        mParser->SetEncodingType(XMLParser::UTF_8);
        mStories.clear();
        // Every top-level element must open a Story; inside it, Panel starts are read until the
        // Story's end tag.
        while (NextElement(true)) {
            if (mElement.mType != XMLElement::TYPE_START || mElement.mValue != "Story")
                ThrowUvoException("Expecting story section.");
            mStories.emplace_back();
            for (Next(); mElement.mType == XMLElement::TYPE_START; Next()) {
                if (mElement.mValue != "Panel")
                    ThrowUvoException("Expecting panel section.");
                ReadPanel();
            }
            if (mElement.mType != XMLElement::TYPE_END)
                ThrowUvoException("Expecting panel section.");
        }
    }

private:
    // The next element of any kind; the end of the file inside a story is an error.
    void Next()
    {
        if (!NextElement(true))
            ThrowUvoException("Unexpected end of file.");
    }

    void ReadPanel()
    {
        PanelData panel;
        // The image attribute is taken while the Panel start is still the current element, before
        // moving on.
        panel.image = mElement.GetString("image");
        Next();
        // Plain text directly after the start becomes the caption, and it may be absent.
        if (mElement.mType == XMLElement::TYPE_ELEMENT) {
            panel.caption = mElement.mValue;
            Next();
        }
        while (mElement.mType == XMLElement::TYPE_START) {
            if (mElement.mValue != "Text" && mElement.mValue != "Bubble")
                ThrowUvoException("Expecting text or bubble section.");
            std::string name = mElement.mValue;
            // Each Text or Bubble must hold a text element, and its end is consumed before moving
            // on to the next sibling.
            NextElementReq(XMLElement::TYPE_ELEMENT, true);
            panel.children.emplace_back(name, mElement.mValue);
            EndElement(true);
            Next();
        }
        // The panel must close with an end tag, and only then is it added to the current story.
        if (mElement.mType != XMLElement::TYPE_END)
            ThrowUvoException("Expecting text or bubble section.");
        mStories.back().push_back(panel);
    }
};

TEST(StoryFileTest, NineStoriesWithPicturedPanels)
{
    StoryReader reader;
    ASSERT_TRUE(reader.Parse(ResourcePath("properties/story.xml"))) << reader.GetError();
    ASSERT_EQ(reader.mStories.size(), 9u);
    for (size_t s = 0; s < reader.mStories.size(); ++s) {
        const std::vector<PanelData>& story = reader.mStories[s];
        // The last story needs at least 9 panels, and each of the others at least 3.
        EXPECT_GE(story.size(), s == 8 ? 9u : 3u) << "story " << s;
        for (size_t p = 0; p < story.size(); ++p) {
            SCOPED_TRACE("story " + std::to_string(s) + " panel " + std::to_string(p));
            // A panel keeps its picture only when plain text comes first.
            EXPECT_FALSE(story[p].image.empty());
            EXPECT_NE(story[p].caption.find_first_not_of(" \n"), std::string::npos);
            for (const auto& child : story[p].children)
                EXPECT_NE(child.second.find_first_not_of(" \n"), std::string::npos) << child.first;
        }
    }
    // The opening visits the robot's office; the ending shows the visitors' scene.
    bool office = false;
    for (const PanelData& panel : reader.mStories[0])
        office = office || Lower(panel.image) == "dudizizud_office.png";
    EXPECT_TRUE(office);
    int scene = 0;
    for (const PanelData& panel : reader.mStories[8])
        scene += panel.image == "!aliens" ? 1 : 0;
    EXPECT_GE(scene, 6);
    EXPECT_EQ(reader.mStories[8].back().image, "!aliens") << "the saucer window shows from panel 8 on";
}

} // namespace
