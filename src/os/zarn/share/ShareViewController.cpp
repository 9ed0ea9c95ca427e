/*
 * Opens a share view over a host's cover group and passes on what happens in it. share() takes the
 * size from the host, hands over the content and listens for ITEM_CLICK and CLOSED; relay() sends
 * both out again from the one shared controller, so callers can listen there instead of on the
 * view.
 */
#include "os/zarn/share/ShareViewController.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/View.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::zarn::share {

RT_DEFINE_CLASS(ShareViewController, "os.zarn.share::ShareViewController", b)
{
    b.base<rt::EventDispatcher>().method("share", &ShareViewController::share);
}

std::shared_ptr<ShareViewController> ShareViewController::getInstance()
{
    static std::shared_ptr<ShareViewController> instance;
    if (!instance) {
        instance = rt::make<ShareViewController>();
        // Once this reset has run, the next getInstance() makes a new controller, without the
        // listeners added to the old one.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

rt::Value ShareViewController::share(const rt::Value& content, const rt::Value& host)
{
    // A missing host and a host without a coverGroup end alike: null is returned and no view is
    // made.
    const rt::Value cover = host.isNullish() ? rt::Value::null() : host.get(QStringLiteral("coverGroup"));
    if (cover.isNullish())
        return rt::Value::null();
    const auto list = rt::make<ui::mvc::view::View>();
    list->setWidth(host.get(QStringLiteral("width")).toNumber());
    list->setHeight(host.get(QStringLiteral("height")).toNumber());
    list->setData(content);
    list->addEventListener(ITEM_CLICK, rt::Listener(this, &ShareViewController::relay));
    list->addEventListener(CLOSED, rt::Listener(this, &ShareViewController::relay));
    return ui::Surface::viewManager()->open(rt::toValue(list), cover, content);
}

void ShareViewController::relay(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

} // namespace os::zarn::share
