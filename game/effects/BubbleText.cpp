/*
 * Renders a bubble's text once into an image and draws that image scaled about its centre
 * according to its age. Init measures the text on a throwaway 1x1 surface, picks the size, then
 * paints the text into a fresh image. DoIntro and DoExit set when the bubble appears and vanishes,
 * and GetScale turns its age into a pop-in and a shrink-out.
 */
#include "game/effects/BubbleText.h"

#include "game/effects/UiFunctions.h"
#include "framework/foundation/Transform.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "game/resources/Resources.h"

namespace Plix {

namespace {

// a before 0; a to b over len1 ticks; b to c over the next len2; c afterwards.
float Ramp(int t, float a, float b, float c, int len1, int len2)
{
    if (t < 0)
        return a;
    if (t < len1)
        return a + (b - a) * static_cast<float>(t) / static_cast<float>(len1);
    t -= len1;
    if (t < len2)
        return b + (c - b) * static_cast<float>(t) / static_cast<float>(len2);
    return c;
}

} // namespace

BubbleText::BubbleText()
    : mX(0), mY(0), mWidth(0), mHeight(0), mAge(0), mExitTime(0), mCenterX(0), mCenterY(0), mTextColor(0), mMaxWidth(0),
      mSmallFont(false), mAnimate(true)
{}

BubbleText::~BubbleText() {}

void BubbleText::Init(const std::string& text, int x, int y, int width, int height)
{
    Font* font = mSmallFont ? FONT_SMALL : FONT_MEDIUM;
    MemoryImage scratch;
    scratch.Create(1, 1);
    Graphics measure(&scratch);
    // Auto width is one line of text plus 36 pixels and the reserved right room, with height the
    // font height plus 34; for example, text 150 wide with width 0 and room 0 gives 186. Past
    // mMaxWidth the text wraps at mMaxWidth, and the wrapped height is measured.
    if (height == 0 && (width < 1 || mMaxWidth >= 1)) {
        int textWidth = font != nullptr ? font->StringWidth(text) : 0;
        int oneLineWidth = textWidth - width + 36 + mTextRightRoom;
        int oneLineHeight = (font != nullptr ? font->GetHeight() : 0) + 34;
        if (mMaxWidth < 1 || oneLineWidth <= mMaxWidth) {
            width = oneLineWidth;
            height = oneLineHeight;
        } else {
            width = mMaxWidth;
            height = DrawInfoText(&measure, text, 0, 0, width, 0, -1, mSmallFont, mTextRightRoom);
        }
    } else if (height == 0) {
        height = DrawInfoText(&measure, text, 0, 0, width, 0, -1, mSmallFont, mTextRightRoom);
    }
    mText = text;
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;
    mCenterX = x + width / 2;
    mCenterY = y + height / 2;

    mImage.reset(new MemoryImage());
    mImage->Create(width > 0 ? width : 0, height > 0 ? height : 0);
    Graphics g(mImage.get());
    DrawInfoText(&g, text, 0, 0, width, height, -1, mSmallFont, mTextRightRoom);
}

void BubbleText::MoveCorner(int x, int y)
{
    mX = x;
    mY = y;
    mCenterX = x + mWidth / 2;
    mCenterY = y + mHeight / 2;
}

void BubbleText::DoExit()
{
    // An exit already due within 10 ticks is kept, so repeated calls cannot postpone it.
    if (mExitTime != 0 && mExitTime <= mAge + 10)
        return;
    // A bubble not yet shown (age below 1, which includes an intro delay) finishes at once: age
    // and exit time both at 1 make IsFinished true.
    if (mAge < 1) {
        mExitTime = 1;
        mAge = 1;
    } else {
        mExitTime = mAge + 10;
    }
}

float BubbleText::GetScale() const
{
    if (mAge < 0)
        return 0.0f;
    float scale = 1.0f;
    if (mAnimate && mAge < 20)
        scale = Ramp(mAge, 0.1f, 1.0f, 1.0f, 15, 0);
    if (mExitTime != 0) {
        int remaining = mExitTime - mAge;
        if (remaining <= 0)
            return 0.0f;
        // The last 10 ticks before exit shrink the bubble linearly and override the pop-in: 4
        // ticks left give 0.4.
        if (remaining < 10 && mAnimate)
            scale = static_cast<float>(remaining) / 10.0f;
    }
    return scale;
}

void BubbleText::Draw(Graphics* g)
{
    float scale = GetScale();
    if (scale <= 0.0f)
        return;
    if (!mImage)
        Init(mText, mX, mY, mWidth, mHeight);
    if (scale == 1.0f) {
        g->DrawImage(mImage.get(), mCenterX - mWidth / 2, mCenterY - mHeight / 2);
        return;
    }
    Transform t;
    t.Scale(scale, scale);
    g->DrawImageTransform(mImage.get(), t, static_cast<float>(mCenterX), static_cast<float>(mCenterY));
}

} // namespace Plix
