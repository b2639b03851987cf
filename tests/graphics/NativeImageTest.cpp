// The display-format image over SDL software surfaces: making the surface
// from the pixels in each display format, reading it back, counted locking,
// the purge, palette and video-memory rules, external surfaces, and the
// routing of Blt (3D screen, surface copy, software fallback).
#include <SDL.h>

#include <gtest/gtest.h>

#include "support/NativeDisplayTestSupport.h"
#include "framework/graphics/NativeImage.h"
#include "framework/graphics/SDLImage.h"

using namespace Plix;
using namespace PlixTest;

namespace {

// The surface value of an ARGB pixel, from the rule: the top b bits of each
// 8-bit channel moved to the display's position, alpha dropped.
uint32_t Expected(Format format, uint32_t p)
{
    // Channels are split from the ARGB word and alpha is never read. Worked for 0xFF123456 in
    // RGB565: red 0x12 >> 3 = 2 at bit 11 gives 0x1000, green 0x34 >> 2 = 13 at bit 5 gives 0x1A0,
    // and blue 0x56 >> 3 = 10, so the surface value is 0x11AA.
    uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    switch (format) {
    case Format::RGB565: return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
    // RGB555 keeps five bits of green as well, so red sits at bit 10 rather than 11.
    case Format::RGB555: return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
    case Format::RGB888: return (r << 16) | (g << 8) | b;
    // BGR888 keeps every bit but swaps red and blue: 0xFF123456 becomes 0x563412.
    case Format::BGR888: return (b << 16) | (g << 8) | r;
    }
    // Only reached for a format outside the four cases.
    return 0;
}

// The pixel read back from a surface value: each channel's bits at the top
// of its byte, low bits zero, alpha 255.
uint32_t ReadBack(Format format, uint32_t p)
{
    // Truncation is modelled by masking the 8-bit channel. 0xFF123456 read back from RGB565 gives
    // red 0x12 & 0xF8 = 0x10, green 0x34 & 0xFC = 0x34 and blue 0x56 & 0xF8 = 0x50, so the result
    // is 0xFF103450.
    uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    switch (format) {
    case Format::RGB565: return 0xFF000000 | ((r & 0xF8) << 16) | ((g & 0xFC) << 8) | (b & 0xF8);
    case Format::RGB555: return 0xFF000000 | ((r & 0xF8) << 16) | ((g & 0xF8) << 8) | (b & 0xF8);
    // Both 32-bit formats keep all 24 colour bits, so the read-back is the input with alpha forced
    // to 255; for BGR888 the channel swap is undone on the way back.
    default: return 0xFF000000 | (p & 0xFFFFFF);
    }
}

// Every pixel has alpha 0xFF, which GenerateDDSurface requires unless the image mode says
// otherwise. The eight values fill a 4x2 image row by row, and several have low channel bits that
// the 16-bit formats drop.
const std::vector<uint32_t> kOpaquePixels = {0xFFFFFFFF, 0xFF000000, 0xFF123456, 0xFF80FF01,
                                             0xFF07F8C3, 0xFFFEFDFC, 0xFF0F1E2D, 0xFFA5A5A5};

// A spy surface image: remembers the memory kind each surface was asked in.
class SpySDLImage : public SDLImage {
public:
    explicit SpySDLImage(NativeDisplay* display) : SDLImage(display) {}
    // One entry per CreateSurface call, in call order, holding mVideoMemory as it was at that
    // moment.
    std::vector<bool> mCreatedInVideoMemory;
    bool CreateSurface() override
    {
        // Recorded before delegating, so a failed creation is still counted.
        mCreatedInVideoMemory.push_back(mVideoMemory);
        return SDLImage::CreateSurface();
    }
};

class NativeImageTest : public DisplayFixture {};

} // namespace

TEST_F(NativeImageTest, SurfaceConversionAndReadBackInEveryFormat)
{
    for (Format format : {Format::RGB565, Format::RGB555, Format::RGB888, Format::BGR888}) {
        SCOPED_TRACE(FormatName(format));
        // UseDisplay switches the fixture's display before the image is made, so MakeImage builds
        // each image for that iteration's format.
        UseDisplay(format);
        SDLImage* image = MakeImage(4, 2, kOpaquePixels);
        ASSERT_TRUE(image->GenerateDDSurface());
        ASSERT_NE(image->mSurface, nullptr);
        EXPECT_TRUE(image->mWantDDSurface);
        // The 16-bit formats give 2-byte surface pixels and the 888 formats give 4-byte ones.
        EXPECT_EQ(image->mSurface->format->BitsPerPixel,
                  format == Format::RGB565 || format == Format::RGB555 ? 16 : 32);
        // Index i maps to x = i % 4, y = i / 4 in the 4-wide image, so pixel 5 is at (1, 1).
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(SurfacePixel(image, i % 4, i / 4), Expected(format, kOpaquePixels[i])) << "pixel " << i;
        // A zero count shows that generation leaves no lock held on the new surface.
        EXPECT_EQ(image->mLockCount, 0);

        // The surface becomes the only copy; GetBits rebuilds the pixels from it.
        image->DeleteAllNonSurfaceData();
        // DeleteAllNonSurfaceData frees the software pixels, so the next call can only get them by
        // reading the surface.
        EXPECT_EQ(image->mBits, nullptr);
        uint32_t* bits = image->GetBits();
        ASSERT_NE(bits, nullptr);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(bits[i], ReadBack(format, kOpaquePixels[i])) << "pixel " << i;
        // Index 8 is one past the 4 x 2 pixels, and the rebuilt buffer must hold MEMORYIMAGE_GUARD
        // there.
        EXPECT_EQ(bits[8], MEMORYIMAGE_GUARD);
        EXPECT_NE(image->mSurface, nullptr); // the surface stays
    }
}

