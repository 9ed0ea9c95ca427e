// Connectors: the routes and the arrow head, the model box, following the
// ends frame by frame, reversing, the metamodel and its element, and the
// lifetime of the ends.

#include "os/ui/graphic/editor/Connector.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/ui/graphic/editor/ConnectorMetamodel.h"
#include "os/ui/graphic/editor/HandleEngineSupport.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "rt/xml/Xml.h"
#include "tk/display/StageRoot.h"

#include <cmath>

namespace {

using editortest::drawn;
using os::ui::graphic::editor::Connector;
using os::ui::graphic::editor::ConnectorMetamodel;
using Route = Connector::Route;

// A container on a stage with two views and a connector between them.
struct ConnectorTest : uitest::UiTest {
    // Time moves only through frame(), so a test can look at a connector both before and after the
    // frame that redraws it.
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<tk::UIComponent> container = rt::make<tk::UIComponent>();

    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(800, 600);
        stage->addChild(container);
    }
    // The name matters as well as the box: it is what the connector writes into its metamodel for
    // this end.
    std::shared_ptr<tk::UIComponent> view(const QString& name, double x, double y, double w, double h)
    {
        auto v = rt::make<tk::UIComponent>();
        v->setName(name);
        v->setX(x);
        v->setY(y);
        v->setWidth(w);
        v->setHeight(h);
        container->addChild(v);
        return v;
    }
    // Runs one frame so that the connector is drawn before the test looks at it. The caller keeps
    // the ends alive, here through the container.
    std::shared_ptr<Connector> join(const rt::ObjectPtr& s, const rt::ObjectPtr& t)
    {
        auto c = rt::make<Connector>(s, t);
        container->addChild(c);
        frame();
        return c;
    }
    void frame() { clock.advance(rt::Loop::FRAME_INTERVAL); }
    // The route's points: start, elbows, end.
    static QString points(const Connector& c)
    {
        QStringList texts;
        for (const QPointF& p : c.path())
            texts << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        return texts.join(' ');
    }
    // Reads the box from the metamodel, not from the connector, whose own position is separate
    // from it.
    static QString box(const Connector& c)
    {
        const auto m = c.metamodel().as<ConnectorMetamodel>();
        return QStringLiteral("%1,%2 %3x%4").arg(m->x()).arg(m->y()).arg(m->width()).arg(m->height());
    }
};

