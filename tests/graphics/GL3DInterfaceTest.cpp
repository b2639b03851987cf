// The OpenGL renderer on a real OpenGL context: an Xvfb server of the test's
// own with GLX and Mesa's software OpenGL, an SDL display in OpenGL mode.
// Scenes are drawn through the renderer (read back with glReadPixels) and
// through the software renderer (a MemoryImage), and compared. Texture piece
// layouts and uploads are checked with the extensions GL_EXT_bgra and
// GL_EXT_texture_edge_clamp present and with them hidden.
//
// When no X server with GLX can be had here the tests say why and are skipped.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "framework/app/AppGraphicsServices.h"
#include "framework/graphics/GL3DInterface.h"
#include "framework/graphics/GLTextureData.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeImage.h"
#include "framework/graphics/SDLDisplay.h"
#include "framework/graphics/TriVertex.h"
#include "support/AppTestKit.h"
#include "support/GLTestKit.h"

using namespace Plix;
using PlixTest::MaxRGBDifference;
using PlixTest::ReadGLFrame;

// Present only in sanitizer builds.
extern "C" void __lsan_do_leak_check() __attribute__((weak));

namespace {

// The screen size used by the display mode, every read-back and the software frame. Frame indices
// are y × kWidth + x.
const int kWidth = 640;
const int kHeight = 480;
// Largest difference of a colour channel allowed between the OpenGL and the
// software renderer: both blend in 8 bits, the software one with weights of
// 256 - alpha, OpenGL with alpha / 255 and rounding.
const int kTolerance = 3;

using PixelFn = std::function<uint32_t(int x, int y)>;

// One X server, SDL video mode and renderer for the whole program, made
// before the first test and ended after the last.
class GLEnvironment : public ::testing::Environment {
public:
    // Each failure records its reason through Fail and returns with sReady false, so every test is
    // skipped with that reason instead of failing.
    void SetUp() override
    {
        sReady = false;
        // The server is created before it is started, so TearDown deletes it whatever happened.
        sServer = new PlixTest::XvfbServer();
        if (!sServer->Start(sWhy)) {
            Fail("no X server for OpenGL: " + sWhy);
            return;
        }
        // SDL is pointed at this server before SDL_Init runs.
        sServer->UseForSDL();
        // The application's platform starts and ends SDL once; the display is made after it.
        sApp = new AppTestApp();
        sApp->mWidth = kWidth;
        sApp->mHeight = kHeight;
        sApp->mIsWindowed = true;
        // A server that has just reported its display may not take a client
        // at once: try for a few seconds.
        bool started = false;
        // Fifty tries 100 ms apart give the server up to about five seconds.
        for (int attempt = 0; attempt < 50 && !started; ++attempt) {
            started = SDL_Init(SDL_INIT_VIDEO) == 0;
            if (!started)
                SDL_Delay(100);
        }
        if (!started) {
            Fail(std::string("SDL video does not start on the Xvfb server: ") + SDL_GetError());
            return;
        }
        // The display is made only after SDL video has started.
        sDisplay = new SDLDisplay(sApp);
        sDisplay->mIs3D = true;
        // The renderer comes from the display and must be the OpenGL one. An absent or different
        // renderer ends setup.
        sGL = dynamic_cast<GL3DInterface*>(sDisplay->m3DInterface);
        if (!sGL) {
            Fail("the SDL display has no OpenGL renderer");
            return;
        }
        DisplayMode mode;
        mode.mWidth = kWidth;
        mode.mHeight = kHeight;
        mode.mIsWindowed = true;
        // Init returns 0 on success. Any other result is turned into text together with the
        // display's own error string.
        const int result = sDisplay->Init(mode);
        if (result != 0) {
            Fail("OpenGL (GLX) cannot be had under Xvfb: " + NativeDisplay::ResultToString(result) + " " +
                 sDisplay->mErrorString);
            return;
        }
        // The services are installed globally last, after the display works. Image code reaches
        // the display through them, as the image destructor does below.
        sServices = new AppGraphicsServices(sApp);
        sServices->mDisplay = sDisplay;
        SetGraphicsServices(sServices);
        sReady = true;
    }

    // Teardown runs in the reverse order of setup: services, display, SDL, application, server. It
    // runs even after a failed setup, where deleting a null pointer does nothing.
    void TearDown() override
    {
        SetGraphicsServices(nullptr);
        delete sServices;
        sServices = nullptr;
        delete sDisplay;
        sDisplay = nullptr;
        sGL = nullptr;
        // Everything of ours is freed: look for leaks now. Unloading the
        // OpenGL libraries below leaves their own leftovers without a module
        // name that a suppression could match.
        if (sReady && __lsan_do_leak_check)
            __lsan_do_leak_check();
        // SDL_Quit comes after the leak check so that the OpenGL libraries it unloads do not add
        // to the report.
        SDL_Quit();
        delete sApp;
        sApp = nullptr;
        delete sServer;
        sServer = nullptr;
    }

    // Prints the reason once to stderr and keeps it for every test's skip message.
    static void Fail(const std::string& why)
    {
        sWhy = why;
        std::fprintf(stderr, "GL3DInterfaceTest: every OpenGL test is skipped: %s\n", sWhy.c_str());
    }

    // Shared by every test through the references declared in GLRendererTest.
    static PlixTest::XvfbServer* sServer;
    static AppTestApp* sApp;
    static SDLDisplay* sDisplay;
    static GL3DInterface* sGL;
    static AppGraphicsServices* sServices;
    static std::string sWhy;
    static bool sReady;
};

PlixTest::XvfbServer* GLEnvironment::sServer = nullptr;
AppTestApp* GLEnvironment::sApp = nullptr;
SDLDisplay* GLEnvironment::sDisplay = nullptr;
GL3DInterface* GLEnvironment::sGL = nullptr;
AppGraphicsServices* GLEnvironment::sServices = nullptr;
std::string GLEnvironment::sWhy;
bool GLEnvironment::sReady = false;

::testing::Environment* const gGLEnvironment = ::testing::AddGlobalTestEnvironment(new GLEnvironment);

class GLRendererTest : public ::testing::Test {
protected:
    // Each test starts with the extensions the driver has and a cleared frame. The colour of pixel
    // (0, 0) becomes the background that later tests compare against to tell whether something was
    // drawn.
    void SetUp() override
    {
        if (!GLEnvironment::sReady)
            GTEST_SKIP() << GLEnvironment::sWhy;
        UseExtensions(true);
        glClear(GL_COLOR_BUFFER_BIT);
        mBackground = At(ReadGLFrame(kWidth, kHeight), 0, 0);
    }

    // The images are freed first. With the renderer up, their destructors release their textures
    // through it, as the deletion test shows.
    void TearDown() override
    {
        mImages.clear();
        if (!GLEnvironment::sReady)
            return;
        // Whatever a failing test left behind is reset: pushed transforms, the inactive window and
        // hidden extensions. Flush(true) then presents and ends any scene that was begun.
        sGL->mTransformStack.clear();
        sApp->mDeactivated = false;
        UseExtensions(true);
        sGL->Flush(true);
    }

