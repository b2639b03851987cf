/*
 * Implements the base widget. It turns changes of visibility, colours, disabled state and geometry
 * into dirty marks and mouse rehups on the owning manager, and moves focus along the Tab chain. It
 * splits signed click counts into a button and a count before forwarding them to the overridable
 * handlers. It also draws text and digit-strip numbers for subclasses. Text output goes through
 * ColoredStringSwitch, so the class-wide mWriteColoredString setting applies for one call only.
 * WidgetRemovedHelper detaches a widget and its subtree from the manager, depth first, before the
 * parent unlinks it.
 */
#include "framework/widgets/Widget.h"

#include <cstdlib>

#include "framework/app/PlixAppBase.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

// Starts as true; each WriteString and WriteWordWrapped call copies it into the Graphics for the
// length of that call only.
bool Widget::mWriteColoredString = true;

namespace {

// Returned by GetColor for an index outside the table.
const Color& SharedBlack()
{
    // A function-local static, so every out-of-range lookup gets a reference to the same object,
    // and that reference stays valid for the rest of the program.
    static const Color black(0, 0, 0, 255);
    return black;
}

// Sets the context's colour-code switch for one call and restores it.
class ColoredStringSwitch {
public:
    // Saves the context's own setting before overwriting it. The destructor puts the old value
    // back even if the drawing call throws, so later drawing on the same context is unaffected.
    explicit ColoredStringSwitch(Graphics* g) : mG(g), mOld(g->mWriteColoredString)
    {
        g->mWriteColoredString = Widget::mWriteColoredString;
    }
    ~ColoredStringSwitch() { mG->mWriteColoredString = mOld; }
    ColoredStringSwitch(const ColoredStringSwitch&) = delete;
    ColoredStringSwitch& operator=(const ColoredStringSwitch&) = delete;

private:
    Graphics* mG;
    bool mOld;
};

} // namespace

Widget::Widget()
    : mVisible(true), mMouseVisible(true), mDisabled(false), mHasFocus(false), mIsDown(false), mIsOver(false),
      mHasTransparencies(false), mDoFinger(false), mWantsFocus(false), mTabPrev(nullptr), mTabNext(nullptr)
{}

Widget::~Widget()
{
    // Owners remove a widget before deleting it; one deleted in place is taken
    // out here so that neither its parent nor the manager keeps pointing at it.
    if (mParent)
        mParent->RemoveWidget(this);
}

void Widget::Update()
{
    WidgetContainer::Update();
}

void Widget::UpdateF(float /*frac*/) {}

void Widget::Draw(Graphics* /*g*/) {}

void Widget::OrderInManagerChanged() {}

void Widget::SetVisible(bool visible)
{
    // Skipping an unchanged value avoids needless redraws and mouse rehups.
    if (mVisible == visible)
        return;
    mVisible = visible;
    // Showing only needs the widget itself redrawn. Hiding uses the full mark so that the widgets
    // under it, which now show through, are redrawn too.
    if (visible)
        MarkDirty();
    else
        MarkDirtyFull();
    // Hit-testing has changed, so the manager re-evaluates which widget is under the mouse.
    if (mWidgetManager)
        mWidgetManager->RehupMouse();
}

void Widget::SetColors(int (*rows)[3], int count)
{
    // Clearing first makes the table exactly count entries long, so old entries past count are
    // dropped.
    mColors.clear();
    for (int i = 0; i < count; ++i)
        SetColor(i, Color(rows[i][0], rows[i][1], rows[i][2]));
    // Covers count 0, where no SetColor ran to mark the widget dirty.
    MarkDirty();
}

void Widget::SetColors(int (*rows)[4], int count)
{
    mColors.clear();
    for (int i = 0; i < count; ++i)
        SetColor(i, Color(rows[i][0], rows[i][1], rows[i][2], rows[i][3]));
    MarkDirty();
}

void Widget::SetColor(int index, const Color& color)
{
    if (index < 0)
        return;
    // Grows the table and fills any gap with opaque black: on an empty table SetColor(3, c) leaves
    // four entries, the first three black. Growing can move the entries, so references returned
    // earlier by GetColor become invalid.
    if (static_cast<size_t>(index) >= mColors.size())
        mColors.resize(static_cast<size_t>(index) + 1, Color(0, 0, 0, 255));
    mColors[static_cast<size_t>(index)] = color;
    MarkDirty();
}

const Color& Widget::GetColor(int index)
{
    // Negative or past-the-end indexes return the shared black rather than indexing the vector.
    if (index < 0 || static_cast<size_t>(index) >= mColors.size())
        return SharedBlack();
    return mColors[static_cast<size_t>(index)];
}

