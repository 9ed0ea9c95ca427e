// The screening's and a circle's chat screens on the test clock, against
// the development server with the inbox, histories and groups answered by
// the case, signed in as person "5".
#include "../core/view/CoreViewTestSupport.h"
#include "devserver/PersonDestination.h"
#include "devserver/ServiceException.h"
#include "devserver/TicketDestination.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/mobile/collaboration/chat/view/GroupChatView.h"
#include "os/ui/Surface.h"
#include "os/ui/collaboration/contacts/GroupModel.h"
#include "os/ui/collaboration/contacts/vo/SocialGroupVO.h"
#include "os/ui/collaboration/message/GetMessagesAction.h"
#include "os/ui/collaboration/message/MessageController.h"
#include "os/ui/collaboration/message/vo/TbMessageVO.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/security/ISecurityManager.h"
#include "qiv/vesk/components/CommentBar.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/selfmedia/view/SocialChatMessageView.h"
#include "qiv/vesk/ticket/view/TicketChatMessageView.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/json/Json.h"
#include "tk/events/MouseEvent.h"
#include "tk/text/Label.h"

#include <gtest/gtest.h>

namespace {

using os::mobile::collaboration::chat::view::ChatView;
using os::ui::collaboration::contacts::vo::SocialGroupVO;
using os::ui::collaboration::message::MessageController;
using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::selfmedia::view::ChatMessageView;
using qiv::vesk::selfmedia::view::SocialChatMessageView;
using qiv::vesk::ticket::view::TicketChatMessageView;

// The fixture answers methods of these four destinations itself. SetUp opens each one to unsigned
// calls, because these cases only set a person on the controller and never log in to the server.
const QString MESSAGES = QStringLiteral("ucmessageServiceRO");
const QString GROUPS = QStringLiteral("socialGroupCommonServiceRO");
const QString CHATS = QStringLiteral("chatServiceRO");
const QString CIRCLES = QStringLiteral("socialGroupClientServiceRO");

rt::Value record(std::initializer_list<std::pair<QString, rt::Value>> fields)
{
    return rt::Value(rt::PlainObject::create(fields));
}

// An inbox holding one entry of another conversation.
void fillInbox()
{
    auto entry = rt::make<os::ui::collaboration::message::vo::TbMessageVO>();
    entry->setId(QStringLiteral("m1"));
    entry->setType(QStringLiteral("groupChat"));
    // g9 is not the id of a conversation opened here (m7, m8, m9 or c1), so this entry fills the
    // inbox without belonging to the chat under test.
    entry->setDestination(QStringLiteral("g9"));
    MessageController::getInstance()->setMessages({entry});
}

// Each handler notes what it was asked in one of the string lists and then answers or faults as
// the flags say. The handlers capture the fixture and read the flags when a call arrives, so a
// case sets a flag before the step that triggers the call. The lists grow for the whole case, and
// a loop that compares exact contents has to clear them itself.
struct ChatMessageViewTest : coreviewtest::CoreViewTest {
    enum class Inbox { Empty, Faulted };
    Inbox answer = Inbox::Empty;
    // One entry per getMessages call, holding the whole argument list as JSON, so both the number
    // of loads and their arguments can be checked.
    QStringList inboxLoads;
    // The second argument of each getChats call, which is the key of the conversation whose
    // history was asked for, or an empty string when fewer than two arguments came.
    QStringList histories;
    QStringList groupLoads;
    QStringList ownerAsks;
    // When false, the owner request is still noted in ownerAsks but ends in a fault, which gives a
    // private tab without an owner.
    bool ownerAnswers = true;

