/*
 * Checks the callout's corner radius and arrow size against a table of dpi values, then that a
 * skin made with no density set takes the 160 row.
 */
#include "os/ui/skin/flat/CalloutSkin.h"

#include <gtest/gtest.h>

using os::ui::skin::flat::CalloutSkin;

namespace {

TEST(FlatCalloutSkinTest, SizesFollowTheDensityClass)
{
    // Sizes go by class and are not scaled between them: 200 gives radius 3 and arrow 12 by 6,
    // just as 160 does.
    const struct {
        double dpi;
        double radius, arrowWidth, arrowHeight;
    } cases[] = {{640, 10, 40, 20}, {480, 8, 32, 16}, {320, 5, 20, 10}, {240, 4, 16, 8},
                 {160, 3, 12, 6},   {120, 2, 8, 4},   {200, 3, 12, 6}};
    for (const auto& c : cases) {
        const auto sizes = CalloutSkin::sizesFor(c.dpi);
        EXPECT_EQ(sizes.cornerRadius, c.radius) << c.dpi;
        EXPECT_EQ(sizes.arrowWidth, c.arrowWidth) << c.dpi;
        EXPECT_EQ(sizes.arrowHeight, c.arrowHeight) << c.dpi;
    }

    // The app declares no density of its own: 160, frameless.
    const auto skin = rt::make<CalloutSkin>();
    EXPECT_EQ(skin->frameThickness(), 0);
    EXPECT_EQ(skin->backgroundCornerRadius(), 3);
    EXPECT_EQ(skin->contentCornerRadius(), 3);
    EXPECT_EQ(skin->arrowWidth(), 12);
    EXPECT_EQ(skin->arrowHeight(), 6);
}

} // namespace
