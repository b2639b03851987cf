/*
 * Keeps the list of players in users.dat, picks the current player, and runs the chooser, name,
 * delete, error and notice dialogs. Load calls DoLoad, which reads the list through SyncState. A
 * list that fails to read or is newer is cleared and moved aside by SetAsideList, and
 * LoadDetailsOf reports a player's unread details. Notices queue in mNotices and show together in
 * one dialog. Button presses return through DialogButtonDepress to the Finish methods, and Save
 * writes the current player's details, then the list when mDirty is set.
 */
#include "game/players/ProfileMgr.h"

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/DataSync.h"
#include "framework/foundation/KeptFiles.h"
#include "framework/foundation/Localizer.h"
#include "framework/foundation/Trace.h"
#include "framework/foundation/UvoException.h"
#include "game/players/ProfileNameDialog.h"
#include "game/players/ProfileUserDialog.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/WidgetManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Plix {

namespace {

// Version 2 adds the manager version and hook data after the summaries. A version 1 list is still
// read without them.
const int32_t kUsersFileVersion = 2;

} // namespace

// Used by position: 0 to 2 for the delete dialog, 4 and 5 for the empty-name error, 6 and 7 for
// the name conflict. InitStrings overwrites them in this order from a localizer range.
std::string ProfileMgr::mStrings[ProfileMgr::NUM_STRINGS] = {
    "Delete Player?",
    "Are you sure that you want to delete %s1?",
    "Delete",
    "Rename",
    "Enter Name",
    "Enter your name to create a new player profile for storing saved games.",
    "Name Conflict",
    "The name you entered is already being used.",
    "Please enter your name.",
    "Rename Player",
    "New Player",
    "Select Player",
    "Create New Player",
};

// Indexed by the NOTICE_ constants. Localizer::StringSub fills %s1 and %s2 with the player's name
// or the kept file's name, as each text needs.
std::string ProfileMgr::mNoticeStrings[ProfileMgr::NUM_NOTICE_STRINGS] = {
    "Saved Games",
    "The list of players could not be read, so a new list was started. The old list is kept in the file %s1.",
    "The list of players was saved by a newer version of the game, so this version starts a new list. The newer "
    "list is kept in the file %s1.",
    "The progress of %s1 could not be read, so %s1 starts afresh. The old progress is kept in the file %s2.",
    "The progress of %s1 was saved by a newer version of the game, so %s1 starts afresh here. The newer progress "
    "is kept in the file %s2.",
    "Your progress could not be saved. Please check that the disk has free space and that the game may write to "
    "its folder; the game tries again at its next save.",
    "The hall of fame could not be read, so its tables start anew. The old tables are kept in the file %s1.",
    "The hall of fame was saved by a newer version of the game, so this version starts new tables. The newer "
    "tables are kept in the file %s1.",
    "The progress of %s1 was saved by an older version of the game that this version no longer reads, so %s1 "
    "starts afresh. The old progress is kept in the file %s2.",
};

// Taking over the Profile statics makes details files use the same application and sends their
// write failures to this manager's notices. Clear leaves the list dirty, so the first Save writes
// users.dat even when nothing was loaded.
ProfileMgr::ProfileMgr(PlixAppBase* app, FactoryFunc factory)
    : mApp(app), mFocusWidget(nullptr), mNextId(0), mDirty(true), mFactory(factory ? factory : &Profile::Factory)
{
    // The profiles' own files go through the same application.
    if (app != nullptr) {
        Profile::mApp = app;
        Profile::mOnWriteFailure = [this]() { WriteFailed(); };
    }
    Clear();
}

// The statics are reset only while Profile::mApp still equals this manager's application. The
// callback captures this manager, so it must not be left behind after the manager is gone.
ProfileMgr::~ProfileMgr()
{
    if (mApp != nullptr && Profile::mApp == mApp) {
        Profile::mApp = nullptr;
        Profile::mOnWriteFailure = nullptr;
    }
}

// Copies at most NUM_STRINGS entries, from localizer id `first` upward. Example: first 100 and
// last 104 replace entries 0 to 4 and leave the rest built in. Here an empty localized text does
// replace its entry.
void ProfileMgr::InitStrings(const Localizer& localizer, int first, int last)
{
    int count = std::min(last - first + 1, (int)NUM_STRINGS);
    for (int i = 0; i < count; ++i)
        mStrings[i] = localizer.GetString((unsigned int)(first + i));
}

