// The settings of a file chooser. There is no chooser on this platform:
// DoDialog answers false (a cancel) at once and the file list stays empty.
#pragma once

#include <list>
#include <string>
#include <vector>

namespace Plix {

class FileDialog {
public:
    // A file pattern (such as "*.zzz") and its description.
    struct FilterPair {
        std::string mPattern;
        std::string mDescription;
    };

    bool mSaveDialog;
    bool mGetDir;
    bool mAllowMultiple; // read mode only
    bool mWarnIfExists;  // write mode only
    bool mFileMustExist;
    bool mNoChangeDir;
    std::list<FilterPair> mFilters;
    std::vector<std::string> mFileList;
    std::string mTitle;
    std::string mOkTitle;
    std::string mInitialFileName;
    std::string mInitialDir;
    bool mInitialFileNameFlag;
    bool mInitialDirFlag;
    std::string mRegDirKey;  // only held: nothing is stored
    std::string mRegNameKey; // only held: nothing is stored

public:
    explicit FileDialog(bool save);

    void SetAllowMultiple(bool allow);
    void SetWarnIfExists(bool warn);
    void SetFileMustExist(bool mustExist);
    void SetNoChangeDir(bool noChange);
    // Also replaces the filters with the one folder filter.
    void SetGetDir(bool getDir);
    void AddFilter(const std::string& pattern, const std::string& description);
    void SetTitle(const std::string& title);
    void SetOkTitle(const std::string& title);
    void SetInitialDir(const std::string& dir, bool flag);
    void SetInitialFileName(const std::string& name, bool flag);
    void SetReg(const std::string& dirKey, const std::string& nameKey);
    void SetStandardReg();
    void SetCurRegFile(const std::string& file);
    // Shows nothing and answers false: the user cancelled.
    bool DoDialog();
    std::string GetFile() const;
    const std::vector<std::string>& GetFileList() const;
};

} // namespace Plix
