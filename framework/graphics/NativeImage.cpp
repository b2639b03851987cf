// The display-format image's pixel forms: making the surface from the
// software pixels, reading it back, counted locking, the purge and re-init
// rules, and the routing of Blt.
#include "framework/graphics/NativeImage.h"

#include <cstring>

#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/detail/BlitRows.h"
#include "framework/graphics/detail/NativeImageOps.h"
#include "framework/graphics/X3DInterface.h"

namespace Plix {

bool gOptimizeSoftwareDrawing = false;

namespace {

// Surface values from ARGB pixels: the top bits of each 8-bit channel moved
// to the display's position; alpha is dropped.
template <class P>
void ToSurface(const uint32_t* src, void* bits, int pitch, int width, int height, const NativeOps::Layout& l)
{
    const int rDown = 24 - l.mRBits, gDown = 16 - l.mGBits, bDown = 8 - l.mBBits;
    for (int y = 0; y < height; ++y) {
        P* d = NativeOps::SurfaceRow<P>(bits, pitch, y);
        for (int x = 0; x < width; ++x) {
            uint32_t p = *src++;
            d[x] = static_cast<P>((((p >> rDown) << l.mRs) & l.mRm) | (((p >> gDown) << l.mGs) & l.mGm) |
                                  (((p >> bDown) << l.mBs) & l.mBm));
        }
    }
}

// ARGB pixels from surface values: each channel's bits at the top of its
// byte, the low bits zero, alpha 255.
template <class P>
void FromSurface(uint32_t* out, void* bits, int pitch, int width, int height, const NativeOps::Layout& l)
{
    const int rUp = 8 - l.mRBits, gUp = 8 - l.mGBits, bUp = 8 - l.mBBits;
    for (int y = 0; y < height; ++y) {
        const P* s = NativeOps::SurfaceRow<P>(bits, pitch, y);
        for (int x = 0; x < width; ++x) {
            uint32_t v = s[x];
            *out++ = 0xFF000000 | ((((v >> l.mRs) << rUp) & 255) << 16) | ((((v >> l.mGs) << gUp) & 255) << 8) |
                     (((v >> l.mBs) << bUp) & 255);
        }
    }
}

} // namespace

NativeImage::NativeImage(NativeDisplay* display)
    : MemoryImage(display ? display->mApp : GetGraphicsServices().GetDefaultApp()), mDisplay(display)
{
    Init();
}

NativeImage::~NativeImage() {}

void NativeImage::Init()
{
    mSurfaceIsExternal = false;
    mVideoMemory = false;
    mWantDDSurface = false;
    mSurfaceBltIn3D = true;
    mLockCount = 0;
    mLockedBits = nullptr;
    mLockedPitch = 0;
}

X3DInterface* NativeImage::Get3DInterface() const
{
    return mDisplay ? mDisplay->m3DInterface : nullptr;
}

bool NativeImage::DisplayIs3D() const
{
    return mDisplay && mDisplay->mIs3D;
}

bool NativeImage::AppIs3DAccelerated() const
{
    return GetGraphicsServices().Is3DAccelerated();
}

int NativeImage::SurfaceFormatCode() const
{
    if (!mDisplay)
        return BLT_FORMAT_NONE;
    if (mDisplay->mRGBBits == 32)
        return BLT_FORMAT_RGB888;
    if (mDisplay->mRGBBits == 16) {
        if (mDisplay->mRedMask == 0xF800 && mDisplay->mGreenMask == 0x7E0 && mDisplay->mBlueMask == 0x1F)
            return BLT_FORMAT_RGB565;
        if (mDisplay->mRedMask == 0x7C00 && mDisplay->mGreenMask == 0x3E0)
            return BLT_FORMAT_RGB555;
    }
    return BLT_FORMAT_NONE;
}

// ---- Counted locking ----

bool NativeImage::LockSurface()
{
    if (Is3D())
        return false;
    if (mLockCount > 0) {
        ++mLockCount;
        return true;
    }
    if (!LockSurfaceInternal())
        return false;
    mLockCount = 1;
    return true;
}

bool NativeImage::UnlockSurface()
{
    if (Is3D())
        return false;
    // An unlock without a lock would leave the count below zero and
    // unbalance every later pair.
    if (mLockCount <= 0)
        return false;
    if (--mLockCount == 0)
        UnlockSurfaceInternal();
    return true;
}

// ---- Surface lifecycle ----

bool NativeImage::GenerateDDSurface()
{
    if (HasSurface())
        return true;
    CommitBits();
    if (mHasAlpha || mHasTrans)
        return false;
    mWantDDSurface = true;
    if (!mDisplay)
        return false;

    // The surface is made from 32-bit pixels: leave palette form first, and
    // rebuild pixels that were purged into the native data, which would
    // otherwise give a black surface.
    if (!mBits && (mColorTable || mNativeAlphaData))
        GetBits();

    CreateSurface();
    if (!LockSurface())
        return false;

    const int depth = mDisplay->mRGBBits;
    if (depth != 16 && depth != 32) {
        UnlockSurface();
        return false;
    }
    if (mBits) {
        const NativeOps::Layout layout(mDisplay);
        if (depth == 32)
            ToSurface<uint32_t>(mBits, mLockedBits, mLockedPitch, mWidth, mHeight, layout);
        else
            ToSurface<uint16_t>(mBits, mLockedBits, mLockedPitch, mWidth, mHeight, layout);
    }
    UnlockSurface();
    return true;
}

void NativeImage::DeleteDDSurface()
{
    if (!HasSurface())
        return;
    if (!mColorTable && !mBits && !mTextureData)
        GetBits();
    ReleaseSurface();
}

void NativeImage::SetVideoMemory(bool videoMemory)
{
    if (videoMemory == mVideoMemory)
        return;
    mVideoMemory = videoMemory;
    GetBits();
    DeleteDDSurface();
}

void NativeImage::RehupFirstPixelTrans() {}

void NativeImage::DeleteAllNonSurfaceData()
{
    if (!HasSurface())
        return;
    FreeArray(mBits);
    FreeArray(mNativeAlphaData);
    FreeArray(mRLAdditiveData);
    FreeArray(mRLAlphaData);
    FreeArray(mColorTable);
    FreeArray(mColorIndices);
}

bool NativeImage::SurfaceDrawable()
{
    CommitBits();
    if (mHasAlpha || mHasTrans || (DisplayIs3D() && !HasSurface()))
        return false;
    return GenerateDDSurface();
}

// ---- Software image operations ----

void NativeImage::CommitBits()
{
    if (HasSurface())
        return;
    MemoryImage::CommitBits();
}

void NativeImage::BitsChanged()
{
    MemoryImage::BitsChanged();
    ReleaseSurface();
}

void NativeImage::Create(int width, int height)
{
    FreeArray(mBits);
    // Indices of the old size must not be expanded into the new array.
    FreeArray(mColorIndices);
    FreeArray(mColorTable);
    mWidth = width < 0 ? 0 : width;
    mHeight = height < 0 ? 0 : height;
    BitsChanged();
}

uint32_t* NativeImage::GetBits()
{
    if (mBits)
        return mBits;
    if (!HasSurface())
        return MemoryImage::GetBits();
    if (!LockSurface())
        return nullptr;

    mBits = AllocBits();
    const int depth = mDisplay ? mDisplay->mRGBBits : 0;
    if (depth == 16 || depth == 32) {
        const NativeOps::Layout layout(mDisplay);
        if (depth == 32)
            FromSurface<uint32_t>(mBits, mLockedBits, mLockedPitch, mWidth, mHeight, layout);
        else
            FromSurface<uint16_t>(mBits, mLockedBits, mLockedPitch, mWidth, mHeight, layout);
    } else {
        // A depth the display never has: the pixels read as transparent black.
        std::memset(mBits, 0, static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight) * sizeof(uint32_t));
    }
    UnlockSurface();
    return mBits;
}