    void SetUp() override
    {
        // The base goes first because the handlers are registered on the server it provides.
        CoreViewTest::SetUp();
        auto& destinations = server.destinations();
        for (const QString& name : {MESSAGES, GROUPS, CHATS, CIRCLES})
            destinations.setSecured(name, false);
        destinations.add(MESSAGES, QStringLiteral("getMessages"), [this](const rt::ValueList& arguments, auto&) {
            // Noted before the fault is thrown, so a load that fails still counts; the "load
            // fault" case expects one load.
            inboxLoads << rt::Json::stringify(rt::Value(rt::Array::create(arguments)));
            if (answer == Inbox::Faulted)
                throw devserver::ServiceException(QStringLiteral("500"), QStringLiteral("down"));
            return rt::Value(rt::Array::create());
        });
        destinations.add(MESSAGES, QStringLiteral("getNewMessages"),
                         [](const rt::ValueList&, auto&) { return rt::Value(rt::Array::create()); });
        destinations.add(CHATS, QStringLiteral("getChats"), [this](const rt::ValueList& arguments, auto&) {
            histories << (arguments.size() > 1 ? arguments[1].toString() : QString());
            return rt::Value(rt::Array::create());
        });
        // Faults every time, so in these cases a chat has to manage with the record it was opened
        // with. The case against the server's samples covers a group that does load.
        destinations.add(GROUPS, QStringLiteral("getSocialGroupInfo"), [this](const rt::ValueList& arguments, auto&) {
            groupLoads << (arguments.empty() ? QString() : arguments[0].toString());
            throw devserver::ServiceException(QStringLiteral("500"), QStringLiteral("unknown"));
            // Not reached, but it gives the lambda its return type: with the throw alone that
            // would be deduced as void.
            return rt::Value();
        });
        destinations.add(CIRCLES, QStringLiteral("getSocialGroupOwnerInfo"),
                         [this](const rt::ValueList& arguments, auto&) {
                             ownerAsks << (arguments.empty() ? QString() : arguments[0].toString());
                             if (!ownerAnswers)
                                 throw devserver::ServiceException(QStringLiteral("500"), QStringLiteral("none"));
                             // Person 8 is the owner that the private tab must end up with, as its
                             // destination id and as the "@8" at the end of its history key.
                             return devserver::PersonDestination::createPerson(rt::Value(8), QStringLiteral("owner"),
                                                                               rt::Value("1"));
                         });
        // The controller is one shared instance, so messages or a poll from an earlier case would
        // otherwise still be there, and a filled inbox makes no load.
        MessageController::getInstance()->dispose(true);
        // Person 5 is the owner expected in the inbox load's arguments, [{"owner":5},0,0].
        VeskApplicationController::getInstance()->setUserPerson(
            devserver::PersonDestination::createPerson(rt::Value(5), QStringLiteral("alice"), rt::Value("1")));
    }
    void TearDown() override
    {
        // Stopped before the base is torn down, so that no poll outlives the case that started it.
        MessageController::getInstance()->dispose(true);
        CoreViewTest::TearDown();
    }
    // Tells whether the screen's inbox load is still under way. A view that is not a chat screen
    // counts as idle, so a wait on it ends at once.
    static bool busy(tk::View& screen)
    {
        const auto* chat = dynamic_cast<ChatMessageView*>(&screen);
        return chat && chat->getMessagesAction()->executing();
    }
    // Brings a screen up in the order the cases rely on: data and navigation first, then the
    // display list and a frame, and activation last. The first activation therefore already knows
    // its conversation, and the calls it causes have been given time to finish when the screen is
    // returned.
    template <typename Screen>
    std::shared_ptr<Screen> open(const rt::Value& data)
    {
        auto screen = rt::make<Screen>();
        screen->setData(data);
        screen->setNavigation(entry(QStringLiteral("chat")));
        application->addElement(screen);
        frame();
        activate(*screen);
        return screen;
    }
    // Switches the screen off and on again, so it is a real change even for a screen that is
    // already active. That lets a case use it for coming back from another screen as well as for
    // the first opening.
    void activate(tk::View& screen)
    {
        screen.setActive(false);
        screen.setActive(true);
        // The inbox load and the conversation's first calls answered.
        for (int i = 0; i < 3; ++i) {
            // Three rounds, because busy() sees only the inbox load: calls that start after its
            // answer get their time from the later frames and settles.
            frame();
            // A failed ASSERT returns from this function only, which is also why it has to return
            // void; the case itself carries on.
            ASSERT_TRUE(waitUntil([&] { return !busy(screen); }));
            settle();
        }
    }
    // Static so that the sample case, which has another fixture, can build the same record with
    // the server's own showing id.
    static rt::Value screening(const QString& id = QStringLiteral("m7"))
    {
        return record({{QStringLiteral("id"), rt::Value(id)},
                       {QStringLiteral("label"), rt::Value("首映")},
                       {QStringLiteral("state"), rt::Value("0")}});
    }
    static rt::Value circle()
    {
        return record({{QStringLiteral("id"), rt::Value("c1")},
                       {QStringLiteral("label"), rt::Value("影迷圈")},
                       {QStringLiteral("is_exist"), rt::Value("1")}});
    }
    // The click event is made from its type alone and carries no index, so the bar's index has to
    // be set before the event is sent for a listener to find the new tab there.
    static void tap(qiv::vesk::components::CommentBar& bar, int index)
    {
        bar.setSelectedIndex(index);
        bar.dispatchEvent(rt::make<os::kernel::event::ActionEvent>(qiv::vesk::components::CommentBar::ITEM_CLICK));
    }
};

// Opens the screening chat once per row of the table. The inbox differs between rows, but the
// conversation must come up the same way in each: one history call, one group call and the group
// state, whether the inbox load was answered, failed or was never made.
TEST_F(ChatMessageViewTest, TheScreeningChatLoadsTheInboxStartsThePollAndShowsItsGroup)
{
    const struct {
        const char* name;
        const char* movie;
        bool filled;
        Inbox answer;
        // The number of getMessages calls expected: one for an empty inbox even if it faults, none
        // for a filled one.
        int loads;
        bool polls;
    } cases[] = {
        {"empty inbox", "m7", false, Inbox::Empty, 1, true},
        {"load fault", "m8", false, Inbox::Faulted, 1, true},
        // A filled inbox makes no call and answers nothing: no poll is
        // started here, yet the conversation shows.
        {"filled inbox", "m9", true, Inbox::Empty, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rounds share one fixture, so the notes start afresh. Each round also has its own
        // movie id, so a late call from an earlier screen would show up as a wrong id.
        inboxLoads.clear();
        histories.clear();
        groupLoads.clear();
        answer = c.answer;
        const auto inbox = MessageController::getInstance();
        // Emptied before the optional fill; the other way round, the entry would be thrown away
        // and the filled case would load after all.
        inbox->dispose(true);
        if (c.filled)
            fillInbox();
        const QString movie = QString::fromLatin1(c.movie);
        const auto screen = open<TicketChatMessageView>(screening(movie));
        EXPECT_EQ(screen->styleName().toString(), ChatMessageView::STYLE_NAME);
        EXPECT_EQ(inboxLoads.size(), c.loads);
        // The size is tested again because EXPECT_EQ above does not stop the case, and front() on
        // an empty list would be invalid.
        if (c.loads && !inboxLoads.isEmpty())
            EXPECT_EQ(inboxLoads.front(), QStringLiteral(R"([{"owner":5},0,0])"));
        EXPECT_EQ(inbox->monitoring(), c.polls);
        // History and group are asked for by separate calls, so both are awaited. The settle that
        // follows gives a second, unwanted call time to arrive before the lists are compared with
        // exactly one entry.
        EXPECT_TRUE(waitUntil([&] { return !histories.isEmpty() && !groupLoads.isEmpty(); }));
        settle();
        EXPECT_EQ(histories, QStringList{movie});
        EXPECT_EQ(groupLoads, QStringList{movie});
        // The group request has faulted by now, and the chat still holds data with the screening's
        // id.
        EXPECT_EQ(screen->chatView()->data().get(QStringLiteral("id")).toString(), movie);
        EXPECT_EQ(screen->currentState(), TicketChatMessageView::GROUP_CHAT);
        // On the action bar.
        EXPECT_TRUE(screen->chatLabel()->parent());
        // Taken off the application, the screen goes when the round's pointer does, so the next
        // round does not start with two holders of the inbox.
        application->removeElement(screen);
    }
}

// Two chat screens share one inbox, and a count of holders decides when it is let go. The circle
// chat leaves first and must change nothing; the screening chat leaves last and must stop the poll
// and empty the messages.
TEST_F(ChatMessageViewTest, TheInboxIsDisposedOnlyWhenTheLastChatScreenLeaves)
{
    // The function is named through its class because the new variable of the same name already
    // hides it within its own initializer.
    const auto screening = open<TicketChatMessageView>(ChatMessageViewTest::screening());
    const auto circleChat = open<SocialChatMessageView>(circle());
    const auto inbox = MessageController::getInstance();
    // Filled only after both screens are open: a filled inbox makes no load and starts no poll,
    // and the next line needs the poll running. The entry also gives the disposal something to
    // remove.
    fillInbox();
    ASSERT_TRUE(inbox->monitoring());
    EXPECT_EQ(ChatMessageView::inboxHolders(), 2);

    circleChat->btn()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    settle();
    EXPECT_TRUE(inbox->monitoring());
    EXPECT_EQ(inbox->messages().size(), 1);

    // The screening chat says it closes first, then leaves the inbox empty.
    int heard = 0;
    // Read inside the listener, since by the time the screen has settled the poll is stopped. Only
    // the value at that moment shows that the event comes before the disposal.
    bool polledWhenHeard = false;
    screening->addEventListener(TicketChatMessageView::CLOSE_VIEW, rt::Listener::function([&](const rt::EventPtr&) {
                                    ++heard;
                                    polledWhenHeard = inbox->monitoring();
                                }));
    screening->btn()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    settle();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(polledWhenHeard);
    EXPECT_FALSE(inbox->monitoring());
    EXPECT_TRUE(inbox->messages().isEmpty());
    EXPECT_EQ(ChatMessageView::inboxHolders(), 0);
}

// Covers the two ways out that do not use the screen's own button: a "close" event sent to the
// screen, and the screen's destruction without any event.
TEST_F(ChatMessageViewTest, LeavingByANavigatorCloseOrDestructionStopsThePoll)
{
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "closed by the navigator");
        auto screen = open<TicketChatMessageView>(screening());
        const auto inbox = MessageController::getInstance();
        ASSERT_TRUE(inbox->monitoring());
        // Comes before the reset, so that the application does not keep the screen alive when the
        // case drops its pointer.
        application->removeElement(screen);
        if (destroyed)
            screen.reset();
        else
            screen->dispatchEvent(rt::make<os::kernel::event::ActionEvent>(QStringLiteral("close")));
        // Checked without a settle in between, so the poll must stop during the close or the
        // destruction itself and not on a later frame.
        EXPECT_FALSE(inbox->monitoring());
        const int loads = inboxLoads.size();
        // Three intervals on the test clock are enough for a timer still running to fall due
        // before the loads are counted again.
        clock.advance(inbox->timerIntever() * 3);
        settle();
        EXPECT_EQ(inboxLoads.size(), loads);
    }
}

