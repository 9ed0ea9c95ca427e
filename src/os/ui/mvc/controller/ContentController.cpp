/*
 * Keeps a container view and its metamodel in step, in both directions. buildView applies the
 * styles and then the layout, and updateChildViews empties the container and runs each child entry
 * through the factory, setItemProperties and addItem, which in turn asks the layout for a
 * constraint. buildModel goes the other way and reads styles, layout kind and child state back
 * from the view. The metamodel's children list is the shared state: entries are replaced in place
 * by live metamodels, and addItem and removeItem look items up in it by that metamodel. The layout
 * has to be set before children are added, because constraints are created by whichever layout the
 * view holds at that moment.
 */
#include "os/ui/mvc/controller/ContentController.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/lang/Binding.h"
#include "os/kernel/lang/Factory.h"
#include "os/kernel/lang/IObjectManager.h"
#include "os/kernel/util/ObjectUtils.h"
#include "os/ui/Surface.h"
#include "os/ui/graphic/GraphicEditor.h"
#include "os/ui/graphic/editor/IConnector.h"
#include "os/ui/layout/Constraint.h"
#include "os/ui/layout/ILayout.h"
#include "os/ui/layout/LayoutManager.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/adapter/GraphicAdapter.h"
#include "os/ui/mvc/model/ContentModel.h"
#include "os/ui/mvc/model/IContentMetamodel.h"
#include "os/ui/mvc/view/IDisplay.h"
#include "rt/collections/IList.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/log/Log.h"
#include "tk/containers/Group.h"
#include "tk/containers/SkinnableContainer.h"

namespace os::ui::mvc::controller {

using layout::ILayout;
using layout::LayoutManager;
using view::IDisplay;

RT_DEFINE_CLASS(ContentController, "os.ui.mvc.controller::ContentController", b)
{
    // These strings are the names under which the runtime exposes the members. childModels is
    // registered with a getter alone, so it is read-only there.
    b.base<ItemController>()
        .implements<IContentController>()
        .property("itemFactory", &ContentController::itemFactory, &ContentController::setItemFactory)
        .property("layout", &ContentController::layout, &ContentController::setLayout)
        .property("childModels", &ContentController::childModels)
        .method("addItem", &ContentController::addItem)
        .method("removeItem", &ContentController::removeItem)
        .method("setItemProperties", &ContentController::setItemProperties)
        .method("setItemConstraint", &ContentController::setItemConstraint)
        .method("removeItemConstraint", &ContentController::removeItemConstraint);
}

namespace {
const rt::Logger& logger()
{
    // A function-local static, so the logger is created on the first call rather than during
    // static initialisation.
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("ContentController"));
    return log;
}

// The style names are shared by buildView, which writes them, and buildModel, which reads them, so
// both directions address the same styles.
const QString BACKGROUND_COLOR = QStringLiteral("backgroundColor");
const QString COLOR = QStringLiteral("color");
const QString FONT_SIZE = QStringLiteral("fontSize");

// Gives null both for a missing controller and for a metamodel that is not an IMetamodel, so
// callers need a single test before they use the result.
model::IMetamodelPtr metamodelOf(const IControllerPtr& controller)
{
    return controller ? controller->metamodel().as<model::IMetamodel>() : nullptr;
}

// The text between "${" and "}", or a null text when the value is no such expression.
QString dataPath(const rt::Value& data)
{
    if (!data.isString())
        return QString();
    // For "${user.name}", which has 12 characters, mid(2, 9) gives "user.name". Plain text such as
    // "user.name" fails the prefix test and yields a null text, which setItemProperties takes to
    // mean that there is nothing to bind.
    const QString text = data.stringValue();
    if (text.size() < 3 || !text.startsWith(QStringLiteral("${")) || !text.endsWith(QLatin1Char('}')))
        return QString();
    return text.mid(2, text.size() - 3);
}

// Controllers receive null rather than undefined when a property path leads to no value.
rt::Value nullIfUndefined(const rt::Value& value)
{
    return value.isUndefined() ? rt::Value::null() : value;
}

// Reads a child entry into the description of what was made for it: an
// element is read by that description, a description replaces it. A
// description that cannot read the element raises an error.
void adopt(const rt::Value& entry, const rt::Value& made, const std::function<void(const rt::Value&)>& replace)
{
    // An XML entry is read into the existing description, so the object the factory made stays in
    // use. A live metamodel from an earlier build takes the other path and replaces that
    // description through the callback.
    if (const auto element = entry.as<rt::Xml>()) {
        if (const auto aware = made.as<kernel::data::IXmlAware>())
            aware->setXML(element);
        return;
    }
    replace(entry);
}

// Null and undefined become an empty text, which the callers treat as "no name".
QString textOf(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}
} // namespace

