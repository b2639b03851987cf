/*
 * Loads the texts in a fixed order. On a reload the trophy images are dropped first, then the
 * string table is read and the reload callback runs. The trophies and the story are then retried
 * until they parse or the player cancels. The dialog and framework texts are set last, once the
 * table they read from is in place.
 */
#include "game/app/GameStringLoader.h"

#include "game/players/GameStrings.h"
#include "framework/app/PlixAppBase.h"
#include "game/players/ProfileMgr.h"
#include "game/players/StoryParser.h"
#include "framework/foundation/Common.h"
#include "game/rules/TrophyMgr.h"
#include "framework/widgets/SimpleOptionsDialog.h"

#include <cstdio>
#include <cstdlib>

namespace Plix {

namespace {

const int kRetryCancel = 5;
const int kCancelled = 2;

} // namespace

// Without an application there is no box to show, so the error goes to stderr and counts as a
// cancel, which ends the program.
bool GameStringLoader::AskRetry(const std::string& text, const std::string& caption)
{
    if (mApp == nullptr) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return false;
    }
    return mApp->MsgBox(text, caption, kRetryCancel) != kCancelled;
}

void GameStringLoader::Load()
{
    auto quit = [this]() {
        // The player gave up on a broken data file: a failure status.
        if (mExit)
            mExit(1);
        else
            std::exit(1);
    };
    const std::string stringsFile = gPlixWorkingDir + "properties/strings.xml";
    // Read before mFirstTime is cleared, so both reload-only steps below see the same answer.
    const bool firstTime = mFirstTime;
    if (!firstTime && mTrophies != nullptr)
        mTrophies->DeleteTrophyImages();
    StrSetDefines(mMacBuild ? "mac" : "");
    StrLoadData(stringsFile);
    mFirstTime = false;
    if (!firstTime && mOnReload)
        mOnReload();
    while (mTrophies != nullptr && !mTrophies->InitTrophies()) {
        if (!AskRetry(mTrophies->errorText, "TrophyMgr error")) {
            quit();
            return;
        }
        // A failed trophy build reads the string table again, since the trophies are built from
        // its entries; the story retry only parses its own file again.
        StrLoadData(stringsFile);
    }
    SimpleOptionsDialog::InitStrings(gLocalizer, 617, 630);
    ProfileMgr::InitStrings(gLocalizer, 646, 658);
    ProfileMgr::InitNoticeStrings(gLocalizer, 1721);
    while (mStory != nullptr && !mStory->Parse(gPlixWorkingDir + "properties/story.xml")) {
        if (!AskRetry(mStory->GetError(), "Story.xml error")) {
            quit();
            return;
        }
    }
    StrApplyFrameworkTexts(mApp);
}

} // namespace Plix
