/*
 * Tests the application controller: the signed-in person and the question about notifications, the
 * folders and addresses derived from the current state, playback, and push at sign-in. Most tests
 * set a state directly on the controller and read back what it announces or derives. Those for
 * consent and push also look at what reaches the development server or a fake Android notifier,
 * which records its calls. The push tests sign in through the security controller, and the
 * subscription then hangs on the test clock, so the clock has to be moved by hand.
 */
#include "qiv/vesk/controller/VeskApplicationController.h"

#include "os/kernel/notification/FakeAndroidNotifier.h"
#include "os/kernel/notification/NotificationManager.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/Surface.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/window/Alert.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "qiv/vesk/controller/VeskSecurityController.h"
#include "rt/core/PlainObject.h"

namespace {

using devserver::PersonDestination;
using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::controller::VeskSecurityController;

struct VeskApplicationControllerTest : veskest::VeskTest {
    std::shared_ptr<VeskApplicationController> app;

    void SetUp() override
    {
        VeskTest::SetUp();
        app = VeskApplicationController::getInstance();
    }
    void TearDown() override
    {
        // The fixture gives up its reference before the base class tears down, so that it doesn't
        // keep the controller alive beyond that.
        app.reset();
        VeskTest::TearDown();
    }
    // Announces a person as the security controller does after a sign-in, without a login view or
    // a fetch. The application controller takes the person over from this event.
    void logged(const rt::Value& person)
    {
        app->securityController()->dispatchEvent(
            rt::make<os::kernel::event::ActionEvent>(VeskSecurityController::USER_LOGGED, person));
    }
};

TEST_F(VeskApplicationControllerTest, EveryAssignmentOfThePersonIsAnnounced)
{
    int changes = 0;
    app->addEventListener(VeskApplicationController::USER_PERSON_CHANGE,
                          rt::Listener::function([&](const rt::EventPtr&) { ++changes; }));
    app->setUserPerson(rt::Value::null());
    // The value is the same as before, yet it counts as a second change: listeners hear
    // assignments, not differences.
    app->setUserPerson(rt::Value::null());
    EXPECT_EQ(changes, 2);
}

TEST_F(VeskApplicationControllerTest, OnlyAPersonWhoNeverAnsweredIsAskedForConsent)
{
    // Both "0" and "1" are answers, a refusal and a consent, so neither may raise the question; a
    // null value is what counts as never answered.
    for (const char* notity : {"0", "1"}) {
        logged(PersonDestination::createPerson(rt::Value(1), QStringLiteral("alice"), rt::Value(notity)));
        EXPECT_TRUE(alerts().empty()) << notity;
        EXPECT_EQ(app->userPerson().get("owner").toString(), "alice");
    }
    const rt::Value person = PersonDestination::createPerson(rt::Value(1), QStringLiteral("alice"), rt::Value::null());
    logged(person);
    ASSERT_EQ(alertMessages(), QStringList{VeskApplicationController::CONSENT_QUESTION});
    EXPECT_EQ(alerts().front()->title(), VeskApplicationController::CONSENT_TITLE);
    press(*alerts().front(), os::ui::window::Alert::YES_LABEL);
    // The answer is written into the person object that was passed in, at once; the server gets it
    // later, hence the wait below.
    EXPECT_EQ(person.get("notity").toString(), "1");
    ASSERT_TRUE(waitUntil([&] { return !server.persons().notifies().isEmpty(); }));
    // The record reads person id, colon, answer.
    EXPECT_EQ(server.persons().notifies(), QStringList{"1:1"});
    bool toast = false;
    // The toast is one pop-up among possibly several, so all of them are searched for a notice
    // with the right text.
    for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
        if (const auto notice = std::dynamic_pointer_cast<os::ui::window::Notice>(popUp))
            toast |= notice->message() == VeskApplicationController::CONSENT_TOAST;
    EXPECT_TRUE(toast);
}

TEST_F(VeskApplicationControllerTest, NoOrClosingSavesTheRefusal)
{
    // An id other than 1 makes sure that the id sent is the person's own: 7 with a refusal gives
    // "7:0".
    const rt::Value person = PersonDestination::createPerson(rt::Value(7), QStringLiteral("alice"), rt::Value::null());
    logged(person);
    press(*alerts().front(), os::ui::window::Alert::NO_LABEL);
    EXPECT_EQ(person.get("notity").toString(), "0");
    ASSERT_TRUE(waitUntil([&] { return !server.persons().notifies().isEmpty(); }));
    EXPECT_EQ(server.persons().notifies(), QStringList{"7:0"});
}

TEST_F(VeskApplicationControllerTest, TheUserDirectoryIsOneFolderPerOwner)
{
    // Without a person the shared "others" folder is used.
    EXPECT_EQ(app->getUserDirectory(), "/vesk/others");
    // Separators and control characters are percent-encoded, so an owner's name cannot add a
    // folder level. "../x" becomes the single name "..%2Fx" and may keep its dots, while ".."
    // alone would mean the parent folder and has them encoded. The percent sign is encoded as
    // well, so "b%c" and an already encoded name stay apart.
    const struct {
        const char* owner;
        const char* directory;
    } cases[] = {
        {"alice", "/vesk/alice"},      {"../x", "/vesk/..%2Fx"}, {"..", "/vesk/%2E%2E"},
        {"a\\b%c", "/vesk/a%5Cb%25c"}, {"a\nb", "/vesk/a%0Ab"},
    };
    for (const auto& c : cases) {
        app->setUserPerson(PersonDestination::createPerson(rt::Value(1), QString::fromLatin1(c.owner), rt::Value("1")));
        EXPECT_EQ(app->getUserDirectory(), QString::fromLatin1(c.directory)) << c.owner;
    }
    // A NUL character would end the C strings of the table above, so this name is built from a
    // QChar.
    app->setUserPerson(PersonDestination::createPerson(rt::Value(1), QString(QChar(0)) + u'x', rt::Value("1")));
    EXPECT_EQ(app->getUserDirectory(), "/vesk/%00x");
}

TEST_F(VeskApplicationControllerTest, TheAddressesFollowTheApplicationServer)
{
    // Scheme and host are kept, as is a port that is given; without one, 2391 is filled in. The
    // path is replaced in both results, so "/other" becomes "/file" and "/vesk". An empty server
    // address falls back to localhost.
    const struct {
        const char* server;
        const char* fileServer;
        const char* hostName;
    } cases[] = {
        {"http://radio.example:2391/vesk", "http://radio.example:2391/file", "http://radio.example:2391/vesk"},
        {"https://radio.example/vesk", "https://radio.example:2391/file", "https://radio.example:2391/vesk"},
        {"http://10.1.2.3:8080/other", "http://10.1.2.3:8080/file", "http://10.1.2.3:8080/vesk"},
        {"", "http://localhost:2391/file", "http://localhost:2391/vesk"},
    };
    for (const auto& c : cases) {
        model->applicationMetamodel()->setServer(rt::Value(QString::fromLatin1(c.server)));
        EXPECT_EQ(app->fileServer(), c.fileServer) << c.server;
        EXPECT_EQ(app->hostName(), c.hostName) << c.server;
    }
}

TEST_F(VeskApplicationControllerTest, PlayingAnnouncesOnlyAChange)
{
    QStringList heard;
    app->addEventListener(VeskApplicationController::PLAY_STATUS_CHANGED,
                          rt::Listener::function([&](const rt::EventPtr& e) {
                              heard << std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data().toString();
                          }));
    const auto bar = rt::PlainObject::create();
    app->setAudioPlayerDisplay(rt::Value(bar));
    // Playing is false from the start, so this call and the second "true" are silent; four calls
    // leave two events.
    app->setPlaying(false);
    app->setPlaying(true);
    app->setPlaying(true);
    app->setPlaying(false);
    EXPECT_EQ(heard, (QStringList{"playing", "paused"}));
    // The display is a plain object here, which shows that the controller writes its state into
    // whatever object it was given, by property name.
    EXPECT_EQ(bar->get("playStatus").toString(), "paused");
    app->setPlayURL(QStringLiteral("http://radio.example/live.m3u8"));
    EXPECT_EQ(bar->get("source").toString(), "http://radio.example/live.m3u8");
}

TEST_F(VeskApplicationControllerTest, PlayGoesThroughTheMediaManagersPlayer)
{
    const auto manager = os::ui::Surface::mediaManager();
    ASSERT_TRUE(app->mediaPlayer());
    EXPECT_EQ(app->mediaPlayer(), manager->getMediaPlayer());
    EXPECT_EQ(manager->mediaPlayer(), manager->streamingMediaPlayer());
    const auto programme = rt::PlainObject::create({{"label", rt::Value(QStringLiteral("早新闻"))}});
    app->play(rt::Value(QStringLiteral("http://radio.example/live.m3u8")), rt::Value(programme));
    // No source or an empty one keeps what plays; a new record replaces the old.
    app->play(rt::Value(QString()));
    const auto player = app->mediaPlayer();
    // The address went in as text and comes back as the "url" of a resource object. It is still
    // the first address, after the call with an empty source.
    EXPECT_EQ(player->source().get("url").toString(), "http://radio.example/live.m3u8")
        << "a text source plays as a streaming resource";
    // Compares pointers: the player must hold the very record passed in, which the second call
    // without a record left in place.
    EXPECT_EQ(player->metadata().objectPtr(), programme.get());
    // What plays is the player screens' to report.
    EXPECT_FALSE(app->playing());
}

// --- Push at sign-in

struct PushTest : VeskApplicationControllerTest {
    std::shared_ptr<kerneltest::FakeAndroidNotifier> channel = rt::make<kerneltest::FakeAndroidNotifier>();

