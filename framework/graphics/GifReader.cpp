// GIF reader (GIF87a and GIF89a): the first image of the file, with its own
// LZW decompressor, the transparent index of a graphic control extension and
// interlaced row order.
#include "framework/foundation/Common.h"
#include "framework/graphics/ImageLib.h"

#include <algorithm>
#include <cstring>

namespace Plix {
namespace ImageLib {

namespace {

constexpr int kMaxCodes = 4096;          // 12-bit codes
constexpr int kMaxStack = kMaxCodes + 1; // longest string plus the repeated first byte
// Each code takes at least 3 bits and yields at most kMaxStack pixels.
constexpr uint64_t kMaxPixelsPerByte = 3 * kMaxStack;

// Reads the LZW codes out of the data sub-blocks (a length byte and that
// many bytes each, ended by a zero length), least significant bit first.
class CodeReader {
public:
    explicit CodeReader(FILE* fp) : mFile(fp) {}

    // The next code of `width` bits, or -1 when the data has ended.
    int Next(int width)
    {
        while (mBitCount < width) {
            if (mBlockPos == mBlockLen && !NextBlock())
                return -1;
            mBits |= uint32_t(mBlock[mBlockPos++]) << mBitCount;
            mBitCount += 8;
        }
        int code = int(mBits & ((1u << width) - 1));
        mBits >>= width;
        mBitCount -= width;
        return code;
    }

    // The file ended inside the image data.
    bool HitEndOfFile() const { return mEndOfFile; }

private:
    bool NextBlock()
    {
        if (mEnded)
            return false;
        int len = getc(mFile);
        if (len == EOF || (len > 0 && fread(mBlock, 1, size_t(len), mFile) != size_t(len))) {
            mEndOfFile = true;
            mEnded = true;
            return false;
        }
        if (len == 0) {
            mEnded = true;
            return false;
        }
        mBlockLen = len;
        mBlockPos = 0;
        return true;
    }

    FILE* mFile;
    uint8_t mBlock[255] = {};
    int mBlockLen = 0;
    int mBlockPos = 0;
    uint32_t mBits = 0;
    int mBitCount = 0;
    bool mEnded = false;
    bool mEndOfFile = false;
};

// Places decoded pixels row by row, in the four interlace passes when asked.
class PixelSink {
public:
    PixelSink(Image* image, const uint32_t* palette, int transparent, bool interlaced)
        : mImage(image), mPalette(palette), mTransparent(transparent), mInterlaced(interlaced)
    {
        mRow = mImage->mBits;
    }

    bool Full() const { return mRow == nullptr; }

    void Put(uint32_t index)
    {
        if (mRow == nullptr)
            return;
        mRow[mX] = int(index) == mTransparent ? 0 : mPalette[index];
        if (++mX == mImage->mWidth) {
            mX = 0;
            NextRow();
        }
    }

private:
    void NextRow()
    {
        static const int kPassStart[4] = {0, 4, 2, 1};
        static const int kPassStep[4] = {8, 8, 4, 2};
        if (!mInterlaced) {
            ++mY;
        } else {
            mY += kPassStep[mPass];
            while (mY >= mImage->mHeight && ++mPass < 4)
                mY = kPassStart[mPass];
        }
        mRow = mY < mImage->mHeight && mPass < 4 ? mImage->mBits + size_t(mY) * size_t(mImage->mWidth) : nullptr;
    }

