/*
 * Builds a record's printed form, choosing the layout by whether it has a category.
 */
#include "rt/log/LogRecord.h"

namespace rt {

QString LogRecord::toString() const
{
    if (isTrace())
        return message;
    return logLevelName(level) + QLatin1Char(' ') + category + QStringLiteral(": ") + message;
}

} // namespace rt
