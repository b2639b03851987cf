/*
 * Implements an OpenGL 1.x immediate-mode renderer over SDL. Free helpers cache the bound texture
 * and filter in globals, pack and set colours, match extension names and delete textures.
 * GL3DInterface turns each blit into a transform that it hands to the image's GLTextureData, and
 * draws lines, rectangles, triangles and polygons itself. Every draw first passes PreDraw, which
 * refuses while the application is deactivated and sets up the scene's blending once, then
 * SetupDrawMode, whose false return makes the call draw nothing. Flush ends the scene, deletes
 * textures queued from other threads and swaps buffers, while images gaining texture data enter
 * mImageSet under the image mutex until Cleanup or RemoveMemoryImage release it.
 */
#include "framework/graphics/GL3DInterface.h"

#include <SDL.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/graphics/ImageLock.h"
#include "framework/graphics/GLTextureData.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/SDLDisplay.h"

namespace Plix {

// Starts at 0, as a fresh context has nothing bound; SetGLTexture compares against it to skip
// redundant binds and to decide when to switch GL_TEXTURE_2D on or off.
unsigned int gCurTexture = 0;
bool gHasBGRExtension = false;
bool gHasEdgeClampExtension = false;
// Set by each textured draw just before it reaches GLTextureData, and read by SetGLTextureData as
// pieces are bound.
bool gLinearFilter = false;

namespace {

// Set by tests to stand in for the driver's extension list.
bool gExtensionsOverridden = false;
// Consulted by Init3D only while gExtensionsOverridden is set, so an empty override means no
// extensions rather than the driver's list.
std::string gExtensionsOverride;

// The thread that started the renderer and makes every GL call; 0 before.
Uint32 gGLThreadId = 0;
// Textures released on another thread, deleted by the drawing thread at the
// next present; under the image mutex.
std::vector<unsigned int> gPendingTextureDeletes;

// Before Init3D records a thread, every caller counts as the drawing thread, so DeleteGLTexture
// deletes at once instead of queuing.
bool OnGLThread()
{
    return gGLThreadId == 0 || SDL_ThreadID() == gGLThreadId;
}

// The queue is swapped out under the lock and the names deleted after the lock is released; run
// off the drawing thread with a context, DeleteGLTexture would queue each name again rather than
// lose it.
void DeletePendingGLTextures()
{
    std::vector<unsigned int> names;
    {
        ImageCritLock lock;
        names.swap(gPendingTextureDeletes);
    }
    for (unsigned int name : names)
        DeleteGLTexture(name);
}

// The point through the matrix.
void Apply(const PlixMatrix3& m, float& x, float& y)
{
    PlixVector2 p = m * PlixVector2(x, y);
    x = p.x;
    y = p.y;
}

} // namespace

// ---- Free helpers ----

void SetGLTexture(unsigned int name)
{
    // An unchanged name returns early, 0 to 0 included, so texturing is never toggled twice.
    if (name == gCurTexture)
        return;
    // From no texture to one turns texturing on, to none turns it off; between two textures only
    // the binding changes.
    if (gCurTexture == 0)
        glEnable(GL_TEXTURE_2D);
    else if (name == 0)
        glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, name);
    gCurTexture = name;
}

void SetGLTextureData(GLTextureDataPiece& piece)
{
    SetGLTexture(piece.mTexture);
    // Filtering is per-texture GL state, so the piece remembers what it was last given, and the
    // bind must come first because glTexParameteri acts on the bound texture. A piece last drawn
    // nearest and a blit asking for linear gets GL_LINEAR for both filters; later linear blits
    // skip the calls.
    if (piece.mLinearFilter != gLinearFilter) {
        const GLint filter = gLinearFilter ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        piece.mLinearFilter = gLinearFilter;
    }
}

void SetGLColor(const TriVertex& vertex, const Color& color)
{
    // A packed 0 means the vertex has no colour of its own, so fully transparent black can never
    // be a per-vertex colour.
    if (vertex.color != 0)
        SetGLColor(vertex.color);
    else
        SetGLColor(color);
}

void SetGLColor(const Color& color)
{
    // Clamping keeps out-of-range components from wrapping in the byte cast: a red of 300 gives
    // 255, -5 gives 0.
    auto byte = [](int c) { return static_cast<GLubyte>(std::min(255, std::max(0, c))); };
    glColor4ub(byte(color.mRed), byte(color.mGreen), byte(color.mBlue), byte(color.mAlpha));
}

