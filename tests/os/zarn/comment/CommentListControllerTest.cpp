// The comment list: replies folded into the comments they answer, the
// reply handling of the list calls, and sending a comment.

#include "os/zarn/comment/CommentListController.h"

#include "devserver/ServiceException.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/ui/rpc/Service.h"
#include "os/zarn/ZarnTestSupport.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/PlainObject.h"
#include "tk/lists/List.h"

namespace {

using os::kernel::event::CommandEvent;
using os::zarn::comment::CommentListController;
using os::zarn::comment::CommentVO;

// A comment record as the server sends it; `answers` is the id a reply answers.
rt::Value comment(const char* id, const char* text, const rt::Value& answers = rt::Value::null())
{
    // A comment that answers nothing still has the "property" key, holding null; that null is what
    // sets it apart from a reply.
    return rt::Value(rt::PlainObject::create({{"id", rt::Value(QString::fromLatin1(id))},
                                              {"content", rt::Value(QString::fromUtf8(text))},
                                              {"property", answers}}));
}
// Makes the table rows readable: comment("R1", "first", to("A")) is a reply R1 to the comment A.
rt::Value to(const char* id)
{
    return rt::Value(QString::fromLatin1(id));
}

// "id" or "id(property)" of every record, in order.
QStringList folds(const rt::IListPtr& list)
{
    // A null list gives an empty result, so callers can compare without checking first.
    QStringList out;
    for (int i = 0, n = list ? list->length() : 0; i < n; ++i) {
        const rt::Value record = list->getItemAt(i);
        const rt::Value property = record.get("property");
        // What stands in brackets depends on the stage: in a raw record it is the id being
        // answered, after folding it is the text of a reply. "A(second)" is the comment A showing
        // the reply "second".
        out << record.get("id").toString() + (property.isNullish() ? QString() : u'(' + property.toString() + u')');
    }
    return out;
}

// Joins a list to a controller and collects the controller's four outcome events in the order they
// arrive, so that tests can both wait for an answer and check which one it was.
struct CommentListControllerTest : zarntest::ZarnTest {
    std::shared_ptr<tk::List> list = rt::make<tk::List>();
    std::shared_ptr<CommentListController> controller = rt::make<CommentListController>(rt::toValue(list));
    QStringList heard;

