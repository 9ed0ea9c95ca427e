/*
 * Checks what the drawing primitives measure and paint by recording their drawing commands as text
 * and comparing whole lines. Most tests put one element in a fixed-size group, run layout so that
 * its box is settled, and then record the group. Table-driven cases cover corner radii, line end
 * points and path parsing, while the bitmap test changes one element step by step. Positions and
 * sizes in the expected text follow from the box, the stroke weight and the scaling rules.
 */
#include "rt/events/PropertyChangeEvent.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/PathData.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/Ellipse.h"
#include "tk/primitives/Line.h"
#include "tk/primitives/Path.h"
#include "tk/primitives/Rect.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace tkrender {
namespace {

// Stands for "not set" in the tables below, for constraints as well as corner radii. Zero cannot
// serve, as it is a meaningful value for both.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A group of a fixed size holding `element`, validated.
tk::GroupPtr holder(const tk::UIComponentPtr& element, double width = 100, double height = 50)
{
    auto group = rt::make<tk::Group>();
    group->setWidth(width);
    group->setHeight(height);
    group->addElement(element);
    // There is no stage here to start the element's life cycle, so the group is initialized by
    // hand before the layout pass gives the element its box.
    group->initialize();
    tk::LayoutManager::getInstance().validateNow();
    return group;
}

TEST(Rect, FillsItsConstrainedBoxAndKeepsItsBorderInside)
{
    auto rect = rt::make<tk::Rect>();
    rect->setLeft(10);
    rect->setRight(10);
    rect->setTop(5);
    rect->setBottom(5);
    rect->setFill(rt::make<tk::SolidColor>(0xECEAEB));
    auto group = holder(rect);
    // The 100 by 50 group less the constraints: 100 - 10 - 10 = 80 and 50 - 5 - 5 = 40.
    EXPECT_EQ(record(*group), QStringList({"rect 0,0 80x40 fill=solid #eceaeb a=1 stroke=none at=10,5"}));
    EXPECT_FALSE(rect->mouseEnabled()); // taps go to what lies beneath

    rect->setStroke(rt::make<tk::SolidColorStroke>(0xCCCCCC, 2));
    rect->setRadiusX(6);
    // Half of the weight 2 is taken off every side, giving 1,1 and 78 by 38, so the stroke's outer
    // edge lies on the box. The radius shrinks by the same 1, from 6 to 5.
    EXPECT_EQ(record(*group), QStringList({"rect 1,1 78x38 r=5/5 fill=solid #eceaeb a=1 stroke=stroke w=2 #cccccc a=1 "
                                           "at=10,5"}));
}

TEST(Rect, CornerRadiiFallBackFromEachCornerToTheCommonRadii)
{
    struct Case {
        double radiusX, radiusY, topLeftX, topLeftY, bottomRightX;
        QSizeF topLeft, topRight, bottomRight;
    };
    // NaN falls back and 0 does not. In the last case topLeftX is unset and takes the common 8,
    // while its own Y gives 3. There bottomRightX is 0, and its unset Y follows it to 0 rather
    // than the common 4, so that corner is square.
    const std::vector<Case> cases = {
        {0, 0, NaN, NaN, NaN, {0, 0}, {0, 0}, {0, 0}},
        {8, 0, NaN, NaN, NaN, {8, 8}, {8, 8}, {8, 8}}, // radiusY 0 takes radiusX
        {8, 4, NaN, NaN, NaN, {8, 4}, {8, 4}, {8, 4}},
        {8, 4, 2, NaN, NaN, {2, 2}, {8, 4}, {8, 4}}, // a corner's Y follows its own X
        {8, 4, NaN, 3, 0, {8, 3}, {8, 4}, {0, 0}},
    };
    for (const Case& c : cases) {
        tk::Rect r;
        r.setRadiusX(c.radiusX);
        r.setRadiusY(c.radiusY);
        r.setTopLeftRadiusX(c.topLeftX);
        r.setTopLeftRadiusY(c.topLeftY);
        r.setBottomRightRadiusX(c.bottomRightX);
        const tk::CornerRadii radii = r.cornerRadii();
        EXPECT_EQ(radii.topLeft, c.topLeft) << c.radiusX << "/" << c.radiusY;
        EXPECT_EQ(radii.topRight, c.topRight);
        EXPECT_EQ(radii.bottomRight, c.bottomRight);
    }
}

TEST(Rect, RepaintsWhenItsFillObjectChanges)
{
    auto stage = rt::make<tk::StageRoot>();
    auto rect = rt::make<tk::Rect>();
    auto fill = rt::make<tk::SolidColor>(0xFF0000);
    rect->setFill(fill);
    rect->setWidth(10);
    rect->setHeight(10);
    stage->addChild(rect);
    tk::LayoutManager::getInstance().validateNow();
    // Clears the pending paint left by the setup, so the one seen next can only come from the
    // colour change.
    stage->paintDone();
    fill->setColor(0x00FF00);
    EXPECT_TRUE(stage->paintPending());
    EXPECT_EQ(record(*rect), QStringList({"rect 0,0 10x10 fill=solid #00ff00 a=1 stroke=none"}));
    // A replaced fill is no longer followed.
    rect->setFill(rt::make<tk::SolidColor>(0x0000FF));
    // Replacing the fill asks for a paint too. It is cleared first, or it would hide whether the
    // old fill is still listened to.
    stage->paintDone();
    fill->setColor(0x123456);
    EXPECT_FALSE(stage->paintPending());
}

TEST(Ellipse, FillsItsBox)
{
    auto ellipse = rt::make<tk::Ellipse>();
    ellipse->setWidth(20);
    ellipse->setHeight(10);
    ellipse->setFill(rt::make<tk::SolidColor>(0x000000));
    ellipse->setStroke(rt::make<tk::SolidColorStroke>(0xFFFFFF, 0));
    auto group = holder(ellipse);
    // A stroke of weight 0 is still inset by half a pixel, as if it were 1 wide: the 20 by 10 box
    // becomes 19 by 9 at 0.5,0.5.
    EXPECT_EQ(record(*group),
              QStringList({"ellipse 0.5,0.5 19x9 fill=solid #000000 a=1 stroke=stroke w=0 #ffffff a=1"}));
}

TEST(Line, EndPointsFollowTheBoxALayoutGivesIt)
{
    // `expected` holds just the end points, since the stroke is the same in every case and is
    // appended at the comparison.
    struct Case {
        const char* name;
        double xFrom, yFrom, xTo, yTo;
        // Constraints: left/right (NaN: none) for width, top/bottom for height.
        double left, right, top, bottom;
        QString expected;
    };
    // Without constraints the points are drawn as given. Stretched to the 100 by 50 holder they
    // move to the box's edges, and across a flat direction the line runs at half the weight of 4,
    // hence the 2. The last case shows that the original span of 10 to 20 gives way to 0 to 100.
    const std::vector<Case> cases = {
        {"diagonal at its natural size", 0, 0, 30, 20, NaN, NaN, NaN, NaN, "line 0,0 -> 30,20"},
        {"reversed points keep their order", 30, 20, 0, 0, NaN, NaN, NaN, NaN, "line 30,20 -> 0,0"},
        {"a full-width rule runs through the middle of its thickness", 0, 0, 0, 0, 0, 0, 0, NaN, "line 0,2 -> 100,2"},
        {"a vertical rule", 0, 0, 0, 0, 0, NaN, 0, 0, "line 2,0 -> 2,50"},
        {"a horizontal segment stretched wider", 10, 0, 20, 0, 0, 0, 0, NaN, "line 0,2 -> 100,2"},
    };
    for (const Case& c : cases) {
        auto line = rt::make<tk::Line>();
        line->setXFrom(c.xFrom);
        line->setYFrom(c.yFrom);
        line->setXTo(c.xTo);
        line->setYTo(c.yTo);
        line->setStroke(rt::make<tk::SolidColorStroke>(0x91713E, 4));
        // Unset constraints are skipped, so that direction keeps the line's natural size.
        if (!std::isnan(c.left))
            line->setLeft(c.left);
        if (!std::isnan(c.right))
            line->setRight(c.right);
        if (!std::isnan(c.top))
            line->setTop(c.top);
        if (!std::isnan(c.bottom))
            line->setBottom(c.bottom);
        auto group = holder(line);
        const QStringList lines = record(*group);
        // Asserted because the next check reads the first entry.
        ASSERT_EQ(lines.size(), 1) << c.name;
        EXPECT_EQ(lines[0], c.expected + " stroke=stroke w=4 #91713e a=1") << c.name;
    }
}

TEST(PathData, ReadsTheSvgCommands)
{
    struct Case {
        QString data;
        QString expected;
    };
    // Everything is reduced to absolute M, L and C commands. Closing with z draws a line back to
    // the start, here 5 5. A quadratic curve becomes cubic by going two thirds of the way from
    // each end to its control point: from 0 0 and 6 0 towards 3 3 gives 2 2 and 4 2. A minus sign
    // is enough to begin a new number, and an incomplete pair is dropped whole.
    const std::vector<Case> cases = {
        {"M 24 0 L 32 8 L 40 0", "M 24 0 L 32 8 L 40 0"},
        {"M0,0L10,10", "M 0 0 L 10 10"},
        {"m 5 5 l 10 0 l 0 10 z", "M 5 5 L 15 5 L 15 15 L 5 5"},
        {"M 0 0 H 10 V 5 h -5 v 5", "M 0 0 L 10 0 L 10 5 L 5 5 L 5 10"},
        {"M 0 0 10 0 10 10", "M 0 0 L 10 0 L 10 10"}, // pairs after a move are lines
        {"m 1 1 2 2", "M 1 1 L 3 3"},
        {"M 0 0 C 1 2 3 4 5 6", "M 0 0 C 1 2 3 4 5 6"},
        {"M 0 0 Q 3 3 6 0", "M 0 0 C 2 2 4 2 6 0"},
        {"M-1.5-2.5L1e1 .5", "M -1.5 -2.5 L 10 0.5"},
        // Reading stops at the first error; what came before stays.
        {"M 0 0 L 10 10 L 5", "M 0 0 L 10 10"},
        {"M 0 0 L 10 10 X 4 4", "M 0 0 L 10 10"},
        {"10 10", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::RecordingCanvas::pathText(tk::PathData::parse(c.data)), c.expected) << c.data.toStdString();
}

TEST(Path, MeasuresFromTheOriginAndScalesToItsBox)
{
    auto path = rt::make<tk::Path>();
    const double x = 24;
    // With x at 24 this yields M 24 0 L 32 8 L 40 0.
    path->setData(QStringLiteral("M %1 0 L %2 8 L %3 0").arg(x).arg(x + 8).arg(x + 16));
    path->setStroke(rt::make<tk::SolidColorStroke>(0x666666, 2));
    auto group = holder(path);
    // The width counts from 0 to the farthest point at 40, not the 16 that the points span, so the
    // gap on the left is part of the path's size.
    EXPECT_EQ(path->measuredWidth(), 40);
    EXPECT_EQ(path->measuredHeight(), 8);
    EXPECT_EQ(record(*group), QStringList({"path M 24 0 L 32 8 L 40 0 fill=none stroke=stroke w=2 #666666 a=1"}));
    // The factor 80 / 40 = 2 applies to x alone, gap included: 24 becomes 48. The height and the
    // stroke weight stay as they were.
    path->setWidth(80); // twice its natural width
    EXPECT_EQ(record(*group), QStringList({"path M 48 0 L 64 8 L 80 0 fill=none stroke=stroke w=2 #666666 a=1"}));
}

TEST(BitmapImage, MeasuresThePictureAndDrawsItByFillMode)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("pic.png");
    // Saved to a file because the source is given as a path. The picture is kept for handing over
    // directly at the end.
    QImage picture(30, 20, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(file));

    auto image = rt::make<tk::BitmapImage>();
    image->setSource(file);
    auto group = holder(image);
    EXPECT_EQ(image->measuredWidth(), 30);
    EXPECT_EQ(image->measuredHeight(), 20);
    EXPECT_EQ(record(*group), QStringList({"image 0,0 30x20 src=30x20 smooth=0"}));

    image->setWidth(60);
    image->setHeight(10);
    image->setSmooth(true);
    EXPECT_EQ(record(*group), QStringList({"image 0,0 60x10 src=30x20 smooth=1"}));
    // Letterboxed: as large as fits with its proportions, centred.
    image->setScaleMode(tk::BitmapImage::LETTERBOX);
    // The smaller factor wins: min(60 / 30, 10 / 20) = 0.5 gives 15 by 10, with (60 - 15) / 2 =
    // 22.5 to the left.
    EXPECT_EQ(record(*group), QStringList({"image 22.5,0 15x10 src=30x20 smooth=1"}));
    image->setHeight(100);
    // Now the width limits: min(2, 5) = 2 gives 60 by 40, with (100 - 40) / 2 = 30 above.
    EXPECT_EQ(record(*group), QStringList({"image 0,30 60x40 src=30x20 smooth=1"}));
    // Back to the 60 by 10 box and plain stretching, so that only the fill mode differs from here
    // on.
    image->setHeight(10);
    image->setScaleMode(tk::BitmapImage::STRETCH);
    image->setFillMode("clip"); // natural size, cut at the box
    const QStringList clipped = record(*group);
    ASSERT_EQ(clipped.size(), 1);
    EXPECT_EQ(clipped[0], "image 0,0 30x20 src=30x20 smooth=1 clip=0,0 60x10");
    image->setFillMode("repeat");
    // Drawn as a rectangle with a repeating bitmap fill instead of an image. The identity matrix
    // keeps the tiles at their natural size.
    EXPECT_EQ(record(*group), QStringList({"rect 0,0 60x10 fill=bitmap 30x20 m=[1 0 0 1 0 0] repeat=1 smooth=1 a=1 "
                                           "stroke=none"}));

    // Unreadable and remote sources show nothing until a picture is handed over.
    image->setSource(QStringLiteral("https://example.invalid/a.png"));
    EXPECT_TRUE(image->image().isNull());
    // A picture handed over directly takes effect although the source yielded none, and the source
    // size follows it.
    image->setImage(picture);
    EXPECT_EQ(image->sourceWidth(), 30);
}

} // namespace
} // namespace tkrender
