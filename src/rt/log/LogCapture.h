#pragma once

#include "rt/log/Log.h"
#include "rt/log/LogRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace rt {

// Collects the log lines written while it lives, for tests that check what
// was logged. It lowers the threshold to `level` (debug by default) so that
// even a quiet test run captures every line, and puts the previous sink and
// threshold back when it goes.
class LogCapture {
public:
    explicit LogCapture(LogLevel level = LogLevel::Debug);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& records() const { return m_records; }
    // The messages, without level and category.
    QStringList messages() const;
    // The trace lines only.
    QStringList traces() const;
    // Some message contains the text.
    bool contains(const QString& text) const;
    void clear() { m_records.clear(); }

private:
    std::vector<LogRecord> m_records;
    Log::Sink m_previousSink;
    LogLevel m_previousLevel;
};

} // namespace rt