TEST_F(NativeImageTest, ReadBackOf565WhiteFillsLowBitsWithZeros)
{
    UseDisplay(Format::RGB565);
    SDLImage* image = MakeImage(1, 1, {0xFF000000});
    ASSERT_TRUE(image->GenerateDDSurface());
    // 0xFFFF sets every bit in 565: red 31, green 63, blue 31. Read back with the bits at the top
    // of each byte, these become 31 << 3 = 0xF8, 63 << 2 = 0xFC and 0xF8, not 0xFF.
    SetSurfacePixel(image, 0, 0, 0xFFFF);
    image->DeleteAllNonSurfaceData();
    EXPECT_EQ(image->GetBits()[0], 0xFFF8FCF8u);
}

TEST_F(NativeImageTest, OnlyFullyOpaqueImagesGetASurface)
{
    UseDisplay(Format::RGB888);
    // The second pixel has alpha 0, so the image counts as transparent.
    SDLImage* transparent = MakeImage(2, 1, {0xFFFFFFFF, 0x00FFFFFF});
    EXPECT_FALSE(transparent->GenerateDDSurface());
    EXPECT_FALSE(transparent->HasSurface());
    // A refused surface also clears mWantDDSurface, which PurgeBits and ReInit consult in the
    // tests below.
    EXPECT_FALSE(transparent->mWantDDSurface);
    // Alpha 0x80 is neither 0 nor 255, and a translucent pixel is refused just like a transparent
    // one.
    SDLImage* translucent = MakeImage(2, 1, {0xFFFFFFFF, 0x80FFFFFF});
    EXPECT_FALSE(translucent->GenerateDDSurface());
    EXPECT_FALSE(translucent->HasSurface());
    // SetImageMode can declare an image opaque whatever its pixels say.
    translucent->SetImageMode(false, false);
    EXPECT_TRUE(translucent->GenerateDDSurface());
}

TEST_F(NativeImageTest, CountedLockingLocksAndUnlocksOnlyTheOutermostPair)
{
    UseDisplay(Format::RGB565);
    SDLImage* image = MakeImage(2, 2, std::vector<uint32_t>(4, 0xFF102030));
    ASSERT_TRUE(image->GenerateDDSurface());
    // locked is SDL's own lock depth on the surface, kept apart from the image's mLockCount.
    EXPECT_EQ(image->mSurface->locked, 0);
    EXPECT_TRUE(image->LockSurface());
    EXPECT_TRUE(image->LockSurface());
    EXPECT_EQ(image->mLockCount, 2);
    // Two nested LockSurface calls raise mLockCount to 2 but lock the SDL surface only once.
    EXPECT_EQ(image->mSurface->locked, 1);
    // While the surface is locked, mLockedBits and mLockedPitch mirror the SDL surface's pixels
    // and pitch.
    EXPECT_EQ(image->mLockedBits, image->mSurface->pixels);
    EXPECT_EQ(image->mLockedPitch, image->mSurface->pitch);
    EXPECT_TRUE(image->UnlockSurface());
    // The inner unlock only lowers the count; SDL's lock stays until the outermost unlock.
    EXPECT_EQ(image->mSurface->locked, 1);
    EXPECT_TRUE(image->UnlockSurface());
    EXPECT_EQ(image->mSurface->locked, 0);
    EXPECT_EQ(image->mLockCount, 0);
    // An unlock without a lock is refused and does not unbalance later pairs.
    EXPECT_FALSE(image->UnlockSurface());
    // The count does not drop below zero, so the next pair locks SDL again as usual.
    EXPECT_EQ(image->mLockCount, 0);
    EXPECT_TRUE(image->LockSurface());
    EXPECT_EQ(image->mSurface->locked, 1);
    EXPECT_TRUE(image->UnlockSurface());
    EXPECT_EQ(image->mSurface->locked, 0);
}

