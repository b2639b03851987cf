// The machines of the play field, each put together in code: the station
// object, the item types it turns into which products, its pictures,
// animations and sounds with their screen positions, and its authored
// position. The pictures are placed for the machine standing at its authored
// position; a station placed elsewhere moves them by the difference
// (Station::TranslateFromOldPos). The resource groups that hold the machine
// pictures must be bound before a machine is built.
#pragma once

#include "game/board/BoilingPot.h"
#include "game/board/FillingStation.h"
#include "game/board/Oven.h"
#include "game/board/Toaster.h"
#include "game/items/ItemType.h"

#include <string>

namespace Plix {

// The machine of a machine type: 2 milkshake mixer, 3 hot-fudge machine,
// 4 toaster, 5 a bottom oven, 6 boiling pot, 7-12 drink machines, 13-21 sides
// machines, 22-24 ice-cream machines, 25-30 condiment dispensers; null for any
// other type.
SmartPtr<Station> CreateMachine(MachineType type);

// What a layout element needs: the machine of a type, with its layout id,
// placed at (x, y) (its pictures moved from the authored position by the
// difference). Null for a type CreateMachine does not build.
SmartPtr<Station> CreateMachineAt(MachineType type, const std::string& id, int x, int y);
// Places a station built by a factory at (x, y) and moves its pictures by
// the difference from its authored position.
void PlaceStation(Station* station, int x, int y);

SmartPtr<FillingStation> CreateMilkShakeStation();
SmartPtr<FillingStation> CreateHotFudgeStation();
SmartPtr<Toaster> CreateToaster();
// The lower oven of a stack when `bottom` (with feet and shadow).
SmartPtr<Oven> CreateOven(bool bottom);
SmartPtr<BoilingPot> CreateBoilingPot();
// Types 7 to 12; null for another type.
SmartPtr<FillingStation> CreateDrinkStation(MachineType type);
// Types 13 to 21; null for another type.
SmartPtr<FillingStation> CreateSidesStation(MachineType type);
// Types 22 to 24; null for another type.
SmartPtr<FillingStation> CreateIceCreamStation(MachineType type);
// Types 25 to 30; null for another type.
SmartPtr<FillingStation> CreateCondimentStation(MachineType type);

// The name a machine type has in the layout files and the station ids
// ("milkshake", "cola", ...); empty for a type without a machine.
const char* GetMachineTypeName(MachineType type);

} // namespace Plix

// The topping machine a layout "type" names: "hotfudge" (case ignored) builds
// the hot-fudge machine; any other value throws UvoException
// "Invalid topping type: %s".
Plix::SmartPtr<Plix::FillingStation> CreateToppingStation(const std::string& type);
