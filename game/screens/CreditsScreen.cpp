/*
 * Builds and scrolls the credits. Reset lays out every text entry and customer picture at a
 * growing y cursor, mNextY, and records cards that are drawn behind groups of entries. Update
 * scrolls down by a fixed step up to the end, and Draw shifts everything by the scroll and draws
 * only what overlaps the 600-pixel view. JumpToPeople throws away everything above the people
 * section, while a strings reload or a cheat key rebuilds the whole list.
 */
#include "game/screens/CreditsScreen.h"

#include <algorithm>
#include <cctype>

#include "framework/app/PlixAppBase.h"
#include "framework/app/ResourceManager.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/WidgetHelpers.h"
#include "game/board/CustomerAnim.h"
#include "game/items/GameHelpers.h"
#include "game/players/FlipwickProfile.h"
#include "game/players/GameStrings.h"
#include "game/resources/Resources.h"
#include "game/screens/ScreenServices.h"

namespace Plix {

namespace {

constexpr int kRed = 0xC00000;
constexpr int kTitleEdge = 0x3B2A20;
// The page's wallpaper stripes; cards of a lighter cream with a teal rim.
constexpr int kPageStripe = 0xF7E6C2;
constexpr int kCard = 0xFFFAF0;
constexpr int kCardRim = 0x3AA6A0;
// The bands under the customers' names, in turn.
constexpr int kBands[4] = {0x3AA6A0, 0xD8402F, 0x2F7FB5, 0x2F7A52};
// The length of each rule beside a header, used by DrawHeaderRules.
constexpr int kHeaderRuleLength = 90;

// The shift that puts the visible part of a picture (its cel 0, or the part
// `src` when that has a width) in the middle of the picture's own width.
int InkShiftX(Image* image, const TRect<int>& src)
{
    if (!image)
        return 0;
    // Only pixels with alpha above 32 count as ink. Example: width 100 with ink in columns 10 to
    // 69 gives (99 - 69 - 10) / 2 = 10, which leaves 20 columns free on each side.
    const bool whole = src.mWidth < 1;
    const int x0 = whole ? 0 : src.mX;
    const int y0 = whole ? 0 : src.mY;
    const int w = whole ? image->GetCelWidth() : src.mWidth;
    const int h = whole ? image->GetCelHeight() : src.mHeight;
    int left = w;
    int right = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((GetPixelFromImage(image, x0 + x, y0 + y) >> 24) > 32) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // A null image or a picture with no ink is not shifted.
    if (right < left)
        return 0;
    return (w - 1 - right - left) / 2;
}

// The entry holds the address of the image global, so Reset reads the global's value at the time
// it runs.
struct CastEntry {
    Image** image;
    int stringId;
};

} // namespace

CreditsScreen::CreditsScreen(ScreenServices* app, bool fromStory)
    : mApp(app), mFromStory(fromStory), mScrollY(kStartScroll), mNextY(0), mMinScroll(0), mMaxScroll(0), mPeopleY(0),
      mExpertEnding(false), mPaused(false), mButton(nullptr)
{
    const std::string label = StrLookup(1065);
    DialogSkin* skin = DialogSkin::mDefSkin.get();
    // The button is made from the default skin when there is one, else as a plain button. It is
    // right-aligned to x 780 at y 550, 50 wider than its label, and 40 tall if it has no height.
    mButton = skin ? skin->CreateDialogButton(0, this, label.c_str(), nullptr) : new DialogButton(nullptr, 0, this);
    mButton->mLabel = label;
    const int width = mButton->GetLabelWidth() + 50;
    mButton->Resize(780 - width, 550, width, mButton->mHeight > 0 ? mButton->mHeight : 40);
    AddWidget(mButton);
    PlixAppBase* base = mApp->GetAppBase();
    if (base && base->mResourceManager) {
        LoadImageById(base->mResourceManager.get(), GetIdByStringId("IMAGE_STORYEND_CREDIT_ALIENS"));
        LoadImageById(base->mResourceManager.get(), GetIdByStringId("IMAGE_STORYEND_CREDIT_ALIENS_2"));
    }
    // Reset runs last, after the button and the extra images are loaded.
    Reset(true, true);
}

CreditsScreen::~CreditsScreen()
{
    if (mButton) {
        RemoveWidget(mButton);
        delete mButton;
    }
}

CreditsScreen::CreditInfo& CreditsScreen::AddCredit()
{
    mCredits.emplace_back();
    return mCredits.back();
}

void CreditsScreen::AddBigText(const std::string& text, bool underline)
{
    CreditInfo& info = AddCredit();
    info.mFont = FONT_TITLE;
    info.mX = 0;
    // Big text spans the whole 800 width and leaves 20 pixels below it.
    info.mWidth = 800;
    info.mY = mNextY;
    info.mHeight = info.mFont ? info.mFont->GetHeight() : 0;
    info.mText = text;
    info.mUnderline = underline;
    mNextY = info.mY + info.mHeight + 20;
}

void CreditsScreen::AddText(const std::string& text, int justify, int gap, int color, Font* font)
{
    CreditInfo& info = AddCredit();
    info.mFont = font ? font : FONT_LABEL;
    // A colour of -1 means red. Each entry's height comes from word-wrapping it in its 720-pixel
    // column, and the gap is added after it.
    info.mColor = Color(color == -1 ? kRed : color);
    info.mX = 40;
    info.mWidth = 720;
    info.mY = mNextY;
    info.mJustify = justify;
    info.mText = text;
    info.mHeight = CalcWordWrapHeight(info);
    mNextY = info.mY + info.mHeight + gap;
}

void CreditsScreen::AddCreditHeader(const std::string& text)
{
    AddText(text, 0, 0, -1, FONT_LABEL);
    mCredits.back().mHeader = true;
}

void CreditsScreen::AddCreditName(const std::string& text, bool last)
{
    // The last name of a group leaves 20 pixels, any other name leaves 5.
    AddText(text, 0, last ? 20 : 5, 0, FONT_MEDIUM);
}

void CreditsScreen::AddSingleCredit(const std::string& header, const std::string& name)
{
    AddText(header, 0, 0, -1, FONT_LABEL);
    mCredits.back().mHeader = true;
    AddText(name, 0, 20, 0, FONT_MEDIUM);
}

int CreditsScreen::CalcWordWrapHeight(const CreditInfo& info)
{
    // With no font an entry has no height. Otherwise it is measured on a scratch Graphics.
    if (!info.mFont)
        return 0;
    Graphics g;
    g.SetFont(info.mFont);
    return g.GetWordWrappedHeight(info.mWidth, info.mText, info.mLineSpacing);
}

void CreditsScreen::AddCustomer(Image* image, int stringId)
{
    // Each customer uses three strings in a row: the name, its line, and the line for the expert
    // ending.
    const std::string name = StrLookup(stringId);
    const std::string text = StrLookup(stringId + 1);
    const std::string expert = StrLookup(stringId + 2);
    TRect<int> src;
    if (!image) {
        const std::string file = StrGetParamByName(stringId, "image");
        if (!file.empty()) {
            auto found = mImages.find(file);
            // A file is looked up only once. A refused name is still stored, with an empty
            // reference, so it is never tried again.
            if (found == mImages.end() && gPlixAppBase) {
                // Only plain file names: the name is data and must not leave the folder.
                const bool plain = file.find('/') == std::string::npos && file.find('\\') == std::string::npos &&
                                   file.find("..") == std::string::npos;
                SharedImageRef ref;
                if (plain)
                    ref = gPlixAppBase->GetSharedImage("images/story/" + file);
                found = mImages.emplace(file, ref).first;
            }
            image = found->second;
        }
        if (image) {
            const int w = image->GetWidth();
            const int h = image->GetHeight();
            // x and y are clamped into the image, and a width or height below 1 means the rest of
            // it. Example: an image 300 wide with x 250 and width 100 gives a width of 50.
            int x = std::max(0, std::min(StrGetIntByName(stringId, "x", 0), w));
            int y = std::max(0, std::min(StrGetIntByName(stringId, "y", 0), h));
            int width = StrGetIntByName(stringId, "width", 0);
            int height = StrGetIntByName(stringId, "height", 0);
            width = width < 1 ? w - x : std::min(width, w - x);
            height = height < 1 ? h - y : std::min(height, h - y);
            src = TRect<int>(x, y, width, height);
        }
    }
    AddCustomer(image, name, text, expert, src);
}

void CreditsScreen::AddCustomer(Image* image, const std::string& name, const std::string& text,
                                const std::string& expertText, const TRect<int>& srcRect)
{
    const int pictureTop = mNextY + 20;
    int pictureWidth = 0;
    int pictureHeight = 0;
    if (image) {
        // A source rect with a width replaces the picture's cel size.
        pictureWidth = srcRect.mWidth > 0 ? srcRect.mWidth : image->GetCelWidth();
        pictureHeight = srcRect.mWidth > 0 ? srcRect.mHeight : image->GetCelHeight();
    }
    CreditInfo& title = AddCredit();
    title.mImage = image;
    title.mImageX = 20;
    title.mImageY = pictureTop;
    title.mSrcRect = srcRect;
    title.mCel = 0;
    title.mInkShiftX = InkShiftX(image, srcRect);
    // The extra animation is added only for the dogbag image. The non-null test stops an image
    // that failed to load from matching an unloaded global.
    if (image == IMAGE_CUSTOMER_DOGBAG && image)
        title.mAnim = std::make_shared<CustomerAnim>(333);
    title.mFont = FONT_TITLE;
    title.mColor = Color(255, 255, 255);
    // The text starts at x 200 unless the picture plus a 40-pixel margin is wider; then it starts
    // right after the picture.
    if (pictureWidth + 40 <= 200) {
        title.mX = 200;
        title.mWidth = 580;
    } else {
        title.mX = pictureWidth + 40;
        title.mWidth = 780 - title.mX;
    }
    title.mY = mNextY;
    title.mHeight = title.mFont ? title.mFont->GetHeight() : 0;
    title.mJustify = -1;
    title.mText = name;
    const int textX = title.mX;
    const int textWidth = title.mWidth - 20;
    const int textY = title.mY + title.mHeight + 10;

    CreditInfo& body = AddCredit();
    body.mFont = FONT_LABEL;
    body.mColor = Color(kRed);
    body.mX = textX;
    body.mY = textY;
    body.mWidth = textWidth;
    body.mJustify = -1;
    body.mText = mExpertEnding && !expertText.empty() ? expertText : text;
    body.mHeight = CalcWordWrapHeight(body);
    // The next entry goes 50 pixels below whichever ends lower, the text or the picture.
    mNextY = std::max(body.mY + body.mHeight, pictureTop + pictureHeight) + 50;
    // The name and its line on a card beside the picture, the card as tall
    // as its lines (a short line leaves no empty card under it); the name on
    // a band, its colour taken in turn.
    Card card;
    card.mRect = TRect<int>(textX - 16, title.mY - 8, 780 - (textX - 16), 0);
    card.mRect.mHeight = body.mY + body.mHeight + kCardPadBelow - card.mRect.mY;
    card.mBandHeight = title.mHeight + 10;
    // The band colours cycle over all cards so far, including the ending's card, so the first
    // customer's band is kBands[1].
    card.mBandColor = kBands[mCards.size() % 4];
    mCards.push_back(card);
}

void CreditsScreen::AddCard(size_t first, int left, int right, int pad, int bandHeight)
{
    // A card covers every entry from first to the end of the list, padded all round; an empty
    // range adds no card.
    if (first >= mCredits.size())
        return;
    int top = mCredits[first].mY;
    int bottom = top;
    for (size_t i = first; i < mCredits.size(); ++i) {
        top = std::min(top, mCredits[i].mY);
        bottom = std::max(bottom, mCredits[i].mY + mCredits[i].mHeight);
    }
    Card card;
    card.mRect = TRect<int>(left, top - pad, right - left, bottom - top + 2 * pad);
    card.mBandHeight = bandHeight;
    mCards.push_back(card);
}

void CreditsScreen::Reset(bool resetScroll, bool fromProfile)
{
    mCredits.clear();
    mCards.clear();
    mNextY = 0;
    if (resetScroll)
        mScrollY = kStartScroll;
    AddBigText(StrLookup(1066), false);
    if (fromProfile) {
        FlipwickProfile* profile = mApp->GetCurProfile();
        // Only a reset from the profile reads the ending from it: story index 1 means the expert
        // ending. Otherwise the current choice, for example one toggled by a cheat key, is kept.
        mExpertEnding = profile && profile->mStoryIndex == 1;
    }
    const size_t ending = mCredits.size();
    if (mExpertEnding) {
        AddText(StrLookup(1073), -1, 20, -1, nullptr);
    } else {
        AddText(StrLookup(1067), -1, 20, -1, nullptr);
        for (int id = 1068; id <= 1071; ++id)
            AddText(StrLookup(id), -1, 20, 0, nullptr);
        AddText(StrLookup(1072), -1, 20, 0, nullptr);
    }
    AddCard(ending, 20, 780, 12, 0);
    mNextY += 50;
    AddBigText(StrLookup(1110), true);
    mNextY += 30;

    const CastEntry cast[] = {
        {&IMAGE_CUSTOMER_RED, 1111},         {&IMAGE_CUSTOMER_BIZCHICK, 1114},  {&IMAGE_CUSTOMER_OLDCHAP, 1156},
        {&IMAGE_CUSTOMER_MIMIC, 1159},       {&IMAGE_CUSTOMER_DOGBAG, 1162},    {&IMAGE_CUSTOMER_SKATER, 1165},
        {&IMAGE_CUSTOMER_COWBOY, 1117},      {&IMAGE_CUSTOMER_COWGIRL, 1120},   {&IMAGE_CUSTOMER_BIZDUDE, 1123},
        {&IMAGE_CUSTOMER_PUNK, 1126},        {&IMAGE_CUSTOMER_CLOWN, 1129},     {&IMAGE_CUSTOMER_SCHOOLGIRLS, 1132},
        {&IMAGE_CUSTOMER_MOMANDKID, 1135},   {&IMAGE_CUSTOMER_SPORTSFAN, 1138}, {&IMAGE_CUSTOMER_SPORTSCHICK, 1141},
        {&IMAGE_CUSTOMER_ANNOYING, 1168},    {&IMAGE_CUSTOMER_HIPPY, 1144},     {&IMAGE_CUSTOMER_SURFER, 1147},
        {&IMAGE_CUSTOMER_SUMO, 1150},        {&IMAGE_CUSTOMER_NINJA, 1171},     {&IMAGE_STORYEND_CREDIT_ALIENS, 1153},
    };
    for (const CastEntry& entry : cast)
        AddCustomer(*entry.image, entry.stringId);
    // The six extra customers, ids 1174 to 1184 in steps of 2, appear only in the normal ending
    // and take their pictures from their strings.
    if (!mExpertEnding)
        for (int id = 1174; id <= 1184; id += 2)
            AddCustomer(nullptr, id);

    // The people section's top, used by JumpToPeople to decide what to keep.
    mPeopleY = mNextY + 10;
    mNextY += 30;
    const size_t people = mCredits.size();
    AddText(StrLookup(1074), -1, 10, -1, nullptr);
    mNextY += 20;
    AddSingleCredit(StrLookup(1076), StrLookup(1077));
    AddSingleCredit(StrLookup(1078), StrLookup(1079));
    AddCreditHeader(StrLookup(1080));
    for (int id = 1081; id <= 1093; ++id)
        AddCreditName(StrLookup(id), id == 1093);
    AddCreditHeader(StrLookup(1094));
    AddCreditName(StrLookup(1095), false);
    AddCreditName(StrLookup(1096), true);
    mNextY += 20;
    AddCreditHeader(StrLookup(1097));
    for (int id = 1098; id <= 1109; ++id)
        AddCreditName(StrLookup(id), false);
    AddCard(people, 20, 780, 12, 0);
    mNextY += 200;
    AddBigText(StrLookup(1075), false);

    // Scrolling stops 320 pixels before the end. The lowest scroll is set only when the scroll
    // itself was reset.
    mMaxScroll = mNextY - 320;
    if (resetScroll)
        mMinScroll = static_cast<int>(mScrollY);
    if (PlixAppBase* base = mApp->GetAppBase())
        base->ClearUpdateBacklog(false);
}

void CreditsScreen::JumpToPeople()
{
    // Scrolls to 500 pixels above the people section and drops every entry and card that starts
    // above it, so scrolling back finds nothing. A later Reset brings them back.
    mScrollY = static_cast<float>(mPeopleY - 500);
    mCredits.erase(std::remove_if(mCredits.begin(), mCredits.end(),
                                  [this](const CreditInfo& info) {
                                      const int top = info.mImage ? std::min(info.mY, info.mImageY) : info.mY;
                                      return top < mPeopleY;
                                  }),
                   mCredits.end());
    mCards.erase(std::remove_if(mCards.begin(), mCards.end(),
                                [this](const Card& card) { return card.mRect.mY < mPeopleY; }),
                 mCards.end());
    if (PlixAppBase* base = mApp->GetAppBase())
        base->ClearUpdateBacklog(false);
    MarkDirty();
}

void CreditsScreen::RemovedFromManager(WidgetManager* manager)
{
    Widget::RemovedFromManager(manager);
    PlixAppBase* base = mApp->GetAppBase();
    // Leaving the screen unloads the "story" resource group.
    if (base && base->mResourceManager)
        base->mResourceManager->DeleteResources("story");
}

void CreditsScreen::Update()
{
    Widget::Update();
    // Reloaded strings rebuild the list, keeping the scroll and the ending.
    if (gStringsReloaded) {
        Reset(false, false);
        MarkDirty();
    }
    PlixAppBase* base = mApp->GetAppBase();
    // Scrolling waits while the application has no focus or the credits are paused, and it is
    // clamped at mMaxScroll.
    if (!base || !base->mHasFocus || mPaused)
        return;
    if (mScrollY < mMaxScroll)
        mScrollY = std::min(mScrollY + kScrollStep, static_cast<float>(mMaxScroll));
    MarkDirty();
}

void CreditsScreen::Draw(Graphics* g)
{
    const int scroll = static_cast<int>(mScrollY);
    DrawBackdrop(g);
    g->PushState();
    g->Translate(0, -scroll);
    const int bandTop = scroll;
    const int bandBottom = scroll + 600;
    for (const Card& card : mCards) {
        const TRect<int>& r = card.mRect;
        // Cards outside the 600-pixel view are skipped. Each card is three nested boxes: a 4-pixel
        // dark edge, a 3-pixel rim and the card face.
        if (r.mY + r.mHeight < bandTop || r.mY > bandBottom)
            continue;
        g->SetColor(Color(kTitleEdge));
        FillRoundedBox(g, TRect<int>(r.mX - 4, r.mY - 4, r.mWidth + 8, r.mHeight + 8));
        g->SetColor(Color(kCardRim));
        FillRoundedBox(g, TRect<int>(r.mX - 3, r.mY - 3, r.mWidth + 6, r.mHeight + 6));
        g->SetColor(Color(kCard));
        FillRoundedBox(g, r);
        if (card.mBandHeight > 0) {
            g->SetColor(Color(card.mBandColor));
            FillRoundedBox(g, TRect<int>(r.mX, r.mY, r.mWidth, card.mBandHeight));
            // The rect squares off the band's lower corners, and a 2-pixel dark line is drawn
            // under the band.
            g->FillRect(r.mX, r.mY + card.mBandHeight - 4, r.mWidth, 4);
            g->SetColor(Color(kTitleEdge));
            g->FillRect(r.mX, r.mY + card.mBandHeight, r.mWidth, 2);
        }
    }
    for (const CreditInfo& info : mCredits) {
        if (info.mFont && info.mY + info.mHeight >= bandTop && info.mY <= bandBottom) {
            g->SetFont(info.mFont);
            const TRect<int> rect(info.mX, info.mY, info.mWidth, info.mHeight);
            const bool title = info.mFont == FONT_TITLE;
            FontLayerColorScope layers(title ? info.mFont : nullptr);
            if (title) {
                // White titles on the light page: a dark edge and a drop
                // shadow of the same warm brown make them stand out.
                info.mFont->SetLayerColor("Outline", Color(kTitleEdge));
                g->SetColor(Color(kTitleEdge));
                // The title is drawn first in the dark edge colour, 2 pixels down and right, as
                // its shadow.
                g->WriteWordWrapped(TRect<int>(rect.mX + 2, rect.mY + 2, rect.mWidth, rect.mHeight), info.mText,
                                    info.mLineSpacing, info.mJustify);
            }
            g->SetColor(info.mColor);
            int widest = 0;
            // widest receives the width of the widest wrapped line, which places the header rules
            // and the underline.
            g->WriteWordWrapped(rect, info.mText, info.mLineSpacing, info.mJustify, &widest);
            if (info.mHeader && widest > 0)
                DrawHeaderRules(g, info, widest);
            if (info.mUnderline) {
                // The bar stands under the letters (and their shadow), not through them.
                g->SetColor(Color(kRed));
                // The underline is centred on the widest line and sits 4 pixels below the entry.
                g->FillRect(info.mX + (info.mWidth - widest) / 2, info.mY + info.mHeight + 4, widest, 4);
            }
        }
        if (!info.mImage)
            continue;
        const bool whole = info.mSrcRect.mWidth < 1;
        const int w = whole ? info.mImage->GetCelWidth() : info.mSrcRect.mWidth;
        const int h = whole ? info.mImage->GetCelHeight() : info.mSrcRect.mHeight;
        // A picture gets a white backdrop and is clipped to its own size, shifted by its ink
        // shift. It is framed 9 pixels outside by the inner-window image when that exists.
        if (info.mImageY + h < bandTop || info.mImageY > bandBottom)
            continue;
        g->SetColor(Color(255, 255, 255));
        g->FillRect(info.mImageX, info.mImageY, w, h);
        const int pictureX = info.mImageX + info.mInkShiftX;
        g->PushState();
        g->ClipRect(info.mImageX, info.mImageY, w, h);
        if (whole)
            g->DrawImageCel(info.mImage, pictureX, info.mImageY, std::max(info.mCel, 0));
        else
            g->DrawImage(info.mImage, pictureX, info.mImageY, info.mSrcRect);
        if (info.mAnim)
            info.mAnim->DrawNormalFrame(g, pictureX, info.mImageY);
        g->PopState();
        if (IMAGE_DIALOG_INNER_WINDOW)
            g->DrawImageBox(TRect<int>(info.mImageX - 9, info.mImageY - 9, w + 21, h + 21), IMAGE_DIALOG_INNER_WINDOW);
    }
    g->PopState();
    // The bars over the top and the bottom of the window, trimmed with a
    // checker band along their inner edges.
    for (int top : {0, mHeight - 60}) {
        g->SetColor(Color(kBarColor));
        g->FillRect(0, top, mWidth, 60);
        const int edge = top == 0 ? 60 - 8 : top;
        g->SetColor(Color(kTitleEdge));
        g->FillRect(0, edge, mWidth, 8);
        for (int x = 0, n = 0; x < mWidth; x += 7, ++n) {
            g->SetColor(Color(n % 2 ? 0xFBF1DC : 0xD8402F));
            g->FillRect(x, edge + 1, 7, 6);
        }
    }
}

void CreditsScreen::DrawHeaderRules(Graphics* g, const CreditInfo& info, int textWidth)
{
    // A rule with a diamond at its inner end on either side of the heading,
    // level with the middle of its capitals.
    const int centre = info.mX + info.mWidth / 2;
    // The rules sit at three fifths of the font's ascent minus its padding. Example: text 200 wide
    // centred at 400 puts the inner ends at 286 and 514, with rules 196 to 286 and 514 to 604.
    const int y = info.mY + (info.mFont->GetAscent() - info.mFont->GetAscentPadding()) * 3 / 5;
    for (int side : {-1, 1}) {
        const int inner = centre + side * (textWidth / 2 + 14);
        const int outer = inner + side * kHeaderRuleLength;
        g->SetColor(Color(kCardRim));
        g->FillRect(std::min(inner, outer), y - 1, kHeaderRuleLength, 2);
        const TPoint<int> diamond[4] = {TPoint<int>(inner - 5, y), TPoint<int>(inner, y - 5),
                                        TPoint<int>(inner + 5, y), TPoint<int>(inner, y + 5)};
        g->SetColor(Color(kBands[1]));
        g->PolyFill(diamond, 4, true);
    }
}

void CreditsScreen::DrawBackdrop(Graphics* g)
{
    g->SetColor(Color(kPageColor));
    g->FillRect(0, 0, mWidth, mHeight);
    g->SetColor(Color(kPageStripe));
    // Stripes 20 wide start at x 18 and repeat every 40 pixels.
    for (int x = 18; x < mWidth; x += 40)
        g->FillRect(x, 0, 20, mHeight);
}

void CreditsScreen::KeyChar(char ch)
{
    if (!CheatEnabled())
        return;
    // Cheat keys ignore case: e toggles the ending and rebuilds, m and n step 200 pixels back and
    // forward within the scroll limits, p pauses, q leaves for the main menu, and r rebuilds from
    // the profile.
    switch (std::tolower(static_cast<unsigned char>(ch))) {
    case 'e':
        mExpertEnding = !mExpertEnding;
        Reset(false, false);
        break;
    case 'm': mScrollY = std::max(mScrollY - 200, static_cast<float>(mMinScroll)); break;
    case 'n': mScrollY = std::min(mScrollY + 200, static_cast<float>(mMaxScroll)); break;
    case 'p': mPaused = !mPaused; break;
    case 'q': mApp->ShowMainMenu(); break;
    case 'r': Reset(true, true); break;
    default: break;
    }
    MarkDirty();
}

void CreditsScreen::ButtonDepress(int id)
{
    // Only the button with id 0 acts. From the story it goes to the map screen, otherwise to the
    // main menu.
    if (id != 0)
        return;
    if (mFromStory)
        mApp->ShowMapScreen(false, -1);
    else
        mApp->ShowMainMenu();
}

} // namespace Plix
