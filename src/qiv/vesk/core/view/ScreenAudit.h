#pragma once

#include "rt/core/Value.h"

namespace qiv::vesk::core::view {

// The app screens' view-open audit: the application modules' audit manager
// records `view` (its `name` is the path) for the signed-in person's
// `owner` (null while nobody is signed in), the domain
// "vesk", the classification "qiv", `type` and `context`. A missing audit manager, a
// null view or any error the audit raises is swallowed: auditing never stops
// a screen.
void recordViewOpen(const rt::Value& view, const rt::Value& type, const rt::Value& context = rt::Value::null());

} // namespace qiv::vesk::core::view
