// Screenshots of the mobile shell compared with golden images in
// tests/os/mobile/golden: the root navigator centred over its groups, and
// slid right to uncover the list group.

#include "os/mobile/MobileClasses.h"
#include "os/mobile/application/MobileApplication.h"
#include "os/ui/UiTestSupport.h"
#include "rt/core/Function.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/core/Stage.h"
#include "tk/graphics/SolidColor.h"
#include "tk/navigators/View.h"
#include "tk/navigators/ViewNavigator.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace {

using os::mobile::application::MobileApplication;

// Draws the mobile shell on a 240 by 400 stage and compares it with three stored pictures: at
// rest, slid one way and slid the other. SetUp gives each layer of the shell its own flat colour,
// so a picture tells which layer a slide has uncovered. The test clock stands in for real time: a
// slide moves on when the test advances the clock, and each picture is taken after such a step.
// The view is pushed once the shell has had a frame on the stage.
struct MobileShellGolden : uitest::UiTest {
    rt::TestClock clock;
    std::unique_ptr<tk::Stage> stage;
    std::shared_ptr<MobileApplication> shell;

    void SetUp() override
    {
        uitest::UiTest::SetUp();
        os::mobile::registerMobileClasses();
        // The labels are drawn with an installed font. A fatal failure in SetUp makes googletest
        // skip the test body, so a missing font is reported as such and not as a picture mismatch.
        ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
        stage = std::make_unique<tk::Stage>(QSizeF(240, 400), 1);
        shell = rt::make<MobileApplication>();
        shell->setPercentWidth(100);
        shell->setPercentHeight(100);
        shell->setLayerContent(rt::Array::create({rt::Value(filled(0x22313F))}));
        shell->setListContent(rt::Array::create({rt::Value(labelled(0x2E86DE, QStringLiteral("栏目列表")))}));
        shell->setSideContent(rt::Array::create({rt::Value(labelled(0x27AE60, QStringLiteral("个人中心"), true))}));
        stage->root()->addChild(shell);
        frame();
        // The navigator is given a function that builds the view when called, not a finished view.
        shell->navigator()->pushView(rt::Value(rt::Function::of([](const rt::ValueList&) -> rt::Value {
            auto view = rt::make<tk::View>();
            view->addElement(labelled(0xF39C12, QStringLiteral("首页")));
            return rt::Value(view);
        })));
        frame();
    }
    void frame() { clock.advance(rt::Loop::FRAME_INTERVAL); }

    // A full-size rectangle of the colour.
    static tk::UIComponentPtr filled(std::uint32_t color)
    {
        auto rect = rt::make<tk::Rect>();
        rect->setPercentWidth(100);
        rect->setPercentHeight(100);
        rect->setFill(rt::make<tk::SolidColor>(color));
        return rect;
    }
    // The same with a white text at its top left (or right: a side menu's uncovered strip).
    static tk::UIComponentPtr labelled(std::uint32_t color, const QString& text, bool right = false)
    {
        auto group = rt::make<tk::Group>();
        group->setPercentWidth(100);
        group->setPercentHeight(100);
        // The rectangle goes in before the label, since later elements are drawn over earlier
        // ones.
        group->addElement(filled(color));
        auto label = rt::make<tk::Label>();
        label->setText(text);
        label->setStyle("color", 0xFFFFFF);
        label->setStyle("fontSize", 18);
        if (right)
            label->setRight(12);
        else
            label->setX(12);
        label->setY(12);
        group->addElement(label);
        return group;
    }
    static void expectGolden(const QImage& image, const QString& name)
    {
        tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/mobile/golden"), image, name);
    }
};

TEST_F(MobileShellGolden, TheNavigatorCentredAndSlidRight)
{
    expectGolden(stage->renderToImage(), "shell_centred");
    shell->toggle();
    // The slide gets 300 ms and one more frame of test time to finish before the picture is taken.
    clock.advance(300 + rt::Loop::FRAME_INTERVAL);
    expectGolden(stage->renderToImage(), "shell_slid_right");
    // The plain toggle takes back the slide just pictured and the second call starts the one to
    // the left. The clock does not move between them, so both are asked for at the same instant.
    shell->toggle();
    shell->toggle(QStringLiteral("left"));
    clock.advance(300 + rt::Loop::FRAME_INTERVAL);
    expectGolden(stage->renderToImage(), "shell_slid_left");
}

} // namespace
