// One screening's ticket lists against the development server: the list and
// its reload, the give-away dialog's checks and answer, the reminder switch
// and its refusal, and which row raises which event.

#include "qiv/vesk/ticket/view/UserTicketListView.h"

#include "../core/view/CoreViewTestSupport.h"
#include "devserver/ServiceException.h"
#include "devserver/TicketDestination.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/TileList.h"
#include "os/ui/window/Alert.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/ticket/action/GetUserTicketsAction.h"
#include "qiv/vesk/ticket/action/GiveAwayAction.h"
#include "qiv/vesk/ticket/view/GroupView.h"
#include "qiv/vesk/ticket/view/TicketNotifyRenderer.h"
#include "qiv/vesk/ticket/view/UserTicketItemRenderer.h"
#include "qiv/vesk/ticket/view/UserTicketList.h"
#include "qiv/vesk/ticket/view/UserTicketListItemRenderer.h"
#include "rt/core/Array.h"
#include "rt/json/Json.h"
#include "tk/containers/Group.h"
#include "tk/controls/TextInput.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"

namespace {

using qiv::vesk::ticket::view::GroupView;
using qiv::vesk::ticket::view::TicketNotifyRenderer;
using qiv::vesk::ticket::view::UserTicketItemRenderer;
using qiv::vesk::ticket::view::UserTicketList;
using qiv::vesk::ticket::view::UserTicketListView;

// The number stands for the signed-in user, the owner of the tickets and the owner in the
// screening's data. They must agree, since the dialog test types this same number to provoke the
// refusal to give a ticket to oneself.
const QString HOLDER = QStringLiteral("13800138000");

// Builds one ticket record as the server would answer it. Without a second argument the record has
// no NOTIFY key at all, which is a different input from "0" and is tested as such.
rt::Value single(const char* id, const rt::Value& notify = rt::Value())
{
    auto record =
        rt::PlainObject::create({{"ID", rt::Value(id)}, {"OWNER", rt::Value(HOLDER)}, {"MOVIE_ID", rt::Value("m1")}});
    if (!notify.isUndefined())
        record->set(QStringLiteral("NOTIFY"), notify);
    return rt::Value(record);
}

// Runs the ticket screens against server handlers that note their calls and answer from the fields
// below. A test fills held, opens a screen with open(), taps its parts, waits with answered() and
// then compares calls, pop-ups and rows with what it expects.
struct UserTicketListViewTest : coreviewtest::CoreViewTest {
    // One entry for each call in order of arrival, the operation name followed by its arguments as
    // JSON, such as getUserTickets["m1","13800138000"]. Tests clear it to leave earlier calls out
    // of a comparison.
    QStringList calls;
    // The tickets getUserTickets answers with. The handler reads it when a call arrives, so a
    // change made between two calls shows up in the next reload.
    rt::ValueList held;
    // While set, the matching handler throws after noting the call, so a refused call still
    // appears in calls.
    bool refuseGiveAway = false;
    bool refuseNotify = false;

