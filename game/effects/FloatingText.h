// A short text that drifts and fades on the play field (money earned, messages).
#pragma once

#include "framework/foundation/RefCount.h"

#include <string>

namespace Plix {

class Graphics;

class FloatingText : public RefCount {
public:
    FloatingText()
        : mAge(0), mLifetime(0), mX(0), mY(0), mVelX(0), mVelY(0), mColor(0xFFFFFF), mShadowColor(0), mWidth(0),
          mFontId(0)
    {}

    void Draw(Graphics* g);
    // The alpha the text is drawn with at its age.
    int GetAlpha() const;

    int mAge;
    int mLifetime; // 0: forever
    float mX;
    float mY;
    float mVelX;
    float mVelY;
    std::string mText;
    int mColor;
    int mShadowColor; // 0: no shadow
    int mWidth;
    int mFontId;
};

} // namespace Plix
