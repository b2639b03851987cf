/*
 * Tests the element-driven XML parser framework, its standalone value parsers and the StringParser
 * cursor. UvoParser::Parse opens a file, calls the subclass's DoParse, and turns a UvoException
 * into error text with a " (file:line)" suffix for each file still open, innermost first.
 * TraceParser handles IfDef and IncludeFile by calling back into the base and records every other
 * element as a trace string, so each test compares one string. The fixture writes files into a
 * scratch folder and reuses one parser across parses to check that per-parse state is reset. Later
 * tests cover XMLElementEx getters, escapes and error messages.
 */
#include "framework/foundation/StringParser.h"
#include "framework/foundation/UvoException.h"
#include "framework/foundation/UvoParser.h"

#include "support/XmlTestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace Plix;

namespace {

// A parser that accepts the two directives that need its help ("IfDef",
// "IncludeFile"), reads "Count n=..." through a typed getter, and writes what
// it reads as a trace: "<a>" start, "</a>" end, "[text]" text.
class TraceParser : public UvoParser {
public:
    std::string mTrace;
    std::function<void(TraceParser&)> mOnStart;

    // Every element except a handed-back IfDef or IncludeFile start goes into mTrace; a skipped
    // block's elements never reach this loop.
    void DoParse() override
    {
        mTrace.clear();
        while (NextElement(true)) {
            const std::string& name = mElement.mValue;
            switch (mElement.mType) {
            case XMLElement::TYPE_START:
                if (name == "IfDef") {
                    // continue skips the trace, so a taken IfDef or an include shows only the
                    // elements inside it.
                    DoIfDef();
                    continue;
                }
                if (name == "IncludeFile") {
                    DoInclude();
                    continue;
                }
                if (name == "Count") {
                    int n = 0;
                    // The value is discarded: the read is here so a malformed "n" raises the parse
                    // error the suffix tests look for.
                    mElement.GetIntIfPresent("n", n);
                }
                // An exception that is not a UvoException, used to show Parse lets it through.
                if (name == "Throw")
                    throw std::runtime_error("not a parse error");
                mTrace += "<" + name + ">";
                break;
            case XMLElement::TYPE_END: mTrace += "</" + name + ">"; break;
            case XMLElement::TYPE_ELEMENT: mTrace += "[" + name + "]"; break;
            // Any element type other than start, end or text is marked with "?".
            default: mTrace += "?"; break;
            }
        }
    }

    // The trace on success, "!" and the error text on failure.
    std::string Run(const std::string& file) { return Parse(file) ? mTrace : "!" + GetError(); }
};

class UvoParserTest : public ::testing::Test {
protected:
    PlixTest::XmlScratchDir mDir;
    // One parser serves every parse in a test, which is how the tests check that errors and state
    // do not carry over.
    TraceParser mParser;

    std::string Write(const std::string& name, const std::string& text) { return mDir.Write(name, text); }
    std::string P(const std::string& name) { return mDir.Path() + name; }
};

} // namespace

TEST_F(UvoParserTest, PlainFileAndMissingFile)
{
    // Text between tags comes back as a text element, and a self-closing tag gives both a start
    // and an end.
    EXPECT_EQ(mParser.Run(Write("a.xml", "<a x=\"1\">t<b/></a>")), "<a>[t]<b></b></a>");
    EXPECT_FALSE(mParser.HasFailed());
    // A missing file fails the parse with the file's path in the message and no line suffix.
    EXPECT_EQ(mParser.Run(P("none.xml")), "!File not found: " + P("none.xml"));
    EXPECT_TRUE(mParser.HasFailed());
    // The next parse starts clean.
    EXPECT_EQ(mParser.Run(P("a.xml")), "<a>[t]<b></b></a>");
    EXPECT_EQ(mParser.GetError(), "");
    // After a parse the include stack is empty and the inner reader pointer is null again.
    EXPECT_TRUE(mParser.mIncludeStack.empty());
    EXPECT_EQ(mParser.mParser, nullptr);
}

TEST_F(UvoParserTest, SyntaxErrorGetsFileAndLine)
{
    std::string main = Write("m.xml", "<a>\n<b>\n</a>");
    EXPECT_EQ(mParser.Run(main), "!End 'a' Doesn't Match Start 'b' (" + main + ":3)");
}

