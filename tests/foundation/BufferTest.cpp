/*
 * Checks the bit-level Buffer and the MD5 HMAC helper by writing values, comparing exact bytes and
 * bit counts, and reading them back. Writes pack bits upward from the low end of each byte, and
 * typed fields follow at the current bit position; UTF-8 strings are the exception and first move
 * to a byte boundary. Reads that would run past the stored bytes give zero. The web string form is
 * an eight-character hex bit count followed by one character per six bits. GetHMAC takes its key
 * from an environment setting, which ScopedHMACKey sets and then unsets on exit. Tests reach mData
 * and the bit positions directly.
 */
#include "framework/foundation/Buffer.h"
#include "framework/foundation/Md5.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace Plix;

namespace {

typedef std::vector<uint8_t> Bytes;

Bytes DataOf(const Buffer& b)
{
    // Copies all of mData. A later test only asserts that mData is at least GetDataLen long, so
    // equality here also checks that no extra bytes were stored.
    return Bytes(b.mData.begin(), b.mData.end());
}

std::string Hex(const uint8_t* p, size_t n)
{
    // Each byte gives its high nibble, then its low nibble. For example, 0xA5 gives 'a' (0xA5 >> 4
    // = 10) and then '5' (0xA5 & 15 = 5).
    static const char kDigits[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += kDigits[p[i] >> 4];
        s += kDigits[p[i] & 15];
    }
    return s;
}

// Bit-by-bit CRC, most significant bit first, for checking the table version.
uint32_t ReferenceCRC(const Bytes& data, uint32_t crc)
{
    // Each byte enters the top of the register. Each of the eight shifts XORs in the polynomial
    // when the bit shifted out was set. There is no reflection and no final inversion.
    for (uint8_t b : data) {
        crc ^= (uint32_t)b << 24;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : (crc << 1);
    }
    return crc;
}

// Sets or clears FLIPWICK_HMAC_KEY for one scope.
class ScopedHMACKey {
public:
    // nullptr removes the setting. Any other string, even an empty one, is stored as given and
    // overwrites an existing value because the third setenv argument is 1.
    explicit ScopedHMACKey(const char* value)
    {
        if (value != nullptr)
            setenv("FLIPWICK_HMAC_KEY", value, 1);
        else
            unsetenv("FLIPWICK_HMAC_KEY");
    }
    // The setting is unset rather than restored, so each scope ends with no key set.
    ~ScopedHMACKey() { unsetenv("FLIPWICK_HMAC_KEY"); }
};

} // namespace

// ---- Byte images of writes ---------------------------------------------------

struct WriteCase {
    const char* name;
    std::function<void(Buffer&)> write;
    Bytes expected;
    // Expected count of valid bits, which is also the expected write position. The byte length
    // must be this count rounded up to whole bytes.
    int bits;
};

