#pragma once

#include "os/ui/mvc/adapter/IControllerAdapter.h"

namespace tk {
class Scroller;
}

namespace os::ui::mvc::adapter::scroller {

// Pull-to-refresh and load-more over a controller's pagination adapter, for
// a component that scrolls vertically.
class IScrollerAdapter : public virtual IControllerAdapter {
    RT_INTERFACE
public:
    virtual bool scrollable() const = 0;
    virtual void setScrollable(bool scrollable) = 0;
    virtual bool refreshable() const = 0;
    virtual void setRefreshable(bool refreshable) = 0;
    virtual bool appendable() const = 0;
    virtual void setAppendable(bool appendable) = 0;
    virtual double gap() const = 0;
    virtual void setGap(double gap) = 0;
    virtual std::shared_ptr<tk::Scroller> scroller() const = 0;
    virtual void setScroller(const std::shared_ptr<tk::Scroller>& scroller) = 0;
};

} // namespace os::ui::mvc::adapter::scroller
