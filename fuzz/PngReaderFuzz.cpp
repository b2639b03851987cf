// The PNG reader on arbitrary bytes.
#include "ImageReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzImageReader(data, size, Plix::ImageLib::ReadPNGImage);
}
