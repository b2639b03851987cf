/*
 * Keeps a copy of the XML element and marks it a bubble only when type equals Bubble, in any case.
 */
#include "game/players/StoryElement.h"

#include "framework/foundation/Common.h"

namespace Plix {

StoryElement::StoryElement(const XMLElementEx& element) : mIsText(1), mElement(element)
{
    const std::string& type = mElement.GetString("type");
    if (stricmp(type.c_str(), "Bubble") == 0)
        mIsText = 0;
}

} // namespace Plix
