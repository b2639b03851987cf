#include "framework/foundation/XMLParser.h"

#include "support/XmlTestFiles.h"

#include <gtest/gtest.h>

#include <string>

using namespace Plix;

namespace {

// Renders the elements the reader returns, e.g. "S:a{x=1} T:hi E:a", and a
// failure as "!text@line".
std::string ReadAll(XMLParser& parser, bool withSections = false)
{
    std::string out;
    XMLElement e;
    while (parser.NextElement(&e)) {
        if (!out.empty())
            out += ' ';
        static const char* kinds = "-SETIC";
        out += kinds[e.mType];
        out += ':';
        out += e.mValue;
        if (!e.mAttributeIteratorList.empty()) {
            out += '{';
            bool first = true;
            for (auto& it : e.mAttributeIteratorList) {
                out += first ? "" : ",";
                out += it->first + "=" + it->second;
                first = false;
            }
            out += '}';
        }
        if (e.mType == XMLElement::TYPE_INSTRUCTION)
            out += "|" + e.mInstruction;
        if (withSections)
            out += "@" + e.mSection;
    }
    if (parser.HasFailed())
        out += (out.empty() ? "!" : " !") + parser.GetErrorText() + "@" + std::to_string(parser.GetCurrentLineNum());
    return out;
}

// Reads the text from a string source and, as a check, from a single-byte
// file (whose reading takes other paths): both must give the same.
std::string ReadString(const std::string& text, bool preserveSpaces = false, bool withSections = false)
{
    XMLParser parser;
    parser.mPreserveSpaces = preserveSpaces;
    parser.SetStringSource(text);
    std::string fromString = ReadAll(parser, withSections);

    PlixTest::XmlScratchDir dir;
    XMLParser fileParser;
    fileParser.mPreserveSpaces = preserveSpaces;
    fileParser.SetEncodingType(XMLParser::ASCII);
    EXPECT_TRUE(fileParser.OpenFile(dir.Write("s.xml", text)));
    EXPECT_EQ(ReadAll(fileParser, withSections), fromString) << "read from a file: " << text;
    return fromString;
}

std::string ReadFile(const std::string& bytes, int forcedEncoding = -1)
{
    PlixTest::XmlScratchDir dir;
    std::string path = dir.Write("f.xml", bytes);
    XMLParser parser;
    if (forcedEncoding >= 0)
        parser.SetEncodingType(forcedEncoding);
    if (!parser.OpenFile(path))
        return "cannot open";
    return ReadAll(parser);
}

} // namespace

TEST(XMLParser, ConstructedStateAndEmptyInput)
{
    XMLParser parser;
    EXPECT_EQ(parser.GetCurrentLineNum(), 0);
    EXPECT_FALSE(parser.HasFailed());
    EXPECT_FALSE(parser.mPreserveSpaces);
    EXPECT_EQ(parser.mFile, nullptr);

    for (const char* text : {"", " \t\r\n  \n"}) {
        XMLParser p;
        p.SetStringSource(std::string(text));
        XMLElement e;
        EXPECT_FALSE(p.NextElement(&e)) << "[" << text << "]";
        EXPECT_FALSE(p.HasFailed()) << "[" << text << "]";
    }
    EXPECT_EQ(ReadFile(""), "");
    EXPECT_EQ(ReadFile("  \n\n "), "");
}

TEST(XMLParser, ElementsSectionsAndText)
{
    EXPECT_EQ(ReadString("<a><b>text</b><c/></a>", false, true), "S:a@ S:b@a T:text@a/b E:b@a/b S:c@a E:c@a/c E:a@a");
    EXPECT_EQ(ReadString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r/>"),
              "I:xml| version=\"1.0\" encoding=\"UTF-8\" S:r E:r");
    EXPECT_EQ(ReadString("<r>He said \"hi\"</r>"), "S:r T:He said \"hi\" E:r");
    EXPECT_EQ(ReadString("<r>a<b/>c</r>"), "S:r T:a S:b E:b T:c E:r");
}

