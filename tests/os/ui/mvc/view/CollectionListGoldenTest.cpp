// A framework list as the user sees it: five labelled rows with the third
// selected; then the same list in build mode, the editor's area over it.

#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/text/Fonts.h"

namespace {

using CollectionListGolden = uitest::UiTest;

QString goldens()
{
    return QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden");
}

TEST_F(CollectionListGolden, FiveRowsWithOneSelectedThenTheBuildState)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage stage(QSizeF(240, 260), 1);
    auto list = rt::make<os::ui::mvc::view::CollectionList>();
    const auto items = rt::Array::create();
    for (const char* label : {"城市新闻", "直播", "广播频道", "电子票", "个人中心"})
        items->push(rt::Value(rt::PlainObject::create({{QStringLiteral("label"), QString::fromUtf8(label)}})));
    list->setDataProvider(rt::ArrayList::create(items));
    list->setSelectedIndex(2);
    list->setStyle("borderVisible", true);
    list->setWidth(240);
    list->setHeight(260);
    stage.root()->addChild(list);
    tkrender::expectMatchesGoldenIn(goldens(), stage.renderToImage(), QStringLiteral("list_selected"));

    list->setMode(QStringLiteral("build"));
    tkrender::expectMatchesGoldenIn(goldens(), stage.renderToImage(), QStringLiteral("list_build"));
}

} // namespace
