#pragma once

#include "rt/events/Event.h"

namespace tk {

// A scroller took over a press ("touchInteractionStart": the pointer moved
// far enough to scroll) or finished with it ("touchInteractionEnd": the
// content came to rest after the release). Both are dispatched on the object
// that was pressed and bubble, so the controls under the finger give up
// their pressed look and every container on the way (outer scrollers, list
// skins) hears them. `relatedObject` is the scroller.
class TouchInteractionEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString TOUCH_INTERACTION_START = QStringLiteral("touchInteractionStart");
    static inline const QString TOUCH_INTERACTION_END = QStringLiteral("touchInteractionEnd");
    static inline const QString REASON_SCROLL = QStringLiteral("scroll");

    explicit TouchInteractionEvent(QString type = {}, bool bubbles = true, bool cancelable = false,
                                   QString reason = REASON_SCROLL);

    rt::EventPtr clone() const override;

    QString reason;
    std::weak_ptr<rt::Object> relatedObject;
};

} // namespace tk
