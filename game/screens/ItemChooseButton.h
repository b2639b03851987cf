// One offered menu choice as a large button: the item's picture on the
// button image, its name and its description; it fades in and out and
// shows where the random pick stands.
#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/Rect.h"
#include "framework/foundation/RefCount.h"
#include "framework/widgets/DialogButton.h"

namespace Plix {

class Image;
class Item;
class ItemChooseInfo;

class ItemChooseButton : public DialogButton {
public:
    const ItemChooseInfo* mInfo; // not owned; the choice shown, or null
    SmartPtr<Item> mDisplayItem;
    std::vector<SmartPtr<Item>> mExtraItems;
    TRect<int> mImageRect; // where the button image is drawn
    int mHighlight;        // 0 none, 1 the random pick stands here, -1 it does not
    int mFadeTicks;
    int mFadeCount; // 0: not fading
    bool mFadingIn;

    ItemChooseButton(int id, ButtonListener* listener);
    ~ItemChooseButton() override;

    using DialogButton::Resize;
    void Init(const ItemChooseInfo* info);
    void CreateDisplayItem();
    void CreateSpecial(int type);
    void Update() override;
    void Draw(Graphics* g) override;
    void DrawSpecial(Graphics* g, int type);
    void Resize(int x, int y, int width, int height) override;
    void FadeIn(int ticks);
    void FadeOut(int ticks);
    // The alpha of the fade now (255 when not fading).
    int GetAlpha() const;
    // The file of the large picture a card shows for a choice of the given
    // type (the power-ups), or null when the card draws a shared picture.
    static const char* CardPictureFile(int type);

private:
    std::unique_ptr<Image> mCardPicture; // the choice's own large picture, or null
    void LoadCardPicture(int type);
};

} // namespace Plix
