#pragma once

#include <QString>

#include <cstdint>

namespace rt {

// Severity of a log line, lowest first. Off is only a threshold: nothing is
// written at it.
enum class LogLevel : std::uint8_t { Debug, Info, Warn, Error, Off };

// "debug", "info", "warn", "error", "off".
QString logLevelName(LogLevel level);
// The level of one of those names, any case; `fallback` for anything else.
LogLevel logLevelFromName(const QString& name, LogLevel fallback);

} // namespace rt