TEST(XMLParser, SelfClosingForms)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"<a/>", "S:a E:a"},
        {"<a />", "S:a E:a"},
        {"<a x=\"1\" />", "S:a{x=1} E:a"},
        {"<a x=\"1\"/>", "S:a{x=1} E:a"},
        {"<a x=1/>", "S:a{x=1} E:a"},
        // The self-closing slash and the value's own slash are both taken.
        {"<a x=\"p/\"/>", "S:a{x=p} E:a"},
        // Any last value ending in "/" loses it and closes the tag.
        {"<a x=\"dir/\">", "S:a{x=dir} E:a"},
        {"<a x=\"dir/\" y=\"2\"></a>", "S:a{x=dir/,y=2} E:a"},
        // A "/" in the name with attributes after it is part of the name.
        {"<a/ x=\"1\">", "S:a/{x=1}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadString(c.text), c.expected) << c.text;
}

TEST(XMLParser, SelfClosingTagReadsNoFurtherInputForItsEnd)
{
    // The byte after the tag is illegal: the end element must come without reading it.
    PlixTest::XmlScratchDir dir;
    XMLParser parser;
    ASSERT_TRUE(parser.OpenFile(dir.Write("f.xml", std::string("<a/>\x01", 5))));
    XMLElement e;
    ASSERT_TRUE(parser.NextElement(&e));
    EXPECT_EQ(e.mType, XMLElement::TYPE_START);
    ASSERT_TRUE(parser.NextElement(&e));
    EXPECT_EQ(e.mType, XMLElement::TYPE_END);
    EXPECT_EQ(e.mValue, "a");
    EXPECT_FALSE(parser.HasFailed());
    EXPECT_FALSE(parser.NextElement(&e));
    EXPECT_EQ(parser.GetErrorText(), "Illegal Character");
}

TEST(XMLParser, Attributes)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        // Order of first appearance; names without regard to case, the first spelling kept.
        {"<a Zeta=\"1\" alpha=\"2\" ZETA=\"3\"/>", "S:a{Zeta=3,alpha=2} E:a"},
        {"<a x = \"1\"  y= 2 z =3></a>", "S:a{x=1,y=2,z=3} E:a"},
        {"<a flag other=\"v\"></a>", "S:a{flag=,other=v} E:a"},
        {"<a flag></a>", "S:a{flag=} E:a"},
        {"<a t=\"x y <b> = z\"></a>", "S:a{t=x y <b> = z} E:a"},
        {"<a t=\"&lt;&amp;&quot;\" &amp;n=1></a>", "S:a{t=<&\",&n=1} E:a"},
        {"<a e=\"\" f=\"2\"></a>", "S:a{e=,f=2} E:a"},
        // A value does not end at its closing quote, only at white space.
        {"<a x=\"1\"y=\"2\"></a>", "S:a{x=1y=2} E:a"},
        {"<a x=\"tab\there\"></a>", "S:a{x=tab\there} E:a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadString(c.text), c.expected) << c.text;
}

TEST(XMLParser, AddAttributeOverwritesInPlace)
{
    XMLElement e;
    EXPECT_TRUE(XMLParser::AddAttribute(&e, "Path", "a"));
    EXPECT_TRUE(XMLParser::AddAttribute(&e, "x", "1"));
    EXPECT_FALSE(XMLParser::AddAttribute(&e, "path", "b"));
    EXPECT_TRUE(XMLParser::AddAttribute(&e, "/", ""));
    ASSERT_EQ(e.mAttributeIteratorList.size(), 2u);
    EXPECT_EQ(e.mAttributeIteratorList.front()->first, "Path");
    EXPECT_EQ(e.mAttributeIteratorList.front()->second, "b");
    EXPECT_EQ(e.mAttributes.size(), 3u);
}

TEST(XMLParser, CopiedElementKeepsItsOwnAttributeOrder)
{
    XMLElement copy;
    {
        XMLParser parser;
        parser.SetStringSource(std::string("<a z=\"1\" b=\"2\" m=\"3\"/>"));
        XMLElement original;
        ASSERT_TRUE(parser.NextElement(&original));
        copy = original;
        XMLElement constructed(original);
        original.mAttributes.clear();
        original.mAttributeIteratorList.clear();
        ASSERT_EQ(constructed.mAttributeIteratorList.size(), 3u);
        EXPECT_EQ(constructed.mAttributeIteratorList.back()->second, "3");
    }
    std::string order;
    for (auto& it : copy.mAttributeIteratorList)
        order += it->first + it->second;
    EXPECT_EQ(order, "z1b2m3");
    copy.mAttributeIteratorList.front()->second = "9";
    EXPECT_EQ(copy.mAttributes["z"], "9");
}