void SetGLColor(uint32_t packedColor)
{
    // Unpacks the ARGB layout of PackGLColor: 0x80FF0000 gives red 255, green 0, blue 0, alpha
    // 128.
    glColor4ub(static_cast<GLubyte>((packedColor >> 16) & 0xFF), static_cast<GLubyte>((packedColor >> 8) & 0xFF),
               static_cast<GLubyte>(packedColor & 0xFF), static_cast<GLubyte>(packedColor >> 24));
}

uint32_t PackGLColor(const Color& color)
{
    auto byte = [](int c) { return static_cast<uint32_t>(std::min(255, std::max(0, c))); };
    // Each component is clamped first so none spills into its neighbour's byte; alpha 128 with red
    // 255 packs to 0x80FF0000.
    return (byte(color.mAlpha) << 24) | (byte(color.mRed) << 16) | (byte(color.mGreen) << 8) | byte(color.mBlue);
}

bool CheckExtension(const char* extensions, const char* name)
{
    // A null list, a null name or an empty name gives false; an empty name would otherwise match
    // anywhere.
    if (!extensions || !name || !*name)
        return false;
    const size_t length = std::strlen(name);
    // A substring hit may be a prefix of a longer name, so each hit is checked for word boundaries
    // and the search resumes one character on. In "GL_EXT_bgra_x GL_EXT_bgra" the first hit for
    // GL_EXT_bgra is followed by '_' and rejected; the second follows a space and ends the string,
    // giving true.
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name)) {
        const bool startsWord = at == extensions || std::isspace(static_cast<unsigned char>(at[-1]));
        const char after = at[length];
        const bool endsWord = after == '\0' || std::isspace(static_cast<unsigned char>(after));
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

void DrawPolyClipped(const TRect<int>* clip, const VertexList& list)
{
    // Clipping works on a copy, so the caller's list is left as it was.
    VertexList poly = list;
    if (clip)
        ClipPolyToRect(*clip, poly);
    // A polygon clipped away, or one with fewer than three vertices to begin with, draws nothing.
    if (poly.size() < 3)
        return;
    glBegin(GL_TRIANGLE_FAN);
    for (int i = 0; i < poly.size(); ++i) {
        const GLVertex& v = poly[i];
        SetGLColor(v.color);
        glTexCoord2f(v.u, v.v);
        glVertex2f(v.x, v.y);
    }
    glEnd();
}

bool HasGLContext()
{
    // The video surface is asked for only once the video subsystem is up; a current non-OpenGL
    // video mode also gives false.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    SDL_Surface* surface = SDL_GetVideoSurface();
    return surface && (surface->flags & SDL_OPENGL);
}

bool ReportOpenGLUnavailable(const std::string& reason)
{
    static std::atomic<bool> reported(false);
    // The atomic exchange lets exactly one caller, even across threads, see false and print; every
    // later call returns false.
    if (reported.exchange(true))
        return false;
    std::fprintf(stderr, "OpenGL cannot be used (%s); drawing in software instead.\n",
                 reason.empty() ? "no reason given" : reason.c_str());
    return true;
}

void DeleteGLTexture(unsigned int name)
{
    // Name 0 is never a texture, so nothing happens.
    if (name == 0)
        return;
    // With no context there is nothing to delete from; dropping the cached binding keeps
    // SetGLTexture from skipping a later bind of the same name.
    if (!HasGLContext()) {
        if (name == gCurTexture)
            gCurTexture = 0;
        return;
    }
    // GL is called only on the drawing thread; other threads leave the name for
    // DeletePendingGLTextures at the next Flush.
    if (!OnGLThread()) {
        ImageCritLock lock;
        gPendingTextureDeletes.push_back(name);
        return;
    }
    // Unbinding first keeps gCurTexture from naming a texture that no longer exists.
    if (name == gCurTexture)
        SetGLTexture(0);
    GLuint glName = name;
    glDeleteTextures(1, &glName);
}

void SetGLExtensionsOverride(const char* extensions)
{
    // Null clears the flag so Init3D reads the driver's list again; an empty string still counts
    // as an override.
    gExtensionsOverridden = extensions != nullptr;
    gExtensionsOverride = extensions ? extensions : "";
}

// ---- GL3DInterface ----

GL3DInterface::GL3DInterface(NativeDisplay* display)
    : X3DInterface(display), mWidth(0), mHeight(0), mSceneBegun(false), mBlending(false), mIsWindowed(true)
{}

GL3DInterface::~GL3DInterface()
{
    Cleanup();
}

bool GL3DInterface::Init()
{
    // Only an SDLDisplay exposes the surface whose flags tell whether an OpenGL mode is set; any
    // other display fails here without touching GL.
    SDLDisplay* display = dynamic_cast<SDLDisplay*>(mDisplay);
    if (!display)
        return false;
    return InitFromSDLDisplay(display);
}

bool GL3DInterface::InitFromSDLDisplay(SDLDisplay* display)
{
    // Cleared first so a success leaves no stale reason behind.
    mErrorString.clear();
    SDL_Surface* surface = display->mSurface;
    // Without an OpenGL video mode there is no context to draw with.
    if (!surface || !(surface->flags & SDL_OPENGL) || !HasGLContext()) {
        mErrorString = "no OpenGL context";
        return false;
    }
    // A null version string means the context cannot be queried, so nothing further is tried.
    if (!glGetString(GL_VERSION)) {
        mErrorString = "the OpenGL driver does not answer";
        return false;
    }
    // UpdateViewport builds the projection from these, so they must be set before Init3D.
    mWidth = surface->w;
    mHeight = surface->h;
    mIsWindowed = display->mMode.mIsWindowed;
    Init3D();
    return true;
}

void GL3DInterface::Init3D()
{
    UpdateViewport();

    // Either edge-clamp variant enables the opaque path in SetupDrawMode, and BGRA support is read
    // by texture uploads.
    const char* extensions =
        gExtensionsOverridden ? gExtensionsOverride.c_str() : reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    gHasBGRExtension = CheckExtension(extensions, "GL_EXT_bgra");
    gHasEdgeClampExtension = CheckExtension(extensions, "GL_EXT_texture_edge_clamp") ||
                             CheckExtension(extensions, "GL_SGIS_texture_edge_clamp");

    // A new context has nothing bound, and names of an old one are gone.
    gCurTexture = 0;
    glBindTexture(GL_TEXTURE_2D, 0);
    // From here on DeleteGLTexture queues names from any other thread instead of calling GL.
    gGLThreadId = SDL_ThreadID();
    {
        ImageCritLock lock;
        gPendingTextureDeletes.clear();
    }
    // If the query writes nothing, maxSize stays 0 and SetTextureLimits takes the 64 x 64
    // fallback.
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    SetTextureLimits(maxSize);
}

void GL3DInterface::SetTextureLimits(int driverMaxTextureSize)
{
    // Textures are always power-of-two sized here. A driver maximum of 4096 allows 1 x 1 up to
    // 4096 x 4096 at any ratio up to 65536 before ClampTextureSizes runs.
    TextureData::mTextureSizeMustBePow2 = true;
    if (driverMaxTextureSize > 0) {
        TextureData::mMinTextureWidth = 1;
        TextureData::mMinTextureHeight = 1;
        TextureData::mMaxTextureWidth = driverMaxTextureSize;
        TextureData::mMaxTextureHeight = driverMaxTextureSize;
        TextureData::mMaxTextureAspectRatio = 65536;
    } else {
        TextureData::mMinTextureWidth = 64;
        TextureData::mMinTextureHeight = 64;
        TextureData::mMaxTextureWidth = 64;
        TextureData::mMaxTextureHeight = 64;
        TextureData::mMaxTextureAspectRatio = 1;
    }
    TextureData::ClampTextureSizes();
    TextureData::mSupportedPixelFormats = 5;
}

void GL3DInterface::UpdateViewport()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom and top are passed as mHeight then 0, so y grows downward and (0, 0) is the top-left
    // corner.
    gluOrtho2D(0, mWidth, mHeight, 0);
    glMatrixMode(GL_MODELVIEW);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.3f, 0.3f, 0.3f, 0.0f);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    // Uploaded rows are read as byte-packed, so widths not divisible by four need no padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

