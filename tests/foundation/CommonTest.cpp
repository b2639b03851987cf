/*
 * Checks the foundation helpers: printf-style formatting and its size cap, strict number parsing
 * in narrow and wide forms, and comma grouping under a global separator. It also covers byte-wise
 * wide conversion, case, trimming, URL encoding, %name% substitution, case-insensitive comparison,
 * and splitting and joining paths. The FileServices fixture makes a fresh directory under /tmp the
 * current directory for each test and deletes it afterwards, so file tests use relative names.
 * Several platform calls are checked to return false.
 */
#include "framework/foundation/Common.h"
#include "framework/foundation/KeptFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace Plix;

TEST(StrFormat, ResultsAroundTheFirstBufferSizeAreComplete)
{
    // Lengths on each side of 160 and 320, plus very long ones, must all come back complete,
    // character for character.
    for (size_t len : {0u, 1u, 158u, 159u, 160u, 161u, 319u, 320u, 321u, 5000u, 200000u}) {
        std::string expected(len, 'x');
        for (size_t i = 0; i < len; ++i)
            expected[i] = (char)('a' + i % 26);
        EXPECT_EQ(StrFormat("%s", expected.c_str()), expected) << "length " << len;
    }
    // %05.1f pads to five characters with zeros, and the expected text shows 2.25 printing as 2.2.
    EXPECT_EQ(StrFormat("%d-%s-%05.1f", 42, "ab", 2.25), "42-ab-002.2");
}

TEST(StrFormat, HugeResultIsCutToTheLastBuffer)
{
    std::string big(2000000, 'q');
    std::string r = StrFormat("%s", big.c_str());
    // Output stops at 1310720 bytes of buffer, one of which holds the terminator. The text kept is
    // the start of the input.
    EXPECT_EQ(r.size(), 1310720u - 1);
    EXPECT_EQ(r, big.substr(0, r.size()));
}

TEST(StrFormat, WideFormIsEmpty)
{
    // The wide overload gives an empty string even for a plain %d.
    EXPECT_TRUE(StrFormat(L"%d", 3).empty());
}

TEST(Numbers, StringToInt)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"0x1f", true, 31},      {"0X1F", true, 31},
        {"-0x10", false, 0},     {"-x10", true, -16},
        {"1x2", false, 0},       {"", false, 0},
        {"-", true, 0},          {"123", true, 123},
        {"-45", true, -45},      {"12a", false, 0},
        {" 1", false, 0},        {"0xg", false, 0},
        {"00x1", false, 0},      {"2147483647", true, 2147483647},
        {"4294967296", true, 0}, {"ab", false, 0},
    };
    for (const Case& c : cases) {
        // Starting from 77 shows that a failed parse writes 0 rather than leaving the variable
        // alone.
        int out = 77;
        EXPECT_EQ(StringToInt(std::string(c.text), &out), c.ok) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
        int wout = 77;
        // The wide overload must give the same success flag and value in every case.
        EXPECT_EQ(StringToInt(StringToWString(c.text), &wout), c.ok) << c.text;
        EXPECT_EQ(wout, c.value) << c.text;
    }
}

