/*
 * Makes the inherited list show buttons by swapping its row class at construction.
 */
#include "os/ui/navigation/NavigationBar.h"

#include "os/ui/navigation/NavigationBarItemRenderer.h"
#include "rt/core/Class.h"

namespace os::ui::navigation {

RT_DEFINE_CLASS(NavigationBar, "os.ui.navigation::NavigationBar", b)
{
    b.base<NavigationList>();
}

NavigationBar::NavigationBar()
{
    // The class is handed over, not a renderer instance.
    setItemRenderer(NavigationBarItemRenderer::staticClass().value());
}

NavigationBar::~NavigationBar() = default;

} // namespace os::ui::navigation
