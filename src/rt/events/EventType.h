#pragma once

#include <QString>

namespace rt {

// An event type text interned once: dispatchers file their listeners under
// its address, so that a dispatch compares pointers instead of hashing the
// text. A type is interned when a listener is first added for it; an event
// of a type that nobody ever listened to finds none (and no dispatcher can
// have listeners for it). Interned types live until exit; the runtime is
// single-threaded, and so is the table.
class EventType {
public:
    EventType(const EventType&) = delete;
    EventType& operator=(const EventType&) = delete;

    const QString& name() const { return m_name; }

    // The interned type of that text, made on first use.
    static const EventType* intern(const QString& name);
    // The interned type of that text, or null.
    static const EventType* find(const QString& name);

private:
    explicit EventType(const QString& name);

    QString m_name;
};

} // namespace rt
