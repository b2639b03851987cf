/*
 * Builds a font's layers from a descriptor file or from a legacy image plus width list. Load hands
 * the file to the parser base, which calls HandleCommand for each command. HandleCommand finds the
 * command in sCommands, checks the argument count and the expanded size of each argument, then
 * calls the matching Cmd handler. Handlers find layers by upper-cased name through mFontLayerMap,
 * whose values point at entries of mFontLayerList, and change them in place. Every error goes
 * through Error, which reports it and returns false so a handler can end with it. Ref and DeRef
 * count the holders and delete the object when the last one lets go.
 */
#include "framework/graphics/FontData.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "framework/foundation/Common.h"
#include "framework/graphics/IntRange.h"
#include "framework/graphics/MemoryImage.h"

namespace Plix {

namespace {

// Font metrics (widths, spacings, offsets, ascents, heights) are a few
// hundred pixels at most; values beyond this bound are damage, and would
// overflow the drawing arithmetic.
const int kMaxFontMetric = 1 << 15;

// Takes int64_t so that sums of two ints can be checked without overflowing. The bounds are
// inclusive: 32768 passes and 32769 fails.
bool IsSaneMetric(int64_t value)
{
    return value >= -kMaxFontMetric && value <= kMaxFontMetric;
}

} // namespace

namespace {

// The most elements a command argument may expand to (defines resolved) and
// the most layers a font may have: descriptors far beyond any real font are
// refused rather than allowed to take gigabytes.
const size_t MAX_VALUE_ELEMENTS = 4096;
const size_t MAX_LAYERS = 256;

// Counts the list itself plus every descendant: (a (b c)) gives 1 + 1 + 3 = 5. It stops once the
// count passes limit, so a result above limit means only "too large", not the exact size.
size_t CountElements(const DataElement* element, size_t limit)
{
    if (!element->mIsList)
        return 1;
    size_t count = 1;
    for (const DataElement* child : static_cast<const ListDataElement*>(element)->mElementVector) {
        count += CountElements(child, limit);
        if (count > limit)
            break;
    }
    return count;
}

// Yields nullptr for a list, which callers treat as the wrong parameter type.
const SingleDataElement* AsSingle(const DataElement* element)
{
    return element->mIsList ? nullptr : static_cast<const SingleDataElement*>(element);
}

// A reference to an image that the holder does not own.
SharedImageHandle UnownedImage(Image* image)
{
    // A non-MemoryImage gives an empty handle. The no-op deleter means the handle never frees the
    // image, so the caller's image must outlive every layer that uses it.
    MemoryImage* memoryImage = dynamic_cast<MemoryImage*>(image);
    if (memoryImage == nullptr)
        return SharedImageHandle();
    return SharedImageHandle(memoryImage, [](MemoryImage*) {});
}

} // namespace

CharData::CharData() : mWidth(0), mOrder(0)
{
    // Every kerning offset starts at zero, so no pair changes an advance until
    // LayerSetKerningPairs sets it.
    memset(mKerningOffsets, 0, sizeof(mKerningOffsets));
}

FontLayer::FontLayer(FontData* fontData)
    : mFontData(fontData), mColorMult(Color::White), mColorAdd(0, 0, 0, 0), mDrawMode(-1), mSpacing(0),
      mMinPointSize(-1), mMaxPointSize(-1), mPointSize(0), mAscent(0), mAscentPadding(0), mHeight(0), mDefaultHeight(0),
      mLineSpacingOffset(0), mBaseOrder(0)
{}

// ---------------------------------------------------------------------------

FontData::FontData() : mInitialized(false), mRefCount(0), mApp(nullptr), mDefaultPointSize(0)
{
    // Each byte maps to itself until SetCharMap or LoadLegacy's case fallback changes the entry.
    for (int i = 0; i < 256; i++)
        mCharMap[i] = (unsigned char)i;
}

FontData::~FontData()
{
    // The defined elements are deleted by the parser's destructor.
}

FontData* FontData::Ref()
{
    // The atomic increment lets holders on different threads share the data; returning this allows
    // the call to be chained.
    InterlockedIncrement(&mRefCount);
    return this;
}

void FontData::DeRef()
{
    // Deletes on reaching zero or below, so one DeRef on an object never Ref'd also deletes it.
    if (InterlockedDecrement(&mRefCount) <= 0)
        delete this;
}

bool FontData::Load(PlixAppBase* app, const std::string& path)
{
    // Only one successful load per object. The result says whether loading was attempted; whether
    // the descriptor actually loaded is kept in mInitialized.
    if (mInitialized)
        return false;
    mApp = app;
    // Cleared so that Error does not append a line left over from an earlier parse.
    mCurrentLine.clear();
    mFontErrorHeader = "Font Descriptor Error in " + path + "\r\n";
    mSourceFile = path;
    mInitialized = LoadDescriptor(path);
    return true;
}

bool FontData::LoadLegacy(Image* image, const std::string& path)
{
    if (mInitialized)
        return false;
    // The unnamed layer is added before the file is opened, so a call that failed at fopen leaves
    // it behind with mInitialized still false. This check stops a second call from adding another.
    if (mFontLayerMap.find("") != mFontLayerMap.end())
        return false;
    mFontLayerList.emplace_back(this);
    FontLayer* layer = &mFontLayerList.back();
    mFontLayerMap[""] = layer;
    layer->mImage = UnownedImage(image);
    // A null image gives size 0, so only zero-width glyphs can pass the fit check below.
    int imageWidth = image != nullptr ? image->mWidth : 0;
    int imageHeight = image != nullptr ? image->mHeight : 0;
    layer->mDefaultHeight = imageHeight;
    layer->mAscent = imageHeight;

    // The deleter closes the file on every return path; fclose is not called when fopen failed,
    // because the pointer is then null.
    std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.c_str(), "r"), fclose);
    if (!file)
        return false;
    mSourceFile = path;

    int spaceWidth = 0;
    int ascent = 0;
    // got is 2 for "5 12", 1 for a file holding one number, and 0 or EOF for an empty or
    // non-numeric file. In the last case the layer keeps the image height as its ascent and has no
    // widths.
    int got = fscanf(file.get(), "%d%d", &spaceWidth, &ascent);
    // Values beyond any font's size are damage: the file does not load.
    if ((got >= 1 && !IsSaneMetric(spaceWidth)) || (got == 2 && !IsSaneMetric(ascent)))
        return false;
    if (got >= 1)
        layer->mCharData[(unsigned char)' '].mWidth = spaceWidth;
    if (got == 2) {
        layer->mAscent = ascent;
        // The glyphs lie side by side from x = 0. A glyph that would reach past
        // the image's right edge ends the list like a missing one.
        int x = 0;
        char glyph[2];
        int width;
        // %1s skips whitespace and stores one character plus its terminator, which glyph[2] holds.
        // A space can therefore never be listed here, which is why its width comes from the first
        // number. For "A 7 B 6", A covers x 0 to 7 and B covers x 7 to 13.
        while (fscanf(file.get(), "%1s%d", glyph, &width) == 2) {
            // The int64_t sum cannot overflow even for widths near INT_MAX; a zero-width glyph is
            // accepted.
            if (width < 0 || (int64_t)x + width > imageWidth)
                break;
            CharData& charData = layer->mCharData[(unsigned char)glyph[0]];
            charData.mImageRect = TRect<int>(x, 0, width, imageHeight);
            charData.mWidth = width;
            x += width;
        }
    }

    // Letters that exist in one case only stand in for the other case.
    for (int c = 'a'; c <= 'z'; c++) {
        // If 'A' has no width but 'a' does, 'A' is drawn with 'a'. A letter missing in both cases
        // stays mapped to itself.
        int upper = toupper(c);
        if (layer->mCharData[upper].mWidth == 0 && layer->mCharData[c].mWidth != 0)
            mCharMap[upper] = (unsigned char)c;
    }
    // Runs after the first loop and looks only at widths, so each case can fall back to the other
    // independently.
    for (int c = 'A'; c <= 'Z'; c++) {
        int lower = tolower(c);
        if (layer->mCharData[lower].mWidth == 0 && layer->mCharData[c].mWidth != 0)
            mCharMap[lower] = (unsigned char)c;
    }

    mInitialized = true;
    return true;
}

