/*
 * Runs editing over a container of components: selection, handles, guides, copying and connectors.
 * Turning editing on builds an engine around m_objectHandles, with decorators if there is a layer
 * for them; turning it off or destroying the editor disposes of it. Without an engine that pointer
 * is null, so the selection and component methods test it first. Selection and copy events of the
 * engine are sent on by the editor itself, so outside listeners can stay on the editor while
 * engines are replaced.
 */
#include "os/ui/graphic/GraphicEditor.h"

#include "os/kernel/event/SelectionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/event/CopyAndPasteEvent.h"
#include "os/ui/graphic/editor/Connector.h"
#include "os/ui/graphic/editor/ElementChildManager.h"
#include "os/ui/graphic/editor/ElementHandleFactory.h"
#include "os/ui/graphic/editor/ObjectHandles.h"
#include "os/ui/graphic/editor/decorators/AlignmentDecorator.h"
#include "os/ui/graphic/editor/decorators/DecoratorManager.h"
#include "os/ui/graphic/editor/decorators/OutlineDecorator.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/Class.h"
#include "tk/display/DisplayObjectContainer.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/input/Keyboard.h"

namespace os::ui::graphic {

using editor::IConnector;
using editor::IHandleable;
using editor::ObjectHandles;

RT_DEFINE_CLASS(GraphicEditor, "os.ui.graphic::GraphicEditor", b)
{
    b.base<kernel::core::Editor>()
        .implements<kernel::lang::IInitializable>()
        .noFactory()
        .property("editable", &GraphicEditor::editable, &GraphicEditor::setEditable)
        .property("selectedModels", &GraphicEditor::selectedModels)
        .property("selectedModel", &GraphicEditor::selectedModel)
        .method("addSelection", &GraphicEditor::addSelection)
        .method("clearSelection", &GraphicEditor::clearSelection)
        .method("getComponent", &GraphicEditor::getComponent)
        .method("removeModel", &GraphicEditor::removeModel)
        .method("removeAll", &GraphicEditor::removeAll);
}

// Only stores the layers; the engine comes with initialize(). The handler and decorator layers are
// locked at each use, so the editor does not keep them alive.
GraphicEditor::GraphicEditor(const std::shared_ptr<tk::DisplayObjectContainer>& container,
                             const std::shared_ptr<tk::DisplayObjectContainer>& handler,
                             const std::shared_ptr<tk::DisplayObjectContainer>& decorator)
    : m_container(container), m_handler(handler), m_decorator(decorator)
{
}

GraphicEditor::~GraphicEditor()
{
    drop();
}

// --- Editing

void GraphicEditor::setEditable(bool editable)
{
    // Without this return, a repeated true would rebuild the engine and lose its selection and
    // registrations.
    if (m_editable == editable)
        return;
    m_editable = editable;
    if (editable)
        initialize();
    else
        finalize();
}

void GraphicEditor::initialize(const rt::Value& /*data*/)
{
    // Takes down a former engine first, so its key listener and handles do not remain beside the
    // new ones. Registrations are not carried over: components have to be added again to be known
    // to the new engine.
    drop();
    const auto container = this->container();
    const auto handler = m_handler.lock();
    // Without a container or a handler layer there is no engine, even while m_editable is true.
    if (!container || !handler)
        return;
    auto selection = rt::make<editor::ObjectHandlesSelectionManager>();
    m_objectHandles = rt::make<ObjectHandles>(container, handler, selection, rt::make<editor::ElementHandleFactory>(),
                                              rt::make<editor::ElementChildManager>());
    m_objectHandles->enableMultiSelect = true;
    m_objectHandles->addEventListener(ui::event::CopyAndPasteEvent::COPY,
                                      rt::Listener(this, &GraphicEditor::relayCopy));
    // Selection changes are heard on the manager and copy requests on the engine, which is why the
    // manager is kept in a variable of its own.
    selection->addEventListener(kernel::event::SelectionEvent::SELECTION,
                                rt::Listener(this, &GraphicEditor::relaySelection));
    // This listener sits on the container, which outlives the engine, so drop() has to take it off
    // explicitly.
    container->addEventListener(tk::KeyboardEvent::KEY_DOWN, rt::Listener(this, &GraphicEditor::keyDownHandler));
    // Decorators are optional: without their layer the engine still works, and m_decoratorManager
    // stays null.
    if (const auto decorator = m_decorator.lock()) {
        m_decoratorManager = rt::make<editor::decorators::DecoratorManager>(m_objectHandles, decorator);
        // Outlines above guides; the handles, put in later, above both.
        m_decoratorManager->addDecorator(rt::make<editor::decorators::AlignmentDecorator>());
        m_decoratorManager->addDecorator(rt::make<editor::decorators::OutlineDecorator>());
    }
}

void GraphicEditor::finalize(const rt::Value& /*data*/)
{
    drop();
}

// Used by the destructor, initialize() and finalize(). Parts that are missing are skipped and both
// pointers end null, so a second call finds nothing left to dispose of. The decorator manager goes
// first because it was built on the engine.
void GraphicEditor::drop()
{
    if (const auto container = this->container())
        container->removeEventListener(tk::KeyboardEvent::KEY_DOWN, rt::Listener(this, &GraphicEditor::keyDownHandler));
    // A dropped engine would otherwise still show handles, drag and nudge.
    if (m_decoratorManager)
        m_decoratorManager->dispose();
    if (m_objectHandles)
        m_objectHandles->dispose();
    m_decoratorManager.reset();
    m_objectHandles.reset();
}

void GraphicEditor::relaySelection(const rt::EventPtr& event)
{
    const auto selection = std::dynamic_pointer_cast<kernel::event::SelectionEvent>(event);
    if (!selection)
        return;
    // A new event under the editor's own type, with the selection and context of the original.
    dispatchEvent(rt::makeEvent<kernel::event::SelectionEvent>(SELECTION, rt::toValue(selection->selection()),
                                                               selection->context()));
}

void GraphicEditor::relayCopy(const rt::EventPtr& event)
{
    const auto copy = std::dynamic_pointer_cast<ui::event::CopyAndPasteEvent>(event);
    if (!copy)
        return;
    dispatchEvent(rt::makeEvent<ui::event::CopyAndPasteEvent>(copy->type(), copy->view, copy->model));
}

void GraphicEditor::keyDownHandler(const std::shared_ptr<tk::KeyboardEvent>& event)
{
    // Sent to the engine and not straight to the editor's listeners: relayCopy() hears it there
    // and sends it on, so a key press and a copy raised by the engine share one path. The view is
    // the container and the model is the array of selected models.
    if (event->ctrlKey && event->keyCode == tk::Keyboard::C && m_objectHandles)
        m_objectHandles->dispatchEvent(rt::makeEvent<ui::event::CopyAndPasteEvent>(
            ui::event::CopyAndPasteEvent::COPY, rt::toValue(container()), rt::toValue(selectedModels())));
}

// --- Selection

rt::ArrayPtr GraphicEditor::selectedModels() const
{
    // Null stands for no engine, so callers have to test for it before asking whether the array is
    // empty.
    return m_objectHandles ? m_objectHandles->selectionManager()->currentlySelected : nullptr;
}

rt::Value GraphicEditor::selectedModel() const
{
    const rt::ArrayPtr selected = selectedModels();
    // With several models selected, the first in the array stands for them.
    return selected && !selected->isEmpty() ? selected->at(0) : rt::Value::null();
}

void GraphicEditor::addSelection(const rt::Value& model)
{
    if (m_objectHandles && !model.isNullish())
        m_objectHandles->selectionManager()->addToSelected(model);
}

void GraphicEditor::clearSelection()
{
    if (m_objectHandles)
        m_objectHandles->selectionManager()->clearSelection();
}

// --- Components

rt::ObjectPtr GraphicEditor::getComponent(const rt::Value& model) const
{
    // A model that is not IHandleable cannot be known to the engine, so the answer is null, as it
    // is without an engine.
    const auto editable = model.as<IHandleable>();
    return m_objectHandles && editable ? m_objectHandles->getComponent(editable) : nullptr;
}

rt::Value GraphicEditor::getModel(const tk::DisplayObject* object) const
{
    const auto model = m_objectHandles && object ? m_objectHandles->getModel(object) : nullptr;
    return model ? rt::toValue(model) : rt::Value::null();
}

void GraphicEditor::addComponent(const rt::Value& model, const std::shared_ptr<tk::DisplayObject>& component)
{
    if (!component)
        return;
    // Put on display whether or not it can be edited. Registration below also needs an engine and
    // an IHandleable model; lacking either, the component is shown but unknown to the engine.
    if (const auto container = this->container())
        Surface::viewManager()->addChild(rt::toValue(container), rt::toValue(component));
    if (const auto editable = model.as<IHandleable>(); m_objectHandles && editable)
        m_objectHandles->registerComponent(editable, component, editor::HandleDefinitions::NO_ROTATE_DEFINITION(), true,
                                           {});
}

void GraphicEditor::removeModel(const rt::Value& model)
{
    // Concerns the engine's registration; unlike removeComponent(), this method makes no call to
    // take the component out of the container.
    if (const auto editable = model.as<IHandleable>(); m_objectHandles && editable)
        m_objectHandles->unregisterModel(editable);
}

void GraphicEditor::removeComponent(const std::shared_ptr<tk::DisplayObject>& component)
{
    if (!component)
        return;
    // Unregistered while still on display. A component without a parent has already left its
    // container, so this is then the only step.
    if (m_objectHandles)
        m_objectHandles->unregisterComponent(component);
    if (const auto container = this->container(); container && component->parent())
        Surface::viewManager()->removeChild(rt::toValue(container), rt::toValue(component));
}

void GraphicEditor::removeAll()
{
    // Comes first, while the old engine and its relay still exist, so the change can reach the
    // editor's listeners. The rebuild then drops the registrations, and the children leave the
    // container last.
    clearSelection();
    if (m_editable)
        initialize();
    if (const auto container = this->container())
        Surface::viewManager()->removeChildren(rt::toValue(container));
}

// --- Connectors

std::shared_ptr<IConnector> GraphicEditor::getConnector(const rt::ObjectPtr& source, const rt::ObjectPtr& target) const
{
    const auto container = this->container();
    if (!container)
        return nullptr;
    // Searches the container's children and compares the ends as objects and in order: a connector
    // from A to B is not found when asked for B to A.
    for (const rt::ObjectPtr& child :
         Surface::viewManager()->getChildren(rt::toValue(container), &IConnector::staticClass()))
        if (const auto connector = std::dynamic_pointer_cast<IConnector>(child);
            connector && connector->source() == source && connector->target() == target)
            return connector;
    return nullptr;
}

std::shared_ptr<IConnector> GraphicEditor::addConnector(const std::shared_ptr<IConnector>& connector,
                                                        const rt::ObjectPtr& source, const rt::ObjectPtr& target)
{
    // The ends count only when no connector is given; one passed in keeps the ends it has.
    std::shared_ptr<IConnector> line = connector ? connector : rt::make<editor::Connector>(source, target);
    // The connector's metamodel serves as its model. A connector that is no display object casts
    // to null, so nothing is added, yet it is still returned.
    addComponent(line->metamodel(), std::dynamic_pointer_cast<tk::DisplayObject>(line));
    return line;
}

std::shared_ptr<IConnector> GraphicEditor::removeConnector(const std::shared_ptr<IConnector>& connector,
                                                           const rt::ObjectPtr& source, const rt::ObjectPtr& target)
{
    // A given connector takes precedence, and the ends serve only to look one up. The result is
    // the connector concerned, or null when none joins them.
    std::shared_ptr<IConnector> line = connector ? connector : getConnector(source, target);
    if (line)
        removeComponent(std::dynamic_pointer_cast<tk::DisplayObject>(line));
    return line;
}

} // namespace os::ui::graphic
