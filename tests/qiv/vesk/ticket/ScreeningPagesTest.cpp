// A screening's small pages: the collect-ticket hotline, the community
// posts and what each opens, the nearby-service page's address, and the
// close events.

#include "../core/view/CoreViewTestSupport.h"
#include "devserver/TicketDestination.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/control/LinkButton.h"
#include "qiv/vesk/model/InformationCommentsModel.h"
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaSpecialView.h"
#include "qiv/vesk/ticket/action/GetChatListAction.h"
#include "qiv/vesk/ticket/view/CircumServiceView.h"
#include "qiv/vesk/ticket/view/CommunityInformationView.h"
#include "qiv/vesk/ticket/view/MultimediaItemRenderer.h"
#include "qiv/vesk/ticket/view/ToTicketView.h"
#include "rt/core/Array.h"
#include "rt/json/Json.h"
#include "support/RecordingUrlOpener.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"
#include "tk/text/Label.h"

namespace {

using qiv::vesk::ticket::view::CircumServiceView;
using qiv::vesk::ticket::view::CommunityInformationView;
using qiv::vesk::ticket::view::ToTicketView;

// Stands for a screening's ticket. ID and MOVIE_ID differ, so a test can tell which one a screen
// uses: the posts are asked for with "m1", the nearby-service address ends in "m1-g".
rt::Value ticket()
{
    return rt::Value(rt::PlainObject::create(
        {{"ID", rt::Value("m1-g")}, {"MOVIE_ID", rt::Value("m1")}, {"OWNER", rt::Value("13800138000")}}));
}

// The category is what sets the two sample posts apart when opened: "专题zuv" leads to the
// special-topic page, "影评" to the ordinary post page.
rt::Value post(const char* id, const char* category)
{
    return rt::Value(rt::PlainObject::create({{"id", rt::Value(id)},
                                              {"title", rt::Value(QStringLiteral("观影心得"))},
                                              {"categoryName", rt::Value(QString::fromUtf8(category))}}));
}

// Replaces the server's getChatList by a handler that notes its arguments and answers two fixed
// posts. Each test then opens one screen through open() and drives it by clicks or direct calls.
struct ScreeningPagesTest : coreviewtest::CoreViewTest {
    QStringList asked;

    void SetUp() override
    {
        CoreViewTest::SetUp();
        const QString destination = devserver::TicketDestination::NAME;
        // The fixture makes no sign-in of its own, so the destination has to accept calls without
        // one.
        server.destinations().setSecured(destination, false);
        server.destinations().add(destination, QStringLiteral("getChatList"),
                                  [this](const rt::ValueList& arguments, devserver::Session&) {
                                      // Each call adds one JSON text, so comparing the list checks
                                      // the number of calls and their arguments together.
                                      asked << rt::Json::stringify(rt::Value(rt::Array::create(arguments)));
                                      return rt::Value(rt::Array::of({post("p1", "专题zuv"), post("p2", "影评")}));
                                  });
    }
    // The screen gets data, context and navigation before it joins the application, and is
    // activated only after a first frame. The shared pointer returned keeps the screen alive, so
    // its address can still be compared with shown() once it has closed.
    template <class Screen>
    std::shared_ptr<Screen> open(const rt::Value& context = ticket())
    {
        auto view = rt::make<Screen>();
        view->setData(ticket());
        view->setContext(context);
        view->setNavigation(entry(QStringLiteral("screening")));
        application->addElement(view);
        frame();
        view->setActive(true);
        frame();
        return view;
    }
};

TEST_F(ScreeningPagesTest, TheHotlineLabelDialsTheSettingsNumber)
{
    testsupport::RecordingUrlOpener::Installed opener;
    // Stored before the screen is opened, so the number is there for the label to show.
    os::kernel::Kernel::persistenceManager()->setProperty(ToTicketView::HOTLINE_SETTING, rt::Value("400-000-0000"));
    const auto view = open<ToTicketView>();
    EXPECT_EQ(view->label(), ToTicketView::LABEL);
    EXPECT_EQ(view->hotlineLabel()->text(), "400-000-0000");
    view->hotlineLabel()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK, true));
    EXPECT_EQ(opener->opened, QStringList{"GET tel:400-000-0000 _blank"});

    // With the number emptied, call() must open nothing: the count stays at the one opening from
    // the click above.
    view->setPhone(QString());
    view->call();
    EXPECT_EQ(opener->opened.size(), 1) << "no number opens nothing";

    int closes = 0;
    view->addEventListener(ToTicketView::CLOSE_EVENT, rt::Listener::function([&](const rt::EventPtr&) { ++closes; }));
    view->btn()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    frame();
    EXPECT_EQ(closes, 1);
    // The click must do both: raise the event once and take the screen off display.
    EXPECT_NE(shown(), view.get());
}

