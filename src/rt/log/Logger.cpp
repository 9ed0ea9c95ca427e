/*
 * Fills the placeholders, then passes the finished record to the sink.
 */
#include "rt/log/Logger.h"

namespace rt {

void Logger::write(LogLevel level, const QString& message, const ValueList& args) const
{
    Log::write(LogRecord{level, m_category, Log::format(message, args)});
}

} // namespace rt
