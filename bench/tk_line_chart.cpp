// A line chart of four series over 10,000 points each, 360 x 420 units
// painted at 3x: building the series and handing them the rows (configure),
// then laying the chart out and painting it offscreen, against the anchor
// of QPainter::drawPolyline drawing the same four lines of points with the
// same pens into the same image. The program ends by printing the chart's
// paint and its configure-and-paint over the anchor.

#include "RatioReporter.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "tk/ToolkitClasses.h"
#include "tk/charts/LineChart.h"
#include "tk/charts/LineSeries.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/DisplayListPainter.h"
#include "tk/graphics/PainterCanvas.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/text/Fonts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPolygonF>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Compares a chart component with bare polylines of the same data. configure() builds a chart over
// rows that are made once and shared, and paint() validates the layout before drawing into one
// shared image. The two chart benchmarks differ in whether configure() runs inside the timed loop.
// The anchor also builds a chart, but only to read its geometry, from which it computes its points
// before timing starts.
constexpr int POINTS = 10000;
constexpr int SERIES = 4;
constexpr double WIDTH = 360;
constexpr double HEIGHT = 420;
constexpr double SCALE = 3;
constexpr std::uint32_t COLORS[SERIES] = {0x4E79A7, 0xF28E2B, 0x59A14F, 0xE15759};

double valueAt(int series, int i)
{
    // The series number shifts both phase and height: series 0 runs between 20 and 80, series 3
    // between 50 and 110. One wave takes about 628 points, so 10,000 points hold about 16 waves.
    return 50 + 30 * std::sin(i * 0.01 + series) + series * 10;
}

rt::ArrayListPtr rows()
{
    // Built on the first call and kept, so later charts share one list and pay nothing for making
    // it. The fields v0 to v3 must match the value fields set in configure().
    static const rt::ArrayListPtr made = [] {
        const auto list = rt::ArrayList::create();
        for (int i = 0; i < POINTS; ++i) {
            const auto row = rt::PlainObject::create({{"day", i}});
            for (int s = 0; s < SERIES; ++s)
                row->set(QStringLiteral("v%1").arg(s), valueAt(s, i));
            list->addItem(rt::Value(row));
        }
        return list;
    }();
    return made;
}

QImage& surface()
{
    static QImage image = tk::PainterCanvas::createImage(QSizeF(WIDTH, HEIGHT), SCALE, Qt::white);
    return image;
}

std::shared_ptr<tk::LineChart> configure()
{
    auto chart = rt::make<tk::LineChart>();
    chart->setWidth(WIDTH);
    chart->setHeight(HEIGHT);
    chart->categoryAxis()->setCategoryField(QStringLiteral("day"));
    std::vector<tk::SeriesPtr> series;
    for (int s = 0; s < SERIES; ++s) {
        auto line = rt::make<tk::LineSeries>();
        line->setCategoryField(QStringLiteral("day"));
        line->setValueField(QStringLiteral("v%1").arg(s));
        line->setStroke(rt::make<tk::SolidColorStroke>(COLORS[s], 2));
        series.push_back(line);
    }
    chart->setSeries(std::move(series));
    chart->setDataProvider(rows());
    // Called by hand because the chart is painted on its own and is never added to a stage here.
    chart->initialize();
    return chart;
}

void paint(tk::LineChart& chart)
{
    // Layout must be settled before drawing. The white fill then erases the previous frame, as
    // every call reuses the same image.
    tk::LayoutManager::getInstance().validateNow();
    QPainter painter(&surface());
    painter.fillRect(QRectF(0, 0, WIDTH, HEIGHT), Qt::white);
    tk::PainterCanvas canvas(painter);
    tk::DisplayListPainter::paint(chart, canvas);
}

void BM_ChartPaint(benchmark::State& state)
{
    const auto chart = configure();
    // An untimed first paint takes the initial layout out of the measurement; the loop then
    // invalidates only the paint.
    paint(*chart);
    for (auto _ : state) {
        chart->invalidatePaint();
        paint(*chart);
    }
}
BENCHMARK(BM_ChartPaint)->Unit(benchmark::kMillisecond);

void BM_ChartConfigureAndPaint(benchmark::State& state)
{
    for (auto _ : state) {
        // The chart goes out of scope within the iteration, so releasing it is timed along with
        // building it.
        const auto chart = configure();
        paint(*chart);
    }
}
BENCHMARK(BM_ChartConfigureAndPaint)->Unit(benchmark::kMillisecond);

// The same lines drawn straight: points precomputed in the chart's data area.
void BM_DrawPolylineAnchor(benchmark::State& state)
{
    const auto chart = configure();
    // The data area and the positions read below depend on the chart's size, so the layout has to
    // run first. Bands and value positions are offset by the area's corner to give image
    // coordinates.
    tk::LayoutManager::getInstance().validateNow();
    const QRectF area = chart->dataArea();
    std::vector<QPolygonF> lines(SERIES);
    for (int s = 0; s < SERIES; ++s)
        for (int i = 0; i < POINTS; ++i)
            lines[static_cast<std::size_t>(s)] << QPointF(area.left() + chart->categoryBand(i).center().x(),
                                                          area.top() + chart->valuePosition(valueAt(s, i)));
    for (auto _ : state) {
        QPainter painter(&surface());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(0, 0, WIDTH, HEIGHT), Qt::white);
        for (int s = 0; s < SERIES; ++s) {
            QPen pen(tk::rgbColor(COLORS[s]), 2);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            painter.setPen(pen);
            painter.drawPolyline(lines[static_cast<std::size_t>(s)]);
        }
    }
}
BENCHMARK(BM_DrawPolylineAnchor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is constructed, so the default must
    // be set before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tk::registerToolkitClasses();
    tk::Fonts::registerFonts();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered functions, and the reporter has results only after the
    // run above.
    reporter.printRatio("chart paint / drawPolyline", "BM_ChartPaint", "BM_DrawPolylineAnchor");
    reporter.printRatio("chart configure and paint / drawPolyline", "BM_ChartConfigureAndPaint",
                        "BM_DrawPolylineAnchor");
    benchmark::Shutdown();
    return 0;
}
