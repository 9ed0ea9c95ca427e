/*
 * Runs a list component from a controller that keeps little itself: the rows live in the
 * collection model, the renderer, page size and data action in adapters, and the selection in the
 * tk::List view. Its setters therefore mostly pass values on. Rows enter in
 * creationCompleteHandler, which takes the data the action holds or executes it;
 * dataProviderResultHandler puts the answer into the model. The model's change event then reaches
 * dataProviderChangeHandler, which writes the list to the view and dispatches the event again for
 * outside listeners.
 */
#include "os/ui/mvc/controller/CollectionController.h"

#include "os/kernel/action/IAction.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/ui/mvc/adapter/ActionAdapter.h"
#include "os/ui/mvc/adapter/PaginationAdapter.h"
#include "os/ui/mvc/adapter/RendererAdapter.h"
#include "os/ui/mvc/model/CollectionModel.h"
#include "rt/collections/ListCollectionView.h"
#include "rt/core/CachedCast.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/Function.h"
#include "rt/events/DataEvent.h"
#include "tk/lists/List.h"

#include <algorithm>

namespace os::ui::mvc::controller {

using util::Changes;

RT_DEFINE_CLASS(CollectionController, "os.ui.mvc.controller::CollectionController", b)
{
    b.base<ContentController>()
        .implements<ICollectionController>()
        .property("collectionModel", &CollectionController::collectionModel, &CollectionController::setCollectionModel)
        .property("dataProvider", &CollectionController::dataProvider, &CollectionController::setDataProvider)
        .property("dataProviderAction", &CollectionController::dataProviderAction,
                  &CollectionController::setDataProviderAction)
        .property("rendererField", &CollectionController::rendererField, &CollectionController::setRendererField)
        .property("rendererFactory", &CollectionController::rendererFactory, &CollectionController::setRendererFactory)
        .property("pageSize", &CollectionController::pageSize, &CollectionController::setPageSize)
        .property("filterFunction", &CollectionController::filterFunction, &CollectionController::setFilterFunction)
        .property("doubleClickEnabled", &CollectionController::doubleClickEnabled,
                  &CollectionController::setDoubleClickEnabled)
        .property("allowMultipleSelection", &CollectionController::allowMultipleSelection,
                  &CollectionController::setAllowMultipleSelection)
        .property("selectedItem", &CollectionController::selectedItem, &CollectionController::setSelectedItem)
        .property("selectedItems", &CollectionController::selectedItems, &CollectionController::setSelectedItems)
        .method("itemRendererFunction", &CollectionController::itemRendererFunction)
        .method("getItemRendererFactory", &CollectionController::getItemRendererFactory)
        .method("getItemMetamodel", &CollectionController::getItemMetamodel)
        .method("getItemMetadata", &CollectionController::getItemMetadata)
        .method("getItemContext", &CollectionController::getItemContext)
        .method("getItemProperties", &CollectionController::getItemProperties)
        .method("filter", &CollectionController::filter)
        .method("changeSelectedDataIndex", &CollectionController::changeSelectedDataIndex)
        .method("moveSelectedDataUp", &CollectionController::moveSelectedDataUp)
        .method("moveSelectedDataDown", &CollectionController::moveSelectedDataDown)
        .method("moveSelectedDataToTop", &CollectionController::moveSelectedDataToTop)
        .method("moveSelectedDataToBottom", &CollectionController::moveSelectedDataToBottom)
        .method("createCheckBoxItemRenderer", &CollectionController::createCheckBoxItemRenderer)
        .method("createIndexItemRenderer", &CollectionController::createIndexItemRenderer)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // A missing argument becomes null, which the constructor treats as not given.
            return rt::make<CollectionController>(args.size() > 0 ? args[0] : rt::Value::null(),
                                                  args.size() > 1 ? args[1] : rt::Value::null());
        });
}

namespace {

const QString DATA_PROVIDER = QStringLiteral("dataProvider");

tk::List* listOf(const rt::Value& view)
{
    // Null when the view is no tk::List; the selection and moving methods take that as nothing to
    // do. The pointer is borrowed from the view, so it should not be kept beyond the call.
    return dynamic_cast<tk::List*>(view.objectPtr());
}

// What an aware item holds, or null.
template <class Aware, class Read>
rt::Value heldBy(const rt::Value& item, Read read)
{
    // The getter comes in as a pointer to member, so one body serves the four item questions
    // below. An item without the interface gives null.
    const auto aware = item.as<Aware>();
    return aware ? ((*aware).*read)() : rt::Value::null();
}

} // namespace

