#pragma once

#include "rt/core/Value.h"

namespace qiv::vesk::core::view {

// The app screens' view-open audit: the application modules' audit manager
// records `view` (its `name` is the path) for the signed-in person's
// `owner` (null while nobody is signed in), with no context, the domain
// "vesk", the classification "qiv" and `type`. A missing audit manager, a
// null view or any error the audit raises is swallowed: auditing never stops
// a screen.
void recordViewOpen(const rt::Value& view, const rt::Value& type);

} // namespace qiv::vesk::core::view
