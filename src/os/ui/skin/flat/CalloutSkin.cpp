/*
 * Picks the callout's corner radii and arrow size from the application's density, once, at
 * construction.
 */
#include "os/ui/skin/flat/CalloutSkin.h"

#include "os/ui/util/DpiUtil.h"
#include "rt/core/Class.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(CalloutSkin, "os.ui.skin.flat::CalloutSkin", b)
{
    b.base<tk::CalloutSkin>();
}

CalloutSkin::CalloutSkin()
{
    const Sizes sizes = sizesFor(util::DpiUtil::applicationDPI());
    m_frameThickness = 0;
    m_backgroundCornerRadius = sizes.cornerRadius;
    m_contentCornerRadius = sizes.cornerRadius;
    m_arrowWidth = sizes.arrowWidth;
    m_arrowHeight = sizes.arrowHeight;
}

CalloutSkin::~CalloutSkin() = default;

// Only exact matches count, with no rounding to the nearest class: 320 gives radius 5 and a 20 by
// 10 arrow, while 200 falls through to the last row.
CalloutSkin::Sizes CalloutSkin::sizesFor(double dpi)
{
    if (dpi == 640)
        return {10, 40, 20};
    if (dpi == 480)
        return {8, 32, 16};
    if (dpi == 320)
        return {5, 20, 10};
    if (dpi == 240)
        return {4, 16, 8};
    if (dpi == 120)
        return {2, 8, 4};
    return {3, 12, 6};
}

} // namespace os::ui::skin::flat
