/*
 * Creates a uniquely named folder under the system temporary directory, writes files into it by
 * relative path and deletes the whole tree when the object is destroyed.
 */
#include "support/XmlTestFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace PlixTest {

XmlScratchDir::XmlScratchDir()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "plix-xml-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place, so the string's own buffer is passed; on
    // failure the constructor throws.
    if (mkdtemp(&tmpl[0]) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    mPath = tmpl + "/";
}

XmlScratchDir::~XmlScratchDir()
{
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(mPath, ec);
}

std::string XmlScratchDir::Write(const std::string& relativePath, const std::string& bytes) const
{
    std::filesystem::path full = std::filesystem::path(mPath) / relativePath;
    std::filesystem::create_directories(full.parent_path());
    FILE* f = fopen(full.string().c_str(), "wb");
    if (f == nullptr)
        throw std::runtime_error("cannot write " + full.string());
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    return mPath + relativePath;
}

} // namespace PlixTest
