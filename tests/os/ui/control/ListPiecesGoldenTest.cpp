// The paging list's three displays (a pull of 70 pixels, the refresh band,
// the next-page display) and the small list pieces (three tile columns with
// one tile pressed, an item menu with its arrow, both chat bubbles),
// compared with golden images in tests/os/ui/golden.

#include "os/kernel/action/Action.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/ItemMenuList.h"
#include "os/ui/control/MessageBackground.h"
#include "os/ui/control/PageableList.h"
#include "os/ui/control/PageableListSkin.h"
#include "os/ui/control/PopUpItemMenu.h"
#include "os/ui/control/ScrollerAwareVerticalLayout.h"
#include "os/ui/control/TileList.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/SolidColor.h"
#include "tk/lists/DataGroup.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace {

using namespace os::ui::control;

// Numbering starts at 1, so labels(3, "命令") gives "命令 1", "命令 2" and "命令 3".
rt::IListPtr labels(int count, const QString& prefix)
{
    const auto items = rt::Array::create();
    for (int i = 1; i <= count; ++i)
        items->push(rt::Value(rt::PlainObject::create({{"label", QStringLiteral("%1 %2").arg(prefix).arg(i)}})));
    return rt::ArrayList::create(items);
}

struct ListPiecesGolden : uitest::UiTest {
    rt::TestClock clock;

    // The eight rows of 40 that the test passes make 320 pixels in a list 240 high, so there is an
    // end below the view to scroll past. With variable heights off that sum does not depend on the
    // label text. Nothing in the test answers the action, so a request stays outstanding while the
    // image is taken.
    static std::shared_ptr<PageableList> pagingList(double x, const rt::IListPtr& items)
    {
        auto list = rt::make<PageableList>();
        list->setFetchAction(rt::make<os::kernel::action::Action>());
        list->setDataProvider(items);
        list->setX(x);
        list->setWidth(150);
        list->setHeight(240);
        list->setStyle("borderVisible", true);
        list->scrollerAwareVerticalLayout()->setRowHeight(40);
        list->scrollerAwareVerticalLayout()->setVariableRowHeight(false);
        return list;
    }
};

TEST_F(ListPiecesGolden, APullTheRefreshBandAndTheNextPageDisplay)
{
    // The golden images contain rendered glyphs. Without this font every label would differ, so
    // the test stops here with a clear message instead of a pixel mismatch.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    // Three lists 150 wide at 0, 160 and 320 leave gaps of 10 and end at 470.
    tk::Stage stage(QSizeF(470, 240), 1);
    const auto pulled = pagingList(0, labels(8, QStringLiteral("节目")));
    const auto refreshing = pagingList(160, labels(8, QStringLiteral("新闻")));
    const auto paging = pagingList(320, labels(8, QStringLiteral("路况")));
    for (const auto& list : {pulled, refreshing, paging})
        stage.root()->addChild(list);
    // The first render lays the lists out. The pointer steps need them in place, and the scroll
    // position of the third list is worked out from measured heights.
    stage.renderToImage();

    // The pointer travels twice the pull: 70 below the top.
    stage.root()->mouseDown(75, 40);
    stage.root()->mouseMove(75, 60, true);
    // The pointer went down at 40 and is now at 188, a travel of 148. Without the 8 that is 140,
    // and half of it is the pull of 70.
    stage.root()->mouseMove(75, 40 + 8 + 140, true);
    stage.root()->mouseMove(75, 40 + 8 + 140, true);
    refreshing->refresh();
    const auto group = paging->dataGroup();
    // The first two terms give the position where the content's end meets the bottom of the view;
    // the 30 goes beyond it, which is what brings up the next-page display.
    paging->scrollerAwareVerticalLayout()->setVerticalScrollPosition(group->contentHeight() - group->height() + 30);
    const QImage image = stage.renderToImage();

    const auto skin = std::dynamic_pointer_cast<PageableListSkin>(pulled->skin());
    ASSERT_TRUE(skin);
    // Checks the state the image was taken in, so that a gesture which fell short is reported as
    // such and not only as differing pixels.
    EXPECT_LT(pulled->scrollerAwareVerticalLayout()->verticalScrollPosition(), -PageableList::PULL_REFRESH);
    EXPECT_EQ(skin->refreshDisplay()->text(), PageableList::RELEASE_TEXT);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), image,
                                    QStringLiteral("pageable_list"));
    // The release comes after the image because it hides the pull label and would start a refresh.
    stage.root()->mouseUp(75, 188);
}

TEST_F(ListPiecesGolden, TilesAMenuAndBothBubbles)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage stage(QSizeF(320, 330), 1);
    // The left bubble is white, so a grey backdrop is needed for its outline to show.
    auto backdrop = rt::make<tk::Rect>();
    backdrop->setWidth(320);
    backdrop->setHeight(330);
    backdrop->setFill(rt::make<tk::SolidColor>(0xDDDDDD));
    stage.root()->addChild(backdrop);

    auto tiles = rt::make<TileList>();
    tiles->setWidth(180);
    tiles->setHeight(120);
    const auto items = rt::Array::create();
    // The colours come in several spellings: 16750848 is decimal for 0xFF9900, while the "#" form
    // is not read as hexadecimal and gives a black tile. Six items fill two rows of three.
    for (const char* color : {"0xE8380D", "16750848", "0x2E7D32", "0x1565C0", "#123456", "0x6A1B9A"})
        items->push(rt::Value(rt::PlainObject::create(
            {{"label", QString::fromLatin1(color)},
             {"context", rt::Value(rt::PlainObject::create({{"backgroundColor", QString::fromLatin1(color)}}))}})));
    tiles->setDataProvider(rt::ArrayList::create(items));
    stage.root()->addChild(tiles);

    auto menu = rt::make<PopUpItemMenu>();
    menu->setDirection(QStringLiteral("left"));
    menu->setDataProvider(labels(3, QStringLiteral("命令")));
    menu->list()->setWidth(180);
    menu->list()->setHeight(36);
    menu->setY(130);
    menu->setStyle("fontSize", 14);
    stage.root()->addChild(menu);

    // Each bubble keeps 10 pixels from its own edge of the 320 wide stage: the left one spans 10
    // to 210, the right one 110 to 310.
    for (const auto& [direction, y] :
         {std::pair{QStringLiteral("left"), 210.0}, std::pair{QStringLiteral("right"), 270.0}}) {
        auto bubble = rt::make<MessageBackground>();
        bubble->setDirection(direction);
        bubble->setBackgroundColor(direction == QStringLiteral("left") ? 0xFFFFFF : 0xA0E75A);
        bubble->setX(direction == QStringLiteral("left") ? 10 : 110);
        bubble->setY(y);
        bubble->setWidth(200);
        bubble->setHeight(50);
        stage.root()->addChild(bubble);
    }
    // The tile renderers get their place and size in this pass; the centre of the second tile is
    // computed from them below.
    stage.renderToImage();

    // The second tile pressed.
    const auto second = std::dynamic_pointer_cast<tk::UIComponent>(tiles->dataGroup()->getElementAt(1));
    ASSERT_TRUE(second);
    const QPointF centre = second->localToGlobal(QPointF(second->width() / 2, second->height() / 2));
    // The button stays down while the image is rendered, since the pressed look ends with the
    // release.
    stage.root()->mouseDown(centre.x(), centre.y());
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("list_pieces"));
    stage.root()->mouseUp(centre.x(), centre.y());
}

} // namespace
