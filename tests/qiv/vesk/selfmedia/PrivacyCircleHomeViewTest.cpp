// The circle list against the development server's circles, with the
// answers of a case where it needs others.
#include "qiv/vesk/selfmedia/view/PrivacyCircleHomeView.h"

#include "../core/view/CoreViewTestSupport.h"
#include "devserver/PersonDestination.h"
#include "devserver/ServiceException.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/PageableList.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/selfmedia/aciton/GetAllSocialGroup.h"
#include "qiv/vesk/selfmedia/view/MySocialGroupItemRenderer.h"
#include "qiv/vesk/selfmedia/view/SocialChatMessageView.h"
#include "qiv/vesk/selfmedia/view/SocialGroupListItemRenderer.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/json/Json.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"
#include "tk/text/Label.h"

#include <gtest/gtest.h>

namespace {

using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::selfmedia::view::PrivacyCircleHomeView;
using qiv::vesk::selfmedia::view::SocialGroupListItemRenderer;

const QString CIRCLES = QStringLiteral("socialGroupClientServiceRO");
const QString INVITES = QStringLiteral("socialInviteClientServiceRO");

// The label is made from the id, so c1 reads 圈c1, and a row can be recognised by its text. The
// creation time includes a time of day so that a case can see the row cut it off.
rt::Value circle(const char* id, const char* member)
{
    return rt::Value(rt::PlainObject::create({{"id", rt::Value(id)},
                                              {"label", rt::Value(QStringLiteral("圈") + QLatin1String(id))},
                                              {"alias", rt::Value("owner")},
                                              {"createTime", rt::Value("2026-12-01 08:30:00")},
                                              {"is_exist", rt::Value(member)}}));
}

// The ids in row order, or an empty list while the list has no data provider.
QStringList idsOf(const PrivacyCircleHomeView& screen)
{
    QStringList ids;
    if (const auto rows = screen.list()->dataProvider())
        for (int i = 0; i < rows->length(); ++i)
            ids << rows->getItemAt(i).get(QStringLiteral("id")).toString();
    return ids;
}

// Answers the circle list and the join request itself and notes the arguments of both. Cases begin
// as a guest unless they call signIn, and they change the answer between two activations of one
// screen to see what becomes of the rows already shown.
struct PrivacyCircleHomeViewTest : coreviewtest::CoreViewTest {
    // Pending is not a late answer: the handler throws a fault with the code Server.Processing.
    enum class Answer { List, Empty, Null, Pending };
    Answer answer = Answer::List;
    QStringList loads;
    QStringList requests;
    // Makes the join request end in a Server.Processing fault, which the screen has to report with
    // a message of its own.
    bool joinPending = false;