ContentController::ContentController(const rt::Value& view, const rt::Value& model) : ItemController(view, model) {}

ContentController::~ContentController()
{
    // The watchers observe objects outside this controller, so they are detached here and no
    // longer report changes once the content is gone.
    for (const DataBinding& binding : m_bindings)
        binding.watcher->unwatch();
}

rt::Value ContentController::createModel()
{
    return rt::toValue(rt::make<model::ContentModel>());
}

// --- The item factory

kernel::lang::IFactoryPtr ContentController::itemFactory() const
{
    // The assigned flag matters when the stored factory is null: without it, an assignment that
    // left no factory would be undone by the next lookup.
    if (m_itemFactory || m_itemFactoryAssigned)
        return m_itemFactory;
    // The lookup key is the classifier plus the suffix, so a classifier "Panel" asks for
    // "PanelItemFactory". An empty classifier has no key and gives no factory.
    const QString kind = classifier();
    if (kind.isEmpty())
        return nullptr;
    // A failed lookup is logged at debug level and leaves the cache empty, so the next call tries
    // again. Only a factory that was found is kept.
    try {
        if (const auto objects = Surface::objectManager())
            m_itemFactory = objects->getObject(kind + ITEM_FACTORY_SUFFIX).as<kernel::lang::IFactory>();
    } catch (const rt::Error& error) {
        // The application context defines no item factory for this kind.
        logger().debug(QStringLiteral("no item factory '{0}': {1}"), kind + ITEM_FACTORY_SUFFIX, error.message());
    }
    return m_itemFactory;
}

void ContentController::setItemFactory(const rt::Value& factory)
{
    // The conversion comes before any state changes, so if it throws, the former factory and the
    // lookup by classifier both stay in force.
    const kernel::lang::IFactoryPtr next = kernel::lang::Factory::asFactory(factory);
    m_itemFactoryAssigned = true;
    // The old value is whatever was stored, without triggering a lookup, so the event reports null
    // as the old factory when none had been assigned or found yet.
    const kernel::lang::IFactoryPtr old = std::exchange(m_itemFactory, next);
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), QStringLiteral("itemFactory"),
                                                                 rt::toValue(old), rt::toValue(next)));
}

// --- Items

void ContentController::addItem(const std::shared_ptr<IDisplay>& item)
{
    // A null item is ignored. Otherwise the item is registered in the metamodel, placed in the
    // editor or view, and given a constraint last, once it is in its container.
    if (!item)
        return;
    if (mode() == BUILD)
        item->setBuildable(true);
    // NaN marks a size that was never set, so only then do the defaults apply: an item with width
    // 50 and no height becomes 50 by 20.
    if (const auto itemMetamodel = metamodelOf(item->controller())) {
        if (std::isnan(itemMetamodel->width()))
            itemMetamodel->setWidth(DEFAULT_ITEM_WIDTH);
        if (std::isnan(itemMetamodel->height()))
            itemMetamodel->setHeight(DEFAULT_ITEM_HEIGHT);
        if (const auto own = this->metamodel().as<model::IMetamodel>()) {
            const rt::IListPtr children = own->children();
            const rt::Value entry = rt::toValue(itemMetamodel);
            // The index test keeps an item from being listed twice. During updateChildViews the
            // metamodel already sits at its index, so nothing is appended; an item added directly
            // by a caller is appended at the end.
            if (children && children->getItemIndex(entry) < 0)
                children->addItem(entry);
        }
    }
    if (const auto editor = editorInUse())
        editor->addComponent(rt::toValue(metamodelOf(item->controller())),
                             std::dynamic_pointer_cast<tk::UIComponent>(item));
    else
        Surface::viewManager()->addChild(view(), rt::toValue(item));
    // Only an ILayout can create constraints. With a plain toolkit layout, or none, the item keeps
    // the constraint its metamodel already has.
    if (std::dynamic_pointer_cast<ILayout>(layout()))
        setItemConstraint(item);
}

