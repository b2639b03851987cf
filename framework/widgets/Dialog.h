// A dialog box: a header, lines of text, a footer and up to three buttons
// (ids 1000, 1001 and 1002). Its result is pending (0x7FFFFFFF) until one of
// the buttons is released, then that button's id. The application keeps
// dialogs by id and is every dialog's default listener.
#pragma once

#include <memory>

#include <string>

#include "widgets/ButtonListener.h"
#include "widgets/Widget.h"

namespace Plix {

class DialogListener;
class Image;

class Dialog : public Widget, public ButtonListener {
public:
    enum { ID_YES = 1000, ID_NO = 1001, ID_FOOTER = 1002, RESULT_PENDING = 0x7FFFFFFF };

    DialogListener* mDialogListener; // the application unless set otherwise
    Image* mComponentImage;          // frame image (not owned; may be null)
    Image* mButtonComponentImage;    // button image (not owned; may be null)
    int mId;
    bool mIsModal;
    int mResult;
    std::string mDialogHeader;
    std::string mDialogLines;
    std::string mDialogFooter;
    int mButtonMode;

public:
    Dialog(Image* componentImage, Image* buttonComponentImage, int id, bool isModal, const std::string& header,
           const std::string& lines, const std::string& footer, int buttonMode);
    virtual ~Dialog();

    virtual bool IsModal() { return mIsModal; }
    // The height the dialog wants at the width.
    virtual int GetPreferredHeight(int width);
    // Runs the application's update steps until the result is set or the
    // dialog leaves the widget tree; with autoKill the application then
    // kills the dialog. Returns the result.
    virtual int WaitForResult(bool autoKill);

    void ButtonPress(int id) override;
    void ButtonDepress(int id) override;

private:
    static int CountLines(const std::string& text);

    // While WaitForResult runs: where the destructor leaves the result and
    // that the dialog is gone (a button handler may kill and delete it
    // inside the steps the wait runs).
    // Shared with a running WaitForResult, which must learn when the dialog
    // is deleted under it (and the result it had then).
    struct WaitState {
        bool alive = true;
        int result = 0;
    };
    std::shared_ptr<WaitState> mWaitState;
};

} // namespace Plix
