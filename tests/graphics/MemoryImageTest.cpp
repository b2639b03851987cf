// The software image's pixel forms, caches, run lengths, native conversion,
// palette form and its calls into the application.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/graphics/GraphicsServices.h"
#include "framework/graphics/MemoryImage.h"
#include "support/GfxTestImages.h"

using namespace Plix;
using GfxTest::AllPixels;
using GfxTest::MakeFilled;
using GfxTest::MakeImage;
using GfxTest::PixelAt;
using GfxTest::RunBytes;

namespace {

char gFakeAppObject;
char gFakeDisplayObject;
char gFakeDisplay32Object;
// Each pointer is the address of its own char, so the three differ from each other and from
// nullptr; these tests only compare them by address.
PlixAppBase* const kFakeApp = reinterpret_cast<PlixAppBase*>(&gFakeAppObject);
NativeDisplay* const kFakeDisplay = reinterpret_cast<NativeDisplay*>(&gFakeDisplayObject);
NativeDisplay* const kFakeDisplay32 = reinterpret_cast<NativeDisplay*>(&gFakeDisplay32Object);

// Describes a 16-bit 5-6-5 display: red in bits 11-15, green in 5-10 and blue in 0-4. RefNative
// uses the bit counts and shifts to keep the top 5 or 6 bits of each premultiplied 8-bit channel.
DisplayFormat Format565()
{
    DisplayFormat f;
    f.mRGBBits = 16;
    f.mRedMask = 0xF800;
    f.mGreenMask = 0x07E0;
    f.mBlueMask = 0x001F;
    f.mRedBits = 5;
    f.mGreenBits = 6;
    f.mBlueBits = 5;
    f.mRedShift = 11;
    f.mGreenShift = 5;
    f.mBlueShift = 0;
    return f;
}

// An application stand-in that records what the images ask of it.
class RecordingServices : public GraphicsServices {
public:
    // Each image passed to AddMemoryImage, RemoveMemoryImage and Remove3DData, in call order, so
    // tests can check registration by pointer and by count.
    std::vector<MemoryImage*> mAdded, mRemoved, mRemoved3D;
    // The mApp of each added image, read when it registers, so a test can check which application
    // the constructor gave it.
    std::vector<PlixAppBase*> mAddedApps;
    // Set by tests before acting. m3D answers Is3DAccelerated and mHas3DInterface answers
    // Has3DInterface. mUse565 makes GetDisplayFormat report 5-6-5 for kFakeDisplay only.
    bool m3D = false;
    bool mHas3DInterface = false;
    bool mUse565 = false;
    // Counts RecoverBits calls; mRecoverPixel is written to every pixel a recovery fills.
    int mRecoverCalls = 0;
    uint32_t mRecoverPixel = 0;

    PlixAppBase* GetDefaultApp() override { return kFakeApp; }
    void AddMemoryImage(MemoryImage* image) override
    {
        mAdded.push_back(image);
        mAddedApps.push_back(image->mApp);
    }
    void RemoveMemoryImage(MemoryImage* image) override { mRemoved.push_back(image); }
    void Remove3DData(MemoryImage* image) override { mRemoved3D.push_back(image); }
    bool Is3DAccelerated() override { return m3D; }
    NativeDisplay* GetDisplay() override { return kFakeDisplay; }
    DisplayFormat GetDisplayFormat(NativeDisplay* display) override
    {
        // Only kFakeDisplay with mUse565 set gets 5-6-5. Every other display, kFakeDisplay32
        // included, gets a default-constructed DisplayFormat, which these tests read as the 32-bit
        // layout.
        return (mUse565 && display == kFakeDisplay) ? Format565() : DisplayFormat();
    }
    bool Has3DInterface() override { return mHas3DInterface; }
    // Fills mWidth x mHeight words of the image's array with mRecoverPixel and reports success; it
    // writes through mBits, so the array must already exist when this is called.
    bool RecoverBits(MemoryImage* image) override
    {
        ++mRecoverCalls;
        uint32_t* bits = image->mBits;
        std::fill(bits, bits + image->mWidth * image->mHeight, mRecoverPixel);
        return true;
    }
};

class MemoryImageTest : public ::testing::Test {
protected:
    RecordingServices mServices;
    // Installs the recorder as the global services before each test body, so every image
    // constructed in the test registers with it; TearDown clears it again once the test ends.
    void SetUp() override { SetGraphicsServices(&mServices); }
    void TearDown() override { SetGraphicsServices(nullptr); }
};

// Reference of the display conversion: premultiply each 8-bit channel by
// (a + 1) / 256, keep its top bits and move them to the channel's place.
uint32_t RefNative(uint32_t p, const DisplayFormat& f, bool zeroAlpha = false)
{
    uint32_t a = p >> 24;
    // With zeroAlpha the multiplier is 1, so value / 256 is 0 for every 8-bit channel and the
    // alpha byte is 0; the whole result is 0, which the minimum-alpha checks expect.
    uint32_t m = zeroAlpha ? 1 : a + 1;
    auto channel = [&](uint32_t value, int bits, int shift) {
        // Integer division floors. With a = 255 the multiplier is 256, so the value comes back
        // unchanged and opaque pixels convert exactly. Example with a = 0x80: 255 x 129 / 256 =
        // 128.
        uint32_t premultiplied = (value * m) / 256;
        return (premultiplied >> (8 - bits)) << shift;
    };
    return channel((p >> 16) & 0xFF, f.mRedBits, f.mRedShift) | channel((p >> 8) & 0xFF, f.mGreenBits, f.mGreenShift) |
           channel(p & 0xFF, f.mBlueBits, f.mBlueShift) | ((zeroAlpha ? 0 : a) << 24);
}

// Reference of the purge round trip on the 8-bit layout: premultiply, then
// divide by (a + 1) / 256 again.
uint32_t RefRestored(uint32_t p)
{
    uint32_t a = p >> 24;
    uint32_t out = a << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        // Example 0x80FF8040: a + 1 = 129. Red 255 premultiplies to 128 and restores to 128 x 256
        // / 129 = 254, so only opaque pixels return unchanged.
        uint32_t premultiplied = (((p >> shift) & 0xFF) * (a + 1)) / 256;
        out |= (((premultiplied * 256) / (a + 1)) & 0xFF) << shift;
    }
    return out;
}

} // namespace

