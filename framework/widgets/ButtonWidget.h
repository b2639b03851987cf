// A push button: reports presses, releases, holds and hovering to its
// listener under its id, plays an optional click sound on every press, and
// draws from separate images, from source rectangles of one image, or as a
// bevelled box in its colours, with an optional label and a fading over look.
#pragma once

#include <string>

#include "framework/widgets/Widget.h"

namespace Plix {

class ButtonListener;
class Font;
class Image;

// Label, label while over, dark, light and inner bevel edges, body.
extern int gButtonWidgetColors[6][3];

class ButtonWidget : public Widget {
public:
    enum {
        COLOR_LABEL = 0,
        COLOR_LABEL_HILITE = 1,
        COLOR_DARK_OUTLINE = 2,
        COLOR_LIGHT_OUTLINE = 3,
        COLOR_MEDIUM_OUTLINE = 4,
        COLOR_BKG = 5,
        COLOR_LABEL_DOWN = 6
    };

    int mId;
    std::string mLabel;
    int mLabelAlign;     // 0 centred, 1 right, other values at x = 0
    Font* mFont;         // owned copy
    Image* mButtonImage; // also the sheet the source rectangles are cut from
    Image* mOverImage;
    Image* mDownImage;
    Image* mDisabledImage;
    TRect<int> mNormalRect;
    TRect<int> mOverRect;
    TRect<int> mDownRect;
    TRect<int> mDisabledRect;
    int mImageOffsetX;
    int mImageOffsetY;
    bool mInvertPress;
    bool mNoDraw;
    bool mNoFrame;
    ButtonListener* mButtonListener; // not owned
    int mClickSoundId;               // negative: none
    double mOverAlpha;
    double mOverFadeOutStep;
    double mOverFadeInStep;

public:
    ButtonWidget(int id, ButtonListener* listener);
    ~ButtonWidget() override;
    ButtonWidget(const ButtonWidget&) = delete;
    ButtonWidget& operator=(const ButtonWidget&) = delete;

    using Widget::MouseDown;
    using Widget::MouseUp;

    void Update() override;
    void Draw(Graphics* g) override;
    void SetDisabled(bool disabled) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseMove(int x, int y) override;
    void MouseDown(int x, int y, int button, int count) override;
    void MouseUp(int x, int y, int button, int count) override;

    virtual void DrawButtonImage(Graphics* g, Image* image, const TRect<int>& srcRect, int x, int y);
    // Keeps a duplicate of the font (not null); the caller keeps its own.
    virtual void SetFont(Font* font);
    virtual bool IsButtonDown();

    int GetLabelWidth();
    bool HaveButtonImage(Image* image, const TRect<int>& rect);
    void SetButtonTextColor(Graphics* g);

protected:
    // Makes the fallback system font when there is a label but no font.
    void EnsureFont(int pointSize, int script);
    bool LookWouldChange();
};

} // namespace Plix