TEST(XMLParser, WhiteSpaceInText)
{
    const char* text = "<a>  Hello   world  </a>";
    EXPECT_EQ(ReadString(text), "S:a T:Hello world E:a");
    EXPECT_EQ(ReadString(text, true), "S:a T:Hello   world E:a");
    EXPECT_EQ(ReadString("<a>\n\tone\n\ttwo\n</a>"), "S:a T:one two E:a");
    // With kept spaces a tab or line feed resets the count of the run.
    EXPECT_EQ(ReadString("<a>x \t  y</a>", true), "S:a T:x  y E:a");
    EXPECT_EQ(ReadString("<a>x\ny</a>", true), "S:a T:xy E:a");
    // Spaces written as entities survive the trimming.
    EXPECT_EQ(ReadString("<a>&nbsp;x&nbsp;</a>"), "S:a T: x  E:a");
}

TEST(XMLParser, Comments)
{
    EXPECT_EQ(ReadString("<!-- note <b> -- \"x -->\n<a>t</a>"), "S:a T:t E:a");
    EXPECT_EQ(ReadString("<a>x<!-- skipped -->y</a>"), "S:a T:x T:y E:a");
    // Without white space after "!--" it is a start tag.
    EXPECT_EQ(ReadString("<!--x--></!--x-->"), "S:!--x-- E:!--x--");
    EXPECT_EQ(ReadString("<!-- never closed"), "!Unexpected End of File@1");
}

TEST(XMLParser, EntityDecoding)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Fish &amp; Chips", "Fish & Chips"},
        {"&lt;&gt;&quot;&apos;&amp;", "<>\"'&"},
        {"a&nbsp;b&cr;c&crlf;d", "a b\nc\nd"},
        {"x & y; z", "x & z"}, // one unknown reference: a single "&"
        {"&unknown;", "&"},
        {"&LT;", "&"}, // names are exact
        {"tail & no semicolon", "tail & no semicolon"},
        {"a&amp; & b", "a& & b"},
        {"&amp;lt;", "&lt;"}, // one pass only
        {"&;", "&"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XMLDecodeString(std::string(c.in)), c.out) << c.in;
        std::wstring win(c.in, c.in + strlen(c.in)), wout(c.out, c.out + strlen(c.out));
        EXPECT_EQ(XMLDecodeString(win), wout) << c.in;
    }
    EXPECT_EQ(ReadString("<a>Fish &amp; Chips</a>"), "S:a T:Fish & Chips E:a");
}

TEST(XMLParser, EntityEncoding)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"a b", "a b"},
        {"a   b", "a &nbsp;&nbsp;b"},
        {"line\nnext", "line&cr;next"},
        {"<\"&'>", "&lt;&quot;&amp;&apos;&gt;"},
        {" x ", " x "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XMLEncodeString(std::string(c.in)), c.out) << c.in;
        std::wstring win(c.in, c.in + strlen(c.in)), wout(c.out, c.out + strlen(c.out));
        EXPECT_EQ(XMLEncodeString(win), wout) << c.in;
    }
    // Encoded text read back as element text gives the original (inner space runs included).
    std::string original = "Tom & \"Jerry\"  <3\nbye";
    EXPECT_EQ(ReadString("<a>" + XMLEncodeString(original) + "</a>"), "S:a T:" + original + " E:a");
}

