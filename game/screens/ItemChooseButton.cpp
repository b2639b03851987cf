/*
 * Shows one ItemChooseInfo as a large button. Init drops the previous items, builds a display item
 * and positions it inside the button picture. That display item is a copy of the info's own item,
 * a fresh item of the info's type, or, for special choices, a tray, a few extra items or a large
 * card picture. Update advances a linear alpha fade and animates the items only while the app is
 * active. Draw layers the checker box, the button cel, the items, the special picture and the name
 * and description, all tinted by the fade alpha, with mHighlight from a random pick taking
 * precedence over the mouse.
 */
#include "game/screens/ItemChooseButton.h"

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/NativeImage.h"
#include "game/items/Item.h"
#include "game/items/SamplerItem.h"
#include "game/resources/Resources.h"
#include "game/rules/ItemChooseInfo.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

ItemChooseButton::ItemChooseButton(int id, ButtonListener* listener)
    : DialogButton(IMAGE_ITEM_BUTTON, id, listener), mInfo(nullptr), mHighlight(0), mFadeTicks(20), mFadeCount(0),
      mFadingIn(false)
{
    // Clipping is turned off; Draw paints the checker box from (-10,-20), 20 px wider and 50 px
    // taller than the button itself.
    mClip = false;
    SetVisible(false);
}

ItemChooseButton::~ItemChooseButton() {}

int ItemChooseButton::GetAlpha() const
{
    // No fade is running, so the button is fully opaque.
    if (mFadeCount <= 0 || mFadeTicks <= 0)
        return 255;
    // Worked example with mFadeTicks 20 and mFadeCount 5: a = 1275 / 20 = 63, giving 63 while
    // fading in and 192 while fading out.
    int a = mFadeCount * 255 / mFadeTicks;
    return mFadingIn ? a : 255 - a;
}

void ItemChooseButton::Init(const ItemChooseInfo* info)
{
    // Both item slots are cleared before the new info is used, so a null info leaves the button
    // empty and hidden.
    mDisplayItem = nullptr;
    mExtraItems.clear();
    mInfo = info;
    CreateDisplayItem();
    if (!mDisplayItem.get())
        return;
    mDisplayItem->CreateBubbles();
    TRect<int> bounds = mDisplayItem->ElementGetBounds();
    int celHeight = IMAGE_ITEM_BUTTON ? IMAGE_ITEM_BUTTON->GetCelHeight() : 100;
    // The item's bounds are centred on x 67 within the button picture and centred vertically in
    // the cel height (100 when the image is missing), then shifted by the info's offsets. For
    // example, an item 60 wide with zero offset gets x = 37. Category 4 moves a further 6 px
    // right.
    int x = 67 - bounds.mWidth / 2 + info->mDisplayOffsetX;
    int y = (celHeight - bounds.mHeight) / 2 + info->mDisplayOffsetY;
    if (info->mCategory == 4)
        x += 6;
    mDisplayItem->ElementSetUpperLeftCorner(x, y);
}

void ItemChooseButton::CreateDisplayItem()
{
    if (!mInfo) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    // Only special choices (IT_None) ask for a card picture; passing type 0 clears it, since
    // CardPictureFile has no file for 0.
    LoadCardPicture(mInfo->mItemType == IT_None ? mInfo->mChooseType : 0);
    // The order of preference is the info's own item duplicated, then a special picture built from
    // the choose type, then a new item of the info's item type.
    if (mInfo->mItem.get()) {
        mDisplayItem = SmartPtr<Item>(mInfo->mItem->Duplicate());
    } else if (mInfo->mItemType == IT_None) {
        if (mInfo->mChooseType != 0)
            CreateSpecial(mInfo->mChooseType);
    } else {
        mDisplayItem = SmartPtr<Item>(new Item(mInfo->mItemType));
    }
}

void ItemChooseButton::CreateSpecial(int type)
{
    // m is half the cel height (50 without the image): the vertical middle that the extra items
    // are placed around.
    int m = (IMAGE_ITEM_BUTTON ? IMAGE_ITEM_BUTTON->GetCelHeight() : 100) / 2;
    // Unlike the display item, which Init positions by its upper-left corner, extra items are
    // placed by SetPos in the button picture's coordinates.
    auto extra = [this](int itemType, int x, int y) {
        SmartPtr<Item> item(new Item(static_cast<ItemType>(itemType)));
        item->CreateBubbles();
        item->SetPos(static_cast<float>(x), static_cast<float>(y));
        mExtraItems.push_back(item);
    };
    switch (type) {
    case 2: {
        auto* tray = new SamplerItem(nullptr);
        tray->IncNumItems(4);
        mDisplayItem = SmartPtr<Item>(tray);
        break;
    }
    // Types 10 and 11 each show three extra items: type 10 puts one higher in the middle with two
    // lower on either side, and type 11 puts two lower on either side with the third above them in
    // the middle.
    case 10:
        extra(92, 70, m + 5);
        extra(94, 46, m + 35);
        extra(96, 94, m + 35);
        break;
    case 11:
        extra(102, 42, m + 35);
        extra(104, 90, m + 35);
        extra(100, 66, m - 5);
        break;
    case 18: mDisplayItem = SmartPtr<Item>(new Item(static_cast<ItemType>(113))); break;
    default: break;
    }
}

