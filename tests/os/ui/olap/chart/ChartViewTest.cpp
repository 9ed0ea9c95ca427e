// The five chart views over descriptions, a data action of the test's own and
// taps on the offscreen stage.

#include "os/kernel/action/Action.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/olap/Cube.h"
#include "os/ui/olap/chart/BarChart.h"
#include "os/ui/olap/chart/BarChartView.h"
#include "os/ui/olap/chart/ChartFactory.h"
#include "os/ui/olap/chart/ChartField.h"
#include "os/ui/olap/chart/CheckBoxLegendItem.h"
#include "os/ui/olap/chart/ColumnChart.h"
#include "os/ui/olap/chart/ColumnChartView.h"
#include "os/ui/olap/chart/GridChart.h"
#include "os/ui/olap/chart/GridChartView.h"
#include "os/ui/olap/chart/LegendCheckBoxSkin.h"
#include "os/ui/olap/chart/LineChart.h"
#include "os/ui/olap/chart/LineChartView.h"
#include "os/ui/olap/chart/PieChart.h"
#include "os/ui/olap/chart/PieChartView.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"
#include "tk/RenderTestSupport.h"
#include "tk/charts/BarSeries.h"
#include "tk/charts/CartesianChart.h"
#include "tk/charts/ColumnSeries.h"
#include "tk/charts/Legend.h"
#include "tk/charts/LineSeries.h"
#include "tk/charts/PieChart.h"
#include "tk/charts/PieSeries.h"
#include "tk/charts/SeriesSlide.h"
#include "tk/charts/SeriesZoom.h"
#include "tk/controls/CheckBox.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/grids/DataGrid.h"
#include "tk/grids/Grid.h"
#include "tk/grids/GridColumn.h"
#include "tk/text/Label.h"

#include <gtest/gtest.h>

namespace {

using namespace uitest;
using namespace os::ui::olap::chart;
using os::kernel::event::ActionEvent;
namespace olap = os::ui::olap;

// The position here is the row index in an unfiltered result, so tapping item 2 means 广州 and
// selecting row 3 means 深圳. Reordering the names changes the expected texts of many tests.
const char* const CITIES[] = {"北京", "上海", "广州", "深圳", "杭州", "成都"};

// Six rows of sales and cost, or the first `count`; a context naming a city
// narrows the rows to it.
rt::ArrayListPtr rows(const rt::Value& context = rt::Value::null())
{
    // A context that is no object, or has no city, leaves this empty, and an empty name filters
    // nothing. A city that is not in the table would give an empty list.
    const QString only = context.isObject() ? context.get(QStringLiteral("city")).toString() : QString();
    const auto list = rt::ArrayList::create();
    for (int i = 0; i < 6; ++i) {
        const QString city = QString::fromUtf8(CITIES[i]);
        if (!only.isEmpty() && city != only)
            continue;
        // Sales come out as 20, 30, 40, 50, 60, 70 and cost as 10, 35, 30, 25, 20, 15. For i = 1
        // that is 20 + 10 * (7 % 6) = 30 and 10 + 5 * (5 % 6) = 35. The two measures differ in
        // each row, so mixing them up shows in the drawings.
        list->addItem(rt::Value(rt::PlainObject::create(
            {{"city", city}, {"sales", 20 + 10 * ((i * 7) % 6)}, {"cost", 10 + 5 * ((i * 5) % 6)}})));
    }
    return list;
}

// Answers each call at once with the rows for its context.
class RowsAction : public os::kernel::action::Action {
public:
    // One entry per call, in call order, so last() is the context of the most recent fetch.
    QList<rt::Value> contexts;
    rt::Value execute() override
    {
        // Noted before the result is sent, so whatever the result sets off already finds this call
        // in the list.
        contexts << context();
        dispatchResult(rt::toValue(rows(context())));
        return toValue();
    }
};

std::shared_ptr<ChartField> field(const char* name, const char* label = nullptr)
{
    const auto made = rt::make<ChartField>();
    made->setName(QString::fromUtf8(name));
    // Without a label the field's own is left alone, which differs from setting an empty one.
    if (label)
        made->setLabel(QString::fromUtf8(label));
    return made;
}

rt::IListPtr listOf(std::initializer_list<std::shared_ptr<ChartField>> fields)
{
    const auto list = rt::ArrayList::create();
    for (const auto& f : fields)
        list->addItem(rt::toValue(f));
    return list;
}

// Ties a description, its view and the stage together. A test makes a description with
// described(), puts its view on the stage with show(), taps it, and compares `events` or the text
// from table() with what it expects.
struct ChartViewTest : ControllerTest {
    // All descriptions of a test share this action, so its `contexts` mixes the fetches of all
    // views shown. The fixture is built anew for each test, and the list starts empty with it.
    std::shared_ptr<RowsAction> action = rt::make<RowsAction>();
    QStringList events;

