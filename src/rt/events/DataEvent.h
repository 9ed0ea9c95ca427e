#pragma once

#include "rt/events/Event.h"

namespace rt {

// An event carrying one value of any type.
class DataEvent : public Event {
    RT_OBJECT
public:
    explicit DataEvent(QString type, bool bubbles = false, bool cancelable = false, Value data = Value());

    const Value& data() const { return m_data; }
    void setData(const Value& data) { m_data = data; }

    EventPtr clone() const override;
    QString toString() const override;

private:
    Value m_data;
};

using DataEventPtr = std::shared_ptr<DataEvent>;

} // namespace rt
