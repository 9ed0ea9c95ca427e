// Screens as the user sees them: a view's own bar with an icon, a Chinese
// title and the collapse (minus) and close (power) glyphs, then collapsed to
// the bar; a frame showing its first view under the bar it shares with its
// navigator; a page with its list and side areas beside the content.

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/view/Frame.h"
#include "os/ui/mvc/view/View.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/events/MouseEvent.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace {

using ViewGolden = uitest::UiTest;

QString goldens()
{
    return QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden");
}

TEST_F(ViewGolden, BarWithIconTitleAndGlyphsThenCollapsed)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::ICON_FAMILY)) << "fonts-font-awesome is not installed";
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage stage(QSizeF(320, 160), 1);
    auto view = rt::make<os::ui::mvc::view::View>();
    view->setTitle(QStringLiteral("城市新闻"));
    view->setIcon(rt::Value(rt::PlainObject::create(
        {{"text", QStringLiteral("\uF015")}, {"fontFamily", tk::Fonts::ICON_FAMILY}, {"fontSize", 24}})));
    view->setCollapsible(true);
    view->setCloseable(true);
    view->setStyle("backgroundColor", 0xF4F4F4);
    view->setStyle("color", 0xFFFFFF);
    view->setWidth(320);
    view->setHeight(160);
    stage.root()->addChild(view);
    tkrender::expectMatchesGoldenIn(goldens(), stage.renderToImage(), QStringLiteral("view_bar"));

    view->collapseControl()->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    tkrender::expectMatchesGoldenIn(goldens(), stage.renderToImage(), QStringLiteral("view_collapsed"));
}

std::shared_ptr<tk::Label> text(const char* words, std::uint32_t color)
{
    auto label = rt::make<tk::Label>();
    label->setText(QString::fromUtf8(words));
    label->setStyle("color", color);
    label->setStyle("fontSize", 16);
    return label;
}

TEST_F(ViewGolden, FrameShowsItsFirstViewUnderTheSharedBarTitle)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    rt::TestClock clock;
    tk::Stage stage(QSizeF(320, 200), 1);
    auto frame = rt::make<os::ui::mvc::view::Frame>();
    frame->setTitle(QStringLiteral("城市频道"));
    frame->setStyle("backgroundColor", 0xF4F4F4);
    frame->setStyle("color", 0xFFFFFF);
    const auto first = rt::make<os::ui::mvc::view::View>();
    first->setActionBarMode(os::ui::mvc::view::View::NONE);
    first->setLabel(QStringLiteral("要闻"));
    first->setStyle("backgroundColor", 0xDDEEFF);
    first->addElement(text("要闻：第一屏", 0x203040));
    const auto second = rt::make<os::ui::mvc::view::View>();
    second->setLabel(QStringLiteral("生活"));
    second->addElement(text("生活：不应出现", 0xC00000));
    frame->setContent({first, second});
    frame->setWidth(320);
    frame->setHeight(200);
    stage.root()->addChild(frame);
    clock.advance(1000);
    tkrender::expectMatchesGoldenIn(goldens(), stage.renderToImage(), QStringLiteral("frame_first_view"));
}

TEST_F(ViewGolden, PageWithListAndSideAreas)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage stage(QSizeF(320, 200), 1);
    auto page = rt::make<os::ui::mvc::view::Page>();
    page->setTitle(QStringLiteral("栏目"));
    page->setStyle("backgroundColor", 0xF4F4F4);
    page->setStyle("color", 0xFFFFFF);
    page->setListContent({text("列表一", 0x203040), text("列表二", 0x203040)});
    page->setSideContent({text("侧栏", 0x206020)});
    page->addElement(text("正文内容", 0x000000));
    page->setWidth(320);
    page->setHeight(200);
    stage.root()->addChild(page);
    tkrender::expectMatchesGoldenIn(goldens(), stage.renderToImage(), QStringLiteral("page_areas"));
}

} // namespace
