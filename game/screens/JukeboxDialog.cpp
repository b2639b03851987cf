/*
 * Builds the jukebox window from the application's song lists and routes each checkbox click back
 * to the application and the current profile. The constructor lays out one row per song: a play
 * checkbox whose id is the song number, then a mix checkbox whose id is ID_FIRST_MIX plus the
 * song. CheckboxChecked tells the three kinds apart by id: shuffle first, then ids below
 * ID_FIRST_MIX as play buttons, then mix boxes. Update re-checks the play buttons whenever the
 * song changes elsewhere, and SyncCurMix sets the mix boxes once the rows exist.
 */
#include "game/screens/JukeboxDialog.h"

#include <algorithm>

#include "framework/foundation/Localizer.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/SimpleCheckbox.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/resources/Resources.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

JukeboxDialog::JukeboxDialog(ScreenServices* app)
    : SimpleDialog(DIALOG_ID, true, StrLookup(636), StrLookup(637), StrLookup(0), BUTTONS_FOOTER), mApp(app),
      mShuffleBox(nullptr), mCurSongId(-1)
{
    const std::vector<int> jukebox = mApp->GetJukeboxSongs();
    // An empty jukebox list falls back to the general songs; the shuffle box is then hidden
    // further down.
    const std::vector<int> songs = jukebox.empty() ? mApp->GetGeneralSongs() : jukebox;
    DialogSkin* skin = mSkin.get();
    // Rows start at y 150 and each row moves down by the play button's height plus 5.
    int y = 150;
    int right = 0;
    for (int song : songs) {
        SimpleCheckbox* play = new SimpleCheckbox("", song, this, IMAGE_JUKEBUTTON);
        play->Move(40, y);
        const std::string label = StrLookup(628 + song);
        SimpleCheckbox* mix = skin ? skin->CreateCheckbox(label, ID_FIRST_MIX + song, this)
                                   : new SimpleCheckbox(label, ID_FIRST_MIX + song, this, nullptr);
        mix->mUncheckedLabelColor = Color(0xBBBBBB);
        // Centres the mix box on the play button: a 30 px button and a 20 px box put the box 5 px
        // lower.
        mix->Move(40 + play->mWidth + 5, y + (play->mHeight - mix->mHeight) / 2);
        // The widest row's right edge sets the dialog's width below.
        right = std::max(right, mix->mX + mix->mWidth);
        AddWidget(play);
        AddWidget(mix);
        mPlayButtons.push_back(play);
        mMixBoxes.push_back(mix);
        y += play->mHeight + 5;
    }
    const std::string shuffleLabel = StrLookup(644);
    mShuffleBox = skin ? skin->CreateCheckbox(shuffleLabel, ID_SHUFFLE, this)
                       : new SimpleCheckbox(shuffleLabel, ID_SHUFFLE, this, nullptr);
    AddWidget(mShuffleBox);
    if (jukebox.empty()) {
        mShuffleBox->SetVisible(false);
    } else {
        mShuffleBox->mChecked = mApp->GetShuffleSongs();
        mShuffleBox->Move(60, y + 10);
        right = std::max(right, mShuffleBox->mX + mShuffleBox->mWidth);
        y += 10 + mShuffleBox->mHeight + 5;
    }
    // The width is at least 400 plus a 40 px margin, so a widest row ending at 350 gives 440. The
    // height adds 90 below the last row.
    Resize(mX, mY, std::max(400, right) + 40, y + 90);
    // Both syncs run only after every row widget exists, because they walk the row vectors.
    SyncCurSongId();
    SyncCurMix();
}

JukeboxDialog::~JukeboxDialog()
{
    // Each child is removed from the dialog before it is deleted.
    for (SimpleCheckbox* box : mPlayButtons) {
        RemoveWidget(box);
        delete box;
    }
    for (SimpleCheckbox* box : mMixBoxes) {
        RemoveWidget(box);
        delete box;
    }
    RemoveWidget(mShuffleBox);
    delete mShuffleBox;
}

void JukeboxDialog::SyncCurSongId()
{
    mCurSongId = mApp->GetCurSong();
    for (SimpleCheckbox* play : mPlayButtons) {
        // Only the button whose id equals the app's current song is checked; a song id that
        // matches no button (such as -1) leaves all of them unchecked.
        play->mChecked = play->mId == mCurSongId;
        play->MarkDirty();
    }
}

void JukeboxDialog::SyncCurMix()
{
    // A song that did not load (no sound device, a missing file) is in no
    // mix; its box shows the player's own choice rather than an exclusion
    // the player never made.
    const std::set<int> mix = mApp->GetMusicMix();
    const std::vector<int> loaded = mApp->GetGeneralSongs();
    const FlipwickProfile* profile = mApp->GetCurProfile();
    for (SimpleCheckbox* box : mMixBoxes) {
        const int song = box->mId - ID_FIRST_MIX;
        if (std::find(loaded.begin(), loaded.end(), song) != loaded.end())
            box->mChecked = mix.count(song) != 0;
        else
            box->mChecked = profile != nullptr && std::find(profile->mJukeboxExclude.begin(),
                                                            profile->mJukeboxExclude.end(),
                                                            song) == profile->mJukeboxExclude.end();
        box->MarkDirty();
    }
}

// Records the inverse choice as an exclusion in the profile, then edits a copy of the app's mix
// and stores it back. Changing the mix reshuffles the music order.
void JukeboxDialog::ChangeMix(int song, bool include)
{
    FlipwickProfile* profile = mApp->GetCurProfile();
    if (profile)
        profile->SetJukeboxExclude(song, !include);
    std::set<int> mix = mApp->GetMusicMix();
    if (include)
        mix.insert(song);
    else
        mix.erase(song);
    mApp->SetMusicMix(mix);
    mApp->ShuffleMusic();
    // Restarts the music when nothing is playing and the mix has at least one song again.
    if (mApp->GetCurSong() < 0 && !mix.empty())
        mApp->PlayMainMusic();
}

void JukeboxDialog::CheckboxChecked(int id, bool checked)
{
    if (id == ID_SHUFFLE) {
        mApp->SetShuffleSongs(checked);
        if (FlipwickProfile* profile = mApp->GetCurProfile())
            profile->SetShuffleSongs(checked);
    } else if (id < ID_FIRST_MIX) {
        // The checkbox id is the song number itself.
        mApp->PlayMusic(id, true);
        SyncCurSongId();
    } else {
        ChangeMix(id - ID_FIRST_MIX, checked);
    }
}

void JukeboxDialog::Update()
{
    SimpleDialog::Update();
    // The cached id lets a song change caused elsewhere (such as the end of a track) update the
    // play buttons.
    if (mApp->GetCurSong() != mCurSongId)
        SyncCurSongId();
}

void JukeboxDialog::KeyChar(char ch)
{
    // With cheats on, a carriage return restarts the main music and a line feed jumps to the end
    // of the current music. Every other key goes to the base dialog.
    if (CheatEnabled()) {
        if (ch == 13) {
            mApp->PlayMainMusic();
            return;
        }
        if (ch == 10) {
            mApp->DebugJumpMusicToEnd();
            return;
        }
    }
    SimpleDialog::KeyChar(ch);
}

} // namespace Plix
