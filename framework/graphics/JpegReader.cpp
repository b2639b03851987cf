// JPEG reader over libjpeg (6b interface): a source manager of its own over
// the open file and an error exit that jumps back instead of ending the
// program. Grey and RGB images; alpha is 255.
#include "framework/graphics/JpegReader.h"

#include "framework/foundation/Common.h"
#include "framework/graphics/ImageLib.h"

#include <jerror.h>

namespace Plix {
namespace ImageLib {

namespace {

constexpr size_t kJpegBufferSize = 4096;
// A Huffman-coded scan spends at least one bit on each 8x8 block of each
// component: at most 512 pixels a byte; twice that is allowed. (Arithmetic
// coding can pack more; such files are refused when they would exceed it.)
constexpr uint64_t kMaxPixelsPerByte = 1024;

void JpegErrorExit(j_common_ptr cinfo)
{
    JpegErrorManager* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    longjmp(err->jump, 1);
}

// Source manager over the open file.
struct JpegSource {
    jpeg_source_mgr pub;
    FILE* file;
    bool startOfFile;
    JOCTET buffer[kJpegBufferSize];
};

void JpegInitSource(j_decompress_ptr cinfo)
{
    reinterpret_cast<JpegSource*>(cinfo->src)->startOfFile = true;
}

boolean JpegFillInputBuffer(j_decompress_ptr cinfo)
{
    JpegSource* src = reinterpret_cast<JpegSource*>(cinfo->src);
    size_t count = fread(src->buffer, 1, kJpegBufferSize, src->file);
    if (count == 0) {
        // An empty file is an error; a file that ends early is finished with
        // a warning and a fake end-of-image marker.
        if (src->startOfFile)
            ERREXIT(cinfo, JERR_INPUT_EMPTY);
        WARNMS(cinfo, JWRN_JPEG_EOF);
        src->buffer[0] = 0xFF;
        src->buffer[1] = JPEG_EOI;
        count = 2;
    }
    src->pub.next_input_byte = src->buffer;
    src->pub.bytes_in_buffer = count;
    src->startOfFile = false;
    return TRUE;
}

void JpegSkipInputData(j_decompress_ptr cinfo, long count)
{
    if (count <= 0)
        return;
    jpeg_source_mgr* src = cinfo->src;
    while (size_t(count) > src->bytes_in_buffer) {
        count -= long(src->bytes_in_buffer);
        JpegFillInputBuffer(cinfo);
    }
    src->next_input_byte += count;
    src->bytes_in_buffer -= size_t(count);
}

void JpegTermSource(j_decompress_ptr) {}

// Everything the long-jumping part of the reader touches lives here, outside
// the functions that call setjmp, so that it keeps its values after a jump.
struct JpegReadState {
    jpeg_decompress_struct cinfo;
    JpegErrorManager err;
    JpegSource src;
    bool created;
    Image* image;
};

// Reads the header and asks for grey or RGB output. libjpeg leaves through a
// long jump on an error, so this function holds no object with a destructor.
bool ReadJpegHeader(JpegReadState* state)
{
    j_decompress_ptr cinfo = &state->cinfo;
    cinfo->err = InitJpegErrors(&state->err);
    if (setjmp(state->err.jump))
        return false;
    jpeg_create_decompress(cinfo);
    state->created = true;

    cinfo->src = &state->src.pub;
    state->src.pub.init_source = JpegInitSource;
    state->src.pub.fill_input_buffer = JpegFillInputBuffer;
    state->src.pub.skip_input_data = JpegSkipInputData;
    state->src.pub.resync_to_restart = jpeg_resync_to_restart;
    state->src.pub.term_source = JpegTermSource;
    state->src.pub.bytes_in_buffer = 0;
    state->src.pub.next_input_byte = nullptr;

    jpeg_read_header(cinfo, TRUE);
    if (cinfo->num_components == 1) {
        cinfo->out_color_space = JCS_GRAYSCALE;
    } else if (cinfo->num_components == 3) {
        cinfo->out_color_space = JCS_RGB;
    } else {
        snprintf(state->err.message, sizeof(state->err.message), "Unsupported JPEG image with %d colour components",
                 cinfo->num_components);
        return false;
    }
    return true;
}

// Decodes every scanline into the image: one component gives grey pixels,
// three give RGB; alpha is 255.
bool ReadJpegRows(JpegReadState* state)
{
    j_decompress_ptr cinfo = &state->cinfo;
    if (setjmp(state->err.jump))
        return false;
    jpeg_start_decompress(cinfo);
    Image* image = state->image;
    int components = cinfo->output_components;
    if ((components != 1 && components != 3) || cinfo->output_width != JDIMENSION(image->mWidth) ||
        cinfo->output_height != JDIMENSION(image->mHeight)) {
        snprintf(state->err.message, sizeof(state->err.message), "Unexpected JPEG output layout");
        return false;
    }
    JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                 cinfo->output_width * JDIMENSION(components), 1);
    while (cinfo->output_scanline < cinfo->output_height) {
        uint32_t* out = image->mBits + size_t(cinfo->output_scanline) * size_t(image->mWidth);
        if (jpeg_read_scanlines(cinfo, row, 1) != 1) {
            snprintf(state->err.message, sizeof(state->err.message), "JPEG scanline not read");
            return false;
        }
        const JSAMPLE* in = row[0];
        for (int x = 0; x < image->mWidth; ++x) {
            uint32_t r = in[0];
            uint32_t g = components == 3 ? in[1] : r;
            uint32_t b = components == 3 ? in[2] : r;
            out[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
            in += components;
        }
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

} // namespace

jpeg_error_mgr* InitJpegErrors(JpegErrorManager* err)
{
    jpeg_error_mgr* pub = jpeg_std_error(&err->pub);
    pub->error_exit = JpegErrorExit;
    err->message[0] = 0;
    return pub;
}

Image* ReadJPEGImage(FILE* fp, const std::string& name)
{
    // The state is large (libjpeg's structures and the 4096-byte buffer):
    // keep it off the stack.
    JpegReadState* state = new JpegReadState();
    state->src.file = fp;
    int64_t bytesLeft = BytesLeft(fp);

    bool ok = ReadJpegHeader(state);
    bool sizeRefused = false;
    if (ok &&
        !CheckImageSize(name, state->cinfo.image_width, state->cinfo.image_height, bytesLeft, kMaxPixelsPerByte)) {
        sizeRefused = true;
        ok = false;
    }
    if (ok) {
        state->image = AllocImage(int(state->cinfo.image_width), int(state->cinfo.image_height), false);
        if (state->image == nullptr) {
            snprintf(state->err.message, sizeof(state->err.message), "Out of memory");
            ok = false;
        }
    }
    if (ok)
        ok = ReadJpegRows(state);

    if (state->created)
        jpeg_destroy_decompress(&state->cinfo);
    Image* image = state->image;
    if (!ok) {
        delete image;
        image = nullptr;
        if (!sizeRefused)
            SetLastError(name, state->err.message[0] != 0 ? state->err.message : "Cannot read the JPEG file");
    }
    delete state;
    return image;
}

Image* GetJPEGImage(const std::string& fileName)
{
    return ReadImageFile(fileName, ReadJPEGImage);
}

} // namespace ImageLib
} // namespace Plix
