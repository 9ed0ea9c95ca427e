/*
 * Turns mouse, drag, key and menu events on a controller's view into edits of its content while
 * the controller is in build mode. Controller events do the wiring: modeChange attaches the
 * component's listeners and menu, while the container's click listener waits until creation is
 * complete. Commands then read the selection from the lazily made graphic editor, change items
 * through the content controller and change connectors through the editor. Two fields carry state
 * from one command to a later event: m_connectingModel from connectItems to the next selection,
 * and m_copiedModels from copyItems to each paste.
 */
#include "os/ui/mvc/adapter/GraphicAdapter.h"

#include "os/kernel/core/IResolver.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/SelectionEvent.h"
#include "os/kernel/lang/IFactory.h"
#include "os/ui/graphic/GraphicEditor.h"
#include "os/ui/graphic/editor/IConnector.h"
#include "os/ui/mvc/ItemFactory.h"
#include "os/ui/mvc/adapter/DragDropAdapter.h"
#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/mvc/controller/IContentController.h"
#include "os/ui/mvc/model/IMetamodel.h"
#include "os/ui/mvc/view/IDisplay.h"
#include "os/ui/util/Changes.h"
#include "os/ui/window/Notice.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "rt/log/Log.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ContextMenuEvent.h"
#include "tk/events/DragEvent.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/input/ContextMenu.h"
#include "tk/input/ContextMenuItem.h"
#include "tk/input/DragManager.h"
#include "tk/input/Keyboard.h"
#include "tk/skins/SkinnableComponent.h"

#include <QSet>
#include <QUuid>

#include <cmath>

namespace os::ui::mvc::adapter {

using controller::Controller;
using util::Changes;

// The property names here are the same strings the setters pass to Changes::propertyChange, so a
// renamed property has to change in both places.
RT_DEFINE_CLASS(GraphicAdapter, "os.ui.mvc.adapter::GraphicAdapter", b)
{
    b.base<ControllerAdapter>()
        .implements<IGraphicAdapter>()
        .property("graphical", &GraphicAdapter::graphical, &GraphicAdapter::setGraphical)
        .property("dragDropResolver", &GraphicAdapter::dragDropResolver, &GraphicAdapter::setDragDropResolver)
        .property("graphicEditor", &GraphicAdapter::graphicEditor, &GraphicAdapter::setGraphicEditor)
        .property("container", &GraphicAdapter::container, &GraphicAdapter::setContainer)
        .method("addConnector", &GraphicAdapter::addConnector)
        .method("removeConnector", &GraphicAdapter::removeConnector)
        .method("modeChange", &GraphicAdapter::modeChange);
}

namespace {
// The logger is a function-local static, so it is made on the first call and does not depend on
// the order in which static objects are set up.
const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("os.ui.mvc.adapter.GraphicAdapter"));
    return logger;
}

// Null at any step (no item, no controller, a metamodel of another kind) gives null, so callers
// need only one check. A non-null result also proves that the item and its controller exist, which
// positionItem and pasteItems rely on.
std::shared_ptr<model::IMetamodel> metamodelOf(const std::shared_ptr<view::IDisplay>& item)
{
    const auto controller = item ? item->controller() : nullptr;
    return controller ? controller->metamodel().as<model::IMetamodel>() : nullptr;
}

double numberAttribute(const rt::XmlPtr& xml, const QString& name)
{
    bool ok = false;
    const double value = xml->attribute(name).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}
} // namespace

GraphicAdapter::GraphicAdapter(const controller::IControllerPtr& controller)
{
    // Set here, not by the base: the base's constructor would not reach this
    // class's controllerChange, which moves the listeners.
    if (controller)
        setController(controller);
}

GraphicAdapter::~GraphicAdapter() = default;

// --- Values

void GraphicAdapter::setGraphical(bool graphical)
{
    // Changes only the switch. The editor is made by the next graphicEditor() call, and one
    // already made is still returned after the switch goes off.
    Changes::propertyChange(*this, m_graphical, graphical, QStringLiteral("graphical"));
}

