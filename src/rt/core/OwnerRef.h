#pragma once

#include "rt/core/WeakRef.h"

namespace rt {

// A weak reference to an owner of any class: what a listener, a deferred call
// or a timer task holds so that it is skipped once its owner has died.
using OwnerRef = WeakRef<const Object>;

} // namespace rt
