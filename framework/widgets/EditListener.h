// Receiver of an edit field's reports and filters, identified by the field's
// id. The filters accept everything unless a listener overrides them.
#pragma once

#include <string>

#include "framework/widgets/KeyCode.h"

namespace Plix {

class EditListener {
public:
    virtual ~EditListener() {}

    // Return was pressed in the field.
    virtual void EditWidgetText(int /*id*/, const std::string& /*text*/) {}
    // Asked first for every key-down and typed character; false swallows it.
    virtual bool AllowRawKey(int /*id*/, KeyCode /*key*/) { return true; }
    virtual bool AllowRawChar(int /*id*/, char /*ch*/) { return true; }
    // Asked before a key runs as an editing command.
    virtual bool AllowKey(int /*id*/, KeyCode /*key*/) { return true; }
    // Asked for each character about to be inserted.
    virtual bool AllowChar(int /*id*/, char /*ch*/) { return true; }
    // Asked with the whole new text; false restores the text from before.
    virtual bool AllowText(int /*id*/, const std::string& /*text*/) { return true; }
};

} // namespace Plix
