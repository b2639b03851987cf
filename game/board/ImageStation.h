// A picture that is part of the restaurant: drawn into the board's static
// background, and drawn again over the stations before it when it or a
// station linked to it is highlighted.
#pragma once

#include "game/board/Station.h"

#include <memory>
#include <string>
#include <vector>

namespace Plix {

class Image;

class ImageStation : public Station {
public:
    // Takes the picture (may be null).
    explicit ImageStation(Image* image);
    ~ImageStation() override;

    void Draw(Graphics* g) override;
    void InitLevel(Board* board) override;
    void DrawStaticBackground(Graphics* g) override;

    void AddHiliteStation(const std::string& id) { mHiliteIds.push_back(id); }
    void AddForegroundStation(const std::string& id) { mForegroundIds.push_back(id); }

    std::unique_ptr<Image> mImage;
    std::vector<std::string> mHiliteIds;
    std::vector<std::string> mForegroundIds;
    std::vector<SmartPtr<Station>> mHiliteStations;
    std::vector<SmartPtr<Station>> mForegroundStations;
};

} // namespace Plix
