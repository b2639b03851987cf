/*
 * Exercises PropertiesParser, which reads an XML Properties document from a Buffer or a file into
 * the typed maps of an AppProperties object. It also exercises AppProperties::LoadProperties,
 * which reads a file through the app, optionally checks a .sig file holding the HMAC of the
 * content, parses the file and reports failures through Popup. FakeApp serves files from a map and
 * records every read and popup. Tests can therefore check which paths were read, with which demo
 * flag, and which message was shown. Parse errors name the element or text, the line, and the file
 * when one is given. Only the first failure is kept, and values stored before it stay.
 */
#include "framework/foundation/AppProperties.h"
#include "framework/foundation/Buffer.h"
#include "framework/foundation/PropertiesParser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Plix;

namespace {

// Stands in for the application object: files live in memory, popups are recorded.
class FakeApp : public AppProperties {
public:
    // Path to content. A path that is not here makes ReadBufferFromFile return false.
    std::map<std::string, std::string> mFiles;
    struct Read {
        std::string path;
        bool dontWriteToDemo;
    };
    // Every call is recorded, including failed ones, so tests can count the .sig read as well.
    std::vector<Read> mReads;
    std::vector<std::string> mPopups;

    // Records the call before the lookup, so a missing file still shows up in mReads.
    bool ReadBufferFromFile(const std::string& path, Buffer* buffer, bool dontWriteToDemo) override
    {
        mReads.push_back({path, dontWriteToDemo});
        auto it = mFiles.find(path);
        if (it == mFiles.end())
            return false;
        buffer->Clear();
        buffer->SetData(it->second.data(), static_cast<int>(it->second.size()));
        return true;
    }
    void Popup(const std::string& text, bool exit) override
    {
        // No load in these tests should ask to exit; a popup that did would fail the test.
        EXPECT_FALSE(exit);
        mPopups.push_back(text);
    }

    // The signature file a signer with the same key would write.
    void Sign(const std::string& path)
    {
        Buffer content;
        content.SetData(mFiles[path].data(), static_cast<int>(mFiles[path].size()));
        Buffer hmac = content.GetHMAC();
        // Keeps exactly GetDataLen bytes of the HMAC, which is 16 in the signature test.
        mFiles[path + ".sig"] = std::string(hmac.mData.begin(), hmac.mData.begin() + hmac.GetDataLen());
    }
};

// No file name is given with the buffer, so error texts end at the line number.
bool ParseText(FakeApp* app, const std::string& text, std::string* error)
{
    Buffer buffer;
    buffer.SetData(text.data(), static_cast<int>(text.size()));
    PropertiesParser parser(app);
    bool ok = parser.ParsePropertiesBuffer(buffer);
    *error = parser.GetErrorText();
    // mHasFailed must agree with the return value on success and on failure.
    EXPECT_EQ(parser.mHasFailed, !ok);
    EXPECT_EQ(parser.mXMLParser, nullptr); // the reader lives for one parse only
    return ok;
}

// The XML declaration and the comment before the root are passed over. The sample also holds a
// String without an id, a comment inside a text, and repeated ids for String and StringArray.
const char* const kSample = "<?xml version=\"1.0\"?>\n"
                            "<!-- framework defaults -->\n"
                            "<Properties>\n"
                            "  <String id=\"Title\">  Fish &amp;   Chips  </String>\n"
                            "  <String id=\"Last\">first <!-- note --> second</String>\n"
                            "  <String id=\"Empty\"></String>\n"
                            "  <String>no id</String>\n"
                            "  <Boolean id=\"B1\">yes</Boolean><Boolean id=\"B2\">Off</Boolean>\n"
                            "  <Boolean id=\"B3\">TRUE</Boolean><Boolean id=\"B4\">0</Boolean>\n"
                            "  <Integer id=\"Hex\">0x1F</Integer><Integer id=\"Neg\">-42</Integer>\n"
                            "  <Double id=\"Half\">0.5</Double><Double id=\"Neg\">-2.25</Double>\n"
                            "  <StringArray id=\"Songs\">\n"
                            "    <String>one</String>\n"
                            "    <String>two words</String>\n"
                            "    <String></String>\n"
                            "  </StringArray>\n"
                            "  <String id=\"Title\">Replaced</String>\n"
                            "  <StringArray id=\"Songs\"><String>ignored</String></StringArray>\n"
                            "</Properties>\n";

} // namespace

