#include "game/effects/Particle.h"

#include <cmath>

#include "game/effects/ParticleMgr.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Transform.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/resources/Resources.h"
#include "framework/widgets/WidgetHelpers.h"

namespace Plix {

namespace {

constexpr int kMoneyFlyTicks = 20;
constexpr int kMoneyFadeTicks = 50;

} // namespace

Particle::Particle(int particleType)
    : visible(true), type(particleType), age(0), lifetime(100), color(0xFFFFFF), fadeTicks(0), phase(0)
{}

Particle::~Particle() {}

bool Particle::Update(ParticleMgr* mgr)
{
    ++age;
    if (age >= lifetime && lifetime >= 1)
        return false;
    if (age < 0)
        return true;
    if (type == PARTICLE_LIGHT_SPARKLE)
        pos += vel;
    else if (type == PARTICLE_MONEY_POWERUP)
        UpdateMoney(mgr);
    return true;
}

void Particle::UpdateMoney(ParticleMgr* mgr)
{
    if (!mgr || age < kMoneyFlyTicks || age > lifetime - kMoneyFadeTicks || age % 5 != 0)
        return;
    Image* money = IMAGE_POWERUP_MONEY;
    Font* font = FONT_TITLE;
    const int celWidth = money ? money->GetCelWidth() : 0;
    const int celHeight = money ? money->GetCelHeight() : 0;
    const int textWidth = font ? font->StringWidth(text) : 0;
    const int fontHeight = font ? font->GetHeight() : 0;
    const int ascent = font ? font->GetAscent() : 0;
    int w = celWidth + textWidth + 5;
    if (w < 20)
        w = 20;
    Particle* sparkle = new Particle(PARTICLE_LIGHT_SPARKLE);
    sparkle->color = 0x88FF88;
    sparkle->lifetime = 50;
    sparkle->pos = PlixVector2(static_cast<float>(static_cast<int>(to.x) + Rand() % w),
                               static_cast<float>(static_cast<int>(to.y + (celHeight - fontHeight) / 2 + ascent)));
    sparkle->vel = PlixVector2(0.0f, 0.2f + static_cast<float>(Rand() % 1000) / 1000.0f);
    mgr->AddParticle(sparkle);
}

PlixVector2 Particle::GetMoneyPos() const
{
    if (age >= kMoneyFlyTicks)
        return to;
    const float t = static_cast<float>(age) / kMoneyFlyTicks;
    return from + (to - from) * t;
}

int Particle::GetMoneyAlpha() const
{
    const int remaining = lifetime - age;
    if (age < kMoneyFlyTicks || remaining >= kMoneyFadeTicks)
        return 255;
    return remaining <= 0 ? 0 : remaining * 255 / kMoneyFadeTicks;
}

float Particle::GetPopScale() const
{
    if (type == PARTICLE_HEART)
        return LinearRampF(age, 0.1f, 1.3f, 1.0f, 20, 10);
    return LinearRampF(age, 0.1f, 1.4f, 1.0f, 15, 5);
}

void Particle::Draw(Graphics* g)
{
    switch (type) {
    case PARTICLE_LIGHT_SPARKLE: {
        Image* image = IMAGE_SPARKLE;
        if (!image || lifetime < 1)
            return;
        const int cols = image->mNumCols;
        const int cel = cols * age / lifetime;
        g->SetDrawMode(1);
        g->SetColorizeImages(true);
        g->SetColor(Color(color, 255));
        const float x = pos.x - image->GetCelWidth() / 2.0f;
        const float y = pos.y - image->GetCelHeight() / 2.0f;
        const TRect<int> src = image->GetCelRect(cel < cols ? cel : cols - 1);
        if (g->mIs3D)
            g->DrawImageF(image, x, y, src);
        else
            g->DrawImage(image, static_cast<int>(x), static_cast<int>(y), src);
        g->SetColorizeImages(false);
        g->SetDrawMode(0);
        break;
    }
    case PARTICLE_MONEY_POWERUP: {
        Image* image = IMAGE_POWERUP_MONEY;
        const int alpha = GetMoneyAlpha();
        const PlixVector2 at = GetMoneyPos();
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, alpha));
        int celWidth = 0;
        int celHeight = 0;
        if (image) {
            const int count = image->GetNumCels();
            const int k = count > 0 ? (age / 4) % count : 0;
            g->DrawImageCel(image, x, y, k == 0 ? 0 : count - k);
            celWidth = image->GetCelWidth();
            celHeight = image->GetCelHeight();
        }
        g->SetColorizeImages(false);
        if (Font* font = FONT_TITLE) {
            g->SetFont(font);
            g->SetColor(Color(255, 255, 255, alpha));
            g->DrawString(text, x + celWidth + 5, y + (celHeight - font->GetHeight()) / 2 + font->GetAscent() + 5);
        }
        break;
    }
    case PARTICLE_SPEED_BOLT: {
        if (!IMAGE_SPEEDBOLT || lifetime < 1)
            return;
        const PlixVector2 at = from + (to - from) * (static_cast<float>(age) / lifetime);
        g->DrawImage(IMAGE_SPEEDBOLT, static_cast<int>(at.x), static_cast<int>(at.y));
        break;
    }
    case PARTICLE_BIG_SMILEY:
    case PARTICLE_HEART: {
        const bool heart = type == PARTICLE_HEART;
        Image* image = heart ? IMAGE_HAPPY_HEART : IMAGE_BIGSMILEY;
        if (!image)
            return;
        const int remaining = lifetime - age;
        int alpha = 255;
        if (heart && remaining < 10)
            alpha = remaining * 255 / 10;
        else if (!heart && fadeTicks >= 1 && remaining < fadeTicks)
            alpha = remaining * 255 / fadeTicks;
        float x = pos.x;
        float y = pos.y;
        if (heart) {
            x = static_cast<float>(
                static_cast<int>(pos.x + 10.0f * std::sin((age * 10 + phase) * 3.14159265f / 180.0f)));
            y = static_cast<float>(static_cast<int>(pos.y - age));
        }
        if (alpha < 255) {
            g->SetColorizeImages(true);
            g->SetColor(Color(255, 255, 255, alpha < 0 ? 0 : alpha));
        }
        const float scale = GetPopScale();
        Transform transform;
        if (scale != 1.0f)
            transform.Scale(scale, scale);
        g->DrawImageTransformF(image, transform, x, y);
        g->SetColorizeImages(false);
        break;
    }
    default: break;
    }
}

} // namespace Plix
