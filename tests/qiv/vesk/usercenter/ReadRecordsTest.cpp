/*
 * Runs the user-centre service actions against the development server and checks both the reply
 * and what the server has stored. A test builds a record with collect(), passes it through run(),
 * which turns an action's events into the word "result" or "fault", and then looks into the
 * server's records. Whose records are touched is decided by the session, so signing in first, or
 * not, changes the outcome of the same call. The text message test uses the same path, with the
 * fixture's clock standing in for waiting.
 */
#include "devserver/HomeDestination.h"
#include "devserver/SmsDestination.h"
#include "os/ui/security/SecurityManager.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "qiv/vesk/usercenter/action/GetUserOperationsAction.h"
#include "qiv/vesk/usercenter/action/RemoveReadOperationAction.h"
#include "qiv/vesk/usercenter/action/SaveReadOperationsAction.h"
#include "qiv/vesk/usercenter/action/SmsMessageAction.h"
#include "qiv/vesk/usercenter/vo/UserOperation.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"

namespace {

using os::ui::security::SecurityManager;
using qiv::vesk::usercenter::vo::UserOperation;
namespace action = qiv::vesk::usercenter::action;

// Fixture with one account, demo, which is not signed in at the start. Tests that need a person
// call signInAsDemo(), and the guest test relies on nobody having done so.
struct ReadRecordsTest : veskest::VeskTest {
    void SetUp() override
    {
        VeskTest::SetUp();
        server.users().setIterations(1);
        server.users().add(QStringLiteral("user:qiv/demo"), QStringLiteral("demo"));
    }
    // Login answers later, so this waits until the session is authenticated. A save sent before
    // that would be treated as a guest's.
    void signInAsDemo()
    {
        const auto security = SecurityManager::getInstance();
        security->login(QStringLiteral("user"), QStringLiteral("qiv"), QStringLiteral("demo"), QStringLiteral("demo"));
        ASSERT_TRUE(waitUntil([&] { return security->authenticated(); }));
    }
    // Runs the action with these arguments: "result" with its data, or "fault".
    QString run(os::ui::action::ServiceAction& act, const rt::ValueList& arguments, rt::Value* data = nullptr)
    {
        // Empty means no answer yet. If none comes in time the empty text is returned, which
        // matches neither "result" nor "fault", so the caller's comparison fails as well.
        QString outcome;
        const auto heard = [&](const char* type) {
            return rt::Listener::function(
                [&outcome, type](const rt::EventPtr&) { outcome = QString::fromLatin1(type); });
        };
        // Kept in variables because the same listener objects are needed again for removal.
        const auto result = heard("result");
        const auto fault = heard("fault");
        act.addEventListener(QStringLiteral("result"), result);
        act.addEventListener(QStringLiteral("fault"), fault);
        // The argument list travels as the action's context, one array element per argument, and
        // must be in place before execute().
        act.setContext(rt::Value(rt::Array::create(arguments)));
        act.execute();
        EXPECT_TRUE(waitUntil([&] { return !outcome.isEmpty(); }));
        // The listeners write to a local variable by reference. They must be gone before this
        // returns, or a later run of the same action would write to a variable that no longer
        // exists.
        act.removeEventListener(QStringLiteral("result"), result);
        act.removeEventListener(QStringLiteral("fault"), fault);
        // Copied after a fault too, so data is meaningful to the caller only when the outcome is
        // "result".
        if (data)
            *data = act.data();
        return outcome;
    }
    // Builds a collection record for a content item with a fixed title and icon, so two calls with
    // the same contentId describe the same content. An empty userId makes it a guest's record.
    static std::shared_ptr<UserOperation> collect(const QString& contentId, const QString& userId)
    {
        const auto item = rt::Value(rt::PlainObject::create({{"id", rt::Value(contentId)},
                                                             {"title", rt::Value(QStringLiteral("城市新闻"))},
                                                             {"icon", rt::Value(QStringLiteral("pic/7.png"))}}));
        return UserOperation::of(item, UserOperation::COLLECT,
                                 {QStringLiteral("3"), QStringLiteral("Brevant"), QStringLiteral("icon")}, userId);
    }
    static rt::Value filter(const QString& personId, const QString& operation)
    {
        return rt::Value(
            rt::PlainObject::create({{"personId", rt::Value(personId)}, {"operation", rt::Value(operation)}}));
    }
};

TEST_F(ReadRecordsTest, TheRecordAnnouncesEachFieldAndTheBuilderFillsItFromTheItem)
{
    const auto record = collect(QStringLiteral("42"), QString());
    EXPECT_EQ(record->contentId(), "42");
    EXPECT_EQ(record->readtitle(), "城市新闻");
    EXPECT_EQ(record->icon(), "pic/7.png");
    EXPECT_EQ(record->userId(), UserOperation::GUEST) << "nobody signed in";
    EXPECT_TRUE(record->catalogId().isEmpty());
    EXPECT_TRUE(record->id().isEmpty());
    EXPECT_FALSE(record->operationTime().isNullish());

    // Setting the same catalogId twice announces it once: four setter calls, three names in the
    // list. Clearing the time to null counts as a change, because the builder had filled it.
    QStringList changes;
    record->addEventListener(QStringLiteral("propertyChange"), rt::Listener::function([&](const rt::EventPtr& e) {
                                 changes << e->readProperty(QStringLiteral("property")).toString();
                             }));
    record->setCatalogId(QStringLiteral("c"));
    record->setCatalogId(QStringLiteral("c"));
    record->setOperation(UserOperation::READ);
    record->setOperationTime(rt::Value::null());
    EXPECT_EQ(changes, (QStringList{"catalogId", "operation", "operationTime"}));
}

TEST_F(ReadRecordsTest, RecordsAreKeptPerPersonOfTheSessionAndListedOnlyToIt)
{
    signInAsDemo();
    rt::Value reply;
    // Filed under the session's person, whatever id the record names.
    const auto record = collect(QStringLiteral("42"), QStringLiteral("1"));
    ASSERT_EQ(run(*rt::make<action::SaveReadOperationsAction>(), {rt::toValue(record)}, &reply), "result");
    EXPECT_EQ(reply.toString(), "1");
    // The same content again, this time naming person 7. The answer "0" and the single stored
    // record show that the first save, which named person 1, was already filed under 7.
    ASSERT_EQ(run(*rt::make<action::SaveReadOperationsAction>(),
                  {rt::toValue(collect(QStringLiteral("42"), QStringLiteral("7")))}, &reply),
              "result");
    EXPECT_EQ(reply.toString(), "0") << "collected already";
    EXPECT_TRUE(server.homes().records(QStringLiteral("1")).isEmpty());
    const auto kept = server.homes().records(QStringLiteral("7"));
    ASSERT_EQ(kept.size(), 1);
    // userId is left out of this comparison because the server replaces it: "1" was sent and "7"
    // is kept. The fields listed must arrive unchanged.
    for (const char* field : {"readType", "readName", "readtitle", "contentId", "operation", "icon"})
        EXPECT_EQ(kept[0].get(QString::fromLatin1(field)).toString(),
                  record->readProperty(QString::fromLatin1(field)).toString())
            << field << " as sent";
    EXPECT_EQ(kept[0].get("userId").toString(), "7");

    // Two quick saves send one record.
    const auto other = collect(QStringLiteral("43"), QStringLiteral("7"));
    // A single action object executed twice, which run() does not do. It lives on the stack, so
    // the test waits until it is no longer executing before going on.
    action::SaveReadOperationsAction save;
    save.setContext(rt::Value(rt::Array::of({rt::toValue(other)})));
    save.execute();
    save.execute();
    ASSERT_TRUE(waitUntil([&] { return !save.executing(); }));
    settle();
    // Content 42 from above and 43 from here.
    EXPECT_EQ(server.homes().records(QStringLiteral("7")).size(), 2);

    ASSERT_EQ(run(*rt::make<action::GetUserOperationsAction>(),
                  {filter(QStringLiteral("7"), UserOperation::COLLECT), rt::Value::null(), rt::Value(0), rt::Value(0)},
                  &reply),
              "result");
    const auto records = reply.as<rt::Array>();
    // The reply is null as an array when it has another shape, so this comes before the length and
    // the elements are read.
    ASSERT_TRUE(records);
    ASSERT_EQ(records->length(), 2);
    EXPECT_EQ(records->at(0).get("contentId").toString(), "43") << "newest first";
    // A freshly built record has an empty id, so this one was given by the server. The removal
    // below sends the listed record back, id included.
    EXPECT_FALSE(records->at(0).get("id").toString().isEmpty());
    EXPECT_EQ(run(*rt::make<action::GetUserOperationsAction>(),
                  {filter(QStringLiteral("1"), UserOperation::COLLECT), rt::Value::null(), rt::Value(0), rt::Value(0)}),
              "fault")
        << "another person's records";

    // The same record is removed twice. The first call leaves one record, content 42, and the
    // second finds nothing to remove and is a fault, not a silent success.
    ASSERT_EQ(run(*rt::make<action::RemoveReadOperationAction>(), {records->at(0)}), "result");
    EXPECT_EQ(server.homes().records(QStringLiteral("7")).size(), 1);
    EXPECT_EQ(run(*rt::make<action::RemoveReadOperationAction>(), {records->at(0)}), "fault") << "gone already";
}

// Nobody signs in here, so the server has no person to file under. It accepts a read record and
// refuses a collection, whether the record names no user or names person 7.
TEST_F(ReadRecordsTest, AGuestLeavesReadRecordsOnly)
{
    const auto read = collect(QStringLiteral("42"), QString());
    // collect() makes collection records, so the operation is changed to turn this one into a read
    // record. The content stays the same as in the refused saves below, which leaves the operation
    // as the difference between the first two.
    read->setOperation(UserOperation::READ);
    rt::Value reply;
    ASSERT_EQ(run(*rt::make<action::SaveReadOperationsAction>(), {rt::toValue(read)}, &reply), "result");
    EXPECT_NE(reply.toString(), "1") << "a read record is no new collection";
    // A guest's records are found under the empty person id.
    EXPECT_EQ(server.homes().records(QString()).size(), 1);
    EXPECT_EQ(
        run(*rt::make<action::SaveReadOperationsAction>(), {rt::toValue(collect(QStringLiteral("42"), QString()))}),
        "fault");
    EXPECT_EQ(run(*rt::make<action::SaveReadOperationsAction>(),
                  {rt::toValue(collect(QStringLiteral("42"), QStringLiteral("7")))}),
              "fault")
        << "a person's id without its session";
}

TEST_F(ReadRecordsTest, TheTextServiceSendsToKnownNumbersOnceAMinute)
{
    const QString number = devserver::PersonDestination::TICKET_NUMBER;
    // Sends one text request with a fresh action and joins code and message into one string, such
    // as "1 " followed by the SENT text, so both are checked in one comparison. A refusal also
    // arrives as a "result"; the code tells them apart.
    const auto answer = [&](const QString& to) {
        action::SmsMessageAction sms;
        rt::Value reply;
        EXPECT_EQ(run(sms, {rt::Value(to)}, &reply), "result");
        return reply.get("resCode").toString() + u' ' + reply.get("resMessage").toString();
    };
    EXPECT_EQ(answer(number), "1 " + devserver::SmsDestination::SENT);
    EXPECT_EQ(answer(number), "0 " + devserver::SmsDestination::TOO_SOON);
    EXPECT_EQ(answer(QStringLiteral("13900000000")), "0 " + devserver::SmsDestination::UNKNOWN);
    // Moves the test's clock on by exactly the interval instead of waiting. Reaching the interval
    // is enough: the next request is sent.
    clock.advance(devserver::SmsDestination::RESEND_INTERVAL_MS);
    EXPECT_EQ(answer(number), "1 " + devserver::SmsDestination::SENT);
    // Four requests, two messages: the one that came too soon and the one to the unknown number
    // leave no entry.
    EXPECT_EQ(server.sms().sent(), (QStringList{number, number}));
}

} // namespace
