// A channel post's page with its foot bar, and the font-size panel over it,
// in the app, compared with the golden images in tests/qiv/vesk/golden.

#include "../VeskAppTestSupport.h"
#include "os/ui/Ui.h"
#include "os/ui/mvc/ViewManager.h"
#include "qiv/vesk/core/view/FontSettingView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"
#include "rt/core/PlainObject.h"
#include "tk/containers/Group.h"

namespace {

using qiv::vesk::core::view::FontSettingView;

// Adds nothing to the shared screen fixture; it only gives these golden cases a suite name of
// their own.
struct SelfMediaGolden : veskest::VeskScreenTest {};

// Takes two pictures of one page in one run: first the page alone, then the same page with the
// font-size panel open, so the second also shows what stays visible around the panel.
TEST_F(SelfMediaGolden, ThePostPageWithItsFootBarAndTheFontPanelOverIt)
{
    const auto page = rt::make<qiv::vesk::selfmedia::view::SelfMediaHtmlView>();
    const rt::Value post(rt::PlainObject::create(
        {{"id", rt::Value(QStringLiteral("p3"))}, {"title", rt::Value(QStringLiteral("频道第3期"))}}));
    os::ui::Ui::viewManager()->open(rt::toValue(page), rt::Value(QStringLiteral("application")), post, post);
    settle();
    ASSERT_TRUE(page->webView());
    expectGolden(screen->renderToImage(), "channel_post_page");
    // Called directly in place of a tap; this is the step that opens the font-size panel.
    page->educationClick();
    settle();
    std::shared_ptr<FontSettingView> panel;
    // Looks for the panel by type and stops at the first match, so its position in the cover layer
    // does not matter.
    for (int i = 0; i < page->coverGroup()->numElements() && !panel; ++i)
        panel = std::dynamic_pointer_cast<FontSettingView>(page->coverGroup()->getElementAt(i));
    ASSERT_TRUE(panel) << "the panel opens in the page's cover layer";
    expectGolden(screen->renderToImage(), "font_panel_over_channel_post");
}

} // namespace
