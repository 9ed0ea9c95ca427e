#pragma once

#include "rt/log/Log.h"
#include "rt/log/LogLevel.h"
#include "rt/core/Value.h"

#include <QString>

namespace rt {

// A named log category (see Log::getLogger). Lines take "{0}", "{1}", ...
// placeholders filled with the text form of the arguments. The threshold is
// tested before anything is converted or formatted, so a disabled line costs
// one comparison; guard arguments that are expensive to compute with
// isDebugEnabled().
class Logger {
public:
    explicit Logger(QString category) : m_category(std::move(category)) {}

    const QString& category() const { return m_category; }

    template <class... Args>
    void debug(const QString& message, const Args&... args) const
    {
        log(LogLevel::Debug, message, args...);
    }
    template <class... Args>
    void info(const QString& message, const Args&... args) const
    {
        log(LogLevel::Info, message, args...);
    }
    template <class... Args>
    void warn(const QString& message, const Args&... args) const
    {
        log(LogLevel::Warn, message, args...);
    }
    template <class... Args>
    void error(const QString& message, const Args&... args) const
    {
        log(LogLevel::Error, message, args...);
    }

    template <class... Args>
    void log(LogLevel level, const QString& message, const Args&... args) const
    {
        if (!Log::isEnabled(level))
            return;
        write(level, message, ValueList{Value(args)...});
    }

    bool isDebugEnabled() const { return Log::isEnabled(LogLevel::Debug); }

private:
    void write(LogLevel level, const QString& message, const ValueList& args) const;

    QString m_category;
};

} // namespace rt