TEST_F(UvoParserTest, IncludeIsRelativeToTheIncludingFile)
{
    Write("levels/inc.xml", "<i/>");
    std::string main = Write("levels/main.xml", "<a/><IncludeFile path=\"inc.xml\"/><b/>");
    // The included file's elements are spliced in where the IncludeFile stood; only included
    // files, not the main file, are recorded.
    EXPECT_EQ(mParser.Run(main), "<a></a><i></i><b></b>");
    EXPECT_EQ(mParser.mIncludedFiles.count(P("levels/inc.xml")), 1u);
    EXPECT_EQ(mParser.mIncludedFiles.count(main), 0u);

    // A name without a folder has no folder to add.
    Write("levels/sub/deep.xml", "<d/>");
    Write("levels/mid.xml", "<IncludeFile path=\"sub/deep.xml\"></IncludeFile><m/>");
    std::string top = Write("levels/top.xml", "<IncludeFile path=\"mid.xml\"/><t/>");
    // mid.xml is found next to top.xml, and sub/deep.xml is resolved from mid.xml's folder, giving
    // levels/sub/deep.xml.
    EXPECT_EQ(mParser.Run(top), "<d></d><m></m><t></t>");
}

TEST_F(UvoParserTest, IncludeOnce)
{
    // The main file is not in the set: with "once" it is read one more time,
    // and the include inside that copy is skipped.
    std::string main = Write("self.xml", "<a/><IncludeFile path=\"self.xml\" once=\"true\"/><b/>");
    EXPECT_EQ(mParser.Run(main), "<a></a><a></a><b></b><b></b>");

    Write("inc.xml", "<i/>");
    std::string twice =
        Write("twice.xml", "<IncludeFile path=\"inc.xml\" once=\"yes\"/><IncludeFile path=\"inc.xml\" once=\"yes\"/>"
                           "<IncludeFile path=\"inc.xml\"/>");
    // The first "once" include reads inc.xml and records it, the second is skipped, and the plain
    // include reads it again regardless: two copies.
    EXPECT_EQ(mParser.Run(twice), "<i></i><i></i>");
}

TEST_F(UvoParserTest, IncludeWithoutEndFails)
{
    std::string main = Write("self.xml", "<IncludeFile path=\"self.xml\"/>");
    std::string result = mParser.Run(main);
    std::string suffix = " (" + main + ":1)";
    std::string expected = "!Include depth exceeded: " + main;
    // The self-include nests until the depth limit, and every open copy of main.xml adds its own
    // ":1" suffix.
    for (size_t i = 0; i < UvoParser::MAX_INCLUDE_DEPTH; ++i)
        expected += suffix;
    EXPECT_EQ(result, expected);
}

TEST_F(UvoParserTest, ErrorSuffixesNameEveryOpenFile)
{
    std::string inc = Write("data/inc.xml", "<x/>\n<y/>\n<Count n=\"many\"/>\n");
    std::string main = Write("data/main.xml", "<r>\n\n\n\n\n\n\n\n<IncludeFile path=\"inc.xml\"/>\n</r>");
    EXPECT_EQ(mParser.Run(main), "!Integer expected (n) (" + inc + ":3) (" + main + ":9)");

    Write("data/missing.xml", "<a/>\n<IncludeFile path=\"none.xml\"/>");
    // The missing include is resolved against its includer's folder, and only the includer gets a
    // suffix since the missing file never opened.
    EXPECT_EQ(mParser.Run(P("data/missing.xml")),
              "!File not found: " + P("data/none.xml") + " (" + P("data/missing.xml") + ":2)");

    std::string bad = Write("data/bad.xml", "<a>\n&<</a>");
    Write("data/withbad.xml", "<IncludeFile path=\"bad.xml\"/>");
    // A syntax error inside an included file reports the included file's line first, then the line
    // of the include.
    EXPECT_EQ(mParser.Run(P("data/withbad.xml")), "!Unexpected '<' (" + bad + ":2) (" + P("data/withbad.xml") + ":1)");
}

TEST_F(UvoParserTest, OtherExceptionsPassThroughAndTheParserIsReset)
{
    std::string main = Write("t.xml", "<IncludeFile path=\"u.xml\"/>");
    Write("u.xml", "<Throw/>");
    // The runtime_error escapes Parse instead of becoming error text, yet the include stack and
    // reader are still cleaned up, so the next parse succeeds.
    EXPECT_THROW(mParser.Parse(main), std::runtime_error);
    EXPECT_TRUE(mParser.mIncludeStack.empty());
    EXPECT_EQ(mParser.mParser, nullptr);
    EXPECT_EQ(mParser.Run(Write("ok.xml", "<ok/>")), "<ok></ok>");
}

