// Free helper functions used everywhere: formatting, case-insensitive
// comparison, narrow/wide conversions, number parsing and formatting, paths,
// files and folders, time, interlocked counters and the application's data
// folders.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

struct SDL_mutex;

namespace Plix {

// The framework string type is the plain narrow string.
typedef std::string PlixString;
typedef std::vector<std::string> StringVector;
typedef std::vector<std::wstring> WStringVector;

extern std::string gAppDataFolder;
extern std::string gTempDataFolder;
// Prefix of every resource path: the working folder (empty, or ending in a separator).
extern std::string gPlixWorkingDir;
// Thousands separator of CommaSeperate; 0 means none.
extern char gPlixCommaChar;

// ---- Formatting and conversion ----
std::string StrFormat(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
// Wide formatting is not available on this platform: always empty.
std::wstring StrFormat(const wchar_t* format, ...);
std::string vformat(const char* format, va_list args);
std::string IntToString(int n);
std::string CommaSeperate(int n);

std::string StringToPlixString(const std::string& s);
std::string PlixStringToString(const std::string& s);
std::wstring StringToWString(const std::string& s);
std::wstring PlixStringToWString(const std::string& s);
std::string WStringToString(const std::wstring& s);
std::string WStringToPlixString(const std::wstring& s);

// The value of a hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c);
bool StringToInt(const std::string& text, int* out);
bool StringToInt(const std::wstring& text, int* out);
bool StringToDouble(const std::string& text, double* out);
bool StringToDouble(const std::wstring& text, double* out);

std::string Upper(const std::string& s);
std::wstring Upper(const std::wstring& s);
std::string Lower(const std::string& s);
std::wstring Lower(const std::wstring& s);
std::string StringToUpper(const std::string& s);
std::wstring StringToUpper(const std::wstring& s);
std::string StringToLower(const std::string& s);
std::wstring StringToLower(const std::wstring& s);
std::string Trim(const std::string& s);
std::wstring Trim(const std::wstring& s);

std::string URLEncode(const std::string& text);
// Replaces every "%name%" by the map's value (empty when absent), starting
// again from the beginning after each substitution.
std::string Evaluate(const std::string& text, const std::map<std::string, std::string>& values);

// ---- Comparison ----
int stricmp(const char* a, const char* b);
int StrFindNoCase(const char* haystack, const char* needle);
bool StrPrefixNoCase(const char* text, const char* prefix, int maxLength = 10000000);

// ---- Paths ----
std::string GetFileName(const std::string& path, bool noExtension = false);
std::string GetFileDir(const std::string& path, bool keepSlash = false);
std::string GetFileExtension(const std::string& path);
std::string RemoveTrailingSlash(const std::string& path);
std::string AddTrailingSlash(const std::string& path, bool backslash = false);
std::string GetPathFrom(const std::string& relative, const std::string& base);
std::string GetFullPath(const std::string& path);

// ---- Files, folders, time ----
bool FileExists(const std::string& path);
bool FileDelete(const std::string& path);
bool ChangeDir(const std::string& path);
std::string GetCurDir();
bool MkDir(const std::string& path);
// Writes the bytes to "<path>.tmp" in the target's folder (made first when
// missing), flushes it to the disk and renames it over the target, so that a
// crash or a full disk never leaves a half file or loses the old one. False
// on any failure; the temporary file is removed again then, and `error` (when
// given) says what failed and why.
bool WriteFileReplacing(const std::string& path, const void* data, size_t size, std::string* error = nullptr);
// Moves a file that could not be read out of the way under a new name in its
// folder, so that the next write does not replace it: "<path>.damaged", or
// "-2", "-3", ... after that when such a file exists already. The name used
// goes to *keptAs; false when the file could not be renamed.
bool KeepDamagedFile(const std::string& path, std::string* keptAs);
time_t GetFileDate(const std::string& path);
bool SetFileDate(const std::string& path, time_t time);

std::string GetAppDataFolder();
std::string GetTempDataFolder();
void SetAppDataFolder(const std::string& path);
void SetTempDataFolder(const std::string& path);

uint32_t GetTicks();
uint32_t GetAccurateTime();
void ThreadSleep(uint32_t ms);

// The global mutex of every interlocked counter change (an SDL mutex,
// created on first use so that it exists before anything counts).
::SDL_mutex* GetInterlockedCrit();

// Change the integer by one under the global interlocked mutex; return the new value.
int32_t InterlockedIncrement(int32_t* n);
int32_t InterlockedDecrement(int32_t* n);

// ---- Random numbers through the global generator ----
int Rand();
int Rand(int n);
float Rand(float f);
void SRand(uint32_t seed);

// ---- Services this platform does not have: they do nothing and answer false ----
bool CheckFor98Mill();
bool CheckForVista();
bool LaunchWebBrowser(const std::string& url);
bool AllowAllAccess(const std::string& path);
bool Deltree(const std::string& path);
bool MakeWritable(const std::string& path);

} // namespace Plix
