// The dialog at the start of a challenge or relax level: the restaurant's
// name, what the round asks of the player, and the medal goals (challenge)
// or the money goal and the perfect bonus (relax).
#pragma once

#include "framework/widgets/SimpleDialog.h"

namespace Plix {

class LevelSettings;

class ModeIntroDialog : public SimpleDialog {
public:
    enum { DIALOG_ID = 13 };
    // The relax rows below the text: the coin row's top, the badge row's
    // offset from it, and the room kept between the badge row and the button.
    static constexpr int kRelaxRowsTop = 20;
    static constexpr int kRelaxBadgeRow = 50;
    static constexpr int kRelaxRowsGap = 12;

    LevelSettings* mLevel; // not owned
    int mTextHeight;
    int mAnimCount;

    explicit ModeIntroDialog(LevelSettings* level);

    void Init();
    void Update() override;
    void Draw(Graphics* g) override;
    void DrawRelax(Graphics* g);
    // How much taller than the text plus 80 a relax dialog must be for its
    // badge row to end above the button.
    int RelaxRowsOverflow();
};

} // namespace Plix