std::shared_ptr<graphic::GraphicEditor> ContentController::editorInUse() const
{
    // Null covers three cases: no adapter, an adapter that is not graphical, and a graphical one
    // without an editor. In all of them the callers fall back to the view manager.
    const auto& adapter = madeGraphicAdapter();
    return adapter && adapter->graphical() ? adapter->graphicEditor() : nullptr;
}

void ContentController::removeItem(const std::shared_ptr<IDisplay>& item)
{
    if (!item)
        return;
    // Undoes addItem in the same order: metamodel entry, then container, then constraint. An item
    // whose metamodel is not in the list skips the first step and is still taken out of the
    // container.
    if (const auto itemMetamodel = metamodelOf(item->controller()))
        if (const auto own = this->metamodel().as<model::IMetamodel>())
            if (const rt::IListPtr children = own->children()) {
                const int index = children->getItemIndex(rt::toValue(itemMetamodel));
                if (index >= 0)
                    children->removeItemAt(index);
            }
    if (const auto editor = editorInUse())
        editor->removeComponent(std::dynamic_pointer_cast<tk::UIComponent>(item));
    else
        Surface::viewManager()->removeChild(view(), rt::toValue(item));
    if (std::dynamic_pointer_cast<ILayout>(layout()))
        removeItemConstraint(item);
    // Bindings are keyed by the item's raw pointer, so they must go with the item; otherwise a
    // binding would go on feeding its controller and hold a pointer that may no longer be valid.
    dropBindings(item.get());
}

// Gives an item its home, its display name and its data. updateChildViews calls it before addItem,
// so the item is already named and filled when it enters the container.
void ContentController::setItemProperties(const std::shared_ptr<IDisplay>& item)
{
    const IControllerPtr controller = item ? item->controller() : nullptr;
    if (!controller)
        return;
    // The home is the object from which the data path is resolved, so it has to be set before the
    // path is read below. A home that was already set is respected.
    if (controller->home().isNullish())
        controller->setHome(view());
    const auto itemMetamodel = metamodelOf(controller);
    if (!itemMetamodel)
        return;
    if (auto* display = dynamic_cast<tk::DisplayObject*>(item.get()); display && !itemMetamodel->name().isEmpty())
        display->setName(itemMetamodel->name());
    // Data that is not a "${...}" expression is left untouched and no watcher is created.
    const QString path = dataPath(itemMetamodel->data());
    if (path.isNull())
        return;
    const rt::Value home = controller->home();
    // Sets the present value at once; the watcher below then passes on later changes of the same
    // path.
    controller->setData(nullIfUndefined(kernel::util::ObjectUtils::getPropertyChain(home, path)));
    // The watcher's callback holds the controller weakly, so a binding does not keep a removed
    // item's controller alive, and a late change finds no target and does nothing.
    const std::weak_ptr<IController> weak = controller;
    auto watcher = kernel::lang::Binding::bindSetter(
        [weak](const rt::Value& value) {
            if (const auto target = weak.lock())
                target->setData(nullIfUndefined(value));
        },
        home, rt::ChangeWatcher::Chain(path), false, true);
    // No watcher may come back for the path, and then there is nothing to record or to detach
    // later.
    if (watcher)
        m_bindings.push_back({item.get(), std::move(watcher)});
}

// Drops the bindings of one item, or all of them when the item is null. Each watcher is detached
// before its record is erased.
void ContentController::dropBindings(const IDisplay* item)
{
    std::erase_if(m_bindings, [item](const DataBinding& binding) {
        if (item && binding.item != item)
            return false;
        binding.watcher->unwatch();
        return true;
    });
}

// --- Constraints

