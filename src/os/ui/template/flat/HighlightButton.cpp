/*
 * Gives a button its starting size in the constructor, a fixed height and a relative width, which
 * callers can set again afterwards.
 */
#include "os/ui/template/flat/HighlightButton.h"

#include "rt/core/Class.h"

namespace os::ui::template_::flat {

RT_DEFINE_CLASS(HighlightButton, "os.ui.template.flat::HighlightButton", b)
{
    b.base<control::Button>();
}

HighlightButton::HighlightButton()
{
    setHeight(HEIGHT);
    setPercentWidth(100);
}

HighlightButton::~HighlightButton() = default;

} // namespace os::ui::template_::flat