void GraphicAdapter::setDragDropResolver(const rt::Value& resolver)
{
    Changes::propertyChange(*this, m_dragDropResolver, resolver, QStringLiteral("dragDropResolver"));
}

std::shared_ptr<tk::UIComponent> GraphicAdapter::component() const
{
    return view().as<tk::UIComponent>();
}

// Having no controller counts as not building, so callers need no null check of their own.
bool GraphicAdapter::inBuildMode() const
{
    const auto controller = this->controller();
    return controller && controller->mode() == Controller::BUILD;
}

// The part is looked up lazily because the skin may not have it yet. Only a successful lookup sets
// m_containerLooked, so a read that comes too early finds nothing and the next read tries again. A
// found part is kept until controllerChange or setContainer replaces it.
std::shared_ptr<tk::UIComponent> GraphicAdapter::container() const
{
    if (!m_containerLooked) {
        if (const auto skinnable = view().as<tk::SkinnableComponent>()) {
            m_container = skinnable->partAs<tk::UIComponent>(QStringLiteral("containerGroup"));
            m_containerLooked = !m_container.expired();
        }
    }
    return m_container.lock();
}

void GraphicAdapter::setContainer(const std::shared_ptr<tk::UIComponent>& container)
{
    // The field is a weak pointer, so the comparison runs on a strong local copy and the new value
    // is stored afterwards. Setting m_containerLooked makes an explicit value win over the skin
    // part, even when that value is null.
    auto held = this->container();
    if (Changes::propertyChange(*this, held, container, QStringLiteral("container"))) {
        m_container = container;
        m_containerLooked = true;
    }
}

std::shared_ptr<graphic::GraphicEditor> GraphicAdapter::graphicEditor() const
{
    // An existing editor is returned whatever the switch says; a new one needs both the switch and
    // a container. Without a container nothing is remembered, so a later call can still make the
    // editor.
    if (m_graphicEditor || !m_graphical)
        return m_graphicEditor;
    const auto container = this->container();
    if (!container)
        return nullptr;
    // The getter is const but makes the editor on demand, and the listeners and the setter need a
    // mutable adapter.
    auto* self = const_cast<GraphicAdapter*>(this);
    auto editor = rt::make<graphic::GraphicEditor>(component(), container, container);
    editor->addEventListener(graphic::GraphicEditor::COPY, rt::Listener(self, &GraphicAdapter::copy));
    editor->addEventListener(graphic::GraphicEditor::SELECTION, rt::Listener(self, &GraphicAdapter::selectionHandler));
    // The editor may be made long after the mode was set, so it takes the current mode here; later
    // changes reach it through modeChange. Going through setGraphicEditor stores it and announces
    // the property.
    editor->setEditable(inBuildMode());
    self->setGraphicEditor(editor);
    return m_graphicEditor;
}

void GraphicAdapter::setGraphicEditor(const std::shared_ptr<graphic::GraphicEditor>& editor)
{
    Changes::propertyChange(*this, m_graphicEditor, editor, QStringLiteral("graphicEditor"));
}

// Null when the controller is not a content controller. Drops and pastes then do nothing, and
// removeItems can remove connectors only.
std::shared_ptr<controller::IContentController> GraphicAdapter::contentController() const
{
    return std::dynamic_pointer_cast<controller::IContentController>(controller());
}

void GraphicAdapter::setContentController(const std::shared_ptr<controller::IContentController>& controller)
{
    setController(controller);
}

// --- Wiring

void GraphicAdapter::controllerChange(const rt::EventPtr& event)
{
    // The base handles the change first. The remembered container came from the previous
    // controller's view, so it is forgotten and looked up again in the new one.
    ControllerAdapter::controllerChange(event);
    m_container.reset();
    m_containerLooked = false;
    moveControllerListeners<GraphicAdapter>(event,
                                            {{Controller::CREATION_COMPLETE, &GraphicAdapter::creationCompleteHandler},
                                             {Controller::MODE_CHANGE, &GraphicAdapter::modeChange}});
}

