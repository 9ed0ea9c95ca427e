#pragma once

#include "rt/events/EventDispatcher.h"

namespace os::ui::collaboration::chat {

// Switches the message rows of one conversation in and out of their edit
// mode: the screen makes one, the list hands it to every row, and each row
// listens to "openEditMode" and "closeEditMode" (ActionEvents without data)
// until it is destroyed. It keeps no state.
class ChatEditManager : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString OPEN_EDIT_MODE = QStringLiteral("openEditMode");
    static inline const QString CLOSE_EDIT_MODE = QStringLiteral("closeEditMode");

    ChatEditManager();
    ~ChatEditManager() override;

    void openEditMode();
    void closeEditMode();
};

using ChatEditManagerPtr = std::shared_ptr<ChatEditManager>;

} // namespace os::ui::collaboration::chat
