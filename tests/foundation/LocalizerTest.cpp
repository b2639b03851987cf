/*
 * Exercises Localizer, which reads a table of named strings from an XML file. Each test writes
 * text into a scratch directory through the fixture, parses it, and checks the entry names, texts
 * and per-entry parameters, or the error text with its file and line suffix. Defines added with
 * AddDefine choose which variant entries replace the entry before them, and DefVals prefixes shape
 * the names. StringSub fills %sN markers. The last test fills the global gLocalizer and clears it
 * at its end, so tests that run after it find that table empty.
 */
#include "framework/foundation/Localizer.h"

#include "support/XmlTestFiles.h"

#include <gtest/gtest.h>

#include <string>

using namespace Plix;

namespace {

// gtest builds a new fixture for each test, so every test starts with its own scratch directory
// and an empty Localizer with no defines.
class LocalizerTest : public ::testing::Test {
protected:
    PlixTest::XmlScratchDir mDir;
    Localizer mLoc;

    // Parses the text as a strings file; "" on success, else the error text.
    std::string Load(const std::string& text, const std::string& name = "strings.xml")
    {
        // The written path is kept because Localizer appends it to every error, and At must
        // rebuild the same suffix.
        mPath = mDir.Write(name, text);
        // On failure GetError holds the message plus the suffix, for example "Unexpected Element.
        // (<path>:1)".
        return mLoc.Parse(mPath) ? "" : mLoc.GetError();
    }
    // The error suffix of the file last loaded, at a line.
    std::string At(int line) { return " (" + mPath + ":" + std::to_string(line) + ")"; }

    // "name=text" of every entry, joined by "|".
    std::string Table()
    {
        std::string out;
        // An entry stored without text also has an empty name, so it shows as a bare "=".
        for (unsigned int i = 0; i < mLoc.GetNumStrings(); ++i)
            out += (i ? "|" : "") + mLoc.GetStringName(i) + "=" + mLoc.GetString(i);
        return out;
    }

    // Set only by Load, so At describes the file that was loaded last.
    std::string mPath;
};

} // namespace

TEST_F(LocalizerTest, NamesPrefixesAndPositionalIds)
{
    // "OK" comes before any DefVals and so gets no prefix. The "!" id takes the entry's own index
    // as its name, which gives g_4. "empty" and "self" have no text, so they keep their slots with
    // empty names.
    ASSERT_EQ(Load("<String id=\"OK\">OK</String>\n"
                   "<DefVals prefix=\"p_\"/>\n"
                   "<String id=\"a\">A</String>\n"
                   "<Group>\n"
                   "  <String id=\"b\">B</String>\n"
                   "  <DefVals prefix=\"g_\"></DefVals>\n"
                   "  <String id=\"c\">C</String>\n"
                   "</Group>\n"
                   "<String id=\"!\">fifth</String>\n"
                   "<String id=\"empty\"></String>\n"
                   "<String id=\"self\"/>\n"
                   "<String id=\"last\">L</String>\n"),
              "");
    // A group empties the prefix; its end does not restore it. Entries
    // without text have an empty name but keep their place.
    EXPECT_EQ(Table(), "OK=OK|p_a=A|b=B|g_c=C|g_4=fifth|=|=|g_last=L");
    EXPECT_EQ(mLoc.GetString(7), "L");
    // Index 8 is one past the last entry and yields empty text rather than failing.
    EXPECT_EQ(mLoc.GetString(8), "");
    EXPECT_EQ(mLoc.GetStringName(8), "");
    // The largest unsigned index is also out of range and gives "".
    EXPECT_EQ(mLoc.GetString(0xFFFFFFFFu), "");
}