void ContentController::setItemConstraint(const std::shared_ptr<IDisplay>& item)
{
    const auto itemLayout = std::dynamic_pointer_cast<ILayout>(layout());
    const auto itemMetamodel = item ? metamodelOf(item->controller()) : nullptr;
    if (!itemLayout || !itemMetamodel)
        return;
    const layout::IConstraintPtr constraint = itemLayout->createConstraint();
    if (!constraint)
        return;
    // The listener leaves the old constraint before it is replaced, so later changes to that
    // object no longer invalidate the layout. Its settings pass to the new one as XML, which works
    // even when the two constraints belong to different kinds of layout.
    if (const auto current = itemMetamodel->constraint()) {
        current->removeEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                                     rt::Listener(this, &ContentController::constraintChange));
        constraint->setXML(current->getXML());
    }
    itemLayout->setConstraint(rt::toValue(item), constraint);
    // Only a layout::Constraint can be stored in the metamodel. The listener is attached last, so
    // copying the settings and handing the constraint to the layout do not reach constraintChange.
    if (const auto record = std::dynamic_pointer_cast<layout::Constraint>(constraint)) {
        itemMetamodel->setConstraint(record);
        record->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                                 rt::Listener(this, &ContentController::constraintChange));
    }
}

void ContentController::removeItemConstraint(const std::shared_ptr<IDisplay>& item)
{
    const auto itemMetamodel = item ? metamodelOf(item->controller()) : nullptr;
    if (itemMetamodel)
        itemMetamodel->constraint()->removeEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                                                         rt::Listener(this, &ContentController::constraintChange));
    if (const auto itemLayout = std::dynamic_pointer_cast<ILayout>(layout()))
        itemLayout->removeConstraint(rt::toValue(item));
}

// Called through the listener that setItemConstraint attaches, so editing a stored constraint is
// enough to get the items placed again.
void ContentController::constraintChange(const rt::EventPtr& /*event*/)
{
    if (const auto itemLayout = std::dynamic_pointer_cast<ILayout>(layout()))
        itemLayout->invalidateLayout();
}

// --- Layout

std::shared_ptr<tk::LayoutBase> ContentController::layout() const
{
    // The layout is read from the view on each call and not cached here, so a layout set directly
    // on the view is seen as well.
    const rt::Value target = view();
    if (const auto group = target.as<tk::Group>())
        return group->layout();
    if (const auto container = target.as<tk::SkinnableContainer>())
        return container->layout();
    return nullptr;
}

void ContentController::setLayout(const std::shared_ptr<tk::LayoutBase>& layout)
{
    const std::shared_ptr<tk::LayoutBase> old = this->layout();
    // Layouts are compared by kind, not only by identity: a second instance of the present kind is
    // dropped, and the view keeps its current instance with that instance's settings.
    if (layout == old || LayoutManager::getLayoutType(layout) == LayoutManager::getLayoutType(old))
        return;
    const rt::Value target = view();
    if (const auto group = target.as<tk::Group>())
        group->setLayout(layout);
    else if (const auto container = target.as<tk::SkinnableContainer>())
        container->setLayout(layout);
    // The event is built only if someone listens. modeChangeHandler adds this controller's own
    // listener in build mode, and that is what leads from here to layoutChange.
    if (willTrigger(LAYOUT_CHANGE))
        dispatchEvent(rt::makeEvent<kernel::event::ChangeEvent>(LAYOUT_CHANGE, false, false, QString(),
                                                                rt::Value::null(), rt::toValue(old),
                                                                rt::toValue(layout), toValue()));
}

void ContentController::layoutChange(const rt::EventPtr& /*event*/)
{
    // By now the view holds the new layout, so setItemConstraint creates constraints of the new
    // kind. Children that are not an IDisplay are passed over.
    for (const rt::ObjectPtr& child : Surface::viewManager()->getChildren(view()))
        if (const auto item = std::dynamic_pointer_cast<IDisplay>(child))
            setItemConstraint(item);
}

void ContentController::modeChangeHandler(const rt::EventPtr& event)
{
    ItemController::modeChangeHandler(event);
    // Removal works by an equal listener, so both branches use the same object and method. Outside
    // build mode a layout change does not recreate the constraints.
    const rt::Listener listener(this, &ContentController::layoutChange);
    if (mode() == BUILD)
        addEventListener(LAYOUT_CHANGE, listener);
    else
        removeEventListener(LAYOUT_CHANGE, listener);
}