TEST(Buffer, WritesProduceTheirByteImages)
{
    // Each image follows from low-end packing. For example, 5 in 3 bits is 101; 0xAB shifted left
    // 3 is 0x558; OR-ing them gives 0x55D, so the bytes are 0x5D and 0x05, and 11 bits are used.
    const WriteCase cases[] = {
        {"3 bits then a byte",
         [](Buffer& b) {
             b.WriteNumBits(5, 3);
             b.WriteByte(0xAB);
         },
         {0x5D, 0x05},
         11},
        {"bits fill from the low end",
         [](Buffer& b) {
             // 1, then 0, then 3 in two bits fill bits 0 to 3 as 1, 0, 1, 1, which is 1 + 12 =
             // 0x0D.
             b.WriteNumBits(1, 1);
             b.WriteNumBits(0, 1);
             b.WriteNumBits(3, 2);
         },
         {0x0D},
         4},
        {"9 bits start a second byte", [](Buffer& b) { b.WriteNumBits(0x1FF, 9); }, {0xFF, 0x01}, 9},
        {"short little-endian", [](Buffer& b) { b.WriteShort(0x1234); }, {0x34, 0x12}, 16},
        {"negative short", [](Buffer& b) { b.WriteShort(-2); }, {0xFE, 0xFF}, 16},
        {"long little-endian", [](Buffer& b) { b.WriteLong((int32_t)0x89ABCDEF); }, {0xEF, 0xCD, 0xAB, 0x89}, 32},
        {"booleans",
         [](Buffer& b) {
             b.WriteBoolean(true);
             b.WriteBoolean(false);
         },
         {0x01, 0x00},
         16},
        {"string", [](Buffer& b) { b.WriteString("abc"); }, {0x03, 0x00, 'a', 'b', 'c'}, 40},
        {"empty string", [](Buffer& b) { b.WriteString(""); }, {0x00, 0x00}, 16},
        {"line", [](Buffer& b) { b.WriteLine("hi"); }, {'h', 'i', '\r', '\n'}, 32},
        {"buffer",
         [](Buffer& b) {
             // WriteBuffer puts a 4-byte little-endian length before the bytes.
             b.WriteBuffer({7, 8});
         },
         {0x02, 0x00, 0x00, 0x00, 7, 8},
         48},
        {"bytes",
         [](Buffer& b) {
             const uint8_t d[] = {1, 2, 3};
             b.WriteBytes(d, 3);
         },
         {1, 2, 3},
         24},
        {"unaligned short",
         [](Buffer& b) {
             // The short is not aligned: 0x00FF << 1 | 1 = 0x1FF gives bytes 0xFF, 0x01, 0x00 and
             // 17 bits in all.
             b.WriteNumBits(1, 1);
             b.WriteShort(0x00FF);
         },
         {0xFF, 0x01, 0x00},
         17},
        {"UTF-8 string",
         [](Buffer& b) { b.WriteUTF8String(L"a\u00e9\u20ac\U0001F600"); },
         {0x04, 0x00, 0x61, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80},
         96},
        {"UTF-8 string starts on a byte boundary",
         [](Buffer& b) {
             // After 3 bits the string moves to bit 8, and the 5 skipped bits still count as
             // written. That gives 8 + 16-bit count + 8 for 'A' = 32 bits.
             b.WriteNumBits(7, 3);
             b.WriteUTF8String(L"A");
         },
         {0x07, 0x01, 0x00, 0x41},
         32},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Buffer b;
        c.write(b);
        EXPECT_EQ(DataOf(b), c.expected);
        EXPECT_EQ(b.GetDataLenBits(), c.bits);
        EXPECT_EQ(b.mWriteBitPos, c.bits);
        // Bits round up to bytes, e.g. (11 + 7) / 8 = 2.
        EXPECT_EQ(b.GetDataLen(), (c.bits + 7) / 8);
    }
}

// ---- Reading ---------------------------------------------------------------

TEST(Buffer, MixedWritesReadBack)
{
    Buffer b;
    b.WriteNumBits(5, 3);
    b.WriteByte(0xAB);
    EXPECT_EQ(b.GetDataLen(), 2);
    b.WriteShort(-2);
    b.WriteLong(-123456789);
    b.WriteBoolean(true);
    b.WriteString("text");
    b.WriteLine("line one");
    b.WriteBuffer({9, 8, 7});
    b.WriteNumBits(-3, 5);

    // Reads must mirror the writes in the same order. The 3-bit lead leaves every later field
    // unaligned, so each typed read must handle an odd bit offset.
    EXPECT_EQ(b.ReadNumBits(3, false), 5);
    EXPECT_EQ(b.ReadByte(), 0xAB);
    EXPECT_EQ(b.ReadShort(), -2);
    EXPECT_EQ(b.ReadLong(), -123456789);
    EXPECT_TRUE(b.ReadBoolean());
    EXPECT_EQ(b.ReadString(), "text");
    EXPECT_EQ(b.ReadLine(), "line one");
    Bytes got;
    b.ReadBuffer(&got);
    EXPECT_EQ(got, Bytes({9, 8, 7}));
    // -3 in 5 bits was stored as 11101. A signed read extends from bit 4 and gives -3.
    EXPECT_EQ(b.ReadNumBits(5, true), -3);
    // The read position now equals the valid bit count. Nothing was read beyond it, so PastEnd
    // stays false.
    EXPECT_TRUE(b.AtEnd());
    EXPECT_FALSE(b.PastEnd());
}