    void SetUp() override
    {
        CoreViewTest::SetUp();
        const QString destination = devserver::TicketDestination::NAME;
        auto& destinations = server.destinations();
        destinations.setSecured(destination, false);
        // The handlers copy this lambda, because they run long after SetUp has returned and its
        // locals are gone.
        const auto note = [this](const char* operation, const rt::ValueList& arguments) {
            calls << QString::fromLatin1(operation) + rt::Json::stringify(rt::Value(rt::Array::create(arguments)));
        };
        destinations.add(destination, QStringLiteral("getUserTickets"),
                         [this, note](const rt::ValueList& arguments, devserver::Session&) {
                             note("getUserTickets", arguments);
                             return rt::Value(rt::Array::create(held));
                         });
        destinations.add(destination, QStringLiteral("giveAway"),
                         [this, note](const rt::ValueList& arguments, devserver::Session&) {
                             note("giveAway", arguments);
                             if (refuseGiveAway)
                                 throw devserver::ServiceException(QStringLiteral("500"), QStringLiteral("down"));
                             return rt::Value::null();
                         });
        destinations.add(destination, UserTicketListView::SET_USER_TICKET_NOTIFY,
                         [this, note](const rt::ValueList& arguments, devserver::Session&) {
                             note("setUserTicketNotify", arguments);
                             if (refuseNotify)
                                 throw devserver::ServiceException(QStringLiteral("500"), QStringLiteral("down"));
                             return rt::Value::null();
                         });
        // The controller is reached through getInstance(), not through the view, so the user is
        // set here before a test opens a screen.
        qiv::vesk::controller::VeskApplicationController::getInstance()->setUserPerson(
            rt::Value(rt::PlainObject::create({{"owner", rt::Value(HOLDER)}})));
    }
    // Makes a screen, gives it its data, shows it and waits until its first list has arrived. The
    // rows argument is the renderer class for UserTicketListView; for another screen it is
    // ignored.
    template <class Screen>
    std::shared_ptr<Screen> open(const rt::Value& rows = rt::Value())
    {
        auto view = rt::make<Screen>();
        // The branch is dropped at compile time for other screens, so they need no
        // setListItemRenderer(). The renderer is set before the data and before the view joins the
        // application.
        if constexpr (std::is_same_v<Screen, UserTicketListView>)
            view->setListItemRenderer(rows);
        view->setData(rt::Value(rt::PlainObject::create(
            {{"ID", rt::Value("m1-g")}, {"MOVIE_ID", rt::Value("m1")}, {"OWNER", rt::Value(HOLDER)}})));
        view->setNavigation(entry(QStringLiteral("tickets")));
        application->addElement(view);
        frame();
        view->setActive(true);
        // Waits for the action to finish as well as for the call to be noted: the handler notes a
        // call before it answers, so calls alone would not show that the list is back.
        EXPECT_TRUE(waitUntil([&] { return !calls.isEmpty() && !view->getUserTicketsAction()->executing(); }));
        settle();
        // Frames after the answer let the list build its row renderers, which row() looks up next.
        frame();
        frame();
        return view;
    }
    // Lets the server take `count` more calls since `before`, then the screen redraw.
    void answered(qsizetype before, qsizetype count = 1)
    {
        EXPECT_TRUE(waitUntil([&] { return calls.size() >= before + count; }));
        settle();
        for (int i = 0; i < 3; ++i)
            frame();
        settle();
    }
    // Gives null when the element at that index is not of the asked renderer type, so a check on
    // the result also checks the row's class.
    template <class Row>
    static std::shared_ptr<Row> row(const UserTicketListView& view, int index)
    {
        return std::dynamic_pointer_cast<Row>(view.list()->dataGroup()->getElementAt(index));
    }
    // Gives null when there is no cover group, when it is empty, or when its first element is not
    // a GroupView. The tests use null to mean that no dialog is open.
    static std::shared_ptr<GroupView> dialogOf(const UserTicketListView& view)
    {
        const auto cover = view.coverGroup();
        return cover && cover->numElements() ? std::dynamic_pointer_cast<GroupView>(cover->getElementAt(0)) : nullptr;
    }
    // Sends the click straight to the target, with no pointer position or hit test, so it reaches
    // an object wherever it lies on the screen.
    static void tap(const std::shared_ptr<tk::DisplayObject>& target)
    {
        target->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK, true));
    }
};

