// The resource manager: reads the resource manifest ("properties/resources.xml")
// into named records of images, sounds and fonts sorted into named groups,
// loads a group on request (all at once, or one resource per call so that a
// loading screen can show progress) and hands out the loaded objects by
// resource id.
//
// Errors never throw from the parse or the loads: the first one is kept as
// text (with the manifest's line and file while it is being read) and the
// operation answers false. Only the Get...Throw getters throw.
//
// The operations are spread over two source files:
//   ResourceManager.cpp      records, manifest parsing, access, freeing, errors
//   ResourceManagerLoad.cpp  loading of groups and of single records
#pragma once

#include <exception>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/ResourceAppServices.h"
#include "framework/app/SharedImage.h"
#include "framework/foundation/XMLElement.h"
#include "framework/graphics/AnimInfo.h"

namespace Plix {

class ImageReadAhead;

class Font;
class Image;
class NativeImage;
class PlixAppBase;
class XMLParser;

enum ResType { ResType_Image = 0, ResType_Sound = 1, ResType_Font = 2 };

// Thrown by the Get...Throw getters; carries the manager's error text at the
// time of the throw, and the id the getter was asked for.
class ResourceManagerException : public std::exception {
public:
    std::string mWhat;       // the manager's error text
    std::string mResourceId; // the resource asked for

public:
    explicit ResourceManagerException(const std::string& what, const std::string& resourceId = std::string())
        : mWhat(what), mResourceId(resourceId)
    {}
    const char* what() const noexcept override { return mWhat.c_str(); }
};

// Clears the vector, then appends atoi of the text at the start and after
// every ",": "5,10,,20" gives 5, 10, 0, 20.
void ReadIntVector(const std::string& text, std::vector<int>& values);

class ResourceManager {
public:
    class BaseRes {
    public:
        ResType mType;
        std::string mId;            // the full id, prefix included
        std::string mResGroup;      // the group whose element held it
        std::string mPath;          // resolved path, or the literal "!" path
        XMLParamMap mXMLAttributes; // every attribute of the manifest element
        bool mFromProgram;          // "!program": the program supplies the object
        bool mEmpty;                // "!empty"

    public:
        explicit BaseRes(ResType type) : mType(type), mFromProgram(false), mEmpty(false) {}
        virtual ~BaseRes() {}
        BaseRes(const BaseRes&) = delete;
        BaseRes& operator=(const BaseRes&) = delete;
        // Frees the loaded object; the record stays defined.
        virtual void DeleteResource() {}
    };

    class ImageRes : public BaseRes {
    public:
        SharedImageRef mImage;       // empty until loaded
        std::string mAlphaImage;     // resolved path of a separate alpha image, or empty
        std::string mAlphaGridImage; // resolved path of a one-cel alpha image, or empty
        std::string mVariant;        // passed to the shared-image lookup
        bool mAutoFindAlpha;         // "noalpha" absent; nothing reads it
        bool mPalletize;             // "nopal" absent
        bool mA4R4G4B4;
        bool mA8R8G8B8;
        bool mDDSurface;
        bool mPurgeBits;
        bool mMinimizeSubdivisions;
        int mRows;
        int mCols;
        int mMinAlpha16;
        uint32_t mAlphaColor;
        AnimInfo mAnimInfo;

    public:
        ImageRes();
        void DeleteResource() override;
    };

    class SoundRes : public BaseRes {
    public:
        int mSoundId;   // -1 not loaded, -2 loaded as empty, else the sound manager's id
        double mVolume; // below 0: the base volume is left alone
        int mPanning;
        ResourceAppServices* mServices; // reaches the sound manager that holds the sound

    public:
        explicit SoundRes(ResourceAppServices* services)
            : BaseRes(ResType_Sound), mSoundId(-1), mVolume(-1.0), mPanning(0), mServices(services)
        {}
        void DeleteResource() override;
    };

    class FontRes : public BaseRes {
    public:
        Font* mFont;            // owned, null until loaded
        Image* mImage;          // owned: the image of a font built from "image"
        std::string mImagePath; // "image", as written
        std::string mTags;
        double mScale;
        bool mSysFont; // the path began with "!sys:"
        bool mBold;
        bool mItalic;
        bool mUnderline;
        bool mShadow;
        int mSize; // point size of a system font

    public:
        FontRes()
            : BaseRes(ResType_Font), mFont(nullptr), mImage(nullptr), mScale(1.0), mSysFont(false), mBold(false),
              mItalic(false), mUnderline(false), mShadow(false), mSize(0)
        {}
        ~FontRes() override;
        void DeleteResource() override;
    };

    // Ids compare as plain bytes: lookups are case-sensitive.
    typedef std::map<std::string, BaseRes*> ResMap;
    typedef std::list<BaseRes*> ResList;
    typedef std::map<std::string, ResList> ResGroupMap;

