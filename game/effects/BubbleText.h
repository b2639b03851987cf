// A speech bubble of word-wrapped text that pops in, stays and shrinks away
// (tutorial messages, map hints).
#pragma once

#include "framework/foundation/RefCount.h"

#include <memory>
#include <string>

namespace Plix {

class Graphics;
class MemoryImage;

class BubbleText : public RefCount {
public:
    BubbleText();
    ~BubbleText() override;
    BubbleText(const BubbleText&) = delete;
    BubbleText& operator=(const BubbleText&) = delete;

    void Init(const std::string& text, int x, int y, int width, int height);
    void MoveCorner(int x, int y);
    void DoIntro(int delay) { mAge = -delay; }
    void DoExit();
    bool IsFinished() const { return mExitTime >= 1 && mAge >= mExitTime; }
    virtual void Update() { ++mAge; }
    virtual void Draw(Graphics* g);
    // The scale the bubble is drawn at now; 0 when it is not drawn.
    float GetScale() const;

    std::string mText;
    int mX;
    int mY;
    int mWidth;
    int mHeight;
    int mAge;
    int mExitTime;
    int mCenterX;
    int mCenterY;
    int mTextColor;
    int mMaxWidth;
    bool mSmallFont;
    // Pixels at the right of the text column that the next Init keeps free of
    // text.
    int mTextRightRoom = 0;
    bool mAnimate;
    std::unique_ptr<MemoryImage> mImage;
};

} // namespace Plix