    // With the extensions the driver has, or with none of them.
    static void UseExtensions(bool on)
    {
        // An empty override hides every extension and nullptr restores the driver's list. Init3D
        // reads them again, which sets gHasBGRExtension and gHasEdgeClampExtension, as the scene
        // test checks.
        SetGLExtensionsOverride(on ? nullptr : "");
        sGL->Init3D();
    }

    // The pixel function is called row by row. The image belongs to mImages and lives until
    // TearDown.
    MemoryImage* MakeImage(int width, int height, const PixelFn& pixel)
    {
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<size_t>(y) * width + x] = pixel(x, y);
        mImages.emplace_back(new MemoryImage());
        mImages.back()->SetBits(pixels.data(), width, height, true);
        return mImages.back().get();
    }

    // An opaque image whose colour changes from pixel to pixel.
    MemoryImage* Opaque(int width, int height)
    {
        // Each channel mixes x and y differently, so a shifted, mirrored or turned copy would not
        // match. For example, pixel (1, 0) is 0xFF070301: red 7, green 3, blue 1.
        return MakeImage(width, height, [](int x, int y) {
            return 0xFF000000u | static_cast<uint32_t>((x * 7 + y) & 0xFF) << 16 |
                   static_cast<uint32_t>((y * 5 + x * 3) & 0xFF) << 8 | static_cast<uint32_t>((x ^ y) & 0xFF);
        });
    }

    // Alpha rising from left to right, fully transparent at the left edge.
    MemoryImage* Translucent(int width, int height)
    {
        return MakeImage(width, height, [width](int x, int y) {
            // Columns 0 to 7 are fully transparent, and alpha then rises as x × 255 / (width - 1).
            // For width 100, x 8 gives 20 and x 99 gives 255.
            uint32_t alpha = x < 8 ? 0 : static_cast<uint32_t>(x * 255 / (width - 1));
            return alpha << 24 | static_cast<uint32_t>(200 - y) << 16 | static_cast<uint32_t>(x * 2) << 8 | 0x40u;
        });
    }

    // A software frame of the screen's size.
    MemoryImage* SoftwareFrame()
    {
        mImages.emplace_back(new MemoryImage());
        MemoryImage* frame = mImages.back().get();
        // GetBits is called so the frame has its pixel buffer before anything draws into it.
        frame->Create(kWidth, kHeight);
        frame->GetBits();
        return frame;
    }

    // Copies width × height pixels. For a purged image, GetBits reads them back from the textures,
    // as the purge test shows.
    static std::vector<uint32_t> Pixels(MemoryImage* image)
    {
        const uint32_t* bits = image->GetBits();
        return std::vector<uint32_t>(bits, bits + static_cast<size_t>(image->mWidth) * image->mHeight);
    }

    static uint32_t At(const std::vector<uint32_t>& frame, int x, int y)
    {
        // The alpha byte is dropped, so values compare as 0xRRGGBB, like mBackground.
        return frame[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFF;
    }

    // The cast assumes the image's texture data was made by the OpenGL renderer.
    static GLTextureData* Textures(MemoryImage* image) { return static_cast<GLTextureData*>(image->mTextureData); }

    // The texels of one piece (read with the BGRA format whatever the upload used).
    static std::vector<uint32_t> PieceTexels(const GLTextureDataPiece& piece)
    {
        // The whole piece is read, padding included. BGRA bytes read as a uint32 on a
        // little-endian machine give 0xAARRGGBB, the same layout as the image's pixels.
        std::vector<uint32_t> texels(static_cast<size_t>(piece.mWidth) * piece.mHeight);
        SetGLTexture(piece.mTexture);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels.data());
        return texels;
    }

    // The size OpenGL reports for level 0, which is the allocated piece and not the image part
    // inside it.
    static void TextureSize(unsigned int name, int& width, int& height)
    {
        SetGLTexture(name);
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        width = w;
        height = h;
    }

    // The worst RGB difference is reported with its position, split into x and y by kWidth, and
    // both colours in hex.
    void ExpectFramesMatch(const std::vector<uint32_t>& gl, const std::vector<uint32_t>& sw, int tolerance)
    {
        size_t at = 0;
        const int diff = MaxRGBDifference(gl, sw, &at);
        EXPECT_LE(diff, tolerance) << "at (" << at % kWidth << ", " << at / kWidth << "): OpenGL " << std::hex
                                   << (gl[at] & 0xFFFFFF) << ", software " << (sw[at] & 0xFFFFFF);
    }

    std::vector<std::unique_ptr<MemoryImage>> mImages;
    uint32_t mBackground = 0; // the cleared frame's colour (0xRRGGBB)

    // References to the environment's statics, so tests can write sGL instead of
    // GLEnvironment::sGL. They are bound just below.
    static AppTestApp*& sApp;
    static SDLDisplay*& sDisplay;
    static GL3DInterface*& sGL;
};

AppTestApp*& GLRendererTest::sApp = GLEnvironment::sApp;
SDLDisplay*& GLRendererTest::sDisplay = GLEnvironment::sDisplay;
GL3DInterface*& GLRendererTest::sGL = GLEnvironment::sGL;

// The same drawing calls for both renderers.
class SceneTarget {
public:
    virtual ~SceneTarget() {}
    // Mode 0 blends and mode 1 adds, as DrawModesBlendOrAddAndOthersDrawNothing shows.
    virtual void Fill(const TRect<int>& rect, const Color& color, int mode) = 0;
    virtual void Blt(MemoryImage* image, int x, int y, const TRect<int>& src, const Color& color, int mode) = 0;
    virtual void FastStretch(MemoryImage* image, const TRect<int>& dest, const TRect<int>& src) = 0;
    virtual void Triangles(MemoryImage* image, const TriVertex (*tris)[3], int count, const Color& color, int mode,
                           float tx, float ty) = 0;
};

// Sends each scene call to the OpenGL renderer, turning integer positions into floats and clipping
// stretches to the whole screen.
class GLTarget : public SceneTarget {
public:
    explicit GLTarget(GL3DInterface* gl) : mGL(gl) {}
    void Fill(const TRect<int>& rect, const Color& color, int mode) override { mGL->FillRect(rect, color, mode); }
    void Blt(MemoryImage* image, int x, int y, const TRect<int>& src, const Color& color, int mode) override
    {
        // The last argument is false here, while the "linear" steps of the opaque-picture test
        // pass true.
        mGL->Blt(image, static_cast<float>(x), static_cast<float>(y), src, color, mode, false);
    }
    void FastStretch(MemoryImage* image, const TRect<int>& dest, const TRect<int>& src) override
    {
        TRect<int> clip(0, 0, kWidth, kHeight);
        mGL->StretchBlt(image, dest, src, &clip, Color::White, 0, true, false);
    }
    void Triangles(MemoryImage* image, const TriVertex (*tris)[3], int count, const Color& color, int mode, float tx,
                   float ty) override
    {
        mGL->DrawTrianglesTex(tris, count, color, mode, image, tx, ty, false);
    }
    GL3DInterface* mGL;
};

