/*
 * Drives the chart classes on a simulated stage and clock and checks what comes out: tick ranges,
 * item events, animated shapes, recorded drawing and legend entries. Small helpers build rows and
 * series that agree on the "city" field. The fixture puts a chart on the stage, turns its item
 * events into text lines in a shared log, and taps at points the series itself reports. Geometry
 * is read after a validate() pass, since layout is worked out there. Time moves when a test
 * advances the clock, which decides whether two taps pair up and how far an effect has run.
 */
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/RenderTestSupport.h"
#include "tk/charts/BarChart.h"
#include "tk/charts/BarSeries.h"
#include "tk/charts/ChartItemEvent.h"
#include "tk/charts/ColumnChart.h"
#include "tk/charts/ColumnSeries.h"
#include "tk/charts/Legend.h"
#include "tk/charts/LineChart.h"
#include "tk/charts/LineSeries.h"
#include "tk/charts/LinearAxis.h"
#include "tk/charts/PieChart.h"
#include "tk/charts/PieSeries.h"
#include "tk/charts/SeriesInterpolate.h"
#include "tk/charts/SeriesSlide.h"
#include "tk/charts/SeriesZoom.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tk;

namespace {

// Turns {"北京", 30} into a record with the fields city = "北京" and sales = 30. The order of the
// pairs becomes the item index that the events report. The names go through fromUtf8 because they
// are not Latin-1 text.
rt::ArrayListPtr rows(const std::vector<std::pair<const char*, double>>& values)
{
    const auto list = rt::ArrayList::create();
    for (const auto& [city, sales] : values)
        list->addItem(rt::Value(rt::PlainObject::create({{"city", QString::fromUtf8(city)}, {"sales", sales}})));
    return list;
}

// The category field is fixed to the "city" that rows() writes, so a caller names just the value
// field. That name also ends each log line, which tells two series of one chart apart.
template <class S>
std::shared_ptr<S> seriesOf(const char* valueField)
{
    auto s = rt::make<S>();
    s->setCategoryField(QStringLiteral("city"));
    s->setValueField(QString::fromLatin1(valueField));
    return s;
}

// A chart of 300 x 200 at the stage's origin; taps at stage points.
class ChartsTest : public ::testing::Test {
protected:
    // Declared before the stage, so it is built first and destroyed last; the stage and the charts
    // on it live entirely under the simulated time.
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();
    QStringList log;

    void SetUp() override { stage->setStageSize(360, 640); }

    // Listeners are attached before the chart joins the stage, and the closing validate() gives
    // the series a layout, which centreOf() needs. Series and data may be set before this call or,
    // as the effect test does, afterwards.
    void show(const ChartBasePtr& chart)
    {
        chart->setWidth(300);
        chart->setHeight(200);
        for (const QString& type : {ChartItemEvent::ITEM_CLICK, ChartItemEvent::ITEM_DOUBLE_CLICK})
            chart->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) {
                                        // The cast is unchecked: it holds because the listener is
                                        // registered for the two ChartItemEvent types alone. A
                                        // line reads "type index city valueField", such as
                                        // "itemClick 1 上海 sales".
                                        const auto hit = std::static_pointer_cast<ChartItemEvent>(e)->hitData();
                                        log << QStringLiteral("%1 %2 %3 %4")
                                                   .arg(e->type())
                                                   .arg(hit->index())
                                                   .arg(hit->item().get(QStringLiteral("city")).toString(),
                                                        hit->series()->valueField());
                                    }));
        stage->addChild(chart);
        validate();
    }
    static void validate() { LayoutManager::getInstance().validateNow(); }
    // Press and release at one point make a click. The layout pass afterwards settles whatever the
    // handlers changed before the test reads on.
    void tap(const QPointF& p)
    {
        stage->mouseDown(p.x(), p.y());
        stage->mouseUp(p.x(), p.y());
        validate();
    }
    // Item centres are in the series' own coordinates while the stage takes global ones. The
    // result goes stale when the layout changes, so it is asked for again unless the old spot is
    // what matters.
    static QPointF centreOf(const Series& s, int index) { return s.localToGlobal(s.itemCentre(index)); }
};

