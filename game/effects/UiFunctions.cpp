#include "game/effects/UiFunctions.h"

#include "framework/app/PlixAppBase.h"
#include "framework/app/SoundInstance.h"
#include "framework/app/SoundManager.h"
#include "game/effects/EffectsServices.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/AnimInfo.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/Font.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/DialogSkin.h"
#include "framework/widgets/Insets.h"
#include "framework/widgets/SimpleLabelButton.h"
#include "game/resources/Resources.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace Plix {

int gLevelTime = 0;

void SetupOutlinePal(MemoryImage* img)
{
    size_t count = static_cast<size_t>(img->mWidth) * static_cast<size_t>(img->mHeight);
    delete[] img->mColorIndices;
    delete[] img->mColorTable;
    img->mColorIndices = new unsigned char[count];
    std::memset(img->mColorIndices, 0, count);
    img->mColorTable = new uint32_t[256];
    for (uint32_t i = 0; i < 256; ++i)
        img->mColorTable[i] = (i << 24) | 0xFFFFFFu;
}


namespace {

unsigned char AlphaAt(MemoryImage* src, int x, int y)
{
    size_t i = static_cast<size_t>(y) * static_cast<size_t>(src->mWidth) + static_cast<size_t>(x);
    if (src->mBits == nullptr && src->mColorTable != nullptr && src->mColorIndices != nullptr)
        return static_cast<unsigned char>(src->mColorTable[src->mColorIndices[i]] >> 24);
    uint32_t* bits = src->GetBits();
    return bits != nullptr ? static_cast<unsigned char>(bits[i] >> 24) : 0;
}

} // namespace

MemoryImage* CreateOutlineImage(MemoryImage* src, unsigned long /*colour*/, int thickness, TRect<int>* area)
{
    if (thickness < 0)
        thickness = 0;
    TRect<int> r =
        area != nullptr ? *area : TRect<int>(0, 0, src != nullptr ? src->mWidth : 0, src != nullptr ? src->mHeight : 0);
    if (src != nullptr)
        r = r.Intersection(TRect<int>(0, 0, src->mWidth, src->mHeight));
    else
        r = TRect<int>();
    int w = r.mWidth + 2 * thickness;
    int h = r.mHeight + 2 * thickness;
    size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);

    std::vector<unsigned char> a(count, 0);
    std::vector<unsigned char> b(count, 0);
    for (int y = 0; y < r.mHeight; ++y)
        for (int x = 0; x < r.mWidth; ++x)
            b[static_cast<size_t>(y + thickness) * w + static_cast<size_t>(x + thickness)] =
                AlphaAt(src, r.mX + x, r.mY + y);

    std::vector<unsigned char>* from = &b;
    std::vector<unsigned char>* to = &a;
    for (int pass = 0; pass < thickness; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                size_t i = static_cast<size_t>(y) * w + x;
                unsigned char own = (*from)[i];
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                    (*to)[i] = own;
                    continue;
                }
                unsigned char best = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        best = std::max(best, (*from)[i + static_cast<size_t>(dy * w) + dx]);
                (*to)[i] = best > 63 ? best : own;
            }
        }
        std::swap(from, to);
    }

    MemoryImage* out = new MemoryImage();
    out->Create(w, h);
    SetupOutlinePal(out);
    std::copy(from->begin(), from->end(), out->mColorIndices);
    out->BitsChanged();
    return out;
}

int DrawInfoText(Graphics* g, const std::string& text, int x, int y, int width, int height, int justify, bool small,
                 int rightRoom)
{
    g->SetColor(Color(0x202020, 255));
    if (IMAGE_LS_CHARBOX_SMALL != nullptr)
        g->DrawImageBox(TRect<int>(x, y, width, height), IMAGE_LS_CHARBOX_SMALL);
    Font* font = small ? FONT_SMALL : FONT_MEDIUM;
    if (font == nullptr)
        return 34 + (small ? 2 : 0);
    g->SetFont(font);
    int inset = small ? 16 : 12;
    int used = g->WriteWordWrapped(TRect<int>(x + 18, y + inset, width - 36 - rightRoom, height - 2 * inset), text, -1,
                                   justify);
    return used + 34 + (small ? 2 : 0);
}

