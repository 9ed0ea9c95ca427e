/*
 * Maps levels to names and back; parsing compares against logLevelName(), so both directions share
 * one spelling.
 */
#include "rt/log/LogLevel.h"

namespace rt {

QString logLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug:
        return QStringLiteral("debug");
    case LogLevel::Info:
        return QStringLiteral("info");
    case LogLevel::Warn:
        return QStringLiteral("warn");
    case LogLevel::Error:
        return QStringLiteral("error");
    case LogLevel::Off:
        return QStringLiteral("off");
    }
    // Reached only by a value outside the enumerators, such as a cast number.
    return QStringLiteral("off");
}

LogLevel logLevelFromName(const QString& name, LogLevel fallback)
{
    for (const LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error, LogLevel::Off}) {
        // " WARN " matches Warn: surrounding blanks and case are ignored.
        if (name.trimmed().compare(logLevelName(level), Qt::CaseInsensitive) == 0)
            return level;
    }
    return fallback;
}

} // namespace rt