void ProfileMgr::InitNoticeStrings(const Localizer& localizer, int first)
{
    // A table without these entries leaves the built-in texts: a notice is
    // never empty.
    for (int i = 0; i < NUM_NOTICE_STRINGS; ++i) {
        const std::string& text = localizer.GetString((unsigned int)(first + i));
        if (!text.empty())
            mNoticeStrings[i] = text;
    }
}

// Example: "  Ann   Lee \t" becomes "Ann Lee". Runs of spaces collapse to one, leading spaces go,
// and trailing spaces, tabs and line breaks are cut. Tabs inside the name stay.
std::string ProfileMgr::CleanName(const std::string& name)
{
    std::string out;
    out.reserve(name.size());
    // A space that follows a space (or starts the name) is dropped.
    char previous = ' ';
    for (char c : name) {
        if (c == ' ' && previous == ' ')
            continue;
        out += c;
        previous = c;
    }
    while (!out.empty() && std::string(" \t\r\n").find(out.back()) != std::string::npos)
        out.pop_back();
    return out;
}

// Drops the list and both held profiles and restarts ids at 0. Marking the list dirty makes the
// next Save write the empty list unless mListLeftAlone holds.
void ProfileMgr::Clear()
{
    mCurProfile = nullptr;
    mDialogProfile = nullptr;
    mNextId = 0;
    mProfileList.clear();
    mDirty = true;
}

std::string ProfileMgr::GetUsersFileName() const
{
    return Profile::mProfileDir + "users.dat";
}

// Returns false only when the list did not load and no default name is given. Otherwise the
// current player is the one named by the registry's "UserProfile" entry, else the last listed
// profile, else a new profile under the default name. The first two also load that player's
// details.
bool ProfileMgr::Load(const std::string& defaultName)
{
    if (!DoLoad() && defaultName.empty())
        return false;
    std::string name;
    if (mApp != nullptr && mApp->RegistryReadString("UserProfile", &name) && !name.empty())
        mCurProfile = GetProfile(name, true);
    if (mCurProfile.get() == nullptr)
        mCurProfile = GetAnyProfile();
    if (mCurProfile.get() == nullptr && !defaultName.empty())
        mCurProfile = CreateProfile(defaultName);
    return true;
}

bool ProfileMgr::DoLoad()
{
    const std::string path = GetUsersFileName();
    // Both flags are reset for each load. SyncState sets mReadNewerList, and SetAsideList sets
    // mListLeftAlone when the move fails.
    mReadNewerList = false;
    mListLeftAlone = false;
    // Read once: while a demo plays back, every read takes the next of the
    // recorded ones.
    std::vector<uint8_t> bytes;
    const bool read = ProfileReadFile(mApp, path, &bytes);
    bool whole = false;
    if (read) {
        try {
            DataSync reader;
            reader.OpenReader(reinterpret_cast<const char*>(bytes.data()), (int)bytes.size());
            SyncState(reader);
            whole = true;
        } catch (const UvoException&) {
        }
    }
    // A newer list counts as whole because SyncState stops right after its version. It still goes
    // aside so that this version never writes over it.
    if (whole) {
        if (!mReadNewerList) {
            mDirty = false;
            return true;
        }
        SetAsideList(path, true);
        return false;
    }
    Clear();
    // A demo being played reads its recorded files: the disk is not looked
    // at, and the player is told what the recording's player was told.
    const bool playingBack = mApp != nullptr && mApp->mPlayingDemo;
    bool damaged = false;
    if (playingBack) {
        damaged = read && !bytes.empty();
    } else {
        // A list that is there but cannot be read is kept for the players'
        // sake, not written over, and said so (an empty file holds no one).
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        damaged = !error && size > 0;
    }
    if (damaged) {
        SetAsideList(path, false);
        return false;
    }
    // The players' own files outlive their list: a new player never takes
    // the id, and so the file, of one of them.
    mNextId = std::max(mNextId, HighestDetailsFileId());
    return false;
}

