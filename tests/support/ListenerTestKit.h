// A listener of every control kind that writes each call into a log, with
// switches for the edit field's filters.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/CheckboxListener.h"
#include "framework/widgets/DialogListener.h"
#include "framework/widgets/EditListener.h"
#include "framework/widgets/ListListener.h"
#include "framework/widgets/ScrollListener.h"
#include "framework/widgets/SliderListener.h"

namespace PlixTest {

// Derives from all seven listener interfaces so the same object can be handed to any control kind.
// Every notification lands in one shared log in call order.
class RecordingListener : public Plix::ButtonListener,
                          public Plix::CheckboxListener,
                          public Plix::DialogListener,
                          public Plix::EditListener,
                          public Plix::ListListener,
                          public Plix::ScrollListener,
                          public Plix::SliderListener {
public:
    // One line per logged call, oldest first, such as "press 3 1" or "slider 2 0.5".
    std::vector<std::string> mCalls;
    // When false, ButtonMouseMove still runs but adds nothing to mCalls.
    bool mLogMoves = true;
    // When false, ButtonDownTick still runs but adds nothing to mCalls.
    bool mLogTicks = true;
    std::set<char> mRefusedChars;      // AllowChar answers false
    std::set<int> mRefusedKeys;        // AllowKey answers false
    std::set<int> mRefusedRawKeys;     // AllowRawKey answers false
    std::string mRefusedText = "\x01"; // AllowText answers false for this text

    void ButtonPress(int id, int clickCount) override;
    void ButtonDepress(int id) override;
    void ButtonDownTick(int id) override;
    void ButtonMouseEnter(int id) override;
    void ButtonMouseLeave(int id) override;
    void ButtonMouseMove(int id, int x, int y) override;
    void CheckboxChecked(int id, bool checked) override;
    void DialogButtonPress(int dialogId, int buttonId) override;
    void DialogButtonDepress(int dialogId, int buttonId) override;
    void EditWidgetText(int id, const std::string& text) override;
    // These Allow methods log nothing; they only answer from the refusal members above.
    bool AllowRawKey(int id, Plix::KeyCode key) override;
    bool AllowKey(int id, Plix::KeyCode key) override;
    bool AllowChar(int id, char ch) override;
    bool AllowText(int id, const std::string& text) override;
    void ListClicked(int id, int line, int clickCount) override;
    void ListClosed(int id) override;
    void ListHiliteChanged(int id, int oldLine, int newLine) override;
    void ScrollPosition(int id, double value) override;
    void SliderVal(int id, double value) override;

    // Calls that begin with the prefix.
    std::vector<std::string> With(const std::string& prefix) const;
    // Empties the log only. The logging switches and refusal sets keep their values.
    void Clear() { mCalls.clear(); }
};

} // namespace PlixTest
