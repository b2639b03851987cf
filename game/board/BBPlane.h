// The small aeroplane that tows a banner with a message across the play
// field from right to left while the robot is away; when its tail has left
// the screen it sends the robot back.
#pragma once

#include <list>
#include <string>

#include "game/effects/Particle.h"

namespace Plix {

class Board;
class Image;
class SoundInstance;

class BBPlane : public Particle {
public:
    Board* mBoard; // not owned
    int mX;
    int mY;
    int mTextSpan;               // the text's width less 32
    std::list<float> mRopeWaves; // crest positions from the banner's start
    std::list<float> mBannerWaves;
    std::string mBannerText;
    Image* mWaveImage; // not owned
    int mWaveWidth;
    SoundInstance* mSound; // the engine, none until the plane starts

    BBPlane(Board* board, const std::string& text);
    ~BBPlane() override;

    bool Update(ParticleMgr* mgr) override;
    void Draw(Graphics* g) override;
    void SetPaused(bool paused) override;

    // The engine's volume for the distance of the banner's tail from the
    // left edge: full from 50 pixels on, silent at the edge and beyond.
    static float TailVolume(int tail);
    // The pilot's head cel for its x: looking ahead, at the viewer, then back.
    static int HeadCel(int h);

private:
    void UpdateWaves(std::list<float>& waves, float from, float to, float speed);
};

} // namespace Plix