// Always returns false, so any handler can end with return Error(...). The popup needs mApp, which
// only Load sets. A message read while parsing adds " on Line N:" and the text of that line.
bool FontData::Error(const std::string& text)
{
    DescParser::Error(text);
    if (mApp == nullptr)
        return false;
    std::string message = mFontErrorHeader + text;
    if (!mCurrentLine.empty())
        message += " on Line " + StrFormat("%d:\r\n\r\n", mCurrentLineNum) + mCurrentLine;
    GetGraphicsServices().Popup(message);
    return false;
}


bool FontData::ValueOutOfRange()
{
    return Error("Value Out of Range");
}

bool FontData::InvalidType()
{
    return Error("Invalid Paramater Type");
}

// *layer is null on every failure path. Names are upper-cased before the lookup because every
// layer is stored under its upper-cased name, so the match ignores case.
bool FontData::DataToLayer(const DataElement* element, FontLayer** layer)
{
    *layer = nullptr;
    if (element->mIsList)
        return false;
    std::string name;
    if (!DataToString(element, &name))
        return false;
    FontLayerMap::iterator it = mFontLayerMap.find(StringToUpper(name));
    if (it == mFontLayerMap.end())
        return Error("Undefined Layer");
    *layer = it->second;
    return true;
}

bool FontData::GetColorFromDataElement(const DataElement* element, Color* color)
{
    // A four-number list holds channels from 0 to 1, each scaled by 255 and passed to TruncToInt;
    // 0.5 gives TruncToInt(127.5).
    if (element->mIsList) {
        std::vector<double> values;
        if (!DataToDoubleVector(element, &values) || values.size() != 4)
            return false;
        *color = Color(TruncToInt(values[0] * 255), TruncToInt(values[1] * 255), TruncToInt(values[2] * 255),
                       TruncToInt(values[3] * 255));
        return true;
    }
    // A single value is taken as one packed integer and handed whole to the Color constructor.
    int packed;
    if (!DataToInt(element, &packed))
        return false;
    *color = Color(packed);
    return true;
}

