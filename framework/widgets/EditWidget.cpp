/*
 * Implements the single-line text field. Keys and typed characters pass through KeyDown and
 * KeyChar, which ask the listener's raw filters, into ProcessKey, the one place that edits
 * mString, moves the caret (mCursorPos) and selection anchor (mHilitePos), applies the limits and
 * decides undo. Mouse handlers set the same two positions through GetCharAt and HiliteWord.
 * FocusCursor scrolls mLeftPos so the caret stays inside the 4-pixel margins, and Draw paints the
 * text twice, the second time clipped to the selection or caret. EnsureFont makes a font on first
 * need, so mFont is set in every path that calls it first.
 */
#include "framework/widgets/EditWidget.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/SysFont.h"
#include "framework/widgets/EditListener.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

int gEditWidgetColors[5][3] = {{255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}};

namespace {
const int kCopy = 3;
const int kPaste = 22;
const int kCut = 24;
const int kUndo = 26;
const int kLeftCommand = 0x5B;
} // namespace

EditWidget::EditWidget(int id, EditListener* listener)
    : mId(id), mFont(nullptr), mEditListener(listener), mShowingCursor(false), mDrawSelOverride(false),
      mHadDoubleClick(false), mCursorPos(0), mHilitePos(-1), mBlinkAcc(0), mBlinkDelay(40), mLeftPos(0), mMaxChars(-1),
      mMaxPixels(-1), mPasswordChar(0), mUndoCursor(0), mUndoHilitePos(0), mLastModifyIdx(0)
{
    SetColors(gEditWidgetColors, 5);
}

// Both mFont and each width-check font are duplicates owned by the field, so both are deleted
// here.
EditWidget::~EditWidget()
{
    delete mFont;
    ClearWidthCheckFonts();
}

// Creates a default system font on first need, so the field can be drawn or edited without SetFont
// ever being called.
void EditWidget::EnsureFont()
{
    if (!mFont)
        mFont = new SysFont(mWidgetManager ? mWidgetManager->mApp : nullptr, "Arial Unicode MS", 10, 0, false, false,
                            false);
}

void EditWidget::SetCursor(int cursor)
{
    if (mWidgetManager && mWidgetManager->mApp)
        mWidgetManager->mApp->SetCursor(cursor);
}

// Deletes the old font and stores a duplicate. A given width-check font replaces the whole list,
// with width -1, so its limit falls back to mMaxPixels.
void EditWidget::SetFont(Font* font, Font* widthCheckFont)
{
    delete mFont;
    mFont = font ? font->Duplicate() : nullptr;
    ClearWidthCheckFonts();
    if (widthCheckFont)
        AddWidthCheckFont(widthCheckFont, -1);
}

void EditWidget::AddWidthCheckFont(Font* font, int maxPixels)
{
    if (font)
        mWidthCheckList.push_back(WidthCheck{font->Duplicate(), maxPixels});
}

void EditWidget::ClearWidthCheckFonts()
{
    for (WidthCheck& check : mWidthCheckList)
        delete check.mFont;
    mWidthCheckList.clear();
}

// Puts the caret at the end with the anchor at 0, so the whole new text is selected. For an empty
// text both are 0 and HasSelection is false.
void EditWidget::SetText(const std::string& text, bool leftPosToZero)
{
    mString = text;
    mCursorPos = static_cast<int>(mString.size());
    mHilitePos = 0;
    if (leftPosToZero)
        mLeftPos = 0;
    else
        FocusCursor(true);
    MarkDirty();
}

// Selects all with the caret at the start, the reverse of SetText's order.
void EditWidget::HiliteText()
{
    mCursorPos = 0;
    mHilitePos = static_cast<int>(mString.size());
    MarkDirty();
}

// With a mask character set, returns a string of that character as long as mString, rebuilt only
// when the length differs.
const std::string& EditWidget::GetDisplayString()
{
    if (mPasswordChar == 0)
        return mString;
    if (mPasswordDisplayString.size() != mString.size())
        mPasswordDisplayString.assign(mString.size(), mPasswordChar);
    return mPasswordDisplayString;
}

