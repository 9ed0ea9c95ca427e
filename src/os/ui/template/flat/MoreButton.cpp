/*
 * Configures a link button in its constructor alone, through a relative height and styles for the
 * icon and the alignment.
 */
#include "os/ui/template/flat/MoreButton.h"

#include "rt/core/Class.h"

namespace os::ui::template_::flat {

RT_DEFINE_CLASS(MoreButton, "os.ui.template.flat::MoreButton", b)
{
    b.base<control::LinkButton>();
}

MoreButton::MoreButton()
{
    setPercentHeight(100);
    setStyle(QStringLiteral("icon"), ARROW);
    setStyle(QStringLiteral("iconWidth"), 12);
    setStyle(QStringLiteral("iconHeight"), 12);
    setStyle(QStringLiteral("iconPlacement"), QStringLiteral("right"));
    // This aligns caption and arrow together, while labelTextAlign concerns only the text inside
    // the label, so the opposite values do not conflict.
    setStyle(QStringLiteral("horizontalAlign"), QStringLiteral("right"));
    setStyle(QStringLiteral("labelTextAlign"), QStringLiteral("left"));
}

MoreButton::~MoreButton() = default;

} // namespace os::ui::template_::flat