TEST_F(UvoParserTest, IfDef)
{
    std::string file = Write("if.xml", "<a/>"
                                       "<IfDef val=\"Lunch\"><l/></IfDef>"
                                       "<IfDef val=\"Dinner\"><d/><IfDef val=\"Lunch\"><x/></IfDef><after/></IfDef>"
                                       "<z/>");
    // Nothing defined: inner "IfDef" starts of a skipped block are not
    // counted, so its first end closes it and the outer end reaches the caller.
    EXPECT_EQ(mParser.Run(file), "<a></a><after></after></IfDef><z></z>");

    // Defines ignore case and stay until cleared.
    mParser.AddDefine("lunch");
    mParser.AddDefine("DINNER");
    // An empty name is not stored, so two defines remain.
    mParser.AddDefine("");
    EXPECT_EQ(mParser.mDefines.size(), 2u);
    EXPECT_EQ(mParser.Run(file), "<a></a><l></l><d></d><x></x><after></after><z></z>");
    // Every taken IfDef has been closed, so the depth is back to zero.
    EXPECT_EQ(mParser.mIfDefDepth, 0);

    mParser.ClearDefines();
    mParser.AddDefine("Lunch");
    // ClearDefines drops both earlier names; only Lunch is defined now, so the Dinner block is
    // skipped with the same stray end as before.
    EXPECT_EQ(mParser.Run(file), "<a></a><l></l><after></after></IfDef><z></z>");
}

TEST_F(UvoParserTest, SkippedIfDefAtTheEnd)
{
    // The element after a skipped block is handed back even when it is the last one.
    EXPECT_EQ(mParser.Run(Write("a.xml", "<IfDef val=\"X\"><a/></IfDef><last/>")), "<last></last>");
    // A skipped block with nothing after it ends the parse without error and an empty trace.
    EXPECT_EQ(mParser.Run(Write("b.xml", "<IfDef val=\"X\"><a/></IfDef>")), "");
    EXPECT_EQ(mParser.Run(Write("c.xml", "<r/>\n<IfDef val=\"Breakfast\">\n<a/>\n")),
              "!Missing end IfDef for Breakfast (" + P("c.xml") + ":4)");
    // IfDef without a val attribute is an error.
    EXPECT_EQ(mParser.Run(Write("d.xml", "<IfDef/>")), "!val parameter required (" + P("d.xml") + ":1)");
}

TEST_F(UvoParserTest, Substitutions)
{
    std::string file = Write("s.xml", "<DefSub id=\"row\">&lt;c n=&quot;1&quot;/&gt;&lt;c/&gt;</DefSub>"
                                      "<r><DoSub id=\"row\"/><DoSub id=\"row\"></DoSub></r>"
                                      "<DefSub id=\"row\">&lt;other/&gt;</DefSub><DoSub id=\"row\"/>");
    // DefSub stores escaped XML text and each DoSub, self-closing or with an end tag, parses it in
    // place, giving two c elements per call; a later DefSub with the same id replaces the text.
    EXPECT_EQ(mParser.Run(file), "<r><c></c><c></c><c></c><c></c></r><other></other>");
    EXPECT_TRUE(mParser.mSubstitutions.empty()); // not kept after the parse

    // Substitutions are not kept from one parse to the next.
    EXPECT_EQ(mParser.Run(Write("t.xml", "<a/>\n<DoSub id=\"row\"/>")),
              "!DefSub not found: row (" + P("t.xml") + ":2)");
    // DefSub needs a text element as its body; an empty body fails.
    EXPECT_EQ(mParser.Run(Write("u.xml", "<DefSub id=\"e\"></DefSub>")),
              "!Expecting element text (" + P("u.xml") + ":1)");
    EXPECT_EQ(mParser.Run(Write("v.xml", "<DefSub>x</DefSub>")), "!id parameter required (" + P("v.xml") + ":1)");
    // After its text, DefSub must be closed at once.
    EXPECT_EQ(mParser.Run(Write("w.xml", "<DefSub id=\"e\">x<y/>")), "!Expecting end element (" + P("w.xml") + ":1)");
}

