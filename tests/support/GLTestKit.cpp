#include "support/GLTestKit.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

// The X, SDL and OpenGL client libraries keep some allocations for the life
// of the process; they are not ours to free. Every program that starts an
// X server through this kit links this object, so they all get the list.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libX11.so\nleak:libxcb.so\nleak:libGLX\nleak:libGL.so\nleak:libglapi.so\n"
           "leak:_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libdrm.so\nleak:libSDL-1.2.so\n";
}

namespace PlixTest {

namespace {

// The last lines of the server's log, for a failure message.
std::string LogTail(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    if (all.size() > 600)
        all = "..." + all.substr(all.size() - 600);
    return all;
}

} // namespace

bool XvfbServer::Start(std::string& why)
{
    if (mPid > 0)
        return true;
    // The display number is chosen here from the process id, not by the
    // server: servers that pick their own number race for it when many start
    // and stop at once, and a client could then reach a server that is going
    // away. Two live test programs never share a process id; a number that is
    // still taken makes the server exit, and the next one is tried.
    const int base = 1000 + static_cast<int>(getpid() % 14000) * 4;
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (StartOn(base + attempt, why))
            return true;
    }
    return false;
}

bool XvfbServer::StartOn(int displayNumber, std::string& why)
{
    int fds[2];
    if (pipe(fds) != 0) {
        why = "pipe failed";
        return false;
    }
    char logTemplate[] = "/tmp/plix-xvfb-XXXXXX";
    int logFd = mkstemp(logTemplate);
    if (logFd < 0) {
        close(fds[0]);
        close(fds[1]);
        why = "no temporary file for the server log";
        return false;
    }
    close(logFd);
    mLogPath = logTemplate;

    const std::string fdText = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb",        ":" + std::to_string(displayNumber),
                                     "-displayfd",  fdText,
                                     "-screen",     "0",
                                     "1024x768x24", "+extension",
                                     "GLX",         "-nolisten",
                                     "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, mLogPath.c_str(), O_WRONLY | O_TRUNC, 0);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        why = std::string("Xvfb could not be started: ") + std::strerror(rc);
        return false;
    }
    mPid = pid;

    // The server writes its display number once it accepts connections.
    std::string number;
    pollfd pfd{fds[0], POLLIN, 0};
    for (int waited = 0; waited < 200 && number.find('\n') == std::string::npos; ++waited) {
        if (poll(&pfd, 1, 100) > 0) {
            char buf[32];
            ssize_t n = read(fds[0], buf, sizeof(buf));
            if (n <= 0)
                break;
            number.append(buf, static_cast<size_t>(n));
        }
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        why = "Xvfb did not report a display: " + LogTail(mLogPath);
        Stop();
        return false;
    }
    mDisplayNumber = std::atoi(number.c_str());
    return true;
}

void XvfbServer::Stop()
{
    if (mPid > 0) {
        kill(mPid, SIGTERM);
        int status = 0;
        bool ended = false;
        for (int i = 0; i < 100 && !ended; ++i) {
            if (waitpid(mPid, &status, WNOHANG) == mPid)
                ended = true;
            else
                usleep(50 * 1000);
        }
        if (!ended) {
            kill(mPid, SIGKILL);
            waitpid(mPid, &status, 0);
        }
        mPid = -1;
    }
    if (!mLogPath.empty()) {
        std::remove(mLogPath.c_str());
        mLogPath.clear();
    }
    mDisplayNumber = -1;
}

void XvfbServer::UseForSDL() const
{
    setenv("DISPLAY", Display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

std::vector<uint32_t> ReadGLFrame(int width, int height)
{
    std::vector<uint32_t> bottomUp(static_cast<size_t>(width) * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint32_t> frame(bottomUp.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(&bottomUp[static_cast<size_t>(height - 1 - y) * width], width,
                    &frame[static_cast<size_t>(y) * width]);
    return frame;
}

int MaxRGBDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, size_t* at)
{
    int worst = 0;
    const size_t count = std::min(a.size(), b.size());
    for (size_t i = 0; i < count; ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            int d = std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
            if (d > worst) {
                worst = d;
                if (at)
                    *at = i;
            }
        }
    }
    if (a.size() != b.size())
        worst = 256;
    return worst;
}

} // namespace PlixTest
