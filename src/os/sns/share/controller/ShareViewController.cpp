/*
 * Opens share sheets and acts as one lasting event source for them: callers listen on the
 * singleton, and relay() forwards what a sheet reports. Listeners go on before the sheet is
 * opened, so events raised while opening are passed on too.
 */
#include "os/sns/share/controller/ShareViewController.h"

#include "os/sns/share/view/ShareListView.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::sns::share::controller {

RT_DEFINE_CLASS(ShareViewController, "os.sns.share.controller::ShareViewController", b)
{
    b.base<rt::EventDispatcher>().method("share", &ShareViewController::share);
}

std::shared_ptr<ShareViewController> ShareViewController::getInstance()
{
    static std::shared_ptr<ShareViewController> instance;
    if (!instance) {
        instance = rt::make<ShareViewController>();
        // The static pointer keeps the controller alive; the callback given to Singletons drops
        // it, and the null check above would then make a new one.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

rt::Value ShareViewController::share(const rt::Value& content, const rt::Value& host)
{
    const rt::Value cover = host.isNullish() ? rt::Value::null() : host.get(QStringLiteral("coverGroup"));
    if (cover.isNullish())
        return rt::Value::null();
    const auto sheet = rt::make<view::ShareListView>();
    sheet->setWidth(host.get(QStringLiteral("width")).toNumber());
    sheet->setHeight(host.get(QStringLiteral("height")).toNumber());
    sheet->setShareContent(content);
    sheet->addEventListener(ITEM_CLICK, rt::Listener(this, &ShareViewController::relay));
    sheet->addEventListener(CLOSED, rt::Listener(this, &ShareViewController::relay));
    return ui::Surface::viewManager()->open(rt::toValue(sheet), cover, content);
}

// Only the listener for the arriving type is removed, so after "itemClick" the sheet's "closed"
// still comes through, but a second "itemClick" does not.
void ShareViewController::relay(const rt::EventPtr& event)
{
    // Each sheet reports one event of each kind.
    if (const auto sheet = std::dynamic_pointer_cast<rt::IEventDispatcher>(event->currentTarget()))
        sheet->removeEventListener(event->type(), rt::Listener(this, &ShareViewController::relay));
    dispatchEvent(event);
}

} // namespace os::sns::share::controller