bool FontData::DataToDouble(const DataElement* element, double* value)
{
    std::string text;
    return DataToString(element, &text) && StringToDouble(text, value);
}

// Yields one entry per child, so index i still matches the i-th character in the caller's list. A
// child that is not a list, or that holds a non-integer, gives an empty vector, which the callers'
// size checks reject: ((1 2) x (3 y)) gives {1,2}, {}, {}.
bool FontData::DataToIntLists(const DataElement* element, std::vector<std::vector<int>>* lists)
{
    lists->clear();
    ListDataElement resolved;
    if (!DataToList(element, &resolved))
        return false;
    for (const DataElement* child : resolved.mElementVector) {
        lists->emplace_back();
        if (!child->mIsList)
            continue;
        std::vector<int>& values = lists->back();
        for (const DataElement* item : static_cast<const ListDataElement*>(child)->mElementVector) {
            int value;
            if (item->mIsList || !StringToInt(static_cast<const SingleDataElement*>(item)->mString, &value)) {
                values.clear(); // a badly shaped entry
                break;
            }
            values.push_back(value);
        }
    }
    return true;
}

// Like CountElements, but a single value that names a define counts as that define's whole size.
// Empty strings and values IsImmediate accepts count as 1, and the walk stops early once limit is
// passed.
size_t FontData::ExpandedSize(const DataElement* element, size_t limit)
{
    if (!element->mIsList) {
        const std::string& text = static_cast<const SingleDataElement*>(element)->mString;
        DataElement* defined = text.empty() || IsImmediate(text) ? nullptr : Dereference(text);
        return defined != nullptr ? CountElements(defined, limit) : 1;
    }
    size_t count = 1;
    for (const DataElement* child : static_cast<const ListDataElement*>(element)->mElementVector) {
        count += ExpandedSize(child, limit);
        if (count > limit)
            break;
    }
    return count;
}

// Copies the layer into the list and returns the stored copy. Because a duplicate name still
// returns non-null, the command that added it counts as successful after the error is reported.
FontLayer* FontData::AddLayer(const FontLayer& layer)
{
    if (mFontLayerList.size() >= MAX_LAYERS) {
        Error("Too Many Layers");
        return nullptr;
    }
    mFontLayerList.push_back(layer);
    FontLayer* added = &mFontLayerList.back();
    // A second layer of the same name still draws, but the map keeps the first.
    if (mFontLayerMap.find(added->mLayerName) != mFontLayerMap.end())
        Error("Layer Already Exists");
    else
        mFontLayerMap[added->mLayerName] = added;
    return added;
}

// ---------------------------------------------------------------------------
// Commands

