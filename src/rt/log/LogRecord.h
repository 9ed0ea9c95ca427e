#pragma once

#include "rt/log/LogLevel.h"

#include <QString>

namespace rt {

// One line written to the log: a category's line (placeholders already
// filled) or, with an empty category, a plain trace line.
struct LogRecord {
    LogLevel level = LogLevel::Info;
    QString category;
    QString message;

    bool isTrace() const { return category.isEmpty(); }
    // The line as it goes to stderr: "warn LocalizationItem: text" for a
    // category's line, the text alone for a trace line.
    QString toString() const;
};

} // namespace rt
