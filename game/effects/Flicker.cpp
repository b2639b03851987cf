/*
 * Drives a random on/off flicker. A countdown waits, then for mBurstLength ticks mOff is set at
 * random each tick, then a new wait of mMinInterval plus a random part of mIntervalRange begins.
 * Update reports whether mOff changed.
 */
#include "game/effects/Flicker.h"

#include "framework/app/PlixAppBase.h"
#include "game/effects/SoundMgr.h"
#include "framework/foundation/Common.h"
#include "game/resources/Resources.h"

namespace Plix {

namespace {

// Rand modulo a range; 0 for a range below 1.
int RandBelow(int range)
{
    return range >= 1 ? Rand() % range : 0;
}

} // namespace

Flicker::Flicker()
    : mWait(0), mBurstLeft(0), mOff(false), mSoundMgr(nullptr), mPan(0.0f), mMute(false), mBurstLength(50),
      mMinInterval(300), mIntervalRange(800), mVolume(1.0f)
{}

void Flicker::SetParams(int burstLength, int minInterval, int intervalRange)
{
    mBurstLength = burstLength;
    mMinInterval = minInterval;
    mIntervalRange = intervalRange;
}

void Flicker::SetSoundMgr(SoundMgr* soundMgr, float pan)
{
    mSoundMgr = soundMgr;
    mPan = pan;
}

void Flicker::InitNextFlickerTimeToRand(int range)
{
    // Nothing flickers until this starts a wait, since a zero wait and a zero burst leave Update
    // idle; a range below 1 uses mIntervalRange.
    mWait = RandBelow(range < 1 ? mIntervalRange : range);
    mBurstLeft = 0;
}

bool Flicker::Update(PlixAppBase* app)
{
    if (!app)
        app = gPlixAppBase;
    const bool wasOff = mOff;
    // An inactive app resets the flicker to lit and idle, and it stays stopped until
    // InitNextFlickerTimeToRand runs again.
    if (app && !app->mActive) {
        mWait = 0;
        mBurstLeft = 0;
        mOff = false;
        return wasOff != mOff;
    }
    if (mWait > 0) {
        if (--mWait == 0) {
            mBurstLeft = mBurstLength;
            if (mSoundMgr && !mMute) {
                SoundObject sound;
                sound.soundId = SOUND_ZAPPY1 + Rand() % 5;
                sound.minInterval = 5;
                sound.pan = mPan;
                sound.volume = mVolume;
                mSoundMgr->AddSound(sound);
            }
        }
    } else if (mBurstLeft > 0) {
        mOff = (Rand() & 1) != 0;
        if (--mBurstLeft == 0) {
            mOff = false;
            // With the defaults, the next burst comes 300 to 1099 ticks later.
            mWait = mMinInterval + RandBelow(mIntervalRange);
        }
    }
    return wasOff != mOff;
}

} // namespace Plix
