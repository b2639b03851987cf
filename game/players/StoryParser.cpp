/*
 * Reads the story file into mStories: DoParse empties the list and sends each top-level Story
 * start to ParseStory, which adds a story and sends each Panel start to ParsePanel until the
 * closing tag. ParsePanel turns one panel into a list of shared StoryElement pointers, built from
 * its plain text or from its Text and Bubble children. Anything else where these are expected
 * throws, and the stories read before that point stay in mStories.
 */
#include "game/players/StoryParser.h"

#include "framework/foundation/UvoException.h"
#include "framework/foundation/XMLParser.h"

namespace Plix {

StoryParser::StoryParser() {}

StoryParser::~StoryParser() {}

void StoryParser::Clear()
{
    mStories.clear();
    mStories.reserve(20);
}

int StoryParser::GetNumPanels(int story) const
{
    if (story < 0 || story >= (int)mStories.size())
        return 0;
    return (int)mStories[story].size();
}

const StoryParser::Panel* StoryParser::GetStoryPanel(int story, int panel) const
{
    if (story < 0 || story >= (int)mStories.size())
        return nullptr;
    const Story& s = mStories[story];
    if (panel < 0 || panel >= (int)s.size())
        return nullptr;
    return &s[panel];
}

void StoryParser::DoParse()
{
    Clear();
    // Both settings are made before the first read, so they hold for the whole file.
    mParser->mPreserveSpaces = true;
    mParser->SetEncodingType(XMLParser::UTF_8);
    while (NextElement(true)) {
        if (mElement.mType == XMLElement::TYPE_START && mElement.mValue == "Story")
            ParseStory();
        else
            ThrowUvoException("Expecting story section.");
    }
}

void StoryParser::ParseStory()
{
    mStories.emplace_back();
    Story& story = mStories.back();
    story.reserve(20);
    for (;;) {
        if (!NextElement(true))
            ThrowUvoException("Expecting panel section.");
        // Any end tag closes the story; its name is not checked.
        if (mElement.mType == XMLElement::TYPE_END)
            break;
        if (mElement.mType != XMLElement::TYPE_START || mElement.mValue != "Panel")
            ThrowUvoException("Expecting panel section.");
        ParsePanel(story);
    }
}

void StoryParser::ParsePanel(Story& story)
{
    SmartPtr<StoryElement> panelElement(new StoryElement(mElement));
    panelElement->mImage = mElement.GetString("image");
    // Without an image attribute, the panel takes the mImage of the previous panel's first
    // element; the first panel of a story keeps it empty.
    if (panelElement->mImage.empty() && !story.empty() && !story.back().empty())
        panelElement->mImage = story.back().front()->mImage;
    story.emplace_back();
    Panel& panel = story.back();
    panel.reserve(5);

    if (!NextElement(true))
        ThrowUvoException("Expecting text or bubble section.");
    if (mElement.mType == XMLElement::TYPE_ELEMENT && mElement.HasNonWhitespace()) {
        panelElement->mText = mElement.mValue;
        panel.push_back(panelElement);
    } else {
        // This is not plain text, so it is put back for the loop below to read as a child or as
        // the end tag.
        PushElement();
    }

    for (;;) {
        if (!NextElement(true))
            ThrowUvoException("Expecting text or bubble section.");
        if (mElement.mType != XMLElement::TYPE_START) {
            PushElement();
            break;
        }
        const bool isText = mElement.mValue == "Text";
        if (!isText && mElement.mValue != "Bubble")
            ThrowUvoException("Expecting text or bubble section.");
        SmartPtr<StoryElement> element(new StoryElement(mElement));
        // The element name decides text or bubble here, which overrides what the constructor read
        // from the type attribute.
        element->mIsText = isText ? 1 : 0;
        NextElementReq(XMLElement::TYPE_ELEMENT, true);
        element->mText = mElement.mValue;
        panel.push_back(element);
        EndElement(true);
    }

    // Reached with no plain text and no children: the panel element still goes in, so no panel is
    // left empty.
    if (panel.empty())
        panel.push_back(panelElement);
    EndElement(true);
}

} // namespace Plix