bool EditWidget::IsPartOfWord(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Pixel width of the first count characters of s, with count clamped to the length of s; 0 without
// a font or for count 0 or less.
int EditWidget::TextWidth(const std::string& s, int count)
{
    if (!mFont || count <= 0)
        return 0;
    return mFont->StringWidth(s.substr(0, static_cast<size_t>(std::min<int>(count, static_cast<int>(s.size())))));
}

int EditWidget::GetCharAt(int x, int /*y*/)
{
    const std::string& s = GetDisplayString();
    int result = 0;
    if (!mFont)
        return result;
    const int length = static_cast<int>(s.size());
    const std::string visible = mLeftPos < length ? s.substr(static_cast<size_t>(mLeftPos)) : std::string();
    for (int i = mLeftPos; i < length; ++i) {
        const int a = TextWidth(visible, i - mLeftPos);
        const int b = TextWidth(visible, i - mLeftPos + 1);
        if ((a + b) / 2 + 5 <= x)
            result = i + 1;
    }
    return result;
}

// Scrolls mLeftPos left while the caret is before the first shown character, and right while the
// caret is at least the inner width (mWidth less 4 pixels on each side) past it. A big jump steps
// 10 characters, otherwise 1. mLeftPos never passes the last character index, so an empty text
// stops at once.
void EditWidget::FocusCursor(bool bigJump)
{
    const int step = bigJump ? 10 : 1;
    while (mCursorPos < mLeftPos) {
        mLeftPos = std::max(0, mLeftPos - step);
        MarkDirty();
    }
    if (!mFont)
        return;
    const std::string& s = GetDisplayString();
    const int inner = mWidth - 8;
    if (inner <= 0)
        return;
    const int lastLeft = static_cast<int>(mString.size()) - 1;
    while (TextWidth(s, mCursorPos) - TextWidth(s, mLeftPos) >= inner) {
        const int next = std::min(mLeftPos + step, lastLeft);
        if (next <= mLeftPos)
            break; // it can advance no further
        mLeftPos = next;
        MarkDirty();
    }
}

// Trims characters from the end until the text fits. With no width-check fonts the limit is
// mMaxPixels measured in mFont; otherwise each check uses its own width, or mMaxPixels when that
// width is 0 or less. Every check trims in turn, so the tightest limit decides the result.
void EditWidget::EnforceMaxPixels()
{
    if (mMaxPixels <= 0 && mWidthCheckList.empty())
        return;
    if (mWidthCheckList.empty()) {
        if (!mFont)
            return;
        while (!mString.empty() && mFont->StringWidth(mString) > mMaxPixels)
            mString.pop_back();
        return;
    }
    for (WidthCheck& check : mWidthCheckList) {
        const int limit = check.mWidth > 0 ? check.mWidth : mMaxPixels;
        if (limit <= 0)
            continue;
        while (!mString.empty() && check.mFont->StringWidth(mString) > limit)
            mString.pop_back();
    }
}

// Moves the anchor back to the word's first character and the caret past its last. Example: in "ab
// cd" with the caret at 4, the anchor stops at 3 and the caret ends at 5, selecting "cd". A caret
// at the end of the text changes nothing.
void EditWidget::HiliteWord()
{
    const std::string& s = GetDisplayString();
    const int length = static_cast<int>(s.size());
    if (mCursorPos >= length)
        return;
    mHilitePos = mCursorPos;
    while (mHilitePos > 0 && IsPartOfWord(s[static_cast<size_t>(mHilitePos - 1)]))
        --mHilitePos;
    while (mCursorPos < length - 1 && IsPartOfWord(s[static_cast<size_t>(mCursorPos + 1)]))
        ++mCursorPos;
    if (mCursorPos < length)
        ++mCursorPos;
}

// Snapshots the text, caret and anchor, then runs the branch for the key. Afterwards it truncates
// to the limits, clamps the caret, scrolls, and lets AllowText veto the whole change. Only when
// the text is accepted and a branch set recordUndo does the snapshot become the undo state.
void EditWidget::ProcessKey(KeyCode key, char c)
{
    // A modifier key alone changes nothing; its state is read from the manager's key table below.
    if (key == KEYCODE_SHIFT || key == KEYCODE_CONTROL)
        return;
    EnsureFont();
    const bool shift = mWidgetManager && mWidgetManager->mKeyDown[KEYCODE_SHIFT];
    const bool ctrl = mWidgetManager && mWidgetManager->mKeyDown[KEYCODE_CONTROL];
    int ch = static_cast<unsigned char>(c);
    // With this key down a letter becomes its control code: 'c' becomes 'C' (0x43) minus 0x40,
    // which is 3, kCopy. In the same way 'v' gives kPaste, 'x' gives kCut and 'z' gives kUndo.
    if (mWidgetManager && mWidgetManager->mKeyDown[kLeftCommand]) {
        ch = std::toupper(ch);
        if (ch >= 'A' && ch <= 'Z')
            ch -= 0x40;
    }
    // Shift anchors a selection where the caret was, so the caret movement below extends it.
    if (shift && mHilitePos == -1)
        mHilitePos = mCursorPos;

    const std::string oldString = mString;
    const int oldCursor = mCursorPos;
    const int oldHilite = mHilitePos;
    bool recordUndo = false;
    // Any key pressed without Shift drops the selection at the end, unless a branch keeps it.
    bool clearSelection = !shift;
    const bool selection = HasSelection();
    const int lo = std::min(mCursorPos, mHilitePos);
    const int hi = std::max(mCursorPos, mHilitePos);
    const int length = static_cast<int>(mString.size());
    PlixAppBase* app = mWidgetManager ? mWidgetManager->mApp : nullptr;

    // Removing a selection always records a new undo step.
    auto removeSelection = [&]() {
        mString.erase(static_cast<size_t>(lo), static_cast<size_t>(hi - lo));
        mCursorPos = lo;
        mHilitePos = -1;
        recordUndo = true;
    };

    if (ch == kCopy || ch == kCut) {
        if (selection) {
            // Copies from the display string, so a masked field puts mask characters on the
            // clipboard.
            const std::string& shown = GetDisplayString();
            if (app)
                app->CopyToClipboard(
                    PlixStringToString(shown.substr(static_cast<size_t>(lo), static_cast<size_t>(hi - lo))));
            if (ch == kCopy)
                clearSelection = false;
            else
                removeSelection();
        }
    } else if (ch == kPaste) {
        std::string clip = app ? StringToPlixString(app->GetClipboard()) : std::string();
        if (!clip.empty()) {
            // Only the clipboard's first line is pasted.
            const size_t end = clip.find_first_of("\r\n");
            if (end != std::string::npos)
                clip.resize(end);
            // What typing refuses is not pasted either (control characters,
            // characters above the accepted range).
            const int highest = app && !app->mAllowExtendedChars ? 0x7F : 0xFF;
            std::string filtered;
            for (char pc : clip) {
                const int code = static_cast<unsigned char>(pc);
                if (code > 0x1F && code <= highest && mFont->CharWidth(pc) != 0 &&
                    (!mEditListener || mEditListener->AllowChar(mId, pc)))
                    filtered += pc;
            }
            if (selection) {
                mString.replace(static_cast<size_t>(lo), static_cast<size_t>(hi - lo), filtered);
                mCursorPos = lo;
            } else {
                mString.insert(static_cast<size_t>(std::min(mCursorPos, length)), filtered);
            }
            mCursorPos += static_cast<int>(filtered.size());
            mHilitePos = -1;
            recordUndo = true;
        }
    } else if (ch == kUndo) {
        // Undo swaps the current and saved states, so a second undo redoes. Resetting
        // mLastModifyIdx makes the next typed or deleted character start a new undo step.
        mLastModifyIdx = -1;
        std::swap(mString, mUndoString);
        std::swap(mCursorPos, mUndoCursor);
        std::swap(mHilitePos, mUndoHilitePos);
        clearSelection = false;
    } else if (key == KEYCODE_LEFT && ctrl) {
        // Skips non-word characters and then word characters, landing at the start of the previous
        // word.
        while (mCursorPos > 0 && !IsPartOfWord(mString[static_cast<size_t>(mCursorPos - 1)]))
            --mCursorPos;
        while (mCursorPos > 0 && IsPartOfWord(mString[static_cast<size_t>(mCursorPos - 1)]))
            --mCursorPos;
    } else if (key == KEYCODE_LEFT) {
        // Without Shift, Left on a selection collapses the caret to its left edge instead of
        // moving it.
        if (shift || mHilitePos == -1)
            --mCursorPos;
        else
            mCursorPos = std::min(mCursorPos, mHilitePos);
    } else if (key == KEYCODE_RIGHT) {
        if (ctrl) {
            // Walks to the word's last character and then over the following non-word characters;
            // the step below moves one further. Example: "ab cd" from 0 stops at 2, then moves to
            // 3, the start of "cd".
            int p = mCursorPos;
            while (p < length - 1 && IsPartOfWord(mString[static_cast<size_t>(p + 1)]))
                ++p;
            while (p < length - 1 && !IsPartOfWord(mString[static_cast<size_t>(p + 1)]))
                ++p;
            mCursorPos = p;
        }
        // Without Shift, Right on a selection collapses the caret to its right edge.
        if (shift || mHilitePos == -1)
            ++mCursorPos;
        else
            mCursorPos = std::max(mHilitePos, mCursorPos);
    } else if (key == KEYCODE_BACK) {
        if (length > 0) {
            if (selection) {
                removeSelection();
            } else {
                // Consecutive backspaces form one undo step. Deleting at p stores p-2, which the
                // next press at p-1 matches. Example: from 5, index 4 is erased and 3 is stored;
                // the next press at 4 erases index 3 without a new snapshot. At p 0 nothing is
                // erased, and the caret of -1 is clamped later.
                const int p = mCursorPos;
                if (p > 0 && p <= length)
                    mString.erase(static_cast<size_t>(p - 1), 1);
                mCursorPos = p - 1;
                mHilitePos = -1;
                recordUndo = p - 1 != mLastModifyIdx;
                mLastModifyIdx = p - 2;
            }
        }
    } else if (key == KEYCODE_DELETE) {
        if (length > 0) {
            if (selection) {
                removeSelection();
            } else {
                // Repeated Delete at one position forms a single undo step, since mLastModifyIdx
                // stays at p.
                const int p = mCursorPos;
                if (p >= 0 && p < length)
                    mString.erase(static_cast<size_t>(p), 1);
                recordUndo = p != mLastModifyIdx;
                mLastModifyIdx = p;
            }
        }
    } else if (key == KEYCODE_HOME) {
        mCursorPos = 0;
    } else if (key == KEYCODE_END) {
        mCursorPos = length;
    } else if (key == KEYCODE_RETURN) {
        // Return only reports the text; nothing is inserted.
        if (mEditListener)
            mEditListener->EditWidgetText(mId, mString);
    } else {
        // A typed character is refused if it is a control code, is above 0x7F when the app
        // disallows extended characters, has no width in the font, or is rejected by AllowChar. A
        // refused key keeps the selection.
        const int highest = app && !app->mAllowExtendedChars ? 0x7F : 0xFF;
        const char typed = static_cast<char>(ch);
        const bool refused = ch <= 0x1F || ch > highest || mFont->StringWidth(std::string(1, typed)) <= 0 ||
                             (mEditListener && !mEditListener->AllowChar(mId, typed));
        if (refused) {
            clearSelection = false;
        } else {
            if (selection) {
                mString.replace(static_cast<size_t>(lo), static_cast<size_t>(hi - lo), 1, typed);
                mCursorPos = lo + 1;
                mHilitePos = -1;
                recordUndo = true;
            } else {
                // Consecutive typing forms one undo step: a character inserted at p stores p, and
                // the next insertion at p+1 matches mLastModifyIdx+1. Example: typing at 3 and
                // then at 4 takes a snapshot only before the first.
                const int p = std::min(std::max(mCursorPos, 0), length);
                mString.insert(static_cast<size_t>(p), 1, typed);
                recordUndo = p != mLastModifyIdx + 1;
                mLastModifyIdx = p;
                mHilitePos = -1;
                mCursorPos = p + 1;
            }
            FocusCursor(false);
        }
    }

    // The limits apply after the edit, so an insertion that overflows loses characters from the
    // end of the text rather than the typed one.
    if (mMaxChars != -1 && static_cast<int>(mString.size()) > mMaxChars)
        mString.resize(static_cast<size_t>(mMaxChars < 0 ? 0 : mMaxChars));
    EnforceMaxPixels();
    const int newLength = static_cast<int>(mString.size());
    // Clamping is needed because the branches or the limits can leave the caret or anchor outside
    // the text.
    mCursorPos = std::min(std::max(mCursorPos, 0), newLength);
    if (mHilitePos > newLength)
        mHilitePos = newLength;
    if (mCursorPos != oldCursor) {
        mBlinkAcc = 0;
        mShowingCursor = true;
    }
    FocusCursor(true);
    if (clearSelection || mHilitePos == mCursorPos)
        mHilitePos = -1;
    // A refused text restores the snapshot in full and leaves the undo state as it was.
    if (mEditListener && !mEditListener->AllowText(mId, mString)) {
        mString = oldString;
        mCursorPos = oldCursor;
        mHilitePos = oldHilite;
    } else if (recordUndo) {
        mUndoString = oldString;
        mUndoCursor = oldCursor;
        mUndoHilitePos = oldHilite;
    }
    MarkDirty();
}

void EditWidget::KeyDown(KeyCode key)
{
    if (mEditListener && !mEditListener->AllowRawKey(mId, key))
        return;
    // Keys in the range 0x41 to 0x59 are not processed here; other keys run as editing commands if
    // AllowKey agrees. The base handler runs either way.
    if (!(key >= 0x41 && key <= 0x59) && (!mEditListener || mEditListener->AllowKey(mId, key)))
        ProcessKey(key, 0);
    Widget::KeyDown(key);
}

void EditWidget::KeyChar(char c)
{
    // Characters enter with KEYCODE_UNKNOWN, so any that are not one of the control codes reach
    // the insertion branch.
    if (!mEditListener || mEditListener->AllowRawChar(mId, c))
        ProcessKey(KEYCODE_UNKNOWN, c);
}

// A click places the caret and clears the selection. A double click also selects the word and sets
// mHadDoubleClick, so MouseUp selects again at the release point.
void EditWidget::MouseDown(int x, int y, int button, int count)
{
    Widget::MouseDown(x, y, button, count);
    EnsureFont();
    mHilitePos = -1;
    mCursorPos = GetCharAt(x, y);
    if (count > 1) {
        mHadDoubleClick = true;
        HiliteWord();
    }
    MarkDirty();
    FocusCursor(false);
}

void EditWidget::MouseDrag(int x, int y)
{
    Widget::MouseDrag(x, y);
    EnsureFont();
    // The first drag step anchors the selection at the press position.
    if (mHilitePos == -1)
        mHilitePos = mCursorPos;
    mCursorPos = GetCharAt(x, y);
    MarkDirty();
    FocusCursor(false);
}

void EditWidget::MouseUp(int x, int y, int button, int count)
{
    Widget::MouseUp(x, y, button, count);
    // A click without a drag leaves the anchor equal to the caret, and that empty selection is
    // cleared here.
    if (mHilitePos == mCursorPos)
        mHilitePos = -1;
    if (mHadDoubleClick) {
        mHilitePos = -1;
        mCursorPos = GetCharAt(x, y);
        mHadDoubleClick = false;
        HiliteWord();
    }
    MarkDirty();
}

void EditWidget::MouseEnter()
{
    Widget::MouseEnter();
    SetCursor(3);
}

void EditWidget::MouseLeave()
{
    Widget::MouseLeave();
    SetCursor(0);
}

void EditWidget::Update()
{
    Widget::Update();
    if (!mHasFocus)
        return;
    // While focused, the caret toggles after mBlinkDelay + 1 updates. ProcessKey resets the count
    // on every caret move, so the caret stays shown while typing.
    if (++mBlinkAcc > mBlinkDelay) {
        MarkDirty();
        mBlinkAcc = 0;
        mShowingCursor = !mShowingCursor;
    }
}

bool EditWidget::WantsFocus()
{
    return true;
}

void EditWidget::GotFocus()
{
    Widget::GotFocus();
    mShowingCursor = true;
    mBlinkAcc = 0;
    MarkDirty();
}

void EditWidget::LostFocus()
{
    Widget::LostFocus();
    mShowingCursor = false;
    MarkDirty();
}

void EditWidget::Resize(int x, int y, int width, int height)
{
    Widget::Resize(x, y, width, height);
    FocusCursor(false);
}

void EditWidget::MarkDirty()
{
    // A background that is not fully opaque uses MarkDirtyFull instead, so whatever shows through
    // is drawn again as well.
    if (GetColor(COLOR_BKG).mAlpha != 255)
        MarkDirtyFull();
    else
        Widget::MarkDirty();
}

// The first pass draws the text in the text colour, clipped inside the 4-pixel margins. The second
// is clipped to the selection or a caret column, where it fills the highlight and redraws the text
// in the highlight text colour.
void EditWidget::Draw(Graphics* g)
{
    EnsureFont();
    const std::string& s = GetDisplayString();
    const int w = mWidth;
    const int h = mHeight;
    g->SetColor(GetColor(COLOR_BKG));
    g->FillRect(0, 0, w, h);

    const int fontHeight = mFont->GetHeight();
    const int baseline = (h - fontHeight) / 2 + mFont->GetAscent();
    const std::string visible =
        mLeftPos < static_cast<int>(s.size()) ? s.substr(static_cast<size_t>(mLeftPos)) : std::string();
    {
        Graphics pass(*g);
        pass.SetFont(mFont);
        pass.ClipRect(4, 0, w - 8, h);
        pass.SetColor(GetColor(COLOR_TEXT));
        pass.DrawString(visible, 4, baseline);
    }
    {
        Graphics pass(*g);
        pass.SetFont(mFont);
        const int leftWidth = TextWidth(s, mLeftPos);
        int caretX = TextWidth(s, mCursorPos) - leftWidth;
        // Without a selection the clip is a 2-pixel caret. A hidden caret shifts its left edge by
        // 2, which gives a zero-width clip that draws nothing.
        const int otherX = HasSelection() ? TextWidth(s, mHilitePos) - leftWidth : caretX + 2;
        if (!mShowingCursor)
            caretX += 2;
        // Both edges are clamped to the inner width, so the clip stays inside the margins.
        const int a = std::min(std::max(caretX, 0), std::max(w - 8, 0));
        const int b = std::min(std::max(otherX, 0), std::max(w - 8, 0));
        pass.ClipRect(std::min(a, b) + 4, (h - fontHeight) / 2, std::abs(a - b), fontHeight);
        // Without focus or mDrawSelOverride, this pass fills nothing and uses the plain text
        // colour, so neither selection nor caret shows.
        if (mHasFocus || mDrawSelOverride) {
            pass.SetColor(GetColor(COLOR_HILITE));
            pass.FillRect(0, 0, w, h);
            pass.SetColor(GetColor(COLOR_HILITE_TEXT));
        } else {
            pass.SetColor(GetColor(COLOR_TEXT));
        }
        pass.DrawString(visible, 4, baseline);
    }
    g->SetColor(GetColor(COLOR_OUTLINE));
    g->DrawRect(0, 0, w - 1, h - 1);
}

} // namespace Plix