TEST(PropertiesParser, FillsTheTypedMaps)
{
    FakeApp app;
    std::string error;
    ASSERT_TRUE(ParseText(&app, kSample, &error)) << error;
    EXPECT_EQ(error, "");

    // A second String of a name replaces the first; the first StringArray stays.
    EXPECT_EQ(app.GetString("Title"), "Replaced");
    // The text after the inner comment replaces the text before it, so only "second" remains.
    EXPECT_EQ(app.GetString("Last"), "second");
    EXPECT_EQ(app.mStringProperties.count("Empty"), 1u);
    EXPECT_EQ(app.GetString("Empty", "dflt"), "");
    // A String without an id is stored under the empty key.
    EXPECT_EQ(app.GetString("", "dflt"), "no id");
    EXPECT_EQ(app.mBoolProperties,
              (std::map<std::string, bool>{{"B1", true}, {"B2", false}, {"B3", true}, {"B4", false}}));
    // The 0x prefix is read as hexadecimal, so 0x1F gives 31.
    EXPECT_EQ(app.mIntProperties, (std::map<std::string, int>{{"Hex", 31}, {"Neg", -42}}));
    EXPECT_EQ(app.mDoubleProperties, (std::map<std::string, double>{{"Half", 0.5}, {"Neg", -2.25}}));
    EXPECT_EQ(app.GetStringVector("Songs"), (std::vector<std::string>{"one", "two words", ""}));
}

TEST(PropertiesParser, TextIsCollapsedAndDecodedByTheReader)
{
    FakeApp app;
    std::string error;
    ASSERT_TRUE(ParseText(&app, "<Properties><String id=\"T\">  Fish &amp;   Chips  </String></Properties>", &error))
        << error;
    // The ends are trimmed, inner runs of spaces become one space, and &amp; is decoded.
    EXPECT_EQ(app.GetString("T"), "Fish & Chips");
}

TEST(PropertiesParser, BufferIsReadAsUTF8AndStringsAreWidenedByteForByte)
{
    FakeApp app;
    std::string error;
    // Starts with a UTF-8 byte-order mark, which is skipped.
    std::string text = "\xEF\xBB\xBF<Properties><String id=\"G\">Gr\xC3\xBC\xC3\x9F"
                       "e</String></Properties>";
    ASSERT_TRUE(ParseText(&app, text, &error)) << error;
    EXPECT_EQ(app.GetString("G"), "Gr\xC3\xBC\xC3\x9F"
                                  "e");
    // Each byte is widened to a wchar_t of the same value, so the wide string holds one character
    // per UTF-8 byte. GetString narrows it back to the original bytes.
    EXPECT_EQ(app.mStringProperties["G"], std::wstring(L"Gr\u00C3\u00BC\u00C3\u009F"
                                                       L"e"));
}

