/*
 * Enters the scroller interface together with its adapter and the pull-down strip in one call,
 * which has to precede their lookup in the registry.
 */
#include "os/ui/mvc/adapter/scroller/ScrollerClasses.h"

#include "os/ui/mvc/adapter/scroller/IScrollerAdapter.h"
#include "os/ui/mvc/adapter/scroller/RefreshIndicatorView.h"
#include "os/ui/mvc/adapter/scroller/ScrollerAdapter.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::adapter::scroller {

void registerScrollerClasses()
{
    rt::registerClasses<IScrollerAdapter, ScrollerAdapter, RefreshIndicatorView>();
}

} // namespace os::ui::mvc::adapter::scroller