TEST(XMLParser, ErrorTextsAndLines)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"<a <b>", "!Unexpected '<'@1"},
        {"<a>x > y</a>", "S:a !Unexpected '>'@1"},
        {">", "!Unexpected '>'@1"},
        {"</a>", "!Unexpected End@1"},
        {"<a>\n<b>\n</a>", "S:a S:b !End 'a' Doesn't Match Start 'b'@3"},
        {"<a><b></b></c>", "S:a S:b E:b !End 'c' Doesn't Match Start 'a'@1"},
        {"<a", "!Unexpected End of File@1"},
        {"<a>trailing text", "S:a !Unexpected End of File@1"},
        {"<a x=\"unclosed></a>", "!Unexpected End of File@1"},
        {"<a>\n\n\x01</a>", "S:a !Illegal Character@3"},
        {"<a x=\"\x02\"/>", "!Illegal Character@1"},
        {"<?xml no end", "!Unexpected End of File@1"},
        // A line feed counts before it is processed.
        {"<a>\n</b>", "S:a !End 'b' Doesn't Match Start 'a'@2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadString(c.text), c.expected) << c.text;

    XMLParser parser;
    EXPECT_FALSE(parser.OpenFile("/nonexistent/dir/x.xml"));
    EXPECT_TRUE(parser.HasFailed());
    EXPECT_EQ(parser.GetErrorText(), "Unable to open file /nonexistent/dir/x.xml");
    EXPECT_EQ(parser.GetCurrentLineNum(), 0);

    // Only plain files open: a folder or a device (which might never end) does not.
    PlixTest::XmlScratchDir dir;
    for (const std::string& path : {dir.Path(), std::string("/dev/zero")}) {
        XMLParser p;
        EXPECT_FALSE(p.OpenFile(path));
        EXPECT_EQ(p.GetErrorText(), "Unable to open file " + path);
        EXPECT_EQ(p.mFile, nullptr);
    }
}

TEST(XMLParser, DeepNestingFailsInsteadOfGrowingForEver)
{
    std::string ok, deep;
    for (int i = 0; i < XMLParser::MAX_DEPTH; ++i)
        ok += "<e>";
    XMLParser parser;
    parser.SetStringSource(ok);
    XMLElement e;
    int starts = 0;
    while (parser.NextElement(&e))
        ++starts;
    EXPECT_EQ(starts, XMLParser::MAX_DEPTH);
    EXPECT_FALSE(parser.HasFailed()); // open elements at the end are not an error

    for (int i = 0; i < 100000; ++i)
        deep += "<e>";
    parser.SetStringSource(deep);
    starts = 0;
    while (parser.NextElement(&e))
        ++starts;
    EXPECT_EQ(starts, XMLParser::MAX_DEPTH);
    EXPECT_EQ(parser.GetErrorText(), "Elements nested too deeply");
}

TEST(XMLParser, BufferedTextAndStringSources)
{
    XMLParser parser;
    // Both forms of the string source are pending input: buffered text is read after all of it,
    // also once reading has begun.
    parser.SetStringSource(std::wstring(L"<a>"));
    parser.AddBufferedText("x</a>");
    parser.AddBufferedText("<b/>");
    EXPECT_EQ(ReadAll(parser), "S:a T:x E:a S:b E:b");
    parser.SetStringSource(std::string("<a>"));
    parser.AddBufferedText("x</a>");
    parser.AddBufferedText("<b/>");
    EXPECT_EQ(ReadAll(parser), "S:a T:x E:a S:b E:b");
    XMLElement first;
    parser.SetStringSource(std::string("<a><c/>"));
    ASSERT_TRUE(parser.NextElement(&first));
    parser.AddBufferedText("x</a>");
    EXPECT_EQ(ReadAll(parser), "S:c E:c T:x E:a");

    // Wide source: characters above 0x7F come out in UTF-8.
    parser.SetStringSource(std::wstring(L"<a t=\"\u00e9\">\u20ac\U0001F600</a>"));
    EXPECT_EQ(ReadAll(parser), "S:a{t=\xC3\xA9} T:\xE2\x82\xAC\xF0\x9F\x98\x80 E:a");

    // Narrow source and buffered text: each byte one character, given back as the same byte.
    parser.SetStringSource(std::string("<a>caf\xE9 \xE2\x82\xAC</a>"));
    EXPECT_EQ(ReadAll(parser), "S:a T:caf\xE9 \xE2\x82\xAC E:a");

    // SetStringSource starts over: line 1, no section, not failed.
    parser.SetStringSource(std::string("</x>"));
    EXPECT_EQ(ReadAll(parser), "!Unexpected End@1");
    parser.SetStringSource(std::string("<y/>"));
    EXPECT_EQ(ReadAll(parser), "S:y E:y");
}

