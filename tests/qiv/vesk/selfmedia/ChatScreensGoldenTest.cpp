// Screenshots of the circle list and the screening and circle chat screens
// compared with golden images in tests/qiv/vesk/golden.

#include "../core/view/CoreViewTestSupport.h"
#include "os/ui/control/PageableList.h"
#include "qiv/vesk/components/CommentBar.h"
#include "qiv/vesk/selfmedia/view/PrivacyCircleHomeView.h"
#include "qiv/vesk/selfmedia/view/SocialChatMessageView.h"
#include "qiv/vesk/ticket/view/TicketChatMessageView.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/PlainObject.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/text/Fonts.h"

namespace {

using qiv::vesk::selfmedia::view::PrivacyCircleHomeView;
using qiv::vesk::selfmedia::view::SocialChatMessageView;
using qiv::vesk::ticket::view::TicketChatMessageView;

// A row's record. The creation time is fixed so that the picture does not change from day to day,
// and the texts are decoded as UTF-8 because they come as plain char strings.
rt::Value circle(const char* id, const char* label, const char* alias, const char* member)
{
    return rt::Value(rt::PlainObject::create({{"id", rt::Value(id)},
                                              {"label", rt::Value(QString::fromUtf8(label))},
                                              {"alias", rt::Value(QString::fromUtf8(alias))},
                                              {"createTime", rt::Value("2026-12-01 08:30:00")},
                                              {"is_exist", rt::Value(member)}}));
}

// Draws each screen on a stage of its own instead of in the base's application, so the picture
// holds that screen and nothing around it.
struct ChatScreensGolden : coreviewtest::CoreViewTest {
    // Made by showOn, so it is null until a case shows something. It is released before the base
    // fixture is torn down.
    std::unique_ptr<tk::Stage> screen;

    void SetUp() override
    {
        CoreViewTest::SetUp();
        // With another font every glyph would differ from the golden images. A fatal failure here
        // keeps the case from running and names the real cause.
        ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    }
    void TearDown() override
    {
        screen.reset();
        CoreViewTest::TearDown();
    }
    void showOn(const std::shared_ptr<tk::UIComponent>& content)
    {
        screen = std::make_unique<tk::Stage>(QSizeF(360, 640), 1);
        content->setPercentWidth(100);
        content->setPercentHeight(100);
        screen->root()->addChild(content);
        frames(300);
    }
    // Advances the clock frame by frame instead of in one jump, so that each frame gets its turn.
    // The time is rounded up to whole frames: with an interval of 16, for instance, 300 would
    // become 19 frames, or 304.
    void frames(double ms)
    {
        for (double t = 0; t < ms; t += rt::Loop::FRAME_INTERVAL)
            clock.advance(rt::Loop::FRAME_INTERVAL);
    }
    static void expectGolden(const QImage& image, const QString& name)
    {
        tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/qiv/vesk/golden"), image, name);
    }
};

// One row of each kind, since only the circle marked "0" offers the button to join. The rows are
// put straight into the list and not loaded.
TEST_F(ChatScreensGolden, TheCircleListWithAMemberAndANonMember)
{
    const auto view = rt::make<PrivacyCircleHomeView>();
    auto rows = rt::ArrayCollection::create();
    rows->addItem(circle("c1", "影迷私密圈", "小林", "1"));
    rows->addItem(circle("c2", "乐迷私密圈", "阿青", "0"));
    view->list()->setDataProvider(rows);
    showOn(view);
    expectGolden(screen->renderToImage(), "circle_list");
}

TEST_F(ChatScreensGolden, BothTabsOfTheCircleChat)
{
    const auto view = rt::make<SocialChatMessageView>();
    view->setLabel(QStringLiteral("影迷私密圈"));
    view->setData(circle("c1", "影迷私密圈", "小林", "1"));
    showOn(view);
    expectGolden(screen->renderToImage(), "circle_chat_group_tab");
    view->commentBar()->setSelectedIndex(1);
    // Setting the index moves only the bar. No item click is sent here, so the state has to be
    // entered by hand for the chat below to match it.
    view->enterState(SocialChatMessageView::PERSONAL_CHAT);
    // The changed tab needs frames of its own before it is drawn.
    frames(300);
    expectGolden(screen->renderToImage(), "circle_chat_private_tab");
}

TEST_F(ChatScreensGolden, TheScreeningChat)
{
    const auto view = rt::make<TicketChatMessageView>();
    view->setLabel(QStringLiteral("首映场"));
    view->setData(rt::Value(rt::PlainObject::create({{"id", rt::Value("m7")}, {"label", rt::Value("首映场")}})));
    showOn(view);
    expectGolden(screen->renderToImage(), "screening_chat");
}

} // namespace