rt::ArrayPtr ContentController::childModels() const
{
    rt::ValueList models;
    // The class filter restricts the result to children that are IMetamodelAware, and the cast in
    // the loop relies on it.
    for (const rt::ObjectPtr& child :
         Surface::viewManager()->getChildren(view(), &view::IMetamodelAware::staticClass()))
        models.push_back(std::dynamic_pointer_cast<view::IMetamodelAware>(child)->metamodel());
    return rt::Array::create(std::move(models));
}

// --- Build

void ContentController::buildView(const rt::Value& children)
{
    // The base class builds first; the styles, layout and children below come on top of its
    // result.
    ItemController::buildView(children);
    const auto own = this->metamodel().as<model::IMetamodel>();
    if (auto* component = dynamic_cast<tk::UIComponent*>(view().objectPtr()); component && own) {
        // Unset values leave the view's own styles alone: a colour must convert to true, and a
        // font size must not be NaN.
        if (own->backgroundColor().toBoolean())
            component->setStyle(BACKGROUND_COLOR, own->backgroundColor());
        if (own->color().toBoolean())
            component->setStyle(COLOR, own->color());
        if (!std::isnan(own->fontSize()))
            component->setStyle(FONT_SIZE, own->fontSize());
    }
    const auto content = metamodel().as<model::IContentMetamodel>();
    // Set before the children are made, because addItem takes each constraint from the layout in
    // place. A metamodel without content support passes an empty layout name.
    setLayout(LayoutManager::createLayout(content ? content->layout() : QString()));
    // Only a real boolean true rebuilds the children. The default undefined, or a value that
    // merely converts to true, refreshes the styles and layout and leaves the children in place.
    if (children.strictEquals(rt::Value(true)))
        updateChildViews(children);
    // Opened last, because updateChildViews starts by emptying the container. A null or an empty
    // text names no view.
    if (own && !own->view().isNullish() && !(own->view().isString() && own->view().stringValue().isEmpty()))
        Surface::viewManager()->open(own->view(), view());
}

void ContentController::updateChildViews(const rt::Value& /*children*/)
{
    const rt::Value target = view();
    const auto viewManager = Surface::viewManager();
    // The old items are about to be removed, so their bindings go first and cannot feed them
    // during the rebuild.
    dropBindings(nullptr);
    const auto editor = editorInUse();
    if (editor)
        editor->removeAll();
    else
        viewManager->removeChildren(target);
    const auto own = this->metamodel().as<model::IMetamodel>();
    const rt::IListPtr entries = own ? own->children() : nullptr;
    // With no entries the container stays empty, since it was cleared above.
    if (!entries || entries->length() == 0)
        return;
    const kernel::lang::IFactoryPtr factory = itemFactory();
    // The entries stay in the metamodel, so a later build can still make them once a factory is
    // available.
    if (!factory) {
        logger().warn(QStringLiteral("'{0}' describes {1} items but has no item factory: none is built"), name(),
                      entries->length());
        return;
    }

    std::vector<std::shared_ptr<IDisplay>> components;
    std::vector<graphic::editor::IConnectorPtr> connectors;
    for (int i = 0; i < entries->length(); ++i) {
        const rt::Value entry = entries->getItemAt(i);
        // Errors are caught for each entry, so one that cannot be built is logged and skipped
        // while the rest are still made.
        try {
            const rt::Value made = factory->create({entry});
            if (const auto component = made.as<IDisplay>()) {
                const IControllerPtr controller = component->controller();
                // The order of these steps matters. The description is filled first, since the
                // name and data are read from it; it is then stored at its index, so that addItem
                // finds it there and does not append it again.
                adopt(entry, controller->metamodel(), [&](const rt::Value& m) { controller->setMetamodel(m); });
                entries->setItemAt(controller->metamodel(), i);
                setItemProperties(component);
                addItem(component);
                components.push_back(component);
            } else if (const auto connector = made.as<graphic::editor::IConnector>()) {
                adopt(entry, connector->metamodel(), [&](const rt::Value& m) { connector->setMetamodel(m); });
                // A connector's description also replaces its entry at the same index, but the
                // connector is only collected here and does not pass through addItem, so it gets
                // no default size and no constraint.
                entries->setItemAt(connector->metamodel(), i);
                const QString connectorName = textOf(connector->metamodel().get(QStringLiteral("name")));
                if (auto* display = dynamic_cast<tk::DisplayObject*>(connector.get());
                    display && !connectorName.isEmpty())
                    display->setName(connectorName);
                connectors.push_back(connector);
            } else if (!made.isNullish()) {
                logger().warn(QStringLiteral("item {0} of '{1}' is neither a component nor a connector: skipped"), i,
                              name());
            }
        } catch (const rt::Error& error) {
            logger().error(QStringLiteral("item {0} of '{1}' cannot be built: skipped: {2}"), i, name(),
                           error.message());
        }
    }

    // A second pass, because a connector may stand before its components in the list: with entries
    // connector, A, B, neither A nor B exists when the connector is made.
    for (const graphic::editor::IConnectorPtr& connector : connectors) {
        wire(*connector, components);
        if (editor)
            madeGraphicAdapter()->addConnector(connector);
        else
            viewManager->addChild(target, rt::toValue(connector));
    }
}

