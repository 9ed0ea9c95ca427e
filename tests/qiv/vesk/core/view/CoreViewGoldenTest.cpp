// Screenshots of the app's screen building blocks compared with golden
// images in tests/qiv/vesk/golden: a pushed screen's bar, a column of
// tilting rows scrolled into its first row, and the comment bar, also in
// the app's flat look.

#include "os/ui/FlatLook.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/PageableList.h"
#include "os/ui/control/ScrollerAwareVerticalLayout.h"
#include "qiv/vesk/VeskClasses.h"
#include "qiv/vesk/components/CommentBar.h"
#include "qiv/vesk/core/view/RotatedItemRenderer.h"
#include "qiv/vesk/core/view/SubView.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace coreviewgolden {

// A column row as the app's rows draw it: a card with its title.
class CardRow : public qiv::vesk::core::view::RotatedItemRenderer {
    RT_OBJECT
public:
    // The card is added before the title so that the title is drawn on top of it. Percent sizes
    // let the card follow whatever size the row is given.
    CardRow()
    {
        auto card = rt::make<tk::Rect>();
        card->setPercentWidth(100);
        card->setPercentHeight(100);
        card->setFill(rt::make<tk::SolidColor>(0xF4EFE6));
        addElement(card);
        m_title->setX(16);
        m_title->setY(16);
        m_title->setStyle(QStringLiteral("fontSize"), 16);
        addElement(m_title);
    }

protected:
    // The text is set from the data each time it changes and not once at construction, so a row
    // given another item shows that item's title.
    void dataChanged() override { m_title->setText(data().get(QStringLiteral("title")).toString()); }

private:
    // Created by its initializer, before the constructor body runs, which already positions and
    // adds it.
    std::shared_ptr<tk::Label> m_title = rt::make<tk::Label>();
};

RT_DEFINE_CLASS(CardRow, "test.coreviewgolden::CardRow", b)
{
    b.base<qiv::vesk::core::view::RotatedItemRenderer>();
}

} // namespace coreviewgolden

namespace {

// Wraps each text in an object under "title", the key CardRow::dataChanged() reads. The texts are
// UTF-8 literals, hence the explicit conversion.
std::shared_ptr<rt::ArrayCollection> titled(std::initializer_list<const char*> titles)
{
    auto list = rt::make<rt::ArrayCollection>();
    for (const char* title : titles)
        list->addItem(rt::Value(rt::PlainObject::create({{"title", rt::Value(QString::fromUtf8(title))}})));
    return list;
}

// The clock is declared before the stage so that it is destroyed after it, and the stage never
// outlives the time source it ran on.
struct CoreViewGolden : uitest::UiTest {
    rt::TestClock clock;
    std::unique_ptr<tk::Stage> stage;

    // Text drawn in another font would miss every golden image, so a missing font stops the test
    // here with a clear message instead of an image difference.
    void SetUp() override
    {
        UiTest::SetUp();
        qiv::vesk::registerVeskClasses();
        rt::registerClasses<coreviewgolden::CardRow>();
        ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    }
    // Stretches the content over the whole stage, so the size passed in is also the size of the
    // image. The 200 ms give layout and opening effects time to finish.
    void showOn(QSizeF size, const std::shared_ptr<tk::UIComponent>& content)
    {
        stage = std::make_unique<tk::Stage>(size, 1);
        content->setPercentWidth(100);
        content->setPercentHeight(100);
        stage->root()->addChild(content);
        frames(200);
    }
    // Advances frame by frame instead of in one jump, and rounds up: with an interval of 16 ms,
    // 200 would take 13 steps and cover 208 ms.
    void frames(double ms)
    {
        for (double t = 0; t < ms; t += rt::Loop::FRAME_INTERVAL)
            clock.advance(rt::Loop::FRAME_INTERVAL);
    }
    // The folder is joined to the macro at compile time, so VESK_TESTS_SOURCE_DIR must be defined
    // as a string literal.
    static void expectGolden(const QImage& image, const QString& name)
    {
        tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/qiv/vesk/golden"), image, name);
    }
};

TEST_F(CoreViewGolden, APushedScreensBar)
{
    const auto view = rt::make<qiv::vesk::core::view::SubView>();
    // Set before the view is shown, because the bar copies its label only once, at creation.
    view->setLabel(QStringLiteral("直播间"));
    showOn(QSizeF(240, 120), view);
    expectGolden(stage->renderToImage(), "subview_bar");
}

TEST_F(CoreViewGolden, AColumnOfTiltedRowsScrolledIntoItsFirstRow)
{
    const auto list = rt::make<os::ui::control::PageableList>();
    list->setItemRenderer(rt::toValue(rt::make<rt::ClassFactory>(&coreviewgolden::CardRow::staticClass())));
    list->setDataProvider(titled({"城市早新闻", "交通路况", "天气预报", "社区活动", "文化周末", "体育快讯"}));
    showOn(QSizeF(240, 400), list);
    // Scrolled only after showOn() has laid the list out at its final size; the frames that follow
    // let the rows come to rest before the picture is taken.
    list->scrollerAwareVerticalLayout()->setVerticalScrollPosition(50);
    frames(1500);
    expectGolden(stage->renderToImage(), "tilted_rows");
}

TEST_F(CoreViewGolden, ACommentBarWithItsSecondTabSelected)
{
    const auto bar = rt::make<qiv::vesk::components::CommentBar>();
    bar->setList(titled({"播报", "评论"}));
    bar->setSelectedIndex(1);
    showOn(QSizeF(240, 44), bar);
    expectGolden(stage->renderToImage(), "comment_bar");
}

// The bar as the app shows it, the theme sheet's flat list skin under its
// tabs: without a background or border of its own the bar looks the same.
TEST_F(CoreViewGolden, ACommentBarInTheFlatLook)
{
    // Made before the bar, so the flat look is already in force when the bar gets its skin.
    const uitest::FlatLook look(clock);
    const auto bar = rt::make<qiv::vesk::components::CommentBar>();
    bar->setList(titled({"播报", "评论"}));
    bar->setSelectedIndex(1);
    showOn(QSizeF(240, 44), bar);
    look.settle();
    // Without this check the test would also pass if the flat look never took effect, as it
    // compares against the same image as the plain bar.
    EXPECT_EQ(bar->skin()->qualifiedClassName(), QStringLiteral("os.ui.skin.flat::ListSkin"));
    expectGolden(stage->renderToImage(), "comment_bar");
    // The look is local and ends with this body, while the stage belongs to the fixture and would
    // live longer; dropping the stage here keeps the bar from outliving its look.
    stage.reset();
}

} // namespace