// Zero is kept inside the range and both ends land on a multiple of the interval. For 3..47 the
// low end drops to 0 and 47 rises to 50, in steps of 10; for -12..30 the low end goes to -20.
TEST(LinearAxisTest, FitsRoundTicksAroundZero)
{
    struct Case {
        double low, high, min, max, interval;
    };
    const double nan = std::nan("");
    // The last three cases have no spread to measure. A lone 120 still gets 0..150 in steps of 50,
    // because zero supplies the other end; NaN, meaning no values, and 0..0 both fall back to
    // 0..10 in steps of 2.
    for (const Case& c : {Case{3, 47, 0, 50, 10}, Case{-12, 30, -20, 30, 10}, Case{0.3, 0.9, 0, 1, 0.2},
                          Case{120, 120, 0, 150, 50}, Case{nan, nan, 0, 10, 2}, Case{0, 0, 0, 10, 2}}) {
        LinearAxis axis;
        axis.fit(c.low, c.high);
        EXPECT_DOUBLE_EQ(axis.minimum(), c.min) << c.low << ".." << c.high;
        EXPECT_DOUBLE_EQ(axis.maximum(), c.max) << c.low << ".." << c.high;
        // The interval is compared with a tolerance because a step such as 0.2 has no exact binary
        // form and may carry rounding from its computation.
        EXPECT_NEAR(axis.interval(), c.interval, 1e-12) << c.low << ".." << c.high;
    }
}

// One scenario runs over four chart kinds, so each must map a tap back to its item by its own
// geometry yet report it in the same form.
TEST_F(ChartsTest, TapsOnSlicesPointsColumnsAndBarsGiveTheirItems)
{
    const auto data = rows({{"北京", 30}, {"上海", 50}, {"广州", 20}});
    struct Case {
        ChartBasePtr chart;
        SeriesPtr series;
    };
    const auto pieSeries = seriesOf<PieSeries>("sales");
    const auto line = seriesOf<LineSeries>("sales");
    // Gives the line something drawn at its points for the tap to land on.
    line->setMarkers(true);
    const auto column = seriesOf<ColumnSeries>("sales");
    const auto bar = seriesOf<BarSeries>("sales");
    int kindIndex = 0;
    for (const Case& c : {Case{rt::make<PieChart>(), pieSeries}, Case{rt::make<LineChart>(), line},
                          Case{rt::make<ColumnChart>(), column}, Case{rt::make<BarChart>(), bar}}) {
        const std::string kind = "chart " + std::to_string(kindIndex++);
        c.chart->setSeries({c.series});
        c.chart->setDataProvider(data);
        show(c.chart);
        // The same log serves the four rounds, so it is emptied before the first tap of each.
        log.clear();
        tap(centreOf(*c.series, 1));
        EXPECT_EQ(log, QStringList{QStringLiteral("itemClick 1 上海 sales")}) << kind;
        // 100 ms is short enough for the next tap to count as the second half of a double click.
        clock.advance(100);
        tap(centreOf(*c.series, 1));
        // The log still holds the first click at position 0, so position 1 being the double click
        // shows that the second tap adds no further itemClick before it. value() gives an empty
        // string rather than failing when the entry is absent.
        EXPECT_EQ(log.value(1), QStringLiteral("itemDoubleClick 1 上海 sales")) << kind;
        // Lets the double-click time run out; otherwise the tap on item 2 could pair with the one
        // before.
        clock.advance(1000);
        log.clear();
        tap(centreOf(*c.series, 2));
        EXPECT_EQ(log, QStringList{QStringLiteral("itemClick 2 广州 sales")}) << kind;
        // The next chart is placed at the same origin, so this one must go or the two would
        // overlap under the taps.
        stage->removeChild(c.chart);
    }
}