// Draws the same calls into a MemoryImage, with the whole frame as the clip, to serve as the
// reference picture.
class SoftwareTarget : public SceneTarget {
public:
    explicit SoftwareTarget(MemoryImage* frame) : mFrame(frame) {}
    void Fill(const TRect<int>& rect, const Color& color, int mode) override { mFrame->FillRect(rect, color, mode); }
    void Blt(MemoryImage* image, int x, int y, const TRect<int>& src, const Color& color, int mode) override
    {
        mFrame->Blt(image, x, y, src, color, mode);
    }
    void FastStretch(MemoryImage* image, const TRect<int>& dest, const TRect<int>& src) override
    {
        mFrame->StretchBlt(image, dest, src, TRect<int>(0, 0, kWidth, kHeight), Color::White, 0, true);
    }
    void Triangles(MemoryImage* image, const TriVertex (*tris)[3], int count, const Color& color, int mode, float tx,
                   float ty) override
    {
        mFrame->BltTrianglesTex(image, tris, count, TRect<int>(0, 0, kWidth, kHeight), color, mode, tx, ty, false);
    }
    MemoryImage* mFrame;
};


// ---- Same scene, two renderers ----

class GLSceneTest : public GLRendererTest, public ::testing::WithParamInterface<bool> {};

// Two images over a background, plain, tinted, additive, partly outside a
// texture piece, stretched and as triangles, plus a translucent fill. (The
// software image draws an additive fill as a normal one, so fills here are
// normal ones only.)
void DrawScene(SceneTarget& target, MemoryImage* photo, MemoryImage* glass, MemoryImage* big)
{
    // An opaque full-screen fill first, so both frames start from the same colour whatever the
    // cleared screen held.
    target.Fill(TRect<int>(0, 0, kWidth, kHeight), Color(40, 60, 80), 0);
    // 640 x 480: two texture pieces side by side; the left half of it only.
    target.Blt(big, 0, 300, TRect<int>(200, 0, 440, 180), Color::White, 0);
    // 300 x 200: a full piece and a 64-wide edge piece.
    target.Blt(photo, 10, 10, TRect<int>(0, 0, 300, 200), Color::White, 0);
    // The 300-wide photo is cut into a 256-wide piece and a 64-wide piece. Source x 200 to 300
    // crosses x 256, so this draw spans both pieces.
    target.Blt(photo, 450, 300, TRect<int>(200, 50, 100, 100), Color::White, 0); // across the piece edge
    target.Blt(glass, 320, 20, TRect<int>(0, 0, 100, 100), Color::White, 0);
    // The colour tints the picture and its alpha of 200 weakens it.
    target.Blt(glass, 440, 20, TRect<int>(0, 0, 100, 100), Color(255, 128, 64, 200), 0);
    // Mode 1 adds the translucent picture onto what lies beneath.
    target.Blt(glass, 320, 140, TRect<int>(0, 0, 100, 100), Color::White, 1);
    target.Blt(photo, 440, 140, TRect<int>(30, 30, 60, 60), Color(200, 100, 255), 1);
    // A red fill at half alpha over the photo and the background.
    target.Fill(TRect<int>(10, 250, 200, 100), Color(255, 0, 0, 128), 0);
    // A 50 × 50 corner of the photo doubled to 100 × 100.
    target.FastStretch(photo, TRect<int>(520, 140, 100, 100), TRect<int>(0, 0, 50, 50));
    // Two triangles with texture coordinates 0 to 1 cover the whole 100 × 100 picture. The last
    // two arguments of Triangles move them to 220, 360.
    TriVertex quad[2][3] = {
        {TriVertex(0, 0, 0, 0), TriVertex(100, 0, 1, 0), TriVertex(100, 100, 1, 1)},
        {TriVertex(0, 0, 0, 0), TriVertex(100, 100, 1, 1), TriVertex(0, 100, 0, 1)},
    };
    target.Triangles(glass, quad, 2, Color::White, 0, 220.0f, 360.0f);
}

TEST_P(GLSceneTest, OpenGLFrameMatchesSoftwareFrame)
{
    UseExtensions(GetParam());
    // The driver has both extensions and hiding removes both, so each flag equals the parameter.
    EXPECT_EQ(gHasBGRExtension, GetParam());
    EXPECT_EQ(gHasEdgeClampExtension, GetParam());
    MemoryImage* photo = Opaque(300, 200);
    MemoryImage* glass = Translucent(100, 100);
    MemoryImage* big = Opaque(640, 480);

    GLTarget gl(sGL);
    DrawScene(gl, photo, glass, big);
    // The OpenGL frame is read before the software scene is drawn. The software draw goes into its
    // own image and does not touch the screen.
    std::vector<uint32_t> glFrame = ReadGLFrame(kWidth, kHeight);

    MemoryImage* frame = SoftwareFrame();
    SoftwareTarget sw(frame);
    DrawScene(sw, photo, glass, big);

    ExpectFramesMatch(glFrame, Pixels(frame), kTolerance);
    // The scene is not trivially alike: the images did reach the frame.
    EXPECT_NE(At(glFrame, 10, 10), At(glFrame, 0, 0));
    // The opaque photo is drawn at 1:1, so its first pixel lands unchanged at (10, 10).
    EXPECT_EQ(At(glFrame, 10, 10), Pixels(photo)[0] & 0xFFFFFF);
}

TEST_P(GLSceneTest, WholeImageOfTwoPiecesIsCopiedExactly)
{
    UseExtensions(GetParam());
    MemoryImage* big = Opaque(640, 480);
    // The whole 640 × 480 image is drawn at 1:1 over the whole screen.
    sGL->Blt(big, 0, 0, TRect<int>(0, 0, 640, 480), Color::White, 0, false);
    std::vector<uint32_t> frame = ReadGLFrame(kWidth, kHeight);
    std::vector<uint32_t> want = Pixels(big);
    // Alpha is set to 0xFF in both buffers so only the colour channels can differ.
    for (uint32_t& p : want)
        p |= 0xFF000000;
    for (uint32_t& p : frame)
        p |= 0xFF000000;
    ASSERT_EQ(MaxRGBDifference(frame, want), 0);

    GLTextureData* data = Textures(big);
    ASSERT_NE(data, nullptr);
    // 640 wide is cut as 512 + 128, and 480 high fits one 512 row, giving 2 × 1 pieces.
    ASSERT_EQ(data->mTexVecWidth, 2);
    ASSERT_EQ(data->mTexVecHeight, 1);
    int w, h;
    TextureSize(data->mTextures[0].mTexture, w, h);
    EXPECT_EQ(w, 512);
    EXPECT_EQ(h, 512);
    TextureSize(data->mTextures[1].mTexture, w, h);
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 512);
    // Four bytes for every texel of each piece, padding included: (262144 + 65536) × 4 = 1310720.
    EXPECT_EQ(data->mTexMemSize, (512 * 512 + 128 * 512) * 4);
}