TEST_F(UvoParserTest, SubstitutionsThatNeverEndFail)
{
    // A text that substitutes itself.
    std::string self =
        Write("self.xml", "<DefSub id=\"loop\">&lt;DoSub id=&quot;loop&quot;/&gt;</DefSub>\n<DoSub id=\"loop\"/>");
    // The self-referencing text hits the substitution limit; the message names the id and the line
    // of the DoSub in the file.
    EXPECT_EQ(mParser.Run(self), "!Substitution limit exceeded: loop (" + self + ":2)");

    // Texts that double at every level.
    std::string doubling;
    for (int i = 0; i < 40; ++i) {
        std::string next = "s" + std::to_string(i + 1);
        std::string call = "&lt;DoSub id=&quot;" + next + "&quot;/&gt;";
        doubling += "<DefSub id=\"s" + std::to_string(i) + "\">" + call + call + "</DefSub>";
    }
    doubling += "<DefSub id=\"s40\">&lt;leaf/&gt;</DefSub><DoSub id=\"s0\"/>";
    std::string result = mParser.Run(Write("double.xml", doubling));
    // Only the prefix is checked because the id named depends on where the limit is reached.
    EXPECT_EQ(result.rfind("!Substitution limit exceeded: s", 0), 0u) << result;
}

TEST_F(UvoParserTest, ReadingElementsByType)
{
    struct Step {
        const char* name;
        std::function<void(TraceParser&)> read;
        const char* error;
    } steps[] = {
        {"start ok", [](TraceParser& p) { p.NextElement(XMLElement::TYPE_START, true); }, nullptr},
        {"start wrong", [](TraceParser& p) { p.NextElement(XMLElement::TYPE_END, true); }, "Expecting end element"},
        {"text wanted", [](TraceParser& p) { p.NextElementReq(XMLElement::TYPE_ELEMENT, true); },
         "Expecting element text"},
    };
    std::string file = Write("e.xml", "<a/>");
    for (const auto& step : steps) {
        // A fresh parser for each step, whose DoParse runs just that one read on the file.
        struct OneStep : TraceParser {
            std::function<void(TraceParser&)> f;
            void DoParse() override { f(*this); }
        } parser;
        parser.f = step.read;
        bool ok = parser.Parse(file);
        if (step.error == nullptr)
            EXPECT_TRUE(ok) << step.name << ": " << parser.GetError();
        else
            EXPECT_EQ(parser.GetError(), std::string(step.error) + " (" + file + ":1)") << step.name;
    }

    // At the end of input NextElement(type) is false; NextElementReq throws.
    struct AtEnd : TraceParser {
        bool plain = true;
        void DoParse() override
        {
            EXPECT_TRUE(NextElement(XMLElement::TYPE_START, true));
            // The end of the self-closing a follows its start, so EndElement is true here.
            EXPECT_TRUE(EndElement());
            plain = NextElement(XMLElement::TYPE_START, true);
            // At end of input EndElement throws "Expecting end element", which fails the parse.
            EndElement();
        }
    } atEnd;
    EXPECT_FALSE(atEnd.Parse(file));
    EXPECT_FALSE(atEnd.plain);
    EXPECT_EQ(atEnd.GetError(), "Expecting end element (" + file + ":1)");
}

TEST_F(UvoParserTest, PushedElementsComeBackLastInFirstOut)
{
    struct Pusher : TraceParser {
        void DoParse() override
        {
            NextElement(true); // <a>
            // The flag is changed before pushing to show that the pushed copy keeps it.
            mElement.mThrowOnError = false;
            PushElement();
            mElement = XMLElementEx(); // type 0: not pushed
            PushElement();
            // The pushed a comes back before anything new is read, with its flag still off, hence
            // "-".
            NextElement(true); // <a> again, with its flag
            mTrace += mElement.mValue + (mElement.mThrowOnError ? "+" : "-");
            NextElement(true); // </a>
            mTrace += "/" + mElement.mValue;
            XMLElementEx end = mElement;
            NextElement(true); // <b>
            PushElement();
            mElement = end;
            // b was pushed first and the saved end of a last, so the end of a comes back first.
            PushElement();
            // The base DoParse clears mTrace, so only what it reads remains: the popped end of a,
            // the popped start of b, then b's end from the file.
            TraceParser::DoParse();
        }
    } parser;
    EXPECT_TRUE(parser.Parse(Write("p.xml", "<a/><b/>")));
    EXPECT_EQ(parser.mTrace, "</a><b></b>");
}