TEST_F(NativeImageTest, LockWithoutSurfaceFailsAndGetBitsFallsBackToSoftwarePixels)
{
    UseDisplay(Format::RGB888);
    SDLImage* image = MakeImage(1, 1, {0xFF112233});
    // With no surface there is nothing to lock, and a refused lock leaves the count untouched.
    EXPECT_FALSE(image->LockSurface());
    EXPECT_EQ(image->mLockCount, 0);
    // The software pixel comes back at full 8-bit precision, unlike a surface read-back.
    EXPECT_EQ(image->GetBits()[0], 0xFF112233u);
}

TEST_F(NativeImageTest, TheScreenOfA3DDisplayRefusesLocks)
{
    UseDisplay(Format::RGB888);
    SDLImage* screen = MakeImage(2, 2, std::vector<uint32_t>(4, 0xFF000000));
    ASSERT_TRUE(screen->GenerateDDSurface());
    // Is3D needs both conditions: the image must be the display's mScreen and the display's mIs3D
    // must be set. The checks below show this by changing one condition at a time.
    mDisplay->mScreen = screen;
    mDisplay->mIs3D = true;
    EXPECT_TRUE(screen->Is3D());
    // Both lock and unlock fail here, and SDL's lock depth stays 0.
    EXPECT_FALSE(screen->LockSurface());
    EXPECT_FALSE(screen->UnlockSurface());
    EXPECT_EQ(screen->mSurface->locked, 0);
    // Another image of the same display is not drawn in 3D.
    SDLImage* other = MakeImage(1, 1, {0xFF000000});
    EXPECT_FALSE(other->Is3D());
    mDisplay->mIs3D = false;
    EXPECT_FALSE(screen->Is3D());
}

TEST_F(NativeImageTest, SetVideoMemoryKeepsThePixelsAndRemakesTheSurfaceInVideoMemory)
{
    UseDisplay(Format::RGB565);
    // The image is made directly, not through MakeImage, so the spy type is used; mImages keeps it
    // with the fixture's other images.
    SpySDLImage* image = new SpySDLImage(mDisplay.get());
    mImages.emplace_back(image);
    image->SetBits(kOpaquePixels.data(), 4, 2, true);
    ASSERT_TRUE(image->GenerateDDSurface());
    image->DeleteAllNonSurfaceData(); // the surface is the only copy
    // The surface is the only copy, so switching the memory kind reads it back into mBits before
    // dropping it.
    image->SetVideoMemory(true);
    EXPECT_FALSE(image->HasSurface());
    ASSERT_NE(image->mBits, nullptr);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(image->mBits[i], ReadBack(Format::RGB565, kOpaquePixels[i]));
    ASSERT_TRUE(image->GenerateDDSurface());
    // Two creations in order: the first in system memory, the second in video memory after the
    // switch.
    ASSERT_EQ(image->mCreatedInVideoMemory.size(), 2u);
    EXPECT_FALSE(image->mCreatedInVideoMemory[0]);
    EXPECT_TRUE(image->mCreatedInVideoMemory[1]);
    // The same value again changes nothing.
    image->SetVideoMemory(true);
    // The surface survives, so an unchanged setting neither reads back nor recreates anything.
    EXPECT_TRUE(image->HasSurface());
}

TEST_F(NativeImageTest, ExternalSurfaceIsNeverFreedPurgedOrReadBack)
{
    UseDisplay(Format::RGB888);
    // A 3x2 32-bit surface with red, green and blue masks and no alpha mask, owned by the test
    // rather than the image.
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 2, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_NE(surface, nullptr);
    {
        // The block is scoped so the image is destroyed before the test frees the surface below.
        SDLImage screen(mDisplay.get());
        screen.SetSurface(surface);
        EXPECT_TRUE(screen.mSurfaceIsExternal);
        // SetSurface takes the image's size from the surface.
        EXPECT_EQ(screen.mWidth, 3);
        EXPECT_EQ(screen.mHeight, 2);
        // None of these three calls frees the surface or reads it back into mBits, and PurgeBits
        // leaves mPurgeBits clear.
        screen.PurgeBits();
        screen.DeleteNativeData();
        screen.DeleteExtraBuffers();
        EXPECT_EQ(screen.mSurface, surface);
        EXPECT_EQ(screen.mBits, nullptr);
        EXPECT_FALSE(screen.mPurgeBits);
    }
    // Still ours to free: a second free would be caught by the address sanitizer.
    SDL_FreeSurface(surface);
}

