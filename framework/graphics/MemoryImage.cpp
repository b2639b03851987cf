// The software image's pixel forms and derived caches. Fills and lines are in
// MemoryImageFill.cpp, blits in MemoryImageBlit.cpp and
// MemoryImageTransform.cpp.
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/ImageLib.h"

#include <cstring>

#include "framework/foundation/Quantize.h"

namespace Plix {

// Every pixel form and cache starts empty; the image joins its application's set of memory images,
// which the destructor leaves again.
MemoryImage::MemoryImage(PlixAppBase* app)
    : mBits(nullptr), mBitsChangedCount(0), mTextureData(nullptr), mTextureFlags(0), mColorTable(nullptr),
      mColorIndices(nullptr), mForcedMode(false), mHasTrans(false), mHasAlpha(false), mIsVolatile(false),
      mPurgeBits(false), mWantPal(false), mMinAlpha(0), mNativeAlphaData(nullptr), mRLAlphaData(nullptr),
      mRLAdditiveData(nullptr), mBitsChanged(false), mApp(app)
{
    GetGraphicsServices().AddMemoryImage(this);
}

// Delegates so that an image made without an application joins the services' default one.
MemoryImage::MemoryImage() : MemoryImage(GetGraphicsServices().GetDefaultApp()) {}

// Flags and counters are copied, but every array is allocated anew below, so the copy and the
// source share no memory; texture data is not carried over.
MemoryImage::MemoryImage(const MemoryImage& other)
    : Image(other), mBits(nullptr), mBitsChangedCount(other.mBitsChangedCount), mTextureData(nullptr),
      mTextureFlags(other.mTextureFlags), mColorTable(nullptr), mColorIndices(nullptr), mForcedMode(other.mForcedMode),
      mHasTrans(other.mHasTrans), mHasAlpha(other.mHasAlpha), mIsVolatile(other.mIsVolatile),
      mPurgeBits(other.mPurgeBits), mWantPal(other.mWantPal), mMinAlpha(other.mMinAlpha), mNativeAlphaData(nullptr),
      mRLAlphaData(nullptr), mRLAdditiveData(nullptr), mBitsChanged(other.mBitsChanged), mApp(other.mApp)
{
    size_t count = PixelCount();
    if (other.mBits) {
        mBits = AllocBits();
        // count + 1 words carry the guard word along with the pixels.
        std::memcpy(mBits, other.mBits, (count + 1) * sizeof(uint32_t));
    } else if (!other.mColorTable) {
        // A purged source: rebuild its pixels, copy them, and let it go back to having none.
        MemoryImage& source = const_cast<MemoryImage&>(other);
        // GetBits draws on the source's native data first, then its texture, else zeros.
        uint32_t* bits = source.GetBits();
        if (bits) {
            mBits = AllocBits();
            std::memcpy(mBits, bits, count * sizeof(uint32_t));
            mBits[count] = MEMORYIMAGE_GUARD;
        }
        FreeArray(source.mBits);
    }
    if (other.mColorTable) {
        mColorTable = new uint32_t[256];
        std::memcpy(mColorTable, other.mColorTable, 256 * sizeof(uint32_t));
    }
    if (other.mColorIndices) {
        mColorIndices = new unsigned char[count];
        std::memcpy(mColorIndices, other.mColorIndices, count);
    }
    if (other.mNativeAlphaData) {
        // Native data has one entry per palette colour in palette form and one per pixel
        // otherwise, as ConvertAll builds it.
        size_t entries = other.mColorTable ? 256 : count;
        mNativeAlphaData = new uint32_t[entries];
        std::memcpy(mNativeAlphaData, other.mNativeAlphaData, entries * sizeof(uint32_t));
    }
    if (other.mRLAlphaData) {
        // The run-length alpha buffer also holds the row extents, so its size comes from
        // RLAlphaDataBytes rather than the pixel count.
        mRLAlphaData = new unsigned char[RLAlphaDataBytes()];
        std::memcpy(mRLAlphaData, other.mRLAlphaData, RLAlphaDataBytes());
    }
    if (other.mRLAdditiveData) {
        mRLAdditiveData = new unsigned char[count];
        std::memcpy(mRLAdditiveData, other.mRLAdditiveData, count);
    }
    GetGraphicsServices().AddMemoryImage(this);
}

MemoryImage::~MemoryImage()
{
    // Leaves the application's set of memory images first, then frees every pixel form and cache.
    GetGraphicsServices().RemoveMemoryImage(this);
    FreeArray(mBits);
    FreeArray(mNativeAlphaData);
    FreeArray(mRLAlphaData);
    FreeArray(mRLAdditiveData);
    FreeArray(mColorIndices);
    FreeArray(mColorTable);
}

void MemoryImage::FreeArray(uint32_t*& array)
{
    // Setting the pointer to null is how the rest of the class tells that a form is absent, and
    // makes a second free harmless.
    delete[] array;
    array = nullptr;
}

void MemoryImage::FreeArray(unsigned char*& array)
{
    delete[] array;
    array = nullptr;
}

size_t MemoryImage::PixelCount() const
{
    // Any non-positive side gives 0, and the product is taken in size_t so large sides cannot
    // overflow int.
    if (mWidth <= 0 || mHeight <= 0)
        return 0;
    return static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight);
}

