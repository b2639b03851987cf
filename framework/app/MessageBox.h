// The host's message box on this platform. The title and text always go to
// standard error; when a display is present and "zenity" or "xmessage" is
// installed, the box is also shown there and the button clicked is answered.
// Without a display or such a program the default button is answered at
// once: the call never blocks then. The display counts as absent when
// DISPLAY is unset or empty, or when SDL runs its dummy video driver.
#pragma once

#include <functional>

namespace Plix {

// Shows the box with up to three buttons (a null text leaves that button
// out; with none at all a single standard button is shown). Answers 1 for the
// default button, 0 for the alternate one and -1 for the other one.
int HostMessageBox(const char* title, const char* message, const char* defaultButton, const char* alternateButton,
                   const char* otherButton);

// Replaces the showing and answering (not the writing to standard error),
// e.g. to script the answers; an empty handler restores the default.
typedef std::function<int(const char* title, const char* message, const char* defaultButton,
                          const char* alternateButton, const char* otherButton)>
    MessageBoxHandler;
void SetMessageBoxHandler(const MessageBoxHandler& handler);

} // namespace Plix