    // A description of the kind with the city as its category and sales and cost as values.
    template <class C>
    std::shared_ptr<C> described(const char* title = "城市销售")
    {
        // The fields and lists are made anew on each call, so a test can recolour or hide a field
        // without touching another chart. Cost is always measure 1, which the tests rely on when
        // they change it by index.
        auto chart = rt::make<C>();
        chart->setTitle(QString::fromUtf8(title));
        chart->setAction(action);
        chart->setDimensions(listOf({field("city", "城市")}));
        chart->setMeasures(listOf({field("sales", "销售额"), field("cost", "成本")}));
        return chart;
    }
    // Takes a description through the factory to a view on the stage, ready for taps and
    // comparisons. The description must be of a kind for which the factory has a chart view, since
    // the result is used without a check.
    std::shared_ptr<AbstractChartView> show(const IChartPtr& chart, double width = 360, double height = 420)
    {
        const auto view = std::dynamic_pointer_cast<AbstractChartView>(
            ChartFactory::getInstance()->createChartView(rt::toValue(chart)));
        view->setWidth(width);
        view->setHeight(height);
        // The listeners are added before the view reaches the stage, so events raised while it
        // starts up are recorded too. Tests that compare the whole list clear it first.
        for (const QString& type : {olap::Cube::SELECTION, olap::Cube::DRILL_DOWN, olap::Cube::DRILL_UP})
            view->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) {
                                       // The cast is unchecked and relies on these three types
                                       // being sent as ActionEvent.
                                       events << e->type() + u' ' + describe(static_cast<ActionEvent&>(*e).data());
                                   }));
        stage->addChild(view);
        settle();
        return view;
    }
    // Frames enough for the 300 ms effects to end.
    void settle()
    {
        // Thirty frames cover 300 ms as long as a frame moves the clock by at least 10 ms. Fewer
        // frames could leave an effect half done, with items not yet in their final place for taps
        // and drawings.
        for (int i = 0; i < 30; ++i)
            frame();
    }
    // Turns event data into short text. No data gives "none", a grid row gives its city, and chart
    // data gives field, index and city, as in "city 2 广州".
    static QString describe(const rt::Value& data)
    {
        if (data.isNullish())
            return QStringLiteral("none");
        // A plain row from the grid has no index, and that tells it apart from the data of a chart
        // item.
        if (!data.has(QStringLiteral("index")))
            return data.get(QStringLiteral("city")).toString();
        const auto f = data.get(QStringLiteral("field")).as<IChartField>();
        // The field name is filled in first, and the other two together in one call, so a percent
        // sign in one of those cannot be taken for a place marker of the other.
        return QStringLiteral("%1 %2 %3")
            .arg(f ? f->name() : QStringLiteral("none"))
            .arg(data.get(QStringLiteral("index")).toString(),
                 data.get(QStringLiteral("item")).get(QStringLiteral("city")).toString());
    }
    // Press and release at the same stage point. The clock is left to the caller: a second tap 100
    // ms later counts as a double click in these tests, and 1000 ms keeps two taps apart.
    void tap(const QPointF& p)
    {
        stage->mouseDown(p.x(), p.y());
        stage->mouseUp(p.x(), p.y());
        frame();
    }
    // For views whose control is a chart with series; the cast is unchecked, so it must not be
    // used on the grid view. The vector is a copy that keeps the series alive, so it can be
    // compared with a later one.
    static std::vector<tk::SeriesPtr> seriesOf(const AbstractChartView& view)
    {
        return std::static_pointer_cast<tk::ChartBase>(view.dataControl())->series();
    }
    // One line per series: kind, id, style name, fill, stroke, markers, effect, fields, caption, hidden.
    static QStringList table(const AbstractChartView& view)
    {
        QStringList lines;
        for (const tk::SeriesPtr& s : seriesOf(view)) {
            QString kind = QStringLiteral("?");
            if (std::dynamic_pointer_cast<tk::BarSeries>(s))
                kind = QStringLiteral("bar");
            else if (std::dynamic_pointer_cast<tk::ColumnSeries>(s))
                kind = QStringLiteral("column");
            else if (std::dynamic_pointer_cast<tk::LineSeries>(s))
                kind = QStringLiteral("line");
            else if (std::dynamic_pointer_cast<tk::PieSeries>(s))
                kind = QStringLiteral("pie");
            // Null for the other kinds, so markers are asked of line series alone.
            const auto line = std::dynamic_pointer_cast<tk::LineSeries>(s);
            QString effect = QStringLiteral("-");
            if (std::dynamic_pointer_cast<tk::SeriesSlide>(s->showDataEffect()))
                effect = QStringLiteral("slide");
            else if (std::dynamic_pointer_cast<tk::SeriesZoom>(s->showDataEffect()))
                effect = QStringLiteral("zoom");
            // Gives the number of fills and the colour of the first, so the six slices of a pie
            // read "6x#3366cc". The colours of the remaining fills are not compared.
            const QString fill = s->fills().empty()
                                     ? QStringLiteral("-")
                                     : QStringLiteral("%1x%2")
                                           .arg(s->fills().size())
                                           .arg(s->fills().front()->fillStyle(QRectF(0, 0, 1, 1)).color.name());
            const QString stroke = s->stroke() ? s->stroke()->strokeStyle().describe() : QStringLiteral("-");
            // "column cost cost 1x#cc3300 - - slide city/cost 成本 shown" reads as a column series
            // with id and style name cost, one red fill, no stroke, no markers and a slide effect.
            // Missing parts are written as a dash so that the places stay in line.
            lines << QStringList{kind,
                                 s->id().isEmpty() ? QStringLiteral("-") : s->id(),
                                 s->styleName().isNullish() ? QStringLiteral("-") : s->styleName().toString(),
                                 fill,
                                 stroke,
                                 line && line->markers() ? QStringLiteral("markers") : QStringLiteral("-"),
                                 effect,
                                 s->categoryField() + u'/' + s->valueField(),
                                 s->displayName(),
                                 s->visible() ? QStringLiteral("shown") : QStringLiteral("hidden")}
                         .join(u' ');
        }
        return lines;
    }
};

