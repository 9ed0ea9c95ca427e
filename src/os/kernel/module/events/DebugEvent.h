#pragma once

#include "rt/events/Event.h"

namespace os::kernel::module::events {

// A diagnostic line of module loading, with the class that sent it.
class DebugEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString DEBUG_MESSAGE = QStringLiteral("debugMessage");

    explicit DebugEvent(QString type = DEBUG_MESSAGE, QString sourceFile = {}, QString message = {});

    const QString& sourceFile() const { return m_sourceFile; }
    const QString& message() const { return m_message; }

    rt::EventPtr clone() const override;
    QString toString() const override;

private:
    QString m_sourceFile;
    QString m_message;
};

using DebugEventPtr = std::shared_ptr<DebugEvent>;

} // namespace os::kernel::module::events
