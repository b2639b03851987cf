// One player: an id, a name and a details file of its own
// ("<profile folder>user<id>.dat") whose body the game's profile class
// writes. Profiles are shared through SmartPtr and listed by ProfileMgr.
#pragma once

#include "framework/foundation/RefCount.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Plix {

class DataSync;
class PlixAppBase;

class Profile : public RefCount {
public:
    std::string mName; // as shown; matched without regard to case
    int32_t mId;       // 0 until the manager numbers it
    bool mDirty;       // the details changed since the last save
    // The details file could not be read nor moved aside: it is not
    // written over until it reads again.
    bool mLeaveFile;

    // Folder of every profile file, ending in a separator; empty until
    // InitProfileDir runs.
    static std::string mProfileDir;
    // Longest name the name dialog accepts.
    static int mMaxChars;
    // Reads and writes the files; when null, files are read and written
    // straight from the disk (through the same temp-file-and-rename writer).
    static PlixAppBase* mApp;
    // Called after a profile file could not be written (the profile
    // manager tells the player); empty: nobody is told but standard error.
    static std::function<void()> mOnWriteFailure;

public:
    Profile();
    ~Profile() override;
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    virtual void Reset() {}
    virtual void SyncSummary(DataSync& sync);
    virtual void SyncDetails(DataSync& /*sync*/) {}
    virtual int GetCurVersion() { return 1; }
    // The oldest version of the details file still read.
    virtual int GetMinVersion() { return 1; }
    virtual void DeleteFilesHook() {}

    static Profile* Factory() { return new Profile(); }

    // With `absolute` the folder is `path`; otherwise `path` below the
    // application data folder. The folder is made unless a demo plays back.
    static void InitProfileDir(const std::string& path, bool absolute);

    std::string GetDetailsFileName() const;
    // The id of a details file's name ("user<id>.dat", no folder); false for
    // any other name.
    static bool ParseDetailsFileName(const std::string& name, int32_t* id);
    // What reading a details file found.
    enum class Details { LOADED, MISSING, DAMAGED, NEWER, OLDER };
    // The suffix a details file that was not read is kept under.
    static const char* KeptSuffix(Details found);

    // Reads a details file's bytes (the version, then the body) into the
    // profile. Empty, short or damaged bytes, or a version the profile does
    // not read, leave it reset: MISSING for no bytes; NEWER for a version
    // above the profile's; OLDER for one from 1 up to below the oldest
    // read; DAMAGED for a version below 1 (no profile writes one) or bytes
    // that do not read.
    Details ReadDetails(const uint8_t* data, size_t size);
    // Reads the details file. A missing or empty one leaves the profile
    // reset; so does one that is not read (damaged, newer or older), which
    // is also moved aside ("<file>.damaged", "<file>.newer" or
    // "<file>.old", see KeepFileAside) so that the next save does not
    // replace it, its new name going to *keptAs (empty when it could not be
    // moved, or while a demo plays back).
    Details LoadDetails(std::string* keptAs = nullptr);
    // Returns whether the file was written whole.
    bool SaveDetails();
    bool SaveIfDirty();
    void DeleteFiles();
};

// File services of the profile files: through the application when one is
// given (demos record and replay them), else straight from the disk. Writes
// always go to a temporary file renamed over the old one.
bool ProfileReadFile(PlixAppBase* app, const std::string& path, std::vector<uint8_t>* bytes);
// Reads the file and hands a reader over its bytes to `sync`; false when the
// file cannot be read or `sync` throws on damaged data. `held`, when given,
// says whether the file was read and held any bytes.
bool ProfileReadSync(PlixAppBase* app, const std::string& path, const std::function<void(DataSync&)>& sync,
                     bool* held = nullptr);
bool ProfileWriteFile(PlixAppBase* app, const std::string& path, const std::vector<uint8_t>& bytes);
bool ProfileEraseFile(PlixAppBase* app, const std::string& path);
// Makes the profile folder unless a demo plays back.
void ProfileMakeDir(PlixAppBase* app);

} // namespace Plix
