#include "game/effects/FloatingTextMgr.h"

#include "framework/graphics/Font.h"
#include "game/resources/Resources.h"

namespace Plix {

void FloatingTextMgr::AddText(FloatingText* text)
{
    if (text == nullptr)
        return;
    Font* font = text->mFontId >= 0 && text->mFontId < kNumResources ? GetFontById(text->mFontId) : nullptr;
    text->mWidth = font != nullptr ? font->StringWidth(text->mText) : 0;
    mTexts.push_back(SmartPtr<FloatingText>(text));
}

void FloatingTextMgr::Update()
{
    for (auto it = mTexts.begin(); it != mTexts.end();) {
        FloatingText* t = it->get();
        ++t->mAge;
        if (t->mAge > 0) {
            t->mX += t->mVelX;
            t->mY += t->mVelY;
            if (t->mLifetime >= 1 && t->mAge >= t->mLifetime) {
                it = mTexts.erase(it);
                continue;
            }
        }
        ++it;
    }
}

void FloatingTextMgr::Draw(Graphics* g)
{
    for (auto& t : mTexts)
        t->Draw(g);
}

} // namespace Plix
