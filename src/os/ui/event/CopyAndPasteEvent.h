#pragma once

#include "rt/events/Event.h"

namespace os::ui::event {

// "copy", "cut" or "paste" from the graphic editor: the view it happened in
// and the objects concerned (the selected models of a copy).
class CopyAndPasteEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString COPY = QStringLiteral("copy");
    static inline const QString CUT = QStringLiteral("cut");
    static inline const QString PASTE = QStringLiteral("paste");

    explicit CopyAndPasteEvent(QString type = COPY, rt::Value view = rt::Value::null(),
                               rt::Value model = rt::Value::null(), bool bubbles = false, bool cancelable = false);

    rt::EventPtr clone() const override;

    rt::Value view;
    rt::Value model;
};

using CopyAndPasteEventPtr = std::shared_ptr<CopyAndPasteEvent>;

} // namespace os::ui::event
