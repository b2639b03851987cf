// The 3D interface on OpenGL 1.x and GLU in immediate mode: images become
// textures (cut into power-of-two pieces) drawn as textured quads, polygons
// as fans, in a 2D orthographic projection whose origin is the window's top
// left corner. All GL calls are made on the main thread.
#pragma once

#include <set>
#include <string>

#include "framework/graphics/GLVertex.h"
#include "framework/graphics/X3DInterface.h"

namespace Plix {

class SDLDisplay;
struct GLTextureDataPiece;

// Renderer state (one renderer per process).
extern unsigned int gCurTexture;    // the bound texture name; 0 = texturing off
extern bool gHasBGRExtension;       // GL_EXT_bgra: upload in the pixels' own byte order
extern bool gHasEdgeClampExtension; // GL_EXT_texture_edge_clamp or GL_SGIS_texture_edge_clamp
extern bool gLinearFilter;          // the filtering the blit in progress asks for

// Binds the texture (nothing when already bound), switching texturing on when
// going from none to a texture and off when going to none.
void SetGLTexture(unsigned int name);
// Binds the piece and sets its filters when they differ from gLinearFilter.
void SetGLTextureData(GLTextureDataPiece& piece);
// The vertex's packed colour when it is not 0, else the call's colour.
void SetGLColor(const TriVertex& vertex, const Color& color);
// glColor4ub of the colour (components clamped to 0..255) or of a packed ARGB colour.
void SetGLColor(const Color& color);
void SetGLColor(uint32_t packedColor);
// The colour packed as ARGB, each component clamped to 0..255.
uint32_t PackGLColor(const Color& color);
// Whether name stands in the extension list as a whole word: at the start or
// after white space, and at the end or before white space.
bool CheckExtension(const char* extensions, const char* name);
// Clips the polygon to the rectangle (when there is one) and draws the rest
// as one triangle fan with each vertex's colour and texture coordinate.
void DrawPolyClipped(const TRect<int>* clip, const VertexList& list);
// Whether an OpenGL context is current (the video mode is an OpenGL one).
bool HasGLContext();
// Deletes a texture (unbinding it first when it is the bound one). Off the
// thread that draws, the name is kept and deleted at the next present;
// without a context the name is only forgotten.
void DeleteGLTexture(unsigned int name);

// Says once per process, on standard error, that OpenGL cannot be had (with
// the reason) and that drawing falls back to software; later calls say
// nothing. True when this call said it.
bool ReportOpenGLUnavailable(const std::string& reason);

// The extension list the renderer reads at its start in place of the
// driver's (tests use it to run without the extensions); null restores the
// driver's list.
void SetGLExtensionsOverride(const char* extensions);

class GL3DInterface : public X3DInterface {
public:
    int mWidth; // the display's size, taken at initialisation
    int mHeight;
    bool mSceneBegun;                 // blending state set up since the last present
    bool mBlending;                   // GL_BLEND is on (off for opaque pictures)
    bool mIsWindowed;                 // the application's windowed flag at initialisation
    std::set<MemoryImage*> mImageSet; // images that own textures; under the image mutex

public:
    explicit GL3DInterface(NativeDisplay* display);
    // Releases every texture.
    ~GL3DInterface() override;

    // Starts the renderer on the display's OpenGL context; only an SDL
    // display has one (any other display gives false).
    bool Init() override;
    // Drops the texture data of every image that owns some. An image whose
    // pixels were dropped for its textures gets them back first.
    void Cleanup() override;
    // Presents the frame when a scene was begun or when forced.
    void Flush(bool force) override;
    // Deletes the image's texture data and forgets the image.
    void RemoveMemoryImage(MemoryImage* image) override;
    // Orthographic projection over the display, y growing downward, and the
    // fixed drawing state.
    void UpdateViewport() override;
    // Fills the image's pixel array from its uploaded textures.
    bool RecoverBits(MemoryImage* image) override;

    void Blt(Image* image, float x, float y, const TRect<int>& src, const Color& color, int drawMode,
             bool linearFilter) override;
    void BltClipF(Image* image, float x, float y, const TRect<int>& src, const TRect<int>* clip, const Color& color,
                  int drawMode) override;
    void BltMirror(Image* image, float x, float y, const TRect<int>& src, const Color& color, int drawMode,
                   bool linearFilter) override;
    void StretchBlt(Image* image, const TRect<int>& dest, const TRect<int>& src, const TRect<int>* clip,
                    const Color& color, int drawMode, bool fastStretch, bool mirror) override;
    void BltRotated(Image* image, float x, float y, const TRect<int>* clip, const Color& color, int drawMode,
                    double angle, float centerX, float centerY, const TRect<int>& src) override;
    void BltTransformed(Image* image, const TRect<int>* clip, const Color& color, int drawMode, const TRect<int>& src,
                        const PlixMatrix3& transform, bool linearFilter, float x, float y, bool center) override;
    void DrawLine(double x1, double y1, double x2, double y2, const Color& color, int drawMode) override;
    void FillRect(const TRect<int>& rect, const Color& color, int drawMode) override;
    void DrawTriangle(const TriVertex& v1, const TriVertex& v2, const TriVertex& v3, const Color& color,
                      int drawMode) override;
    void DrawTriangleTex(const TriVertex& v1, const TriVertex& v2, const TriVertex& v3, const Color& color,
                         int drawMode, Image* texture, bool blend) override;
    void DrawTrianglesTex(const TriVertex (*vertices)[3], int count, const Color& color, int drawMode, Image* texture,
                          float tx, float ty, bool blend) override;
    // Triangle k is made of vertices k, k + 1 and k + 2; sent on in batches of
    // at most 100 triangles.
    void DrawTrianglesTexStrip(const TriVertex* vertices, int count, const Color& color, int drawMode, Image* texture,
                               float tx, float ty, bool blend) override;
    void FillPoly(const TPoint<int>* points, int count, const TRect<int>* clip, const Color& color, int drawMode,
                  int tx, int ty) override;

    bool InitFromSDLDisplay(SDLDisplay* display);
    void Init3D();
    // False (draw nothing) while the application's window is marked inactive;
    // otherwise begins the scene when none is begun.
    bool PreDraw();
    // The blend function of the draw mode; false for a mode that draws nothing.
    bool SetupDrawMode(int drawMode, const Color& color, Image* image);
    // Turns GL_BLEND on or off when it is not so already.
    void SetBlending(bool on);
    // Gives the image texture data (entering it into the image set) and makes
    // or refreshes its textures; whether the image has textures.
    bool CreateImageTexture(MemoryImage* image);
    // Makes the image's textures when needed and binds its first piece; null unbinds.
    void SetCurTexture(MemoryImage* image);
    void FreeGL() {}

    // The texture limits from the driver's maximum texture size: 1 x 1 up to
    // that size with any aspect ratio, or 64 x 64 only with ratio 1 when the
    // driver reports 0; the maximum is then capped at 1024.
    static void SetTextureLimits(int driverMaxTextureSize);

private:
    // The point through the transform stack's top (unchanged on an empty stack).
    void Transform(float& x, float& y) const;
};

} // namespace Plix
