// The application's accessors of the emulated registry: values under
// "SOFTWARE\\" + mRegKey. Every accessor answers false while the key is empty.
// Reads, writes, key erasure and subkey lists take part in demos: recorded
// while recording, answered from the demo (the registry untouched) while
// playing (PlixAppBaseDemo.cpp).
#include <cstring>

#include "framework/app/DemoCommands.h"
#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Registry.h"

namespace Plix {

namespace {
// The type codes stored with each value; the typed readers below reject a value whose stored code
// differs from the one they expect.
const uint32_t kRegString = 1;
const uint32_t kRegBinary = 3;
const uint32_t kRegNumber = 4;
// The longest string value read, its terminating zero included.
const uint32_t kMaxStringRead = 1023;
} // namespace

// Splits name into a key path under mRegKey and a value name. While a demo plays, the recorded
// outcome is returned and the registry is not written.
bool PlixAppBase::RegistryWrite(const std::string& name, uint32_t type, const uint8_t* data, uint32_t len)
{
    if (mRegKey.empty())
        return false;
    bool result = false;
    if (DemoReplayResult(DEMO_REGISTRY_WRITE, &result))
        return result;
    std::string keyPath, valueName;
    GetRegistryValuePath(mRegKey, name, &keyPath, &valueName);
    result = PlixRegistryWrite(keyPath, valueName, type, data, len);
    // Recording keeps only the success flag, which is all that playback needs to return.
    DemoRecordResult(DEMO_REGISTRY_WRITE, result);
    return result;
}

bool PlixAppBase::RegistryWriteString(const std::string& name, const std::string& value)
{
    return RegistryWrite(name, kRegString, reinterpret_cast<const uint8_t*>(value.data()),
                         static_cast<uint32_t>(value.size()));
}

bool PlixAppBase::RegistryWriteInteger(const std::string& name, int value)
{
    // The number travels as its 4 bytes in host byte order; RegistryReadInteger copies them back
    // the same way.
    int32_t v = value;
    uint8_t bytes[4];
    std::memcpy(bytes, &v, 4);
    return RegistryWrite(name, kRegNumber, bytes, 4);
}

bool PlixAppBase::RegistryWriteBoolean(const std::string& name, bool value)
{
    // Booleans are stored as the number 1 or 0; RegistryReadBoolean counts any non-zero number as
    // true.
    return RegistryWriteInteger(name, value ? 1 : 0);
}

bool PlixAppBase::RegistryWriteData(const std::string& name, const uint8_t* data, uint32_t len)
{
    return RegistryWrite(name, kRegBinary, data, len);
}

// On entry *len holds the buffer's capacity, and callers then use it as the length of the value
// read.
bool PlixAppBase::RegistryRead(const std::string& name, uint32_t* type, uint8_t* data, uint32_t* len)
{
    if (mRegKey.empty())
        return false;
    bool result = false;
    // During playback type, data and len are filled from the demo instead of the registry.
    if (DemoReplayRegistryRead(type, data, len, &result))
        return result;
    std::string keyPath, valueName;
    GetRegistryValuePath(mRegKey, name, &keyPath, &valueName);
    result = PlixRegistryRead(keyPath, valueName, type, data, len);
    // The data itself is recorded, not just the flag, so that playback can return the same bytes.
    DemoRecordRegistryRead(result, type, data, len);
    return result;
}

bool PlixAppBase::RegistryReadString(const std::string& name, std::string* value)
{
    uint8_t buffer[kMaxStringRead];
    uint32_t type = 0;
    uint32_t len = sizeof(buffer);
    // The len == 0 check keeps len - 1 from wrapping around below.
    if (!RegistryRead(name, &type, buffer, &len) || type != kRegString || len == 0)
        return false;
    // len counts a terminating zero, which is dropped: a stored "abc" plus its zero gives len 4
    // and assigns 3 characters.
    value->assign(reinterpret_cast<const char*>(buffer), len - 1);
    return true;
}

bool PlixAppBase::RegistryReadInteger(const std::string& name, int* value)
{
    uint8_t bytes[4];
    uint32_t type = 0;
    // Room for exactly one 32-bit number.
    uint32_t len = 4;
    if (!RegistryRead(name, &type, bytes, &len) || type != kRegNumber)
        return false;
    int32_t v;
    std::memcpy(&v, bytes, 4);
    *value = v;
    return true;
}

bool PlixAppBase::RegistryReadBoolean(const std::string& name, bool* value)
{
    int v = 0;
    if (!RegistryReadInteger(name, &v))
        return false;
    *value = v != 0;
    return true;
}

bool PlixAppBase::RegistryReadData(const std::string& name, uint8_t* data, uint32_t* len)
{
    uint32_t type = 0;
    // Accepts a value of any stored type; the type read is discarded.
    return RegistryRead(name, &type, data, len);
}

void PlixAppBase::RegistryEraseValue(const std::string& name)
{
    // Erasing a value is neither recorded nor replayed, so it changes the registry even during
    // playback.
    if (mRegKey.empty())
        return;
    std::string keyPath, valueName;
    GetRegistryValuePath(mRegKey, name, &keyPath, &valueName);
    PlixRegistryEraseVal(keyPath, valueName);
}

bool PlixAppBase::RegistryEraseKey(const std::string& name)
{
    if (mRegKey.empty())
        return false;
    bool result = false;
    if (DemoReplayResult(DEMO_REGISTRY_ERASE_KEY, &result))
        return result;
    // The whole name is taken as a key path here, not split into a key and a value name.
    result = PlixRegistryEraseKey(GetRegistryKeyPath(mRegKey, name));
    DemoRecordResult(DEMO_REGISTRY_ERASE_KEY, result);
    return result;
}

bool PlixAppBase::RegistryGetSubKeys(const std::string& name, std::vector<std::string>* subKeys)
{
    if (mRegKey.empty())
        return false;
    bool result = false;
    if (DemoReplayRegistrySubKeys(subKeys, &result))
        return result;
    // The trailing slash is removed from the key path before its subkeys are listed.
    result = PlixRegistryGetSubKeys(RemoveTrailingSlash(GetRegistryKeyPath(mRegKey, name)), subKeys);
    DemoRecordRegistrySubKeys(result, subKeys);
    return result;
}

} // namespace Plix