// Runs once per registration: the listener takes itself off before calling the virtual
// creationComplete, so subclasses override that step without having to care about the removal.
void GraphicAdapter::creationCompleteHandler(const rt::EventPtr& event)
{
    if (const auto source = std::dynamic_pointer_cast<rt::IEventDispatcher>(controller()))
        source->removeEventListener(event->type(), rt::Listener(this, &GraphicAdapter::creationCompleteHandler));
    creationComplete(event);
}

// Catches up with a build mode entered before creation was complete, when modeChange returned
// without touching the container.
void GraphicAdapter::creationComplete(const rt::EventPtr& /*event*/)
{
    listenToContainer(inBuildMode());
}

// The old listener is taken off first, so repeated calls leave a single one. It is removed from
// the remembered m_clickContainer rather than from container(), which may by now answer with a
// different object.
void GraphicAdapter::listenToContainer(bool listen)
{
    const rt::Listener listener(this, &GraphicAdapter::click);
    if (const auto old = m_clickContainer.lock())
        old->removeEventListener(tk::MouseEvent::CLICK, listener);
    m_clickContainer.reset();
    if (!listen)
        return;
    if (const auto container = this->container()) {
        container->addEventListener(tk::MouseEvent::CLICK, listener);
        m_clickContainer = container;
    }
}

void GraphicAdapter::modeChange(const rt::EventPtr& /*event*/)
{
    const auto component = this->component();
    const bool build = inBuildMode();
    if (component) {
        // These listener objects are built anew on each call. Removal works because a listener is
        // matched by its target and method, so both branches must name the same handlers.
        const rt::Listener enter(this, &GraphicAdapter::dragEnter);
        const rt::Listener drop(this, &GraphicAdapter::dragDrop);
        const rt::Listener key(this, &GraphicAdapter::keyUp);
        if (build) {
            component->addEventListener(tk::DragEvent::DRAG_ENTER, enter);
            component->addEventListener(tk::DragEvent::DRAG_DROP, drop);
            component->addEventListener(tk::KeyboardEvent::KEY_UP, key);
            createContextMenu();
        } else {
            component->removeEventListener(tk::DragEvent::DRAG_ENTER, enter);
            component->removeEventListener(tk::DragEvent::DRAG_DROP, drop);
            component->removeEventListener(tk::KeyboardEvent::KEY_UP, key);
            component->setContextMenu(nullptr);
        }
    }
    // Everything above needs only the component and takes effect at once. The rest needs the
    // container, so before creation is complete it is left to creationComplete and to the first
    // graphicEditor() call.
    const auto controller = this->controller();
    if (!controller || !controller->creationCompleted() || !container())
        return;
    listenToContainer(build);
    if (m_graphical)
        if (const auto editor = graphicEditor())
            editor->setEditable(build);
}

// --- Clicks and selection

void GraphicAdapter::click(const std::shared_ptr<tk::MouseEvent>& event)
{
    // The walk starts at the object clicked and climbs its parents, since the click may land on a
    // child deep inside an item. The first ancestor with a model ends the handler; reaching the
    // top without one means empty space.
    const auto editor = graphicEditor();
    if (!editor)
        return;
    // Only a click beside every item: one on an item selects it (the editor's).
    for (auto* object = dynamic_cast<const tk::DisplayObject*>(event->targetObject()); object;
         object = object->parent())
        if (!editor->getModel(object).isNullish())
            return;
    editor->clearSelection();
}