TEST_F(ChartViewTest, ConfigureBuildsTheSeriesOfEachKind)
{
    const auto line = described<LineChart>();
    const auto cost = line->yFields()->getItemAt(1).as<ChartField>();
    // A field's own type overrides the chart's for that measure, so the line chart draws cost as
    // columns. The column chart below does the reverse.
    cost->setType(ColumnChart::TYPE);
    cost->setColor(rt::Value(QStringLiteral("0xCC3300")));
    // This colour is a number and the one above is a string. Both forms must arrive, as the stroke
    // #3366cc and the fill #cc3300.
    line->yFields()->getItemAt(0).as<ChartField>()->setColor(rt::Value(3368652)); // 0x3366CC
    const auto column = described<ColumnChart>();
    column->yFields()->getItemAt(1).as<ChartField>()->setType(LineChart::TYPE);
    // The expected row for this series shows neither stroke nor fill: the table of a column chart
    // does not reflect a field's colour, while that of the line chart does.
    column->yFields()->getItemAt(1).as<ChartField>()->setColor(rt::Value(QStringLiteral("0xCC3300")));
    const auto bar = described<BarChart>();
    // A hidden field still gets its series, which is then listed as hidden. The legend needs it
    // there to be able to show it again.
    bar->xFields()->getItemAt(1).as<ChartField>()->setVisible(false);
    const auto pie = described<PieChart>();

    struct Case {
        IChartPtr chart;
        QStringList expected;
    };
    // Only the line chart's series carry an id here. Line charts slide, columns and bars zoom, and
    // the pie has no effect. Both pie series take the label of the category as caption, since
    // their slices stand for cities.
    const Case cases[] = {
        {line,
         {QStringLiteral("line sales - - stroke w=2 #3366cc a=1 markers slide city/sales 销售额 shown"),
          QStringLiteral("column cost cost 1x#cc3300 - - slide city/cost 成本 shown")}},
        {column,
         {QStringLiteral("column - - - - - zoom city/sales 销售额 shown"),
          QStringLiteral("line - - - - - zoom city/cost 成本 shown")}},
        {bar,
         {QStringLiteral("bar - - - - - zoom city/sales 销售额 shown"),
          QStringLiteral("bar - - - - - zoom city/cost 成本 hidden")}},
        {pie,
         {QStringLiteral("pie - - 6x#3366cc - - - city/sales 城市 shown"),
          QStringLiteral("pie - - 6x#3366cc - - - city/cost 城市 shown")}},
    };
    for (const Case& c : cases) {
        const auto view = show(c.chart);
        EXPECT_EQ(table(*view), c.expected) << c.chart->type().toStdString();
        EXPECT_EQ(view->titleDisplay()->text(), QStringLiteral("城市销售"));
        EXPECT_EQ(view->dataProvider()->length(), 6) << "the controller's rows reach the chart";
        // Each view leaves the stage before the next comes, so they do not lie on top of each
        // other.
        stage->removeChild(view);
    }
}

