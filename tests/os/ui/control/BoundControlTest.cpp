// The bound controls: their controller made on first use, the announced
// writes, the button that steps through its items, the text binding both
// ways and the form item's editor.

#include "os/kernel/lang/Property.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/ButtonController.h"
#include "os/ui/control/CheckBox.h"
#include "os/ui/control/CheckBoxController.h"
#include "os/ui/control/FormItem.h"
#include "os/ui/control/FormItemController.h"
#include "os/ui/control/Label.h"
#include "os/ui/control/NumericStepper.h"
#include "os/ui/control/TextArea.h"
#include "os/ui/control/TextController.h"
#include "os/ui/control/TextInput.h"
#include "os/ui/mvc/adapter/RendererAdapter.h"
#include "os/ui/mvc/model/ItemMetamodel.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "rt/dates/Date.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

using namespace os::ui::control;
namespace mvc = os::ui::mvc;

// The clock is declared before the stage and is therefore destroyed after it, so it is still there
// while the stage and its controls go.
struct BoundControlTest : uitest::UiTest {
    rt::TestClock clock;
    tk::Stage stage{QSizeF(360, 640), 1};

    // Layout comes first, then the callbacks waiting on the clock. What those callbacks invalidate
    // is not laid out before the next call.
    void settle()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock.runPending();
    }
    // Adds the control, lets it finish its creation and hands the same pointer back, so that a
    // test can make and place a control in one expression.
    template <class T>
    std::shared_ptr<T> onStage(std::shared_ptr<T> control)
    {
        stage.root()->addChild(control);
        settle();
        return control;
    }
    // Presses and releases at the control's centre and then settles, so the checks after it see
    // the committed label and index. The control must have been laid out, or its centre is not
    // known.
    void click(tk::UIComponent& control)
    {
        const QPointF centre = control.localToGlobal(QPointF(control.width() / 2, control.height() / 2));
        stage.root()->mouseDown(centre.x(), centre.y());
        stage.root()->mouseUp(centre.x(), centre.y());
        settle();
    }
    // A record with the two fields a button takes from its current item, the label and the icon.
    static rt::Value item(const char* label, const char* icon)
    {
        return rt::Value(
            rt::PlainObject::create({{"label", QString::fromUtf8(label)}, {"icon", QString::fromUtf8(icon)}}));
    }
    static rt::IListPtr items(std::initializer_list<rt::Value> values)
    {
        auto list = rt::ArrayList::create();
        for (const rt::Value& v : values)
            list->addItem(v);
        return list;
    }
};

TEST_F(BoundControlTest, AControlMakesItsControllerOnFirstUseAndFreesItWhenDropped)
{
    // Declared outside the block so that it can be asked after the control has gone.
    std::weak_ptr<mvc::controller::IController> made;
    {
        auto box = rt::make<CheckBox>();
        uitest::EventLog log(*box, {"controllerChange"});
        std::shared_ptr<os::kernel::event::ChangeEvent> change;
        // Keeps the event itself, since the log notes only its name and the old value has to be
        // checked too.
        box->addEventListener(QStringLiteral("controllerChange"), rt::Listener::function([&](const rt::EventPtr& e) {
                                  change = std::dynamic_pointer_cast<os::kernel::event::ChangeEvent>(e);
                              }));
        // This call only looks and makes nothing. The order matters: the getter in the next line
        // is what creates the controller.
        EXPECT_FALSE(box->heldController()) << "nothing is made for a control never used";
        EXPECT_FALSE(box->selected()) << "a getter makes it";
        ASSERT_TRUE(box->heldController());
        EXPECT_TRUE(std::dynamic_pointer_cast<CheckBoxController>(box->heldController()));
        EXPECT_EQ(log.lines, QStringList{"controllerChange"});
        ASSERT_TRUE(change);
        EXPECT_TRUE(change->oldValue.isNullish());
        EXPECT_EQ(box->controller()->view().objectPtr(), box.get()) << "the control is its controller's view";
        // A second read finds the controller already there, so no further event is sent.
        box->selected();
        EXPECT_EQ(log.lines.size(), 1);
        made = box->heldController();
    }
    EXPECT_TRUE(made.expired()) << "the controller sees its control weakly: no cycle";
}

