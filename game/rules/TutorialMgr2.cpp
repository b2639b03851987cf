#include "rules/TutorialMgr2.h"

namespace Plix {

TutorialMgr2::~TutorialMgr2() {}

} // namespace Plix