// Clear comes first, so profiles read before the failure are dropped and the new list starts
// dirty. KeptFileShownName gives the name the notice shows, also during playback when nothing was
// moved.
void ProfileMgr::SetAsideList(const std::string& path, bool newer)
{
    Clear();
    // While a demo plays back nothing is moved: the name the recording's
    // file was kept under is shown (the first one free at the time, as a
    // rule).
    const bool playingBack = mApp != nullptr && mApp->mPlayingDemo;
    const char* suffix = KeptFileSuffix(newer ? KeptBecause::NEWER : KeptBecause::DAMAGED);
    std::string keptAs;
    if (!playingBack && !KeepFileAside(path, suffix, &keptAs)) {
        keptAs.clear();
        mListLeftAlone = true;
    }
    if (newer)
        ReportNewerFile("list of players", path, keptAs, "starting with a new list");
    else
        ReportDamagedFile("list of players", path, keptAs, "starting with a new list");
    const std::string shown = KeptFileShownName(path, suffix, keptAs, playingBack);
    Notice(Localizer::StringSub(mNoticeStrings[newer ? NOTICE_LIST_NEWER : NOTICE_LIST_DAMAGED], GetFileName(shown)));
    // The players' own files outlive their list (also a newer list's): a
    // new player never takes the id, and so the file, of one of them.
    mNextId = std::max(mNextId, HighestDetailsFileId());
}

// Scans the profile folder, or the working folder when mProfileDir is empty, for names
// ParseDetailsFileName accepts. A directory error ends the scan, keeping the highest id so far, or
// 0 for none. Example: user3.dat and user12.dat give 12, so the next new player gets 13.
int32_t ProfileMgr::HighestDetailsFileId() const
{
    int32_t highest = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(Profile::mProfileDir.empty() ? "." : Profile::mProfileDir, error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        int32_t id = 0;
        if (Profile::ParseDetailsFileName(name, &id))
            highest = std::max(highest, id);
    }
    return highest;
}

// Reading clears the list first, so a throw partway through leaves only the profiles read so far,
// and DoLoad then clears those too. Layout: version, next id, count, each summary, then from
// version 2 the manager version and the hook's data.
void ProfileMgr::SyncState(DataSync& sync)
{
    if (sync.IsReading()) {
        Clear();
        mReadNewerList = false;
    }
    int32_t version = kUsersFileVersion;
    sync.SyncLong(version);
    if (sync.IsReading() && version > kUsersFileVersion) {
        // Not this version's to read, nor to write over.
        mReadNewerList = true;
        return;
    }
    sync.SyncLong(mNextId);
    int32_t count = (int32_t)mProfileList.size();
    sync.SyncLong(count);
    if (sync.IsReading()) {
        // Each profile takes at least six bytes (id and name length): a count
        // the rest of the file cannot hold is damage, found before any
        // profile is made.
        int32_t left = sync.mReader->mDataLen - sync.mReader->mPos;
        // Example: with 30 bytes left, at most 5 profiles are accepted. A count of 6 throws.
        if (count < 0 || count > left / 6)
            ThrowUvoException("ProfileMgr: invalid profile count %d", count);
        for (int32_t i = 0; i < count; ++i) {
            SmartPtr<Profile> profile(mFactory());
            profile->SyncSummary(sync);
            // Ids are never given out twice: the next id stays above every id read.
            mNextId = std::max(mNextId, profile->mId);
            mProfileList.push_back(profile);
        }
    } else {
        for (auto& profile : mProfileList)
            profile->SyncSummary(sync);
    }
    // When writing, version is always kUsersFileVersion, so the hook section is always written. A
    // version 1 file being read has none.
    if (version >= 2) {
        sync.SyncVersion(GetVersion());
        SyncStateHook(sync);
    }
}