bool GL3DInterface::PreDraw()
{
    // Nothing is drawn while the application is deactivated.
    if (GetGraphicsServices().IsDeactivated())
        return false;
    // Runs once per scene: Flush clears mSceneBegun, so the first draw after a present sets the
    // blend state again, and SetupDrawMode may still change blending per call.
    if (!mSceneBegun) {
        glEnable(GL_BLEND);
        mBlending = true;
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        mSceneBegun = true;
    }
    return true;
}

bool GL3DInterface::SetupDrawMode(int drawMode, const Color& color, Image* image)
{
    if (drawMode == 0) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // A picture without transparent or translucent pixels drawn at full
        // strength covers what lies below it: the blend (source x 1 plus
        // destination x 0) would give its own pixels, so it is left out. Its
        // textures repeat the edge texels and clamp to the edge, so filtering
        // never brings in a transparent texel (plain clamping would bring in
        // the border colour).
        const MemoryImage* memoryImage = dynamic_cast<const MemoryImage*>(image);
        const bool opaque = memoryImage && gHasEdgeClampExtension && !memoryImage->mForcedMode &&
                            !memoryImage->mHasTrans && !memoryImage->mHasAlpha && color.mAlpha >= 255;
        SetBlending(!opaque);
    } else if (drawMode == 1) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        SetBlending(true);
    } else {
        // Any other value returns false and the calling draw does nothing.
        return false;
    }
    return true;
}

