/*
 * Out-of-line constructor and destructor; every member takes its in-class default.
 */
#include "game/rules/TrophyInfo.h"

#include "framework/graphics/Image.h"

namespace Plix {

TrophyInfo::TrophyInfo() {}

TrophyInfo::~TrophyInfo() {}

} // namespace Plix
