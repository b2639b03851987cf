/*
 * Builds and paints the introduction of one customer kind from the string table and its portrait.
 * Init picks the strings, picture and cel for a customer index. It then sizes the dialog by
 * drawing once into a measuring Graphics, so that Draw records mContentBottom, and resizes to fit
 * that. Draw lays out the dialog form, while DrawBeginLevel paints the same texts into the
 * begin-level panel and works only once SetCharWidget has set a widget. Update and the cheat keys
 * call Init again, followed by Recentre.
 */
#include "game/screens/CustomerIntroDialog.h"

#include <algorithm>

#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/board/CustomerAnim.h"
#include "game/items/GameHelpers.h"
#include "game/resources/Resources.h"
#include "game/screens/BeginLevelCharWidget.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

namespace {

// The type remark's string id and the cel shown, by customer index.
struct IntroRow {
    int remark;
    int cel;
};
// One row per customer index 0..20. Init clamps the cel to the number of cels the image really
// has.
const IntroRow kIntroRows[CustomerIntroDialog::NUM_CUSTOMERS] = {
    {44, 3}, {45, 0}, {46, 0}, {44, 0}, {44, 0}, {44, 0}, {44, 0}, {45, 0}, {47, 0}, {43, 0}, {45, 0},
    {44, 0}, {44, 0}, {44, 0}, {43, 0}, {45, 0}, {44, 0}, {45, 0}, {44, 0}, {44, 10}, {111, 0},
};

// A null font counts as zero height and zero width, so the layout still runs without fonts.
int FontHeight(Font* font)
{
    return font ? font->GetHeight() : 0;
}

int TextWidth(Font* font, const std::string& text)
{
    return font ? font->StringWidth(text) : 0;
}

// Word-wraps text into (x, y, width) and returns the height used.
int Wrapped(Graphics* g, Font* font, const std::string& text, int x, int y, int width, int spacing)
{
    if (!font)
        return 0;
    g->SetFont(font);
    // The rectangle's height is 0 and only the width matters; a column narrower than 1 pixel is
    // widened to 1.
    return g->WriteWordWrapped(TRect<int>(x, y, std::max(width, 1), 0), text, spacing);
}

} // namespace

CustomerIntroDialog::CustomerIntroDialog(int customer)
    : SimpleDialog(DIALOG_ID, true, StrLookup(39), "", StrLookup(40), BUTTONS_FOOTER), mCharWidget(nullptr),
      mImage(nullptr), mUnderImage(nullptr), mNewOffsetX(0), mMinPicY(0), mCustomer(0),
      mContentBottom(0)
{
    Init(customer);
}

CustomerIntroDialog::~CustomerIntroDialog() {}

void CustomerIntroDialog::Init(int customer)
{
    // Clears the fields that only some customers set, so that switching from customer 20 to
    // another drops its animation and offset.
    mAnim.reset();
    mUnderImage = nullptr;
    mNewOffsetX = 0;
    mMinPicY = 0;
    // Out-of-range indices snap to an end, so 25 becomes 20 and -3 becomes 0.
    customer = std::clamp(customer, 0, NUM_CUSTOMERS - 1);
    mCustomer = customer;
    // Each customer owns three consecutive string ids: customer 2 uses 54 for the name, 55 for the
    // description and 56 for the likes.
    mName = StrLookup(48 + 3 * customer);
    mDesc = StrLookup(49 + 3 * customer);
    mLikes = StrLookup(50 + 3 * customer);
    mTypeText = StrLookup(kIntroRows[customer].remark);
    mImage = customer == 18 ? IMAGE_CUSTOMER_ANNOYING_INTRO : GetImageById(311 + customer);
    if (customer == 20) {
        mAnim.reset(new CustomerAnim(333));
        mNewOffsetX = 23;
    }
    // Customer 19 asks for cel 10; if its image has 4 cels, cel 3 is used. Without an image a
    // 100x150 area is reserved.
    mCelRect = mImage ? mImage->GetCelRect(std::min(kIntroRows[customer].cel, std::max(mImage->GetNumCels() - 1, 0)))
                      : TRect<int>(0, 0, 100, 150);
    int width = mCelRect.mWidth + 480;
    // Draw takes the text column's width from mWidth, so the width must be set before measuring.
    // The height is only provisional, at least 100.
    Resize(mX, mY, width, std::max(mHeight, 100));
    Graphics measure;
    Draw(&measure);
    // The final height is the measured content bottom plus 100 pixels for the footer and buttons.
    Resize(mX, mY, width, mContentBottom + 100);
}

