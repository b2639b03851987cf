// A scratch folder for tests that read files: created empty, removed with
// everything in it when the object dies.
#pragma once

#include <string>

namespace PlixTest {

class XmlScratchDir {
public:
    XmlScratchDir();
    ~XmlScratchDir();
    XmlScratchDir(const XmlScratchDir&) = delete;
    XmlScratchDir& operator=(const XmlScratchDir&) = delete;

    // The folder, ending in "/".
    const std::string& Path() const { return mPath; }
    // Writes the bytes to the relative path (its folders are created) and returns the full path.
    std::string Write(const std::string& relativePath, const std::string& bytes) const;

private:
    std::string mPath;
};

} // namespace PlixTest