    void SetUp() override
    {
        CoreViewTest::SetUp();
        auto& destinations = server.destinations();
        destinations.setSecured(CIRCLES, false);
        destinations.setSecured(INVITES, false);
        destinations.add(CIRCLES, QStringLiteral("getAllSocialGroup"), [this](const rt::ValueList& arguments, auto&) {
            // Noted before the answer is chosen, so a faulted load counts too; activate() relies
            // on that to see that its call has arrived.
            loads << rt::Json::stringify(rt::Value(rt::Array::create(arguments)));
            switch (answer) {
            case Answer::List:
                return rt::Value(rt::Array::create({circle("c1", "1"), circle("c2", "0")}));
            case Answer::Empty:
                return rt::Value(rt::Array::create());
            case Answer::Null:
                return rt::Value::null();
            // The other cases return, so only this one gets past the switch to the throw below.
            case Answer::Pending:
                break;
            }
            throw devserver::ServiceException(QStringLiteral("Server.Processing"), QStringLiteral("busy"));
        });
        destinations.add(INVITES, QStringLiteral("addSocialInviteInfo"), [this](const rt::ValueList& arguments, auto&) {
            requests << rt::Json::stringify(rt::Value(rt::Array::create(arguments)));
            if (joinPending)
                throw devserver::ServiceException(QStringLiteral("Server.Processing"), QStringLiteral("pending"));
            return rt::Value(true);
        });
    }
    void signIn()
    {
        VeskApplicationController::getInstance()->setUserPerson(
            devserver::PersonDestination::createPerson(rt::Value(5), QStringLiteral("alice"), rt::Value("1")));
    }
    // Includes a first activation, so the circles have already been asked for once when the screen
    // is returned.
    std::shared_ptr<PrivacyCircleHomeView> open()
    {
        auto screen = rt::make<PrivacyCircleHomeView>();
        screen->setNavigation(entry(QStringLiteral("circles")));
        application->addElement(screen);
        frame();
        activate(*screen);
        return screen;
    }
    void activate(PrivacyCircleHomeView& screen)
    {
        // The count from before is needed because the action is also idle before its call goes
        // out. Waiting for a new load and for an idle action together rules out stopping on an
        // earlier load.
        const int before = loads.size();
        screen.setActive(false);
        screen.setActive(true);
        EXPECT_TRUE(waitUntil([&] { return loads.size() > before && !screen.getAllSocialGroup()->executing(); }));
        settle();
        frame();
    }
    // The row of a circle, on screen.
    std::shared_ptr<SocialGroupListItemRenderer> row(const PrivacyCircleHomeView& screen, int index)
    {
        // The frame gives the list a chance to create its rows before one is fetched. The result
        // is null if the element is not a row of this type, so callers test it.
        frame();
        return std::dynamic_pointer_cast<SocialGroupListItemRenderer>(screen.list()->dataGroup()->getElementAt(index));
    }
};

// Each round loads two circles, then activates the screen again with the answer under test. An
// empty list, a null and a server fault all leave the two rows in place and bring the same notice,
// while a full list brings none.
TEST_F(PrivacyCircleHomeViewTest, EachActivationLoadsTheCirclesAndOnlyAFullAnswerReplacesTheRows)
{
    const struct {
        const char* name;
        bool signedIn;
        Answer answer;
        // The first argument depends on the sign-in: null for a guest, {"person":5} for the person
        // set by signIn.
        const char* arguments;
        const char* toast;
    } cases[] = {
        {"guest, list", false, Answer::List, R"([null,null,0,0])", nullptr},
        {"signed in, list", true, Answer::List, R"([{"person":5},null,0,0])", nullptr},
        {"empty", true, Answer::Empty, R"([{"person":5},null,0,0])", "该版主还未发布私密圈信息"},
        {"null", false, Answer::Null, R"([null,null,0,0])", "该版主还未发布私密圈信息"},
        {"server fault", true, Answer::Pending, R"([{"person":5},null,0,0])", "该版主还未发布私密圈信息"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller keeps its person from one round to the next, so a guest's round has to
        // clear it.
        VeskApplicationController::getInstance()->setUserPerson(rt::Value::null());
        if (c.signedIn)
            signIn();
        // The first load is always a full one; without rows on screen there would be nothing for
        // the second answer to leave alone.
        answer = Answer::List;
        const auto screen = open();
        ASSERT_EQ(idsOf(*screen), (QStringList{QStringLiteral("c1"), QStringLiteral("c2")}));
        // Only notices of the second activation are to be compared below.
        clearPopUps();
        answer = c.answer;
        activate(*screen);
        EXPECT_EQ(loads.last(), QString::fromLatin1(c.arguments));
        // Rows from the earlier load stay unless a full answer came.
        EXPECT_EQ(idsOf(*screen), (QStringList{QStringLiteral("c1"), QStringLiteral("c2")}));
        EXPECT_EQ(noticeMessages(), c.toast ? QStringList{QString::fromUtf8(c.toast)} : QStringList{});
        application->removeElement(screen);
    }
}

TEST_F(PrivacyCircleHomeViewTest, AChannelFaultSaysTheNetworkFailed)
{
    signIn();
    const auto screen = open();
    clearPopUps();
    server.stop();
    // activate() is of no use here: it waits for a load to be noted, and with the server stopped
    // the handler is never reached. The notice is awaited instead.
    screen->setActive(false);
    screen->setActive(true);
    EXPECT_TRUE(waitUntil([&] { return !noticeMessages().isEmpty(); }));
    EXPECT_EQ(noticeMessages(), QStringList{PrivacyCircleHomeView::CHANNEL_FAILED});
}

// Taps one member's row, one other row and that row's join button, first as a guest and then
// signed in. Notices, join requests and the events heard on the list together show how far each
// tap got.
TEST_F(PrivacyCircleHomeViewTest, RowsShowTheCircleAndTapsGoByTargetAndMembership)
{
    const auto screen = open();
    const auto member = row(*screen, 0);
    const auto other = row(*screen, 1);
    ASSERT_TRUE(member && other);
    EXPECT_EQ(member->labelDisplay()->text(), QStringLiteral("圈c1"));
    EXPECT_EQ(member->aliasDisplay()->text(), QStringLiteral("owner"));
    // Only the date of "2026-12-01 08:30:00" is shown.
    EXPECT_EQ(member->dateDisplay()->text(), QStringLiteral("2026-12-01"));
    // The circle marked "1" is the person's own already, so it has no join button; the one marked
    // "0" has.
    EXPECT_FALSE(member->addGroupBtn()->visible());
    EXPECT_TRUE(other->addGroupBtn()->visible());

    QStringList heard;
    // The listeners sit on the list and not on the rows. Each one copies its type, since the loop
    // variable is gone by the time an event arrives.
    for (const QString& type : {SocialGroupListItemRenderer::ITEM_CLICK, SocialGroupListItemRenderer::ADD_GROUP})
        screen->list()->addEventListener(
            type, rt::Listener::function([&heard, type](const rt::EventPtr&) { heard << type; }));
    const auto click = [](tk::DisplayObject& target) {
        target.dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK, true));
    };

