#include "rules/TrophyInfo.h"

#include "graphics/Image.h"

namespace Plix {

TrophyInfo::TrophyInfo() {}

TrophyInfo::~TrophyInfo() {}

} // namespace Plix
