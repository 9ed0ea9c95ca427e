#pragma once

#include "rt/events/Event.h"

namespace tk {

class DisplayObject;

// "menuSelect" (on the menu, as it is about to show) and "menuItemSelect"
// (on the chosen item), with the object under the pointer and the
// component whose menu it is.
class ContextMenuEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString MENU_SELECT = QStringLiteral("menuSelect");
    static inline const QString MENU_ITEM_SELECT = QStringLiteral("menuItemSelect");

    explicit ContextMenuEvent(QString type = {}, bool bubbles = false, bool cancelable = false,
                              const std::shared_ptr<DisplayObject>& mouseTarget = nullptr,
                              const std::shared_ptr<DisplayObject>& contextMenuOwner = nullptr);

    rt::EventPtr clone() const override;

    std::shared_ptr<DisplayObject> mouseTarget() const { return m_mouseTarget.lock(); }
    std::shared_ptr<DisplayObject> contextMenuOwner() const { return m_owner.lock(); }

private:
    std::weak_ptr<DisplayObject> m_mouseTarget;
    std::weak_ptr<DisplayObject> m_owner;
};

using ContextMenuEventPtr = std::shared_ptr<ContextMenuEvent>;

} // namespace tk