TEST(UvoParse, Numbers)
{
    struct IntCase {
        const char* text;
        bool ok;
        int value;
    } ints[] = {
        {"12", true, 12},   {"12abc", true, 12},      {"  -7", true, -7}, {"+3", true, 3},
        {"0x1F", true, 31}, {"0xffffffff", true, -1}, {"0x", true, 0},    {"abc", false, 0},
        {"", false, 0},     {" 0x10", true, 0},       {"0X10", true, 0},
    };
    for (const auto& c : ints) {
        if (c.ok) {
            EXPECT_EQ(UvoParseInt(c.text, "n", true, 99), c.value) << c.text;
        } else {
            // Without throwing, a failed parse returns the default, 99 here.
            EXPECT_EQ(UvoParseInt(c.text, "n", false, 99), 99) << c.text;
            try {
                UvoParseInt(c.text, "n", true, 99);
                ADD_FAILURE() << c.text;
            } catch (const UvoException& e) {
                EXPECT_STREQ(e.what(), "Integer expected (n)");
            }
            try {
                // With a null name the message has no name in parentheses.
                UvoParseInt(c.text, nullptr, true, 99);
                ADD_FAILURE() << c.text;
            } catch (const UvoException& e) {
                EXPECT_STREQ(e.what(), "Integer expected");
            }
        }
    }
    // Floats ignore trailing text, accept leading white space and read exponents: -1e2 is -100.
    EXPECT_FLOAT_EQ(UvoParseFloat("2.5x", "f", true, 0), 2.5f);
    EXPECT_FLOAT_EQ(UvoParseFloat(" -1e2", "f", true, 0), -100.0f);
    EXPECT_FLOAT_EQ(UvoParseFloat("x", "f", false, 7.5f), 7.5f);
    EXPECT_THROW(UvoParseFloat("x", "f", true, 0), UvoException);
}

TEST(UvoParse, Booleans)
{
    // The words match without case, and 1 and 0 are accepted too.
    for (const char* t : {"true", "TRUE", "On", "YES", "1"})
        EXPECT_TRUE(UvoParseBool(t, "b", true, false)) << t;
    for (const char* f : {"false", "Off", "no", "0"})
        EXPECT_FALSE(UvoParseBool(f, "b", true, true)) << f;
    // Anything else, even with a leading space or extra letters, fails and returns the default
    // when not throwing.
    for (const char* bad : {"2", "y", "", " true", "truely"}) {
        EXPECT_TRUE(UvoParseBool(bad, "b", false, true)) << bad;
        EXPECT_FALSE(UvoParseBool(bad, "b", false, false)) << bad;
    }
    try {
        UvoParseBool("2", "flag", true, false);
        ADD_FAILURE();
    } catch (const UvoException& e) {
        EXPECT_STREQ(e.what(), "Boolean expected (flag)");
    }
    try {
        UvoParseBool("2", nullptr, true, false);
        ADD_FAILURE();
    } catch (const UvoException& e) {
        EXPECT_STREQ(e.what(), "Boolean expected");
    }
}

namespace {

// The message of the UvoException `f` throws, "no exception" otherwise.
std::string Thrown(const std::function<void()>& f)
{
    try {
        f();
    } catch (const UvoException& e) {
        return e.what();
    }
    return "no exception";
}

// Reads the first element of a tag string with a standalone reader, so getters can be tested
// outside a parse.
XMLElementEx ElementWith(const std::string& tag)
{
    XMLParser reader;
    reader.SetStringSource(tag);
    XMLElementEx e;
    reader.NextElement(&e);
    return e;
}

} // namespace

