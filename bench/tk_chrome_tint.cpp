// What the chrome tint costs a frame: a skin of 40 rows (a filled and
// stroked rectangle, a label and a 48 x 48 picture each) painted on a phone
// stage of 360 x 640 units at 3x, tinted by a "chromeColor" against the same
// skin untinted. The tinted pictures are kept per source and transform, so
// after the first frame the tint adds a colour change per fill, stroke and
// text and a cache look-up per picture.

#include "ToolkitBench.h"
#include "tk/core/LayoutManager.h"
#include "tk/graphics/BitmapFill.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"
#include "tk/skins/Skin.h"
#include "tk/text/Label.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ROWS = 40;
constexpr double ROW_HEIGHT = 16;

QImage picture()
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(0x55, 0x88, 0xBB));
    painter.fillRect(QRect(12, 12, 24, 24), QColor(0xDD, 0xCC, 0x99));
    return image;
}

std::shared_ptr<tk::Skin> makeSkin()
{
    auto skin = rt::make<tk::Skin>();
    skin->setWidth(tk::Stage::PHONE_WIDTH);
    skin->setHeight(tk::Stage::PHONE_HEIGHT);
    const QImage shared = picture();
    for (int i = 0; i < ROWS; ++i) {
        auto row = rt::make<tk::Rect>();
        row->setLeft(4);
        row->setRight(4);
        row->setTop(i * ROW_HEIGHT);
        row->setHeight(ROW_HEIGHT - 2);
        row->setFill(rt::make<tk::SolidColor>(0xDDDDDD));
        row->setStroke(rt::make<tk::SolidColorStroke>(0x999999, 1));
        skin->addElement(row);
        auto icon = rt::make<tk::Rect>();
        icon->setLeft(6);
        icon->setTop(i * ROW_HEIGHT + 1);
        icon->setWidth(12);
        icon->setHeight(12);
        auto fill = rt::make<tk::BitmapFill>();
        fill->setImage(shared);
        icon->setFill(fill);
        skin->addElement(icon);
        auto label = rt::make<tk::Label>();
        label->setLeft(24);
        label->setTop(i * ROW_HEIGHT);
        label->setText(QStringLiteral("Row %1 of the tinted skin").arg(i));
        skin->addElement(label);
    }
    return skin;
}

void paintSkin(benchmark::State& state, bool tinted)
{
    tk::Stage stage(QSizeF(tk::Stage::PHONE_WIDTH, tk::Stage::PHONE_HEIGHT), 3);
    const auto skin = makeSkin();
    skin->setUseChromeColor(tinted);
    skin->setStyle(QStringLiteral("chromeColor"), rt::Value(0xDDEEFF));
    stage.root()->addChild(skin);
    tk::LayoutManager::getInstance().validateNow();
    if (tinted != static_cast<bool>(skin->colorTransform()))
        state.SkipWithError("the skin's tint is not as asked");
    QImage surface = tk::PainterCanvas::createImage(stage.size(), stage.scale(), Qt::white);
    for (auto _ : state) {
        tkbench::paintFrame(stage, surface);
        benchmark::DoNotOptimize(surface.constBits());
    }
    stage.root()->removeChild(skin);
}

void BM_SkinPaintUntinted(benchmark::State& state)
{
    paintSkin(state, false);
}
BENCHMARK(BM_SkinPaintUntinted)->Unit(benchmark::kMillisecond);

void BM_SkinPaintTinted(benchmark::State& state)
{
    paintSkin(state, true);
}
BENCHMARK(BM_SkinPaintTinted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tkbench::runBenchmarks(argc, argv);
}
