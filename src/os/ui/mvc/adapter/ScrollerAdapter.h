#pragma once

#include "os/ui/mvc/adapter/ControllerAdapter.h"

namespace os::ui::mvc::adapter {

// Turns a controller's scroller into pull-to-refresh and load-more; for now it
// keeps the switch.
// Each value announces "propertyChange" on a real change.
class ScrollerAdapter : public ControllerAdapter {
    RT_OBJECT
public:
    explicit ScrollerAdapter(const controller::IControllerPtr& controller = nullptr);
    ~ScrollerAdapter() override;

    bool scrollable() const { return m_scrollable; }
    void setScrollable(bool scrollable);

private:
    bool m_scrollable = false;
};

using ScrollerAdapterPtr = std::shared_ptr<ScrollerAdapter>;

} // namespace os::ui::mvc::adapter
