/*
 * A banner-plane particle that flies left 2 pixels a tick from x 850. It drags a banner whose
 * cloth is tiled between scrolling wave crests. Update moves the plane and the crest lists and
 * starts the engine loop on the first active tick. It fades the loop as the banner's tail nears
 * the left edge. When the tail passes the edge it releases the sound and schedules the returning
 * robot. Draw reads the same crest lists, and SetPaused stops or resumes the loop.
 */
#include "game/board/BBPlane.h"

#include "game/board/BBExit.h"
#include "game/effects/ParticleMgr.h"
#include "framework/app/PlixAppBase.h"
#include "framework/app/SoundInstance.h"
#include "framework/app/SoundManager.h"
#include "game/effects/UiFunctions.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/resources/Resources.h"
#include "framework/widgets/WidgetHelpers.h"

namespace Plix {

namespace {

// Where the banner starts behind the plane, and where the cloth may show.
constexpr int kBannerOffset = 111;
// Nothing of the banner is drawn left of mX plus this offset.
constexpr int kClipOffset = 139;

} // namespace

BBPlane::BBPlane(Board* board, const std::string& text)
    : Particle(PARTICLE_CUSTOM), mBoard(board), mX(850), mY(140), mTextSpan(-32), mBannerText(text),
      mWaveImage(IMAGE_BBP_BANNER_WAVE), mWaveWidth(0), mSound(nullptr)
{
    // A lifetime of 0: Update alone decides when the plane is done.
    lifetime = 0;
    if (Font* font = FONT_MEDIUM)
        mTextSpan = font->StringWidth(text) - 32;
    if (mWaveImage)
        mWaveWidth = mWaveImage->GetWidth();
}

BBPlane::~BBPlane()
{
    // Releases the loop if the plane is destroyed before its tail left the screen.
    if (mSound)
        mSound->Release();
}

float BBPlane::TailVolume(int tail)
{
    // Example: a tail at 25 gives volume 0.5.
    if (tail >= 50)
        return 1.0f;
    if (tail <= 0)
        return 0.0f;
    return static_cast<float>(tail) / 50.0f;
}

int BBPlane::HeadCel(int h)
{
    // Example: h 625 gives 5 - 125/50 = 3 in integer arithmetic. From 650 on and below 50 the cel
    // is 0; from 100 to 599 it is 5.
    if (h >= 650)
        return 0;
    if (h >= 600)
        return 5 - 5 * (h - 600) / 50;
    if (h >= 100)
        return 5;
    if (h >= 50)
        return LinearCombine(h - 50, 0, 5, 50);
    return 0;
}

void BBPlane::UpdateWaves(std::list<float>& waves, float from, float to, float speed)
{
    // A new crest enters at `from` once the newest one has moved more than one wave width past it,
    // so crests stay about one image width apart.
    if (waves.empty() || waves.front() > from + static_cast<float>(mWaveWidth)) {
        Rand(); // drawn and not used, as the crests always were
        waves.push_front(from);
    }
    for (float& crest : waves)
        crest += speed;
    // New crests are pushed at the front and all move at the same speed, so the list is ordered by
    // position. Everything after the first crest past `to` is also past it.
    for (auto it = waves.begin(); it != waves.end(); ++it) {
        if (*it > to) {
            waves.erase(it, waves.end());
            break;
        }
    }
}

bool BBPlane::Update(ParticleMgr* mgr)
{
    ++age;
    if (age < 0)
        return true;
    if (age == 1 && gPlixAppBase && gPlixAppBase->mSoundManager && SOUND_AIRPLANE >= 0) {
        mSound = gPlixAppBase->mSoundManager->GetSoundInstance(static_cast<unsigned>(SOUND_AIRPLANE));
        if (mSound)
            mSound->Play(true, false);
    }
    UpdateWaves(mRopeWaves, -20.0f, 40.0f, 2.5f);
    const float bannerTo = static_cast<float>(mTextSpan + 100);
    // Banner crests appear one wave width before the banner's end and vanish at it. Rope crests
    // run from -20 to 40.
    UpdateWaves(mBannerWaves, bannerTo - static_cast<float>(mWaveWidth), bannerTo, 2.4f);

    // Example: mTextSpan 100 and mX -300 give tail 41 and volume 0.82. The tail is measured before
    // this tick's move.
    const int tail = mX + mTextSpan + 241;
    mX -= 2;
    if (tail < 50 && mSound)
        mSound->SetVolume(TailVolume(tail));
    if (tail > 0)
        return true;
    if (mSound) {
        mSound->Release();
        mSound = nullptr;
    }
    if (mgr) {
        // The returning robot waits 20 ticks before it acts.
        BBExit* back = new BBExit(mBoard, mBannerText, false);
        back->age = -20;
        mgr->AddParticle(back);
    }
    return false;
}

void BBPlane::SetPaused(bool paused)
{
    // Nothing happens before the loop has started or after it has been released.
    if (!mSound)
        return;
    if (paused)
        mSound->Stop(false);
    else
        mSound->Play(true, false);
}

void BBPlane::Draw(Graphics* g)
{
    Image* left = IMAGE_BBP_BANNER_LEFT;
    Image* mid = IMAGE_BBP_BANNER_MID;
    Image* right = IMAGE_BBP_BANNER_RIGHT;
    const int top = mY + 13;
    const int start = mX + kBannerOffset;
    if (left && mid && right) {
        // The cloth runs from the right edge of the left piece to clothTo, where the right piece
        // is drawn.
        const int clothFrom = start + left->GetWidth();
        const int clothTo = start + left->GetWidth() + mTextSpan + 64;
        g->PushState();
        g->ClipRect(mX + kClipOffset, 0, 100000, 100000);
        // The cloth, leaving each crest's place to the wave picture.
        int from = clothFrom;
        auto crestAt = [&](float crest) { return start + static_cast<int>(crest); };
        std::list<int> crests;
        for (float c : mRopeWaves)
            crests.push_back(crestAt(c));
        for (float c : mBannerWaves)
            crests.push_back(crestAt(c));
        // Sorted by x, the crests split the cloth into gaps, which are tiled left to right. A
        // crest wholly before the current position or past the cloth's end is skipped.
        crests.sort();
        for (int c : crests) {
            if (c + mWaveWidth <= from || c >= clothTo)
                continue;
            if (c > from)
                HorzTile(g, mid, from, top, c - from);
            if (mWaveImage)
                g->DrawImage(mWaveImage, c, top - 3);
            from = c + mWaveWidth;
        }
        if (from < clothTo)
            HorzTile(g, mid, from, top, clothTo - from);
        g->DrawImage(left, start, top);
        g->DrawImage(right, clothTo, top);
        g->PopState();
        // The rope side of the banner is never cut.
        DrawPiece(g, left, start, top, start, mX + kClipOffset);
    }
    if (IMAGE_BBP_PLANE)
        g->DrawImage(IMAGE_BBP_PLANE, mX, mY);
    if (IMAGE_BBP_PROP)
        g->DrawImageCel(IMAGE_BBP_PROP, mX, mY - 2, (age / 5) % 3);
    if (IMAGE_BBP_HEAD) {
        const int h = mX + 26;
        g->DrawImageCel(IMAGE_BBP_HEAD, h, mY - 12, HeadCel(h));
    }
    if (Font* font = FONT_MEDIUM) {
        g->SetFont(font);
        g->SetColor(Color(0, 0, 0));
        // The text starts at a fixed offset from the plane, with its baseline 2 pixels below the
        // ascent from the banner's top.
        g->DrawString(mBannerText, mX + 171, top + font->GetAscent() + 2);
    }
}

} // namespace Plix