const FontData::CommandInfo FontData::sCommands[] = {
    {"Define", 3, &FontData::CmdDefine},
    {"CreateHorzSpanRectList", 4, &FontData::CmdCreateHorzSpanRectList},
    {"SetDefaultPointSize", 2, &FontData::CmdSetDefaultPointSize},
    {"SetCharMap", 3, &FontData::CmdSetCharMap},
    {"CreateLayer", 2, &FontData::CmdCreateLayer},
    {"CreateLayerFrom", 3, &FontData::CmdCreateLayerFrom},
    {"LayerRequireTags", 3, &FontData::CmdLayerRequireTags},
    {"LayerExcludeTags", 3, &FontData::CmdLayerExcludeTags},
    {"LayerPointRange", 4, &FontData::CmdLayerPointRange},
    {"LayerSetPointSize", 3, &FontData::CmdLayerSetPointSize},
    {"LayerSetHeight", 3, &FontData::CmdLayerSetHeight},
    {"LayerSetImage", 3, &FontData::CmdLayerSetImage},
    {"LayerSetDrawMode", 3, &FontData::CmdLayerSetDrawMode},
    {"LayerSetColorMult", 3, &FontData::CmdLayerSetColorMult},
    {"LayerSetColorAdd", 3, &FontData::CmdLayerSetColorAdd},
    {"LayerSetAscent", 3, &FontData::CmdLayerSetAscent},
    {"LayerSetAscentPadding", 3, &FontData::CmdLayerSetAscentPadding},
    {"LayerSetLineSpacingOffset", 3, &FontData::CmdLayerSetLineSpacingOffset},
    {"LayerSetOffset", 3, &FontData::CmdLayerSetOffset},
    {"LayerSetCharWidths", 4, &FontData::CmdLayerSetCharWidths},
    {"LayerSetSpacing", 3, &FontData::CmdLayerSetSpacing},
    {"LayerSetSpacingMult", 3, &FontData::CmdLayerSetSpacingMult},
    {"LayerSetSpacingAdd", 3, &FontData::CmdLayerSetSpacingAdd},
    {"LayerSetImageMap", 4, &FontData::CmdLayerSetImageMap},
    {"LayerSetCharOffsets", 4, &FontData::CmdLayerSetCharOffsets},
    {"LayerSetKerningPairs", 4, &FontData::CmdLayerSetKerningPairs},
    {"LayerSetBaseOrder", 3, &FontData::CmdLayerSetBaseOrder},
    {"LayerSetCharOrders", 4, &FontData::CmdLayerSetCharOrders},
    {nullptr, 0, nullptr},
};

// Names match without regard to case. mNumElements includes the command word, so Define takes a
// name and a value. Since the count and size are checked here, handlers can index
// mElementVector[1] onward without checks of their own. The table ends at its null-name sentinel.
bool FontData::HandleCommand(const ListDataElement& params)
{
    if (params.mElementVector.empty())
        return Error("Unknown Command");
    const SingleDataElement* command = AsSingle(params.mElementVector[0]);
    if (command == nullptr)
        return Error("Unknown Command");
    for (const CommandInfo* info = sCommands; info->mName != nullptr; info++) {
        if (stricmp(command->mString.c_str(), info->mName) != 0)
            continue;
        if ((int)params.mElementVector.size() != info->mNumElements)
            return Error("Invalid Number of Parameters");
        for (size_t i = 1; i < params.mElementVector.size(); i++)
            if (ExpandedSize(params.mElementVector[i], MAX_VALUE_ELEMENTS) > MAX_VALUE_ELEMENTS)
                return Error("Value Too Large");
        // Calls the handler as a member of this object through the pointer-to-member in the table.
        return (this->*info->mFunc)(params);
    }
    return Error("Unknown Command");
}

// An immediate value cannot be used as a name, and names are upper-cased so lookups ignore case.
// Any old value is deleted first, because the map owns what it stores.
bool FontData::CmdDefine(const ListDataElement& params)
{
    const SingleDataElement* nameElement = AsSingle(params.mElementVector[1]);
    if (nameElement == nullptr || IsImmediate(nameElement->mString))
        return InvalidType();
    std::string name = StringToUpper(nameElement->mString);
    DataElementMap::iterator old = mDefineMap.find(name);
    if (old != mDefineMap.end()) {
        delete old->second;
        mDefineMap.erase(old);
    }

    const DataElement* value = params.mElementVector[2];
    DataElement* stored;
    if (value->mIsList) {
        std::unique_ptr<ListDataElement> list(new ListDataElement());
        if (!GetValues(static_cast<const ListDataElement*>(value), list.get()))
            return false;
        stored = list.release();
    } else {
        // A single value that names another define stores a copy of that define's value, so later
        // changes to that name do not reach this one.
        DataElement* defined = Dereference(static_cast<const SingleDataElement*>(value)->mString);
        stored = defined != nullptr ? defined->Duplicate() : value->Duplicate();
    }
    mDefineMap[name] = stored;
    return true;
}

