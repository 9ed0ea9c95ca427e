// The item edit view: the input by the item's choices and type, hidden
// passwords, the wheel and the date spinner starting on the item's value,
// OK per input, OK without an input, back, the foot height, and the looks
// (golden images in tests/os/mobile/golden).

#include "os/mobile/control/form/FormItemEditView.h"

#include "FormTestSupport.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/mobile/control/form/SpinnerListInput.h"
#include "tk/QStringPrinter.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/DateSpinner.h"
#include "tk/controls/SpinnerList.h"
#include "tk/controls/TextArea.h"
#include "tk/controls/TextInput.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace formtest {
namespace {

using os::mobile::control::form::FormItemEditView;
using os::mobile::control::form::SpinnerListInput;

// Opens the edit view on one item at a time and checks which input it builds, what that input
// starts with, and what ok() and back() write, close and raise. open() puts the view on the
// fixture's stage, runs layout and one update, and logs the item's value text in `raised` at each
// FORM_DATA_CHANGE. A test then works on view->input() and reads the item, `raised` and the
// recording manager's `closed`. Both lists keep growing within a test, so counts taken after a
// second view include the first.
struct EditViewTest : FormTest {
    QStringList raised;

    // Uses the setters instead of a description, so the value can be any rt::Value, a date or a
    // number included. Without choices the selection is an empty array, not an undefined value.
    static FormItemVOPtr item(const QString& type, const rt::Value& value = rt::Value(),
                              const QStringList& choices = {})
    {
        auto i = rt::make<FormItemVO>();
        i->setLabel(QStringLiteral("手机"));
        i->setType(type);
        i->setValue(value);
        i->setPrompt(QStringLiteral("请输入"));
        i->setSelection(rt::Value(rt::Array::fromStrings(choices)));
        return i;
    }
    // Attaches the listener before the view reaches the stage, so no change is missed. The frame()
    // matters: the focus is set one update after the view is laid out. The view stays on the stage
    // until the test or TearDown() removes it.
    std::shared_ptr<FormItemEditView> open(const FormItemVOPtr& edited)
    {
        auto view = rt::make<FormItemEditView>();
        view->setData(rt::Value(edited));
        view->addEventListener(FormItemEditView::FORM_DATA_CHANGE,
                               rt::Listener::function([this](const rt::EventPtr& e) {
                                   // The event carries the item itself, so this reads the value
                                   // the item holds while the event is raised; an event raised
                                   // before the write would log the old text.
                                   const auto& change = static_cast<os::kernel::event::ActionEvent&>(*e);
                                   raised << change.data().as<FormItemVO>()->value().toString();
                               }));
        stage.root()->addChild(view);
        validate();
        frame();
        return view;
    }
    // Sums an input up as one text that a table can compare. Each optional part brings its own
    // leading space, so absent parts leave no gap: restrict "0-9" with 11 characters gives "input
    // 0-9 11", a masked field without a limit "input masked 0-9".
    static QString kindOf(const tk::IVisualElementPtr& input)
    {
        // Keeps "no input was made" apart from "an input of another class": a null pointer fails
        // every cast below and would end up as "other".
        if (!input)
            return QStringLiteral("none");
        if (const auto field = std::dynamic_pointer_cast<tk::TextInput>(input))
            return QStringLiteral("input%1%2%3")
                .arg(field->displayAsPassword() ? QStringLiteral(" masked") : QString())
                .arg(field->restrict().isEmpty() ? QString() : u' ' + field->restrict())
                .arg(field->maxChars() > 0 ? u' ' + QString::number(field->maxChars()) : QString());
        if (std::dynamic_pointer_cast<tk::TextArea>(input))
            return QStringLiteral("area");
        if (std::dynamic_pointer_cast<tk::DateSpinner>(input))
            return QStringLiteral("date");
        if (std::dynamic_pointer_cast<SpinnerListInput>(input))
            return QStringLiteral("wheel");
        return QStringLiteral("other");
    }
};

TEST_F(EditViewTest, TheInputSuitsTheItem)
{
    struct Case {
        const char* type;
        QStringList choices;
        const char* maxChar;
        bool password;
        const char* kind;
    };
    // Choices win over the type, so even a "date" with choices gets the wheel. Types compare
    // without case ("DATE", "String"). A password turns the "text" area into a masked single-line
    // input, while "number" keeps its 0-9 restriction.
    const std::vector<Case> cases = {
        {"date", {"男", "女"}, "", false, "wheel"},
        {"number", {"1"}, "", false, "wheel"},
        {"String", {}, "", false, "input"},
        {"number", {}, "11", false, "input 0-9 11"},
        {"string", {}, "11", false, "input"},
        {"text", {}, "", false, "area"},
        {"DATE", {}, "", false, "date"},
        {"picture", {}, "", false, "none"},
        {"number", {}, "", true, "input masked 0-9"},
        {"string", {}, "", true, "input masked"},
        {"text", {}, "", true, "input masked"},
    };
    for (const Case& c : cases) {
        auto edited = item(QString::fromLatin1(c.type), rt::Value(), c.choices);
        edited->setMaxChar(QString::fromLatin1(c.maxChar));
        edited->setDisplayPassword(c.password);
        const auto view = open(edited);
        EXPECT_EQ(kindOf(view->input()), QString::fromLatin1(c.kind))
            << c.type << " " << c.choices.join(u',').toStdString() << " " << c.password;
        EXPECT_EQ(view->getTitle(), "手机") << "the title shows the item's label";
        EXPECT_EQ(view->labelDisplay()->text(), "手机");
        // Leaves the stage empty for the next case, as all the cases share one fixture.
        stage.root()->removeChild(view);
    }
}

TEST_F(EditViewTest, TextInputsStartWithTheValueAndTakeTheFocus)
{
    // The number is above the 32-bit integer range (2147483647), so this also checks that it is
    // shown in full digits, without an exponent or a decimal point.
    const auto view = open(item("number", rt::Value(13800138000.0)));
    const auto field = std::dynamic_pointer_cast<tk::TextInput>(view->input());
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "13800138000");
    EXPECT_EQ(field->prompt(), "请输入");
    EXPECT_EQ(field->softKeyboardType(), "number");
    EXPECT_EQ(field->width(), view->width());
    EXPECT_EQ(stage.root()->focus(), field.get()) << "one update later";
    const auto area = std::dynamic_pointer_cast<tk::TextArea>(open(item("text"))->input());
    ASSERT_TRUE(area);
    EXPECT_EQ(area->text(), "") << "no value: empty";
    // The stage is 360 wide, and 360 / 3 = 120.
    EXPECT_EQ(area->height(), 120) << "a third of the screen's width";
    EXPECT_EQ(area->styleName().toString(), "formTextArea");
}

