#include "support/GLTestKit.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <GL/gl.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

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

// The servers this process started and has not stopped yet. A test program
// that ends through exit() (a fatal error of the application under test)
// never runs the destructors of its tests' servers: they are ended at exit
// here. A plain array: it outlives every static destructor.
const int kMaxLiveServers = 16;
pid_t gLiveServers[kMaxLiveServers];
int gLiveServerCount = 0;

// Sends SIGTERM and waits up to waitMs for the end, then SIGKILL.
void EndServer(pid_t pid, int waitMs)
{
    kill(pid, SIGTERM);
    int status = 0;
    for (int waited = 0; waited < waitMs; waited += 50) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return;
        usleep(50 * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

void EndLiveServersAtExit()
{
    while (gLiveServerCount > 0)
        EndServer(gLiveServers[--gLiveServerCount], 2000);
}

void AddLiveServer(pid_t pid)
{
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(EndLiveServersAtExit);
    }
    if (gLiveServerCount < kMaxLiveServers)
        gLiveServers[gLiveServerCount++] = pid;
}

void RemoveLiveServer(pid_t pid)
{
    for (int i = 0; i < gLiveServerCount; ++i) {
        if (gLiveServers[i] == pid) {
            gLiveServers[i] = gLiveServers[--gLiveServerCount];
            return;
        }
    }
}

// The full path of a program found through PATH; empty when none.
std::string FindProgram(const char* name)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path && *path ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

// Connects to the server on the display like an X client does (the abstract
// socket first, then the socket file) and completes the connection setup.
// Empty when the server accepted the client; the reason otherwise.
std::string ProbeServer(int displayNumber, int timeoutMs)
{
    const std::string socketPath = "/tmp/.X11-unix/X" + std::to_string(displayNumber);
    int fd = -1;
    std::string why;
    for (bool abstract : {true, false}) {
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return std::string("socket: ") + std::strerror(errno);
        sockaddr_un addr;
        std::memset(&addr, 0, sizeof(addr));
        addr.sun_family = AF_UNIX;
        const size_t offset = abstract ? 1 : 0; // the abstract name starts with a zero byte
        std::memcpy(addr.sun_path + offset, socketPath.c_str(), socketPath.size());
        const socklen_t len =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + socketPath.size() + (abstract ? 0 : 1));
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0)
            break;
        why += std::string(abstract ? "abstract " : "") + socketPath + ": " + std::strerror(errno) + "; ";
        close(fd);
        fd = -1;
    }
    if (fd < 0)
        return "no connection (" + why + ")";

    // The setup request: least significant byte first, protocol 11.0, no
    // authorisation.
    const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (write(fd, setup, sizeof(setup)) != static_cast<ssize_t>(sizeof(setup))) {
        why = std::string("setup not sent: ") + std::strerror(errno);
        close(fd);
        return why;
    }
    pollfd pfd{fd, POLLIN, 0};
    unsigned char status = 0xFF;
    const int ready = poll(&pfd, 1, timeoutMs);
    const ssize_t got = ready > 0 ? read(fd, &status, 1) : -1;
    close(fd);
    if (ready <= 0)
        return "no answer to the connection setup in " + std::to_string(timeoutMs) + " ms";
    if (got != 1)
        return "the connection was closed during its setup";
    if (status != 1)
        return "the connection was refused (status " + std::to_string(status) + ")";
    return std::string();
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
    // still taken makes the server exit, and the next one is tried, as is
    // the next one after a server that does not take a client.
    const int base = 1000 + static_cast<int>(getpid() % 14000) * 4;
    std::string reasons;
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (StartOn(base + attempt, why))
            return true;
        reasons += "[:" + std::to_string(base + attempt) + "] " + why + "\n";
    }
    why = reasons;
    return false;
}

bool XvfbServer::StartOn(int displayNumber, std::string& why)
{
    const std::string program = FindProgram("Xvfb");
    if (program.empty()) {
        why = "Xvfb is not installed";
        return false;
    }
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
    mLogPath = logTemplate;

    // -noreset: an X server resets when its last client leaves, and a client
    // connecting meanwhile is turned away. SDL opens the display, closes it
    // and opens it again while it starts its video: without this, the
    // second opening fails now and then ("Couldn't open X11 display").
    const std::string fdText = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb",        ":" + std::to_string(displayNumber),
                                     "-displayfd",  fdText,
                                     "-screen",     "0",
                                     "1024x768x24", "+extension",
                                     "GLX",         "-nolisten",
                                     "tcp",         "-noreset"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);

    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // The server ends with this process, however it ends (a crash, a
        // test killed at its time limit): no server is left behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
        const int nullIn = open("/dev/null", O_RDONLY);
        const int nullOut = open("/dev/null", O_WRONLY);
        if (nullIn < 0 || nullOut < 0 || dup2(nullIn, 0) < 0 || dup2(nullOut, 1) < 0 || dup2(logFd, 2) < 0)
            _exit(127);
        close(nullIn);
        close(nullOut);
        close(logFd);
        close(fds[0]);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    const int forkErrno = errno;
    close(logFd);
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        why = std::string("Xvfb could not be started: ") + std::strerror(forkErrno);
        return false;
    }
    mPid = pid;
    AddLiveServer(pid);

    // The server writes its display number once it accepts connections.
    std::string number;
    pollfd pfd{fds[0], POLLIN, 0};
    for (int waited = 0; waited < 300 && number.find('\n') == std::string::npos; ++waited) {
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
    // Reachable for a client, as SDL will connect: else a fresh server.
    const std::string unreachable = ProbeServer(mDisplayNumber, 20000);
    if (!unreachable.empty()) {
        int status = 0;
        const bool alive = waitpid(mPid, &status, WNOHANG) == 0;
        why = "Xvfb on " + Display() + " took no client: " + unreachable + (alive ? "" : " (the server ended)") +
              "; its log: " + LogTail(mLogPath);
        Stop();
        return false;
    }
    return true;
}

void XvfbServer::Stop()
{
    if (mPid > 0) {
        RemoveLiveServer(mPid);
        EndServer(mPid, 5000);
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
