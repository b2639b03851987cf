// Stand-in builders until the station kinds land: plain stations that carry
// the machine type and the layout id.
#include "game/board/LayoutStations.h"

#include "framework/foundation/UvoException.h"
#include "framework/graphics/Image.h"

namespace Plix {

namespace LayoutStations {

SmartPtr<Station> CreateMachine(MachineType type)
{
    SmartPtr<Station> station(new Station());
    station->SetMachineType(type);
    return station;
}

SmartPtr<Station> CreateTopping(const std::string& type)
{
    if (stricmp(type.c_str(), "hotfudge") != 0)
        ThrowUvoException("Invalid topping type: %s", type.c_str());
    return CreateMachine(static_cast<MachineType>(3));
}

SmartPtr<Station> CreateOven(bool /*bottom*/)
{
    return CreateMachine(static_cast<MachineType>(5));
}

SmartPtr<Station> CreateWorkStation()
{
    return SmartPtr<Station>(new Station());
}

SmartPtr<Station> CreateImageStation(Image* picture, const std::vector<std::string>& /*hiliteIds*/,
                                     const std::vector<std::string>& /*foregroundIds*/)
{
    delete picture;
    return SmartPtr<Station>(new Station());
}

SmartPtr<Station> CreateGenerator(ItemType /*type*/, int /*time*/, const std::vector<TPoint<int>>& /*places*/)
{
    return SmartPtr<Station>(new Station());
}

int GetGenTime(Station* /*station*/)
{
    return -1;
}

void SetSingleProduct(Station* /*station*/, ItemType /*in*/, ItemType /*add*/) {}
void SetFillTime(Station* /*station*/, int /*ticks*/) {}
bool SetSubFillTime(Station* /*station*/, int /*ticks*/, ItemType /*type*/)
{
    return true;
}
void CopyTimes(Station* /*station*/, Station* /*from*/) {}
void DrawInForeground(Station* /*station*/, Station* /*other*/) {}
void DrawAsBackground(Station* /*station*/, Station* /*background*/) {}

} // namespace LayoutStations

} // namespace Plix