TEST_F(EditViewTest, TheWheelAndTheDateSpinnerStartOnTheItemsValue)
{
    const auto wheel = std::dynamic_pointer_cast<SpinnerListInput>(
        open(item("String", rt::Value(QStringLiteral("女")), {"男", "女"}))->input());
    ASSERT_TRUE(wheel);
    // "女" is the second entry. A wheel that ignored the value would rest on the first, "男", and
    // fail here.
    EXPECT_EQ(wheel->selectedText(), "女") << "the stored choice, not the first";
    EXPECT_EQ(wheel->width(), 280);
    EXPECT_EQ(wheel->height(), 180);
    const auto unknown = std::dynamic_pointer_cast<SpinnerListInput>(
        open(item("String", rt::Value(QStringLiteral("保密")), {"男", "女"}))->input());
    EXPECT_EQ(unknown->selectedText(), "男") << "a value not among the entries: the first";

    struct Case {
        rt::Value value;
        QDate shown;
    };
    // A date and a date text are both taken over, the time 8:05 playing no part in the comparison.
    // An unreadable text and a missing value both fall back to today, which the test clock fixes
    // at 2024-06-15.
    for (const Case& c :
         {Case{rt::toValue(local(1990, 1, 31, 8, 5)), QDate(1990, 1, 31)},
          Case{rt::Value(QStringLiteral("1985-12-02")), QDate(1985, 12, 2)},
          Case{rt::Value(QStringLiteral("某天")), QDate(2024, 6, 15)}, Case{rt::Value(), QDate(2024, 6, 15)}}) {
        const auto spinner = std::dynamic_pointer_cast<tk::DateSpinner>(open(item("date", c.value))->input());
        ASSERT_TRUE(spinner);
        EXPECT_EQ(spinner->selectedDate()->toDateTime().date(), c.shown) << c.value.toString().toStdString();
        EXPECT_EQ(spinner->locale(), "zh_CN");
        EXPECT_EQ(spinner->y(), FormItemEditView::DATE_TOP);
    }
}

