/*
 * Tests DescParser: splitting statement text into nested element trees, quoting and value helpers,
 * case-blind defines, deep copies of elements, and loading descriptor files split into statements.
 * ScriptParser's HandleCommand records each statement the parser passes it, with its printed tree
 * and starting line, so tests can check exactly what reached the command stage. Its "Define"
 * branch resolves and stores values through the PlixTest helpers, which lets the value tests set
 * up named data. The DescriptorFiles fixture gives each file test a fresh temporary folder; Write
 * puts text into one file there, and TearDown removes the folder.
 */
#include "framework/foundation/Common.h"
#include "framework/foundation/DescParser.h"
#include "support/DescDefineKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Plix;

namespace {

// A descriptor parser with a few commands: "Define name value" (stores the
// value as the font descriptor's Define does), "Fail" (reports an error) and
// any other command, which is only recorded with the line it began on.
class ScriptParser : public DescParser {
public:
    // One handled statement: the tree as printed by DataElementToString, and mCurrentLineNum at
    // the time of the call, which the file tests show is the line where the statement began.
    struct Command {
        std::string text;
        int line;
    };
    std::vector<Command> mCommands;

    // The command is recorded before any check, so a statement that fails here, such as "Fail
    // now", still appears in mCommands.
    bool HandleCommand(const ListDataElement& params) override
    {
        mCommands.push_back({DataElementToString(&params), mCurrentLineNum});
        // The first element is cast without a check; the parser reports "Missing Command" and
        // never calls here when that element is a list, as EmptyStatementAndMissingCommand shows.
        std::string name = static_cast<const SingleDataElement*>(params.mElementVector[0])->mString;
        if (name == "Fail")
            return Error("Failed here");
        if (name != "Define")
            return true;
        // "Define Size 10" has exactly three elements: the command, a single name and one value
        // that may be a list.
        if (params.mElementVector.size() != 3 || params.mElementVector[1]->mIsList)
            return Error("Invalid Number of Parameters");
        // Keys are stored upper-cased, so Dereference("wIdTh") finds a value defined as "Width".
        std::string key = StringToUpper(static_cast<const SingleDataElement*>(params.mElementVector[1])->mString);
        DataElement* stored = PlixTest::DefinedValue(*this, params.mElementVector[2]);
        // A null value means it could not be resolved, for example an unknown name inside a list;
        // returning false keeps the error already in mError, and nothing is stored.
        if (stored == nullptr)
            return false;
        PlixTest::StoreDefinition(*this, key, stored);
        return true;
    }

    // Defines a name straight from a statement text, failing the test if it does not parse.
    void Define(const std::string& statement) { ASSERT_TRUE(ParseDescriptorLine("Define " + statement)) << mError; }

    // Drops the line numbers so tests can compare just the order and text of the statements.
    std::vector<std::string> CommandTexts() const
    {
        std::vector<std::string> texts;
        for (const Command& c : mCommands)
            texts.push_back(c.text);
        return texts;
    }
};

// Writes descriptor files into a fresh folder that is removed afterwards.
class DescriptorFiles : public ::testing::Test {
protected:
    std::string mDir;

    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array, not
        // a string literal.
        char pattern[] = "/tmp/plix_desc_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mDir = pattern;
    }
    void TearDown() override
    {
        // The single quotes keep the folder path one shell word for rm.
        std::string cmd = "rm -rf '" + mDir + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
    std::string Write(const std::string& content)
    {
        // Every call writes the same file name, so a later Write replaces the earlier content; the
        // option tests rely on this when they reload one text three times.
        std::string path = mDir + "/font.txt";
        // Binary mode writes the bytes unchanged, so the "\r\n" endings in the comment test reach
        // the parser as written.
        FILE* f = fopen(path.c_str(), "wb");
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_NE(f, nullptr);
        if (f != nullptr) {
            fwrite(content.data(), 1, content.size(), f);
            fclose(f);
        }
        return path;
    }
};

// Returns the printed tree even when parsing fails; the caller decides whether to compare that
// tree or mError.
std::string Tokens(ScriptParser& parser, const std::string& text, bool* ok)
{
    ListDataElement list;
    *ok = parser.ParseToList(text, &list, false, nullptr);
    return parser.DataElementToString(&list);
}

} // namespace

