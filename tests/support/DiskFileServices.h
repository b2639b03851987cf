// Data files (spline point files) read from and written to disk, for tests
// that run without an application: without it the foundation reads nothing.
#pragma once

#include "framework/foundation/Buffer.h"
#include "framework/foundation/FoundationServices.h"

#include <cstdio>
#include <string>
#include <vector>

namespace PlixTest {

class DiskFileServices : public Plix::FoundationServices {
public:
    bool ReadBufferFromFile(const std::string& path, Plix::Buffer* buffer, bool) override
    {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f)
            return false;
        std::vector<uint8_t> bytes;
        uint8_t chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof(chunk), f)) > 0)
            bytes.insert(bytes.end(), chunk, chunk + got);
        std::fclose(f);
        buffer->Clear();
        buffer->SetData(bytes);
        return true;
    }
    bool WriteBytesToFile(const std::string& path, const void* data, uint32_t size) override
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f)
            return false;
        bool ok = std::fwrite(data, 1, size, f) == size;
        return std::fclose(f) == 0 && ok;
    }
};

// Installs disk files for the rest of the program (once).
inline void UseDiskFiles()
{
    static DiskFileServices files;
    Plix::SetFoundationServices(&files);
}

} // namespace PlixTest
