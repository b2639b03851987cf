/*
 * Reads, writes and sets aside each player's details file, going through the application when
 * Profile::mApp is set and straight to the disk otherwise. A details file holds a long version,
 * then the body from SyncDetails. LoadDetails classifies it through ReadDetails and moves an
 * unread file aside; if the move fails it sets mLeaveFile. SaveDetails then refuses to write and
 * keeps mDirty set until a write succeeds. ProfileMgr's constructor sets mApp and mOnWriteFailure,
 * and it shares the free functions.
 */
#include "game/players/Profile.h"

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Buffer.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/DataSync.h"
#include "framework/foundation/KeptFiles.h"
#include "framework/foundation/Trace.h"
#include "framework/foundation/UvoException.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <fstream>
#include <iterator>

namespace Plix {

std::string Profile::mProfileDir;
int Profile::mMaxChars = 12;
PlixAppBase* Profile::mApp = nullptr;
std::function<void()> Profile::mOnWriteFailure;

namespace {

// No profile file is anywhere near this; a larger one is not read at all.
const std::streamoff kMaxProfileFileBytes = 16 << 20;

} // namespace

// The application path returns whatever buffer the application gives, with no bytes when its data
// pointer is null. The disk path finds the size by seeking to the end and reads the file whole. An
// empty file reads as true with no bytes.
bool ProfileReadFile(PlixAppBase* app, const std::string& path, std::vector<uint8_t>* bytes)
{
    bytes->clear();
    if (app != nullptr) {
        Buffer buffer;
        if (!app->ReadBufferFromFile(path, &buffer))
            return false;
        const uint8_t* data = buffer.GetDataPtr();
        if (data != nullptr)
            bytes->assign(data, data + buffer.GetDataLen());
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    // 16 << 20 is 16,777,216 bytes. Only this disk path checks the limit. A negative tellg result
    // (seek failure) is refused as well.
    if (size < 0 || size > kMaxProfileFileBytes)
        return false;
    in.seekg(0, std::ios::beg);
    bytes->resize((size_t)size);
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes->data()), size))
        return false;
    return true;
}

// The callback gets a reader at the start of the file's bytes. Only UvoException is caught, so any
// other exception from `sync` reaches the caller.
bool ProfileReadSync(PlixAppBase* app, const std::string& path, const std::function<void(DataSync&)>& sync,
                     bool* held)
{
    std::vector<uint8_t> bytes;
    const bool there = ProfileReadFile(app, path, &bytes);
    if (held != nullptr)
        *held = there && !bytes.empty();
    if (!there)
        return false;
    try {
        DataSync reader;
        reader.OpenReader(reinterpret_cast<const char*>(bytes.data()), (int)bytes.size());
        sync(reader);
    } catch (const UvoException&) {
        return false;
    }
    return true;
}

// Only WriteFileReplacing replaces the default error text, so an application write failure always
// reports that text. Every failure also calls mOnWriteFailure, which ProfileMgr points at its own
// WriteFailed.
bool ProfileWriteFile(PlixAppBase* app, const std::string& path, const std::vector<uint8_t>& bytes)
{
    bool ok = false;
    std::string error = "the file could not be replaced";
    if (app != nullptr)
        ok = app->WriteBytesToFile(path, bytes.data(), (uint32_t)bytes.size());
    else
        ok = WriteFileReplacing(path, bytes.data(), bytes.size(), &error);
    if (!ok) {
        ReportWriteFailure(path, error);
        if (Profile::mOnWriteFailure)
            Profile::mOnWriteFailure();
    }
    return ok;
}

bool ProfileEraseFile(PlixAppBase* app, const std::string& path)
{
    if (app != nullptr)
        return app->EraseFile(path);
    return std::remove(path.c_str()) == 0;
}

// Skipped during demo playback so a replay makes nothing on disk. An empty mProfileDir also makes
// nothing.
void ProfileMakeDir(PlixAppBase* app)
{
    if (app != nullptr && app->mPlayingDemo)
        return;
    if (!Profile::mProfileDir.empty())
        MkDir(Profile::mProfileDir);
}

Profile::Profile() : mId(0), mDirty(false), mLeaveFile(false) {}

Profile::~Profile() {}

void Profile::SyncSummary(DataSync& sync)
{
    sync.SyncLong(mId);
    sync.SyncString(mName);
}

void Profile::InitProfileDir(const std::string& path, bool absolute)
{
    if (absolute)
        mProfileDir = AddTrailingSlash(path);
    else
        mProfileDir = AddTrailingSlash(GetAppDataFolder() + path);
    if (mApp == nullptr || !mApp->mPlayingDemo) {
        MkDir(mProfileDir);
        AllowAllAccess(mProfileDir);
    }
}