    std::set<std::string> mLoadedGroups; // groups completely loaded by LoadResources
    ResMap mImageMap;                    // the three maps own the records
    ResMap mSoundMap;
    ResMap mFontMap;
    XMLParser* mXMLParser; // the reader of the parse in progress (owned), else null
    std::string mError;    // the first error since it was last cleared
    bool mHasFailed;
    PlixAppBase* mApp;            // the owning application
    std::string mCurResGroup;     // the group being parsed or loaded
    std::string mDefaultPath;     // from SetDefaults "path", ending in "/"
    std::string mDefaultIdPrefix; // from SetDefaults "idprefix"
    bool mAllowMissingProgramResources;
    bool mAllowAlreadyDefinedResources; // set only during ReparseResourcesFile
    bool mHadAlreadyDefinedError;
    ResGroupMap mResGroupMap;          // group name to its records in manifest order (not owned)
    ResList* mCurResGroupList;         // the group being loaded (or parsed)
    ResList::iterator mCurResGroupItr; // the load cursor in that list
    ResourceAppServices* mServices;    // the application's services (not owned)

public:
    // Uses the application's own services.
    explicit ResourceManager(PlixAppBase* app);
    // Uses the given services (kept, not owned).
    ResourceManager(PlixAppBase* app, ResourceAppServices* services);
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // ---- Operations that a subclass may replace, in slot order ----
    virtual bool ParseCommonResource(XMLElement& element, BaseRes* res, ResMap& map);
    virtual bool ParseSoundResource(XMLElement& element);
    virtual bool ParseImageResource(XMLElement& element);
    virtual bool ParseFontResource(XMLElement& element);
    virtual bool ParseSetDefaults(XMLElement& element);
    virtual bool ParseResources();
    virtual void DeleteResources(ResMap& map, const std::string& group);
    virtual bool DoLoadImage(ImageRes* res);
    virtual bool DoLoadFont(FontRes* res);
    virtual bool DoLoadSound(SoundRes* res);
    virtual ~ResourceManager();
    virtual bool LoadNextResource();
    virtual void ResourceLoadedHook(BaseRes* /*res*/) {}
    virtual void StartLoadResources(const std::string& group);
    virtual bool LoadResources(const std::string& group);
    virtual SharedImageRef GetImageThrow(const std::string& id);
    virtual int GetSoundThrow(const std::string& id);
    virtual Font* GetFontThrow(const std::string& id);
    virtual void DeleteResources(const std::string& group);

    // ---- Parsing ----
    bool ParseResourcesFile(const std::string& file);
    // ParseResourcesFile that lets known ids take their new path and attributes.
    bool ReparseResourcesFile(const std::string& file);
    bool DoParseResources();

    // ---- Loading ----
    bool IsGroupLoaded(const std::string& group);
    int GetNumImages(const std::string& group);
    int GetNumSounds(const std::string& group);
    int GetNumFonts(const std::string& group);
    int GetNumResources(const std::string& group);
    bool LoadAlphaImage(ImageRes* res, NativeImage* image);
    bool LoadAlphaGridImage(ImageRes* res, NativeImage* image);

    // ---- Access by full id; none of the Get operations loads anything ----
    SharedImageRef GetImage(const std::string& id);
    int GetSound(const std::string& id);
    Font* GetFont(const std::string& id);
    SharedImageRef LoadImage(const std::string& id);
    int LoadSound(const std::string& id);
    Font* LoadFont(const std::string& id);
    const XMLParamMap& GetImageAttributes(const std::string& id);
    void SetAllowMissingProgramImages(bool allow) { mAllowMissingProgramResources = allow; }
    // The image and sound files of a group being loaded are read by this
    // many threads ahead of the load, which takes them in its own order (0,
    // the default: each file is read when its turn comes). What is loaded,
    // and in what order, is the same either way.
    void SetReadAheadThreads(int threads) { mReadAheadThreads = threads; }
    // The read-ahead threads worth starting when the load has `cores` cores
    // to run on: the cores but one (left to the thread that draws), at most
    // three, and none on a single core (a reader there would only take
    // turns with the load it reads for).
    static int ReadAheadThreadsForCores(int cores);
    // The cores the calling thread may run on (its processor affinity, which
    // a thread takes from the one that started it), at least 1. A process
    // confined to fewer cores than the machine has counts only its own.
    static int UsableCores();

    // ---- Replacing and freeing ----
    // The record takes the image as an unshared image that it owns.
    bool ReplaceImage(const std::string& id, Image* image);
    bool DeleteImage(const std::string& id) { return ReplaceImage(id, nullptr); }
    bool ReplaceSound(const std::string& id, int soundId);
    bool DeleteSound(const std::string& id) { return ReplaceSound(id, -1); }
    // The record takes ownership of the font.
    bool ReplaceFont(const std::string& id, Font* font);
    bool DeleteFont(const std::string& id) { return ReplaceFont(id, nullptr); }
    void DeleteExtraImageBuffers(const std::string& group);

    // ---- Errors ----
    // Keeps the first error only; always false.
    bool Fail(const std::string& text);
    bool HadError() { return mHasFailed; }
    std::string GetErrorText() { return mError; }
    void DumpCurResGroup(std::string& out);

private:
    ResourceAppServices* mOwnedServices;
    int mReadAheadThreads = 0;
    std::unique_ptr<ImageReadAhead> mReadAhead; // the image files of the group being loaded
    // Queues the image files of the group being loaded for the read-ahead.
    void StartReadAhead();
    // The record of the id in the map, or null.
    static BaseRes* Find(ResMap& map, const std::string& id);
    int CountResources(ResMap& map, const std::string& group);
    // The common part of the three element parsers: a new record, or the
    // known record of the id during a reparse; null after a failure.
    BaseRes* ParseRecord(XMLElement& element, BaseRes* newRes, ResMap& map);
    void SetCurResGroupList(const std::string& group);
};

} // namespace Plix