TEST_F(LocalizerTest, DefineVariants)
{
    // No define is set yet, so every variant is skipped. A skipped variant that contains an
    // element still fails the parse.
    std::string file = "<DefVals prefix=\"p_\"/>"
                       "<String id=\"menu\">Menu</String>"
                       "<String id=\"@Alt\">Menu (alt)</String>"
                       "<String id=\"@linux\"><b>ignored</b></String>"
                       "<String id=\"next\">N</String>";
    // Loading names the file: the error is read once the load has run.
    std::string error = Load(file);
    EXPECT_EQ(error, "Unexpected Element." + At(1)); // the skipped variant held an element

    // With no defines, @Alt, @linux and @other are all skipped, and only menu and next remain.
    file = "<DefVals prefix=\"p_\"/>"
           "<String id=\"menu\">Menu</String>"
           "<String id=\"@Alt\">Menu (alt)</String>"
           "<String id=\"@linux\" w=\"3\">Menu (linux)</String>"
           "<String id=\"@other\"/>"
           "<String id=\"next\">N</String>";
    EXPECT_EQ(Load(file), "");
    EXPECT_EQ(Table(), "p_menu=Menu|p_next=N");

    // The define matches without regard to case; the variant takes the
    // place of the entry before it, named prefix + that entry's full name.
    mLoc.AddDefine("alt");
    // "alt" matches "@Alt". The variant's name is "p_" + "p_menu", which gives p_p_menu.
    EXPECT_EQ(Load(file), "");
    EXPECT_EQ(Table(), "p_p_menu=Menu (alt)|p_next=N");

    // "LINUX" matches "@linux", so that variant replaces the entry again, which is now p_p_menu,
    // and adds one more prefix.
    mLoc.AddDefine("LINUX");
    EXPECT_EQ(Load(file), "");
    EXPECT_EQ(Table(), "p_p_p_menu=Menu (linux)|p_next=N");
    // The w attribute belongs to the @linux variant and now sits on entry 0.
    EXPECT_EQ(mLoc.GetIntByName(0, "w", 0), 3);

    // A variant first in the file.
    std::string first = Load("<String id=\"@alt\">x</String>");
    // The defines added above are still set, so "@alt" matches while there is no entry before it
    // to replace.
    EXPECT_EQ(first, "Def cannot be the first string." + At(1));
    mLoc.ClearDefines();
    // With the defines cleared, a leading variant matches nothing and is skipped without an error.
    EXPECT_EQ(Load("<String id=\"@alt\">x</String><String id=\"a\">A</String>"), "");
    EXPECT_EQ(Table(), "a=A");
}

TEST_F(LocalizerTest, Parameters)
{
    // Builds one entry with 300 attributes, p0..p299, where each value is ten times its index.
    std::string big = "<String id=\"big\"";
    for (int i = 0; i < 300; ++i)
        big += " p" + std::to_string(i) + "=\"" + std::to_string(i * 10) + "\"";
    big += ">many</String>";
    // In "sized" the attributes come before and after id. id itself is never counted as a
    // parameter.
    ASSERT_EQ(Load("<String id=\"plain\">P</String>"
                   "<String w=\"12px\" id=\"sized\" h=\" -3\" Name=\"Chef\" n=\"x\">S</String>" +
                   big + "<String id=\"after\">A</String>"),
              "");
    // An entry without attributes has no parameter block: the count is 0 and the pointer is null.
    EXPECT_EQ(mLoc.GetNumInts(0), 0);
    EXPECT_EQ(mLoc.mStrings[0]->mInts, nullptr);
    EXPECT_EQ(mLoc.GetIntInfo(0), nullptr);

    // Attributes other than "id" in the order written, read by atoi.
    EXPECT_EQ(mLoc.GetStringName(1), "sized");
    ASSERT_EQ(mLoc.GetNumInts(1), 4);
    unsigned int first = mLoc.GetIntIdByStrId(1);
    // The parameter ids of entry 1 start at 256, and each following position adds one.
    EXPECT_EQ(first, 256u);
    const char* names[] = {"w", "h", "Name", "n"};
    const char* texts[] = {"12px", " -3", "Chef", "x"};
    // Values come from atoi: "12px" gives 12, " -3" gives -3 after the leading space is skipped,
    // and "Chef" and "x" give 0.
    int values[] = {12, -3, 0, 0};
    for (unsigned int k = 0; k < 4; ++k) {
        EXPECT_EQ(mLoc.GetIntName(first + k), names[k]);
        EXPECT_EQ(mLoc.GetStrParam(first + k), texts[k]);
        EXPECT_EQ(mLoc.GetInt(first + k), values[k]);
        ASSERT_NE(mLoc.GetIntInfo(first + k), nullptr);
        EXPECT_EQ(mLoc.GetIntInfo(first + k)->mInt, values[k]);
    }
    // Position 4 is past the four parameters of "sized", so every getter returns its empty value.
    EXPECT_EQ(mLoc.GetIntInfo(first + 4), nullptr);
    EXPECT_EQ(mLoc.GetInt(first + 4), 0);
    EXPECT_EQ(mLoc.GetIntName(first + 4), "");
    EXPECT_EQ(mLoc.GetStrParam(first + 4), "");

    // By name, without regard to case.
    EXPECT_EQ(mLoc.GetIntByName(1, "W", -1), 12);
    // "Name" is found despite the different case. atoi gives 0, which differs from the default -1.
    EXPECT_EQ(mLoc.GetIntByName(1, "nAmE", -1), 0);
    EXPECT_EQ(mLoc.GetIntByName(1, "none", -1), -1);
    // An entry without parameters gives the default, and so does entry 99, which does not exist.
    EXPECT_EQ(mLoc.GetIntByName(0, "w", -1), -1);
    EXPECT_EQ(mLoc.GetIntByName(99, "w", -1), -1);
    EXPECT_EQ(mLoc.GetStrParamByName(1, "NAME"), "Chef");
    EXPECT_EQ(mLoc.GetStrParamByName(1, "none"), "");

    // Past the 256th parameter: counted and found by name, not by position.
    EXPECT_EQ(mLoc.GetNumInts(2), 300);
    EXPECT_EQ(mLoc.GetIntByName(2, "p299", -1), 2990);
    // Offset 255, the last position reachable by id, still holds p255 with value 2550.
    EXPECT_EQ(mLoc.GetInt(mLoc.GetIntIdByStrId(2) + 255), 2550);
    EXPECT_EQ(mLoc.GetString(3), "A");
    // Only entries 0..3 exist, so entry 4 has no parameter info.
    EXPECT_EQ(mLoc.GetIntInfo(mLoc.GetIntIdByStrId(4)), nullptr);
}

