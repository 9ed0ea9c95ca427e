/*
 * Checks how a controller stores its properties, makes defaults on first read and announces
 * changes. Most tests follow one pattern: listeners or the shared journal are attached first, then
 * a setter is called, often twice with the same value, and the recorded lines are compared as an
 * exact ordered list. A repeated value must add nothing, and an unexpected extra event fails the
 * comparison. Values that the controller passes on to a view, an editor, a template or child
 * controllers are then read back from those objects.
 */
#include "os/kernel/core/Editor.h"
#include "os/kernel/data/IDataAware.h"
#include "os/kernel/lang/IContextAware.h"
#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/adapter/BindingAdapter.h"
#include "os/ui/mvc/adapter/PaginationAdapter.h"
#include "os/ui/mvc/model/Metamodel.h"
#include "os/ui/navigation/INavigation.h"
#include "rt/core/Function.h"
#include "tk/containers/SkinnableContainer.h"

namespace {

using namespace uitest;
using os::ui::mvc::adapter::BindingAdapter;
using os::ui::mvc::adapter::PaginationAdapter;
using os::ui::mvc::model::Metamodel;

// An editor with data and context, counting the events it dispatches.
class TestEditor : public os::kernel::core::Editor,
                   public os::kernel::data::IDataAware,
                   public os::kernel::lang::IContextAware {
public:
    // The accessors just store and return, so an event heard from this editor was not raised by
    // these setters.
    rt::Value data() const override { return m_data; }
    void setData(const rt::Value& data) override { m_data = data; }
    rt::Value context() const override { return m_context; }
    void setContext(const rt::Value& context) override { m_context = context; }

private:
    rt::Value m_data = rt::Value::null();
    rt::Value m_context = rt::Value::null();
};

TEST_F(ControllerTest, APlainPropertyAnnouncesARealChangeWithTheOldValueReadThroughItsGetter)
{
    // The label is kept in the metamodel, so the first setLabel() has to create the model before
    // it can compare old and new. That is why modelChange comes ahead of propertyChange:label, and
    // why the second, equal call adds no line.
    auto controller = rt::make<Controller>();
    EventLog log(*controller, {"modelChange", "propertyChange"});
    controller->setLabel(QStringLiteral("首页"));
    controller->setLabel(QStringLiteral("首页"));
    EXPECT_EQ(log.lines, QStringList({"modelChange", "propertyChange:label"})) << "the getter made the model";
    EXPECT_EQ(controller->metamodel().as<Metamodel>()->label(), QStringLiteral("首页"));

    // The model exists by now, so a row that logged modelChange as well would fail. Each setter
    // runs twice with the same value and must leave exactly one line, for example
    // propertyChange:id for the first row.
    for (const auto& [set, name] : std::vector<std::pair<std::function<void()>, QString>>{
             {[&] { controller->setId(QStringLiteral("a")); }, "id"},
             {[&] { controller->setBuildable(true); }, "buildable"},
             {[&] { controller->setDestructionPolicy(QStringLiteral("never")); }, "destructionPolicy"},
             {[&] { controller->setType(QStringLiteral("t")); }, "type"},
             {[&] { controller->setDataClassification(QStringLiteral("record")); }, "dataClassification"},
         }) {
        log.lines.clear();
        set();
        set();
        EXPECT_EQ(log.lines, QStringList({"propertyChange:" + name}));
    }
}

TEST_F(ControllerTest, PlainValuesAnnounceOneEventOfTheirOwnPerChange)
{
    auto controller = rt::make<Controller>();
    auto value = rt::make<tk::UIComponent>();
    struct Case {
        QString type;
        std::function<void(const rt::Value&)> set;
    };
    const Case cases[] = {
        {Controller::HOST_CHANGE, [&](const rt::Value& v) { controller->setHost(v); }},
        {Controller::HOME_CHANGE, [&](const rt::Value& v) { controller->setHome(v); }},
        {Controller::SOURCE_CHANGE, [&](const rt::Value& v) { controller->setSource(v); }},
        {Controller::TARGET_CHANGE, [&](const rt::Value& v) { controller->setTarget(v); }},
        {Controller::ADAPTER_CHANGE, [&](const rt::Value& v) { controller->setAdapter(v); }},
    };
    // One log listens for all five types, so a setter that also raised a neighbour's event would
    // show up as a second line.
    EventLog log(*controller, {"hostChange", "homeChange", "sourceChange", "targetChange", "adapterChange"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        log.lines.clear();
        c.set(rt::toValue(value));
        c.set(rt::toValue(value));
        EXPECT_EQ(log.lines, QStringList({c.type}));
    }
    EXPECT_EQ(controller->host().objectPtr(), value.get());
    // The adapter is held strongly, so it has to be cleared first. Otherwise value.reset() would
    // leave the component alive, and host() and target() would still return it.
    controller->setAdapter(rt::Value::null()); // the one the controller owns
    value.reset();
    EXPECT_TRUE(controller->host().isNull()) << "held weakly";
    EXPECT_TRUE(controller->target().isNull());
}

TEST_F(ControllerTest, ModeIsHeardTwicePerChangeWithTheHookBetween)
{
    auto controller = rt::make<RecordingController>(&journal);
    journalEvents(*controller, {Controller::MODE_CHANGE});
    controller->setMode(Controller::BUILD);
    // One change gives three lines: listeners hear the event, the controller's own hook runs, then
    // listeners hear the same type again. A listener for this type must therefore tolerate being
    // called twice.
    EXPECT_EQ(journal, QStringList({"event:modeChange", "hook:modeChange", "event:modeChange"}));
    journal.clear();
    controller->setMode(Controller::BUILD);
    EXPECT_TRUE(journal.isEmpty());
}

TEST_F(ControllerTest, ATemplateWithAControllerGetsTheViewAsATemplateVariable)
{
    auto a = component(&journal);
    auto b = component(&journal);
    auto view = rt::make<tk::UIComponent>();
    view->setId(QStringLiteral("V"));
    auto controller = rt::make<Controller>(rt::toValue(view));

    controller->setTemplate(rt::toValue(a));
    controller->setTemplate(rt::toValue(b));
    // Both components write to the same journal: the first line is a receiving V, and the next two
    // are V leaving a before it is added to b.
    EXPECT_EQ(journal, QStringList({"add:V", "remove:V", "add:V"}));

    journal.clear();
    auto plain = rt::make<tk::UIComponent>();
    // Here b still has to lose V, although the new template has no controller that could take it.
    controller->setTemplate(rt::toValue(plain));
    EXPECT_EQ(journal, QStringList({"remove:V"})) << "a template without a controller is only stored";
    EXPECT_EQ(controller->getTemplate().objectPtr(), plain.get());
}

TEST_F(ControllerTest, TheCreationPolicyFallsBackToAViewThatMakesItsContentOnDemand)
{
    auto view = rt::make<tk::SkinnableContainer>();
    // The policy is set on the view alone, so the controller can answer "none" only by asking the
    // view.
    view->setCreationPolicy(QStringLiteral("none"));
    auto controller = rt::make<Controller>(rt::toValue(view));
    EXPECT_EQ(controller->creationPolicy(), QStringLiteral("none"));

    // Filled with property, old value and new value when the event arrives. It stays empty if none
    // does, which is why the size is asserted before indexing.
    rt::ValueList change;
    controller->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                                 rt::Listener::function([&change](const rt::EventPtr& e) {
                                     const auto p = std::static_pointer_cast<rt::PropertyChangeEvent>(e);
                                     change = {p->property, p->oldValue, p->newValue};
                                 }));
    controller->setCreationPolicy(QStringLiteral("all"));
    EXPECT_EQ(view->creationPolicy(), QStringLiteral("all"));
    ASSERT_EQ(change.size(), 3u);
    EXPECT_EQ(change[1].toString(), QStringLiteral("none")) << "the old value is the view's";
    EXPECT_EQ(change[2].toString(), QStringLiteral("all"));

    auto plain = rt::make<Controller>(rt::toValue(rt::make<tk::UIComponent>()));
    EXPECT_EQ(plain->creationPolicy(), QString()) << "a view that makes no content on demand has no say";
}

TEST_F(ControllerTest, TheEditorStartsWithTheViewAndTheControllersDataAndHearsItsDataChanges)
{
    auto view = rt::make<tk::UIComponent>();
    auto controller = rt::make<RecordingController>(&journal);
    // View, data and context are all set before the editor exists, so the editor can have them
    // only if the controller hands them over when it makes one.
    controller->setView(rt::toValue(view));
    controller->setData(QStringLiteral("record"));
    controller->setContext(QStringLiteral("context"));
    int made = 0;
    controller->setEditorFactory(rt::toValue(rt::Function::of([&made](const rt::ValueList&) {
        ++made;
        return rt::toValue(rt::make<TestEditor>());
    })));

    const auto editor = controller->editor().as<TestEditor>();
    ASSERT_TRUE(editor);
    // A second read must return the same editor. The factory counter is checked after both reads,
    // so 1 proves that the result is kept.
    EXPECT_EQ(controller->editor().objectPtr(), editor.get());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(editor->host().objectPtr(), view.get());
    EXPECT_EQ(editor->data().toString(), QStringLiteral("record"));
    EXPECT_EQ(editor->context().toString(), QStringLiteral("context"));
    EXPECT_EQ(journal.count(QStringLiteral("hook:editorChange")), 1);

    // The listener sits on the editor, not the controller, so it counts data changes that the
    // controller passes on.
    int heard = 0;
    editor->addEventListener(Controller::DATA_CHANGE,
                             rt::Listener::function([&heard](const rt::EventPtr&) { ++heard; }));
    controller->setData(QStringLiteral("next"));
    EXPECT_EQ(heard, 1);
    controller->setEditor(rt::toValue(rt::make<TestEditor>()));
    controller->setData(QStringLiteral("after"));
    EXPECT_EQ(heard, 1) << "a replaced editor no longer hears";

    // Without a factory there is no default editor, and asking again gives null again.
    auto none = rt::make<Controller>();
    none->setEditorFactory(rt::Value::null());
    EXPECT_TRUE(none->editor().isNull());
    EXPECT_TRUE(none->editor().isNull());
}

TEST_F(ControllerTest, AdaptersArriveSilentlyOnFirstReadAndReplacementsAreAnnounced)
{
    auto controller = rt::make<Controller>();
    EventLog log(*controller, {"propertyChange"});
    const auto adapter = controller->bindingAdapter();
    EXPECT_EQ(controller->bindingAdapter(), adapter);
    // The cast gives both sides the same interface pointer type, so the comparison is one of
    // identity.
    EXPECT_EQ(adapter->controller().get(), static_cast<IController*>(controller.get()));
    EXPECT_TRUE(log.lines.isEmpty());

    // Pageable is set before the pagination adapter exists. The adapter picks up false when it is
    // made, and its creation adds no line to the log.
    controller->setPageable(false);
    EXPECT_FALSE(controller->paginationAdapter()->pageable());
    EXPECT_EQ(log.lines, QStringList({"propertyChange:pageable"}));

    auto replacement = rt::make<BindingAdapter>();
    controller->setBindingAdapter(replacement);
    EXPECT_EQ(replacement->controller().get(), static_cast<IController*>(controller.get()));
    EXPECT_EQ(adapter->controller().get(), static_cast<IController*>(controller.get()))
        << "the replaced adapter is not told";
    // Null is announced like any other replacement, while the fresh adapter made by the next read
    // is silent. The count of 2 is therefore the replacement plus the null.
    controller->setBindingAdapter(nullptr);
    EXPECT_NE(controller->bindingAdapter(), replacement) << "a fresh one after none";
    EXPECT_EQ(log.lines.count(QStringLiteral("propertyChange:bindingAdapter")), 2);
}

TEST_F(ControllerTest, InitializedStoresDocumentAndIdAndParentsTheDeclaredChildren)
{
    auto document = rt::make<tk::UIComponent>();
    auto parent = rt::make<Controller>();
    auto first = rt::make<Controller>();
    auto second = rt::make<Controller>();
    parent->setChildren(rt::Array::of({rt::toValue(first), rt::toValue(second)}));
    parent->initialized(rt::toValue(document), QStringLiteral("listController"));
    EXPECT_EQ(parent->document().objectPtr(), document.get());
    EXPECT_EQ(parent->id(), QStringLiteral("listController"));
    EXPECT_EQ(first->parent().get(), static_cast<IController*>(parent.get()));
    EXPECT_EQ(second->parent().get(), static_cast<IController*>(parent.get()));

    // With no children declared, initialized() still stores the id and leaves children() unset
    // instead of creating an empty list.
    auto alone = rt::make<Controller>();
    alone->initialized(rt::toValue(document), QStringLiteral("alone"));
    EXPECT_EQ(alone->id(), QStringLiteral("alone"));
    EXPECT_FALSE(alone->children());
}

} // namespace
