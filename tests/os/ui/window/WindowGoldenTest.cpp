// Screenshots of the framework's windows and panel compared with golden
// images in tests/os/ui/golden: an alert with Chinese buttons, a toast over a
// small parent, a panel in its three looks, the waiting overlay, a
// view opened as a modal pop-up over the dimmed screen and a view opened as
// a window with its title bar.

#include "os/ui/UiTestSupport.h"
#include "os/ui/container/Panel.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/window/Alert.h"
#include "os/ui/window/Notice.h"
#include "os/ui/window/WaitingWindow.h"
#include "rt/core/PlainObject.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/VGroup.h"
#include "tk/core/Application.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/graphics/SolidColor.h"
#include "tk/popups/PopUpManager.h"
#include "tk/primitives/Rect.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <QScopeGuard>

namespace {

// Each test builds a small scene on a stage of its own size, renders it and compares the picture
// with a stored one. The fixture owns the stage and the application, while the pop-ups live in the
// manager's singleton and have to be removed separately.
struct WindowGolden : uitest::UiTest {
    std::unique_ptr<tk::Stage> stage;
    std::shared_ptr<tk::Application> application;

    void SetUp() override
    {
        uitest::UiTest::SetUp();
        // A fatal failure here keeps the test body from running. Text drawn in another font would
        // differ from the golden images for no reason of the windows' own.
        ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    }
    void TearDown() override
    {
        // The overlay is hidden through its own call before the remaining pop-ups are removed,
        // since that call also restores the global transparency.
        os::ui::window::WaitingWindow::hide();
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
        uitest::UiTest::TearDown();
    }
    void makeStage(double width, double height)
    {
        stage = std::make_unique<tk::Stage>(QSizeF(width, height), 1);
        application = rt::make<tk::Application>();
        // Percent sizes make the application fill whatever stage size the test asks for.
        application->setPercentWidth(100);
        application->setPercentHeight(100);
        stage->root()->addChild(application);
        // Laid out, as an application is by the time anything pops up over it.
        tk::LayoutManager::getInstance().validateNow();
    }
    // A plain block of colour for use as a parent or as content: its edges show in the picture
    // exactly where the layout has put it.
    static tk::UIComponentPtr filled(double width, double height, std::uint32_t color)
    {
        auto rect = rt::make<tk::Rect>();
        rect->setWidth(width);
        rect->setHeight(height);
        rect->setFill(rt::make<tk::SolidColor>(color));
        return rect;
    }
    static void expectGolden(const QImage& image, const QString& name)
    {
        // The macro has to expand to a string literal, because it is joined with the rest of the
        // path at compile time.
        tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), image, name);
    }
};

TEST_F(WindowGolden, AlertWithTitleMessageAndYesNo)
{
    makeStage(320, 220);
    // The button flags are combined with a bitwise or, so one argument asks for both buttons.
    os::ui::window::Alert::show(QStringLiteral("服务器连接失败，是否重连？"), QStringLiteral("提示"),
                                os::ui::window::Alert::YES | os::ui::window::Alert::NO);
    expectGolden(stage->renderToImage(), "alert_yes_no");
}

TEST_F(WindowGolden, AFramedRoundedAlertWithAShadowAndAControlBar)
{
    makeStage(320, 220);
    const auto alert = os::ui::window::Alert::show(QStringLiteral("确定退出登录吗？"), QStringLiteral("提示"),
                                                   os::ui::window::Alert::OK | os::ui::window::Alert::CANCEL);
    // The styles are set on an alert that is already open, so the picture also shows that they
    // reach a skin after show().
    alert->setStyle(QStringLiteral("borderVisible"), true);
    alert->setStyle(QStringLiteral("dropShadowVisible"), true);
    alert->setStyle(QStringLiteral("cornerRadius"), 8);
    alert->setStyle(QStringLiteral("lineVisible"), true);
    alert->setStyle(QStringLiteral("lineColor"), 0x999999);
    // The control bar gets a single block of 60 by 24, whose strong colour marks the place of the
    // bar in the picture.
    alert->setControlBarContent({filled(60, 24, 0x3399FE)});
    expectGolden(stage->renderToImage(), "alert_rounded_control_bar");
}