// The handlers this kind overrides must see the model arrive, so the view and
// model are set here rather than by the base.
CollectionController::CollectionController(const rt::Value& view, const rt::Value& model)
{
    if (!view.isNullish())
        setView(view);
    if (!model.isNullish())
        setModel(model);
}

CollectionController::~CollectionController() = default;

rt::Value CollectionController::createModel()
{
    // The model has to be an ICollectionModel, because collectionModel() casts to that and the
    // data provider is reached only through it.
    return rt::toValue(rt::make<model::CollectionModel>());
}

// --- Properties

std::shared_ptr<model::ICollectionModel> CollectionController::collectionModel() const
{
    // Null when the model is of another kind; dataProvider() then reads null and its setter does
    // nothing.
    return rt::cachedAs<model::ICollectionModel>(model());
}

void CollectionController::setCollectionModel(const std::shared_ptr<model::ICollectionModel>& model)
{
    setModel(rt::toValue(model));
}

rt::IListPtr CollectionController::dataProvider() const
{
    const auto model = collectionModel();
    return model ? model->dataProvider() : nullptr;
}

void CollectionController::setDataProvider(const rt::IListPtr& dataProvider)
{
    // The view is not touched here. The list reaches it when the model reports the change and
    // dataProviderChangeHandler runs.
    if (const auto model = collectionModel())
        model->setDataProvider(dataProvider);
}

std::shared_ptr<kernel::action::IAction> CollectionController::dataProviderAction() const
{
    return actionAdapter()->dataProviderAction();
}

void CollectionController::setDataProviderAction(const std::shared_ptr<kernel::action::IAction>& action)
{
    // The value is stored in the action adapter, so changeProperty gets a reader and a writer in
    // place of a field. The renderer field and page size setters work the same way.
    changeProperty(
        QStringLiteral("dataProviderAction"), action, [this] { return dataProviderAction(); },
        [this](const std::shared_ptr<kernel::action::IAction>& v) { actionAdapter()->setDataProviderAction(v); });
}

QString CollectionController::rendererField() const
{
    return rendererAdapter()->rendererField();
}

void CollectionController::setRendererField(const QString& field)
{
    changeProperty(
        QStringLiteral("rendererField"), field, [this] { return rendererField(); },
        [this](const QString& v) { rendererAdapter()->setRendererField(v); });
}

kernel::lang::IFactoryPtr CollectionController::rendererFactory() const
{
    return rendererAdapter()->rendererFactory();
}

void CollectionController::setRendererFactory(const rt::Value& factory)
{
    // The adapter wraps what is no factory, so the change is read back from it.
    const auto adapter = rendererAdapter();
    const rt::Value old = rt::toValue(adapter->rendererFactory());
    adapter->setRendererFactory(factory);
    const rt::Value next = rt::toValue(adapter->rendererFactory());
    if (!Changes::same(old, next))
        announceProperty(QStringLiteral("rendererFactory"), old, next);
}

int CollectionController::pageSize() const
{
    return paginationAdapter()->pageSize();
}

void CollectionController::setPageSize(int pageSize)
{
    changeProperty(
        QStringLiteral("pageSize"), pageSize, [this] { return this->pageSize(); },
        [this](int v) { paginationAdapter()->setPageSize(v); });
}

void CollectionController::setFilterFunction(const rt::Value& function)
{
    // Storing the function filters nothing yet; filter() has to be called to apply it.
    Changes::propertyChange(*this, m_filterFunction, function, QStringLiteral("filterFunction"));
}

void CollectionController::setDoubleClickEnabled(bool enabled)
{
    Changes::propertyChange(*this, m_doubleClickEnabled, enabled, QStringLiteral("doubleClickEnabled"));
}

void CollectionController::setAllowMultipleSelection(bool allow)
{
    Changes::propertyChange(*this, m_allowMultipleSelection, allow, QStringLiteral("allowMultipleSelection"));
}

rt::Value CollectionController::selectedItem() const
{
    const tk::List* list = listOf(view());
    return list ? list->selectedItem() : rt::Value::null();
}

