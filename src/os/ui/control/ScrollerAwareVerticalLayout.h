#pragma once

#include "tk/layouts/VerticalLayout.h"

namespace os::ui::control {

// The vertical layout that reports its scrolling: every assignment of the
// vertical scroll position (while the content is dragged, flung or springs
// back, and also when the value did not change) is applied first and then
// dispatched as the ActionEvent "verticalScrollPositionChanged": its data is
// the new position (negative while the content is pulled below its top,
// beyond the largest resting position while dragged past its end), its
// context an object with `firstIndexInView` and `lastIndexInView`, read
// after the position was applied. No event is built while nobody listens.
class ScrollerAwareVerticalLayout : public tk::VerticalLayout {
    RT_OBJECT
public:
    static inline const QString VERTICAL_SCROLL_POSITION_CHANGED = QStringLiteral("verticalScrollPositionChanged");

    ScrollerAwareVerticalLayout();
    ~ScrollerAwareVerticalLayout() override;

    void setVerticalScrollPosition(double position) override;
};

using ScrollerAwareVerticalLayoutPtr = std::shared_ptr<ScrollerAwareVerticalLayout>;

} // namespace os::ui::control
