// The cube: its dimensions, levels, measures, views, actions and query.

#include "os/ui/olap/Cube.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/action/ServiceAction.h"
#include "os/ui/olap/Dimension.h"
#include "os/ui/olap/Level.h"
#include "os/ui/olap/Measure.h"
#include "os/ui/olap/chart/ColumnChart.h"
#include "os/ui/olap/chart/PieChart.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/ValueTraits.h"

#include <gtest/gtest.h>

namespace {

using namespace os::ui::olap;

struct CubeTest : uitest::UiTest {
    // The action manager makes the views' actions from the application context's factory.
    void SetUp() override
    {
        UiTest::SetUp();
        loadContext();
    }
    // Parses the markup and fills a new cube from it, so each call gives an independent cube; the
    // round trips below rely on that.
    static CubePtr read(const QString& markup)
    {
        const auto cube = rt::make<Cube>();
        cube->setXML(rt::Xml::parse(markup));
        return cube;
    }
    // Counts the direct children with a name, which is how a container written twice would be
    // noticed.
    static int count(const rt::XmlPtr& xml, const char* name)
    {
        return xml->child(QString::fromLatin1(name))->length();
    }
};

TEST_F(CubeTest, ReadsAndWritesEachContainerOnce)
{
    // The markup mixes in cases to be skipped or left empty: a radar view, a data action, a
    // dimension without levels and a level without an action.
    const CubePtr cube = read(QStringLiteral(
        "<cube label=\"Sales\" icon=\"i\"><dimensions><dimension name=\"time\"><levels><level name=\"year\">"
        "<action>drill</action></level><level name=\"month\"/></levels></dimension><dimension name=\"place\"/>"
        "</dimensions><measures><measure name=\"sales\" label=\"销售额\" index=\"1\"/><measure name=\"cost\" "
        "index=\"2\"/></measures><views><view type=\"pieChart\"><actions><action type=\"service\" uri=\"s.op\"/>"
        "<action type=\"data\"/></actions></view><view type=\"radar\"/><view type=\"columnChart\"><actions>"
        "<action type=\"service\" uri=\"t.op\"/></actions></view></views><query><select/></query></cube>"));
    EXPECT_EQ(cube->label(), QStringLiteral("Sales"));
    ASSERT_EQ(cube->dimensions()->length(), 2);
    const auto time = cube->dimensions()->getItemAt(0).as<Dimension>();
    ASSERT_EQ(time->levels()->length(), 2);
    EXPECT_EQ(time->levels()->getItemAt(0).as<Level>()->action(), QStringLiteral("drill"));
    EXPECT_TRUE(time->levels()->getItemAt(1).as<Level>()->action().isEmpty());
    // A dimension without a levels element still answers with an empty list, so its length can be
    // asked without a null check.
    EXPECT_EQ(cube->dimensions()->getItemAt(1).as<Dimension>()->levels()->length(), 0);
    ASSERT_EQ(cube->views()->length(), 2) << "a view of no chart kind is skipped";
    EXPECT_TRUE(cube->views()->getItemAt(0).as<chart::PieChart>());
    ASSERT_EQ(cube->actions()->length(), 2) << "service and view actions only, in view order";
    // Three actions stand in the markup: s.op, the data action and t.op. Dropping the data action
    // moves t.op to index 1.
    EXPECT_EQ(cube->actions()->getItemAt(1).as<os::ui::action::ServiceAction>()->uri(), QStringLiteral("t.op"));
    EXPECT_TRUE(cube->query().contains(QStringLiteral("<select/>")));

    // The first result is thrown away on purpose. A write that added containers instead of
    // replacing them would only show on the second call.
    cube->getXML();
    const rt::XmlPtr twice = cube->getXML();
    for (const char* name : {"dimensions", "measures", "views", "query"})
        EXPECT_EQ(count(twice, name), 1) << name;
    // The same holds one level down: levels appended again on the second write would make 4 here.
    EXPECT_EQ(twice->firstChild(QStringLiteral("dimensions"))
                  ->firstChild(QStringLiteral("dimension"))
                  ->firstChild(QStringLiteral("levels"))
                  ->child(QStringLiteral("level"))
                  ->length(),
              2);
    // An empty action text is written as no element at all, not as an empty one.
    EXPECT_EQ(time->levels()->getItemAt(1).as<Level>()->getXML()->child(QStringLiteral("action"))->length(), 0);

    // Reading the text of the second write into a new cube shows that nothing was lost by writing
    // repeatedly.
    const CubePtr again = read(twice->toXMLString());
    ASSERT_EQ(again->measures()->length(), 2);
    const auto cost = again->measures()->getItemAt(1).as<Measure>();
    EXPECT_EQ(cost->name(), QStringLiteral("cost"));
    EXPECT_EQ(cost->index(), 2);
    EXPECT_EQ(again->measures()->getItemAt(0).as<Measure>()->label(), QStringLiteral("销售额"));
}

TEST_F(CubeTest, AnEmptyCubeAndItsQueryForms)
{
    const CubePtr empty = read(QStringLiteral("<cube/>"));
    EXPECT_EQ(empty->dimensions()->length(), 0);
    // The actions are gathered from the views, so with no views the list must still exist and be
    // empty.
    ASSERT_TRUE(empty->actions());
    EXPECT_EQ(empty->actions()->length(), 0);
    EXPECT_TRUE(empty->query().isEmpty());
    const rt::XmlPtr written = empty->getXML();
    // The three containers are written even when they hold nothing, while an empty query leaves no
    // element.
    for (const char* name : {"dimensions", "measures", "views"})
        EXPECT_EQ(count(written, name), 1) << name;
    EXPECT_EQ(count(written, "query"), 0);

    struct Case {
        const char* markup;
        const char* query;
    };
    // The second query is escaped in the markup and must be read as "a < b && c", with its special
    // characters decoded.
    for (const Case& c : {Case{"<cube><query>SELECT a FROM t</query></cube>", "SELECT a FROM t"},
                          Case{"<cube><query>a &lt; b &amp;&amp; c</query></cube>", "a < b && c"}}) {
        SCOPED_TRACE(c.markup);
        const CubePtr cube = read(QString::fromUtf8(c.markup));
        EXPECT_EQ(cube->query(), QString::fromUtf8(c.query));
        // Two full trips, because text escaped or decoded once too often can change a little more
        // with each trip.
        const CubePtr once = read(cube->getXML()->toXMLString());
        const CubePtr twice = read(once->getXML()->toXMLString());
        EXPECT_EQ(twice->query(), QString::fromUtf8(c.query)) << "a text query survives two writes";
        EXPECT_EQ(count(twice->getXML(), "query"), 1);
    }
    const auto malformed = rt::make<Cube>();
    // This text looks like markup but does not parse, so it cannot be placed as an element and has
    // to travel as plain text.
    malformed->setQuery(QStringLiteral("<query><unclosed>"));
    EXPECT_EQ(read(malformed->getXML()->toXMLString())->query(), QStringLiteral("<query><unclosed>"));
}

TEST_F(CubeTest, AChartNeverReadComesBackAsAView)
{
    // This chart was never read, so it has no source element and the cube must produce one that it
    // can read again.
    const auto cube = rt::make<Cube>();
    const auto column = rt::make<chart::ColumnChart>();
    column->setName(QStringLiteral("c"));
    cube->views()->addItem(rt::toValue(column));
    const rt::XmlPtr xml = cube->getXML();
    // The wildcard takes whatever element was written first, so a chart written under another name
    // fails here by its name.
    EXPECT_EQ(xml->firstChild(QStringLiteral("views"))->firstChild(QStringLiteral("*"))->localName(),
              QStringLiteral("view"));
    const CubePtr again = read(xml->toXMLString());
    ASSERT_EQ(again->views()->length(), 1);
    // The cast also checks that the written view carries its kind, since reading picks the chart
    // class from that.
    EXPECT_EQ(again->views()->getItemAt(0).as<chart::ColumnChart>()->name(), QStringLiteral("c"));
}

} // namespace