TEST_P(GLSceneTest, UploadRepeatsTheLastColumnAndRowIntoThePadding)
{
    UseExtensions(GetParam());
    MemoryImage* image = Translucent(100, 100);
    ASSERT_TRUE(sGL->CreateImageTexture(image));
    GLTextureData* data = Textures(image);
    ASSERT_EQ(data->mTextures.size(), 1u);
    const GLTextureDataPiece& piece = data->mTextures[0];
    // 100 pixels are rounded up to a 128 × 128 piece.
    ASSERT_EQ(piece.mWidth, 128);
    ASSERT_EQ(piece.mHeight, 128);
    std::vector<uint32_t> texels = PieceTexels(piece);
    std::vector<uint32_t> pixels = Pixels(image);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(texels[y * 128 + x], pixels[y * 100 + x]) << x << "," << y;
        // The first padding column repeats the image's last column 99.
        ASSERT_EQ(texels[y * 128 + 100], pixels[y * 100 + 99]) << "row " << y;
    }
    // The first padding row repeats row 99, including the padded column at x 100.
    for (int x = 0; x <= 100; ++x)
        ASSERT_EQ(texels[100 * 128 + x], texels[99 * 128 + x]) << "column " << x;
}

TEST_P(GLSceneTest, PaletteImageIsUploadedThroughItsColourTable)
{
    UseExtensions(GetParam());
    // Two alternating colours, one of them half transparent, so the palette holds two entries.
    MemoryImage* image = MakeImage(40, 30, [](int x, int y) { return (x + y) % 2 ? 0xFF102030u : 0x80C0B0A0u; });
    // Palletize turns the image into an indexed one, which the colour table check confirms.
    ASSERT_TRUE(image->Palletize());
    ASSERT_NE(image->mColorTable, nullptr);
    ASSERT_TRUE(sGL->CreateImageTexture(image));
    std::vector<uint32_t> texels = PieceTexels(Textures(image)->mTextures[0]);
    const int pieceWidth = Textures(image)->mTextures[0].mWidth;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(texels[y * pieceWidth + x], (x + y) % 2 ? 0xFF102030u : 0x80C0B0A0u) << x << "," << y;
}

// The parameter names make the test names end in Present and Hidden.
INSTANTIATE_TEST_SUITE_P(Extensions, GLSceneTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Present") : std::string("Hidden");
                         });

// ---- Transformed blits ----

TEST_F(GLRendererTest, MirroredBlitsMatchTheSoftwareBlitOfAMirroredImage)
{
    MemoryImage* photo = Opaque(300, 200);
    // The software reference: each row is reversed, taking pixel x from column 299 - x.
    MemoryImage* mirrored = MakeImage(
        300, 200, [photo](int x, int y) { return photo->GetBits()[static_cast<size_t>(y) * 300 + (299 - x)]; });
    sGL->BltMirror(photo, 20, 30, TRect<int>(0, 0, 300, 200), Color::White, 0, false);
    // A mirrored stretch at 1:1 with a clip is the same picture, cut.
    TRect<int> clip(320, 30, 150, 200);
    // A stretch at 1:1 (300 × 200 to 300 × 200) with the last argument true mirrors the picture.
    // The 150-wide clip keeps x 320 to 470, which matches the first 150 columns of the mirrored
    // image.
    sGL->StretchBlt(photo, TRect<int>(320, 30, 300, 200), TRect<int>(0, 0, 300, 200), &clip, Color::White, 0, true,
                    true);
    std::vector<uint32_t> glFrame = ReadGLFrame(kWidth, kHeight);

    MemoryImage* frame = SoftwareFrame();
    // The software frame is filled with the cleared screen's colour so the untouched pixels match.
    frame->FillRect(TRect<int>(0, 0, kWidth, kHeight), Color(static_cast<int>(mBackground)), 0);
    frame->Blt(mirrored, 20, 30, TRect<int>(0, 0, 300, 200), Color::White, 0);
    frame->Blt(mirrored, 320, 30, TRect<int>(0, 0, 150, 200), Color::White, 0);
    ExpectFramesMatch(glFrame, Pixels(frame), 1);
}

TEST_F(GLRendererTest, QuarterTurnMatchesTheSoftwareRotation)
{
    MemoryImage* photo = Opaque(120, 80);
    TRect<int> clip(0, 0, kWidth, kHeight);
    const double angle = 3.14159265358979 / 2;
    // The pivot is the picture's centre (60, 40) at 200 + 60 = 260, 150 + 40 = 190. Turned, the
    // 120 × 80 picture becomes 80 × 120, covering x 260 ± 40 = 220 to 300 and y 190 ± 60 = 130 to
    // 250.
    sGL->BltRotated(photo, 200, 150, &clip, Color::White, 0, angle, 60, 40, TRect<int>(0, 0, 120, 80));
    std::vector<uint32_t> glFrame = ReadGLFrame(kWidth, kHeight);

    MemoryImage* frame = SoftwareFrame();
    frame->FillRect(TRect<int>(0, 0, kWidth, kHeight), Color(static_cast<int>(mBackground)), 0);
    frame->BltRotated(photo, 200, 150, TRect<int>(0, 0, 120, 80), clip, Color::White, 0, angle, 60, 40);
    std::vector<uint32_t> swFrame = Pixels(frame);

    // The turned image covers x 220..300, y 130..250; its rim is where
    // sampling at the edge may differ by a pixel, so the inside is compared.
    std::vector<uint32_t> a, b;
    // Two pixels are left out on each side of the turned picture.
    for (int y = 132; y < 248; ++y)
        for (int x = 222; x < 298; ++x) {
            a.push_back(glFrame[static_cast<size_t>(y) * kWidth + x]);
            b.push_back(swFrame[static_cast<size_t>(y) * kWidth + x]);
        }
    EXPECT_LE(MaxRGBDifference(a, b), kTolerance);
    // x 150 lies left of the turned picture's x 220.
    EXPECT_EQ(At(glFrame, 150, 150), mBackground) << "outside the turned image nothing is drawn";
    // (260, 190) is the pivot, inside the picture.
    EXPECT_NE(At(glFrame, 260, 190), mBackground);
}

TEST_F(GLRendererTest, ClippedTransformedBlitStaysInsideTheClip)
{
    MemoryImage* photo = Opaque(300, 200);
    TRect<int> clip(50, 40, 100, 60);
    PlixTransform2D matrix;
    // A rotation of 0.3 radians, so the picture's edges cross the clip at an angle.
    matrix.RotateRad(0.3f);
    sGL->BltTransformed(photo, &clip, Color::White, 0, TRect<int>(0, 0, 300, 200), matrix, false, 100, 70, true);
    std::vector<uint32_t> frame = ReadGLFrame(kWidth, kHeight);
    int inside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool drawn = At(frame, x, y) != mBackground;
            const bool inClip = x >= 50 && x < 150 && y >= 40 && y < 100;
            // The test stops at the first pixel drawn outside x 50 to 150, y 40 to 100.
            if (drawn && !inClip)
                FAIL() << "drawn outside the clip at " << x << "," << y;
            inside += drawn ? 1 : 0;
        }
    // The clip holds 100 × 60 = 6000 pixels, and every one must be drawn.
    EXPECT_EQ(inside, 100 * 60) << "the rotated image covers the whole clip";
}

