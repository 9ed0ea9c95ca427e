/*
 * Keeps a list of navigators, the selected index and the skin's tab bar in step. Replacing the
 * list or changing the index ends in showSelected(), which tells the tab bar and then shows and
 * activates one navigator while hiding the others. A tab chosen by the user comes in through
 * tabBarChangeHandler() and takes the same path. The bar may arrive after the navigators, so
 * partAdded() fills it from the stored state.
 */
#include "tk/navigators/TabbedViewNavigatorApplication.h"

#include "rt/core/Class.h"
#include "tk/controls/TabBar.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/navigators/ViewNavigatorBase.h"

namespace tk {

RT_DEFINE_CLASS(TabbedViewNavigatorApplication, "tk.navigators::TabbedViewNavigatorApplication", b)
{
    b.base<Application>()
        .property("selectedIndex", &TabbedViewNavigatorApplication::selectedIndex,
                  &TabbedViewNavigatorApplication::setSelectedIndex)
        .property("selectedNavigator", &TabbedViewNavigatorApplication::selectedNavigator)
        .property("tabBar", &TabbedViewNavigatorApplication::tabBar);
}

TabbedViewNavigatorApplication::TabbedViewNavigatorApplication()
{
    declareSkinPart(TAB_BAR);
}

TabbedViewNavigatorApplication::~TabbedViewNavigatorApplication() = default;

void TabbedViewNavigatorApplication::setNavigators(const std::vector<ViewNavigatorBasePtr>& navigators)
{
    m_navigators = navigators;
    std::vector<IVisualElementPtr> content;
    for (const ViewNavigatorBasePtr& navigator : m_navigators) {
        navigator->setPercentWidth(100);
        navigator->setPercentHeight(100);
        content.push_back(navigator);
    }
    setContent(content);
    const int count = static_cast<int>(m_navigators.size());
    // A selection that still fits is kept, otherwise the first navigator is taken: index 2 stays 2
    // in a list of three, becomes 0 in a list of two, and -1 in an empty one.
    const int selected = m_selectedIndex >= 0 && m_selectedIndex < count ? m_selectedIndex : (count ? 0 : -1);
    assign(m_selectedIndex, selected, QStringLiteral("selectedIndex"));
    showTabs();
    // Runs even when the index stayed the same, because the navigators behind it are new.
    showSelected();
}

void TabbedViewNavigatorApplication::setSelectedIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(m_navigators.size()))
        return;
    // An unchanged index stops here. That also ends the loop in which showSelected() sets the tab
    // bar's index and the bar reports it back.
    if (assign(m_selectedIndex, index, QStringLiteral("selectedIndex")))
        showSelected();
}

ViewNavigatorBasePtr TabbedViewNavigatorApplication::selectedNavigator() const
{
    return m_selectedIndex >= 0 ? m_navigators[static_cast<std::size_t>(m_selectedIndex)] : nullptr;
}

void TabbedViewNavigatorApplication::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    Application::partAdded(partName, instance);
    if (partName != TAB_BAR)
        return;
    m_tabBar = std::dynamic_pointer_cast<TabBar>(instance);
    if (!m_tabBar)
        return;
    m_tabBar->addEventListener(TabBar::CHANGE,
                               rt::Listener(this, &TabbedViewNavigatorApplication::tabBarChangeHandler));
    // Labels go in before the index, so the selection is set on a bar that already has its tabs.
    showTabs();
    m_tabBar->setSelectedIndex(m_selectedIndex);
}

void TabbedViewNavigatorApplication::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    if (partName == TAB_BAR && m_tabBar) {
        m_tabBar->removeEventListener(TabBar::CHANGE,
                                      rt::Listener(this, &TabbedViewNavigatorApplication::tabBarChangeHandler));
        m_tabBar.reset();
    }
    Application::partRemoved(partName, instance);
}

void TabbedViewNavigatorApplication::tabBarChangeHandler(const rt::EventPtr& event)
{
    if (const auto change = std::dynamic_pointer_cast<IndexChangeEvent>(event))
        setSelectedIndex(change->newIndex);
}

void TabbedViewNavigatorApplication::showTabs()
{
    if (!m_tabBar)
        return;
    QStringList labels;
    for (const ViewNavigatorBasePtr& navigator : m_navigators)
        labels << navigator->label();
    m_tabBar->setLabels(labels);
}

void TabbedViewNavigatorApplication::showSelected()
{
    if (m_tabBar)
        m_tabBar->setSelectedIndex(m_selectedIndex);
    // Goes in list order, so a move from tab 2 to tab 0 activates navigator 0 before it
    // deactivates navigator 2.
    for (std::size_t i = 0; i < m_navigators.size(); ++i) {
        const bool selected = static_cast<int>(i) == m_selectedIndex;
        m_navigators[i]->setVisible(selected);
        m_navigators[i]->setIncludeInLayout(selected);
        m_navigators[i]->setActive(selected);
    }
}

} // namespace tk