TEST_F(NativeImageTest, CommitBitsKeepsTheFlagsWhileASurfaceExists)
{
    UseDisplay(Format::RGB888);
    SDLImage* image = MakeImage(2, 1, {0xFFFFFFFF, 0xFF000000});
    ASSERT_TRUE(image->GenerateDDSurface());
    // Writing mBits directly bypasses BitsChanged, so the surface stays while the pixels now
    // include a transparent one.
    image->mBits[1] = 0x00000000; // a change nobody announced
    image->mBitsChanged = true;
    // While the surface exists, CommitBits keeps the earlier opaque flags and does not rescan the
    // pixels.
    image->CommitBits();
    EXPECT_FALSE(image->mHasTrans);
    // BitsChanged drops the surface; then the pixels decide again.
    image->BitsChanged();
    EXPECT_FALSE(image->HasSurface());
    // Without the surface, the rescan sees the alpha-0 pixel and sets mHasTrans.
    image->CommitBits();
    EXPECT_TRUE(image->mHasTrans);
}

TEST_F(NativeImageTest, CreateKeepsTheTransparencyFlagsAndDropsTheSurface)
{
    UseDisplay(Format::RGB888);
    SDLImage* image = MakeImage(2, 2, std::vector<uint32_t>(4, 0xFF445566));
    ASSERT_TRUE(image->GenerateDDSurface());
    // Create(5, 3) resizes the image to 5 x 3 with no pixels and no surface. The opaque flags from
    // the 2 x 2 image carry over unchanged.
    image->Create(5, 3);
    EXPECT_EQ(image->mWidth, 5);
    EXPECT_EQ(image->mHeight, 3);
    EXPECT_EQ(image->mBits, nullptr);
    EXPECT_FALSE(image->HasSurface());
    EXPECT_FALSE(image->mHasTrans);
    EXPECT_FALSE(image->mHasAlpha);
}

TEST_F(NativeImageTest, PalletizeDropsTheSurfaceAndKeepsThePixels)
{
    UseDisplay(Format::RGB888);
    SDLImage* image = MakeImage(4, 2, kOpaquePixels);
    ASSERT_TRUE(image->GenerateDDSurface());
    // The surface is now the only copy, so Palletize must read it back first. In RGB888 that
    // read-back is exact, which is why kOpaquePixels are expected unchanged.
    image->DeleteAllNonSurfaceData();
    ASSERT_TRUE(image->Palletize());
    EXPECT_FALSE(image->HasSurface());
    ASSERT_NE(image->mColorTable, nullptr);
    uint32_t* bits = image->GetBits();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bits[i], kOpaquePixels[i]);
    // A surface made from a palette image takes its colours.
    ASSERT_TRUE(image->Palletize());
    ASSERT_TRUE(image->GenerateDDSurface());
    // Pixel 2 is 0xFF123456, so the surface holds 0x123456 at (2, 0).
    EXPECT_EQ(SurfacePixel(image, 2, 0), Expected(Format::RGB888, kOpaquePixels[2]));
}

TEST_F(NativeImageTest, PurgeBitsWithAWantedSurfaceLeavesTheSurfaceAsTheOnlyCopy)
{
    UseDisplay(Format::RGB555);
    SDLImage* image = MakeImage(4, 2, kOpaquePixels);
    // Wanting a surface changes what PurgeBits keeps: it makes the surface and frees mBits.
    image->mWantDDSurface = true;
    image->PurgeBits();
    EXPECT_TRUE(image->mPurgeBits);
    EXPECT_TRUE(image->HasSurface());
    EXPECT_EQ(image->mBits, nullptr);
    // The pixels come back at 555 precision; for example, 0xFF07F8C3 returns as 0xFF00F8C0.
    uint32_t* bits = image->GetBits();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bits[i], ReadBack(Format::RGB555, kOpaquePixels[i]));
}

TEST_F(NativeImageTest, PurgedImageGetsASurfaceOfItsPixelsNotABlackOne)
{
    UseDisplay(Format::RGB888);
    SDLImage* image = MakeImage(4, 2, kOpaquePixels);
    image->PurgeBits(); // software purge: only the native data is left
    ASSERT_EQ(image->mBits, nullptr);
    // mNativeAlphaData is the only source left for the next step.
    ASSERT_NE(image->mNativeAlphaData, nullptr);
    // GenerateDDSurface builds the surface from that native data, and in RGB888 each pixel matches
    // its input.
    ASSERT_TRUE(image->GenerateDDSurface());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(SurfacePixel(image, i % 4, i / 4), Expected(Format::RGB888, kOpaquePixels[i]));
}

TEST_F(NativeImageTest, PurgeBitsUnder3DKeepsThePixelsAndDropsTheSurface)
{
    UseDisplay(Format::RGB888);
    SDLImage* image = MakeImage(4, 2, kOpaquePixels);
    ASSERT_TRUE(image->GenerateDDSurface());
    image->DeleteAllNonSurfaceData();
    // The flag is set after the surface exists, so the purge sees a 3D display holding a
    // surface-only image.
    mDisplay->mIs3D = true;
    image->PurgeBits();
    EXPECT_FALSE(image->HasSurface());
    ASSERT_NE(image->mBits, nullptr); // no texture yet: the pixels stay
    // The RGB888 read-back is exact, so pixel 3 equals 0xFF80FF01.
    EXPECT_EQ(image->mBits[3], kOpaquePixels[3]);
}

