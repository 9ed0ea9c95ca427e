/*
 * Finds the cover layer and the view manager anew on each call, then hands the view over; only the
 * logger is kept between calls.
 */
#include "os/ui/collaboration/view/CoverLayer.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/log/Log.h"
#include "tk/core/Application.h"

namespace os::ui::collaboration::view {

bool CoverLayer::open(const rt::Value& view)
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("CoverLayer"));
    const auto application = Surface::application();
    const rt::Value cover = application ? application->readProperty(QStringLiteral("coverGroup")) : rt::Value();
    const auto manager = Surface::viewManager();
    // Without an application `cover` is still a default Value, so this one test handles that case
    // too.
    if (!cover.isObject() || !manager) {
        logger.warn(QStringLiteral("no cover layer to open a view in"));
        return false;
    }
    manager->open(view, cover);
    return true;
}

} // namespace os::ui::collaboration::view