TEST_F(ChartViewTest, MeasuresFilterTheSeriesButNotTheGridColumns)
{
    const auto view = show(described<LineChart>());
    // The filter goes by field name and takes effect with the next frame. It belongs to the view;
    // the description keeps both measures, which is why they can return below.
    view->setMeasures(rt::Array::of({"sales"}));
    frame();
    EXPECT_EQ(table(*view), QStringList{QStringLiteral("line sales - - - markers slide city/sales 销售额 shown")});
    view->setMeasures(rt::Array::create());
    frame();
    EXPECT_EQ(seriesOf(*view).size(), 2u) << "an empty filter passes every field, in the description's order";
    EXPECT_EQ(seriesOf(*view)[1]->valueField(), QStringLiteral("cost"));

    // From here on the name means the description and hides the fixture's table() function.
    const auto table = described<GridChart>();
    table->fields()->getItemAt(1).as<ChartField>()->setVisible(false);
    const auto grid = std::static_pointer_cast<GridChartView>(show(table));
    // The same filter leaves the grid with both columns. Cost is not shown because its field is
    // hidden, and not because the filter drops it.
    grid->setMeasures(rt::Array::of({"sales"}));
    frame();
    const rt::IListPtr columns = grid->grid()->columns();
    ASSERT_EQ(columns->length(), 2);
    const auto second = columns->getItemAt(1).as<tk::GridColumn>();
    EXPECT_EQ(second->dataField(), QStringLiteral("cost"));
    EXPECT_EQ(second->headerText(), QStringLiteral("成本"));
    EXPECT_FALSE(second->visible());
}

TEST_F(ChartViewTest, AxisTitlesThatDoNotCountKeepTheOnesShown)
{
    const auto line = described<LineChart>();
    // The text "null" counts as no title, so the axis stays untitled. The axis still takes its
    // category field and display name from the dimension.
    line->setXAxisTitle(QStringLiteral("null"));
    const auto view = std::static_pointer_cast<LineChartView>(show(line));
    EXPECT_EQ(view->categoryAxis()->title(), QString());
    EXPECT_EQ(view->categoryAxis()->categoryField(), QStringLiteral("city"));
    EXPECT_EQ(view->categoryAxis()->displayName(), QStringLiteral("城市"));

    line->setXAxisTitle(QStringLiteral("城市"));
    line->setYAxisTitle(QStringLiteral("万元"));
    // Configuring the same view again with the changed description brings the new titles in.
    view->configure(line);
    EXPECT_EQ(view->categoryAxis()->title(), QStringLiteral("城市"));
    EXPECT_EQ(view->linearAxis()->title(), QStringLiteral("万元"));
    // An empty title does not clear the axis: 城市 from the previous configure() stays. Clearing a
    // title this way is therefore not possible.
    line->setXAxisTitle(QString());
    view->configure(line);
    EXPECT_EQ(view->categoryAxis()->title(), QStringLiteral("城市"));

    // Bars turn the titles round; a description of another kind, or none, changes nothing.
    const auto bar = described<BarChart>();
    bar->setXAxisTitle(QStringLiteral("万元"));
    bar->setYAxisTitle(QStringLiteral("城市"));
    // Values run along x in a bar chart, so the x title belongs to the linear axis and the y title
    // to the category axis.
    const auto bars = std::static_pointer_cast<BarChartView>(show(bar));
    EXPECT_EQ(bars->linearAxis()->title(), QStringLiteral("万元"));
    EXPECT_EQ(bars->categoryAxis()->title(), QStringLiteral("城市"));
    // The pointers are compared, not the contents. A configure() that took effect would build new
    // series, so equal pointers show that both calls below were ignored.
    const auto before = seriesOf(*bars);
    bars->configure(line);
    bars->configure(nullptr);
    EXPECT_EQ(seriesOf(*bars), before);
}

