/*
 * Extends the container skin with a tab bar pinned to the left, right and bottom edges. The
 * inherited createChildren() has to run first, because it makes the content group that is then
 * shortened.
 */
#include "tk/skins/TabbedViewNavigatorApplicationSkin.h"

#include "rt/core/Class.h"
#include "tk/controls/TabBar.h"
#include "tk/navigators/TabbedViewNavigatorApplication.h"

namespace tk {

RT_DEFINE_CLASS(TabbedViewNavigatorApplicationSkin, "tk.skins::TabbedViewNavigatorApplicationSkin", b)
{
    b.base<SkinnableContainerSkin>().property("tabBar", &TabbedViewNavigatorApplicationSkin::tabBar);
}

TabbedViewNavigatorApplicationSkin::TabbedViewNavigatorApplicationSkin() = default;
TabbedViewNavigatorApplicationSkin::~TabbedViewNavigatorApplicationSkin() = default;

void TabbedViewNavigatorApplicationSkin::createChildren()
{
    SkinnableContainerSkin::createChildren();
    // Replaces the bottom of 0 set by the base: a skin 480 high leaves 432 for the content and 48
    // for the bar.
    contentGroup()->setBottom(TAB_BAR_HEIGHT);
    m_tabBar = rt::make<TabBar>();
    m_tabBar->setId(TabbedViewNavigatorApplication::TAB_BAR);
    m_tabBar->setLeft(0);
    m_tabBar->setRight(0);
    m_tabBar->setBottom(0);
    m_tabBar->setHeight(TAB_BAR_HEIGHT);
    addElement(m_tabBar);
}

} // namespace tk