    // Platform, notifier and published configuration all have to be in place before a test signs
    // in, because the sign-in is what starts push.
    void SetUp() override
    {
        VeskApplicationControllerTest::SetUp();
        runAs("android");
        os::kernel::notification::NotificationManager::getInstance()->setNotifier(channel);
        publish(QStringLiteral("<application name=\"vesk\"><push><android client=\"c1\" url=\"tcp://127.0.0.1:1883\"/>"
                               "</push></application>"));
    }
    // Runs the sign-in up to its handler. Subscribing comes later, so callers move the clock by
    // 3000 ms before they look for it.
    void signIn(const QString& name)
    {
        signInAs(name);
        app->securityController()->loginHandler();
    }
};

TEST_F(PushTest, AndroidSubscribesTheUsersTopic3000MsAfterConnecting)
{
    signIn(QStringLiteral("alice"));
    EXPECT_EQ(channel->calls, (QStringList{"configure client=c1", "connect tcp://127.0.0.1:1883 timeout=-1"}));
    // One millisecond short of the delay nothing may have been added to the two calls; the next
    // millisecond brings the subscription.
    clock.advance(2999);
    EXPECT_EQ(channel->calls.size(), 2);
    clock.advance(1);
    EXPECT_EQ(channel->calls.last(), "subscribe vesk/alice qos=1 retained=true timeout=-1");
}

TEST_F(PushTest, TwoSignInsListenOnce)
{
    signIn(QStringLiteral("alice"));
    clock.advance(3000);
    signIn(QStringLiteral("alice"));
    clock.advance(3000);
    EXPECT_EQ(channel->calls.filter("subscribe").size(), 2);
    channel->deliver(QStringLiteral("新消息"));
    // The topic is subscribed at both sign-ins, but one delivered message is shown once; a
    // listener added at each sign-in would show it twice.
    EXPECT_EQ(channel->shown, QStringList{"Vesk+:新消息"});
}

TEST_F(PushTest, ANameThatIsNoSingleTopicLevelIsNeverSubscribed)
{
    // In MQTT "+" and "#" are wildcards, "/" separates levels and NUL is not allowed in a topic. A
    // name containing one of them would reach beyond the user's own topic or make it invalid.
    for (const QString& name :
         {QStringLiteral("a+b"), QStringLiteral("a#"), QStringLiteral("a/b"), QStringLiteral("a") + QChar(0)}) {
        signIn(name);
        clock.advance(3000);
    }
    EXPECT_TRUE(channel->calls.filter("subscribe").isEmpty());
    EXPECT_TRUE(logs.contains("not subscribed"));
}

TEST_F(PushTest, WithoutAPushElementPushStaysOff)
{
    // Replaces the configuration published in SetUp with one that has no push element.
    publish(QStringLiteral("<application name=\"vesk\"/>"));
    signIn(QStringLiteral("alice"));
    clock.advance(3000);
    EXPECT_TRUE(channel->calls.isEmpty());
}

TEST_F(PushTest, IosUploadsTheStoredTokenWithTheUserName)
{
    runAs("ios");
    // The token has to be stored before the sign-in, which reads it and sends it together with the
    // user's name as "t1|||alice".
    os::ui::Surface::persistenceManager()->setProperty(QStringLiteral("APNS-LOCAL-DEVICE-TOKEN"), rt::Value("t1"));
    signIn(QStringLiteral("alice"));
    ASSERT_TRUE(waitUntil([&] { return !server.deviceTokens().tokens().isEmpty(); }));
    EXPECT_EQ(server.deviceTokens().tokens(), QStringList{"t1|||alice"});
    // On iOS the Android notifier stays untouched, although it is still set.
    EXPECT_TRUE(channel->calls.isEmpty());
}

} // namespace