TEST_F(ScreeningPagesTest, CommunityPostsOpenTheSpecialTopicOrThePostPage)
{
    const auto view = open<CommunityInformationView>();
    // The handler fills asked while its answer is still on the way back, so the wait also needs
    // the action to have finished.
    ASSERT_TRUE(waitUntil([&] { return !asked.isEmpty() && !view->getChatListAction()->executing(); }));
    settle();
    frame();
    // One call, with the ticket's MOVIE_ID and not its ID.
    EXPECT_EQ(asked, QStringList{R"(["m1"])"});
    ASSERT_EQ(view->list()->dataProvider()->length(), 2);
    const auto row = std::dynamic_pointer_cast<qiv::vesk::ticket::view::MultimediaItemRenderer>(
        view->list()->dataGroup()->getElementAt(1));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->labelDisplay()->text(), QStringLiteral("观影心得"));

    // A tap on the special-topic post.
    std::dynamic_pointer_cast<tk::DisplayObject>(view->list()->dataGroup()->getElementAt(0))
        ->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK, true));
    settle();
    frame();
    // The cast gives null for any other kind of screen, so it checks which page the tap opened.
    const auto* special = dynamic_cast<qiv::vesk::selfmedia::view::SelfMediaSpecialView*>(shown());
    ASSERT_TRUE(special);
    EXPECT_EQ(special->data().get("id").toString(), "p1");

    // Any other post: the post page, its context and the comments' record.
    const rt::Value other = post("p2", "影评");
    const auto page = view->openPost(other).as<qiv::vesk::selfmedia::view::SelfMediaHtmlView>();
    frame();
    ASSERT_TRUE(page);
    EXPECT_EQ(shown(), page.get());
    EXPECT_TRUE(page->context().strictEquals(other));
    EXPECT_TRUE(page->data().strictEquals(other));
    EXPECT_TRUE(qiv::vesk::model::InformationCommentsModel::getInstance()->informationComments().strictEquals(other));
}

TEST_F(ScreeningPagesTest, TheNearbyServicePageTakesTheContextsAddress)
{
    // The id in the query is the ticket's ID, "m1-g". Only the end of the address is compared;
    // what stands before the path is left open.
    const QString address = CircumServiceView::address(ticket());
    EXPECT_TRUE(address.endsWith("/jsp/cricumService.html?id=m1-g")) << address.toStdString();
    // The context holds nothing but the address while the data is still the ticket, so a matching
    // uri must come from the context.
    const auto view = open<CircumServiceView>(rt::Value(rt::PlainObject::create({{"url", rt::Value(address)}})));
    EXPECT_EQ(view->uri().toString(), address);
    EXPECT_EQ(view->label(), CircumServiceView::LABEL);
}

TEST_F(ScreeningPagesTest, TheCommunityScreenTellsItsClose)
{
    const auto view = open<CommunityInformationView>();
    int closes = 0;
    // Listens before the click; the count then shows that one click raises the event exactly once.
    view->addEventListener(CommunityInformationView::CLOSE_EVENT,
                           rt::Listener::function([&](const rt::EventPtr&) { ++closes; }));
    view->btn()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    frame();
    EXPECT_EQ(closes, 1);
    EXPECT_NE(shown(), view.get());
}

} // namespace
