// The host message box: standard error always, a display program when a
// display is present, the default answer at once otherwise. Stand-in
// "zenity" and "xmessage" scripts on PATH record how they are called.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/app/MessageBox.h"

namespace Plix {
namespace {

// Saves one environment variable when built and restores it when destroyed: set back to its old
// value, or removed with unsetenv if it was unset.
class SavedEnv {
public:
    explicit SavedEnv(const char* name) : mName(name)
    {
        const char* value = std::getenv(name);
        mSet = value != nullptr;
        if (mSet)
            mValue = value;
    }
    ~SavedEnv()
    {
        if (mSet)
            setenv(mName, mValue.c_str(), 1);
        else
            unsetenv(mName);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; each use here passes a string
    // literal.
    const char* mName;
    bool mSet;
    std::string mValue;
};

// Members are built before SetUp and destroyed after TearDown, so all four variables are saved
// before a test changes them and restored after it.
class MessageBoxTest : public ::testing::Test {
protected:
    SavedEnv display{"DISPLAY"};
    SavedEnv path{"PATH"};
    SavedEnv driver{"SDL_VIDEODRIVER"};
    SavedEnv answer{"PLIX_FAKE_ANSWER"};
    std::string folder;

    void SetUp() override
    {
        // mkdtemp creates the directory and writes its unique name back into templ, so templ must
        // be a writable array ending in six X characters.
        char templ[] = "/tmp/plix-msgbox-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        folder = templ;
        // A default-built handler replaces any handler a test installs, such as the one in
        // HandlerScriptsTheAnswer, which refers to that test's local vector.
        SetMessageBoxHandler(MessageBoxHandler());
    }

    void TearDown() override
    {
        SetMessageBoxHandler(MessageBoxHandler());
        // rmdir removes only an empty directory, and these are the only files the tests write;
        // removing a file that was never written just fails.
        for (const char* name : {"zenity", "xmessage", "args", "stdin"})
            std::remove((folder + "/" + name).c_str());
        rmdir(folder.c_str());
    }

    void WriteScript(const std::string& name, const std::string& body)
    {
        std::string file = folder + "/" + name;
        std::ofstream out(file);
        out << "#!/bin/sh\n" << body;
        // Closed before chmod so the script is complete on disk before it can run; 0755 makes it
        // executable.
        out.close();
        chmod(file.c_str(), 0755);
    }

    // A display is present and only the stand-in scripts can be found.
    void UseFakeDisplay()
    {
        // The dummy video driver counts as no display, so SDL_VIDEODRIVER is cleared; with PATH
        // holding only the folder, only scripts the test wrote can be found.
        setenv("DISPLAY", ":99", 1);
        unsetenv("SDL_VIDEODRIVER");
        setenv("PATH", folder.c_str(), 1);
    }