// ---- Texture pieces and triangles ----

TEST_F(GLRendererTest, Flag2Makes64PiecesAndTrianglesCrossThemSeamlessly)
{
    MemoryImage* glass = Translucent(100, 100);
    // FLAG_FORCE_64 cuts into 64 × 64 pieces, so 100 × 100 needs 2 × 2 = 4 pieces and the
    // triangles cross pieces in both directions.
    glass->mTextureFlags = TextureData::FLAG_FORCE_64;
    MemoryImage* photo = Opaque(100, 100);
    photo->mTextureFlags = TextureData::FLAG_FORCE_64;
    TriVertex quad[2][3] = {
        {TriVertex(0, 0, 0, 0), TriVertex(100, 0, 1, 0), TriVertex(100, 100, 1, 1)},
        {TriVertex(0, 0, 0, 0), TriVertex(100, 100, 1, 1), TriVertex(0, 100, 0, 1)},
    };
    // The triangles' texture coordinates 0 to 1 cover the whole picture at its own size, so a
    // plain software Blt is the reference.
    sGL->DrawTrianglesTex(quad, 2, Color::White, 0, photo, 10, 20, false);
    sGL->DrawTrianglesTex(quad, 2, Color(255, 255, 255, 160), 0, glass, 200, 20, false);
    sGL->Blt(glass, 350, 20, TRect<int>(0, 0, 100, 100), Color(255, 255, 255, 160), 0, false);

    GLTextureData* data = Textures(photo);
    ASSERT_EQ(data->mTextures.size(), 4u);
    for (const GLTextureDataPiece& piece : data->mTextures) {
        int w, h;
        TextureSize(piece.mTexture, w, h);
        EXPECT_EQ(w, 64);
        EXPECT_EQ(h, 64);
    }
    std::vector<uint32_t> glFrame = ReadGLFrame(kWidth, kHeight);

    MemoryImage* frame = SoftwareFrame();
    frame->FillRect(TRect<int>(0, 0, kWidth, kHeight), Color(static_cast<int>(mBackground)), 0);
    frame->Blt(photo, 10, 20, TRect<int>(0, 0, 100, 100), Color::White, 0);
    frame->Blt(glass, 200, 20, TRect<int>(0, 0, 100, 100), Color(255, 255, 255, 160), 0);
    frame->Blt(glass, 350, 20, TRect<int>(0, 0, 100, 100), Color(255, 255, 255, 160), 0);
    // A seam between pieces would show as a colour difference here.
    ExpectFramesMatch(glFrame, Pixels(frame), kTolerance);
}

TEST_F(GLRendererTest, StripOfTrianglesDrawsLikeAQuad)
{
    MemoryImage* photo = Opaque(300, 200);
    // Four vertices zig-zag: triangles (0,1,2) and (1,2,3) cover the image.
    TriVertex strip[4] = {TriVertex(0, 0, 0, 0), TriVertex(300, 0, 1, 0), TriVertex(0, 200, 0, 1),
                          TriVertex(300, 200, 1, 1)};
    // Two triangles are made from four vertices, each triangle sharing two vertices with the one
    // before.
    sGL->DrawTrianglesTexStrip(strip, 2, Color::White, 0, photo, 30, 40, false);
    std::vector<uint32_t> frame = ReadGLFrame(kWidth, kHeight);
    std::vector<uint32_t> pixels = Pixels(photo);
    std::vector<uint32_t> a, b;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            a.push_back(frame[static_cast<size_t>(y + 40) * kWidth + x + 30]);
            b.push_back(pixels[static_cast<size_t>(y) * 300 + x]);
        }
    // Zero difference: the opaque, untinted picture is copied unchanged.
    EXPECT_EQ(MaxRGBDifference(a, b), 0);
}

TEST_F(GLRendererTest, TexturesAreRebuiltOnlyWhenTheImageChanged)
{
    MemoryImage* image = Opaque(100, 100);
    ASSERT_TRUE(sGL->CreateImageTexture(image));
    GLTextureData* data = Textures(image);
    const unsigned int name = data->mTextures[0].mTexture;
    const uint32_t first = PieceTexels(data->mTextures[0])[0];

    // A change that the image was not told about is not uploaded.
    image->GetBits()[0] = 0xFF123456;
    // Without BitsChanged the renderer keeps the texture it already has.
    ASSERT_TRUE(sGL->CreateImageTexture(image));
    EXPECT_EQ(PieceTexels(data->mTextures[0])[0], first);

    // Once told, the same texture takes the new pixels.
    image->BitsChanged();
    ASSERT_TRUE(sGL->CreateImageTexture(image));
    // The same texture data object and the same texture name take the new pixels.
    EXPECT_EQ(Textures(image), data);
    EXPECT_EQ(data->mTextures[0].mTexture, name);
    EXPECT_EQ(PieceTexels(data->mTextures[0])[0], 0xFF123456u);
    // The change counts now agree. This is how the renderer decides whether to upload again.
    EXPECT_EQ(data->mBitsChangedCount, image->mBitsChangedCount);

    // Other texture flags cut the image anew.
    image->mTextureFlags = TextureData::FLAG_FORCE_64;
    ASSERT_TRUE(sGL->CreateImageTexture(image));
    EXPECT_EQ(data->mTextures.size(), 4u);
    // Four 64 × 64 pieces at 4 bytes a texel: 4 × 4096 × 4 = 65536.
    EXPECT_EQ(data->mTexMemSize, 4 * 64 * 64 * 4);
}

TEST_F(GLRendererTest, SetCurTextureBindsTheFirstPieceAndNullUnbinds)
{
    MemoryImage* image = Opaque(640, 480);
    // Textures are made if the image has none yet. The 640 × 480 image has two pieces, and the
    // first is bound.
    sGL->SetCurTexture(image);
    ASSERT_NE(Textures(image), nullptr);
    EXPECT_EQ(gCurTexture, Textures(image)->mTextures[0].mTexture);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<unsigned int>(bound), gCurTexture);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    // Passing nullptr unbinds the texture and turns texturing off.
    sGL->SetCurTexture(nullptr);
    EXPECT_EQ(gCurTexture, 0u);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

// ---- Images that own textures ----

TEST_F(GLRendererTest, DeletingAnImageDeletesItsTexturesAndLeavesTheSet)
{
    // The image is made directly in mImages so that pop_back destroys it in the middle of the
    // test.
    mImages.emplace_back(new MemoryImage());
    MemoryImage* image = mImages.back().get();
    std::vector<uint32_t> pixels(640 * 480, 0xFF00FF00);
    image->SetBits(pixels.data(), 640, 480, true);
    ASSERT_TRUE(sGL->CreateImageTexture(image));
    EXPECT_EQ(sGL->mImageSet.count(image), 1u);
    std::vector<unsigned int> names;
    for (const GLTextureDataPiece& piece : Textures(image)->mTextures)
        names.push_back(piece.mTexture);
    // 640 × 480 gives two pieces: 512 and 128 wide.
    ASSERT_EQ(names.size(), 2u);
    for (unsigned int name : names)
        EXPECT_TRUE(glIsTexture(name));

    mImages.pop_back(); // the image's destructor reaches the renderer through the display
    // The renderer forgets the image as soon as it is destroyed.
    EXPECT_EQ(sGL->mImageSet.count(image), 0u);
    for (unsigned int name : names)
        EXPECT_FALSE(glIsTexture(name)) << name;
}

