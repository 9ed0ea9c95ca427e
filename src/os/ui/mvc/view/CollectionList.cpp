/*
 * Shows a list whose data, renderers and row details are settled by a collection controller. The
 * list adds its own rows to the forwarding table and reads and writes most controller properties
 * through it by name, while the rows' questions go straight to the controller. Items set on the
 * list are normally handed to the controller as well, and the controller's mode names the skin
 * state. A commit runs the base list first, then the profile check and skin state, and the
 * controller's commit last.
 */
#include "os/ui/mvc/view/CollectionList.h"

#include "os/kernel/action/IAction.h"
#include "os/kernel/util/ObjectUtils.h"
#include "os/kernel/util/SystemUtils.h"
#include "os/ui/mvc/controller/CollectionController.h"
#include "os/ui/mvc/view/ItemRenderer.h"
#include "os/ui/skin/CollectionListSkin.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "rt/core/WeakRef.h"
#include "tk/containers/Group.h"

namespace os::ui::mvc::view {

using controller::ICollectionController;
using controller::ICollectionControllerPtr;

namespace {

const QString SKIN_CLASS = QStringLiteral("skinClass");
const QString CONTAINER_GROUP = QStringLiteral("containerGroup");
const QString EDITOR_GROUP = QStringLiteral("editorGroup");

// The controller slot read as a collection controller (null when it is none).
ICollectionControllerPtr collectionOf(const Forwarding& component)
{
    // A controller of another kind gives null here, and the rows' questions below then answer
    // null.
    return std::dynamic_pointer_cast<ICollectionController>(component.forwardingController());
}

// Fills in what the list's rows share: the list carrier and the controller as holder. The type
// stays "*" unless the caller narrows it, as rendererField does with "String".
ForwardedProperty listRow(const char* name, ForwardedProperty::Announce announce, const char* type = "*")
{
    ForwardedProperty row;
    row.name = QString::fromLatin1(name);
    row.on = carriers::L;
    row.announce = announce;
    row.holder = holders::controller;
    row.type = QString::fromLatin1(type);
    return row;
}

// The list's own rows, added once, before its class is described or the
// first list is made.
void addListRows()
{
    // The initialiser of a static local runs on the first call only, so later calls from the class
    // record or from constructors add no second set of rows.
    static const bool added = [] {
        ForwardingTable& table = ForwardingTable::instance();
        // The controller slot read as a collection controller; a write sets the slot.
        ForwardedProperty collection = listRow("collectionController", ForwardedProperty::Announce::Holder);
        // This row has no holder because its two functions work on the component itself, not on a
        // property of the controller.
        collection.holder = nullptr;
        collection.read = [](const Forwarding& component) { return rt::toValue(collectionOf(component)); };
        collection.write = [](Forwarding& component, const rt::Value& value) {
            // The slot is written as a plain IController, so a controller that is no collection
            // controller is passed on too; collectionOf would read it back as null.
            if (auto* aware = dynamic_cast<controller::IControllerAware*>(&component))
                aware->setController(value.as<controller::IController>());
        };
        table.add(std::move(collection));
        table.add(listRow("dataProviderAction", ForwardedProperty::Announce::PropertyChange));
        table.add(listRow("rendererField", ForwardedProperty::Announce::Nobody, "String"));
        table.add(listRow("rendererFactory", ForwardedProperty::Announce::Nobody));
        return true;
    }();
    (void)added;
}

} // namespace

RT_DEFINE_CLASS(CollectionList, "os.ui.mvc.view::CollectionList", b)
{
    // describe puts the table's rows for this carrier into the class record, so the list's own
    // rows have to be in the table before it runs.
    addListRows();
    b.base<tk::List>().implements<ICollectionContent>().implements<IItemRenderer>();
    ForwardingTable::instance().describe(b, carriers::L);
    b.property("containerGroup", &CollectionList::containerGroup)
        .property("editorGroup", &CollectionList::editorGroup)
        .method("getItemRendererFactory", &CollectionList::getItemRendererFactory)
        .method("getItemMetamodel", &CollectionList::getItemMetamodel)
        .method("getItemMetadata", &CollectionList::getItemMetadata)
        .method("getItemContext", &CollectionList::getItemContext)
        .method("getItemProperties", &CollectionList::getItemProperties)
        .method("invalidateView", &CollectionList::invalidateView)
        .method("validateView", &CollectionList::validateView)
        .method("invalidateModel", &CollectionList::invalidateModel)
        .method("validateModel", &CollectionList::validateModel)
        .method("postConstruct", &CollectionList::postConstruct)
        .method("preDestroy", &CollectionList::preDestroy);
}

CollectionList::CollectionList()
{
    // Needed here too, as a list may be made before its class record is built.
    addListRows();
    declareSkinPart(CONTAINER_GROUP);
    declareSkinPart(EDITOR_GROUP);
    setItemRenderer(ItemRenderer::staticClass().value());
    // Each row's renderer is the controller's choice; the function holds the list weakly.
    const rt::WeakRef<CollectionList> list(this);
    // A strong reference would let the list keep itself alive through its own function.
    setItemRendererFunction(rt::toValue(rt::Function::of([list](const rt::ValueList& args) {
        // The lock holds the list for the length of the call; once the list is gone, the function
        // answers null.
        const auto guard = list.lock();
        const ICollectionControllerPtr controller = guard ? guard->collectionController() : nullptr;
        return controller ? controller->itemRendererFunction(args.empty() ? rt::Value() : args.front())
                          : rt::Value::null();
    })));
    addEventListener(MODE_CHANGE, rt::Listener(this, &CollectionList::modeChangeHandler));
}

CollectionList::~CollectionList() = default;

controller::IControllerPtr CollectionList::createController()
{
    // The default is a collection controller, which is what collectionOf looks for. An override
    // that makes another kind leaves the rows' questions answered with null.
    return rt::make<controller::CollectionController>(toValue());
}

// --- Items

void CollectionList::setDataProvider(const rt::IListPtr& list)
{
    // Setting the same list again does nothing, which also ends the round should the controller
    // hand this list back.
    if (list == tk::List::dataProvider())
        return;
    tk::List::setDataProvider(list);
    // A lone item without properties is shown, not handed on.
    if (list && list->length() == 1 && kernel::util::ObjectUtils::getProperties(list->getItemAt(0)).isEmpty())
        return;
    // A null list, an empty one and one of two or more items get here whatever the items are; a
    // lone item gets here only if it has properties. The comparison spares the controller a list
    // it already holds.
    if (const auto controller = collectionController(); controller && controller->dataProvider() != list)
        controller->setDataProvider(list);
}

std::shared_ptr<ICollectionController> CollectionList::collectionController() const
{
    // The row's own read, without looking the row up: every row asks it.
    return collectionOf(*this);
}

void CollectionList::setCollectionController(const ICollectionControllerPtr& controller)
{
    // Goes through the table row, whose write function sets the controller slot.
    forward(QStringLiteral("collectionController"), controller);
}

std::shared_ptr<kernel::action::IAction> CollectionList::dataProviderAction() const
{
    // The text must match the name given to listRow; the same holds for the other forwarded
    // properties here.
    return forwarded<std::shared_ptr<kernel::action::IAction>>(QStringLiteral("dataProviderAction"));
}

void CollectionList::setDataProviderAction(const std::shared_ptr<kernel::action::IAction>& action)
{
    forward(QStringLiteral("dataProviderAction"), action);
}

QString CollectionList::rendererField() const
{
    return forwarded<QString>(QStringLiteral("rendererField"));
}

void CollectionList::setRendererField(const QString& field)
{
    forward(QStringLiteral("rendererField"), field);
}

kernel::lang::IFactoryPtr CollectionList::rendererFactory() const
{
    return forwarded<kernel::lang::IFactoryPtr>(QStringLiteral("rendererFactory"));
}

void CollectionList::setRendererFactory(const rt::Value& factory)
{
    // Hands the value on unconverted, although the getter reads an IFactoryPtr, so the list itself
    // does not settle what a class or a text becomes.
    writeForwarded(QStringLiteral("rendererFactory"), factory);
}

// --- The rows' questions

rt::Value CollectionList::getItemRendererFactory(const rt::Value& item, const rt::Value& renderer)
{
    // The controller is looked up for each question, so after a change of controller the next
    // question already goes to the new one.
    const auto controller = collectionController();
    return controller ? controller->getItemRendererFactory(item, renderer) : rt::Value::null();
}

rt::Value CollectionList::getItemMetamodel(const rt::Value& item, const rt::Value& renderer)
{
    const auto controller = collectionController();
    return controller ? controller->getItemMetamodel(item, renderer) : rt::Value::null();
}

rt::Value CollectionList::getItemMetadata(const rt::Value& item, const rt::Value& renderer)
{
    const auto controller = collectionController();
    return controller ? controller->getItemMetadata(item, renderer) : rt::Value::null();
}

rt::Value CollectionList::getItemContext(const rt::Value& item, const rt::Value& renderer)
{
    const auto controller = collectionController();
    return controller ? controller->getItemContext(item, renderer) : rt::Value::null();
}

rt::Value CollectionList::getItemProperties(const rt::Value& item, const rt::Value& renderer)
{
    const auto controller = collectionController();
    return controller ? controller->getItemProperties(item, renderer) : rt::Value::null();
}

// --- Skin

std::shared_ptr<tk::Group> CollectionList::containerGroup() const
{
    return partAs<tk::Group>(CONTAINER_GROUP);
}

std::shared_ptr<tk::Group> CollectionList::editorGroup() const
{
    return partAs<tk::Group>(EDITOR_GROUP);
}

void CollectionList::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    tk::List::partAdded(partName, instance);
    // The group getters read the skin part directly and keep no copy, so its arrival has to be
    // announced here. The part name serves as the property name as well.
    if (partName == CONTAINER_GROUP || partName == EDITOR_GROUP)
        dispatchPropertyChange(partName, rt::Value::null(), rt::toValue(instance));
}