void CustomerIntroDialog::SetCharWidget(BeginLevelCharWidget* widget)
{
    mCharWidget = widget;
    if (widget)
        Init(widget->mCustomerKind);
}

bool CustomerIntroDialog::IsMarkedNew() const
{
    return mCharWidget && mCharWidget->mIsNew;
}

void CustomerIntroDialog::Recentre()
{
    // Centres the dialog horizontally on x = 400, keeping its y and size.
    Resize(400 - mWidth / 2, mY, mWidth, mHeight);
    MarkDirty();
}

void CustomerIntroDialog::Update()
{
    if (GetScreenServices().StringsReloaded()) {
        Init(mCustomer);
        Recentre();
    }
    SimpleDialog::Update();
}

void CustomerIntroDialog::KeyChar(char key)
{
    // Cheat keys map '1'..'9' to 0..8, '0' to 9 and 'a' onward to 10 upward, capped at 20. 'r'
    // first falls in the letter range but is then overridden to reload the current customer.
    if (CheatEnabled()) {
        int customer = -1;
        if (key >= '1' && key <= '9')
            customer = key - '1';
        else if (key == '0')
            customer = 9;
        else if (key >= 'a' && key <= 'z')
            customer = std::min(10 + (key - 'a'), NUM_CUSTOMERS - 1);
        if (key == 'r')
            customer = mCustomer;
        if (customer >= 0) {
            Init(customer);
            Recentre();
            return;
        }
    }
    SimpleDialog::KeyChar(key);
}

int CustomerIntroDialog::DrawNameAndDesc(Graphics* g, int x, int nameY, int descY, int width, int nameColor)
{
    g->SetFont(FONT_LABEL);
    g->SetColor(Color(nameColor));
    if (FONT_LABEL)
        g->DrawString(mName, x + (width - TextWidth(FONT_LABEL, mName)) / 2, nameY);
    g->SetColor(Color(0x494744));
    // Returns descY plus the wrapped height, or descY alone when FONT_SMALL is missing.
    return descY + Wrapped(g, FONT_SMALL, mDesc, x, descY, width, 14);
}

void CustomerIntroDialog::Draw(Graphics* g)
{
    mContentBottom = 0;
    SimpleDialog::Draw(g);
    int W = mCelRect.mWidth;
    int H = mCelRect.mHeight;
    // The text column starts 72 pixels right of the picture's width and stops 42 pixels short of
    // the right edge.
    int x0 = W + 72;
    int tw = mWidth - x0 - 42;
    int y1 = DrawNameAndDesc(g, x0, 130, 140, tw, 0xAB4D0F);
    std::string likes = StrLookup(41);
    g->SetFont(FONT_MEDIUM);
    g->SetColor(Color(0x800000));
    if (FONT_MEDIUM)
        g->DrawString(likes, x0, y1 + 20);
    int lw = TextWidth(FONT_MEDIUM, likes);
    g->SetColor(Color(0x494744));
    // The likes text wraps to the right of its label with a 7 pixel gap, starting 7 pixels higher
    // than the label's y.
    int y2 = y1 + 20 + Wrapped(g, FONT_SMALL, mLikes, x0 + lw + 7, y1 + 13, tw - lw - 7, -1);
    std::string type = StrLookup(42);
    g->SetFont(FONT_MEDIUM);
    g->SetColor(Color(0x800000));
    if (FONT_MEDIUM)
        g->DrawString(type, x0, y2 + 10);
    int tlw = TextWidth(FONT_MEDIUM, type);
    g->SetFont(FONT_SMALL);
    g->SetColor(Color(0x494744));
    if (FONT_SMALL)
        g->DrawString(mTypeText, x0 + tlw + 9, y2 + 17);
    // Centres the picture against the text's height, but never above y = 120. With y2 = 400 and H
    // = 150, py = (400 - 120 - 150) / 2 + 130 = 195.
    int py = std::max((y2 - 120 - H) / 2 + 130, 120);
    g->SetColor(Color(255, 255, 255));
    g->FillRect(50, py, W, H);
    if (mImage)
        g->DrawImage(mImage, 50, py, mCelRect);
    if (mAnim)
        mAnim->DrawNormalFrame(g, 50, py);
    if (IMAGE_DIALOG_INNER_WINDOW)
        g->DrawImageBox(TRect<int>(41, py - 9, W + 21, H + 21), IMAGE_DIALOG_INNER_WINDOW);
    // The taller of the text and the picture's frame decides mContentBottom, which Init uses for
    // the dialog's height.
    mContentBottom = std::max(y2 + 10, py - 9 + H + 21);
}