    void SetUp() override
    {
        ZarnTest::SetUp();
        for (const QString& type :
             {CommentListController::GET_COMMENTS_RESULT, CommentListController::GET_COMMENTS_FAULT,
              CommentListController::SAVE_COMMENT_RESULT, CommentListController::SAVE_COMMENT_FAULT})
            controller->addEventListener(type,
                                         rt::Listener::function([this](const rt::EventPtr& e) { heard << e->type(); }));
    }
    // Hands the controller an answer directly, without a server call. Results and faults go
    // through the same handler, and the event's type tells them apart.
    void answer(const QString& type, const rt::Value& reply)
    {
        const auto event = rt::make<CommandEvent>(type);
        if (type == CommandEvent::FAULT)
            event->setFault(reply);
        else
            event->setResult(reply);
        controller->getCommentsResult(event);
    }
};

TEST_F(CommentListControllerTest, RepliesFoldIntoTheCommentTheyAnswerTheLastOneShowing)
{
    // A reply never stays as an entry of its own; its text moves into the comment it names, a
    // later one replacing an earlier, so A shows "second". The order of the records does not
    // matter, as the early reply shows. A reply whose target is itself a reply, or is not in the
    // list, disappears: "deeper" answers R1, which is no longer an entry.
    const struct {
        const char* what;
        rt::ValueList reply;
        QStringList folded;
    } cases[] = {
        {"two replies to A",
         {comment("A", "a"), comment("R1", "first", to("A")), comment("B", "b"), comment("R2", "second", to("A"))},
         {"A(second)", "B"}},
        {"a reply to a reply",
         {comment("A", "a"), comment("R1", "first", to("A")), comment("R3", "deeper", to("R1"))},
         {"A(first)"}},
        {"an empty property is a reply", {comment("A", "a"), comment("X", "x", rt::Value(QString()))}, {"A"}},
        {"a reply before its comment", {comment("R", "early", to("A")), comment("A", "a")}, {"A(early)"}},
        {"replies only", {comment("R", "r", to("A"))}, {}},
        {"no replies", {comment("A", "a"), comment("B", "b")}, {"A", "B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(folds(CommentListController::foldReplies(c.reply)), c.folded);
    }
}

TEST_F(CommentListControllerTest, TheCommentsOfAnArticleShowFoldedAndOnlyANewLengthReplacesThem)
{
    // The service has to be injected first, since without one the controller sends nothing.
    controller->setService(rt::make<os::ui::rpc::Service>(devserver::InformationDestination::NAME));
    controller->getComments(QStringLiteral("1"));
    // The answer comes later than the call, so the test waits for the first event before reading
    // the model.
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    const auto& call = server.destinations().calls().back();
    ASSERT_EQ(call.arguments.size(), 4u);
    EXPECT_EQ(call.arguments.at(0).get("contentId").toString(), "1");
    EXPECT_EQ(call.arguments.at(2).toInt(), 0);
    EXPECT_EQ(heard, QStringList{"getCommentsResult"});
    const rt::IListPtr folded = controller->commentModel()->comments();
    EXPECT_EQ(folds(folded), (QStringList{"6", "2(路口什么时候修好？)", "1(同意楼上。)"}));
    // The view gets the very list the model holds, not a copy of it.
    EXPECT_EQ(list->dataProvider(), folded);

    // The folded list holds three comments. The first reply here has three as well, so it is not
    // taken over although its ids differ, and empty or null replies do not clear what is shown.
    // All of these still report a result, while a fault stays silent as long as there are comments
    // to show.
    const struct {
        const char* what;
        QString type;
        rt::Value reply;
        QStringList events;
    } unchanged[] = {
        {"a reply of the same length",
         CommandEvent::RESULT,
         rt::Value(rt::Array::of({comment("x", "x"), comment("y", "y"), comment("z", "z")})),
         {"getCommentsResult"}},
        {"an empty reply", CommandEvent::RESULT, rt::Value(rt::Array::create()), {"getCommentsResult"}},
        {"a null reply", CommandEvent::RESULT, rt::Value::null(), {"getCommentsResult"}},
        {"a fault while comments show", CommandEvent::FAULT, rt::Value::null(), {}},
    };
    for (const auto& c : unchanged) {
        SCOPED_TRACE(c.what);
        heard.clear();
        answer(c.type, c.reply);
        EXPECT_EQ(heard, c.events);
        // Compares the list objects themselves, so a new list with equal contents would also fail.
        EXPECT_EQ(controller->commentModel()->comments(), folded);
    }
    heard.clear();
    // One comment instead of three is a new length, so this reply does replace the list.
    answer(CommandEvent::RESULT, rt::toValue(rt::ArrayCollection::of({comment("n", "new")})));
    EXPECT_EQ(folds(controller->commentModel()->comments()), QStringList{"n"}) << "a list collection reply folds too";
}

TEST_F(CommentListControllerTest, AFailedListWithoutCommentsIsReported)
{
    // Scripts a service that always throws, which reaches the controller as a fault. No comments
    // have been loaded at this point, and that is what makes the fault worth reporting.
    server.destinations().add(QStringLiteral("commentRO"), QStringLiteral("getComments"),
                              [](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                  throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                    QStringLiteral("down"));
                              });
    controller->setService(rt::make<os::ui::rpc::Service>(QStringLiteral("commentRO")));
    controller->getComments(QStringLiteral("1"));
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard, QStringList{"getCommentsFault"});
    // The model gives an empty list here and not null, so it can be asked for its length.
    EXPECT_EQ(controller->commentModel()->comments()->length(), 0);
}

// Follows three sends through one controller: one accepted, one refused by the server and one that
// faults. The list grows only for the first, so its length is 4 from then on.
TEST_F(CommentListControllerTest, ASentCommentIsPutFirstOnlyWhenTheServerTookIt)
{
    controller->setService(rt::make<os::ui::rpc::Service>(devserver::InformationDestination::NAME));
    controller->getComments(QStringLiteral("1"));
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    // Sends one comment and waits for its outcome. Events and notices are cleared first, so the
    // checks after each call see only what this send caused.
    const auto send = [&](const QString& text) {
        const auto sent = rt::make<CommentVO>();
        sent->setContent(text);
        sent->setContentId(QStringLiteral("1"));
        sent->setSubmitter(QStringLiteral("alice"));
        sent->setSubmitterName(QStringLiteral("爱丽丝"));
        heard.clear();
        clearPopUps();
        controller->saveComment(sent, QStringLiteral("topic"));
        // Looked at before waiting for the answer, so the time must have been set by the call
        // itself and not by the reply.
        EXPECT_TRUE(sent->commentTime()) << "stamped when sent";
        EXPECT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
        return sent;
    };

    // Taken before the send, so the stamp of the accepted comment cannot be earlier.
    const double before = rt::Date::currentTime();
    const auto accepted = send(QStringLiteral("好节目"));
    EXPECT_EQ(heard, QStringList{"saveCommentResult"});
    EXPECT_EQ(noticeMessages(), QStringList{devserver::InformationDestination::SAVED});
    const rt::IListPtr comments = controller->commentModel()->comments();
    // Three loaded comments and the new one make 4; stopping on failure protects the access to the
    // first item.
    ASSERT_EQ(comments->length(), 4);
    // The entry is the same object that was sent, not a record built from the server's answer.
    EXPECT_EQ(comments->getItemAt(0).as<CommentVO>(), accepted);
    EXPECT_GE(accepted->commentTime()->time(), before);
    // The latest call is now the save. Its first argument is the comment with the content type
    // added, its second describes the submitter, with a null icon.
    const auto& call = server.destinations().calls().back();
    EXPECT_EQ(call.arguments.at(0).get("contentType").toString(), "topic");
    EXPECT_EQ(call.arguments.at(0).get("content").toString(), "好节目");
    EXPECT_EQ(call.arguments.at(1).get("id").toString(), "alice");
    EXPECT_EQ(call.arguments.at(1).get("name").toString(), "爱丽丝");
    EXPECT_TRUE(call.arguments.at(1).get("icon").isNull());
    EXPECT_EQ(server.informations().comments(QStringLiteral("1")).front().get("content").toString(), "好节目");

    // The server turns down a blank comment with an ordinary result, not a fault. The event is
    // therefore the same as for success, and only the notice and the unchanged length show the
    // refusal.
    send(QStringLiteral("  "));
    EXPECT_EQ(heard, QStringList{"saveCommentResult"});
    EXPECT_EQ(noticeMessages(), QStringList{devserver::InformationDestination::EMPTY_COMMENT});
    EXPECT_EQ(comments->length(), 4) << "a refused comment is not shown";

    // Takes the place of the development server's own operation for the rest of this test, so the
    // next send ends in a fault.
    server.destinations().add(devserver::InformationDestination::NAME, QStringLiteral("saveComment"),
                              [](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                  throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                    QStringLiteral("down"));
                              });
    send(QStringLiteral("再试一次"));
    EXPECT_EQ(heard, QStringList{"saveCommentFault"});
    // Asks only that the message is among the notices, leaving room for others raised by the same
    // fault.
    EXPECT_TRUE(noticeMessages().contains(CommentListController::SAVE_FAILED));
    EXPECT_EQ(comments->length(), 4);
}

TEST_F(CommentListControllerTest, NothingIsSentBeforeAServiceIsInjected)
{
    // Neither call may throw or report an event; the missing service shows up in the log alone.
    controller->getComments(QStringLiteral("1"));
    controller->saveComment(rt::make<CommentVO>(), QStringLiteral("4"));
    // Lets pending work run first, as a call sent late would otherwise go unnoticed by the checks
    // below.
    settle();
    EXPECT_TRUE(server.destinations().calls().isEmpty());
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(logs.contains("no comment service was injected"));
}

} // namespace