TEST(XMLElementEx, Getters)
{
    XMLElementEx e = ElementWith("<a n=\"12abc\" bad=\"abc\" f=\"1.5\" b=\"Yes\" two=\"2\" Mixed=\"m\" hex=\"0x10\"/>");
    EXPECT_TRUE(e.mThrowOnError);

    // As in the free parser, the trailing "abc" of "12abc" is ignored.
    EXPECT_EQ(e.GetIntReq("n"), 12);
    EXPECT_EQ(e.GetInt("n", 5), 12);
    EXPECT_EQ(e.GetInt("hex", 0), 16);
    EXPECT_EQ(e.GetInt("missing", 5), 5);
    EXPECT_FLOAT_EQ(e.GetFloatReq("f"), 1.5f);
    EXPECT_FLOAT_EQ(e.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_TRUE(e.GetBoolReq("b"));
    EXPECT_FALSE(e.GetBool("missing", false));
    EXPECT_EQ(e.GetStringReq("Mixed"), "m");
    // Lookups are case-sensitive, although the map merges names that differ only in case.
    EXPECT_EQ(e.GetString("mixed"), "");
    // A missing attribute returns a reference to one shared empty string.
    EXPECT_EQ(&e.GetString("mixed"), &XMLElementEx::EmptyString());
    EXPECT_EQ(&e.GetString("other"), &e.GetString("missing"));

    // GetIntReq and GetInt report "Integer expected" without the attribute name, while the float,
    // bool and IfPresent forms add it in parentheses.
    EXPECT_EQ(Thrown([&] { e.GetIntReq("bad"); }), "Integer expected");
    EXPECT_EQ(Thrown([&] { e.GetInt("bad", 1); }), "Integer expected");
    EXPECT_EQ(Thrown([&] { e.GetFloatReq("bad"); }), "Float expected (bad)");
    EXPECT_EQ(Thrown([&] { e.GetFloat("bad", 1); }), "Float expected (bad)");
    EXPECT_EQ(Thrown([&] { e.GetBool("two", true); }), "Boolean expected (two)");
    EXPECT_EQ(Thrown([&] { e.GetBoolReq("two"); }), "Boolean expected (two)");
    // "mixed" is absent under that exact case, so the required form reports it as missing.
    EXPECT_EQ(Thrown([&] { e.GetIntReq("mixed"); }), "mixed parameter required");
    EXPECT_EQ(Thrown([&] { e.GetFloatReq("none"); }), "none parameter required");
    EXPECT_EQ(Thrown([&] { e.GetBoolReq("none"); }), "none parameter required");
    EXPECT_EQ(Thrown([&] { e.GetStringReq("none"); }), "none parameter required");

    int i = -1;
    float f = -1;
    bool b = true;
    std::string s = "keep";
    EXPECT_FALSE(e.GetIntIfPresent("none", i));
    EXPECT_FALSE(e.GetFloatIfPresent("none", f));
    EXPECT_FALSE(e.GetBoolIfPresent("none", b));
    EXPECT_FALSE(e.GetStringIfPresent("none", s));
    // An absent attribute leaves the output variables untouched.
    EXPECT_EQ(i, -1);
    EXPECT_EQ(f, -1);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "keep");
    EXPECT_TRUE(e.GetStringIfPresent("n", s));
    // A present attribute is stored and the call returns true.
    EXPECT_EQ(s, "12abc");
    EXPECT_EQ(Thrown([&] { e.GetIntIfPresent("bad", i); }), "Integer expected (bad)");
    EXPECT_EQ(Thrown([&] { e.GetFloatIfPresent("bad", f); }), "Float expected (bad)");
    EXPECT_EQ(Thrown([&] { e.GetBoolIfPresent("bad", b); }), "Boolean expected (bad)");

    // Without throwing: defaults, and 0 (false) stored by the IfPresent forms.
    e.mThrowOnError = false;
    EXPECT_EQ(e.GetInt("bad", 7), 7);
    EXPECT_FLOAT_EQ(e.GetFloat("bad", 7.5f), 7.5f);
    EXPECT_TRUE(e.GetBool("two", true));
    EXPECT_TRUE(e.GetIntIfPresent("bad", i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(e.GetFloatIfPresent("bad", f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_TRUE(e.GetBoolIfPresent("bad", b));
    EXPECT_FALSE(b);
    // The required forms throw whatever the flag.
    EXPECT_EQ(Thrown([&] { e.GetIntReq("bad"); }), "Integer expected");
    EXPECT_EQ(Thrown([&] { e.GetBoolReq("two"); }), "Boolean expected (two)");
}

TEST(XMLElementEx, HasNonWhitespace)
{
    XMLElementEx e;
    // Space, carriage return, newline and tab count as white space; vertical tab does not.
    for (const char* blank : {"", " ", " \r\n\t"}) {
        e.mValue = blank;
        EXPECT_FALSE(e.HasNonWhitespace()) << "[" << blank << "]";
    }
    e.mValue = " \tx ";
    EXPECT_TRUE(e.HasNonWhitespace());
    e.mValue = "\v";
    EXPECT_TRUE(e.HasNonWhitespace());
}

TEST(UvoParse, Escapes)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"a\\nb", "a\nb"}, {"a\\\\b", "a\\b"}, {"\\q\\\"", "q\""}, {"plain", "plain"}, {"end\\", "end\\"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseStrWithEscapes(c.in), c.out) << c.in;
}

TEST(UvoParse, ExpectationMessages)
{
    // Indexed by type number: 1 to 5 name start, end, text, instruction and comment, and 0 and 6
    // fall back to "Unexpected Element".
    const char* expected[] = {"Unexpected Element",     "Expecting start element",       "Expecting end element",
                              "Expecting element text", "Expecting instruction element", "Expecting comment element",
                              "Unexpected Element"};
    for (int type = 0; type <= 6; ++type)
        EXPECT_EQ(Thrown([&] { UvoParser::ThrowUnexpectedElement(type); }), expected[type]) << type;
    // ThrowUvoException formats its arguments printf-style.
    EXPECT_EQ(Thrown([] { ThrowUvoException("%s:%d", "x", 4); }), "x:4");
    EXPECT_EQ(UvoException(std::string("m")).mMessage, "m");
}

TEST(StringParser, Cursor)
{
    StringParser p("  12 -7 x-3\nnext line 42");
    EXPECT_EQ(p.ReadInt(0), 12);
    EXPECT_EQ(p.ReadInt(0), -7);
    EXPECT_EQ(p.ReadInt(99), 99);
    // "  12 -7 " puts the x at position 8: the failed read keeps the white space it skipped but
    // does not consume the x.
    EXPECT_EQ(p.mPos, 8); // after the white space, at the "x"
    p.SkipNonWhitespace();
    // SkipNonWhitespace stops at the newline after "x-3".
    EXPECT_EQ(p.mText[p.mPos], '\n');
    p.mPos = 0;
    p.GotoNextLine();
    EXPECT_STREQ(p.mText + p.mPos, "next line 42");
    EXPECT_TRUE(p.FindWord("line"));
    EXPECT_EQ(p.ReadInt(0), 42);
    p.GotoNextLine();
    // At the last line GotoNextLine stops on the terminating zero.
    EXPECT_EQ(p.mText[p.mPos], 0);

    StringParser m("-x");
    EXPECT_EQ(m.ReadInt(5), 5);
    // A sign with no digits is not consumed, so the position stays at 0.
    EXPECT_EQ(m.mPos, 0);

    StringParser w("lines line linex line");
    EXPECT_TRUE(w.FindWord("line"));
    // "lines" is not followed by white space; the match at 6 leaves the cursor after it, at 10.
    EXPECT_EQ(w.mPos, 10);
    EXPECT_FALSE(w.FindWord("line")); // the last one is not followed by white space

    StringParser r(",, a, b ;c");
    // With true, leading delimiters are skipped: ",," goes, then text runs to the next comma.
    EXPECT_EQ(r.ReadString(",;", true), " a");
    EXPECT_EQ(r.ReadString(",;", true), " b ");
    EXPECT_EQ(r.ReadString(",;", false), ""); // only white space is skipped: ";" ends it at once
    EXPECT_EQ(r.mPos, 8);
    StringParser d("::a:b");
    d.SkipDelims(":");
    // Both colons are skipped, leaving the cursor on "a".
    EXPECT_EQ(d.mPos, 2);

    StringParser c("  ( 1 )");
    // CheckNextCharWS skips white space and consumes the character only when it matches.
    EXPECT_FALSE(c.CheckNextCharWS(')'));
    EXPECT_TRUE(c.CheckNextCharWS('('));
    EXPECT_EQ(c.ReadInt(0), 1);
    EXPECT_TRUE(c.CheckNextCharWS(')'));
    EXPECT_FALSE(c.CheckNextCharWS(')'));

    StringParser big("99999999999");
    big.ReadInt(0); // wraps, no overflow fault
    // Eleven digits overflow an int, but the cursor still moves past every digit.
    EXPECT_EQ(big.mPos, 11);
}