void NativeImage::PurgeBits()
{
    if (mSurfaceIsExternal)
        return;
    mPurgeBits = true;
    CommitBits();
    if (AppIs3DAccelerated()) {
        // The texture is the drawn form: keep the pixels, drop the surface.
        if (HasSurface()) {
            GetBits();
            DeleteDDSurface();
        }
        MemoryImage::PurgeBits();
        return;
    }
    if (mWantDDSurface && GenerateDDSurface()) {
        FreeArray(mBits);
        FreeArray(mColorIndices);
        FreeArray(mColorTable);
        return;
    }
    MemoryImage::PurgeBits();
}

void NativeImage::ReInit()
{
    MemoryImage::ReInit();
    if (mWantDDSurface && !AppIs3DAccelerated())
        GenerateDDSurface();
}

void NativeImage::DeleteNativeData()
{
    if (mSurfaceIsExternal)
        return;
    MemoryImage::DeleteNativeData();
    DeleteDDSurface();
}

void NativeImage::DeleteExtraBuffers()
{
    if (mSurfaceIsExternal)
        return;
    MemoryImage::DeleteExtraBuffers();
    DeleteDDSurface();
}

bool NativeImage::Palletize()
{
    if (!MemoryImage::Palletize())
        return false;
    DeleteDDSurface();
    return true;
}

