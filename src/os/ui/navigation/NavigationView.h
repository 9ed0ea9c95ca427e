#pragma once

#include "os/ui/mvc/view/View.h"

namespace os::ui::navigation {

class NavigationBar;

// A full-size screen (100 percent wide and high) without an action bar,
// whose head holds one NavigationBar: `navigationBar`, across the head with
// its buttons in a row, each sized to its own label and icon (every button
// is made: a head bar holds few entries). What the bar shows (its `uri`, its
// `dataProvider`, its `target`) is set on the bar by whoever lays the
// screen out. The screen owns the bar through its head content.
class NavigationView : public mvc::view::View {
    RT_OBJECT
public:
    NavigationView();
    ~NavigationView() override;

    const std::shared_ptr<NavigationBar>& navigationBar() const { return m_navigationBar; }

private:
    std::shared_ptr<NavigationBar> m_navigationBar;
};

using NavigationViewPtr = std::shared_ptr<NavigationView>;

} // namespace os::ui::navigation
