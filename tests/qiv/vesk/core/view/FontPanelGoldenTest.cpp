// The font-size panel over a topic's page, in the app, compared with the
// golden image in tests/qiv/vesk/golden.

#include "../../VeskAppTestSupport.h"
#include "os/ui/Ui.h"
#include "os/ui/mvc/ViewManager.h"
#include "qiv/vesk/core/view/FontSettingView.h"
#include "qiv/vesk/topic/TopicDetailView.h"
#include "rt/core/PlainObject.h"
#include "tk/containers/Group.h"

namespace {

using qiv::vesk::core::view::FontSettingView;

struct FontPanelGolden : veskest::VeskScreenTest {};

// The panel is reached the way the page itself opens it: show the page, click, then look in its
// cover layer. Both settle calls matter, since the click needs the finished page and the image
// needs the finished panel.
TEST_F(FontPanelGolden, TheFontPanelOverATopicsPage)
{
    const auto page = rt::make<qiv::vesk::topic::TopicDetailView>();
    const rt::Value item(rt::PlainObject::create(
        {{"id", rt::Value(QStringLiteral("3"))}, {"title", rt::Value(QStringLiteral("城市的声音"))}}));
    page->setLabel(QStringLiteral("热话题"));
    os::ui::Ui::viewManager()->open(rt::toValue(page), rt::Value(QStringLiteral("application")), item, item);
    settle();
    // Fatal, so a page that came up without its web view is not clicked or compared with the
    // image.
    ASSERT_TRUE(page->webView());
    page->educationClick();
    settle();
    const auto cover = page->coverGroup();
    ASSERT_TRUE(cover);
    std::shared_ptr<FontSettingView> panel;
    // The cast gives null for other elements in the cover layer, so the loop runs on until the
    // first FontSettingView or the end.
    for (int i = 0; i < cover->numElements() && !panel; ++i)
        panel = std::dynamic_pointer_cast<FontSettingView>(cover->getElementAt(i));
    ASSERT_TRUE(panel) << "the panel opens in the page's cover layer";
    expectGolden(screen->renderToImage(), "font_panel_over_topic_page");
}

} // namespace