TEST_F(MemoryImageTest, NewImageIsEmptyAndRegistered)
{
    // Keeps the address past the scope's end so the destructor's remove call can be matched to it.
    MemoryImage* raw;
    {
        MemoryImage image;
        raw = &image;
        EXPECT_EQ(image.mBits, nullptr);
        EXPECT_EQ(image.mColorTable, nullptr);
        EXPECT_EQ(image.mColorIndices, nullptr);
        EXPECT_EQ(image.mNativeAlphaData, nullptr);
        EXPECT_EQ(image.mRLAlphaData, nullptr);
        EXPECT_EQ(image.mRLAdditiveData, nullptr);
        EXPECT_EQ(image.mTextureData, nullptr);
        EXPECT_EQ(image.mBitsChangedCount, 0);
        EXPECT_EQ(image.mTextureFlags, 0);
        EXPECT_EQ(image.mMinAlpha, 0);
        EXPECT_FALSE(image.mHasTrans || image.mHasAlpha || image.mForcedMode || image.mIsVolatile || image.mPurgeBits ||
                     image.mWantPal || image.mBitsChanged);
        // The default constructor joins the global application.
        EXPECT_EQ(image.mApp, kFakeApp);
        ASSERT_EQ(mServices.mAdded.size(), 1u);
        EXPECT_EQ(mServices.mAdded[0], &image);
        EXPECT_TRUE(mServices.mRemoved.empty());
    }
    // Leaving the scope ran the destructor, which reported the same image exactly once.
    ASSERT_EQ(mServices.mRemoved.size(), 1u);
    EXPECT_EQ(mServices.mRemoved[0], raw);

    // An explicit null application is kept as given and the image still registers, with nullptr
    // recorded as its app.
    MemoryImage own(nullptr);
    EXPECT_EQ(own.mApp, nullptr);
    EXPECT_EQ(mServices.mAddedApps.back(), nullptr);
}

TEST_F(MemoryImageTest, CreateThenGetBitsGivesClearedPixelsAndGuard)
{
    MemoryImage image;
    image.Create(10, 10);
    // Create records the size and flags but leaves allocation to GetBits, so no array exists yet.
    EXPECT_EQ(image.mBits, nullptr);
    EXPECT_TRUE(image.mHasTrans);
    EXPECT_TRUE(image.mHasAlpha);
    EXPECT_EQ(image.mBitsChangedCount, 1);
    uint32_t* bits = image.GetBits();
    ASSERT_NE(bits, nullptr);
    EXPECT_TRUE(std::all_of(bits, bits + 100, [](uint32_t p) { return p == 0; }));
    // GetBits allocates one word past width x height (index 100 here) and stores the guard value
    // in it.
    EXPECT_EQ(bits[100], 0x4BEEFADEu);
    // Both flags stay until the first commit, which finds only transparent pixels.
    EXPECT_TRUE(image.mHasAlpha);
    image.CommitBits();
    EXPECT_TRUE(image.mHasTrans);
    EXPECT_FALSE(image.mHasAlpha);
    EXPECT_FALSE(image.mBitsChanged);
}