TEST(DescTokenizer, CommandWithNestedListGivesTheTree)
{
    ScriptParser parser;
    ListDataElement list;
    // Whitespace and commas separate tokens, and parentheses open nested lists, so "(3 4)" becomes
    // a list two levels down.
    ASSERT_TRUE(parser.ParseToList("Cmd (1, 2, (3 4))", &list, false, nullptr));
    ASSERT_EQ(list.mElementVector.size(), 2u);
    ASSERT_FALSE(list.mElementVector[0]->mIsList);
    EXPECT_EQ(static_cast<SingleDataElement*>(list.mElementVector[0])->mString, "Cmd");
    ASSERT_TRUE(list.mElementVector[1]->mIsList);
    const ListDataElement* args = static_cast<ListDataElement*>(list.mElementVector[1]);
    ASSERT_EQ(args->mElementVector.size(), 3u);
    EXPECT_EQ(static_cast<SingleDataElement*>(args->mElementVector[0])->mString, "1");
    EXPECT_EQ(static_cast<SingleDataElement*>(args->mElementVector[1])->mString, "2");
    ASSERT_TRUE(args->mElementVector[2]->mIsList);
    const ListDataElement* inner = static_cast<ListDataElement*>(args->mElementVector[2]);
    ASSERT_EQ(inner->mElementVector.size(), 2u);
    EXPECT_EQ(static_cast<SingleDataElement*>(inner->mElementVector[0])->mString, "3");
    EXPECT_EQ(static_cast<SingleDataElement*>(inner->mElementVector[1])->mString, "4");
    // Every list, including the top one, prints in parentheses with ", " between items.
    EXPECT_EQ(parser.DataElementToString(&list), "(Cmd, (1, 2, (3, 4)))");
}