TEST_F(NativeImageTest, ReInitRemakesAWantedSurface)
{
    UseDisplay(Format::RGB565);
    SDLImage* image = MakeImage(4, 2, kOpaquePixels);
    image->mWantDDSurface = true;
    // On a 2D display, a wanted surface is made again.
    image->ReInit();
    EXPECT_TRUE(image->HasSurface());
    // Not in 3D drawing.
    SDLImage* other = MakeImage(4, 2, kOpaquePixels);
    other->mWantDDSurface = true;
    // other is never made mScreen, so its Is3D() stays false; the display's mIs3D flag alone stops
    // the surface.
    mDisplay->mIs3D = true;
    other->ReInit();
    EXPECT_FALSE(other->HasSurface());
}

TEST_F(NativeImageTest, DeleteNativeDataReadsTheSurfaceBackBeforeDroppingIt)
{
    UseDisplay(Format::RGB888);
    SDLImage* image = MakeImage(4, 2, kOpaquePixels);
    ASSERT_TRUE(image->GenerateDDSurface());
    image->DeleteAllNonSurfaceData();
    // The read-back happens first, so dropping the surface loses no pixels.
    image->DeleteNativeData();
    EXPECT_FALSE(image->HasSurface());
    ASSERT_NE(image->mBits, nullptr);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(image->mBits[i], kOpaquePixels[i]);
}

TEST_F(NativeImageTest, BltIntoAnOpaqueImageLeavesTheSurfaceAsTheOnlyCopy)
{
    UseDisplay(Format::RGB565);
    SDLImage* dest = MakeImage(2, 2, std::vector<uint32_t>(4, 0xFF000000));
    SDLImage* src = MakeImage(1, 1, {0xFFFFFFFF});
    // SetImageMode(false, false) marks the one-pixel source as opaque.
    src->SetImageMode(false, false);
    // One white pixel goes to (1, 1), which is pixel index 3 of the 2 x 2 destination.
    dest->Blt(src, 1, 1, TRect<int>(0, 0, 1, 1), Color::White, 0);
    EXPECT_TRUE(src->mDrawn);
    // The destination was moved onto its surface and its software pixels were freed.
    EXPECT_EQ(dest->mBits, nullptr);
    ASSERT_TRUE(dest->HasSurface());
    uint32_t* bits = dest->GetBits();
    EXPECT_EQ(bits[0], 0xFF000000u);
    // White drawn into a 565 surface reads back as 0xFFF8FCF8, as in the 565 white test above.
    EXPECT_EQ(bits[3], 0xFFF8FCF8u);
}

TEST_F(NativeImageTest, BltModeTwoDrawsNothingAndStillDropsTheSoftwareForms)
{
    UseDisplay(Format::RGB888);
    SDLImage* dest = MakeImage(2, 1, {0xFF010203, 0xFF040506});
    SDLImage* src = MakeImage(1, 1, {0xFFFFFFFF});
    dest->Blt(src, 0, 0, TRect<int>(0, 0, 1, 1), Color::White, 2);
    // Even with nothing drawn, the source is marked drawn and the destination moves to a surface
    // with mBits freed; RGB888 keeps its pixels exact.
    EXPECT_TRUE(src->mDrawn);
    EXPECT_EQ(dest->mBits, nullptr);
    ASSERT_TRUE(dest->HasSurface());
    EXPECT_EQ(dest->GetBits()[0], 0xFF010203u);
    EXPECT_EQ(dest->GetBits()[1], 0xFF040506u);
}

TEST_F(NativeImageTest, ImageWithoutPossibleSurfaceKeepsItsPixelsAndIsDrawnInSoftware)
{
    // SDL makes no surface this wide: the drawing falls back to the software
    // pixels instead of dropping them.
    UseDisplay(Format::RGB888);
    // 16384 x 1 opaque pixels with blue 0x10.
    std::vector<uint32_t> row(16384, 0xFF000010);
    SDLImage* dest = MakeImage(16384, 1, row);
    SDLImage* src = MakeImage(1, 1, {0xFFFF0000});
    // One red pixel goes to x = 5 only.
    dest->Blt(src, 5, 0, TRect<int>(0, 0, 1, 1), Color::White, 0);
    EXPECT_FALSE(dest->HasSurface());
    ASSERT_NE(dest->mBits, nullptr);
    // The drawn pixel is in mBits, and its neighbour at x = 4 is unchanged.
    EXPECT_EQ(dest->mBits[5], 0xFFFF0000u);
    EXPECT_EQ(dest->mBits[4], 0xFF000010u);
    // FillRect takes the same software path. The rect (0, 0, 2, 1) covers x = 0 and 1, and
    // Color(0, 255, 0) arrives as 0xFF00FF00.
    dest->FillRect(TRect<int>(0, 0, 2, 1), Color(0, 255, 0), 0);
    EXPECT_EQ(dest->mBits[1], 0xFF00FF00u);
    EXPECT_EQ(dest->mBits[6], 0xFF000010u);
}