// Defines a list of rectangles laid side by side from rect[0], each taking its width from widths
// and its y and height from rect[1] and rect[3]. With rect (10 0 _ 16) and widths (5 7) this gives
// (10 0 5 16) and (15 0 7 16).
bool FontData::CmdCreateHorzSpanRectList(const ListDataElement& params)
{
    const SingleDataElement* nameElement = AsSingle(params.mElementVector[1]);
    std::vector<int> rect;
    std::vector<int> widths;
    if (nameElement == nullptr || !DataToIntVector(params.mElementVector[2], &rect) || rect.size() != 4 ||
        !DataToIntVector(params.mElementVector[3], &widths))
        return InvalidType();

    // Each width adds a list of four numbers (5 elements), plus 1 for the outer list: 819 widths
    // make 4096 and pass, 820 make 4101 and are refused, all before anything is allocated.
    if (widths.size() * 5 + 1 > MAX_VALUE_ELEMENTS)
        return Error("Value Too Large");
    std::unique_ptr<ListDataElement> rects(new ListDataElement());
    // Unsigned, so adding widths wraps in a defined way instead of overflowing a signed int.
    uint32_t x = (uint32_t)rect[0];
    for (int width : widths) {
        ListDataElement* one = new ListDataElement();
        rects->mElementVector.push_back(one);
        one->mElementVector.push_back(new SingleDataElement(IntToString((int32_t)x)));
        one->mElementVector.push_back(new SingleDataElement(IntToString(rect[1])));
        one->mElementVector.push_back(new SingleDataElement(IntToString(width)));
        one->mElementVector.push_back(new SingleDataElement(IntToString(rect[3])));
        x += (uint32_t)width; // wraps like the 32-bit numbers it is read back as
    }

    std::string name = StringToUpper(nameElement->mString);
    DataElementMap::iterator old = mDefineMap.find(name);
    if (old != mDefineMap.end()) {
        delete old->second;
        mDefineMap.erase(old);
    }
    mDefineMap[name] = rects.release();
    return true;
}

bool FontData::CmdSetDefaultPointSize(const ListDataElement& params)
{
    int size;
    if (!DataToInt(params.mElementVector[1], &size))
        return InvalidType();
    mDefaultPointSize = size;
    return true;
}

// Each entry maps one character to one character. An entry of any other length is skipped while
// the rest still apply, and the error is reported once at the end.
bool FontData::CmdSetCharMap(const ListDataElement& params)
{
    std::vector<std::string> from;
    std::vector<std::string> to;
    if (!DataToStringVector(params.mElementVector[1], &from) || !DataToStringVector(params.mElementVector[2], &to))
        return InvalidType();
    if (from.size() != to.size())
        return Error("List Size Mismatch");
    bool badEntry = false;
    for (size_t i = 0; i < from.size(); i++) {
        if (from[i].size() != 1 || to[i].size() != 1) {
            badEntry = true;
            continue;
        }
        mCharMap[(unsigned char)from[i][0]] = (unsigned char)to[i][0];
    }
    return badEntry ? InvalidType() : true;
}

bool FontData::CmdCreateLayer(const ListDataElement& params)
{
    std::string name;
    if (params.mElementVector[1]->mIsList || !DataToString(params.mElementVector[1], &name))
        return InvalidType();
    // A new layer starts from FontLayer's default values; only the upper-cased name is set.
    FontLayer layer(this);
    layer.mLayerName = StringToUpper(name);
    return AddLayer(layer) != nullptr;
}