TEST_F(ChartsTest, HiddenAndUnselectableSeriesAreNotHitAndEmptyRoomHitsNothing)
{
    const auto chart = rt::make<ColumnChart>();
    const auto sales = seriesOf<ColumnSeries>("sales");
    const auto cost = seriesOf<ColumnSeries>("cost");
    chart->setSeries({sales, cost});
    const auto data = rt::ArrayList::create();
    data->addItem(rt::Value(rt::PlainObject::create({{"city", QStringLiteral("北京")}, {"sales", 40}, {"cost", 10}})));
    data->addItem(rt::Value(rt::PlainObject::create({{"city", QStringLiteral("上海")}, {"sales", 20}, {"cost", 30}})));
    chart->setDataProvider(data);
    show(chart);
    // Two columns share each band, side by side.
    EXPECT_LT(sales->itemRect(0).right(), cost->itemRect(0).left() + 1e-9);
    // Kept and tapped again below, after cost has become unselectable and then hidden, so the
    // place stays the same while the series' state changes.
    const QPointF costPoint = centreOf(*cost, 1);
    tap(costPoint);
    EXPECT_EQ(log, QStringList{QStringLiteral("itemClick 1 上海 cost")});

    log.clear();
    clock.advance(1000);
    cost->setSelectable(false);
    tap(costPoint);
    EXPECT_TRUE(log.isEmpty());
    // Above the columns: no item.
    tap(chart->localToGlobal(chart->dataArea().topLeft() + QPointF(2, 2)));
    EXPECT_TRUE(log.isEmpty());

    // A hidden series stays listed and lets the other take its band.
    cost->setSelectable(true);
    cost->setVisible(false);
    validate();
    EXPECT_EQ(chart->series().size(), 2u);
    // With cost hidden, sales is alone in the band and takes the whole share instead of splitting
    // it between two.
    EXPECT_NEAR(sales->itemRect(0).width(), chart->categoryBand(0).width() * ColumnSeries::BAND_SHARE, 1e-9);
    clock.advance(1000);
    tap(costPoint);
    // The log is not required to be empty: sales has widened, so its column may now lie under the
    // point and report the tap itself.
    EXPECT_FALSE(log.join(u' ').contains(QStringLiteral("cost")));
}

TEST_F(ChartsTest, ShowDataEffectsRevealTheItemsOverTheirDuration)
{
    const auto chart = rt::make<ColumnChart>();
    const auto s = seriesOf<ColumnSeries>("sales");
    const auto slide = rt::make<SeriesSlide>();
    slide->setDuration(300);
    s->setShowDataEffect(slide);
    chart->setSeries({s});
    // Shown without data first, so that the later setDataProvider() is what starts the effect.
    show(chart);
    chart->setDataProvider(rows({{"北京", 30}, {"上海", 50}}));
    validate();
    // itemRect() gives the final place at once, while itemShape() follows the animation. Comparing
    // the two shows how far the effect has run.
    const QRectF laid = s->itemRect(1);
    EXPECT_EQ(s->reveal(), Series::Reveal::Slide);
    clock.advance(150);
    const QRectF half = s->itemShape(1).boundingRect();
    EXPECT_GT(half.top(), laid.top() + 1) << "still sliding up";
    // 150 + 300 = 450 ms, past the 300 ms duration, so the shape must now equal the laid-out one
    // exactly.
    clock.advance(300);
    EXPECT_EQ(s->reveal(), Series::Reveal::None);
    EXPECT_EQ(s->itemShape(1).boundingRect(), laid);

    // Zooming grows the shape about its centre; interpolating moves the value.
    const auto zoom = rt::make<SeriesZoom>();
    zoom->setDuration(300);
    s->setShowDataEffect(zoom);
    // The rows are the same as before, which keeps the rectangle stored in laid valid for
    // comparison, yet a new provider still starts the effect.
    chart->setDataProvider(rows({{"北京", 30}, {"上海", 50}}));
    clock.advance(150);
    const QRectF grown = s->itemShape(1).boundingRect();
    EXPECT_LT(grown.width(), laid.width());
    EXPECT_NEAR(grown.center().y(), laid.center().y(), 1e-6);
    clock.advance(300);

    const auto interpolate = rt::make<SeriesInterpolate>();
    interpolate->setDuration(300);
    s->setShowDataEffect(interpolate);
    // Item 1 goes from 50 to 10, so halfway through its shown value lies strictly between the two,
    // and at the end it is exactly 10.
    chart->setDataProvider(rows({{"北京", 30}, {"上海", 10}}));
    clock.advance(150);
    EXPECT_GT(s->shownValueAt(1), 10);
    EXPECT_LT(s->shownValueAt(1), 50);
    clock.advance(300);
    EXPECT_DOUBLE_EQ(s->shownValueAt(1), 10);

    // Rows added to the list held fit the value axis anew.
    const auto held = std::dynamic_pointer_cast<rt::ArrayList>(chart->dataProvider());
    ASSERT_TRUE(held);
    held->addItem(rt::Value(rt::PlainObject::create({{"city", QStringLiteral("广州")}, {"sales", 120}})));
    validate();
    // Values 30, 10 and 120 round up to 150, as in the lone 120 case of the axis test. The clock
    // has not moved since the row was added, so the axis fits the new data without waiting for the
    // interpolation.
    EXPECT_DOUBLE_EQ(chart->valueAxis()->maximum(), 150);
    EXPECT_EQ(s->itemCount(), 3);
}