void CollectionController::setSelectedItem(const rt::Value& item)
{
    changeProperty(
        QStringLiteral("selectedItem"), item, [this] { return selectedItem(); },
        [this](const rt::Value& v) {
            // With a view that is no List the item is dropped, and selectedItem() goes on
            // answering null.
            if (tk::List* list = listOf(view()))
                list->setSelectedItem(v);
        });
}

rt::ArrayPtr CollectionController::selectedItems() const
{
    const tk::List* list = listOf(view());
    // A fresh array on each call, which lets setSelectedItems hold the old selection while the
    // list takes the new one. Without a List the answer is null, not an empty array.
    return list ? rt::Array::create(list->selectedItems()) : nullptr;
}

void CollectionController::setSelectedItems(const rt::ArrayPtr& items)
{
    tk::List* list = listOf(view());
    if (!list)
        return;
    // The selection is read from the list before and after the write, so the comparison shows what
    // the list really took and not what was asked for. Neither read can be null, because the List
    // was checked above.
    const rt::ArrayPtr old = selectedItems();
    // Null clears the selection, just like an empty array.
    list->setSelectedItems(items ? items->items() : rt::ValueList{});
    const rt::ArrayPtr next = selectedItems();
    const auto strictlyEqual = [](const rt::Value& a, const rt::Value& b) { return a.strictEquals(b); };
    // With both end iterators std::equal compares lengths too, so going from [a] to [a, b] is
    // announced. Order counts as well: [a, b] differs from [b, a].
    if (!std::equal(old->items().begin(), old->items().end(), next->items().begin(), next->items().end(),
                    strictlyEqual))
        announceProperty(QStringLiteral("selectedItems"), rt::toValue(old), rt::toValue(next));
}

// --- The rows' questions

rt::Value CollectionController::itemRendererFunction(const rt::Value& item)
{
    return rendererAdapter()->itemRendererFunction(item);
}

rt::Value CollectionController::getItemRendererFactory(const rt::Value& item, const rt::Value& /*renderer*/)
{
    const QString property = QStringLiteral("renderer");
    // An item can name its own renderer in a `renderer` property. Plain values such as a text or a
    // number are not asked and give null, as does an object without the property.
    return item.isObject() && item.has(property) ? item.get(property) : rt::Value::null();
}

rt::Value CollectionController::getItemMetamodel(const rt::Value& item, const rt::Value& /*renderer*/)
{
    return heldBy<view::IMetamodelAware>(item, &view::IMetamodelAware::metamodel);
}

rt::Value CollectionController::getItemMetadata(const rt::Value& item, const rt::Value& /*renderer*/)
{
    return heldBy<kernel::data::IMetadataAware>(item, &kernel::data::IMetadataAware::metadata);
}

rt::Value CollectionController::getItemContext(const rt::Value& item, const rt::Value& /*renderer*/)
{
    return heldBy<kernel::lang::IContextAware>(item, &kernel::lang::IContextAware::context);
}

rt::Value CollectionController::getItemProperties(const rt::Value& item, const rt::Value& /*renderer*/)
{
    return heldBy<kernel::lang::IPropertiesAware>(item, &kernel::lang::IPropertiesAware::properties);
}

// --- Filtering and moving

void CollectionController::filter()
{
    const auto function = m_filterFunction.as<rt::Function>();
    // Only a ListCollectionView takes a filter function; with another kind of list, or with no
    // function set, nothing happens.
    const auto view = std::dynamic_pointer_cast<rt::ListCollectionView>(dataProvider());
    if (!function || !view)
        return;
    view->setFilterFunction(function);
    // Comes after the function is set, so that the view is rebuilt with the new filter.
    view->refresh();
}

void CollectionController::changeSelectedDataIndex(int index)
{
    tk::List* list = listOf(view());
    if (!list)
        return;
    const int selected = list->selectedIndex();
    const rt::IListPtr items = list->dataProvider();
    // The moving methods rely on this check instead of testing the ends themselves. With 5 rows
    // the targets 0 to 4 are accepted; moving the first row up asks for -1 and moving the last one
    // down asks for 5, and both are ignored.
    if (selected < 0 || !items || items->length() == 0 || index < 0 || index > items->length() - 1)
        return;
    // The index is the item's final place, counted after the removal. In [a, b, c, d], moving 1 to
    // 3 first leaves [a, c, d], and inserting at 3 then gives [a, c, d, b]. The target length - 1
    // thus always means the end.
    const rt::Value item = items->removeItemAt(selected);
    items->addItemAt(item, index);
    // Selects the moved item at its new place, so that a repeated call moves the same item
    // further.
    list->setSelectedIndex(index);
}

