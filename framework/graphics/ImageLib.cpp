// Image file services shared by every format: the image record, the decoder
// switches, the extension search with separate alpha images, the error text
// and the size checks made before any pixel array is allocated.
#include "framework/graphics/ImageLib.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "framework/foundation/Common.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Plix {
namespace ImageLib {

bool gAutoLoadAlpha = true;
uint32_t gAlphaComposeColor = 0xFFFFFF;

DecoderFunc gTGADecoder = nullptr;
DecoderFunc gJPEGDecoder = nullptr;
DecoderFunc gPNGDecoder = nullptr;
DecoderFunc gGIFDecoder = nullptr;
DecoderFunc gJPEG2000Decoder = nullptr;

namespace {
// Readers run on the main thread and on the loading thread.
thread_local std::string tLastError;
// Where GetImage on this thread finds images read ahead of it.
thread_local ReadAheadSource* tReadAhead = nullptr;
} // namespace

Image::~Image()
{
    delete[] mBits;
}

void EnableAllDecoders()
{
    EnableTGADecoder();
    EnableJPGDecoder();
    EnablePNGDecoder();
    EnableGIFDecoder();
    EnableJP2Decoder();
}

void EnableJPGDecoder()
{
    gJPEGDecoder = GetJPEGImage;
}
void EnableJPGSmallDecoder()
{
    gJPEGDecoder = GetJPEGSmallImage;
}
void EnableGIFDecoder()
{
    gGIFDecoder = GetGIFImage;
}
void EnablePNGDecoder()
{
    gPNGDecoder = GetPNGImage;
}
void EnableJP2Decoder()
{
    gJPEG2000Decoder = GetJPEG2000Image;
}
void EnableTGADecoder()
{
    gTGADecoder = GetTGAImage;
}

// JPEG 2000 is not supported: nothing to set up or tear down.
void InitJPEG2000() {}
void CloseJPEG2000() {}

Image* GetJPEG2000Image(const std::string&)
{
    return nullptr;
}
Image* GetJPEGSmallImage(const std::string&)
{
    return nullptr;
}

bool WriteBMPImage(const std::string&, Image*)
{
    return false;
}

std::string GetLastError()
{
    return tLastError;
}
void ClearLastError()
{
    tLastError.clear();
}

void SetLastError(const std::string& name, const std::string& text)
{
    tLastError = name + ": " + text;
    fprintf(stderr, "ImageLib: %s\n", tLastError.c_str());
}

int64_t BytesLeft(FILE* fp)
{
    // A plain file tells its size without seeking (which would drop what stdio has read ahead).
    struct stat info;
    if (fstat(fileno(fp), &info) == 0 && S_ISREG(info.st_mode)) {
        long pos = ftell(fp);
        if (pos < 0)
            return -1;
        return info.st_size > pos ? int64_t(info.st_size) - int64_t(pos) : 0;
    }
    long pos = ftell(fp);
    if (pos < 0 || fseek(fp, 0, SEEK_END) != 0)
        return -1;
    long end = ftell(fp);
    if (end < 0 || fseek(fp, pos, SEEK_SET) != 0)
        return -1;
    // A position beyond the end (after a seek past it) leaves nothing to read.
    return end > pos ? int64_t(end) - int64_t(pos) : 0;
}

bool CheckImageSize(const std::string& name, int64_t width, int64_t height, int64_t bytesLeft,
                    uint64_t maxPixelsPerByte)
{
    if (width <= 0 || height <= 0) {
        SetLastError(name, StrFormat("Bad image size %lldx%lld", (long long)width, (long long)height));
        return false;
    }
    uint64_t pixels = uint64_t(width) * uint64_t(height);
    if (width > int64_t(kMaxImageSide) || height > int64_t(kMaxImageSide) || pixels > kMaxImagePixels) {
        SetLastError(name, StrFormat("Image too large: %lldx%lld", (long long)width, (long long)height));
        return false;
    }
    if (bytesLeft >= 0 && pixels > uint64_t(bytesLeft) * maxPixelsPerByte) {
        SetLastError(name, StrFormat("Image size %lldx%lld needs more data than the file holds", (long long)width,
                                     (long long)height));
        return false;
    }
    return true;
}

// Fresh memory is mapped page by page as it is first written, each page a
// trap into the system; for a picture that is a trap per 4 KB, and on
// a virtual machine each is dear (most of a start-up's loading time). The
// pages of a large buffer are asked for in one call instead; a system without
// the call maps them as they are written, as before. The contents are kept.
void PrefaultForWriting(void* start, size_t bytes)
{
#if defined(__linux__)
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
    const size_t kLarge = 16 << 10;
    if (bytes < kLarge)
        return;
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(start) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)start;
    (void)bytes;
#endif
}

