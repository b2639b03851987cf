// A scroll bar: a value from 0 to the maximum minus the page size, shown as a
// thumb on a track between two arrow buttons. The track pages (and repeats
// while held), the arrows step by one (and repeat), the thumb drags; every
// change is reported to the scroll listener. It disables (and optionally
// hides) itself while there is nothing to scroll.
#pragma once

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"

namespace Plix {

class ScrollbuttonWidget;
class ScrollListener;

class ScrollbarWidget : public Widget, public ButtonListener {
public:
    ScrollbuttonWidget* mUpButton;   // owned child
    ScrollbuttonWidget* mDownButton; // owned child
    bool mInvisIfNoScroll;
    int mId;
    double mValue;
    double mMaxValue;
    double mPageSize;
    bool mHorizontal;
    bool mPressedOnThumb;
    int mMouseDownThumbPos;
    int mMouseDownX;
    int mMouseDownY;
    int mUpdateMode; // 0 idle, 1 paging towards 0, 2 paging towards the maximum
    int mUpdateAcc;
    int mButtonAcc;
    int mLastMouseX;
    int mLastMouseY;
    ScrollListener* mScrollListener; // not owned; must be set
    int mMinThumbSize;

public:
    ScrollbarWidget(int id, ScrollListener* listener);
    ~ScrollbarWidget() override;

    using Widget::MouseDown;
    using Widget::MouseUp;

    void Update() override;
    void Draw(Graphics* g) override;
    void MouseDown(int x, int y, int button, int count) override;
    void MouseUp(int x, int y, int button, int count) override;
    void MouseDrag(int x, int y) override;

    virtual void SetInvisIfNoScroll(bool invisIfNoScroll);
    virtual void SetMaxValue(double value);
    virtual void SetPageSize(double value);
    virtual void SetValue(double value);
    virtual void SetHorizontal(bool horizontal);
    // Places the bar and its arrows (owners use it instead of Resize).
    virtual void ResizeScrollbar(int x, int y, int width, int height);
    virtual bool AtBottom();
    virtual void GoToBottom();
    virtual void DrawThumb(Graphics* g, int x, int y, int width, int height);
    virtual int GetTrackSize();
    virtual int GetThumbSize();
    virtual int GetThumbPosition();
    virtual void ClampValue();
    virtual void SetThumbPosition(int position);
    void ButtonPress(int id) override;
    void ButtonDepress(int id) override;
    void ButtonDownTick(int id) override;
    // -1 before the thumb, 1 after it, 0 on it.
    virtual int ThumbCompare(int x, int y);

protected:
    virtual int GetTrackStart();
};

} // namespace Plix
