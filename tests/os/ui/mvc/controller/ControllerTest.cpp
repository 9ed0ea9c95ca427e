/*
 * Exercises a controller against its view, model and metamodel: which listeners it attaches and
 * when, how it relays their changes, and how invalidations turn into updates. Changes made on the
 * model or metamodel reach the controller's listeners as events whose source is still the object
 * that raised them. View life cycle events run the controller's hooks, and the component's commit
 * passes drive validation. Tests that need a pass put the component on the stage, call frame() to
 * finish the first commit, clear the journal and only then start measuring. Others call the
 * validation methods directly.
 */
#include "os/kernel/event/ChangeEvent.h"
#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/model/Metamodel.h"
#include "os/ui/mvc/model/Model.h"
#include "rt/collections/ArrayList.h"
#include "rt/events/EventDispatcher.h"
#include "tk/events/ComponentEvent.h"

namespace {

using namespace uitest;
using os::kernel::event::ChangeEvent;
using os::ui::mvc::model::Metamodel;
using os::ui::mvc::model::Model;

// The ChangeEvents of one type a source raises while this lives.
struct Changes {
    // The listener member is initialized before the constructor body runs, so it is ready to
    // register there.
    Changes(rt::IEventDispatcher& source, QString type) : source(source), type(std::move(type))
    {
        // The parameter of the same name has been moved from at this point, so the member must be
        // named explicitly.
        source.addEventListener(this->type, listener);
    }
    // The listener points back at this object, so it must be removed before the object goes away,
    // or the source would call into freed memory.
    ~Changes() { source.removeEventListener(type, listener); }
    // Held by reference: the source must outlive this object because the destructor still uses it.
    // Declaring the source first in a test gives that order.
    rt::IEventDispatcher& source;
    QString type;
    // An event of another class is stored as a null pointer. It still counts towards the size, but
    // its fields cannot be read.
    std::vector<std::shared_ptr<ChangeEvent>> events;
    // Capturing this ties the listener to one instance. A copy of the struct would carry a
    // listener that still fills the original's list.
    rt::Listener listener = rt::Listener::function(
        [this](const rt::EventPtr& event) { events.push_back(std::dynamic_pointer_cast<ChangeEvent>(event)); });
};

// An event source (view or model) that journals the listeners it is given.
class RecordingSource : public rt::EventDispatcher {
public:
    RecordingSource(QString tag, QStringList* journal) : m_tag(std::move(tag)), m_journal(journal) {}
    void addEventListener(const QString& type, const rt::Listener& listener, bool useCapture, int priority,
                          bool useWeakReference) override
    {
        // The line is written before the base class registers the listener, giving entries such as
        // view:initialize@ followed by the priority.
        m_journal->append(m_tag + u':' + type + u'@' + QString::number(priority));
        EventDispatcher::addEventListener(type, listener, useCapture, priority, useWeakReference);
    }

private:
    QString m_tag;
    // Not owned; the journal must outlive this source.
    QStringList* m_journal;
};

// Journals registrations on a model while keeping normal model behaviour. Priorities are left out,
// so tests using it check the order and types of the listeners but not their priority.
class RecordingModel : public Model {
public:
    explicit RecordingModel(QStringList* journal) : m_journal(journal) {}
    void addEventListener(const QString& type, const rt::Listener& listener, bool useCapture, int priority,
                          bool useWeakReference) override
    {
        m_journal->append(QStringLiteral("model:") + type);
        Model::addEventListener(type, listener, useCapture, priority, useWeakReference);
    }

private:
    QStringList* m_journal;
};

TEST_F(ControllerTest, AFreshControllerMakesItsModelOnFirstReadAndRelaysItsChangesWithTheModelAsSource)
{
    auto controller = rt::make<Controller>();
    EXPECT_FALSE(controller->hasEventListener(Controller::MODEL_CHANGE)) << "no listener before any is needed";
    Changes arrivals(*controller, Controller::MODEL_CHANGE);

    // The first read creates the model and dispatches modelChange, with null as the old value and
    // the controller as source. The listener above has to be in place before this read to catch
    // it.
    const rt::Value model = controller->model();
    ASSERT_TRUE(model.is<Model>());
    EXPECT_TRUE(controller->model().strictEquals(model)) << "made once";
    ASSERT_EQ(arrivals.events.size(), 1u);
    EXPECT_TRUE(arrivals.events[0]->oldValue.isNull());
    EXPECT_TRUE(arrivals.events[0]->newValue.strictEquals(model));
    EXPECT_EQ(arrivals.events[0]->source.objectPtr(), controller.get());

    Changes data(*controller, Controller::DATA_CHANGE);
    // The change is made on the model, yet it is heard on the controller. The relayed event keeps
    // the model as source, while its target is the controller.
    model.as<Model>()->setData(QStringLiteral("news"));
    ASSERT_EQ(data.events.size(), 1u);
    EXPECT_EQ(data.events[0]->source.objectPtr(), model.objectPtr()) << "the copy keeps the first raiser";
    EXPECT_EQ(data.events[0]->targetObject(), controller.get());
    EXPECT_EQ(data.events[0]->newValue.toString(), QStringLiteral("news"));
}

TEST_F(ControllerTest, ConstructedWithViewAndModelTheViewsListenersComeFirst)
{
    // Both recorders must exist before the controller, because it registers its listeners while it
    // is being constructed.
    auto view = rt::make<RecordingSource>(QStringLiteral("view"), &journal);
    auto model = rt::make<RecordingModel>(&journal);
    auto controller = rt::make<Controller>(rt::toValue(view), rt::toValue(model));
    const QString top = QString::number(Controller::LIFE_CYCLE_PRIORITY);
    // The six view listeners share the life cycle priority and precede the five model listeners.
    // The comparison is exact, so adding, dropping or reordering a registration in the controller
    // means updating this list.
    EXPECT_EQ(journal,
              QStringList({"view:preinitialize@" + top, "view:initialize@" + top, "view:creationComplete@" + top,
                           "view:currentStateChange@" + top, "view:addedToStage@" + top, "view:removedFromStage@" + top,
                           "model:metamodelChange", "model:metadataChange", "model:dataChange", "model:contextChange",
                           "model:propertiesChange"}));
    EXPECT_TRUE(controller->view().strictEquals(rt::toValue(view)));
}

TEST_F(ControllerTest, ReplacingTheViewMovesTheLifeCycleListenersOnce)
{
    auto controller = rt::make<RecordingController>(&journal);
    auto a = rt::make<tk::UIComponent>();
    auto b = rt::make<tk::UIComponent>();
    Changes changes(*controller, Controller::VIEW_CHANGE);
    controller->setView(rt::toValue(a));
    // Setting the same view again is no change: one viewChange is expected for the two calls.
    controller->setView(rt::toValue(a));
    EXPECT_EQ(changes.events.size(), 1u);

    controller->setView(rt::toValue(b));
    a->dispatchEvent(rt::makeEvent<rt::Event>(Controller::INITIALIZE));
    EXPECT_TRUE(journal.isEmpty()) << "the old view is no longer heard";
    b->dispatchEvent(rt::makeEvent<rt::Event>(Controller::INITIALIZE));
    // A single hook line also shows that setting a twice and then b left just one initialize
    // listener on b.
    EXPECT_EQ(journal, QStringList({"hook:initialize"}));
    EXPECT_FALSE(a->hasEventListener(Controller::INITIALIZE));
}

TEST_F(ControllerTest, TheLifeCycleReachesTheControllerBeforeTheComponentsOwnListeners)
{
    auto c = rt::make<TestComponent>();
    c->journal = &journal;
    // The component's own listeners, registered first and at a high priority.
    for (const QString& type : {Controller::PREINITIALIZE, Controller::INITIALIZE, Controller::CREATION_COMPLETE})
        c->addEventListener(
            type, rt::Listener::function([this, &c](const rt::EventPtr& e) {
                // The completed flag is read while the event is being delivered, so each line
                // shows whether the controller had already finished its own step. The component is
                // captured by reference, which keeps it from owning itself through its listener.
                journal << QStringLiteral("component:%1 completed=%2")
                               .arg(e->type(),
                                    QString::fromLatin1(c->controller()->creationCompleted() ? "true" : "false"));
            }),
            false, 1000);
    // Asking for the controller after the listeners are added makes the test meaningful: by
    // registration order alone the component would be heard first.
    c->controller();
    journalEvents(*c->recording(), {Controller::PREINITIALIZE, Controller::INITIALIZE, Controller::CREATION_COMPLETE});

    stage->addChild(c);
    frame();
    // For each event the order is hook, then the controller's event, then the component's
    // listener. Completion is false through initialize and already true inside the
    // creationComplete hook, so a component listener for that event can rely on it.
    EXPECT_EQ(journal,
              QStringList({"hook:preinitialize", "event:preinitialize", "component:preinitialize completed=false",
                           "hook:initialize", "event:initialize", "component:initialize completed=false",
                           // the first commit pass comes before "creationComplete"
                           "updateProperties", "validateView", "updateView", "hook:creationComplete completed=true",
                           "event:creationComplete", "component:creationComplete completed=true"}));
}

TEST_F(ControllerTest, ModelAndMetamodelChangesAreRelayedWithTheirRaiserAsSource)
{
    auto controller = rt::make<Controller>();
    const auto model = controller->model().as<Model>();
    const auto metamodel = controller->metamodel().as<Metamodel>();
    struct Case {
        QString type;
        std::function<void()> change;
        // Used for an identity check alone; the model and metamodel are kept alive by the test's
        // own pointers.
        const rt::Object* raiser;
    };
    const Case cases[] = {
        {Controller::METADATA_CHANGE, [&] { model->setMetadata(rt::toValue(rt::make<Metamodel>())); }, model.get()},
        {Controller::DATA_CHANGE, [&] { model->setData(1); }, model.get()},
        {Controller::CONTEXT_CHANGE, [&] { model->setContext(QStringLiteral("c")); }, model.get()},
        {Controller::PROPERTIES_CHANGE, [&] { model->setProperties(rt::toValue(rt::make<Metamodel>())); }, model.get()},
        {Controller::NAME_CHANGE, [&] { metamodel->setName(QStringLiteral("n")); }, metamodel.get()},
        {Controller::URI_CHANGE, [&] { metamodel->setUri(QStringLiteral("app:/a")); }, metamodel.get()},
        {Controller::PROFILE_CHANGE, [&] { metamodel->setProfile(QStringLiteral("phone")); }, metamodel.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        // Scoped to one round, so the listener is gone before the next case makes its change.
        Changes heard(*controller, c.type);
        c.change();
        ASSERT_EQ(heard.events.size(), 1u);
        EXPECT_EQ(heard.events[0]->source.objectPtr(), c.raiser);
    }
    // The metamodel's name, uri and profile events are relayed, but a label set directly on it
    // does not become a propertyChange of the controller.
    EventLog plain(*controller, {"propertyChange"});
    metamodel->setLabel(QStringLiteral("not relayed"));
    EXPECT_TRUE(plain.lines.isEmpty());

    Changes metamodels(*controller, Controller::METAMODEL_CHANGE);
    const auto next = rt::make<Metamodel>();
    model->setMetamodel(rt::toValue(next));
    ASSERT_EQ(metamodels.events.size(), 1u);
    Changes names(*controller, Controller::NAME_CHANGE);
    // Both metamodels are renamed, but just one event is expected. Its source is the new
    // metamodel, so the old one has been released.
    metamodel->setName(QStringLiteral("old one"));
    next->setName(QStringLiteral("new one"));
    ASSERT_EQ(names.events.size(), 1u) << "the listeners moved to the new metamodel";
    EXPECT_EQ(names.events[0]->source.objectPtr(), next.get());
}

TEST_F(ControllerTest, AReplacedModelTakesItsListenersButNotTheMetamodelOnes)
{
    auto controller = rt::make<Controller>();
    // Reading the metamodel through the controller is what attaches the name listeners to it,
    // before the model is replaced.
    const auto oldMetamodel = controller->metamodel().as<Metamodel>();
    auto model = rt::make<Model>();
    // Created early on purpose: the new model announces its metamodel before the controller
    // listens, so the controller gets no metamodelChange that would make it move its metamodel
    // listeners.
    const auto newMetamodel = model->metamodel().as<Metamodel>(); // made before the model arrives
    controller->setModel(rt::toValue(model));

    Changes names(*controller, Controller::NAME_CHANGE);
    newMetamodel->setName(QStringLiteral("unheard"));
    EXPECT_TRUE(names.events.empty());
    // Replacing the model moves the model listeners alone, so the old metamodel's name change is
    // still relayed.
    oldMetamodel->setName(QStringLiteral("still heard"));
    EXPECT_EQ(names.events.size(), 1u);

    Changes data(*controller, Controller::DATA_CHANGE);
    // Data written through the controller lands in the new model and comes back as one relayed
    // event, which shows that the model listeners did move.
    controller->setData(QStringLiteral("to the new model"));
    EXPECT_EQ(model->data().toString(), QStringLiteral("to the new model"));
    EXPECT_EQ(data.events.size(), 1u);
}

TEST_F(ControllerTest, TheNameFallsBackToTheViewAndAMetamodelNameNamesTheView)
{
    auto controller = rt::make<RecordingController>(&journal);
    EXPECT_EQ(controller->name(), QString()) << "no metamodel name, no view";
    EXPECT_EQ(controller->uid(), QString());

    auto view = rt::make<tk::UIComponent>();
    view->setName(QStringLiteral("view name"));
    view->setUid(QStringLiteral("view uid"));
    // With no name or uid in the metamodel, both getters now answer from the view.
    controller->setView(rt::toValue(view));
    EXPECT_EQ(controller->name(), QStringLiteral("view name"));
    EXPECT_EQ(controller->uid(), QStringLiteral("view uid"));

    Changes names(*controller, Controller::NAME_CHANGE);
    // The name goes into the metamodel, whose change event runs the hook and is copied to the
    // view. The uid set next wins over the view's uid without raising another nameChange, so both
    // counts stay at one.
    controller->setName(QStringLiteral("home"));
    controller->metamodel().as<Metamodel>()->setUid(QStringLiteral("u1"));
    EXPECT_EQ(view->name(), QStringLiteral("home"));
    EXPECT_EQ(names.events.size(), 1u);
    EXPECT_EQ(journal, QStringList({"hook:nameChange"}));
    EXPECT_EQ(controller->uid(), QStringLiteral("u1"));
}

// The view cycle, driven by the component's commit passes.
TEST_F(ControllerTest, InvalidationsCoalesceIntoOneValidationAtTheNextPass)
{
    auto c = component(&journal);
    auto* controller = c->recording();
    stage->addChild(c);
    // The first pass always updates, so it is run and cleared away here to keep it out of the
    // counts below.
    frame();
    journal.clear();

    // Five calls set the same flag, so the next frame runs updateView once instead of five times.
    for (int i = 0; i < 5; ++i)
        controller->invalidateView();
    EXPECT_TRUE(journal.isEmpty()) << "nothing runs inside the call";
    frame();
    EXPECT_EQ(journal.count(QStringLiteral("updateView")), 1);

    journal.clear();
    // The callback invalidates again while the update is running. The flag is cleared after that
    // update, so the request is dropped and two frames still give one updateView. Code that needs
    // another pass must ask for it outside updateView.
    controller->duringUpdateView = [controller] { controller->invalidateView(); };
    controller->invalidateView();
    frame();
    // Removed before the second frame, so a further update could not invalidate again and hide
    // what is being counted.
    controller->duringUpdateView = nullptr;
    frame();
    EXPECT_EQ(journal.count(QStringLiteral("updateView")), 1) << "the invalidation made inside updateView is lost";

    journal.clear();
    const int passes = c->commitPasses;
    // This sets the flag without requesting a pass, so the frame leaves the pass count alone. The
    // flag is not lost: the pass requested by invalidateView() runs updateProperties first and
    // then validates the view.
    controller->invalidateProperties();
    frame();
    EXPECT_EQ(c->commitPasses, passes) << "invalidateProperties alone asks for no pass";
    controller->invalidateView();
    frame();
    EXPECT_EQ(journal, QStringList({"updateProperties", "validateView", "updateView"}));
}

TEST_F(ControllerTest, TheFirstCommitUpdatesThePropertiesAndLaterOnesValidateTheViewDirectly)
{
    auto controller = rt::make<RecordingController>(&journal);
    // No component or stage is needed because the commit is called directly. The first call finds
    // the properties invalidated and runs all three steps; the second finds both flags clear and
    // logs just its own validateView.
    controller->commitProperties();
    controller->commitProperties();
    EXPECT_EQ(journal, QStringList({"updateProperties", "validateView", "updateView", "validateView"}))
        << "a validation with its flag clear calls no step";
    EXPECT_FALSE(controller->propertiesInvalidated());
}

TEST_F(ControllerTest, BuildArgumentsFollowTheChildrenFlag)
{
    auto controller = rt::make<RecordingController>(&journal);
    // Needed for the last step: metamodel changes invalidate the view only while the controller is
    // buildable.
    controller->setBuildable(true);
    const auto metamodel = controller->metamodel().as<Metamodel>();
    controller->validateView();
    controller->invalidateView();
    controller->validateView();
    // No invalidateView() call follows, so replacing the children must invalidate the view by
    // itself. The arguments read true for the first build, false for a plain invalidation and true
    // again once the children have changed.
    metamodel->setChildren(rt::make<rt::ArrayList>());
    controller->validateView();
    EXPECT_EQ(controller->buildViewArguments, QStringList({"true", "false", "true"}));

    // Three validations give two builds, as the last finds nothing invalidated. Unlike the view's
    // second build, the model's second one still receives true.
    controller->validateModel();
    controller->invalidateModel();
    controller->validateModel();
    controller->validateModel();
    EXPECT_EQ(controller->buildModelArguments, QStringList({"true", "true"}));
}

TEST_F(ControllerTest, MetamodelPropertyChangesInvalidateTheViewOnlyWhileBuildable)
{
    auto c = component(&journal);
    auto* controller = c->recording();
    stage->addChild(c);
    frame();
    journal.clear();

    // The label reaches the metamodel even though no update follows; being buildable decides about
    // the view, not about storing the value.
    c->setLabel(QStringLiteral("not buildable"));
    frame();
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(controller->metamodel().as<Metamodel>()->label(), QStringLiteral("not buildable"));

    controller->setBuildable(true);
    c->setLabel(QStringLiteral("buildable"));
    // Checked before frame(), because the pass that answers the request would clear the flag.
    EXPECT_TRUE(c->invalidatePropertiesFlag()) << "the view was asked for a pass";
    frame();
    // There is no updateProperties line: a metamodel change invalidates the view, not the
    // properties.
    EXPECT_EQ(journal, QStringList({"validateView", "updateView"}));
}

} // namespace
