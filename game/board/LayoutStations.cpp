/*
 * Thin wrappers the layout reader uses to build stations and to set the fill options of filling
 * stations. The factory functions return each typed station as a plain station pointer. The
 * settings functions use a dynamic cast to FillingStation and skip any station, or partner
 * station, that is not one, so callers may pass any station without checking its kind first.
 */
#include "game/board/LayoutStations.h"

#include "game/board/FillingStation.h"
#include "game/board/GenStation.h"
#include "game/board/ImageStation.h"
#include "game/board/SandwichStation.h"
#include "game/board/StationFactory.h"

namespace Plix {

namespace LayoutStations {

SmartPtr<Station> CreateMachine(MachineType type)
{
    return Plix::CreateMachine(type);
}

SmartPtr<Station> CreateTopping(const std::string& type)
{
    // The typed result's raw pointer is put in a new SmartPtr<Station>, so callers see only the
    // base type.
    return SmartPtr<Station>(CreateToppingStation(type).get());
}

SmartPtr<Station> CreateOven(bool bottom)
{
    return SmartPtr<Station>(Plix::CreateOven(bottom).get());
}

SmartPtr<Station> CreateWorkStation()
{
    return SmartPtr<Station>(new SandwichStation());
}

SmartPtr<Station> CreateImageStation(Image* picture, const std::vector<std::string>& hiliteIds,
                                     const std::vector<std::string>& foregroundIds)
{
    SmartPtr<ImageStation> station(new ImageStation(picture));
    // Highlight and foreground ids are handed to the station as strings, in the order given.
    for (const std::string& id : hiliteIds)
        station->AddHiliteStation(id);
    for (const std::string& id : foregroundIds)
        station->AddForegroundStation(id);
    return SmartPtr<Station>(station.get());
}

SmartPtr<Station> CreateGenerator(ItemType type, int time, const std::vector<TPoint<int>>& places)
{
    SmartPtr<GenStation> station(new GenStation(type));
    // The time is stored as given, with no range check; GetGenTime reads it back.
    station->mGenTime = time;
    // Each place becomes one item position, in list order.
    for (const TPoint<int>& p : places)
        station->AddItemPos(p.mX, p.mY);
    return SmartPtr<Station>(station.get());
}

int GetGenTime(Station* station)
{
    GenStation* gen = dynamic_cast<GenStation*>(station);
    // -1 is the answer for any station that is not a generator.
    return gen != nullptr ? gen->mGenTime : -1;
}

namespace {

FillingStation* AsFillingStation(Station* station)
{
    return dynamic_cast<FillingStation*>(station);
}

} // namespace

// The fill settings apply to filling machines (ovens and pots among them);
// other stations have none and are left alone.
void SetSingleProduct(Station* station, ItemType in, ItemType add)
{
    if (FillingStation* filling = AsFillingStation(station)) {
        // Clearing the types first leaves exactly one product: `in` with `add`.
        filling->ClearTypes();
        filling->AddTypeWithIngredient(in, add);
    }
}

void SetFillTime(Station* station, int ticks)
{
    if (FillingStation* filling = AsFillingStation(station))
        filling->SetFillTime(ticks);
}

bool SetSubFillTime(Station* station, int ticks, ItemType type)
{
    FillingStation* filling = AsFillingStation(station);
    // A station that is not a filling station counts as success, so false comes only from a
    // filling station with no entries for that type.
    return filling == nullptr || filling->SetSubFillTime(ticks, type);
}

void CopyTimes(Station* station, Station* from)
{
    FillingStation* filling = AsFillingStation(station);
    FillingStation* other = AsFillingStation(from);
    // Times are copied only when both stations are filling stations.
    if (filling != nullptr && other != nullptr)
        filling->CopyTimesFrom(other);
}

void DrawInForeground(Station* station, Station* other)
{
    FillingStation* filling = AsFillingStation(station);
    FillingStation* partner = AsFillingStation(other);
    if (filling != nullptr && partner != nullptr)
        filling->SetDrawForeground(partner);
}

void DrawAsBackground(Station* station, Station* background)
{
    FillingStation* filling = AsFillingStation(station);
    FillingStation* partner = AsFillingStation(background);
    if (filling != nullptr && partner != nullptr)
        filling->SetDrawBackground(partner);
}

} // namespace LayoutStations

} // namespace Plix