    Image* mImage;
    const uint32_t* mPalette;
    int mTransparent;
    bool mInterlaced;
    uint32_t* mRow = nullptr;
    int mX = 0;
    int mY = 0;
    int mPass = 0;
};

// LZW decompression of the image data into the sink; stops at the end code,
// at the end of the data, at a code that cannot occur, or once every pixel is set.
void DecodeLZW(CodeReader& reader, int codeSize, PixelSink& sink)
{
    uint16_t prefix[kMaxCodes];
    uint8_t suffix[kMaxCodes];
    uint8_t stack[kMaxStack];

    const int clearCode = 1 << codeSize;
    const int endCode = clearCode + 1;
    for (int i = 0; i < clearCode; ++i) {
        prefix[i] = 0;
        suffix[i] = uint8_t(i);
    }
    int width = codeSize + 1;
    int nextFree = clearCode + 2;
    int oldCode = -1;
    int firstByte = 0;

    while (!sink.Full()) {
        int code = reader.Next(width);
        if (code < 0 || code == endCode)
            return;
        if (code == clearCode) {
            width = codeSize + 1;
            nextFree = clearCode + 2;
            oldCode = -1;
            continue;
        }
        if (oldCode < 0) {
            // The first code after a clear must be a plain pixel value.
            if (code >= clearCode)
                return;
            sink.Put(uint32_t(code));
            oldCode = code;
            firstByte = code;
            continue;
        }
        // A code beyond the next free one (or the next free one while the
        // table is full) cannot occur in a sound stream.
        if (code > nextFree || (code == nextFree && nextFree >= kMaxCodes))
            return;

        int inCode = code;
        int sp = 0;
        if (code == nextFree) {
            stack[sp++] = uint8_t(firstByte);
            code = oldCode;
        }
        // Every entry's prefix is an older code, so the walk ends at a pixel value.
        while (code > endCode) {
            stack[sp++] = suffix[code];
            code = prefix[code];
        }
        firstByte = code;
        stack[sp++] = uint8_t(firstByte);

        // With the table full, codes go on without new entries until a clear code.
        if (nextFree < kMaxCodes) {
            prefix[nextFree] = uint16_t(oldCode);
            suffix[nextFree] = uint8_t(firstByte);
            ++nextFree;
            if (nextFree == (1 << width) && nextFree < kMaxCodes)
                ++width;
        }
        oldCode = inCode;

        while (sp > 0)
            sink.Put(stack[--sp]);
    }
}

// Reads `entries` RGB triples into the palette as opaque colours.
bool ReadColorTable(FILE* fp, int entries, uint32_t* palette)
{
    uint8_t rgb[256 * 3];
    if (fread(rgb, 3, size_t(entries), fp) != size_t(entries))
        return false;
    for (int i = 0; i < entries; ++i)
        palette[i] = 0xFF000000u | (uint32_t(rgb[i * 3]) << 16) | (uint32_t(rgb[i * 3 + 1]) << 8) | rgb[i * 3 + 2];
    return true;
}

uint32_t Read16(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8);
}

} // namespace

Image* ReadGIFImage(FILE* fp, const std::string& name)
{
    uint8_t header[13];
    if (fread(header, 1, 6, fp) != 6 || (memcmp(header, "GIF87", 5) != 0 && memcmp(header, "GIF89", 5) != 0)) {
        SetLastError(name, "Not a GIF file");
        return nullptr;
    }
    // Logical screen: width and height (unused), flags, background, aspect.
    if (fread(header + 6, 1, 7, fp) != 7) {
        SetLastError(name, "Unexpected end of file");
        return nullptr;
    }
    // Indexes beyond a short colour table find transparent black.
    uint32_t palette[256] = {};
    uint32_t screenFlags = header[10];
    if ((screenFlags & 0x80) != 0 && !ReadColorTable(fp, 2 << (screenFlags & 7), palette)) {
        SetLastError(name, "Unexpected end of file");
        return nullptr;
    }

    int transparent = -1;
    for (;;) {
        int c = getc(fp);
        if (c == EOF) {
            SetLastError(name, "Unexpected end of file");
            return nullptr;
        }
        if (c == ';') {
            SetLastError(name, "No image in file");
            return nullptr;
        }
        if (c == ',')
            break;
        if (c != '!')
            continue; // stray byte between blocks
        int label = getc(fp);
        bool firstBlock = true;
        for (;;) {
            uint8_t block[255];
            int len = label == EOF ? EOF : getc(fp);
            if (len == EOF || fread(block, 1, size_t(len), fp) != size_t(len)) {
                SetLastError(name, "Unexpected end of file");
                return nullptr;
            }
            if (len == 0)
                break;
            // Graphic control: flags, delay (2 bytes), transparent index.
            if (label == 0xF9 && firstBlock && len >= 4 && (block[0] & 1) != 0)
                transparent = block[3];
            firstBlock = false;
        }
    }

    // Image descriptor: left, top, width, height, flags.
    uint8_t desc[9];
    if (fread(desc, 1, 9, fp) != 9) {
        SetLastError(name, "Unexpected end of file");
        return nullptr;
    }
    int width = int(Read16(desc + 4));
    int height = int(Read16(desc + 6));
    uint32_t flags = desc[8];
    if ((flags & 0x80) != 0) {
        std::fill(palette, palette + 256, 0u);
        if (!ReadColorTable(fp, 2 << (flags & 7), palette)) {
            SetLastError(name, "Unexpected end of file");
            return nullptr;
        }
    }
    bool interlaced = (flags & 0x40) != 0;

    int codeSize = getc(fp);
    if (codeSize == EOF) {
        SetLastError(name, "Unexpected end of file");
        return nullptr;
    }
    // Pixel values are bytes, so a larger code size has no colours to name
    // (and from 12 on the clear code would lie outside the tables). Below 2
    // the first free code already needs a wider code than the start width.
    if (codeSize < 2 || codeSize > 8) {
        SetLastError(name, StrFormat("Bad LZW code size %d", codeSize));
        return nullptr;
    }
    if (!CheckImageSize(name, width, height, BytesLeft(fp), kMaxPixelsPerByte))
        return nullptr;
    Image* image = AllocImage(width, height, true);
    if (image == nullptr) {
        SetLastError(name, "Out of memory");
        return nullptr;
    }

    CodeReader reader(fp);
    PixelSink sink(image, palette, transparent, interlaced);
    DecodeLZW(reader, codeSize, sink);
    if (!sink.Full() && reader.HitEndOfFile()) {
        SetLastError(name, "Unexpected end of file in the image data");
        delete image;
        return nullptr;
    }
    return image;
}

Image* GetGIFImage(const std::string& fileName)
{
    return ReadImageFile(fileName, ReadGIFImage);
}

} // namespace ImageLib
} // namespace Plix
