// Diagnostic tracing: lines appended to one of two rotating text files in the
// working folder ("trace1.txt", "trace2.txt"), and a debug-output call that
// formats and discards.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace Plix {

// The open trace file, or null.
extern FILE* gTraceFile;
// 1 at start-up; the file in use is number gTraceFileNum + 1.
extern int32_t gTraceFileNum;
// Characters written to the open file.
extern int32_t gTraceFileLen;

// A file is closed once more than this many characters went into it; the
// next trace then empties and fills the other file.
const int32_t TRACE_FILE_MAX_LEN = 100000;

// Writes the text and a line feed.
void PlixTrace(const char* text);
// Writes the formatted text as it is (no line feed is added).
void PlixTraceFmt(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
// Reports a file the program could not write, with the reason: one line
// "Could not write '<path>': <reason>" on standard error and in the trace.
void ReportWriteFailure(const std::string& path, const std::string& reason);
// Reports a file the program found damaged and does without: one line "The
// <what> '<path>' is damaged; it is kept as '<keptAs>'; <outcome>." on
// standard error and in the trace (the middle part only when it was kept).
void ReportDamagedFile(const std::string& what, const std::string& path, const std::string& keptAs,
                       const std::string& outcome);
// The same for a file written by a newer version of the program: "The
// <what> '<path>' is of a newer version; ...".
void ReportNewerFile(const std::string& what, const std::string& path, const std::string& keptAs,
                     const std::string& outcome);
// And for one of an older version than the oldest the program reads: "The
// <what> '<path>' is of an older version that is no longer read; ...".
void ReportOlderFile(const std::string& what, const std::string& path, const std::string& keptAs,
                     const std::string& outcome);
// Formats the text and discards it.
void OutputDebug(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

} // namespace Plix
