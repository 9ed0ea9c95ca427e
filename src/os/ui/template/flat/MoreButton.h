#pragma once

#include "os/ui/control/LinkButton.h"

namespace os::ui::template_::flat {

// The flat look's "more" row: a link button across its row with its caption
// on the left and a small grey forward arrow (an icon-font glyph) on the
// right.
class MoreButton : public control::LinkButton {
    RT_OBJECT
public:
    static constexpr char16_t ARROW_GLYPH = 0xF105;
    static constexpr std::uint32_t ARROW_COLOR = 0x999999;

    MoreButton();
    ~MoreButton() override;

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
};

} // namespace os::ui::template_::flat
