// One text or speech bubble of a story panel, with a copy of the XML element
// it came from so that the story screen can read its other attributes.
#pragma once

#include "framework/foundation/RefCount.h"
#include "framework/foundation/XMLElementEx.h"

#include <string>

namespace Plix {

class StoryElement : public RefCount {
public:
    int mIsText; // 1 text, 0 speech bubble
    std::string mText;
    std::string mImage; // the panel's image (only on the element made from the panel)
    XMLElementEx mElement;

public:
    // "type" of "Text" (any case) gives a text, "Bubble" a bubble; anything
    // else a text.
    explicit StoryElement(const XMLElementEx& element);
};

} // namespace Plix
