/*
 * Supplies the framework's free helpers: printf-style formatting, byte-wise narrow/wide
 * conversion, strict number parsing, case folding, path handling that treats '/' and '\\' alike,
 * POSIX file and folder calls, SDL timers and mutex-guarded counters. The only state is the four
 * globals below, the lazily created counter mutex and the global generator behind Rand, and the
 * data-folder getters return empty text until their setters run.
 */
#include "framework/foundation/Common.h"

#include "framework/foundation/KeptFiles.h"
#include "framework/foundation/MTRand.h"

#include <SDL.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <mutex>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utime.h>

namespace Plix {

// Empty, or ending in a separator because SetAppDataFolder adds one; GetAppDataFolder returns it
// exactly as stored.
std::string gAppDataFolder;
std::string gTempDataFolder;
std::string gPlixWorkingDir;
char gPlixCommaChar = ',';

// ---------------------------------------------------------------------------
// Formatting

std::string vformat(const char* format, va_list args)
{
    // Most results fit this stack buffer; vsnprintf returns the full length it needed, which shows
    // whether the text was cut.
    char small[160];
    va_list copy;
    // vsnprintf consumes the list it is given, so every attempt, here and in the loop below,
    // formats from a fresh copy.
    va_copy(copy, args);
    int n = vsnprintf(small, sizeof(small), format, copy);
    va_end(copy);
    if (n >= 0 && n < (int)sizeof(small))
        return std::string(small, (size_t)n);

    // Too long for the first buffer: double the heap buffer up to 13 times.
    size_t size = sizeof(small);
    std::vector<char> buf;
    // Sizes run 320, 640, ... up to 160 * 2^13 = 1,310,720 bytes.
    for (int i = 0; i < 13; ++i) {
        size *= 2;
        buf.assign(size, '\0');
        va_copy(copy, args);
        n = vsnprintf(buf.data(), size, format, copy);
        va_end(copy);
        if (n >= 0 && (size_t)n < size)
            return std::string(buf.data(), (size_t)n);
    }
    // Still does not fit: the result is cut to the last buffer.
    return std::string(buf.data(), strnlen(buf.data(), size));
}

std::string StrFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string s = vformat(format, args);
    va_end(args);
    return s;
}

std::wstring StrFormat(const wchar_t*, ...)
{
    return std::wstring();
}

std::string IntToString(int n)
{
    return StrFormat("%d", n);
}

// Builds the text from the last digit backwards, inserting gPlixCommaChar before every 4th, 7th,
// ... digit: 1234567 gives "1,234,567"; negative numbers give an empty string.
std::string CommaSeperate(int n)
{
    if (n < 0)
        return std::string();
    if (n == 0)
        return "0";
    std::string out;
    int count = 0;
    while (n > 0) {
        if (count > 0 && count % 3 == 0 && gPlixCommaChar != 0)
            out.insert(out.begin(), gPlixCommaChar);
        out.insert(out.begin(), (char)('0' + n % 10));
        n /= 10;
        ++count;
    }
    return out;
}

std::string StringToPlixString(const std::string& s)
{
    return s;
}
std::string PlixStringToString(const std::string& s)
{
    return s;
}

// Each unsigned byte becomes the wide character of the same value, so the text is read as one byte
// per character, not decoded as UTF-8.
std::wstring StringToWString(const std::string& s)
{
    std::wstring w;
    w.reserve(s.size());
    for (unsigned char c : s)
        w += (wchar_t)c;
    return w;
}

std::wstring PlixStringToWString(const std::string& s)
{
    return StringToWString(s);
}

// Keeps only the low 8 bits of each character, so 0x141 becomes 0x41.
std::string WStringToString(const std::wstring& s)
{
    std::string n;
    n.reserve(s.size());
    for (wchar_t c : s)
        n += (char)(unsigned char)((uint32_t)c & 0xFF);
    return n;
}

