// The chart controller on a chart view double and data actions of the test's own.

#include "os/ui/olap/chart/ChartController.h"

#include "os/kernel/action/Action.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "os/ui/olap/Cube.h"
#include "os/ui/olap/chart/ChartField.h"
#include "os/ui/olap/chart/ColumnChart.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "rt/xml/Xml.h"

namespace {

using namespace uitest;
using namespace os::ui::olap::chart;
using os::kernel::event::ActionEvent;
namespace olap = os::ui::olap;

// Stands in for a chart view: a list whose controller is a chart controller,
// recording each configuration.
class ChartViewDouble : public os::ui::mvc::view::CollectionList, public virtual IChartView {
public:
    // Counts the calls to configure, which otherwise ignores the chart; the tests compare this
    // number to see whether a change led to a new configuration.
    int configured = 0;
    rt::ArrayPtr dimensions() const override { return m_dimensions; }
    void setDimensions(const rt::ArrayPtr& dimensions) override { m_dimensions = dimensions; }
    rt::ArrayPtr measures() const override { return m_measures; }
    void setMeasures(const rt::ArrayPtr& measures) override { m_measures = measures; }
    void configure(const IChartPtr&) override { ++configured; }
    os::ui::mvc::controller::IControllerPtr createController() override { return rt::make<ChartController>(toValue()); }
    ChartControllerPtr chartController() const
    {
        // Gives null if the list's controller is of another kind.
        return std::dynamic_pointer_cast<ChartController>(collectionController());
    }

private:
    rt::ArrayPtr m_dimensions;
    rt::ArrayPtr m_measures;
};

// Answers each call with the data its `reply` gives for the context, at once
// or, with `later`, when the test says so.
class DataAction : public os::kernel::action::Action {
public:
    // Asked only when the action answers at once; with `later` set, the test passes its own result
    // to answer().
    std::function<rt::Value(const rt::Value&)> reply;
    bool later = false;
    // The context of each call in order, so its size is also the number of calls made.
    QList<rt::Value> contexts;
    rt::Value execute() override
    {
        // Noted before answering, because an immediate answer runs the listeners inside this call
        // and they may already lead to the next one.
        contexts << context();
        if (!later)
            answer(reply(context()));
        return toValue();
    }
    // Works without a call in progress too, which lets a test send a reply that was not asked for.
    void answer(const rt::Value& result) { dispatchResult(result); }
};

// A context that is not an object, such as the null one before any drill, reads as "all"; {city:
// "Harbin"} reads as "Harbin".
QString cityOf(const rt::Value& context)
{
    return context.isObject() ? context.get(QStringLiteral("city")).toString() : QStringLiteral("all");
}

// The reply is a list whose single item names the context it was made for, so the item on show
// tells which request was applied.
rt::Value replyFor(const rt::Value& context)
{
    const auto list = rt::ArrayList::create();
    list->addItem(rt::Value(cityOf(context)));
    return rt::toValue(list);
}

struct ChartControllerTest : ControllerTest {
    std::shared_ptr<ChartViewDouble> view = rt::make<ChartViewDouble>();
    std::shared_ptr<ColumnChart> chart = rt::make<ColumnChart>();
    std::shared_ptr<DataAction> action = rt::make<DataAction>();

