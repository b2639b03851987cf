// One relax-mode badge: the money needed for it and its picture, drawn with
// the money below it (the first badge is a text award alone).
#pragma once

#include "framework/foundation/RefCount.h"
#include "game/rules/TrophyInfo.h"

#include <memory>

namespace Plix {

class Graphics;
class Image;

class RelaxBadgeInfo : public RefCount {
public:
    int score = 0;
    int nextScore = 0;                 // 0 for the last badge
    int prevScore = 0;                 // 0 for the first badge
    Image* image = nullptr;            // the picture, null until made
    std::unique_ptr<Image> ownedImage; // the picture when the badge made it itself
    bool textImage = false;            // the text award of the first badge
    TrophyColor color = TROPHY_COLOR_UNSET;

    RelaxBadgeInfo();
    ~RelaxBadgeInfo() override;

    // The picture with its top at y, centred on x, and the money below it
    // with its baseline at textY plus the font's ascent.
    void Draw(Graphics* g, int x, int y, int textY);
    int GetImageHeight() const;
    int GetTextHeight() const;
};

} // namespace Plix
