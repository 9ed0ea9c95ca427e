/*
 * Builds a screen whose head content is a single navigation bar. The bar is made in the
 * initializer list, so it exists before the constructor body sizes it, gives it a horizontal
 * layout and hands it to the head.
 */
#include "os/ui/navigation/NavigationView.h"

#include "os/ui/navigation/NavigationBar.h"
#include "rt/core/Class.h"
#include "tk/layouts/HorizontalLayout.h"

namespace os::ui::navigation {

RT_DEFINE_CLASS(NavigationView, "os.ui.navigation::NavigationView", b)
{
    b.base<mvc::view::View>().property("navigationBar", &NavigationView::navigationBar);
}

NavigationView::NavigationView() : m_navigationBar(rt::make<NavigationBar>())
{
    setPercentWidth(100);
    setPercentHeight(100);
    setActionBarVisible(false);
    m_navigationBar->setPercentWidth(100);
    m_navigationBar->setLayout(rt::make<tk::HorizontalLayout>());
    m_navigationBar->setUseVirtualLayout(false);
    setHeadContent({m_navigationBar});
}

NavigationView::~NavigationView() = default;

} // namespace os::ui::navigation