TEST_F(UserTicketListViewTest, TheGiveAwayDialogChecksTheNumberThenSendsAndReloads)
{
    held = {single("t1"), single("t2")};
    const auto view = open<UserTicketListView>(UserTicketItemRenderer::staticClass().value());
    EXPECT_EQ(calls, QStringList{R"(getUserTickets["m1","13800138000"])"});
    const auto first = row<UserTicketItemRenderer>(*view, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->currentState(), "syBackGroundImg");

    // btnQuit and btnRevise show and do nothing.
    tap(first->btnQuit());
    tap(first->btnRevise());
    settle();
    EXPECT_FALSE(dialogOf(*view));

    tap(first->btnGiveAway());
    frame();
    settle();
    frame();
    const auto dialog = dialogOf(*view);
    ASSERT_TRUE(dialog);
    // The dialog carries the record of the tapped row; this ID later becomes the first argument of
    // giveAway.
    EXPECT_EQ(dialog->data().get("ID").toString(), "t1");

    // A null alert or toast means that none is expected. With both null the number is expected to
    // pass and be sent.
    struct Case {
        const char* input;
        const char* alert;
        const char* toast;
    };
    // The inputs walk through the checks: empty raises an alert, 10 and 12 digits fail on length,
    // the holder's own 11 digits pass the length but are refused as a gift to oneself, and 11
    // letters go through. The sending case must stay last, since it closes the dialog the others
    // share.
    for (const Case& c :
         {Case{"", "手机号码不为空", nullptr}, Case{"1380013800", nullptr, "手机号码格式不正确"},
          Case{"138001380001", nullptr, "手机号码格式不正确"}, Case{"13800138000", nullptr, "电子票不能赠送给自己"},
          Case{"abcdefghijk", nullptr, nullptr}}) {
        // Drops the messages of the previous case, so the lists compared below hold this one's
        // alone.
        clearPopUps();
        const qsizetype before = calls.size();
        dialog->mobile()->setText(QString::fromLatin1(c.input));
        tap(dialog->btnConfirm());
        settle();
        if (c.alert) {
            EXPECT_EQ(alertMessages(), QStringList{QString::fromUtf8(c.alert)}) << c.input;
            // A fatal check, because front() on an empty list would be undefined behaviour.
            ASSERT_FALSE(alerts().empty());
            EXPECT_EQ(alerts().front()->title(), GroupView::EMPTY_TITLE);
        }
        if (c.toast)
            EXPECT_EQ(noticeMessages(), QStringList{QString::fromUtf8(c.toast)}) << c.input;
        if (c.alert || c.toast) {
            EXPECT_EQ(calls.size(), before) << "nothing is sent for " << c.input;
            // Compares the instance, not just its presence: a refused number leaves the same
            // dialog open, and the next case types into it.
            EXPECT_EQ(dialogOf(*view), dialog);
        }
        if (!c.alert && !c.toast) {
            // Eleven characters of any kind pass the checks and are sent.
            answered(before, 2);
            // One confirmation leads to two calls in this order, first the give-away and then the
            // list again with the arguments used on opening.
            EXPECT_EQ(calls.mid(before), (QStringList{R"(giveAway["t1","13800138000","m1","abcdefghijk"])",
                                                      R"(getUserTickets["m1","13800138000"])"}));
            EXPECT_TRUE(waitUntil([&] { return dialogOf(*view) == nullptr; })) << "any answer closes the dialog";
            EXPECT_TRUE(waitUntil([&] { return !view->getUserTicketsAction()->executing(); }));
            settle();
            frame();
            clearPopUps();
            // The row is looked up afresh after the reload instead of reusing first. As held has
            // not changed, index 0 is t1 again, and the tap shows that a closed dialog can be
            // opened a second time.
            tap(row<UserTicketItemRenderer>(*view, 0)->btnGiveAway());
            frame();
            settle();
            frame();
            ASSERT_TRUE(dialogOf(*view));
            break;
        }
    }
}

