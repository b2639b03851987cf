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

    LevelSettings* mLevel; // not owned
    int mTextHeight;
    int mAnimCount;

    explicit ModeIntroDialog(LevelSettings* level);

    void Init();
    void Update() override;
    void Draw(Graphics* g) override;
    void DrawRelax(Graphics* g);
};

} // namespace Plix