TEST_F(NativeImageTest, BltIntoAnImageWithAlphaUsesTheSoftwareBlitter)
{
    UseDisplay(Format::RGB888);
    // Pixel alphas 0 and 0x80 give the destination alpha, which keeps it off a surface.
    SDLImage* dest = MakeImage(2, 1, {0x00000000, 0x80000000});
    SDLImage* src = MakeImage(1, 1, {0xFF00FF00});
    dest->Blt(src, 0, 0, TRect<int>(0, 0, 1, 1), Color::White, 0);
    EXPECT_FALSE(dest->HasSurface());
    ASSERT_NE(dest->mBits, nullptr);
    // Over a pixel of alpha 0 an opaque channel of 255 lands as 254 (outA 255, w 255).
    EXPECT_EQ(dest->mBits[0], 0xFF00FE00u);
    // Only x = 0 is drawn; the translucent pixel at x = 1 keeps its value.
    EXPECT_EQ(dest->mBits[1], 0x80000000u);
}

TEST_F(NativeImageTest, AdditiveBltIntoAnImageWithoutSurfaceYetDrawsIntoANewSurface)
{
    UseDisplay(Format::RGB565);
    // Red 0x40 and 0x30 with green and blue zero, so only the red field of the sum is non-zero.
    SDLImage* dest = MakeImage(1, 1, {0xFF400000});
    SDLImage* src = MakeImage(1, 1, {0xFF300000});
    ASSERT_FALSE(dest->HasSurface());
    // Mode 1 is additive; the destination has no surface yet and gets one for this draw.
    dest->Blt(src, 0, 0, TRect<int>(0, 0, 1, 1), Color::White, 1);
    ASSERT_TRUE(dest->HasSurface());
    // Red 0x40 >> 3 = 8 plus 0x30 >> 3 = 6 in the 5-bit channel.
    EXPECT_EQ(SurfacePixel(dest, 0, 0), 14u << 11);
}

TEST_F(NativeImageTest, OpaqueSurfaceSourceIsCopiedSurfaceToSurface)
{
    UseDisplay(Format::RGB888);
    SDLImage* dest = MakeImage(4, 2, std::vector<uint32_t>(8, 0xFF000000));
    // The source is opaque and has a surface, so it qualifies for a direct surface copy.
    SDLImage* src = MakeImage(4, 2, kOpaquePixels);
    ASSERT_TRUE(src->GenerateDDSurface());
    src->DeleteAllNonSurfaceData(); // only the surface holds the source's pixels
    // Source rect (1, 0, 2, 2) lands at (1, 0). Destination columns 1 and 2 of both rows get
    // source columns 1 and 2, so (2, 1) holds source pixel 6.
    dest->Blt(src, 1, 0, TRect<int>(1, 0, 2, 2), Color::White, 0);
    EXPECT_EQ(src->mBits, nullptr); // nothing was read back from the source
    // Black from GenerateDDSurface on RGB888 carries no alpha byte, so undrawn pixels read 0.
    EXPECT_EQ(SurfacePixel(dest, 0, 0), 0u);
    EXPECT_EQ(SurfacePixel(dest, 1, 0), Expected(Format::RGB888, kOpaquePixels[1]));
    EXPECT_EQ(SurfacePixel(dest, 2, 1), Expected(Format::RGB888, kOpaquePixels[6]));
    EXPECT_EQ(SurfacePixel(dest, 3, 1), 0u);
    // A source in video memory is not copied into a system-memory destination.
    src->mVideoMemory = true;
    SDLImage* dest2 = MakeImage(1, 1, {0xFF000000});
    // Source rect (2, 0, 1, 1) selects pixel 2, which is 0xFF123456, for the one-pixel
    // destination.
    dest2->Blt(src, 0, 0, TRect<int>(2, 0, 1, 1), Color::White, 0);
    EXPECT_NE(src->mBits, nullptr); // read back for the native values
    // The native value is copied whole, its alpha byte included.
    EXPECT_EQ(SurfacePixel(dest2, 0, 0), 0xFF000000 | Expected(Format::RGB888, kOpaquePixels[2]));
}