TEST_F(GLRendererTest, ImageDeletedOnAnotherThreadHasItsTexturesDeletedAtTheNextPresent)
{
    // Plain new: the thread below deletes the image, not the fixture.
    MemoryImage* image = new MemoryImage();
    std::vector<uint32_t> pixels(64 * 64, 0xFF00FF00);
    image->SetBits(pixels.data(), 64, 64, true);
    ASSERT_TRUE(sGL->CreateImageTexture(image));
    const unsigned int name = Textures(image)->mTextures[0].mTexture;
    std::thread loader([image] { delete image; });
    loader.join();
    // The image leaves the set at once, but its textures stay until the drawing thread deletes
    // them.
    EXPECT_EQ(sGL->mImageSet.count(image), 0u);
    EXPECT_TRUE(glIsTexture(name)) << "no GL call off the drawing thread";
    // Presenting on the drawing thread deletes the textures that were queued.
    sGL->Flush(true);
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(GLRendererTest, PurgedImageKeepsOnlyItsTexturesAndGetsItsPixelsBack)
{
    MemoryImage* image = Translucent(300, 200);
    const std::vector<uint32_t> original = Pixels(image);
    image->PurgeBits(); // drawn in 3D: nothing goes before there are textures
    // The pixels are still there after PurgeBits, since no texture exists yet.
    ASSERT_NE(image->mBits, nullptr);
    ASSERT_TRUE(sGL->CreateImageTexture(image));
    EXPECT_EQ(image->mBits, nullptr) << "the first upload lets the pixels go";

    // Asking for the pixels reads them back from the textures.
    EXPECT_EQ(Pixels(image), original);
}

TEST_F(GLRendererTest, CleanupGivesPurgedImagesTheirPixelsBeforeTheTexturesGo)
{
    MemoryImage* image = Translucent(300, 200);
    MemoryImage* other = Opaque(50, 50);
    const std::vector<uint32_t> original = Pixels(image);
    image->PurgeBits();
    ASSERT_TRUE(sGL->CreateImageTexture(image));
    ASSERT_TRUE(sGL->CreateImageTexture(other));
    ASSERT_EQ(image->mBits, nullptr);

    // Cleanup drops every texture. A purged image first gets its pixels read back from its
    // textures, so nothing is lost.
    sGL->Cleanup();
    EXPECT_TRUE(sGL->mImageSet.empty());
    EXPECT_EQ(image->mTextureData, nullptr);
    EXPECT_EQ(other->mTextureData, nullptr);
    ASSERT_NE(image->mBits, nullptr);
    EXPECT_EQ(Pixels(image), original);

    // Drawn again, the image is uploaded anew (and lets its pixels go again).
    sGL->Blt(image, 0, 0, TRect<int>(0, 0, 300, 200), Color::White, 0, false);
    // The next draw uploads again and lets the pixels go once more.
    EXPECT_NE(image->mTextureData, nullptr);
    EXPECT_EQ(image->mBits, nullptr);
}

// ---- Frames, activation, transforms, fills and lines ----

TEST_F(GLRendererTest, NothingIsDrawnWhileTheWindowIsInactive)
{
    // Ends any scene and clears the screen, so the test starts with no scene begun.
    sGL->Flush(true);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_FALSE(sGL->mSceneBegun);
    // While the application is deactivated, draws are dropped without beginning a scene.
    sApp->mDeactivated = true;
    sGL->FillRect(TRect<int>(0, 0, 50, 50), Color(255, 0, 0), 0);
    sGL->Blt(Opaque(20, 20), 0, 0, TRect<int>(0, 0, 20, 20), Color::White, 0, false);
    EXPECT_FALSE(sGL->mSceneBegun);
    EXPECT_EQ(At(ReadGLFrame(kWidth, kHeight), 10, 10), mBackground);

    sApp->mDeactivated = false;
    // Once active again, a draw begins a scene and reaches the screen.
    sGL->FillRect(TRect<int>(0, 0, 50, 50), Color(255, 0, 0), 0);
    EXPECT_TRUE(sGL->mSceneBegun);
    EXPECT_EQ(At(ReadGLFrame(kWidth, kHeight), 10, 10), 0xFF0000u);
}

TEST_F(GLRendererTest, FlushPresentsOnlyABegunSceneUnlessForced)
{
    sGL->Flush(true);
    // The error string is a marker: presenting clears it, so text left behind shows that nothing
    // was presented.
    X3DInterface::mErrorString = "earlier error";
    sGL->Flush(false);
    EXPECT_EQ(X3DInterface::mErrorString, "earlier error") << "no scene, nothing presented";
    sGL->FillRect(TRect<int>(0, 0, 5, 5), Color::White, 0);
    ASSERT_TRUE(sGL->mSceneBegun);
    // A begun scene is presented without force and then ended.
    sGL->Flush(false);
    EXPECT_FALSE(sGL->mSceneBegun);
    EXPECT_EQ(X3DInterface::mErrorString, "");
    X3DInterface::mErrorString = "again";
    sDisplay->Redraw(nullptr); // the display presents with force
    EXPECT_EQ(X3DInterface::mErrorString, "");
}

TEST_F(GLRendererTest, DrawModesBlendOrAddAndOthersDrawNothing)
{
    // A base strip of (100, 50, 20), 30 pixels wide, under the three test fills.
    sGL->FillRect(TRect<int>(0, 0, 30, 10), Color(100, 50, 20), 0);
    // 100 + 200 and 50 + 250 clamp to 255, and 20 + 20 = 40 gives 0x28, so the result is 0xFFFF28.
    sGL->FillRect(TRect<int>(0, 0, 10, 10), Color(200, 250, 20, 255), 1);   // additive saturates
    sGL->FillRect(TRect<int>(10, 0, 10, 10), Color(255, 255, 255, 128), 0); // half over
    sGL->FillRect(TRect<int>(20, 0, 10, 10), Color(255, 255, 255), 2);      // not a mode
    std::vector<uint32_t> frame = ReadGLFrame(kWidth, kHeight);
    EXPECT_EQ(At(frame, 5, 5), 0xFFFF28u);
    const uint32_t half = At(frame, 15, 5);
    // Red 100 + 155 × 128 / 255 = 177, allowing 2 for rounding.
    EXPECT_NEAR(static_cast<int>(half >> 16), 100 + (255 - 100) * 128 / 255, 2);
    // Blue 20 + 235 × 128 / 255 = 137.
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 20 + (255 - 20) * 128 / 255, 2);
    // Mode 2 leaves the base colour (100, 50, 20) as it was.
    EXPECT_EQ(At(frame, 25, 5), 0x643214u);
}

