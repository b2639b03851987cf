// Records, manifest parsing, access by id, replacing and freeing, errors.
#include "framework/app/ResourceManager.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/app/SoundManager.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/XMLParser.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/ImageReadAhead.h"
#include "framework/graphics/MemoryImage.h"

namespace Plix {

namespace {

// atoi of the text, with values beyond the int range held at its ends.
int ToInt(const char* text)
{
    errno = 0;
    // strtol skips leading blanks and reads an optional sign and decimal digits, stopping at the
    // first other character. So "12px" gives 12, text with no digits gives 0, and out-of-range
    // text is held at LONG_MIN or LONG_MAX.
    long value = std::strtol(text, nullptr, 10);
    // Where long is wider than int, these checks hold the value at the int ends; "3000000000"
    // gives INT_MAX.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// The most cels along one side of an image: each cel is at least one pixel.
const int kMaxCelsPerSide = static_cast<int>(ImageLib::kMaxImageSide);

// "rows" and "cols": below 1 would leave the cel size undefined (a division
// by zero when drawing), beyond the largest image side no cel can exist.
int ToCelCount(const std::string& text)
{
    // "0", "-3" and "abc" all give 1; "abc" first reads as 0.
    int value = ToInt(text.c_str());
    if (value < 1)
        return 1;
    return value > kMaxCelsPerSide ? kMaxCelsPerSide : value;
}

bool HasAttribute(const XMLParamMap& attributes, const char* name)
{
    return attributes.find(name) != attributes.end();
}

// The attribute's value, or null when it is absent.
const std::string* FindAttribute(const XMLParamMap& attributes, const char* name)
{
    XMLParamMap::const_iterator it = attributes.find(name);
    return it == attributes.end() ? nullptr : &it->second;
}

// Keeps every delay small enough that the animation's total time, the sum
// of one delay per frame, fits an int.
void LimitAnimDelays(AnimInfo& anim, int numCels, int& beginDelay, int& endDelay)
{
    // The number of frames in one cycle. Ping-pong over 4 cels plays 0,1,2,3,2,1, so 2 x 4 - 2 = 6
    // frames. Otherwise a frame map's length replaces the cel count.
    int64_t frames = numCels;
    if (anim.mAnimType == AnimType_PingPong && numCels >= 2)
        frames = 2 * static_cast<int64_t>(numCels) - 2;
    else if (!anim.mFrameMap.empty())
        frames = static_cast<int64_t>(anim.mFrameMap.size());
    // Keeps the division below defined for any count passed in.
    if (frames < 1)
        frames = 1;
    // With 6 frames the limit is 2147483647 / 6 = 357913941, so six delays at that limit still fit
    // an int.
    const int limit = static_cast<int>(INT_MAX / frames);
    auto limitDelay = [limit](int& delay) {
        if (delay > limit)
            delay = limit;
    };
    limitDelay(anim.mFrameDelay);
    limitDelay(beginDelay);
    limitDelay(endDelay);
    // Each per-frame delay gets the same limit.
    for (int& delay : anim.mPerFrameDelay)
        limitDelay(delay);
}

} // namespace

// Reads comma-separated integers. Each piece is read by ToInt from its start, so "10, 20,x" gives
// 10, 20, 0, and empty text gives a single 0.
void ReadIntVector(const std::string& text, std::vector<int>& values)
{
    // Any earlier values are replaced, not extended.
    values.clear();
    size_t pos = 0;
    for (;;) {
        // The push comes before the search for a comma, so the vector always holds at least one
        // value.
        values.push_back(ToInt(text.c_str() + pos));
        size_t comma = text.find(',', pos);
        if (comma == std::string::npos)
            break;
        pos = comma + 1;
    }
}

// ---- Records ----

ResourceManager::ImageRes::ImageRes()
    : BaseRes(ResType_Image), mAutoFindAlpha(true), mPalletize(true), mA4R4G4B4(false), mA8R8G8B8(false),
      mDDSurface(false), mPurgeBits(false), mMinimizeSubdivisions(false), mRows(1), mCols(1), mMinAlpha16(0),
      mAlphaColor(0xFFFFFF)
{}

void ResourceManager::ImageRes::DeleteResource()
{
    // Only the loaded object goes; the record stays in its map and its group list.
    mImage.Release();
}

void ResourceManager::SoundRes::DeleteResource()
{
    // -1 marks a record with no sound. A non-negative id is released only when a sound manager is
    // reachable; otherwise it is just forgotten.
    if (mSoundId >= 0) {
        SoundManager* soundManager = mServices ? mServices->GetSoundManager() : nullptr;
        if (soundManager)
            soundManager->ReleaseSound(static_cast<unsigned int>(mSoundId));
    }
    // From here GetSound gives -1 for this id.
    mSoundId = -1;
}

ResourceManager::FontRes::~FontRes()
{
    // Frees the font and image when the record is deleted, even if DeleteResource was never
    // called.
    FontRes::DeleteResource();
}

void ResourceManager::FontRes::DeleteResource()
{
    // The record owns both objects. Nulling them makes a second call harmless, as when the
    // manager's destructor calls DeleteResource and then deletes the record.
    delete mFont;
    mFont = nullptr;
    delete mImage;
    mImage = nullptr;
}

// ---- Construction ----

ResourceManager::ResourceManager(PlixAppBase* app)
    : mXMLParser(nullptr), mHasFailed(false), mApp(app), mAllowMissingProgramResources(false),
      mAllowAlreadyDefinedResources(false), mHadAlreadyDefinedError(false), mCurResGroupList(nullptr),
      mServices(nullptr), mOwnedServices(new AppResourceServices(app))
{
    // Services made here are owned and deleted with the manager.
    mServices = mOwnedServices;
}

// These services are borrowed. They must outlive the manager, since sound records use them when
// they are freed.
ResourceManager::ResourceManager(PlixAppBase* app, ResourceAppServices* services)
    : mXMLParser(nullptr), mHasFailed(false), mApp(app), mAllowMissingProgramResources(false),
      mAllowAlreadyDefinedResources(false), mHadAlreadyDefinedError(false), mCurResGroupList(nullptr),
      mServices(services), mOwnedServices(nullptr)
{}

ResourceManager::~ResourceManager()
{
    mReadAhead.reset();
    // Each record is freed, then deleted. Sound records reach the sound manager through the
    // services, which are deleted only after this loop.
    for (ResMap* map : {&mImageMap, &mSoundMap, &mFontMap}) {
        for (ResMap::value_type& entry : *map) {
            entry.second->DeleteResource();
            delete entry.second;
        }
        map->clear();
    }
    // Null unless a parse was left under way.
    delete mXMLParser;
    delete mOwnedServices;
}

// ---- Errors ----

bool ResourceManager::Fail(const std::string& text)
{
    // Only the first failure is kept; later ones leave mError as it is. Fail always returns false,
    // so parsers can return its result.
    if (mHasFailed)
        return false;
    mHasFailed = true;
    // Outside a parse the text stands alone.
    if (!mXMLParser) {
        mError = text;
        return false;
    }
    mError = text;
    int line = mXMLParser->GetCurrentLineNum();
    if (line > 0)
        mError += StrFormat(" on Line %d", line);
    const std::string& fileName = mXMLParser->GetFileName();
    if (!fileName.empty())
        mError += " in File '" + fileName + "'";
    return false;
}

void ResourceManager::DumpCurResGroup(std::string& out)
{
    // Without a current group an empty list stands in, so the header reports 0 elements.
    ResList empty;
    ResList* list = mCurResGroupList ? mCurResGroupList : &empty;
    out = StrFormat("About to dump %d elements from current res group name %s\r\n", static_cast<int>(list->size()),
                    mCurResGroup.c_str());
    for (ResList::iterator it = list->begin(); it != list->end();) {
        BaseRes* res = *it;
        out += StrFormat("%s: %s\r\n", res->mId.c_str(), res->mPath.c_str());
        if (res->mFromProgram)
            out += "     res is from program\r\n";
        else if (res->mType == ResType_Image)
            out += "     res is an image\r\n";
        else if (res->mType == ResType_Sound)
            out += "     res is a sound\r\n";
        else
            out += "     res is a font\r\n";
        ++it;
        // Marks where the load cursor stands. Only the real group list is checked, since the
        // cursor belongs to it.
        if (list == mCurResGroupList && it == mCurResGroupItr)
            out += "iterator has reached mCurResGroupItr\r\n";
    }
    out += "Done dumping resources\r\n";
}

// ---- Parsing ----

void ResourceManager::SetCurResGroupList(const std::string& group)
{
    mCurResGroupList = &mResGroupMap[group];
    // A parse leaves nothing to load: the cursor stays at the list's end,
    // which stays the end while records are appended.
    mCurResGroupItr = mCurResGroupList->end();
}

bool ResourceManager::ParseResourcesFile(const std::string& file)
{
    // Any earlier parser is replaced.
    delete mXMLParser;
    mXMLParser = new XMLParser();
    // A missing file records the error without returning. DoParseResources still runs, deletes the
    // parser and returns false because mHasFailed is set.
    if (!mXMLParser->OpenFile(gPlixWorkingDir + file))
        Fail("Resource file not found: " + file);

    XMLElement element;
    // Elements before the first start tag are skipped. That tag must be ResourceManifest, and the
    // loop stops at it either way.
    while (!mXMLParser->HasFailed()) {
        if (!mXMLParser->NextElement(&element)) {
            Fail(mXMLParser->GetErrorText());
            break;
        }
        if (element.mType == XMLElement::TYPE_START) {
            if (element.mValue != "ResourceManifest")
                Fail("Expecting ResourceManifest tag");
            break;
        }
    }
    return DoParseResources();
}

bool ResourceManager::ReparseResourcesFile(const std::string& file)
{
    // Ids already known are merged instead of failing; the caller's setting is restored
    // afterwards.
    bool oldAllow = mAllowAlreadyDefinedResources;
    mAllowAlreadyDefinedResources = true;
    bool result = ParseResourcesFile(file);
    mAllowAlreadyDefinedResources = oldAllow;
    return result;
}

bool ResourceManager::DoParseResources()
{
    // Each top-level start tag must be a Resources section with a non-empty id, which names the
    // group its records join. End tags are passed over.
    if (!mXMLParser->HasFailed()) {
        XMLElement element;
        while (mXMLParser->NextElement(&element)) {
            if (element.mType == XMLElement::TYPE_START) {
                if (element.mValue != "Resources") {
                    Fail("Invalid Section '" + element.mValue + "'");
                    break;
                }
                const std::string* id = FindAttribute(element.mAttributes, "id");
                mCurResGroup = id ? *id : std::string();
                // Set before the check, so an empty id still gets an empty list under "" before
                // failing.
                SetCurResGroupList(mCurResGroup);
                if (mCurResGroup.empty()) {
                    Fail("No id specified.");
                    break;
                }
                if (!ParseResources())
                    break;
            } else if (element.mType == XMLElement::TYPE_ELEMENT) {
                Fail("Element Not Expected '" + element.mValue + "'");
                break;
            }
        }
    }
    // The parser's own error is recorded only if nothing failed earlier, since Fail keeps the
    // first.
    if (mXMLParser->HasFailed())
        Fail(mXMLParser->GetErrorText());
    // The parser is always deleted after a parse, so a later Fail gives plain text.
    delete mXMLParser;
    mXMLParser = nullptr;
    // mHasFailed is cleared only when a reparse merges a known id, so a failure from an earlier
    // parse also makes this return false.
    return !mHasFailed;
}

bool ResourceManager::ParseResources()
{
    XMLElement element;
    for (;;) {
        // Running out of elements inside a section stops the parse; DoParseResources then adds the
        // parser's error if the parser failed.
        if (!mXMLParser->NextElement(&element))
            return false;
        if (element.mType == XMLElement::TYPE_START) {
            bool ok;
            if (element.mValue == "Image")
                ok = ParseImageResource(element);
            else if (element.mValue == "Sound")
                ok = ParseSoundResource(element);
            else if (element.mValue == "Font")
                ok = ParseFontResource(element);
            else if (element.mValue == "SetDefaults")
                ok = ParseSetDefaults(element);
            else
                return Fail("Invalid Section '" + element.mValue + "'");
            if (!ok)
                return false;
            // Each record tag must be followed straight by its end tag, so records hold no child
            // elements.
            if (!mXMLParser->NextElement(&element))
                return false;
            if (element.mType != XMLElement::TYPE_END)
                return Fail("Unexpected element found.");
        } else if (element.mType == XMLElement::TYPE_ELEMENT) {
            return Fail("Element Not Expected '" + element.mValue + "'");
        } else if (element.mType == XMLElement::TYPE_END) {
            // The end tag closes the Resources section. Any other element type is passed over.
            return true;
        }
    }
}

bool ResourceManager::ParseSetDefaults(XMLElement& element)
{
    // Defaults apply to every record parsed after them, in later sections too, because nothing
    // resets them. With prefix "IMAGE_", id "BG" becomes "IMAGE_BG".
    if (const std::string* path = FindAttribute(element.mAttributes, "path"))
        mDefaultPath = RemoveTrailingSlash(*path) + "/";
    if (const std::string* prefix = FindAttribute(element.mAttributes, "idprefix"))
        mDefaultIdPrefix = RemoveTrailingSlash(*prefix);
    return true;
}

bool ResourceManager::ParseCommonResource(XMLElement& element, BaseRes* res, ResMap& map)
{
    // Cleared for each record, so ParseRecord sees only this record's duplicate.
    mHadAlreadyDefinedError = false;
    const std::string* path = FindAttribute(element.mAttributes, "path");
    if (!path || path->empty())
        return Fail("No path specified.");

    res->mXMLAttributes = element.mAttributes;
    res->mFromProgram = false;
    res->mEmpty = false;
    // Paths starting with '!' are kept as written, not joined to the default path. "!program" and
    // "!empty" set their flags; others, such as "!sys:" fonts, are left to the type's parser.
    if ((*path)[0] == '!') {
        res->mPath = *path;
        res->mFromProgram = *path == "!program";
        res->mEmpty = *path == "!empty";
    } else {
        res->mPath = GetPathFrom(*path, mDefaultPath);
    }

    const std::string* id = FindAttribute(element.mAttributes, "id");
    // Without an id, the id comes from the path through GetFileName. The prefix is added either
    // way.
    std::string fullId = mDefaultIdPrefix + (id ? *id : GetFileName(res->mPath, true));
    res->mResGroup = mCurResGroup;
    res->mId = fullId;

    // On a duplicate the map keeps its first record, and the new one joins no group list.
    if (!map.insert(ResMap::value_type(fullId, res)).second) {
        mHadAlreadyDefinedError = true;
        return Fail("Resource already defined.");
    }
    // Only records that entered a map join the current group, so a parse puts each record in one
    // list.
    mCurResGroupList->push_back(res);
    return true;
}

ResourceManager::BaseRes* ResourceManager::ParseRecord(XMLElement& element, BaseRes* newRes, ResMap& map)
{
    if (ParseCommonResource(element, newRes, map))
        return newRes;

    BaseRes* known = nullptr;
    if (mAllowAlreadyDefinedResources && mHadAlreadyDefinedError) {
        // A reparse meeting a known id: the record already there takes the
        // new path and attributes, and keeps its loaded object, its group and
        // its place in the group lists.
        mError.clear();
        mHasFailed = false;
        // The id is in the map, since the insert just failed for it.
        known = map[newRes->mId];
        known->mPath = newRes->mPath;
        known->mXMLAttributes = newRes->mXMLAttributes;
        known->mFromProgram = newRes->mFromProgram;
        known->mEmpty = newRes->mEmpty;
    }
    // The new record entered neither the map nor a list, so this delete is its only release. For a
    // known id the type's parser then re-reads the attributes into the old record.
    delete newRes;
    return known;
}

bool ResourceManager::ParseImageResource(XMLElement& element)
{
    // The cast holds because mImageMap only ever receives ImageRes records.
    ImageRes* res = static_cast<ImageRes*>(ParseRecord(element, new ImageRes(), mImageMap));
    if (!res)
        return false;
    const XMLParamMap& attributes = element.mAttributes;
    const std::string* value;

    // Flags count by presence, whatever their value.
    res->mPalletize = !HasAttribute(attributes, "nopal");
    res->mA4R4G4B4 = HasAttribute(attributes, "a4r4g4b4");
    res->mDDSurface = HasAttribute(attributes, "ddsurface");
    res->mPurgeBits = HasAttribute(attributes, "nobits");
    // "nobits" wins. Otherwise "nobits3d" or "nobits2d" applies by whether drawing is 3D
    // accelerated; with only "nobits3d" under 2D, the bits are kept.
    if (!res->mPurgeBits) {
        bool purge3D = HasAttribute(attributes, "nobits3d");
        bool purge2D = HasAttribute(attributes, "nobits2d");
        if (purge3D || purge2D) {
            // Without services, drawing counts as 2D.
            bool is3D = mServices && mServices->Is3DAccelerated();
            res->mPurgeBits = is3D ? purge3D : purge2D;
        }
    }
    res->mA8R8G8B8 = HasAttribute(attributes, "a8r8g8b8");
    res->mMinimizeSubdivisions = HasAttribute(attributes, "minsubdivide");
    res->mAutoFindAlpha = !HasAttribute(attributes, "noalpha");

    res->mAlphaImage.clear();
    if ((value = FindAttribute(attributes, "alphaimage")))
        res->mAlphaImage = GetPathFrom(*value, mDefaultPath);
    // Each field is reset before it is read, so a reparse that drops an attribute brings back its
    // default.
    res->mAlphaColor = 0xFFFFFF;
    if ((value = FindAttribute(attributes, "alphacolor"))) {
        unsigned int color;
        // Read as hexadecimal, so "FF00FF" works; unreadable text keeps 0xFFFFFF.
        if (std::sscanf(value->c_str(), "%x", &color) == 1)
            res->mAlphaColor = color;
    }
    res->mMinAlpha16 = 0;
    // Taken as ToInt reads it, with no range applied here.
    if ((value = FindAttribute(attributes, "minalpha16")))
        res->mMinAlpha16 = ToInt(value->c_str());
    res->mVariant.clear();
    if ((value = FindAttribute(attributes, "variant")))
        res->mVariant = *value;
    res->mAlphaGridImage.clear();
    if ((value = FindAttribute(attributes, "alphagrid")))
        res->mAlphaGridImage = GetPathFrom(*value, mDefaultPath);
    res->mRows = 1;
    if ((value = FindAttribute(attributes, "rows")))
        res->mRows = ToCelCount(*value);
    res->mCols = 1;
    if ((value = FindAttribute(attributes, "cols")))
        res->mCols = ToCelCount(*value);

    // The animation is reset as well, for reparses.
    res->mAnimInfo = AnimInfo();
    int animType = AnimType_None;
    if ((value = FindAttribute(attributes, "anim"))) {
        const char* word = value->c_str();
        if (stricmp(word, "none") == 0)
            animType = AnimType_None;
        else if (stricmp(word, "once") == 0)
            animType = AnimType_Once;
        else if (stricmp(word, "loop") == 0)
            animType = AnimType_Loop;
        else if (stricmp(word, "pingpong") == 0)
            animType = AnimType_PingPong;
        else
            return Fail("Invalid animation type.");
    }
    res->mAnimInfo.mAnimType = animType;
    if (animType != AnimType_None) {
        AnimInfo& anim = res->mAnimInfo;
        int beginDelay = 0;
        int endDelay = 0;
        if ((value = FindAttribute(attributes, "framedelay")))
            anim.mFrameDelay = ToInt(value->c_str());
        if ((value = FindAttribute(attributes, "begindelay")))
            beginDelay = ToInt(value->c_str());
        if ((value = FindAttribute(attributes, "enddelay")))
            endDelay = ToInt(value->c_str());
        if ((value = FindAttribute(attributes, "perframedelay")))
            ReadIntVector(*value, anim.mPerFrameDelay);
        if ((value = FindAttribute(attributes, "framemap")))
            ReadIntVector(*value, anim.mFrameMap);
        // Cels are counted along the longer side: 1 row by 8 columns gives 8.
        int numCels = res->mRows > res->mCols ? res->mRows : res->mCols;
        LimitAnimDelays(anim, numCels, beginDelay, endDelay);
        // Computed only after limiting, so the totals fit an int.
        anim.Compute(numCels, beginDelay, endDelay);
    }
    return true;
}

bool ResourceManager::ParseSoundResource(XMLElement& element)
{
    SoundRes* res = static_cast<SoundRes*>(ParseRecord(element, new SoundRes(mServices), mSoundMap));
    if (!res)
        return false;
    const std::string* value;
    res->mVolume = -1.0;
    if ((value = FindAttribute(element.mAttributes, "volume"))) {
        double volume;
        // A volume that is not a finite number is not applied, like one below 0.
        if (std::sscanf(value->c_str(), "%lf", &volume) == 1 && std::isfinite(volume))
            res->mVolume = volume;
    }
    res->mPanning = 0;
    // Taken as ToInt reads it, with no range applied here.
    if ((value = FindAttribute(element.mAttributes, "pan")))
        res->mPanning = ToInt(value->c_str());
    return true;
}

bool ResourceManager::ParseFontResource(XMLElement& element)
{
    FontRes* res = static_cast<FontRes*>(ParseRecord(element, new FontRes(), mFontMap));
    if (!res)
        return false;
    const XMLParamMap& attributes = element.mAttributes;
    const std::string* value;

    res->mImagePath.clear();
    if ((value = FindAttribute(attributes, "image")))
        res->mImagePath = *value;
    res->mTags.clear();
    if ((value = FindAttribute(attributes, "tags")))
        res->mTags = *value;
    res->mScale = 1.0;
    // atof reads a leading decimal number; text with none gives 0.
    if ((value = FindAttribute(attributes, "scale")))
        res->mScale = std::atof(value->c_str());

    res->mSysFont = false;
    res->mSize = 0;
    res->mBold = res->mItalic = res->mShadow = res->mUnderline = false;
    // A "!sys:" path names a system font. "!sys:Arial" keeps "Arial", and a positive "size" is
    // required.
    if (res->mPath.compare(0, 5, "!sys:") == 0) {
        res->mSysFont = true;
        res->mPath = res->mPath.substr(5);
        value = FindAttribute(attributes, "size");
        res->mSize = value ? ToInt(value->c_str()) : 0;
        if (res->mSize <= 0)
            return Fail("SysFont needs point size");
        res->mBold = HasAttribute(attributes, "bold");
        res->mItalic = HasAttribute(attributes, "italic");
        res->mShadow = HasAttribute(attributes, "shadow");
        res->mUnderline = HasAttribute(attributes, "underline");
    }
    return true;
}

// ---- Counting ----

bool ResourceManager::IsGroupLoaded(const std::string& group)
{
    // Groups are taken out of this set by DeleteResources.
    return mLoadedGroups.find(group) != mLoadedGroups.end();
}

int ResourceManager::CountResources(ResMap& map, const std::string& group)
{
    int count = 0;
    for (ResMap::value_type& entry : map) {
        BaseRes* res = entry.second;
        // An empty group counts every record, program ones included. A named group skips records
        // from "!program".
        if (group.empty() || (res->mResGroup == group && !res->mFromProgram))
            ++count;
    }
    return count;
}

int ResourceManager::GetNumImages(const std::string& group)
{
    return CountResources(mImageMap, group);
}

int ResourceManager::GetNumSounds(const std::string& group)
{
    return CountResources(mSoundMap, group);
}

int ResourceManager::GetNumFonts(const std::string& group)
{
    return CountResources(mFontMap, group);
}

int ResourceManager::GetNumResources(const std::string& group)
{
    return GetNumImages(group) + GetNumSounds(group) + GetNumFonts(group);
}

// ---- Access ----

ResourceManager::BaseRes* ResourceManager::Find(ResMap& map, const std::string& id)
{
    ResMap::iterator it = map.find(id);
    // An unknown id gives null, which the access methods turn into an empty reference, -1 or null.
    return it == map.end() ? nullptr : it->second;
}

SharedImageRef ResourceManager::GetImage(const std::string& id)
{
    ImageRes* res = static_cast<ImageRes*>(Find(mImageMap, id));
    // Also empty for a known record that is not loaded.
    return res ? res->mImage : SharedImageRef();
}

int ResourceManager::GetSound(const std::string& id)
{
    SoundRes* res = static_cast<SoundRes*>(Find(mSoundMap, id));
    return res ? res->mSoundId : -1;
}

Font* ResourceManager::GetFont(const std::string& id)
{
    FontRes* res = static_cast<FontRes*>(Find(mFontMap, id));
    return res ? res->mFont : nullptr;
}

SharedImageRef ResourceManager::GetImageThrow(const std::string& id)
{
    ImageRes* res = static_cast<ImageRes*>(Find(mImageMap, id));
    if (res) {
        // Loaded means the reference yields a non-null MemoryImage.
        if (static_cast<MemoryImage*>(res->mImage) != nullptr)
            return res->mImage;
        // Program-supplied records may stay missing when allowed, giving an empty result instead
        // of throwing.
        if (res->mFromProgram && mAllowMissingProgramResources)
            return SharedImageRef();
    }
    Fail(StrFormat("Image resource not found: %s", id.c_str()));
    throw ResourceManagerException(GetErrorText(), id);
}

int ResourceManager::GetSoundThrow(const std::string& id)
{
    SoundRes* res = static_cast<SoundRes*>(Find(mSoundMap, id));
    if (res) {
        // -1 means not loaded.
        if (res->mSoundId != -1)
            return res->mSoundId;
        if (res->mFromProgram && mAllowMissingProgramResources)
            return res->mSoundId;
    }
    Fail(StrFormat("Sound resource not found: %s", id.c_str()));
    throw ResourceManagerException(GetErrorText(), id);
}

Font* ResourceManager::GetFontThrow(const std::string& id)
{
    FontRes* res = static_cast<FontRes*>(Find(mFontMap, id));
    if (res) {
        if (res->mFont)
            return res->mFont;
        if (res->mFromProgram && mAllowMissingProgramResources)
            return nullptr;
    }
    Fail(StrFormat("Font resource not found: %s", id.c_str()));
    throw ResourceManagerException(GetErrorText(), id);
}

const XMLParamMap& ResourceManager::GetImageAttributes(const std::string& id)
{
    // The static empty map keeps the returned reference valid for unknown ids.
    static const XMLParamMap emptyAttributes;
    BaseRes* res = Find(mImageMap, id);
    return res ? res->mXMLAttributes : emptyAttributes;
}

// ---- Replacing and freeing ----

bool ResourceManager::ReplaceImage(const std::string& id, Image* image)
{
    ImageRes* res = static_cast<ImageRes*>(Find(mImageMap, id));
    if (!res)
        return false;
    // The old object is freed first, so a refused image leaves the record empty. A null image is
    // accepted and also leaves it empty.
    res->DeleteResource();
    MemoryImage* memoryImage = dynamic_cast<MemoryImage*>(image);
    if (image && !memoryImage) {
        // Only software images can be held; the image was handed over.
        delete image;
        return false;
    }
    res->mImage = memoryImage;
    res->mImage.mOwnsUnshared = true;
    return true;
}

bool ResourceManager::ReplaceSound(const std::string& id, int soundId)
{
    SoundRes* res = static_cast<SoundRes*>(Find(mSoundMap, id));
    if (!res)
        return false;
    res->DeleteResource();
    // The id is taken as given; the next DeleteResource releases it if it is non-negative.
    res->mSoundId = soundId;
    return true;
}

bool ResourceManager::ReplaceFont(const std::string& id, Font* font)
{
    FontRes* res = static_cast<FontRes*>(Find(mFontMap, id));
    if (!res)
        return false;
    res->DeleteResource();
    // The record owns the font from now on: it is freed on the next replace, delete or
    // destruction.
    res->mFont = font;
    return true;
}

void ResourceManager::DeleteResources(ResMap& map, const std::string& group)
{
    // An empty group frees every record. The records themselves stay in the maps.
    for (ResMap::value_type& entry : map)
        if (group.empty() || entry.second->mResGroup == group)
            entry.second->DeleteResource();
}

void ResourceManager::DeleteResources(const std::string& group)
{
    DeleteResources(mImageMap, group);
    DeleteResources(mSoundMap, group);
    DeleteResources(mFontMap, group);
    // The group no longer counts as loaded.
    mLoadedGroups.erase(group);
}

void ResourceManager::DeleteExtraImageBuffers(const std::string& group)
{
    for (ResMap::value_type& entry : mImageMap) {
        ImageRes* res = static_cast<ImageRes*>(entry.second);
        // An empty group covers every image.
        if (!group.empty() && res->mResGroup != group)
            continue;
        MemoryImage* image = res->mImage;
        // Records that are not loaded are skipped.
        if (image)
            image->DeleteExtraBuffers();
    }
}

} // namespace Plix