TEST(XMLParser, EncodingDetection)
{
    // Without a mark the file is single-byte text: bytes come through unchanged.
    EXPECT_EQ(ReadFile("<a>caf\xE9</a>"), "S:a T:caf\xE9 E:a");
    // UTF-8 with its mark; the mark itself is not text.
    EXPECT_EQ(ReadFile("\xEF\xBB\xBF<a>\xE2\x82\xAC</a>"), "S:a T:\xE2\x82\xAC E:a");
    // Forced UTF-8: a lone Latin-1 byte is an illegal sequence.
    EXPECT_EQ(ReadFile("<a>caf\xE9</a>", XMLParser::UTF_8), "S:a !Illegal Character@1");
    // Forced UTF-8 still skips a leading mark.
    EXPECT_EQ(ReadFile("\xEF\xBB\xBF<a/>", XMLParser::UTF_8), "S:a E:a");
    // Forced single-byte reads the mark as text.
    EXPECT_EQ(ReadFile("\xEF\xBB\xBF<a/>", XMLParser::ASCII), "T:\xEF\xBB\xBF S:a E:a");
    // Too short for a mark: single-byte text (unfinished, as no tag follows).
    EXPECT_EQ(ReadFile("\xFF"), "!Unexpected End of File@1");
    EXPECT_EQ(ReadFile("\xEF\xBB"), "!Unexpected End of File@1");
    EXPECT_EQ(ReadFile("\xEF\xBB<a/>"), "T:\xEF\xBB S:a E:a");
}