void CollectionController::moveSelectedDataUp()
{
    // With nothing selected the index is negative, and so is the target; changeSelectedDataIndex
    // refuses it.
    if (const tk::List* list = listOf(view()))
        changeSelectedDataIndex(list->selectedIndex() - 1);
}

void CollectionController::moveSelectedDataDown()
{
    // With nothing selected, an index of -1 asks for 0, which is a valid target. It is the test on
    // `selected` in changeSelectedDataIndex that stops this case.
    if (const tk::List* list = listOf(view()))
        changeSelectedDataIndex(list->selectedIndex() + 1);
}

void CollectionController::moveSelectedDataToTop()
{
    changeSelectedDataIndex(0);
}

void CollectionController::moveSelectedDataToBottom()
{
    // An empty list gives -1 here, which the range check refuses.
    if (const tk::List* list = listOf(view()); list && list->dataProvider())
        changeSelectedDataIndex(list->dataProvider()->length() - 1);
}

// --- Hooks and makers

void CollectionController::dataProviderChange(const rt::EventPtr& /*event*/) {}

rt::Value CollectionController::createCheckBoxItemRenderer()
{
    // A kind that offers check box rows must override this. A call that ends up here fails at once
    // instead of handing the list an empty renderer.
    throw rt::IllegalOperationError(ABSTRACT_METHOD);
}

rt::Value CollectionController::createIndexItemRenderer()
{
    // The same rule holds for index rows: an override is required.
    throw rt::IllegalOperationError(ABSTRACT_METHOD);
}

// --- Handlers

void CollectionController::creationCompleteHandler(const rt::EventPtr& event)
{
    ContentController::creationCompleteHandler(event);
    const auto action = dataProviderAction();
    if (!action)
        return;
    // Data the action already holds is shown as it is, without executing the action.
    if (const rt::Value held = action->data(); !held.isNullish()) {
        setDataProvider(held.as<rt::IList>());
        return;
    }
    // The listener is added before execute(), so an answer given during that call is not missed.
    action->addResultListener(rt::Listener(this, &CollectionController::dataProviderResultHandler));
    action->execute();
}

void CollectionController::dataProviderResultHandler(const rt::EventPtr& event)
{
    // A page that the pagination adapter asked for is placed by the adapter
    // (appended, for a further page), not put in place of the list here.
    if (paginationAdapter()->claims(event))
        return;
    // An event that is no DataEvent, or whose data is no list, is ignored, and the present rows
    // stay.
    const auto* result = dynamic_cast<const rt::DataEvent*>(event.get());
    if (const auto list = result ? result->data().as<rt::IList>() : nullptr)
        setDataProvider(list);
}

void CollectionController::modelChangeHandler(const rt::EventPtr& event)
{
    ContentController::modelChangeHandler(event);
    const auto change = std::dynamic_pointer_cast<kernel::event::ChangeEvent>(event);
    if (!change)
        return;
    const rt::Listener listener(this, &CollectionController::dataProviderChangeHandler);
    // Without the removal a replaced model would go on triggering view updates and dispatched
    // events here. Either side may be missing, as with the first model, and is then skipped.
    if (const auto old = change->oldValue.as<rt::IEventDispatcher>())
        old->removeEventListener(DATA_PROVIDER_CHANGE, listener);
    if (const auto next = change->newValue.as<rt::IEventDispatcher>())
        next->addEventListener(DATA_PROVIDER_CHANGE, listener);
}

void CollectionController::dataProviderChangeHandler(const rt::EventPtr& event)
{
    const rt::Value view = this->view();
    // The property is found by name, so this serves components other than tk::List as long as they
    // have a `dataProvider`.
    if (rt::Object* component = view.objectPtr(); component && component->containsProperty(DATA_PROVIDER)) {
        const rt::Value provider = rt::toValue(dataProvider());
        // Written only when it is a different list, so a component that already shows this one is
        // not made to take it again.
        if (!component->readProperty(DATA_PROVIDER).strictEquals(provider))
            component->writeProperty(DATA_PROVIDER, provider);
    }
    // The hook runs when the view has the new list but before outside listeners hear of it.
    dataProviderChange(event);
    // Passed on from the controller, so listeners can stay on it and need not follow a change of
    // model.
    dispatchEvent(event);
}

} // namespace os::ui::mvc::controller