TEST(Buffer, ReadNumBitsSignExtendsFromTheLastBitRead)
{
    Buffer b;
    b.WriteNumBits(1, 1);
    b.WriteNumBits(0, 1);
    b.WriteNumBits(0, 1);
    b.WriteNumBits(1, 1);
    // Bits 1, 0, 0, 1 (lowest first) make 9. The last bit read is 1, so the signed result is 9 -
    // 16 = -7.
    EXPECT_EQ(b.ReadNumBits(4, true), -7);
    b.SeekFront();
    EXPECT_EQ(b.ReadNumBits(4, false), 9);

    Buffer all;
    all.WriteLong(-1);
    EXPECT_EQ(all.ReadNumBits(32, true), -1);
    all.SeekFront();
    // Bit 30 of the all-ones long is set, so a signed 31-bit read still gives -1. Unsigned, the
    // same bits are 2^31 - 1 = INT_MAX.
    EXPECT_EQ(all.ReadNumBits(31, true), -1);
    all.SeekFront();
    EXPECT_EQ(all.ReadNumBits(31, false), INT_MAX);
}

TEST(Buffer, ReadsPastTheEndGiveZero)
{
    Buffer b;
    const uint8_t three[] = {0x11, 0x22, 0x33};
    b.SetData(three, 3);
    EXPECT_EQ(b.ReadLong(), 0x00332211); // the missing top byte reads as 0
    EXPECT_TRUE(b.AtEnd());
    EXPECT_FALSE(b.PastEnd());
    // At bit 24 of 24 no whole byte remains, so ReadByte gives 0 instead of a partial value.
    EXPECT_EQ(b.ReadByte(), 0);
    EXPECT_EQ(b.mReadBitPos, 24); // position unchanged
    // The 2-byte length prefix cannot be read either, so the string comes back empty.
    EXPECT_EQ(b.ReadString(), "");

    // An unaligned byte needs a second byte that is not there.
    Buffer one;
    one.SetData(three, 1);
    // Reading one bit leaves the position at bit 1, so the next byte read would need part of a
    // second byte.
    EXPECT_EQ(one.ReadNumBits(1, false), 1);
    EXPECT_EQ(one.ReadByte(), 0);
    EXPECT_EQ(one.mReadBitPos, 1);

    // Bit reads stop at the end of the bytes, which may lie past the valid bits.
    Buffer bits;
    bits.WriteNumBits(7, 3);
    // Only 3 bits are valid, but the stored byte has 8. An 8-bit read therefore succeeds with 7
    // and moves to bit 8, beyond the valid bits, which PastEnd reports.
    EXPECT_EQ(bits.ReadNumBits(8, false), 7);
    EXPECT_EQ(bits.mReadBitPos, 8);
    EXPECT_TRUE(bits.PastEnd());
    // At bit 8 no byte is left, so even a signed read gives 0 rather than a sign-extended value.
    EXPECT_EQ(bits.ReadNumBits(8, true), 0);
}