TEST_F(WindowGolden, ToastOverASmallParent)
{
    makeStage(300, 220);
    // The parent's centre is (50 + 100, 90 + 50) = (150, 140), while the stage's is (150, 110). A
    // toast centred on the screen would therefore sit 30 too high. The text has at most 200 - 40 =
    // 160 to fit in and has to wrap beyond that.
    const auto parent = filled(200, 100, 0x3399FE);
    parent->setX(50);
    parent->setY(90);
    application->addElement(parent);
    os::ui::window::Notice::show(QStringLiteral("检测到更新版本 4.0.4,请及时升级。"), {}, 2000, parent);
    expectGolden(stage->renderToImage(), "notice_over_parent");
}

TEST_F(WindowGolden, PanelNormalCollapsedAndMinimized)
{
    makeStage(240, 260);
    auto column = rt::make<tk::VGroup>();
    column->setX(10);
    column->setY(10);
    column->setGap(10);
    application->addElement(column);
    // Look 0 is the normal panel, 1 the collapsed and 2 the minimized one. All else but the number
    // in the label is the same, so differences in the picture come from those two flags.
    for (int look = 0; look < 3; ++look) {
        auto panel = rt::make<os::ui::container::Panel>();
        panel->setLabel(QStringLiteral("新闻 %1").arg(look + 1));
        panel->setBadge(QStringLiteral("3"));
        auto icon = rt::make<tk::Label>();
        // This character lies in Unicode's private use area, where an ordinary text font has no
        // agreed glyph, so the icon font has to be set on the label.
        icon->setText(QStringLiteral("\uF0A1"));
        icon->setStyle("fontFamily", tk::Fonts::ICON_FAMILY);
        icon->setStyle("fontSize", 16);
        panel->setIcon(rt::Value(icon));
        // 220 and a margin of 10 on both sides fill the stage's 240.
        panel->setWidth(220);
        // The width of 0 is only a start: the percent width on the next line takes over, and the
        // height of 60 stays fixed.
        const auto content = filled(0, 60, 0xF5E6C8);
        content->setPercentWidth(100);
        panel->addElement(content);
        panel->setCollapsed(look == 1);
        panel->setMinimized(look == 2);
        panel->setStyle("titleBarBackgroundColor", 0xE8E8E8);
        column->addElement(panel);
    }
    expectGolden(stage->renderToImage(), "panel_looks");
}

// A colour at half opacity over the panel's own white, at full opacity when
// no alpha is set; a panel without a colour (or with a value that is none)
// has no bar fill at all.
TEST_F(WindowGolden, PanelTitleBarFilledOnlyByAColour)
{
    makeStage(240, 200);
    auto column = rt::make<tk::VGroup>();
    column->setX(10);
    column->setY(10);
    column->setGap(10);
    application->addElement(column);
    // An undefined entry means that the style is not set at all. At half opacity over white,
    // 0x3366CC comes out near 0x99B3E6, for example (51 + 255) / 2 = 153 for red. The last row has
    // an alpha but no usable colour, and an alpha alone must not produce a bar.
    const struct {
        const char* label;
        rt::Value color;
        rt::Value alpha;
    } looks[] = {
        {"半透明", rt::Value(0x3366CC), rt::Value(0.5)},
        {"不透明", rt::Value(0x3366CC), rt::Value()},
        {"无色", rt::Value(), rt::Value()},
        {"无效", rt::Value(QStringLiteral("none")), rt::Value(0.5)},
    };
    for (const auto& look : looks) {
        auto panel = rt::make<os::ui::container::Panel>();
        panel->setLabel(QString::fromUtf8(look.label));
        panel->setWidth(220);
        // Collapsed, so that the picture holds little more than the four title bars under each
        // other.
        panel->setCollapsed(true);
        // Skipping the call keeps the style truly unset, which is the case the third row is about.
        if (!look.color.isUndefined())
            panel->setStyle("titleBarBackgroundColor", look.color);
        if (!look.alpha.isUndefined())
            panel->setStyle("titleBarBackgroundAlpha", look.alpha);
        column->addElement(panel);
    }
    expectGolden(stage->renderToImage(), "panel_title_bar");
}