TEST_F(NativeImageTest, BltOntoA3DScreenGoesToThe3DInterfaceOrTheSurfaceShortcut)
{
    UseDisplay(Format::RGB888);
    // The spy counts calls by kind; mBlts is the plain-blit count checked here.
    Spy3DInterface* gl = new Spy3DInterface(mDisplay.get());
    mDisplay->m3DInterface = gl;
    SDLImage* screen = MakeImage(4, 2, std::vector<uint32_t>(8, 0xFF000000));
    ASSERT_TRUE(screen->GenerateDDSurface());
    mDisplay->mScreen = screen;
    mDisplay->mIs3D = true;
    SDLImage* opaque = MakeImage(4, 2, kOpaquePixels);
    ASSERT_TRUE(opaque->GenerateDDSurface());
    SDLImage* withAlpha = MakeImage(1, 1, {0x80FFFFFF});

    // Each case gives the screen's mSurfaceBltIn3D flag, the source, the draw mode, the colour,
    // whether a transform is pushed for the call, and whether the surface shortcut is expected.
    struct Case {
        bool bltIn3D;
        Image* src;
        int drawMode;
        Color color;
        bool pushTransform;
        bool shortcut;
    } cases[] = {
        {true, opaque, 0, Color::White, false, true},  {false, opaque, 0, Color::White, false, false},
        {true, opaque, 1, Color::White, false, false}, {true, opaque, 0, Color(255, 255, 255, 128), false, false},
        {true, opaque, 0, Color::White, true, false},  {true, withAlpha, 0, Color::White, false, false},
    };
    // Only the first case takes the shortcut. It needs the flag set, an opaque source with a
    // surface, mode 0, full white and no pushed transform; each other case changes one of these
    // and goes to the 3D interface.
    int expectedBlts = 0;
    for (const Case& c : cases) {
        // Clearing the pixel each time stops an earlier shortcut's white from passing a later
        // case.
        SetSurfacePixel(screen, 0, 0, 0);
        screen->mSurfaceBltIn3D = c.bltIn3D;
        if (c.pushTransform) {
            PlixMatrix3 m;
            m.LoadIdentity();
            // Even an identity transform on the stack disables the shortcut.
            gl->PushTransform(m, false);
        }
        screen->Blt(c.src, 0, 0, TRect<int>(0, 0, 1, 1), c.color, c.drawMode);
        if (c.pushTransform)
            gl->PopTransform();
        if (!c.shortcut)
            ++expectedBlts;
        EXPECT_EQ(gl->mBlts, expectedBlts);
        // A shortcut copies source pixel 0, which is white, as 0xFFFFFF into the screen surface;
        // every other case leaves the pixel at 0.
        EXPECT_EQ(SurfacePixel(screen, 0, 0), c.shortcut ? Expected(Format::RGB888, kOpaquePixels[0]) : 0u);
    }
    // The screen's own surface was never touched by a software drawing.
    EXPECT_EQ(screen->mLockCount, 0);
}

TEST_F(NativeImageTest, OnA3DDisplayAnImageWithoutSurfaceIsDrawnInSoftware)
{
    UseDisplay(Format::RGB888);
    // mIs3D is set, but dest is not mScreen.
    mDisplay->mIs3D = true;
    SDLImage* dest = MakeImage(2, 1, {0xFF000000, 0xFF000000});
    SDLImage* src = MakeImage(1, 1, {0xFF0000FF});
    // On the 2D path the destination would move to a surface. Here the image stays in software,
    // and the blue pixel lands in mBits[1].
    dest->Blt(src, 1, 0, TRect<int>(0, 0, 1, 1), Color::White, 0);
    EXPECT_FALSE(dest->HasSurface());
    ASSERT_NE(dest->mBits, nullptr);
    EXPECT_EQ(dest->mBits[1], 0xFF0000FFu);
}

TEST_F(NativeImageTest, PolyFill3DGoesToThe3DInterfaceOnlyOnA3DScreen)
{
    UseDisplay(Format::RGB888);
    Spy3DInterface* gl = new Spy3DInterface(mDisplay.get());
    mDisplay->m3DInterface = gl;
    SDLImage* screen = MakeImage(2, 2, std::vector<uint32_t>(4, 0xFF000000));
    TPoint<int> points[3] = {TPoint<int>(0, 0), TPoint<int>(1, 0), TPoint<int>(0, 1)};
    // Before the image is the 3D screen, PolyFill3D returns false.
    EXPECT_FALSE(screen->PolyFill3D(points, 3, nullptr, Color::White, 0, 0, 0, true));
    mDisplay->mScreen = screen;
    mDisplay->mIs3D = true;
    EXPECT_TRUE(screen->PolyFill3D(points, 3, nullptr, Color::White, 0, 0, 0, true));
    // The one call that returned true reached the 3D interface once.
    EXPECT_EQ(gl->mPolys, 1);
}

