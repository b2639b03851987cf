// The base of every control, dialog and screen: the state the widget manager
// reads and writes during input dispatch, a colour table, a mouse inset, the
// default input handlers, relative layout and the text and number drawing
// that the controls share. The base draws nothing and ignores input.
#pragma once

#include <string>
#include <vector>

#include "framework/graphics/Color.h"
#include "framework/widgets/Insets.h"
#include "framework/widgets/KeyCode.h"
#include "framework/widgets/WidgetContainer.h"

namespace Plix {

class Image;

// Bits of Widget::Layout, applied in ascending order.
enum LayoutFlags {
    LAYOUT_SAME_WIDTH = 1,
    LAYOUT_SAME_HEIGHT = 2,
    LAYOUT_SET_LEFT = 16,
    LAYOUT_SET_TOP = 32,
    LAYOUT_SET_WIDTH = 64,
    LAYOUT_SET_HEIGHT = 128,
    LAYOUT_ABOVE = 256,
    LAYOUT_BELOW = 512,
    LAYOUT_RIGHT_OF = 1024,
    LAYOUT_LEFT_OF = 2048,
    LAYOUT_SAME_LEFT = 4096,
    LAYOUT_SAME_RIGHT = 8192,
    LAYOUT_SAME_TOP = 16384,
    LAYOUT_SAME_BOTTOM = 32768,
    LAYOUT_GROW_TO_RIGHT = 65536,
    LAYOUT_GROW_TO_LEFT = 131072,
    LAYOUT_GROW_TO_TOP = 262144,
    LAYOUT_GROW_TO_BOTTOM = 524288,
    LAYOUT_CENTER_H = 1048576,
    LAYOUT_CENTER_V = 2097152
};

class Widget : public WidgetContainer {
public:
    bool mVisible;      // drawn and hit-testable (invisible widgets still update)
    bool mMouseVisible; // the widget itself can be hit (its children either way)
    bool mDisabled;
    bool mHasFocus;          // holds the keyboard focus
    bool mIsDown;            // a mouse button went down on it and is held
    bool mIsOver;            // the mouse is over it
    bool mHasTransparencies; // never counts as covering what lies under it
    std::vector<Color> mColors;
    Insets mMouseInsets; // shrink the rectangle in which it can be hit
    bool mDoFinger;      // the finger cursor shows while the mouse is over it
    bool mWantsFocus;
    Widget* mTabPrev; // Shift+Tab moves the focus there (not owned)
    Widget* mTabNext; // Tab moves the focus there (not owned)

    static bool mWriteColoredString; // WriteString and WriteWordWrapped honour colour codes

public:
    Widget();
    // A widget deleted while still in a container leaves it first.
    ~Widget() override;

    void Update() override;
    void UpdateF(float frac) override;
    void Draw(Graphics* g) override;

    // Called after the widget moved within its parent's list.
    virtual void OrderInManagerChanged();
    virtual void SetVisible(bool visible);
    virtual void SetColors(int (*rows)[3], int count);
    virtual void SetColors(int (*rows)[4], int count);
    virtual void SetColor(int index, const Color& color);
    // The entry, or one shared opaque black outside the table.
    virtual const Color& GetColor(int index);
    virtual Color GetColor(int index, const Color& fallback);
    virtual void SetDisabled(bool disabled);
    virtual void ShowFinger(bool on);
    virtual void Resize(int x, int y, int width, int height);
    virtual void Resize(const TRect<int>& rect);
    virtual void Move(int x, int y);
    virtual bool WantsFocus();
    virtual void DrawOverlay(Graphics* g);
    virtual void DrawOverlay(Graphics* g, int priority);
    virtual void GotFocus();
    virtual void LostFocus();
    virtual void KeyChar(char c);
    virtual void KeyDown(KeyCode key);
    virtual void KeyUp(KeyCode key);
    virtual void MouseEnter();
    virtual void MouseLeave();
    // Mouse positions are in the widget's own coordinates.
    virtual void MouseMove(int x, int y);
    // clickCount: 1 left, 2 left double, -1 right, -2 right double, 3 middle.
    // Split into button (0 left, 1 right, 2 middle) and a positive count.
    virtual void MouseDown(int x, int y, int clickCount);
    virtual void MouseDown(int x, int y, int button, int count);
    virtual void MouseUp(int x, int y);
    virtual void MouseUp(int x, int y, int clickCount);
    virtual void MouseUp(int x, int y, int button, int count);
    virtual void MouseDrag(int x, int y);
    virtual void MouseWheel(int delta);
    // False for points (own coordinates) that the mouse passes through.
    virtual bool IsPointVisible(int x, int y);

    // Draws the text centred on the widget's width with its baseline at y.
    virtual TRect<int> WriteCenteredLine(Graphics* g, int y, const std::string& text);
    virtual TRect<int> WriteCenteredLine(Graphics* g, int y, const std::string& text, Color color, Color shadowColor,
                                         const TPoint<int>& offset);
    virtual int WriteString(Graphics* g, const std::string& text, int x, int y, int width = -1, int justification = -1,
                            bool drawString = true, int offset = 0, int length = -1);
    virtual int WriteWordWrapped(Graphics* g, const TRect<int>& rect, const std::string& text, int lineSpacing,
                                 int justification);
    virtual int GetWordWrappedHeight(Graphics* g, int width, const std::string& text, int lineSpacing);
    virtual int GetNumDigits(int number);
    // Draws the number with digits cut from a strip of ten equal cells (0 to 9).
    virtual void WriteNumberFromStrip(Graphics* g, int number, int x, int y, Image* strip, int spacing);
    // (x, y) in the parent's coordinates; right and bottom edges are outside.
    virtual bool Contains(int x, int y);
    virtual TRect<int> GetInsetRect();

    // Places and sizes the widget relative to rel (not null) by LAYOUT_* bits.
    void Layout(int flags, Widget* rel, int left = 0, int top = 0, int width = 0, int height = 0);
    // Has the manager call DrawOverlay(g, priority) later in this draw.
    void DeferOverlay(int priority = 0);
    // The widget and its subtree leave the manager (called by the parent's
    // RemoveWidget before the widget is unlinked).
    void WidgetRemovedHelper();
};

} // namespace Plix