TEST_F(ChartViewTest, TapsOnSlicesPointsAndBarsRaiseSelectionAndDrillDown)
{
    // Column charts are tapped in the drill-down test, so they are not repeated here.
    for (const IChartPtr& chart :
         std::vector<IChartPtr>{described<PieChart>(), described<LineChart>(), described<BarChart>()}) {
        const auto view = show(chart);
        const tk::SeriesPtr s = seriesOf(*view).front();
        events.clear();
        // itemCentre() is in the coordinates of the series and the tap needs those of the stage,
        // hence the conversion. Item 2 is 广州.
        tap(s->localToGlobal(s->itemCentre(2)));
        // Short enough for the second tap to make a double click. The expected list has one
        // selection and one drill-down, so the second tap must not select again.
        clock.advance(100);
        tap(s->localToGlobal(s->itemCentre(2)));
        EXPECT_EQ(events,
                  (QStringList{QStringLiteral("selection city 2 广州"), QStringLiteral("drillDown city 2 广州")}))
            << chart->type().toStdString();
        // Moves well past the double-click time, so the first tap on the next chart is not paired
        // with the last one on this.
        clock.advance(1000);
        stage->removeChild(view);
    }

    // A dimension that no longer carries the series' category field gives no field.
    const auto line = described<LineChart>();
    const auto view = show(line);
    // The description changes after the series were built, and the view is not configured again.
    // The series still has city as its category field, which the dimensions no longer contain, so
    // the event reports "none" but keeps the index and the row.
    line->setDimensions(listOf({field("region")}));
    events.clear();
    const tk::SeriesPtr s = seriesOf(*view).front();
    tap(s->localToGlobal(s->itemCentre(0)));
    EXPECT_EQ(events, QStringList{QStringLiteral("selection none 0 北京")});
}

TEST_F(ChartViewTest, TheGridRaisesItsSelectedRowOrNone)
{
    const auto view = std::static_pointer_cast<GridChartView>(show(described<GridChart>()));
    const auto grid = view->grid();
    const auto controller = view->chartController();
    // Kept to show later that the double clicks left the controller's context alone.
    const rt::Value context = controller->context();
    // The grid's events are sent by hand after the selection is set, so the test depends on how
    // the view answers them and not on where rows lie on the stage.
    grid->setSelectedIndex(3);
    grid->dispatchEvent(rt::makeEvent<rt::Event>(tk::DataGrid::SELECTION_CHANGE));
    grid->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::DOUBLE_CLICK));
    // With nothing selected a double click still raises a drill-down, but without data. The list
    // below has no further selection event, since none is sent for this change.
    grid->setSelectedIndex(-1);
    grid->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::DOUBLE_CLICK));
    frame();
    EXPECT_EQ(events, (QStringList{QStringLiteral("selection 深圳"), QStringLiteral("drillDown 深圳"),
                                   QStringLiteral("drillDown none")}));
    EXPECT_TRUE(controller->context().strictEquals(context)) << "a row is no chart field: no drill-down";
    EXPECT_EQ(controller->contexts()->length(), 0);
}