std::string Profile::GetDetailsFileName() const
{
    return StrFormat("%suser%d.dat", mProfileDir.c_str(), mId);
}

// Example: "user42.dat" gives 42, and "user007.dat" gives 7. "user.dat" fails the length check and
// "userx.dat" fails the digit check. At most nine digits keeps stol at or below 999,999,999,
// inside int32.
bool Profile::ParseDetailsFileName(const std::string& name, int32_t* id)
{
    const std::string prefix = "user";
    const std::string suffix = ".dat";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *id = static_cast<int32_t>(std::stol(digits));
    return true;
}

const char* Profile::KeptSuffix(Details found)
{
    if (found == Details::NEWER)
        return KeptFileSuffix(KeptBecause::NEWER);
    if (found == Details::OLDER)
        return KeptFileSuffix(KeptBecause::OLDER);
    return KeptFileSuffix(KeptBecause::DAMAGED);
}

// Example with GetCurVersion 3 and GetMinVersion 2: version 5 is NEWER, 0 is DAMAGED, 1 is OLDER,
// and 2 or 3 reads the body. sync.mVersion is set so SyncDetails can see the file's version. Any
// UvoException resets the profile, so a half-read body never stays.
Profile::Details Profile::ReadDetails(const uint8_t* data, size_t size)
{
    if (size == 0) {
        Reset();
        return Details::MISSING;
    }
    try {
        DataSync sync;
        sync.OpenReader(reinterpret_cast<const char*>(data), (int)size);
        int version = 0;
        sync.SyncLong(version);
        if (version > GetCurVersion()) {
            Reset();
            return Details::NEWER;
        }
        if (version < 1) {
            Reset();
            return Details::DAMAGED;
        }
        if (version < GetMinVersion()) {
            Reset();
            return Details::OLDER;
        }
        sync.mVersion = version;
        SyncDetails(sync);
    } catch (const UvoException&) {
        Reset();
        return Details::DAMAGED;
    }
    return Details::LOADED;
}

// mLeaveFile is cleared on every load and set only when an unread file could not be moved. LOADED,
// MISSING and every result during playback return before any move is tried.
Profile::Details Profile::LoadDetails(std::string* keptAs)
{
    if (keptAs != nullptr)
        keptAs->clear();
    const std::string path = GetDetailsFileName();
    const bool playingBack = mApp != nullptr && mApp->mPlayingDemo;
    std::vector<uint8_t> bytes;
    Details found = Details::MISSING;
    if (ProfileReadFile(mApp, path, &bytes)) {
        found = ReadDetails(bytes.data(), bytes.size());
    } else {
        Reset();
        // A file that is there but cannot be read at all (no permission, far
        // too large) is as lost to the player as a damaged one. A demo being
        // played reads its recorded files: the disk is not looked at.
        std::error_code error;
        // file_size with an error_code does not throw. A file that does not exist sets the error,
        // so it stays MISSING, and so does an empty file.
        if (!playingBack && std::filesystem::file_size(path, error) > 0 && !error)
            found = Details::DAMAGED;
    }
    mLeaveFile = false;
    if (found == Details::LOADED || found == Details::MISSING || playingBack)
        return found;
    std::string kept;
    if (!KeepFileAside(path, KeptSuffix(found), &kept)) {
        kept.clear();
        mLeaveFile = true;
    }
    if (keptAs != nullptr)
        *keptAs = kept;
    return found;
}

// While mLeaveFile holds, nothing is written and mDirty stays set, so every later save reports the
// same refusal.
bool Profile::SaveDetails()
{
    DataSync sync;
    sync.OpenWriter(1024);
    int version = GetCurVersion();
    sync.SyncLong(version);
    sync.mVersion = version;
    SyncDetails(sync);
    const uint8_t* data = sync.mWriter->mData.get();
    std::vector<uint8_t> bytes(data, data + sync.mWriter->mDataLen);
    if (mLeaveFile) {
        ReportWriteFailure(GetDetailsFileName(), "the file could not be read nor moved aside; it is left as it is");
        return false;
    }
    // Still dirty until a write succeeds, so that a later save tries again.
    if (!ProfileWriteFile(mApp, GetDetailsFileName(), bytes))
        return false;
    mDirty = false;
    return true;
}

bool Profile::SaveIfDirty()
{
    if (!mDirty)
        return true;
    return SaveDetails();
}

// Only the details file is erased here. A subclass removes any further files of its own in
// DeleteFilesHook.
void Profile::DeleteFiles()
{
    ProfileEraseFile(mApp, GetDetailsFileName());
    DeleteFilesHook();
}

} // namespace Plix