    void SetUp() override
    {
        ControllerTest::SetUp();
        view->setWidth(200);
        view->setHeight(200);
        action->reply = replyFor;
        chart->setAction(action);
    }
    // The chart is set before the view goes on the stage, so the first frame finds everything in
    // place and configures just once. Tests that need a delayed reply or no action must arrange
    // that before calling this.
    ChartControllerPtr show()
    {
        view->chartController()->setConfigurable(true);
        view->chartController()->setChart(chart);
        stage->addChild(view);
        frame();
        return view->chartController();
    }
    // Gives an empty string both when there is no list yet and when the list is empty.
    QString shown() const
    {
        const rt::IListPtr list = view->chartController()->dataProvider();
        return list && list->length() > 0 ? list->getItemAt(0).toString() : QString();
    }
    // A drill event on the view, as a chart view raises it.
    void raise(const QString& type, const rt::Value& data = rt::Value::null())
    {
        // The event only changes the controller's state; the frame after it runs the validation
        // that fetches the data.
        view->dispatchEvent(rt::makeEvent<ActionEvent>(type, data));
        frame();
    }
    // Builds what a clicked point carries. For point("city", "Harbin") the field is named city and
    // the item is {city: "Harbin"}, so the controller finds the value by looking up the field's
    // name in the item.
    static rt::Value point(const char* fieldName, const char* value)
    {
        const auto field = rt::make<ChartField>();
        field->setName(QString::fromLatin1(fieldName));
        return rt::Value(rt::PlainObject::create(
            {{"field", rt::toValue(field)},
             {"index", 0},
             {"item", rt::Value(rt::PlainObject::create({{fieldName, QString::fromLatin1(value)}}))}}));
    }
};

TEST_F(ChartControllerTest, ConfiguresOncePerMarkAndFetchesAtEachValidation)
{
    const ChartControllerPtr controller = show();
    EXPECT_EQ(view->configured, 1);
    EXPECT_EQ(shown(), QStringLiteral("all"));
    // Kept because only a rise is asserted later, not an exact number of fetches.
    const int calls = action->contexts.size();

    // One array object is passed both times; setting it again does not count as a change.
    const auto measures = rt::Array::of({"sales"});
    controller->setMeasures(measures);
    frame();
    EXPECT_EQ(view->configured, 2);
    EXPECT_GT(action->contexts.size(), calls) << "every validation fetches again";
    controller->setMeasures(measures);
    frame();
    EXPECT_EQ(view->configured, 2) << "the same array does not configure again";

    // The controller takes its own keys, such as legendVisible, and passes the nested chart object
    // on to the chart's properties.
    controller->setProperties(rt::Value(rt::PlainObject::create(
        {{"legendVisible", false}, {"chart", rt::Value(rt::PlainObject::create({{"showDataTips", true}}))}})));
    frame();
    EXPECT_FALSE(controller->legendVisible());
    EXPECT_TRUE(chart->properties().get(QStringLiteral("showDataTips")).toBoolean());
}

TEST_F(ChartControllerTest, DrillsDownAndUpThroughItsStack)
{
    const ChartControllerPtr controller = show();
    raise(olap::Cube::DRILL_DOWN, point("city", "Harbin"));
    EXPECT_EQ(shown(), QStringLiteral("Harbin"));
    raise(olap::Cube::DRILL_DOWN, point("month", "2026-03"));
    // Each drill down pushes the context it leaves, so two drills give two entries. The new
    // context keeps the earlier city and adds the month.
    ASSERT_EQ(controller->contexts()->length(), 2);
    EXPECT_EQ(controller->context().get(QStringLiteral("month")).toString(), QStringLiteral("2026-03"));
    EXPECT_EQ(controller->context().get(QStringLiteral("city")).toString(), QStringLiteral("Harbin"));

    // A field already in the context is replaced; the pushed context keeps the old value.
    raise(olap::Cube::DRILL_DOWN, point("city", "Shanghai"));
    EXPECT_EQ(shown(), QStringLiteral("Shanghai"));
    // Index 2 is the third push, the context with Harbin and the month. It would read Shanghai if
    // the drill had edited that object in place instead of making a new one.
    EXPECT_EQ(controller->contexts()->at(2).get(QStringLiteral("city")).toString(), QStringLiteral("Harbin"));

    // Three entries are on the stack. Two steps up leave one and bring back the context that had
    // only the city, so the month is undefined again.
    raise(olap::Cube::DRILL_UP);
    raise(olap::Cube::DRILL_UP);
    EXPECT_EQ(shown(), QStringLiteral("Harbin"));
    EXPECT_TRUE(controller->context().get(QStringLiteral("month")).isUndefined());
    raise(olap::Cube::DRILL_UP);
    EXPECT_EQ(shown(), QStringLiteral("all"));
    EXPECT_EQ(controller->contexts()->length(), 0);

    // Nothing to drill on, or nothing to go back to: nothing changes.
    const rt::Value before = controller->context();
    // Four events that must do nothing: data without a field, no data at all, a step up from an
    // empty stack, and a selection, which is not a drill although it carries a full point.
    raise(olap::Cube::DRILL_DOWN, rt::Value(rt::PlainObject::create({{"row", 1}})));
    raise(olap::Cube::DRILL_DOWN);
    raise(olap::Cube::DRILL_UP);
    raise(olap::Cube::SELECTION, point("city", "Harbin"));
    EXPECT_TRUE(controller->context().strictEquals(before));
    EXPECT_EQ(controller->contexts()->length(), 0);
    EXPECT_EQ(shown(), QStringLiteral("all"));
}

TEST_F(ChartControllerTest, ReadsTextRepliesAndKeepsTheDataOnOthers)
{
    struct Case {
        const char* what;
        rt::Value reply;
        const char* shown;
    };
    // The order matters: the first row puts "a" on show and the later ones must leave it there.
    const Case cases[] = {
        {"two data elements: the first only",
         rt::Value(QStringLiteral("<r><data><entity>a</entity><entity>b</entity></data><data><entity>c</entity>"
                                  "</data></r>")),
         "a"},
        {"a number", rt::Value(42), "a"},
        {"no XML", rt::Value(QStringLiteral("<r><data>")), "a"},
        {"no data", rt::Value(QStringLiteral("<r/>")), "a"},
    };
    // Set before show(), whose first frame already makes a call; the first row answers that one.
    action->later = true;
    const ChartControllerPtr controller = show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        action->answer(c.reply);
        EXPECT_EQ(shown(), QString::fromLatin1(c.shown));
        // Starts the next call, so the following row answers a pending request. Without one its
        // reply would be dropped before its content mattered.
        controller->invalidateView();
        frame();
    }
    // The list still holds a and b from the first data element; c would have made it three.
    EXPECT_EQ(controller->dataProvider()->length(), 2);
}

