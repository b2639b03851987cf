// The dark backdrop behind the story dialog, with a link that skips the
// story and one back to the map.
#pragma once

#include <memory>

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"

namespace Plix {

class HyperlinkWidget;
class ScreenServices;
class StoryDialog;

class StoryScreen : public Widget, public ButtonListener {
public:
    // The colour of the backdrop.
    static constexpr int kBackColor = 0x000040;
    enum { ID_SKIP = 0, ID_MAP = 1 };

    ScreenServices* mApp; // not owned
    int mStoryNum;
    bool mReplay; // shown again from the map
    std::unique_ptr<HyperlinkWidget> mSkipLink;
    std::unique_ptr<HyperlinkWidget> mMapLink;

    StoryScreen(ScreenServices* app, int storyNum, bool replay);
    ~StoryScreen() override;
    StoryScreen(const StoryScreen&) = delete;
    StoryScreen& operator=(const StoryScreen&) = delete;

    void AddedToManager(WidgetManager* manager) override;
    void RemovedFromManager(WidgetManager* manager) override;
    void Draw(Graphics* g) override;
    void ButtonDepress(int id) override;
    // Shows the dialog's story and panel again (the string debug reload).
    void ReparseModVal();
    // The story dialog while it is up, else null.
    StoryDialog* GetStoryDialog();
};

} // namespace Plix
