// Receiver of a list's reports, identified by the list's id; -1 stands for
// no line.
#pragma once

namespace Plix {

class ListListener {
public:
    virtual ~ListListener() {}

    virtual void ListClicked(int /*id*/, int /*line*/, int /*clickCount*/) {}
    virtual void ListClosed(int /*id*/) {}
    virtual void ListHiliteChanged(int /*id*/, int /*oldLine*/, int /*newLine*/) {}
};

} // namespace Plix