TEST_F(MemoryImageTest, SetBitsCopiesWritesGuardAndCommits)
{
    const std::vector<uint32_t> pixels = {0xFF102030, 0x80405060, 0xFFFFFFFF, 0xFF000000};
    MemoryImage image;
    // Committing at once sets the flags from these pixels: the 0x80 pixel sets mHasAlpha, and no
    // alpha-0 pixel means mHasTrans is false.
    image.SetBits(pixels.data(), 2, 2, true);
    EXPECT_EQ(image.mWidth, 2);
    EXPECT_EQ(image.mHeight, 2);
    EXPECT_EQ(AllPixels(image), pixels);
    EXPECT_EQ(image.mBits[4], 0x4BEEFADEu);
    EXPECT_FALSE(image.mHasTrans);
    EXPECT_TRUE(image.mHasAlpha);
    EXPECT_EQ(image.mBitsChangedCount, 1);

    // Without commit the flags wait for the next CommitBits.
    const std::vector<uint32_t> clear = {0, 0xFF000000, 0xFF000000, 0xFF000000};
    image.SetBits(clear.data(), 2, 2, false);
    EXPECT_TRUE(image.mHasAlpha);
    EXPECT_TRUE(image.mBitsChanged);
    image.CommitBits();
    EXPECT_TRUE(image.mHasTrans);
    EXPECT_FALSE(image.mHasAlpha);

    // The image's own array changes nothing, not even the change count.
    int count = image.mBitsChangedCount;
    uint32_t* own = image.mBits;
    // The image's own array is ignored even though it comes with a different size: the width stays
    // 2 and the array is kept.
    image.SetBits(own, 5, 5, true);
    EXPECT_EQ(image.mBitsChangedCount, count);
    EXPECT_EQ(image.mWidth, 2);
    EXPECT_EQ(image.mBits, own);

    // A new size gets a new array with its own guard.
    const std::vector<uint32_t> wide(6, 0xFF00FF00);
    // 6 x 1 is a different size from 2 x 2, so a fresh array is made and its guard sits at index
    // 6.
    image.SetBits(wide.data(), 6, 1, true);
    EXPECT_EQ(image.mWidth, 6);
    EXPECT_EQ(image.mHeight, 1);
    EXPECT_EQ(image.mBits[6], 0x4BEEFADEu);
}

TEST_F(MemoryImageTest, BitsChangedDropsCachesAndCounts)
{
    // All three caches are built first so the checks below show that BitsChanged drops each of
    // them while the pixels stay.
    auto image = MakeImage(3, 1, {0xFF112233, 0x80445566, 0});
    ASSERT_NE(image->GetNativeAlphaData(nullptr), nullptr);
    ASSERT_NE(image->GetRLAlphaData(), nullptr);
    ASSERT_NE(image->GetRLAdditiveData(nullptr), nullptr);
    int count = image->mBitsChangedCount;
    image->BitsChanged();
    EXPECT_EQ(image->mBitsChangedCount, count + 1);
    EXPECT_TRUE(image->mBitsChanged);
    EXPECT_EQ(image->mNativeAlphaData, nullptr);
    EXPECT_EQ(image->mRLAlphaData, nullptr);
    EXPECT_EQ(image->mRLAdditiveData, nullptr);
    EXPECT_NE(image->mBits, nullptr);
}

TEST_F(MemoryImageTest, ForcedModeKeepsFlags)
{
    MemoryImage image;
    // Both flags are forced false before any pixels arrive. The later commit leaves them false,
    // although the pixels include alpha 0 and alpha 0x80.
    image.SetImageMode(false, false);
    const std::vector<uint32_t> pixels = {0, 0x80000000};
    image.SetBits(pixels.data(), 2, 1, true);
    image.CommitBits();
    EXPECT_TRUE(image.mForcedMode);
    EXPECT_FALSE(image.mHasTrans);
    EXPECT_FALSE(image.mHasAlpha);
}

TEST_F(MemoryImageTest, CommitWithoutPixelsMeansTransparent)
{
    MemoryImage image;
    // Marked as changed with no array at all; the commit reads the missing pixels as transparent.
    image.mBitsChanged = true;
    image.CommitBits();
    EXPECT_TRUE(image.mHasTrans);
    EXPECT_FALSE(image.mHasAlpha);
}

