// The jukebox: a play button and a mix box per song, and a shuffle box.
// The choices go to the application's music order and to the player's
// profile.
#pragma once

#include <vector>

#include "framework/widgets/CheckboxListener.h"
#include "framework/widgets/SimpleDialog.h"

namespace Plix {

class ScreenServices;
class SimpleCheckbox;

class JukeboxDialog : public SimpleDialog, public CheckboxListener {
public:
    enum { DIALOG_ID = 19, ID_SHUFFLE = 42, ID_FIRST_MIX = 1000 };

    ScreenServices* mApp; // not owned
    std::vector<SimpleCheckbox*> mPlayButtons; // owned, id = song
    std::vector<SimpleCheckbox*> mMixBoxes;    // owned, id = 1000 + song
    SimpleCheckbox* mShuffleBox;               // owned
    int mCurSongId;

    explicit JukeboxDialog(ScreenServices* app);
    ~JukeboxDialog() override;

    void SyncCurSongId();
    void SyncCurMix();
    void ChangeMix(int song, bool include);

    void Update() override;
    void KeyChar(char ch) override;
    void CheckboxChecked(int id, bool checked) override;
};

} // namespace Plix
