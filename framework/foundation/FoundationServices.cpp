/*
 * Default foundation services: registry files are read from and written to the disk directly,
 * damaged ones are renamed aside, and data files are refused. One global slot holds the
 * application's replacement, and GetFoundationServices hands out whichever is installed, falling
 * back to these defaults.
 */
#include "framework/foundation/FoundationServices.h"

#include "framework/foundation/Common.h"
#include "framework/foundation/Registry.h"
#include "framework/foundation/ServiceSlot.h"

#include <cstdio>

namespace Plix {

namespace {
ServiceSlot<FoundationServices> gFoundationServices;
} // namespace

bool FoundationServices::ReadRegistryFile(const std::string& path, std::vector<uint8_t>* bytes)
{
    bytes->clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return false;
    // The size comes from seeking to the end; a failed seek leaves size at -1, which fails the
    // check on the next line.
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(f) : -1;
    ok = size >= 0 && (size_t)size <= kRegMaxFileBytes && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        bytes->resize((size_t)size);
        // An empty file skips fread and counts as read; a short read fails, and any failure leaves
        // bytes empty rather than half filled.
        ok = size == 0 || std::fread(bytes->data(), 1, (size_t)size, f) == (size_t)size;
    }
    std::fclose(f);
    if (!ok)
        bytes->clear();
    return ok;
}

bool FoundationServices::WriteRegistryFile(const std::string& path, const uint8_t* data, size_t len, std::string* error)
{
    // The bytes replace the old file only once they are completely written:
    // a full disk or a crash never leaves half a registry.
    return WriteFileReplacing(path, data, len, error);
}

bool FoundationServices::KeepDamagedRegistryFile(const std::string& path, std::string* keptAs)
{
    return KeepDamagedFile(path, keptAs);
}

// The default has no access to data files, so it reads nothing and reports failure.
bool FoundationServices::ReadBufferFromFile(const std::string& /*path*/, Buffer* /*buffer*/, bool /*dontWriteToDemo*/)
{
    return false;
}

bool FoundationServices::WriteBytesToFile(const std::string& /*path*/, const void* /*data*/, uint32_t /*size*/)
{
    // Like reading, writing a data file is refused without installed services.
    return false;
}

FoundationServices* SetFoundationServices(FoundationServices* services)
{
    return gFoundationServices.Set(services);
}

FoundationServices& GetFoundationServices()
{
    return gFoundationServices.Get();
}

} // namespace Plix
