// TGA reader: uncompressed 32-bit true-colour images with a top-left origin
// and 8 alpha bits (descriptor 0x28), the only kind this framework writes.
#include "framework/foundation/Common.h"
#include "framework/graphics/ImageLib.h"

namespace Plix {
namespace ImageLib {

namespace {

constexpr int kTGAHeaderSize = 18;
constexpr int kTGATrueColor = 2;

uint32_t Read16(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8);
}

} // namespace

Image* ReadTGAImage(FILE* fp, const std::string& name)
{
    uint8_t header[kTGAHeaderSize];
    if (fread(header, 1, kTGAHeaderSize, fp) != size_t(kTGAHeaderSize)) {
        SetLastError(name, "Not a TGA file: header too short");
        return nullptr;
    }
    uint32_t idLength = header[0];
    uint32_t colorMapType = header[1];
    uint32_t imageType = header[2];
    uint32_t colorMapLength = Read16(header + 5);
    uint32_t colorMapEntryBits = header[7];
    int width = int(Read16(header + 12));
    int height = int(Read16(header + 14));
    uint32_t bitsPerPixel = header[16];
    uint32_t descriptor = header[17];

    // Run-length and colour-mapped images would be read as raw pixels here:
    // only the uncompressed true-colour type is accepted.
    if (imageType != kTGATrueColor || colorMapType > 1 || bitsPerPixel != 32 || descriptor != 0x28) {
        SetLastError(name, StrFormat("Unsupported TGA image (type %u, %u bits per pixel, descriptor 0x%02X): "
                                     "only uncompressed 32-bit images with descriptor 0x28 are read",
                                     imageType, bitsPerPixel, descriptor));
        return nullptr;
    }

    // The image id and an unused colour map lie between the header and the pixels.
    long skip = long(idLength);
    if (colorMapType == 1)
        skip += long(colorMapLength) * long((colorMapEntryBits + 7) / 8);
    if (skip > 0 && fseek(fp, skip, SEEK_CUR) != 0) {
        SetLastError(name, "Unexpected end of file");
        return nullptr;
    }

    // Every pixel takes 4 bytes: the file must hold them all before anything is allocated.
    int64_t left = BytesLeft(fp);
    if (!CheckImageSize(name, width, height, left < 0 ? -1 : left / 4, 1))
        return nullptr;
    Image* image = AllocImage(width, height, false);
    if (image == nullptr) {
        SetLastError(name, "Out of memory");
        return nullptr;
    }
    size_t count = size_t(width) * size_t(height);
    if (fread(image->mBits, 4, count, fp) != count) {
        SetLastError(name, "Unexpected end of file");
        delete image;
        return nullptr;
    }
    // The file holds BGRA bytes: 0xAARRGGBB read as a little-endian word.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    for (size_t i = 0; i < count; ++i)
        image->mBits[i] = __builtin_bswap32(image->mBits[i]);
#endif
    return image;
}

Image* GetTGAImage(const std::string& fileName)
{
    return ReadImageFile(fileName, ReadTGAImage);
}

} // namespace ImageLib
} // namespace Plix
