// libpng glue shared by the PNG reader and the PNG writer.
#pragma once

#include <png.h>

namespace Plix {
namespace ImageLib {

// The error pointer handed to libpng: PngError stores the message here.
struct PngErrorText {
    char text[256] = {};
};

// libpng's error callback: keeps the message and long-jumps back to the
// caller's setjmp (png_jmpbuf). The error pointer must be a PngErrorText.
void PngError(png_structp png, png_const_charp message);
// libpng's warning callback: warnings (odd ancillary chunks and the like) are ignored.
void PngWarning(png_structp png, png_const_charp message);

} // namespace ImageLib
} // namespace Plix
