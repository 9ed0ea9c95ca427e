// A listener report list of 200 rows, all laid out (no virtual rows), given
// new reports: every row reads its report again (name, time, text, the
// attachment document with two pictures or a picture and a voice clip) and
// commits. The anchor parses the same 200 attachment documents bare and
// walks their attachments. The program ends with the ratio.

#include "RatioReporter.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "qiv/vesk/VeskClasses.h"
#include "qiv/vesk/core/view/ReportItemRenderer.h"
#include "qiv/vesk/core/view/ReportList.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"
#include "rt/loop/TestClock.h"
#include "rt/xml/Xml.h"
#include "rt/xml/XmlList.h"
#include "tk/ToolkitClasses.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/lists/DataGroup.h"
#include "tk/text/Fonts.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using qiv::vesk::core::view::ReportItemRenderer;

// Times handing new reports to 200 rows that are already laid out, against parsing the attachment
// documents of one such set alone. Both cases share one Rows object, built on first use by
// rowsOnStage, which holds the stage, the list, pointers to its rows and two sets of reports. The
// row case alternates between the sets and validates the layout after each change. The shared
// object is dropped at the end of the run, while the Qt application still exists.
constexpr int ROWS = 200;

QString document(int i)
{
    const QString first =
        QStringLiteral("<attachment name=\"p%1.png\" description=\"\" type=\"png\" url=\"report/%1.png\"/>").arg(i);
    // Odd numbers get a voice clip and even ones a second picture: 5 gives p5.png and v5.wav, 4
    // gives p4.png and q4.png.
    const QString second =
        i % 2 ? QStringLiteral("<attachment name=\"v%1.wav\" description=\"\" type=\"wav\" url=\"report/%1.wav\"/>")
                    .arg(i)
              : QStringLiteral("<attachment name=\"q%1.png\" description=\"\" type=\"png\" url=\"report/q%1.png\"/>")
                    .arg(i);
    return QStringLiteral("<data><attachments>") + first + second + QStringLiteral("</attachments></data>");
}

// Two sets of 200 reports; the rows are given one set, then the other.
std::vector<rt::Value> reports(int set)
{
    std::vector<rt::Value> made;
    for (int i = 0; i < ROWS; ++i) {
        // Set 0 numbers its reports 0 to 199 and set 1 200 to 399. As 200 is even, a row keeps its
        // kind of attachments in both sets: row 5 gets reports 5 and 205, both with a voice clip.
        const int n = set * ROWS + i;
        made.push_back(rt::Value(rt::PlainObject::create(
            {{"submitterName", rt::Value(QStringLiteral("听众%1").arg(n))},
             {"commentTime", rt::Value(QStringLiteral("2026-12-02 19:%1:00").arg(n % 60, 2, 10, QLatin1Char('0')))},
             {"content", rt::Value(QStringLiteral("第%1条报料：路口积水，车辆慢行。").arg(n))},
             {"data", rt::Value(document(n))}})));
    }
    return made;
}

struct Rows {
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<qiv::vesk::core::view::ReportList> list = rt::make<qiv::vesk::core::view::ReportList>();
    // Plain pointers that own nothing: they are good only as long as the list keeps its row
    // elements.
    std::vector<ReportItemRenderer*> rows;
    std::vector<rt::Value> sets[2] = {reports(0), reports(1)};

    Rows()
    {
        stage->setStageSize(360, 64000);
        list->setWidth(360);
        // Without virtual layout the list makes a row for each report, which the lookup by index
        // below depends on.
        list->setUseVirtualLayout(false);
        auto items = rt::make<rt::ArrayCollection>();
        for (const rt::Value& report : sets[0])
            items->addItem(report);
        list->setDataProvider(items);
        stage->addChild(list);
        // Layout and clock take turns for ten frames before the rows are collected, so work put
        // off to a later frame has a chance to run.
        for (int f = 0; f < 10; ++f) {
            tk::LayoutManager::getInstance().validateNow();
            clock.advance(rt::Loop::FRAME_INTERVAL);
        }
        // An element of another type is passed over, so rows can end up shorter than 200; the row
        // case checks for that.
        for (int i = 0; i < ROWS; ++i)
            if (auto* row = dynamic_cast<ReportItemRenderer*>(list->dataGroup()->getElementAt(i).get()))
                rows.push_back(row);
    }
};

// Builds the rows on the first call, whichever case makes it. The optional lets main destroy them
// at a chosen moment, which a plain static object would not allow.
std::optional<Rows>& rowsOnStage()
{
    static std::optional<Rows> made;
    if (!made) {
        rt::Log::setLevel(rt::LogLevel::Error);
        tk::registerToolkitClasses();
        qiv::vesk::registerVeskClasses();
        made.emplace();
    }
    return made;
}

void BM_ParseTwoHundredDocumentsBare(benchmark::State& state)
{
    // The texts are copied out before the loop, so reading them from the reports is not timed.
    std::vector<QString> documents;
    for (const rt::Value& report : rowsOnStage()->sets[1])
        documents.push_back(report.get(QStringLiteral("data")).toString());
    for (auto _ : state) {
        int kinds = 0;
        for (const QString& text : documents) {
            const rt::XmlPtr root = rt::Xml::parse(text);
            // Each list held while it is walked.
            const rt::XmlListPtr lists = root->child(QStringLiteral("attachments"));
            for (const rt::XmlPtr& list : *lists) {
                const rt::XmlListPtr attachments = list->child(QStringLiteral("attachment"));
                // The sum of the media type lengths has no meaning of its own; it gives the walk a
                // result that the compiler must keep.
                for (const rt::XmlPtr& attachment : *attachments)
                    kinds += os::ui::control::file::controller::FileManager::getFileMediaType(
                                 attachment->attribute(QStringLiteral("type")))
                                 .size();
            }
        }
        benchmark::DoNotOptimize(kinds);
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
}
BENCHMARK(BM_ParseTwoHundredDocumentsBare);

void BM_GiveTwoHundredRowsNewReports(benchmark::State& state)
{
    Rows& r = *rowsOnStage();
    // The item count below assumes 200 rows, so a run with any other number is marked as an error.
    if (r.rows.size() != ROWS)
        state.SkipWithError("not every row was made");
    int set = 1;
    for (auto _ : state) {
        // The reports go straight to the rows, so the list's own data provider still holds set 0.
        for (int i = 0; i < static_cast<int>(r.rows.size()); ++i)
            r.rows[i]->setData(r.sets[set][i]);
        // Inside the timed loop on purpose: the rows' pending commit and layout belong to the cost
        // being measured.
        tk::LayoutManager::getInstance().validateNow();
        // Flips between 1 and 0, so successive passes give a row a different report each time.
        set = 1 - set;
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
}
BENCHMARK(BM_GiveTwoHundredRowsNewReports);

} // namespace

int main(int argc, char** argv)
{
    // The rows measure their labels: offscreen Qt with the toolkit's fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tk::Fonts::registerFonts();
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("new reports for 200 rows / parsing their documents bare",
                            "BM_GiveTwoHundredRowsNewReports", "BM_ParseTwoHundredDocumentsBare");
        // Releases the rows while the QGuiApplication in main is alive. Left to the static's own
        // destructor, they would go only after main had returned.
        rowsOnStage().reset();
    });
}