// Returns true when there is no folder. Otherwise it returns false if either the current player's
// details or the list failed to write. The current name goes to the registry first, so the next
// Load picks the same player.
bool ProfileMgr::Save()
{
    if (Profile::mProfileDir.empty())
        return true; // no folder yet: nothing to write
    bool ok = true;
    if (mApp != nullptr && mCurProfile.get() != nullptr)
        mApp->RegistryWriteString("UserProfile", mCurProfile->mName);
    if (mCurProfile.get() != nullptr)
        ok = mCurProfile->SaveIfDirty();
    // A list that could be neither read nor moved aside is not replaced. It stays dirty and each
    // Save reports it again.
    if (mDirty && mListLeftAlone) {
        ReportWriteFailure(GetUsersFileName(), "the file could not be read nor moved aside; it is left as it is");
        ok = false;
    } else if (mDirty) {
        DataSync sync;
        sync.OpenWriter(1024);
        SyncState(sync);
        ProfileMakeDir(mApp);
        const uint8_t* data = sync.mWriter->mData.get();
        std::vector<uint8_t> bytes(data, data + sync.mWriter->mDataLen);
        // Still dirty until a write succeeds, so that a later save tries again.
        const bool written = ProfileWriteFile(mApp, GetUsersFileName(), bytes);
        if (written)
            mDirty = false;
        ok = written && ok;
    }
    return ok;
}

// Names match without regard to case, so "ann" finds "Ann". With `load` set, the match's details
// are read unless it has unsaved changes (see LoadDetailsOf).
Profile* ProfileMgr::GetProfile(const std::string& name, bool load)
{
    for (auto& profile : mProfileList) {
        if (stricmp(profile->mName.c_str(), name.c_str()) == 0) {
            if (load)
                LoadDetailsOf(profile.get());
            return profile.get();
        }
    }
    return nullptr;
}

// Takes the last profile in the list. After CreateProfile, that is the newest one.
Profile* ProfileMgr::GetAnyProfile()
{
    if (mProfileList.empty())
        return nullptr;
    Profile* profile = mProfileList.back().get();
    LoadDetailsOf(profile);
    return profile;
}

// A dirty profile is skipped so its unsaved progress is not replaced by the file. A file that was
// not read is reported, and a notice names the player and the file the details were kept under.
void ProfileMgr::LoadDetailsOf(Profile* profile)
{
    if (profile->mDirty)
        return;
    std::string keptAs;
    const Profile::Details found = profile->LoadDetails(&keptAs);
    if (found == Profile::Details::LOADED || found == Profile::Details::MISSING)
        return;
    const std::string path = profile->GetDetailsFileName();
    const std::string what = "progress of " + profile->mName;
    // While a demo plays back nothing was moved: the name the recording's
    // file was kept under is shown.
    const bool playingBack = mApp != nullptr && mApp->mPlayingDemo;
    const std::string file = GetFileName(KeptFileShownName(path, Profile::KeptSuffix(found), keptAs, playingBack));
    int notice = NOTICE_PLAYER_DAMAGED;
    if (found == Profile::Details::NEWER) {
        ReportNewerFile(what, path, keptAs, "starting afresh");
        notice = NOTICE_PLAYER_NEWER;
    } else if (found == Profile::Details::OLDER) {
        ReportOlderFile(what, path, keptAs, "starting afresh");
        notice = NOTICE_PLAYER_OLDER;
    } else {
        ReportDamagedFile(what, path, keptAs, "starting afresh");
    }
    Notice(Localizer::StringSub(mNoticeStrings[notice], profile->mName, file));
}

// ---- Telling the player about the players' files ---------------------------

void ProfileMgr::Notice(const std::string& text)
{
    // Before ShowNotices runs, notices only queue. After it, each new notice opens the notice
    // dialog with every text queued so far.
    mNotices.push_back(text);
    if (mShowNoticesAtOnce)
        OpenNoticeDialog();
}

// Picks the newer or damaged hall-of-fame text by `newer` and fills in the kept file's name.
void ProfileMgr::NoticeScoresKeptAside(const std::string& keptAs, bool newer)
{
    const std::string& text = mNoticeStrings[newer ? NOTICE_SCORES_NEWER : NOTICE_SCORES_DAMAGED];
    Notice(Localizer::StringSub(text, GetFileName(keptAs)));
}

void ProfileMgr::ShowNotices()
{
    mShowNoticesAtOnce = true;
    if (!mNotices.empty())
        OpenNoticeDialog();
}