Color Widget::GetColor(int index, const Color& fallback)
{
    // Returns by value, so the caller's fallback need not outlive the call.
    if (index < 0 || static_cast<size_t>(index) >= mColors.size())
        return fallback;
    return mColors[static_cast<size_t>(index)];
}

void Widget::SetDisabled(bool disabled)
{
    if (mDisabled == disabled)
        return;
    mDisabled = disabled;
    // Only disabling notifies the manager; re-enabling is handled below.
    if (disabled && mWidgetManager)
        mWidgetManager->DisableWidget(this);
    MarkDirty();
    // Contains takes parent coordinates, so the last absolute mouse position is shifted by the
    // parent's absolute origin. With the parent at (100, 50) and the mouse at (130, 70), the point
    // tested is (30, 20). On a hit the manager is fed the absolute position again so that it can
    // recompute hover state.
    if (!disabled && mWidgetManager && mParent) {
        // Bring the hover state up to date when the mouse rests on it.
        TPoint<int> parentPos = mParent->GetAbsPos();
        int px = mWidgetManager->mLastMouseX - parentPos.mX;
        int py = mWidgetManager->mLastMouseY - parentPos.mY;
        if (Contains(px, py))
            mWidgetManager->MousePosition(mWidgetManager->mLastMouseX, mWidgetManager->mLastMouseY);
    }
}

void Widget::ShowFinger(bool on)
{
    // Does nothing until the widget is in a manager that has an app. Otherwise it sets cursor 1
    // when on and cursor 0 when off.
    if (!mWidgetManager || !mWidgetManager->mApp)
        return;
    mWidgetManager->mApp->SetCursor(on ? 1 : 0);
}

void Widget::Resize(int x, int y, int width, int height)
{
    // The same rectangle means no redraw and no mouse rehup.
    if (mX == x && mY == y && mWidth == width && mHeight == height)
        return;
    // The full mark runs while the old rectangle is still set, so the old area and whatever lies
    // under it are redrawn. The MarkDirty after the update covers the new area.
    MarkDirtyFull();
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;
    MarkDirty();
    if (mWidgetManager)
        mWidgetManager->RehupMouse();
}

void Widget::Resize(const TRect<int>& rect)
{
    Resize(rect.mX, rect.mY, rect.mWidth, rect.mHeight);
}

void Widget::Move(int x, int y)
{
    // Keeps the size and goes through Resize, so the same dirty marking and rehup apply.
    Resize(x, y, mWidth, mHeight);
}

bool Widget::WantsFocus()
{
    return mWantsFocus;
}

void Widget::DrawOverlay(Graphics* /*g*/) {}

void Widget::DrawOverlay(Graphics* g, int /*priority*/)
{
    // The default ignores priority and forwards, so subclasses can override either form.
    DrawOverlay(g);
}

void Widget::GotFocus()
{
    mHasFocus = true;
}

void Widget::LostFocus()
{
    mHasFocus = false;
}

void Widget::KeyChar(char /*c*/) {}

void Widget::KeyDown(KeyCode key)
{
    // Only Tab is handled, and only while the widget is inside a manager.
    if (key != KEYCODE_TAB || !mWidgetManager)
        return;
    // Holding Shift picks the previous widget; a null link leaves the focus where it is.
    Widget* target = mWidgetManager->mKeyDown[KEYCODE_SHIFT] ? mTabPrev : mTabNext;
    if (target)
        mWidgetManager->SetFocus(target);
}

void Widget::KeyUp(KeyCode /*key*/) {}

void Widget::MouseEnter() {}

void Widget::MouseLeave() {}

void Widget::MouseMove(int /*x*/, int /*y*/) {}

namespace {
// Decodes the signed click count. 3 is the middle button with count 1, zero or positive is the
// left button with that count, and negative is the right button with its magnitude, so -2 gives
// button 1, count 2. Because 3 is tested first, a left triple click cannot be expressed.
void SplitClickCount(int clickCount, int* button, int* count)
{
    if (clickCount == 3) {
        *button = 2;
        *count = 1;
    } else if (clickCount >= 0) {
        *button = 0;
        *count = clickCount;
    } else {
        *button = 1;
        *count = -clickCount;
    }
}
} // namespace

void Widget::MouseDown(int x, int y, int clickCount)
{
    int button = 0;
    int count = 0;
    SplitClickCount(clickCount, &button, &count);
    MouseDown(x, y, button, count);
}

void Widget::MouseDown(int /*x*/, int /*y*/, int /*button*/, int /*count*/) {}

void Widget::MouseUp(int /*x*/, int /*y*/) {}

void Widget::MouseUp(int x, int y, int clickCount)
{
    // Calls the two-argument form before the four-argument one, so an override of either form sees
    // the release.
    MouseUp(x, y);
    int button = 0;
    int count = 0;
    SplitClickCount(clickCount, &button, &count);
    MouseUp(x, y, button, count);
}