TEST_F(ChartViewTest, DrillingDownRefetchesNarrowedAndDrillingUpRestores)
{
    const auto view = show(described<ColumnChart>());
    const tk::SeriesPtr s = seriesOf(*view).front();
    // Item 1 is 上海. The two taps 100 ms apart make the double click that drills down, and settle()
    // then lets the refetched chart come to rest.
    tap(s->localToGlobal(s->itemCentre(1)));
    clock.advance(100);
    tap(s->localToGlobal(s->itemCentre(1)));
    settle();
    // The tapped city has reached the action as part of its context, and rows() narrows the result
    // to the one matching row. Checking both ends covers the whole path from tap to data.
    EXPECT_EQ(action->contexts.last().get(QStringLiteral("city")).toString(), QStringLiteral("上海"));
    ASSERT_EQ(view->dataProvider()->length(), 1);
    EXPECT_EQ(view->dataProvider()->getItemAt(0).get(QStringLiteral("city")).toString(), QStringLiteral("上海"));

    // The handler is called directly, so neither the place nor the visibility of the button
    // matters here.
    view->drillUpButton_clickHandler();
    settle();
    EXPECT_EQ(events.last(), QStringLiteral("drillUp none"));
    // Six rows can only come from a context without a city, so going up has dropped the narrowing.
    EXPECT_EQ(view->dataProvider()->length(), 6);
}

TEST_F(ChartViewTest, LegendEntriesShowAndHideTheirSeries)
{
    const auto column = described<ColumnChart>();
    column->yFields()->getItemAt(1).as<ChartField>()->setVisible(false);
    const auto view = std::static_pointer_cast<ColumnChartView>(show(column));
    const auto legend = view->legend();
    ASSERT_EQ(legend->numEntries(), 2);
    // Looks the entry up on each call and does not keep it, so the checks after configure() see
    // the entry the legend holds by then.
    const auto entry = [&](int i) { return std::static_pointer_cast<CheckBoxLegendItem>(legend->entryAt(i)); };
    EXPECT_TRUE(entry(0)->checkBox()->selected());
    EXPECT_FALSE(entry(1)->checkBox()->selected()) << "a hidden series shows unchecked";

    const auto click = [&](int i) {
        const auto box = entry(i)->checkBox();
        // The point is taken from the current width of the box and turned into stage coordinates
        // for the tap.
        const QPointF p = box->localToGlobal(QPointF(box->width() / 2, 0));
        tap(p);
        // Without this gap the two clicks on entry 1 could count as one double click. The settle()
        // after it lets the showing or hiding effect finish before visibility is checked.
        clock.advance(1000);
        settle();
    };
    // Entry 1 starts hidden, so the first click shows it and the second hides it again. Entry 0
    // starts shown, so one click hides it.
    click(1);
    EXPECT_TRUE(seriesOf(*view)[1]->visible());
    click(1);
    EXPECT_FALSE(seriesOf(*view)[1]->visible());
    click(0);
    EXPECT_FALSE(seriesOf(*view)[0]->visible());
    EXPECT_EQ(seriesOf(*view).size(), 2u) << "hidden series stay listed";

    // What the user switched in the legend is not written to the description. Sales comes back
    // visible and cost hidden, as the description says, and the check boxes follow.
    view->configure(column);
    settle();
    EXPECT_TRUE(seriesOf(*view)[0]->visible()) << "configure builds the series afresh";
    EXPECT_TRUE(entry(0)->checkBox()->selected());
    EXPECT_FALSE(entry(1)->checkBox()->selected());

    // The legend's visibility is set through the controller and reaches the control by the next
    // frame.
    view->chartController()->setLegendVisible(false);
    frame();
    EXPECT_FALSE(legend->visible());
}