TEST(PropertiesParser, ErrorTextsWithTheLineAndWithoutAFileForABuffer)
{
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"<Properties>\n<Boolean id=\"b\">y</Boolean>\n</Properties>", "Invalid Boolean Value: 'y' on Line 2"},
        {"<Properties>\n<Boolean id=\"b\">\n  Maybe\n</Boolean>", "Invalid Boolean Value: 'Maybe' on Line 4"},
        {"<Properties><Integer id=\"i\">12a</Integer></Properties>", "Invalid Integer Value: '12a' on Line 1"},
        {"<Properties><Integer id=\"i\"></Integer></Properties>", "Invalid Integer Value: '' on Line 1"},
        {"<Properties><Double id=\"d\">1e3</Double></Properties>", "Invalid Double Value: '1e3' on Line 1"},
        {"<Properties><Float id=\"f\">1</Float></Properties>", "Invalid Section 'Float' on Line 1"},
        {"<Properties><string id=\"s\">x</string></Properties>", "Invalid Section 'string' on Line 1"},
        {"<Props></Props>", "Invalid Section 'Props' on Line 1"},
        {"stray <Properties></Properties>", "Element Not Expected 'stray' on Line 1"},
        {"<Properties>\n loose text\n<String id=\"a\">1</String></Properties>",
         "Element Not Expected 'loose text' on Line 3"},
        {"<Properties><String id=\"s\"><b>x</b></String></Properties>", "Unexpected Section: 'b' on Line 1"},
        {"<Properties><StringArray id=\"a\"><Item>x</Item></StringArray></Properties>",
         "Invalid Section 'Item' on Line 1"},
        {"<Properties><StringArray id=\"a\">words<String>x</String></StringArray></Properties>",
         "Element Not Expected 'words' on Line 1"},
        {"<Properties>\n<String id=\"s\">", "Unexpected End of File on Line 2"},
        {"<Properties><StringArray id=\"a\"><String>x</String>", "Unexpected End of File on Line 1"},
        {"<Properties><String id=\"s\">x</Strin></Properties>", "End 'Strin' Doesn't Match Start 'String' on Line 1"},
        {"<Properties>\n\n<String id=\"s\">x</String>\n</Properties>\n</Extra>", "Unexpected End on Line 5"},
    };
    // A fresh FakeApp for each case, so no values carry over between cases.
    for (const Case& c : cases) {
        FakeApp app;
        std::string error;
        EXPECT_FALSE(ParseText(&app, c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(PropertiesParser, BytesThatAreNotUTF8FailTheParseWithTheirLine)
{
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"<Properties>\n<String id=\"a\">caf\xE9</String></Properties>", "Invalid UTF-8 Byte 0xE9 on Line 2"},
        {"<Properties><String id=\"a\">x</String>\n\n</Properties>\xC3", "Invalid UTF-8 Byte 0xC3 on Line 3"},
        {"\xEF\xBB\xBF<Properties>\x80</Properties>", "Invalid UTF-8 Byte 0x80 on Line 1"},
        {"<Properties><String id=\"a\">\xED\xA0\x80</String></Properties>", "Invalid UTF-8 Byte 0xED on Line 1"},
    };
    for (const Case& c : cases) {
        FakeApp app;
        std::string error;
        // The byte named is the first byte that was refused, and the line counts every newline
        // before it.
        EXPECT_FALSE(ParseText(&app, c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        // The encoding is checked before any value is stored, so a bad byte leaves every map
        // empty.
        EXPECT_TRUE(app.mStringProperties.empty()) << c.text;
    }

    // The file name given with the buffer is named too; a clean buffer still parses.
    Buffer buffer;
    std::string text = "<Properties><Integer id=\"i\">1</Integer>\xFF</Properties>";
    buffer.SetData(text.data(), static_cast<int>(text.size()));
    FakeApp app;
    PropertiesParser parser(&app);
    // With a file name given, the message gains " in File '<name>'".
    EXPECT_FALSE(parser.ParsePropertiesBuffer(buffer, "properties/x.xml"));
    EXPECT_EQ(parser.GetErrorText(), "Invalid UTF-8 Byte 0xFF on Line 1 in File 'properties/x.xml'");
    // The Integer before the bad byte is not stored either.
    EXPECT_TRUE(app.mIntProperties.empty());
    text = "<Properties><Integer id=\"i\">1</Integer></Properties>";
    buffer.SetData(text.data(), static_cast<int>(text.size()));
    // The same parser takes a new buffer and parses it cleanly.
    EXPECT_TRUE(parser.ParsePropertiesBuffer(buffer, "properties/x.xml")) << parser.GetErrorText();
    EXPECT_EQ(app.GetInteger("i"), 1);
}

TEST(PropertiesParser, OnlyTheFirstFailureIsRecordedAndEarlierValuesStay)
{
    FakeApp app;
    std::string error;
    EXPECT_FALSE(ParseText(&app,
                           "<Properties><Integer id=\"a\">1</Integer><Integer id=\"b\">x</Integer>"
                           "<Integer id=\"c\">3</Integer><Boolean id=\"d\">q</Boolean></Properties>",
                           &error));
    // Only the first failure is reported, even though the Boolean after it is also invalid.
    EXPECT_EQ(error, "Invalid Integer Value: 'x' on Line 1");
    // a was stored before the failure. c, which comes after it, is not, so the parse stops at the
    // first bad value.
    EXPECT_EQ(app.mIntProperties, (std::map<std::string, int>{{"a", 1}}));
    EXPECT_TRUE(app.mBoolProperties.empty());
}

TEST(PropertiesParser, EmptyInputAndPassedOverKinds)
{
    FakeApp app;
    std::string error;
    // An empty buffer and a whitespace-only buffer both succeed with nothing stored.
    EXPECT_TRUE(ParseText(&app, "", &error));
    EXPECT_TRUE(ParseText(&app, "  \n ", &error));
    // Processing instructions are passed over, and a second empty Properties root is accepted.
    EXPECT_TRUE(ParseText(&app, "<?xml version=\"1.0\"?><Properties><?pi x?></Properties><Properties/>", &error))
        << error;
    EXPECT_TRUE(app.mStringProperties.empty());
}

TEST(PropertiesParser, FilesReportTheirName)
{
    // mkdtemp replaces the XXXXXX with a unique name and creates the directory.
    char pattern[] = "/tmp/plix_props_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string dir = pattern;
    std::string good = dir + "/good.xml";
    std::string bad = dir + "/bad.xml";
    FILE* f = fopen(good.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("<Properties>\n  <Integer id=\"Width\">800</Integer>\n</Properties>\n", f);
    fclose(f);
    f = fopen(bad.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("<Properties>\n  <Integer id=\"Width\">800</Integer>\n  <Boolean id=\"Full\">y</Boolean>\n", f);
    fclose(f);

    FakeApp app;
    PropertiesParser parser(&app);
    EXPECT_TRUE(parser.ParsePropertiesFile(good)) << parser.GetErrorText();
    EXPECT_EQ(app.GetInteger("Width"), 800);

    EXPECT_FALSE(parser.ParsePropertiesFile(bad));
    EXPECT_EQ(parser.GetErrorText(), "Invalid Boolean Value: 'y' on Line 3 in File '" + bad + "'");

    EXPECT_FALSE(parser.ParsePropertiesFile(dir + "/missing.xml"));
    // An unreadable file gives this message and names no line.
    EXPECT_EQ(parser.GetErrorText(), "Unable to open file " + dir + "/missing.xml");

    // A new parse starts without the old error.
    EXPECT_TRUE(parser.ParsePropertiesFile(good));
    // A successful parse leaves no error from the earlier failed one.
    EXPECT_EQ(parser.GetErrorText(), "");

    // Removes the temporary directory and both files.
    std::string cmd = "rm -rf '" + dir + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
}

TEST(AppProperties, GettersSettersAndDefaults)
{
    FakeApp app;
    // Each getter returns its default for a missing key: "", false, 0, 0.0 or an empty vector
    // unless one is passed.
    EXPECT_EQ(app.GetString("S"), "");
    EXPECT_EQ(app.GetString("S", "dflt"), "dflt");
    EXPECT_FALSE(app.GetBoolean("B"));
    EXPECT_TRUE(app.GetBoolean("B", true));
    EXPECT_EQ(app.GetInteger("I"), 0);
    EXPECT_EQ(app.GetInteger("I", -7), -7);
    EXPECT_EQ(app.GetDouble("D"), 0.0);
    EXPECT_EQ(app.GetDouble("D", 2.5), 2.5);
    EXPECT_TRUE(app.GetStringVector("V").empty());

    app.SetString("S", L"first");
    app.SetString("S", std::wstring(L"A\u0142\u00E9z")); // narrowed to the low byte of each character
    app.SetBoolean("B", false);
    app.SetInteger("I", 12);
    // Setting a key again replaces its value.
    app.SetInteger("I", 13);
    app.SetDouble("D", -0.25);
    EXPECT_EQ(app.GetString("S", "dflt"), "A\x42\xE9z");
    EXPECT_FALSE(app.GetBoolean("B", true));
    EXPECT_EQ(app.GetInteger("I", -7), 13);
    EXPECT_EQ(app.GetDouble("D", 2.5), -0.25);
    // Keys are case-sensitive.
    EXPECT_EQ(app.GetInteger("i", -7), -7);
}

TEST(AppProperties, LoadPropertiesReadsParsesAndReportsThroughPopup)
{
    FakeApp app;
    app.mFiles["properties/params.xml"] = "<Properties><Integer id=\"Partner\">3</Integer></Properties>";
    // The arguments after the path are: required, checkSig and dontWriteToDemo, in that order. The
    // last one reaches ReadBufferFromFile.
    EXPECT_TRUE(app.LoadProperties("properties/params.xml", true, false, true));
    EXPECT_EQ(app.GetInteger("Partner"), 3);
    ASSERT_EQ(app.mReads.size(), 1u);
    EXPECT_EQ(app.mReads[0].path, "properties/params.xml");
    EXPECT_TRUE(app.mReads[0].dontWriteToDemo);
    EXPECT_TRUE(app.mPopups.empty());

    // An optional file that cannot be read is not an error.
    EXPECT_TRUE(app.LoadProperties("properties/optional.xml", false, true, false));
    EXPECT_TRUE(app.mPopups.empty());

    EXPECT_FALSE(app.LoadProperties("properties/absent.xml", true, false, false));
    ASSERT_EQ(app.mPopups.size(), 1u);
    // The message is the fixed text, then the path, then a closing quote.
    EXPECT_EQ(app.mPopups[0], "Unable to open properties file properties/absent.xml'");

    // The message comes from a string property when one is set.
    app.SetString("UNABLE_OPEN_PROPERTIES", L"Cannot read ");
    EXPECT_FALSE(app.LoadProperties("x.xml", true, false, false));
    EXPECT_EQ(app.mPopups.back(), "Cannot read x.xml'");

    app.mFiles["broken.xml"] = "<Properties>\n<Double id=\"d\">1.2.3</Double></Properties>";
    EXPECT_FALSE(app.LoadProperties("broken.xml", true, false, false));
    // The parser's error, file name included, is shown as the popup text.
    EXPECT_EQ(app.mPopups.back(), "Invalid Double Value: '1.2.3' on Line 2 in File 'broken.xml'");

    // A byte that is not UTF-8 (a Latin-1 e-acute) fails the load, naming the file and
    // line, and nothing after it is taken.
    app.mFiles["latin1.xml"] = "<Properties>\n<String id=\"a\">caf\xE9</String>\n"
                               "<Integer id=\"after\">5</Integer></Properties>";
    EXPECT_FALSE(app.LoadProperties("latin1.xml", true, false, false));
    EXPECT_EQ(app.mPopups.back(), "Invalid UTF-8 Byte 0xE9 on Line 2 in File 'latin1.xml'");
    // The Integer after the bad byte is never stored, so the default -1 comes back.
    EXPECT_EQ(app.GetInteger("after", -1), -1);
}

TEST(AppProperties, DefaultFileIsTheFrameworksOwn)
{
    FakeApp app;
    app.mFiles["properties/default.xml"] = "<Properties><Boolean id=\"Cheat\">on</Boolean></Properties>";
    // Without arguments LoadProperties loads properties/default.xml as a required file with the
    // demo flag off.
    EXPECT_TRUE(app.LoadProperties());
    EXPECT_TRUE(app.GetBoolean("Cheat"));
    ASSERT_EQ(app.mReads.size(), 1u);
    EXPECT_EQ(app.mReads[0].path, "properties/default.xml");
    EXPECT_FALSE(app.mReads[0].dontWriteToDemo);

    FakeApp missing;
    EXPECT_FALSE(missing.LoadProperties());
    // The default file is required, so its absence produces one popup.
    EXPECT_EQ(missing.mPopups, std::vector<std::string>{"Unable to open properties file properties/default.xml'"});
}

TEST(AppProperties, SignatureMustBeTheHMACOfTheWholeFile)
{
    const std::string name = "properties/params.xml";
    const std::string content = "<Properties><String id=\"Partner\">none</String></Properties>\n";

    FakeApp app;
    app.mFiles[name] = content;
    app.Sign(name);
    // The signature is the raw 16-byte HMAC.
    ASSERT_EQ(app.mFiles[name + ".sig"].size(), 16u);
    EXPECT_TRUE(app.LoadProperties(name, true, true, true)) << (app.mPopups.empty() ? "" : app.mPopups[0]);
    EXPECT_EQ(app.GetString("Partner"), "none");
    // The signature file is read with demo recording left on.
    ASSERT_EQ(app.mReads.size(), 2u);
    EXPECT_EQ(app.mReads[1].path, name + ".sig");
    // The .sig read passes false even though the properties file was read with true.
    EXPECT_FALSE(app.mReads[1].dontWriteToDemo);

    struct Case {
        const char* what;
        std::string content;
        std::string signature;
    };
    std::string good = app.mFiles[name + ".sig"];
    std::string flipped = good;
    // Flips the lowest bit of one signature byte.
    flipped[5] = static_cast<char>(flipped[5] ^ 1);
    std::string altered = content;
    altered[20] = 'X';
    // Each case changes the file or the signature by the smallest step: one bit, one byte, or one
    // byte of length.
    Case failing[] = {
        {"one bit of the signature changed", content, flipped}, {"one byte of the file changed", altered, good},
        {"signature cut short", content, good.substr(0, 15)},   {"signature with a byte more", content, good + "x"},
        {"empty signature of a non-empty file", content, ""},
    };
    for (const Case& c : failing) {
        FakeApp bad;
        bad.mFiles[name] = c.content;
        bad.mFiles[name + ".sig"] = c.signature;
        // Every mismatch fails the load before parsing, so no property is stored.
        EXPECT_FALSE(bad.LoadProperties(name, true, true, false)) << c.what;
        EXPECT_EQ(bad.mPopups, std::vector<std::string>{"Signature check failed on properties/params.xml'"}) << c.what;
        EXPECT_TRUE(bad.mStringProperties.empty()) << c.what;
    }

    FakeApp unsigned_;
    unsigned_.mFiles[name] = content;
    unsigned_.SetString("PROPERTIES_SIG_FAILED", L"Bad signature: ");
    // With no .sig file at all, the check fails and the message uses the PROPERTIES_SIG_FAILED
    // string.
    EXPECT_FALSE(unsigned_.LoadProperties(name, true, true, false));
    EXPECT_EQ(unsigned_.mPopups, std::vector<std::string>{"Bad signature: properties/params.xml'"});

    // Without checkSig no signature file is looked at.
    FakeApp unchecked;
    unchecked.mFiles[name] = content;
    EXPECT_TRUE(unchecked.LoadProperties(name, true, false, false));
    // Only the properties file itself is read.
    EXPECT_EQ(unchecked.mReads.size(), 1u);
}

TEST(AppProperties, EmptyFileHasAnEmptySignature)
{
    FakeApp app;
    app.mFiles["empty.xml"] = "";
    app.mFiles["empty.xml.sig"] = "";
    // Empty content with an empty signature passes the check.
    EXPECT_TRUE(app.LoadProperties("empty.xml", true, true, false));
    EXPECT_TRUE(app.mPopups.empty());

    app.mFiles["empty.xml.sig"] = std::string(16, '\0');
    // Sixteen zero bytes do not match empty content, so the load fails with one popup.
    EXPECT_FALSE(app.LoadProperties("empty.xml", true, true, false));
    EXPECT_EQ(app.mPopups.size(), 1u);
}