void GraphicAdapter::selectionHandler(const rt::EventPtr& event)
{
    // Without a pending connection the event is simply passed on. With one, the selection picks
    // the connection's target and is not dispatched from the adapter.
    if (m_connectingModel.isNullish()) {
        dispatchEvent(event);
        return;
    }
    // Cleared before anything else can return, so a single selection event uses up the pending
    // connection whether or not a connector results. The next selection is an ordinary one again.
    const rt::Value pending = std::exchange(m_connectingModel, rt::Value::null());
    const auto selection = std::dynamic_pointer_cast<kernel::event::SelectionEvent>(event);
    const auto editor = graphicEditor();
    if (!selection || !editor)
        return;
    addConnector(nullptr, editor->getComponent(pending), editor->getComponent(selection->selectedItem()));
}

// --- Connectors

void GraphicAdapter::toast(const QString& message) const
{
    window::Notice::show(message, {}, window::Notice::SHORT_DELAY, component());
}

// The two refusals, an object joined to itself and a pair already joined, are checked only when
// both ends are given, and each shows a toast. A missing editor, or an editor that returns no
// line, gives none without a message.
std::shared_ptr<graphic::editor::IConnector>
GraphicAdapter::addConnector(const std::shared_ptr<graphic::editor::IConnector>& connector, const rt::ObjectPtr& source,
                             const rt::ObjectPtr& target)
{
    const auto editor = graphicEditor();
    if (!editor)
        return nullptr;
    if (source && target) {
        if (source == target) {
            toast(SELECT_TARGET);
            return nullptr;
        }
        if (editor->getConnector(source, target)) {
            toast(CONNECTOR_EXISTS);
            return nullptr;
        }
    }
    const auto line = editor->addConnector(connector, source, target);
    if (!line)
        return nullptr;
    // A home already set on the connector is kept; only one without a home gets this view.
    if (line->home().isNullish())
        line->setHome(view());
    // The content's children must list the connector's metamodel for it to belong to the content.
    // The index test keeps one that is already listed from being added twice.
    if (const auto own = controller() ? controller()->metamodel().as<model::IMetamodel>() : nullptr)
        if (const rt::IListPtr children = own->children(); children && children->getItemIndex(line->metamodel()) < 0)
            children->addItem(line->metamodel());
    return line;
}

std::shared_ptr<graphic::editor::IConnector>
GraphicAdapter::removeConnector(const std::shared_ptr<graphic::editor::IConnector>& connector,
                                const rt::ObjectPtr& source, const rt::ObjectPtr& target)
{
    const auto editor = graphicEditor();
    const auto line = editor ? editor->removeConnector(connector, source, target) : nullptr;
    if (!line)
        return nullptr;
    // Mirrors addConnector: once the editor has given the line up, its metamodel leaves the
    // content's children too. A metamodel not listed there is skipped.
    if (const auto own = controller() ? controller()->metamodel().as<model::IMetamodel>() : nullptr)
        if (const rt::IListPtr children = own->children())
            if (const int index = children->getItemIndex(line->metamodel()); index >= 0)
                children->removeItemAt(index);
    return line;
}

// --- Drops

rt::Value GraphicAdapter::resolveDragged(const std::shared_ptr<tk::DragEvent>& event)
{
    // Only the first dragged item counts, even when the list drags several. The resolver may be a
    // function or an IResolver; with neither, the item is used as it is. Both dragEnter and
    // dragDrop come through here, so the resolver runs more than once in a drag and should answer
    // the same each time.
    const auto items = DragDropAdapter::getDragDataOfList(rt::toValue(event));
    if (!items || items->items().empty())
        return rt::Value::null();
    rt::Value dragged = items->items().front();
    if (const auto function = m_dragDropResolver.as<rt::Function>())
        dragged = function->call(toValue(), {dragged});
    else if (const auto resolver = m_dragDropResolver.as<kernel::core::IResolver>())
        dragged = resolver->resolve(dragged, toValue());
    return dragged;
}