TEST_F(BoundControlTest, AnnouncedWritesCompareStrictlyAndReachTheHolderWithoutListeners)
{
    auto button = rt::make<Button>();
    uitest::EventLog log(*button, {"propertyChange"});
    // A new button is not configurable, so this write changes nothing and must stay silent.
    button->setConfigurable(false);
    EXPECT_TRUE(log.lines.isEmpty()) << "the value already held";
    button->setBuildable(true);
    EXPECT_EQ(log.lines, QStringList{"propertyChange:buildable"});
    EXPECT_TRUE(button->controller()->buildable());

    // This button never gets a listener. The write must reach the controller all the same, so
    // storing a value may not depend on someone hearing about it.
    auto quiet = rt::make<Button>();
    quiet->setConfigurable(true);
    EXPECT_TRUE(quiet->controller()->configurable()) << "no listener, yet the controller has it";
    quiet->setItemIndex(3);
    EXPECT_EQ(quiet->controller()->rendererAdapter()->itemIndex(), 3);

    log.lines.clear();
    EXPECT_TRUE(button->host().isNullish());
    // The host starts undefined. A loose comparison could take undefined and false for the same
    // and drop the write; the strict one tells them apart, while the second false is a true
    // repeat.
    button->setHost(false);
    EXPECT_EQ(log.lines, QStringList{"propertyChange:host"}) << "unset, so false is a change";
    button->setHost(false);
    EXPECT_EQ(log.lines.size(), 1);

    // The model's values go through untouched: their changes are the controller's to tell.
    log.lines.clear();
    // A log on the controller next to the one on the button shows which of the two announces a
    // change of data.
    uitest::EventLog controllerLog(*button->controller(), {"dataChange"});
    const rt::Value record(rt::PlainObject::create({{"id", 1}}));
    button->setData(record);
    // The same record again is no change, so one event is expected for the two writes.
    button->setData(record);
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_EQ(controllerLog.lines, QStringList{"dataChange"});
}

TEST_F(BoundControlTest, TextFieldsAreEditableByEitherFlagAndAWriteSetsBoth)
{
    const auto input = rt::make<TextInput>();
    // Reading gives true if either the field's flag or the controller's is true. A new field has
    // true and false, which makes true.
    EXPECT_TRUE(input->editable()) << "the field's own flag, though the controller's is false";
    EXPECT_FALSE(input->controller()->editable());
    uitest::EventLog log(*input, {"propertyChange"});
    // Since either flag is enough to allow editing, a write of false has to clear both; otherwise
    // the one left over would keep the field editable.
    input->setEditable(false);
    EXPECT_FALSE(input->editable());
    // The qualified call asks the toolkit field for its own flag and goes past the getter that
    // combines the two.
    EXPECT_FALSE(input->tk::TextInput::editable());
    EXPECT_EQ(log.lines, QStringList{"propertyChange:editable"});
    input->setEditable(true);
    EXPECT_TRUE(input->editable());
    EXPECT_TRUE(input->controller()->editable());
    EXPECT_TRUE(input->tk::TextInput::editable());

    const auto area = rt::make<TextArea>();
    // A write by property name must end up in the same two places as the setter, and the read by
    // name below must agree.
    area->writeForwarded(QStringLiteral("editable"), rt::Value(false));
    EXPECT_FALSE(area->tk::TextArea::editable()) << "by name too";
    EXPECT_FALSE(area->readProperty(QStringLiteral("editable")).toBoolean());
}