TEST(Buffer, SetDataAndClear)
{
    Buffer b;
    // A fresh buffer has no storage and already counts as being at its end.
    EXPECT_EQ(b.GetDataPtr(), nullptr);
    EXPECT_EQ(b.GetDataLen(), 0);
    EXPECT_TRUE(b.AtEnd());

    b.WriteNumBits(3, 2);
    b.ReadNumBits(1, false);
    const uint8_t data[] = {1, 2, 3, 4, 5};
    // SetData replaces the bytes and makes all 40 bits valid, but it does not rewind either
    // position.
    b.SetData(data, 5);
    EXPECT_EQ(b.GetDataLen(), 5);
    EXPECT_EQ(b.GetDataLenBits(), 40);
    EXPECT_EQ(b.mReadBitPos, 1); // positions unchanged
    EXPECT_EQ(b.mWriteBitPos, 2);
    ASSERT_NE(b.GetDataPtr(), nullptr);
    EXPECT_EQ(b.GetDataPtr()[4], 5);

    b.SetData(Bytes{9, 9});
    EXPECT_EQ(DataOf(b), Bytes({9, 9}));

    // Clear releases the storage and zeroes the read position, the write position and the valid
    // size; the summed check covers all three at once.
    b.Clear();
    EXPECT_EQ(b.GetDataPtr(), nullptr);
    EXPECT_EQ(b.mReadBitPos + b.mWriteBitPos + b.mDataBitSize, 0);
}

TEST(Buffer, WritingAfterSetDataToAShorterArrayStaysInsideTheArray)
{
    Buffer b;
    for (int i = 0; i < 10; ++i)
        b.WriteLong(i);
    // The write position stays at bit 320 although only 2 bytes remain. The checks show the
    // storage grows to hold the later writes: the bit 1 and 0xFF spread over bytes 40 and 41 as
    // 0xFF and 0x01, giving 329 bits.
    b.SetData(Bytes{1, 2});
    b.WriteNumBits(1, 1); // write position is bit 320
    b.WriteByte(0xFF);
    EXPECT_EQ(b.GetDataLenBits(), 329);
    EXPECT_GE(b.mData.size(), (size_t)b.GetDataLen());
    EXPECT_EQ(b.mData[40], 0xFF);
    EXPECT_EQ(b.mData[41], 0x01);
}

TEST(Buffer, ReadLineDropsCarriageReturnsAndStopsAtZero)
{
    Buffer b;
    // The text has a CRLF, a bare LF and an embedded zero. ReadLine drops the CR, splits on the LF
    // and also ends a line at the zero. Once the bytes run out it returns an empty string.
    const char text[] = "one\r\ntwo\nthr\0ee";
    b.SetData(text, sizeof(text) - 1);
    EXPECT_EQ(b.ReadLine(), "one");
    EXPECT_EQ(b.ReadLine(), "two");
    EXPECT_EQ(b.ReadLine(), "thr");
    EXPECT_EQ(b.ReadLine(), "ee");
    EXPECT_EQ(b.ReadLine(), "");
}

TEST(Buffer, ReadBufferTakesOnlyTheBytesPresent)
{
    Buffer b;
    // The length 0x7FFFFFFF is far more than the 2 bytes that follow. ReadBuffer takes just those
    // 2 and stops at the end.
    b.WriteLong(0x7FFFFFFF);
    b.WriteByte(1);
    b.WriteByte(2);
    Bytes got;
    b.ReadBuffer(&got);
    EXPECT_EQ(got, Bytes({1, 2}));
    EXPECT_TRUE(b.AtEnd());

    Buffer negative;
    negative.WriteLong(-5);
    negative.WriteByte(1);
    // A negative length of -5 gives an empty result, which replaces the {1, 2} that got held
    // before.
    negative.ReadBuffer(&got);
    EXPECT_TRUE(got.empty());
}

TEST(Buffer, OverlongStringIsCutConsistently)
{
    Buffer b;
    // 70000 characters do not fit in the 16-bit count. WriteString stores 65535 and exactly that
    // many characters, so count and body stay in step and the byte after the string is still
    // found.
    b.WriteString(std::string(70000, 'x'));
    b.WriteByte(0x5A);
    EXPECT_EQ(b.GetDataLen(), 2 + 65535 + 1);
    EXPECT_EQ(b.mData[0], 0xFF);
    EXPECT_EQ(b.mData[1], 0xFF);
    EXPECT_EQ(b.ReadString(), std::string(65535, 'x'));
    EXPECT_EQ(b.ReadByte(), 0x5A);
}

