// Reports: their attributes, their chart and its kind through a save and a reload.

#include "os/ui/report/Report.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/model/ContentMetamodel.h"
#include "os/ui/olap/chart/ChartFactory.h"
#include "os/ui/olap/chart/ChartField.h"
#include "os/ui/olap/chart/LineChart.h"
#include "os/ui/olap/chart/PieChart.h"
#include "rt/core/PlainObject.h"

#include <gtest/gtest.h>

namespace {

using os::ui::olap::chart::ChartFactory;
using os::ui::olap::chart::IChartPtr;
using os::ui::olap::chart::LineChart;
using os::ui::olap::chart::PieChart;
using os::ui::report::Report;
using os::ui::report::ReportPtr;

const QString LINE_REPORT = QStringLiteral(
    "<report classification=\"report\" domain=\"vesk\" category=\"/sales/\" name=\"revenue\" type=\"chart\" "
    "description=\"d\" state=\"1\" beginTime=\"2026-01\" endTime=\"2026-12\"><meta><chart type=\"lineChart\" "
    "name=\"revenue\" title=\"Revenue\"><meta><xAxisTitle>month</xAxisTitle><yAxisTitle/><xField><field "
    "name=\"month\"/></xField><yFields><field name=\"sales\"/><field name=\"cost\"/></yFields></meta></chart>"
    "</meta></report>");

// Needs no server and no stage: reports are read from markup and written back in memory.
struct ReportTest : uitest::UiTest {
    static ReportPtr read(const QString& markup)
    {
        const auto report = rt::make<Report>();
        report->setXML(rt::Xml::parse(markup));
        return report;
    }
};

// Follows the attributes through a read, a write and a second read into the same report.
TEST_F(ReportTest, AttributesAreWrittenWhenSetAndReadAsTheyStand)
{
    const ReportPtr report = read(LINE_REPORT);
    EXPECT_EQ(report->type(), Report::CHART);
    EXPECT_EQ(report->description(), QStringLiteral("d"));
    EXPECT_EQ(report->state(), QStringLiteral("1"));
    EXPECT_EQ(report->beginTime(), QStringLiteral("2026-01"));
    EXPECT_EQ(report->endTime(), QStringLiteral("2026-12"));
    EXPECT_EQ(report->label(), QStringLiteral("revenue")) << "the name stands in for a missing label";

    // The element that was read had a description, so writing has to take the attribute away and
    // not merely skip it.
    report->setDescription(QString());
    const rt::XmlPtr xml = report->getXML();
    EXPECT_FALSE(xml->hasAttribute(QStringLiteral("description"))) << "an empty field removes its attribute";
    EXPECT_EQ(xml->attribute(QStringLiteral("label")), QStringLiteral("revenue"));
    EXPECT_EQ(xml->attribute(QStringLiteral("state")), QStringLiteral("1"));

    // Absent attributes read as empty, also over values held before.
    report->setXML(rt::Xml::parse(QStringLiteral("<report name=\"n\" label=\"L\"/>")));
    EXPECT_EQ(report->type(), QString());
    EXPECT_EQ(report->state(), QString());
    EXPECT_EQ(report->label(), QStringLiteral("L"));
}

// Checks the list of kinds and what setting a kind does to a new report.
TEST_F(ReportTest, TheKindsAndTheMetamodel)
{
    const rt::ArrayPtr kinds = Report::REPORT_TYPES();
    // Stops on a wrong length, because the loop below reads entries 0 to 3.
    ASSERT_EQ(kinds->length(), 4);
    const char* expected[] = {"chart", "cube", "olap", "format"};
    for (int i = 0; i < 4; ++i) {
        const auto entry = kinds->at(i).as<rt::PlainObject>();
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->get(QStringLiteral("label")).toString(), QString::fromLatin1(expected[i]));
        EXPECT_EQ(entry->get(QStringLiteral("type")).toString(), QString::fromLatin1(expected[i]));
    }