// Opaque pictures at full strength are drawn without blending. Each draw of
// the scene gives exactly the frame the blend gives (the same picture marked
// translucent takes the blending path), at whole and part pixels, turned and
// stretched with the linear filter; the blend comes back for what needs it.
TEST_F(GLRendererTest, OpaquePicturesDrawnWithoutBlendingGiveTheBlendedFrame)
{
    MemoryImage* photo = Opaque(120, 80);
    MemoryImage* glass = Translucent(100, 100);
    // The opaque picture has neither flag, so it can take the path without blending.
    ASSERT_FALSE(photo->mHasTrans || photo->mHasAlpha);
    const TRect<int> whole(0, 0, 120, 80);
    TRect<int> clip(0, 0, kWidth, kHeight);

    struct Step {
        const char* mName;
        std::function<void()> mDraw;
        // The blend state expected after the step, read with glIsEnabled.
        bool mBlends; // whether the blend is on after the draw
    };
    const std::vector<Step> steps = {
        {"whole pixels", [&] { sGL->Blt(photo, 20, 30, whole, Color::White, 0, false); }, false},
        {"part pixels, linear", [&] { sGL->Blt(photo, 170.5f, 30.25f, whole, Color::White, 0, true); }, false},
        {"translucent picture", [&] { sGL->Blt(glass, 40, 50, TRect<int>(0, 0, 100, 100), Color::White, 0, false); },
         true},
        {"turned, linear",
         [&] { sGL->BltRotated(photo, 320, 40, &clip, Color::White, 0, 0.3, 60, 40, whole); }, false},
        {"stretched, linear",
         [&] { sGL->StretchBlt(photo, TRect<int>(20, 200, 300, 170), whole, &clip, Color::White, 0, false, false); },
         false},
        {"opaque at half strength", [&] { sGL->Blt(photo, 60, 220, whole, Color(255, 255, 255, 128), 0, false); },
         true},
        {"opaque, additive", [&] { sGL->Blt(photo, 400, 220, whole, Color::White, 1, false); }, true},
        {"tinted at full strength", [&] { sGL->Blt(photo, 400, 320, whole, Color(255, 128, 64), 0, true); }, false},
    };

    // Draws every step over an opaque fill. markTranslucent sets mHasAlpha on the photo so each
    // draw takes the blending path, and blends, when given, records GL_BLEND after each step.
    auto drawScene = [&](bool markTranslucent, std::vector<bool>* blends) {
        glClear(GL_COLOR_BUFFER_BIT);
        sGL->FillRect(TRect<int>(0, 0, kWidth, kHeight), Color(230, 20, 200), 0);
        photo->mHasAlpha = markTranslucent;
        for (const Step& step : steps) {
            step.mDraw();
            if (blends)
                blends->push_back(glIsEnabled(GL_BLEND) == GL_TRUE);
        }
        photo->mHasAlpha = false;
        return ReadGLFrame(kWidth, kHeight);
    };
    std::vector<bool> blends;
    // The run without the mark also records the blend state after each step.
    const std::vector<uint32_t> unblended = drawScene(false, &blends);
    const std::vector<uint32_t> blended = drawScene(true, nullptr);

    // Tolerance 0: the unblended and the blended frames must be identical.
    ExpectFramesMatch(unblended, blended, 0);
    ASSERT_EQ(blends.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(blends[i], steps[i].mBlends) << steps[i].mName;
    // (25, 35) lies inside the photo drawn at 20, 30.
    EXPECT_NE(At(unblended, 25, 35), At(unblended, 5, 5)) << "the picture reached the frame";
}

// A picture whose mode was set by hand may hide translucent pixels: it is
// always blended, as are all pictures when the textures cannot clamp to
// their edges.
TEST_F(GLRendererTest, PicturesOfASetModeOrWithoutEdgeClampingAreBlended)
{
    MemoryImage* glass = Translucent(100, 100);
    // The image mode is set by hand.
    glass->SetImageMode(false, false);
    sGL->Blt(glass, 10, 10, TRect<int>(0, 0, 100, 100), Color::White, 0, false);
    EXPECT_EQ(glIsEnabled(GL_BLEND), GL_TRUE);
    // Frame x 10 is the picture's column 0, whose alpha is 0.
    EXPECT_EQ(At(ReadGLFrame(kWidth, kHeight), 10, 50), mBackground) << "its transparent rim shows the background";

    // Hiding the extensions removes edge clamping, and with it the path without blending.
    UseExtensions(false);
    MemoryImage* photo = Opaque(120, 80);
    sGL->Blt(photo, 200, 10, TRect<int>(0, 0, 120, 80), Color::White, 0, true);
    EXPECT_EQ(glIsEnabled(GL_BLEND), GL_TRUE);
}

TEST_F(GLRendererTest, TransformStackMovesFillsLinesAndBlits)
{
    PlixTransform2D move;
    move.Translate(100, 50);
    // The transform moves everything drawn after it by 100, 50.
    sGL->PushTransform(move, false);
    sGL->FillRect(TRect<int>(0, 0, 10, 10), Color(255, 0, 0), 0);
    MemoryImage* green = MakeImage(4, 4, [](int, int) { return 0xFF00FF00u; });
    // The 4 × 4 green picture at 20, 0 lands at 120 to 124, 50 to 54.
    sGL->Blt(green, 20, 0, TRect<int>(0, 0, 4, 4), Color::White, 0, false);
    sGL->PopTransform();
    // PopTransform leaves the stack empty, so the next fill is not moved.
    EXPECT_TRUE(sGL->mTransformStack.empty());
    sGL->FillRect(TRect<int>(0, 0, 10, 10), Color(0, 0, 255), 0);
    std::vector<uint32_t> frame = ReadGLFrame(kWidth, kHeight);
    EXPECT_EQ(At(frame, 105, 55), 0xFF0000u);
    EXPECT_EQ(At(frame, 121, 51), 0x00FF00u);
    EXPECT_EQ(At(frame, 5, 5), 0x0000FFu);
    // Nothing was drawn unmoved at (21, 1): the untransformed blue fill covers only 0 to 10.
    EXPECT_EQ(At(frame, 21, 1), mBackground);
}

TEST_F(GLRendererTest, PolygonFillWithAndWithoutClip)
{
    TPoint<int> square[4] = {TPoint<int>(0, 0), TPoint<int>(100, 0), TPoint<int>(100, 50), TPoint<int>(0, 50)};
    TRect<int> clip(50, 0, 30, 480);
    // The last two arguments move the square to 10, 10. The clip keeps x 50 to 80, giving 30 × 50
    // yellow pixels.
    sGL->FillPoly(square, 4, &clip, Color(255, 255, 0), 0, 10, 10);
    sGL->FillPoly(square, 4, nullptr, Color(0, 255, 255), 0, 10, 200);
    // Two points make no area, so nothing is drawn.
    sGL->FillPoly(square, 2, nullptr, Color(255, 0, 255), 0, 10, 300); // too few points
    std::vector<uint32_t> frame = ReadGLFrame(kWidth, kHeight);
    int clipped = 0, plain = 0, stray = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t p = At(frame, x, y);
            if (p == 0xFFFF00u && x >= 50 && x < 80 && y >= 10 && y < 60)
                ++clipped;
            else if (p == 0x00FFFFu && x >= 10 && x < 110 && y >= 200 && y < 250)
                ++plain;
            else if (p != mBackground)
                ++stray;
        }
    EXPECT_EQ(stray, 0) << "pixels drawn outside the polygons or their clip";
    EXPECT_EQ(clipped, 30 * 50);
    EXPECT_EQ(plain, 100 * 50);
}