void Widget::MouseUp(int /*x*/, int /*y*/, int /*button*/, int /*count*/) {}

void Widget::MouseDrag(int /*x*/, int /*y*/) {}

void Widget::MouseWheel(int /*delta*/) {}

bool Widget::IsPointVisible(int /*x*/, int /*y*/)
{
    return true;
}

TRect<int> Widget::WriteCenteredLine(Graphics* g, int y, const std::string& text)
{
    Font* font = g->GetFont();
    int width = font ? font->StringWidth(text) : 0;
    // Integer centring on the widget's width: a width of 200 and text 120 wide give x = 40. With
    // no font the text width counts as 0, so the text starts at the middle.
    int x = (mWidth - width) / 2;
    g->DrawString(text, x, y);
    // The returned box starts one ascent above the baseline y. Without a font it has zero width
    // and zero height.
    return TRect<int>(x, y - (font ? font->GetAscent() : 0), width, font ? font->GetHeight() : 0);
}

TRect<int> Widget::WriteCenteredLine(Graphics* g, int y, const std::string& text, Color color, Color shadowColor,
                                     const TPoint<int>& offset)
{
    Font* font = g->GetFont();
    int width = font ? font->StringWidth(text) : 0;
    int x = (mWidth - width) / 2;
    // The shadow is drawn first so that the main text lies over it.
    g->SetColor(shadowColor);
    g->DrawString(text, x + offset.mX, y + offset.mY);
    g->SetColor(color);
    g->DrawString(text, x, y);
    int ascent = font ? font->GetAscent() : 0;
    int height = font ? font->GetHeight() : 0;
    // The box covers both copies. An offset of (2, -3) keeps x, moves the top up by 3, and makes
    // the box 2 wider and 3 taller.
    return TRect<int>(x + std::min(offset.mX, 0), y - ascent + std::min(offset.mY, 0), width + std::abs(offset.mX),
                      height + std::abs(offset.mY));
}

int Widget::WriteString(Graphics* g, const std::string& text, int x, int y, int width, int justification,
                        bool drawString, int offset, int length)
{
    // Lives until the return, so the Graphics call sees the widget-wide colour-code setting and
    // the context's old setting comes back afterwards.
    ColoredStringSwitch colorCodes(g);
    return g->WriteString(text, x, y, width, justification, drawString, offset, length, -1);
}

int Widget::WriteWordWrapped(Graphics* g, const TRect<int>& rect, const std::string& text, int lineSpacing,
                             int justification)
{
    ColoredStringSwitch colorCodes(g);
    return g->WriteWordWrapped(rect, text, lineSpacing, justification, nullptr, -1, nullptr);
}

int Widget::GetWordWrappedHeight(Graphics* g, int width, const std::string& text, int lineSpacing)
{
    return g->GetWordWrappedHeight(width, text, lineSpacing, nullptr);
}

int Widget::GetNumDigits(int number)
{
    // Counts the powers of ten that are not above the number: 12345 passes 10, 100, 1000 and
    // 10000, giving 5. Zero and negatives give 1, and the count stops at 10, the digit count of
    // the largest int.
    int digits = 1;
    // 64 bits: the last step past 1,000,000,000 must not overflow.
    for (long long limit = 10; number >= limit && digits < 10; limit *= 10)
        ++digits;
    return digits;
}

void Widget::WriteNumberFromStrip(Graphics* g, int number, int x, int y, Image* strip, int spacing)
{
    if (!strip)
        return;
    // The strip holds the digits 0 to 9 side by side, so a 200-pixel strip has 20-pixel cells; any
    // remainder of the division is unused.
    const int cellWidth = strip->GetWidth() / 10;
    const int digits = GetNumDigits(number);
    // divisor becomes 10 to the power digits-1 and is divided by 10 for each digit, so 507 yields
    // 5, 0 and 7 from left to right.
    int divisor = 1;
    for (int i = 1; i < digits; ++i)
        divisor *= 10;
    for (int i = 0; i < digits; ++i) {
        int digit = (number / divisor) % 10;
        divisor /= 10;
        int cellX = x + i * (cellWidth + spacing);
        // A fresh context for each digit keeps the clip from reaching g or the next digit; it is
        // deleted right after drawing.
        Graphics* cell = g->Create();
        cell->ClipRect(cellX, y, cellWidth, strip->GetHeight());
        // Shifting the whole strip left by digit cells puts the wanted cell under the clip: digit
        // 7 with 20-pixel cells draws the strip at cellX - 140.
        cell->DrawImage(strip, cellX - digit * cellWidth, y);
        delete cell;
    }
}

bool Widget::Contains(int x, int y)
{
    return x >= mX && x < mX + mWidth && y >= mY && y < mY + mHeight;
}