void ItemChooseButton::FadeIn(int ticks)
{
    // FadeIn shows the button at once, while FadeOut leaves it visible until Update finishes the
    // fade.
    SetVisible(true);
    mFadeTicks = ticks;
    mFadeCount = 1;
    mFadingIn = true;
}

void ItemChooseButton::FadeOut(int ticks)
{
    mFadeTicks = ticks;
    mFadeCount = 1;
    mFadingIn = false;
}

void ItemChooseButton::Update()
{
    DialogButton::Update();
    // The count starts at 1 and steps once per update; on reaching mFadeTicks it drops back to 0,
    // which means opaque, and a fade-out hides the button. With 20 ticks that takes 19 updates.
    if (mFadeCount > 0) {
        ++mFadeCount;
        if (mFadeCount >= mFadeTicks) {
            mFadeCount = 0;
            if (!mFadingIn)
                SetVisible(false);
        }
        MarkDirty();
    }
    PlixAppBase* app = GetScreenServices().GetAppBase();
    // Items animate only while the app is active, or when there is no app object at all.
    if (!app || app->mActive) {
        if (mDisplayItem.get())
            mDisplayItem->Update();
        for (auto& item : mExtraItems)
            item->Update();
    }
}

void ItemChooseButton::Resize(int x, int y, int width, int height)
{
    DialogButton::Resize(x, y, width, height);
    int w = IMAGE_ITEM_BUTTON ? IMAGE_ITEM_BUTTON->GetCelWidth() : 120;
    int h = IMAGE_ITEM_BUTTON ? IMAGE_ITEM_BUTTON->GetCelHeight() : 100;
    // The button picture sits 14 px from the left and is centred vertically, with a default size
    // of 120x100 when the image is missing.
    mImageRect = TRect<int>(14, (height - h) / 2, w, h);
}

const char* ItemChooseButton::CardPictureFile(int type)
{
    switch (type) {
    case 4: return "images/card_powerup_speed.png";
    case 5: return "images/card_powerup_allhappy.png";
    case 6: return "images/card_powerup_money.png";
    case 7: return "images/card_powerup_cookie.png";
    case 8: return "images/card_powerup_closeslot.png";
    case 9: return "images/card_powerup_happygas.png";
    default: return nullptr;
    }
}

void ItemChooseButton::LoadCardPicture(int type)
{
    // The old picture is dropped first, so a choice without a file of its own never shows the
    // previous card.
    mCardPicture.reset();
    const char* file = CardPictureFile(type);
    if (file && gPlixAppBase)
        mCardPicture.reset(gPlixAppBase->GetImage(file, true));
}