void GL3DInterface::SetBlending(bool on)
{
    // mBlending has to follow every change of GL_BLEND, which is why PreDraw sets it as well;
    // repeated draws in one mode then skip the GL call.
    if (on == mBlending)
        return;
    if (on)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    mBlending = on;
}

void GL3DInterface::Transform(float& x, float& y) const
{
    // An empty stack leaves the point as given.
    if (!mTransformStack.empty())
        Apply(mTransformStack.back(), x, y);
}

void GL3DInterface::Flush(bool force)
{
    // With no scene and no force there is nothing to present, and queued deletions wait too.
    if (!mSceneBegun && !force)
        return;
    mSceneBegun = false;
    mSceneFlags = 0;
    mErrorString.clear();
    if (HasGLContext()) {
        // Queued deletions run on the presenting thread before the swap; without a context the
        // queue is left untouched.
        DeletePendingGLTextures();
        SDL_GL_SwapBuffers();
    }
}

// ---- Textured images ----

bool GL3DInterface::CreateImageTexture(MemoryImage* image)
{
    if (!image)
        return false;
    // Texture data is made once per image, and the image is entered in mImageSet under the lock so
    // Cleanup and RemoveMemoryImage can release it.
    if (!image->mTextureData) {
        image->mTextureData = new GLTextureData();
        ImageCritLock lock;
        mImageSet.insert(image);
    }
    // Only this renderer gives images texture data.
    GLTextureData* data = static_cast<GLTextureData*>(image->mTextureData);
    // Read before the upload so pixels are purged only by the upload that first creates textures,
    // not by later refreshes.
    const bool firstUpload = data->mCreated == 0;
    data->CheckCreateTextures(image);
    // The textures stand in for the pixels from here on.
    if (firstUpload && data->mCreated && image->mPurgeBits)
        image->PurgeBits();
    // On a failed upload callers draw nothing, while the image stays in the set with its texture
    // data.
    return data->mCreated != 0;
}

void GL3DInterface::SetCurTexture(MemoryImage* image)
{
    if (!image) {
        SetGLTexture(0);
        return;
    }
    if (!CreateImageTexture(image))
        return;
    GLTextureData* data = static_cast<GLTextureData*>(image->mTextureData);
    // Only the first piece is bound.
    if (!data->mTextures.empty())
        SetGLTextureData(data->mTextures[0]);
}

void GL3DInterface::RemoveMemoryImage(MemoryImage* image)
{
    if (!image)
        return;
    // The lock covers both the deletion and the erase, the same lock Cleanup holds over its whole
    // pass.
    ImageCritLock lock;
    delete image->mTextureData;
    image->mTextureData = nullptr;
    mImageSet.erase(image);
}