// Queued notices are joined with blank lines into one text. mNotices is emptied only when the
// dialog's button is pressed, in DialogButtonDepress.
void ProfileMgr::OpenNoticeDialog()
{
    // Nothing shows while the program ends; standard error has said it all.
    if (mApp == nullptr || mApp->mShutdown || !mApp->mWidgetManager)
        return;
    RememberFocus();
    std::string text;
    for (const std::string& notice : mNotices)
        text += (text.empty() ? "" : "\n\n") + notice;
    Dialog* dialog = mApp->DoDialog(DIALOG_NOTICE, true, mNoticeStrings[NOTICE_TITLE], text, DIALOG_OK_STRING,
                                    Dialog::BUTTONS_FOOTER);
    dialog->mDialogListener = this;
    if (mApp->mWidgetManager)
        mApp->mWidgetManager->SetFocus(dialog);
}

// Once mToldSaveFailed is set, later write failures add no notice.
void ProfileMgr::WriteFailed()
{
    if (mToldSaveFailed || mApp == nullptr || mApp->mShutdown)
        return;
    mToldSaveFailed = true;
    Notice(mNoticeStrings[NOTICE_SAVE_FAILED]);
}

// Returns null when the name is taken, matched without regard to case. The new id is one above
// mNextId, which loading keeps at or above every listed id and, after a failed load, every details
// file found on disk. The list is saved at once, and that also saves the current player's details.
Profile* ProfileMgr::CreateProfile(const std::string& name)
{
    if (GetProfile(name, false) != nullptr)
        return nullptr;
    SmartPtr<Profile> profile(mFactory());
    profile->mName = name;
    profile->mId = ++mNextId;
    mProfileList.push_back(profile);
    mDirty = true;
    Save();
    return profile.get();
}

// The outgoing player's changes are saved before switching so that they are not lost.
void ProfileMgr::SetCurProfile(Profile* profile)
{
    SaveCurProfileIfDirty();
    mCurProfile = profile;
}

void ProfileMgr::SaveCurProfileIfDirty()
{
    if (mCurProfile.get() != nullptr)
        mCurProfile->SaveIfDirty();
}

// ---- Dialogs ----------------------------------------------------------------

ProfileNameDialog* ProfileMgr::CreateNameDialog(bool rename)
{
    return new ProfileNameDialog(rename);
}

ProfileUserDialog* ProfileMgr::CreateUserDialog()
{
    return new ProfileUserDialog(this);
}

void ProfileMgr::RememberFocus()
{
    if (mApp != nullptr && mApp->GetDialogCount() == 0 && mApp->mWidgetManager)
        mFocusWidget = mApp->mWidgetManager->mFocusWidget;
}

ProfileUserDialog* ProfileMgr::GetChooser()
{
    if (mApp == nullptr)
        return nullptr;
    return dynamic_cast<ProfileUserDialog*>(mApp->GetDialog(DIALOG_CHOOSER));
}

ProfileNameDialog* ProfileMgr::GetNameDialog(int id)
{
    if (mApp == nullptr)
        return nullptr;
    return dynamic_cast<ProfileNameDialog*>(mApp->GetDialog(id));
}

// Centred across the app. Placed at y 100 when the dialog is shorter than half the app's width,
// else at y 20. Example: app 800 wide and dialog 500 tall gives 20. The lines are then sorted and
// the current player selected, or nothing.
void ProfileMgr::DoProfileDialog()
{
    if (mApp == nullptr)
        return;
    RememberFocus();
    ProfileUserDialog* dialog = CreateUserDialog();
    dialog->mId = DIALOG_CHOOSER;
    int y = dialog->mHeight < mApp->mWidth / 2 ? 100 : 20;
    dialog->Resize((mApp->mWidth - dialog->mWidth) / 2, y, dialog->mWidth, dialog->mHeight);
    dialog->ScrollOn();
    dialog->mDialogListener = this;
    mApp->AddDialog(DIALOG_CHOOSER, dialog);
    for (auto& profile : mProfileList)
        dialog->mListWidget->AddLine(profile->mName, false);
    dialog->mListWidget->Sort(true);
    dialog->CheckShowScrollbar();
    if (mCurProfile.get() == nullptr || !dialog->SetSelect(mCurProfile->mName))
        dialog->mListWidget->SetSelect(-1);
    if (mApp->mWidgetManager)
        mApp->mWidgetManager->SetFocus(dialog->mListWidget);
}

