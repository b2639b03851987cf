// The loading of the game's texts at start-up and again by the string debug
// key: the string table "properties/strings.xml" (with the "mac" define when
// asked), then the trophies built from it, the texts of the options and
// profile dialogs, the story file "properties/story.xml" and the framework's
// own texts. A bad trophy entry or story file is shown in a retry/cancel box;
// cancel ends the program.
#pragma once

#include <functional>
#include <string>

namespace Plix {

class PlixAppBase;
class StoryParser;
class TrophyMgr;

struct GameStringLoader {
    PlixAppBase* mApp = nullptr;     // message boxes and framework texts; may be null
    TrophyMgr* mTrophies = nullptr;  // rebuilt from the table; may be null
    StoryParser* mStory = nullptr;   // read again; may be null
    bool mMacBuild = false;          // use the table's "mac" variants
    bool mFirstTime = true;          // cleared by the first Load
    std::function<void()> mOnReload; // later loads: rebuilds the menu-item choices
    std::function<void(int)> mExit;  // ends the program; std::exit when empty

    // The whole load; returns when everything loaded (a failure the player
    // cancels ends the program through mExit).
    void Load();

private:
    // Shows the error in a retry/cancel box; false when cancelled.
    bool AskRetry(const std::string& text, const std::string& caption);
};

} // namespace Plix