bool GL3DInterface::RecoverBits(MemoryImage* image)
{
    // Fills the image's existing pixel array only: a purged image (no mBits), no texture data or
    // no context gives false.
    if (!image || !image->mTextureData || !image->mBits || !HasGLContext())
        return false;
    GLTextureData* data = static_cast<GLTextureData*>(image->mTextureData);
    // Textures of another size would read back the wrong layout, so a mismatch gives false.
    if (data->mWidth != image->mWidth || data->mHeight != image->mHeight)
        return false;
    return data->ReadPixels(image->mBits, image->mWidth, image->mHeight);
}

void GL3DInterface::Cleanup()
{
    // Held for the whole pass, so no image enters or leaves the set meanwhile.
    ImageCritLock lock;
    const bool haveContext = HasGLContext();
    // Taken out first: nothing done to an image below may change the set under the loop.
    std::set<MemoryImage*> images;
    images.swap(mImageSet);
    for (MemoryImage* image : images) {
        GLTextureData* data = static_cast<GLTextureData*>(image->mTextureData);
        // A purged image has nothing but its textures, which go now (a new
        // video mode makes a new context): read its pixels back first.
        if (haveContext && data && !image->mBits && !image->mColorIndices && data->mWidth == image->mWidth &&
            data->mHeight == image->mHeight && image->mWidth > 0 && image->mHeight > 0) {
            // Multiplied in size_t so a large width times height cannot overflow int.
            std::vector<uint32_t> pixels(static_cast<size_t>(image->mWidth) * static_cast<size_t>(image->mHeight));
            // On success the texture data goes first, so the image takes its pixels with no
            // textures attached; otherwise the data is deleted below without a read-back.
            if (data->ReadPixels(pixels.data(), image->mWidth, image->mHeight)) {
                delete data;
                image->mTextureData = nullptr;
                data = nullptr;
                image->SetBits(pixels.data(), image->mWidth, image->mHeight, false);
            }
        }
        // Deleting null is a no-op when the read-back has already removed the data.
        delete data;
        image->mTextureData = nullptr;
    }
}

// ---- Blits ----

void GL3DInterface::Blt(Image* image, float x, float y, const TRect<int>& src, const Color& color, int drawMode,
                        bool linearFilter)
{
    // With a transform stack the blit goes through BltClipF so the stack top is applied; that path
    // always asks for linear filtering.
    if (!mTransformStack.empty()) {
        BltClipF(image, x, y, src, nullptr, color, drawMode);
        return;
    }
    MemoryImage* memoryImage = dynamic_cast<MemoryImage*>(image);
    if (!memoryImage || !PreDraw())
        return;
    if (!CreateImageTexture(memoryImage) || !SetupDrawMode(drawMode, color, image))
        return;
    // Set right before the blit so SetGLTextureData applies it as the pieces are bound.
    gLinearFilter = linearFilter;
    static_cast<GLTextureData*>(memoryImage->mTextureData)->Blt(x, y, src, color);
}

void GL3DInterface::BltClipF(Image* image, float x, float y, const TRect<int>& src, const TRect<int>* clip,
                             const Color& color, int drawMode)
{
    PlixTransform2D transform;
    transform.Translate(x, y);
    BltTransformed(image, clip, color, drawMode, src, transform, true, 0, 0, false);
}

void GL3DInterface::BltMirror(Image* image, float x, float y, const TRect<int>& src, const Color& color, int drawMode,
                              bool linearFilter)
{
    PlixTransform2D transform;
    // The steps apply in call order: for a 32-wide source at x = 100, column 0 goes to -32, 32,
    // then 132 and column 32 to 0, 0, then 100, so the image lands flipped over 100..132.
    transform.Translate(static_cast<float>(-src.mWidth), 0);
    transform.Scale(-1, 1);
    transform.Translate(x, y);
    BltTransformed(image, nullptr, color, drawMode, src, transform, linearFilter, 0, 0, false);
}

