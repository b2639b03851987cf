// The robot's flight off the play field (leaving) and back (returning). A
// leaving robot is followed by the banner plane; a board without a tip meter
// has no robot to fly, and the chain goes on at once.
#pragma once

#include <string>

#include "game/effects/Particle.h"
#include "framework/foundation/RefCount.h"

namespace Plix {

class Board;
class RobotItem;

class BBExit : public Particle {
public:
    Board* mBoard; // not owned
    PlixVector2 mStart;
    PlixVector2 mEnd;
    SmartPtr<RobotItem> mRobot;
    bool mLeaving;
    bool mNoMeter;
    std::string mBannerText;

    BBExit(Board* board, const std::string& text, bool leaving);
    ~BBExit() override;

    bool Update(ParticleMgr* mgr) override;
    void Draw(Graphics* g) override;
};

} // namespace Plix
