#include "os/ui/graphic/GraphicEditor.h"

#include "os/kernel/event/SelectionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/event/CopyAndPasteEvent.h"
#include "os/ui/graphic/Connector.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/Class.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/Graphics.h"
#include "tk/input/Keyboard.h"

#include <algorithm>

namespace os::ui::graphic {

// The decoration of the selection: a frame around each selected component,
// drawn over the edited container. It takes neither layout nor pointer.
class SelectionOutline : public tk::UIComponent {
    RT_OBJECT
public:
    static constexpr std::uint32_t COLOR = 0x1E90FF;
    static constexpr double MARGIN = 2;

    SelectionOutline()
    {
        setIncludeInLayout(false);
        setMouseEnabled(false);
        setMouseChildren(false);
    }
    void show(std::vector<std::weak_ptr<rt::Object>> components)
    {
        m_components = std::move(components);
        invalidateDisplayList();
    }

protected:
    void updateDisplayList(double width, double height) override
    {
        tk::UIComponent::updateDisplayList(width, height);
        graphics().clear();
        graphics().lineStyle(1, COLOR, 1);
        for (const auto& weak : m_components)
            if (const auto* display = dynamic_cast<const tk::DisplayObject*>(weak.lock().get()))
                graphics().drawRect(display->x() - x() - MARGIN, display->y() - y() - MARGIN,
                                    display->width() + 2 * MARGIN, display->height() + 2 * MARGIN);
    }

private:
    std::vector<std::weak_ptr<rt::Object>> m_components;
};

RT_DEFINE_CLASS(SelectionOutline, "os.ui.graphic::SelectionOutline", b)
{
    b.base<tk::UIComponent>();
}

RT_DEFINE_CLASS(GraphicEditor, "os.ui.graphic::GraphicEditor", b)
{
    b.base<rt::EventDispatcher>()
        .noFactory()
        .property("editable", &GraphicEditor::editable, &GraphicEditor::setEditable)
        .property("selectedModels", &GraphicEditor::selectedModels)
        .property("selectedModel", &GraphicEditor::selectedModel)
        .method("addSelection", &GraphicEditor::addSelection)
        .method("clearSelection", &GraphicEditor::clearSelection)
        .method("getComponent", &GraphicEditor::getComponent)
        .method("removeAll", &GraphicEditor::removeAll);
}

GraphicEditor::GraphicEditor(const std::shared_ptr<tk::UIComponent>& container,
                             const std::shared_ptr<tk::UIComponent>& handleLayer,
                             const std::shared_ptr<tk::UIComponent>& decorationLayer)
    : m_container(container), m_handleLayer(handleLayer), m_decorationLayer(decorationLayer)
{
}

GraphicEditor::~GraphicEditor() = default;

// --- Editing

void GraphicEditor::setEditable(bool editable)
{
    if (m_editable == editable)
        return;
    m_editable = editable;
    const auto container = this->container();
    const rt::Listener click(this, &GraphicEditor::clickHandler);
    const rt::Listener key(this, &GraphicEditor::keyDownHandler);
    if (editable) {
        if (container) {
            container->addEventListener(tk::MouseEvent::CLICK, click);
            container->addEventListener(tk::KeyboardEvent::KEY_DOWN, key);
        }
        m_outline = rt::make<SelectionOutline>();
        selectionChanged();
        return;
    }
    if (container) {
        container->removeEventListener(tk::MouseEvent::CLICK, click);
        container->removeEventListener(tk::KeyboardEvent::KEY_DOWN, key);
    }
    m_selection.clear();
    if (m_outline) {
        if (const auto layer = m_decorationLayer.lock(); layer && m_outline->parent())
            Surface::viewManager()->removeChild(rt::toValue(layer), rt::toValue(m_outline));
        m_outline.reset();
    }
}

// --- Selection

rt::ArrayPtr GraphicEditor::selectedModels() const
{
    return m_editable ? rt::Array::create(m_selection) : nullptr;
}

rt::Value GraphicEditor::selectedModel() const
{
    return m_editable && !m_selection.empty() ? m_selection.front() : rt::Value::null();
}

void GraphicEditor::announce(const QString& kind, rt::ValueList models)
{
    selectionChanged();
    dispatchEvent(rt::makeEvent<kernel::event::SelectionEvent>(
        SELECTION, rt::toValue(rt::Array::create(std::move(models))), rt::Value(kind)));
}

void GraphicEditor::addSelection(const rt::Value& model)
{
    if (!m_editable || model.isNullish())
        return;
    if (std::none_of(m_selection.begin(), m_selection.end(), [&](const rt::Value& m) { return m.strictEquals(model); }))
        m_selection.push_back(model);
    announce(ADDED_TO_SELECTION, {model});
}

void GraphicEditor::removeSelection(const rt::Value& model)
{
    if (!m_editable)
        return;
    const auto removed = std::erase_if(m_selection, [&](const rt::Value& m) { return m.strictEquals(model); });
    if (removed)
        announce(REMOVED_FROM_SELECTION, {model});
}

void GraphicEditor::clearSelection()
{
    if (!m_editable)
        return;
    announce(SELECTION_CLEARED, std::exchange(m_selection, {}));
}

void GraphicEditor::selectionChanged()
{
    const auto layer = m_decorationLayer.lock();
    if (!m_outline || !layer)
        return;
    std::vector<std::weak_ptr<rt::Object>> shown;
    for (const rt::Value& model : m_selection)
        shown.push_back(getComponent(model));
    // Taken out and put back so that it stays over the components added since.
    const auto viewManager = Surface::viewManager();
    if (m_outline->parent())
        viewManager->removeChild(rt::toValue(layer), rt::toValue(m_outline));
    viewManager->addChild(rt::toValue(layer), rt::toValue(m_outline));
    m_outline->show(std::move(shown));
}

void GraphicEditor::clickHandler(const std::shared_ptr<tk::MouseEvent>& event)
{
    const auto container = this->container();
    rt::Value model;
    for (auto* object = dynamic_cast<const tk::DisplayObject*>(event->targetObject());
         object && object != container.get() && model.isNullish(); object = object->parent())
        model = getModel(object);
    if (model.isNullish())
        return;
    const bool selected =
        std::any_of(m_selection.begin(), m_selection.end(), [&](const rt::Value& m) { return m.strictEquals(model); });
    if (event->shiftKey) {
        if (selected)
            removeSelection(model);
        else
            addSelection(model);
    } else if (!selected) {
        m_selection.clear();
        addSelection(model);
    }
}

void GraphicEditor::keyDownHandler(const std::shared_ptr<tk::KeyboardEvent>& event)
{
    if (event->ctrlKey && event->keyCode == tk::Keyboard::C)
        dispatchEvent(rt::makeEvent<event::CopyAndPasteEvent>(event::CopyAndPasteEvent::COPY, rt::toValue(container()),
                                                              rt::toValue(selectedModels())));
}

// --- Components

rt::ObjectPtr GraphicEditor::getComponent(const rt::Value& model) const
{
    for (const Entry& entry : m_entries)
        if (entry.model.strictEquals(model))
            return entry.component.lock();
    return nullptr;
}

rt::Value GraphicEditor::getModel(const tk::DisplayObject* component) const
{
    for (const Entry& entry : m_entries)
        if (entry.component.lock().get() == component)
            return entry.model;
    return rt::Value::null();
}

void GraphicEditor::addComponent(const rt::Value& model, const std::shared_ptr<tk::UIComponent>& component)
{
    if (!component)
        return;
    std::erase_if(m_entries, [&](const Entry& e) { return e.component.lock() == component; });
    m_entries.push_back({model, component});
    if (const auto container = this->container())
        Surface::viewManager()->addChild(rt::toValue(container), rt::toValue(component));
}

void GraphicEditor::removeComponent(const std::shared_ptr<tk::UIComponent>& component)
{
    if (!component)
        return;
    const rt::Value model = getModel(component.get());
    std::erase_if(m_entries, [&](const Entry& e) { return e.component.lock() == component; });
    if (!model.isNullish())
        std::erase_if(m_selection, [&](const rt::Value& m) { return m.strictEquals(model); });
    if (const auto container = this->container(); container && component->parent())
        Surface::viewManager()->removeChild(rt::toValue(container), rt::toValue(component));
    selectionChanged();
}

void GraphicEditor::removeAll()
{
    clearSelection();
    m_entries.clear();
    if (const auto container = this->container())
        Surface::viewManager()->removeChildren(rt::toValue(container));
    selectionChanged();
}

// --- Connectors

std::shared_ptr<IConnector> GraphicEditor::getConnector(const rt::ObjectPtr& source, const rt::ObjectPtr& target) const
{
    const auto container = this->container();
    if (!container)
        return nullptr;
    for (const rt::ObjectPtr& child : Surface::viewManager()->getChildren(rt::toValue(container)))
        if (const auto connector = std::dynamic_pointer_cast<IConnector>(child);
            connector && connector->source() == source && connector->target() == target)
            return connector;
    return nullptr;
}

std::shared_ptr<IConnector> GraphicEditor::addConnector(const std::shared_ptr<IConnector>& connector,
                                                        const rt::ObjectPtr& source, const rt::ObjectPtr& target)
{
    std::shared_ptr<IConnector> line = connector;
    if (!line) {
        line = rt::make<Connector>();
        line->setSource(source);
        line->setTarget(target);
    }
    addComponent(line->metamodel(), std::dynamic_pointer_cast<tk::UIComponent>(line));
    return line;
}

std::shared_ptr<IConnector> GraphicEditor::removeConnector(const std::shared_ptr<IConnector>& connector,
                                                           const rt::ObjectPtr& source, const rt::ObjectPtr& target)
{
    std::shared_ptr<IConnector> line = connector ? connector : getConnector(source, target);
    if (line)
        removeComponent(std::dynamic_pointer_cast<tk::UIComponent>(line));
    return line;
}

} // namespace os::ui::graphic
