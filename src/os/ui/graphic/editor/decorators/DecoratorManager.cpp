/*
 * Connects an editing engine to a set of decorators by turning its events into calls on them. The
 * constructor starts listening; selection events lead to updateSelected, and moving, resizing and
 * rotating events to updatePosition, each call passing the engine's models, the current selection
 * and the decorator's own layer. Engine and draw layer are locked anew at each use, so the manager
 * goes quiet when either is gone. After dispose() the handlers and addDecorator do nothing.
 */
#include "os/ui/graphic/editor/decorators/DecoratorManager.h"

#include "os/kernel/event/SelectionEvent.h"
#include "os/ui/graphic/editor/ObjectChangedEvent.h"
#include "os/ui/graphic/editor/ObjectHandles.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/core/SpriteVisualElement.h"
#include "tk/display/DisplayObjectContainer.h"

namespace os::ui::graphic::editor::decorators {

RT_DEFINE_CLASS(DecoratorManager, "os.ui.graphic.editor.decorators::DecoratorManager", b)
{
    b.base<rt::Object>().noFactory().method("updateNow", &DecoratorManager::updateNow);
}

namespace {
// Pointers instead of copies, so the strings are read when listen runs and not while static
// objects are still being initialised.
const QString* const CHANGING[] = {&ObjectChangedEvent::OBJECT_MOVING, &ObjectChangedEvent::OBJECT_RESIZING,
                                   &ObjectChangedEvent::OBJECT_ROTATING};
}

DecoratorManager::DecoratorManager(const std::shared_ptr<ObjectHandles>& engine,
                                   const std::shared_ptr<tk::DisplayObjectContainer>& drawLayer)
    : m_engine(engine), m_drawLayer(drawLayer)
{
    listen(true);
}

DecoratorManager::~DecoratorManager()
{
    dispose();
}

void DecoratorManager::listen(bool on)
{
    // Without an engine there is nothing to attach to or detach from.
    const auto engine = m_engine.lock();
    if (!engine)
        return;
    // Built anew for both adding and removing, so removal relies on a listener being matched by
    // its object and method. Both branches must name the same events, or a listener would stay
    // behind.
    const rt::Listener selection(this, &DecoratorManager::onSelection);
    const rt::Listener changing(this, &DecoratorManager::onChanging);
    if (on) {
        engine->selectionManager()->addEventListener(kernel::event::SelectionEvent::SELECTION, selection);
        for (const QString* type : CHANGING)
            engine->addEventListener(*type, changing);
    } else {
        engine->selectionManager()->removeEventListener(kernel::event::SelectionEvent::SELECTION, selection);
        for (const QString* type : CHANGING)
            engine->removeEventListener(*type, changing);
    }
}

void DecoratorManager::addDecorator(const IDecoratorPtr& decorator)
{
    const auto engine = m_engine.lock();
    const auto drawLayer = m_drawLayer.lock();
    // A call that cannot be served is dropped silently, and no layer is created.
    if (!decorator || m_disposed || !engine || !drawLayer)
        return;
    std::shared_ptr<tk::DisplayObject> layer;
    // A Group takes visual elements as children, so its layer has to be one; other containers get
    // a plain display object container.
    if (std::dynamic_pointer_cast<tk::Group>(drawLayer))
        layer = rt::make<tk::SpriteVisualElement>();
    else
        layer = rt::make<tk::DisplayObjectContainer>();
    // Feedback only: presses go to what lies below.
    layer->setMouseEnabled(false);
    if (const auto container = std::dynamic_pointer_cast<tk::DisplayObjectContainer>(layer))
        container->setMouseChildren(false);
    // dispose() picks the same route for taking the layer out, so the two must be changed
    // together.
    if (engine->childManager)
        engine->childManager->addChild(drawLayer, layer);
    else
        drawLayer->addChild(layer);
    m_decorators.emplace_back(decorator, layer);
}

std::vector<IDecoratorPtr> DecoratorManager::decorators() const
{
    std::vector<IDecoratorPtr> all;
    for (const auto& [decorator, layer] : m_decorators)
        all.push_back(decorator);
    return all;
}

std::shared_ptr<tk::DisplayObject> DecoratorManager::layerOf(const IDecoratorPtr& decorator) const
{
    // If a decorator was added twice, the layer of its first entry is returned.
    for (const auto& [d, layer] : m_decorators)
        if (d == decorator)
            return layer;
    return nullptr;
}

rt::ArrayPtr DecoratorManager::selected() const
{
    const auto engine = m_engine.lock();
    // This is the live array, not a copy. Once the engine is gone an empty list stands in, so
    // callers need no null check for that case.
    return engine ? engine->selectionManager()->currentlySelected : rt::Array::create();
}

void DecoratorManager::updateNow()
{
    const auto engine = m_engine.lock();
    if (m_disposed || !engine)
        return;
    const IDecorator::Models models = engine->modelList();
    rt::ValueList changed;
    for (const IHandleablePtr& model : models)
        changed.push_back(rt::toValue(model));
    // No drag is going on, so all models are passed as the changed objects.
    const rt::ArrayPtr all = rt::Array::create(std::move(changed));
    for (const auto& [decorator, layer] : m_decorators) {
        // The order matters: AlignmentDecorator clears its layer in updateSelected and draws in
        // updatePosition, so the reverse would wipe the fresh guides.
        decorator->updateSelected(models, selected(), *layer);
        decorator->updatePosition(models, selected(), all, *layer);
    }
}

void DecoratorManager::onSelection(const rt::EventPtr& /*event*/)
{
    const auto engine = m_engine.lock();
    if (m_disposed || !engine)
        return;
    // Fetched once and shared by all decorators of this round.
    const IDecorator::Models models = engine->modelList();
    for (const auto& [decorator, layer] : m_decorators)
        decorator->updateSelected(models, selected(), *layer);
}

void DecoratorManager::onChanging(const rt::EventPtr& event)
{
    const auto engine = m_engine.lock();
    if (m_disposed || !engine)
        return;
    const auto changedEvent = std::dynamic_pointer_cast<ObjectChangedEvent>(event);
    // An event of another class, or one without related objects, yields an empty list instead of
    // null.
    const rt::ArrayPtr changed =
        changedEvent && changedEvent->relatedObjects ? changedEvent->relatedObjects : rt::Array::create();
    const IDecorator::Models models = engine->modelList();
    for (const auto& [decorator, layer] : m_decorators)
        decorator->updatePosition(models, selected(), changed, *layer);
}

void DecoratorManager::dispose()
{
    if (m_disposed)
        return;
    // Set before anything is taken apart, so an event arriving meanwhile is ignored by the
    // handlers, and a second call, such as the destructor's after an explicit dispose(), returns
    // at once.
    m_disposed = true;
    listen(false);
    const auto engine = m_engine.lock();
    const auto drawLayer = m_drawLayer.lock();
    for (const auto& [decorator, layer] : m_decorators) {
        // A layer that has already lost its parent, or whose draw layer is gone, needs no removal.
        if (!drawLayer || layer->parent() == nullptr)
            continue;
        if (engine && engine->childManager)
            engine->childManager->removeChild(drawLayer, layer);
        else if (layer->parent() == drawLayer.get())
            drawLayer->removeChild(layer);
    }
    // Drops the manager's references to decorators and layers; whoever else holds a decorator can
    // go on using it.
    m_decorators.clear();
}

} // namespace os::ui::graphic::editor::decorators