TEST_F(UserTicketListViewTest, AnAnsweredGiveAwayIsToldClosedAndReloadsTheTicketsStillHeld)
{
    held = {single("t1"), single("t2")};
    const auto view = open<UserTicketListView>(UserTicketItemRenderer::staticClass().value());
    // Uses the second row, so the ID t2 seen below shows that the dialog follows the tapped row
    // and not just the first one.
    tap(row<UserTicketItemRenderer>(*view, 1)->btnGiveAway());
    frame();
    settle();
    frame();
    const auto dialog = dialogOf(*view);
    ASSERT_TRUE(dialog);
    QStringList results;
    // Listens on the dialog itself and notes the ticket ID the result event carries. The list
    // starts empty and must stay so after the fault.
    dialog->addEventListener(
        GroupView::GIVE_AWAY_RESULT, rt::Listener::function([&](const rt::EventPtr& event) {
            results << std::dynamic_pointer_cast<rt::DataEvent>(event)->data().get("ID").toString();
        }));

    // A fault keeps the dialog and its input; confirming again sends again.
    refuseGiveAway = true;
    dialog->mobile()->setText(QStringLiteral("13900139000"));
    tap(dialog->btnConfirm());
    EXPECT_TRUE(waitUntil([&] { return !calls.isEmpty() && !dialog->giveAwayAction()->executing(); }));
    settle();
    EXPECT_EQ(dialogOf(*view), dialog);
    EXPECT_EQ(dialog->mobile()->text(), "13900139000");
    EXPECT_TRUE(results.isEmpty());
    EXPECT_TRUE(noticeMessages().isEmpty());

    refuseGiveAway = false;
    // The server's list shrinks before the confirmation is sent, because the reload follows the
    // answer directly and reads held at that moment.
    held = {single("t1")};
    calls.clear();
    tap(dialog->btnConfirm());
    answered(0, 2);
    EXPECT_TRUE(waitUntil([&] { return !view->getUserTicketsAction()->executing(); }));
    settle();
    frame();
    // Confirmed twice but told once: the refused attempt raised no result event.
    EXPECT_EQ(results, QStringList{"t2"});
    EXPECT_EQ(noticeMessages(), QStringList{GroupView::DONE});
    EXPECT_FALSE(dialogOf(*view));
    EXPECT_EQ(calls, (QStringList{R"(giveAway["t2","13800138000","m1","13900139000"])",
                                  R"(getUserTickets["m1","13800138000"])"}));
    // Two tickets were shown before; one row left proves the reloaded answer reached the list.
    EXPECT_EQ(view->list()->dataProvider()->length(), 1);

    // Cancel sends nothing.
    tap(row<UserTicketItemRenderer>(*view, 0)->btnGiveAway());
    frame();
    settle();
    frame();
    ASSERT_TRUE(dialogOf(*view));
    // Cleared after the dialog has opened, so whatever is noted from here on could only come from
    // Cancel.
    calls.clear();
    tap(dialogOf(*view)->btnCancel());
    settle();
    frame();
    EXPECT_FALSE(dialogOf(*view));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(UserTicketListViewTest, TheReminderRowSwitchesAndARefusalPutsItBack)
{
    // The four inputs are a missing NOTIFY, "1", "0" and an unknown text. Just "1" counts as
    // switched on; the other three show as off.
    const rt::Value records[] = {single("t1"), single("t2", rt::Value("1")), single("t3", rt::Value("0")),
                                 single("t4", rt::Value("x"))};
    const char* expected[] = {"unnotify", "notified", "unnotify", "unnotify"};
    for (int i = 0; i < 4; ++i) {
        // These renderers are made on their own, without a list or stage, so the state is seen to
        // follow from setData() alone.
        const auto shown = rt::make<TicketNotifyRenderer>();
        shown->setData(records[i]);
        EXPECT_EQ(shown->currentState(), expected[i]) << i;
        EXPECT_EQ(shown->remindColor(), shown->currentState() == "notified" ? 0x5BB55B : 0xFFFFFF);
        EXPECT_FALSE(shown->mouseChildren()) << "the whole row is the switch";
        EXPECT_FALSE(shown->autoDrawBackground());
    }

    held = {single("t1"), single("t2", rt::Value("1"))};
    const auto view = open<UserTicketListView>(TicketNotifyRenderer::staticClass().value());
    // Taps on the missing NOTIFY: "1", then "0".
    const auto first = row<TicketNotifyRenderer>(*view, 0);
    // Drops the call made on opening, so the comparison below holds just the switch calls and
    // would also show an unwanted reload of the list.
    calls.clear();
    tap(first);
    answered(0);
    EXPECT_EQ(first->currentState(), "notified");
    tap(first);
    // The first switch is already noted, so this waits for a total of two calls.
    answered(1);
    EXPECT_EQ(first->currentState(), "unnotify");
    EXPECT_EQ(calls, (QStringList{R"(setUserTicketNotify["t1","1"])", R"(setUserTicketNotify["t1","0"])"}));

    // A refusal reverts the record and the row and says so.
    refuseNotify = true;
    const auto second = row<TicketNotifyRenderer>(*view, 1);
    tap(second);
    // Checked straight after the tap, before waiting for the server: the row switches at once and
    // the refusal puts it back later. A wait placed here could miss this in-between state.
    EXPECT_EQ(second->currentState(), "unnotify");
    EXPECT_TRUE(waitUntil([&] { return !noticeMessages().isEmpty(); }));
    EXPECT_EQ(noticeMessages(), QStringList{UserTicketListView::UNAVAILABLE});
    // Record and row are checked separately, since the row could look right while its data still
    // held the switched value.
    EXPECT_EQ(second->data().get("NOTIFY").toString(), "1");
    EXPECT_EQ(second->currentState(), "notified");
}

TEST_F(UserTicketListViewTest, EachListRaisesOnlyItsOwnRowEvent)
{
    held = {single("t1", rt::Value("1"))};
    QStringList heard;
    // Listens for both event types on whichever list is given, so an event of the wrong kind would
    // show up in heard as an extra or different entry.
    const auto listen = [&](const UserTicketListView& view) {
        for (const char* type : {"btnGiveAwayClick", "btnRemindClick"})
            view.list()->addEventListener(QString::fromLatin1(type),
                                          rt::Listener::function([&](const rt::EventPtr& e) { heard << e->type(); }));
    };
    const auto reminders = open<UserTicketListView>(TicketNotifyRenderer::staticClass().value());
    listen(*reminders);
    tap(row<TicketNotifyRenderer>(*reminders, 0));
    // Opening the list noted one call, so this waits for the second, the reminder switch.
    answered(1);
    EXPECT_EQ(heard, QStringList{"btnRemindClick"});
    application->removeElement(reminders);

    heard.clear();
    const auto giveAways = open<UserTicketListView>(UserTicketItemRenderer::staticClass().value());
    listen(*giveAways);
    const auto shown = row<UserTicketItemRenderer>(*giveAways, 0);
    // A tap on the row outside its buttons raises neither event; the single entry expected below
    // comes from the button tap that follows.
    tap(shown);
    tap(shown->btnGiveAway());
    EXPECT_EQ(heard, QStringList{"btnGiveAwayClick"});
}

TEST_F(UserTicketListViewTest, BothListsAskOnCreationAndTellTheirClose)
{
    held = {single("t1"), single("t2")};
    // This screen takes no renderer argument and brings its own row class, which is checked below.
    const auto plain = open<UserTicketList>();
    EXPECT_EQ(plain->label(), UserTicketList::LABEL);
    EXPECT_EQ(calls, QStringList{R"(getUserTickets["m1","13800138000"])"});
    EXPECT_EQ(plain->list()->dataProvider()->length(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<qiv::vesk::ticket::view::UserTicketListItemRenderer>(
        plain->list()->dataGroup()->getElementAt(0)));
    QStringList closes;
    plain->addEventListener(UserTicketList::CLOSE_VIEW_EVENT, rt::Listener::function([&](const rt::EventPtr& e) {
                                // The close event carries the data the screen was opened with, so
                                // the ID is the screening's "m1-g" and not that of a ticket.
                                closes << std::dynamic_pointer_cast<rt::DataEvent>(e)->data().get("ID").toString();
                            }));
    tap(plain->btn());
    frame();
    EXPECT_EQ(closes, QStringList{"m1-g"});
    // Besides raising the event, the button takes the screen out of view; the pointers are
    // compared to see that another one is shown.
    EXPECT_NE(shown(), plain.get());
}

} // namespace
