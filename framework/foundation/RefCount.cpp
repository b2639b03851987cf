/*
 * Out-of-line release of an intrusive count that deletes the object once no reference is left.
 */
#include "framework/foundation/RefCount.h"

namespace Plix {

void RefCount::Release() const
{
    if (InterlockedDecrement(&mRefCount) <= 0)
        delete this;
}

} // namespace Plix
