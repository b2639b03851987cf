/*
 * Defines the renderer's shared error string and the transform stack, the only behaviour this base
 * implements.
 */
#include "framework/graphics/X3DInterface.h"

namespace Plix {

std::string X3DInterface::mErrorString;

void X3DInterface::PushTransform(const PlixMatrix3& m, bool concatenate)
{
    // In a concatenated push, m is the left factor.
    if (concatenate && !mTransformStack.empty())
        mTransformStack.push_back(m * mTransformStack.back());
    else
        mTransformStack.push_back(m);
}

void X3DInterface::PopTransform()
{
    if (!mTransformStack.empty())
        mTransformStack.pop_back();
}

} // namespace Plix