void GraphicAdapter::dragEnter(const std::shared_ptr<tk::DragEvent>& event)
{
    const auto component = this->component();
    // The drag manager asks every object on the way up in turn.
    if (!component || event->eventPhase() == rt::EventPhase::Bubbling)
        return;
    // Accepts the kinds of object dragDrop can build from: an XML element, a metamodel or a
    // display. Anything else, including an empty drag, is left unaccepted.
    const rt::Value dragged = resolveDragged(event);
    const auto element = dragged.as<rt::Xml>();
    if ((element && element->isElement()) || dragged.as<model::IMetamodel>() || dragged.as<view::IDisplay>())
        tk::DragManager::acceptDragDrop(component);
}

// An empty product returns none without a log entry. An object that is no display, or whose class
// the item factory does not know, is logged with the origin given in "from".
std::shared_ptr<view::IDisplay> GraphicAdapter::madeItem(const rt::Value& made, const QString& from)
{
    const auto object = made.toObject();
    if (!object)
        return nullptr;
    // Dropped and pasted descriptions come from outside: only a registered
    // component class is taken in.
    const auto item = std::dynamic_pointer_cast<view::IDisplay>(object);
    if (!item || !ItemFactory::componentClass(rt::Value(object->qualifiedClassName()), from)) {
        log().warn(QStringLiteral("{0} made no component: nothing is added"), from);
        return nullptr;
    }
    return item;
}

void GraphicAdapter::dragDrop(const std::shared_ptr<tk::DragEvent>& event)
{
    const auto content = contentController();
    if (!content)
        return;
    const rt::Value dragged = resolveDragged(event);
    rt::Value made;
    // A dragged display is not moved: its controller makes a new view, so the dragged one stays
    // where it is. Other objects go to the content's item factory. If neither route yields
    // anything, madeItem returns null and the drop ends.
    if (const auto display = dragged.as<view::IDisplay>()) {
        if (const auto controller = display->controller())
            made = controller->createView();
    } else if (const auto factory = content->itemFactory(); factory && !dragged.isNullish()) {
        made = factory->create({dragged});
    }
    const auto item = madeItem(made, QStringLiteral("a drop"));
    if (!item)
        return;
    content->addItem(item);
    positionItem(item);
}

// NaN marks a missing coordinate, and each axis is filled on its own. Called with x 40 and no y
// while the pointer is at (120, 75) in the container, it sets x to 40 and y to 75. Without a
// container on a stage a missing coordinate stays NaN and the metamodel keeps its value.
void GraphicAdapter::positionItem(const std::shared_ptr<view::IDisplay>& item, double x, double y)
{
    const auto metamodel = metamodelOf(item);
    if (!metamodel)
        return;
    const auto container = this->container();
    if (container && container->stage() && (std::isnan(x) || std::isnan(y))) {
        const QPointF pointer = container->globalToLocal(container->stage()->pointerPosition());
        if (std::isnan(x))
            x = pointer.x();
        if (std::isnan(y))
            y = pointer.y();
    }
    if (!std::isnan(x))
        metamodel->setX(x);
    if (!std::isnan(y))
        metamodel->setY(y);
    // The position was written to the metamodel only, so the view has to be invalidated to take it
    // up.
    item->controller()->invalidateView();
}

// --- The menu and the keys

void GraphicAdapter::createContextMenu()
{
    const auto component = this->component();
    if (!component)
        return;
    auto menu = rt::make<tk::ContextMenu>();
    menu->hideBuiltInItems();
    std::vector<tk::ContextMenuItemPtr> entries;
    // The captions also serve as keys: showContextMenu and menuItemHandler compare against them. A
    // new command needs an entry here and a branch in both, or it stays hidden or does nothing.
    for (const QString& caption : {CONNECT, EDIT, COPY, PASTE, REMOVE}) {
        auto entry = rt::make<tk::ContextMenuItem>(caption);
        entry->addEventListener(tk::ContextMenuEvent::MENU_ITEM_SELECT,
                                rt::Listener(this, &GraphicAdapter::menuItemHandler));
        entries.push_back(entry);
    }
    menu->setCustomItems(std::move(entries));
    menu->addEventListener(tk::ContextMenuEvent::MENU_SELECT, rt::Listener(this, &GraphicAdapter::showContextMenu));
    component->setContextMenu(menu);
}