uint32_t* MemoryImage::AllocBits() const
{
    size_t count = PixelCount();
    // One word past the pixels holds MEMORYIMAGE_GUARD; an empty image still gets that single
    // word.
    uint32_t* bits = new uint32_t[count + 1];
    bits[count] = MEMORYIMAGE_GUARD;
    return bits;
}

DisplayFormat MemoryImage::FormatOf(NativeDisplay* display) const
{
    GraphicsServices& services = GetGraphicsServices();
    // A null display means the application's display.
    if (!display)
        display = services.GetDisplay();
    return services.GetDisplayFormat(display);
}

bool MemoryImage::Recover3DBits()
{
    GraphicsServices& services = GetGraphicsServices();
    // Texture read-back is tried only when a texture exists and the display has a 3D interface;
    // false leaves the pixels as they were.
    if (mTextureData && services.Has3DInterface())
        return services.RecoverBits(this);
    return false;
}

// ---- Native (display-format, premultiplied) data ----

namespace {

// Premultiplies one ARGB pixel by (m / 256) and moves each channel's top bits
// to the display's position; alpha goes to the top byte.
inline uint32_t ConvertToNative(uint32_t p, uint32_t m, uint32_t alpha, const DisplayFormat& f)
{
    // m is alpha + 1, at most 256, so each product stays inside 32 bits (0xFF0000 * 256 =
    // 0xFF000000). Example, 5-bit red at shift 11: red 255 with m 256 gives 0xFF0000, >> 19 leaves
    // 31, << 11 gives 0xF800.
    uint32_t red = ((((p & 0xFF0000) * m) >> 8) >> (24 - f.mRedBits) << f.mRedShift) & f.mRedMask;
    uint32_t green = ((((p & 0xFF00) * m) >> 8) >> (16 - f.mGreenBits) << f.mGreenShift) & f.mGreenMask;
    uint32_t blue = ((((p & 0xFF) * m) >> 8) >> (8 - f.mBlueBits) << f.mBlueShift) & f.mBlueMask;
    return red | green | blue | (alpha << 24);
}

// Undoes the premultiplication of one channel of a native value (channel's
// 8-bit value, low bits zero for narrower channels).
inline uint32_t UnpremultiplyChannel(uint32_t v, uint32_t a, uint32_t mask, int shift, int bits)
{
    // Divides by the same a + 1 used to premultiply. Example, 8-bit red with alpha 127: stored red
    // 100 (200 * 128 >> 8) gives 100 * 256 / 128 = 200; a transparent pixel was stored as 0 and
    // comes back as 0.
    return (((((v & mask) << 8) / (a + 1)) & mask) << 8) >> (shift + bits);
}

// One run-length byte per pixel: the number of pixels from it to the end of
// its run of equal class within the row, capped at 255.
template <class ClassOf> void BuildRuns(unsigned char* runs, int width, int height, ClassOf classOf)
{
    for (int y = 0; y < height; ++y) {
        size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
        int run = 0;
        int nextClass = -1;
        // Scanning right to left lets each byte extend the run counted at its right neighbour.
        // Example: classes 0, 0, 1 give 2, 1, 1; nextClass starts at -1 so the last pixel of a row
        // always starts a run.
        for (int x = width - 1; x >= 0; --x) {
            int c = classOf(row + static_cast<size_t>(x));
            run = (c == nextClass) ? run + 1 : 1;
            nextClass = c;
            runs[row + static_cast<size_t>(x)] = static_cast<unsigned char>(run > 255 ? 255 : run);
        }
    }
}

inline int AlphaClass(uint32_t alpha)
{
    // 0 for transparent, 1 for opaque, 2 for partly transparent.
    return alpha == 0 ? 0 : (alpha == 255 ? 1 : 2);
}

// Each row's first pixel of a class other than 0 (transparent) and one past
// its last, as two ints a row stored byte by byte; 0 and 0 for a row of
// transparent pixels.
template <class ClassOf> void BuildRowExtents(unsigned char* extents, int width, int height, ClassOf classOf)
{
    for (int y = 0; y < height; ++y) {
        size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
        MemoryImage::RowExtent extent = {0, 0};
        int first = 0;
        while (first < width && classOf(row + static_cast<size_t>(first)) == 0)
            ++first;
        if (first < width) {
            int end = width;
            // This loop stops at the latest at pixel first, which is known to be of a class other
            // than 0.
            while (classOf(row + static_cast<size_t>(end - 1)) == 0)
                --end;
            extent = {first, end};
        }
        // memcpy stores the pair in the byte buffer whatever its alignment. Example: classes 0, 2,
        // 1, 0 give {1, 3}.
        std::memcpy(extents + static_cast<size_t>(y) * sizeof(extent), &extent, sizeof(extent));
    }
}

} // namespace

