#include "os/ui/layout/LabelAndIconLayout.h"

#include "rt/core/Class.h"

namespace os::ui::layout {

RT_DEFINE_CLASS(LabelAndIconLayout, "os.ui.layout::LabelAndIconLayout", b)
{
    b.base<tk::LabelAndIconLayoutBase>();
}

LabelAndIconLayout::LabelAndIconLayout()
{
    setGap(GAP);
    setPaddingLeft(PADDING_X);
    setPaddingRight(PADDING_X);
    setPaddingTop(PADDING_Y);
    setPaddingBottom(PADDING_Y);
}

LabelAndIconLayout::~LabelAndIconLayout() = default;

} // namespace os::ui::layout
