/*
 * Checks the drawing commands a display object collects and how they come out on a canvas. Most
 * tests issue fills, line styles and shapes, then replay them into a recording canvas and compare
 * the lines of text. Where the text can't show the outcome, such as a hole or a closed area, they
 * paint into an image and read pixels. The last test shows that drawing on an object's graphics
 * makes the stage above it ask for a repaint.
 */
#include "tk/graphics/Graphics.h"

#include "tk/RenderTestSupport.h"
#include "tk/graphics/RecordingCanvas.h"
#include "tk/display/StageRoot.h"

#include <gtest/gtest.h>

namespace tkrender {
namespace {

// Paints the commands into a fresh recording canvas, so that the lines hold nothing but this
// replay.
QStringList replay(const tk::Graphics& g)
{
    tk::RecordingCanvas canvas;
    g.paint(canvas);
    return canvas.lines();
}

TEST(Graphics, ShapesTakeTheFillAndLineInForce)
{
    tk::Graphics g;
    g.beginFill(0xFF0000, 0.5);
    g.lineStyle(2, 0x0000FF);
    g.drawRect(0, 0, 10, 20);
    g.endFill();
    g.lineStyle(); // no line from here on
    g.beginFill(0x00FF00);
    g.drawRoundRect(0, 0, 10, 10, 4);
    g.drawCircle(50, 50, 5);
    g.endFill();
    g.lineStyle(0, 0x000000); // a hairline
    g.drawEllipse(1, 2, 3, 4);
    const QStringList lines = replay(g);
    // Four shapes give three lines, because the two drawn inside the green fill are merged. The
    // check is an assertion since the entries are indexed next.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "rect 0,0 10x20 fill=solid #ff0000 a=0.5 stroke=stroke w=2 #0000ff a=1");
    // Two shapes in one fill make one area (even-odd): one path of two subpaths.
    EXPECT_TRUE(lines[1].startsWith("path M ")) << lines[1].toStdString();
    EXPECT_EQ(lines[1].count(" M "), 2) << lines[1].toStdString(); // "path M ..." and "... M ..."
    EXPECT_TRUE(lines[1].endsWith(" fill=solid #00ff00 a=1 stroke=none"));
    // No fill is open at this point, so the ellipse carries its line alone, and weight 0 still
    // counts as a line.
    EXPECT_EQ(lines[2], "ellipse 1,2 3x4 fill=none stroke=stroke w=0 #000000 a=1");
}

TEST(Graphics, ATriangleOfLinesIsFilledAndOutlinedAboveItsFill)
{
    tk::Graphics g;
    g.lineStyle(1, 0x333333);
    g.beginFill(0xFFFFFF);
    g.moveTo(0, 0);
    g.lineTo(8, 8);
    g.lineTo(16, 0);
    g.endFill();
    // The fill is painted first and the outline second, so the inner half of the line is not
    // covered. The path has no closing segment: the outline stays open along the top, while the
    // fill is closed by implication.
    EXPECT_EQ(replay(g), QStringList({
                             "path M 0 0 L 8 8 L 16 0 fill=solid #ffffff a=1 stroke=none",
                             "path M 0 0 L 8 8 L 16 0 fill=none stroke=stroke w=1 #333333 a=1",
                         }));

    // Painted: the fill closes the triangle back to its start.
    tk::DisplayObject holder;
    // There is no endFill here, so this also shows that a fill still open is painted.
    holder.graphics().beginFill(0x000000);
    holder.graphics().moveTo(0, 0);
    holder.graphics().lineTo(16, 0);
    holder.graphics().lineTo(8, 8);
    const QImage image = paintToImage(holder, QSizeF(16, 8));
    // In pixel row 2 the triangle spans about x=2.5 to 13.5, so (8,2) is inside. In row 6 it has
    // narrowed to about 6.5 to 9.5, so (1,6) is outside.
    EXPECT_EQ(pixel(image, 8, 2).alpha(), 255);
    EXPECT_EQ(pixel(image, 1, 6).alpha(), 0);
}

TEST(Graphics, ShapesInsideOneFillCutHoles)
{
    tk::DisplayObject frame;
    frame.graphics().beginFill(0x000000);
    frame.graphics().drawRect(0, 0, 20, 20);
    // The inner square is covered twice within one fill. Under the even-odd rule an even count is
    // outside, so its pixels stay transparent.
    frame.graphics().drawRect(5, 5, 10, 10);
    frame.graphics().endFill();
    const QImage image = paintToImage(frame, QSizeF(20, 20));
    EXPECT_EQ(pixel(image, 2, 2).alpha(), 255);
    EXPECT_EQ(pixel(image, 10, 10).alpha(), 0);
}

TEST(Graphics, LineStyleChangesSplitALine)
{
    tk::Graphics g;
    g.lineStyle(1, 0xFF0000);
    g.moveTo(0, 0);
    g.lineTo(10, 0);
    // The new style ends the red path but not the pen position: the green path starts at (10,0),
    // where the last line stopped. The curve from (10,10) with control (10,20) is stored as a
    // cubic, with control points at y (10+2*20)/3=16.667 and x (0+2*10)/3=6.667.
    g.lineStyle(3, 0x00FF00);
    g.lineTo(10, 10);
    g.curveTo(10, 20, 0, 20);
    EXPECT_EQ(replay(g), QStringList({
                             "path M 0 0 L 10 0 fill=none stroke=stroke w=1 #ff0000 a=1",
                             "path M 10 0 L 10 10 C 10 16.667 6.667 20 0 20 fill=none stroke=stroke w=3 #00ff00 a=1",
                         }));
}

TEST(Graphics, BoundsCoverShapesAndHalfTheirLines)
{
    tk::Graphics g;
    EXPECT_TRUE(g.isEmpty());
    EXPECT_TRUE(g.bounds().isNull());
    g.lineStyle(4, 0);
    g.drawRect(10, 10, 20, 20);
    g.lineStyle();
    g.beginFill(0);
    g.drawCircle(0, 0, 5);
    EXPECT_FALSE(g.isEmpty());
    // The rectangle spans 10 to 30, and half of its 4-wide line pushes that to 8 and 32. The
    // circle has no line and spans -5 to 5. Together they reach from -5 to 32, which is 37 in each
    // direction.
    EXPECT_EQ(g.bounds(), QRectF(-5, -5, 37, 37));
    g.clear();
    EXPECT_TRUE(g.isEmpty());
    EXPECT_EQ(replay(g), QStringList());
}

TEST(Graphics, ChangesAskTheOwnersStageToRepaint)
{
    auto stage = rt::make<tk::StageRoot>();
    int requests = 0;
    stage->setPaintRequestHandler([&requests] { ++requests; });
    auto sprite = rt::make<tk::DisplayObject>();
    stage->addChild(sprite);
    // Adding the child may already have asked for a repaint. Reporting the paint as done lets the
    // next change raise a new request, and the counter then starts from zero.
    stage->paintDone();
    requests = 0;
    sprite->graphics().beginFill(0xFF0000);
    sprite->graphics().drawRect(0, 0, 5, 5);
    EXPECT_EQ(requests, 1); // requests coalesce until the stage has painted
    EXPECT_TRUE(stage->paintPending());
    EXPECT_EQ(record(*sprite), QStringList({"rect 0,0 5x5 fill=solid #ff0000 a=1 stroke=none"}));
}

} // namespace
} // namespace tkrender