namespace {

// Converts the 256 table entries in palette form, else every pixel.
template <class Convert> uint32_t* ConvertAll(MemoryImage* image, size_t pixelCount, Convert convert)
{
    // In palette form the result has 256 entries indexed by colour index, not one per pixel;
    // callers look it up through mColorIndices.
    if (image->mColorTable) {
        uint32_t* native = new uint32_t[256];
        for (int i = 0; i < 256; ++i)
            native[i] = convert(image->mColorTable[i]);
        return native;
    }
    const uint32_t* bits = image->GetBits();
    uint32_t* native = new uint32_t[pixelCount + 1];
    // The pixel form carries one spare zeroed word past the last pixel.
    native[pixelCount] = 0;
    for (size_t i = 0; i < pixelCount; ++i)
        native[i] = convert(bits[i]);
    return native;
}

} // namespace

uint32_t* MemoryImage::GetNativeAlphaData(NativeDisplay* display)
{
    if (mNativeAlphaData)
        return mNativeAlphaData;
    DisplayFormat format = FormatOf(display);
    // The minimum-alpha rule applies only to 16-bit displays; on others mMinAlpha is ignored here.
    if (mMinAlpha > 0 && format.mRGBBits == 16)
        return GetNativeAlphaDataMinAlpha(display);

    // Brings the transparency flags up to date with the pixels about to be converted.
    CommitBits();
    if (format.mRedMask == 0xFF0000 && format.mGreenMask == 0xFF00 && format.mBlueMask == 0xFF &&
        format.mRedBits == 8 && format.mGreenBits == 8 && format.mBlueBits == 8) {
        // The usual 32-bit layout: the same arithmetic on two channel pairs at once.
        mNativeAlphaData = ConvertAll(this, PixelCount(), [](uint32_t p) {
            // Red and blue are multiplied together in one word: with m at most 256, blue's product
            // stays below bit 16 and red's below bit 32. Green is done apart because its product
            // would run into red's byte.
            uint32_t a = p >> 24;
            uint32_t m = a + 1;
            return ((((p & 0xFF00FF) * m) >> 8) & 0xFF00FF) | ((((p & 0xFF00) * m) >> 8) & 0xFF00) | (a << 24);
        });
    } else {
        mNativeAlphaData = ConvertAll(this, PixelCount(), [&](uint32_t p) {
            uint32_t a = p >> 24;
            return ConvertToNative(p, a + 1, a, format);
        });
    }
    return mNativeAlphaData;
}

