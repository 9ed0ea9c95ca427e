#pragma once

#include "rt/core/Value.h"

namespace rt {
class ArrayCollection;
}

namespace qiv::vesk::live {

// Puts on top of `shown` (newest first) every report of `answer` (newest
// first) whose `commentTime` is later than the top report's, in the
// answer's order; a report whose `id` is shown already is skipped, and
// with nothing shown every report of the answer is taken. Answers how
// many went in. A `commentTime` is a date, a number of milliseconds or a
// date text.
int mergeReports(rt::ArrayCollection& shown, const rt::ValueList& answer);

} // namespace qiv::vesk::live