// With an initial name, the whole text is selected from 0 to its end, so typing replaces it.
void ProfileMgr::DoCreateProfileDialog(bool rename, const char* initialName)
{
    if (mApp == nullptr)
        return;
    RememberFocus();
    ProfileNameDialog* dialog = CreateNameDialog(rename);
    int id = rename ? DIALOG_RENAME : DIALOG_CREATE;
    dialog->mId = id;
    if (initialName != nullptr) {
        dialog->mEdit->SetText(initialName, true);
        dialog->mEdit->mHilitePos = 0;
        dialog->mEdit->mCursorPos = (int)dialog->mEdit->mString.size();
    }
    dialog->Resize((mApp->mWidth - dialog->mWidth) / 2, 100, dialog->mWidth, dialog->mHeight);
    dialog->mDialogListener = this;
    mApp->AddDialog(id, dialog);
}

void ProfileMgr::DoRenameProfileDialog(const std::string& name)
{
    mDialogProfile = GetProfile(name, false);
    if (mDialogProfile.get() == nullptr)
        return;
    DoCreateProfileDialog(true, mDialogProfile->mName.c_str());
}

// mDialogProfile holds the player across the confirm dialog, and FinishConfirmDeleteDialog acts on
// it.
void ProfileMgr::DoConfirmDeleteProfileDialog(const std::string& name)
{
    mDialogProfile = GetProfile(name, false);
    if (mDialogProfile.get() == nullptr || mApp == nullptr)
        return;
    Dialog* dialog = mApp->DoDialog(DIALOG_DELETE, true, mStrings[0], Localizer::StringSub(mStrings[1], name), "",
                                    Dialog::BUTTONS_OK_CANCEL);
    dialog->mDialogListener = this;
    if (dialog->mYesButton != nullptr)
        dialog->mYesButton->mLabel = mStrings[2];
    if (dialog->mNoButton != nullptr)
        dialog->mNoButton->mLabel = DIALOG_CANCEL_STRING;
    PositionSecondaryDialog();
}

void ProfileMgr::DoErrorDialog(const std::string& header, const std::string& text)
{
    if (mApp == nullptr)
        return;
    Dialog* dialog = mApp->DoDialog(DIALOG_ERROR, true, header, text, DIALOG_OK_STRING, Dialog::BUTTONS_FOOTER);
    dialog->mDialogListener = this;
    PositionSecondaryDialog();
}

void ProfileMgr::DoNameConflictError()
{
    DoErrorDialog(mStrings[6], mStrings[7]);
}

void ProfileMgr::DoCreateUserEmptyError()
{
    DoErrorDialog(mStrings[4], mStrings[5]);
}

// Centres the newest dialog over the one beneath it, 40 pixels below that dialog's top.
void ProfileMgr::PositionSecondaryDialog()
{
    if (mApp == nullptr || mApp->mDialogList.size() < 2)
        return;
    auto it = mApp->mDialogList.rbegin();
    Dialog* newest = *it;
    Dialog* below = *++it;
    newest->Resize(below->mX + (below->mWidth - newest->mWidth) / 2, below->mY + 40, newest->mWidth, newest->mHeight);
}

// After closing, focus goes to the top dialog: into its edit field or list when it is one of this
// manager's name or chooser dialogs. With no dialog left, focus returns to the widget remembered
// when the first dialog opened.
void ProfileMgr::KillDialog(int id)
{
    if (mApp == nullptr)
        return;
    mApp->KillDialog(id);
    WidgetManager* manager = mApp->mWidgetManager.get();
    if (manager == nullptr)
        return;
    if (!mApp->mDialogList.empty()) {
        Dialog* top = mApp->mDialogList.back();
        Widget* target = top;
        if (top->mId >= DIALOG_CHOOSER && top->mId <= DIALOG_RENAME) {
            if (ProfileNameDialog* name = dynamic_cast<ProfileNameDialog*>(top))
                target = name->mEdit;
            else if (ProfileUserDialog* chooser = dynamic_cast<ProfileUserDialog*>(top))
                target = chooser->mListWidget;
        }
        manager->SetFocus(target);
    } else {
        manager->SetFocus(mFocusWidget);
        mFocusWidget = nullptr;
    }
}