// ---- UTF-8 -----------------------------------------------------------------

TEST(Buffer, UTF8StringRoundTripLeavesReadPositionAfterIt)
{
    // The third text mixes 2-, 3- and 4-byte forms, up to U+10FFFF, the highest code point.
    const std::wstring texts[] = {L"", L"plain", L"gr\u00fc\u00dfe \u20ac \U0001F354 \U0010FFFF"};
    for (const std::wstring& text : texts) {
        Buffer b;
        // The one-bit lead makes the writer pad to a byte boundary. The reader must skip the same
        // pad bits after its one-bit read to find the count.
        b.WriteNumBits(1, 1);
        b.WriteUTF8String(text);
        b.WriteByte(0x7E);
        EXPECT_EQ(b.ReadNumBits(1, false), 1);
        EXPECT_EQ(b.ReadUTF8String(), text);
        EXPECT_EQ(b.ReadByte(), 0x7E);
        EXPECT_TRUE(b.AtEnd());
    }
}

TEST(Buffer, UTF8StringLeavesOutCharactersWithoutAValidForm)
{
    std::wstring text;
    text += L'a';
    // 0x110000 is above the Unicode range, 0xD800 is a surrogate and 0xFFFE is a noncharacter. All
    // three are dropped, and the count prefix becomes 2, not 5.
    text += (wchar_t)0x110000;
    text += (wchar_t)0xD800;
    text += (wchar_t)0xFFFE;
    text += L'b';
    Buffer b;
    b.WriteUTF8String(text);
    b.WriteByte(0x7E);
    EXPECT_EQ(DataOf(b), Bytes({0x02, 0x00, 'a', 'b', 0x7E}));
    EXPECT_EQ(b.ReadUTF8String(), L"ab");
    EXPECT_EQ(b.ReadByte(), 0x7E);
}

TEST(Buffer, ReadUTF8StringStopsAtAnInvalidSequence)
{
    Buffer b;
    // The count says 3, but 0xFF cannot start a sequence. Reading stops after 'a' and leaves the
    // position at the bad byte: 2 count bytes + 1 = byte 3.
    const uint8_t data[] = {0x03, 0x00, 'a', 0xFF, 'b'};
    b.SetData(data, sizeof(data));
    EXPECT_EQ(b.ReadUTF8String(), L"a");
    EXPECT_EQ(b.mReadBitPos, 3 * 8);
}

struct DecodeCase {
    Bytes bytes;
    // Number of bytes consumed, 0 on rejection. ch is checked only when this is not 0.
    int used;
    uint32_t ch;
};