    std::string Read(const std::string& name)
    {
        // A file that was never written reads as an empty string, which
        // DummyVideoDriverCountsAsNoDisplay relies on.
        std::ifstream in(folder + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::vector<std::string> Args()
    {
        std::vector<std::string> lines;
        std::istringstream in(Read("args"));
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        return lines;
    }

    bool HasArg(const std::string& arg)
    {
        for (const std::string& a : Args())
            if (a == arg)
                return true;
        return false;
    }
};

TEST_F(MessageBoxTest, WithoutADisplayTheDefaultIsAnsweredAtOnce)
{
    unsetenv("DISPLAY");
    testing::internal::CaptureStderr();
    int result = HostMessageBox("Title here", "Text here", "Cancel", "Retry", nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 1);
    EXPECT_NE(err.find("Title here"), std::string::npos);
    EXPECT_NE(err.find("Text here"), std::string::npos);
}

TEST_F(MessageBoxTest, DummyVideoDriverCountsAsNoDisplay)
{
    UseFakeDisplay();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The script writes "called" into args only if it runs, so an empty args file shows that
    // nothing was started.
    WriteScript("zenity", "echo called > \"" + folder + "/args\"\nexit 1\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(HostMessageBox("T", "M", "No", "Yes", nullptr), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read("args"), "") << "no program is run";
}

TEST_F(MessageBoxTest, HandlerScriptsTheAnswer)
{
    std::vector<std::string> seen;
    SetMessageBoxHandler(
        [&](const char* title, const char* message, const char* def, const char* alt, const char* other) {
            // Null buttons are recorded as "-", since building a std::string from a null pointer
            // is undefined.
            seen = {title, message, def ? def : "-", alt ? alt : "-", other ? other : "-"};
            return -1;
        });
    testing::internal::CaptureStderr();
    EXPECT_EQ(HostMessageBox("T", "M", "Ignore", "Abort", "Retry"), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(seen, std::vector<std::string>({"T", "M", "Ignore", "Abort", "Retry"}));
    EXPECT_NE(err.find("M"), std::string::npos) << "standard error is written also then";
}

TEST_F(MessageBoxTest, ZenityAnswersTheButtonClicked)
{
    UseFakeDisplay();
    // The script prints PLIX_FAKE_ANSWER as the clicked label when it is not empty and always
    // exits 1, so the answer comes from the label: the alt label gives 0, the default label or no
    // output (a closed window) gives 1, and the third label gives -1.
    WriteScript("zenity",
                "printf '%s\\n' \"$@\" > \"" + folder +
                    "/args\"\n[ -n \"$PLIX_FAKE_ANSWER\" ] && printf '%s\\n' \"$PLIX_FAKE_ANSWER\"\nexit 1\n");
    struct Case {
        const char* clicked; // label printed, empty: window closed
        const char* def;
        const char* alt;
        const char* other;
        int result;
    } cases[] = {
        {"Retry", "Cancel", "Retry", nullptr, 0}, {"Cancel", "Cancel", "Retry", nullptr, 1},
        {"", "Cancel", "Retry", nullptr, 1},      {"No", "Cancel", "Yes", "No", -1},
        {"Yes", "Cancel", "Yes", "No", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        setenv("PLIX_FAKE_ANSWER", c.clicked, 1);
        testing::internal::CaptureStderr();
        // The leading dash checks that the text reaches zenity inside the single --text= argument
        // and not as an option of its own.
        EXPECT_EQ(HostMessageBox("The title", "-text that looks like an option", c.def, c.alt, c.other), c.result);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(HasArg("--question"));
        EXPECT_TRUE(HasArg("--switch"));
        EXPECT_TRUE(HasArg("--no-markup"));
        EXPECT_TRUE(HasArg("--title=The title"));
        EXPECT_TRUE(HasArg("--text=-text that looks like an option"));
        EXPECT_TRUE(HasArg(std::string("--extra-button=") + c.def));
        EXPECT_TRUE(HasArg(std::string("--extra-button=") + c.alt));
    }
}

TEST_F(MessageBoxTest, ZenityShowsAPlainBoxAsInformation)
{
    UseFakeDisplay();
    WriteScript("zenity", "printf '%s\\n' \"$@\" > \"" + folder + "/args\"\nexit 0\n");
    testing::internal::CaptureStderr();
    // Without buttons zenity runs with --info, and the answer is 1 although the script exits 0.
    EXPECT_EQ(HostMessageBox("T", "Plain", nullptr, nullptr, nullptr), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(HasArg("--info"));
    EXPECT_FALSE(HasArg("--question"));
}

TEST_F(MessageBoxTest, XMessageAnswersByItsExitStatus)
{
    UseFakeDisplay();
    // Here the exit status picks the answer: the buttons go in one argument as label:status pairs,
    // so 101 gives 1, 100 gives 0, 99 gives -1, and any other status, such as 1, gives 1.
    WriteScript("xmessage", "printf '%s\\n' \"$@\" > \"" + folder + "/args\"\n/bin/cat > \"" + folder +
                                "/stdin\"\nexit $PLIX_FAKE_ANSWER\n");
    struct Case {
        const char* status;
        int result;
    } cases[] = {{"101", 1}, {"100", 0}, {"99", -1}, {"1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        setenv("PLIX_FAKE_ANSWER", c.status, 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(HostMessageBox("Title", "-the message", "Cancel", "Retry", "Other"), c.result);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Read("stdin"), "-the message") << "the text comes through standard input";
        EXPECT_TRUE(HasArg("Cancel:101,Retry:100,Other:99"));
        EXPECT_TRUE(HasArg("Title"));
    }
}

TEST_F(MessageBoxTest, ProgramThatIgnoresItsInputDoesNotEndTheCaller)
{
    UseFakeDisplay();
    WriteScript("xmessage", "exit 100\n");
    // The 1 MiB text is far more than a default pipe buffer holds, so writing it to a program that
    // exits without reading must not end the test process; status 100 still gives 0.
    std::string big(1 << 20, 'x');
    testing::internal::CaptureStderr();
    EXPECT_EQ(HostMessageBox("T", big.c_str(), "OK", "Other", nullptr), 0);
    testing::internal::GetCapturedStderr();
}

} // namespace
} // namespace Plix
