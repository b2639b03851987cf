// The X server the display tests start for themselves: it keeps taking
// clients after its last client left (SDL opens the display, closes it and
// opens it again while its video starts), and it never outlives the test
// program that started it, however the program ends.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/GLTestKit.h"
#include "support/PlatformTestKit.h"

namespace {

// True when the process has ended (gone, or a zombie nobody reaped yet).
bool ProcessEnded(pid_t pid)
{
    if (kill(pid, 0) != 0)
        return errno == ESRCH;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

bool PathExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

TEST(XvfbServerTest, TakesClientsAgainRightAfterItsLastClientLeft)
{
    PlixTest::XvfbServer server;
    std::string why;
    ASSERT_TRUE(server.Start(why)) << "Xvfb did not start: " << why;
    PlixTest::PlatEnv display("DISPLAY", server.Display().c_str());
    PlixTest::PlatEnv driver("SDL_VIDEODRIVER", "x11");
    // Each start of SDL's video connects twice, the first connection closed
    // at once; each end leaves the server without clients.
    for (int round = 0; round < 30; ++round) {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << "round " << round << ": " << SDL_GetError();
        SDL_Quit();
    }
}

enum class Ending { Exit, Killed };

struct EndingCase {
    Ending ending;
    const char* name;
};

class XvfbServerEndingTest : public ::testing::TestWithParam<EndingCase> {};

TEST_P(XvfbServerEndingTest, NoServerOutlivesItsTestProgram)
{
    // The server of the ended program comes to this process, which reaps it
    // (else it would stay a zombie where nothing reaps orphans).
    ASSERT_EQ(0, prctl(PR_SET_CHILD_SUBREAPER, 1));
    int fds[2];
    ASSERT_EQ(0, pipe(fds));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A test program that ends without stopping its server: a fatal error
        // of the application under test exits, a time limit kills.
        close(fds[0]);
        PlixTest::XvfbServer* server = new PlixTest::XvfbServer();
        std::string why;
        long report[2] = {-1, -1};
        if (server->Start(why)) {
            report[0] = server->mPid;
            report[1] = server->mDisplayNumber;
        }
        if (write(fds[1], report, sizeof(report)) != static_cast<ssize_t>(sizeof(report)))
            _exit(2);
        close(fds[1]);
        if (GetParam().ending == Ending::Killed)
            raise(SIGKILL);
        std::exit(1);
    }
    close(fds[1]);
    long report[2] = {-1, -1};
    const ssize_t got = read(fds[0], report, sizeof(report));
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_EQ(static_cast<ssize_t>(sizeof(report)), got);
    ASSERT_GT(report[0], 0) << "the server did not start";
    const pid_t serverPid = static_cast<pid_t>(report[0]);
    const std::string lock = "/tmp/.X" + std::to_string(report[1]) + "-lock";

    if (GetParam().ending == Ending::Exit) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        // Ended and waited for before the program's end.
        EXPECT_TRUE(ProcessEnded(serverPid)) << "server " << serverPid << " still runs";
        EXPECT_FALSE(PathExists(lock)) << "the server did not clean up after itself";
    } else {
        EXPECT_TRUE(WIFSIGNALED(status)) << status;
        bool ended = false;
        for (int waited = 0; waited < 200 && !ended; ++waited) {
            ended = waitpid(serverPid, nullptr, WNOHANG) == serverPid || ProcessEnded(serverPid);
            if (!ended)
                usleep(50 * 1000);
        }
        EXPECT_TRUE(ended) << "server " << serverPid << " outlived its killed program";
    }
    if (!ProcessEnded(serverPid))
        kill(serverPid, SIGKILL);
    waitpid(serverPid, nullptr, 0);
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, XvfbServerEndingTest,
                         ::testing::Values(EndingCase{Ending::Exit, "Exit"}, EndingCase{Ending::Killed, "Killed"}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

} // namespace