uint32_t* MemoryImage::GetNativeAlphaDataMinAlpha(NativeDisplay* display)
{
    if (mNativeAlphaData)
        return mNativeAlphaData;
    DisplayFormat format = FormatOf(display);
    CommitBits();
    // Example: with a minimum of 16, a pixel of alpha 10 is stored with alpha 0 and every channel
    // 0, since a multiplier of 1 leaves nothing after ConvertToNative's shifts; alpha 16 converts
    // normally.
    uint32_t minAlpha = mMinAlpha > 0 ? static_cast<uint32_t>(mMinAlpha) : 0;
    // Pixels fainter than the minimum become transparent black.
    mNativeAlphaData = ConvertAll(this, PixelCount(), [&](uint32_t p) {
        uint32_t a = p >> 24;
        if (a < minAlpha)
            return ConvertToNative(p, 1, 0, format);
        return ConvertToNative(p, a + 1, a, format);
    });
    return mNativeAlphaData;
}

size_t MemoryImage::RowExtentsOffset() const
{
    // Runs take count bytes plus a sentinel; rounding up to a multiple of 4 starts the extents on
    // a word boundary. Example: a 3 x 3 image gives 10, rounded to 12.
    return (PixelCount() + 1 + 3) & ~static_cast<size_t>(3);
}

size_t MemoryImage::RLAlphaDataBytes() const
{
    const size_t rows = mWidth > 0 && mHeight > 0 ? static_cast<size_t>(mHeight) : 0;
    // An empty image has no rows and so no extents.
    return RowExtentsOffset() + rows * sizeof(RowExtent);
}

unsigned char* MemoryImage::GetRLAlphaData()
{
    // Runs before the cache test, so the transparency flags are refreshed on every call.
    CommitBits();
    if (mRLAlphaData)
        return mRLAlphaData;
    size_t count = PixelCount();
    unsigned char* runs = new unsigned char[RLAlphaDataBytes()];
    runs[count] = 0;
    unsigned char* extents = runs + RowExtentsOffset();
    // A palette image without a pixel array is classified through its table; the native table is
    // preferred when present because, under a minimum alpha, faint entries there are already
    // transparent.
    if (!mBits && mColorTable && mColorIndices) {
        const uint32_t* table = mNativeAlphaData ? mNativeAlphaData : mColorTable;
        const unsigned char* indices = mColorIndices;
        auto classOf = [&](size_t i) { return AlphaClass(table[indices[i]] >> 24); };
        BuildRuns(runs, mWidth, mHeight, classOf);
        BuildRowExtents(extents, mWidth, mHeight, classOf);
    } else {
        // GetBits may rebuild the pixel array from native data or the texture before classifying.
        const uint32_t* bits = GetBits();
        auto classOf = [&](size_t i) { return AlphaClass(bits[i] >> 24); };
        BuildRuns(runs, mWidth, mHeight, classOf);
        BuildRowExtents(extents, mWidth, mHeight, classOf);
    }
    mRLAlphaData = runs;
    return mRLAlphaData;
}

const unsigned char* MemoryImage::GetRowExtents()
{
    return GetRLAlphaData() + RowExtentsOffset();
}

unsigned char* MemoryImage::GetRLAdditiveData(NativeDisplay* display)
{
    if (mRLAdditiveData)
        return mRLAdditiveData;
    // Additive runs come from the premultiplied native data, which is built first if needed.
    const uint32_t* native = GetNativeAlphaData(display);
    size_t count = PixelCount();
    unsigned char* runs = new unsigned char[count + 1];
    runs[count] = 0;
    if (mColorTable && mColorIndices) {
        const unsigned char* indices = mColorIndices;
        // A pixel is class 1 when any native colour bit is set and 0 when it is black, alpha
        // ignored; in palette form the native table is indexed by colour index.
        BuildRuns(runs, mWidth, mHeight, [&](size_t i) { return (native[indices[i]] & 0xFFFFFF) ? 1 : 0; });
    } else {
        BuildRuns(runs, mWidth, mHeight, [&](size_t i) { return (native[i] & 0xFFFFFF) ? 1 : 0; });
    }
    mRLAdditiveData = runs;
    return mRLAdditiveData;
}

// ---- Lifecycle of the pixel forms ----

void MemoryImage::PurgeBits()
{
    // Recording the request lets ReInit purge again later.
    mPurgeBits = true;
    if (GetGraphicsServices().Is3DAccelerated()) {
        // The texture stands in for the pixels once it exists.
        if (!mTextureData)
            return;
        // GetBits later reads the pixels back from the texture through Recover3DBits.
        FreeArray(mBits);
        FreeArray(mColorIndices);
        FreeArray(mColorTable);
        return;
    }
    if (!mBits && !mColorIndices)
        return;
    // Native data is built before the pixels go, because GetBits rebuilds a purged image by
    // unpremultiplying it; a palette form is kept.
    GetNativeAlphaData(GetGraphicsServices().GetDisplay());
    FreeArray(mBits);
}

