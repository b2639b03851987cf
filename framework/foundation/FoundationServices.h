// What the foundation asks of the application: the settings file of the
// emulated registry and the data files of the splines go through the
// application, so that the whole program reads and writes files one way
// (demos record and replay data files).
//
// The application installs its own services once when it starts and takes
// them away when it ends. Until then (tools, tests) the defaults answer: each
// method below says what its default does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Plix {

class Buffer;

class FoundationServices {
public:
    virtual ~FoundationServices() {}

    // Reads the registry's file whole; false when it cannot be opened or
    // read. Default: reads the file from the disk, refusing one larger than
    // kRegMaxFileBytes.
    virtual bool ReadRegistryFile(const std::string& path, std::vector<uint8_t>* bytes);
    // Writes the registry's file; false when it could not be written
    // completely, and `error` then says why. Default: WriteFileReplacing (a
    // temporary file renamed over the old one, the folder made when missing).
    virtual bool WriteRegistryFile(const std::string& path, const uint8_t* data, size_t len, std::string* error);
    // Moves a damaged registry file out of the way under a new name in its
    // folder, so that the next write does not replace it; the name used goes
    // to *keptAs. Default: renames it to "<path>.damaged" (or "-2", "-3", ...
    // after that when such a file exists already).
    virtual bool KeepDamagedRegistryFile(const std::string& path, std::string* keptAs);

    // Reads a data file (spline point files) whole. Default: false, nothing
    // is read without an application.
    virtual bool ReadBufferFromFile(const std::string& path, Buffer* buffer, bool dontWriteToDemo);
    // Writes a data file. Default: false, nothing is written without an
    // application.
    virtual bool WriteBytesToFile(const std::string& path, const void* data, uint32_t size);
};

// Installs `services` (not owned; null puts the defaults back) and returns the
// services installed before (null for the defaults).
FoundationServices* SetFoundationServices(FoundationServices* services);
// The services installed, or the defaults.
FoundationServices& GetFoundationServices();

} // namespace Plix
