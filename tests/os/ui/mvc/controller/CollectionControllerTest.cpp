/*
 * Checks how a collection controller obtains its list, hands it on and works on the selected item.
 * The list lives in the controller's model; a change goes to the view first, then to the
 * controller's hook and last to its listeners. One action double holds its answer back until the
 * test gives it, and a controller subclass writes its hook into the same journal as the events, so
 * that a single list of lines shows the order. Views made by the fixture bring a controller of
 * their own, while other tests build a controller by hand, with or without a view.
 */
#include "os/ui/mvc/controller/CollectionController.h"

#include "os/kernel/action/Action.h"
#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/adapter/ActionAdapter.h"
#include "os/ui/mvc/adapter/PaginationAdapter.h"
#include "os/ui/mvc/model/CollectionModel.h"
#include "os/ui/mvc/model/ItemMetamodel.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "os/ui/mvc/view/ItemRenderer.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/Error.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"

namespace {

using namespace uitest;
using os::kernel::action::Action;
using os::ui::mvc::adapter::ActionAdapter;
using os::ui::mvc::controller::CollectionController;
using os::ui::mvc::model::CollectionModel;
using os::ui::mvc::view::CollectionList;

// Gives a new list at each call, so two calls with equal items are still two different data
// providers to a controller that ignores the list it already has.
rt::IListPtr listOf(std::initializer_list<const char*> items)
{
    const auto array = rt::Array::create();
    for (const char* item : items)
        array->push(QString::fromLatin1(item));
    return rt::ArrayList::create(array);
}

// A null list gives the same empty result as a list without items; a test that has to tell them
// apart checks the data provider itself.
QStringList itemsOf(const rt::IListPtr& list)
{
    QStringList items;
    for (int i = 0; list && i < list->length(); ++i)
        items << list->getItemAt(i).toString();
    return items;
}

// An action that answers only when the test says so.
class LaterAction : public Action {
public:
    int runs = 0;
    // Returns without dispatching a result, so the controller goes on waiting until answer() is
    // called.
    rt::Value execute() override
    {
        ++runs;
        return toValue();
    }
    // Stores the data before dispatching, because listeners find it on the action. It may be
    // called repeatedly, which plays an action that delivers again without another run.
    void answer(const rt::Value& data)
    {
        setData(data);
        dispatchResult();
    }
};

// A collection controller that journals its hook.
class HookedController : public CollectionController {
public:
    using CollectionController::CollectionController;
    // Has to be set before the first change of the data provider, since the hook uses it
    // unchecked. It points at the journal of the test and does not own it.
    QStringList* journal = nullptr;
    void dataProviderChange(const rt::EventPtr&) override { journal->append(QStringLiteral("hook")); }
};

struct CollectionControllerTest : ControllerTest {
    std::shared_ptr<CollectionList> list()
    {
        auto made = rt::make<CollectionList>();
        made->setWidth(200);
        made->setHeight(200);
        return made;
    }
    // The list has its controller from the start, so the action can be assigned before the list is
    // on the stage and the fill begins.
    void withAction(const CollectionList& list, const std::shared_ptr<Action>& action)
    {
        action->setName(ActionAdapter::DATA_PROVIDER);
        list.collectionController()->setDataProviderAction(action);
    }
};

TEST_F(CollectionControllerTest, FillsItsDataProviderOnceItsListIsCreated)
{
    const rt::IListPtr items = listOf({"A", "B"});
    struct Case {
        const char* name;
        rt::Value held;
        QStringList expected;
    };
    for (const Case& c : {Case{"an action holding a list", rt::toValue(items), {"A", "B"}},
                          Case{"an action holding a non-list", rt::Value(QStringLiteral("A,B")), {}}}) {
        SCOPED_TRACE(c.name);
        const auto view = list();
        auto action = rt::make<LaterAction>();
        // The data is there before the fill looks at the action, so the controller takes it as it
        // is; the run count of 0 below depends on this.
        action->setData(c.held);
        withAction(*view, action);
        EXPECT_FALSE(view->collectionController()->dataProvider()) << "nothing before creation";
        stage->addChild(view);
        frame();
        EXPECT_EQ(itemsOf(view->collectionController()->dataProvider()), c.expected);
        EXPECT_EQ(itemsOf(view->dataProvider()), c.expected) << "pushed into the list";
        EXPECT_EQ(action->runs, 0) << "an action holding data is not run";
        stage->removeChild(view);
    }

    // An action that answers later, and again for a further page.
    const auto view = list();
    auto action = rt::make<LaterAction>();
    withAction(*view, action);
    stage->addChild(view);
    frame();
    // This action holds no data, so the fill has to run it, and the data provider stays null until
    // the answer.
    EXPECT_EQ(action->runs, 1);
    EXPECT_FALSE(view->collectionController()->dataProvider());
    action->answer(rt::toValue(items));
    EXPECT_EQ(itemsOf(view->dataProvider()), QStringList({"A", "B"}));
    action->answer(rt::Value(QStringLiteral("not a list")));
    EXPECT_EQ(itemsOf(view->dataProvider()), QStringList({"A", "B"})) << "a result without a list changes nothing";
    // A further answer replaces the whole list, although the action ran only once: the controller
    // keeps listening after the first result.
    action->answer(rt::toValue(listOf({"C", "D", "E"})));
    EXPECT_EQ(itemsOf(view->collectionController()->dataProvider()), QStringList({"C", "D", "E"}));
    EXPECT_EQ(action->runs, 1) << "filled once per controller";
}

TEST_F(CollectionControllerTest, ANewDataProviderGoesToTheViewThenTheHookThenTheControllersListeners)
{
    const auto view = list();
    auto controller = rt::make<HookedController>();
    controller->journal = &journal;
    // The two are linked by hand in both directions, because this controller takes the place of
    // the one the list made for itself.
    controller->setView(rt::toValue(view));
    view->setController(controller);
    controller->addEventListener(
        CollectionController::DATA_PROVIDER_CHANGE, rt::Listener::function([&](const rt::EventPtr& event) {
            const auto change = std::dynamic_pointer_cast<os::kernel::event::ChangeEvent>(event);
            // The view's items are read while the event is being handled, so finding A,B,C there
            // proves that the view was served earlier.
            journal << QStringLiteral("event, view has %1, source is the model: %2")
                           .arg(itemsOf(view->dataProvider()).join(u','))
                           .arg(change->source.strictEquals(controller->model()));
        }));
    const rt::IListPtr items = listOf({"A", "B", "C"});
    controller->setDataProvider(items);
    EXPECT_EQ(journal, QStringList({"hook", "event, view has A,B,C, source is the model: 1"}));
    EXPECT_EQ(view->dataProvider(), items);

    // The same list again: nothing is dispatched, the view is left alone.
    journal.clear();
    // The qualified call uses the base class's setter and empties the view behind the controller's
    // back. If the controller pushed the unchanged list again, the view would be filled once more
    // and the last check would fail.
    view->tk::List::setDataProvider(nullptr);
    controller->setDataProvider(items);
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_FALSE(view->dataProvider());

    // A view without a dataProvider property still hears of it through the hook and the event.
    journal.clear();
    auto bare = rt::make<TestComponent>();
    auto other = rt::make<HookedController>(rt::toValue(bare));
    other->journal = &journal;
    journalEvents(*other, {CollectionController::DATA_PROVIDER_CHANGE});
    other->setDataProvider(items);
    EXPECT_EQ(journal, QStringList({"hook", "event:dataProviderChange"}));
}

TEST_F(CollectionControllerTest, AReplacedModelTakesTheListenerAlong)
{
    auto controller = rt::make<CollectionController>();
    journalEvents(*controller, {CollectionController::DATA_PROVIDER_CHANGE});
    const auto first = controller->collectionModel();
    auto second = rt::make<CollectionModel>();
    controller->setCollectionModel(second);
    // The replaced model still works on its own, but its changes must no longer reach the
    // controller's listeners.
    first->setDataProvider(listOf({"A"}));
    EXPECT_TRUE(journal.isEmpty());
    second->setDataProvider(listOf({"B"}));
    EXPECT_EQ(journal, QStringList({"event:dataProviderChange"}));

    // A model given at construction is heard as well.
    journal.clear();
    auto given = rt::make<CollectionModel>();
    // The first argument is the view, left null here, and the second is the model.
    auto constructed = rt::make<CollectionController>(rt::Value::null(), rt::toValue(given));
    journalEvents(*constructed, {CollectionController::DATA_PROVIDER_CHANGE});
    given->setDataProvider(listOf({"C"}));
    EXPECT_EQ(journal, QStringList({"event:dataProviderChange"}));
}

TEST_F(CollectionControllerTest, TheRowsQuestionsAreAnsweredByTheItemsThemselves)
{
    auto controller = rt::make<CollectionController>();
    // An item aware of all four (a row renderer is).
    const auto aware = rt::make<os::ui::mvc::view::ItemRenderer>();
    const rt::Value metamodel = rt::toValue(rt::make<os::ui::mvc::model::ItemMetamodel>());
    const rt::Value metadata(rt::PlainObject::create({{"m", 1}}));
    const rt::Value context(rt::PlainObject::create({{"c", 1}}));
    const rt::Value properties(rt::PlainObject::create({{"p", 1}}));
    // The four values are separate objects and are compared strictly, so a getter that returned
    // its neighbour's value would be noticed.
    aware->setMetamodel(metamodel);
    aware->setMetadata(metadata);
    aware->setContext(context);
    aware->setProperties(properties);
    const rt::Value renderer = rt::toValue(rt::make<rt::ClassFactory>());
    const rt::Value withRenderer(rt::PlainObject::create({{"renderer", renderer}}));
    const rt::Value asker = rt::toValue(rt::make<TestComponent>());

    EXPECT_TRUE(controller->getItemRendererFactory(withRenderer, asker).strictEquals(renderer));
    EXPECT_TRUE(controller->getItemMetamodel(rt::toValue(aware), asker).strictEquals(metamodel));
    EXPECT_TRUE(controller->getItemMetadata(rt::toValue(aware), asker).strictEquals(metadata));
    EXPECT_TRUE(controller->getItemContext(rt::toValue(aware), asker).strictEquals(context));
    EXPECT_TRUE(controller->getItemProperties(rt::toValue(aware), asker).strictEquals(properties));
    // Null, a bare string and an object without these properties all have to give null instead of
    // an error; the asker may be null as well.
    for (const rt::Value& plain : {rt::Value::null(), rt::Value(QStringLiteral("A")), withRenderer}) {
        EXPECT_TRUE(controller->getItemMetamodel(plain, asker).isNull());
        EXPECT_TRUE(controller->getItemMetadata(plain, rt::Value::null()).isNull());
        EXPECT_TRUE(controller->getItemContext(plain, asker).isNull());
        EXPECT_TRUE(controller->getItemProperties(plain, asker).isNull());
    }
    // The row renderer carries the other four values but no renderer, so this question too is
    // answered with null.
    EXPECT_TRUE(controller->getItemRendererFactory(rt::toValue(aware), asker).isNull());
    EXPECT_TRUE(controller->getItemRendererFactory(rt::Value::null(), asker).isNull());
}

TEST_F(CollectionControllerTest, FiltersOnlyWithAFunctionAndAFilterableList)
{
    auto controller = rt::make<CollectionController>();
    const auto keepB = rt::toValue(
        rt::Function::of([](const rt::ValueList& args) { return rt::Value(args.at(0).toString() == "B"); }));
    const auto view = rt::ArrayCollection::create(rt::Array::of({QStringLiteral("A"), QStringLiteral("B")}));
    controller->setDataProvider(view);
    controller->filter();
    EXPECT_EQ(itemsOf(view), QStringList({"A", "B"})) << "no function";
    controller->setFilterFunction(keepB);
    EXPECT_EQ(itemsOf(view), QStringList({"A", "B"})) << "no effect until filter()";
    // The filter works on the very list that was handed in: `view` itself goes from two visible
    // items to one.
    controller->filter();
    EXPECT_EQ(itemsOf(view), QStringList({"B"}));

    const rt::IListPtr plain = listOf({"A", "B"});
    controller->setDataProvider(plain);
    // The function is still set from before. On a list that can be filtered only B would remain;
    // here the call has to pass without effect.
    controller->filter();
    EXPECT_EQ(itemsOf(plain), QStringList({"A", "B"})) << "a list that cannot be filtered";
}

TEST_F(CollectionControllerTest, MovesTheSelectedItemWithinTheList)
{
    const auto view = list();
    stage->addChild(view);
    const auto controller = std::dynamic_pointer_cast<CollectionController>(view->collectionController());
    // Every start gets a new list, because the moves change the order of the items in the list the
    // view holds.
    const auto start = [&](int selected) {
        view->setDataProvider(listOf({"A", "B", "C"}));
        view->setSelectedIndex(selected);
    };
    // Joins the order of the items and the selected one: after C has moved up from index 2 to 1 it
    // reads "A,C,B C". The selection has to travel with the item, otherwise the next move would
    // take a neighbour.
    const auto state = [&] {
        return itemsOf(view->dataProvider()).join(u',') + u' ' + controller->selectedItem().toString();
    };
    start(2);
    controller->moveSelectedDataUp();
    EXPECT_EQ(state(), QStringLiteral("A,C,B C"));
    controller->moveSelectedDataUp();
    EXPECT_EQ(state(), QStringLiteral("C,A,B C"));
    controller->moveSelectedDataUp();
    EXPECT_EQ(state(), QStringLiteral("C,A,B C")) << "the first item goes no higher";
    // C goes from index 0 to 2, and A and B each move up by one: C,A,B becomes A,B,C.
    controller->moveSelectedDataToBottom();
    EXPECT_EQ(state(), QStringLiteral("A,B,C C"));
    controller->moveSelectedDataDown();
    EXPECT_EQ(state(), QStringLiteral("A,B,C C")) << "the last item goes no lower";
    controller->moveSelectedDataToTop();
    EXPECT_EQ(state(), QStringLiteral("C,A,B C"));
    controller->moveSelectedDataDown();
    EXPECT_EQ(state(), QStringLiteral("A,C,B C"));
    // With three items the valid indexes are 0 to 2, so 3 and -1 lie just outside on either side.
    controller->changeSelectedDataIndex(3);
    controller->changeSelectedDataIndex(-1);
    EXPECT_EQ(state(), QStringLiteral("A,C,B C")) << "an index outside the items";

    start(-1);
    controller->moveSelectedDataToTop();
    EXPECT_EQ(itemsOf(view->dataProvider()), QStringList({"A", "B", "C"})) << "no selection";
    view->setDataProvider(rt::ArrayList::create());
    // In an empty list even index 0 is outside, and there is no selected item to move.
    controller->changeSelectedDataIndex(0);
    EXPECT_EQ(view->selectedIndex(), -1);
}

TEST_F(CollectionControllerTest, ValuesKeptOnAdaptersAndTheViewAnnounceTheirChanges)
{
    const auto view = list();
    stage->addChild(view);
    const auto controller = std::dynamic_pointer_cast<CollectionController>(view->collectionController());
    EXPECT_EQ(controller->pageSize(), 20);
    EventLog log(*controller, {"propertyChange"});
    controller->setPageSize(50);
    // Assigning an equal value must stay silent; the log below has a single line for the page size
    // and a single one for the selected item.
    controller->setPageSize(50);
    controller->setRendererField(QStringLiteral("kind"));
    controller->setDoubleClickEnabled(true);
    controller->setAllowMultipleSelection(true);
    const auto action = rt::make<Action>();
    controller->setDataProviderAction(action);
    // The items come before the selection, which ends up as an index in the view: B gives 1.
    view->setDataProvider(listOf({"A", "B"}));
    controller->setSelectedItem(QStringLiteral("B"));
    controller->setSelectedItem(QStringLiteral("B"));
    EXPECT_EQ(log.lines, QStringList({"propertyChange:pageSize", "propertyChange:rendererField",
                                      "propertyChange:doubleClickEnabled", "propertyChange:allowMultipleSelection",
                                      "propertyChange:dataProviderAction", "propertyChange:selectedItem"}));
    EXPECT_EQ(controller->paginationAdapter()->pageSize(), 50);
    EXPECT_EQ(controller->actionAdapter()->dataProviderAction(), action);
    EXPECT_EQ(view->selectedIndex(), 1);
    EXPECT_FALSE(view->allowMultipleSelection()) << "the flags stay on the controller";
}

TEST_F(CollectionControllerTest, TheRendererMakersAreLeftToSubclasses)
{
    auto controller = rt::make<CollectionController>();
    // Both makers have the same signature, so one loop can call them through member pointers. The
    // expected message is Chinese for "an abstract method must be implemented by the subclass".
    for (const auto& make :
         {&CollectionController::createCheckBoxItemRenderer, &CollectionController::createIndexItemRenderer}) {
        try {
            ((*controller).*make)();
            ADD_FAILURE() << "no error raised";
        } catch (const rt::IllegalOperationError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("抽象方法必须被子类实现"));
        }
    }
}

} // namespace