bool FontData::CmdCreateLayerFrom(const ListDataElement& params)
{
    std::string name;
    if (params.mElementVector[1]->mIsList || !DataToString(params.mElementVector[1], &name))
        return InvalidType();
    FontLayer* source;
    if (!DataToLayer(params.mElementVector[2], &source))
        return InvalidType();
    // Copies all settings of the source, including character data and the shared image handle. The
    // copy is taken before AddLayer, so the list growing cannot touch it.
    FontLayer layer(*source);
    layer.mLayerName = StringToUpper(name);
    return AddLayer(layer) != nullptr;
}

// The pointer-to-member chooses between the required and the excluded list. Tags are added
// upper-cased after any earlier ones, and duplicates are kept.
bool FontData::AddLayerTags(const ListDataElement& params, std::vector<std::string> FontLayer::*tags)
{
    FontLayer* layer;
    std::vector<std::string> names;
    if (!DataToLayer(params.mElementVector[1], &layer) || !DataToStringVector(params.mElementVector[2], &names))
        return InvalidType();
    for (const std::string& tag : names)
        (layer->*tags).push_back(StringToUpper(tag));
    return true;
}

bool FontData::CmdLayerRequireTags(const ListDataElement& params)
{
    return AddLayerTags(params, &FontLayer::mRequiredTags);
}

bool FontData::CmdLayerExcludeTags(const ListDataElement& params)
{
    return AddLayerTags(params, &FontLayer::mExcludedTags);
}

bool FontData::CmdLayerPointRange(const ListDataElement& params)
{
    FontLayer* layer;
    int minSize;
    int maxSize;
    if (!DataToLayer(params.mElementVector[1], &layer) || !DataToInt(params.mElementVector[2], &minSize) ||
        !DataToInt(params.mElementVector[3], &maxSize))
        return InvalidType();
    layer->mMinPointSize = minSize;
    layer->mMaxPointSize = maxSize;
    return true;
}

// metric is false for point size and base order, which are stored unbounded; the other fields must
// pass IsSaneMetric.
bool FontData::SetLayerInt(const ListDataElement& params, int FontLayer::*field, bool metric)
{
    FontLayer* layer;
    int value;
    if (!DataToLayer(params.mElementVector[1], &layer) || !DataToInt(params.mElementVector[2], &value))
        return InvalidType();
    if (metric && !IsSaneMetric(value))
        return ValueOutOfRange();
    layer->*field = value;
    return true;
}

bool FontData::CmdLayerSetPointSize(const ListDataElement& params)
{
    return SetLayerInt(params, &FontLayer::mPointSize, false);
}

bool FontData::CmdLayerSetHeight(const ListDataElement& params)
{
    return SetLayerInt(params, &FontLayer::mHeight, true);
}

bool FontData::CmdLayerSetImage(const ListDataElement& params)
{
    FontLayer* layer;
    std::string fileName;
    if (!DataToLayer(params.mElementVector[1], &layer) || !DataToString(params.mElementVector[2], &fileName))
        return InvalidType();
    // The file name is resolved against the directory of the descriptor file.
    std::string path = GetPathFrom(fileName, GetFileDir(mSourceFile));
    bool isNew = false;
    SharedImageHandle image = GetGraphicsServices().GetSharedImage(path, "", &isNew);
    if (!image)
        return Error("Failed to Load Image");
    // Palletized only when this request loaded the image, so an image already shared with other
    // users is converted once.
    if (isNew)
        image->Palletize();
    layer->mImage = image;
    return true;
}

bool FontData::CmdLayerSetDrawMode(const ListDataElement& params)
{
    FontLayer* layer;
    int mode;
    // Values other than 0 and 1 are refused.
    if (!DataToLayer(params.mElementVector[1], &layer) || !DataToInt(params.mElementVector[2], &mode) ||
        (mode != 0 && mode != 1))
        return InvalidType();
    layer->mDrawMode = mode;
    return true;
}

bool FontData::SetLayerColor(const ListDataElement& params, Color FontLayer::*field)
{
    FontLayer* layer;
    Color color;
    if (!DataToLayer(params.mElementVector[1], &layer) || !GetColorFromDataElement(params.mElementVector[2], &color))
        return InvalidType();
    layer->*field = color;
    return true;
}

bool FontData::CmdLayerSetColorMult(const ListDataElement& params)
{
    return SetLayerColor(params, &FontLayer::mColorMult);
}

bool FontData::CmdLayerSetColorAdd(const ListDataElement& params)
{
    return SetLayerColor(params, &FontLayer::mColorAdd);
}