TEST(Buffer, UTF8DecoderAcceptanceRules)
{
    // The cases show the rules. Only the shortest form is accepted. Surrogates, FFFE and FFFF are
    // refused. 4-byte leads are accepted beyond U+10FFFF, 5-byte forms are accepted, and 6-byte
    // leads are refused. A sequence must fit in the given length, and every continuation byte must
    // be 10xxxxxx.
    const DecodeCase cases[] = {
        {{0x41}, 1, 0x41},
        {{0xC3, 0xA9}, 2, 0xE9},
        {{0xC0, 0x80}, 0, 0}, // overlong 2-byte
        {{0xC1, 0xBF}, 0, 0}, // overlong 2-byte
        {{0xC2, 0x80}, 2, 0x80},
        {{0xE0, 0x9F, 0xBF}, 0, 0}, // overlong 3-byte
        {{0xE0, 0xA0, 0x80}, 3, 0x800},
        {{0xED, 0x9F, 0xBF}, 3, 0xD7FF},
        {{0xED, 0xA0, 0x80}, 0, 0}, // D800
        {{0xED, 0xBF, 0xBF}, 0, 0}, // DFFF
        {{0xEF, 0xBF, 0xBD}, 3, 0xFFFD},
        {{0xEF, 0xBF, 0xBE}, 0, 0},       // FFFE
        {{0xEF, 0xBF, 0xBF}, 0, 0},       // FFFF
        {{0xF0, 0x8F, 0xBF, 0xBF}, 0, 0}, // overlong 4-byte
        {{0xF0, 0x90, 0x80, 0x80}, 4, 0x10000},
        {{0xF4, 0x90, 0x80, 0x80}, 4, 0x110000}, // 4-byte leads up to F7 are accepted
        {{0xF8, 0x87, 0xBF, 0xBF, 0xBF}, 0, 0},  // overlong 5-byte
        {{0xF8, 0x88, 0x80, 0x80, 0x80}, 5, 0x200000},
        {{0xFC, 0x84, 0x80, 0x80, 0x80, 0x80}, 0, 0}, // 6-byte lead
        {{0xFF}, 0, 0},
        {{0x80}, 0, 0}, // continuation first
        {{0xC3}, 0, 0}, // runs past the bytes left
        {{0xE2, 0x82}, 0, 0},
        {{0xC3, 0x41}, 0, 0}, // bad continuation
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(Hex(c.bytes.data(), c.bytes.size()));
        uint32_t ch = 0;
        EXPECT_EQ(DecodeUTF8Char(c.bytes.data(), (int)c.bytes.size(), &ch), c.used);
        if (c.used != 0) {
            EXPECT_EQ(ch, c.ch);
        }
    }
    uint32_t ch = 0;
    // A null pointer with length 0 consumes nothing.
    EXPECT_EQ(DecodeUTF8Char(nullptr, 0, &ch), 0);
}

TEST(Buffer, UTF8ToWideStringSkipsALeadingByteOrderMark)
{
    Buffer b;
    const char withMark[] = "\xEF\xBB\xBF"
                            "a\xC3\xA9\xFF"
                            "cd";
    b.SetData(withMark, sizeof(withMark) - 1);
    // UTF8ToWideString decodes from the start of the data, not from the read position. It leaves
    // the position at the 5 set here.
    b.mReadBitPos = 5;
    // The leading mark is skipped, and decoding stops at 0xFF, so "cd" is not returned.
    EXPECT_EQ(b.UTF8ToWideString(), L"a\u00e9");
    EXPECT_EQ(b.mReadBitPos, 5);

    const char inner[] = "a\xEF\xBB\xBF"
                         "b";
    b.SetData(inner, sizeof(inner) - 1);
    // Only a mark at the very start is skipped. One after 'a' decodes as the character U+FEFF.
    EXPECT_EQ(b.UTF8ToWideString(), L"a\uFEFFb");
}

// ---- Web strings -----------------------------------------------------------

TEST(Buffer, WebStringUsesTheExactAlphabet)
{
    // 64 characters, one for each six-bit value from 0 to 63, in order.
    const std::string alphabet = ".-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    Buffer b;
    // 64 values of 6 bits make 384 bits, which the header gives as 00000180 in hex.
    for (int i = 0; i < 64; ++i)
        b.WriteNumBits(i, 6);
    b.ReadNumBits(5, false);
    // The encoding starts at bit 0 whatever the read position is.
    EXPECT_EQ(b.ToWebString(), "00000180" + alphabet);
    EXPECT_EQ(b.mReadBitPos, 5); // restored

    Buffer back;
    back.FromWebString("00000180" + alphabet);
    // FromWebString sets the write position to the header count and rewinds reading to 0.
    EXPECT_EQ(back.mWriteBitPos, 384);
    EXPECT_EQ(back.mReadBitPos, 0);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(back.ReadNumBits(6, false), i);
}

TEST(Buffer, WebStringOfAnEmptyBuffer)
{
    Buffer b;
    EXPECT_EQ(b.ToWebString(), "00000000");
    b.WriteByte(1);
    // A zero count drops the byte written before and leaves no storage.
    b.FromWebString("00000000");
    EXPECT_EQ(b.GetDataLen(), 0);
    EXPECT_EQ(b.GetDataPtr(), nullptr);
    b.FromWebString("0000001"); // shorter than the header
    EXPECT_EQ(b.GetDataLen(), 0);
}