TEST_F(BoundControlTest, AButtonStepsThroughItsItemsOneReleaseAtATime)
{
    struct Case {
        const char* name;
        // How many items of the shared list the button gets. 0 gives an empty list, which is not
        // the same as giving none.
        int items;                // -1: no list
        std::vector<int> indexes; // after each click
        int changes;
        const char* caption; // after each click
        std::vector<const char*> captions;
    };
    const std::vector<rt::Value> all{item("甲", "a.png"), item("乙", "b.png"), item("丙", "c.png")};
    // With three items the index runs from -1 to 0, 1, 2 and back to 0, four changes. An empty
    // list still moves from -1 to 0 once and then stays. A single item wraps onto itself, so only
    // the first click is a change. Without a list the index stays at -1.
    for (const Case& t : {Case{"three items", 3, {0, 1, 2, 0}, 4, "", {"甲", "乙", "丙", "甲"}},
                          Case{"an empty list", 0, {0, 0, 0}, 1, "", {"起", "起", "起"}},
                          Case{"one item", 1, {0, 0, 0}, 1, "", {"甲", "甲", "甲"}},
                          Case{"no list", -1, {-1, -1}, 0, "", {"起", "起"}}}) {
        SCOPED_TRACE(t.name);
        auto button = onStage(rt::make<Button>());
        // The button's own caption, which has to stay wherever there is no item to take one from.
        button->setLabel(QStringLiteral("起"));
        if (t.items >= 0) {
            auto list = rt::ArrayList::create();
            for (int i = 0; i < t.items; ++i)
                list->addItem(all[i]);
            button->setDataProvider(list);
        }
        EXPECT_EQ(button->selectedIndex(), -1);
        // Attached after the list is set, so that only the clicks are counted.
        uitest::EventLog log(*button, {"selectionChange"});
        for (std::size_t i = 0; i < t.indexes.size(); ++i) {
            click(*button);
            EXPECT_EQ(button->selectedIndex(), t.indexes[i]) << "click " << i;
            EXPECT_EQ(button->label(), QString::fromUtf8(t.captions[i])) << "click " << i;
            // Checked only where an item is shown. Without a list the expected index is -1, which
            // would read outside the vector.
            if (t.items > 0)
                EXPECT_EQ(button->getStyle("icon").toString(), all[t.indexes[i]].get("icon").toString());
        }
        EXPECT_EQ(log.lines.size(), t.changes);
        // The index is 0 by now, but the empty list has nothing at that place, so the current item
        // is null and reading it must not fail.
        if (t.items == 0)
            EXPECT_TRUE(button->selectedItem().isNull());
        // Taken off the stage, so that the next case's button is not covered by this one or
        // sharing its clicks.
        stage.root()->removeChild(button);
    }
}

TEST_F(BoundControlTest, AShorterListLeavesTheIndexBeyondItsEndUntilTheNextClick)
{
    auto button = onStage(rt::make<Button>());
    auto three = rt::ArrayList::create();
    for (const char* label : {"甲", "乙", "丙"})
        three->addItem(item(label, "x.png"));
    button->setDataProvider(three);
    uitest::EventLog log(*button, {"selectionChange", "dataProviderChange"});
    // A write by code counts as a change of selection too; it is the first line in the log.
    button->setSelectedIndex(2);
    settle();
    EXPECT_EQ(button->label(), QStringLiteral("丙"));
    auto one = rt::ArrayList::create();
    one->addItem(item("丁", "y.png"));
    // The list shrinks from three items to one while the index stays 2, which is now past the end.
    button->setDataProvider(one);
    EXPECT_EQ(button->selectedIndex(), 2) << "a new list keeps the index";
    EXPECT_TRUE(button->selectedItem().isNull());
    // There is no item at index 2 to replace, so the write must leave the list, the caption and
    // the log as they are. The checks below look at all three.
    button->setSelectedItem(item("戊", "z.png"));
    settle();
    EXPECT_EQ(button->label(), QStringLiteral("丙")) << "nothing to show, nothing replaced";
    EXPECT_EQ(one->getItemAt(0).get("label").toString(), QStringLiteral("丁"));
    // The next index would be 3, past the end of a list of one, so the click goes back to 0 and
    // the first item appears.
    click(*button);
    EXPECT_EQ(button->selectedIndex(), 0);
    EXPECT_EQ(button->label(), QStringLiteral("丁"));
    EXPECT_EQ(log.lines, (QStringList{"selectionChange", "dataProviderChange", "selectionChange"}));

    // Replacing the current item shows the new one at the next commit.
    button->setSelectedItem(item("己", "w.png"));
    settle();
    EXPECT_EQ(button->label(), QStringLiteral("己"));
    EXPECT_EQ(log.lines.size(), 4);
}