// ---- Routing ----

bool NativeImage::PolyFill3D(const TPoint<int>* vertices, int count, const TRect<int>* clipRect, const Color& color,
                             int drawMode, int tx, int ty, bool /*convex*/)
{
    if (!Is3D())
        return false;
    if (X3DInterface* gl = Get3DInterface())
        gl->FillPoly(vertices, count, clipRect, color, drawMode, tx, ty);
    return true;
}

void NativeImage::BltGlyphs(Image* source, const GlyphBlit* glyphs, int count, const Color& color, int drawMode)
{
    // In 3D, onto itself, in a mode that draws nothing, or where the surface
    // cannot be drawn into: each glyph by Blt.
    if (!source || source == this || count <= 0 || (drawMode != 0 && drawMode != 1) || Is3D() ||
        !SurfaceDrawable()) {
        Image::BltGlyphs(source, glyphs, count, color, drawMode);
        return;
    }
    source->mDrawn = true;
    // Locked over the whole run: each glyph's blit finds the surface locked.
    if (LockSurface()) {
        BlendOps::PrefetchGlyphArea(mLockedBits, mLockedPitch, mDisplay->mRGBBits == 16 ? 2 : 4, mWidth, mHeight,
                                    glyphs, count);
        if (drawMode == 0)
            NormalBltBody(source, glyphs, count, color, false);
        else
            AdditiveBltBody(source, glyphs, count, color, false);
        UnlockSurface();
    }
    DeleteAllNonSurfaceData();
}

void NativeImage::Blt(Image* src, int x, int y, const TRect<int>& srcRect, const Color& color, int drawMode)
{
    src->mDrawn = true;
    CommitBits();

    if (Is3D()) {
        X3DInterface* gl = Get3DInterface();
        NativeImage* nativeSrc = src ? src->AsNativeImage() : nullptr;
        if (mSurfaceBltIn3D && nativeSrc && nativeSrc->HasSurface() && (!gl || gl->mTransformStack.empty()) &&
            drawMode == 0 && color == Color::White && !nativeSrc->mHasAlpha) {
            if (mLockCount > 0)
                UnlockSurfaceInternal();
            SurfaceBlt(nativeSrc, srcRect, TRect<int>(x, y, srcRect.mWidth, srcRect.mHeight));
            if (mLockCount >= 1)
                LockSurfaceInternal();
            return;
        }
        if (gl)
            gl->Blt(src, static_cast<float>(x), static_cast<float>(y), srcRect, color, drawMode, false);
        return;
    }

    if (!SurfaceDrawable()) {
        MemoryImage::Blt(src, x, y, srcRect, color, drawMode);
        return;
    }
    if (drawMode == 0)
        NormalBlt(src, x, y, srcRect, color);
    else if (drawMode == 1)
        AdditiveBlt(src, x, y, srcRect, color);
    DeleteAllNonSurfaceData();
}

} // namespace Plix
