// Image writers: PNG (8 bits per channel with alpha), JPEG (RGB, quality 80)
// and TGA (uncompressed 32-bit, top-left origin). Each answers false when the
// file cannot be opened or not every byte could be written.
#include "framework/foundation/Common.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/JpegReader.h"
#include "framework/graphics/PngReader.h"

namespace Plix {
namespace ImageLib {

namespace {

bool HasPixels(Image* image)
{
    return image != nullptr && image->mBits != nullptr && image->mWidth > 0 && image->mHeight > 0;
}

// Opens the file for writing, or records why not.
FILE* OpenForWriting(const std::string& fileName, Image* image)
{
    if (!HasPixels(image)) {
        SetLastError(fileName, "No image to write");
        return nullptr;
    }
    FILE* fp = fopen(fileName.c_str(), "wb");
    if (fp == nullptr)
        SetLastError(fileName, "Cannot open the file for writing");
    return fp;
}

// Closes the file; a write that failed (or a failing close, which flushes)
// is reported.
bool CloseWritten(FILE* fp, const std::string& fileName, bool ok, const char* error)
{
    if (fclose(fp) != 0 && ok) {
        ok = false;
        error = "Write Error";
    }
    if (!ok)
        SetLastError(fileName, error[0] != 0 ? error : "Write Error");
    return ok;
}

struct PngWriteState {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    Image* image = nullptr;
    PngErrorText error;
};

// libpng leaves through a long jump on an error, so this function holds no
// object with a destructor.
bool WritePngRows(PngWriteState* state)
{
    if (setjmp(png_jmpbuf(state->png)))
        return false;
    Image* image = state->image;
    png_init_io(state->png, state->file);
    png_set_IHDR(state->png, state->info, png_uint_32(image->mWidth), png_uint_32(image->mHeight), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(state->png, state->info);
    // The pixels are 0xAARRGGBB words: BGRA bytes on a little-endian host,
    // ARGB on a big-endian one.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    png_set_swap_alpha(state->png);
#else
    png_set_bgr(state->png);
#endif
    for (int y = 0; y < image->mHeight; ++y)
        png_write_row(state->png, reinterpret_cast<png_const_bytep>(image->mBits + size_t(y) * size_t(image->mWidth)));
    png_write_end(state->png, state->info);
    return true;
}

struct JpegWriteState {
    jpeg_compress_struct cinfo;
    JpegErrorManager err;
    FILE* file;
    Image* image;
    bool created;
};

// libjpeg leaves through a long jump on an error, so this function holds no
// object with a destructor.
bool WriteJpegRows(JpegWriteState* state)
{
    j_compress_ptr cinfo = &state->cinfo;
    cinfo->err = InitJpegErrors(&state->err);
    if (setjmp(state->err.jump))
        return false;
    jpeg_create_compress(cinfo);
    state->created = true;
    jpeg_stdio_dest(cinfo, state->file);

    Image* image = state->image;
    cinfo->image_width = JDIMENSION(image->mWidth);
    cinfo->image_height = JDIMENSION(image->mHeight);
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, 80, TRUE);
    jpeg_start_compress(cinfo, TRUE);

    JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                 JDIMENSION(image->mWidth) * 3, 1);
    while (cinfo->next_scanline < cinfo->image_height) {
        const uint32_t* in = image->mBits + size_t(cinfo->next_scanline) * size_t(image->mWidth);
        JSAMPLE* out = row[0];
        for (int x = 0; x < image->mWidth; ++x) {
            out[0] = JSAMPLE((in[x] >> 16) & 0xFF);
            out[1] = JSAMPLE((in[x] >> 8) & 0xFF);
            out[2] = JSAMPLE(in[x] & 0xFF);
            out += 3;
        }
        jpeg_write_scanlines(cinfo, row, 1);
    }
    jpeg_finish_compress(cinfo);
    return true;
}

} // namespace

bool WritePNGImage(const std::string& fileName, Image* image)
{
    FILE* fp = OpenForWriting(fileName, image);
    if (fp == nullptr)
        return false;
    PngWriteState state;
    state.file = fp;
    state.image = image;
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state.error, PngError, PngWarning);
    if (state.png != nullptr)
        state.info = png_create_info_struct(state.png);
    bool ok = state.png != nullptr && state.info != nullptr && WritePngRows(&state);
    if (state.png != nullptr)
        png_destroy_write_struct(&state.png, state.info != nullptr ? &state.info : nullptr);
    return CloseWritten(fp, fileName, ok, state.error.text);
}

bool WriteJPEGImage(const std::string& fileName, Image* image)
{
    FILE* fp = OpenForWriting(fileName, image);
    if (fp == nullptr)
        return false;
    JpegWriteState* state = new JpegWriteState();
    state->file = fp;
    state->image = image;
    bool ok = WriteJpegRows(state);
    if (state->created)
        jpeg_destroy_compress(&state->cinfo);
    std::string error = state->err.message;
    delete state;
    return CloseWritten(fp, fileName, ok, error.c_str());
}

bool WriteTGAImage(const std::string& fileName, Image* image)
{
    // The header stores width and height in 16 bits.
    if (HasPixels(image) && (image->mWidth > 0xFFFF || image->mHeight > 0xFFFF)) {
        SetLastError(fileName, "Image too large for a TGA file");
        return false;
    }
    FILE* fp = OpenForWriting(fileName, image);
    if (fp == nullptr)
        return false;
    uint8_t header[18] = {};
    header[2] = 2; // uncompressed true colour
    header[12] = uint8_t(image->mWidth & 0xFF);
    header[13] = uint8_t(image->mWidth >> 8);
    header[14] = uint8_t(image->mHeight & 0xFF);
    header[15] = uint8_t(image->mHeight >> 8);
    header[16] = 32;
    header[17] = 0x28; // top-left origin, 8 alpha bits
    bool ok = fwrite(header, 1, sizeof(header), fp) == sizeof(header);

    // Pixels as stored: BGRA bytes, 0xAARRGGBB as a little-endian word.
    size_t count = size_t(image->mWidth) * size_t(image->mHeight);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    for (size_t i = 0; ok && i < count; ++i) {
        uint32_t le = __builtin_bswap32(image->mBits[i]);
        ok = fwrite(&le, 4, 1, fp) == 1;
    }
#else
    ok = ok && fwrite(image->mBits, 4, count, fp) == count;
#endif
    return CloseWritten(fp, fileName, ok, "Write Error");
}

} // namespace ImageLib
} // namespace Plix