// Only the Yes button counts as ok for the Finish methods. Dismissing the notice dialog drops its
// queued texts.
void ProfileMgr::DialogButtonDepress(int dialogId, int buttonId)
{
    bool ok = buttonId == Dialog::ID_YES;
    switch (dialogId) {
    case DIALOG_CHOOSER: FinishProfileDialog(ok); break;
    case DIALOG_CREATE: FinishCreateUserDialog(ok); break;
    case DIALOG_RENAME: FinishRenameUserDialog(ok); break;
    case DIALOG_DELETE: FinishConfirmDeleteDialog(ok); break;
    case DIALOG_NOTICE:
        mNotices.clear();
        KillDialog(dialogId);
        break;
    default: KillDialog(dialogId); break;
    }
}

void ProfileMgr::FinishProfileDialog(bool ok)
{
    ProfileUserDialog* chooser = GetChooser();
    if (chooser != nullptr && ok) {
        SaveCurProfileIfDirty();
        mCurProfile = GetProfile(chooser->GetName(), true);
    }
    KillDialog(DIALOG_CHOOSER);
}

// Cancelling is refused while there is no current player: the empty-name error shows and the
// create dialog stays open. After a successful create, the chooser closes too.
void ProfileMgr::FinishCreateUserDialog(bool ok)
{
    ProfileNameDialog* dialog = GetNameDialog(DIALOG_CREATE);
    if (!ok) {
        if (mCurProfile.get() != nullptr)
            KillDialog(DIALOG_CREATE);
        else
            DoCreateUserEmptyError(); // a player must exist
        return;
    }
    std::string name = dialog != nullptr ? dialog->GetName() : std::string();
    if (name.empty()) {
        DoCreateUserEmptyError();
        return;
    }
    Profile* profile = CreateProfile(name);
    if (profile == nullptr) {
        DoNameConflictError();
        return;
    }
    KillDialog(DIALOG_CREATE);
    SaveCurProfileIfDirty();
    mCurProfile = profile;
    if (GetChooser() != nullptr)
        KillDialog(DIALOG_CHOOSER);
}

void ProfileMgr::FinishRenameUserDialog(bool ok)
{
    if (!ok) {
        KillDialog(DIALOG_RENAME);
        return;
    }
    ProfileNameDialog* dialog = GetNameDialog(DIALOG_RENAME);
    std::string name = dialog != nullptr ? dialog->GetName() : std::string();
    // An empty name could not be shown, chosen or restored at the next start:
    // it is refused as the create dialog refuses it.
    if (name.empty()) {
        DoCreateUserEmptyError();
        return;
    }
    // A name that matches the renamed player itself, for example a change of case only, is
    // accepted. Only another player's match is a conflict.
    Profile* other = GetProfile(name, true);
    if (other != nullptr && other != mDialogProfile.get()) {
        DoNameConflictError();
        return;
    }
    if (mDialogProfile.get() != nullptr) {
        mDialogProfile->mName = name;
        mDirty = true;
    }
    KillDialog(DIALOG_RENAME);
    if (ProfileUserDialog* chooser = GetChooser())
        chooser->ChangeSelName(name);
}

// A local SmartPtr keeps the profile alive while its files are deleted and it leaves the list. If
// it was the current player, the name DeleteSelName returns becomes current. Failing that, any
// profile does, and with no players left the create dialog opens.
void ProfileMgr::FinishConfirmDeleteDialog(bool yes)
{
    KillDialog(DIALOG_DELETE);
    if (!yes || mDialogProfile.get() == nullptr)
        return;
    SmartPtr<Profile> doomed = mDialogProfile;
    mDialogProfile = nullptr;
    auto it = std::find(mProfileList.begin(), mProfileList.end(), doomed);
    if (it != mProfileList.end()) {
        if (mCurProfile == doomed)
            mCurProfile = nullptr;
        doomed->DeleteFiles();
        mProfileList.erase(it);
        mDirty = true;
    }
    if (ProfileUserDialog* chooser = GetChooser()) {
        std::string selected = chooser->DeleteSelName();
        if (mCurProfile.get() != nullptr)
            chooser->SetSelect(mCurProfile->mName);
        else if (!selected.empty())
            mCurProfile = GetProfile(selected, true);
    }
    if (mCurProfile.get() == nullptr) {
        mCurProfile = GetAnyProfile();
        if (mCurProfile.get() == nullptr)
            DoCreateProfileDialog(false, nullptr);
    }
}

} // namespace Plix