void GL3DInterface::StretchBlt(Image* image, const TRect<int>& dest, const TRect<int>& src, const TRect<int>* clip,
                               const Color& color, int drawMode, bool fastStretch, bool mirror)
{
    // An empty source returns before the scale divides by its size.
    if (src.mWidth <= 0 || src.mHeight <= 0)
        return;
    float sx = static_cast<float>(dest.mWidth) / static_cast<float>(src.mWidth);
    const float sy = static_cast<float>(dest.mHeight) / static_cast<float>(src.mHeight);
    PlixTransform2D transform;
    // A 32-wide source drawn 64 wide at dest.mX = 10 mirrored gives sx = -2: column 0 goes to -32,
    // 64, then 74 and column 32 to 0, 0, then 10.
    if (mirror) {
        transform.Translate(static_cast<float>(-src.mWidth), 0);
        sx = -sx;
    }
    transform.Scale(sx, sy);
    transform.Translate(static_cast<float>(dest.mX), static_cast<float>(dest.mY));
    // fastStretch turns linear filtering off.
    BltTransformed(image, clip, color, drawMode, src, transform, !fastStretch, 0, 0, false);
}

void GL3DInterface::BltRotated(Image* image, float x, float y, const TRect<int>* clip, const Color& color, int drawMode,
                               double angle, float centerX, float centerY, const TRect<int>& src)
{
    PlixTransform2D transform;
    // Centre to the origin, a rotation by angle radians, then back plus (x, y): the image turns
    // about (centerX, centerY) in its own coordinates with its origin placed at (x, y).
    transform.Translate(-centerX, -centerY);
    transform.RotateRad(static_cast<float>(angle));
    transform.Translate(centerX + x, centerY + y);
    BltTransformed(image, clip, color, drawMode, src, transform, true, 0, 0, false);
}

void GL3DInterface::BltTransformed(Image* image, const TRect<int>* clip, const Color& color, int drawMode,
                                   const TRect<int>& src, const PlixMatrix3& transform, bool linearFilter, float x,
                                   float y, bool center)
{
    MemoryImage* memoryImage = dynamic_cast<MemoryImage*>(image);
    if (!memoryImage || !PreDraw())
        return;
    if (!CreateImageTexture(memoryImage) || !SetupDrawMode(drawMode, color, image))
        return;
    GLTextureData* data = static_cast<GLTextureData*>(memoryImage->mTextureData);
    gLinearFilter = linearFilter;
    // Without a stack the offset and centring go to the texture data as given.
    if (mTransformStack.empty()) {
        data->BltTransformed(transform, src, color, clip, x, y, center);
        return;
    }
    // The offset belongs to the blit, so it is applied before the stack's top.
    PlixTransform2D matrix(transform);
    matrix.Translate(x, y);
    data->BltTransformed(mTransformStack.back() * matrix, src, color, clip, 0, 0, center);
}

// ---- Lines, fills and triangles ----

void GL3DInterface::DrawLine(double x1, double y1, double x2, double y2, const Color& color, int drawMode)
{
    // With no image, SetupDrawMode keeps blending on in mode 0.
    if (!PreDraw() || !SetupDrawMode(drawMode, color, nullptr))
        return;
    float ax = static_cast<float>(x1), ay = static_cast<float>(y1);
    float bx = static_cast<float>(x2), by = static_cast<float>(y2);
    Transform(ax, ay);
    Transform(bx, by);
    // Texturing off so the line takes the plain colour.
    SetGLTexture(0);
    SetGLColor(color);
    glBegin(GL_LINE_STRIP);
    glVertex2f(ax, ay);
    glVertex2f(bx, by);
    // Lights the last pixel too.
    glVertex2f(bx + 0.5f, by + 0.5f);
    glEnd();
}

void GL3DInterface::FillRect(const TRect<int>& rect, const Color& color, int drawMode)
{
    if (!PreDraw() || !SetupDrawMode(drawMode, color, nullptr))
        return;
    // Corners go top-left, top-right, bottom-right, bottom-left and each is transformed, so a
    // rotated stack still gives a quad; rect (10, 20, 30, 40) gives x 10, 40, 40, 10 and y 20, 20,
    // 60, 60.
    float xs[4] = {static_cast<float>(rect.mX), static_cast<float>(rect.mX + rect.mWidth),
                   static_cast<float>(rect.mX + rect.mWidth), static_cast<float>(rect.mX)};
    float ys[4] = {static_cast<float>(rect.mY), static_cast<float>(rect.mY), static_cast<float>(rect.mY + rect.mHeight),
                   static_cast<float>(rect.mY + rect.mHeight)};
    SetGLTexture(0);
    SetGLColor(color);
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        Transform(xs[i], ys[i]);
        glVertex2f(xs[i], ys[i]);
    }
    glEnd();
}

