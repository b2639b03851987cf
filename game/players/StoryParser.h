// Reader of the story file "properties/story.xml": stories of panels, each
// panel a list of texts and speech bubbles.
//
//   <Story>
//     <Panel image="name" type="...">plain text</Panel>
//     <Panel><Text>...</Text><Bubble x="..">...</Bubble></Panel>
//   </Story>
//
// Read as UTF-8 with runs of spaces kept. A panel without an image takes the
// image of the panel before it.
#pragma once

#include "game/players/StoryElement.h"
#include "framework/foundation/RefCount.h"
#include "framework/foundation/UvoParser.h"

#include <vector>

namespace Plix {

class StoryParser : public UvoParser {
public:
    typedef std::vector<SmartPtr<StoryElement>> Panel;
    typedef std::vector<Panel> Story;

    std::vector<Story> mStories;

public:
    StoryParser();
    void DoParse() override;
    ~StoryParser() override;

    void Clear();
    int GetNumStories() const { return (int)mStories.size(); }
    // 0 for a story number outside the list.
    int GetNumPanels(int story) const;
    // Null when either number is outside.
    const Panel* GetStoryPanel(int story, int panel) const;

private:
    void ParseStory();
    void ParsePanel(Story& story);
};

} // namespace Plix