TEST_F(LocalizerTest, Errors)
{
    // line is the line number that the error suffix must name.
    struct Case {
        const char* text;
        const char* error;
        int line;
    } cases[] = {
        {"<Group>\n<Group>", "Already in group.", 2},
        {"<String id=\"@undef\"><String id=\"x\"/></String>", "Enexpected end tag.", 1},
        {"<Foo/>", "Unexpected Element.", 1},
        {"top text<String id=\"a\"/>", "Unexpected Element.", 1},
        {"<?xml version=\"1.0\"?>", "Unexpected Element.", 1},
        {"<IfDef val=\"x\"></IfDef>", "Unexpected Element.", 1},
        {"<IncludeFile path=\"x.xml\"/>", "Unexpected Element.", 1},
        {"<String id=\"a\"><b/></String>", "Unexpected Element.", 1},
        {"<String id=\"a\">", "Unexpected Element.", 1},
        {"<String>\ntext</String>", "id parameter required", 1},
        {"<DefVals prefix=\"p\">x</DefVals>", "Expecting end element", 1},
        {"<String id=\"a\">text<b/></String>", "Expecting end element", 1},
        {"<String id=\"a\">ok</String>\n<String id=\"b\">caf\xE9</String>", "Illegal Character", 2},
    };
    // Each Load replaces the table. What remains after the loop comes from the last case, which
    // fails on its second line.
    for (const auto& c : cases) {
        std::string error = Load(c.text);
        EXPECT_EQ(error, c.error + At(c.line)) << c.text;
    }

    // The entries read before the error stay, the one being read without its text.
    EXPECT_EQ(Table(), "a=ok|=");
    // An open group at the end is not an error.
    EXPECT_EQ(Load("<Group><String id=\"a\">A</String>"), "");
}

TEST_F(LocalizerTest, TextIsUtf8WithSpacesKept)
{
    const std::string text = "Caf\xC3\xA9  au   lait \xE2\x82\xAC&nbsp;";
    // The spaces around the text are trimmed and the inner runs are kept. The &nbsp; entity comes
    // out as a plain space that the trim leaves in place.
    EXPECT_EQ(Load("<String id=\"a\">  " + text + "  </String>"), "");
    EXPECT_EQ(mLoc.GetString(0), "Caf\xC3\xA9  au   lait \xE2\x82\xAC ");
    // A leading UTF-8 byte-order mark is passed over and gives the same entry.
    EXPECT_EQ(Load("\xEF\xBB\xBF<String id=\"a\">" + text + "</String>"), "");
    EXPECT_EQ(mLoc.GetString(0), "Caf\xC3\xA9  au   lait \xE2\x82\xAC ");
}

