// One story of the adventure as a row of panels: a picture with captions and
// speech bubbles from the story file, paged with two arrow buttons. After the
// last panel the opening story leads to the first level, the stories between
// the restaurants to the map with the next building opening, and the ending
// (whose panels may show the animated scene in space) to the credits.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/SharedImage.h"
#include "framework/widgets/SimpleDialog.h"
#include "game/screens/AnimHelper.h"

namespace Plix {

class DialogButton;
class Font;
class Image;
class StoryElement;
class StoryScreen;

class StoryDialog : public SimpleDialog {
public:
    static constexpr int kDialogId = 11;
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 520;
    enum { ID_PREV = 0, ID_NEXT = 1 };

    // A caption of a panel.
    struct StoryInfo {
        std::string mText;
        int mX = 0;
        int mY = 0;
        int mVAlign = 0;
        int mWidth = 0;
        int mColor = 0;
        int mOutlineColor = 0;
        bool mTint = false;
        int mJustify = -1;
        Font* mFont = nullptr;

        StoryInfo() {}
        explicit StoryInfo(const StoryElement& element);
    };

    // A speech bubble of a panel, laid out when it is built.
    struct SpeechBubbleInfo {
        std::string mText;
        int mX = 0;
        int mY = 0;
        int mWidth = 300;
        int mHeight = 0;
        int mJustify = 0;
        int mPX1 = -10;
        int mPX2 = 0;
        int mPX3 = 0;
        int mPY = 0;
        int mVAlign = -1;

        SpeechBubbleInfo() {}
        explicit SpeechBubbleInfo(const StoryElement& element);
        // Lays the bubble out from its attributes (pymid: the "pymid" value).
        void Layout(int pymid);
        void Draw(Graphics* g) const;
    };

    StoryScreen* mStoryScreen; // not owned
    Image* mPanelImage;        // held by mPanelImages
    int mStoryNum;
    int mPanelNum;
    int mNumPanels;
    bool mExpert;
    bool mEndImagesLoaded;
    std::map<std::string, SharedImageRef> mPanelImages;
    std::unique_ptr<DialogButton> mPrevButton;
    std::unique_ptr<DialogButton> mNextButton;
    AnimHelper mAlienEyes[3];
    float mSpaceScroll;
    bool mEndStory;
    bool mOfficePanel;
    float mClockMinutes;
    std::vector<StoryInfo> mCaptions;
    std::vector<SpeechBubbleInfo> mBubbles;

public:
    explicit StoryDialog(StoryScreen* storyScreen);
    ~StoryDialog() override;

    void Update() override;
    void Draw(Graphics* g) override;
    void Resize(int x, int y, int width, int height) override;
    void KeyChar(char c) override;
    using SimpleDialog::MouseDown;
    void MouseDown(int, int, int) override {}
    void ButtonDepress(int id) override;

    void SetStoryNum(int story, int panel);
    void InitStoryPanel(const std::vector<SmartPtr<StoryElement>>& elements);
    void InitEndStoryImages();
    // The story has been read: on to the level, the map or the credits.
    void Finish();
    void UpdateStoryEnd();
    void DrawEnd(Graphics* g);
    void ReparseModVal() { SetStoryNum(mStoryNum, mPanelNum); }

private:
    void DrawCaption(Graphics* g, const StoryInfo& caption, int px, int w, int h);
};

} // namespace Plix
