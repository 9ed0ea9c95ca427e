#pragma once

#include "rt/events/Event.h"

namespace tk {

// A native web view is about to go to an address ("locationChanging",
// cancelable: preventDefault keeps it where it is) or went there
// ("locationChange").
class LocationChangeEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString LOCATION_CHANGING = QStringLiteral("locationChanging");
    static inline const QString LOCATION_CHANGE = QStringLiteral("locationChange");

    explicit LocationChangeEvent(QString type = {}, bool bubbles = false, bool cancelable = false,
                                 QString location = {});

    rt::EventPtr clone() const override;

    QString location;
};

using LocationChangeEventPtr = std::shared_ptr<LocationChangeEvent>;

} // namespace tk
