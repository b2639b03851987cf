/*
 * Holds the settings of a file chooser. The constructor takes its defaults from the mode, and the
 * setters store values, ignoring options that do not fit the mode. DoDialog returns false without
 * showing anything, so GetFile answers an empty string unless mFileList is filled directly.
 */
#include "framework/widgets/FileDialog.h"

namespace Plix {

// An open dialog requires existing files by default; a save dialog does not.
FileDialog::FileDialog(bool save)
    : mSaveDialog(save), mGetDir(false), mAllowMultiple(false), mWarnIfExists(false), mFileMustExist(!save),
      mNoChangeDir(false), mInitialFileNameFlag(false), mInitialDirFlag(false)
{}

void FileDialog::SetAllowMultiple(bool allow)
{
    // Multiple selection is ignored on a save dialog.
    if (!mSaveDialog)
        mAllowMultiple = allow;
}

void FileDialog::SetWarnIfExists(bool warn)
{
    // The overwrite warning is ignored on an open dialog.
    if (mSaveDialog)
        mWarnIfExists = warn;
}

void FileDialog::SetFileMustExist(bool mustExist)
{
    mFileMustExist = mustExist;
}

void FileDialog::SetNoChangeDir(bool noChange)
{
    mNoChangeDir = noChange;
}

void FileDialog::SetGetDir(bool getDir)
{
    // Drops every earlier filter, leaving only the folder filter.
    mGetDir = getDir;
    mFilters.clear();
    AddFilter("*.zzz", "Directories");
}

void FileDialog::AddFilter(const std::string& pattern, const std::string& description)
{
    mFilters.push_back(FilterPair{pattern, description});
}

void FileDialog::SetTitle(const std::string& title)
{
    mTitle = title;
}

void FileDialog::SetOkTitle(const std::string& title)
{
    mOkTitle = title;
}

void FileDialog::SetInitialDir(const std::string& dir, bool flag)
{
    mInitialDir = dir;
    mInitialDirFlag = flag;
}

void FileDialog::SetInitialFileName(const std::string& name, bool flag)
{
    mInitialFileName = name;
    mInitialFileNameFlag = flag;
}

void FileDialog::SetReg(const std::string& dirKey, const std::string& nameKey)
{
    mRegDirKey = dirKey;
    mRegNameKey = nameKey;
}

void FileDialog::SetStandardReg()
{
    SetReg("FileDialog_Dir", "FileDialog_Name");
}

// The file name is ignored.
void FileDialog::SetCurRegFile(const std::string& /*file*/) {}

bool FileDialog::DoDialog()
{
    return false;
}

std::string FileDialog::GetFile() const
{
    // Answers the first chosen file, or an empty string when there is none.
    return mFileList.empty() ? std::string() : mFileList.front();
}

const std::vector<std::string>& FileDialog::GetFileList() const
{
    return mFileList;
}

} // namespace Plix