TEST_F(ConnectorTest, TheRouteFollowsWhereTheTargetLies)
{
    struct Case {
        const char* what;
        QRectF source, target;
        bool pointer;
        Route route;
        QString line;
        // No value means that the arrow must be hidden; the rotation is then not compared.
        std::optional<QPointF> arrowAt;
        double rotation;
        QString box;
    };
    // With an arrow the line stops 7 before the target's edge and the arrow is placed 8 before it:
    // 93 and 92 for an edge at 100. Vertical routes bend halfway between the two edges, at 75.
    // Horizontal ones bend 8 nearer the source when there is an arrow, at 117 instead of 125.
    const QRectF s(0, 0, 100, 50);
    // The box spans the two centres. Its corner is chosen for each axis from the view whose edge
    // comes first: in the last case the source starts at 0 and the target at 10, so x is the
    // source's centre, 150, although the target's centre is at 20. The size is 150 - 20 = 130 by
    // 110 - 25 = 85.
    const std::vector<Case> cases = {
        {"fully above",
         s,
         {0, 100, 100, 50},
         true,
         Route::BottomToTop,
         "50,50 50,75 50,75 50,93",
         QPointF(50, 92),
         0,
         "50,25 0x100"},
        {"fully below",
         {0, 100, 100, 50},
         s,
         true,
         Route::TopToBottom,
         "50,100 50,75 50,75 50,57",
         QPointF(50, 58),
         180,
         "50,25 0x100"},
        {"fully left",
         s,
         {150, 0, 100, 50},
         true,
         Route::RightToLeft,
         "100,25 117,25 117,25 143,25",
         QPointF(142, 25),
         -90,
         "50,25 150x0"},
        {"fully left, no arrow",
         s,
         {150, 0, 100, 50},
         false,
         Route::RightToLeft,
         "100,25 125,25 125,25 150,25",
         std::nullopt,
         0,
         "50,25 150x0"},
        {"fully right",
         {150, 0, 100, 50},
         s,
         true,
         Route::LeftToRight,
         "150,25 133,25 133,25 107,25",
         QPointF(108, 25),
         90,
         "50,25 150x0"},
        {"a gap of 5 is no side",
         s,
         {105, 0, 100, 50},
         true,
         Route::CenterToCenter,
         "50,25 155,25",
         std::nullopt,
         0,
         "50,25 105x0"},
        {"vertical wins over horizontal",
         s,
         {150, 100, 100, 50},
         true,
         Route::BottomToTop,
         "50,50 50,75 200,75 200,93",
         QPointF(200, 92),
         0,
         "50,25 150x100"},
        {"the corner is the end with the first edge",
         {0, 0, 300, 50},
         {10, 100, 20, 20},
         true,
         Route::BottomToTop,
         "150,50 150,75 20,75 20,93",
         QPointF(20, 92),
         0,
         "150,25 130x85"},
    };
    for (const Case& c : cases) {
        auto source = view("s", c.source.x(), c.source.y(), c.source.width(), c.source.height());
        auto target = view("t", c.target.x(), c.target.y(), c.target.width(), c.target.height());
        auto connector = join(source, target);
        // Set after the first drawing and checked without another frame, so a change of this
        // setting has to redraw at once.
        connector->setUsePointer(c.pointer);
        EXPECT_EQ(connector->route(), c.route) << c.what;
        EXPECT_EQ(points(*connector), c.line) << c.what;
        // The arrow needs a side to point at, so a centre to centre route hides it even with the
        // pointer switched on.
        EXPECT_EQ(connector->arrowShape()->visible(), c.arrowAt.has_value()) << c.what;
        if (c.arrowAt) {
            EXPECT_EQ(QPointF(connector->arrowShape()->x(), connector->arrowShape()->y()), *c.arrowAt) << c.what;
            EXPECT_EQ(connector->arrowShape()->rotation(), c.rotation) << c.what;
        }
        EXPECT_EQ(box(*connector), c.box) << c.what;
        // Takes out the views and the connector, so that the next case starts with an empty
        // container.
        container->removeChildren();
    }
}

TEST_F(ConnectorTest, TheArrowHeadIsAsWideAsTwiceTheLineAndThreeAndTouchesTheTarget)
{
    auto connector = join(view("s", 0, 0, 100, 50), view("t", 0, 100, 100, 50));
    // The path lists the elbow at 50, 75 twice, but the line is drawn through it once.
    EXPECT_EQ(drawn(*connector->lineShape()), QStringList{"M 50 50 L 50 75 L 50 93"});
    // At the default thickness of 2 the base is 2 * 2 + 3 = 7 wide, 3.5 to either side, and the
    // height is 8.
    EXPECT_EQ(drawn(*connector->arrowShape()).join(""), "M 3.5 0 L -3.5 0 L 0 8 L 3.5 0");
    // Turned by 0 and placed 8 above the target's top: the apex is on the edge.
    const QPointF apex = connector->arrowShape()->transform().map(QPointF(0, 8));
    EXPECT_EQ(apex, QPointF(50, 100));

    // The look changes at once, without a frame. The height of 8 does not depend on the thickness,
    // so the apex still meets the edge.
    connector->setLineThickness(4);
    connector->setLineColor(0x336699);
    EXPECT_EQ(drawn(*connector->arrowShape()).join(""), "M 5.5 0 L -5.5 0 L 0 8 L 5.5 0") << "a base of 11";
    // An explicit draw() goes back to thickness 2, colour 0 and a visible pointer, so a look that
    // is to last has to be set after it.
    connector->draw();
    EXPECT_EQ(connector->lineThickness(), 2u) << "draw puts the look back";
    EXPECT_EQ(connector->lineColor(), 0u);
    EXPECT_TRUE(connector->usePointer());
    // Children with a higher index are painted later, which puts the arrow head on top of the
    // line's end.
    EXPECT_EQ(connector->getChildIndex(connector->lineShape()), 0) << "the line below the arrow";
    EXPECT_EQ(connector->getChildIndex(connector->arrowShape()), 1);
}

