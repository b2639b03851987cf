#include "widgets/Dialog.h"

#include <algorithm>

#include "app/PlixAppBase.h"
#include "widgets/DialogListener.h"

namespace Plix {

namespace {
// Without a font the layout uses fixed line heights.
const int kBorder = 20;
const int kLineHeight = 20;
const int kButtonRowHeight = 40;
} // namespace

Dialog::Dialog(Image* componentImage, Image* buttonComponentImage, int id, bool isModal, const std::string& header,
               const std::string& lines, const std::string& footer, int buttonMode)
    : mDialogListener(gPlixAppBase), mComponentImage(componentImage), mButtonComponentImage(buttonComponentImage),
      mId(id), mIsModal(isModal), mResult(RESULT_PENDING), mDialogHeader(header), mDialogLines(lines),
      mDialogFooter(footer), mButtonMode(buttonMode)
{}

Dialog::~Dialog()
{
    if (mWaitState) {
        mWaitState->alive = false;
        mWaitState->result = mResult;
    }
}

int Dialog::CountLines(const std::string& text)
{
    if (text.empty())
        return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

int Dialog::GetPreferredHeight(int /*width*/)
{
    int lines = CountLines(mDialogHeader) + CountLines(mDialogLines) + CountLines(mDialogFooter);
    return 2 * kBorder + lines * kLineHeight + (mButtonMode != 0 ? kButtonRowHeight : 0);
}

int Dialog::WaitForResult(bool autoKill)
{
    PlixAppBase* app = gPlixAppBase;
    std::shared_ptr<WaitState> state = std::make_shared<WaitState>();
    state->result = RESULT_PENDING;
    mWaitState = state;
    while (app && mResult == RESULT_PENDING && mParent) {
        if (!app->UpdateAppStep(nullptr))
            break; // the application is leaving its main loop
        if (!state->alive)
            break;
    }
    if (!state->alive)
        return state->result; // killed and deleted meanwhile: the result it had then
    mWaitState.reset();
    if (autoKill && app)
        app->KillDialog(mId);
    return mResult;
}

void Dialog::ButtonPress(int id)
{
    if (id >= ID_YES && id <= ID_FOOTER && mDialogListener)
        mDialogListener->DialogButtonPress(mId, id);
}

void Dialog::ButtonDepress(int id)
{
    if (id < ID_YES || id > ID_FOOTER)
        return;
    mResult = id;
    if (mDialogListener)
        mDialogListener->DialogButtonDepress(mId, id);
}

} // namespace Plix
