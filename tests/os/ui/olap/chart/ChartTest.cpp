// Chart descriptions, fields, types and the factory.

#include "os/kernel/action/Action.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/view/Style.h"
#include "os/ui/olap/chart/BarChart.h"
#include "os/ui/olap/chart/ChartFactory.h"
#include "os/ui/olap/chart/ChartField.h"
#include "os/ui/olap/chart/ChartType.h"
#include "os/ui/olap/chart/ColumnChart.h"
#include "os/ui/olap/chart/GridChart.h"
#include "os/ui/olap/chart/LineChart.h"
#include "os/ui/olap/chart/PieChart.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"

#include <gtest/gtest.h>

namespace {

using namespace os::ui::olap::chart;

// The markup without indentation.
QString compact(const rt::XmlPtr& xml)
{
    // The settings go into a local object that is handed over explicitly, so other writing keeps
    // its indentation. Without this the exact string comparisons below would also depend on line
    // breaks.
    rt::Xml::Settings settings = rt::Xml::settings();
    settings.prettyPrinting = false;
    return xml->toXMLString(settings);
}

// Sets the name and nothing else. The expected markup below shows the label and the title of such
// a field coming out equal to the name, so "sales" is written as its own label and title.
ChartFieldPtr field(const char* name)
{
    const auto made = rt::make<ChartField>();
    made->setName(QString::fromLatin1(name));
    return made;
}

struct ChartTest : uitest::UiTest {
    // The action manager makes the descriptions' actions from the application context's factory.
    void SetUp() override
    {
        UiTest::SetUp();
        loadContext();
    }
    // Goes through the factory, so the type attribute in the markup decides which chart class
    // comes back. The factory can answer with null, which is why callers assert the result before
    // using it.
    static IChartPtr read(const QString& markup)
    {
        return ChartFactory::getInstance()->createChartXML(rt::Xml::parse(markup));
    }
};

// For each kind this fills a chart, writes it, compares `meta` as text and reads the text back.
// The comparison is by string, so the order of elements and of attributes counts as well as their
// values.
TEST_F(ChartTest, EachKindWritesItsMetaInItsOwnOrder)
{
    struct Case {
        const char* type;
        const char* meta;
    };
    // Column and line charts put the category in xField and the values in yFields. The bar chart
    // swaps them to yField and xFields but keeps the axis titles in the same order. Pie and grid
    // have no axis titles, and the grid writes its measures alone. The y title is never set, so it
    // appears as an empty element.
    const Case cases[] = {
        {"columnChart",
         "<meta><xAxisTitle>x</xAxisTitle><yAxisTitle/><xField><field name=\"city\" label=\"city\" index=\"0\" "
         "title=\"city\" visible=\"true\"/></xField><yFields><field name=\"sales\" label=\"sales\" index=\"0\" "
         "title=\"sales\" visible=\"true\"/></yFields></meta>"},
        {"lineChart",
         "<meta><xAxisTitle>x</xAxisTitle><yAxisTitle/><xField><field name=\"city\" label=\"city\" index=\"0\" "
         "title=\"city\" visible=\"true\"/></xField><yFields><field name=\"sales\" label=\"sales\" index=\"0\" "
         "title=\"sales\" visible=\"true\"/></yFields></meta>"},
        {"barChart",
         "<meta><xAxisTitle>x</xAxisTitle><yAxisTitle/><yField><field name=\"city\" label=\"city\" index=\"0\" "
         "title=\"city\" visible=\"true\"/></yField><xFields><field name=\"sales\" label=\"sales\" index=\"0\" "
         "title=\"sales\" visible=\"true\"/></xFields></meta>"},
        {"pieChart",
         "<meta><nameField><field name=\"city\" label=\"city\" index=\"0\" title=\"city\" visible=\"true\"/>"
         "</nameField><valueFields><field name=\"sales\" label=\"sales\" index=\"0\" title=\"sales\" "
         "visible=\"true\"/></valueFields></meta>"},
        {"gridChart",
         "<meta><fields><field name=\"sales\" label=\"sales\" index=\"0\" title=\"sales\" visible=\"true\"/>"
         "</fields></meta>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const IChartPtr chart = ChartFactory::getInstance()->createChart(QString::fromLatin1(c.type));
        ASSERT_TRUE(chart);
        EXPECT_EQ(chart->type(), QString::fromLatin1(c.type));
        // The grid gets no dimension here, which matches the 0 expected after reading back. The
        // QByteArray makes this a comparison of text; two plain char pointers would be compared by
        // address.
        if (QByteArray(c.type) != "gridChart")
            chart->dimensions()->addItem(rt::toValue(field("city")));
        chart->measures()->addItem(rt::toValue(field("sales")));
        // The cast gives null for the pie and the grid, so they skip the title. Their expected
        // `meta` has no title elements either.
        if (const auto axes = std::dynamic_pointer_cast<AxisChart>(chart))
            axes->setXAxisTitle(QStringLiteral("x"));
        // What the value-object part put in `meta` is replaced.
        chart->setMetadata(rt::Value(rt::Xml::parse(QStringLiteral("<stale/>"))));
        const rt::XmlPtr xml = chart->getXML();
        EXPECT_EQ(xml->localName(), QStringLiteral("chart"));
        // A count of 1 shows that the stale element was replaced and that no second `meta` was
        // added beside it.
        EXPECT_EQ(xml->child(QStringLiteral("meta"))->length(), 1);
        EXPECT_EQ(compact(xml->firstChild(QStringLiteral("meta"))), QString::fromLatin1(c.meta));

        // The round trip goes through text, so the second chart can share no field or list with
        // the first. Its counts come from what was really written.
        const IChartPtr again = read(compact(xml));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->measures()->length(), 1);
        EXPECT_EQ(again->dimensions()->length(), QByteArray(c.type) == "gridChart" ? 0 : 1);
    }

    // Hand-written markup with just the field names covers reading apart from writing. For a bar
    // chart the single yField is the category and the two xFields are the values.
    const auto bar = std::dynamic_pointer_cast<BarChart>(read(QStringLiteral(
        "<chart type=\"barChart\"><meta><yField><field name=\"month\"/></yField><xFields><field name=\"a\"/>"
        "<field name=\"b\"/></xFields></meta></chart>")));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->yField()->name(), QStringLiteral("month"));
    EXPECT_EQ(bar->xFields()->length(), 2);
    EXPECT_EQ(bar->xAxisTitle(), QString()) << "an absent axis title reads empty";

