#pragma once

#include "tk/core/Application.h"

namespace tk {

class ViewNavigatorBase;
using ViewNavigatorBasePtr = std::shared_ptr<ViewNavigatorBase>;

// The top-level application with one navigator per tab. `navigators` are
// its content, each filling the application; only the selected one is shown
// and active. Replacing the list selects its first navigator when the
// selection no longer falls inside it (none for an empty list).
// "selectedIndex" announces "propertyChange".
//
// The application owns its navigators, as a container owns its elements.
class TabbedViewNavigatorApplication : public Application {
    RT_OBJECT
public:
    TabbedViewNavigatorApplication();
    ~TabbedViewNavigatorApplication() override;

    const std::vector<ViewNavigatorBasePtr>& navigators() const { return m_navigators; }
    void setNavigators(const std::vector<ViewNavigatorBasePtr>& navigators);

    // -1 while there is no navigator.
    int selectedIndex() const { return m_selectedIndex; }
    // An index outside the list is ignored.
    void setSelectedIndex(int index);
    ViewNavigatorBasePtr selectedNavigator() const;

private:
    void showSelected();

    std::vector<ViewNavigatorBasePtr> m_navigators;
    int m_selectedIndex = -1;
};

using TabbedViewNavigatorApplicationPtr = std::shared_ptr<TabbedViewNavigatorApplication>;

} // namespace tk
