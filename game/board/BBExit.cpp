/*
 * Moves the robot from mStart to mEnd over its 20-tick lifetime, then passes control on. A leaving
 * robot starts the banner plane, and a returning one tells the tutorial it is back. The plane
 * starts the returning BBExit itself, so the two particles alternate.
 */
#include "game/board/BBExit.h"

#include "game/board/BBPlane.h"
#include "game/board/Board.h"
#include "game/board/TutorialMgr2.h"
#include "game/effects/ParticleMgr.h"
#include "game/items/RobotItem.h"

namespace Plix {

BBExit::BBExit(Board* board, const std::string& text, bool leaving)
    : Particle(PARTICLE_CUSTOM), mBoard(board), mRobot(new RobotItem()), mLeaving(leaving), mNoMeter(true),
      mBannerText(text)
{
    lifetime = 20;
    mRobot->SetRotationAng(0.0f);
    mRobot->SetPos(mStart.x, mStart.y);
}

BBExit::~BBExit() {}

bool BBExit::Update(ParticleMgr* mgr)
{
    ++age;
    // A negative age is a start delay: a particle created with age -20 waits 20 ticks before it
    // acts.
    if (age < 0)
        return true;
    // mNoMeter starts true. Until something clears it, the flight is skipped and Draw draws
    // nothing.
    if (!mNoMeter && age < lifetime) {
        // Example: at age 10 of 20 the robot is halfway between mStart and mEnd.
        const PlixVector2 at = mStart + (mEnd - mStart) * (static_cast<float>(age) / lifetime);
        mRobot->SetPos(at.x, at.y);
        return true;
    }
    // The flight is over (at once without a meter to fly from).
    if (mLeaving && mgr) {
        BBPlane* plane = new BBPlane(mBoard, mBannerText);
        plane->age = -20;
        mgr->AddParticle(plane);
    } else if (!mLeaving && mBoard != nullptr && mBoard->GetTutorialMgr() != nullptr) {
        // Back home: the tutorial's banner lesson waits for this.
        mBoard->GetTutorialMgr()->NotifyDudiziZudBack();
    }
    // Returning false ends this particle once the next one has been scheduled.
    return false;
}

void BBExit::Draw(Graphics* g)
{
    if (age > 0 && !mNoMeter)
        mRobot->Draw(g);
}

} // namespace Plix