TEST_F(ChartControllerTest, DrillsIntoARowOfAReplyByItsAttribute)
{
    const ChartControllerPtr controller = show();
    const auto field = rt::make<ChartField>();
    field->setName(QStringLiteral("city"));
    // The same city is given once as an attribute and once as a child element, and both must lead
    // to the same context.
    for (const char* row : {"<entity city=\"上海\" sales=\"3\"/>", "<entity><city>上海</city></entity>"}) {
        raise(olap::Cube::DRILL_DOWN,
              rt::Value(rt::PlainObject::create({{"field", rt::toValue(field)},
                                                 {"index", 0},
                                                 {"item", rt::toValue(rt::Xml::parse(QString::fromUtf8(row)))}})));
        EXPECT_EQ(controller->context().get(QStringLiteral("city")).toString(), QStringLiteral("上海")) << row;
        EXPECT_EQ(shown(), QStringLiteral("上海")) << row;
        // Steps back so that the second row drills from the same starting point as the first.
        controller->drillUp();
        frame();
    }
}

TEST_F(ChartControllerTest, AppliesOnlyTheReplyForTheCurrentContext)
{
    action->later = true;
    const ChartControllerPtr controller = show();
    // The call made by show() is still open and belongs to the context before any drill.
    ASSERT_EQ(action->contexts.size(), 1);
    raise(olap::Cube::DRILL_DOWN, point("city", "Harbin"));
    EXPECT_EQ(action->contexts.size(), 1) << "one call at a time";

    // The last recorded context is still that of the first call, so this reply is for "all" while
    // the controller has moved on to Harbin.
    action->answer(replyFor(action->contexts.last()));
    EXPECT_TRUE(shown().isEmpty()) << "the reply for the superseded context is dropped";
    // No frame runs in between, so the second call starts from within the first answer.
    ASSERT_EQ(action->contexts.size(), 2) << "the current context is fetched once the action is free";
    EXPECT_EQ(cityOf(action->contexts.last()), QStringLiteral("Harbin"));
    action->answer(replyFor(action->contexts.last()));
    EXPECT_EQ(shown(), QStringLiteral("Harbin"));

    // No call is open now. Applied by mistake, this reply would put "all" on show.
    action->answer(replyFor(rt::Value::null()));
    EXPECT_EQ(shown(), QStringLiteral("Harbin")) << "a reply nobody asked for is dropped";
}

TEST_F(ChartControllerTest, WithoutAnActionItConfiguresAndFetchesNothing)
{
    // Undoes the action given in SetUp, and must come before show(), which would otherwise fetch
    // in its first frame.
    chart->setAction(nullptr);
    const ChartControllerPtr controller = show();
    EXPECT_EQ(view->configured, 1);
    EXPECT_TRUE(action->contexts.isEmpty());
    // The data provider is absent, not an empty list, when nothing was ever fetched.
    EXPECT_FALSE(controller->dataProvider());
}

} // namespace
