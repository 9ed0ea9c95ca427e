#pragma once

#include "rt/events/EventDispatcher.h"

namespace tk {

// A captioned entry of a context menu; raises "menuItemSelect" when chosen.
// Its visibility may be changed by a "menuSelect" listener of the menu, just
// before the menu shows.
class ContextMenuItem : public rt::EventDispatcher {
    RT_OBJECT
public:
    explicit ContextMenuItem(QString caption = {}, bool separatorBefore = false, bool enabled = true,
                             bool visible = true);

    QString caption;
    bool separatorBefore;
    bool enabled;
    bool visible;
};

using ContextMenuItemPtr = std::shared_ptr<ContextMenuItem>;

} // namespace tk
