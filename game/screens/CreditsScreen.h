// The credits: a long page that scrolls up, built from the string table: a
// title, the ending text, the cast of customers with their pictures, the
// people who made the game and a closing title. The button leaves to the map
// (after the story's end) or to the main menu.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/SharedImage.h"
#include "framework/foundation/Rect.h"
#include "framework/graphics/Color.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"

namespace Plix {

class CustomerAnim;

class ButtonWidget;
class Font;
class Image;
class ScreenServices;

class CreditsScreen : public Widget, public ButtonListener {
public:
    // The start offset of the page and the scroll step per tick.
    static constexpr float kStartScroll = -540.0f;
    static constexpr float kScrollStep = 0.2f;
    // The page's cream, and the night blue of the bars over the window's
    // top and bottom.
    static constexpr int kPageColor = 0xFBF1DC;
    static constexpr int kBarColor = 0x2C3E66;
    // The card under a customer's name and line ends this far below the line.
    static constexpr int kCardPadBelow = 14;

    struct CreditInfo {
        int mX = 0, mY = 0, mWidth = 0, mHeight = 0;
        int mLineSpacing = -1;
        int mJustify = 0;
        int mCel = -1;
        Color mColor = Color(255, 255, 255);
        Font* mFont = nullptr;
        Image* mImage = nullptr;
        std::shared_ptr<CustomerAnim> mAnim; // its still frame drawn over the picture, or null
        int mImageX = 0, mImageY = 0;
        // How far the picture is drawn right of mImageX inside its frame, so
        // that a figure standing in one side of its cel stands in the middle.
        int mInkShiftX = 0;
        TRect<int> mSrcRect;
        std::string mText;
        bool mUnderline = false;
        bool mHeader = false; // a heading of the people credits, drawn between two rules
    };

    // A card under a part of the page (page coordinates); with a band, the
    // top `mBandHeight` pixels are a coloured strip under a name.
    struct Card {
        TRect<int> mRect;
        int mBandHeight = 0;
        int mBandColor = 0;
    };

    ScreenServices* mApp; // not owned
    bool mFromStory;      // opened after the story's end: the button leads to the map
    float mScrollY;
    int mNextY;
    int mMinScroll;
    int mMaxScroll;
    int mPeopleY;
    bool mExpertEnding;
    bool mPaused;
    std::map<std::string, SharedImageRef> mImages;
    std::vector<CreditInfo> mCredits;
    std::vector<Card> mCards; // drawn under the entries
    ButtonWidget* mButton; // owned

    CreditsScreen(ScreenServices* app, bool fromStory = false);
    ~CreditsScreen() override;

    void Reset(bool resetScroll, bool fromProfile);
    CreditInfo& AddCredit();
    void AddBigText(const std::string& text, bool underline);
    void AddText(const std::string& text, int justify, int gap, int color, Font* font);
    void AddCreditHeader(const std::string& text);
    void AddCreditName(const std::string& text, bool last);
    void AddSingleCredit(const std::string& header, const std::string& name);
    int CalcWordWrapHeight(const CreditInfo& info);
    void AddCustomer(Image* image, int stringId);
    void AddCustomer(Image* image, const std::string& name, const std::string& text, const std::string& expertText,
                     const TRect<int>& srcRect);
    void JumpToPeople();
    // A card under the entries from `first` to the last one, `pad` pixels
    // wider on each side than their texts and pictures.
    void AddCard(size_t first, int left, int right, int pad, int bandHeight);
    void DrawBackdrop(Graphics* g);
    void DrawHeaderRules(Graphics* g, const CreditInfo& info, int textWidth);
    void ReparseModVal() { Reset(false, true); }

    void RemovedFromManager(WidgetManager* manager) override;
    void Update() override;
    void Draw(Graphics* g) override;
    void KeyChar(char ch) override;
    void ButtonDepress(int id) override;
};

} // namespace Plix
