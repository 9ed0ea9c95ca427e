#pragma once

#include "rt/core/Value.h"

#include <limits>

namespace os::ui::layout {

// One edge or baseline value of a constraint record, read apart: a number
// is an offset from the container's edge; "col1:10" an offset of 10 from
// the boundary "col1" (a column, a row, or "maxAscent" in a row's own
// baseline); a text that reads as a number that number; no value or an
// empty text an unset offset; any other text one single part, the text
// itself (a bare boundary name, which only the merge of named records
// reads). A text is split at its first colon and both parts are trimmed.
struct ConstraintExpression {
    double offset = std::numeric_limits<double>::quiet_NaN();
    QString boundary;
    // 2 for boundary:offset, 1 for a bare name, 0 otherwise.
    int parts = 0;
    // The bare name of a one-part text.
    QString name;

    static ConstraintExpression parse(const rt::Value& value);
};

} // namespace os::ui::layout