TEST_F(NativeImageTest, SurfaceBltFromAnImageWithoutSurfaceGeneratesIt)
{
    UseDisplay(Format::RGB565);
    SDLImage* dest = MakeImage(2, 1, {0xFF000000, 0xFF000000});
    SDLImage* src = MakeImage(1, 1, {0xFFFFFFFF});
    // SurfaceBlt makes any missing surfaces for the source and destination, then copies source (0,
    // 0) to destination (1, 0).
    dest->SurfaceBlt(src, TRect<int>(0, 0, 1, 1), TRect<int>(1, 0, 1, 1));
    EXPECT_TRUE(src->HasSurface());
    ASSERT_TRUE(dest->HasSurface());
    // White in 565 is 0xFFFF; the other pixel stays black.
    EXPECT_EQ(SurfacePixel(dest, 1, 0), 0xFFFFu);
    EXPECT_EQ(SurfacePixel(dest, 0, 0), 0u);
}

// Surface-to-surface copies of system-memory surfaces are made row by row:
// every pixel as SDL's own blitter puts it, for rectangles inside, at the
// edges of and reaching past both surfaces.
TEST_F(NativeImageTest, SurfaceBltCopiesAsSDLDoes)
{
    for (Format format : {Format::RGB565, Format::RGB888}) {
        UseDisplay(format);
        std::vector<uint32_t> from, to;
        // A linear congruential sequence gives repeatable pixels. Alpha is forced to 0xFF so every
        // image can get a surface, and the destination takes the seed shifted by 7 so the two
        // images differ.
        uint32_t seed = 5;
        for (int i = 0; i < 13 * 9; ++i) {
            seed = seed * 1103515245u + 12345u;
            from.push_back(seed | 0xFF000000);
            to.push_back((seed >> 7) | 0xFF000000);
        }
        // The rectangles are: the whole 13 x 9, an interior block, a single corner pixel, a block
        // reaching past the destination's right and bottom, a source starting at x = -2, and a
        // destination starting at (-3, -2).
        const TRect<int> cases[][2] = {
            {TRect<int>(0, 0, 13, 9), TRect<int>(0, 0, 13, 9)}, {TRect<int>(2, 3, 5, 4), TRect<int>(7, 1, 5, 4)},
            {TRect<int>(0, 0, 1, 1), TRect<int>(12, 8, 1, 1)},  {TRect<int>(4, 4, 9, 5), TRect<int>(9, 6, 9, 5)},
            {TRect<int>(-2, 0, 6, 3), TRect<int>(0, 0, 6, 3)},  {TRect<int>(0, 0, 5, 5), TRect<int>(-3, -2, 5, 5)},
        };
        for (const auto& c : cases) {
            SDLImage* src = MakeImage(13, 9, from);
            // ours goes through SurfaceBlt and theirs through SDL's blit, both from the same
            // starting pixels.
            SDLImage* ours = MakeImage(13, 9, to);
            SDLImage* theirs = MakeImage(13, 9, to);
            ASSERT_TRUE(src->GenerateDDSurface() && ours->GenerateDDSurface() && theirs->GenerateDDSurface());
            ours->SurfaceBlt(src, c[0], c[1]);
            // SDL_Rect here has 16-bit signed positions and unsigned sizes, so each TRect field is
            // cast to that width.
            SDL_Rect f = {static_cast<Sint16>(c[0].mX), static_cast<Sint16>(c[0].mY), static_cast<Uint16>(c[0].mWidth),
                          static_cast<Uint16>(c[0].mHeight)};
            SDL_Rect t = {static_cast<Sint16>(c[1].mX), static_cast<Sint16>(c[1].mY), static_cast<Uint16>(c[1].mWidth),
                          static_cast<Uint16>(c[1].mHeight)};
            // SDL_UpperBlit clips both rectangles itself and may change f and t, which are not
            // used afterwards.
            SDL_UpperBlit(src->mSurface, &f, theirs->mSurface, &t);
            // A third copy left alone gives the baseline for the changed count.
            SDLImage* untouched = MakeImage(13, 9, to);
            ASSERT_TRUE(untouched->GenerateDDSurface());
            int differences = 0, changed = 0;
            for (int y = 0; y < 9; ++y) {
                for (int x = 0; x < 13; ++x) {
                    differences += SurfacePixel(ours, x, y) != SurfacePixel(theirs, x, y);
                    changed += SurfacePixel(ours, x, y) != SurfacePixel(untouched, x, y);
                }
            }
            EXPECT_EQ(differences, 0) << FormatName(format) << " from " << c[0].mX << "," << c[0].mY << " to "
                                      << c[1].mX << "," << c[1].mY;
            // Agreement alone would also pass if neither blit drew anything, so this checks that
            // each case changed at least one pixel.
            EXPECT_GT(changed, 0) << "the blit lands somewhere";
        }
    }
}
