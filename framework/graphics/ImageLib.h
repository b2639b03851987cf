// Image files: readers for TGA, JPEG, PNG and GIF that return plain 32-bit
// pixel arrays, the extension search with separate alpha images, and writers
// for PNG, JPEG and TGA.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace Plix {
namespace ImageLib {

// A decoded image: mWidth x mHeight pixels 0xAARRGGBB (straight alpha, host
// order), rows from the top. The pixel array is owned and freed with the image
// (delete[]). With mSpareWord it holds one word beyond the pixels, so that a
// software image can take the array over as it is (see ReleaseBits).
class Image {
public:
    int mWidth = 0;
    int mHeight = 0;
    uint32_t* mBits = nullptr;
    bool mSpareWord = false;

    Image() = default;
    virtual ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    uint32_t* GetBits() const { return mBits; }
    // Gives up the pixel array to the caller (who frees it with delete[]).
    uint32_t* ReleaseBits()
    {
        uint32_t* bits = mBits;
        mBits = nullptr;
        return bits;
    }
};

// ---- Settings ----
// Allows GetImage to look for a separate alpha image (default true).
extern bool gAutoLoadAlpha;
// Colour given to an image made from an alpha file alone (default 0xFFFFFF).
extern uint32_t gAlphaComposeColor;

// ---- Decoder switches ----
// One reader per format; null means the format is off. EnableAllDecoders
// (called by the application at start) sets all five.
typedef Image* (*DecoderFunc)(const std::string& fileName);
extern DecoderFunc gTGADecoder;
extern DecoderFunc gJPEGDecoder;
extern DecoderFunc gPNGDecoder;
extern DecoderFunc gGIFDecoder;
extern DecoderFunc gJPEG2000Decoder;

void EnableAllDecoders();
void EnableJPGDecoder();
void EnableJPGSmallDecoder(); // the reduced JPEG reader, which reads nothing
void EnableGIFDecoder();
void EnablePNGDecoder();
void EnableJP2Decoder();
void EnableTGADecoder();

void InitJPEG2000();
void CloseJPEG2000();

// Finds the file by extension (".tga", ".jpg", ".png", ".gif", ".j2k", ".jp2";
// all of them when the name has no extension) and merges a separate alpha
// image ("_" before the file name, or "_" after the base) into it when
// gAutoLoadAlpha and lookForAlphaImage are set. Returns a new image or null.
// On a thread with a read-ahead source, an image that source has read (or
// failed to read, with its error text) is taken from it instead.
Image* GetImage(const std::string& fileName, bool lookForAlphaImage = true);
// GetImage's own reading, from the file, with the flags given in full: the
// alpha image is looked for when lookForAlpha is set, and an alpha image
// alone is composed over composeColor.
Image* ReadImage(const std::string& fileName, bool lookForAlpha, uint32_t composeColor);

// Images read ahead of their use (on other threads) for GetImage.
class ReadAheadSource {
public:
    virtual ~ReadAheadSource() = default;
    // True when the source holds (or is reading) the image GetImage would
    // read with these flags: *image gets it (null when it could not be read)
    // and *error the error text of the read. False leaves GetImage to read.
    virtual bool TakeImage(const std::string& fileName, bool lookForAlpha, uint32_t composeColor, Image** image,
                           std::string* error) = 0;
};
// Makes GetImage on the calling thread take from `source` (null: from
// nobody); returns the source it had before.
ReadAheadSource* SetThreadReadAhead(ReadAheadSource* source);

// ---- Readers: a new image, or null for a missing, damaged or unsupported file ----
Image* GetPNGImage(const std::string& fileName);
Image* GetJPEGImage(const std::string& fileName);
Image* GetGIFImage(const std::string& fileName);
Image* GetTGAImage(const std::string& fileName);
Image* GetJPEG2000Image(const std::string& fileName);  // always null
Image* GetJPEGSmallImage(const std::string& fileName); // always null

// The same readers over a file already open for reading from its current
// position; the file stays open. `name` only labels error messages.
Image* ReadPNGImage(FILE* fp, const std::string& name);
Image* ReadJPEGImage(FILE* fp, const std::string& name);
Image* ReadGIFImage(FILE* fp, const std::string& name);
Image* ReadTGAImage(FILE* fp, const std::string& name);

// ---- Writers: true when the whole file was written ----
bool WritePNGImage(const std::string& fileName, Image* image);
bool WriteJPEGImage(const std::string& fileName, Image* image);
bool WriteTGAImage(const std::string& fileName, Image* image);
bool WriteBMPImage(const std::string& fileName, Image* image); // writes nothing, false

// ---- Errors ----
// Text of the last failure of a reader or writer on this thread (a damaged,
// truncated or unsupported file), "file: reason". GetImage clears it when it
// starts. A missing file is not an error of its own: the extension search
// expects it.
std::string GetLastError();
void ClearLastError();

// ---- Shared by the readers ----
// Largest image side and pixel count any reader accepts: protects against
// headers that ask for gigabytes.
constexpr uint32_t kMaxImageSide = 32768;
constexpr uint64_t kMaxImagePixels = uint64_t(1) << 26;

// Records (and writes to standard error) why `name` could not be read or written.
void SetLastError(const std::string& name, const std::string& text);
// Bytes left in the file from its current position, or -1 when unknown.
int64_t BytesLeft(FILE* fp);
// Checks a decoded size before anything is allocated: both sides positive
// and at most kMaxImageSide, the pixel count at most kMaxImagePixels and, when
// `bytesLeft` is known, at most `maxPixelsPerByte` times the bytes left (the
// most any file of the format can pack into one byte). Records an error and
// answers false when the size is refused.
bool CheckImageSize(const std::string& name, int64_t width, int64_t height, int64_t bytesLeft,
                    uint64_t maxPixelsPerByte);
// A new image of the checked size with its pixel array allocated (not
// cleared unless `clear`), or null when memory runs out.
Image* AllocImage(int width, int height, bool clear);
// Opens the file, reads it with `reader` and closes it; null when the file
// cannot be opened.
Image* ReadImageFile(const std::string& fileName, Image* (*reader)(FILE*, const std::string&));

} // namespace ImageLib

// The start-up and shutdown calls of the application object under their
// flat names.
inline void ImageLib_InitJPEG2000()
{
    ImageLib::InitJPEG2000();
}
inline void ImageLib_CloseJPEG2000()
{
    ImageLib::CloseJPEG2000();
}
inline void ImageLib_EnableAllDecoders()
{
    ImageLib::EnableAllDecoders();
}

} // namespace Plix
