// The rectangular drop shadow element: the painter's shadow of its own box,
// per-corner radii, nothing at alpha 0, its own alpha left to fade it.

#include "tk/primitives/RectangularDropShadow.h"

#include "tk/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Angle 90 and distance 6 move the shadow straight down, so the box from 10,10 to 50,30 casts it
// over x 10 to 50 and y 16 to 36. The sampled pixels are chosen around those edges.
TEST(RectangularDropShadowTest, DrawsTheShadowOfItsBoxWithItsCorners)
{
    auto shadow = rt::make<tk::RectangularDropShadow>();
    shadow->setX(10);
    shadow->setY(10);
    shadow->setActualSize(40, 20);
    shadow->setDistance(6);
    shadow->setAngle(90);
    shadow->setBlurX(2);
    shadow->setBlurY(4);
    shadow->setShadowAlpha(0.8);
    shadow->setTlRadius(3);
    shadow->setBrRadius(5);
    const tk::DropShadow painted = shadow->shadow();
    EXPECT_EQ(painted.blur, 4) << "the larger blur";
    // One radius serves both axes of its corner, and a corner left unset stays square.
    EXPECT_EQ(painted.radii.topLeft, QSizeF(3, 3));
    EXPECT_EQ(painted.radii.topRight, QSizeF(0, 0));
    EXPECT_EQ(painted.radii.bottomRight, QSizeF(5, 5));
    EXPECT_FALSE(shadow->mouseEnabled());
    EXPECT_EQ(shadow->alpha(), 1) << "the element's own alpha is apart";

    const QImage image = tkrender::paintToImage(*shadow, QSizeF(70, 50), 1, Qt::white);
    // Below the box's bottom at 30 but still above the shadow's at 36.
    EXPECT_LT(tkrender::pixel(image, 30, 33).red(), 110) << "straight below the box";
    // Nine pixels past the shadow's edge, more than the blur of 4.
    EXPECT_EQ(tkrender::pixel(image, 30, 45), QColor(Qt::white)) << "beyond the blur";
    EXPECT_EQ(tkrender::pixel(image, 5, 20), QColor(Qt::white)) << "offset down only";

    shadow->setShadowAlpha(0);
    // Samples the pixel that was dark before.
    EXPECT_EQ(tkrender::pixel(tkrender::paintToImage(*shadow, QSizeF(70, 50), 1, Qt::white), 30, 33),
              QColor(Qt::white));
}

} // namespace
