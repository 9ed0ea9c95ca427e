// How the editor's feedback looks on screen: a connector along each of its
// four routes, and a drag whose dragged box shows an alignment guide and its
// outline.

#include "os/ui/UiTestSupport.h"
#include "os/ui/graphic/GraphicEditor.h"
#include "os/ui/graphic/editor/Connector.h"
#include "os/ui/graphic/editor/DragGeometry.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/Graphics.h"

namespace {

using os::ui::graphic::GraphicEditor;
using os::ui::graphic::editor::Connector;
using os::ui::graphic::editor::DragGeometry;

using EditorGolden = uitest::UiTest;

// The source directory is compiled in by a macro, so the pictures are found whatever directory the
// test is run from.
QString goldens()
{
    return QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden");
}

// The component is placed by x and y, so its rectangle is drawn from 0, 0 in its own coordinates.
// Drawing it at x, y as well would shift it twice.
std::shared_ptr<tk::UIComponent> box(double x, double y, double w, double h)
{
    auto b = rt::make<tk::UIComponent>();
    b->setX(x);
    b->setY(y);
    b->setWidth(w);
    b->setHeight(h);
    b->graphics().lineStyle(1, 0x336699);
    b->graphics().beginFill(0xCFE3F7);
    b->graphics().drawRect(0, 0, w, h);
    b->graphics().endFill();
    return b;
}

TEST_F(EditorGolden, AConnectorAlongEachRoute)
{
    // The source covers x 80 to 160 and y 70 to 110. The targets leave a gap of 40 below it (150 -
    // 110), 25 above it (70 - 45), 30 to its right (190 - 160) and 30 to its left (80 - 50).
    struct Case {
        const char* golden;
        QRectF target;
    };
    // The source at 80,70 80x40; the target below, above, right and left of it.
    const std::vector<Case> cases = {
        {"connector_bottom_to_top", {140, 150, 80, 40}},
        {"connector_top_to_bottom", {140, 5, 80, 40}},
        {"connector_right_to_left", {190, 110, 40, 40}},
        {"connector_left_to_right", {10, 75, 40, 30}},
    };
    // Each case builds its own clock, stage and components, so no connector or box of an earlier
    // route can show in a later picture.
    for (const Case& c : cases) {
        rt::TestClock clock;
        tk::Stage stage(QSizeF(240, 200), 1);
        auto container = rt::make<tk::UIComponent>();
        stage.root()->addChild(container);
        auto source = box(80, 70, 80, 40);
        auto target = box(c.target.x(), c.target.y(), c.target.width(), c.target.height());
        container->addChild(source);
        container->addChild(target);
        container->addChild(rt::make<Connector>(source, target));
        // Two frame intervals pass on the test clock before the stage is rendered, so work that
        // waits for a frame can reach the picture.
        clock.advance(rt::Loop::FRAME_INTERVAL * 2);
        tkrender::expectMatchesGoldenIn(goldens(), stage.renderToImage(), QString::fromLatin1(c.golden));
    }
}

TEST_F(EditorGolden, ADragShowsAGuideAndTheOutline)
{
    rt::TestClock clock;
    tk::Stage stage(QSizeF(240, 200), 1);
    auto container = rt::make<tk::UIComponent>();
    container->setWidth(240);
    container->setHeight(200);
    auto layer = rt::make<tk::Group>();
    stage.root()->addChild(container);
    stage.root()->addChild(layer);
    // The same group is passed for both layer arguments. It is added to the root after the
    // container, so what the editor draws there lies over the boxes.
    auto editor = rt::make<GraphicEditor>(container, layer, layer);
    editor->setEditable(true);
    std::vector<std::shared_ptr<DragGeometry>> models;
    for (const QRectF& r : {QRectF(30, 30, 70, 40), QRectF(140, 120, 60, 50)}) {
        // Model and component get the same rectangle, so the picture starts with each box where
        // its model says it is.
        models.push_back(rt::make<DragGeometry>(r.x(), r.y(), r.width(), r.height()));
        editor->addComponent(rt::toValue(models.back()), box(r.x(), r.y(), r.width(), r.height()));
    }
    // The second box dragged until its left edge is on the first's right edge.
    stage.root()->mouseDown(170, 145);
    // The pointer moves by (-40, -30), which takes the second box from 140, 120 to 100, 90. Its
    // left edge is then at 100, the first box's right edge (30 + 70), which is what brings up the
    // guide.
    stage.root()->mouseMove(130, 115, true);
    clock.advance(rt::Loop::FRAME_INTERVAL * 2);
    tkrender::expectMatchesGoldenIn(goldens(), stage.renderToImage(), QStringLiteral("editor_drag_guide"));
    // The button goes up only after the picture is compared, because the guide and the outline
    // belong to a drag that is still going on.
    stage.root()->mouseUp(130, 115);
}

} // namespace