void GraphicAdapter::showContextMenu(const rt::EventPtr& event)
{
    auto* menu = dynamic_cast<tk::ContextMenu*>(event->targetObject());
    if (!menu)
        return;
    const auto editor = graphicEditor();
    // Visibility is worked out each time the menu opens, from the first selected object and the
    // copied models. With an item selected and nothing copied, all entries but paste show; with a
    // connector selected first, connect is hidden too, since a connector cannot be the source
    // here.
    const rt::Value first = editor ? editor->selectedModel() : rt::Value::null();
    const bool selected = !first.isNullish();
    const bool connectorFirst =
        selected && std::dynamic_pointer_cast<graphic::editor::IConnector>(editor->getComponent(first)) != nullptr;
    for (const auto& entry : menu->customItems()) {
        if (entry->caption == CONNECT)
            entry->visible = selected && !connectorFirst;
        else if (entry->caption == EDIT || entry->caption == COPY || entry->caption == REMOVE)
            entry->visible = selected;
        else if (entry->caption == PASTE)
            entry->visible = !m_copiedModels.empty();
        else
            entry->visible = false;
    }
}

void GraphicAdapter::menuItemHandler(const rt::EventPtr& event)
{
    const auto* entry = dynamic_cast<const tk::ContextMenuItem*>(event->targetObject());
    if (!entry)
        return;
    if (entry->caption == CONNECT)
        connectItems();
    else if (entry->caption == EDIT)
        editItems();
    else if (entry->caption == COPY)
        copyItems();
    else if (entry->caption == PASTE)
        pasteItems();
    else if (entry->caption == REMOVE)
        removeItems();
}

void GraphicAdapter::keyUp(const std::shared_ptr<tk::KeyboardEvent>& event)
{
    // Copying has no key here: it arrives as the editor's COPY event. Delete counts only without
    // Ctrl.
    if (event->ctrlKey && event->keyCode == tk::Keyboard::V)
        pasteItems();
    else if (!event->ctrlKey && event->keyCode == tk::Keyboard::DELETE)
        removeItems();
}

void GraphicAdapter::copy(const rt::EventPtr& /*event*/)
{
    copyItems();
}

// --- The commands

void GraphicAdapter::editItems()
{
    // Nothing is edited here. The event carries the first selected model, and whoever listens to
    // the adapter does the editing; with no selection nothing is dispatched.
    const auto editor = graphicEditor();
    if (!editor || editor->selectedModel().isNullish())
        return;
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(kernel::event::ActionEvent::ACTION, editor->selectedModel(),
                                                            rt::Value(QStringLiteral("edit"))));
}

// Only remembers the source; the next selection event supplies the target in selectionHandler.
// With nothing selected the stored model is null, which also cancels a connection still pending.
void GraphicAdapter::connectItems()
{
    if (const auto editor = graphicEditor())
        m_connectingModel = editor->selectedModel();
}

void GraphicAdapter::copyItems()
{
    const auto editor = graphicEditor();
    const auto selected = editor ? editor->selectedModels() : nullptr;
    if (!selected)
        return;
    // The copy holds the metamodels themselves, not their XML, which is read at paste time.
    // Selected models of another kind are skipped, and an empty selection list empties the earlier
    // copy.
    m_copiedModels.clear();
    for (const rt::Value& model : selected->items())
        if (const auto metamodel = model.as<model::IMetamodel>())
            m_copiedModels.push_back(metamodel);
    editor->clearSelection();
}

