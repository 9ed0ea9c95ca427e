// Decorators on the handle engine: alignment guides while one object is
// dragged, outlines of the selection, and the manager's layers.

#include "os/ui/graphic/editor/HandleEngineSupport.h"
#include "os/ui/graphic/editor/decorators/AlignmentDecorator.h"
#include "os/ui/graphic/editor/decorators/DecoratorManager.h"
#include "os/ui/graphic/editor/decorators/OutlineDecorator.h"

namespace {

using namespace editortest;
using os::ui::graphic::editor::decorators::AlignmentDecorator;
using os::ui::graphic::editor::decorators::DecoratorManager;
using os::ui::graphic::editor::decorators::OutlineDecorator;

// An engine with both decorators drawing into its handle layer.
struct Decorated : EditorStage {
    // The alignment decorator is added before the outline decorator, and the layers keep that
    // order. EachDecoratorHasALayerInOrder relies on it to find the outlines above the guides.
    Decorated()
    {
        manager->addDecorator(alignment);
        manager->addDecorator(outline);
    }
    QStringList guides() const { return drawn(*manager->layerOf(alignment)); }
    QStringList outlines() const { return drawn(*manager->layerOf(outline)); }

    // The base EditorStage is built first, so its engine and handler exist when the manager is
    // made from them. The constructor body then runs with all three members in place.
    std::shared_ptr<DecoratorManager> manager = rt::make<DecoratorManager>(engine, handler);
    std::shared_ptr<AlignmentDecorator> alignment = rt::make<AlignmentDecorator>();
    std::shared_ptr<OutlineDecorator> outline = rt::make<OutlineDecorator>();
};

using DecoratorsTest = uitest::UiTest;

TEST_F(DecoratorsTest, GuidesShowWhereTheDraggedObjectsEdgesMeetAnothersWithinAPixel)
{
    // dx and dy are how far the pointer moves from the press. A's left edge starts at 100, so
    // 200.5 brings it to 300.5, half a pixel from B's left edge at 300, and the guide stands at
    // 300. With 201 the distance is a full pixel and nothing is drawn, so the limit itself is
    // excluded. With 220 and 60, A's right edge reaches 160 + 220 = 380 and its bottom 140 + 60 =
    // 200, which gives one guide for each direction.
    struct Case {
        const char* what;
        double dx, dy;
        QStringList guides;
    };
    // A at 100,100 60x40 is dragged; B lies at 300,200 80x30; the engine's box at 0,0 with no size.
    const std::vector<Case> cases = {
        {"left edges half a pixel apart", 200.5, 20, {"M 300 0 L 300 3000"}},
        {"left edges a pixel apart", 201, 20, {}},
        {"right edge on a left edge", 140, 20, {"M 300 0 L 300 3000"}},
        {"bottom on a top, right on a right", 220, 60, {"M 0 200 L 3000 200", "M 380 0 L 380 3000"}},
        {"left edge at the box's origin", -99.6, 20, {"M 0 0 L 0 3000", "M 0.4 0 L 0.4 3000"}},
    };
    for (const Case& c : cases) {
        Decorated s;
        auto a = s.add(100, 100, 60, 40);
        auto b = s.add(300, 200, 80, 30);
        // The press is at the centre of A, which spans 100 to 160 across and 100 to 140 down, so
        // the drag takes hold of A itself.
        s.press(130, 120);
        s.move(130 + c.dx, 120 + c.dy);
        QStringList guides = s.guides();
        // One path may hold several guides: compare them one by one.
        QStringList each;
        // Splitting on " M " removes the letter from each part after the first, so it is put back
        // before the comparison. The first part keeps its own M because no space stands before it.
        for (const QString& path : guides)
            for (const QString& part : path.split(QStringLiteral(" M "), Qt::SkipEmptyParts))
                each << (part.startsWith('M') ? part : QStringLiteral("M ") + part);
        // Both lists are sorted, so the order in which the guides are drawn does not matter to the
        // test.
        std::sort(each.begin(), each.end());
        QStringList expected = c.guides;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(each, expected) << c.what;
        s.release(130 + c.dx, 120 + c.dy);
        EXPECT_EQ(s.guides(), guides) << c.what << ": the end of the drag leaves them";
    }
}

TEST_F(DecoratorsTest, SeveralSelectedShowNoGuidesAndOutlinesAreUprightBoxes)
{
    Decorated s;
    auto a = s.add(100, 100, 60, 40, 45);
    auto b = s.add(300, 100, 60, 40);
    s.press(130, 120);
    s.release(130, 120);
    const QString aBox = QStringLiteral("rect 100,100 60x40 fill=none stroke=stroke w=0 #ff0000 a=0.5");
    EXPECT_EQ(s.outlines(), QStringList{aBox}) << "45 degrees, outlined upright";

    // The third argument adds B to the selection instead of replacing A, which is why two outlines
    // are expected below.
    s.press(330, 120, true);
    s.move(330, 100.5);
    EXPECT_TRUE(s.guides().isEmpty()) << "two selected: tops half a pixel apart draw nothing";
    EXPECT_EQ(s.outlines().size(), 2);
    s.release(330, 100.5);

    s.engine->selectionManager()->clearSelection();
    EXPECT_TRUE(s.guides().isEmpty());
    EXPECT_TRUE(s.outlines().isEmpty()) << "a cleared selection leaves both layers empty";
}

TEST_F(DecoratorsTest, ArrowKeysRedrawNothing)
{
    Decorated s;
    auto a = s.add(100, 100, 60, 40);
    auto b = s.add(300, 200, 80, 30);
    s.press(130, 120);
    // A moves 200 to the right, so its left edge lands exactly on B's at 300 and there is a guide
    // to keep.
    s.move(330, 120);
    s.release(330, 120);
    const QStringList guides = s.guides();
    const QStringList outlines = s.outlines();
    ASSERT_FALSE(guides.isEmpty());
    // The key moves the model from 300 to 301 while both layers still show the drawing made for
    // 300. Whoever needs them current must call updateNow, which then finds the edges a full pixel
    // apart and draws no guide.
    s.key(tk::Keyboard::RIGHT);
    EXPECT_EQ(a.model->x(), 301);
    EXPECT_EQ(s.guides(), guides);
    EXPECT_EQ(s.outlines(), outlines);
    s.manager->updateNow();
    EXPECT_TRUE(s.guides().isEmpty()) << "updated now, the guide is gone at 301";
    EXPECT_NE(s.outlines(), outlines);
}

TEST_F(DecoratorsTest, EachDecoratorHasALayerInOrderAndADisposedManagerTakesThemOut)
{
    Decorated s;
    // Both layers are fetched before the dispose, so that they can still be looked at once they
    // are out of the handler.
    const auto guides = s.manager->layerOf(s.alignment);
    const auto outlines = s.manager->layerOf(s.outline);
    ASSERT_TRUE(guides && outlines);
    EXPECT_LT(s.handler->getChildIndex(guides), s.handler->getChildIndex(outlines)) << "outlines above guides";
    auto a = s.add(100, 100, 60, 40);
    s.manager->dispose();
    EXPECT_FALSE(guides->parent());
    EXPECT_FALSE(outlines->parent());
    // A was added before the dispose, so this press lands on an object that a working manager
    // would have outlined.
    s.press(130, 120);
    EXPECT_TRUE(drawn(*outlines).isEmpty()) << "a disposed manager listens no more";
}

} // namespace
