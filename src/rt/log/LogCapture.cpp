/*
 * Swaps a recording sink in on construction and the saved sink and threshold back on destruction,
 * so nested captures must end in reverse order.
 */
#include "rt/log/LogCapture.h"

namespace rt {

LogCapture::LogCapture(LogLevel level) : m_previousLevel(Log::level())
{
    // The sink holds this object's address, which is why the class cannot be copied and must
    // uninstall the sink before its records go.
    m_previousSink = Log::setSink([this](const LogRecord& record) { m_records.push_back(record); });
    Log::setLevel(level);
}

LogCapture::~LogCapture()
{
    Log::setSink(std::move(m_previousSink));
    Log::setLevel(m_previousLevel);
}

QStringList LogCapture::messages() const
{
    QStringList out;
    for (const LogRecord& record : m_records)
        out << record.message;
    return out;
}

QStringList LogCapture::traces() const
{
    QStringList out;
    for (const LogRecord& record : m_records) {
        if (record.isTrace())
            out << record.message;
    }
    return out;
}

bool LogCapture::contains(const QString& text) const
{
    for (const LogRecord& record : m_records) {
        if (record.message.contains(text))
            return true;
    }
    return false;
}

} // namespace rt