    // Nothing is added to this chart, yet xField() hands out a field. The count is taken after
    // that call, so it holds for a chart whose first dimension has already been asked for.
    const auto blank = rt::make<ColumnChart>();
    ASSERT_TRUE(blank->xField()) << "the first dimension is never none";
    EXPECT_EQ(blank->dimensions()->length(), 1);
    // All three fields of a grid end up among the measures, and none of them is taken as a
    // dimension.
    const auto grid = std::dynamic_pointer_cast<GridChart>(read(QStringLiteral(
        "<chart type=\"gridChart\"><meta><fields><field name=\"a\"/><field name=\"b\"/><field name=\"c\"/></fields>"
        "</meta></chart>")));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->fields()->length(), 3);
    EXPECT_EQ(grid->dimensions()->length(), 0);
}

TEST_F(ChartTest, WritingAgainKeepsTheMetaOrder)
{
    // The description keeps the element it wrote; each further writing must
    // give the same `meta`, read or made, for every kind.
    for (const char* type : {"pieChart", "columnChart", "lineChart", "barChart", "gridChart"}) {
        SCOPED_TRACE(type);
        const IChartPtr made = ChartFactory::getInstance()->createChart(QString::fromLatin1(type));
        // Unlike the test above, the grid gets a dimension here too, and its repeated writings
        // must still agree with the first.
        made->dimensions()->addItem(rt::toValue(field("city")));
        made->measures()->addItem(rt::toValue(field("sales")));
        made->measures()->addItem(rt::toValue(field("cost")));
        // Foreign metadata is in place before the first writing, so that writing has to replace it
        // and the later ones meet the chart's own element.
        made->setMetadata(rt::Value(rt::Xml::parse(QStringLiteral("<note/>"))));
        const QString first = compact(made->getXML());
        const IChartPtr again = read(first);
        ASSERT_TRUE(again);
        // For the chart made here `first` was writing 1, so round 0 is writing 2 and round 2 is
        // writing 4. For the chart read back, round 0 is its own first writing, and it must
        // already match the text it came from.
        for (const IChartPtr& chart : {made, again})
            for (int round = 0; round < 3; ++round)
                EXPECT_EQ(compact(chart->getXML()), first)
                    << "writing " << round + 2 << (chart == made ? " made" : " read");
    }
}

