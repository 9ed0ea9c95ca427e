/*
 * Checks the adapters that hang off a controller: the controller link, named actions, bindings,
 * and the simple state holders for paging, scrolling, graphics, rendering, dragging and rotation.
 * Tests get an adapter from its controller, change it through one side and read the result from
 * the other, which shows where the state is really kept. An EventLog records the announced events
 * as text, so a test can compare both their number and their order. When the log is attached
 * matters, because changes made before that point are not in it. The binding tests share a fixture
 * that first puts a view with a bindable controller on the stage.
 */
#include "os/kernel/action/Action.h"
#include "os/kernel/lang/Binding.h"
#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/adapter/ActionAdapter.h"
#include "os/ui/mvc/adapter/BindingAdapter.h"
#include "os/ui/mvc/adapter/DragDropAdapter.h"
#include "os/ui/mvc/adapter/GraphicAdapter.h"
#include "os/ui/mvc/adapter/PaginationAdapter.h"
#include "os/ui/mvc/adapter/RendererAdapter.h"
#include "os/ui/mvc/adapter/RotationAdapter.h"
#include "os/ui/mvc/adapter/scroller/ScrollerAdapter.h"
#include "os/ui/mvc/model/IMetamodel.h"
#include "os/ui/mvc/model/Model.h"

namespace {

using namespace uitest;
using namespace os::ui::mvc::adapter;
using os::kernel::action::Action;
using os::kernel::action::IAction;
using os::kernel::lang::Binding;
using os::ui::mvc::model::Model;

std::shared_ptr<Action> action(const QString& name)
{
    auto a = rt::make<Action>();
    a->setName(name);
    return a;
}

// Three calls give two events: none to first announces, first to first is silent, first to second
// announces. The log is compared before the link is cleared further down, so that last change is
// not counted.
TEST_F(ControllerTest, AnAdaptersControllerChangeIsAnnouncedOncePerChange)
{
    auto first = rt::make<Controller>();
    auto second = rt::make<Controller>();
    auto adapter = rt::make<ControllerAdapter>();
    EventLog log(*adapter, {"controllerChange"});
    adapter->setController(first);
    adapter->setController(first);
    adapter->setController(second);
    EXPECT_EQ(log.lines, QStringList({"controllerChange", "controllerChange"}));

    first.reset();
    adapter->setController(nullptr);
    second.reset();
    EXPECT_FALSE(adapter->controller()) << "held weakly";
}

TEST_F(ControllerTest, NamedActionsLiveInTheMetamodelAndAreFoundByName)
{
    auto controller = rt::make<Controller>();
    const auto adapter = controller->actionAdapter();
    // Two actions share one name on purpose: lookup must return the earlier one in the list, and
    // the setter's treatment of duplicates is checked next.
    const auto first = action(ActionAdapter::DATA_PROVIDER);
    const auto second = action(ActionAdapter::DATA_PROVIDER);
    controller->actions()->push(rt::toValue(first));
    controller->actions()->push(rt::toValue(second));
    EXPECT_EQ(adapter->dataProviderAction(), first);

    EventLog log(*adapter, {"propertyChange"});
    const auto replacement = action(ActionAdapter::DATA_PROVIDER);
    // Replacement happens in place: the list keeps its length of 2, the new action takes index 0
    // and the later duplicate at index 1 stays.
    adapter->setDataProviderAction(replacement);
    EXPECT_EQ(controller->actions()->length(), 2);
    EXPECT_EQ(controller->actions()->at(0).objectPtr(), replacement.get()) << "the first is replaced";
    EXPECT_EQ(controller->actions()->at(1).objectPtr(), second.get());

    // Passing null empties the list of both remaining actions, yet it is announced as a single
    // property change, so the log ends with two lines for two setter calls.
    adapter->setDataProviderAction(nullptr);
    EXPECT_EQ(controller->actions()->length(), 0) << "none removes every action of the name";
    EXPECT_EQ(log.lines, QStringList({"propertyChange:dataProviderAction", "propertyChange:dataProviderAction"}));

    const auto save = action(QStringLiteral("save"));
    // The setter renames the action from "save" to "commit", which is what lets the getter find it
    // by name afterwards. The list was emptied above, so it lands at index 0.
    adapter->setCommitAction(save);
    EXPECT_EQ(save->name(), QStringLiteral("commit"));
    EXPECT_EQ(adapter->commitAction(), save);
    // Reads the list through the metamodel instead of the controller, to show that both lead to
    // the same actions.
    EXPECT_EQ(controller->metamodel().as<os::ui::mvc::model::IMetamodel>()->actions()->at(0).objectPtr(), save.get());
}

TEST_F(ControllerTest, ActivatedActionsHandleTheEventsTheyName)
{
    auto controller = rt::make<Controller>();
    const auto adapter = controller->actionAdapter();
    const auto refresh = action(QStringLiteral("refresh"));
    refresh->setEvent(QStringLiteral("refresh"));
    int handled = 0;
    // The counter is captured by reference, so it has to outlive the handler; both live within
    // this test.
    refresh->setHandler(rt::toValue(rt::Function::of([&handled](const rt::ValueList&) {
        ++handled;
        return rt::Value();
    })));
    controller->actions()->push(rt::toValue(refresh));

    // The same event is sent twice, once while the actions are active and once after they are
    // passivated. Only the first reaches the handler, hence a count of 1.
    adapter->activateActions();
    adapter->dispatchEvent(rt::makeEvent<rt::Event>(QStringLiteral("refresh")));
    adapter->passivateActions();
    adapter->dispatchEvent(rt::makeEvent<rt::Event>(QStringLiteral("refresh")));
    EXPECT_EQ(handled, 1);
}

// A bindable controller whose component has completed creation on the stage.
struct BindingTest : ControllerTest {
    TestComponentPtr view;
    // A plain pointer taken from the view, which the fixture holds in the member above for as long
    // as the test runs.
    Controller* controller = nullptr;
    std::shared_ptr<Model> model;

