#include "framework/graphics/detail/BlendOps.h"

namespace Plix {
namespace BlendOps {

constexpr ReciprocalTable kReciprocal;
const ReciprocalTable gReciprocal = kReciprocal;

} // namespace BlendOps
} // namespace Plix