void MemoryImage::DeleteSWBuffers()
{
    // When the pixels survive only as native data, GetBits rebuilds them first; freeing the native
    // data without that would lose the image.
    if (!mBits && !mColorIndices)
        GetBits();
    FreeArray(mNativeAlphaData);
    FreeArray(mRLAlphaData);
    FreeArray(mRLAdditiveData);
}

void MemoryImage::Delete3DBuffers()
{
    GetGraphicsServices().Remove3DData(this);
}

void MemoryImage::DeleteExtraBuffers()
{
    DeleteSWBuffers();
    Delete3DBuffers();
}

void MemoryImage::ReInit()
{
    // Repeats the conversions earlier calls asked for, as recorded by mWantPal and mPurgeBits.
    if (mWantPal)
        Palletize();
    if (mPurgeBits)
        PurgeBits();
}

void MemoryImage::BitsChanged()
{
    // The flag makes the next CommitBits rescan, the counter rises on every change, and the three
    // caches, built from the old pixels, are dropped.
    mBitsChanged = true;
    ++mBitsChangedCount;
    FreeArray(mNativeAlphaData);
    FreeArray(mRLAlphaData);
    FreeArray(mRLAdditiveData);
}

void MemoryImage::CommitBits()
{
    // Forced mode keeps the flags SetImageMode set, however the pixels change.
    if (!mBitsChanged || mForcedMode)
        return;
    mHasTrans = false;
    mHasAlpha = false;
    const uint32_t* values = nullptr;
    size_t count = 0;
    if (mBits) {
        values = mBits;
        count = PixelCount();
    } else if (mColorTable) {
        // In palette form all 256 entries are scanned, whether a pixel uses them or not.
        values = mColorTable;
        count = 256;
    }
    if (values) {
        for (size_t i = 0; i < count; ++i) {
            uint32_t a = values[i] >> 24;
            if (a == 0)
                mHasTrans = true;
            else if (a != 255)
                mHasAlpha = true;
            // With both flags found no later pixel can change the answer.
            if (mHasTrans && mHasAlpha)
                break;
        }
    } else {
        // With neither pixels nor palette the image counts as having transparency.
        mHasTrans = true;
    }
    mBitsChanged = false;
}

void MemoryImage::DeleteNativeData()
{
    // Rebuilds pixels first for the same reason as DeleteSWBuffers, but keeps the run-length alpha
    // data.
    if (!mBits && !mColorIndices)
        GetBits();
    FreeArray(mNativeAlphaData);
    FreeArray(mRLAdditiveData);
}

void MemoryImage::Clear()
{
    // GetBits first, so a palette or purged image is expanded before being zeroed to transparent
    // black.
    uint32_t* bits = GetBits();
    if (!bits)
        return;
    std::memset(bits, 0, PixelCount() * sizeof(uint32_t));
    BitsChanged();
}

void MemoryImage::SetBits(const uint32_t* bits, int width, int height, bool commitBits)
{
    // Passing the image's own array does nothing; otherwise the size-change path could free it
    // before the copy reads it.
    if (bits != nullptr && bits == mBits)
        return;
    FreeArray(mColorIndices);
    FreeArray(mColorTable);
    // Negative sizes become 0; the array is reallocated only when the size changes or there is
    // none, and a null source gives zeroed pixels.
    if (width < 0)
        width = 0;
    if (height < 0)
        height = 0;
    if (width != mWidth || height != mHeight || !mBits) {
        FreeArray(mBits);
        mWidth = width;
        mHeight = height;
        mBits = AllocBits();
    }
    size_t count = PixelCount();
    if (bits)
        std::memcpy(mBits, bits, count * sizeof(uint32_t));
    else
        std::memset(mBits, 0, count * sizeof(uint32_t));
    mBits[count] = MEMORYIMAGE_GUARD;
    BitsChanged();
    if (commitBits)
        CommitBits();
}

