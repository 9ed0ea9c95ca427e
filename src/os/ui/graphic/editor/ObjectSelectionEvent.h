#pragma once

#include "os/kernel/event/SelectionEvent.h"

namespace os::ui::graphic::editor {

// A change of the editor's selection, always of type "selection"; the
// context tells the kind, the data are the object added or removed, or the
// objects that were selected before a clearing. Re-dispatched, it is a plain
// SelectionEvent.
class ObjectSelectionEvent : public kernel::event::SelectionEvent {
    RT_OBJECT
public:
    static inline const QString ADDED_TO_SELECTION = QStringLiteral("addedToSelection");
    static inline const QString REMOVED_FROM_SELECTION = QStringLiteral("removedFromSelection");
    static inline const QString SELECTION_CLEARED = QStringLiteral("selectionCleared");

    explicit ObjectSelectionEvent(QString type, const rt::Value& data = rt::Value::null(),
                                  rt::Value context = rt::Value::null(), bool bubbles = false, bool cancelable = false);
    ~ObjectSelectionEvent() override;
};

} // namespace os::ui::graphic::editor