void CollectionList::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    tk::List::partRemoved(partName, instance);
    // The reverse of partAdded: the removed part is the old value and null the new one.
    if (partName == CONTAINER_GROUP || partName == EDITOR_GROUP)
        dispatchPropertyChange(partName, rt::toValue(instance), rt::Value::null());
}

rt::Value CollectionList::defaultSkinClass() const
{
    return skin::CollectionListSkin::staticClass().value();
}

void CollectionList::postConstruct()
{
    // A skin class set earlier stays, which matters because this runs at each change of resources.
    if (getStyle(SKIN_CLASS).isNullish())
        setStyle(SKIN_CLASS, defaultSkinClass());
}

void CollectionList::resourcesChanged()
{
    // Comes before the base call, so a skin class is already set when the base handles the change.
    postConstruct();
    tk::List::resourcesChanged();
}

QString CollectionList::getCurrentSkinState() const
{
    // A mode "edit" gives the skin state "edit"; an empty mode leaves the choice to the base list.
    const QString mode = forwardingController()->mode();
    return mode.isEmpty() ? tk::List::getCurrentSkinState() : mode;
}

void CollectionList::modeChangeHandler(const rt::EventPtr& /*event*/)
{
    // The event is not read: the mode is taken from the controller when getCurrentSkinState is
    // next asked.
    invalidateSkinState();
}

// --- Passes

void CollectionList::commitProperties()
{
    // The base commits first, so the visibility and skin state set below have the last word over
    // it in this pass.
    tk::List::commitProperties();
    // An empty profile sets no condition. This step only hides the list and takes it out of the
    // layout; a later match does not show it again here.
    if (const QString profiles = profile(); !profiles.isEmpty() && !kernel::util::SystemUtils::matchProfile(profiles)) {
        setVisible(false);
        setIncludeInLayout(false);
    }
    if (const auto s = skin()) {
        const QString state = getCurrentSkinState();
        // The state may come from the mode, which need not be one the skin has; in that case the
        // skin keeps its present state.
        if (s->hasState(state))
            s->setCurrentState(state);
    }
    // Comes last, so the controller commits after the list's own properties and skin state are
    // settled.
    forwardingController()->commitProperties();
}

} // namespace os::ui::mvc::view
