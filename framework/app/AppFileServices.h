// The application's file services as the foundation's readers and writers
// reach them: the emulated registry's file and the spline point files go
// through the application object, so that the whole program reads and writes
// files one way. The application owns one and installs it when it starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/foundation/FoundationServices.h"

namespace Plix {

class Buffer;
class PlixAppBase;

class AppFileServices : public FoundationServices {
public:
    PlixAppBase* mApp; // not owned

public:
    explicit AppFileServices(PlixAppBase* app) : mApp(app) {}

    // Puts these services in place for the foundation, and takes them away
    // again (only while they are still the ones in place).
    void Install();
    void Uninstall();

    // The registry file is the user's settings, not data of a demo: it is
    // read with the demo left out, larger files than the registry accepts
    // are refused before reading, and it is written to a temporary file that
    // replaces the old one, neither recorded nor replayed.
    bool ReadRegistryFile(const std::string& path, std::vector<uint8_t>* bytes) override;
    bool WriteRegistryFile(const std::string& path, const uint8_t* data, size_t len, std::string* error) override;

    // Point files take part in demos like every file the game reads and writes.
    bool ReadBufferFromFile(const std::string& path, Buffer* buffer, bool dontWriteToDemo) override;
    bool WriteBytesToFile(const std::string& path, const void* data, uint32_t size) override;
};

} // namespace Plix