TEST_F(ChartsTest, AxisRenderersDrawTheirStrokesAndTheTitles)
{
    const auto chart = rt::make<LineChart>();
    // Three different colours let the recorded drawing tell the strokes apart by their hex text.
    chart->horizontalAxisRenderer()->setAxisStroke(rt::make<SolidColorStroke>(0x111111, 2));
    chart->horizontalAxisRenderer()->setTickStroke(rt::make<SolidColorStroke>(0x222222, 1));
    chart->verticalAxisRenderer()->setMinorTickStroke(rt::make<SolidColorStroke>(0x333333, 1));
    chart->categoryAxis()->setCategoryField(QStringLiteral("city"));
    chart->categoryAxis()->setTitle(QStringLiteral("城市"));
    chart->valueAxis()->setTitle(QStringLiteral("销售额"));
    chart->setSeries({seriesOf<LineSeries>("sales")});
    chart->setDataProvider(rows({{"北京", 30}, {"上海", 50}}));
    show(chart);
    const QString drawn = tkrender::record(*chart).join(u'\n');
    EXPECT_TRUE(drawn.contains(QStringLiteral("#111111"))) << "axis";
    EXPECT_TRUE(drawn.contains(QStringLiteral("#222222"))) << "category ticks";
    EXPECT_TRUE(drawn.contains(QStringLiteral("#333333"))) << "minor value ticks";
    // Two titles, two category labels and a value label; "50" is the top tick, as 30 and 50 fit a
    // range that ends there.
    for (const char* text : {"城市", "销售额", "北京", "上海", "50"})
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(text))) << text;
}

// An entry class of the test's own, to see the legend make it.
class TaggedLegendItem : public LegendItem {
    RT_OBJECT
};

RT_DEFINE_CLASS(TaggedLegendItem, "tk.charts.test::TaggedLegendItem", b)
{
    b.base<LegendItem>();
}

TEST_F(ChartsTest, LegendListsTheSeriesAndFollowsTheirChanges)
{
    // Registers the class with the runtime before the legend is handed its class value and makes
    // entries from it.
    rt::registerClasses<TaggedLegendItem>();
    const auto chart = rt::make<ColumnChart>();
    const auto sales = seriesOf<ColumnSeries>("sales");
    sales->setDisplayName(QStringLiteral("销售"));
    sales->setFills({rt::make<SolidColor>(0xFF0000)});
    chart->setSeries({sales});
    const auto legend = rt::make<Legend>();
    legend->setLegendItemClass(TaggedLegendItem::staticClass().value());
    // The chart itself is the provider; the legend takes its entries from the chart's series.
    legend->setDataProvider(chart);
    show(chart);
    stage->addChild(legend);
    validate();
    ASSERT_EQ(legend->numEntries(), 1);
    // The cast succeeds only if the entry was made from the class set above and not from the
    // default one.
    EXPECT_TRUE(std::dynamic_pointer_cast<TaggedLegendItem>(legend->entryAt(0)));
    EXPECT_EQ(legend->entryAt(0)->label(), QStringLiteral("销售"));
    EXPECT_EQ(sales->legendColor(), QColor(0xFF, 0, 0));

    const auto cost = seriesOf<ColumnSeries>("cost");
    cost->setDisplayName(QStringLiteral("成本"));
    chart->setSeries({sales, cost});
    validate();
    ASSERT_EQ(legend->numEntries(), 2);
    EXPECT_EQ(legend->entryAt(1)->series(), cost);
    // Entries run from left to right in the order of the series.
    EXPECT_GT(legend->entryAt(1)->x(), legend->entryAt(0)->x());

    cost->setDisplayName(QStringLiteral("支出"));
    clock.advance(20);
    validate();
    EXPECT_EQ(legend->entryAt(1)->label(), QStringLiteral("支出"));
}

} // namespace
