// A dialog box: a background, a header line, a word-wrapped body and a
// footer line, with up to two standard buttons (ids 1000 and 1001) that sit
// beside it in the widget manager, directly in front of it. Releasing a
// standard button sets the result and tells the dialog listener (the
// application unless set otherwise). The dialog can be dragged by its body.
#pragma once

#include <memory>
#include <string>

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Insets.h"
#include "framework/widgets/Widget.h"

namespace Plix {

class DialogButton;
class DialogListener;
class Font;
class Image;

// Standard button labels, replaced by the game from its string table.
extern std::string DIALOG_YES_STRING;
extern std::string DIALOG_NO_STRING;
extern std::string DIALOG_OK_STRING;
extern std::string DIALOG_CANCEL_STRING;

// Header, body, footer, buttons' label, buttons' label while over,
// background fill, background outline.
extern int gDialogColors[7][3];

class Dialog : public Widget, public ButtonListener {
public:
    enum { BUTTONS_NONE = 0, BUTTONS_YES_NO = 1, BUTTONS_OK_CANCEL = 2, BUTTONS_FOOTER = 3 };
    enum { ID_YES = 1000, ID_NO = 1001, ID_FOOTER = 1002, ID_OK = 1000, ID_CANCEL = 1001 };
    enum { RESULT_PENDING = 0x7FFFFFFF };
    enum {
        COLOR_HEADER = 0,
        COLOR_LINES = 1,
        COLOR_FOOTER = 2,
        COLOR_BUTTON_TEXT = 3,
        COLOR_BUTTON_TEXT_HILITE = 4,
        COLOR_BKG = 5,
        COLOR_OUTLINE = 6
    };

    DialogListener* mDialogListener; // not owned; the application unless set otherwise
    Widget* mKeyCharTarget;          // receives typed characters; not owned
    Image* mComponentImage;          // background box; not owned
    DialogButton* mYesButton;        // owned, button 1000
    DialogButton* mNoButton;         // owned, button 1001
    std::string mDialogHeader;
    std::string mDialogFooter;
    std::string mDialogLines;
    int mButtonMode;
    Font* mHeaderFont; // owned copy
    Font* mLinesFont;  // owned copy
    int mTextAlign;    // 0 centred, 1 right, other values left
    int mLineSpacingOffset;
    int mButtonHeight;
    Insets mBackgroundInsets;
    Insets mContentInsets;
    int mSpaceAfterHeader;
    bool mDragging;
    int mDragMouseX;
    int mDragMouseY;
    int mId;
    bool mIsModal;
    int mResult;
    int mTextEndY;
    int mButtonHorzSpacing;
    int mButtonSidePadding;
    bool mDrawBackground;

public:
    Dialog(Image* componentImage, Image* buttonImage, int id, bool isModal, const std::string& header,
           const std::string& lines, const std::string& footer, int buttonMode);
    ~Dialog() override;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    using Widget::MouseDown;
    using Widget::MouseUp;
    using Widget::Resize;
    using Widget::SetColor;

    void AddedToManager(WidgetManager* manager) override;
    void RemovedFromManager(WidgetManager* manager) override;
    void Update() override;
    void Draw(Graphics* g) override;
    void OrderInManagerChanged() override;
    void SetColor(int index, const Color& color) override;
    void Resize(int x, int y, int width, int height) override;
    void KeyChar(char c) override;
    void MouseDown(int x, int y, int button, int count) override;
    void MouseUp(int x, int y, int button, int count) override;
    void MouseDrag(int x, int y) override;

    virtual void SetButtonFont(Font* font);
    virtual void SetHeaderFont(Font* font);
    virtual void SetLinesFont(Font* font);
    // The height at which Draw fits at that width.
    virtual int GetPreferredHeight(int width);
    virtual bool IsModal();
    // Runs the application's steps until a button sets the result, the
    // dialog leaves the widget manager or the application stops; at least
    // one step. With autoKill the application then kills the dialog.
    virtual int WaitForResult(bool autoKill = false);
    void ButtonPress(int id) override;
    void ButtonDepress(int id) override;
    void ButtonDownTick(int id) override;

    void EnsureFonts();
    void DrawBack(Graphics* g);

private:
    void SetCursor(int cursor);

    // Shared with a running WaitForResult, which must learn when the dialog
    // is deleted under it (a button handler may kill and delete it inside the
    // steps the wait runs) and the result it had then.
    struct WaitState {
        bool alive = true;
        int result = 0;
    };
    std::shared_ptr<WaitState> mWaitState;
};

} // namespace Plix