void ItemChooseButton::DrawSpecial(Graphics* g, int type)
{
    Image* image = nullptr;
    switch (type) {
    // Types 1 and 3 always draw cel 0; the other types step through their cels once every 4
    // updates.
    case 1:
    case 3: image = IMAGE_DUDIZIZUD_DORMANT; break;
    case 4: image = IMAGE_POWERUP_SPEED; break;
    case 5: image = IMAGE_POWERUP_ALLHAPPY; break;
    case 6: image = IMAGE_POWERUP_MONEY; break;
    case 7: image = IMAGE_POWERUP_COOKIE; break;
    case 8: image = IMAGE_POWERUP_CLOSESLOT; break;
    case 9: image = IMAGE_POWERUP_HAPPYGAS; break;
    default: return;
    }
    if (!image)
        return;
    g->PushState();
    // Special pictures are clipped to 8 px inside the button picture.
    g->ClipRect(mImageRect.mX + 8, mImageRect.mY + 8, mImageRect.mWidth - 16, mImageRect.mHeight - 16);
    int cels = image->GetNumCels();
    int cel = (type == 1 || type == 3) ? 0 : (mUpdateCnt / 4) % (cels > 0 ? cels : 1);
    // Centred on the card's picture window, where the offered items stand too.
    int centreX = mImageRect.mX + mImageRect.mWidth / 2;
    Image* card = mCardPicture.get();
    // A card at least as wide as it is high is treated as a strip of square cels whose side is its
    // height: a 480x120 card holds 4 cels, and a new one is shown every 4 updates. It is centred
    // on the picture window horizontally and on the button vertically.
    if (card && card->GetHeight() > 0 && card->GetWidth() >= card->GetHeight()) {
        // The power-up icons are made at their size on the belt; the card shows
        // the same icon drawn large, a strip of square cels in the belt's order.
        int size = card->GetHeight();
        int cardCels = card->GetWidth() / size;
        int at = (mUpdateCnt / 4) % cardCels;
        g->DrawImage(card, centreX - size / 2, mHeight / 2 - size / 2, TRect<int>(at * size, 0, size, size));
        g->PopState();
        return;
    }
    int x = centreX - image->GetCelWidth() / 2;
    int y = mHeight / 2 - image->GetCelHeight() / 2;
    // Type 3 is raised 10 px, and a two-cel button picture is drawn 5 px below it, switching cels
    // every 50 updates.
    if (type == 3)
        y -= 10;
    g->DrawImageCel(image, x, y, cel);
    if (type == 3 && IMAGE_DUDIZIZUD_20_BUTTON) {
        Image* b = IMAGE_DUDIZIZUD_20_BUTTON;
        g->DrawImageCel(b, centreX - b->GetCelWidth() / 2, y + image->GetCelHeight() + 5, (mUpdateCnt / 50) % 2);
    }
    g->PopState();
}

void ItemChooseButton::Draw(Graphics* g)
{
    int a = GetAlpha();
    // A fully transparent button draws nothing at all.
    if (a < 1)
        return;
    g->PushState();
    // During a fade, images are colorized with white at the fade's alpha, so the whole card fades
    // with them.
    if (a < 255) {
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, a));
    }
    // A highlight of 1 lights the button and -1 keeps it unlit even under the mouse; only 0 lets
    // the hover decide.
    bool over = mHighlight != 0 ? mHighlight == 1 : mIsOver;
    Image* box = over ? IMAGE_CHECKERBOX1_OVER : IMAGE_CHECKERBOX1;
    if (box)
        g->DrawImageBoxSkin(TRect<int>(-10, -20, mWidth + 20, mHeight + 50), box, 37, 64, 34, 66);
    if (IMAGE_ITEM_BUTTON) {
        // Cel 2 is shown while pressed with the mouse still over the button, cel 1 while lit, and
        // cel 0 otherwise.
        int cel = mIsDown && mIsOver ? 2 : over ? 1 : 0;
        g->DrawImageCel(IMAGE_ITEM_BUTTON, mImageRect.mX, mImageRect.mY, cel);
    }
    g->PushState();
    // A pressed button shifts its items 2 px right and down, and the items are drawn in the button
    // picture's coordinates.
    if (mIsDown && mIsOver)
        g->Translate(2, 2);
    g->Translate(mImageRect.mX, mImageRect.mY);
    if (mDisplayItem.get()) {
        g->PushState();
        // Some choices clip their display item to 6 px inside the picture window.
        if (mInfo && mInfo->mClipDisplay)
            g->ClipRect(6, 6, mImageRect.mWidth - 12, mImageRect.mHeight - 12);
        mDisplayItem->Draw(g);
        g->PopState();
    }
    for (auto& item : mExtraItems)
        item->Draw(g);
    g->PopState();
    if (mInfo && mInfo->mItemType == IT_None)
        DrawSpecial(g, mInfo->mChooseType);
    if (mInfo) {
        // The text column runs from x 140 to 20 px short of the right edge. The description starts
        // 10 px below the height the word-wrapped name reports.
        TRect<int> text(140, 2, mWidth - 160, mHeight);
        // Colorizing is switched off for the text, and the fade is instead carried by each text
        // colour's alpha.
        g->SetColorizeImages(false);
        g->SetFont(FONT_MEDIUM);
        g->SetColor(Color(128, 0, 0, a));
        int used = FONT_MEDIUM ? g->WriteWordWrapped(text, mInfo->mDisplayName) : 0;
        g->SetFont(FONT_SMALL);
        g->SetColor(Color(73, 71, 68, a));
        text.mY += used + 10;
        if (FONT_SMALL)
            g->WriteWordWrapped(text, mInfo->mDisplayDesc);
    }
    g->PopState();
}

} // namespace Plix
