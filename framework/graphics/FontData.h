// The shared, reference-counted data of an image font: its layers (each a
// glyph image with per-character rectangles, offsets, advance widths,
// kerning and draw orders), its character map and its defines. Built by
// running a font descriptor script or from one image plus a legacy width file.
#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "framework/foundation/DescParser.h"
#include "framework/foundation/Point.h"
#include "framework/foundation/Rect.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/GraphicsServices.h"

namespace Plix {

class FontData;
class Image;
class MemoryImage;
class PlixAppBase;

class CharData {
public:
    TRect<int> mImageRect;            // the glyph's rectangle in the layer image
    TPoint<int> mOffset;              // drawing offset of the glyph
    signed char mKerningOffsets[256]; // extra advance when followed by the indexed character
    int mWidth;                       // advance width
    int mOrder;                       // drawing order added to the layer's base order

public:
    CharData();
};

class FontLayer {
public:
    FontData* mFontData;                    // the owner
    std::string mLayerName;                 // upper-cased
    std::vector<std::string> mRequiredTags; // upper-cased
    std::vector<std::string> mExcludedTags; // upper-cased
    CharData mCharData[256];                // indexed by mapped character code
    Color mColorMult;
    Color mColorAdd;
    SharedImageHandle mImage;
    int mDrawMode; // -1 keeps the context's mode; 0 normal, 1 additive
    TPoint<int> mOffset;
    int mSpacing;      // added to every kerning value
    int mMinPointSize; // -1 = no bound
    int mMaxPointSize; // -1 = no bound
    int mPointSize;    // 0 = not tied to a point size
    int mAscent;
    int mAscentPadding;
    int mHeight;
    int mDefaultHeight;
    int mLineSpacingOffset;
    int mBaseOrder;

public:
    explicit FontLayer(FontData* fontData);
    // Member by member; the image is shared.
    FontLayer(const FontLayer& other) = default;
    FontLayer& operator=(const FontLayer& other) = default;

    // The layer image, or null.
    MemoryImage* GetImage() const { return mImage.get(); }
};

typedef std::list<FontLayer> FontLayerList;
typedef std::map<std::string, FontLayer*> FontLayerMap;

class FontData : public DescParser {
public:
    bool mInitialized;
    int32_t mRefCount;
    PlixAppBase* mApp; // set by Load; null for fonts built from an image
    int mDefaultPointSize;
    unsigned char mCharMap[256];  // character code to the code of its glyph
    FontLayerList mFontLayerList; // in creation order
    FontLayerMap mFontLayerMap;   // upper-cased name to the first layer of that name
    std::string mSourceFile;
    std::string mFontErrorHeader;

public:
    FontData();
    ~FontData() override;

    // Adds a reference and returns the object.
    FontData* Ref();
    // Drops a reference; deletes the object at the last one.
    void DeRef();

    // Runs a descriptor file; refused (false) when already initialised, else
    // true, with the descriptor's success in mInitialized.
    bool Load(PlixAppBase* app, const std::string& path);
    // Builds a one-layer font from an image of glyphs side by side and a width file.
    bool LoadLegacy(Image* image, const std::string& path);

    // Shows the message through the application (nothing without one); returns false.
    bool Error(const std::string& text) override;
    bool HandleCommand(const ListDataElement& params) override;

    // The layer named by a single element, or "Undefined Layer".
    bool DataToLayer(const DataElement* element, FontLayer** layer);
    // A list of four fractions (red, green, blue, alpha) or one packed 0xAARRGGBB number.
    bool GetColorFromDataElement(const DataElement* element, Color* color);

private:
    typedef bool (FontData::*CommandFunc)(const ListDataElement& params);
    struct CommandInfo {
        const char* mName;
        int mNumElements; // the command name included
        CommandFunc mFunc;
    };
    static const CommandInfo sCommands[];

    // Appends a layer; reports "Layer Already Exists" (and keeps the map on
    // the first one) when the name is taken. Null when the font has too many layers.
    FontLayer* AddLayer(const FontLayer& layer);
    // How many elements the element expands to with its defines resolved
    // (counting stops once past limit).
    size_t ExpandedSize(const DataElement* element, size_t limit);
    // A list whose every element is a list of integers; entries of the wrong
    // size or type come back empty.
    bool DataToIntLists(const DataElement* element, std::vector<std::vector<int>>* lists);
    bool DataToDouble(const DataElement* element, double* value);
    bool InvalidType();
    // Reports a size or position beyond any font's ("Value Out of Range").
    bool ValueOutOfRange();

    bool CmdDefine(const ListDataElement& params);
    bool CmdCreateHorzSpanRectList(const ListDataElement& params);
    bool CmdSetDefaultPointSize(const ListDataElement& params);
    bool CmdSetCharMap(const ListDataElement& params);
    bool CmdCreateLayer(const ListDataElement& params);
    bool CmdCreateLayerFrom(const ListDataElement& params);
    bool CmdLayerRequireTags(const ListDataElement& params);
    bool CmdLayerExcludeTags(const ListDataElement& params);
    bool CmdLayerPointRange(const ListDataElement& params);
    bool CmdLayerSetPointSize(const ListDataElement& params);
    bool CmdLayerSetHeight(const ListDataElement& params);
    bool CmdLayerSetImage(const ListDataElement& params);
    bool CmdLayerSetDrawMode(const ListDataElement& params);
    bool CmdLayerSetColorMult(const ListDataElement& params);
    bool CmdLayerSetColorAdd(const ListDataElement& params);
    bool CmdLayerSetAscent(const ListDataElement& params);
    bool CmdLayerSetAscentPadding(const ListDataElement& params);
    bool CmdLayerSetLineSpacingOffset(const ListDataElement& params);
    bool CmdLayerSetOffset(const ListDataElement& params);
    bool CmdLayerSetCharWidths(const ListDataElement& params);
    bool CmdLayerSetSpacing(const ListDataElement& params);
    bool CmdLayerSetSpacingMult(const ListDataElement& params);
    bool CmdLayerSetSpacingAdd(const ListDataElement& params);
    bool CmdLayerSetImageMap(const ListDataElement& params);
    bool CmdLayerSetCharOffsets(const ListDataElement& params);
    bool CmdLayerSetKerningPairs(const ListDataElement& params);
    bool CmdLayerSetBaseOrder(const ListDataElement& params);
    bool CmdLayerSetCharOrders(const ListDataElement& params);

    // Shared body of the commands that set one integer field of a layer.
    // `metric`: the value is a size or position, held to the sane range.
    bool SetLayerInt(const ListDataElement& params, int FontLayer::*field, bool metric);
    bool AddLayerTags(const ListDataElement& params, std::vector<std::string> FontLayer::*tags);
    bool SetLayerColor(const ListDataElement& params, Color FontLayer::*field);
    // Shared body of the commands that give one integer per character.
    bool SetCharInts(const ListDataElement& params, int CharData::*field, bool metric);
};

} // namespace Plix