TEST_F(MemoryImageTest, AlphaRunLengths)
{
    struct Case {
        const char* name;
        int width;
        int height;
        std::vector<uint32_t> alphas;
        std::vector<int> runs;
    };
    // Each byte counts the pixels left in that pixel's run, itself included. In the mixed row the
    // two alpha-0 pixels give 2, 1, the three opaque ones 3, 2, 1 and the 128 pixel 1. The classes
    // are alpha 0, alpha 255 and everything between.
    const std::vector<Case> cases = {
        {"mixed row", 6, 1, {0, 0, 255, 255, 255, 128}, {2, 1, 3, 2, 1, 1}},
        {"partial alphas are one class", 4, 1, {1, 254, 128, 255}, {3, 2, 1, 1}},
        {"width one", 1, 4, {255, 255, 0, 0}, {1, 1, 1, 1}},
        {"runs stop at the row end", 3, 2, {255, 255, 255, 255, 255, 255}, {3, 2, 1, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pixels;
        for (uint32_t a : c.alphas)
            pixels.push_back((a << 24) | 0x123456);
        auto image = MakeImage(c.width, c.height, pixels);
        EXPECT_EQ(RunBytes(image->GetRLAlphaData(), c.width * c.height), c.runs) << c.name;
    }
}

TEST_F(MemoryImageTest, LongRunsAreCappedAt255)
{
    auto image = MakeFilled(600, 1, 0xFF336699);
    std::vector<int> runs = RunBytes(image->GetRLAlphaData(), 600);
    // 600 opaque pixels form one run and counts above 255 stay at 255. The first 600 - 254 = 346
    // bytes are 255, and the last 254 count down from 254 to 1.
    std::vector<int> expected(346, 255);
    for (int v = 254; v >= 1; --v)
        expected.push_back(v);
    EXPECT_EQ(runs, expected);
}

TEST_F(MemoryImageTest, NativeConversionOnThe32BitLayout)
{
    const std::vector<uint32_t> pixels = {0x80FF0000, 0xFF123456, 0x00FFFFFF, 0x01FFFFFF, 0x7F808080, 0xFE010203};
    auto image = MakeImage(6, 1, pixels);
    const uint32_t* native = image->GetNativeAlphaData(nullptr);
    // 0x80FF0000: red 255 x 129 / 256 = 128, giving 0x80800000, with alpha kept in the top byte.
    EXPECT_EQ(native[0], 0x80800000u);
    // Alpha 255 multiplies by 256 / 256, so an opaque pixel keeps its value.
    EXPECT_EQ(native[1], 0xFF123456u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(native[i], RefNative(pixels[i], DisplayFormat())) << i;
    // The cache is returned again until the pixels change.
    EXPECT_EQ(image->GetNativeAlphaData(nullptr), native);
}

TEST_F(MemoryImageTest, NativeConversionOn565AndMinAlpha)
{
    // Only kFakeDisplay reports 5-6-5 with this set; kFakeDisplay32 below still gets the default
    // format.
    mServices.mUse565 = true;
    std::vector<uint32_t> pixels;
    // Alphas 9 and 10 sit on either side of the minimum alpha used below; 0 and 255 are the ends.
    for (uint32_t a : {0u, 9u, 10u, 128u, 255u})
        for (uint32_t rgb : {0xFFFFFFu, 0x808080u, 0x1F3F7Fu})
            pixels.push_back((a << 24) | rgb);
    auto image = MakeImage(static_cast<int>(pixels.size()), 1, pixels);
    const uint32_t* native = image->GetNativeAlphaData(kFakeDisplay);
    for (size_t i = 0; i < pixels.size(); ++i)
        EXPECT_EQ(native[i], RefNative(pixels[i], Format565())) << std::hex << pixels[i];

    // With a minimum alpha on a 16-bit display, fainter pixels become 0.
    auto faint = MakeImage(static_cast<int>(pixels.size()), 1, pixels);
    faint->mMinAlpha = 10;
    const uint32_t* minNative = faint->GetNativeAlphaData(kFakeDisplay);
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Alphas 0 and 9 fall below 10 while alpha 10 is kept, so the bound is strictly less-than.
        bool below = (pixels[i] >> 24) < 10;
        EXPECT_EQ(minNative[i], RefNative(pixels[i], Format565(), below)) << std::hex << pixels[i];
        if (below) {
            EXPECT_EQ(minNative[i], 0u);
        }
    }
    // On a 32-bit display the minimum alpha is not used.
    auto wide = MakeImage(2, 1, {0x09FFFFFF, 0xFF000000});
    wide->mMinAlpha = 10;
    // On the default format the alpha-9 pixel converts as usual: 255 x 10 / 256 = 9 per channel,
    // which is not zero.
    EXPECT_EQ(wide->GetNativeAlphaData(kFakeDisplay32)[0], RefNative(0x09FFFFFF, DisplayFormat()));
    EXPECT_NE(wide->mNativeAlphaData[0], 0u);
}

TEST_F(MemoryImageTest, AdditiveRunsFollowNativeBlack)
{
    // Alpha-0 pixels and faint dark ones premultiply to black; 0x01FFFFFF keeps 1 per channel.
    auto image = MakeImage(
        8, 1, {0x00FFFFFF, 0x01010101, 0x80000000, 0x01FFFFFF, 0xFF010000, 0x80FFFFFF, 0x00000001, 0xFF000001});
    // Runs split on whether the native colour is black. Pixels 0-2 are black (3, 2, 1), since 1 x
    // 2 / 256 = 0. Pixels 3-5 are not (3, 2, 1). Then 0x00000001 is black and 0xFF000001 is not,
    // one pixel each.
    EXPECT_EQ(RunBytes(image->GetRLAdditiveData(nullptr), 8), (std::vector<int>{3, 2, 1, 3, 2, 1, 1, 1}));
}

TEST_F(MemoryImageTest, PalettizeExactlyTwoHundredFiftySixColours)
{
    std::vector<uint32_t> pixels;
    for (uint32_t i = 0; i < 256; ++i)
        pixels.push_back(0xFF000000 | (i << 8) | (255 - i));
    // Repeats and reverse order: the table keeps first appearance.
    pixels.push_back(pixels[5]);
    pixels.push_back(pixels[0]);
    std::vector<uint32_t> shuffled(pixels.rbegin(), pixels.rend());
    // After reversing, pixel 0 holds colour 0 and pixel 1 colour 5, so they take entries 0 and 1.
    // Colour 255 at pixel 2 takes entry 2. The later copies of colours 5 and 0, at pixels 252 and
    // 257, reuse entries 1 and 0.
    auto image = MakeImage(258, 1, shuffled);
    // Exactly 256 distinct colours fit; once the table and indices exist the pixel array is
    // released.
    ASSERT_TRUE(image->Palletize());
    EXPECT_TRUE(image->mWantPal);
    EXPECT_EQ(image->mBits, nullptr);
    ASSERT_NE(image->mColorTable, nullptr);
    ASSERT_NE(image->mColorIndices, nullptr);
    EXPECT_EQ(image->mColorTable[0], shuffled[0]);
    EXPECT_EQ(image->mColorTable[1], shuffled[1]);
    EXPECT_EQ(image->mColorIndices[0], 0);
    EXPECT_EQ(image->mColorIndices[2], 2);
    EXPECT_EQ(image->mColorIndices[257], 0);
    EXPECT_EQ(image->mColorIndices[252], 1);
    // Already in palette form: true again.
    EXPECT_TRUE(image->Palletize());
    // GetBits brings back the same pixels and leaves palette form for good.
    EXPECT_EQ(AllPixels(*image), shuffled);
    // Reading the pixels through AllPixels rebuilt the array and dropped both the table and the
    // indices.
    EXPECT_EQ(image->mColorTable, nullptr);
    EXPECT_EQ(image->mColorIndices, nullptr);
}

TEST_F(MemoryImageTest, PalettizeFailsAt257ColoursAndKeepsPixels)
{
    std::vector<uint32_t> pixels;
    for (uint32_t i = 0; i < 257; ++i)
        pixels.push_back(0xFF000000 | i);
    auto image = MakeImage(257, 1, pixels);
    // Set beforehand to show that a failed attempt clears it.
    image->mWantPal = true;
    uint32_t* bits = image->mBits;
    // The 257th distinct colour makes it fail; the original array stays in place and no table or
    // indices are left.
    EXPECT_FALSE(image->Palletize());
    EXPECT_FALSE(image->mWantPal);
    EXPECT_EQ(image->mColorTable, nullptr);
    EXPECT_EQ(image->mColorIndices, nullptr);
    EXPECT_EQ(image->mBits, bits);
    EXPECT_EQ(AllPixels(*image), pixels);
}

TEST_F(MemoryImageTest, PaletteFormFeedsCachesFromTheTable)
{
    auto image = MakeImage(4, 1, {0x00000000, 0x00000000, 0x80FF0000, 0xFF00FF00});
    ASSERT_TRUE(image->Palletize());
    // A commit forced in palette form computes the flags from the table and indices: the two
    // alpha-0 pixels set mHasTrans and the 0x80 pixel sets mHasAlpha.
    image->mBitsChanged = true;
    image->CommitBits();
    EXPECT_TRUE(image->mHasTrans);
    EXPECT_TRUE(image->mHasAlpha);
    EXPECT_EQ(RunBytes(image->GetRLAlphaData(), 4), (std::vector<int>{2, 1, 1, 1}));
    // The native table has 256 entries, one per colour.
    const uint32_t* native = image->GetNativeAlphaData(nullptr);
    // Native entries are looked up through each pixel's colour index, not its position.
    EXPECT_EQ(native[image->mColorIndices[2]], 0x80800000u);
    EXPECT_EQ(native[image->mColorIndices[3]], 0xFF00FF00u);
    // The alpha-0 pixels premultiply to black (2, 1). The 0x80 red and the opaque green are both
    // non-black and share one run (2, 1).
    EXPECT_EQ(RunBytes(image->GetRLAdditiveData(nullptr), 4), (std::vector<int>{2, 1, 2, 1}));
    // Still in palette form.
    EXPECT_EQ(image->mBits, nullptr);
}

TEST_F(MemoryImageTest, SoftwarePurgeKeepsNativeDataAndRestoresPixels)
{
    const std::vector<uint32_t> pixels = {0xFF123456, 0x80FF8040, 0x40102030, 0x00FFFFFF, 0x01FFFFFF, 0xC0FEDCBA};
    auto image = MakeImage(3, 2, pixels);
    // In software mode the purge converts to native data first and only then frees mBits.
    image->PurgeBits();
    EXPECT_TRUE(image->mPurgeBits);
    EXPECT_EQ(image->mBits, nullptr);
    ASSERT_NE(image->mNativeAlphaData, nullptr);
    // Reading back divides the premultiplied values by (a + 1) / 256 again, so translucent pixels
    // lose low bits; RefRestored repeats that arithmetic.
    std::vector<uint32_t> restored = AllPixels(*image);
    for (size_t i = 0; i < pixels.size(); ++i)
        EXPECT_EQ(restored[i], RefRestored(pixels[i])) << i;
    // Opaque pixels survive exactly.
    EXPECT_EQ(restored[0], 0xFF123456u);
    // The array rebuilt from native data carries its own guard at index 6.
    EXPECT_EQ(image->mBits[6], 0x4BEEFADEu);
}

TEST_F(MemoryImageTest, PurgeOfAnEmptyImageDoesNothing)
{
    MemoryImage image;
    image.Create(4, 4);
    // With no array yet, the purge only records the request and builds no native data.
    image.PurgeBits();
    EXPECT_TRUE(image.mPurgeBits);
    EXPECT_EQ(image.mNativeAlphaData, nullptr);
}

TEST_F(MemoryImageTest, PurgeUnder3DNeedsTextureData)
{
    // Under 3D acceleration the purge needs texture data to hold the pixels; without it mBits is
    // kept.
    mServices.m3D = true;
    auto image = MakeFilled(2, 2, 0xFF0000FF);
    image->PurgeBits();
    EXPECT_NE(image->mBits, nullptr);
    EXPECT_EQ(image->mNativeAlphaData, nullptr);

    // With texture data the pixels go, and come back from the 3D interface.
    char textureStandIn;
    // Any non-null address counts here. The test only checks it against null and sets it back to
    // null at the end.
    image->mTextureData = reinterpret_cast<TextureData*>(&textureStandIn);
    image->PurgeBits();
    EXPECT_EQ(image->mBits, nullptr);
    mServices.mHas3DInterface = true;
    mServices.mRecoverPixel = 0xFF0000FF;
    // With a 3D interface present, reading the pixels calls RecoverBits once, which fills them
    // with mRecoverPixel.
    EXPECT_EQ(AllPixels(*image), std::vector<uint32_t>(4, 0xFF0000FF));
    EXPECT_EQ(mServices.mRecoverCalls, 1);
    image->mTextureData = nullptr;
}

TEST_F(MemoryImageTest, PixelsReadAsTransparentWhenNothingCanSupplyThem)
{
    mServices.m3D = true;
    auto image = MakeFilled(2, 1, 0xFFFFFFFF);
    char textureStandIn;
    image->mTextureData = reinterpret_cast<TextureData*>(&textureStandIn);
    image->PurgeBits();
    // No 3D interface to recover them.
    EXPECT_EQ(AllPixels(*image), std::vector<uint32_t>(2, 0u));
    EXPECT_EQ(mServices.mRecoverCalls, 0);
    image->mTextureData = nullptr;
}

TEST_F(MemoryImageTest, CopyDuplicatesPixelsAndCaches)
{
    auto image = MakeImage(2, 1, {0xFF112233, 0x80445566});
    image->mTextureFlags = 8;
    image->mMinAlpha = 3;
    image->SetVolatile(true);
    char textureStandIn;
    image->mTextureData = reinterpret_cast<TextureData*>(&textureStandIn);
    image->mNumCols = 2;
    // Native data and alpha runs are built but additive runs are not. The copy then duplicates the
    // first two and leaves the additive runs null.
    image->GetNativeAlphaData(nullptr);
    image->GetRLAlphaData();

    // The copy registers with the services and drops the texture data. It keeps the texture flags,
    // minimum alpha, volatility, mNumCols and the change count.
    MemoryImage copy(*image);
    EXPECT_EQ(mServices.mAdded.back(), &copy);
    EXPECT_EQ(copy.mTextureData, nullptr);
    EXPECT_EQ(copy.mTextureFlags, 8);
    EXPECT_EQ(copy.mMinAlpha, 3);
    EXPECT_TRUE(copy.mIsVolatile);
    EXPECT_EQ(copy.mNumCols, 2);
    EXPECT_EQ(copy.mBitsChangedCount, image->mBitsChangedCount);
    // Each copy gets its own pixel array, with the guard at index width x height.
    ASSERT_NE(copy.mBits, image->mBits);
    EXPECT_EQ(AllPixels(copy), AllPixels(*image));
    EXPECT_EQ(copy.mBits[2], 0x4BEEFADEu);
    ASSERT_NE(copy.mNativeAlphaData, nullptr);
    EXPECT_NE(copy.mNativeAlphaData, image->mNativeAlphaData);
    EXPECT_EQ(copy.mNativeAlphaData[1], image->mNativeAlphaData[1]);
    ASSERT_NE(copy.mRLAlphaData, nullptr);
    EXPECT_EQ(copy.mRLAdditiveData, nullptr);
    image->mTextureData = nullptr;
}

// The row extents travel with the alpha runs: a copy made after they were
// built has the same ones (transparent ends, a transparent row, a row
// visible from edge to edge), and draws the same pixels.
TEST_F(MemoryImageTest, CopyKeepsTheRowExtentsOfItsRuns)
{
    // Row 0 is visible from x 5 to 32, row 1 is all alpha 0 and row 2 is opaque across; want holds
    // each row's first column and its end, one past the last visible column.
    std::vector<uint32_t> pixels(40 * 3, 0x00FFFFFF);
    for (int x = 5; x < 33; ++x)
        pixels[static_cast<size_t>(x)] = 0x80FF0000;
    for (int x = 0; x < 40; ++x)
        pixels[static_cast<size_t>(80 + x)] = 0xFF00FF00;
    auto image = MakeImage(40, 3, pixels);
    // The extents are built with the alpha runs. Each row's RowExtent is copied out with memcpy
    // because the buffer is typed as bytes.
    const unsigned char* extents = image->GetRowExtents();
    MemoryImage copy(*image);
    ASSERT_NE(copy.mRLAlphaData, nullptr);
    const unsigned char* copied = copy.GetRowExtents();
    // A fully transparent row records 0, 0.
    const int32_t want[3][2] = {{5, 33}, {0, 0}, {0, 40}};
    for (int y = 0; y < 3; ++y) {
        MemoryImage::RowExtent original, inCopy;
        std::memcpy(&original, extents + y * sizeof(original), sizeof(original));
        std::memcpy(&inCopy, copied + y * sizeof(inCopy), sizeof(inCopy));
        EXPECT_EQ(original.mFirst, want[y][0]) << "row " << y;
        EXPECT_EQ(original.mEnd, want[y][1]) << "row " << y;
        EXPECT_EQ(inCopy.mFirst, want[y][0]) << "row " << y;
        EXPECT_EQ(inCopy.mEnd, want[y][1]) << "row " << y;
    }
    auto fromImage = MakeImage(40, 3, std::vector<uint32_t>(40 * 3, 0xFF000080));
    auto fromCopy = MakeImage(40, 3, std::vector<uint32_t>(40 * 3, 0xFF000080));
    // Both are drawn over the same opaque blue, so equal results show that the copied extents draw
    // the same pixels; the last check rules out a blit that drew nothing.
    fromImage->Blt(image.get(), 0, 0, TRect<int>(0, 0, 40, 3), Color::White, 0);
    fromCopy->Blt(&copy, 0, 0, TRect<int>(0, 0, 40, 3), Color::White, 0);
    EXPECT_EQ(AllPixels(*fromCopy), AllPixels(*fromImage));
    EXPECT_NE(AllPixels(*fromCopy), std::vector<uint32_t>(40 * 3, 0xFF000080));
}

TEST_F(MemoryImageTest, CopyOfPurgedImageLeavesSourcePurged)
{
    const std::vector<uint32_t> pixels = {0xFF102030, 0xFF405060};
    auto image = MakeImage(2, 1, pixels);
    image->PurgeBits();
    ASSERT_EQ(image->mBits, nullptr);
    // Copying a purged image rebuilds pixels for the copy only; the source stays purged.
    MemoryImage copy(*image);
    EXPECT_EQ(image->mBits, nullptr);
    ASSERT_NE(copy.mBits, nullptr);
    EXPECT_EQ(AllPixels(copy), pixels);
}

TEST_F(MemoryImageTest, CopyOfPaletteImageHasNoPixels)
{
    auto image = MakeImage(3, 1, {0xFF000000, 0xFFFFFFFF, 0xFF000000});
    ASSERT_TRUE(image->Palletize());
    // A palette image copies in palette form: it gets its own table and no pixel array, and reads
    // back the same pixels.
    MemoryImage copy(*image);
    EXPECT_EQ(copy.mBits, nullptr);
    ASSERT_NE(copy.mColorTable, nullptr);
    EXPECT_NE(copy.mColorTable, image->mColorTable);
    EXPECT_EQ(AllPixels(copy), (std::vector<uint32_t>{0xFF000000, 0xFFFFFFFF, 0xFF000000}));
}

TEST_F(MemoryImageTest, ClearZeroesAndCounts)
{
    auto image = MakeFilled(3, 3, 0xFFABCDEF);
    int count = image->mBitsChangedCount;
    // Clear zeroes width x height words and counts one change, leaving the guard past the end
    // intact.
    image->Clear();
    EXPECT_EQ(AllPixels(*image), std::vector<uint32_t>(9, 0u));
    EXPECT_EQ(image->mBitsChangedCount, count + 1);
    EXPECT_EQ(image->mBits[9], 0x4BEEFADEu);
}

TEST_F(MemoryImageTest, DeletingCachesRebuildsPurgedPixelsFirst)
{
    auto image = MakeImage(2, 1, {0xFF010203, 0x00000000});
    // The order here is alpha runs, then purge (native data now holds the pixels), then additive
    // runs, then DeleteNativeData.
    image->GetRLAlphaData();
    image->PurgeBits();
    image->GetRLAdditiveData(nullptr);
    image->DeleteNativeData();
    // The pixels were rebuilt before the native data went; the alpha runs stay.
    ASSERT_NE(image->mBits, nullptr);
    EXPECT_EQ(PixelAt(*image, 0, 0), 0xFF010203u);
    EXPECT_EQ(image->mNativeAlphaData, nullptr);
    EXPECT_EQ(image->mRLAdditiveData, nullptr);
    EXPECT_NE(image->mRLAlphaData, nullptr);

    image->GetNativeAlphaData(nullptr);
    // DeleteSWBuffers drops both the native data and the alpha runs.
    image->DeleteSWBuffers();
    EXPECT_EQ(image->mNativeAlphaData, nullptr);
    EXPECT_EQ(image->mRLAlphaData, nullptr);

    // DeleteExtraBuffers reaches the services' Remove3DData for this image.
    image->DeleteExtraBuffers();
    ASSERT_FALSE(mServices.mRemoved3D.empty());
    EXPECT_EQ(mServices.mRemoved3D.back(), image.get());
}

TEST_F(MemoryImageTest, ReInitPalettizesAndPurges)
{
    auto image = MakeImage(2, 1, {0xFF000000, 0xFFFFFFFF});
    image->mWantPal = true;
    image->mPurgeBits = true;
    // ReInit acts on both requests: the image ends in palette form with native data and no pixel
    // array.
    image->ReInit();
    EXPECT_NE(image->mColorTable, nullptr);
    EXPECT_EQ(image->mBits, nullptr);
    // Software purge of a palette image converts its 256 entries.
    EXPECT_NE(image->mNativeAlphaData, nullptr);
    EXPECT_EQ(AllPixels(*image), (std::vector<uint32_t>{0xFF000000, 0xFFFFFFFF}));
}

TEST_F(MemoryImageTest, CreateLeavesPaletteForm)
{
    auto image = MakeImage(2, 1, {0xFF000000, 0xFFFFFFFF});
    ASSERT_TRUE(image->Palletize());
    // Create on a palette image drops the table and indices; the next read gives 5 x 4 zero pixels
    // with the guard at index 20.
    image->Create(5, 4);
    EXPECT_EQ(image->mColorTable, nullptr);
    EXPECT_EQ(image->mColorIndices, nullptr);
    EXPECT_EQ(AllPixels(*image), std::vector<uint32_t>(20, 0u));
    EXPECT_EQ(image->mBits[20], 0x4BEEFADEu);
}
