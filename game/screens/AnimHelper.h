// A cel animation of one image at a fixed place, played over and over with
// pauses of random length between the runs (the ending scene's eyes).
#pragma once

#include <memory>

namespace Plix {

class AnimInfo;
class Graphics;
class Image;

class AnimHelper {
public:
    Image* mImage; // not owned
    std::unique_ptr<AnimInfo> mAnimInfo;
    int mCurCel; // -1: nothing shown
    int mNumCels;
    int mX;
    int mY;
    int mFrameDelay;
    int mFrameCount;
    int mPauseCountdown;
    int mPauseBase;
    int mPauseRange;

    AnimHelper();
    virtual ~AnimHelper();
    AnimHelper(const AnimHelper&) = delete;
    AnimHelper& operator=(const AnimHelper&) = delete;

    void InitImage(Image* image, int x, int y);
    // desc: "once", "pingpong" or a list of cels "cel:hold,..." (cels from 1).
    void InitAnimInfo(const char* desc, int pauseBase, int pauseRange, int frameDelay);
    // One tick; true when the shown cel changed.
    bool Update();
    void Draw(Graphics* g);

private:
    void StartPause();
};

} // namespace Plix
