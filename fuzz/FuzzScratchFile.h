// A scratch file of the fuzz process for readers that take a file name: it is
// created on first use, rewritten with each input and removed at exit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

inline std::string& FuzzScratchPath()
{
    static std::string path;
    return path;
}

inline void RemoveFuzzScratchFile()
{
    unlink(FuzzScratchPath().c_str());
}

// Writes the bytes to the scratch file and returns its name.
inline const std::string& WriteFuzzScratchFile(const uint8_t* data, size_t size)
{
    std::string& path = FuzzScratchPath();
    if (path.empty()) {
        char pattern[] = "/tmp/plix_fuzz_XXXXXX";
        int fd = mkstemp(pattern);
        if (fd < 0)
            abort();
        close(fd);
        path = pattern;
        atexit(RemoveFuzzScratchFile);
    }
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        abort();
    fwrite(data, 1, size, file);
    fclose(file);
    return path;
}
