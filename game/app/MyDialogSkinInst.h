// The game skin's state of one dialog: two flickering lights, sparkles down
// both sides and the robot heads beside the title.
#pragma once

#include <vector>

#include "game/effects/Flicker.h"
#include "framework/widgets/DialogSkinInst.h"

namespace Plix {

class MyDialogSkinInst : public DialogSkinInst {
public:
    struct SparkleInfo {
        int x;
        int y;
        int cel;
    };

    Flicker mFlickers[2];
    std::vector<SparkleInfo> mSparkles;
    int mWidth;
    int mHeight;
    int mSparkleBudget; // sparkles may still be made while above 0

    explicit MyDialogSkinInst(SimpleDialog* dialog);
    ~MyDialogSkinInst() override;

    void Update() override;
    void PreDraw(Graphics* g) override;
    void Draw(Graphics* /*g*/) override {}
    void Resize(int x, int y, int width, int height) override;

    // One sparkle down each side, at random heights, for a dialog large
    // enough (at least 161 x 181); only while the budget lasts.
    void MakeSparkles();
    void AddSparkle(int x, int y, int cel);
    void DontAddSparkles() { mSparkleBudget = 0; }
    // Whether the sparkle's picture would cover one already placed.
    bool Overlaps(const SparkleInfo& sparkle) const;
};

} // namespace Plix
