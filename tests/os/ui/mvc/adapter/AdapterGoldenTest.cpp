// Adapters as the user sees them: a screen caught in the middle of its 3D
// flip, its back face (the layer group) showing.

#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/adapter/RotationAdapter.h"
#include "os/ui/mvc/controller/IController.h"
#include "os/ui/mvc/view/View.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace {

using AdapterGolden = uitest::UiTest;

QString goldens()
{
    return QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden");
}

std::shared_ptr<tk::Label> text(const char* words, std::uint32_t color)
{
    auto label = rt::make<tk::Label>();
    label->setText(QString::fromUtf8(words));
    label->setStyle("color", color);
    label->setStyle("fontSize", 18);
    return label;
}

TEST_F(AdapterGolden, AViewMidFlipShowsItsBackFaceTurning)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    rt::TestClock clock;
    tk::Stage stage(QSizeF(320, 240), 1);
    auto view = rt::make<os::ui::mvc::view::View>();
    view->setActionBarMode(os::ui::mvc::view::View::NONE);
    view->setStyle("backgroundColor", 0xDDEEFF);
    view->addElement(text("正面：今日节目", 0x203040));
    auto back = rt::make<tk::Group>();
    back->setPercentWidth(100);
    back->setPercentHeight(100);
    back->addElement(text("背面：主持人介绍", 0xA03020));
    view->setLayerContent({back});
    view->move(40, 20);
    view->setWidth(240);
    view->setHeight(200);
    view->controller()->rotationAdapter();
    stage.root()->addChild(view);
    clock.advance(100);
    view->controller()->rotationAdapter()->rotate();
    clock.advance(330);
    tkrender::expectMatchesGoldenIn(goldens(), stage.renderToImage(), QStringLiteral("view_mid_flip"));
}

} // namespace