std::string GetMoneyString(int amount, bool useTable)
{
    // The magnitude in 64 bits: the most negative amount has no positive int.
    std::string plain = std::to_string(amount < 0 ? -(int64_t)amount : (int64_t)amount);
    std::string digits;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (i > 0 && (plain.size() - i) % 3 == 0 && gPlixCommaChar != 0)
            digits += gPlixCommaChar;
        digits += plain[i];
    }
    if (!useTable)
        return amount < 0 ? "-" + digits : digits;
    // The table's format takes the digits at its "%s" ("%%" is a percent
    // sign); it is data, so it is never handed to printf.
    const std::string& format = StrLookup(amount < 0 ? 7 : 6);
    std::string out;
    bool used = false;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            if (format[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (format[i + 1] == 's' && !used) {
                out += digits;
                used = true;
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

} // namespace Plix

namespace Plix {

namespace {

constexpr int kRankLadder = 659;
constexpr int kExpertRankLadder = 697;

} // namespace

std::string GetRezeriRankEx(bool expert, int score, int* nextScore, std::string* prevName, int* prevScore,
                            int* curScore)
{
    const int first = expert ? kExpertRankLadder : kRankLadder;
    const int count = static_cast<int>(gLocalizer.GetNumStrings());
    auto scoreOf = [](int id) { return gLocalizer.GetIntByName(static_cast<unsigned>(id), "score", 0); };
    int cur = first;
    int reached = scoreOf(cur);
    bool ended = false;
    int next = 0;
    for (;;) {
        if (cur + 1 >= count) {
            ended = true;
            break;
        }
        next = scoreOf(cur + 1);
        if (reached > next) {
            ended = true;
            break;
        }
        if (next > score)
            break;
        reached = next;
        ++cur;
    }
    if (nextScore)
        *nextScore = ended ? -1 : next;
    if (prevName)
        *prevName = cur > first ? gLocalizer.GetString(static_cast<unsigned>(cur - 1)) : std::string();
    if (prevScore)
        *prevScore = cur > first ? scoreOf(cur - 1) : 0;
    if (curScore)
        *curScore = reached;
    return gLocalizer.GetString(static_cast<unsigned>(cur));
}

void HorzTile(Graphics* g, Image* image, int x, int y, int width)
{
    if (!image || width < 1 || image->GetWidth() < 1)
        return;
    const int w = image->GetWidth();
    for (int at = 0; at < width; at += w) {
        const int piece = std::min(w, width - at);
        if (piece == w)
            g->DrawImage(image, x + at, y);
        else
            g->DrawImage(image, x + at, y, TRect<int>(0, 0, piece, image->GetHeight()));
    }
}

void DrawPiece(Graphics* g, Image* image, int x, int y, int left, int right)
{
    if (!image || right <= left)
        return;
    g->PushState();
    g->ClipRect(left, g->mClipRect.mY, right - left, g->mClipRect.mHeight);
    g->DrawImage(image, x, y);
    g->PopState();
}

int GetMaxButtonWidth(ButtonWidget* first, ButtonWidget* second, ButtonWidget* third)
{
    int widest = 0;
    for (ButtonWidget* button : {first, second, third})
        if (button && button->mVisible)
            widest = std::max(widest, button->GetLabelWidth());
    return widest;
}

AnimInfo* GetAnimInfoFromString(const char* text, int frameOffset, int extraOffset, Image* /*image*/)
{
    AnimInfo* info = new AnimInfo();
    if (!text)
        return info;
    std::string rest = text;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string piece = rest.substr(0, comma);
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
        int frame = 0;
        int delay = 0;
        if (std::sscanf(piece.c_str(), "%d:%d", &frame, &delay) < 1)
            continue;
        int cel = frameOffset + frame;
        if (cel != 0)
            cel += extraOffset;
        info->mFrameMap.push_back(cel);
        info->mPerFrameDelay.push_back(delay);
    }
    return info;
}

bool BoardIsPaused()
{
    return GetEffectsServices().IsPlayPaused();
}

bool BoardIsPausedAndPlaying()
{
    EffectsServices& services = GetEffectsServices();
    return services.IsPlayPaused() && services.IsLevelPlaying();
}

namespace {

// A dialog button of the default skin (a plain one before the skin exists),
// cut from the image when one is given.
DialogButton* MakeSkinButton(int id, ButtonListener* listener, Image* image, const std::string& label, Font* font)
{
    DialogSkin* skin = DialogSkin::mDefSkin.get();
    DialogButton* button = nullptr;
    if (skin && image)
        button = skin->CreateDialogButton(id, listener, image, label.c_str(), font);
    else if (skin)
        button = skin->CreateDialogButton(id, listener, label.c_str(), font);
    else
        button = new DialogButton(image, id, listener);
    button->mLabel = label;
    if (font && !skin)
        button->SetFont(font);
    return button;
}

void SetOffsets(DialogButton* button, int labelX, int labelY, int pressX, int pressY)
{
    button->mTextOffsetX = labelX;
    button->mTextOffsetY = labelY;
    button->mPressOffsetX = pressX;
    button->mPressOffsetY = pressY;
}

} // namespace

DialogButton* CreateTinyMenuButton(int id, ButtonListener* listener)
{
    DialogButton* button = MakeSkinButton(id, listener, IMAGE_DIALOG_BUTTON_TINY, StrLookup(25), FONT_NANO);
    SetOffsets(button, 0, -1, 1, 1);
    Image* image = IMAGE_DIALOG_BUTTON_TINY;
    const int width = image ? image->GetWidth() : button->mWidth;
    const int height = image ? image->GetHeight() / 3 : button->mHeight;
    button->Resize(737, 1, width, height);
    return button;
}

DialogButton* CreateSmallMenuButton(int id, ButtonListener* listener)
{
    DialogButton* button = MakeSkinButton(id, listener, IMAGE_DIALOG_BUTTON_SMALL, StrLookup(13), FONT_SMALL);
    SetOffsets(button, 0, 0, 1, 1);
    Image* image = IMAGE_DIALOG_BUTTON_SMALL;
    const int width = image ? image->GetWidth() : button->mWidth;
    const int height = image ? image->GetHeight() / 3 : button->mHeight;
    button->Resize(708, 559, width, height);
    return button;
}

DialogButton* CreateOvalButton(int id, ButtonListener* listener, const char* text)
{
    return MakeSkinButton(id, listener, nullptr, text ? text : "", nullptr);
}

DialogButton* CreateArrowButton(int id, ButtonListener* listener, bool right)
{
    DialogButton* button = MakeSkinButton(id, listener, nullptr, StrLookup(right ? 11 : 12), FONT_LABEL);
    SetOffsets(button, right ? 5 : -5, -2, 1, 1);
    const int width = std::max(button->mWidth, button->GetLabelWidth() + 50);
    button->Resize(button->mX, button->mY, width, button->mHeight);
    return button;
}

SimpleLabelButton* CreateLabelButton(Font* font, int id, ButtonListener* listener, const std::string& label,
                                     int extraWidth)
{
    SimpleLabelButton* button = new SimpleLabelButton(font, label, id, listener);
    button->Resize(button->mX, button->mY, button->mWidth + extraWidth, button->mHeight);
    button->mTextColors[0] = Color(255, 255, 255);
    button->mTextColors[1] = Color(255, 255, 255);
    button->mTextColors[2] = Color(0xC0C0C0);
    button->mLayerColors[0] = Color(0x383838);
    button->mLayerColors[1] = Color(0xB83838);
    button->mLayerColors[2] = Color(0xB83838);
    button->mLayerName = "Outline";
    button->mOverFadeInStep = 0.15;
    button->mOverFadeOutStep = 0.2;
    if (DialogSkin* skin = DialogSkin::mDefSkin.get())
        button->mClickSoundId = skin->mClickSound;
    return button;
}

SimpleLabelButton* CreateSmallLabelButton(Font* font, int id, ButtonListener* listener, const std::string& label,
                                          int extraWidth, int shadowAlpha)
{
    SimpleLabelButton* button = CreateLabelButton(font, id, listener, label, extraWidth);
    button->mLayerMultName = "Shadow";
    for (int i = 0; i < 3; ++i)
        button->mLayerMultColors[i] = Color(255, 255, 255, shadowAlpha);
    return button;
}

void CalcImageExtent(Image* image, const TPoint<int>& at, Insets& extent)
{
    if (!image)
        return;
    extent.mLeft = std::min(extent.mLeft, at.mX);
    extent.mTop = std::min(extent.mTop, at.mY);
    extent.mRight = std::max(extent.mRight, at.mX + image->GetWidth());
    extent.mBottom = std::max(extent.mBottom, at.mY + image->GetHeight());
}

void PlaySoundPitch(int soundId, double pitch)
{
    if (!gPlixAppBase || !gPlixAppBase->mSoundManager || soundId < 0)
        return;
    SoundInstance* instance = gPlixAppBase->mSoundManager->GetSoundInstance(static_cast<unsigned>(soundId));
    if (!instance)
        return;
    instance->AdjustPitch(pitch);
    instance->Play(false, true);
}

} // namespace Plix
