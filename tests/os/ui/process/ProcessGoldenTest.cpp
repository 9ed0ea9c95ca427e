// The process canvas as the user sees it: an empty 200 by 120 canvas under
// its title bar ("流程"), its faint grid every 15 pixels over the whole area.

#include "os/ui/process/ProcessTestSupport.h"
#include "os/ui/process/ProcessView.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"

#include <QColor>

namespace {

using processtest::ProcessTest;

TEST_F(ProcessTest, TheEmptyCanvasShowsItsGrid)
{
    tk::Stage stage(QSizeF(200, 120), 1);
    const auto canvas = rt::make<os::ui::process::ProcessView>();
    canvas->setWidth(200);
    canvas->setHeight(120);
    stage.root()->addChild(canvas);
    const QImage image = stage.renderToImage();

    // Below the view's title bar the grid is faint (black at a tenth): the
    // pixels darker than an empty cell are those of the lines every 15
    // pixels, and none is far from white.
    const auto grey = [&image](int x, int y) { return qGray(image.pixel(x, y)); };
    const int cell = grey(7, 82);
    const auto linesAlong = [&](bool across, int at, int from, int to) {
        QList<int> lines;
        for (int i = from; i < to; ++i) {
            const int value = across ? grey(i, at) : grey(at, i);
            EXPECT_GT(value, cell - 60) << (across ? "column " : "row ") << i;
            if (value < cell && (lines.isEmpty() || lines.last() < i - 1))
                lines << i;
        }
        return lines;
    };
    EXPECT_EQ(linesAlong(true, 82, 1, 200), (QList<int>{14, 29, 44, 59, 74, 89, 104, 119, 134, 149, 164, 179, 194}));
    EXPECT_EQ(linesAlong(false, 7, 61, 120), (QList<int>{74, 89, 104}));
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), image,
                                    QStringLiteral("process_canvas"), 8);
}

} // namespace
