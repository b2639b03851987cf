// After a level: the player's rank (with the money that reached it) and the
// trophies won just now, at most four side by side.
#pragma once

#include "framework/widgets/SimpleDialog.h"

namespace Plix {

class TrophyMgr;

class TrophyDialog : public SimpleDialog {
public:
    enum { DIALOG_ID = 18 };
    static constexpr int kLineColor = 0xCC0C0C;
    static constexpr int kBigTextColor = 0x210303;
    static constexpr int kSmallTextColor = 0x9E0F0F;

    TrophyMgr* mTrophyMgr; // not owned; its newly won list is shown
    int mScore;
    int mDrawY;
    int mLineX;
    int mExpert; // 0 or 1: the rank ladder
    bool mShowRank;
    bool mShowTrophies;

    TrophyDialog(int expert, int score, TrophyMgr* trophyMgr);

    using SimpleDialog::Resize;
    void Draw(Graphics* g) override;
    void Resize(int x, int y, int width, int height) override;
    void KeyChar(char key) override;

    void DrawNewRank(Graphics* g);
    void DrawTrophies(Graphics* g);

private:
    void DrawLine(Graphics* g);
    void DrawCenteredLine(Graphics* g, const std::string& text);
};

} // namespace Plix