namespace {

std::string Utf16(const std::u32string& text, bool bigEndian, bool mark)
{
    std::u16string units;
    if (mark)
        units += u'\xFEFF';
    for (char32_t c : text) {
        if (c >= 0x10000) {
            units += (char16_t)(0xD800 + ((c - 0x10000) >> 10));
            units += (char16_t)(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += (char16_t)c;
        }
    }
    std::string bytes;
    for (char16_t u : units) {
        char hi = (char)(u >> 8), lo = (char)(u & 0xFF);
        bytes += bigEndian ? hi : lo;
        bytes += bigEndian ? lo : hi;
    }
    return bytes;
}

} // namespace

TEST(XMLParser, Utf16Files)
{
    std::u32string text = U"<a t=\"\u00e9\">x\U0001F600y</a>";
    const char* expected = "S:a{t=\xC3\xA9} T:x\xF0\x9F\x98\x80y E:a";
    EXPECT_EQ(ReadFile(Utf16(text, false, true)), expected); // FF FE: little-endian
    EXPECT_EQ(ReadFile(Utf16(text, true, true)), expected);  // FE FF: big-endian
    EXPECT_EQ(ReadFile(Utf16(text, false, false), XMLParser::UTF_16_LE), expected);
    EXPECT_EQ(ReadFile(Utf16(text, true, false), XMLParser::UTF_16_BE), expected);
    // Forced UTF_16 without a mark: the first unit is a character, little-endian.
    EXPECT_EQ(ReadFile(Utf16(text, false, false), XMLParser::UTF_16), expected);

    // A broken surrogate pair or an odd trailing byte ends the input.
    std::string lone = Utf16(U"<a>x", false, true) + std::string("\x00\xD8\x41\x00", 4) + Utf16(U"</a>", false, false);
    EXPECT_EQ(ReadFile(lone), "S:a !Unexpected End of File@1");
    EXPECT_EQ(ReadFile(Utf16(U"<a/>", false, true) + "\x20"), "S:a E:a");
}

TEST(XMLParser, Utf8Decoding)
{
    struct Case {
        std::string bytes;
        bool ok;
    } cases[] = {
        {"\xC3\xA9", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x90\x80\x80", true},     // above U+10FFFF, still a 4-byte form
        {"\xF8\x88\x80\x80\x80", true}, // 5-byte form
        {"\xEF\xBB\xBF", true},         // U+FEFF after the first character is text
        {"\x80", false},                // continuation byte first
        {"\xC0\xAF", false},            // overlong
        {"\xC1\xBF", false},
        {"\xE0\x80\xAF", false},
        {"\xF0\x80\x80\xAF", false},
        {"\xF8\x80\x80\x80\xAF", false},
        {"\xFC\x84\x80\x80\x80\x80", false}, // 6-byte lead
        {"\xED\xA0\x80", false},             // surrogate D800
        {"\xEF\xBF\xBE", false},             // FFFE
        {"\xEF\xBF\xBF", false},             // FFFF
        {"\xC3\x28", false},                 // bad continuation
    };
    for (const auto& c : cases) {
        std::string r = ReadFile("\xEF\xBB\xBF<a>x" + c.bytes + "</a>");
        if (c.ok)
            EXPECT_EQ(r, "S:a T:x" + c.bytes + " E:a");
        else
            EXPECT_EQ(r, "S:a !Illegal Character@1");
    }
    // A sequence cut short by the end of the file is an error, not the end.
    EXPECT_EQ(ReadFile("\xEF\xBB\xBF<a>\xE2\x82"), "S:a !Illegal Character@1");
}

TEST(XMLParser, LargeFileCrossesReadChunks)
{
    // Multi-byte characters across the boundaries of the file reader's chunks.
    std::string body;
    for (int i = 0; i < 40000; ++i)
        body += "<i n=\"" + std::to_string(i) + "\">\xE2\x82\xAC" + std::to_string(i) + "</i>\n";
    PlixTest::XmlScratchDir dir;
    XMLParser parser;
    ASSERT_TRUE(parser.OpenFile(dir.Write("big.xml", "\xEF\xBB\xBF<r>" + body + "</r>")));
    XMLElement e;
    int texts = 0;
    bool allRight = true;
    while (parser.NextElement(&e)) {
        if (e.mType == XMLElement::TYPE_ELEMENT) {
            allRight = allRight && e.mValue == "\xE2\x82\xAC" + std::to_string(texts);
            ++texts;
        }
    }
    EXPECT_FALSE(parser.HasFailed()) << parser.GetErrorText();
    EXPECT_EQ(texts, 40000);
    EXPECT_TRUE(allRight);
    EXPECT_EQ(parser.GetCurrentLineNum(), 40001);
}

// The narrow string and file sources read plain runs straight from their
// bytes; a wide source of the same ASCII text goes character by character.
// All three must agree, errors and their lines included.
TEST(XMLParser, ByteRunsReadAsCharacterByCharacter)
{
    const char* cases[] = {
        "<a x=\"one two\" y = \"a<b>c/d?e=f&amp;g\">Some text, with  two spaces\tand a tab</a>",
        "<r>\n   \n\t<i n=\"1\"/>\n  <i n=\"2\" m=\"x y z\"/>\n</r>",
        "<p>a b c d e f &lt;g&gt; h \"quoted text\" i</p>",
        "<p k=\"  lead\" j=trail/>",
        "<q a=\"1\" b=\"2\" c=\"3\"/><q c=\"4\"/><q d=\"5\" a=\"6\"/>",
        "<?xml version=\"1.0\"?>\n<!-- note -->\n<s>x</s>",
        "<a>\n\n  <b>\n  </c>",
        "<a b=\"line\none\">x y\nz</a>\n\n<",
        "<e&amp;f x=\"a&amp;b\" y=c&amp;d &amp;z=\"1\" w=\"&lt;\" &gt;v>t&amp;u</e&amp;f>",
    };
    for (const char* text : cases) {
        std::string narrow = ReadString(text);
        XMLParser wide;
        std::string s(text);
        wide.SetStringSource(std::wstring(s.begin(), s.end()));
        EXPECT_EQ(ReadAll(wide), narrow) << text;
        XMLParser spaces;
        spaces.mPreserveSpaces = true;
        spaces.SetStringSource(std::wstring(s.begin(), s.end()));
        EXPECT_EQ(ReadAll(spaces), ReadString(text, true)) << text;
    }
}
