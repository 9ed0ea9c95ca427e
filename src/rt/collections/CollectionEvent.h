#pragma once

#include "rt/events/Event.h"

namespace rt {

// A change of an observable list: what kind of change, where, and the items
// concerned (for "update", the property-change events of the items).
class CollectionEvent : public Event {
    RT_OBJECT
public:
    static inline const QString COLLECTION_CHANGE = QStringLiteral("collectionChange");

    explicit CollectionEvent(QString type = COLLECTION_CHANGE, bool bubbles = false, bool cancelable = false,
                             QString kind = {}, int location = -1, int oldLocation = -1, ValueList items = {});

    EventPtr clone() const override;
    QString toString() const override;

    QString kind;
    int location;
    int oldLocation;
    ValueList items;
};

using CollectionEventPtr = std::shared_ptr<CollectionEvent>;

} // namespace rt
