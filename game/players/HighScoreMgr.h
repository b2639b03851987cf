// The game's high-score tables, shared by every player of the machine: the
// story (normal and expert lines together), relax play, and one table per
// challenge level 1 to 8. Kept in "highscores.dat" in the profile folder:
// long version 6, then the ten tables in that order. Short tables are filled
// with made-up lines when loaded.
#pragma once

#include "game/players/HighScoreList.h"

#include <string>

namespace Plix {

class DataSync;
class FlipwickProfile;
class PlixAppBase;
class ProfileMgr;

class HighScoreMgr {
public:
    enum { FILE_VERSION = 6, NUM_CHALLENGE_LISTS = 8, NUM_DEFAULT_NAMES = 10 };

    PlixAppBase* mApp; // not owned; may be null (files straight from the disk)
    bool mDirty;
    HighScoreList mStoryList;
    HighScoreList mRelaxList;
    HighScoreList mChallengeLists[NUM_CHALLENGE_LISTS];
    int32_t mVersionRead = FILE_VERSION; // the file version the last read met

    // What the last load did with a file it could not take, for the player
    // to be told: kept aside (damaged, or of a newer version) under the
    // name shown.
    struct SetAside {
        bool mHappened = false;
        bool mNewer = false;
        std::string mShownAs;
    };
    SetAside mSetAside;
    // The file could be neither read nor moved aside: it is not written
    // over this session.
    bool mFileLeftAlone = false;

    // The first names of the made-up lines; the relax table shuffles them.
    static std::string mDefaultNames[NUM_DEFAULT_NAMES];

public:
    explicit HighScoreMgr(PlixAppBase* app);
    virtual ~HighScoreMgr();
    HighScoreMgr(const HighScoreMgr&) = delete;
    HighScoreMgr& operator=(const HighScoreMgr&) = delete;

    void Clear();
    std::string GetFileName() const;
    // The file, then made-up lines for every table under 10 lines.
    void Load();
    // False when the file is missing or not of this version. A file that is
    // there but damaged, or of another version, is moved aside
    // ("highscores.dat.damaged", or ".newer" for a newer version) so that
    // the next save does not replace it, said so on standard error and
    // noted in mSetAside.
    bool DoLoad();
    void SyncState(DataSync& sync);
    // Returns whether the file was written whole.
    bool Save();
    // False, and nothing written, while a file that could not be moved
    // aside is left alone.
    bool SaveIfDirty();

    // Challenge levels 1 to 8; null otherwise.
    HighScoreList* GetChallengeList(int level);

    bool SubmitStoryScore(FlipwickProfile* profile);
    bool SubmitRelaxScore(FlipwickProfile* profile);
    bool SubmitChallengeScore(FlipwickProfile* profile, int level, int score, int levelReached, int customers);
    // Lines of existing players take their current names.
    void SyncScoresWithProfileMgr(ProfileMgr* manager);

    void MakeDefaultStoryScores();
    void MakeDefaultRelaxScores();
    void MakeDefaultChallengeScores(HighScoreList& list);
};

} // namespace Plix
