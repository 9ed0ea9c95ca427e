// The native media player and the WeChat SDK contexts over recording
// delegates, and on Linux.
#include "ExtensionTestSupport.h"
#include "os/device/extension/media/MediaPlayerContext.h"
#include "os/device/extension/sns/SnsContext.h"
#include "rt/events/DataEvent.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"
#include "rt/system/Lifecycle.h"

namespace {

using extensiontest::RecordingDelegate;
using os::device::extension::media::MediaPlayerContext;
using os::device::extension::sns::SnsContext;

struct SharedContextsTest : devicetest::DeviceTest {
    // Two extension names are replaced because the contexts differ in theirs: the media player
    // belongs to the general Android extension, WeChat to one of its own. The contexts themselves
    // are made in the tests, after this.
    void SetUp() override
    {
        DeviceTest::SetUp();
        runOn(kerneltest::platform("android"));
        loadContext();
        extensiontest::useRecordingDelegates(
            {QStringLiteral("os.device.extension.android"), QStringLiteral("os.device.extension.sns.android")});
    }
};

TEST_F(SharedContextsTest, ThePlayerSetsTheAddressBeforePlayingAndTypesItsAnswers)
{
    const auto player = MediaPlayerContext::instance();
    EXPECT_EQ(MediaPlayerContext::instance(), player);
    // last() is the delegate made most recently, so it has to be fetched before another context is
    // created.
    RecordingDelegate* native = RecordingDelegate::last();
    EXPECT_EQ(native->type(), "media");
    player->play(QStringLiteral("http://h/a"));
    player->play();
    // The first record belongs to the set-up of the context and is skipped. play() with an address
    // becomes setUrl and then play; without one it sends play alone, leaving the address as it
    // was.
    EXPECT_EQ(native->calls.mid(1), (QStringList{"setUrl(http://h/a)", "play()", "play()"}));

    // Answers are taken by type and not converted freely: the text "true" and the number 1 are not
    // true, and the boolean true is not the number 1. For an integer the fraction is cut off, so
    // 2.5 gives 2 as state but stays 2.5 as duration. Null gives false and 0.
    const struct {
        rt::Value answer;
        bool truth;
        int integer;
        double number;
    } cases[] = {
        {rt::Value(true), true, 0, 0}, {rt::Value(QStringLiteral("true")), false, 0, 0},
        {rt::Value(1), false, 1, 1},   {rt::Value(2.5), false, 2, 2.5},
        {rt::Value(), false, 0, 0},
    };
    for (const auto& c : cases) {
        for (const char* name : {"isPlaying", "getState", "getDuration"})
            native->answer(QString::fromLatin1(name), c.answer);
        EXPECT_EQ(player->isPlaying(), c.truth) << c.answer.toString().toStdString();
        EXPECT_EQ(player->getState(), c.integer) << c.answer.toString().toStdString();
        EXPECT_EQ(player->getDuration(), c.number) << c.answer.toString().toStdString();
    }

    // The player's events reach listeners as data events and change no field.
    QStringList heard;
    player->addEventListener(
        MediaPlayerContext::LOAD_STATE_CHANGE, rt::Listener::function([&heard](const rt::EventPtr& e) {
            heard << e->type() + u' ' + std::static_pointer_cast<rt::DataEvent>(e)->data().toString();
        }));
    native->status(QStringLiteral("event"), QStringLiteral("{\"event\":\"loadStateChange\",\"data\":\"ready\"}"));
    EXPECT_EQ(heard, QStringList{"loadStateChange ready"});
    EXPECT_TRUE(player->loadState().isEmpty());
    // Empty although an address was played above: play() does not fill this field either.
    EXPECT_TRUE(player->url().isEmpty());
}

TEST_F(SharedContextsTest, WeChatCallsCarryTheirSceneAndInvokesOpenTheirFirstArgument)
{
    const auto wechat = SnsContext::instance();
    RecordingDelegate* native = RecordingDelegate::last();
    EXPECT_EQ(native->extension(), "os.device.extension.sns");
    // The scene goes out first and as a number, 1 for the timeline and 0 for a session. An
    // argument left out, like the last one of sendUrl(), is sent as null.
    wechat->sendText(SnsContext::WXSceneTimeline, QStringLiteral("t"));
    EXPECT_EQ(native->calls.last(), "wx_sendText(1,t)");
    wechat->sendUrl(SnsContext::WXSceneSession, QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("http://p"));
    EXPECT_EQ(native->calls.last(), "wx_sendUrl(0,T,D,http://p,null)");

    // The context listens for invokes of the application and passes on the first argument alone;
    // "second" is dropped.
    rt::Lifecycle::notifyInvoke({rt::Value(QStringLiteral("wx1://back?code=1")), rt::Value(QStringLiteral("second"))});
    EXPECT_EQ(native->calls.last(), "wx_handleOpenUrl(wx1://back?code=1)");
    const int before = native->calls.size();
    rt::Lifecycle::notifyInvoke({});
    EXPECT_EQ(native->calls.size(), before) << "no argument, no call";
    wechat->finalize();
    rt::Lifecycle::notifyInvoke({rt::Value(QStringLiteral("after"))});
    // Compares the last record and not the number of calls, so that a call made by finalize()
    // itself would not disturb the check.
    EXPECT_FALSE(native->calls.last().startsWith(QStringLiteral("wx_handleOpenUrl(after")));

    // A finalized context can be taken into use again: after initialize() the events of the
    // delegate reach listeners.
    wechat->initialize();
    QString code;
    wechat->addEventListener(QStringLiteral("response"), rt::Listener::function([&code](const rt::EventPtr& e) {
                                 code = std::static_pointer_cast<rt::DataEvent>(e)->data().get("code").toString();
                             }));
    native->status(QStringLiteral("event"), QStringLiteral("{\"event\":\"response\",\"data\":{\"code\":\"c-1\"}}"));
    EXPECT_EQ(code, "c-1");
}

TEST_F(SharedContextsTest, OnLinuxWeChatRegistersNothingAndFaultsNamingTheCall)
{
    rt::TestClock clock;
    // Drops the contexts made for Android, so that instance() builds new ones for Linux.
    rt::Singletons::resetAll();
    runOn(kerneltest::platform("linux"));
    loadContext();
    const auto wechat = SnsContext::instance();
    QStringList faults;
    wechat->addEventListener(QStringLiteral("fault"), rt::Listener::function([&faults](const rt::EventPtr& e) {
                                 faults << std::static_pointer_cast<rt::DataEvent>(e)->data().get("level").toString();
                             }));
    // The answer is false at once, while the fault is read after the pending work has run. It
    // names the native call, wx_registerApp, and not the method.
    EXPECT_FALSE(wechat->registerApp(QStringLiteral("wx1"), true));
    clock.runPending();
    EXPECT_EQ(faults, QStringList{"wx_registerApp: no WeChat SDK on Linux"});

    const auto player = MediaPlayerContext::instance();
    player->addEventListener(QStringLiteral("fault"), rt::Listener::function([&faults](const rt::EventPtr& e) {
                                 faults << std::static_pointer_cast<rt::DataEvent>(e)->data().get("level").toString();
                             }));
    EXPECT_FALSE(player->play(QStringLiteral("http://h/a")));
    clock.runPending();
    // Both contexts add to the same list, so the WeChat fault at its head is skipped. A failed
    // setUrl does not stop play() from going on, hence two faults for one call.
    EXPECT_EQ(faults.mid(1),
              (QStringList{"setUrl: no native media player on Linux", "play: no native media player on Linux"}));
}

} // namespace