// Follows one circle chat through its tabs: group, private with a failed owner request, private
// with an owner, group, private, and back from another screen. The tab changes without waiting for
// the owner, each private tap asks again, and both chats are kept and reused.
TEST_F(ChatMessageViewTest, TheCircleChatSwitchesTabsAtOnceAndAsksForTheOwnerAtEveryPrivateTap)
{
    const auto screen = open<SocialChatMessageView>(circle());
    const auto groups = os::ui::collaboration::contacts::GroupModel::getInstance()->groups();
    // Opening the chat has put its circle into the shared group model, as the only group there.
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.front()->id(), QStringLiteral("c1"));
    EXPECT_EQ(screen->currentState(), SocialChatMessageView::GROUP_CHAT);
    ASSERT_TRUE(screen->groupChat());
    // The private chat is not made until its tab is first tapped, so there is none yet.
    EXPECT_FALSE(screen->personalChat());
    EXPECT_TRUE(waitUntil([&] { return !histories.isEmpty(); }));
    settle();
    EXPECT_EQ(histories, QStringList{QStringLiteral("c1")});
    // Kept to show at the end that the same chat came back and not a new one.
    const auto groupChat = screen->groupChat();

    ownerAnswers = false;
    tap(*screen->commentBar(), 1);
    // Shown before the answer, with the empty record as its destination.
    EXPECT_EQ(screen->currentState(), SocialChatMessageView::PERSONAL_CHAT);
    ASSERT_TRUE(screen->personalChat());
    // The hidden chat only leaves the display list; the screen still holds it.
    EXPECT_FALSE(screen->groupChat()->parent());
    EXPECT_TRUE(screen->personalChat()->parent());
    ASSERT_TRUE(waitUntil([&] { return !ownerAsks.isEmpty(); }));
    settle();
    EXPECT_EQ(ownerAsks, QStringList{QStringLiteral("c1")});
    EXPECT_TRUE(screen->personalObj().get(QStringLiteral("id")).isNullish());

    ownerAnswers = true;
    const auto personalChat = screen->personalChat();
    tap(*screen->commentBar(), 1);
    // Two histories are the group's c1 and the private one, which can be asked for now that the
    // owner is known.
    ASSERT_TRUE(waitUntil([&] { return ownerAsks.size() == 2 && histories.size() == 2; }));
    // The second answer gives the existing chat a new destination; the chat itself is not
    // replaced.
    EXPECT_EQ(screen->personalChat(), personalChat);
    EXPECT_EQ(personalChat->destination().get(QStringLiteral("id")).toString(), QStringLiteral("8"));
    // The own half of the key is the shell's signed-in person, which this
    // fixture's application does not answer.
    EXPECT_TRUE(histories.last().endsWith(QStringLiteral("@8"))) << histories.last().toStdString();

    tap(*screen->commentBar(), 0);
    EXPECT_EQ(screen->currentState(), SocialChatMessageView::GROUP_CHAT);
    // Still two: going to the group tab asks for no owner. The next private tap makes it three,
    // although the owner is already known.
    EXPECT_EQ(ownerAsks.size(), 2);
    tap(*screen->commentBar(), 1);
    EXPECT_TRUE(waitUntil([&] { return ownerAsks.size() == 3; }));

    // Back from a screen above: the group tab again, the same chats.
    activate(*screen);
    EXPECT_EQ(screen->currentState(), SocialChatMessageView::GROUP_CHAT);
    // The bar has to follow the state back, or it would mark the private tab above the group chat.
    EXPECT_EQ(screen->commentBar()->selectedIndex(), 0);
    EXPECT_EQ(screen->groupChat(), groupChat);
    EXPECT_EQ(screen->personalChat(), personalChat);
    EXPECT_TRUE(groupChat->parent());
}

