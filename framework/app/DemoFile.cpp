/*
 * Serialises and validates demo files. Write lays out the header, a length-prefixed marker block
 * and the end update count, then appends the command bytes unchanged. Read walks the same layout
 * with a bounds-checked ByteReader, parses the markers, and checks the whole bit stream with
 * CommandWalker, which knows each command's body size. The fields are filled only after all checks
 * pass. The click helpers map mouse event types to the short button command and define which pairs
 * the checker accepts.
 */
#include "framework/app/DemoFile.h"

#include <algorithm>
#include <climits>

#include "framework/app/DemoCommands.h"
#include "framework/app/WinEvent.h"
#include "framework/foundation/Buffer.h"

namespace Plix {

namespace {

const char kInvalidDemoFile[] = "Invalid demo file.";
// The most bytes of the identification text that are compared and quoted.
const size_t kMaxAppIdRead = 255;
// Bytes of a marker at the least: a String's length and a Long.
const int64_t kMinMarkerBytes = 6;
// Fewer bits than this after a command are the last byte's padding.
const int64_t kPaddingBits = 8;

// Writes the low four bytes of v, lowest first, matching ByteReader::Long.
void PutLong(std::vector<uint8_t>* out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutShort(std::vector<uint8_t>* out, uint32_t v)
{
    // Only the low 16 bits are kept; callers cap lengths at 0xFFFF first.
    out->push_back(static_cast<uint8_t>(v));
    out->push_back(static_cast<uint8_t>(v >> 8));
}

// Little-endian reads over a byte range; every read checks what is left.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : mData(data), mSize(size), mPos(0) {}

    size_t Left() const { return mSize - mPos; }
    size_t Pos() const { return mPos; }

    bool Long(uint32_t* v)
    {
        if (Left() < 4)
            return false;
        *v = 0;
        for (int i = 0; i < 4; ++i)
            *v |= static_cast<uint32_t>(mData[mPos + i]) << (8 * i);
        mPos += 4;
        return true;
    }

    bool Short(uint32_t* v)
    {
        if (Left() < 2)
            return false;
        *v = mData[mPos] | (static_cast<uint32_t>(mData[mPos + 1]) << 8);
        mPos += 2;
        return true;
    }

    bool Bytes(size_t count, const uint8_t** start)
    {
        if (Left() < count)
            return false;
        *start = mData + mPos;
        mPos += count;
        return true;
    }

private:
    const uint8_t* mData;
    size_t mSize;
    size_t mPos;
};

bool ParseMarkers(const uint8_t* block, size_t size, DemoFile::MarkerList* markers)
{
    ByteReader r(block, size);
    uint32_t count;
    if (!r.Long(&count))
        return false;
    // The count is signed in the file; each marker takes 6 bytes at least.
    int32_t signedCount = static_cast<int32_t>(count);
    // A count too large for the bytes left fails before any loop. For example, a count of 10 needs
    // at least 60 bytes. A count with the top bit set reads as negative and is refused.
    if (signedCount < 0 || signedCount * kMinMarkerBytes > static_cast<int64_t>(r.Left()))
        return false;
    for (int32_t i = 0; i < signedCount; ++i) {
        uint32_t len, updateCount;
        const uint8_t* text;
        if (!r.Short(&len) || !r.Bytes(len, &text) || !r.Long(&updateCount))
            return false;
        markers->push_back(
            std::make_pair(std::string(reinterpret_cast<const char*>(text), len), static_cast<int32_t>(updateCount)));
    }
    return true;
}

// Bounded reads over a command stream.
class CommandWalker {
public:
    explicit CommandWalker(const Buffer& stream) : mStream(stream) {}

    // Counts the bits from the stream's read position to the end of its data, so a walker started
    // mid-stream checks only the rest.
    int64_t Left() const { return static_cast<int64_t>(mStream.GetDataLenBits()) - mStream.mReadBitPos; }

    bool Bits(int count, int* value, bool signExtend = false)
    {
        if (Left() < count)
            return false;
        *value = mStream.ReadNumBits(count, signExtend);
        return true;
    }

    bool Skip(int64_t bits)
    {
        if (bits < 0 || Left() < bits)
            return false;
        // The narrowing keeps the value because Read caps the stream at INT32_MAX / 8 bytes before
        // walking it.
        mStream.mReadBitPos += static_cast<int32_t>(bits);
        return true;
    }

    bool Long(int32_t* v)
    {
        if (Left() < 32)
            return false;
        *v = mStream.ReadLong();
        return true;
    }

