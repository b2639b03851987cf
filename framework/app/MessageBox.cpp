#include "framework/app/MessageBox.h"

#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

extern char** environ;

namespace Plix {

namespace {

std::mutex gHandlerMutex;
MessageBoxHandler gHandler;

bool HasDisplay()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return false;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return !(driver && std::strcmp(driver, "dummy") == 0);
}

// The full path of an executable program found on PATH, or empty.
std::string FindProgram(const char* name)
{
    const char* path = std::getenv("PATH");
    if (!path)
        return std::string();
    std::string dirs(path);
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty()) {
            std::string candidate = dir + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return std::string();
}

// Runs the program with the arguments (no shell is involved), feeding input
// to its standard input and collecting its standard output. Answers the exit
// status, or -1 when it could not be run or did not exit normally.
int RunProgram(const std::string& program, const std::vector<std::string>& args, const std::string& input,
               std::string* output)
{
    int inPipe[2], outPipe[2];
    if (pipe(inPipe) != 0)
        return -1;
    if (pipe(outPipe) != 0) {
        close(inPipe[0]);
        close(inPipe[1]);
        return -1;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_addclose(&actions, inPipe[1]);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(inPipe[0]);
    close(outPipe[1]);
    if (spawned != 0) {
        close(inPipe[1]);
        close(outPipe[0]);
        return -1;
    }

    // A program that exits without reading its input must not end this
    // process with SIGPIPE: the signal is held while writing and a pending
    // one is taken away afterwards.
    sigset_t pipeSet, oldSet;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSet, &oldSet);
    size_t written = 0;
    while (written < input.size()) {
        ssize_t n = write(inPipe[1], input.data() + written, input.size() - written);
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    close(inPipe[1]);
    struct timespec noWait = {0, 0};
    while (sigtimedwait(&pipeSet, nullptr, &noWait) > 0) {}
    pthread_sigmask(SIG_SETMASK, &oldSet, nullptr);

    char chunk[256];
    ssize_t n;
    while ((n = read(outPipe[0], chunk, sizeof(chunk))) != 0) {
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // A button label is short: keep only the start of a long answer.
        if (output && output->size() < 4096)
            output->append(chunk, static_cast<size_t>(n));
    }
    close(outPipe[0]);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The answer for the label a program printed: 1, 0, -1, or 1 when none matches
// (the window was closed).
int AnswerForLabel(const std::string& label, const char* alternateButton, const char* otherButton)
{
    if (alternateButton && label == alternateButton)
        return 0;
    if (otherButton && label == otherButton)
        return -1;
    return 1;
}

int ShowWithZenity(const std::string& program, const char* title, const char* message, const char* defaultButton,
                   const char* alternateButton, const char* otherButton)
{
    std::vector<std::string> args;
    bool choice = alternateButton || otherButton;
    args.push_back(choice ? "--question" : "--info");
    args.push_back("--no-markup");
    args.push_back(std::string("--title=") + (title ? title : ""));
    args.push_back(std::string("--text=") + (message ? message : ""));
    if (!choice) {
        if (defaultButton)
            args.push_back(std::string("--ok-label=") + defaultButton);
        RunProgram(program, args, std::string(), nullptr);
        return 1;
    }
    // Every button is an extra button that prints its label; closing the
    // window prints nothing and counts as the default button.
    args.push_back("--switch");
    for (const char* label : {otherButton, alternateButton, defaultButton}) {
        if (label)
            args.push_back(std::string("--extra-button=") + label);
    }
    std::string output;
    if (RunProgram(program, args, std::string(), &output) < 0)
        return 1;
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    return AnswerForLabel(output, alternateButton, otherButton);
}

int ShowWithXMessage(const std::string& program, const char* title, const char* message, const char* defaultButton,
                     const char* alternateButton, const char* otherButton)
{
    // The exit status names the button: 101 default, 100 alternate, 99 other.
    std::string buttons = std::string(defaultButton ? defaultButton : "OK") + ":101";
    if (alternateButton)
        buttons += std::string(",") + alternateButton + ":100";
    if (otherButton)
        buttons += std::string(",") + otherButton + ":99";
    std::vector<std::string> args = {"-center", "-title", title ? title : "", "-buttons", buttons, "-default",
                                     defaultButton ? defaultButton : "OK",
                                     // The text comes through standard input, so that it is never
                                     // taken for an option.
                                     "-file", "-"};
    int status = RunProgram(program, args, message ? message : "", nullptr);
    if (status == 100)
        return 0;
    if (status == 99)
        return -1;
    return 1;
}

int ShowOnDisplay(const char* title, const char* message, const char* defaultButton, const char* alternateButton,
                  const char* otherButton)
{
    if (!HasDisplay())
        return 1;
    std::string program = FindProgram("zenity");
    if (!program.empty())
        return ShowWithZenity(program, title, message, defaultButton, alternateButton, otherButton);
    program = FindProgram("xmessage");
    if (!program.empty())
        return ShowWithXMessage(program, title, message, defaultButton, alternateButton, otherButton);
    return 1;
}

} // namespace

int HostMessageBox(const char* title, const char* message, const char* defaultButton, const char* alternateButton,
                   const char* otherButton)
{
    std::fprintf(stderr, "%s\n%s\n", title ? title : "", message ? message : "");
    std::fflush(stderr);

    MessageBoxHandler handler;
    {
        std::lock_guard<std::mutex> lock(gHandlerMutex);
        handler = gHandler;
    }
    if (handler)
        return handler(title, message, defaultButton, alternateButton, otherButton);
    return ShowOnDisplay(title, message, defaultButton, alternateButton, otherButton);
}

void SetMessageBoxHandler(const MessageBoxHandler& handler)
{
    std::lock_guard<std::mutex> lock(gHandlerMutex);
    gHandler = handler;
}

} // namespace Plix
