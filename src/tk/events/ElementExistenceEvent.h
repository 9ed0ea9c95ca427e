#pragma once

#include "rt/events/Event.h"

namespace tk {

// "elementAdd" / "elementRemove" of an element container: the element (after
// it was added, before it is removed) and its index.
class ElementExistenceEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString ELEMENT_ADD = QStringLiteral("elementAdd");
    static inline const QString ELEMENT_REMOVE = QStringLiteral("elementRemove");

    explicit ElementExistenceEvent(QString type = {}, bool bubbles = false, bool cancelable = false,
                                   rt::ObjectPtr element = nullptr, int index = -1);

    rt::EventPtr clone() const override;

    rt::ObjectPtr element;
    int index;
};

} // namespace tk
