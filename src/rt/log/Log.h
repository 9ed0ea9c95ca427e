#pragma once

#include "rt/log/LogLevel.h"
#include "rt/log/LogRecord.h"
#include "rt/core/Value.h"

#include <QString>

#include <functional>

namespace rt {

class Logger;

// The one logging facility: category loggers with levels and "{0}"
// placeholders, and the trace log for plain lines. Every line that passes the
// global threshold goes to one sink, stderr unless a test or the app installs
// another.
class Log {
public:
    using Sink = std::function<void(const LogRecord&)>;

    // The logger of a category ("LocalizationItem", "ui-WebView").
    static Logger getLogger(const QString& category);

    // Lines below the threshold are dropped before they are formatted.
    static LogLevel level() { return s_level; }
    static void setLevel(LogLevel level) { s_level = level; }
    static bool isEnabled(LogLevel level) { return level != LogLevel::Off && level >= s_level; }
    // The threshold named by the environment variable VESK_LOG ("debug",
    // "info", "warn", "error", "off"), or `fallback` when it is unset or names
    // no level.
    static LogLevel levelFromEnvironment(LogLevel fallback);

    // Installs the sink of every line and answers the one it replaces; an
    // empty sink restores the stderr writer.
    static Sink setSink(Sink sink);

    // "{0}", "{1}", ... replaced by the text form of the matching argument, in
    // one pass: an argument's text is never scanned again, and a placeholder
    // without an argument stays as written.
    static QString format(const QString& message, const ValueList& args);

    // Writes a record through the sink (no threshold test: callers made it).
    static void write(const LogRecord& record);

private:
    static inline LogLevel s_level = LogLevel::Info;
};

// Writes a plain line to the trace log (at the info threshold).
void trace(const QString& text);

} // namespace rt

// Callers of getLogger() get the whole Logger with this header.
#include "rt/log/Logger.h"