void MemoryImage::TakeBits(ImageLib::Image* decoded, bool commitBits)
{
    // The decoder's array is adopted only when mSpareWord says it has room for the guard word past
    // the pixels; every other case copies through SetBits.
    if (!decoded->mSpareWord || !decoded->mBits || decoded->mWidth <= 0 || decoded->mHeight <= 0) {
        SetBits(decoded->mBits, decoded->mWidth, decoded->mHeight, commitBits);
        return;
    }
    FreeArray(mColorIndices);
    FreeArray(mColorTable);
    FreeArray(mBits);
    mWidth = decoded->mWidth;
    mHeight = decoded->mHeight;
    // The array handed over by ReleaseBits gets the guard in its spare word.
    mBits = decoded->ReleaseBits();
    mBits[PixelCount()] = MEMORYIMAGE_GUARD;
    BitsChanged();
    if (commitBits)
        CommitBits();
}

void MemoryImage::Create(int width, int height)
{
    FreeArray(mBits);
    // The palette form belongs to the old size: drop it too, or GetBits would
    // expand old indices into the new array.
    FreeArray(mColorIndices);
    FreeArray(mColorTable);
    // Negative sizes become 0, and no pixel array is allocated here; GetBits makes one at the
    // first use. Both flags start true until BitsChanged lets the next CommitBits recompute them.
    mWidth = width < 0 ? 0 : width;
    mHeight = height < 0 ? 0 : height;
    mHasTrans = true;
    mHasAlpha = true;
    BitsChanged();
}

uint32_t* MemoryImage::GetBits()
{
    if (mBits)
        return mBits;
    size_t count = PixelCount();
    mBits = AllocBits();

    // Sources are tried in order: the palette form, a purged image's native data, the texture,
    // else zeros. Expanding the palette also drops the native table, which was indexed by colour
    // and no longer matches a per-pixel form.
    if (mColorTable && mColorIndices) {
        for (size_t i = 0; i < count; ++i)
            mBits[i] = mColorTable[mColorIndices[i]];
        FreeArray(mColorIndices);
        FreeArray(mColorTable);
        FreeArray(mNativeAlphaData);
        return mBits;
    }
    // A table without indices cannot be expanded and is dropped.
    FreeArray(mColorIndices);
    FreeArray(mColorTable);

    if (mNativeAlphaData) {
        // Pixels were purged after conversion: undo the premultiplication.
        DisplayFormat f = FormatOf(nullptr);
        for (size_t i = 0; i < count; ++i) {
            uint32_t v = mNativeAlphaData[i];
            uint32_t a = v >> 24;
            uint32_t r = UnpremultiplyChannel(v, a, f.mRedMask, f.mRedShift, f.mRedBits);
            uint32_t g = UnpremultiplyChannel(v, a, f.mGreenMask, f.mGreenShift, f.mGreenBits);
            uint32_t b = UnpremultiplyChannel(v, a, f.mBlueMask, f.mBlueShift, f.mBlueBits);
            mBits[i] = (a << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
        }
        return mBits;
    }

    // Zeroed first so that a failed texture read-back leaves transparent black.
    std::memset(mBits, 0, count * sizeof(uint32_t));
    if (mTextureData && Recover3DBits())
        return mBits;
    return mBits;
}

void MemoryImage::SetImageMode(bool hasTrans, bool hasAlpha)
{
    // From now on CommitBits leaves both flags as given here.
    mForcedMode = true;
    mHasTrans = hasTrans;
    mHasAlpha = hasAlpha;
}

void MemoryImage::SetVolatile(bool isVolatile)
{
    mIsVolatile = isVolatile;
}

bool MemoryImage::Palletize()
{
    CommitBits();
    if (mColorTable)
        return true;
    uint32_t* bits = GetBits();
    if (!bits)
        return false;

    size_t count = PixelCount();
    uint32_t* table = new uint32_t[256];
    std::memset(table, 0, 256 * sizeof(uint32_t));
    unsigned char* indices = new unsigned char[count + 1];
    indices[count] = 0;
    // On failure both buffers are freed and mWantPal cleared, so ReInit does not try again; the
    // pixel form stays.
    if (!Quantize8Bit(bits, mWidth, mHeight, indices, table)) {
        delete[] table;
        delete[] indices;
        mWantPal = false;
        return false;
    }
    mColorTable = table;
    mColorIndices = indices;
    // The pixel array and per-pixel native data are dropped, leaving the palette form as the only
    // one; mWantPal lets ReInit repeat this.
    FreeArray(mBits);
    FreeArray(mNativeAlphaData);
    mWantPal = true;
    return true;
}

} // namespace Plix
