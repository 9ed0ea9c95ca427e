#pragma once

#include "tk/layouts/VerticalLayout.h"

namespace os::ui::control {

// A vertical layout that reports its scrolling: every assignment of the
// vertical scroll position, also one that changes nothing, is applied first
// and then dispatched on the layout as the ActionEvent
// "verticalScrollPositionChanged" with the new position as data and no
// context (the chat's list asks for older messages at 0). No event is built
// while nobody listens.
class MyVerticallayout : public tk::VerticalLayout {
    RT_OBJECT
public:
    static inline const QString VERTICAL_SCROLL_POSITION_CHANGED = QStringLiteral("verticalScrollPositionChanged");

    MyVerticallayout();
    ~MyVerticallayout() override;

    void setVerticalScrollPosition(double position) override;
};

} // namespace os::ui::control
