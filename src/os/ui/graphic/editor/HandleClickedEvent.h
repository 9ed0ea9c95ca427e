#pragma once

#include "os/ui/graphic/editor/IHandle.h"
#include "rt/events/Event.h"

namespace os::ui::graphic::editor {

// A press on a handle that drags nothing (its role is NO_ROLE).
class HandleClickedEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString HANDLE_CLICKED = QStringLiteral("handleClicked");

    explicit HandleClickedEvent(IHandlePtr clickedHandle);

    rt::EventPtr clone() const override;

    IHandlePtr clickedHandle;
};

} // namespace os::ui::graphic::editor
