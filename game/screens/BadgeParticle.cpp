/*
 * Animates the expert or perfect badge on the end-of-level screen and pays out its money. Over its
 * first 20 ticks the badge shrinks from four times its size onto its spot. After that a "+amount"
 * label fades in. At age 25 a trail of sparks runs to the money counter, and the particle then
 * drives the screen's mBonusAlpha, mShownBonus and mShownTotal, so the counters rise with it.
 * DoMini ends the particle; for an expert badge it also sends a MiniBadgeParticle to (580, 220),
 * shrinking as it goes.
 */
#include "game/screens/BadgeParticle.h"

#include "framework/foundation/Transform.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/WidgetHelpers.h"
#include "game/effects/ParticleMgr.h"
#include "game/effects/UiFunctions.h"
#include "game/resources/Resources.h"
#include "game/screens/EndLevelScreen.h"

namespace Plix {

namespace {

// Draws the image centred on (x, y), scaled.
void DrawScaled(Graphics* g, Image* image, float x, float y, float scale)
{
    if (!image)
        return;
    if (scale == 1.0f) {
        g->DrawImageF(image, x - image->GetWidth() / 2.0f, y - image->GetHeight() / 2.0f);
        return;
    }
    Transform t;
    t.Scale(scale, scale);
    g->DrawImageTransformF(image, t, x, y);
}

} // namespace

BadgeParticle::BadgeParticle(EndLevelScreen* screen, int type, int amount)
    : Particle(PARTICLE_MINI_BADGE), mScreen(screen), mBadgeType(type), mAmount(amount),
      mImage(type == EXPERT ? IMAGE_LS_BADGE_EXPERT : IMAGE_LS_BADGE_PERFECT), mLabelX(0), mLabelY(0), mMoneyFrom(0),
      mMoneyTo(0), mTotalBase(0)
{
    // Zero means no end of its own; only DoMini sets a lifetime.
    lifetime = 0;
    int w = mImage ? mImage->GetWidth() : 0;
    int h = mImage ? mImage->GetHeight() : 0;
    TPoint<int> spot = screen ? screen->GetBadgeSpot() : TPoint<int>(0, 0);
    pos = PlixVector2(static_cast<float>(spot.mX - w / 2 - 12), static_cast<float>(spot.mY - h / 2 - 50));
    if (screen) {
        mMoneyFrom = screen->mShownBonus;
        mTotalBase = screen->mShownTotal;
    }
    mMoneyTo = mMoneyFrom + mAmount;
    if (mAmount > 0) {
        mLabel = "+" + GetMoneyString(mAmount, true);
        Font* font = screen ? screen->GetMoneyFont() : nullptr;
        int plusWidth = font ? font->StringWidth("+") : 0;
        int labelWidth = font ? font->StringWidth(mLabel) : 0;
        // The label is centred on the badge, then moved left by half a "+".
        mLabelX = static_cast<int>(pos.x) - plusWidth / 2 - labelWidth / 2;
        mLabelY = static_cast<int>(pos.y) + h / 2 + (font ? font->GetAscent() : 0) - 8;
        mTrailStart = PlixVector2(static_cast<float>(mLabelX), static_cast<float>(mLabelY - 4));
    }
}

bool BadgeParticle::Update(ParticleMgr* mgr)
{
    ++age;
    if (lifetime >= 1 && age >= lifetime)
        return false;
    if (age < 0)
        return true;
    if (mScreen && age < 61)
        mScreen->MarkDirty();
    if (mAmount <= 0 || !mScreen)
        return true;
    if (age == 25 && mgr) {
        TPoint<int> to = mScreen->GetMoneyCounterPos();
        PlixVector2 target(static_cast<float>(to.mX), static_cast<float>(to.mY));
        // 31 sparks sit evenly spaced on the line, and the negative age delays each one. Spark 15
        // starts 5 ticks late and spark 30 starts 10 ticks late, so the trail lights up toward the
        // counter.
        for (int i = 0; i <= 30; ++i) {
            auto* spark = new Particle(PARTICLE_LIGHT_SPARKLE);
            spark->lifetime = 30;
            spark->pos = mTrailStart + (target - mTrailStart) * (i / 30.0f);
            spark->age = -(10 * i / 30);
            spark->color = mBadgeType == PERFECT ? 0xFF8800 : 0x444444;
            mgr->AddParticle(spark);
        }
    }
    if (age >= 26 && age <= 65 && mScreen->mBonusAlpha < 255)
        mScreen->mBonusAlpha = LinearCombine(age - 25, 0, 255, 40);
    if (age >= 65 && age <= 115) {
        mScreen->mShownBonus = LinearCombine(age - 65, mMoneyFrom, mMoneyTo, 50);
        // The total keeps its offset from the bonus. From 100 with amount 50 and a base total of
        // 400, the counters end at 150 and 450.
        mScreen->mShownTotal = mScreen->mShownBonus + mTotalBase - mMoneyFrom;
    }
    return true;
}

void BadgeParticle::Draw(Graphics* g)
{
    if (age < 0)
        return;
    float scale = age < 20 ? LinearCombineF(age, 4.0f, 1.0f, 20) : 1.0f;
    DrawScaled(g, mImage, pos.x, pos.y, scale);
    if (age < 20 || mLabel.empty() || mAmount <= 0 || !mScreen)
        return;
    // The label takes 5 ticks to fade in, starting once the badge has landed.
    int alpha = LinearCombine(age - 20, 0, 255, 5);
    Font* font = mScreen->GetMoneyFont();
    if (!font || alpha <= 0)
        return;
    // White; the font's outline layer gives the dark red edge.
    g->SetFont(font);
    g->SetColor(Color(255, 255, 255, alpha));
    g->DrawString(mLabel, mLabelX, mLabelY);
}

void BadgeParticle::DoMini(ParticleMgr* mgr)
{
    // Setting lifetime to the current age makes the next Update pass it and return false, which
    // drops the particle. At age 0 it is set to 1 instead.
    lifetime = age > 0 ? age : 1;
    if (mBadgeType != EXPERT || !mgr)
        return;
    mgr->AddParticle(new MiniBadgeParticle(pos, PlixVector2(580.0f, 220.0f), mImage));
}

MiniBadgeParticle::MiniBadgeParticle(const PlixVector2& from, const PlixVector2& to, Image* image)
    : Particle(PARTICLE_MINI_BADGE), mFrom(from), mTo(to), mImage(image)
{
    lifetime = 0;
    pos = from;
}

bool MiniBadgeParticle::Update(ParticleMgr*)
{
    ++age;
    // A negative age holds the badge at its start. It reaches mTo at age 10.
    if (age >= 0)
        pos = mFrom + (mTo - mFrom) * (age / 10.0f);
    return true;
}

void MiniBadgeParticle::Draw(Graphics* g)
{
    if (age < 0)
        return;
    DrawScaled(g, mImage, pos.x, pos.y, LinearCombineF(age, 1.0f, 0.4f, 10));
}

} // namespace Plix