    // A guest's tap anywhere asks for sign-in and raises nothing.
    click(*other);
    click(*other->addGroupBtn());
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(requests.isEmpty());

    signIn();
    clearPopUps();
    click(*other);
    // The row still raises its item click, as the list of events at the end shows; it is the
    // screen that turns the tap away with a notice.
    EXPECT_EQ(noticeMessages(), QStringList{PrivacyCircleHomeView::NOT_MEMBER});
    clearPopUps();
    click(*other->addGroupBtn());
    ASSERT_TRUE(waitUntil([&] { return !noticeMessages().isEmpty(); }));
    // Person 5 asks to join circle c2. The single entry also shows that the tap on the row before
    // sent no request.
    EXPECT_EQ(requests, QStringList{QStringLiteral(R"([5,"c2"])")});
    EXPECT_EQ(noticeMessages(), QStringList{PrivacyCircleHomeView::APPLIED});

    clearPopUps();
    // From here on the same tap is answered with the Server.Processing fault, and the notice
    // changes from the applied one to the pending one.
    joinPending = true;
    click(*other->addGroupBtn());
    ASSERT_TRUE(waitUntil([&] { return !noticeMessages().isEmpty(); }));
    EXPECT_EQ(noticeMessages(), QStringList{PrivacyCircleHomeView::PENDING});

    clearPopUps();
    click(*member);
    settle();
    EXPECT_TRUE(noticeMessages().isEmpty());
    // A member's tap opens the chat without a notice, and the wait covers the time until it is the
    // view shown.
    EXPECT_TRUE(waitUntil([&] { return dynamic_cast<qiv::vesk::selfmedia::view::SocialChatMessageView*>(shown()); }));
    // The four taps made after signing in, in their order; the guest's two taps left no trace.
    EXPECT_EQ(heard, (QStringList{SocialGroupListItemRenderer::ITEM_CLICK, SocialGroupListItemRenderer::ADD_GROUP,
                                  SocialGroupListItemRenderer::ADD_GROUP, SocialGroupListItemRenderer::ITEM_CLICK}));
}

// Uses the other row type in a bare list, without the circle screen around it. Both rows must show
// their label and pass their tap on, with the row's record as the event's data.
TEST_F(PrivacyCircleHomeViewTest, AnOwnCircleRowShowsItsLabelAndATapRaisesItsItemClick)
{
    const auto list = rt::make<tk::List>();
    list->setItemRenderer(qiv::vesk::selfmedia::view::MySocialGroupItemRenderer::staticClass().value());
    auto rows = rt::ArrayCollection::create();
    rows->addItem(circle("c1", "1"));
    // A record with nothing but a label, so the row has to do without id, alias, date and
    // membership.
    rows->addItem(rt::Value(rt::PlainObject::create({{"label", rt::Value(QStringLiteral("其他"))}})));
    list->setDataProvider(rows);
    list->setWidth(300);
    list->setHeight(200);
    application->addElement(list);
    frame();
    rt::ValueList heard;
    list->addEventListener(
        SocialGroupListItemRenderer::ITEM_CLICK, rt::Listener::function([&](const rt::EventPtr& event) {
            heard.push_back(std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(event)->data());
        }));
    for (int i = 0; i < 2; ++i) {
        const auto row = std::dynamic_pointer_cast<qiv::vesk::selfmedia::view::MySocialGroupItemRenderer>(
            list->dataGroup()->getElementAt(i));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->labelDisplay()->text(), i == 0 ? QStringLiteral("圈c1") : QStringLiteral("其他"));
        row->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK, true));
    }
    // Fatal, because the next line reads the first entry. Only that one is looked at further, as
    // the second record has no id.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].get(QStringLiteral("id")).toString(), QStringLiteral("c1"));
}

} // namespace
