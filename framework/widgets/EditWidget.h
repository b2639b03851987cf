// A single-line text field: caret and selection (mouse, double click, Shift
// with the caret keys), moves by characters and words, clipboard copy, cut
// and paste, a one-level undo that toggles, an optional mask character,
// limits in characters and in pixels, and a view that scrolls to keep the
// caret visible. The listener may refuse keys, characters and whole texts.
#pragma once

#include <list>
#include <string>

#include "framework/widgets/Widget.h"

namespace Plix {

class EditListener;
class Font;

// Background, outline, text, selection and caret, text inside the selection.
extern int gEditWidgetColors[5][3];

class EditWidget : public Widget {
public:
    enum { COLOR_BKG = 0, COLOR_OUTLINE = 1, COLOR_TEXT = 2, COLOR_HILITE = 3, COLOR_HILITE_TEXT = 4 };

    // A font and the pixel limit measured in it (0 or less: mMaxPixels).
    struct WidthCheck {
        Font* mFont; // owned
        int mWidth;
    };

    int mId;
    std::string mString;
    std::string mPasswordDisplayString;
    Font* mFont; // owned copy
    std::list<WidthCheck> mWidthCheckList;
    EditListener* mEditListener; // not owned; must be set
    bool mShowingCursor;
    bool mDrawSelOverride;
    bool mHadDoubleClick;
    int mCursorPos;
    int mHilitePos; // selection anchor, -1: none
    int mBlinkAcc;
    int mBlinkDelay;
    int mLeftPos;
    int mMaxChars;  // -1: no limit
    int mMaxPixels; // 0 or less: no limit
    char mPasswordChar;
    std::string mUndoString;
    int mUndoCursor;
    int mUndoHilitePos;
    int mLastModifyIdx;

public:
    EditWidget(int id, EditListener* listener);
    ~EditWidget() override;
    EditWidget(const EditWidget&) = delete;
    EditWidget& operator=(const EditWidget&) = delete;

    using Widget::MarkDirty;
    using Widget::MouseDown;
    using Widget::MouseUp;
    using Widget::Resize;

    void MarkDirty() override;
    void Update() override;
    void Draw(Graphics* g) override;
    void Resize(int x, int y, int width, int height) override;
    bool WantsFocus() override;
    void GotFocus() override;
    void LostFocus() override;
    void KeyChar(char c) override;
    void KeyDown(KeyCode key) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(int x, int y, int button, int count) override;
    void MouseUp(int x, int y, int button, int count) override;
    void MouseDrag(int x, int y) override;

    virtual void ProcessKey(KeyCode key, char c);
    virtual void HiliteWord();
    // Keeps duplicates; the caller keeps its fonts. The width-check font may be null.
    virtual void SetFont(Font* font, Font* widthCheckFont = nullptr);
    virtual void SetText(const std::string& text, bool leftPosToZero = true);
    virtual bool IsPartOfWord(char c);
    virtual int GetCharAt(int x, int y);
    virtual void FocusCursor(bool bigJump);

    const std::string& GetDisplayString();
    void HiliteText();
    void AddWidthCheckFont(Font* font, int maxPixels = -1);
    void ClearWidthCheckFonts();
    void EnforceMaxPixels();

private:
    void EnsureFont();
    void SetCursor(int cursor);
    bool HasSelection() const { return mHilitePos != -1 && mHilitePos != mCursorPos; }
    int TextWidth(const std::string& s, int count);
};

} // namespace Plix
