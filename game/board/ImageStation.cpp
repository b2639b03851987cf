#include "game/board/ImageStation.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/board/Board.h"
#include "game/items/GameHelpers.h"

namespace Plix {

namespace {

// An image station and the stations drawn over it share the station flag
// after the new-machine flag as the request to be drawn on top this frame.
bool& DrawOnTop(Station* station)
{
    return station->mRedrawStatic;
}

} // namespace

ImageStation::ImageStation(Image* image) : mImage(image) {}

ImageStation::~ImageStation() {}

void ImageStation::InitLevel(Board* board)
{
    mHiliteStations.clear();
    mForegroundStations.clear();
    if (board == nullptr)
        return;
    for (const std::string& id : mHiliteIds)
        if (Station* station = board->GetStationById(id))
            mHiliteStations.push_back(SmartPtr<Station>(station));
    for (const std::string& id : mForegroundIds)
        if (Station* station = board->GetStationById(id))
            mForegroundStations.push_back(SmartPtr<Station>(station));
}

void ImageStation::DrawStaticBackground(Graphics* g)
{
    if (mImage)
        g->DrawImage(mImage.get(), mX, mY);
}

void ImageStation::Draw(Graphics* g)
{
    if (!mImage)
        return;
    bool hilite = mHilite;
    for (SmartPtr<Station>& station : mHiliteStations)
        if (station->mHilite)
            hilite = true;
    if (!hilite && !DrawOnTop(this))
        return;
    DrawOnTop(this) = false;
    for (SmartPtr<Station>& station : mForegroundStations)
        DrawOnTop(station.get()) = true;
    DrawImageHilite(g, mImage.get(), mX, mY, 64, hilite);
}

} // namespace Plix
