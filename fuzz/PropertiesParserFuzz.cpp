// Fuzzes the property-file reader: the bytes are loaded as a property file
// through the application's load path (UTF-8 buffer, optional signature
// check) and once more straight from a file (single-byte reading).
#include "FuzzScratchFile.h"
#include "framework/foundation/AppProperties.h"
#include "framework/foundation/Buffer.h"
#include "framework/foundation/PropertiesParser.h"

#include <cstdint>
#include <string>

using namespace Plix;

namespace {

// Serves the input as the property file and its first 16 bytes as the signature.
class FuzzApp : public AppProperties {
public:
    const uint8_t* mData;
    size_t mSize;

    FuzzApp(const uint8_t* data, size_t size) : mData(data), mSize(size) {}

    bool ReadBufferFromFile(const std::string& path, Buffer* buffer, bool) override
    {
        bool signature = path.size() > 4 && path.compare(path.size() - 4, 4, ".sig") == 0;
        buffer->Clear();
        buffer->SetData(mData, static_cast<int>(signature && mSize > 16 ? 16 : mSize));
        return true;
    }
    void Popup(const std::string& text, bool) override { mLastPopup = text; }

    std::string mLastPopup;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;
    FuzzApp app(data, size);
    app.LoadProperties("fuzz.xml", true, (size & 1) != 0, false);
    app.GetString("id", "x");
    app.GetStringVector("id");

    FuzzApp fileApp(data, size);
    PropertiesParser parser(&fileApp);
    parser.ParsePropertiesFile(WriteFuzzScratchFile(data, size));
    parser.GetErrorText();
    return 0;
}
