// The voice items against a local HTTP server and the fake clip channel:
// the first play downloads and keeps a good copy, later plays read it, the
// copy belongs to the address it came from, failures end in "normal" with
// the toast, and the items' look.

#include "os/ui/control/VoiceDisplay.h"

#include "devserver/EventLoopWait.h"
#include "devserver/HttpServer.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/control/ClipServerSupport.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/media/SoundPlayManager.h"
#include "os/ui/mvc/ApplicationController.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/media/FakeSoundChannel.h"
#include "tk/media/SoundChannelFactory.h"
#include "tk/media/WavBytes.h"
#include "tk/text/Fonts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using os::ui::control::UserVoiceDisplay;
using os::ui::control::VoiceDisplay;
using os::ui::control::file::controller::FileManager;
using os::ui::media::SoundPlayManager;

namespace {

using uitest::clip;
using uitest::ClipServer;

// Gives each test an empty storage folder, a local clip server and fake sound channels, so the
// path from download to stored copy to playback runs without a sound device. The channels are
// collected in the order they are made.
struct VoiceDisplayTest : uitest::UiTest {
    QTemporaryDir storage;
    ClipServer clips;
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;
    std::vector<tk::FakeSoundChannelPtr> channels;
    std::shared_ptr<SoundPlayManager> player = SoundPlayManager::getInstance();

