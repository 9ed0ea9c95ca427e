#pragma once

#include "os/ui/control/LinkButton.h"

namespace os::ui::template_::flat {

// The flat look's "more" row: a link button the height of its container
// whose caption and small grey forward arrow (12 by 12, after the caption)
// are pinned to its right edge, the caption aligned to the start of its
// line. The styles are the instance's own: a caller may set others.
class MoreButton : public control::LinkButton {
    RT_OBJECT
public:
    static inline const QString ARROW = QStringLiteral("app:/ui/forward_12x12_icon_grey.png");

    MoreButton();
    ~MoreButton() override;
};

} // namespace os::ui::template_::flat
