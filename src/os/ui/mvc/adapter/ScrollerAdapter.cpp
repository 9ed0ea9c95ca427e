/*
 * Puts one announced on/off value, `scrollable`, on top of the controller adapter: the class
 * record makes it readable and writable by name, and the setter leaves storing and announcing to
 * Changes::propertyChange.
 */
#include "os/ui/mvc/adapter/ScrollerAdapter.h"

#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::adapter {

using util::Changes;

RT_DEFINE_CLASS(ScrollerAdapter, "os.ui.mvc.adapter::ScrollerAdapter", b)
{
    b.base<ControllerAdapter>().property("scrollable", &ScrollerAdapter::scrollable, &ScrollerAdapter::setScrollable);
}

ScrollerAdapter::ScrollerAdapter(const controller::IControllerPtr& controller) : ControllerAdapter(controller) {}

ScrollerAdapter::~ScrollerAdapter() = default;

void ScrollerAdapter::setScrollable(bool scrollable)
{
    Changes::propertyChange(*this, m_scrollable, scrollable, QStringLiteral("scrollable"));
}

} // namespace os::ui::mvc::adapter
