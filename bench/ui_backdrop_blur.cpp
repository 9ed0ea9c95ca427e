// What the blurred backdrop costs: GraphicUtils::blur of a view over a
// striped container of 1080 x 1920 (hiding the view, capturing the container
// at its size, one pass of 16 x 16 blur, painting the result as the view's
// drawing), the blur of a picture of that size alone, and one copy of a
// QImage of that size (the anchor: the least work a capture of it takes).
// The capture is the container's size; capturing only the view plus the
// blur's margins would save the copy of what lies outside the view, which
// the blur alone against the whole routine shows to be small.

#include "RatioReporter.h"
#include "os/ui/UiClasses.h"
#include "os/ui/util/GraphicUtils.h"
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/UIComponent.h"
#include "tk/graphics/Graphics.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

// Vertical black stripes 10 wide, 20 apart: the worst case for a blur's
// cache of flat runs.
struct Stripes : tk::UIComponent {
    void updateDisplayList(double width, double height) override
    {
        tk::UIComponent::updateDisplayList(width, height);
        graphics().clear();
        for (int x = 0; x < width; x += 20) {
            graphics().beginFill(0x000000);
            graphics().drawRect(x, 0, 10, height);
            graphics().endFill();
        }
    }
};

void BM_GraphicUtilsBlurOfAScreen(benchmark::State& state)
{
    auto container = rt::make<Stripes>();
    container->setActualSize(WIDTH, HEIGHT);
    auto view = rt::make<tk::Group>();
    view->setActualSize(WIDTH, HEIGHT);
    container->addChild(view);
    tk::LayoutManager::getInstance().validateNow();
    for (auto _ : state)
        os::ui::util::GraphicUtils::blur(*view, container.get(), 16, 16, 1);
    if (view->graphics().isEmpty())
        state.SkipWithError("no backdrop was painted");
}
BENCHMARK(BM_GraphicUtilsBlurOfAScreen)->Unit(benchmark::kMillisecond);

QImage stripedImage()
{
    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    for (int y = 0; y < HEIGHT; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < WIDTH; x += 20)
            for (int i = x; i < std::min(x + 10, WIDTH); ++i)
                row[i] = qRgb(0, 0, 0);
    }
    return image;
}

void BM_BlurImageOfAScreen(benchmark::State& state)
{
    const QImage source = stripedImage();
    for (auto _ : state) {
        state.PauseTiming();
        QImage image = source.copy();
        state.ResumeTiming();
        os::ui::util::GraphicUtils::blurImage(image, 16, 16, 1);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BlurImageOfAScreen)->Unit(benchmark::kMillisecond);

void BM_AnchorCopyOfAScreenSizedImage(benchmark::State& state)
{
    const QImage source = stripedImage();
    for (auto _ : state) {
        QImage copy = source.copy();
        benchmark::DoNotOptimize(copy.bits());
    }
}
BENCHMARK(BM_AnchorCopyOfAScreenSizedImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The blur runs on Qt's widgets (an offscreen graphics scene).
    QApplication application(argc, argv);
    os::ui::registerUiClasses();
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("GraphicUtils::blur vs one copy of a screen-sized picture", "BM_GraphicUtilsBlurOfAScreen",
                            "BM_AnchorCopyOfAScreenSizedImage");
        reporter.printRatio("the blur alone vs the whole routine", "BM_BlurImageOfAScreen",
                            "BM_GraphicUtilsBlurOfAScreen");
    });
}
