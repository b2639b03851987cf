// Loads arbitrary bytes as "registry.bin", looks around in what was loaded,
// and checks that the file written back loads and writes to the same bytes:
// the input itself (the version aside) when it loaded, the empty registry
// when it was found damaged.

#include "framework/foundation/Registry.h"
#include "framework/foundation/FoundationServices.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Plix;

namespace {

typedef std::vector<uint8_t> Bytes;

class FuzzFiles : public FoundationServices {
public:
    bool ReadRegistryFile(const std::string&, std::vector<uint8_t>* bytes) override
    {
        *bytes = mInput;
        return true;
    }
    bool WriteRegistryFile(const std::string&, const uint8_t* data, size_t len, std::string*) override
    {
        mOutput.assign(data, data + len);
        return true;
    }
    // The input is no file: nothing to move aside.
    bool KeepDamagedRegistryFile(const std::string&, std::string*) override
    {
        mDamaged = true;
        return false;
    }

    Bytes mInput;
    bool mDamaged = false;
    Bytes mOutput;
};

// Loads `input` into a fresh registry and returns the file written back.
Bytes LoadAndSave(FuzzFiles& files, const Bytes& input)
{
    gRegRoot = nullptr;
    files.mInput = input;
    files.mDamaged = false;
    RegistryFileOpen("registry.bin");
    if (!RegistryFileClose())
        std::abort();
    return files.mOutput;
}

void LookAround()
{
    std::vector<std::string> top;
    gRegRoot->GetSubKeys(&top);
    for (size_t i = 0; i < top.size() && i < 8; ++i) {
        FRegKey* key = gRegRoot->GetKeyNoPath(top[i], false);
        if (key == nullptr)
            std::abort();
        // A loaded name may hold a backslash; such a key has no path.
        if (top[i].find('\\') != std::string::npos)
            continue;
        std::vector<std::string> below;
        PlixRegistryGetSubKeys(top[i], &below);
        for (auto& entry : key->mValues) {
            uint8_t data[8];
            uint32_t type = 0;
            uint32_t len = sizeof(data);
            PlixRegistryRead(top[i], entry.first, &type, data, &len);
        }
        if (!below.empty())
            PlixRegistryEraseKey(top[i] + "\\" + below[0]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFiles files;
    SetFoundationServices(&files);

    Bytes input(data, data + size);
    Bytes once = LoadAndSave(files, input);
    const Bytes empty = {0x01, 0x00, 0x00, 0x00, 0x00};
    if (files.mDamaged) {
        if (once != empty)
            std::abort();
    } else if (!input.empty()) {
        // A file taken as sound is kept whole: nothing in it is dropped.
        if (once.size() != input.size() || !std::equal(once.begin() + 4, once.end(), input.begin() + 4))
            std::abort();
    }
    // What was written is a sound file: it loads whole and writes the same.
    Bytes twice = LoadAndSave(files, once);
    if (twice != once)
        std::abort();

    gRegRoot = nullptr;
    files.mInput = input;
    RegistryFileOpen("registry.bin");
    LookAround();
    RegistryFileClose();
    gRegRoot = nullptr;
    return 0;
}
