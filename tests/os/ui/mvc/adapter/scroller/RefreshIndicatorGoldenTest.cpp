// A framework list pulled down 70 pixels: the refresh indicator above its
// first row reads "释放刷新数据".

#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/adapter/scroller/RefreshIndicatorView.h"
#include "os/ui/mvc/adapter/scroller/ScrollerAdapter.h"
#include "os/ui/mvc/controller/ICollectionController.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace {

using RefreshIndicatorGolden = uitest::UiTest;

// Holds a list in mid-pull and checks the indicator's text as well as the whole picture.
TEST_F(RefreshIndicatorGolden, AListPulledSeventyPixelsAsksToBeReleased)
{
    // The picture depends on the glyphs of this font, so the test stops here rather than report a
    // misleading image difference.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage stage(QSizeF(240, 300), 1);
    auto list = rt::make<os::ui::mvc::view::CollectionList>();
    const auto adapter = list->collectionController()->scrollerAdapter();
    const auto items = rt::Array::create();
    for (const char* label : {"城市新闻", "直播", "广播频道", "电子票", "个人中心", "天气", "路况"})
        items->push(rt::Value(rt::PlainObject::create({{QStringLiteral("label"), QString::fromUtf8(label)}})));
    list->setDataProvider(rt::ArrayList::create(items));
    list->setStyle("borderVisible", true);
    list->setWidth(240);
    list->setHeight(300);
    stage.root()->addChild(list);
    // Rendered once before the press, so that the pointer meets a list already laid out.
    stage.renderToImage();

    // The pointer travels twice the pull past the top.
    stage.root()->mouseDown(120, 40);
    stage.root()->mouseMove(120, 60, true);
    // From 60 to 200 the pointer travels 140, and half of that is the pull of 70.
    stage.root()->mouseMove(120, 200, true);
    // Taken while the button is still down, as the text under test belongs to a pull not yet
    // released.
    const QImage image = stage.renderToImage();
    ASSERT_TRUE(adapter->refreshIndicatorView());
    // Checked apart from the image, so a wrong indicator state is reported by its text.
    EXPECT_EQ(adapter->refreshIndicatorView()->indicatorLabel()->text(),
              os::ui::mvc::adapter::scroller::RefreshIndicatorView::RELEASE_TO_REFRESH_TEXT);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), image,
                                    QStringLiteral("list_pulled_to_refresh"));
    stage.root()->mouseUp(120, 200);
}

} // namespace
