// Helpers of the player-file tests: little-endian byte images written by
// hand (so that the tests do not read the files with the code they test), a
// scratch profile folder, and whole-file reads and writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/players/Profile.h"

namespace PlayerFiles {

class Bytes {
public:
    std::vector<uint8_t> b;

    Bytes& Byte(int v)
    {
        b.push_back((uint8_t)v);
        return *this;
    }
    Bytes& Short(int v)
    {
        Byte(v & 0xFF);
        return Byte((v >> 8) & 0xFF);
    }
    Bytes& Long(int64_t v)
    {
        uint32_t u = (uint32_t)v;
        for (int i = 0; i < 4; ++i)
            Byte((u >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes& Float(float f)
    {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        return Long(u);
    }
    Bytes& Str(const std::string& s)
    {
        Short((int)s.size());
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // A vector's count, with the marker above 50 elements.
    Bytes& Count(int n)
    {
        Long(n);
        if (n > 50)
            Long(0x56454354);
        return *this;
    }
    Bytes& Longs(const std::vector<int>& v)
    {
        Count((int)v.size());
        for (int x : v)
            Long(x);
        return *this;
    }
    Bytes& Floats(const std::vector<float>& v)
    {
        Count((int)v.size());
        for (float x : v)
            Float(x);
        return *this;
    }
    // A vector of bits followed by the closing of its bit byte.
    Bytes& Bits(const std::vector<int>& v)
    {
        Count((int)v.size());
        for (size_t i = 0; i < v.size(); i += 8) {
            int byte = 0;
            for (size_t j = i; j < v.size() && j < i + 8; ++j)
                byte |= (v[j] ? 1 : 0) << (j - i);
            Byte(byte);
        }
        return *this;
    }
    Bytes& Append(const Bytes& other)
    {
        b.insert(b.end(), other.b.begin(), other.b.end());
        return *this;
    }
};

inline std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

inline bool Exists(const std::string& path)
{
    std::ifstream in(path);
    return (bool)in;
}

// A fresh profile folder for each test, removed afterwards.
class ProfileFolderTest : public ::testing::Test {
protected:
    std::string mDir;

    void SetUp() override
    {
        char pattern[] = "/tmp/flipwick-players-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mDir = std::string(pattern) + "/";
        Plix::Profile::mApp = nullptr;
        Plix::Profile::InitProfileDir(mDir, true);
    }
    void TearDown() override
    {
        std::string command = "rm -rf '" + mDir + "'";
        if (std::system(command.c_str()) != 0)
            ADD_FAILURE() << "could not remove " << mDir;
        Plix::Profile::mProfileDir.clear();
    }
    std::string Path(const std::string& name) const { return mDir + name; }
};

} // namespace PlayerFiles