bool FontData::CmdLayerSetAscent(const ListDataElement& params)
{
    return SetLayerInt(params, &FontLayer::mAscent, true);
}

bool FontData::CmdLayerSetAscentPadding(const ListDataElement& params)
{
    return SetLayerInt(params, &FontLayer::mAscentPadding, true);
}

bool FontData::CmdLayerSetLineSpacingOffset(const ListDataElement& params)
{
    return SetLayerInt(params, &FontLayer::mLineSpacingOffset, true);
}

bool FontData::CmdLayerSetOffset(const ListDataElement& params)
{
    FontLayer* layer;
    std::vector<int> offset;
    if (!DataToLayer(params.mElementVector[1], &layer) || !DataToIntVector(params.mElementVector[2], &offset) ||
        offset.size() != 2)
        return InvalidType();
    if (!IsSaneMetric(offset[0]) || !IsSaneMetric(offset[1]))
        return ValueOutOfRange();
    layer->mOffset = TPoint<int>(offset[0], offset[1]);
    return true;
}

// When metric is set, all values are checked before any is stored, so an out-of-range value
// changes nothing. Entries whose key is not a single character are skipped while the rest still
// apply.
bool FontData::SetCharInts(const ListDataElement& params, int CharData::*field, bool metric)
{
    FontLayer* layer;
    std::vector<std::string> chars;
    std::vector<int> values;
    if (!DataToLayer(params.mElementVector[1], &layer) || !DataToStringVector(params.mElementVector[2], &chars) ||
        !DataToIntVector(params.mElementVector[3], &values))
        return InvalidType();
    if (chars.size() != values.size())
        return Error("List Size Mismatch");
    if (metric && !std::all_of(values.begin(), values.end(), IsSaneMetric))
        return ValueOutOfRange();
    bool badEntry = false;
    for (size_t i = 0; i < chars.size(); i++) {
        if (chars[i].size() != 1) {
            badEntry = true;
            continue;
        }
        layer->mCharData[(unsigned char)chars[i][0]].*field = values[i];
    }
    return badEntry ? InvalidType() : true;
}

bool FontData::CmdLayerSetCharWidths(const ListDataElement& params)
{
    return SetCharInts(params, &CharData::mWidth, true);
}

bool FontData::CmdLayerSetSpacing(const ListDataElement& params)
{
    return SetLayerInt(params, &FontLayer::mSpacing, true);
}

bool FontData::CmdLayerSetSpacingMult(const ListDataElement& params)
{
    FontLayer* layer;
    double factor;
    if (!DataToLayer(params.mElementVector[1], &layer) || !DataToDouble(params.mElementVector[2], &factor))
        return InvalidType();
    // Every one of the 256 widths is checked before any changes, so an out-of-range result leaves
    // the layer untouched. The negated test also rejects NaN. Adding 0.5 rounds: a width of 7
    // times 1.5 gives TruncToInt(11.0).
    for (const CharData& charData : layer->mCharData) {
        double width = charData.mWidth * factor + 0.5;
        if (!(width > -kMaxFontMetric - 1 && width < kMaxFontMetric + 1))
            return ValueOutOfRange();
    }
    for (CharData& charData : layer->mCharData)
        charData.mWidth = TruncToInt(charData.mWidth * factor + 0.5);
    return true;
}

bool FontData::CmdLayerSetSpacingAdd(const ListDataElement& params)
{
    FontLayer* layer;
    double amount;
    if (!DataToLayer(params.mElementVector[1], &layer) || !DataToDouble(params.mElementVector[2], &amount))
        return InvalidType();
    // Checks all widths first, just like SpacingMult, so a failure changes nothing. Characters
    // without glyphs get the amount too, and the sum goes to TruncToInt without the 0.5 that
    // SpacingMult adds.
    for (const CharData& charData : layer->mCharData) {
        double width = charData.mWidth + amount;
        if (!(width > -kMaxFontMetric - 1 && width < kMaxFontMetric + 1))
            return ValueOutOfRange();
    }
    for (CharData& charData : layer->mCharData)
        charData.mWidth = TruncToInt(charData.mWidth + amount);
    return true;
}

