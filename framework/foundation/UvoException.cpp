/*
 * Formats the variadic arguments into one message and throws it, so the call never returns.
 */
#include "framework/foundation/UvoException.h"

#include "framework/foundation/Common.h"

#include <cstdarg>

namespace Plix {

void ThrowUvoException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string message = vformat(format, args);
    va_end(args);
    throw UvoException(message);
}

} // namespace Plix
