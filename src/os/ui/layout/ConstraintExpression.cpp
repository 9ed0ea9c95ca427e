/*
 * Turns one raw edge value into an offset, a boundary with an offset, or a bare name, trying the
 * number first, then the colon, then a numeric text.
 */
#include "os/ui/layout/ConstraintExpression.h"

#include <cmath>

namespace os::ui::layout {

ConstraintExpression ConstraintExpression::parse(const rt::Value& value)
{
    ConstraintExpression parsed;
    if (value.isNumber()) {
        parsed.offset = value.toNumber();
        return parsed;
    }
    if (value.isNullish())
        return parsed;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return parsed;
    // Tested before the numeric reading, so "col1: 10" gives boundary "col1", offset 10 and parts
    // 2.
    if (const qsizetype colon = text.indexOf(QLatin1Char(':')); colon >= 0) {
        parsed.boundary = text.left(colon).trimmed();
        parsed.offset = rt::parseReal(text.mid(colon + 1).trimmed());
        parsed.parts = 2;
        return parsed;
    }
    const double number = rt::parseReal(text);
    if (!std::isnan(number)) {
        parsed.offset = number;
        return parsed;
    }
    parsed.name = text;
    parsed.parts = 1;
    return parsed;
}

} // namespace os::ui::layout
