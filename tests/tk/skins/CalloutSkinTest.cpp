/*
 * Checks that the box and arrow a callout skin draws follow its frame, radius and arrow settings.
 * The standard skin comes from a callout placed on a stage and laid out, while the derived skin
 * has no host and has its children built by a direct call. One lambda picks the first rectangle
 * and the first path out of either skin's elements, so both are checked in the same way.
 */
#include "tk/skins/CalloutSkin.h"

#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/popups/Callout.h"
#include "tk/primitives/Path.h"
#include "tk/primitives/Rect.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// A callout skin with a frameless box of radius 3 under a 12 x 6 arrow.
class ArrowCalloutSkin : public CalloutSkin {
public:
    ArrowCalloutSkin()
    {
        m_frameThickness = 0;
        m_backgroundCornerRadius = 3;
        m_contentCornerRadius = 3;
        m_arrowWidth = 12;
        m_arrowHeight = 6;
    }
    // Runs the child-building step directly, so the parts exist without a host or a stage. The
    // sizes set in the constructor are already in place by then.
    void make() { createChildren(); }
};

TEST(CalloutSkinTest, SizesComeFromTheSettings)
{
    rt::TestClock clock;
    const auto shapes = [](CalloutSkin& skin) {
        std::shared_ptr<Rect> box;
        std::shared_ptr<Path> arrow;
        for (int i = 0; i < skin.numElements(); ++i) {
            const auto element = skin.getElementAt(i);
            if (!box)
                box = std::dynamic_pointer_cast<Rect>(element);
            if (!arrow)
                arrow = std::dynamic_pointer_cast<Path>(element);
        }
        return std::pair{box, arrow};
    };

    auto callout = rt::make<Callout>();
    auto stage = rt::make<StageRoot>();
    stage->setStageSize(360, 640);
    stage->addChild(callout);
    LayoutManager::getInstance().validateNow();
    const auto standard = std::dynamic_pointer_cast<CalloutSkin>(callout->skin());
    ASSERT_TRUE(standard);
    auto [box, arrow] = shapes(*standard);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->radiusX(), 6);
    EXPECT_TRUE(box->stroke());
    EXPECT_FALSE(arrow);

    auto flat = rt::make<ArrowCalloutSkin>();
    flat->make();
    std::tie(box, arrow) = shapes(*flat);
    ASSERT_TRUE(box && arrow);
    EXPECT_EQ(box->radiusX(), 3);
    EXPECT_FALSE(box->stroke());
    // The box starts below the 6-high arrow. The content group's top further down adds the skin's
    // padding to the same 6.
    EXPECT_EQ(box->top().toNumber(), 6);
    EXPECT_EQ(flat->arrowWidth(), 12);
    EXPECT_EQ(flat->contentGroup()->top().toNumber(), CalloutSkin::PADDING + 6);
}

} // namespace