TRect<int> Widget::GetInsetRect()
{
    // The hit rectangle in parent coordinates: the bounds shrunk by the mouse insets on each side.
    return TRect<int>(mX + mMouseInsets.mLeft, mY + mMouseInsets.mTop,
                      mWidth - mMouseInsets.mLeft - mMouseInsets.mRight,
                      mHeight - mMouseInsets.mTop - mMouseInsets.mBottom);
}

void Widget::Layout(int flags, Widget* rel, int left, int top, int width, int height)
{
    if (!rel)
        return;
    TRect<int> r(rel->mX, rel->mY, rel->mWidth, rel->mHeight);
    // The widget's position is in its parent's coordinates, where the parent itself sits at the
    // origin.
    if (rel == mParent) {
        r.mX = 0;
        r.mY = 0;
    }
    const int right = r.mX + r.mWidth;
    const int bottom = r.mY + r.mHeight;
    int x = mX;
    int y = mY;
    int w = mWidth;
    int h = mHeight;
    // Bits are applied from low to high, so later rules see earlier results. LAYOUT_SET_WIDTH sets
    // w before LAYOUT_LEFT_OF uses it, and the grow rules use an x or y already placed. With rel
    // at (10, 10, 100, 40), LAYOUT_BELOW | LAYOUT_SAME_LEFT and top 5 give y = 55 and x = 10. Bits
    // without a case are ignored.
    for (int bit = 0; bit <= 21; ++bit) {
        const int flag = 1 << bit;
        if (!(flags & flag))
            continue;
        switch (flag) {
        case LAYOUT_SAME_WIDTH: w = r.mWidth + width; break;
        case LAYOUT_SAME_HEIGHT: h = r.mHeight + height; break;
        case LAYOUT_SET_LEFT: x = left; break;
        case LAYOUT_SET_TOP: y = top; break;
        case LAYOUT_SET_WIDTH: w = width; break;
        case LAYOUT_SET_HEIGHT: h = height; break;
        case LAYOUT_ABOVE: y = r.mY - h + top; break;
        case LAYOUT_BELOW: y = bottom + top; break;
        case LAYOUT_RIGHT_OF: x = right + left; break;
        case LAYOUT_LEFT_OF: x = r.mX - w + left; break;
        case LAYOUT_SAME_LEFT: x = r.mX + left; break;
        case LAYOUT_SAME_RIGHT: x = right - w + left; break;
        case LAYOUT_SAME_TOP: y = r.mY + top; break;
        case LAYOUT_SAME_BOTTOM: y = bottom - h + top; break;
        case LAYOUT_GROW_TO_RIGHT: w = right - x + width; break;
        case LAYOUT_GROW_TO_LEFT: w = r.mX - x + width; break;
        case LAYOUT_GROW_TO_TOP: h = r.mY - y + height; break;
        case LAYOUT_GROW_TO_BOTTOM: h = bottom - y + height; break;
        case LAYOUT_CENTER_H: x = r.mX + (r.mWidth - w) / 2 + left; break;
        case LAYOUT_CENTER_V: y = r.mY + (r.mHeight - h) / 2 + top; break;
        default: break;
        }
    }
    // A single Resize at the end, so the widget is marked dirty and the mouse rehupped only once.
    Resize(x, y, w, h);
}

void Widget::DeferOverlay(int priority)
{
    // Outside a manager the request is dropped.
    if (mWidgetManager)
        mWidgetManager->DeferOverlay(this, priority);
}

void Widget::WidgetRemovedHelper()
{
    WidgetManager* manager = mWidgetManager;
    // Returning early when the widget is not in a manager makes a second call harmless.
    if (!manager)
        return;
    // Children go first. Each one clears its own manager pointer, so the RemovedFromManager call
    // below skips them.
    for (Widget* child : mWidgets)
        child->WidgetRemovedHelper();
    manager->DisableWidget(this);
    // Saved modal states must not name this widget once it has left.
    for (PreModalInfo& info : manager->mPreModalInfoList) {
        if (info.mPrevBaseModalWidget == this)
            info.mPrevBaseModalWidget = nullptr;
        if (info.mPrevFocusWidget == this)
            info.mPrevFocusWidget = nullptr;
    }
    // Nothing may keep pointing at a widget that left the manager.
    if (manager->mDefaultTab == this)
        manager->mDefaultTab = nullptr;
    // Runs while mWidgetManager is still set; the pointer is cleared last.
    RemovedFromManager(manager);
    // The parent is still linked at this point, so it redraws the area the widget covered and
    // whatever lies under it.
    if (mParent)
        mParent->MarkDirtyFull(this);
    mWidgetManager = nullptr;
}

} // namespace Plix