TEST(Numbers, StringToDouble)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"-2.5", true, -2.5}, {"1e3", false, 0.0},   {"", false, 0.0},       {"3", true, 3.0},
        {".25", true, 0.25},  {"1.2.3", false, 0.0}, {"0.125", true, 0.125}, {"x", false, 0.0},
    };
    for (const Case& c : cases) {
        double out = 9.0;
        EXPECT_EQ(StringToDouble(std::string(c.text), &out), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(out, c.value) << c.text;
        double wout = 9.0;
        EXPECT_EQ(StringToDouble(StringToWString(c.text), &wout), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(wout, c.value) << c.text;
    }
}

TEST(Numbers, CommaSeperate)
{
    EXPECT_EQ(CommaSeperate(1234567), "1,234,567");
    EXPECT_EQ(CommaSeperate(999), "999");
    EXPECT_EQ(CommaSeperate(1000), "1,000");
    EXPECT_EQ(CommaSeperate(0), "0");
    // A negative number gives an empty string.
    EXPECT_EQ(CommaSeperate(-5), "");
    // gPlixCommaChar is global, so it is saved and restored around the changes. Setting it to 0
    // turns grouping off.
    char saved = gPlixCommaChar;
    gPlixCommaChar = 0;
    EXPECT_EQ(CommaSeperate(1234567), "1234567");
    gPlixCommaChar = '.';
    EXPECT_EQ(CommaSeperate(1234567), "1.234.567");
    gPlixCommaChar = saved;
}

TEST(Text, WideConversionsAreBytewise)
{
    std::string bytes("a\xe9\xff", 3);
    std::wstring w = StringToWString(bytes);
    ASSERT_EQ(w.size(), 3u);
    // Each byte becomes one wide character of the same value, with no UTF-8 decoding, so 0xE9
    // stays 0xE9.
    EXPECT_EQ((uint32_t)w[1], 0xE9u);
    EXPECT_EQ((uint32_t)w[2], 0xFFu);
    // Narrowing keeps only the low byte: 0x1234 becomes 0x34.
    EXPECT_EQ(WStringToString(std::wstring(1, (wchar_t)0x1234)), std::string(1, '\x34'));
    EXPECT_EQ(WStringToString(w), bytes);
}

TEST(Text, CaseTrimAndEncoding)
{
    EXPECT_EQ(Upper("aBc1"), "ABC1");
    EXPECT_EQ(Lower("aBc1"), "abc1");
    EXPECT_EQ(Trim("  \t a b \r\n"), "a b");
    EXPECT_EQ(Trim(L"  x "), L"x");
    EXPECT_EQ(Trim("   "), "");
    // A space becomes '+'. &, +, ?, %, tab, LF and CR become % with upper-case hex, and '/' is
    // kept.
    EXPECT_EQ(URLEncode("a b&c+d?e%f\tg\nh\ri/j"), "a+b%26c%2Bd%3Fe%25f%09g%0Ah%0Di/j");
}

TEST(Text, EvaluateSubstitutesFromTheStart)
{
    // 'a' expands to text that names 'b', so substituted text is scanned again. 'self' expands to
    // text that contains itself.
    std::map<std::string, std::string> m{{"a", "%b%!"}, {"b", "B"}, {"self", "<%self%>"}};
    // x%a%y becomes x%b%!y and then xB!y.
    EXPECT_EQ(Evaluate("x%a%y", m), "xB!y");
    // An unknown name is replaced by nothing.
    EXPECT_EQ(Evaluate("%missing%z", m), "z");
    // A lone % with no closing % is left as written.
    EXPECT_EQ(Evaluate("50% off", m), "50% off");
    // A value that names itself must not loop for ever.
    std::string r = Evaluate("%self%", m);
    // The check only needs the call to return with "self" still in the result; the number of
    // expansions is not fixed.
    EXPECT_NE(r.find("self"), std::string::npos);
}

TEST(Compare, NoCase)
{
    EXPECT_EQ(stricmp("Hello", "hELLO"), 0);
    EXPECT_LT(stricmp("abc", "abd"), 0);
    EXPECT_GT(stricmp("abc", "ab"), 0);
    // When one string is a prefix of the other, the result is the next character's difference: 0 -
    // 'c'.
    EXPECT_EQ(stricmp("ab", "abc"), -'c');
    EXPECT_EQ(StrFindNoCase("Hello World", "WORLD"), 6);
    EXPECT_EQ(StrFindNoCase("Hello", "xyz"), -1);
    EXPECT_EQ(StrFindNoCase("ab", "abc"), -1);
    EXPECT_TRUE(StrPrefixNoCase("ImageFoo", "IMAGE"));
    // The limit of 2 makes "Im" enough to match.
    EXPECT_TRUE(StrPrefixNoCase("Imx", "IMAGE", 2));
    // With no limit, a string shorter than the prefix does not match.
    EXPECT_FALSE(StrPrefixNoCase("Ima", "IMAGE"));
    EXPECT_FALSE(StrPrefixNoCase("Imbge", "IMAGE"));
}

TEST(Paths, SplittingTable)
{
    // true drops the extension; a dot in a directory name is not taken as an extension.
    EXPECT_EQ(GetFileName("a/b.c/d", true), "d");
    EXPECT_EQ(GetFileName("a\\b/c.png", false), "c.png");
    EXPECT_EQ(GetFileName("dir\\c.png", true), "c");
    EXPECT_EQ(GetFileName("plain", false), "plain");
    EXPECT_EQ(GetFileDir("a/b/c.png"), "a/b");
    EXPECT_EQ(GetFileDir("a/b\\c.png", true), "a/b\\");
    EXPECT_EQ(GetFileDir("c.png"), "");
    EXPECT_EQ(GetFileExtension("a.b/c"), "");
    EXPECT_EQ(GetFileExtension("a/b.tar.gz"), ".gz");
    EXPECT_EQ(GetFileExtension("noext"), "");
    EXPECT_EQ(RemoveTrailingSlash("a/b/"), "a/b");
    EXPECT_EQ(RemoveTrailingSlash("a/b"), "a/b");
    EXPECT_EQ(AddTrailingSlash("a"), "a/");
    EXPECT_EQ(AddTrailingSlash("a", true), "a\\");
    EXPECT_EQ(AddTrailingSlash("a\\"), "a\\");
    // An empty path gains no slash.
    EXPECT_EQ(AddTrailingSlash(""), "");
}

TEST(Paths, GetPathFrom)
{
    struct Case {
        const char* rel;
        const char* base;
        const char* expected;
    } cases[] = {
        {"../x/y", "/a/b", "/a/x/y"},   {"./x", "/a/b/", "/a/b/x"},   {"../../x", "/a/b", "/x"},
        {"x\\y", "/a", "\\a\\x\\y"},    {"C:\\abs", "/a", "C:\\abs"}, {"../x", "D:\\a\\b", "D:\\a\\x"},
        {"/root/f", "/a/b", "/root/f"}, {"file", "", "file"},         {"../x", "../", "../../x"},
    };
    // A path with a drive letter or a leading / is kept as it is. ".." climbs the base, and cannot
    // climb past a leading "..". A backslash in the relative part gives backslashes throughout, as
    // in \a\x\y.
    for (const Case& c : cases)
        EXPECT_EQ(GetPathFrom(c.rel, c.base), c.expected) << c.rel << " from " << c.base;
}

class FileServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp fills in the XXXXXX and creates the directory, so each test gets a directory no
        // other run uses.
        char tmpl[] = "/tmp/plixcommonXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        mDir = tmpl;
        // The old directory is saved so TearDown can leave the test directory before deleting it.
        mOld = GetCurDir();
        ASSERT_TRUE(ChangeDir(mDir));
    }
    void TearDown() override
    {
        ChangeDir(mOld);
        // The path is single-quoted for the shell, so the command treats it as one word.
        std::string cmd = "rm -rf '" + mDir + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
    }
    std::string mDir, mOld;
};