namespace {

// The wall behind a customer's portrait: warm light at the top fading to a
// deeper tan at the bottom, as in a photo studio, so that the portrait does
// not stand on a flat grey card.
void DrawPortraitBackdrop(Graphics* g, const TRect<int>& r)
{
    const Color top(0xFFF4DE);
    const Color bottom(0xE2C89C);
    for (int i = 0; i < r.mHeight; ++i) {
        // The divisor is at least 1, so a strip one pixel high does not divide by zero. With
        // height 157, row 78 is exactly halfway between the colours.
        const int d = std::max(1, r.mHeight - 1);
        g->SetColor(Color(top.mRed + (bottom.mRed - top.mRed) * i / d, top.mGreen + (bottom.mGreen - top.mGreen) * i / d,
                          top.mBlue + (bottom.mBlue - top.mBlue) * i / d));
        g->FillRect(r.mX, r.mY + i, r.mWidth, 1);
    }
}

} // namespace

int CustomerIntroDialog::DrawBeginLevel(Graphics* g, int x, int y, int width, int height)
{
    if (!mCharWidget)
        return height;
    int H = mCelRect.mHeight;
    g->PushState();
    g->Translate(x, y);
    if (IMAGE_CHECKERBOX1)
        g->DrawImageBoxSkin(TRect<int>(0, 0, width, height), IMAGE_CHECKERBOX1, 37, 64, 34, 66);
    g->SetColor(Color(0xBBBBBB));
    g->FillRect(35, 30, 188, 157);
    DrawPortraitBackdrop(g, TRect<int>(35, 30, 188, 157));
    g->PushState();
    // Keeps the picture inside the 170 pixel window under the frame, even when it is wider or
    // shifted.
    g->ClipRect(41, 30, 170, 157);
    bool isNew = IsMarkedNew();
    int imageWidth = mCelRect.mWidth;
    // Centres the cel in the 188 pixel backdrop. A 100 pixel wide cel gives 44 + 32 = 76, plus
    // mNewOffsetX when marked new.
    int px = (188 - imageWidth) / 2 + 32 + (isNew ? mNewOffsetX : 0);
    int underHeight = mUnderImage ? mUnderImage->GetHeight() : 0;
    // Stands the picture and any under-image on y = 189, but never higher than mMinPicY + 34.
    int py = std::max(189 - H - underHeight, mMinPicY + 34);
    if (mImage)
        g->DrawImage(mImage, px, py, mCelRect);
    if (mUnderImage)
        g->DrawImage(mUnderImage, px, py + H);
    if (mAnim)
        mAnim->DrawNormalFrame(g, px, py);
    g->PopState();
    if (isNew && IMAGE_LS_NEW_BIG)
        g->DrawImage(IMAGE_LS_NEW_BIG, 34, 187 - IMAGE_LS_NEW_BIG->GetHeight());
    if (IMAGE_DIALOG_INNER_WINDOW)
        g->DrawImageBox(TRect<int>(26, 21, 206, 175), IMAGE_DIALOG_INNER_WINDOW);
    int tx = 235;
    int tw = width - 255;
    int ty = DrawNameAndDesc(g, tx, 40, 50, tw, 0x800000);
    std::string likes = StrLookup(41);
    g->SetFont(FONT_MEDIUM);
    g->SetColor(Color(0x800000));
    ty += 20;
    if (FONT_MEDIUM)
        g->DrawString(likes, tx, ty);
    int lw = TextWidth(FONT_MEDIUM, likes);
    g->SetColor(Color(0x494744));
    int likesHeight = Wrapped(g, FONT_SMALL, mLikes, tx + lw + 7, ty - 7, tw - lw - 7, -1);
    // Steps down by whichever is taller, the wrapped likes or the label's font, so a one-line
    // likes text still clears the label.
    ty += std::max(likesHeight, FontHeight(FONT_MEDIUM)) + 10;
    std::string type = StrLookup(42);
    g->SetFont(FONT_MEDIUM);
    g->SetColor(Color(0x800000));
    if (FONT_MEDIUM)
        g->DrawString(type, tx, ty);
    int tlw = TextWidth(FONT_MEDIUM, type);
    g->SetFont(FONT_SMALL);
    g->SetColor(Color(0x494744));
    if (FONT_SMALL)
        g->DrawString(mTypeText, tx + tlw + 9, ty + 7);
    g->PopState();
    // The bottom of the type line plus a 40 pixel margin, never less than the given height.
    return std::max(height, ty + 7 + 40);
}

} // namespace Plix
