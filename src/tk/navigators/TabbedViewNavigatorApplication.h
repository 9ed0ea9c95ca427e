#pragma once

#include "tk/core/Application.h"

namespace tk {

class TabBar;
class ViewNavigatorBase;
using ViewNavigatorBasePtr = std::shared_ptr<ViewNavigatorBase>;

// The top-level application with one navigator per tab. `navigators` are
// its content, each filling the content area; only the selected one is
// shown and active. Replacing the list selects its first navigator when the
// selection no longer falls inside it (none for an empty list).
// "selectedIndex" announces "propertyChange".
//
// The skin's optional "tabBar" part (TabbedViewNavigatorApplicationSkin puts
// it below the navigators) shows one tab per navigator, captioned with the
// navigator's label as the list was set, and the selected one; a tab chosen
// there selects its navigator.
//
// The application owns its navigators, as a container owns its elements.
class TabbedViewNavigatorApplication : public Application {
    RT_OBJECT
public:
    static inline const QString TAB_BAR = QStringLiteral("tabBar");

    TabbedViewNavigatorApplication();
    ~TabbedViewNavigatorApplication() override;

    const std::vector<ViewNavigatorBasePtr>& navigators() const { return m_navigators; }
    void setNavigators(const std::vector<ViewNavigatorBasePtr>& navigators);

    // -1 while there is no navigator.
    int selectedIndex() const { return m_selectedIndex; }
    // An index outside the list is ignored.
    void setSelectedIndex(int index);
    ViewNavigatorBasePtr selectedNavigator() const;

    // The skin's tab bar; null before the skin is attached, or when it has none.
    const std::shared_ptr<TabBar>& tabBar() const { return m_tabBar; }

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void showSelected();
    void showTabs();
    void tabBarChangeHandler(const rt::EventPtr& event);

    std::shared_ptr<TabBar> m_tabBar;
    std::vector<ViewNavigatorBasePtr> m_navigators;
    int m_selectedIndex = -1;
};

using TabbedViewNavigatorApplicationPtr = std::shared_ptr<TabbedViewNavigatorApplication>;

} // namespace tk