bool FontData::CmdLayerSetImageMap(const ListDataElement& params)
{
    FontLayer* layer;
    std::vector<std::string> chars;
    std::vector<std::vector<int>> rects;
    if (!DataToLayer(params.mElementVector[1], &layer) || !DataToStringVector(params.mElementVector[2], &chars) ||
        !DataToIntLists(params.mElementVector[3], &rects))
        return InvalidType();
    if (chars.size() != rects.size())
        return Error("List Size Mismatch");
    // LayerSetImage must come first in the descriptor, because each rectangle is checked against
    // the image size.
    MemoryImage* image = layer->GetImage();
    if (image == nullptr)
        return Error("Layer image not set");

    bool badEntry = false;
    for (size_t i = 0; i < chars.size(); i++) {
        const std::vector<int>& r = rects[i];
        if (chars[i].size() != 1 || r.size() != 4) {
            badEntry = true;
            continue;
        }
        // A rectangle of negative size is as bad as one outside the image.
        if (r[0] < 0 || r[1] < 0 || r[2] < 0 || r[3] < 0 || (int64_t)r[0] + r[2] > image->mWidth ||
            (int64_t)r[1] + r[3] > image->mHeight)
            return Error("Image rectangle out of bounds");
        layer->mCharData[(unsigned char)chars[i][0]].mImageRect = TRect<int>(r[0], r[1], r[2], r[3]);
    }

    int64_t defaultHeight = 0;
    // The default height is the tallest glyph rectangle plus its y offset, never below 0: height
    // 20 with offset 3 gives 23. It is computed only here, so LayerSetCharOffsets run later does
    // not change it.
    for (const CharData& charData : layer->mCharData)
        defaultHeight = std::max<int64_t>(defaultHeight, (int64_t)charData.mImageRect.mHeight + charData.mOffset.mY);
    layer->mDefaultHeight = (int)std::min<int64_t>(defaultHeight, INT32_MAX);
    return badEntry ? InvalidType() : true;
}

bool FontData::CmdLayerSetCharOffsets(const ListDataElement& params)
{
    FontLayer* layer;
    std::vector<std::string> chars;
    std::vector<std::vector<int>> offsets;
    if (!DataToLayer(params.mElementVector[1], &layer) || !DataToStringVector(params.mElementVector[2], &chars) ||
        !DataToIntLists(params.mElementVector[3], &offsets))
        return InvalidType();
    if (chars.size() != offsets.size())
        return Error("List Size Mismatch");
    bool badEntry = false;
    // Each entry needs one character and two integers. An offset out of range ends the command,
    // while earlier entries stay stored.
    for (size_t i = 0; i < chars.size(); i++) {
        if (chars[i].size() != 1 || offsets[i].size() != 2) {
            badEntry = true;
            continue;
        }
        if (!IsSaneMetric(offsets[i][0]) || !IsSaneMetric(offsets[i][1]))
            return ValueOutOfRange();
        layer->mCharData[(unsigned char)chars[i][0]].mOffset = TPoint<int>(offsets[i][0], offsets[i][1]);
    }
    return badEntry ? InvalidType() : true;
}

bool FontData::CmdLayerSetKerningPairs(const ListDataElement& params)
{
    FontLayer* layer;
    std::vector<std::string> pairs;
    std::vector<int> values;
    if (!DataToLayer(params.mElementVector[1], &layer) || !DataToStringVector(params.mElementVector[2], &pairs) ||
        !DataToIntVector(params.mElementVector[3], &values))
        return InvalidType();
    if (pairs.size() != values.size())
        return Error("List Size Mismatch");
    bool badEntry = false;
    for (size_t i = 0; i < pairs.size(); i++) {
        // The first character of a pair picks the table and the second picks the entry: "AV" sets
        // the offset of 'A' when it comes before 'V'.
        if (pairs[i].size() != 2) {
            badEntry = true;
            continue;
        }
        // Kept in 8 signed bits: 200 is stored as -56.
        layer->mCharData[(unsigned char)pairs[i][0]].mKerningOffsets[(unsigned char)pairs[i][1]] =
            (signed char)(int8_t)(uint8_t)(values[i] & 0xFF);
    }
    return badEntry ? InvalidType() : true;
}

bool FontData::CmdLayerSetBaseOrder(const ListDataElement& params)
{
    // Base order and character orders are stored without the metric bound.
    return SetLayerInt(params, &FontLayer::mBaseOrder, false);
}

bool FontData::CmdLayerSetCharOrders(const ListDataElement& params)
{
    return SetCharInts(params, &CharData::mOrder, false);
}

} // namespace Plix
