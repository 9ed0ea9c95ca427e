/*
 * Paints the process canvas and keeps it in step with its controller and its items. The
 * constructor only sets the size and registers handlers; the controller's events are hooked up
 * once creation is complete, and the item factory and drag-and-drop resolver wait in fields until
 * commitProperties passes them on. Activity items added to the canvas can in turn set its model
 * from their activity's process.
 */
#include "os/ui/process/ProcessView.h"

#include "os/kernel/lang/IHomeAware.h"
#include "os/ui/mvc/adapter/GraphicAdapter.h"
#include "os/ui/mvc/controller/ContentController.h"
#include "os/ui/process/IActivity.h"
#include "os/ui/process/IActivityItem.h"
#include "os/ui/process/ProcessController.h"
#include "rt/core/Class.h"
#include "tk/events/ElementExistenceEvent.h"
#include "tk/graphics/Graphics.h"

namespace os::ui::process {

RT_DEFINE_CLASS(ProcessView, "os.ui.process::ProcessView", b)
{
    b.base<mvc::view::View>()
        .property("itemFactory", &ProcessView::itemFactory, &ProcessView::setItemFactory)
        .property("dragDropResolver", &ProcessView::dragDropResolver, &ProcessView::setDragDropResolver)
        .property("itemProcessor", &ProcessView::itemProcessor, &ProcessView::setItemProcessor);
}

namespace {
constexpr std::uint32_t BLACK = 0x000000;
constexpr double GRID_ALPHA = 0.1;
} // namespace

ProcessView::ProcessView()
{
    setPercentWidth(100);
    setPercentHeight(100);
    addEventListener(QStringLiteral("creationComplete"), rt::Listener(this, &ProcessView::creationCompleteHandler));
    addEventListener(tk::ElementExistenceEvent::ELEMENT_ADD, rt::Listener(this, &ProcessView::elementAddHandler));
}

ProcessView::~ProcessView() = default;

mvc::controller::IControllerPtr ProcessView::createController()
{
    // Buildable and graphical from the start. Set here rather than in the
    // constructor: a controller read there would be made before the view can
    // be handed to it.
    const auto made = rt::make<ProcessController>(toValue());
    made->setBuildable(true);
    made->setGraphical(true);
    return made;
}

void ProcessView::setItemFactory(const rt::Value& factory)
{
    m_itemFactory = factory;
    // The setter only stores the value and asks for a properties pass; the controller gets it in
    // commitProperties.
    invalidateProperties();
}

void ProcessView::setDragDropResolver(const rt::Value& resolver)
{
    m_dragDropResolver = resolver;
    invalidateProperties();
}

void ProcessView::commitProperties()
{
    View::commitProperties();
    const auto owner = std::dynamic_pointer_cast<mvc::controller::ContentController>(controller());
    if (!owner)
        return;
    // Repeated at every pass. A null is not passed on, so clearing the field leaves the controller
    // with the factory it already has.
    if (!m_itemFactory.isNullish())
        owner->setItemFactory(m_itemFactory);
    // The resolver goes to the graphic adapter, not to the controller itself. While there is no
    // adapter the value stays in the field and is tried again at the next pass.
    if (!m_dragDropResolver.isNullish())
        if (const auto designer = owner->graphicAdapter())
            designer->setDragDropResolver(m_dragDropResolver);
}

void ProcessView::creationCompleteHandler(const rt::EventPtr&)
{
    if (const auto owner = std::dynamic_pointer_cast<rt::IEventDispatcher>(controller())) {
        owner->addEventListener(QStringLiteral("selection"), rt::Listener(this, &ProcessView::relay));
        owner->addEventListener(mvc::controller::Controller::BUILD, rt::Listener(this, &ProcessView::relay));
    }
}

void ProcessView::relay(const rt::EventPtr& event)
{
    // The incoming event is still in the middle of the controller's dispatch, so a copy starts a
    // separate dispatch from this view.
    dispatchEvent(event->clone());
}

void ProcessView::elementAddHandler(const rt::EventPtr& event)
{
    const auto added = std::dynamic_pointer_cast<tk::ElementExistenceEvent>(event);
    const auto item = added ? std::dynamic_pointer_cast<IActivityItem>(added->element) : nullptr;
    if (!item)
        return;
    if (const auto homed = std::dynamic_pointer_cast<kernel::lang::IHomeAware>(item))
        homed->setHome(toValue());
    // Each added item whose activity has a process sets the model again, so the last one added
    // decides. An activity without a process leaves the model alone.
    if (const auto activity = item->data().as<IActivity>())
        if (const auto process = activity->process())
            setModel(rt::toValue(process));
}

void ProcessView::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    View::updateDisplayList(unscaledWidth, unscaledHeight);
    tk::Graphics& g = graphics();
    // Drawing commands pile up from pass to pass unless the old ones are dropped first.
    g.clear();
    // Invisible, but it makes the whole canvas take pointer input.
    g.beginFill(BLACK, 0);
    g.drawRect(0, 0, unscaledWidth, unscaledHeight);
    g.endFill();
    g.lineStyle(1, BLACK, GRID_ALPHA);
    // Lines start at 0 and stop short of the far edge: a height of 45 gives y = 0, 15 and 30,
    // while a height of 46 adds 45. A size of zero draws none.
    for (double y = 0; y < unscaledHeight; y += GRID) {
        g.moveTo(0, y);
        g.lineTo(unscaledWidth, y);
    }
    for (double x = 0; x < unscaledWidth; x += GRID) {
        g.moveTo(x, 0);
        g.lineTo(x, unscaledHeight);
    }
}

} // namespace os::ui::process
