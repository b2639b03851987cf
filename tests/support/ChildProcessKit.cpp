/*
 * Starts a test program through posix_spawn with its standard output and error both sent to a
 * truncated log file, then polls it with waitpid. mPid holds the live process id or -1. A WaitExit
 * that sees the end sets it to -1, so the destructor kills and reaps only a process nothing has
 * waited for.
 */
#include "support/ChildProcessKit.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace PlixTest {

// One suppression pattern per line, each naming a library whose allocations are not reported.
const char* const kXClientLeakSuppressions =
    "leak:libX11.so\nleak:libxcb.so\nleak:libGLX\nleak:libGL.so\nleak:libglapi.so\n"
    "leak:_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libdrm.so\nleak:libSDL-1.2.so\n";

ChildProcess::~ChildProcess()
{
    if (mPid > 0) {
        kill(mPid, SIGKILL);
        waitpid(mPid, nullptr, 0);
    }
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& args, const std::string& logPath)
{
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of all, which must outlive the spawn call.
    for (std::string& arg : all)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Standard error is duplicated from the log descriptor, so both streams share one file.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int result = posix_spawn(&mPid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // On failure mPid is reset rather than relied on.
    if (result != 0)
        mPid = -1;
    return mPid > 0;
}

int ChildProcess::WaitExit(int timeoutMs)
{
    // Polls every 50 ms. A timeout of 120 polls at 0, 50 and 100 ms; a timeout of 0 polls once
    // without sleeping.
    for (int waited = 0; waited <= timeoutMs; waited += 50) {
        int status = 0;
        if (waitpid(mPid, &status, WNOHANG) == mPid) {
            mPid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        }
        if (timeoutMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

bool ChildProcess::Running()
{
    // With WNOHANG this returns at once, and 0 means the child has not ended.
    return mPid > 0 && waitpid(mPid, nullptr, WNOHANG) == 0;
}

std::string ReadTextFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // Binary mode keeps the bytes as they are; a file that failed to open inserts nothing, leaving
    // the text empty.
    text << in.rdbuf();
    return text.str();
}

} // namespace PlixTest