TEST_F(ChartViewTest, DescriptionPropertiesSetOnlyTheControlsAppearance)
{
    const auto pie = described<PieChart>();
    const auto replaced = rt::ArrayList::create();
    // One allowed property stands beside four that must be turned down: the data, the series and
    // the visibility belong to the view, and the last name does not exist on the control.
    pie->setProperties(rt::Value(rt::PlainObject::create({{"innerRadius", 0.5},
                                                          {"dataProvider", rt::toValue(replaced)},
                                                          {"series", rt::Value(rt::Array::create())},
                                                          {"visible", false},
                                                          {"nosuch", 1}})));
    QStringList warnings;
    // Level and sink belong to the whole process, so both are saved here and put back below.
    // Otherwise later tests would run with this level, and the sink would write to `warnings`
    // after it is gone.
    const rt::LogLevel previousLevel = rt::Log::level();
    rt::Log::setLevel(rt::LogLevel::Warn);
    const rt::Log::Sink previous = rt::Log::setSink([&warnings](const rt::LogRecord& r) { warnings << r.message; });
    // The view has to be made while the sink is in place, because the properties are applied, and
    // the warnings given, on the way to the stage.
    const auto view = show(pie);
    rt::Log::setSink(previous);
    rt::Log::setLevel(previousLevel);
    const auto control = std::static_pointer_cast<tk::PieChart>(view->dataControl());
    EXPECT_DOUBLE_EQ(control->innerRadius(), 0.5);
    // The list from the properties is empty, so the six rows counted next also show that the
    // control kept the rows of the action.
    EXPECT_NE(control->dataProvider(), rt::IListPtr(replaced));
    EXPECT_EQ(control->dataProvider()->length(), 6);
    EXPECT_EQ(control->series().size(), 2u);
    EXPECT_TRUE(control->visible());
    // Each refused name must occur in at least one warning. The wording is left open, so messages
    // can change as long as they name the property.
    for (const char* name : {"dataProvider", "series", "visible", "nosuch"})
        EXPECT_TRUE(warnings.filter(QString::fromLatin1(name)).size() > 0) << name;
}

TEST_F(ChartViewTest, TheFactoryMakesAViewPerKind)
{
    const auto factory = ChartFactory::getInstance();
    // A bare kind name is enough to get a view. With no description passed in, the view's
    // controller has to come up with one.
    const auto grid =
        std::dynamic_pointer_cast<GridChartView>(factory->createChartView(rt::Value(QStringLiteral("gridChart"))));
    ASSERT_TRUE(grid);
    EXPECT_TRUE(std::dynamic_pointer_cast<GridChart>(grid->chartController()->chart()))
        << "a blank description of its own kind";
    const auto line = described<LineChart>();
    const auto lines = std::dynamic_pointer_cast<LineChartView>(factory->createChartView(rt::toValue(line)));
    ASSERT_TRUE(lines);
    // The controller holds the very description passed in, not a copy, so later changes to it are
    // seen by the next configure().
    EXPECT_EQ(lines->chartController()->chart(), IChartPtr(line));
    EXPECT_TRUE(lines->configurable());
    EXPECT_FALSE(factory->createChartView(rt::Value(QStringLiteral("cube"))));
}

} // namespace

namespace {

QString goldens()
{
    // The macro is a string literal joined to the path while compiling, so the images are found in
    // the source tree whatever the working directory is.
    return QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden");
}

TEST_F(ChartViewTest, EachKindOverSixRowsLooksAsDrawn)
{
    const auto line = described<LineChart>();
    line->setXAxisTitle(QStringLiteral("城市"));
    line->setYAxisTitle(QStringLiteral("万元"));
    line->yFields()->getItemAt(0).as<ChartField>()->setColor(rt::Value(QStringLiteral("0x3366CC")));
    const auto cost = line->yFields()->getItemAt(1).as<ChartField>();
    // Mixing a line with columns in one chart puts the drawing of both series kinds, and of both
    // given colours, into a single image.
    cost->setType(ColumnChart::TYPE);
    cost->setColor(rt::Value(QStringLiteral("0xFF9900")));
    const auto bar = described<BarChart>();
    bar->setXAxisTitle(QStringLiteral("万元"));
    // The second value is the name of the expected image. Renaming one here means renaming the
    // stored image too.
    const std::pair<IChartPtr, const char*> cases[] = {{line, "chart_view_line"},
                                                       {described<ColumnChart>(), "chart_view_column"},
                                                       {bar, "chart_view_bar"},
                                                       {described<PieChart>(), "chart_view_pie"},
                                                       {described<GridChart>(), "chart_view_grid"}};
    for (const auto& [chart, golden] : cases) {
        const auto view = show(chart);
        // The size must match the defaults of show(), 360 by 420, or the picture would be cut or
        // padded. Since show() settles first, the effects are over and the image does not depend
        // on timing.
        tkrender::expectMatchesGoldenIn(goldens(), tkrender::paintToImage(*view, QSizeF(360, 420), 1, Qt::white),
                                        QString::fromLatin1(golden));
        stage->removeChild(view);
    }
}

} // namespace