void ContentController::wire(graphic::editor::IConnector& connector,
                             const std::vector<std::shared_ptr<IDisplay>>& components)
{
    const rt::Value description = connector.metamodel();
    // An end the description leaves out reads as an empty text. It can match nothing, since
    // components without a name are skipped below.
    const QString source = textOf(description.get(QStringLiteral("source")));
    const QString target = textOf(description.get(QStringLiteral("target")));
    bool sourceSet = false;
    bool targetSet = false;
    for (const auto& component : components) {
        const auto* display = dynamic_cast<const tk::DisplayObject*>(component.get());
        const QString componentName = display ? display->name() : QString();
        if (componentName.isEmpty())
            continue;
        // The first component with the name wins, in the order they were built. Entries that
        // failed to build are not in the list, so an end naming one stays unset.
        if (!sourceSet && componentName == source) {
            connector.setSource(std::dynamic_pointer_cast<rt::Object>(component));
            sourceSet = true;
        } else if (!targetSet && componentName == target) {
            connector.setTarget(std::dynamic_pointer_cast<rt::Object>(component));
            targetSet = true;
        }
        // Stops as soon as both ends are joined.
        if (sourceSet && targetSet)
            return;
    }
}

void ContentController::buildModel(const rt::Value& children)
{
    // The base class writes its part first; without an IMetamodel there is nothing further to
    // fill.
    ItemController::buildModel(children);
    const auto own = this->metamodel().as<model::IMetamodel>();
    if (!own)
        return;
    if (const auto* component = dynamic_cast<const tk::UIComponent*>(view().objectPtr())) {
        // Mirrors the tests in buildView: a style that is not set on the view leaves the
        // metamodel's value as it was.
        if (const rt::Value background = component->getStyle(BACKGROUND_COLOR); background.toBoolean())
            own->setBackgroundColor(background);
        if (const rt::Value color = component->getStyle(COLOR); color.toBoolean())
            own->setColor(color);
        if (const rt::Value size = component->getStyle(FONT_SIZE); size.toBoolean())
            own->setFontSize(size.toNumber());
    }
    // An empty kind means that the view has no layout with a known name, and the name already in
    // the metamodel is then kept.
    if (const QString kind = LayoutManager::getLayoutType(layout()); !kind.isEmpty())
        if (const auto content = metamodel().as<model::IContentMetamodel>())
            content->setLayout(kind);
    // As in buildView, only a boolean true goes on to the children.
    if (children.strictEquals(rt::Value(true)))
        updateChildModels(children);
}

void ContentController::updateChildModels(const rt::Value& children)
{
    // Works on the children the view manager lists for the view, and passes the same value on to
    // each child's controller. Children that are not an IDisplay are skipped.
    for (const rt::ObjectPtr& child : Surface::viewManager()->getChildren(view()))
        if (const auto item = std::dynamic_pointer_cast<IDisplay>(child))
            item->controller()->updateModel(children);
}

} // namespace os::ui::mvc::controller
