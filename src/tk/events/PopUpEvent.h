#pragma once

#include "rt/events/Event.h"

namespace tk {

// Raised by a skinnable pop-up container when it has opened, and when it has
// closed (after its closing transition) with the commit flag and the data
// given to close().
class PopUpEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString OPEN = QStringLiteral("open");
    static inline const QString CLOSE = QStringLiteral("close");

    explicit PopUpEvent(QString type = {}, bool bubbles = false, bool cancelable = false, bool commit = false,
                        rt::Value data = {});

    rt::EventPtr clone() const override;

    bool commit;
    rt::Value data;
};

using PopUpEventPtr = std::shared_ptr<PopUpEvent>;

} // namespace tk