    void SetUp() override
    {
        ControllerTest::SetUp();
        view = component(&journal);
        controller = view->recording();
        // Set before the view joins the stage, because the default binding is made during creation
        // and the tests expect it to be there.
        controller->setBindable(true);
        model = controller->model().as<Model>();
        stage->addChild(view);
        // Runs a frame so that creation is complete before a test body starts.
        frame();
    }
};

// With an empty mode and no watchers, setting data on one side moves nothing by itself. Values
// cross only when the adapter is told to validate or update.
TEST_F(BindingTest, TheDefaultBindingIsNeverWatchedAndCopiesOnlyAStaleSide)
{
    const auto adapter = controller->bindingAdapter();
    const auto binding = adapter->binding();
    ASSERT_TRUE(binding) << "made at creation";
    EXPECT_TRUE(binding->mode.isEmpty());
    EXPECT_FALSE(binding->outputChangeWatcher);
    EXPECT_FALSE(binding->inputChangeWatcher);

    model->setData(QStringLiteral("model"));
    // Validating copies only after an invalidation. Setting the model's data does not count as
    // one, so the view is still null here.
    adapter->validateOutput();
    EXPECT_TRUE(view->data().isNull()) << "not stale yet";
    adapter->invalidateOutput();
    adapter->validateOutput();
    EXPECT_EQ(view->data().toString(), QStringLiteral("model"));

    model->setData(QStringLiteral("again"));
    // The earlier validation used up the stale mark, so the view keeps "model" although the model
    // now holds "again". The update call that follows copies without needing a mark.
    adapter->validateOutput();
    EXPECT_EQ(view->data().toString(), QStringLiteral("model")) << "validated once per invalidation";
    adapter->updateOutput();
    EXPECT_EQ(view->data().toString(), QStringLiteral("again"));

    view->setData(QStringLiteral("view"));
    // The opposite direction, from view to model, also without a prior invalidation.
    adapter->updateInput();
    EXPECT_EQ(model->data().toString(), QStringLiteral("view"));
}

TEST_F(BindingTest, AnInoutBindingWatchesBothWaysWhileTheViewIsOnTheStage)
{
    auto a = rt::make<Model>();
    auto b = rt::make<Model>();
    const auto adapter = controller->bindingAdapter();
    adapter->bindings()->push(rt::toValue(rt::make<Binding>(
        rt::toValue(a), QStringLiteral("data"), false, rt::toValue(b), QStringLiteral("data"), false, Binding::INOUT)));
    // The binding was added while the view was already on the stage. Taking the view off and
    // putting it back makes the adapter bind the new entry.
    stage->removeChild(view);
    stage->addChild(view);
    a->setData(1);
    EXPECT_EQ(b->data().toInt(), 1);
    // The value 2 travels from b back to a, after 1 went from a to b, so both directions of the
    // one binding are proved.
    b->setData(2);
    EXPECT_EQ(a->data().toInt(), 2);

    stage->removeChild(view);
    // Setting 3 on a must not arrive: b keeps the 2 from the last change made while the view was
    // on the stage.
    a->setData(3);
    EXPECT_EQ(b->data().toInt(), 2) << "unbound off the stage";
}

TEST_F(ControllerTest, TheShellAdaptersKeepTheirValuesAndAnnounceChanges)
{
    auto controller = rt::make<Controller>();
    EXPECT_TRUE(controller->paginationAdapter()->pageable());
    EXPECT_EQ(controller->paginationAdapter()->pageSize(), 20);
    EXPECT_TRUE(controller->scrollerAdapter()->scrollable());
    EXPECT_FALSE(controller->graphicAdapter()->graphical());
    const auto renderer = controller->rendererAdapter();
    EXPECT_EQ(renderer->itemIndex(), -1);
    EXPECT_FALSE(renderer->dragging() || renderer->selected() || renderer->showsCaret());
    const auto dragDrop = controller->dragDropAdapter();
    EXPECT_FALSE(dragDrop->draggable() || dragDrop->droppable());
    EXPECT_TRUE(dragDrop->dragData().isNull());
    const auto rotation = controller->rotationAdapter();
    EXPECT_FALSE(rotation->rotatable());
    EXPECT_EQ(rotation->direction(), QStringLiteral("leftToRight"));
    // Each of the six adapters must point back to the controller that handed it out. The cast
    // makes both sides of the comparison pointers to the same interface type.
    for (const auto& adapter :
         std::vector<std::shared_ptr<ControllerAdapter>>{controller->paginationAdapter(), controller->scrollerAdapter(),
                                                         controller->graphicAdapter(), renderer, dragDrop, rotation})
        EXPECT_EQ(adapter->controller().get(), static_cast<IController*>(controller.get()));

    EventLog log(*rotation, {"propertyChange"});
    rotation->setDirection(RotationAdapter::RIGHT_TO_LEFT);
    // Repeats the value just set, so only the first call, which leaves the default "leftToRight",
    // is logged.
    rotation->setDirection(RotationAdapter::RIGHT_TO_LEFT);
    // Set before the renderer's log is attached, so the log holds just the later selection change.
    renderer->setItemIndex(3);
    EventLog rendererLog(*renderer, {"propertyChange"});
    renderer->setSelected(true);
    EXPECT_EQ(log.lines, QStringList({"propertyChange:direction"}));
    EXPECT_EQ(rendererLog.lines, QStringList({"propertyChange:selected"}));
    EXPECT_EQ(renderer->itemIndex(), 3);

    // Set on the controller and read back through the adapters, each time to the opposite of the
    // default checked at the top.
    controller->setScrollable(false);
    controller->setGraphical(true);
    EXPECT_FALSE(controller->scrollerAdapter()->scrollable());
    EXPECT_TRUE(controller->graphicAdapter()->graphical());
}

} // namespace
