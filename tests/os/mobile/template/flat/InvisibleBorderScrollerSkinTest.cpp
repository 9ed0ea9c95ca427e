// The flat scroller skin draws nothing but the rectangle a focus ring takes
// its shape from, and only while that ring captures it.

#include "os/mobile/template/flat/InvisibleBorderScrollerSkin.h"

#include "os/ui/UiTestSupport.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/Graphics.h"
#include "tk/lists/Scroller.h"

using os::mobile::template_::flat::InvisibleBorderScrollerSkin;

namespace {

struct InvisibleBorderScrollerSkinTest : uitest::UiTest {};

TEST_F(InvisibleBorderScrollerSkinTest, FilledOnlyWhileTheFocusRingCapturesIt)
{
    auto root = rt::make<tk::StageRoot>();
    root->setStageSize(360, 640);
    auto scroller = rt::make<tk::Scroller>();
    // The style names the skin by its class and is set before the scroller joins the stage and is
    // laid out, so this is the skin the layout pass creates.
    scroller->setStyle(QStringLiteral("skinClass"), InvisibleBorderScrollerSkin::staticClass().value());
    scroller->setViewport(rt::make<tk::Group>());
    scroller->setWidth(120);
    scroller->setHeight(80);
    root->addChild(scroller);
    tk::LayoutManager::getInstance().validateNow();
    // The scroller keeps ownership; this pointer is valid only while the scroller holds that skin.
    // A null result would mean the style was not followed.
    auto* skin = dynamic_cast<InvisibleBorderScrollerSkin*>(scroller->skin().get());
    ASSERT_TRUE(skin);
    EXPECT_TRUE(skin->graphics().isEmpty());

    skin->beginFocusCapture();
    EXPECT_FALSE(skin->graphics().isEmpty());
    // The rectangle is in the skin's own coordinates, hence the origin at 0,0, and matches the 120
    // by 80 given to the scroller.
    EXPECT_EQ(skin->graphics().bounds(), QRectF(0, 0, 120, 80)) << "the whole scroller";
    skin->endFocusCapture();
    EXPECT_TRUE(skin->graphics().isEmpty());
}

} // namespace