void GraphicAdapter::removeItems()
{
    const auto editor = graphicEditor();
    const auto selected = editor ? editor->selectedModels() : nullptr;
    if (!selected)
        return;
    const auto content = contentController();
    // Connectors go through removeConnector so that their metamodels leave the content's children
    // too; other displays go through the content controller. The connector test comes first, so an
    // object that is both takes the connector route.
    for (const rt::Value& model : selected->items()) {
        const rt::ObjectPtr component = editor->getComponent(model);
        if (const auto connector = std::dynamic_pointer_cast<graphic::editor::IConnector>(component))
            removeConnector(connector);
        else if (const auto item = std::dynamic_pointer_cast<view::IDisplay>(component); item && content)
            content->removeItem(item);
    }
    editor->clearSelection();
}

// Names and ids share one set of taken values. With "button" and "button_1" taken, a copied
// "button" becomes "button_2".
void GraphicAdapter::giveOwnIdentity(const rt::XmlPtr& copy) const
{
    copy->setAttribute(QStringLiteral("uid"), QUuid::createUuid().toString(QUuid::WithoutBraces));
    QSet<QString> taken;
    if (const auto own = controller() ? controller()->metamodel().as<model::IMetamodel>() : nullptr)
        if (const rt::IListPtr children = own->children())
            for (int i = 0; i < children->length(); ++i)
                if (const auto child = children->getItemAt(i).as<model::IMetamodel>())
                    taken << child->name() << child->id();
    for (const QString& attribute : {QStringLiteral("name"), QStringLiteral("id")}) {
        const QString base = copy->attribute(attribute);
        if (base.isEmpty())
            continue;
        QString unique = base;
        for (int n = 1; taken.contains(unique); ++n)
            unique = base + QStringLiteral("_%1").arg(n);
        copy->setAttribute(attribute, unique);
        // The new name is taken at once, so the id cannot get the same value. If name and id are
        // both "a" and "a" is taken, the name becomes "a_1" and the id "a_2".
        taken << unique;
    }
}

void GraphicAdapter::pasteItems()
{
    const auto editor = graphicEditor();
    const auto content = contentController();
    if (!editor || !content)
        return;
    // The old selection is dropped first, so that afterwards the selection holds just the pasted
    // items, ready to be moved or copied again.
    editor->clearSelection();
    const auto factory = content->itemFactory();
    for (const auto& source : m_copiedModels) {
        const auto xml = std::dynamic_pointer_cast<kernel::data::IXmlAware>(source);
        const rt::XmlPtr written = xml ? xml->getXML() : nullptr;
        if (!written)
            continue;
        // Works on a copy so that the changes to position and identity below do not reach the
        // source's own XML.
        const rt::XmlPtr copy = written->copy();
        log().debug(QStringLiteral("paste:{0}"), copy->toXMLString());
        // An item at y 40 with height 30 is pasted at y 70. Pasting again without a new copy
        // starts from the same source and gives 70 once more; copying the pasted item first gives
        // 100. A missing height counts as 0, which leaves y where it was.
        if (m_copyDirection == COPY_DOWN)
            copy->setAttribute(QStringLiteral("y"), rt::Value(numberAttribute(copy, QStringLiteral("y")) +
                                                              numberAttribute(copy, QStringLiteral("height")))
                                                        .toString());
        giveOwnIdentity(copy);
        const QString type = copy->attribute(QStringLiteral("type"));
        // Without a factory or a type there is no item, so metamodelOf returns null and this
        // source is skipped while the others are still pasted.
        const auto item = factory && !type.isEmpty()
                              ? madeItem(factory->create({rt::Value(type)}), QStringLiteral("a paste"))
                              : nullptr;
        const auto metamodel = metamodelOf(item);
        const auto target = std::dynamic_pointer_cast<kernel::data::IXmlAware>(metamodel);
        if (!target)
            continue;
        // The XML goes in before the item joins the content, so the item arrives with its new uid,
        // name, id and position. The display name is read back from the metamodel and therefore
        // has to follow setXML.
        target->setXML(copy);
        if (auto* display = dynamic_cast<tk::DisplayObject*>(item.get()))
            display->setName(metamodel->name());
        content->addItem(item);
        editor->addSelection(rt::toValue(metamodel));
    }
}

} // namespace os::ui::mvc::adapter