TEST_F(LocalizerTest, SubstitutionDirectivesWorkAnywhere)
{
    // DefSub holds escaped markup. Each DoSub parses that markup where it stands, once inside a
    // Group and once at the top level.
    EXPECT_EQ(Load("<DefSub id=\"s\">&lt;String id=&quot;x&quot;&gt;\xC3\xA9t\xC3\xA9&lt;/String&gt;</DefSub>"
                   "<Group><DoSub id=\"s\"/></Group><DoSub id=\"s\"/>"),
              "");
    EXPECT_EQ(Table(), "x=\xC3\xA9t\xC3\xA9|x=\xC3\xA9t\xC3\xA9");
}

TEST_F(LocalizerTest, ParseReplacesTheTable)
{
    ASSERT_EQ(Load("<String id=\"a\">A</String><DefVals prefix=\"p_\"/><String id=\"b\">B</String>"), "");
    // The second file has a different name, and the fixture's At would now use that path.
    ASSERT_EQ(Load("<String id=\"c\">C</String>", "other.xml"), "");
    // The prefix of the earlier file does not carry over.
    EXPECT_EQ(Table(), "c=C");
    // Clear empties the table outside of any parse.
    mLoc.Clear();
    EXPECT_EQ(mLoc.GetNumStrings(), 0u);
    EXPECT_EQ(mLoc.GetString(0), "");
}

TEST(LocalizerSub, Markers)
{
    // %s followed by 1..4 inserts that argument. %s0, %s5 and %s followed by a non-digit insert
    // nothing and drop the character after s. %% gives %, and % before any other character gives %
    // and drops that character. A lone % at the end is kept, and %s at the end gives nothing.
    struct Case {
        const char* text;
        const char* out;
    } cases[] = {
        {"%s2 before %s1", "two before one"},
        {"[%s3|%s4]", "[three|four]"},
        {"gone:%s5:", "gone::"},
        {"%sx%s0", ""},
        {"100%%", "100%"},
        {"%d%!", "%%"},
        {"end %", "end %"},
        {"end %s", "end "},
        {"%s1%s1", "oneone"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Localizer::StringSub(c.text, "one", "two", "three", "four"), c.out) << c.text;

    // The output may be the text itself or one of its arguments.
    std::string s = "<%s1>";
    // The output string is also the text being read; the result must still be "<x>".
    Localizer::GetStringSub(s, s, "x");
    EXPECT_EQ(s, "<x>");
    std::string arg = "y";
    // The output is also the argument and is inserted twice; both copies must keep the old value.
    Localizer::GetStringSub(arg, "%s1%s1", arg);
    EXPECT_EQ(arg, "yy");
}

TEST_F(LocalizerTest, GlobalTableLookups)
{
    std::string path = mDir.Write("g.xml", "<String id=\"hello\">Hello %s1, %s2!</String>"
                                           "<String id=\"rank\" score=\"250\">Chef</String>");
    // The global table, which StrLookup, StrSub and StrGetIntByName read.
    ASSERT_TRUE(gLocalizer.Parse(path)) << gLocalizer.GetError();
    EXPECT_EQ(StrLookup(1), "Chef");
    // Both an index past the end and a negative index give "".
    EXPECT_EQ(StrLookup(2), "");
    EXPECT_EQ(StrLookup(-1), "");
    EXPECT_EQ(StrSub(0, "Ann", "Bo"), "Hello Ann, Bo!");
    // Entry 5 does not exist, so no substitution takes place.
    EXPECT_EQ(StrSub(5, "Ann"), "");
    EXPECT_EQ(StrGetIntByName(1, "SCORE", 0), 250);
    EXPECT_EQ(StrGetIntByName(0, "score", 7), 7);
    std::string out;
    // Only one argument is given, so %s2 is left empty.
    gLocalizer.GetStringSub(out, 0u, "A");
    EXPECT_EQ(out, "Hello A, !");
    // Cleared here so that later tests find the global table empty.
    gLocalizer.Clear();
}
