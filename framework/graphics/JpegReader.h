// libjpeg glue shared by the JPEG reader and the JPEG writer.
#pragma once

#include <cstdio> // jpeglib.h needs FILE and size_t first

#include <jpeglib.h>

#include <csetjmp>

namespace Plix {
namespace ImageLib {

// libjpeg's standard error manager with an error exit that keeps the message
// and long-jumps to `jump` instead of ending the program.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Sets up `err` (jpeg_std_error plus the error exit above) and returns the
// pointer to store in the compressor's or decompressor's `err` field.
jpeg_error_mgr* InitJpegErrors(JpegErrorManager* err);

} // namespace ImageLib
} // namespace Plix