Image* AllocImage(int width, int height, bool clear)
{
    // One word more than the pixels: the spare word a software image keeps after them.
    size_t count = size_t(width) * size_t(height) + 1;
    uint32_t* bits = new (std::nothrow) uint32_t[count];
    if (bits == nullptr)
        return nullptr;
    PrefaultForWriting(bits, count * sizeof(uint32_t));
    if (clear)
        std::memset(bits, 0, count * sizeof(uint32_t));
    Image* image = new (std::nothrow) Image;
    if (image == nullptr) {
        delete[] bits;
        return nullptr;
    }
    image->mWidth = width;
    image->mHeight = height;
    image->mBits = bits;
    image->mSpareWord = true;
    return image;
}

Image* ReadImageFile(const std::string& fileName, Image* (*reader)(FILE*, const std::string&))
{
    FILE* fp = fopen(fileName.c_str(), "rb");
    if (fp == nullptr)
        return nullptr;
    Image* image = reader(fp, fileName);
    fclose(fp);
    return image;
}

namespace {

struct FormatEntry {
    const char* extension;
    DecoderFunc* decoder;
};

// The order in which formats are tried.
const FormatEntry kFormats[] = {
    {".tga", &gTGADecoder}, {".jpg", &gJPEGDecoder},     {".png", &gPNGDecoder},
    {".gif", &gGIFDecoder}, {".j2k", &gJPEG2000Decoder}, {".jp2", &gJPEG2000Decoder},
};

// The names in a folder, read once and kept while the folder is unchanged:
// the search asks about a dozen names per picture, most of them absent, and
// a game's pictures share a few folders. A listing is trusted only while the
// folder's identity and change time are those it was read at, and only for a
// folder last changed some seconds ago (a change within the clock's
// granularity of the listing could leave its time as it was).
class FolderListings {
public:
    typedef std::unordered_set<std::string> Names;

