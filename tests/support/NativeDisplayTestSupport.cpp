/*
 * Builds test displays of four fixed pixel formats and drives the fixture that puts them behind
 * the application's graphics services. UseDisplay must run before MakeImage, since images are made
 * over mDisplay. The fixture owns every image it makes and drops them before the display they were
 * made over goes away. The surface helpers read and write raw stored values with no colour
 * conversion.
 */
#include "support/NativeDisplayTestSupport.h"

#include <SDL.h>

namespace PlixTest {

const char* FormatName(Format format)
{
    switch (format) {
    case Format::RGB565: return "565";
    case Format::RGB555: return "555";
    case Format::RGB888: return "888";
    case Format::BGR888: return "BGR888";
    }
    // Reached only for a value outside the four enumerators.
    return "?";
}

std::unique_ptr<TestDisplay> MakeDisplay(Format format)
{
    std::unique_ptr<TestDisplay> display(new TestDisplay());
    switch (format) {
    // The arguments are bits per pixel, then the red, green and blue masks, then their shifts.
    // 0xF800 with shift 11 puts five red bits at the top of a 16-bit word.
    case Format::RGB565: display->SetPixelFormat(16, 0xF800, 0x07E0, 0x001F, 11, 5, 0); break;
    case Format::RGB555: display->SetPixelFormat(16, 0x7C00, 0x03E0, 0x001F, 10, 5, 0); break;
    case Format::RGB888: display->SetPixelFormat(32, 0xFF0000, 0x00FF00, 0x0000FF, 16, 8, 0); break;
    // BGR888 swaps the red and blue masks and shifts of RGB888.
    case Format::BGR888: display->SetPixelFormat(32, 0x0000FF, 0x00FF00, 0xFF0000, 0, 8, 16); break;
    }
    display->PostInit();
    return display;
}

void DisplayFixture::UseDisplay(Format format)
{
    // The old images go while their display still exists.
    mImages.clear();
    mDisplay = MakeDisplay(format);
    if (!mServices)
        mServices.reset(new Plix::AppGraphicsServices(nullptr));
    mServices->mDisplay = mDisplay.get();
    Plix::SetGraphicsServices(mServices.get());
}

void DisplayFixture::TearDown()
{
    mImages.clear();
    // Services are uninstalled before being destroyed, and images go first since they register
    // with them.
    Plix::SetGraphicsServices(nullptr);
    mServices.reset();
    mDisplay.reset();
}

Plix::SDLImage* DisplayFixture::MakeImage(int width, int height, const std::vector<uint32_t>& pixels)
{
    Plix::SDLImage* image = new Plix::SDLImage(mDisplay.get());
    mImages.emplace_back(image);
    image->SetBits(pixels.data(), width, height, true);
    return image;
}

uint32_t DisplayFixture::SurfacePixel(Plix::SDLImage* image, int x, int y)
{
    SDL_Surface* s = image->mSurface;
    // Rows advance by pitch, not by width times pixel size. At pitch 64, pixel (3, 2) of a 16-bit
    // surface starts at byte 2 * 64 + 3 * 2 = 134.
    const unsigned char* row = static_cast<const unsigned char*>(s->pixels) + y * s->pitch;
    if (s->format->BitsPerPixel == 16)
        return reinterpret_cast<const uint16_t*>(row)[x];
    return reinterpret_cast<const uint32_t*>(row)[x];
}

void DisplayFixture::SetSurfacePixel(Plix::SDLImage* image, int x, int y, uint32_t value)
{
    SDL_Surface* s = image->mSurface;
    unsigned char* row = static_cast<unsigned char*>(s->pixels) + y * s->pitch;
    if (s->format->BitsPerPixel == 16)
        reinterpret_cast<uint16_t*>(row)[x] = static_cast<uint16_t>(value);
    else
        reinterpret_cast<uint32_t*>(row)[x] = value;
}

} // namespace PlixTest
