// The mode screen: a round of challenge (eight restaurants as panels with a
// play button, medal and best score each) or relax (a restaurant and a round
// length chosen with radio buttons, an option box, and the relax badge
// reached). Starting a round writes the choice into the player's profile
// and shows the board, which reads it back.
#pragma once

#include <memory>

#include "framework/foundation/Rect.h"
#include "framework/foundation/RefCount.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/CheckboxListener.h"
#include "framework/widgets/ListListener.h"
#include "framework/widgets/Widget.h"
#include "game/effects/Flicker.h"

namespace Plix {

class ButtonWidget;
class Checkbox;
class FlipwickProfile;
class LevelSettings;
class RelaxBadgeInfo;
class ScreenServices;
class SimpleCheckbox;
class SoundMgr;

// Debug override of the relax money shown (-1: the profile's).
extern int gDebugMoney;

class ModeScreen : public Widget, public ButtonListener, public ListListener, public CheckboxListener {
public:
    enum { ID_BACK = 25, ID_PLAY = 26, ID_OPTION = 0, ID_FIRST_LEVEL_RADIO = 100, ID_FIRST_TIME_RADIO = 200 };
    // The stages whose levels the two modes play.
    enum { STAGE_CHALLENGE = 12, STAGE_RELAX = 13 };

    ScreenServices* mApp; // not owned
    FlipwickProfile* mProfile;
    std::unique_ptr<SoundMgr> mSoundMgr;
    Flicker mLights[2];
    bool mIsChallenge;
    int mLastOpenIndex;
    RelaxBadgeInfo* mRelaxBadge;           // owned by the trophies
    ButtonWidget* mChallengeButtons[8];    // owned while added
    ButtonWidget* mBackButton;
    ButtonWidget* mPlayButton;
    SimpleCheckbox* mOptionCheckbox;
    SimpleCheckbox* mLevelRadios[8];
    SimpleCheckbox* mTimeRadios[4];
    LevelSettings* mLevels[8]; // null where the level list has none

    ModeScreen(ScreenServices* app, bool challenge);
    ~ModeScreen() override;

    void InitButtons();
    void InitChallenge();
    void InitRelax();
    void InitRelaxTrophy();
    static SimpleCheckbox* CreateRadio(const std::string& label, int id, CheckboxListener* listener);
    static TRect<int> GetMenuRect(int i);
    static void EnforceRadioButtons(SimpleCheckbox** boxes, int count, int index, bool checked);
    static int GetSelRadioButton(SimpleCheckbox** boxes, int count);
    void DoPlay(int index);

    void Update() override;
    void Draw(Graphics* g) override;
    void KeyChar(char ch) override;
    void ButtonDepress(int id) override;
    void CheckboxChecked(int id, bool checked) override;

    void DrawChallenge(Graphics* g);
    // The mustard plate under a challenge panel's play label.
    void DrawPlayPlate(Graphics* g, int i);
    TRect<int> GetPlayPlateRect(int i) const; // empty without a play button
    // The band under a challenge panel's name.
    static TRect<int> GetNameBandRect(int i);
    void DrawInfo(Graphics* g, int i);
    void DrawRelax(Graphics* g);
    void DrawTrophyInfo(Graphics* g);

private:
    void ClearWidgets();
    void GiveMedal(int medal);
};

} // namespace Plix