    // The names of the folder, or null when no listing can be trusted.
    std::shared_ptr<const Names> Get(const std::string& folder)
    {
        struct stat info;
        if (stat(folder.empty() ? "." : folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return nullptr;
        struct timespec now;
        if (clock_gettime(CLOCK_REALTIME, &now) != 0 || now.tv_sec - info.st_mtim.tv_sec < kSettledSeconds)
            return nullptr;
        std::lock_guard<std::mutex> hold(mLock);
        Listing& listing = mListings[folder];
        if (!listing.mNames || listing.mDevice != info.st_dev || listing.mInode != info.st_ino ||
            listing.mChanged.tv_sec != info.st_mtim.tv_sec || listing.mChanged.tv_nsec != info.st_mtim.tv_nsec) {
            listing.mNames = Read(folder);
            listing.mDevice = info.st_dev;
            listing.mInode = info.st_ino;
            listing.mChanged = info.st_mtim;
        }
        return listing.mNames;
    }

private:
    static const int kSettledSeconds = 3;

    struct Listing {
        std::shared_ptr<const Names> mNames;
        dev_t mDevice = 0;
        ino_t mInode = 0;
        struct timespec mChanged = {0, 0};
    };

    static std::shared_ptr<const Names> Read(const std::string& folder)
    {
        DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
        if (dir == nullptr)
            return nullptr;
        std::shared_ptr<Names> names = std::make_shared<Names>();
        while (struct dirent* entry = readdir(dir))
            names->insert(entry->d_name);
        closedir(dir);
        return names;
    }

    std::mutex mLock;
    std::unordered_map<std::string, Listing> mListings;
};

FolderListings& TheFolderListings()
{
    static FolderListings listings;
    return listings;
}

// Tells whether files of one folder exist by their own names: from the
// folder's listing when it can be trusted, else by asking the folder opened
// once, rather than by walking the whole path for each name.
class FolderProbe {
public:
    explicit FolderProbe(const std::string& fileName)
    {
        size_t sep = fileName.find_last_of("\\/");
        // A backslash is part of a name here: no folder to ask.
        if (sep != std::string::npos && fileName[sep] != '/')
            return;
        mFolder = sep == std::string::npos ? std::string() : fileName.substr(0, sep + 1);
        mNames = TheFolderListings().Get(mFolder);
        if (!mNames)
            mFd = open(mFolder.empty() ? "." : mFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    ~FolderProbe()
    {
        if (mFd >= 0)
            close(mFd);
    }
    FolderProbe(const FolderProbe&) = delete;
    FolderProbe& operator=(const FolderProbe&) = delete;

    // False only when the folder says the file is not there.
    bool MayExist(const std::string& path) const
    {
        if ((mFd < 0 && !mNames) || path.size() <= mFolder.size() || path.compare(0, mFolder.size(), mFolder) != 0 ||
            path.find('/', mFolder.size()) != std::string::npos)
            return true;
        if (mNames)
            return mNames->count(path.substr(mFolder.size())) != 0;
        return faccessat(mFd, path.c_str() + mFolder.size(), F_OK, 0) == 0 || errno != ENOENT;
    }

private:
    std::string mFolder; // with its trailing "/", or empty for the working folder
    std::shared_ptr<const FolderListings::Names> mNames;
    int mFd = -1;
};

// GetImage without clearing the error text (it calls itself for alpha
// images); an alpha image alone is composed over composeColor.
Image* FindImage(const std::string& fileName, bool lookForAlpha, uint32_t composeColor, const FolderProbe& probe)
{
    // Split at the later of the last "\" and the last "/"; the extension
    // counts only when its "." follows that separator.
    size_t sep = fileName.find_last_of("\\/");
    size_t dot = fileName.rfind('.');
    std::string ext;
    std::string base = fileName;
    if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) {
        ext = fileName.substr(dot);
        base = fileName.substr(0, dot);
    }

    Image* image = nullptr;
    for (const FormatEntry& format : kFormats) {
        DecoderFunc decoder = *format.decoder;
        if (decoder == nullptr || !(ext.empty() || stricmp(ext.c_str(), format.extension) == 0))
            continue;
        const std::string candidate = base + format.extension;
        if (!probe.MayExist(candidate))
            continue;
        image = decoder(candidate);
        if (image != nullptr)
            break;
    }

    if (!lookForAlpha)
        return image;

    size_t nameStart = sep == std::string::npos ? 0 : sep + 1;
    Image* alpha =
        FindImage(fileName.substr(0, nameStart) + "_" + fileName.substr(nameStart), false, composeColor, probe);
    if (alpha == nullptr)
        alpha = FindImage(base + "_", false, composeColor, probe);
    if (alpha == nullptr)
        return image;

    if (image != nullptr) {
        // The alpha image's blue channel becomes the colour image's alpha.
        if (alpha->mWidth == image->mWidth && alpha->mHeight == image->mHeight) {
            size_t count = size_t(image->mWidth) * size_t(image->mHeight);
            for (size_t i = 0; i < count; ++i)
                image->mBits[i] = (image->mBits[i] & 0x00FFFFFF) | ((alpha->mBits[i] & 0xFF) << 24);
        }
        delete alpha;
        return image;
    }

    // An alpha image alone: its blue channel as alpha over the compose colour.
    size_t count = size_t(alpha->mWidth) * size_t(alpha->mHeight);
    for (size_t i = 0; i < count; ++i)
        alpha->mBits[i] = ((alpha->mBits[i] & 0xFF) << 24) | composeColor;
    return alpha;
}

} // namespace

Image* ReadImage(const std::string& fileName, bool lookForAlpha, uint32_t composeColor)
{
    ClearLastError();
    FolderProbe probe(fileName);
    return FindImage(fileName, lookForAlpha, composeColor, probe);
}

Image* GetImage(const std::string& fileName, bool lookForAlphaImage)
{
    const bool lookForAlpha = gAutoLoadAlpha && lookForAlphaImage;
    if (ReadAheadSource* source = tReadAhead) {
        Image* image = nullptr;
        std::string error;
        if (source->TakeImage(fileName, lookForAlpha, gAlphaComposeColor, &image, &error)) {
            tLastError = error;
            return image;
        }
    }
    return ReadImage(fileName, lookForAlpha, gAlphaComposeColor);
}

ReadAheadSource* SetThreadReadAhead(ReadAheadSource* source)
{
    ReadAheadSource* old = tReadAhead;
    tReadAhead = source;
    return old;
}

} // namespace ImageLib
} // namespace Plix
