#pragma once

#include "tk/input/ContextMenuItem.h"

#include <vector>

namespace tk {

class StageRoot;
class UIComponent;

// The secondary-click menu of a component (UIComponent::setContextMenu):
// custom captioned entries only, the platform's own entries being hidden
// (hideBuiltInItems records the request; this runtime has none to show).
//
// openAt() opens the menu of the nearest component, from the object under
// the pointer upwards, that has one: the menu raises "menuSelect" (whose
// listeners may set the entries' visibility), then the visible entries show
// in a list at the pointer. Choosing an enabled entry closes the list and
// raises "menuItemSelect" on the entry; a press elsewhere closes it.
class ContextMenu : public rt::EventDispatcher {
    RT_OBJECT
public:
    ContextMenu();
    ~ContextMenu() override;

    std::vector<ContextMenuItemPtr>& customItems() { return m_customItems; }
    const std::vector<ContextMenuItemPtr>& customItems() const { return m_customItems; }
    void setCustomItems(std::vector<ContextMenuItemPtr> items) { m_customItems = std::move(items); }
    void hideBuiltInItems() { m_builtInItemsHidden = true; }
    bool builtInItemsHidden() const { return m_builtInItemsHidden; }

    // False when no component up from the point has a menu.
    static bool openAt(StageRoot& stage, double stageX, double stageY);
    // The list shown now (null when none); its children are the entries shown, in order.
    static std::shared_ptr<UIComponent> shownList();
    static void closeShown();

private:
    std::vector<ContextMenuItemPtr> m_customItems;
    bool m_builtInItemsHidden = false;
};

using ContextMenuPtr = std::shared_ptr<ContextMenu>;

} // namespace tk