TEST_F(ConnectorTest, AMovedEndRedrawsAtTheNextFrameAndAStillFrameDrawsNothing)
{
    auto source = view("s", 0, 0, 100, 50);
    auto target = view("t", 0, 100, 100, 50);
    auto connector = join(source, target);
    const auto model = connector->metamodel().as<ConnectorMetamodel>();

    // Dragging the connector's box in the editor moves only the box.
    model->setX(300);
    frame();
    // The frame looks for changes in the ends, not in the box, so a box moved by hand keeps its
    // place until an end moves.
    EXPECT_EQ(model->x(), 300) << "a still frame draws nothing";
    EXPECT_EQ(connector->x(), 0);

    // A shift of 1 is enough to count as a move. The target's centre goes from 50 to 51, and the
    // redraw also overwrites the 300 set on the box.
    target->setX(1);
    EXPECT_EQ(points(*connector), QString("50,50 50,75 50,75 50,93")) << "not at once";
    frame();
    EXPECT_EQ(points(*connector), QString("50,50 50,75 51,75 51,93"));
    EXPECT_EQ(box(*connector), "50,25 1x100") << "the box is back between the centres, at the source's centre";
}

TEST_F(ConnectorTest, AReversedConnectorDrawsTheNewRouteAtTheNextFrameAndKeepsTheNames)
{
    auto connector = join(view("s", 0, 0, 100, 50), view("t", 0, 100, 100, 50));
    // Swaps the ends and leaves the drawing to the next frame. The lower view is now the source,
    // so the line runs up to the other one's bottom edge at 50 and the arrow sits at 58.
    connector->reverse();
    EXPECT_EQ(connector->route(), Route::BottomToTop) << "nothing drawn at once";
    frame();
    EXPECT_EQ(connector->route(), Route::TopToBottom);
    EXPECT_EQ(QPointF(connector->arrowShape()->x(), connector->arrowShape()->y()), QPointF(50, 58));
    const auto model = connector->metamodel().as<ConnectorMetamodel>();
    // The names in the metamodel are not swapped with the ends: they still read s and t, and
    // marshal() writes them out that way.
    EXPECT_EQ(model->source() + ">" + model->target(), "s>t");
    const auto xml = rt::Xml::parse(QStringLiteral("<item/>"));
    model->marshal(xml);
    EXPECT_EQ(xml->attribute("source") + ">" + xml->attribute("target"), "s>t");
}

TEST_F(ConnectorTest, TheMetamodelIsMadeOnFirstReadAndItsChangesAreAnnounced)
{
    auto loose = rt::make<Connector>();
    // Set before the first read, because the metamodel takes over the connector's name when it is
    // made.
    loose->setName(QStringLiteral("c1"));
    const auto made = loose->metamodel().as<ConnectorMetamodel>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->classifier(), "connector");
    EXPECT_EQ(made->name(), "c1");
    EXPECT_EQ(made->source() + ">" + made->target(), ">") << "no ends, no names";
    EXPECT_TRUE(drawn(*loose->lineShape()).isEmpty()) << "without ends nothing is drawn";

    // The metamodel already handed out is updated in place, so a holder of it sees the new name.
    loose->setSource(view("a", 0, 0, 10, 10));
    EXPECT_EQ(made->source(), "a") << "setting an end writes its name";

    QStringList heard;
    loose->addEventListener(Connector::METAMODEL_CHANGE, rt::Listener::function([&](const rt::EventPtr& e) {
                                const auto change = std::static_pointer_cast<os::kernel::event::ChangeEvent>(e);
                                // The suffix shows that the event carries the metamodel held
                                // before the change.
                                heard << e->type() + (change->oldValue.strictEquals(rt::toValue(made)) ? " old" : "");
                            }));
    loose->addEventListener(Connector::HOME_CHANGE,
                            rt::Listener::function([&](const rt::EventPtr& e) { heard << e->type(); }));
    const auto other = rt::make<ConnectorMetamodel>();
    // Each setter is called twice with the same object, and one event for each pair is expected.
    loose->setMetamodel(rt::toValue(other));
    loose->setMetamodel(rt::toValue(other));
    loose->setHome(rt::toValue(container));
    loose->setHome(rt::toValue(container));
    EXPECT_EQ(heard, (QStringList{"metamodelChange old", "homeChange"})) << "the same value again is no change";
}

