// The content generator driver (tools/content/generate.py) over family
// modules of the test's own: which families run and when they run again,
// the copy of the hand-written tree, and the errors it must not pass over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "support/ResourceTestKit.h"

using Plix::ResourceTestKit::ReadFile;
using Plix::ResourceTestKit::WorkDir;

namespace {

// True only when the path exists and is a regular file; a directory or a missing path gives false.
bool IsFile(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A family module that writes the given files (relative path -> text) and
// notes each run of itself in runs.log beside it; exits with the given code.
std::string FamilyModule(const std::string& family, const std::string& files, int exitCode = 0)
{
    // Builds a Python module that appends the family name to runs.log in its own folder. It writes
    // each entry of files, a Python dict literal spliced in as text, under the output folder given
    // as its first argument, then exits with exitCode. For example, "fonts" with
    // "{'fonts/title.txt': 'T'}" writes T into fonts/title.txt.
    return "import pathlib, sys\n"
           "here = pathlib.Path(__file__).resolve().parent\n"
           "with open(here / 'runs.log', 'a') as log:\n"
           "    log.write('" +
           family +
           "\\n')\n"
           "out = pathlib.Path(sys.argv[1])\n"
           "for rel, text in " +
           files +
           ".items():\n"
           "    (out / rel).parent.mkdir(parents=True, exist_ok=True)\n"
           "    (out / rel).write_text(text)\n"
           "sys.exit(" +
           std::to_string(exitCode) + ")\n";
}

// In the fixture's tools folder, fonts and sounds are family modules, while artkit.py and
// font_glyphs.py only hold a comment. The tests show that a change to font_glyphs.py reruns fonts
// alone and a change to artkit.py reruns both.
class ContentGeneratorTest : public ::testing::Test {
protected:
    WorkDir mWork;

    void SetUp() override
    {
        mWork.Write("tools/artkit.py", "# shared kit\n");
        mWork.Write("tools/fonts.py", FamilyModule("fonts", "{'fonts/title.txt': 'T'}"));
        mWork.Write("tools/font_glyphs.py", "# helper of the fonts\n");
        mWork.Write("tools/sounds.py", FamilyModule("sounds", "{'sounds/pop.wav': 'P', 'sounds/click.wav': 'C'}"));
        mWork.Write("hand/properties/resources.xml", "<ResourceManifest/>\n");
    }

    std::string Out() { return mWork.Path() + "out/"; }

    // Runs the driver; gives its exit status and puts its output in mOutput.
    int Run(const std::string& extra = "")
    {
        // Stderr is merged into stdout, so the driver's error messages land in mOutput too.
        const std::string command = "/usr/bin/python3 '" + std::string(PLIX_TEST_DATA_DIR) +
                                    "/../../tools/content/generate.py' '" + Out() + "' --tools '" + mWork.Path() +
                                    "tools' --resources '" + mWork.Path() + "hand' --jobs 2 " + extra + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return -1;
        mOutput.clear();
        char buffer[512];
        // Reads in 512-byte chunks until fread gives 0 at the end of the pipe.
        while (size_t n = fread(buffer, 1, sizeof(buffer), pipe))
            mOutput.append(buffer, n);
        const int status = pclose(pipe);
        // The driver's exit code when it exited normally, and -1 when it ended any other way.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The families that ran since the last call, in order of their names.
    std::string TakeRuns()
    {
        // The log is removed after reading, so each call reports only the runs since the previous
        // call. The names are sorted because with two jobs the families may append in either
        // order.
        std::string runs = ReadFile(mWork.Path() + "tools/runs.log");
        std::remove((mWork.Path() + "tools/runs.log").c_str());
        std::istringstream lines(runs);
        std::string line, sorted;
        std::vector<std::string> names;
        while (std::getline(lines, line))
            names.push_back(line);
        std::sort(names.begin(), names.end());
        for (const std::string& name : names)
            sorted += (sorted.empty() ? "" : " ") + name;
        return sorted;
    }

    std::string mOutput;
};

TEST_F(ContentGeneratorTest, RunsEveryFamilyThatExistsAndCopiesTheHandWrittenTree)
{
    ASSERT_EQ(0, Run()) << mOutput;
    EXPECT_EQ("fonts sounds", TakeRuns());
    EXPECT_EQ("T", ReadFile(Out() + "fonts/title.txt"));
    EXPECT_EQ("P", ReadFile(Out() + "sounds/pop.wav"));
    EXPECT_EQ("C", ReadFile(Out() + "sounds/click.wav"));
    EXPECT_EQ("<ResourceManifest/>\n", ReadFile(Out() + "properties/resources.xml"));
    EXPECT_NE(std::string::npos, mOutput.find("fonts 1 files")) << mOutput;
    EXPECT_NE(std::string::npos, mOutput.find("sounds 2 files")) << mOutput;
    // Families the driver knows but has no module for are reported, not run.
    EXPECT_NE(std::string::npos, mOutput.find("no generator yet for items_art, board_art, ui_art, music")) << mOutput;
    EXPECT_NE(std::string::npos, mOutput.find(" s in all")) << mOutput;
    // Nothing of the staging is left behind.
    EXPECT_FALSE(IsFile(Out() + ".staging/fonts/fonts/title.txt"));
}

TEST_F(ContentGeneratorTest, RunsAFamilyAgainOnlyWhenItsToolsChangedOrAFileIsGone)
{
    ASSERT_EQ(0, Run()) << mOutput;
    TakeRuns();

    ASSERT_EQ(0, Run()) << mOutput;
    EXPECT_EQ("", TakeRuns());
    EXPECT_NE(std::string::npos, mOutput.find("content up to date")) << mOutput;

    // Changing a helper beside the fonts module reruns fonts only.
    mWork.Write("tools/font_glyphs.py", "# helper of the fonts, changed\n");
    ASSERT_EQ(0, Run()) << mOutput;
    EXPECT_EQ("fonts", TakeRuns());

    // A missing output file reruns just the family that makes it, which writes the file again.
    std::remove((Out() + "sounds/click.wav").c_str());
    ASSERT_EQ(0, Run()) << mOutput;
    EXPECT_EQ("sounds", TakeRuns());
    EXPECT_TRUE(IsFile(Out() + "sounds/click.wav"));

    mWork.Write("tools/artkit.py", "# shared kit, changed\n");
    ASSERT_EQ(0, Run()) << mOutput;
    EXPECT_EQ("fonts sounds", TakeRuns());

    // --force reruns every family even when nothing changed.
    ASSERT_EQ(0, Run("--force")) << mOutput;
    EXPECT_EQ("fonts sounds", TakeRuns());
}

TEST_F(ContentGeneratorTest, HandWrittenChangesAreCopiedWithoutRunningFamilies)
{
    ASSERT_EQ(0, Run()) << mOutput;
    TakeRuns();
    // Both a changed and a new hand-written file are copied, and no family runs for them.
    mWork.Write("hand/properties/resources.xml", "<ResourceManifest></ResourceManifest>\n");
    mWork.Write("hand/levels/one.txt", "1");
    ASSERT_EQ(0, Run()) << mOutput;
    EXPECT_EQ("", TakeRuns());
    EXPECT_EQ("<ResourceManifest></ResourceManifest>\n", ReadFile(Out() + "properties/resources.xml"));
    EXPECT_EQ("1", ReadFile(Out() + "levels/one.txt"));
    EXPECT_NE(std::string::npos, mOutput.find("2 hand-written files copied")) << mOutput;
}

TEST_F(ContentGeneratorTest, FilesAFamilyNoLongerMakesAreRemoved)
{
    ASSERT_EQ(0, Run()) << mOutput;
    // Sounds now makes only pop.wav; after the rerun, the click.wav left from before is gone.
    mWork.Write("tools/sounds.py", FamilyModule("sounds", "{'sounds/pop.wav': 'P2'}"));
    ASSERT_EQ(0, Run()) << mOutput;
    EXPECT_EQ("P2", ReadFile(Out() + "sounds/pop.wav"));
    EXPECT_FALSE(IsFile(Out() + "sounds/click.wav"));
}

TEST_F(ContentGeneratorTest, FailingFamilyFailsTheRunAndRunsAgainNextTime)
{
    mWork.Write("tools/music.py", FamilyModule("music", "{'music/loading.ogg': 'M'}", 3));
    // One failing family makes the whole run exit with 1. Its output is not placed, while the
    // other families' output is.
    EXPECT_EQ(1, Run());
    EXPECT_NE(std::string::npos, mOutput.find("music failed (exit 3)")) << mOutput;
    EXPECT_EQ("fonts music sounds", TakeRuns());
    EXPECT_FALSE(IsFile(Out() + "music/loading.ogg"));
    EXPECT_TRUE(IsFile(Out() + "fonts/title.txt")); // the others still land

    // The failed family is not counted as done, so the next run retries it alone, and it fails
    // again.
    EXPECT_EQ(1, Run());
    EXPECT_EQ("music", TakeRuns());
}

TEST_F(ContentGeneratorTest, TwoSourcesForOneFileAreAnError)
{
    // Two families claiming one output path fail the run.
    mWork.Write("tools/music.py", FamilyModule("music", "{'sounds/pop.wav': 'X'}"));
    EXPECT_EQ(1, Run());
    EXPECT_NE(std::string::npos, mOutput.find("both make sounds/pop.wav")) << mOutput;

    // A family output that clashes with a hand-written file also fails the run, and the
    // hand-written file is left as it was.
    mWork.Write("tools/music.py", FamilyModule("music", "{'properties/resources.xml': 'X'}"));
    EXPECT_EQ(1, Run());
    EXPECT_NE(std::string::npos, mOutput.find("which resources/ already holds")) << mOutput;
    EXPECT_EQ("<ResourceManifest/>\n", ReadFile(Out() + "properties/resources.xml"));
}

} // namespace
