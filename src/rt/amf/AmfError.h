#pragma once

#include "rt/core/Error.h"

namespace rt {

// Malformed or truncated AMF input, or a value that cannot be encoded.
RT_ERROR_CLASS(AmfError)

} // namespace rt