TEST_F(WindowGolden, WaitingOverlayWithATopRightPrompt)
{
    makeStage(300, 200);
    // A text on the screen below makes any dimming visible. The overlay sets the modal
    // transparency to 0 while it is up, so this label should look untouched.
    auto screen = rt::make<tk::Label>();
    screen->setText(QStringLiteral("首页"));
    screen->setStyle("fontSize", 20);
    screen->setX(20);
    screen->setY(80);
    application->addElement(screen);
    os::ui::window::WaitingWindow::show(QStringLiteral("正在登录…"), true, os::ui::window::WaitingWindow::TOP_RIGHT);
    expectGolden(stage->renderToImage(), "waiting_top_right");
}

TEST_F(WindowGolden, AViewAsAModalPopUpOverTheDimmedScreen)
{
    makeStage(300, 240);
    auto screen = rt::make<tk::Label>();
    screen->setText(QStringLiteral("首页"));
    screen->setStyle("fontSize", 20);
    screen->setX(20);
    screen->setY(20);
    application->addElement(screen);
    auto view = rt::make<tk::Label>();
    view->setText(QStringLiteral("请先登录"));
    view->setStyle("fontSize", 16);
    view->setWidth(160);
    view->setHeight(80);
    view->setStyle("textAlign", QStringLiteral("center"));
    // The application's global declaration always sets the dimming.
    tk::CSSStyleDeclaration& global = tk::StyleManager::getInstance().getOrCreateStyleDeclaration("global");
    global.setStyle("modalTransparency", 0.5);
    global.setStyle("modalTransparencyColor", 0x000000);
    // Clears both styles however the test is left, also after a failed check. The declaration is
    // shared by the whole process, so a later test would otherwise be dimmed as well.
    const auto undim = qScopeGuard([&] {
        global.clearStyle("modalTransparency");
        global.clearStyle("modalTransparencyColor");
    });
    // The options travel as named properties of a plain object. Without "modal" there would be no
    // dimmed layer to compare.
    const auto context = rt::PlainObject::create();
    context->writeProperty(QStringLiteral("modal"), rt::Value(true));
    os::ui::mvc::ViewManager::getInstance()->open(rt::Value(view), rt::Value(os::ui::mvc::ViewManager::POPUP),
                                                  rt::Value::null(), rt::Value(context));
    // Opening only adds the view. This pass settles its size and place before the picture is
    // taken.
    tk::LayoutManager::getInstance().validateNow();
    expectGolden(stage->renderToImage(), "popup_modal");
}

TEST_F(WindowGolden, AViewAsAWindowWithItsTitleBar)
{
    makeStage(300, 240);
    auto view = rt::make<tk::Label>();
    view->setText(QStringLiteral("服务器地址"));
    view->setStyle("fontSize", 16);
    view->setWidth(200);
    view->setHeight(90);
    view->setStyle("textAlign", QStringLiteral("center"));
    // The title bar takes its text from the context's "title" property, as the view is only a
    // label and has no title of its own.
    const auto context = rt::PlainObject::create();
    context->writeProperty(QStringLiteral("title"), rt::Value(QStringLiteral("设置")));
    // The call is the same as for a pop-up except for the kind, and that kind puts the frame and
    // title bar around the view.
    os::ui::mvc::ViewManager::getInstance()->open(rt::Value(view), rt::Value(os::ui::mvc::ViewManager::WINDOW),
                                                  rt::Value::null(), rt::Value(context));
    tk::LayoutManager::getInstance().validateNow();
    expectGolden(stage->renderToImage(), "window_title_bar");
}

} // namespace