// Against the server's own samples: the screening's group is loaded by its
// MOVIE_ID for its holder.
struct SampleScreeningChatTest : coreviewtest::CoreViewTest {
    void SetUp() override
    {
        CoreViewTest::SetUp();
        // This fixture adds no handlers of its own, but it shares the inbox controller with the
        // other cases and needs it just as empty.
        MessageController::getInstance()->dispose(true);
    }
    void TearDown() override
    {
        MessageController::getInstance()->dispose(true);
        CoreViewTest::TearDown();
    }
};

// Signs in for real, opens the server's sample showing and expects its group to hold one member,
// the person signed in.
TEST_F(SampleScreeningChatTest, TheSampleScreeningsGroupIsItsHolders)
{
    server.users().setIterations(1);
    // The name is the first three login arguments joined: "user", "qiv" and "demo" give
    // "user:qiv/demo".
    server.users().add(QStringLiteral("user:qiv/demo"), QStringLiteral("demo"));
    const auto security = os::ui::Surface::securityManager();
    security->login(QStringLiteral("user"), QStringLiteral("qiv"), QStringLiteral("demo"), QStringLiteral("demo"));
    ASSERT_TRUE(waitUntil([&] { return security->authenticated(); }));
    // The login does not stand in for this: the controller's person is set separately, and its id
    // 7 is the one expected below as the group's only member.
    VeskApplicationController::getInstance()->setUserPerson(
        devserver::PersonDestination::createPerson(rt::Value(7), QStringLiteral("demo"), rt::Value("1")));

    const auto screen = rt::make<TicketChatMessageView>();
    screen->setData(ChatMessageViewTest::screening(devserver::TicketDestination::SAMPLE_SHOWING));
    screen->setNavigation(entry(QStringLiteral("chat")));
    application->addElement(screen);
    frame();
    screen->setActive(true);
    // The screen starts with the plain record, for which the cast gives null; it succeeds only
    // once the loaded group has taken the record's place.
    ASSERT_TRUE(waitUntil([&] { return screen->chatView()->data().as<SocialGroupVO>() != nullptr; }));
    const auto group = screen->chatView()->data().as<SocialGroupVO>();
    EXPECT_EQ(group->id(), devserver::TicketDestination::SAMPLE_SHOWING);
    const auto members = group->children().as<rt::Array>();
    ASSERT_TRUE(members);
    ASSERT_EQ(members->length(), 1);
    EXPECT_EQ(members->items().front().get(QStringLiteral("id")).toString(), QStringLiteral("7"));
    // The inbox's answer, whenever it comes relative to the group's, starts the poll.
    EXPECT_TRUE(waitUntil([] { return MessageController::getInstance()->monitoring(); }));
}

} // namespace