TEST_F(ChartTest, DescriptionsKeepTheirAttributesAndActions)
{
    // The markup has a single action directly under the chart and a separate list of actions. They
    // are read into different properties, action() and actions(), so the service action does not
    // count towards the list.
    const IChartPtr chart = read(QStringLiteral(
        "<chart type=\"lineChart\" title=\"Sales\" color=\"0xff0000\"><action type=\"service\" uri=\"a.b\"/>"
        "<actions><action type=\"view\"/><action type=\"nosuchkind\"/></actions></chart>"));
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->label(), QStringLiteral("Sales")) << "the label reads as the title";
    ASSERT_TRUE(chart->action());
    EXPECT_EQ(chart->actions()->length(), 1) << "an action kind nobody registered is skipped";
    const rt::XmlPtr xml = chart->getXML();
    EXPECT_EQ(xml->attribute(QStringLiteral("label")), QStringLiteral("Sales"));
    EXPECT_EQ(xml->attribute(QStringLiteral("color")), QStringLiteral("0xff0000"));
    // The markup names no effect, so the default is written out explicitly.
    EXPECT_EQ(xml->attribute(QStringLiteral("effect")), QStringLiteral("none"));
    EXPECT_EQ(xml->child(QStringLiteral("actions"))->length(), 1);

    // Made directly and not through the factory, so the type checked below comes from the class
    // itself and not from markup.
    const auto plain = rt::make<PieChart>();
    EXPECT_FALSE(plain->getXML()->hasAttribute(QStringLiteral("color"))) << "colour 0 is not written";
    plain->setXML(rt::Xml::parse(QStringLiteral("<chart/>")));
    EXPECT_EQ(plain->effect(), QStringLiteral("none"));
    EXPECT_EQ(plain->type(), QStringLiteral("pieChart")) << "absent attributes keep the values";
}

