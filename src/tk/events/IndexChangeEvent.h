#pragma once

#include "rt/events/Event.h"

namespace tk {

// The selection of a list moved from `oldIndex` to `newIndex` because the
// user chose ("change"), or is about to move ("changing", cancelable: a
// listener that prevents it keeps the old selection).
class IndexChangeEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString CHANGE = QStringLiteral("change");
    static inline const QString CHANGING = QStringLiteral("changing");

    explicit IndexChangeEvent(QString type = CHANGE, bool bubbles = false, bool cancelable = false, int oldIndex = -1,
                              int newIndex = -1);

    rt::EventPtr clone() const override;
    QString toString() const override;

    int oldIndex;
    int newIndex;
};

using IndexChangeEventPtr = std::shared_ptr<IndexChangeEvent>;

} // namespace tk
