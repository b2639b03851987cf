// The list of all players: the file "users.dat" (ids and names), the current
// player, and the dialogs that create, rename, delete and choose players.
// Each player's details live in a details file of its own (see Profile).
//
// "users.dat", little-endian: long file version 2, long next id, long count
// N, N times (long id, short length + name bytes), long manager version 1.
#pragma once

#include "game/players/Profile.h"
#include "framework/foundation/RefCount.h"
#include "framework/widgets/DialogListener.h"

#include <string>
#include <vector>

namespace Plix {

class DataSync;
class Dialog;
class Localizer;
class PlixAppBase;
class ProfileNameDialog;
class ProfileUserDialog;
class Widget;

class ProfileMgr : public RefCount, public DialogListener {
public:
    typedef Profile* (*FactoryFunc)();
    typedef std::vector<SmartPtr<Profile>> ProfileList;

    enum {
        DIALOG_CHOOSER = 0,
        DIALOG_CREATE = 1,
        DIALOG_RENAME = 2,
        DIALOG_DELETE = 3,
        DIALOG_ERROR = 4,
        DIALOG_NOTICE = 5,
    };
    enum { NUM_STRINGS = 13 };
    // The notices about the players' files: the title, then the texts of a
    // damaged list ("%s1": the file it is kept in), a newer list (same), a
    // player's damaged or newer progress ("%s1": the name, "%s2": the file),
    // a save that failed, the hall of fame damaged or newer ("%s1": the
    // file) and a player's progress of an older version than the oldest
    // read (as the damaged progress).
    enum {
        NOTICE_TITLE = 0,
        NOTICE_LIST_DAMAGED = 1,
        NOTICE_LIST_NEWER = 2,
        NOTICE_PLAYER_DAMAGED = 3,
        NOTICE_PLAYER_NEWER = 4,
        NOTICE_SAVE_FAILED = 5,
        NOTICE_SCORES_DAMAGED = 6,
        NOTICE_SCORES_NEWER = 7,
        NOTICE_PLAYER_OLDER = 8,
        NUM_NOTICE_STRINGS = 9
    };

    PlixAppBase* mApp;    // not owned; may be null (files straight from the disk)
    Widget* mFocusWidget; // focus before the first profile dialog opened
    ProfileList mProfileList;
    SmartPtr<Profile> mCurProfile;
    SmartPtr<Profile> mDialogProfile; // what an open rename or delete works on
    int32_t mNextId;                  // the last id given out
    bool mDirty;                      // "users.dat" must be written
    // "users.dat" could not be read and could not be moved aside either:
    // it is not written over this session.
    bool mListLeftAlone = false;
    bool mReadNewerList = false; // the last list read was of a newer version: nothing was taken
    FactoryFunc mFactory;
    // What the player is still to be told about the players' files, one
    // text each; shown together in one dialog.
    std::vector<std::string> mNotices;
    bool mShowNoticesAtOnce = false; // the application can show dialogs (ShowNotices ran)
    bool mToldSaveFailed = false;    // a failed save is told once a session

    // Texts of the dialogs; built-in until InitStrings replaces them.
    static std::string mStrings[NUM_STRINGS];
    // Texts of the notices; built-in until InitNoticeStrings replaces them.
    static std::string mNoticeStrings[NUM_NOTICE_STRINGS];

public:
    // With an application, every profile file is read and written through it
    // (Profile::mApp), so that demos record and replay them.
    ProfileMgr(PlixAppBase* app, FactoryFunc factory);
    ~ProfileMgr() override;
    ProfileMgr(const ProfileMgr&) = delete;
    ProfileMgr& operator=(const ProfileMgr&) = delete;

    virtual void SyncStateHook(DataSync& /*sync*/) {}
    virtual int GetVersion() { return 1; }
    void DialogButtonDepress(int dialogId, int buttonId) override;
    virtual ProfileNameDialog* CreateNameDialog(bool rename);
    virtual ProfileUserDialog* CreateUserDialog();

    // Copies at most 13 texts, string `first` becoming text 0.
    static void InitStrings(const Localizer& localizer, int first, int last);
    // The notices' texts from string `first` on, in the order of NOTICE_*;
    // an entry the table lacks keeps its built-in text.
    static void InitNoticeStrings(const Localizer& localizer, int first);
    // The cleaned form of a typed name: no space after a space (so no
    // leading space), no trailing spaces, tabs, CR or LF.
    static std::string CleanName(const std::string& name);

    void Clear();
    // At start-up: the list, then the "UserProfile" setting, else the last
    // profile, else a new profile of `defaultName` (when not empty). False
    // only when the file could not be read and there is no default name.
    bool Load(const std::string& defaultName);
    bool DoLoad();
    void SyncState(DataSync& sync);
    // Writes the setting, the current profile's details when changed and
    // "users.dat" when changed; nothing until the profile folder is set.
    // Returns whether every file written was written whole.
    bool Save();

    Profile* GetProfile(const std::string& name, bool load);
    Profile* GetAnyProfile();
    Profile* CreateProfile(const std::string& name);
    Profile* GetCurProfile() { return mCurProfile.get(); }
    void SetCurProfile(Profile* profile);
    void SaveCurProfileIfDirty();
    std::string GetUsersFileName() const;

    // ---- Telling the player about the players' files ----
    // Shows the notices not yet shown in one dialog (DIALOG_NOTICE), and
    // from then on each new one as it comes. The application calls it once
    // its dialogs can show: when the main menu is up.
    void ShowNotices();
    // Adds a text for the player: shown at once when notices show, else at
    // the next ShowNotices.
    void Notice(const std::string& text);
    // The hall of fame's file was kept aside under `keptAs` (damaged, or of
    // a newer version): the player is told with the other files' notices.
    void NoticeScoresKeptAside(const std::string& keptAs, bool newer);

    // ---- Dialogs ----
    void DoProfileDialog();
    void DoCreateProfileDialog(bool rename, const char* initialName);
    void DoRenameProfileDialog(const std::string& name);
    void DoConfirmDeleteProfileDialog(const std::string& name);
    void DoErrorDialog(const std::string& header, const std::string& text);
    void DoNameConflictError();
    void DoCreateUserEmptyError();
    void PositionSecondaryDialog();
    void KillDialog(int id);
    void FinishProfileDialog(bool ok);
    void FinishCreateUserDialog(bool ok);
    void FinishRenameUserDialog(bool ok);
    void FinishConfirmDeleteDialog(bool yes);

private:
    // The highest id of the players' details files in the profile folder.
    int32_t HighestDetailsFileId() const;
    // Loads a player's details: a file that is not read (damaged, newer or
    // older) is kept aside and said so on standard error and to the player.
    // A profile with unsaved changes is not read again (its file is older
    // than what it holds).
    void LoadDetailsOf(Profile* profile);
    // "users.dat" damaged, or of a newer version: the list starts empty,
    // the file is kept aside and that is said (standard error, the player).
    void SetAsideList(const std::string& path, bool newer);
    // A profile file that could not be written: the player is told once.
    void WriteFailed();
    // Opens or refreshes the notice dialog with every notice.
    void OpenNoticeDialog();
    void RememberFocus();
    ProfileUserDialog* GetChooser();
    ProfileNameDialog* GetNameDialog(int id);
};

} // namespace Plix