TEST_F(BoundControlTest, TypedTextBecomesTheDataAndTheDataTheText)
{
    auto input = rt::make<TextInput>();
    const auto controller = input->controller(); // before creation completes: it hears the edits
    input = onStage(input);
    uitest::EventLog log(*controller, {"dataChange"});
    // Fatal, because the key events below are sent to this editor widget.
    ASSERT_TRUE(input->editor());
    // Each key comes with the text it types, as the editor inserts the text and not the key code.
    // sendEvent delivers at once, so no event loop has to run.
    for (const auto& [key, text] : {std::pair{Qt::Key_A, "a"}, std::pair{Qt::Key_B, "b"}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        QCoreApplication::sendEvent(input->editor(), &press);
    }
    EXPECT_EQ(controller->data().toString(), QStringLiteral("ab"));
    // The data also flow back into the field. If that write counted as another edit, there would
    // be more than two events here.
    EXPECT_EQ(log.lines, (QStringList{"dataChange", "dataChange"})) << "one per edit";
    EXPECT_EQ(input->text(), QStringLiteral("ab")) << "the data come back as the same text";

    // A number is valid data but no text, so the field goes empty and does not show "5".
    controller->setData(rt::Value(5));
    EXPECT_EQ(input->text(), QString()) << "only a text is shown";
    controller->setData(rt::Value(QStringLiteral("主持人")));
    EXPECT_EQ(input->text(), QStringLiteral("主持人"));

    // A label shows its data but is never edited.
    auto label = rt::make<Label>();
    label->setData(rt::Value(QStringLiteral("节目单")));
    EXPECT_EQ(label->text(), QStringLiteral("节目单"));
}

TEST_F(BoundControlTest, ABuildTakesTextAndLimitFromTheMetamodel)
{
    struct Case {
        rt::Value maxChars;
        int limit;
    };
    // A limit given as the text "12" is read as 12. One that is missing, zero or not a number
    // leaves the field at 0, without a limit.
    for (const Case& t : {Case{rt::Value(QStringLiteral("12")), 12}, Case{rt::Value(), 0}, Case{rt::Value(0), 0},
                          Case{rt::Value(QStringLiteral("x")), 0}}) {
        SCOPED_TRACE(t.maxChars.toString().toStdString());
        auto area = rt::make<TextArea>();
        const auto controller = std::dynamic_pointer_cast<TextController>(area->controller());
        ASSERT_TRUE(controller);
        // Before the build the controller holds -1, its own mark for a limit that was not set.
        EXPECT_EQ(controller->maxChars(), -1);
        rt::Object* metamodel = controller->metamodel().objectPtr();
        metamodel->writeProperty(QStringLiteral("data"), rt::Value(QStringLiteral("欢迎收听")));
        // The undefined case leaves the property unwritten, so the build meets a metamodel that
        // has no limit at all.
        if (!t.maxChars.isUndefined())
            metamodel->writeProperty(QStringLiteral("maxChars"), t.maxChars);
        metamodel->writeProperty(QStringLiteral("multiline"), rt::Value(false));
        // The controller has to be buildable before its view is validated, since it is the build
        // that carries the metamodel's values to the field. Calling the validation directly does
        // this now, without waiting for a frame.
        controller->setBuildable(true);
        controller->validateView();
        EXPECT_EQ(area->text(), QStringLiteral("欢迎收听"));
        EXPECT_EQ(area->maxChars(), t.limit) << "-1 is no limit, as 0 is for the field";
        // The metamodel's false must reach the area, so the build also overrides a setting of the
        // control's own kind.
        EXPECT_FALSE(area->multiline());
    }
}

TEST_F(BoundControlTest, ControllersDescribeTheirKindAndMakeUnlinkedViews)
{
    struct Case {
        std::shared_ptr<mvc::controller::Controller> controller;
        const char* type;
        const char* label;
        const char* view; // "" for none
    };
    using mvc::controller::Controller;
    // One controller class serves the label, the text input and the text area. The classifier
    // passed as third argument tells them apart.
    const auto text = [](const char* classifier) {
        return std::static_pointer_cast<Controller>(
            rt::make<TextController>(rt::Value::null(), rt::Value::null(), QString::fromLatin1(classifier)));
    };
    // An unknown classifier such as "foo" is kept as the type, but gets no label and no view.
    for (const Case& t :
         {Case{rt::make<ButtonController>(), "button", "按钮", "os.ui.control::Button"},
          Case{text("label"), "label", "文本", "os.ui.control::Label"},
          Case{text("textInput"), "textInput", "文本框", "os.ui.control::TextInput"},
          Case{text("textArea"), "textArea", "文本块", "os.ui.control::TextArea"}, Case{text("foo"), "foo", "", ""},
          Case{rt::make<CheckBoxController>(), "checkBox", "复选框", "os.ui.control::CheckBox"}}) {
        SCOPED_TRACE(t.type);
        // Asked for directly, so the description comes from the controller's kind alone and no
        // data are needed.
        const auto metamodel = t.controller->createMetamodel().as<mvc::model::ItemMetamodel>();
        ASSERT_TRUE(metamodel);
        EXPECT_EQ(metamodel->type(), QString::fromLatin1(t.type));
        EXPECT_EQ(metamodel->label(), QString::fromUtf8(t.label));
        const rt::Value view = t.controller->view();
        EXPECT_EQ(view.isNullish() ? QString() : view.objectPtr()->getClass().qualifiedName(),
                  QString::fromLatin1(t.view));
        // No view means no display, so the "foo" case skips this check.
        if (const auto display = view.as<mvc::view::IDisplay>())
            EXPECT_NE(display->controller(), std::dynamic_pointer_cast<mvc::controller::IController>(t.controller))
                << "the view makes a controller of its own";
    }
}

// A record whose fields a form item edits.
class Programme : public rt::Object {
    RT_OBJECT
public:
    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    bool live() const { return m_live; }
    void setLive(bool live) { m_live = live; }
    int minutes() const { return m_minutes; }
    void setMinutes(int minutes) { m_minutes = minutes; }
    double rating() const { return m_rating; }
    void setRating(double rating) { m_rating = rating; }
    rt::Value host() const { return m_host; }
    void setHost(const rt::Value& host) { m_host = host; }
    std::uint32_t listeners() const { return m_listeners; }
    void setListeners(std::uint32_t listeners) { m_listeners = listeners; }
    rt::DatePtr aired() const { return m_aired; }
    void setAired(const rt::DatePtr& aired) { m_aired = aired; }

private:
    QString m_title = QStringLiteral("早间新闻");
    bool m_live = true;
    int m_minutes = 30;
    double m_rating = 4.5;
    // Holds a value of no fixed type, so the property's declared type says nothing about what is
    // in it.
    rt::Value m_host = rt::Value(QStringLiteral("x"));
    std::uint32_t m_listeners = 7;
    rt::DatePtr m_aired = rt::Date::fromDateTime(QDateTime(QDate(2014, 3, 5), QTime(7, 0)));
};

// Describes the accessors by name, so that a field can be reached by a string such as "minutes".
// The names must match the field names in the form item test.
RT_DEFINE_CLASS(Programme, "tests.control::Programme", b)
{
    b.property("title", &Programme::title, &Programme::setTitle)
        .property("live", &Programme::live, &Programme::setLive)
        .property("minutes", &Programme::minutes, &Programme::setMinutes)
        .property("rating", &Programme::rating, &Programme::setRating)
        .property("host", &Programme::host, &Programme::setHost)
        .property("listeners", &Programme::listeners, &Programme::setListeners)
        .property("aired", &Programme::aired, &Programme::setAired);
}

TEST_F(BoundControlTest, AFormItemHoldsOneEditorChosenByTypeOrClassifier)
{
    loadContext();
    rt::registerClasses<Programme>();
    const auto record = rt::make<Programme>();
    struct Case {
        const char* field;
        const char* classifier;
        const char* editor;
        const char* shown;
    };
    // Text and untyped fields get a text input, a bool a check box, and whole numbers, fractions
    // and dates a stepper. In the last row the classifier wins over the int type, and the check
    // box shows false for 30.
    for (const Case& t :
         {Case{"title", "", "os.ui.control::TextInput", "早间新闻"},
          Case{"live", "", "os.ui.control::CheckBox", "true"},
          Case{"minutes", "", "os.ui.control::NumericStepper", "30"},
          Case{"rating", "", "os.ui.control::NumericStepper", "4.5"}, Case{"host", "", "os.ui.control::TextInput", "x"},
          Case{"listeners", "", "os.ui.control::NumericStepper", "7"},
          Case{"aired", "", "os.ui.control::NumericStepper", "0"}, // a date is no number to show
          Case{"minutes", "checkBox", "os.ui.control::CheckBox", "false"}}) {
        SCOPED_TRACE(std::string(t.field) + " " + t.classifier);
        auto formItem = onStage(rt::make<FormItem>());
        const auto controller = std::dynamic_pointer_cast<FormItemController>(formItem->controller());
        ASSERT_TRUE(controller);
        // An empty classifier is not set at all, which leaves the choice of editor to the field's
        // type.
        if (*t.classifier)
            controller->setClassifier(QString::fromLatin1(t.classifier));
        // The data are a property, that is the record together with a field name, and not the
        // field's bare value. This gives the controller the type to choose by.
        controller->setData(
            rt::toValue(rt::make<os::kernel::lang::Property>(record->toValue(), QString::fromLatin1(t.field))));
        // Builds the view twice. Invalidating again must swap the editor for a new one; adding a
        // second would make the count below 2.
        for (int pass = 0; pass < 2; ++pass) {
            controller->invalidateView();
            controller->validateView();
        }
        settle();
        ASSERT_EQ(formItem->numElements(), 1) << "the second pass replaced the first editor";
        const rt::Value editor = controller->editorView();
        // Fatal, since the next line uses the editor's object.
        ASSERT_FALSE(editor.isNullish());
        EXPECT_EQ(editor.objectPtr()->getClass().qualifiedName(), QString::fromLatin1(t.editor));
        // Reads what the editor shows, depending on its kind. The qualified call on the check box
        // takes the toolkit's own state, the one that is drawn, and not the value behind it.
        const QString shown = editor.as<TextInput>() ? editor.as<TextInput>()->text()
                              : editor.as<CheckBox>()
                                  ? rt::Value(editor.as<CheckBox>()->tk::CheckBox::selected()).toString()
                                  : rt::Value(editor.as<NumericStepper>()->value()).toString();
        EXPECT_EQ(shown, QString::fromUtf8(t.shown));
        // Removed so that the next case has the stage to itself.
        stage.root()->removeChild(formItem);
    }
    EXPECT_EQ(record->title(), QStringLiteral("早间新闻")) << "nothing is written back";

    // The capture has to exist before the view is asked for, or the message would be missed.
    rt::LogCapture log;
    auto unknown = rt::make<FormItemController>();
    unknown->setClassifier(QStringLiteral("foo"));
    // With an unknown classifier the result is null, and the log names the classifier that was not
    // understood.
    EXPECT_TRUE(unknown->createView().isNullish());
    EXPECT_TRUE(log.contains(QStringLiteral("'foo'"))) << log.messages().join(u'\n').toStdString();
}

} // namespace
