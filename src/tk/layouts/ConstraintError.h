#pragma once

#include "rt/core/Error.h"

namespace tk {

// A constraint of an element that its layout cannot resolve (a column or
// row it names does not exist).
RT_ERROR_CLASS(ConstraintError)

} // namespace tk
