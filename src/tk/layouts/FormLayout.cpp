/*
 * A vertical stack that starts out with "justify" as its horizontal alignment, so its items fill
 * the width.
 */
#include "tk/layouts/FormLayout.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(FormLayout, "tk.layouts::FormLayout", b)
{
    b.base<VerticalLayout>();
}

FormLayout::FormLayout()
{
    setHorizontalAlign(QStringLiteral("justify"));
}

} // namespace tk
