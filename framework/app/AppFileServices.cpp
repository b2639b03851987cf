/*
 * Lets the foundation's registry and point-file code read and write files through the application
 * object. Install makes this object the foundation's services. Registry reads are size-checked and
 * kept out of the demo, and the plain file calls forward to the application unchanged.
 */
#include "framework/app/AppFileServices.h"

#include <sys/stat.h>

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Buffer.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Registry.h"

namespace Plix {

void AppFileServices::Install()
{
    SetFoundationServices(this);
}

void AppFileServices::Uninstall()
{
    // Comparing first means that a service set installed later by other code is left in place.
    if (&GetFoundationServices() == this)
        SetFoundationServices(nullptr);
}

bool AppFileServices::ReadRegistryFile(const std::string& path, std::vector<uint8_t>* bytes)
{
    bytes->clear();
    struct stat st;
    // Refuses a missing path, a directory or other non-regular file, and anything over
    // kRegMaxFileBytes before any bytes are read.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<unsigned long long>(st.st_size) > kRegMaxFileBytes)
        return false;
    Buffer buffer;
    if (!mApp->ReadBufferFromFile(path, &buffer, true))
        return false;
    // The file may have grown since it was measured.
    const size_t len = static_cast<size_t>(buffer.GetDataLen());
    if (len > kRegMaxFileBytes)
        return false;
    const uint8_t* data = buffer.GetDataPtr();
    // An empty file leaves bytes empty and still succeeds.
    if (len > 0)
        bytes->assign(data, data + len);
    return true;
}

bool AppFileServices::WriteRegistryFile(const std::string& path, const uint8_t* data, size_t len, std::string* error)
{
    if (len > UINT32_MAX) {
        *error = "the settings are too large";
        return false;
    }
    return WriteFileReplacing(path, data, len, error);
}

bool AppFileServices::ReadBufferFromFile(const std::string& path, Buffer* buffer, bool dontWriteToDemo)
{
    return mApp->ReadBufferFromFile(path, buffer, dontWriteToDemo);
}

bool AppFileServices::WriteBytesToFile(const std::string& path, const void* data, uint32_t size)
{
    return mApp->WriteBytesToFile(path, data, size);
}

} // namespace Plix