    const auto report = rt::make<Report>();
    EXPECT_EQ(report->classification(), Report::REPORT);
    // Setting the type is enough to make the metamodel; it takes that type and has the report
    // classification as its classifier.
    report->setType(Report::CUBE);
    const auto metamodel = report->metamodel().as<os::ui::mvc::model::ContentMetamodel>();
    ASSERT_TRUE(metamodel) << "a kind makes the metamodel";
    EXPECT_EQ(metamodel->type(), Report::CUBE);
    EXPECT_EQ(metamodel->classifier(), Report::REPORT);
    EXPECT_EQ(metamodel->label(), QStringLiteral("报表"));
    EXPECT_EQ(metamodel->percentWidth(), 100);
    EXPECT_EQ(metamodel->percentHeight(), 100);
}

// A line chart is turned into a pie chart, saved, and read back from the saved text.
TEST_F(ReportTest, TheChartIsReadByItsKindAndAKindChangeSurvivesASave)
{
    const ReportPtr report = read(LINE_REPORT);
    const auto line = std::dynamic_pointer_cast<LineChart>(report->chart());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->title(), QStringLiteral("Revenue"));
    EXPECT_EQ(line->yFields()->length(), 2);

    // The kind changes: the new description takes the old one's fields.
    const IChartPtr pie = ChartFactory::getInstance()->createChart(PieChart::TYPE, line);
    report->setChart(pie);
    const rt::XmlPtr saved = report->getXML();
    const rt::XmlPtr meta = saved->firstChild(QStringLiteral("meta"));
    ASSERT_TRUE(meta);
    // The report was read with a lineChart element in meta. A count of one shows that the pie's
    // element replaced it and was not added next to it.
    ASSERT_EQ(meta->children()->length(), 1) << "meta holds exactly the chart: " << uitest::markup(meta).toStdString();
    // The "*" matches an element of any name, so this is the single child counted above.
    EXPECT_EQ(meta->firstChild(QStringLiteral("*"))->attribute(QStringLiteral("type")), PieChart::TYPE);
    // Writing again changes nothing.
    EXPECT_EQ(uitest::markup(report->getXML()), uitest::markup(saved));

    // Goes through text, so the kind has to be found again from the saved type attribute alone.
    const ReportPtr reloaded = read(uitest::markup(saved));
    const auto back = std::dynamic_pointer_cast<PieChart>(reloaded->chart());
    ASSERT_TRUE(back) << "the saved kind comes back";
    EXPECT_EQ(back->nameField()->name(), QStringLiteral("month"));
    EXPECT_EQ(back->valueFields()->length(), 2);
    EXPECT_EQ(back->title(), QStringLiteral("Revenue"));
}

// Separates markup that says nothing about a chart from markup whose description yields none.
TEST_F(ReportTest, WithoutAChartElementTheChartStaysAsItWas)
{
    struct Case {
        const char* markup;
        // True where the chart read before must remain the same object, false where it must be
        // gone.
        bool keeps;
    };
    // No meta, or an empty one, leaves the chart alone. A chart element of an unknown kind and a
    // metadata attribute with plain text both count as a new description, and neither gives a
    // chart.
    const Case cases[] = {
        {"<report name=\"a\"/>", true},
        {"<report name=\"a\"><meta/></report>", true},
        {"<report name=\"a\"><meta><chart type=\"nosuchkind\"/></meta></report>", false},
        {"<report name=\"a\" metadata=\"plain\"/>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        // Every case starts from a newly read report with a chart, so no case depends on what the
        // one before it did.
        const ReportPtr report = read(LINE_REPORT);
        const IChartPtr before = report->chart();
        ASSERT_TRUE(before);
        report->setXML(rt::Xml::parse(QString::fromLatin1(c.markup)));
        if (c.keeps)
            EXPECT_EQ(report->chart(), before);
        else
            EXPECT_FALSE(report->chart());
    }
    const ReportPtr plain = read(QStringLiteral("<report name=\"a\" metadata=\"plain\"/>"));
    EXPECT_EQ(plain->metadata().toString(), QStringLiteral("plain")) << "the metadata text is kept";

    // A report that never had a chart writes no meta element, not even an empty one.
    const auto blank = rt::make<Report>();
    EXPECT_FALSE(blank->chart());
    EXPECT_FALSE(blank->getXML()->firstChild(QStringLiteral("meta"))) << "nothing is written without a chart";
}

} // namespace