// Four edits run one after another in one fixture: a cleared number, another choice, an untouched
// date and an untouched text. The totals at the end cover all four.
TEST_F(EditViewTest, OkWritesTheInputsValueClosesAndRaisesTheChange)
{
    const auto number = item("number", rt::Value(QStringLiteral("123")));
    auto view = open(number);
    std::dynamic_pointer_cast<tk::TextInput>(view->input())->setText(QString());
    view->ok();
    // Checks the type as well, since comparing toString() alone would not show that a string was
    // stored.
    EXPECT_TRUE(number->value().isString());
    EXPECT_EQ(number->value().toString(), "") << "cleared: an empty text";
    ASSERT_EQ(manager->closed.size(), 1u);
    EXPECT_EQ(manager->closed[0].objectPtr(), view.get());

    const auto sex = item("String", rt::Value(QStringLiteral("男")), {"男", "女"});
    // The recording manager only notes the close, so the previous view is still on the stage; this
    // assignment drops just the test's handle to it.
    view = open(sex);
    std::dynamic_pointer_cast<SpinnerListInput>(view->input())->spinnerList()->setSelectedIndex(1);
    view->ok();
    EXPECT_EQ(sex->value().toString(), "女");

    const auto birthday = item("date", rt::Value(QStringLiteral("1990-01-31")));
    view = open(birthday);
    view->ok();
    // The item went in with a text and comes out with an rt::Date: the spinner's own value is
    // written, even when nobody turned it.
    ASSERT_TRUE(birthday->value().as<rt::Date>()) << "a date";
    EXPECT_EQ(birthday->value().as<rt::Date>()->toDateTime().date(), QDate(1990, 1, 31)) << "unchanged, not today";

    const auto alias = item("text", rt::Value(QStringLiteral("小张")));
    view = open(alias);
    view->ok();
    EXPECT_EQ(alias->value().toString(), "小张") << "OK on an unchanged input writes the same value";
    // One change per ok(), the unchanged text and date included: the view does not compare old and
    // new values before it raises the event.
    EXPECT_EQ(raised.size(), 4);
    EXPECT_EQ(manager->closed.size(), 4u);
}

TEST_F(EditViewTest, OkWithoutAnInputAndBackOnlyClose)
{
    // The type "picture" gets no input, so ok() has nothing to read: it closes the view and leaves
    // the item as it was.
    const auto picture = item("picture", rt::Value(QStringLiteral("a.png")));
    auto view = open(picture);
    view->ok();
    EXPECT_EQ(manager->closed.size(), 1u);
    EXPECT_EQ(picture->value().toString(), "a.png");

    const auto name = item("string", rt::Value(QStringLiteral("张三")));
    view = open(name);
    // The typed text differs from the stored one, so a back() that wrote the input would show up
    // in the item's value.
    std::dynamic_pointer_cast<tk::TextInput>(view->input())->setText(QStringLiteral("李四"));
    view->back();
    EXPECT_EQ(manager->closed.size(), 2u);
    EXPECT_EQ(name->value().toString(), "张三");
    EXPECT_TRUE(raised.isEmpty());
}

TEST_F(EditViewTest, TheFootHeightComesFromTheDensityOnceCreated)
{
    // Made without open(), because the height has to be set while the view is not yet on a stage.
    auto view = rt::make<FormItemEditView>();
    EXPECT_EQ(view->footContentHeight(), 48);
    uitest::EventLog log(*view, {"propertyChange"});
    view->setFootContentHeight(74);
    EXPECT_EQ(log.lines, QStringList{"propertyChange:footContentHeight"});
    view->setData(rt::Value(item("string")));
    stage.root()->addChild(view);
    // Creation happens in this layout run and replaces the 74 set before, so a height set earlier
    // does not last.
    validate();
    EXPECT_EQ(view->footContentHeight(), 48) << "the application's density class is 160";
}

TEST_F(EditViewTest, TheEditViewsLookLikeThis)
{
    // Stops before any picture is compared: with another font the glyphs would differ from the
    // golden images, whatever the views do.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    struct Shot {
        FormItemVOPtr item;
        const char* golden;
    };
    auto password = item("number", rt::Value(QStringLiteral("2580")));
    password->setDisplayPassword(true);
    for (const Shot& shot :
         {Shot{item("text", rt::Value(QStringLiteral("城市之声的老听众"))), "form_edit_text_area"},
          Shot{password, "form_edit_masked_input"},
          Shot{item("String", rt::Value(QStringLiteral("女")), {"男", "女", "保密"}), "form_edit_wheel"},
          Shot{item("date", rt::Value(QStringLiteral("1990-01-31"))), "form_edit_date_spinner"}}) {
        // Each shot gets a stage of its own, at scale 1, so nothing of the previous view is in the
        // picture. validate() still reaches it, as it works on the one LayoutManager instance.
        tk::Stage screen(QSizeF(360, 480), 1);
        auto view = rt::make<FormItemEditView>();
        view->setData(rt::Value(shot.item));
        screen.root()->addChild(view);
        validate();
        // Runs the deferred calls, the focus among them; the validate() after it lays out what
        // they changed before the picture is taken.
        frame();
        validate();
        tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/mobile/golden"),
                                        screen.renderToImage(), QString::fromLatin1(shot.golden));
        screen.root()->removeChildren();
    }
}

} // namespace
} // namespace formtest