TEST_F(FileServices, MkDirCreatesEveryLevel)
{
    // Every missing level is created, and a trailing slash is accepted.
    EXPECT_TRUE(MkDir("one/two/three/"));
    EXPECT_TRUE(FileExists("one"));
    EXPECT_TRUE(FileExists("one/two"));
    EXPECT_TRUE(FileExists("one/two/three"));
    EXPECT_FALSE(MkDir("one/two/three")); // already there: the last mkdir fails
    EXPECT_EQ(GetCurDir(), mDir);
    // GetFullPath resolves a relative name against the current directory.
    EXPECT_EQ(GetFullPath("one/two"), mDir + "/one/two");
}

TEST_F(FileServices, FileDateAndDelete)
{
    FILE* f = fopen("f.txt", "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    // The date 1000000 must read back exactly. A missing file reads as 0 and cannot have its date
    // set.
    EXPECT_TRUE(SetFileDate("f.txt", 1000000));
    EXPECT_EQ(GetFileDate("f.txt"), 1000000);
    EXPECT_EQ(GetFileDate("missing.txt"), 0);
    EXPECT_FALSE(SetFileDate("missing.txt", 5));
    EXPECT_TRUE(FileDelete("f.txt"));
    EXPECT_FALSE(FileExists("f.txt"));
    EXPECT_FALSE(FileDelete("f.txt"));
}

namespace {

void WriteText(const std::string& path, const std::string& text)
{
    FILE* f = fopen(path.c_str(), "w");
    // ASSERT_NE in a void helper returns only from the helper, so the calling test goes on after a
    // failed open.
    ASSERT_NE(f, nullptr);
    fputs(text.c_str(), f);
    fclose(f);
}

std::string ReadText(const std::string& path)
{
    std::string text;
    FILE* f = fopen(path.c_str(), "r");
    // The marker text makes a missing file fail any comparison with a readable value instead of
    // matching empty text.
    if (f == nullptr)
        return "<missing>";
    int c;
    while ((c = fgetc(f)) != EOF)
        text += static_cast<char>(c);
    fclose(f);
    return text;
}

} // namespace

TEST_F(FileServices, FilesKeptAsideNeverReplaceOneKeptBefore)
{
    std::string kept;
    WriteText("list.dat", "first");
    // The first keep uses the plain suffix and moves the file away.
    ASSERT_TRUE(KeepFileAside("list.dat", ".newer", &kept));
    EXPECT_EQ(kept, "list.dat.newer");
    WriteText("list.dat", "second");
    ASSERT_TRUE(KeepDamagedFile("list.dat", &kept));
    EXPECT_EQ(kept, "list.dat.damaged");
    WriteText("list.dat", "third");
    ASSERT_TRUE(KeepFileAside("list.dat", ".newer", &kept));
    // ".newer" is already taken, so the third keep adds "-2" instead of replacing it.
    EXPECT_EQ(kept, "list.dat.newer-2");
    EXPECT_FALSE(FileExists("list.dat"));
    EXPECT_EQ(ReadText("list.dat.newer"), "first");
    EXPECT_EQ(ReadText("list.dat.damaged"), "second");
    EXPECT_EQ(ReadText("list.dat.newer-2"), "third");

    // With every name taken the file stays where it is, and no kept file
    // is replaced.
    WriteText("full.dat.damaged", "kept 1");
    // With ".damaged" and "-2" through "-99" all taken, the checks show the call gives up without
    // moving or overwriting anything.
    for (int n = 2; n <= 99; ++n)
        WriteText("full.dat.damaged-" + std::to_string(n), "kept " + std::to_string(n));
    WriteText("full.dat", "latest");
    kept = "unchanged";
    EXPECT_FALSE(KeepDamagedFile("full.dat", &kept));
    EXPECT_EQ(kept, "unchanged");
    EXPECT_EQ(ReadText("full.dat"), "latest");
    EXPECT_EQ(ReadText("full.dat.damaged-99"), "kept 99");
    EXPECT_EQ(ReadText("full.dat.damaged"), "kept 1");

    // A file that is not there is not kept.
    EXPECT_FALSE(KeepDamagedFile("missing.dat", &kept));
    EXPECT_FALSE(FileExists("missing.dat.damaged"));
}

TEST(Folders, SetAppDataFolderAddsSlash)
{
    SetAppDataFolder("/x/y");
    EXPECT_EQ(GetAppDataFolder(), "/x/y/");
    SetAppDataFolder("/x/y\\");
    // A path that already ends in a backslash gets no extra slash.
    EXPECT_EQ(GetAppDataFolder(), "/x/y\\");
    SetTempDataFolder("");
    // An empty temp folder stays empty instead of becoming "/".
    EXPECT_EQ(GetTempDataFolder(), "");
}

TEST(Interlocked, CountsUnderTheMutex)
{
    int32_t n = 0;
    EXPECT_EQ(InterlockedIncrement(&n), 1);
    EXPECT_EQ(InterlockedIncrement(&n), 2);
    EXPECT_EQ(InterlockedDecrement(&n), 1);
    // The counters share the lock this returns.
    EXPECT_NE(GetInterlockedCrit(), nullptr);
}

TEST(PlatformStubs, AnswerFalse)
{
    // Each of these calls returns false on this platform.
    EXPECT_FALSE(CheckFor98Mill());
    EXPECT_FALSE(CheckForVista());
    EXPECT_FALSE(LaunchWebBrowser("http://localhost/"));
    EXPECT_FALSE(AllowAllAccess("/tmp"));
    EXPECT_FALSE(Deltree("/tmp/nothing-here"));
    EXPECT_FALSE(MakeWritable("/tmp"));
}
