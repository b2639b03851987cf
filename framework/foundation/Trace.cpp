#include "framework/foundation/Trace.h"

#include "framework/foundation/Common.h"

#include <cstdarg>
#include <string>

namespace Plix {

FILE* gTraceFile = nullptr;
int32_t gTraceFileNum = 1;
int32_t gTraceFileLen = 0;

// Writes the bytes of text (never used as a format) to the current trace file,
// opening the next file first when none is open.
static void TraceWrite(const std::string& text, bool addLineFeed)
{
    if (gTraceFile == nullptr) {
        gTraceFileNum = (gTraceFileNum + 1) % 2;
        std::string name = StrFormat("trace%d.txt", static_cast<int>(gTraceFileNum + 1));
        gTraceFile = fopen(name.c_str(), "w");
        if (gTraceFile == nullptr)
            return;
    }
    fwrite(text.data(), 1, text.size(), gTraceFile);
    if (addLineFeed)
        fputc('\n', gTraceFile);
    fflush(gTraceFile);

    // Counted without the line feed, in 64 bits so a huge text cannot wrap.
    int64_t total = static_cast<int64_t>(gTraceFileLen) + static_cast<int64_t>(text.size());
    if (total > TRACE_FILE_MAX_LEN) {
        fclose(gTraceFile);
        gTraceFile = nullptr;
        gTraceFileLen = 0;
    } else
        gTraceFileLen = static_cast<int32_t>(total);
}

void PlixTrace(const char* text)
{
    TraceWrite(text != nullptr ? text : "", true);
}

void PlixTraceFmt(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    TraceWrite(text, false);
}

void ReportWriteFailure(const std::string& path, const std::string& reason)
{
    std::string line = "Could not write '" + path + "': " + (reason.empty() ? std::string("unknown error") : reason);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    TraceWrite(line, true);
}

namespace {

// One line for a file the program does without: what it is, what is wrong
// with it, where it was kept, what the program does instead.
void ReportUnusedFile(const std::string& what, const std::string& path, const char* fault, const std::string& keptAs,
                      const std::string& outcome)
{
    std::string line = "The " + what + " '" + path + "' " + fault;
    if (!keptAs.empty())
        line += "; it is kept as '" + keptAs + "'";
    line += "; " + outcome + ".";
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    TraceWrite(line, true);
}

} // namespace

void ReportDamagedFile(const std::string& what, const std::string& path, const std::string& keptAs,
                       const std::string& outcome)
{
    ReportUnusedFile(what, path, "is damaged", keptAs, outcome);
}

void ReportNewerFile(const std::string& what, const std::string& path, const std::string& keptAs,
                     const std::string& outcome)
{
    ReportUnusedFile(what, path, "is of a newer version", keptAs, outcome);
}

void ReportOlderFile(const std::string& what, const std::string& path, const std::string& keptAs,
                     const std::string& outcome)
{
    ReportUnusedFile(what, path, "is of an older version that is no longer read", keptAs, outcome);
}

void OutputDebug(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    (void)text; // there is no debug output channel on this platform
}

} // namespace Plix
