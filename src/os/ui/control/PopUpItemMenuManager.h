#pragma once

#include "rt/events/EventDispatcher.h"

namespace os::ui::control {

// The process-wide hub that keeps one item menu open at a time. An owner
// subscribes to "openPopMenu" when its creation completes, shows its menu
// and then calls openPopUp(its item); on an "openPopMenu" whose data is not
// its own item it hides its menu, so openPopUp(null) closes them all.
// "menuItemClick" is the type under which owners report a chosen command
// further; the hub dispatches it never. It holds no state of its own.
class PopUpItemMenuManager : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString OPEN_POPUP_MENU = QStringLiteral("openPopMenu");
    static inline const QString MENU_ITEM_CLICK = QStringLiteral("menuItemClick");

    PopUpItemMenuManager();
    ~PopUpItemMenuManager() override;

    static std::shared_ptr<PopUpItemMenuManager> getInstance();

    // Dispatches "openPopMenu" (an ActionEvent) with the item whose menu opens, or null.
    void openPopUp(const rt::Value& item);
};

} // namespace os::ui::control
