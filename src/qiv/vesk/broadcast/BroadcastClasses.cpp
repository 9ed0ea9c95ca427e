#include "qiv/vesk/broadcast/BroadcastClasses.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "qiv/vesk/broadcast/BroadcastController.h"
#include "qiv/vesk/broadcast/BroadcastView.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/controller/VeskSecurityController.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace qiv::vesk::broadcast {

RT_DEFINE_CLASS(BroadcastView, "qiv.vesk.broadcast::BroadcastView", b)
{
    b.base<os::ui::mvc::view::View>().property("path", &BroadcastView::path, &BroadcastView::setPath);
}

RT_DEFINE_CLASS(BroadcastController, "qiv.vesk.broadcast::BroadcastController", b)
{
    b.base<rt::EventDispatcher>().method("broadcast", &BroadcastController::broadcast);
}

std::shared_ptr<BroadcastController> BroadcastController::getInstance()
{
    static std::shared_ptr<BroadcastController> instance;
    if (!instance) {
        instance = rt::make<BroadcastController>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

rt::Value BroadcastController::broadcast()
{
    const auto composer = rt::make<BroadcastView>();
    composer->setPath(PATH);
    composer->setTitle(LABEL);
    composer->writeProperty(QStringLiteral("label"), rt::Value(LABEL));
    const rt::Value view = rt::toValue(composer);
    const auto app = controller::VeskApplicationController::getInstance();
    if (app->userPerson().isNullish())
        app->login(view);
    else
        os::ui::Surface::viewManager()->open(view, controller::VeskSecurityController::applicationTarget());
    return view;
}

void registerBroadcastClasses()
{
    rt::registerClasses<BroadcastView, BroadcastController>();
}

} // namespace qiv::vesk::broadcast
