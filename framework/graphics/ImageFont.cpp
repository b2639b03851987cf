/*
 * Measures and draws text from bitmap font layers. An ImageFont shares a reference-counted
 * FontData with its copies and derives from it a list of active layers, chosen by point size and
 * tags, each with a glyph image scaled to the current size. Setters mark that list invalid, and
 * Prepare rebuilds it, along with the font's ascent, height and spacing, on the next measure or
 * draw. DrawStringEx queues one item per glyph and layer into 256 order buckets held in file-level
 * arrays under a global mutex. It then draws the buckets from lowest to highest, handing
 * consecutive matching items to the context as one run. Per-layer colour overrides combine with
 * the caller's colour through MixChannel.
 */
#include "framework/graphics/ImageFont.h"

#include <SDL_mutex.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "framework/foundation/Common.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/GraphicsServices.h"
#include "framework/graphics/IntRange.h"
#include "framework/graphics/MemoryImage.h"

namespace Plix {

::SDL_mutex* gRenderCritSec = SDL_CreateMutex();

namespace {

// Destroys the render mutex at exit.
struct RenderCritSecOwner {
    // The pointer is nulled after the mutex is destroyed.
    ~RenderCritSecOwner()
    {
        SDL_DestroyMutex(gRenderCritSec);
        gRenderCritSec = nullptr;
    }
} gRenderCritSecOwner;

// Holds gRenderCritSec for a scope, also when an exception passes through.
class RenderLock {
public:
    // Every draw shares the file-level pool and buckets, so a whole DrawStringEx runs under this
    // lock.
    RenderLock() { SDL_mutexP(gRenderCritSec); }
    ~RenderLock() { SDL_mutexV(gRenderCritSec); }
    RenderLock(const RenderLock&) = delete;
    RenderLock& operator=(const RenderLock&) = delete;
};

// One glyph of one layer waiting to be drawn.
struct RenderCommand {
    MemoryImage* mImage;
    int mDestX;
    int mDestY;
    TRect<int> mSrcRect;
    int mDrawMode; // -1 keeps the context's mode
    Color mColor;
    RenderCommand* mNext; // next item of the same order bucket
};

// Fixed storage reused by every draw. Items beyond its size are not queued and not drawn, though
// they still count toward the width.
RenderCommand gRenderCommandPool[RENDER_COMMAND_POOL_SIZE];
// Heads of the singly linked lists, one per order bucket. Each is null when the bucket is empty.
RenderCommand* gRenderHead[256];
// The glyphs of one run handed to the drawing context.
GlyphBlit gGlyphRun[RENDER_COMMAND_POOL_SIZE];
// Tails let each item be appended in constant time, so a bucket keeps the order in which items
// were added.
RenderCommand* gRenderTail[256];

// Most pixels of scaled glyph images made for one font's active layers; a
// layer scaled beyond what is left gets no glyph image rather than an
// allocation of gigabytes.
const int64_t MAX_SCALED_IMAGE_PIXELS = 1 << 22;

// Layer colour times the multiplier plus the addend, per channel, within 0..255.
int MixChannel(int color, int mult, int add)
{
    // For example, colour 200, multiplier 128 and addend 10 give 25600 / 255 = 100, plus 10, which
    // is 110. The sum is clamped to 0..255.
    int64_t value = (int64_t)color * mult / 255 + add;
    return (int)std::max<int64_t>(0, std::min<int64_t>(255, value));
}

// An override not set (as a new active layer has it): the layer's own colour applies.
constexpr Color kNoOverride(0, 0, 0, -1);

// Restores the context's colour and colorize flag when the draw ends.
class ContextColorGuard {
public:
    // Captures the context's values at construction, so whatever the draw sets is undone on every
    // exit path.
    explicit ContextColorGuard(Graphics* g) : mGraphics(g), mColor(g->mColor), mColorize(g->mColorizeImages) {}
    ~ContextColorGuard()
    {
        mGraphics->mColor = mColor;
        mGraphics->mColorizeImages = mColorize;
    }
    ContextColorGuard(const ContextColorGuard&) = delete;
    ContextColorGuard& operator=(const ContextColorGuard&) = delete;

private:
    Graphics* mGraphics;
    Color mColor;
    bool mColorize;
};

} // namespace

// Both overrides start unset, so the layer's own colours apply.
ActiveFontLayer::ActiveFontLayer() : mBaseFontLayer(nullptr), mColorMult(kNoOverride), mColorAdd(kNoOverride) {}

ActiveFontLayer::~ActiveFontLayer() {}

// ---------------------------------------------------------------------------
// Construction

void ImageFont::InitFields()
{
    // Runs after loading, since the point size comes from the loaded data.
    mPointSize = mFontData->mDefaultPointSize;
    mActiveListValid = false;
    mScale = 1.0;
    mForceScaledImagesWhite = false;
}

// This font holds one reference to the data. The destructor releases it.
ImageFont::ImageFont(PlixAppBase* app, const std::string& descriptorFile) : mFontData(new FontData())
{
    mFontData->Ref();
    mFontData->Load(app, descriptorFile);
    InitFields();
    Prepare();
}

ImageFont::ImageFont(Image* image, const std::string& legacyFile) : mFontData(new FontData())
{
    mFontData->Ref();
    mFontData->LoadLegacy(image, legacyFile);
    InitFields();
    Prepare();
}

// Wraps one image as a single layer named "" whose height is both ascent and default height. The
// list is not prepared here; it is built on first use.
ImageFont::ImageFont(Image* image) : mFontData(new FontData())
{
    mFontData->Ref();
    mFontData->mFontLayerList.emplace_back(mFontData);
    FontLayer* layer = &mFontData->mFontLayerList.back();
    mFontData->mFontLayerMap[""] = layer;
    // The no-op deleter leaves the image with the caller, who must keep it alive while the font
    // uses it. An image that is not a MemoryImage leaves the layer with no image.
    MemoryImage* memoryImage = dynamic_cast<MemoryImage*>(image);
    if (memoryImage != nullptr)
        layer->mImage = SharedImageHandle(memoryImage, [](MemoryImage*) {}); // not owned
    int height = image != nullptr ? image->mHeight : 0;
    layer->mAscent = height;
    layer->mDefaultHeight = height;
    mFontData->mInitialized = true;
    InitFields();
}

// The copy shares the loaded data through another reference. The active list is copied only when
// it is valid; otherwise the copy builds its own on first use.
ImageFont::ImageFont(const ImageFont& other)
    : Font(other), mFontData(other.mFontData->Ref()), mPointSize(other.mPointSize), mTags(other.mTags),
      mActiveListValid(other.mActiveListValid), mScale(other.mScale),
      mForceScaledImagesWhite(other.mForceScaledImagesWhite)
{
    if (other.mActiveListValid)
        mActiveLayerList = other.mActiveLayerList;
}

// The active layers point at layers of the shared data, so they are cleared before this font's
// reference to that data is released.
ImageFont::~ImageFont()
{
    mActiveLayerList.clear();
    mFontData->DeRef();
}

Font* ImageFont::Duplicate()
{
    return new ImageFont(*this);
}

// ---------------------------------------------------------------------------
// Settings

void ImageFont::SetPointSize(int pointSize)
{
    // Layers active at the old size may differ at the new one.
    mPointSize = pointSize;
    mActiveListValid = false;
}

int ImageFont::GetPointSize()
{
    return mPointSize;
}

void ImageFont::SetScale(double scale)
{
    mScale = scale;
    mActiveListValid = false;
}

int ImageFont::GetDefaultPointSize()
{
    return mFontData->mDefaultPointSize;
}

// Tags are stored upper-cased. A tag already present returns false and leaves the list valid.
bool ImageFont::AddTag(const std::string& tag)
{
    std::string upper = StringToUpper(tag);
    if (HasTag(upper))
        return false;
    mTags.push_back(upper);
    mActiveListValid = false;
    return true;
}

// Matching is case-insensitive, since the argument is upper-cased before the search.
bool ImageFont::RemoveTag(const std::string& tag)
{
    std::vector<std::string>::iterator it = std::find(mTags.begin(), mTags.end(), StringToUpper(tag));
    if (it == mTags.end())
        return false;
    mTags.erase(it);
    mActiveListValid = false;
    return true;
}

// Compares as given, so only an upper-case argument can match a stored tag.
bool ImageFont::HasTag(const std::string& tag)
{
    return std::find(mTags.begin(), mTags.end(), tag) != mTags.end();
}

// Returns an empty string for a name the data does not define.
std::string ImageFont::GetDefine(const std::string& name)
{
    DataElement* element = mFontData->Dereference(name);
    return element != nullptr ? mFontData->DataElementToString(element) : std::string();
}

void ImageFont::Prepare()
{
    // Runs generation only once per invalidation.
    if (!mActiveListValid) {
        GenerateActiveFontLayers();
        mActiveListValid = true;
    }
}

void ImageFont::SetLayerColorMult(const char* layerName, const Color& color)
{
    // Acts on the list as it stands, without Prepare. A layer that is not active is ignored. Only
    // the first active layer whose name matches, ignoring case, is changed. A later regeneration
    // starts every layer with no override again.
    for (ActiveFontLayer& active : mActiveLayerList) {
        if (stricmp(active.mBaseFontLayer->mLayerName.c_str(), layerName) == 0) {
            active.mColorMult = color;
            return;
        }
    }
}

void ImageFont::SetLayerColor(const char* layerName, const Color& color)
{
    for (ActiveFontLayer& active : mActiveLayerList) {
        if (stricmp(active.mBaseFontLayer->mLayerName.c_str(), layerName) == 0) {
            active.mColorAdd = color;
            return;
        }
    }
}

// Layers are identified by their shared FontLayer pointers, so the result fits any font that
// shares this data.
FontLayerColors ImageFont::GetLayerColors()
{
    Prepare();
    FontLayerColors colors;
    for (const ActiveFontLayer& active : mActiveLayerList)
        colors.mLayers.push_back({active.mBaseFontLayer, active.mColorMult, active.mColorAdd});
    return colors;
}

void ImageFont::SetLayerColors(const FontLayerColors& colors)
{
    // Every active layer is reset first, so layers missing from the saved set lose any override
    // they had.
    for (ActiveFontLayer& active : mActiveLayerList) {
        active.mColorMult = kNoOverride;
        active.mColorAdd = kNoOverride;
        for (const FontLayerColors::Layer& saved : colors.mLayers) {
            if (saved.mLayer == active.mBaseFontLayer) {
                active.mColorMult = saved.mColorMult;
                active.mColorAdd = saved.mColorAdd;
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Active layers

void ImageFont::GenerateActiveFontLayers()
{
    // An uninitialised font keeps its previous list and metrics.
    if (!mFontData->mInitialized)
        return;
    mActiveLayerList.clear();
    mAscent = 0;
    mAscentPadding = 0;
    mHeight = 0;
    mLineSpacingOffset = 0;

    // The first active layer seeds the padding and offset. Otherwise the starting 0 would always
    // win the minimum taken for padding.
    bool first = true;
    // One budget is shared by all layers of this generation, so earlier layers can use it up
    // before later ones.
    int64_t pixelBudget = MAX_SCALED_IMAGE_PIXELS;
    for (FontLayer& layer : mFontData->mFontLayerList) {
        // A maximum of -1 means no upper limit.
        if (mPointSize < layer.mMinPointSize)
            continue;
        if (layer.mMaxPointSize != -1 && mPointSize > layer.mMaxPointSize)
            continue;
        // A layer is active only if the font has every tag the layer requires and none of the
        // font's tags is one the layer excludes.
        bool tagsMatch = true;
        for (const std::string& tag : layer.mRequiredTags)
            if (!HasTag(tag))
                tagsMatch = false;
        for (const std::string& tag : mTags)
            if (std::find(layer.mExcludedTags.begin(), layer.mExcludedTags.end(), tag) != layer.mExcludedTags.end())
                tagsMatch = false;
        if (!tagsMatch)
            continue;

        mActiveLayerList.emplace_back();
        ActiveFontLayer& active = mActiveLayerList.back();
        active.mBaseFontLayer = &layer;

        double ratio = 1.0;
        // A layer point size of 0 means the layer is drawn at scale alone, whatever the font's
        // size.
        if (mScale == 1.0 && (layer.mPointSize == 0 || layer.mPointSize == mPointSize)) {
            // Drawn at its own size: the layer's image serves as it is.
            active.mScaledImage.Assign(layer.GetImage(), false);
            for (int i = 0; i < 256; i++)
                active.mScaledCharImageRects[i] = layer.mCharData[i].mImageRect;
        } else {
            // For example, layer size 12, font size 18 and scale 1 give a ratio of 1.5, so a
            // 10-wide glyph becomes 15 wide.
            ratio = layer.mPointSize == 0 ? mScale : mPointSize * mScale / layer.mPointSize;
            int64_t totalWidth = 0;
            int maxHeight = 0;
            for (int i = 0; i < 256; i++) {
                const TRect<int>& rect = layer.mCharData[i].mImageRect;
                // Glyphs are laid side by side in one row. Each rect's x is the sum of the widths
                // before it, and the image is as tall as the tallest glyph.
                int width = std::max(0, TruncToInt(rect.mWidth * ratio));
                int height = std::max(0, TruncToInt(rect.mHeight * ratio));
                active.mScaledCharImageRects[i] = TRect<int>(ClampToInt(totalWidth), 0, width, height);
                totalWidth += width;
                maxHeight = std::max(maxHeight, height);
            }
            // Each side is checked against the budget before the product is taken. Both are then
            // at most 2^22, so the product cannot overflow 64 bits.
            if (totalWidth <= pixelBudget && maxHeight <= pixelBudget && totalWidth * maxHeight <= pixelBudget) {
                pixelBudget -= totalWidth * maxHeight;
                // The scaled image joins the data's application when there is one.
                MemoryImage* scaled = mFontData->mApp != nullptr ? new MemoryImage(mFontData->mApp) : new MemoryImage();
                scaled->Create((int)totalWidth, maxHeight);
                MemoryImage* source = layer.GetImage();
                if (source != nullptr) {
                    Graphics g(scaled);
                    for (int i = 0; i < 256; i++)
                        g.DrawImage(source, active.mScaledCharImageRects[i], layer.mCharData[i].mImageRect);
                }
                // Sets the low 24 bits of every pixel and keeps the top byte. BitsChanged must
                // follow the direct write to the bits.
                if (mForceScaledImagesWhite) {
                    uint32_t* bits = scaled->GetBits();
                    for (int64_t i = 0; i < totalWidth * maxHeight; i++)
                        bits[i] |= 0x00FFFFFF;
                    scaled->BitsChanged();
                }
                // The second argument of Assign is true for the image made here and false for the
                // layer's own image.
                scaled->Palletize();
                active.mScaledImage.Assign(scaled, true);
            }
        }

        // Metrics use the same ratio as the glyphs. The height falls back to the default height
        // when the layer gives 0.
        int ascent = TruncToInt(layer.mAscent * ratio);
        int height = TruncToInt((layer.mHeight != 0 ? layer.mHeight : layer.mDefaultHeight) * ratio);
        int ascentPadding = TruncToInt(layer.mAscentPadding * ratio);
        int lineSpacingOffset = TruncToInt(layer.mLineSpacingOffset * ratio);
        mAscent = std::max(mAscent, ascent);
        mHeight = std::max(mHeight, height);
        // Ascent and height are the largest over all active layers. Padding is the smallest and
        // line-spacing offset the largest.
        if (first) {
            mAscentPadding = ascentPadding;
            mLineSpacingOffset = lineSpacingOffset;
            first = false;
        } else {
            mAscentPadding = std::min(mAscentPadding, ascentPadding);
            mLineSpacingOffset = std::max(mLineSpacingOffset, lineSpacingOffset);
        }
    }
}

// ---------------------------------------------------------------------------
// Measuring

int ImageFont::CharWidthKern(char theChar, char thePrevChar)
{
    Prepare();
    // The result is the widest layer's advance.
    double sizeFactor = mPointSize * mScale;
    const unsigned char* charMap = mFontData->mCharMap;
    unsigned char cur = charMap[(unsigned char)theChar];
    unsigned char prev = charMap[(unsigned char)thePrevChar];
    int64_t best = 0;
    for (const ActiveFontLayer& active : mActiveLayerList) {
        const FontLayer* layer = active.mBaseFontLayer;
        // The pair uses the previous character's kerning table at the current character, plus the
        // layer's spacing. A previous character of 0 means no kerning.
        int64_t kerning = thePrevChar != 0 ? layer->mCharData[prev].mKerningOffsets[cur] + (int64_t)layer->mSpacing : 0;
        int width;
        int kern;
        // For example, width 10, layer size 12, font size 18 and scale 1 give 15. A kerning of -2
        // gives -3, so the result is 12.
        if (layer->mPointSize != 0) {
            width = TruncToInt(layer->mCharData[cur].mWidth * sizeFactor / layer->mPointSize);
            kern = TruncToInt(kerning * sizeFactor / layer->mPointSize);
        } else {
            width = TruncToInt(layer->mCharData[cur].mWidth * mScale);
            kern = TruncToInt(kerning * mScale);
        }
        // Starting from 0, no active layers give a width of 0. A negative width plus kerning also
        // gives 0.
        best = std::max<int64_t>(best, (int64_t)width + kern);
    }
    return ClampToInt(best);
}

int ImageFont::CharWidth(char theChar)
{
    return CharWidthKern(theChar, 0);
}

// Each character is measured against the one before it. The first is measured against 0, so it
// gets no kerning.
int ImageFont::StringWidth(const std::string& text)
{
    int64_t width = 0;
    char prev = 0;
    for (char c : text) {
        width += CharWidthKern(c, prev);
        prev = c;
    }
    return ClampToInt(width);
}

// ---------------------------------------------------------------------------
// Drawing

void ImageFont::DrawString(Graphics* g, int x, int y, const std::string& text, const Color& color,
                           const TRect<int>& clipRect)
{
    DrawStringEx(g, x, y, text, color, &clipRect, nullptr, nullptr);
}

void ImageFont::DrawStringEx(Graphics* g, int x, int y, const std::string& text, const Color& color,
                             const TRect<int>* /*clipRect*/, std::list<TRect<int>>* drawnRects, int* width)
{
    // The buckets are cleared under the lock, because they still hold the previous draw's items.
    RenderLock lock;
    for (int i = 0; i < 256; i++) {
        gRenderHead[i] = nullptr;
        gRenderTail[i] = nullptr;
    }
    if (drawnRects != nullptr)
        drawnRects->clear();
    // With nothing loaded, nothing is measured, collected or drawn.
    if (!mFontData->mInitialized) {
        if (width != nullptr)
            *width = 0;
        return;
    }

    Prepare();
    // The guard exists only with a context, and it restores that context at every return below.
    std::unique_ptr<ContextColorGuard> colorGuard;
    if (g != nullptr) {
        colorGuard.reset(new ContextColorGuard(g));
        g->mColorizeImages = true; // glyphs are multiplied by the context colour
    }

    // Collect one draw item per glyph and layer into the order buckets.
    const unsigned char* charMap = mFontData->mCharMap;
    int poolUsed = 0;
    int64_t curX = x;
    // x is the left edge. y is the baseline, since each glyph's top is placed at y minus its rise.
    for (size_t i = 0; i < text.size(); i++) {
        unsigned char cur = charMap[(unsigned char)text[i]];
        unsigned char next = i + 1 < text.size() ? charMap[(unsigned char)text[i + 1]] : 0;
        // The pen moves by the largest advance plus kerning over all layers, and never moves left
        // of the current pen position.
        int64_t maxX = curX;
        for (ActiveFontLayer& active : mActiveLayerList) {
            const FontLayer* layer = active.mBaseFontLayer;
            const CharData& charData = layer->mCharData[cur];
            // A layer point size of 0 uses the font's scale alone, as in generation.
            double scale = layer->mPointSize != 0 ? mScale * ((double)mPointSize / layer->mPointSize) : mScale;
            int64_t offsetX = (int64_t)layer->mOffset.mX + charData.mOffset.mX;
            int64_t rise = (int64_t)layer->mAscent - layer->mOffset.mY - charData.mOffset.mY;
            int64_t kerning = next != 0 ? charData.mKerningOffsets[next] + (int64_t)layer->mSpacing : 0;
            int64_t destX;
            int64_t destY;
            int64_t advance;
            int64_t kern;
            // At scale 1, exact integer positions are used. Any other scale truncates each scaled
            // term.
            if (scale == 1.0) {
                destX = curX + offsetX;
                destY = y - rise;
                advance = charData.mWidth;
                kern = kerning;
            } else {
                destX = curX + TruncToInt(offsetX * scale);
                destY = y - (int64_t)TruncToInt(rise * scale);
                advance = TruncToInt(charData.mWidth * scale);
                kern = TruncToInt(kerning * scale);
            }

            // An alpha of -1 marks an unset override. In that case the layer's own colours apply.
            const Color& mult = active.mColorMult.mAlpha >= 0 ? active.mColorMult : layer->mColorMult;
            const Color& add = active.mColorAdd.mAlpha >= 0 ? active.mColorAdd : layer->mColorAdd;
            Color itemColor(
                MixChannel(color.mRed, mult.mRed, add.mRed), MixChannel(color.mGreen, mult.mGreen, add.mGreen),
                MixChannel(color.mBlue, mult.mBlue, add.mBlue), MixChannel(color.mAlpha, mult.mAlpha, add.mAlpha));
            // Lower orders draw first, underneath. For example, order -3 goes to bucket 125, and
            // orders beyond 127 all share bucket 255.
            int64_t order = (int64_t)layer->mBaseOrder + charData.mOrder;
            int bucket = (int)std::max<int64_t>(0, std::min<int64_t>(255, order + 128));

            // The item is queued only while the pool has room. drawnRects gets a rect only for
            // each queued item.
            if (poolUsed < RENDER_COMMAND_POOL_SIZE) {
                RenderCommand* item = &gRenderCommandPool[poolUsed++];
                item->mImage = active.mScaledImage.get();
                item->mDestX = ClampToInt(destX);
                item->mDestY = ClampToInt(destY);
                item->mSrcRect = active.mScaledCharImageRects[cur];
                item->mDrawMode = layer->mDrawMode;
                item->mColor = itemColor;
                item->mNext = nullptr;
                if (gRenderTail[bucket] != nullptr)
                    gRenderTail[bucket]->mNext = item;
                else
                    gRenderHead[bucket] = item;
                gRenderTail[bucket] = item;
                if (drawnRects != nullptr)
                    drawnRects->push_back(
                        TRect<int>(item->mDestX, item->mDestY, item->mSrcRect.mWidth, item->mSrcRect.mHeight));
            }
            // Reached whether or not the item was queued, so the measured width covers the whole
            // text.
            maxX = std::max(maxX, curX + advance + kern);
        }
        curX = maxX;
    }
    // The returned width is the pen's total travel from x.
    if (width != nullptr)
        *width = ClampToInt(curX - x);
    // Without a context, the call only measures and fills drawnRects.
    if (g == nullptr)
        return;

    // Draw the buckets in order, each in the order its items were added;
    // items in a row that share their image, colour and mode (a layer's
    // glyphs) are handed over as one run of glyphs.
    const int savedMode = g->mDrawMode;
    GlyphBlit* run = gGlyphRun;
    // Buckets are drawn in ascending order, and each bucket in the order its items were added.
    for (int bucket = 0; bucket < 256; bucket++) {
        for (RenderCommand* item = gRenderHead[bucket]; item != nullptr;) {
            RenderCommand* next = item->mNext;
            // An item mode of -1 keeps the mode the context had on entry.
            g->mDrawMode = item->mDrawMode != -1 ? item->mDrawMode : savedMode;
            g->mColor = item->mColor;
            // A layer with no glyph image, or a fully transparent colour, is skipped.
            if (item->mImage == nullptr || item->mColor.mAlpha <= 0) {
                // nothing to draw
            } else if (mFloatDraw) {
                g->DrawImageF(item->mImage, item->mDestX + mFloatDrawX, item->mDestY + mFloatDrawY, item->mSrcRect);
            } else {
                int count = 0;
                run[count++] = {item->mDestX, item->mDestY, item->mSrcRect};
                // The run takes following items while image, colour and mode all match. It can
                // never exceed the pool size, which is also gGlyphRun's size.
                for (; next != nullptr && next->mImage == item->mImage && next->mColor == item->mColor &&
                       next->mDrawMode == item->mDrawMode;
                     next = next->mNext)
                    run[count++] = {next->mDestX, next->mDestY, next->mSrcRect};
                g->DrawGlyphs(item->mImage, run, count);
            }
            // Continues after the last item the run used, so no item is drawn twice.
            item = next;
        }
    }
    // The mode is restored here. Colour and colorize are restored by the guard when the function
    // returns.
    g->mDrawMode = savedMode;
}

} // namespace Plix