std::string WStringToPlixString(const std::wstring& s)
{
    return WStringToString(s);
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Shared by the narrow and wide forms; characters are compared as code values.
template <typename CharT> static bool StringToIntT(const std::basic_string<CharT>& text, int* out)
{
    *out = 0;
    // Accepts an optional leading '-' with decimal digits, or "0x"/"0X" with hex digits; spaces,
    // '+', any other character and empty text fail, leaving *out 0.
    if (text.empty())
        return false;
    size_t i = 0;
    bool negative = false;
    if (text[0] == '-') {
        negative = true;
        i = 1;
    }
    // Accumulated modulo 2^32 so that overlong numbers wrap instead of overflowing.
    uint32_t value = 0;
    bool hex = false;
    for (; i < text.size(); ++i) {
        uint32_t c = (uint32_t)text[i];
        // 'x' counts only as the second character after a leading zero: "0x1F" gives 31, while
        // "1x" and "x1" fail.
        if (!hex && i == 1 && (c == 'x' || c == 'X') && value == 0) {
            hex = true;
            continue;
        }
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else {
            *out = 0;
            return false;
        }
        // "4294967297" (2^32 + 1) wraps to 1, and "0xFFFFFFFF" becomes -1 through the cast below.
        value = value * (hex ? 16u : 10u) + digit;
    }
    if (negative)
        value = 0u - value;
    *out = (int)(int32_t)value;
    return true;
}

bool StringToInt(const std::string& text, int* out)
{
    return StringToIntT(text, out);
}
bool StringToInt(const std::wstring& text, int* out)
{
    return StringToIntT(text, out);
}

// Accepts an optional '-', digits and at most one '.', with no exponent or '+'; fraction digits
// are added with weights 0.1, 0.01, ..., so "12.5" gives 12 + 0.5, and "1.2.3" fails at the second
// '.'.
template <typename CharT> static bool StringToDoubleT(const std::basic_string<CharT>& text, double* out)
{
    *out = 0.0;
    if (text.empty())
        return false;
    size_t i = 0;
    bool negative = false;
    if (text[0] == '-') {
        negative = true;
        i = 1;
    }
    double value = 0.0;
    double weight = 0.0; // 0 while in the integer part
    for (; i < text.size(); ++i) {
        uint32_t c = (uint32_t)text[i];
        if (c == '.' && weight == 0.0) {
            weight = 0.1;
        } else if (c >= '0' && c <= '9') {
            if (weight == 0.0) {
                value = value * 10.0 + (c - '0');
            } else {
                value += weight * (c - '0');
                weight *= 0.1;
            }
        } else {
            *out = 0.0;
            return false;
        }
    }
    *out = negative ? -value : value;
    return true;
}

bool StringToDouble(const std::string& text, double* out)
{
    return StringToDoubleT(text, out);
}
bool StringToDouble(const std::wstring& text, double* out)
{
    return StringToDoubleT(text, out);
}

// Going through unsigned char keeps negative chars away from toupper, where they would be
// undefined; the result follows the C locale.
std::string Upper(const std::string& s)
{
    std::string r(s);
    for (char& c : r)
        c = (char)toupper((unsigned char)c);
    return r;
}

std::wstring Upper(const std::wstring& s)
{
    std::wstring r(s);
    for (wchar_t& c : r)
        c = (wchar_t)towupper((wint_t)c);
    return r;
}

std::string Lower(const std::string& s)
{
    std::string r(s);
    for (char& c : r)
        c = (char)tolower((unsigned char)c);
    return r;
}

std::wstring Lower(const std::wstring& s)
{
    std::wstring r(s);
    for (wchar_t& c : r)
        c = (wchar_t)towlower((wint_t)c);
    return r;
}

std::string StringToUpper(const std::string& s)
{
    return Upper(s);
}
std::wstring StringToUpper(const std::wstring& s)
{
    return Upper(s);
}
std::string StringToLower(const std::string& s)
{
    return Lower(s);
}
std::wstring StringToLower(const std::wstring& s)
{
    return Lower(s);
}

std::string Trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && isspace((unsigned char)s[b]))
        ++b;
    while (e > b && isspace((unsigned char)s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

std::wstring Trim(const std::wstring& s)
{
    size_t b = 0, e = s.size();
    while (b < e && iswspace((wint_t)s[b]))
        ++b;
    while (e > b && iswspace((wint_t)s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Only space (as '+') and the seven listed bytes (as %XX, '&' becoming "%26") are escaped; every
// other byte, '=' and non-ASCII ones included, is copied as is.
std::string URLEncode(const std::string& text)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        switch (c) {
        case ' ': out += '+'; break;
        case '\t':
        case '\n':
        case '\r':
        case '%':
        case '&':
        case '+':
        case '?':
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
            break;
        default: out += (char)c;
        }
    }
    return out;
}

std::string Evaluate(const std::string& text, const std::map<std::string, std::string>& values)
{
    // A value that contains its own "%name%" would substitute for ever: stop
    // after a fixed number of passes and return the text as it stands.
    const int kMaxPasses = 1000;
    std::string s = text;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        // Each pass treats the first two '%' in the current text as one name, so "a%x%b" with
        // x="1" becomes "a1b"; a lone '%' ends the loop and "%%" looks up the empty name.
        size_t a = s.find('%');
        if (a == std::string::npos)
            break;
        size_t b = s.find('%', a + 1);
        if (b == std::string::npos)
            break;
        std::string name = s.substr(a + 1, b - a - 1);
        auto it = values.find(name);
        s.replace(a, b - a + 1, it != values.end() ? it->second : std::string());
    }
    return s;
}

// ---------------------------------------------------------------------------
// Comparison

// The program runs in the "C" locale: only A-Z have lower-case forms.
static inline int FoldAscii(unsigned char c)
{
    // Characters below 'A' make c - 'A' negative, which turns huge as unsigned, so one comparison
    // tests 'A'..'Z': 'C' gives 2 and folds, 'a' gives 32 and stays.
    return (unsigned)(c - 'A') < 26u ? c + ('a' - 'A') : c;
}

// Returns the difference of the first differing folded pair, or 0 when both end together; a proper
// prefix compares lower because its 0 meets a positive character.
int stricmp(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        int ca = FoldAscii((unsigned char)*a);
        int cb = FoldAscii((unsigned char)*b);
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

// Tries every start position and returns the first match index or -1, an empty needle matching at
// 0; folding uses tolower and so follows the C locale.
int StrFindNoCase(const char* haystack, const char* needle)
{
    size_t hl = strlen(haystack), nl = strlen(needle);
    if (nl > hl)
        return -1;
    for (size_t i = 0; i + nl <= hl; ++i) {
        size_t j = 0;
        while (j < nl && tolower((unsigned char)haystack[i + j]) == tolower((unsigned char)needle[j]))
            ++j;
        if (j == nl)
            return (int)i;
    }
    return -1;
}

// True for an empty prefix or once maxLength characters agree; false when text ends first, so "ab"
// does not start with "abc".
bool StrPrefixNoCase(const char* text, const char* prefix, int maxLength)
{
    for (int i = 0; i < maxLength && prefix[i] != 0; ++i) {
        if (text[i] == 0)
            return false;
        if (tolower((unsigned char)text[i]) != tolower((unsigned char)prefix[i]))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Paths

static bool IsSep(char c)
{
    return c == '/' || c == '\\';
}

static size_t LastSep(const std::string& path)
{
    size_t p = path.find_last_of("/\\");
    return p;
}

// With noExtension the name loses everything from its last '.': "dir/a.tar.gz" gives "a.tar".
std::string GetFileName(const std::string& path, bool noExtension)
{
    size_t sep = LastSep(path);
    size_t start = sep == std::string::npos ? 0 : sep + 1;
    std::string name = path.substr(start);
    if (noExtension) {
        size_t dot = name.rfind('.');
        if (dot != std::string::npos)
            name = name.substr(0, dot);
    }
    return name;
}

// No separator gives empty text; "a/b.txt" gives "a", or "a/" with keepSlash.
std::string GetFileDir(const std::string& path, bool keepSlash)
{
    size_t sep = LastSep(path);
    if (sep == std::string::npos)
        return std::string();
    return path.substr(0, keepSlash ? sep + 1 : sep);
}

// The extension keeps its dot; a dot before the last separator is part of a folder name, so
// "a.d/file" gives empty text.
std::string GetFileExtension(const std::string& path)
{
    size_t dot = path.rfind('.');
    size_t sep = LastSep(path);
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep))
        return std::string();
    return path.substr(dot);
}

std::string RemoveTrailingSlash(const std::string& path)
{
    if (!path.empty() && IsSep(path.back()))
        return path.substr(0, path.size() - 1);
    return path;
}

// Empty text stays empty rather than becoming the root.
std::string AddTrailingSlash(const std::string& path, bool backslash)
{
    if (path.empty() || IsSep(path.back()))
        return path;
    return path + (backslash ? '\\' : '/');
}

// Applies relative's leading "." and ".." components to base, then stops at the first ordinary
// component, so any later ".." stays in the text. Example: "../b/c.txt" on "/x/y" drops "y" from
// "/x/y/", appends "b/" and gives "/x/b/c.txt". A backslash in either input makes every separator
// of the result a backslash.
std::string GetPathFrom(const std::string& relative, const std::string& base)
{
    // A relative path with a drive letter ("C:...") is returned untouched.
    if (relative.size() >= 2 && relative[1] == ':')
        return relative;

    char sep = (relative.find('\\') != std::string::npos || base.find('\\') != std::string::npos) ? '\\' : '/';

    std::string drive;
    std::string b = base;
    if (b.size() >= 2 && b[1] == ':') {
        drive = b.substr(0, 2);
        b = b.substr(2);
    }
    if (!b.empty() && !IsSep(b.back()))
        b += sep;

    std::string rel = relative;
    for (;;) {
        // Once ".." has used up the base, the rest stays as written: base "y" with "../../z" gives
        // "../z".
        if (b.empty())
            break;
        size_t p = rel.find_first_of("/\\");
        if (p == std::string::npos)
            break;
        std::string comp = rel.substr(0, p);
        if (comp == ".") {
            rel = rel.substr(p + 1);
        } else if (comp == "..") {
            rel = rel.substr(p + 1);
            // Drop the base's last component (the base ends in a separator).
            std::string trimmed = b.substr(0, b.size() - 1);
            size_t q = trimmed.find_last_of("/\\");
            std::string last = q == std::string::npos ? trimmed : trimmed.substr(q + 1);
            if (last == "..") {
                b += "..";
                b += sep;
            } else {
                b = q == std::string::npos ? std::string() : trimmed.substr(0, q + 1);
            }
        } else if (comp.empty()) {
            // The relative path starts with a separator: it is rooted.
            b = std::string(1, sep);
            rel = rel.substr(p + 1);
            break;
        } else {
            b += comp;
            b += sep;
            rel = rel.substr(p + 1);
            break;
        }
    }

    std::string result = drive + b + rel;
    for (char& c : result)
        if (IsSep(c))
            c = sep;
    return result;
}

// If getcwd fails the base is empty and the path comes back with only its separators normalised.
std::string GetFullPath(const std::string& path)
{
    return GetPathFrom(path, GetCurDir());
}

// ---------------------------------------------------------------------------
// Files, folders, time

bool FileExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

bool FileDelete(const std::string& path)
{
    return remove(path.c_str()) == 0;
}

bool ChangeDir(const std::string& path)
{
    return chdir(path.c_str()) == 0;
}

std::string GetCurDir()
{
    // A path longer than 1024 bytes or any other getcwd failure gives empty text.
    char buf[1024];
    if (getcwd(buf, sizeof(buf)) == nullptr)
        return std::string();
    return buf;
}

// Makes each ancestor prefix in turn, ignoring their results so existing folders do not stop the
// walk; only the final mkdir decides the result, which is false when the folder already exists.
bool MkDir(const std::string& path)
{
    std::string p = RemoveTrailingSlash(path);
    for (size_t i = 0; i < p.size(); ++i) {
        if (IsSep(p[i]) && i > 0)
            mkdir(p.substr(0, i).c_str(), 0777);
    }
    return mkdir(p.c_str(), 0777) == 0;
}

bool WriteFileReplacing(const std::string& path, const void* data, size_t size, std::string* error)
{
    // The result is not checked here; a folder that is still missing shows up as the fopen failure
    // below.
    const std::string dir = GetFileDir(path);
    if (!dir.empty())
        MkDir(dir);
    const std::string temp = path + ".tmp";
    std::string why;
    // Keeps only the first failure, reading errno at once, and returns false so it can end an ||
    // chain.
    auto fail = [&why](const char* what) {
        if (why.empty())
            why = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        fail("cannot create the temporary file");
        if (error)
            *error = why;
        return false;
    }
    // A zero size writes nothing yet still goes through flush, sync, close and rename, so an empty
    // file replaces the target.
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size || fail("cannot write");
    // Each step runs before `&& ok` is tested, so the file is still flushed, synced and closed
    // after an earlier failure; the rename runs only if all of them succeeded.
    ok = (std::fflush(f) == 0 || fail("cannot write")) && ok;
    ok = (fsync(fileno(f)) == 0 || fail("cannot write to the disk")) && ok;
    ok = (std::fclose(f) == 0 || fail("cannot close")) && ok;
    ok = ok && (std::rename(temp.c_str(), path.c_str()) == 0 || fail("cannot replace the file"));
    if (!ok) {
        std::remove(temp.c_str());
        if (error)
            *error = why;
    }
    return ok;
}

bool KeepDamagedFile(const std::string& path, std::string* keptAs)
{
    return KeepFileAside(path, ".damaged", keptAs);
}

time_t GetFileDate(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return 0;
    return st.st_mtime;
}

bool SetFileDate(const std::string& path, time_t time)
{
    struct utimbuf t;
    t.actime = time;
    t.modtime = time;
    return utime(path.c_str(), &t) == 0;
}

std::string GetAppDataFolder()
{
    return gAppDataFolder;
}
std::string GetTempDataFolder()
{
    return gTempDataFolder;
}

void SetAppDataFolder(const std::string& path)
{
    gAppDataFolder = AddTrailingSlash(path);
}

void SetTempDataFolder(const std::string& path)
{
    gTempDataFolder = AddTrailingSlash(path);
}

// Both timers give SDL's millisecond count, so GetAccurateTime is no finer than GetTicks.
uint32_t GetTicks()
{
    return SDL_GetTicks();
}
uint32_t GetAccurateTime()
{
    return SDL_GetTicks();
}
void ThreadSleep(uint32_t ms)
{
    SDL_Delay(ms);
}

::SDL_mutex* GetInterlockedCrit()
{
    static ::SDL_mutex* crit = nullptr;
    static std::once_flag once;
    // call_once makes threads racing on the first call all get the same mutex.
    std::call_once(once, [] { crit = SDL_CreateMutex(); });
    return crit;
}

int32_t InterlockedIncrement(int32_t* n)
{
    ::SDL_mutex* m = GetInterlockedCrit();
    SDL_mutexP(m);
    // The new value is read under the lock, so it is the one this call produced, not one changed
    // by another thread in between.
    int32_t v = ++*n;
    SDL_mutexV(m);
    return v;
}

int32_t InterlockedDecrement(int32_t* n)
{
    ::SDL_mutex* m = GetInterlockedCrit();
    SDL_mutexP(m);
    int32_t v = --*n;
    SDL_mutexV(m);
    return v;
}

// ---------------------------------------------------------------------------
// Random numbers

int Rand()
{
    return (int)gMTRand.Next();
}
int Rand(int n)
{
    return (int)gMTRand.Next((uint32_t)n);
}
float Rand(float f)
{
    return gMTRand.Next(f);
}
void SRand(uint32_t seed)
{
    gMTRand.SRand(seed);
}

// ---------------------------------------------------------------------------
// Services this platform does not have

bool CheckFor98Mill()
{
    return false;
}
bool CheckForVista()
{
    return false;
}
bool LaunchWebBrowser(const std::string&)
{
    return false;
}
bool AllowAllAccess(const std::string&)
{
    return false;
}
bool Deltree(const std::string&)
{
    return false;
}
bool MakeWritable(const std::string&)
{
    return false;
}

} // namespace Plix
