// The chat's voice clip against a local clip server and the fake clip
// channel: the copy in the chat's own folder, read on the next play; a clip
// the player refuses keeps no copy; no file server, no load.
#include "devserver/EventLoopWait.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/UploadTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/collaboration/view/VoiceDisplay.h"
#include "os/ui/control/ClipServerSupport.h"
#include "os/ui/mvc/ApplicationController.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/QStringPrinter.h"
#include "tk/media/FakeSoundChannel.h"
#include "tk/media/SoundChannelFactory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using os::ui::collaboration::view::VoiceDisplay;

// Runs each clip against a local HTTP server and a temporary storage folder, with a fake sound
// channel in place of real playback. The server's request list and the channel count together tell
// a download from a replay of the stored copy.
struct ChatVoiceDisplayTest : uitest::UiTest {
    QTemporaryDir storage;
    uitest::ClipServer clips;
    std::shared_ptr<os::ui::application::ApplicationModel> model;
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;
    int channels = 0;

    void SetUp() override
    {
        UiTest::SetUp();
        rt::ApplicationStorage::setDirectory(storage.path());
        model = rt::make<os::ui::application::ApplicationModel>();
        controller = rt::make<os::ui::mvc::ApplicationController>(rt::Value::null(), rt::toValue(model));
        // The application name and the principal's name make up the storage folder: "vesk" and
        // "demo" with the item's "/chat" give vesk/demo/chat.
        controller->setName(QStringLiteral("vesk"));
        controller->setDomain(QStringLiteral("d"));
        controller->setPrincipal(rt::toValue(rt::PlainObject::create({{QStringLiteral("name"), rt::Value("demo")}})));
        setFileServer(clips.base());
        // Counts each channel that is made, so a clip refused before playback shows up as 0. The
        // maker captures this fixture and must not outlive it.
        tk::SoundChannelFactory::setMaker([this](const tk::Sound& sound) {
            ++channels;
            return rt::make<tk::FakeSoundChannel>(sound);
        });
    }
    void TearDown() override
    {
        // Removes the maker first, since it points into the fixture that is about to go.
        tk::SoundChannelFactory::setMaker({});
        controller.reset();
        rt::ApplicationStorage::reset();
        UiTest::TearDown();
    }
    void setFileServer(const QString& address) { uitest::setFileServer(*model->applicationMetamodel(), address); }
    // The item is given no parent here, so it is initialised by hand before its paths are set.
    std::shared_ptr<VoiceDisplay> item(const QString& remote)
    {
        auto display = rt::make<VoiceDisplay>();
        display->initialize();
        display->setLocalURI(QStringLiteral("/chat"));
        display->setRemoteURI(remote);
        return display;
    }
    // Starts a play and waits until the state is no longer "loading". True means just that loading
    // ended, either in "playing" or in "normal"; false means the wait ran out. Callers check the
    // state themselves.
    static bool play(VoiceDisplay& display)
    {
        display.playVoice();
        return devservertest::waitUntil([&] { return display.currentState() != "loading"; });
    }
    bool stored(const QString& path) const { return QFile::exists(QDir(storage.path()).absoluteFilePath(path)); }
};

// Two plays make two channels but a single request, so the second one reads the stored file. The
// remote path names another user's folder, while the copy goes into that of the signed-in user.
TEST_F(ChatVoiceDisplayTest, TheFirstPlayKeepsTheClipInTheChatFolderAndTheNextReadsIt)
{
    clips.files["/vesk/xiaolin/chat/a.wav"] = uitest::clip(400);
    const auto voice = item(QStringLiteral("vesk/xiaolin/chat/a.wav"));
    ASSERT_TRUE(play(*voice));
    EXPECT_EQ(voice->currentState(), "playing");
    EXPECT_EQ(voice->localPath(), "vesk/demo/chat/a.wav");
    EXPECT_TRUE(stored(QStringLiteral("vesk/demo/chat/a.wav")));
    ASSERT_TRUE(play(*voice));
    EXPECT_EQ(clips.count("/vesk/xiaolin/chat/a.wav"), 1) << "the copy is read";
    EXPECT_EQ(channels, 2);
}

// The server does deliver these 400 bytes, so this is a failure of the content and not of the
// transfer. The copy must not be kept, or later plays would read the same bad file again.
TEST_F(ChatVoiceDisplayTest, BytesThePlayerRefusesKeepNoCopy)
{
    // Bytes that are no WAV clip: the toast, "normal", nothing stored.
    clips.files["/x/bad.wav"] = QByteArray(400, 'x');
    const auto corrupt = item(QStringLiteral("x/bad.wav"));
    // Capturing starts before the play, so the message written when it fails is caught.
    rt::LogCapture log;
    ASSERT_TRUE(play(*corrupt));
    EXPECT_EQ(corrupt->currentState(), "normal");
    EXPECT_TRUE(log.contains(VoiceDisplay::PLAY_FAILED));
    EXPECT_EQ(channels, 0);
    EXPECT_FALSE(stored(QStringLiteral("vesk/demo/chat/bad.wav")));
}

// The failure comes at once: the state is read straight after the call, with no wait for the
// network.
TEST_F(ChatVoiceDisplayTest, WithoutAFileServerNothingLoadsAndTheToastShows)
{
    setFileServer(QString());
    const auto voice = item(QStringLiteral("a.wav"));
    rt::LogCapture log;
    voice->playVoice();
    EXPECT_EQ(voice->currentState(), "normal");
    EXPECT_TRUE(log.contains(VoiceDisplay::PLAY_FAILED));
    // Gives a stray request time to arrive; without it the empty request list would prove little.
    devservertest::settle();
    EXPECT_TRUE(clips.requests.isEmpty());
}

} // namespace
