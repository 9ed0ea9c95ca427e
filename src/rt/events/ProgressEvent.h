/*
 * Declares an event with a loaded and a total byte count, both defaulting to 0 and changeable
 * after construction.
 */
#pragma once

#include "rt/events/Event.h"

#include <cstdint>

namespace rt {

// Progress of a load or an upload, in bytes.
class ProgressEvent : public Event {
    RT_OBJECT
public:
    static inline const QString PROGRESS = QStringLiteral("progress");

    explicit ProgressEvent(QString type = PROGRESS, bool bubbles = false, bool cancelable = false,
                           std::uint32_t bytesLoaded = 0, std::uint32_t bytesTotal = 0);

    std::uint32_t bytesLoaded() const { return m_bytesLoaded; }
    void setBytesLoaded(std::uint32_t bytes) { m_bytesLoaded = bytes; }
    std::uint32_t bytesTotal() const { return m_bytesTotal; }
    void setBytesTotal(std::uint32_t bytes) { m_bytesTotal = bytes; }

    EventPtr clone() const override;
    QString toString() const override;

private:
    // The two counts are stored independently: no setter compares them, so a reader computing a
    // ratio must handle a total of 0 itself.
    std::uint32_t m_bytesLoaded;
    std::uint32_t m_bytesTotal;
};

} // namespace rt
