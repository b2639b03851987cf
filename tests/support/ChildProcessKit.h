// A program started by a test, its output written to a log file; killed and
// reaped if the test leaves it running.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace PlixTest {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts the program with the arguments (not counting its name), its
    // standard output and error into the log; false when it cannot start.
    bool Start(const std::string& program, const std::vector<std::string>& args, const std::string& logPath);
    // The exit status once the process ended within the time; -1 otherwise
    // (-2 when it ended by a signal).
    int WaitExit(int timeoutMs);
    bool Running();

    pid_t mPid = -1;
};

// Leak-checker suppressions for a sanitized program run under X: the X, GL
// and SDL client libraries keep allocations for the life of the process.
extern const char* const kXClientLeakSuppressions;

// The whole file as text; empty when it cannot be read.
std::string ReadTextFile(const std::string& path);

} // namespace PlixTest