void GL3DInterface::DrawTriangle(const TriVertex& v1, const TriVertex& v2, const TriVertex& v3, const Color& color,
                                 int drawMode)
{
    if (!PreDraw() || !SetupDrawMode(drawMode, color, nullptr))
        return;
    SetGLTexture(0);
    glBegin(GL_TRIANGLES);
    // Each vertex takes its own packed colour when non-zero, else the call's, and its position
    // goes through the stack top.
    for (const TriVertex* v : {&v1, &v2, &v3}) {
        float x = v->x, y = v->y;
        Transform(x, y);
        SetGLColor(*v, color);
        glVertex2f(x, y);
    }
    glEnd();
}

void GL3DInterface::DrawTriangleTex(const TriVertex& v1, const TriVertex& v2, const TriVertex& v3, const Color& color,
                                    int drawMode, Image* texture, bool blend)
{
    // The triangle is wrapped as a one-element array for DrawTrianglesTex, with no offset.
    TriVertex triangle[1][3] = {{v1, v2, v3}};
    DrawTrianglesTex(triangle, 1, color, drawMode, texture, 0, 0, blend);
}

void GL3DInterface::DrawTrianglesTex(const TriVertex (*vertices)[3], int count, const Color& color, int drawMode,
                                     Image* texture, float tx, float ty, bool blend)
{
    MemoryImage* memoryImage = dynamic_cast<MemoryImage*>(texture);
    // A non-memory image, null vertices or a non-positive count draws nothing.
    if (!memoryImage || !vertices || count <= 0 || !PreDraw())
        return;
    // The vertices carry colours of their own: the blend stays on.
    if (!CreateImageTexture(memoryImage) || !SetupDrawMode(drawMode, color, nullptr))
        return;
    // blend picks linear filtering for the triangles' texture.
    gLinearFilter = blend;
    static_cast<GLTextureData*>(memoryImage->mTextureData)->BltTriangles(vertices, count, PackGLColor(color), tx, ty);
}

void GL3DInterface::DrawTrianglesTexStrip(const TriVertex* vertices, int count, const Color& color, int drawMode,
                                          Image* texture, float tx, float ty, bool blend)
{
    const int kBatch = 100;
    TriVertex batch[kBatch][3];
    int done = 0;
    // A count of 250 goes as 100, 100 and 50 triangles copied into the stack array; triangle k
    // reads vertices k, k + 1 and k + 2, so the caller supplies count + 2 vertices.
    while (done < count) {
        const int n = std::min(kBatch, count - done);
        for (int i = 0; i < n; ++i) {
            const int k = done + i;
            batch[i][0] = vertices[k];
            batch[i][1] = vertices[k + 1];
            batch[i][2] = vertices[k + 2];
        }
        DrawTrianglesTex(batch, n, color, drawMode, texture, tx, ty, blend);
        done += n;
    }
}

void GL3DInterface::FillPoly(const TPoint<int>* points, int count, const TRect<int>* clip, const Color& color,
                             int drawMode, int tx, int ty)
{
    // Fewer than three points make no polygon and draw nothing.
    if (!points || count < 3)
        return;
    if (!PreDraw() || !SetupDrawMode(drawMode, color, nullptr))
        return;
    SetGLTexture(0);
    SetGLColor(color);
    // DrawPolyClipped colours per vertex, so the colour is packed into each; the offset and the
    // stack top are applied before clipping, so the clip is in screen coordinates.
    if (clip) {
        const uint32_t packed = PackGLColor(color);
        VertexList list;
        list.reserve(count);
        for (int i = 0; i < count; ++i) {
            float x = static_cast<float>(points[i].mX + tx), y = static_cast<float>(points[i].mY + ty);
            Transform(x, y);
            list.push_back(GLVertex(x, y, 0, 0, packed));
        }
        DrawPolyClipped(clip, list);
        return;
    }
    // Without a clip the points go straight to GL_POLYGON, which expects a convex polygon.
    glBegin(GL_POLYGON);
    for (int i = 0; i < count; ++i) {
        float x = static_cast<float>(points[i].mX + tx), y = static_cast<float>(points[i].mY + ty);
        Transform(x, y);
        glVertex2f(x, y);
    }
    glEnd();
}

} // namespace Plix
