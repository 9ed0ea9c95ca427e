/*
 * Fills a frame's inner navigator with views described in XML and passes model updates on to the
 * views open in it. Both update methods look the navigator up afresh through the frame view and do
 * nothing without one, so the view has to be set first. updateChildViews empties and refills the
 * navigator and leaves the last settings of each view to a deferred call. updateChildModels finds
 * the views again through the navigator's entries, so no list of them is kept here.
 */
#include "os/ui/mvc/controller/FrameController.h"

#include "os/kernel/data/IXmlAware.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/INavigator.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/controller/IControllerAware.h"
#include "os/ui/mvc/model/FrameModel.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/WeakRef.h"
#include "rt/core/WeakValue.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"
#include "tk/core/UIComponent.h"

namespace os::ui::mvc::controller {

RT_DEFINE_CLASS(FrameController, "os.ui.mvc.controller::FrameController", b)
{
    b.base<ViewController>()
        .implements<IFrameController>()
        .method("updateChildViews", &FrameController::updateChildViews)
        .method("updateChildModels", &FrameController::updateChildModels);
}

namespace {
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("FrameController"));
    return log;
}
} // namespace

FrameController::FrameController(const rt::Value& view, const rt::Value& model)
{
    // The setters are virtual, but while this constructor runs a subclass's override of them is
    // not reached. A null argument skips its setter.
    if (!view.isNullish())
        setView(view);
    if (!model.isNullish())
        setModel(model);
}

FrameController::~FrameController() = default;

rt::Value FrameController::createModel()
{
    return rt::Value(rt::make<model::FrameModel>());
}

void FrameController::updateChildViews(const rt::Value& /*children*/)
{
    const rt::Value frame = view();
    const auto navigator = frame.isNullish() ? nullptr : frame.get(QStringLiteral("viewNavigator")).as<INavigator>();
    if (!navigator)
        return;
    // The built views replace every entry: closeAll keeps the entries for reuse by key.
    navigator->closeAll();
    navigator->setDataProvider(rt::Value::null());
    // The navigator has been emptied by now, so a metamodel that gives no XML leaves the frame
    // without views and not with the old ones.
    const auto xmlAware = metamodel().as<kernel::data::IXmlAware>();
    const rt::XmlPtr xml = xmlAware ? xmlAware->getXML() : nullptr;
    if (!xml)
        return;
    // Null when the frame view is not a UIComponent. The views still open then, but the deferred
    // call below is not queued for them.
    auto* frameComponent = dynamic_cast<tk::UIComponent*>(frame.objectPtr());
    const auto factory = Surface::viewManager()->viewFactory();
    const auto viewsLists = xml->elements(QStringLiteral("views"));
    // With two `views` elements holding two and one `view`, the pairs (i, j) run (0,0), (0,1),
    // (1,0), and three views go to the same navigator.
    for (qsizetype i = 0; i < viewsLists->length(); ++i) {
        const auto elements = viewsLists->at(i)->elements(QStringLiteral("view"));
        for (qsizetype j = 0; j < elements->length(); ++j) {
            const rt::XmlPtr element = elements->at(j);
            logger().debug(QStringLiteral("frame view: {0}"), element->toXMLString());
            const rt::ObjectPtr made = factory->createView(element->attribute(QStringLiteral("factory")));
            if (!made)
                continue;
            const rt::Value child(made);
            // Reading comes before opening, so a view whose reading throws rt::Error never enters
            // the navigator. A view whose metamodel is not IXmlAware skips the reading and still
            // opens.
            try {
                if (const auto metamodel = child.get(QStringLiteral("metamodel")).as<kernel::data::IXmlAware>())
                    metamodel->setXML(element);
            } catch (const rt::Error& error) {
                logger().error(QStringLiteral("a frame view cannot be read, it is skipped: {0}"), error.message());
                continue;
            }
            // The label as the open's context: the navigator makes it the
            // view's context and its entry's.
            const QString label = element->attribute(QStringLiteral("label"));
            navigator->openView(child, rt::Value::null(), label.isEmpty() ? rt::Value::null() : rt::Value(label));
            if (!frameComponent)
                continue;
            // The captures are weak so that the queued call does not keep a closed view or a
            // discarded controller alive; if either is gone when it runs, it does nothing.
            frameComponent->callLater([self = rt::WeakRef<FrameController>(this), weakChild = rt::WeakValue(child)] {
                const auto controller = self.lock();
                const rt::Value opened = weakChild.get();
                if (!controller || opened.isNullish())
                    return;
                opened.set(QStringLiteral("buildable"), true);
                opened.set(QStringLiteral("mode"), controller->mode());
            });
        }
    }
}

void FrameController::updateChildModels(const rt::Value& children)
{
    const rt::Value frame = view();
    const auto navigator = frame.isNullish() ? nullptr : frame.get(QStringLiteral("viewNavigator")).as<INavigator>();
    if (!navigator)
        return;
    const auto entries = navigator->views().as<rt::Array>();
    if (!entries)
        return;
    // Views without a controller are passed over. Three entries, two of them with controllers,
    // give two updateModel calls, both with the same `children` value.
    for (const rt::Value& entry : *entries) {
        const auto aware = entry.get(QStringLiteral("view")).as<IControllerAware>();
        if (const auto controller = aware ? aware->controller() : nullptr)
            controller->updateModel(children);
    }
}

} // namespace os::ui::mvc::controller
