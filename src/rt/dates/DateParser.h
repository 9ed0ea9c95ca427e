#pragma once

#include <QString>

namespace rt {

// The runtime's reader of date texts, in local time: year first
// ("2014/3/5", "2014/03/05") or month first ("3/5/2014"), with "/" between
// the numbers and a four-digit year, optionally followed by a blank and a
// time of day ("9:05" or "09:05:03"). Surrounding white space is ignored.
class DateParser {
public:
    DateParser() = delete;

    // The time value (ms since 1970 UTC) of the text; NaN when the text has
    // none of these forms or names no real day or time (30 February, 24:00).
    static double parse(const QString& text);
};

} // namespace rt
