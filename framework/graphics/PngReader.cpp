// PNG reader over libpng: every colour type and bit depth is turned into
// 8-bit BGRA rows, which are 0xAARRGGBB words on a little-endian host.
#include "framework/foundation/Common.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/PngReader.h"

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace Plix {
namespace ImageLib {

namespace {

// Deflate packs at most 1032 bytes into one, and a pixel takes at least one bit.
constexpr uint64_t kMaxPixelsPerByte = 1032 * 8;

// What one chunk may make libpng allocate, tied to the file's size: a chunk's
// data is never larger than the file, and compressed text or a colour
// profile inflates by a bounded factor. A declared length beyond this is a
// damaged file and fails before anything is allocated for it.
constexpr uint64_t kChunkInflation = 16;
constexpr uint64_t kMinChunkLimit = 1 << 20;
constexpr uint64_t kMaxChunkLimit = 64 << 20;

png_alloc_size_t ChunkLimit(int64_t bytesLeft)
{
    if (bytesLeft < 0)
        return kMaxChunkLimit; // the size is unknown
    uint64_t limit = kMinChunkLimit + uint64_t(bytesLeft) * kChunkInflation;
    return png_alloc_size_t(limit < kMaxChunkLimit ? limit : kMaxChunkLimit);
}

// Everything the long-jumping part of the reader touches lives here, outside
// the functions that call setjmp, so that it keeps its values after a jump.
struct PngReadState {
    FILE* file = nullptr;
    // The file's bytes read at once ahead of the decoder (memoryPos of
    // memorySize used); the file itself is read only after them.
    const unsigned char* memory = nullptr;
    size_t memorySize = 0;
    size_t memoryPos = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int passes = 1;
    size_t rowBytes = 0;
    int channels = 0;
    // The most libpng may allocate for one chunk (its data, or the
    // decompressed text or profile).
    png_alloc_size_t chunkLimit = 0;
    // Set when libpng asked for more than chunkLimit in one piece.
    bool allocationRefused = false;
    Image* image = nullptr;
    PngErrorText error;
};

// libpng's allocations: none may exceed the chunk limit. The chunk limit
// alone does not reach every chunk handler (a plain text chunk allocates
// its declared length), so the allocator holds it too.
png_voidp PngMalloc(png_structp png, png_alloc_size_t size)
{
    PngReadState* state = static_cast<PngReadState*>(png_get_mem_ptr(png));
    if (state != nullptr && size > state->chunkLimit) {
        state->allocationRefused = true;
        return nullptr;
    }
    return malloc(size);
}

void PngFree(png_structp, png_voidp p)
{
    free(p);
}

void PngReadData(png_structp png, png_bytep data, size_t length)
{
    PngReadState* state = static_cast<PngReadState*>(png_get_io_ptr(png));
    // The bytes read ahead first, then the file from where that read stopped.
    size_t ahead = state->memorySize - state->memoryPos;
    if (ahead > length)
        ahead = length;
    if (ahead > 0) {
        std::memcpy(data, state->memory + state->memoryPos, ahead);
        state->memoryPos += ahead;
    }
    if (ahead < length && fread(data + ahead, 1, length - ahead, state->file) != length - ahead)
        png_error(png, "Read Error");
}

// Files up to this size are read in one go: one read of the system instead
// of one per chunk.
constexpr int64_t kWholeFileLimit = 16 << 20;

// Reads the header and sets up the conversion to 8-bit BGRA with alpha 255
// where the file has none. libpng leaves through a long jump on an error, so
// this function holds no object with a destructor.
bool ReadPngHeader(PngReadState* state)
{
    if (setjmp(png_jmpbuf(state->png)))
        return false;
    png_set_read_fn(state->png, state, PngReadData);
    png_set_user_limits(state->png, kMaxImageSide, kMaxImageSide);
    png_set_chunk_malloc_max(state->png, state->chunkLimit);
    png_read_info(state->png, state->info);

    int bitDepth = 0;
    int colorType = 0;
    int interlace = 0;
    png_get_IHDR(state->png, state->info, &state->width, &state->height, &bitDepth, &colorType, &interlace, nullptr,
                 nullptr);
    png_set_expand(state->png);
    png_set_palette_to_rgb(state->png);
    png_set_gray_to_rgb(state->png);
    // 16-bit channels would need twice the row the image has.
    png_set_strip_16(state->png);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    png_set_filler(state->png, 0xFF, PNG_FILLER_BEFORE);
    png_set_swap_alpha(state->png);
#else
    png_set_bgr(state->png);
    png_set_filler(state->png, 0xFF, PNG_FILLER_AFTER);
#endif
    state->passes = png_set_interlace_handling(state->png);
    png_read_update_info(state->png, state->info);
    state->rowBytes = png_get_rowbytes(state->png, state->info);
    state->channels = png_get_channels(state->png, state->info);
    return true;
}

// Reads every pass of every row into the image, then the end of the file.
bool ReadPngRows(PngReadState* state)
{
    if (setjmp(png_jmpbuf(state->png)))
        return false;
    for (int pass = 0; pass < state->passes; ++pass) {
        for (png_uint_32 y = 0; y < state->height; ++y) {
            png_bytep row = reinterpret_cast<png_bytep>(state->image->mBits + size_t(y) * state->width);
            png_read_row(state->png, row, nullptr);
        }
    }
    png_read_end(state->png, nullptr);
    return true;
}

} // namespace

void PngError(png_structp png, png_const_charp message)
{
    PngErrorText* error = static_cast<PngErrorText*>(png_get_error_ptr(png));
    snprintf(error->text, sizeof(error->text), "%s", message);
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

Image* ReadPNGImage(FILE* fp, const std::string& name)
{
    PngReadState state;
    state.file = fp;
    int64_t bytesLeft = BytesLeft(fp);
    std::unique_ptr<unsigned char[]> whole;
    if (bytesLeft > 0 && bytesLeft <= kWholeFileLimit) {
        whole.reset(new (std::nothrow) unsigned char[size_t(bytesLeft)]);
        // After a short read (a file that changed) the rest comes from the file.
        if (whole) {
            state.memory = whole.get();
            state.memorySize = fread(whole.get(), 1, size_t(bytesLeft), fp);
        }
    }
    state.chunkLimit = ChunkLimit(bytesLeft);
    state.png =
        png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &state.error, PngError, PngWarning, &state, PngMalloc, PngFree);
    if (state.png == nullptr) {
        SetLastError(name, "Cannot create the PNG reader");
        return nullptr;
    }
    state.info = png_create_info_struct(state.png);

    bool ok = state.info != nullptr && ReadPngHeader(&state);
    if (ok && (state.channels != 4 || state.rowBytes != size_t(state.width) * 4)) {
        snprintf(state.error.text, sizeof(state.error.text), "Unsupported PNG pixel layout");
        ok = false;
    }
    bool sizeRefused = false;
    if (ok && !CheckImageSize(name, state.width, state.height, bytesLeft, kMaxPixelsPerByte)) {
        sizeRefused = true;
        ok = false;
    }
    if (ok) {
        state.image = AllocImage(int(state.width), int(state.height), false);
        if (state.image == nullptr) {
            snprintf(state.error.text, sizeof(state.error.text), "Out of memory");
            ok = false;
        }
    }
    if (ok)
        ok = ReadPngRows(&state);

    png_destroy_read_struct(&state.png, state.info != nullptr ? &state.info : nullptr, nullptr);
    if (ok)
        return state.image;
    delete state.image;
    if (state.allocationRefused)
        SetLastError(name, "PNG chunk data is too large for the file");
    else if (!sizeRefused)
        SetLastError(name, state.error.text[0] != 0 ? state.error.text : "Cannot read the PNG file");
    return nullptr;
}

Image* GetPNGImage(const std::string& fileName)
{
    return ReadImageFile(fileName, ReadPNGImage);
}

} // namespace ImageLib
} // namespace Plix