TEST(DescTokenizer, TokensAndErrors)
{
    // Among the cases: empty tokens between commas are dropped; a quote inside a token joins the
    // quoted text to it ("ab'c d'e" is one token); a doubled quote and a backslash-escaped quote
    // stay inside the quoted text; a token may follow a list directly, but a list may not follow a
    // token or quote without a separator.
    struct Case {
        const char* text;
        bool ok;
        const char* result; // the tree as text on success, the error text on failure
    } cases[] = {
        {"", true, "()"},
        {"a,b\tc\nd", true, "(a, b, c, d)"},
        {"a,,  ,b", true, "(a, b)"},
        {"'x y' \"p,q\"", true, "('x y', \"p,q\")"},
        {"ab'c d'e", true, "(ab'c d'e)"},
        {"'it''s'", true, "('it''s')"},
        {"\"a'b\" 'c\"d'", true, "(\"a'b\", 'c\"d')"},
        {"'(not a list)'", true, "('(not a list)')"},
        {"a\\ b \\(c\\)", true, "(a\\ b, \\(c\\))"},
        {"'a\\'b' c", true, "('a\\'b', c)"},
        {"()", true, "(())"},
        {"(a)(b)", true, "((a), (b))"},
        {"x ((1 2) ()) y", true, "(x, ((1, 2), ()), y)"},
        {"(a)b", true, "((a), b)"},
        {"a(b)", false, "Unexpected List Start"},
        {"'a'(b)", false, "Unexpected List Start"},
        {"a)", false, "Unexpected List End"},
        {"(a", false, "Unterminated List"},
        {"((a)", false, "Unterminated List"},
        {"'abc", false, "Unterminated Single Quotes"},
        {"\"ab'c", false, "Unterminated Double Quotes"},
        {"'a\\'", false, "Unterminated Single Quotes"},
    };
    // A fresh parser per case keeps one case's mError from showing in the next.
    for (const Case& c : cases) {
        ScriptParser parser;
        bool ok;
        std::string tree = Tokens(parser, c.text, &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(c.ok ? tree : parser.mError, c.result) << c.text;
    }
}

TEST(DescTokenizer, DeepNestingFailsInsteadOfExhaustingTheStack)
{
    ScriptParser parser;
    // The nesting is far above MAX_LIST_DEPTH, so the parse has to stop with the depth message
    // rather than descend through every level.
    std::string deep = "A " + std::string(100000, '(') + std::string(100000, ')');
    EXPECT_FALSE(parser.ParseDescriptorLine(deep));
    EXPECT_EQ(parser.mError, "List Nesting Too Deep");

    std::string allowed =
        "A " + std::string(DescParser::MAX_LIST_DEPTH, '(') + std::string(DescParser::MAX_LIST_DEPTH, ')');
    // The same parser, reused after the failure, still accepts exactly MAX_LIST_DEPTH nested
    // parentheses.
    EXPECT_TRUE(parser.ParseDescriptorLine(allowed)) << parser.mError;
}

TEST(DescParserLine, EmptyStatementAndMissingCommand)
{
    ScriptParser parser;
    // Whitespace, newlines and a comma yield no tokens; this counts as an empty statement,
    // accepted without calling HandleCommand.
    EXPECT_TRUE(parser.ParseDescriptorLine("  \n ,"));
    EXPECT_TRUE(parser.mCommands.empty());

    // A statement starting with a list has no command name and is rejected before HandleCommand
    // runs.
    EXPECT_FALSE(parser.ParseDescriptorLine("(a) b"));
    EXPECT_EQ(parser.mError, "Missing Command");
    EXPECT_TRUE(parser.mCommands.empty());

    EXPECT_TRUE(parser.ParseDescriptorLine("Go 'x'"));
    EXPECT_EQ(parser.CommandTexts(), std::vector<std::string>{"(Go, 'x')"});
}

TEST(DescValues, IsImmediateAndUnquote)
{
    ScriptParser parser;
    struct Imm {
        const char* text;
        bool immediate;
    } imms[] = {{"0", true},     {"9x", true}, {"-", true},    {"+3", true},  {"'a'", true},
                {"\"a\"", true}, {"", false},  {"abc", false}, {".5", false}, {"(", false}};
    for (const Imm& c : imms)
        EXPECT_EQ(parser.IsImmediate(c.text), c.immediate) << c.text;

    struct Unq {
        const char* text;
        const char* result;
    } unqs[] = {
        {"abc", "abc"},
        {"", ""},
        {"a'b'", "a'b'"},
        {"'it''s'", "it's"},
        {"\"say \"\"hi\"\"\"", "say \"hi\""},
        {"'a\"b'", "a\"b"},
        {"\"a''b\"", "a''b"},
        {"'x'''", "x'"},
        {"''", ""},
        {"''''", "'"},
        {"'''", "'"},
        {"'a'b'", "ab"},
        {"'a\\b'", "a\\b"},
    };
    for (const Unq& c : unqs)
        EXPECT_EQ(parser.Unquote(c.text), c.result) << c.text;
}

TEST(DescValues, DefinesAreFoundWithoutRegardToCase)
{
    ScriptParser parser;
    parser.Define("Width 12");
    ASSERT_EQ(parser.mDefineMap.count("WIDTH"), 1u);
    DataElement* found = parser.Dereference("wIdTh");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(parser.DataElementToString(found), "12");
    // An undefined name gives null without being treated as an error.
    EXPECT_EQ(parser.Dereference("Height"), nullptr);
}

TEST(DescValues, GetValuesResolvesNamesAndUnquotes)
{
    ScriptParser parser;
    parser.Define("Pair (1 2)");
    parser.Define("Name 'Bob'");

    ListDataElement source;
    // Quoted tokens are unquoted, numbers stay as written, and defined names are replaced by their
    // definitions, including a name inside a nested list.
    ASSERT_TRUE(parser.ParseToList("'q''s' -5 +6 7 pair name (name 'x') ()", &source, false, nullptr));
    source.mElementVector.push_back(new SingleDataElement("")); // an empty token is dropped
    ListDataElement values;
    // The stale entry is absent from the expected result, so GetValues replaces what the output
    // held.
    values.mElementVector.push_back(new SingleDataElement("stale"));
    ASSERT_TRUE(parser.GetValues(&source, &values)) << parser.mError;
    // A defined single value is copied as it was written, quotes and all.
    EXPECT_EQ(parser.DataElementToString(&values), "(q's, -5, +6, 7, (1, 2), 'Bob', ('Bob', x), ())");

    // The defined elements are copies: changing the result leaves the definition alone.
    values.Clear();
    // Clearing the result frees only the copies; the stored definition still prints in full.
    EXPECT_EQ(parser.DataElementToString(parser.Dereference("PAIR")), "(1, 2)");
}

TEST(DescValues, UnknownNameFailsWithTheDereferenceMessage)
{
    ScriptParser parser;
    ListDataElement source;
    // The unknown name sits one list deep, and the whole call still fails.
    ASSERT_TRUE(parser.ParseToList("1 (2 Missing) 3", &source, false, nullptr));
    ListDataElement values;
    EXPECT_FALSE(parser.GetValues(&source, &values));
    EXPECT_EQ(parser.mError, "Unable to Dereference \"Missing\"");

    // The same message ends a descriptor statement that uses the name.
    ScriptParser script;
    EXPECT_FALSE(script.ParseDescriptorLine("Define Sizes (10 Unknown 12)"));
    EXPECT_EQ(script.mError, "Unable to Dereference \"Unknown\"");
    // The failed Define stores nothing under the name.
    EXPECT_EQ(script.Dereference("SIZES"), nullptr);
}

TEST(DescValues, DataToStringAndInt)
{
    ScriptParser parser;
    parser.Define("Title 'Big ''Font'''");
    parser.Define("Size 0x1F");
    parser.Define("List (1 2)");

    struct Case {
        const char* token;
        bool ok;
        const char* text;
    } cases[] = {
        {"plain", true, "plain"},      {"'quoted text'", true, "quoted text"},
        {"title", true, "Big 'Font'"}, {"SIZE", true, "0x1F"},
        {"list", false, ""},
    };
    // A quoted token is unquoted, an undefined plain word passes through as itself, a defined name
    // is resolved and then unquoted ("Big 'Font'"), "0x1F" comes back as text, and a name of a
    // list fails with the output emptied from "junk".
    for (const Case& c : cases) {
        SingleDataElement element(c.token);
        std::string out = "junk";
        EXPECT_EQ(parser.DataToString(&element, &out), c.ok) << c.token;
        EXPECT_EQ(out, c.text) << c.token;
    }
    ListDataElement list;
    std::string out;
    // A list element itself cannot become a string.
    EXPECT_FALSE(parser.DataToString(&list, &out));

    struct IntCase {
        const char* token;
        bool ok;
        int value;
    } ints[] = {{"size", true, 31}, {"-12", true, -12},  {"'7'", true, 7},
                {"12a", false, 0},  {"title", false, 0}, {"list", false, 0}};
    for (const IntCase& c : ints) {
        SingleDataElement element(c.token);
        int value = 99;
        EXPECT_EQ(parser.DataToInt(&element, &value), c.ok) << c.token;
        EXPECT_EQ(value, c.value) << c.token;
    }
}

TEST(DescValues, DataToStringVector)
{
    ScriptParser parser;
    parser.Define("C 'see'");
    parser.Define("Chars ('a' 'b' c)");
    parser.Define("Nested ((1 2) 3)");
    parser.Define("One 1");

    std::vector<std::string> out;
    ListDataElement list;
    ASSERT_TRUE(parser.ParseToList("'x y' 5 c", &list, false, nullptr));
    ASSERT_TRUE(parser.DataToStringVector(&list, &out)) << parser.mError;
    // The top-level 'x y' is unquoted, but C yields its definition as stored, quotes and all.
    EXPECT_EQ(out, (std::vector<std::string>{"x y", "5", "'see'"}));

    // A name of a defined list gives the definition's texts as stored.
    SingleDataElement chars("chars");
    ASSERT_TRUE(parser.DataToStringVector(&chars, &out));
    // The quotes on 'a' and 'b' were removed when Chars was defined, while c was replaced by C's
    // stored text then.
    EXPECT_EQ(out, (std::vector<std::string>{"a", "b", "'see'"}));

    // A name of a single value gives false; an unknown name gives the dereference error.
    SingleDataElement one("one");
    out = {"stale"};
    EXPECT_FALSE(parser.DataToStringVector(&one, &out));
    // A failure also empties the output vector.
    EXPECT_TRUE(out.empty());
    // Cleared so the next check sees only the message the unknown-name call sets.
    parser.mError.clear();
    SingleDataElement unknown("Nope");
    EXPECT_FALSE(parser.DataToStringVector(&unknown, &out));
    EXPECT_EQ(parser.mError, "Unable to Dereference \"Nope\"");

    // A list among the entries empties the result.
    SingleDataElement nested("nested");
    EXPECT_FALSE(parser.DataToStringVector(&nested, &out));
    EXPECT_TRUE(out.empty());
    ListDataElement withList;
    ASSERT_TRUE(parser.ParseToList("1 (2) 3", &withList, false, nullptr));
    EXPECT_FALSE(parser.DataToStringVector(&withList, &out));
    EXPECT_TRUE(out.empty());
}

TEST(DescValues, NumberVectorsKeepTheValuesBeforeTheFirstBadOne)
{
    ScriptParser parser;
    // Entries of a defined list convert one by one, including hexadecimal.
    parser.Define("Widths (4 0x10 -3)");

    std::vector<int> ints;
    SingleDataElement widths("widths");
    ASSERT_TRUE(parser.DataToIntVector(&widths, &ints));
    EXPECT_EQ(ints, (std::vector<int>{4, 16, -3}));

    ListDataElement bad;
    ASSERT_TRUE(parser.ParseToList("1 2 '3a' 4", &bad, false, nullptr));
    EXPECT_FALSE(parser.DataToIntVector(&bad, &ints));
    // Conversion stops at '3a'; the two values before it stay, and 4 is never read.
    EXPECT_EQ(ints, (std::vector<int>{1, 2}));

    std::vector<double> doubles;
    ListDataElement reals;
    ASSERT_TRUE(parser.ParseToList("1.5 -2 '0.25' 3", &reals, false, nullptr));
    ASSERT_TRUE(parser.DataToDoubleVector(&reals, &doubles));
    // Quoted numbers and integers are accepted as doubles.
    EXPECT_EQ(doubles, (std::vector<double>{1.5, -2.0, 0.25, 3.0}));

    ListDataElement badReals;
    ASSERT_TRUE(parser.ParseToList("0.5 1e3 2", &badReals, false, nullptr));
    EXPECT_FALSE(parser.DataToDoubleVector(&badReals, &doubles));
    // "1e3" is rejected, so exponent notation is not accepted here, and only 0.5 remains.
    EXPECT_EQ(doubles, (std::vector<double>{0.5}));

    SingleDataElement undefined("nothing");
    doubles = {7.0};
    EXPECT_FALSE(parser.DataToDoubleVector(&undefined, &doubles));
    // An undefined name empties the vector, even though it held 7.0 before.
    EXPECT_TRUE(doubles.empty());
}

TEST(DescValues, DataToList)
{
    ScriptParser parser;
    parser.Define("Rect (1 2 3 4)");
    parser.Define("Single 5");

    ListDataElement out;
    SingleDataElement rect("rect");
    // A name of a defined list gives a copy of that list's elements.
    ASSERT_TRUE(parser.DataToList(&rect, &out));
    EXPECT_EQ(parser.DataElementToString(&out), "(1, 2, 3, 4)");
    out.Clear();
    // Clearing the copy leaves the definition intact.
    EXPECT_EQ(parser.DataElementToString(parser.Dereference("RECT")), "(1, 2, 3, 4)");

    SingleDataElement single("single");
    // A name whose definition is a single value is not a list, and an undefined name fails too.
    EXPECT_FALSE(parser.DataToList(&single, &out));
    SingleDataElement missing("missing");
    EXPECT_FALSE(parser.DataToList(&missing, &out));

    ListDataElement source;
    ASSERT_TRUE(parser.ParseToList("rect 'x'", &source, false, nullptr));
    ASSERT_TRUE(parser.DataToList(&source, &out));
    // A list source resolves names among its items and unquotes 'x'.
    EXPECT_EQ(parser.DataElementToString(&out), "((1, 2, 3, 4), x)");
}

TEST(DataElements, ListCopiesAreDeepAndAssignmentIsSafe)
{
    ScriptParser parser;
    ListDataElement original;
    ASSERT_TRUE(parser.ParseToList("a (b c) d", &original, false, nullptr));

    // The copy constructor copies the nested elements, so changing the original's first token
    // leaves the copy as it was.
    ListDataElement copy(original);
    EXPECT_TRUE(copy.mIsList);
    static_cast<SingleDataElement*>(original.mElementVector[0])->mString = "changed";
    EXPECT_EQ(parser.DataElementToString(&copy), "(a, (b, c), d)");

    std::unique_ptr<DataElement> dup(copy.Duplicate());
    ASSERT_TRUE(dup->mIsList);
    // Clearing the source after Duplicate leaves the duplicate whole, so Duplicate copies deeply
    // too.
    copy.Clear();
    EXPECT_EQ(parser.DataElementToString(dup.get()), "(a, (b, c), d)");

    ListDataElement target;
    ASSERT_TRUE(parser.ParseToList("old", &target, false, nullptr));
    // Assignment replaces the old "old" token with a deep copy of the source.
    target = original;
    EXPECT_EQ(parser.DataElementToString(&target), "(changed, (b, c), d)");

    ListDataElement& alias = target;
    // Self-assignment through a reference must keep the contents rather than clear them.
    target = alias;
    EXPECT_EQ(parser.DataElementToString(&target), "(changed, (b, c), d)");

    // Assigning one of its own children to a list replaces it by that child's copy.
    target = *static_cast<ListDataElement*>(target.mElementVector[1]);
    EXPECT_EQ(parser.DataElementToString(&target), "(b, c)");

    SingleDataElement single("'q'");
    std::unique_ptr<DataElement> singleDup(single.Duplicate());
    EXPECT_FALSE(singleDup->mIsList);
    EXPECT_EQ(static_cast<SingleDataElement*>(singleDup.get())->mString, "'q'");
}

TEST_F(DescriptorFiles, SemicolonsSeparateStatementsOutsideQuotes)
{
    ScriptParser parser;
    // Semicolon separation is the default.
    ASSERT_EQ(parser.mCmdSep, DescParser::CMDSEP_SEMICOLON);
    // A newline alone does not end a statement here, so "B 2" and "C 3" join; semicolons inside
    // either quote kind, or after an escaped quote, stay in the token; the final statement needs
    // no semicolon.
    std::string path = Write("A 1; B 2\nC 3;Say 'a;b' \"c;d\";Esc 'x\\';y'; Last (1 2)");
    ASSERT_TRUE(parser.LoadDescriptor(path)) << parser.mError;
    EXPECT_EQ(parser.CommandTexts(), (std::vector<std::string>{"(A, 1)", "(B, 2, C, 3)", "(Say, 'a;b', \"c;d\")",
                                                               "(Esc, 'x\\';y')", "(Last, (1, 2))"}));
    // After a load the current line number and line text are reset.
    EXPECT_EQ(parser.mCurrentLineNum, 0);
    EXPECT_TRUE(parser.mCurrentLine.empty());
}

TEST_F(DescriptorFiles, ColumnZeroStartsAStatementWithOptionTwo)
{
    // The tab and space lines are indented, so "2 3" and "B (4 5)" continue the statement begun by
    // A.
    std::string text = "A 1\n  2 3\n\tB (4\n   5)\nC x;y\n";
    ScriptParser lines;
    lines.mCmdSep = DescParser::CMDSEP_NO_INDENT;
    ASSERT_TRUE(lines.LoadDescriptor(Write(text))) << lines.mError;
    // Without the semicolon option, "x;y" is one token.
    EXPECT_EQ(lines.CommandTexts(), (std::vector<std::string>{"(A, 1, 2, 3, B, (4, 5))", "(C, x;y)"}));

    ScriptParser both;
    both.mCmdSep = DescParser::CMDSEP_SEMICOLON | DescParser::CMDSEP_NO_INDENT;
    ASSERT_TRUE(both.LoadDescriptor(Write(text))) << both.mError;
    // With both options, the semicolon also splits the column-zero statement C.
    EXPECT_EQ(both.CommandTexts(), (std::vector<std::string>{"(A, 1, 2, 3, B, (4, 5))", "(C, x)", "(y)"}));

    // Without option 2 the whole file is one statement.
    ScriptParser neither;
    neither.mCmdSep = 0;
    ASSERT_TRUE(neither.LoadDescriptor(Write(text))) << neither.mError;
    EXPECT_EQ(neither.CommandTexts(), (std::vector<std::string>{"(A, 1, 2, 3, B, (4, 5), C, x;y)"}));
}

TEST_F(DescriptorFiles, CommentsBlankLinesCarriageReturnsAndLineNumbers)
{
    // A line whose first non-blank character is '#' is a comment even when it holds a semicolon,
    // while '#' after other text on a line is an ordinary token; carriage returns are dropped, and
    // blank and comment lines still count toward line numbers.
    std::string text = "# header; with a semicolon\r\n"
                       "\r\n"
                       "A 1;\r\n"
                       "   # indented comment\n"
                       "\n"
                       "  B 'two\n"
                       "words';  C #not-a-comment\n"
                       ";\n"
                       "D";
    ScriptParser parser;
    ASSERT_TRUE(parser.LoadDescriptor(Write(text))) << parser.mError;
    ASSERT_EQ(parser.mCommands.size(), 4u);
    EXPECT_EQ(parser.mCommands[0].text, "(A, 1)");
    EXPECT_EQ(parser.mCommands[0].line, 3);
    EXPECT_EQ(parser.mCommands[1].text, "(B, 'two\nwords')");
    // A statement spanning lines keeps the line on which it started, and the newline inside the
    // quotes is kept.
    EXPECT_EQ(parser.mCommands[1].line, 6);
    EXPECT_EQ(parser.mCommands[2].text, "(C, #not-a-comment)");
    EXPECT_EQ(parser.mCommands[2].line, 7);
    EXPECT_EQ(parser.mCommands[3].text, "(D)");
    EXPECT_EQ(parser.mCommands[3].line, 9);

    ScriptParser lines;
    lines.mCmdSep = DescParser::CMDSEP_NO_INDENT;
    // The column-zero comment does not end statement A; the indented "1" after it still continues
    // A.
    ASSERT_TRUE(lines.LoadDescriptor(Write("# c\nA\n# column-zero comment\n  1\nB 2\n"))) << lines.mError;
    ASSERT_EQ(lines.mCommands.size(), 2u);
    EXPECT_EQ(lines.mCommands[0].text, "(A, 1)");
    EXPECT_EQ(lines.mCommands[0].line, 2);
    EXPECT_EQ(lines.mCommands[1].line, 5);
}

TEST_F(DescriptorFiles, AFailingStatementStopsTheLoadAndKeepsEarlierDefines)
{
    ScriptParser parser;
    std::string path = Write("Define Size 10; Fail now; Define Other 2; After");
    EXPECT_FALSE(parser.LoadDescriptor(path));
    EXPECT_EQ(parser.mError, "Failed here");
    // Only statements up to and including the failing one are handled; the later Define and
    // "After" are not.
    EXPECT_EQ(parser.CommandTexts(), (std::vector<std::string>{"(Define, Size, 10)", "(Fail, now)"}));
    EXPECT_NE(parser.Dereference("size"), nullptr);
    EXPECT_EQ(parser.Dereference("other"), nullptr);

    // Tokenizer errors stop it the same way, and a new load clears the old error.
    ScriptParser broken;
    // The unclosed list runs into the end of the file, since semicolons inside a list do not split
    // it.
    EXPECT_FALSE(broken.LoadDescriptor(Write("A 1; B (2; C")));
    EXPECT_EQ(broken.mError, "Unterminated List");
    // An empty file loads successfully and clears the previous error.
    EXPECT_TRUE(broken.LoadDescriptor(Write("")));
    EXPECT_EQ(broken.mError, "");
}

TEST_F(DescriptorFiles, MissingFileFailsWithoutErrorText)
{
    ScriptParser parser;
    parser.mError = "old";
    // A missing file fails, clears mError rather than setting a message, and handles no
    // statements.
    EXPECT_FALSE(parser.LoadDescriptor(mDir + "/absent.txt"));
    EXPECT_EQ(parser.mError, "");
    EXPECT_TRUE(parser.mCommands.empty());
}
