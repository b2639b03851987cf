// What the layout reader builds its stations with: the station factories of
// the machine kinds, the generator, picture and work-table stations, and the
// fill settings of filling stations.
#pragma once

#include "framework/foundation/Point.h"
#include "game/board/Station.h"

#include <string>
#include <vector>

namespace Plix {

class Image;

namespace LayoutStations {

// A machine of a machine type (toaster, oven, pot and the filling machines).
SmartPtr<Station> CreateMachine(MachineType type);
// The topping machine of a layout "type" value.
SmartPtr<Station> CreateTopping(const std::string& type);
SmartPtr<Station> CreateOven(bool bottom);
SmartPtr<Station> CreateWorkStation();
// A picture station; it owns the picture (null: draws nothing).
SmartPtr<Station> CreateImageStation(Image* picture, const std::vector<std::string>& hiliteIds,
                                     const std::vector<std::string>& foregroundIds);
SmartPtr<Station> CreateGenerator(ItemType type, int time, const std::vector<TPoint<int>>& places);
// The generation time of a generator; -1 for any other station.
int GetGenTime(Station* station);

// The fill settings of filling stations; each does nothing for a station
// that is not one.
// The station makes one product: `in` with the ingredient `add`.
void SetSingleProduct(Station* station, ItemType in, ItemType add);
void SetFillTime(Station* station, int ticks);
// The fill time of the entries for that input type; false when it has none.
bool SetSubFillTime(Station* station, int ticks, ItemType type);
// Takes the times of another station of the kind.
void CopyTimes(Station* station, Station* from);
// `station` draws `other` in its foreground.
void DrawInForeground(Station* station, Station* other);
// `station` draws `background` as its background.
void DrawAsBackground(Station* station, Station* background);

} // namespace LayoutStations

} // namespace Plix
