// Scrolling a data grid of 1,000 rows and 6 columns one screen per frame
// (each frame recycles every cell for new items, lays them out and paints
// the phone frame), against the anchor: the same cells in view, painted as
// plain labels placed by hand with nothing recycled. The ratio between the
// two is what the grid's pools, per-use preparation and header cost.

#include "ToolkitBench.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/grids/DataGrid.h"
#include "tk/grids/Grid.h"
#include "tk/grids/GridColumn.h"
#include "tk/text/Label.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ROWS = 1000;
constexpr int COLUMNS = 6;

QString field(int column)
{
    return QStringLiteral("f%1").arg(column);
}

QString cell(int row, int column)
{
    return QStringLiteral("城市 %1·%2").arg(row).arg(column);
}

rt::ArrayListPtr makeRows()
{
    auto rows = rt::make<rt::ArrayList>();
    for (int r = 0; r < ROWS; ++r) {
        auto item = rt::make<rt::PlainObject>();
        for (int c = 0; c < COLUMNS; ++c)
            item->set(field(c), cell(r, c));
        rows->addItem(rt::Value(std::static_pointer_cast<rt::Object>(item)));
    }
    return rows;
}

struct GridScreen {
    GridScreen() : stage(QSizeF(tk::Stage::PHONE_WIDTH, tk::Stage::PHONE_HEIGHT), 3)
    {
        auto columns = rt::make<rt::ArrayList>();
        for (int c = 0; c < COLUMNS; ++c)
            columns->addItem(rt::Value(std::static_pointer_cast<rt::Object>(rt::make<tk::GridColumn>(field(c)))));
        grid = rt::make<tk::DataGrid>();
        grid->setPercentWidth(100);
        grid->setPercentHeight(100);
        grid->setColumns(columns);
        grid->setDataProvider(makeRows());
        stage.root()->addChild(grid);
        tk::LayoutManager::getInstance().validateNow();
        image = tk::PainterCanvas::createImage(stage.size(), stage.scale(), Qt::white);
    }
    void scrollOneScreen()
    {
        const auto g = grid->grid();
        const double max = g->contentHeight() - g->height();
        const double next = g->verticalScrollPosition() + g->height();
        g->setVerticalScrollPosition(next > max ? 0 : next);
        tk::LayoutManager::getInstance().validateNow();
    }

    tk::Stage stage;
    tk::DataGridPtr grid;
    QImage image;
};

// The anchor: a screenful of labels at the grid's cell places, their texts
// changed to the next screenful's each frame.
struct LabelScreen {
    LabelScreen() : stage(QSizeF(tk::Stage::PHONE_WIDTH, tk::Stage::PHONE_HEIGHT), 3)
    {
        const double width = tk::Stage::PHONE_WIDTH / COLUMNS;
        visibleRows = int(tk::Stage::PHONE_HEIGHT / tk::Grid::DEFAULT_ROW_HEIGHT) + 1;
        for (int r = 0; r < visibleRows; ++r)
            for (int c = 0; c < COLUMNS; ++c) {
                auto label = rt::make<tk::Label>();
                label->setMaxDisplayedLines(1);
                label->setX(c * width + 5);
                label->setY(r * tk::Grid::DEFAULT_ROW_HEIGHT + 12);
                label->setWidth(width - 10);
                labels.push_back(label);
                stage.root()->addChild(label);
            }
        image = tk::PainterCanvas::createImage(stage.size(), stage.scale(), Qt::white);
    }
    void scrollOneScreen()
    {
        first = first + visibleRows >= ROWS ? 0 : first + visibleRows;
        for (int r = 0; r < visibleRows; ++r)
            for (int c = 0; c < COLUMNS; ++c)
                labels[std::size_t(r * COLUMNS + c)]->setText(cell(first + r, c));
        tk::LayoutManager::getInstance().validateNow();
    }

    tk::Stage stage;
    std::vector<std::shared_ptr<tk::Label>> labels;
    int visibleRows = 0;
    int first = 0;
    QImage image;
};

void BM_GridScrollOneScreenLayoutAndPaint(benchmark::State& state)
{
    static GridScreen s;
    for (auto _ : state) {
        s.scrollOneScreen();
        tkbench::paintFrame(s.stage, s.image);
    }
}
BENCHMARK(BM_GridScrollOneScreenLayoutAndPaint)->Unit(benchmark::kMillisecond);

void BM_PlainLabelsOneScreenLayoutAndPaint(benchmark::State& state)
{
    static LabelScreen s;
    for (auto _ : state) {
        s.scrollOneScreen();
        tkbench::paintFrame(s.stage, s.image);
    }
}
BENCHMARK(BM_PlainLabelsOneScreenLayoutAndPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tkbench::runBenchmarks(argc, argv);
}