    // A Long byte count, then that many bytes.
    bool SkipCountedBytes()
    {
        int32_t count;
        // A negative count fails rather than moving the read position backwards.
        return Long(&count) && count >= 0 && Skip(8 * static_cast<int64_t>(count));
    }

    // A String: 16-bit length, then the bytes.
    bool SkipString()
    {
        int len;
        // The 16-bit length is read without sign extension.
        return Bits(16, &len) && Skip(8 * static_cast<int64_t>(len));
    }

    // The body of a long-form command.
    bool LongBody(int code)
    {
        int v;
        switch (code) {
        case DEMO_MOUSE_MOVE_ABS: return Skip(24);
        case DEMO_FOCUS:
        case DEMO_REGISTRY_WRITE:
        case DEMO_REGISTRY_ERASE_KEY:
        case DEMO_FILE_EXISTS:
        case DEMO_FILE_WRITE: return Skip(1);
        case DEMO_ACTIVATE:
        case DEMO_KEY_DOWN:
        case DEMO_KEY_UP:
        // The walker counts a Boolean as 8 bits, the same as the key codes and wheel steps.
        case DEMO_MOUSE_WHEEL: return Skip(8);
        // The wide bit picks the character size: 1 skips 16 bits, 0 skips 8.
        case DEMO_KEY_CHAR: return Bits(1, &v) && Skip(v ? 16 : 8);
        case DEMO_CLOSE:
        case DEMO_MOUSE_ENTER:
        case DEMO_MOUSE_EXIT:
        case DEMO_LOADING_COMPLETED:
        case DEMO_PADDING: return true;
        case DEMO_REGISTRY_GET_SUBKEYS: {
            if (!Bits(1, &v))
                return false;
            if (!v)
                return true;
            int32_t count;
            // Each name takes 16 bits at least.
            if (!Long(&count) || count < 0 || 16 * static_cast<int64_t>(count) > Left())
                return false;
            for (int32_t i = 0; i < count; ++i)
                if (!SkipString())
                    return false;
            return true;
        }
        case DEMO_REGISTRY_READ:
            if (!Bits(1, &v))
                return false;
            // A failure has no body; a success has a 32-bit type, then counted bytes.
            return !v || (Skip(32) && SkipCountedBytes());
        case DEMO_FILE_READ:
            if (!Bits(1, &v))
                return false;
            return !v || SkipCountedBytes();
        case DEMO_SYNC_BUFFER: return SkipCountedBytes();
        case DEMO_ASSERT_STRING_EQUAL: return SkipString();
        case DEMO_ASSERT_INT_EQUAL: return Skip(32);
        // An 8-bit Boolean followed by the refresh-rate byte.
        case DEMO_VIDEO_DATA: return Skip(16);
        default: return false; // 17, 22 and 24-30 are not commands
        }
    }

private:
    const Buffer& mStream;
};

} // namespace

bool DemoClickOfEvent(int type, bool* down, int* clicks)
{
    static const int kClicks[] = {1, -1, 3, 2, -2, 1, -1, 3};
    // Types outside the button range get no short-form command.
    if (type < WINEVENT_LBUTTONDOWN || type > WINEVENT_MBUTTONUP)
        return false;
    *down = type <= WINEVENT_RBUTTONDBLCLK;
    *clicks = kClicks[type - WINEVENT_LBUTTONDOWN];
    return true;
}

bool DemoIsValidClick(bool down, int clicks)
{
    // Codes 1, -1 and 3 are allowed in both directions; 2 and -2 only on a press.
    if (clicks == 1 || clicks == -1 || clicks == 3)
        return true;
    return down && (clicks == 2 || clicks == -2);
}

std::vector<uint8_t> DemoFile::Write() const
{
    std::vector<uint8_t> out;
    PutLong(&out, DEMO_FILE_MAGIC);
    PutLong(&out, static_cast<uint32_t>(DEMO_FILE_VERSION));
    PutLong(&out, mSeed);
    // Texts longer than 65535 bytes are truncated so that the 16-bit length stays true.
    size_t idLen = std::min<size_t>(mAppId.size(), 0xFFFF);
    PutShort(&out, static_cast<uint32_t>(idLen));
    out.insert(out.end(), mAppId.begin(), mAppId.begin() + idLen);

    std::vector<uint8_t> block;
    PutLong(&block, static_cast<uint32_t>(mMarkers.size()));
    for (const auto& marker : mMarkers) {
        size_t len = std::min<size_t>(marker.first.size(), 0xFFFF);
        PutShort(&block, static_cast<uint32_t>(len));
        block.insert(block.end(), marker.first.begin(), marker.first.begin() + len);
        PutLong(&block, static_cast<uint32_t>(marker.second));
    }
    PutLong(&out, static_cast<uint32_t>(block.size()));
    out.insert(out.end(), block.begin(), block.end());

    PutLong(&out, static_cast<uint32_t>(mEndUpdateCount));
    out.insert(out.end(), mCommands.begin(), mCommands.end());
    return out;
}

bool DemoFile::Read(const uint8_t* data, size_t size, const std::string& appId, std::string* error)
{
    mMarkers.clear();
    mCommands.clear();
    ByteReader r(data, size);
    uint32_t magic, version, seed, idLen;
    const uint8_t* id;
    // Any version is accepted; a version below 2 only means there is no marker block.
    if (!r.Long(&magic) || magic != DEMO_FILE_MAGIC || !r.Long(&version) || !r.Long(&seed) || !r.Short(&idLen) ||
        !r.Bytes(idLen, &id)) {
        *error = kInvalidDemoFile;
        return false;
    }
    // A stored text longer than 255 bytes is cut to its first 255 bytes before comparing, and that
    // cut text is what becomes mAppId.
    std::string text(reinterpret_cast<const char*>(id), std::min<size_t>(idLen, kMaxAppIdRead));
    if (text != appId) {
        *error = "This demo file appears to be for '" + text + "'";
        return false;
    }

    if (static_cast<int32_t>(version) >= 2) {
        uint32_t blockLen;
        const uint8_t* block;
        // The block must leave room for the end count behind it.
        if (!r.Long(&blockLen) || r.Left() < 4 || blockLen > r.Left() - 4 || !r.Bytes(blockLen, &block) ||
            !ParseMarkers(block, blockLen, &mMarkers)) {
            *error = kInvalidDemoFile;
            return false;
        }
    }

    uint32_t endCount;
    // A file that ends right after the end count, with no command bytes, is refused.
    if (!r.Long(&endCount) || r.Left() == 0) {
        *error = kInvalidDemoFile;
        return false;
    }
    const uint8_t* commands;
    r.Bytes(r.Left(), &commands);
    size_t commandLen = size - (commands - data);
    // The stream's bit positions are 32-bit.
    if (commandLen > static_cast<size_t>(INT32_MAX / 8)) {
        *error = kInvalidDemoFile;
        return false;
    }

    Buffer stream;
    // All commands are walked before any field is overwritten.
    stream.SetData(commands, static_cast<int>(commandLen));
    if (!CheckCommands(stream)) {
        *error = kInvalidDemoFile;
        // Markers parsed from the block are dropped, so this failure leaves none behind.
        mMarkers.clear();
        return false;
    }

    mSeed = seed;
    mAppId = text;
    mEndUpdateCount = static_cast<int32_t>(endCount);
    mCommands.assign(commands, commands + commandLen);
    return true;
}

bool DemoFile::CheckCommands(const Buffer& stream)
{
    CommandWalker w(stream);
    int64_t updateCount = 0;
    while (w.Left() > 0) {
        int v = 0;
        // For example, in a 3-byte stream an 18-bit short move leaves 6 bits, and those 6 must all
        // be zero.
        if (w.Left() < kPaddingBits) {
            // The rest of the last byte: zero bits.
            return w.Bits(static_cast<int>(w.Left()), &v) && v == 0;
        }
        int time, isShort, code;
        // The header is 4 time bits, a form bit and a 1- or 5-bit code: 6 bits for short commands,
        // 10 for long ones.
        if (!w.Bits(DEMO_TIME_BITS, &time) || !w.Bits(1, &isShort) ||
            !w.Bits(isShort ? DEMO_SHORT_CODE_BITS : DEMO_LONG_CODE_BITS, &code))
            return false;
        // The update counts of the commands must stay 32-bit numbers.
        updateCount += time;
        if (updateCount > INT32_MAX)
            return false;
        if (!isShort) {
            if (!w.LongBody(code))
                return false;
        } else if (code == DEMO_SHORT_MOUSE_MOVE) {
            if (!w.Skip(12))
                return false;
        } else {
            int down, clicks;
            // The click code is sign-extended from 3 bits, and pairs that no recording writes are
            // refused.
            if (!w.Bits(1, &down) || !w.Bits(3, &clicks, true) || !DemoIsValidClick(down != 0, clicks))
                return false;
        }
    }
    return true;
}

} // namespace Plix
