// The expert and perfect badges of the end-of-level screen: a badge shrinks
// into place, shows its bonus, sends a trail of sparks to the money box and
// counts the bonus up; a later badge sends an earlier expert badge off to a
// corner as a small copy.
#pragma once

#include <string>

#include "framework/foundation/Vector.h"
#include "game/effects/Particle.h"

namespace Plix {

class EndLevelScreen;
class Image;

class BadgeParticle : public Particle {
public:
    enum { EXPERT = 1, PERFECT = 2 };

    EndLevelScreen* mScreen; // not owned
    int mBadgeType;
    int mAmount;
    Image* mImage; // not owned
    std::string mLabel;
    int mLabelX;
    int mLabelY;
    int mMoneyFrom;
    int mMoneyTo;
    int mTotalBase;
    PlixVector2 mTrailStart;

    BadgeParticle(EndLevelScreen* screen, int type, int amount);

    bool Update(ParticleMgr* mgr) override;
    void Draw(Graphics* g) override;
    // Ends this badge; an expert badge leaves a small copy flying to its corner.
    void DoMini(ParticleMgr* mgr);
};

class MiniBadgeParticle : public Particle {
public:
    PlixVector2 mFrom;
    PlixVector2 mTo;
    Image* mImage; // not owned

    MiniBadgeParticle(const PlixVector2& from, const PlixVector2& to, Image* image);

    bool Update(ParticleMgr* mgr) override;
    void Draw(Graphics* g) override;
};

} // namespace Plix