TEST_F(ChartTest, FieldsKeepTheirVisibilityAndTitle)
{
    struct Case {
        const char* markup;
        bool visible;
        const char* written;
    };
    // Of these spellings just "false" hides the field; an absent or an empty attribute leaves it
    // visible. Writing always gives an explicit value, so an empty attribute comes back as "true".
    const Case cases[] = {
        {"<field name=\"a\" visible=\"false\"/>", false, "false"},
        {"<field name=\"a\"/>", true, "true"},
        {"<field name=\"a\" visible=\"true\"/>", true, "true"},
        {"<field name=\"a\" visible=\"\"/>", true, "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        // Inside this loop `read` is the field and hides the fixture's function of the same name.
        const auto read = rt::make<ChartField>();
        read->setXML(rt::Xml::parse(QString::fromLatin1(c.markup)));
        EXPECT_EQ(read->visible(), c.visible);
        EXPECT_EQ(read->getXML()->attribute(QStringLiteral("visible")), QString::fromLatin1(c.written));
        const auto again = rt::make<ChartField>();
        again->setXML(rt::Xml::parse(compact(read->getXML())));
        EXPECT_EQ(again->visible(), c.visible);
    }
    const auto titled = field("sales");
    // This read must stay ahead of setLabel(): it fixes the title at "sales", and the later label
    // then changes neither title() nor the written attribute.
    EXPECT_EQ(titled->title(), QStringLiteral("sales"));
    titled->setLabel(QStringLiteral("销售额"));
    EXPECT_EQ(titled->title(), QStringLiteral("sales")) << "the title is fixed on its first read";
    EXPECT_EQ(titled->getXML()->attribute(QStringLiteral("title")), QStringLiteral("sales"));
}

TEST_F(ChartTest, TheFactoryMakesKindsAndCopiesATemplate)
{
    const auto factory = ChartFactory::getInstance();
    EXPECT_FALSE(factory->createChart(QStringLiteral("radarChart")));
    const auto line = rt::make<LineChart>();
    line->setName(QStringLiteral("n"));
    line->setTitle(QStringLiteral("t"));
    // A colour other than 0 is needed here. The pie made from this template reports 0, which shows
    // that the colour was left behind and not merely equal by default.
    line->setColor(rt::Value(0xff));
    line->setAction(rt::make<os::kernel::action::Action>());
    line->measures()->addItem(rt::toValue(field("sales")));
    line->dimensions()->addItem(rt::toValue(field("city")));
    // The comparison is of pointers: the template itself comes back, not a copy. Without a
    // template, as above, the same kind gives null.
    EXPECT_EQ(factory->createChart(QStringLiteral("radarChart"), line), line) << "an unknown kind gives the template";

    // Changing kind makes a new chart that takes over the name, title, action and both lists.
    // Because the list pointers are the same, a measure added to one chart would also appear in
    // the other.
    const auto pie = std::dynamic_pointer_cast<PieChart>(factory->createChart(QStringLiteral("pieChart"), line));
    ASSERT_TRUE(pie);
    EXPECT_EQ(pie->type(), QStringLiteral("pieChart"));
    EXPECT_EQ(pie->name(), QStringLiteral("n"));
    EXPECT_EQ(pie->label(), QStringLiteral("t"));
    EXPECT_EQ(pie->action(), line->action());
    EXPECT_EQ(pie->measures(), line->measures()) << "the lists are shared";
    EXPECT_EQ(pie->dimensions(), line->dimensions());
    EXPECT_EQ(pie->color().toInt(), 0) << "the colour is not taken";

    const auto column = factory->createChart(QStringLiteral("columnChart"));
    EXPECT_EQ(column->measures()->length(), 0);
    EXPECT_FALSE(factory->createChartXML(rt::Xml::parse(QStringLiteral("<view/>"))));
}

TEST_F(ChartTest, TypesFillTheirIconFontOnceAThemeExists)
{
    // This has to be read before the controller is made below, since the test compares the icons
    // without a theme and with one.
    const rt::ArrayPtr before = ChartType::SUPPORT_TYPES();
    ASSERT_EQ(before->length(), 5);
    QStringList names;
    for (const rt::Value& entry : before->items())
        names << entry.get(QStringLiteral("name")).toString();
    EXPECT_EQ(names, (QStringList{"lineChart", "barChart", "columnChart", "pieChart", "gridChart"}));
    // Index 3 is the pie chart in the order checked just above, so a change of order affects this
    // line too.
    EXPECT_EQ(before->at(3).get(QStringLiteral("label")).toString(), QStringLiteral("饼图"));
    EXPECT_EQ(ChartType::PIE_CHART_ICON().get(QStringLiteral("text")).toString(), QString(QChar(0xF192)));
    EXPECT_TRUE(ChartType::GRID_ICON().get(QStringLiteral("fontFamily")).toString().isEmpty())
        << "no theme yet: the font stays empty";

    // Making the controller is what brings the theme into being. The icon is asked for after it,
    // so its font family and size can be compared with the theme's style.
    const auto controller = rt::make<os::ui::mvc::ApplicationController>();
    const rt::Value icon = ChartType::LINE_CHART_ICON();
    EXPECT_EQ(icon.get(QStringLiteral("fontFamily")).toString(), controller->theme()->style()->iconFontFamily());
    EXPECT_EQ(icon.get(QStringLiteral("fontSize")).toNumber(), controller->theme()->style()->iconFontSize());
    EXPECT_EQ(icon.get(QStringLiteral("text")).toString(), QString(QChar(0xF0CB)));
}

} // namespace