    void SetUp() override
    {
        UiTest::SetUp();
        // Copies go to the temporary folder, so one test cannot find what another stored.
        rt::ApplicationStorage::setDirectory(storage.path());
        controller = rt::make<os::ui::mvc::ApplicationController>(
            rt::Value::null(), rt::toValue(rt::make<os::ui::application::ApplicationModel>()));
        controller->setName(QStringLiteral("vesk"));
        controller->setDomain(QStringLiteral("d"));
        // Keeps each channel that is made, so the newest clip is channels.back() and a play that
        // makes no sound leaves the list as it was.
        tk::SoundChannelFactory::setMaker([this](const tk::Sound& sound) {
            channels.push_back(rt::make<tk::FakeSoundChannel>(sound));
            return channels.back();
        });
    }
    void TearDown() override
    {
        // The maker holds a pointer to this fixture, so it has to be taken out before the fixture
        // goes; otherwise a later sound would write into a destroyed list.
        tk::SoundChannelFactory::setMaker({});
        controller.reset();
        rt::ApplicationStorage::reset();
        UiTest::TearDown();
    }
    // Makes an item that is set up but on no stage, hence the explicit initialize(). The copy's
    // path joins user directory, local URI and the last part of the remote name, without a leading
    // slash: "voice/x/a.wav" becomes "app/dom/u1/live/a.wav".
    template <class T = VoiceDisplay>
    std::shared_ptr<T> item(const QString& remote)
    {
        auto display = rt::make<T>();
        display->initialize();
        display->setFileServerURL(clips.base());
        display->setUserDirectory(QStringLiteral("/app/dom/u1"));
        display->setLocalURI(QStringLiteral("/live"));
        display->setRemoteURI(remote);
        return display;
    }
    // Plays and waits until the item leaves "loading".
    static bool play(UserVoiceDisplay& display)
    {
        display.playVoice();
        // Must hold right after the call: if the item were still in its old state, the wait below
        // would end at once and prove nothing.
        EXPECT_EQ(display.currentState(), "loading");
        return devservertest::waitUntil([&] { return display.currentState() != "loading"; });
    }
    // Gives "(none)" when the file cannot be opened, so a missing copy is not mistaken for an
    // empty one.
    QByteArray stored(const QString& path) const
    {
        QFile file(QDir(storage.path()).absoluteFilePath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    // Counts the failure toasts through the log, so the capture must exist before the item plays.
    int toasts(const rt::LogCapture& log) const
    {
        return static_cast<int>(log.messages().filter(UserVoiceDisplay::PLAY_FAILED).size());
    }
};

TEST_F(VoiceDisplayTest, TheFirstPlayDownloadsAndKeepsTheCopyTheSecondReadsIt)
{
    clips.files["/voice/x/a.wav"] = clip(100, 1);
    const auto display = item(QStringLiteral("voice/x/a.wav"));
    EXPECT_EQ(display->localPath(), "app/dom/u1/live/a.wav");
    EXPECT_EQ(display->remoteURL(), clips.base() + "/voice/x/a.wav");
    ASSERT_TRUE(play(*display));
    EXPECT_EQ(display->currentState(), "playing") << "exactly 100 bytes play";
    EXPECT_EQ(stored("app/dom/u1/live/a.wav"), clip(100, 1));
    EXPECT_EQ(clips.count("/voice/x/a.wav"), 1);

    // The item is still playing its first clip here, so this also covers a restart: a second
    // channel is made and the first one is stopped.
    ASSERT_TRUE(play(*display));
    EXPECT_EQ(display->currentState(), "playing");
    EXPECT_EQ(clips.count("/voice/x/a.wav"), 1) << "the second play asks the server nothing";
    EXPECT_EQ(channels.size(), 2u);
    EXPECT_TRUE(channels[0]->stopped()) << "the second play stopped the first clip";
    // Plays the part of the sound device reaching the end of the clip, which does not happen by
    // itself with fake channels.
    channels[1]->finish();
    EXPECT_EQ(display->currentState(), "normal") << "back at the clip's end";
}

TEST_F(VoiceDisplayTest, BadClipsGiveTheToastAndKeepNoCopy)
{
    // One byte less than the 100 that still play in the test above.
    clips.files["/short.wav"] = clip(99);
    // Long enough, but not a sound, so it is the content and not the length that is turned down.
    clips.files["/text.wav"] = QByteArray(400, 'x');
    const struct {
        const char* remote;
        // Only the missing file is asked for twice. The other two arrive in full and are bad, and
        // asking again is not tried for them.
        int requests;
    } cases[] = {{"short.wav", 1}, {"text.wav", 1}, {"missing.wav", 2}};
    for (const auto& c : cases) {
        rt::LogCapture log;
        const auto display = item(QString::fromLatin1(c.remote));
        ASSERT_TRUE(play(*display)) << c.remote;
        EXPECT_EQ(display->currentState(), "normal") << c.remote;
        EXPECT_EQ(toasts(log), 1) << c.remote;
        EXPECT_FALSE(FileManager::fileExits(display->localPath())) << c.remote;
        EXPECT_EQ(clips.count(QByteArray("/") + c.remote), c.requests) << c.remote << ": a failure is tried once more";
    }
    // None of the three cases got as far as making a channel.
    EXPECT_TRUE(channels.empty());
}

TEST_F(VoiceDisplayTest, ASecondAttemptPlaysWithoutACopyAndAnUnreadableCopyIsDownloadedAgain)
{
    clips.files["/flaky/b.wav"] = clip(200, 2);
    const auto flaky = item(QStringLiteral("flaky/b.wav"));
    ASSERT_TRUE(play(*flaky));
    EXPECT_EQ(flaky->currentState(), "playing");
    // One play, two requests: the first fails and the second brings the clip.
    EXPECT_EQ(clips.count("/flaky/b.wav"), 2);
    EXPECT_FALSE(FileManager::fileExits(flaky->localPath())) << "the second attempt's bytes are not kept";

    // A copy recorded for this address that cannot be read: a folder stands there.
    clips.files["/voice/c.wav"] = clip(150, 3);
    const auto display = item(QStringLiteral("voice/c.wav"));
    const QString copy = display->localPath();
    // Makes a folder at the very path of the copy, so something exists there but cannot be read as
    // a file.
    ASSERT_TRUE(QDir(storage.path()).mkpath(copy));
    // Without this record the folder would not count as this address's copy, and the attempt to
    // read it would not be tested.
    FileManager::setCopySource(copy, display->remoteURL());
    rt::LogCapture log;
    ASSERT_TRUE(play(*display));
    EXPECT_EQ(display->currentState(), "playing") << "the copy cannot be read: one download plays";
    EXPECT_EQ(clips.count("/voice/c.wav"), 1);
    EXPECT_EQ(toasts(log), 0) << "a copy that cannot be rewritten is ignored";
    // Clears the folder away so that a plain file can take the same path for the next case.
    QDir(QDir(storage.path()).absoluteFilePath(copy)).removeRecursively();
    QFile garbage(QDir(storage.path()).absoluteFilePath(copy));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.close();
    garbage.setPermissions({});
    // A user such as root can open the file in spite of its missing permissions. The case cannot
    // be set up then and is skipped.
    if (!garbage.open(QIODevice::ReadOnly)) {
        ASSERT_TRUE(play(*display));
        EXPECT_EQ(display->currentState(), "playing") << "an unreadable copy: one download";
        // The count runs on from the folder case: one request there and one here.
        EXPECT_EQ(clips.count("/voice/c.wav"), 2);
    }
}

TEST_F(VoiceDisplayTest, CopiesBelongToTheirAddressAndStayInsideTheStorage)
{
    clips.files["/one/a.wav"] = clip(120, 4);
    clips.files["/two/a.wav"] = clip(130, 5);
    const auto one = item(QStringLiteral("one/a.wav"));
    const auto two = item(QStringLiteral("two/a.wav"));
    // Only the last part of the name enters the path, so both items share one file, and the
    // recorded address decides whose copy it is.
    ASSERT_EQ(one->localPath(), two->localPath()) << "one name, one copy path";
    ASSERT_TRUE(play(*one));
    ASSERT_TRUE(play(*two));
    // 130 bytes less the 44 of the WAV header leave 86, which is 43 frames of two bytes. The other
    // clip's 120 bytes give 38, so the frame count tells which one plays.
    EXPECT_EQ(channels.back()->sound().frameCount(), 43) << "its own clip, not the first one's copy";
    EXPECT_EQ(stored(two->localPath()), clip(130, 5)) << "the copy is rewritten";
    EXPECT_EQ(one->currentState(), "normal") << "B tapped while A plays: A's clip stopped";
    EXPECT_EQ(two->currentState(), "playing");
    ASSERT_TRUE(play(*one));
    // The first request came from the first play. The second item has since overwritten the shared
    // copy, so it no longer serves this address.
    EXPECT_EQ(clips.count("/one/a.wav"), 2) << "the copy was B's: downloaded again";
    EXPECT_EQ(channels.back()->sound().frameCount(), 38);

    // A remote name that climbs out keeps its copy inside the storage.
    clips.files["/voice/../x.wav"] = clip(110, 6);
    const auto climbing = item(QStringLiteral("../x.wav"));
    climbing->setUserDirectory({});
    // With the user directory empty, nothing stands before the two steps up, so the joined path
    // would leave the storage folder.
    climbing->setLocalURI(QStringLiteral("/../.."));
    rt::LogCapture log;
    // Asks only that the item leaves "loading"; what matters is that no file appears beside the
    // storage folder and that the refusal is logged.
    ASSERT_TRUE(play(*climbing));
    EXPECT_FALSE(QFile::exists(QDir(storage.path()).absoluteFilePath("../x.wav")));
    EXPECT_TRUE(log.contains("the storage refuses")) << climbing->localPath().toStdString();
}

TEST_F(VoiceDisplayTest, EveryItemReturnsToNormalAtAnyClipsEndAndLeavingTheStageStops)
{
    clips.files["/a.wav"] = clip(100);
    tk::Stage stage(QSizeF(200, 100), 1);
    const auto a = item(QStringLiteral("a.wav"));
    std::weak_ptr<VoiceDisplay> dropped;
    {
        const auto b = item(QStringLiteral("b.wav"));
        // The item is dropped in the middle of loading, so a strong reference kept by the shared
        // player would show as a pointer that has not expired.
        b->setCurrentState("loading");
        dropped = b;
    }
    EXPECT_TRUE(dropped.expired()) << "the shared player keeps no row alive";
    const auto c = item<UserVoiceDisplay>(QStringLiteral("c.wav"));
    stage.root()->addChild(c);
    ASSERT_TRUE(play(*a));
    // Set by hand, without a play: the only clip belongs to the other item. Removing this one
    // still stops that clip, and both items go back to "normal".
    c->setCurrentState("loading");
    stage.root()->removeChild(c);
    EXPECT_TRUE(channels.back()->stopped()) << "a removed item stops any clip";
    EXPECT_EQ(a->currentState(), "normal");
    EXPECT_EQ(c->currentState(), "normal");

    // Press feedback and the delete button.
    int deleted = 0;
    a->addEventListener(VoiceDisplay::DELETED, rt::Listener::function([&](const rt::EventPtr& e) {
                            // Adds one only for an event that is an ActionEvent, so an event of
                            // another type would leave the count at 0.
                            deleted += std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(e) ? 1 : 0;
                        }));
    a->setDeleteVoice(true);
    stage.root()->addChild(a);
    a->setWidth(180);
    // Needed before the points are worked out, since localToGlobal() depends on where the layout
    // has put the row and the button.
    tk::LayoutManager::getInstance().validateNow();
    const QPointF row = a->hGroup()->localToGlobal(QPointF(5, 5));
    stage.root()->mouseDown(row.x(), row.y());
    // The row is dimmed only while it is pressed, so the value has to be read between press and
    // release.
    EXPECT_EQ(a->alpha(), 0.5);
    stage.root()->mouseUp(row.x(), row.y());
    EXPECT_EQ(a->alpha(), 1);
    const QPointF bin = a->deleteButton()->localToGlobal(QPointF(5, 5));
    // A press and a release at the same point go through the stage, so hit testing is covered too
    // and not just the button's own handler.
    stage.root()->mouseDown(bin.x(), bin.y());
    stage.root()->mouseUp(bin.x(), bin.y());
    EXPECT_EQ(deleted, 1);
}

TEST_F(VoiceDisplayTest, LooksLikeThis)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    rt::TestClock clock;
    tk::Stage stage(QSizeF(200, 150), 1);
    const char* states[] = {"normal", "loading", "playing"};
    // Three rows 45 apart, at y 10, 55 and 100, one for each state, with the durations 5, 6 and 7.
    // Only the first has the delete button, so the picture shows rows with and without it.
    for (int i = 0; i < 3; ++i) {
        const auto display = item(QStringLiteral("a.wav"));
        display->setDuringTime(QStringLiteral("%1\"").arg(5 + i));
        display->setDeleteVoice(i == 0);
        display->move(10, 10 + 45 * i);
        stage.root()->addChild(display);
        display->setCurrentState(states[i]);
    }
    tk::LayoutManager::getInstance().validateNow();
    // Brings the test clock to a fixed point, so that whatever it animates is drawn in the same
    // phase on each run.
    clock.advance(40);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("voice_items"));
}

} // namespace