TEST_F(ConnectorTest, AnEmptyNameAttributeLeavesTheNameHeld)
{
    const auto model = rt::make<ConnectorMetamodel>();
    model->setSource(QStringLiteral("a"));
    model->setTarget(QStringLiteral("b"));
    // The filled source replaces a with c, while the empty target is passed over and b stays.
    model->unmarshal(rt::Xml::parse(QStringLiteral("<item class=\"connector\" source=\"c\" target=\"\"/>")));
    EXPECT_EQ(model->source() + ">" + model->target(), "c>b");

    const auto blank = rt::make<ConnectorMetamodel>();
    const auto xml = rt::Xml::parse(QStringLiteral("<item source=\"x\" target=\"y\"/>"));
    // Marshalling works the same way in the other direction: an unset name leaves the attribute
    // already there, while the class is written in any case.
    blank->marshal(xml);
    EXPECT_EQ(xml->attribute("source") + ">" + xml->attribute("target"), "x>y") << "unset names wipe nothing";
    EXPECT_EQ(xml->attribute("class"), "connector");
}

TEST_F(ConnectorTest, OddEndsDrawNothingWrongAndRemovedConnectorsStopFollowing)
{
    auto self = view("v", 10, 10, 40, 20);
    // One view as both ends leaves no gap on any side, so the route runs from centre to centre.
    // Both points are 10 + 40 / 2 = 30 and 10 + 20 / 2 = 20.
    auto loop = join(self, self);
    EXPECT_EQ(loop->route(), Route::CenterToCenter);
    EXPECT_EQ(points(*loop), QString("30,20 30,20"));
    EXPECT_FALSE(loop->arrowShape()->visible());

    auto source = view("s", 0, 0, 100, 50);
    auto target = view("t", 0, 100, 100, 50);
    auto connector = join(source, target);
    // The local pointer keeps the connector alive, so its last path can still be read while it is
    // out of the container.
    container->removeChild(connector);
    target->setX(40);
    frame();
    EXPECT_EQ(points(*connector), QString("50,50 50,75 50,75 50,93")) << "a removed connector does not follow";
    // The move made in the meantime is noticed on the first frame after the return: the target's
    // centre is now at 40 + 50 = 90.
    container->addChild(connector);
    frame();
    EXPECT_EQ(points(*connector), QString("50,50 50,75 90,75 90,93")) << "added again, it catches up";

    container->removeChild(target);
    // The container and this pointer were what held the target. The connector does not own its
    // ends, so target() reads null from here on.
    target.reset();
    frame();
    EXPECT_FALSE(connector->target()) << "the ends are not kept alive";
    EXPECT_EQ(points(*connector), QString("50,50 50,75 90,75 90,93")) << "left as last drawn";
    // With one end gone, a move of the other no longer redraws: the path still starts at 50,
    // although the source's centre is now at 55.
    source->setX(5);
    frame();
    EXPECT_EQ(points(*connector), QString("50,50 50,75 90,75 90,93"));
}

} // namespace