TEST(Buffer, WebStringRoundTripRestoresTheBits)
{
    Buffer b;
    b.WriteNumBits(5, 3);
    b.WriteLong(-559038737);
    b.WriteString("web");
    b.WriteUTF8String(L"\u00e9t\u00e9");
    b.WriteNumBits(1, 1);
    std::string text = b.ToWebString();
    // Each character holds 6 bits, so the body is the bit count rounded up to sixes, after the
    // 8-character header.
    EXPECT_EQ(text.size(), 8u + (b.mWriteBitPos + 5) / 6);

    Buffer back;
    back.FromWebString(text);
    EXPECT_EQ(back.mWriteBitPos, b.mWriteBitPos);
    // Decoding rebuilds the same bytes, not just values that read back alike.
    EXPECT_EQ(DataOf(back), DataOf(b));
    EXPECT_EQ(back.ReadNumBits(3, false), 5);
    EXPECT_EQ(back.ReadLong(), -559038737);
    EXPECT_EQ(back.ReadString(), "web");
    EXPECT_EQ(back.ReadUTF8String(), L"\u00e9t\u00e9");
    EXPECT_EQ(back.ReadNumBits(1, false), 1);
}

TEST(Buffer, FromWebStringTrustsTheHeaderOnlyAsFarAsTheTextReaches)
{
    struct Case {
        const char* text;
        int bits;
        Bytes data;
    };
    // A character's value is its index in the alphabet: 'z' is 63 and '2' is 4. For example,
    // "0000000cz2" counts 12 bits: 'z' fills bits 0 to 5 and 4 << 6 = 0x100, so the bytes are 0x3F
    // and 0x01.
    const Case cases[] = {
        {"0000000cz2", 12, {0x3F, 0x01}}, // lower-case hex digits
        {"zz00000cz2", 12, {0x3F, 0x01}}, // other header characters count as 0
        {"00000004z", 4, {0x0F}},         // the last character gives only the bits left
        {"000000FFz", 6, {0x3F}},         // the text ends before the count
        {"FFFFFFFFzz", 12, {0xFF, 0x0F}}, // a huge count allocates nothing extra
        {"00000006!", 6, {0x00}},         // a character outside the alphabet is 0
        {"00000006z-z", 6, {0x3F}},       // the count is reached: the rest is ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Buffer b;
        b.FromWebString(c.text);
        // In each case the write position becomes the header count, capped at the bits the
        // characters after the header supply.
        EXPECT_EQ(b.mWriteBitPos, c.bits);
        EXPECT_EQ(DataOf(b), c.data);
    }
}

// ---- Sizes, CRC and HMAC -----------------------------------------------------

TEST(Buffer, GetBitsRequired)
{
    struct Case {
        int value;
        bool isSigned;
        int bits;
    };
    // Unsigned, the count runs up to the highest set bit (255 needs 8, 256 needs 9), and a
    // negative value needs 0. Signed adds a sign bit, so 127 needs 8 and 128 needs 9, while -128
    // fits in 8.
    const Case cases[] = {
        {0, false, 0}, {1, false, 1},   {255, false, 8}, {256, false, 9}, {-1, false, 0},       {-1, true, 1},
        {-2, true, 2}, {-128, true, 8}, {127, true, 8},  {128, true, 9},  {INT_MAX, false, 31}, {INT_MIN, true, 32},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Buffer::GetBitsRequired(c.value, c.isSigned), c.bits) << c.value << " " << c.isSigned;
}

