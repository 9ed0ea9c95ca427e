// The painter's drop shadow: below the object's content, offset along its
// angle, fading over its blur, nothing at alpha 0.

#include "tk/graphics/DropShadow.h"

#include "tk/RenderTestSupport.h"
#include "tk/display/DisplayObject.h"
#include "tk/graphics/Graphics.h"

#include <gtest/gtest.h>

namespace {

// The box covers 10..50 by 10..30, and an angle of 90 moves its shadow straight down by 6, to rows
// 16..36. Box and background are both white, so a darker pixel can only come from the shadow.
TEST(DropShadowTest, PaintsBelowTheContentOffsetAndFading)
{
    auto box = rt::make<tk::DisplayObject>();
    box->setX(10);
    box->setY(10);
    box->setWidth(40);
    box->setHeight(20);
    box->graphics().beginFill(0xFFFFFF);
    box->graphics().drawRect(0, 0, 40, 20);
    box->graphics().endFill();
    tk::DropShadow shadow;
    shadow.distance = 6;
    shadow.angle = 90;
    shadow.blur = 4;
    shadow.alpha = 0.8;
    box->setDropShadow(shadow);
    const QImage image = tkrender::paintToImage(*box, QSizeF(70, 50), 1, Qt::white);
    EXPECT_EQ(tkrender::pixel(image, 30, 20), QColor(Qt::white)) << "the content covers the shadow";
    // Row 33 is below the box and 3 inside the shadow's edge at 36. Row 37 is just past that edge,
    // within the blur of 4, and row 45 is out of its reach.
    const QColor under = tkrender::pixel(image, 30, 33);
    EXPECT_LT(under.red(), 110) << "straight below, inside the shadow";
    const QColor edge = tkrender::pixel(image, 30, 37);
    EXPECT_GT(edge.red(), under.red()) << "lighter towards the edge";
    EXPECT_EQ(tkrender::pixel(image, 30, 45), QColor(Qt::white)) << "beyond the blur";
    EXPECT_EQ(tkrender::pixel(image, 5, 20), QColor(Qt::white)) << "offset down only";

    shadow.alpha = 0;
    box->setDropShadow(shadow);
    EXPECT_EQ(tkrender::pixel(tkrender::paintToImage(*box, QSizeF(70, 50), 1, Qt::white), 30, 33), QColor(Qt::white));
}

} // namespace
