// The display-format image: a software image whose pixels can also live in a
// surface of the display's own pixel format (16 or 32 bits per pixel, the
// display's channel masks), so that drawing into it and copying it to the
// screen needs no conversion. The surface is one more form of the pixels, made
// on demand and dropped when the software pixels change; after a drawing into
// the surface it is the only form. The surface itself is reached through six
// pure operations (SDLImage implements them over SDL surfaces).
#pragma once

#include <cstdint>

#include "framework/graphics/MemoryImage.h"

namespace Plix {

class NativeDisplay;
class X3DInterface;

// Selects faster blend formulas that assume 8-bit channels at bits 0, 8, 16
// on 32-bit surfaces and the 565 or 555 layout on 16-bit surfaces.
extern bool gOptimizeSoftwareDrawing;

class NativeImage : public MemoryImage {
public:
    NativeDisplay* mDisplay; // the display whose format the surface takes (not owned)
    bool mSurfaceIsExternal; // the surface was handed in: never freed, purged or read back here
    bool mVideoMemory;       // ask for the surface in video memory
    bool mWantDDSurface;     // the pixels are wanted as a display-format surface
    bool mSurfaceBltIn3D;    // allows the surface-to-surface shortcut on a 3D screen
    int mLockCount;          // nesting depth of LockSurface
    void* mLockedBits;       // first byte of the locked surface's pixels
    int mLockedPitch;        // bytes per row of the locked surface

public:
    explicit NativeImage(NativeDisplay* display);
    NativeImage(const NativeImage&) = delete;
    NativeImage& operator=(const NativeImage&) = delete;
    ~NativeImage() override;
    NativeImage* AsNativeImage() override { return this; }

    // Puts the fields of this class back to their values at construction.
    void Init();

    // ---- Surface primitives ----
    virtual bool CreateSurface() = 0;
    virtual bool LockSurfaceInternal() = 0;
    virtual bool UnlockSurfaceInternal() = 0;
    virtual bool HasSurface() = 0;
    virtual void ReleaseSurface() = 0;
    // Copies srcRect of the source's surface to destRect's position (at the source size).
    virtual void SurfaceBlt(NativeImage* src, const TRect<int>& srcRect, const TRect<int>& destRect) = 0;

    // Makes the surface from the software pixels; only fully opaque images get one.
    virtual bool GenerateDDSurface();
    virtual void SetVideoMemory(bool videoMemory);
    virtual void RehupFirstPixelTrans();

    // ---- Bodies of the drawing operations on the surface ----
    virtual void NormalFillRect(const TRect<int>& rect, const Color& color);
    virtual void AdditiveFillRect(const TRect<int>& rect, const Color& color);
    virtual void NormalBlt(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color);
    virtual void AdditiveBlt(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color);
    virtual void NormalDrawLine(double startX, double startY, double endX, double endY, const Color& color);
    virtual void AdditiveDrawLine(double startX, double startY, double endX, double endY, const Color& color);
    virtual void NormalDrawLineAA(double startX, double startY, double endX, double endY, const Color& color);
    virtual void AdditiveDrawLineAA(double startX, double startY, double endX, double endY, const Color& color);
    virtual void NormalBltMirror(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color);
    virtual void AdditiveBltMirror(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color);

    // Counted locking: only the outermost pair locks and unlocks the surface.
    virtual bool LockSurface();
    virtual bool UnlockSurface();

    // Reads the pixels back when the surface is their only form, then frees the surface.
    void DeleteDDSurface();
    // Frees every software form of the pixels, leaving the surface as their
    // only copy. Does nothing while there is no surface, so that pixels are
    // never lost.
    void DeleteAllNonSurfaceData();

    // ---- Image operations ----
    bool PolyFill3D(const TPoint<int>* vertices, int count, const TRect<int>* clipRect, const Color& color,
                    int drawMode, int tx, int ty, bool convex) override;
    void FillRect(const TRect<int>& rect, const Color& color, int drawMode) override;
    void DrawLine(double startX, double startY, double endX, double endY, const Color& color, int drawMode) override;
    void DrawLineAA(double startX, double startY, double endX, double endY, const Color& color, int drawMode) override;
    void FillScanLinesWithCoverage(Span* spans, int count, const Color& color, int drawMode,
                                   const unsigned char* coverage, int coverX, int coverY, int coverWidth,
                                   int coverHeight) override;
    void Blt(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode) override;
    void BltGlyphs(Image* source, const GlyphBlit* glyphs, int count, const Color& color, int drawMode) override;
    void BltF(Image* src, float x, float y, const TRect<int>& srcRect, const TRect<int>& clipRect, const Color& color,
              int drawMode) override;
    void BltRotated(Image* src, float x, float y, const TRect<int>& srcRect, const TRect<int>& clipRect,
                    const Color& color, int drawMode, double rot, float rotCenterX, float rotCenterY) override;
    void StretchBlt(Image* src, const TRect<int>& destRect, const TRect<int>& srcRect, const TRect<int>& clipRect,
                    const Color& color, int drawMode, bool fastStretch) override;
    void BltMatrix(Image* src, float x, float y, const PlixMatrix3& matrix, const TRect<int>& clipRect,
                   const Color& color, int drawMode, const TRect<int>& srcRect, bool blend) override;
    void BltTrianglesTex(Image* src, const TriVertex (*vertices)[3], int numTriangles, const TRect<int>& clipRect,
                         const Color& color, int drawMode, float tx, float ty, bool blend) override;
    void BltMirror(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode) override;
    void StretchBltMirror(Image* src, const TRect<int>& destRect, const TRect<int>& srcRect, const TRect<int>& clipRect,
                          const Color& color, int drawMode, bool fastStretch) override;

    // ---- Software image operations ----
    void PurgeBits() override;
    void DeleteExtraBuffers() override;
    void ReInit() override;
    void BitsChanged() override;
    void CommitBits() override;
    void DeleteNativeData() override;
    void Create(int width, int height) override;
    uint32_t* GetBits() override;
    bool Palletize() override;

protected:
    // The display's 3D interface, or null.
    X3DInterface* Get3DInterface() const;
    // The display draws through its 3D interface.
    bool DisplayIs3D() const;
    // The application draws through 3D acceleration.
    bool AppIs3DAccelerated() const;
    // Whether a drawing can go into the surface: the image is opaque, is not
    // waiting for a surface on a 3D display, and has (or now gets) a surface.
    // Otherwise the drawing goes into the software pixels, which are kept.
    bool SurfaceDrawable();
    // The body of DrawLine and DrawLineAA.
    void DrawLineBody(double startX, double startY, double endX, double endY, const Color& color, int drawMode,
                      bool antiAliased);
    // The shared body of the stretched blits (mirror: destination columns reversed).
    void StretchBltBody(Image* src, const TRect<int>& destRect, const TRect<int>& srcRect, const TRect<int>& clipRect,
                        const Color& color, int drawMode, bool fastStretch, bool mirror);
    // The body of NormalBlt, NormalBltMirror, AdditiveBlt and AdditiveBltMirror,
    // and of a run of glyphs: each blit is cut to both images and drawn in
    // turn, the source's forms, the kernels and the tint worked out once.
    void NormalBltBody(Image* src, const GlyphBlit* blits, int count, const Color& color, bool mirror);
    void AdditiveBltBody(Image* src, const GlyphBlit* blits, int count, const Color& color, bool mirror);
    // The format code of the display for the shared matrix and triangle blitters.
    int SurfaceFormatCode() const;
};

} // namespace Plix
