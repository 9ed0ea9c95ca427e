// A screen as the user sees it: its own bar with an icon, a Chinese title and
// the collapse (minus) and close (power) glyphs; then collapsed to the bar.

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/view/View.h"
#include "rt/core/PlainObject.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/events/MouseEvent.h"
#include "tk/text/Fonts.h"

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

} // namespace
