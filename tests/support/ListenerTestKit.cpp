/*
 * Each listener callback appends one space-separated line to mCalls: a kind word followed by the
 * ids and values, so a test compares the log as strings. The Allow methods record nothing and
 * answer from the refusal sets, and With filters the log by prefix.
 */
#include "support/ListenerTestKit.h"

#include <cstdio>

namespace PlixTest {

namespace {
std::string Num(double v)
{
    char buffer[32];
    // %g drops trailing zeros, so 0.5 logs as "0.5" and 3.0 as "3", where std::to_string would
    // give "3.000000".
    std::snprintf(buffer, sizeof(buffer), "%g", v);
    return buffer;
}
} // namespace

void RecordingListener::ButtonPress(int id, int clickCount)
{
    mCalls.push_back("press " + std::to_string(id) + " " + std::to_string(clickCount));
}

void RecordingListener::ButtonDepress(int id)
{
    mCalls.push_back("depress " + std::to_string(id));
}

void RecordingListener::ButtonDownTick(int id)
{
    // With mLogTicks false the call still arrives but leaves no line.
    if (mLogTicks)
        mCalls.push_back("tick " + std::to_string(id));
}

void RecordingListener::ButtonMouseEnter(int id)
{
    mCalls.push_back("enter " + std::to_string(id));
}

void RecordingListener::ButtonMouseLeave(int id)
{
    mCalls.push_back("leave " + std::to_string(id));
}

void RecordingListener::ButtonMouseMove(int id, int x, int y)
{
    // Moves are dropped from the log the same way when mLogMoves is false.
    if (mLogMoves)
        mCalls.push_back("move " + std::to_string(id) + " " + std::to_string(x) + "," + std::to_string(y));
}

void RecordingListener::CheckboxChecked(int id, bool checked)
{
    // The flag logs as 1 or 0, e.g. "checked 4 1".
    mCalls.push_back("checked " + std::to_string(id) + " " + (checked ? "1" : "0"));
}

void RecordingListener::DialogButtonPress(int dialogId, int buttonId)
{
    mCalls.push_back("dialog press " + std::to_string(dialogId) + " " + std::to_string(buttonId));
}

void RecordingListener::DialogButtonDepress(int dialogId, int buttonId)
{
    mCalls.push_back("dialog depress " + std::to_string(dialogId) + " " + std::to_string(buttonId));
}

void RecordingListener::EditWidgetText(int id, const std::string& text)
{
    // The text is appended unquoted, so spaces in it run into the line's own separators.
    mCalls.push_back("text " + std::to_string(id) + " " + text);
}

bool RecordingListener::AllowRawKey(int /*id*/, Plix::KeyCode key)
{
    // An empty refusal set allows every key; the same holds for the key and char checks below.
    return mRefusedRawKeys.count(key) == 0;
}

bool RecordingListener::AllowKey(int /*id*/, Plix::KeyCode key)
{
    return mRefusedKeys.count(key) == 0;
}

bool RecordingListener::AllowChar(int /*id*/, char ch)
{
    return mRefusedChars.count(ch) == 0;
}

bool RecordingListener::AllowText(int /*id*/, const std::string& text)
{
    // Only text equal to mRefusedText as a whole is refused; anything longer or shorter passes.
    return text != mRefusedText;
}

void RecordingListener::ListClicked(int id, int line, int clickCount)
{
    mCalls.push_back("clicked " + std::to_string(id) + " " + std::to_string(line) + " " + std::to_string(clickCount));
}

void RecordingListener::ListClosed(int id)
{
    mCalls.push_back("closed " + std::to_string(id));
}

void RecordingListener::ListHiliteChanged(int id, int oldLine, int newLine)
{
    mCalls.push_back("hilite " + std::to_string(id) + " " + std::to_string(oldLine) + " " + std::to_string(newLine));
}

void RecordingListener::ScrollPosition(int id, double value)
{
    mCalls.push_back("scroll " + std::to_string(id) + " " + Num(value));
}

void RecordingListener::SliderVal(int id, double value)
{
    mCalls.push_back("slider " + std::to_string(id) + " " + Num(value));
}

std::vector<std::string> RecordingListener::With(const std::string& prefix) const
{
    std::vector<std::string> out;
    for (const std::string& c : mCalls)
        if (c.compare(0, prefix.size(), prefix) == 0)
            out.push_back(c);
    return out;
}

} // namespace PlixTest
