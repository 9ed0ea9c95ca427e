/*
 * Exercises the person records and the actions that fetch, register and save them, against the
 * development server. The record cases work on the value objects alone: derived icon path,
 * presence label, XML form and change events. The action cases go through run(), which hands over
 * positional arguments, executes the action and waits for its result or fault event. Saving also
 * needs signIn() first, since the server's verdict on a picture path depends on whose folder it
 * names. Refusals by the server arrive as ordinary results with a code, so those cases check both
 * the event type and the reply.
 */
#include "os/ui/person/IPerson.h"
#include "os/ui/security/SecurityManager.h"
#include "os/zarn/ZarnTestSupport.h"
#include "os/zarn/person/GetLoggedPersonAction.h"
#include "os/zarn/person/RegUserPersonAction.h"
#include "os/zarn/person/SavePersonAction.h"
#include "os/zarn/person/vo/TbPersonVO.h"
#include "os/zarn/person/vo/UserRecordVO.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Array.h"
#include "rt/xml/Xml.h"

#include <QFile>

namespace {

using os::zarn::person::vo::TbPersonVO;

// Shares the two asynchronous steps of the cases, signing in and running an action. Both attach
// their listeners before they start the call and then wait, so that an early answer is not missed.
struct PersonRecordsTest : zarntest::ZarnTest {
    void SetUp() override
    {
        server.users().setIterations(1000);
        ZarnTest::SetUp();
    }
    // Signs in on the server's session as the app's security manager does.
    void signIn(const QString& user, const QString& password)
    {
        const auto manager = os::ui::security::SecurityManager::getInstance();
        bool done = false;
        manager->addEventListener(os::ui::security::SecurityManager::LOGIN,
                                  rt::Listener::function([&done](const rt::EventPtr&) { done = true; }));
        manager->login("user", "vesk", user, password, rt::Value(uitest::xml("<application name=\"vesk\"/>")));
        // LOGIN only says that an answer came; whether the sign-in succeeded is read from
        // authenticated() afterwards.
        ASSERT_TRUE(waitUntil([&] { return done; }));
        ASSERT_TRUE(manager->authenticated());
    }
    // Runs the action with the arguments and waits for its answer.
    template <class Action>
    QString run(Action& action, std::initializer_list<rt::Value> arguments, rt::Value* reply = nullptr)
    {
        // Stays empty until an event arrives, so a wait that runs out returns the empty text and
        // fails the caller's comparison as well. The listeners refer to this local and remain on
        // the action, hence each run() needs an action of its own.
        QString heard;
        // Listening for the fault too ends the wait at once when a call fails, and the caller sees
        // "fault" instead of a timeout.
        for (const char* type : {"result", "fault"})
            action.addEventListener(QString::fromLatin1(type),
                                    rt::Listener::function([&heard](const rt::EventPtr& e) { heard = e->type(); }));
        action.setContext(rt::Value(rt::Array::of(arguments)));
        action.execute();
        EXPECT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
        // Read only after the wait, when the action has its answer.
        if (reply)
            *reply = action.data();
        return heard;
    }
};

TEST_F(PersonRecordsTest, ThePersonRecordDerivesItsIconPathFromItsOwnerWhateverWasAssigned)
{
    // The owner is used twice in the path, as folder and as file name: alice gives
    // /vesk/alice/icon/alice.png. The last owner is not a plain name, so its expected path is
    // built with the storage's own path component function.
    const struct {
        QString owner;
        QString icon;
    } cases[] = {
        {"alice", "/vesk/alice/icon/alice.png"},
        {"13800138000", "/vesk/13800138000/icon/13800138000.png"},
        // An owner cannot climb out of its own folder or name another's picture.
        {"../bob", "/vesk/" + rt::ApplicationStorage::pathComponent("../bob") + "/icon/" +
                       rt::ApplicationStorage::pathComponent("../bob") + ".png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner.toStdString());
        const auto person = rt::make<TbPersonVO>();
        person->setOwner(c.owner);
        // Assigned after the owner, so a setter that kept the value would show here.
        person->setIcon(QStringLiteral("/elsewhere/x.png"));
        EXPECT_EQ(person->icon(), c.icon);
        // Reading by name must give the derived path as well, not the assigned one.
        EXPECT_EQ(person->readProperty(QStringLiteral("icon")).toString(), c.icon);
        // Checked apart from the expected path, which is built with pathComponent() itself: if
        // that let "../" through, both sides would still agree.
        EXPECT_FALSE(person->icon().contains(QStringLiteral("../"))) << "no climbing";
    }
    // The cast gives null unless the record implements the interface of the ui module.
    EXPECT_TRUE(std::dynamic_pointer_cast<os::ui::person::IPerson>(rt::make<TbPersonVO>()));
}

TEST_F(PersonRecordsTest, ThePresenceStateSetsItsLabelForTheFourWordsOnly)
{
    const auto person = rt::make<TbPersonVO>();
    QStringList changes;
    person->addEventListener(QStringLiteral("propertyChange"), rt::Listener::function([&](const rt::EventPtr& e) {
                                 changes << e->readProperty(QStringLiteral("property")).toString();
                             }));
    // The order matters. "away" has no label of its own and must keep the one set just before it
    // by "online"; placed after "busy" it would have to show 忙碌.
    const struct {
        const char* state;
        const char* label;
    } steps[] = {{"busy", "忙碌"}, {"online", "在线"}, {"away", "在线"}, {"leave", "离开"}, {"offline", "离线"}};
    for (const auto& step : steps) {
        person->setState(QString::fromUtf8(step.state));
        EXPECT_EQ(person->stateLabel().toString(), QString::fromUtf8(step.label)) << step.state;
    }
    // Drops the changes of the loop, whose last step left the state at "offline", so the next
    // assignment repeats the current value.
    changes.clear();
    person->setState(QStringLiteral("offline"));
    EXPECT_TRUE(changes.isEmpty()) << "the same state changes nothing";
    person->setAlias(rt::Value(QStringLiteral("小明")));
    EXPECT_EQ(changes, QStringList{"alias"}) << "fields are bindable";
}

TEST_F(PersonRecordsTest, TheXmlFormCarriesTheFourteenFieldsInOrder)
{
    const auto person = rt::make<TbPersonVO>();
    // Paired by index with XML_FIELDS, so the two lists must keep the same length and order. The
    // fourth value, "online", is what later gives the copy its label.
    const QStringList values = {"7",    "王小明", "1",    "online", "e9",    "138", "010",
                                "小明", "台",     "听众", "a@b.c",  "alice", "m",   "男"};
    for (int i = 0; i < TbPersonVO::XML_FIELDS.size(); ++i)
        person->writeProperty(TbPersonVO::XML_FIELDS[i], rt::Value(values[i]));
    // This field and the birthday get values so that their absence from the XML comes from the
    // field list and not from their being unset.
    person->setNotity(rt::Value(QStringLiteral("1")));
    person->setBirthday(rt::Value(QStringLiteral("2000-01-01")));
    const rt::XmlPtr xml = rt::Xml::parse(person->getXML());
    ASSERT_TRUE(xml);
    EXPECT_EQ(xml->localName(), "person");
    QStringList names;
    for (const auto& child : xml->childNodes())
        names << child->localName();
    // Comparing whole lists catches a missing, an extra and a misplaced element alike.
    EXPECT_EQ(names, TbPersonVO::XML_FIELDS) << "never icon, notity, birthday or the contact fields";

    const auto copy = rt::make<TbPersonVO>();
    // The round trip: what getXML() wrote must be read back field by field into a fresh record.
    copy->setXML(rt::Value(person->getXML()));
    for (int i = 0; i < TbPersonVO::XML_FIELDS.size(); ++i)
        EXPECT_EQ(copy->readProperty(TbPersonVO::XML_FIELDS[i]).toString(), values[i])
            << TbPersonVO::XML_FIELDS[i].toStdString();
    EXPECT_EQ(copy->stateLabel().toString(), "在线") << "the state goes through its setter";

    // The copy still holds the values of the round trip, so a field without a child has to be
    // overwritten and not merely skipped.
    copy->setXML(rt::Value(QStringLiteral("<person><id>8</id></person>")));
    EXPECT_EQ(copy->alias().toString(), "") << "a missing child is the empty text";
    EXPECT_FALSE(copy->alias().isNull());
    EXPECT_EQ(copy->id().toString(), "8");

    // A record with no field set still writes its 14 elements, which keeps the form the same
    // whatever is filled in.
    const rt::XmlPtr empty = rt::Xml::parse(rt::make<TbPersonVO>()->getXML());
    EXPECT_EQ(empty->childCount(), 14) << "an empty field is an empty element";
}

TEST_F(PersonRecordsTest, AServerPersonArrivesAsThePersonRecordWithItsUnknownMembersKept)
{
    // Put on the server's side only: the record must carry a member that comes with the answer
    // although this test never sets it on the client.
    server.persons().person(QStringLiteral("alice")).set(QStringLiteral("hobby"), rt::Value(QStringLiteral("radio")));
    os::zarn::person::GetLoggedPersonAction fetch;
    rt::Value reply;
    EXPECT_EQ(run(fetch, {rt::Value(QStringLiteral("alice"))}, &reply), "result");
    // The cast succeeds only if the answer was turned into the typed record; a plain object would
    // give null here.
    const auto person = reply.as<TbPersonVO>();
    ASSERT_TRUE(person);
    EXPECT_EQ(person->owner(), "alice");
    EXPECT_EQ(person->icon(), "/vesk/alice/icon/alice.png");
    EXPECT_EQ(person->readProperty(QStringLiteral("hobby")).toString(), "radio");
}

// Both replies end in "result"; resCode tells them apart, "1" for a new user and "0" for a name
// already taken.
TEST_F(PersonRecordsTest, RegistrationAddsAUserWhoCanSignInAndRefusesATakenName)
{
    os::zarn::person::RegUserPersonAction reg;
    EXPECT_EQ(reg.name(), "regUserPersonAction");
    rt::Value reply;
    ASSERT_EQ(run(reg, {rt::Value("newbie"), rt::Value("pw1"), rt::Value("新人")}, &reply), "result");
    EXPECT_EQ(reply.get(QStringLiteral("resCode")).toString(), "1");
    EXPECT_EQ(server.persons().person(QStringLiteral("newbie")).get(QStringLiteral("alias")).toString(), "新人");
    // Signing in with the new name and password shows that an account was made, not just a person
    // record.
    signIn(QStringLiteral("newbie"), QStringLiteral("pw1"));

    os::zarn::person::RegUserPersonAction again;
    ASSERT_EQ(run(again, {rt::Value("alice"), rt::Value("x"), rt::Value("y")}, &reply), "result");
    EXPECT_EQ(reply.get(QStringLiteral("resCode")).toString(), "0");
    EXPECT_EQ(reply.get(QStringLiteral("resMessage")).toString(), "用户名已存在");
}

// The reply is a code: "2" for a nickname in use, "1" for a saved person, "0" for a picture path
// that is not the signed-in user's own. None of them is a fault.
TEST_F(PersonRecordsTest, SavingAPersonRefusesATakenNicknameAndKeepsThePictureAtItsIconPath)
{
    // The key is built from the same three parts that signIn() passes to login(): user, vesk and
    // alice.
    server.users().add(QStringLiteral("user:vesk/alice"), QStringLiteral("pw"));
    signIn(QStringLiteral("alice"), QStringLiteral("pw"));
    const auto person = rt::make<TbPersonVO>();
    person->setOwner(QStringLiteral("alice"));
    person->setAlias(rt::Value(devserver::PersonDestination::DEMO_NICKNAME));
    os::zarn::person::SavePersonAction save;
    EXPECT_EQ(save.name(), "savePersonAction");
    rt::Value reply;
    // Null for the path and the bytes sends the record without a picture.
    ASSERT_EQ(run(save, {rt::toValue(person), rt::Value::null(), rt::Value::null()}, &reply), "result");
    EXPECT_EQ(reply.toString(), "2") << "demo's nickname";

    const QByteArray png = devserver::PersonDestination::sampleAvatar(QStringLiteral("new"));
    // A free nickname is needed before the next save, or the answer would be "2" again.
    person->setAlias(rt::Value(QStringLiteral("爱丽丝")));
    os::zarn::person::SavePersonAction picture;
    ASSERT_EQ(
        run(picture, {rt::toValue(person), rt::Value(person->icon()), rt::toValue(rt::ByteArray::create(png))}, &reply),
        "result");
    EXPECT_EQ(reply.toString(), "1");
    QFile stored(server.files().folder() + QStringLiteral("/vesk/alice/icon/alice.png"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), png);
    EXPECT_EQ(server.persons().person(QStringLiteral("alice")).get(QStringLiteral("alias")).toString(), "爱丽丝");

    // Another's folder, or one climbed to, is refused and writes nothing.
    for (const char* path : {"/vesk/demo/icon/demo.png", "/vesk/alice/../demo/icon/demo.png"}) {
        // The first path names demo's folder outright. The second begins with alice's own folder
        // and reaches demo's through "..", so comparing only the start of the path would accept
        // it.
        os::zarn::person::SavePersonAction other;
        ASSERT_EQ(
            run(other,
                {rt::toValue(person), rt::Value(QString::fromLatin1(path)), rt::toValue(rt::ByteArray::create(png))},
                &reply),
            "result");
        EXPECT_EQ(reply.toString(), "0") << path;
    }
    QFile demo(server.files().folder() + QStringLiteral("/vesk/demo/icon/demo.png"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    // The refused saves sent the "new" picture, so finding demo's own sample proves that neither
    // of them wrote the file.
    EXPECT_EQ(demo.readAll(), devserver::PersonDestination::sampleAvatar(QStringLiteral("demo")));
}

// A second execute() during a running call is dropped, not queued: one call reaches the server and
// one result is heard.
TEST_F(PersonRecordsTest, AnActionRunsOneCallAtATime)
{
    int calls = 0;
    server.destinations().add(QStringLiteral("personServiceRO"), QStringLiteral("regUser"),
                              [&](const rt::ValueList&, devserver::Session&) {
                                  ++calls;
                                  return rt::Value(true);
                              });
    os::zarn::person::RegUserPersonAction reg;
    int results = 0;
    reg.addEventListener(QStringLiteral("result"), rt::Listener::function([&](const rt::EventPtr&) { ++results; }));
    reg.setContext(rt::Value(rt::Array::of({rt::Value("a"), rt::Value("b"), rt::Value("c")})));
    reg.execute();
    // Different arguments, set while the first call has not been waited for; they must not start a
    // call of their own.
    reg.setContext(rt::Value(rt::Array::of({rt::Value("d"), rt::Value("e"), rt::Value("f")})));
    reg.execute();
    ASSERT_TRUE(waitUntil([&] { return results > 0; }));
    // Gives a wrongly sent second call time to arrive; without it the counts could be read too
    // early and pass by chance.
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(results, 1);
}

TEST_F(PersonRecordsTest, TheUserRecordIsBindable)
{
    os::zarn::person::vo::UserRecordVO record;
    QStringList changes;
    record.addEventListener(QStringLiteral("propertyChange"), rt::Listener::function([&](const rt::EventPtr& e) {
                                changes << e->readProperty(QStringLiteral("property")).toString();
                            }));
    record.setUserId(rt::Value(QStringLiteral("7")));
    record.setDevice(QStringLiteral("android"));
    // Assigning the same text again must stay silent, so three assignments give two changes.
    record.setDevice(QStringLiteral("android"));
    EXPECT_EQ(changes, (QStringList{"userId", "device"}));
}

} // namespace