TEST_F(GLRendererTest, LinesLightTheSamePixelsAsSoftwareLinesWithinOne)
{
    struct Line {
        double x1, y1, x2, y2;
    } lines[] = {{10, 100, 200, 100}, {300, 20, 300, 220}, {20, 300, 220, 400}, {400, 300, 350, 450}};
    MemoryImage* frame = SoftwareFrame();
    frame->FillRect(TRect<int>(0, 0, kWidth, kHeight), Color(static_cast<int>(mBackground)), 0);
    for (const Line& l : lines) {
        sGL->DrawLine(l.x1, l.y1, l.x2, l.y2, Color(255, 255, 255), 0);
        frame->DrawLine(l.x1, l.y1, l.x2, l.y2, Color(255, 255, 255), 0);
    }
    std::vector<uint32_t> glFrame = ReadGLFrame(kWidth, kHeight);
    std::vector<uint32_t> swFrame = Pixels(frame);
    // The software line draws opaque white as 0xFEFEFE; any change from the background counts.
    const uint32_t background = mBackground;
    // A pixel counts as lit when it is inside the frame and differs from the background.
    auto lit = [background](const std::vector<uint32_t>& f, int x, int y) {
        return x >= 0 && y >= 0 && x < kWidth && y < kHeight &&
               (f[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFF) != background;
    };
    // True when any pixel in the 3 × 3 block around (x, y) is lit.
    auto near = [&](const std::vector<uint32_t>& f, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (lit(f, x + dx, y + dy))
                    return true;
        return false;
    };
    int glCount = 0, swCount = 0, glAlone = 0, swAlone = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (lit(glFrame, x, y)) {
                ++glCount;
                glAlone += near(swFrame, x, y) ? 0 : 1;
            }
            if (lit(swFrame, x, y)) {
                ++swCount;
                swAlone += near(glFrame, x, y) ? 0 : 1;
            }
        }
    EXPECT_EQ(glAlone, 0) << "OpenGL pixels more than one pixel away from the software line";
    EXPECT_EQ(swAlone, 0) << "software pixels more than one pixel away from the OpenGL line";
    // The four lines are about 190, 200, 200 and 150 pixels long, so well over 500 lit pixels are
    // expected.
    EXPECT_GT(glCount, 500);
    EXPECT_NEAR(glCount, swCount, 8);
}

TEST_F(GLRendererTest, ColouredTrianglesTakeTheCallColourForVertexColourZero)
{
    // Each vertex colour is red, and it is used as given.
    sGL->DrawTriangle(TriVertex(0, 0, 0, 0, 0xFFFF0000), TriVertex(60, 0, 0, 0, 0xFFFF0000),
                      TriVertex(0, 60, 0, 0, 0xFFFF0000), Color::White, 0);
    // Vertices without a colour carry 0 and take the call's blue instead.
    sGL->DrawTriangle(TriVertex(100, 0, 0, 0), TriVertex(160, 0, 0, 0), TriVertex(100, 60, 0, 0), Color(0, 0, 255), 0);
    std::vector<uint32_t> frame = ReadGLFrame(kWidth, kHeight);
    EXPECT_EQ(At(frame, 10, 10), 0xFF0000u);
    EXPECT_EQ(At(frame, 110, 10), 0x0000FFu);
}

TEST_F(GLRendererTest, SourceRectanglePartlyOutsideTheImageDrawsOnlyWhatExists)
{
    MemoryImage* photo = Opaque(60, 40);
    // Only x 0 to 40 and y 0 to 25 of the source rectangle lie in the 60 × 40 image. That is 40 ×
    // 25 pixels, shifted by (10, 5) to 110, 105.
    sGL->Blt(photo, 100, 100, TRect<int>(-10, -5, 50, 30), Color::White, 0, false);
    // The source lies wholly outside the image, so nothing is drawn.
    sGL->Blt(photo, 300, 100, TRect<int>(100, 100, 20, 20), Color::White, 0, false); // nothing of it exists
    std::vector<uint32_t> frame = ReadGLFrame(kWidth, kHeight);
    std::vector<uint32_t> pixels = Pixels(photo);
    int drawn = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            drawn += At(frame, x, y) != mBackground ? 1 : 0;
    EXPECT_EQ(drawn, 40 * 25);
    // Image point (0, 0) lands where the source rectangle's (10, 5) does.
    EXPECT_EQ(At(frame, 110, 105), pixels[0] & 0xFFFFFF);
    // Image pixel (39, 24) lands at 110 + 39 = 149, 105 + 24 = 129.
    EXPECT_EQ(At(frame, 149, 129), pixels[24 * 60 + 39] & 0xFFFFFF);
}

TEST_F(GLRendererTest, ScreenImageOfThe3DDisplayDrawsThroughTheRenderer)
{
    NativeImage* screen = sDisplay->GetScreenImage();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Is3D());
    MemoryImage* photo = Opaque(300, 200);
    // Draws on the 3D display's screen image go through the renderer onto the OpenGL frame.
    screen->FillRect(TRect<int>(0, 0, 400, 300), Color(10, 200, 30), 0);
    screen->Blt(photo, 50, 60, TRect<int>(0, 0, 300, 200), Color::White, 0);
    std::vector<uint32_t> frame = ReadGLFrame(kWidth, kHeight);
    // Color(10, 200, 30) reads back as 0x0AC81E.
    EXPECT_EQ(At(frame, 5, 5), 0x0AC81Eu);
    std::vector<uint32_t> pixels = Pixels(photo);
    EXPECT_EQ(At(frame, 50, 60), pixels[0] & 0xFFFFFF);
    EXPECT_EQ(At(frame, 349, 259), pixels[199 * 300 + 299] & 0xFFFFFF);
    EXPECT_TRUE(photo->mDrawn);
}

TEST_F(GLRendererTest, DisplayStartedTheRendererWithItsSizeAndLimits)
{
    EXPECT_EQ(sGL->mWidth, kWidth);
    EXPECT_EQ(sGL->mHeight, kHeight);
    EXPECT_TRUE(sGL->mIsWindowed);
    EXPECT_FALSE(sDisplay->mFullScreen3D) << "a window is not full-screen 3D";
    // The limits on texture width that TextureData uses for cutting pieces: at most 1024, at least
    // 1.
    EXPECT_EQ(TextureData::mMaxTextureWidth, 1024);
    EXPECT_EQ(TextureData::mMinTextureWidth, 1);
    EXPECT_TRUE(sDisplay->mIs3D);
    EXPECT_TRUE(HasGLContext());
}

} // namespace