TEST(Buffer, CRC32IsMostSignificantBitFirstWithoutFinalInversion)
{
    Buffer b;
    b.SetData("123456789", 9);
    // The catalogue check value of this polynomial with all-ones start and no
    // final inversion.
    EXPECT_EQ(b.GetCRC32(0xFFFFFFFFu), 0x0376E6E7u);
    // A zero seed gives a different value, so the seed is the register's starting value.
    EXPECT_EQ(b.GetCRC32(0), 0x89A1897Fu);

    Bytes data;
    for (int i = 0; i < 1000; ++i)
        data.push_back((uint8_t)(i * 37 + (i >> 3)));
    b.SetData(data);
    // The table-driven result must equal the bitwise reference for four seeds over 1000 varied
    // bytes.
    for (uint32_t seed : {0u, 1u, 0xFFFFFFFFu, 0x12345678u})
        EXPECT_EQ(b.GetCRC32(seed), ReferenceCRC(data, seed)) << seed;

    Buffer empty;
    // With no bytes, the seed comes back unchanged.
    EXPECT_EQ(empty.GetCRC32(0xABCDEF01u), 0xABCDEF01u);
}

TEST(Md5, HmacMatchesRfc2202Vectors)
{
    struct Case {
        std::string key;
        std::string data;
        const char* digest;
    };
    // Fixed key, data and digest triples. The third uses an 80-byte key, longer than MD5's 64-byte
    // block, which HMAC hashes before use.
    const Case cases[] = {
        {std::string(16, '\x0b'), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
        {"Jefe", "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
    };
    for (const Case& c : cases) {
        uint8_t out[16];
        md5_hmac((const uint8_t*)c.key.data(), (int)c.key.size(), (const uint8_t*)c.data.data(), (int)c.data.size(),
                 out);
        EXPECT_EQ(Hex(out, 16), c.digest);
    }
}

TEST(Buffer, HMACOfAnEmptyBufferIsEmpty)
{
    Buffer b;
    Buffer mac = b.GetHMAC();
    // With no data, GetHMAC gives an empty buffer, not a 16-byte digest.
    EXPECT_EQ(mac.GetDataLen(), 0);
    EXPECT_EQ(mac.GetDataPtr(), nullptr);
}

TEST(Buffer, HMACKeyComesFromTheSetting)
{
    Buffer b;
    b.SetData("signed contents", 15);

    std::string keyHex;
    uint8_t key[64];
    // A 64-byte key of values i * 7 + 3, also spelled as 128 lower-case hex digits for the
    // setting.
    for (int i = 0; i < 64; ++i) {
        key[i] = (uint8_t)(i * 7 + 3);
        keyHex += Hex(&key[i], 1);
    }
    uint8_t expected[16];
    // The reference HMAC under that key, computed directly over the buffer's bytes.
    md5_hmac(key, 64, b.GetDataPtr(), b.GetDataLen(), expected);

    Bytes builtIn;
    {
        ScopedHMACKey unset(nullptr);
        Buffer mac = b.GetHMAC();
        ASSERT_EQ(mac.GetDataLen(), 16);
        builtIn = DataOf(mac);
        // With the setting removed, the result differs from the test key's HMAC, so some other key
        // is in use. Repeated calls must agree.
        EXPECT_NE(builtIn, Bytes(expected, expected + 16));
        EXPECT_EQ(DataOf(b.GetHMAC()), builtIn); // the same key every time
    }
    {
        ScopedHMACKey set(keyHex.c_str());
        EXPECT_EQ(DataOf(b.GetHMAC()), Bytes(expected, expected + 16));
    }
    {
        // Upper-case hex is the same key.
        std::string upper = keyHex;
        for (char& c : upper)
            c = (char)toupper((unsigned char)c);
        ScopedHMACKey set(upper.c_str());
        EXPECT_EQ(DataOf(b.GetHMAC()), Bytes(expected, expected + 16));
    }
    // Rejected forms are 126 digits (one byte short), 130 digits (one byte extra), non-hex "zz"
    // and an empty setting.
    for (std::string bad : {keyHex.substr(2), keyHex + "00", "zz" + keyHex.substr(2), std::string()}) {
        // A malformed setting falls back to the built-in key.
        ScopedHMACKey set(bad.c_str());
        EXPECT_EQ(DataOf(b.GetHMAC()), builtIn);
    }
}
