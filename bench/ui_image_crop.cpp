// What cropping a picture in the crop editor costs: getImageData on an
// editor 1080 wide and 1920 high over a 1080 x 1440 photo (drawing the
// editor into a picture, reading the crop's pixels, writing them into the
// crop and encoding it as PNG), against one copy of a QImage of the
// editor's size (the anchor: the least work a snapshot of it takes).

#include "RatioReporter.h"
#include "os/ui/UiClasses.h"
#include "os/ui/control/Image.h"
#include "os/ui/control/ImageEditView.h"
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

struct Editor {
    QTemporaryDir dir;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<tk::Group> holder = rt::make<tk::Group>();
    std::shared_ptr<os::ui::control::ImageEditView> editor = rt::make<os::ui::control::ImageEditView>();

    Editor()
    {
        QImage photo(WIDTH, WIDTH * 4 / 3, QImage::Format_RGB32);
        QPainter painter(&photo);
        QLinearGradient sky(0, 0, photo.width(), photo.height());
        sky.setColorAt(0, QColor(30, 90, 200));
        sky.setColorAt(1, QColor(250, 200, 120));
        painter.fillRect(photo.rect(), sky);
        painter.end();
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        photo.save(path, "PNG");
        stage->setStageSize(WIDTH, HEIGHT);
        holder->setWidth(WIDTH);
        holder->setHeight(HEIGHT);
        holder->addElement(editor);
        stage->addChild(holder);
        editor->setSource(rt::Value(QUrl::fromLocalFile(path).toString()));
        tk::LayoutManager::getInstance().validateNow();
        tk::LayoutManager::getInstance().validateNow();
    }
};

Editor& editor()
{
    static Editor e;
    return e;
}

void BM_CropEditorGetImageData(benchmark::State& state)
{
    Editor& e = editor();
    if (e.editor->img()->status() != QStringLiteral("ready"))
        state.SkipWithError("the photo did not load");
    for (auto _ : state)
        benchmark::DoNotOptimize(e.editor->getImageData());
}
BENCHMARK(BM_CropEditorGetImageData)->Unit(benchmark::kMillisecond);

void BM_AnchorCopyOfEditorSizedImage(benchmark::State& state)
{
    QImage shown(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::white);
    for (auto _ : state) {
        QImage copy = shown.copy();
        benchmark::DoNotOptimize(copy.bits());
    }
}
BENCHMARK(BM_AnchorCopyOfEditorSizedImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    os::ui::registerUiClasses();
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("getImageData vs one copy of an editor-sized picture", "BM_CropEditorGetImageData",
                            "BM_AnchorCopyOfEditorSizedImage");
    });
}
