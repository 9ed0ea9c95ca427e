/*
 * Drives the report composer against a running test server, from typed text and added files to
 * what its send function receives. The fixture publishes an application with the server's upload
 * address, logs in "demo" and gives the composer a send function that only appends to `sent`. A
 * test adds files, calls send() or dispatches a click, then waits, because uploads end
 * asynchronously; settle() gives stray work its chance before a test checks that nothing more
 * happened. One test opens the composer through BroadcastController instead, so that the report
 * reaches the server's store.
 */
#include "qiv/vesk/broadcast/view/BroadcastView.h"

#include "devserver/HttpServer.h"
#include "devserver/PersonDestination.h"
#include "os/device/Device.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/security/SecurityManager.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "qiv/vesk/broadcast/controller/BroadcastController.h"
#include "qiv/vesk/broadcast/view/ImageListItemRenderer.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "rt/storage/EncryptedLocalStore.h"
#include "rt/storage/File.h"
#include "rt/xml/XmlList.h"
#include "tk/containers/Group.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/Button.h"
#include "tk/events/MouseEvent.h"

namespace {

using qiv::vesk::broadcast::controller::BroadcastController;
using qiv::vesk::broadcast::view::BroadcastView;
using qiv::vesk::controller::VeskApplicationController;

// A composer of the signed-in "demo" whose send function records what it is handed.
struct BroadcastViewTest : veskest::VeskTest {
    std::shared_ptr<BroadcastView> composer;
    // One entry for each call of the send function: the text and the attachment document, with
    // null when the call has no second argument.
    QList<std::pair<QString, rt::Value>> sent;

    void SetUp() override
    {
        VeskTest::SetUp();
        // The upload address is taken from the running server, so uploads in these tests are real
        // requests to it.
        publish(QStringLiteral("<application name=\"vesk\"><file><uploadServerURL>%1</uploadServerURL></file>"
                               "</application>")
                    .arg(server.baseUrl() + devserver::DevServer::FILE_SERVER_PATH));
        // The same name as in the published XML and the login below; it is also the first folder
        // of the upload paths, as in /vesk/demo/broadcast.
        controller->setName(QStringLiteral("vesk"));
        // Uploads go into the signed-in user's own folders only.
        server.users().setIterations(1000);
        // The key joins the first three arguments of the login below: user, vesk and demo make
        // user:vesk/demo.
        server.users().add(QStringLiteral("user:vesk/demo"), QStringLiteral("demo"));
        const auto manager = os::ui::security::SecurityManager::getInstance();
        bool done = false;
        manager->addEventListener(os::ui::security::SecurityManager::LOGIN,
                                  rt::Listener::function([&done](const rt::EventPtr&) { done = true; }));
        manager->login("user", "vesk", "demo", "demo", rt::Value(uitest::xml("<application name=\"vesk\"/>")));
        // login() only starts the sign-in. An upload sent before it ends would reach the server
        // without a signed-in user.
        ASSERT_TRUE(waitUntil([&] { return done; }));
        // The application controller keeps a person of its own beside the security manager's
        // login, so it has to be set as well.
        VeskApplicationController::getInstance()->setUserPerson(
            devserver::PersonDestination::createPerson(rt::Value(7), QStringLiteral("demo"), rt::Value::null()));
        // Made last, when the server address, the application name and the person are in place.
        composer = rt::make<BroadcastView>();
        composer->setPath(BroadcastController::PATH);
        // Records and does nothing else: it does not close the composer, so a test can inspect it
        // after the send and send again.
        composer->setSendFunction(rt::toValue(rt::Function::of([this](const rt::ValueList& a) {
            sent.append({a.at(0).toString(), a.size() > 1 ? a[1] : rt::Value::null()});
            return rt::Value();
        })));
    }
    void TearDown() override
    {
        // Let go before the base fixture takes down the application and the server the composer
        // works with.
        composer.reset();
        VeskTest::TearDown();
    }
    // Writes a small file under tmp/ in the app's storage. The name's extension matters, as it
    // ends up as the attachment's type (".jpg"); the content need not be a real picture or
    // recording.
    rt::FilePtr file(const QString& name, const QByteArray& content = "bytes")
    {
        const rt::FilePtr made = rt::File::inStorage(QStringLiteral("tmp/") + name);
        made->write(content);
        return made;
    }
    // The attachment elements as text, in document order. A value that is no XML document gives an
    // empty list, so a missing document fails a comparison instead of crashing the test.
    static QStringList attachments(const rt::Value& xml)
    {
        QStringList out;
        const auto document = xml.as<rt::Xml>();
        if (!document)
            return out;
        const rt::XmlListPtr listed = document->descendants(QStringLiteral("attachment"));
        for (const rt::XmlPtr& a : listed->items())
            out << a->toXMLString();
        return out;
    }
};

// Trimming decides only whether there is anything to send: three spaces are refused with a notice,
// while accepted text is handed over with its leading spaces.
TEST_F(BroadcastViewTest, TextOnlyIsSentAtOnceAndBlankTextIsRefused)
{
    composer->setText(QStringLiteral("   "));
    composer->send();
    EXPECT_EQ(noticeMessages(), QStringList{BroadcastView::EMPTY_TEXT});
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(composer->busy());

    composer->setText(QStringLiteral("  路口堵车"));
    composer->send();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].first, "  路口堵车");
    // Without files the second argument is null, not a document with an empty list.
    EXPECT_TRUE(sent[0].second.isNullish());
    // Handing the report over does not end the busy state; a refused or blank text does not start
    // it.
    EXPECT_TRUE(composer->busy());
    EXPECT_EQ(composer->uploader()->uploadFiles()->length(), 0);
}

// The order expected below is b.png, a.jpg, c.wav: photos go in front of earlier photos, and clips
// follow all photos in the order they were added.
TEST_F(BroadcastViewTest, PhotosNewestFirstThenClipsAreUploadedAndListedOnce)
{
    composer->addPhoto(file(QStringLiteral("a.jpg")));
    composer->addPhoto(file(QStringLiteral("b.png")));
    composer->addClip(file(QStringLiteral("c.wav")), QStringLiteral("3秒"));
    const auto removed = file(QStringLiteral("d.wav"));
    composer->addClip(removed, QStringLiteral("1秒"));
    // The clip just added is the last one, so this removes d.wav and leaves three files to send.
    composer->deleteFile(composer->voicesVoList().last());
    EXPECT_EQ(composer->uploader()->uploadFiles()->length(), 0) << "nothing goes up before the send";
    // The photos' local copies sit at their file-server paths.
    ASSERT_TRUE(waitUntil([&] {
        // The copies are made asynchronously, so their presence is waited for and not checked at
        // once.
        return os::ui::control::file::controller::FileManager::fileExits(QStringLiteral("vesk/demo/broadcast/b.png"));
    }));

    composer->setText(QStringLiteral("有照片"));
    // The second round shows that a repeated send starts a fresh list: still three attachments and
    // three queued files, not six.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // An entry left from the first round would end the wait below before the second upload had
        // finished.
        sent.clear();
        // As after a refusal: the listener taps the overlay away and sends again.
        composer->busyContainer()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
        composer->send();
        // Two photos and one clip make 3. The count falls back to -1 when no batch is running,
        // which the tests use as the sign that one has ended.
        EXPECT_EQ(composer->uploadCount(), 3);
        EXPECT_TRUE(composer->uploadStatusShown());
        ASSERT_TRUE(waitUntil([&] { return !sent.isEmpty(); }));
        // Leaves time for a second, unwanted call of the send function before the entries are
        // counted.
        settle();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(composer->uploadCount(), -1);
        EXPECT_FALSE(composer->uploadStatusShown());
        EXPECT_EQ(attachments(sent[0].second),
                  (QStringList{
                      R"(<attachment name="b.png" description="" type=".png" url="/vesk/demo/broadcast/b.png"/>)",
                      R"(<attachment name="a.jpg" description="" type=".jpg" url="/vesk/demo/broadcast/a.jpg"/>)",
                      R"(<attachment name="c.wav" description="3秒" type=".wav" url="/vesk/demo/broadcast/c.wav"/>)"}));
        EXPECT_EQ(composer->uploader()->uploadFiles()->length(), 3) << "the removed clip is not uploaded";
    }
    // Two photos added right after each other still get different ids.
    EXPECT_NE(composer->images().at(0)->id(), composer->images().at(1)->id());
}

TEST_F(BroadcastViewTest, AFailedUploadSavesNothingNamesTheFileAndARetrySaves)
{
    composer->addPhoto(file(QStringLiteral("a.jpg")));
    const auto gone = file(QStringLiteral("b.jpg"));
    composer->addPhoto(gone);
    composer->addClip(file(QStringLiteral("c.wav")), QStringLiteral("2秒"));
    // Lets the work started by addPhoto() finish, so that the deletion below hits the upload and
    // not that work.
    settle();
    // With its file gone b.jpg cannot be read for the upload, while a.jpg and c.wav still can.
    gone->deleteFile();
    composer->setText(QStringLiteral("有照片"));
    composer->send();
    // The send function is not called for a failed batch, so the wait looks for the end of the
    // batch instead of an entry in `sent`.
    ASSERT_TRUE(waitUntil([&] { return composer->uploadCount() == -1; }));
    settle();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(composer->busy());
    EXPECT_FALSE(composer->uploadStatusShown());
    EXPECT_EQ(noticeMessages(), QStringList{BroadcastView::UPLOAD_FAILED + QStringLiteral("b.jpg")});
    // The photos stay in the composer, so a retry needs only another send().
    EXPECT_EQ(composer->images().size(), 2);

    gone->write("again");
    composer->send();
    ASSERT_TRUE(waitUntil([&] { return !sent.isEmpty(); }));
    settle();
    ASSERT_EQ(sent.size(), 1);
    // The retry lists all three files, including those that did not fail the first time.
    EXPECT_EQ(attachments(sent[0].second).size(), 3);
}

TEST_F(BroadcastViewTest, ADisposedComposerIgnoresLateUploads)
{
    composer->addPhoto(file(QStringLiteral("a.jpg")));
    composer->setText(QStringLiteral("x"));
    composer->send();
    // Disposed while the upload is still under way, so its result arrives at a composer that has
    // already been cleared.
    composer->dispose();
    settle();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(composer->images().isEmpty());
    EXPECT_EQ(composer->uploadCount(), -1);
    // A disposed composer takes no new files either.
    composer->addPhoto(file(QStringLiteral("b.jpg")));
    EXPECT_TRUE(composer->images().isEmpty());
}

TEST_F(BroadcastViewTest, EachClipIsPostedToTheSpeechServiceWithItsQuotedParameters)
{
    // Declared before the server whose handler appends to it, so it is destroyed after that
    // server.
    QList<devserver::HttpServerRequest> heard;
    devserver::HttpServer speech([&](const devserver::HttpServerRequest& request) {
        heard.append(request);
        return devserver::HttpServerResponse::text(200, "{}");
    });
    ASSERT_TRUE(speech.listen());
    const auto settings = os::kernel::Kernel::persistenceManager();
    const QString local = QStringLiteral("http://127.0.0.1:%1").arg(speech.port());
    // The space has to be escaped in the query: "a b" arrives as a%20b.
    settings->setProperty(BroadcastView::SPEECH_CUID, rt::Value(QStringLiteral("a b")));
    // The token is read from the encrypted store, not from the settings like the other two values.
    // Its characters test the escaping: a bare & would start a new parameter and a bare # would
    // end the query, so t&k# must arrive as t%26k%23.
    ASSERT_TRUE(rt::EncryptedLocalStore::setItem(BroadcastView::SPEECH_TOKEN, "t&k#"));

    rt::LogCapture log;
    // Set after the log capture has begun, so that a line written at this step would be caught as
    // well.
    settings->setProperty(BroadcastView::SPEECH_SERVER, rt::Value(local));
    composer->addClip(file(QStringLiteral("c.wav"), "RIFF-clip"), QStringLiteral("2秒"));
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard[0].method, "POST");
    EXPECT_EQ(heard[0].path, "/server_api");
    EXPECT_EQ(heard[0].query, "lan='zh'&cuid='a%20b'&token='t%26k%23'");
    EXPECT_EQ(heard[0].header("content-type"), "audio/wav;rate=8000");
    EXPECT_EQ(heard[0].content(), "RIFF-clip");
    EXPECT_EQ(composer->voicesVoList().size(), 1) << "the answer changes nothing";
    EXPECT_EQ(composer->uploader()->uploadFiles()->length(), 0) << "the clip goes up only with the send";

    // An http address of a foreign host, or none, sends nothing.
    for (const QString& address : {QStringLiteral("http://speech.example.com"), QString()}) {
        // The loopback address above was also plain http and was used, so it is the foreign host
        // that makes the difference here.
        settings->setProperty(BroadcastView::SPEECH_SERVER, rt::Value(address));
        composer->addClip(file(QStringLiteral("d.wav")), QStringLiteral("1秒"));
    }
    settle();
    // Still only the first clip's request, although the composer now holds three clips: a clip
    // that is not posted is kept all the same.
    EXPECT_EQ(heard.size(), 1);
    EXPECT_EQ(composer->voicesVoList().size(), 3);
    // Looks for the token both raw and escaped, because a logged request address would contain
    // only the escaped form.
    for (const QString& line : log.messages()) {
        EXPECT_FALSE(line.contains(QStringLiteral("t%26k")) || line.contains(QStringLiteral("t&k")))
            << line.toStdString();
        EXPECT_FALSE(line.contains(local)) << line.toStdString();
    }
}

TEST_F(BroadcastViewTest, ATileShowsAPendingPhotoFromItsFileAndASavedOneFromTheFileServer)
{
    using qiv::vesk::broadcast::view::ImageListItemRenderer;
    const auto photo = file(QStringLiteral("a.jpg"));
    composer->addPhoto(photo);
    // A pending photo still has its local file, so the tile shows that file's url and needs no
    // upload first.
    EXPECT_EQ(ImageListItemRenderer::sourceOf(rt::toValue(composer->images().at(0))).toString(), photo->url());

    const QString fileServer = VeskApplicationController::getInstance()->fileServer();
    // With an empty server address the comparison below would pass for a source that is only the
    // path.
    ASSERT_FALSE(fileServer.isEmpty());
    const rt::Value saved(rt::PlainObject::create({{"name", rt::Value("b.jpg")},
                                                   {"url", rt::Value("/vesk/demo/broadcast/b.jpg")},
                                                   {"type", rt::Value(".jpg")},
                                                   {"description", rt::Value("")}}));
    EXPECT_EQ(ImageListItemRenderer::sourceOf(saved).toString(), fileServer + "/vesk/demo/broadcast/b.jpg");
    // An item with neither file nor url gives no source at all, rather than the bare server
    // address.
    EXPECT_TRUE(ImageListItemRenderer::sourceOf(rt::Value(rt::PlainObject::create())).isNullish());
}

TEST_F(BroadcastViewTest, TheServerKeepsTheReportTheComposerSends)
{
    // This composer carries the controller's own send function, unlike the fixture's, so the send
    // goes on to the save service.
    const rt::Value view = BroadcastController::getInstance()->broadcast();
    const auto opened = view.as<BroadcastView>();
    ASSERT_TRUE(opened);
    opened->addPhoto(file(QStringLiteral("a.jpg")));
    opened->setText(QStringLiteral("路口堵车"));
    opened->send();
    ASSERT_TRUE(waitUntil([&] { return noticeMessages().contains(BroadcastController::SAVED); }));
    ASSERT_EQ(server.broadcasts().reports().size(), 1u);
    const rt::Value report = server.broadcasts().reports().front();
    EXPECT_EQ(report.get("content").toString(), "路口堵车");
    EXPECT_EQ(report.get("conentType").toString(), ",image");
    EXPECT_TRUE(report.get("data").toString().contains("/vesk/demo/broadcast/a.jpg"));
    // After a successful save the controller closes and disposes the composer.
    EXPECT_TRUE(opened->disposed());
}

// A space is added at each focus, not once per text: two focuses turn "堵车" into "  堵车", and
// leaving the field does not take the first space away.
TEST_F(BroadcastViewTest, EachFocusPutsASpaceBeforeTheTextAndTheBusyOverlayHidesOnATap)
{
    composer->setText(QStringLiteral("堵车"));
    composer->textFocusIn();
    EXPECT_EQ(composer->currentState(), BroadcastView::INPUT_STATE);
    EXPECT_TRUE(composer->lbKeyBoard()->includeInLayout());
    composer->textFocusOut();
    EXPECT_EQ(composer->currentState(), BroadcastView::NORMAL);
    EXPECT_FALSE(composer->lbKeyBoard()->visible());
    composer->textFocusIn();
    composer->btnSend()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].first, "  堵车");
    // The report is still busy, so this click must not call the send function again.
    composer->btnSend()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    EXPECT_EQ(sent.size(), 1) << "no second report while the first is on its way";

    EXPECT_TRUE(composer->busyContainer()->visible());
    // The tap takes the overlay out of the layout as well as out of sight.
    composer->busyContainer()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    EXPECT_FALSE(composer->busyContainer()->visible());
    EXPECT_FALSE(composer->busyContainer()->includeInLayout());
}

TEST_F(BroadcastViewTest, AClipRowsRemoveButtonTakesTheClipOut)
{
    composer->addClip(file(QStringLiteral("c.wav")), QStringLiteral("3秒"));
    const rt::FilePtr dropped = file(QStringLiteral("d.wav"));
    composer->addClip(dropped, QStringLiteral("1秒"));
    ASSERT_EQ(composer->attachmentList()->numElements(), 2);
    // Rows follow the order in which the clips were added, so index 1 is d.wav.
    const auto row = std::dynamic_pointer_cast<tk::Group>(composer->attachmentList()->getElementAt(1));
    ASSERT_TRUE(row);
    std::shared_ptr<tk::Button> remove;
    // Looks for the first Button in the row by type, so the test does not depend on where in the
    // row it sits.
    for (int i = 0; i < row->numElements() && !remove; ++i)
        remove = std::dynamic_pointer_cast<tk::Button>(row->getElementAt(i));
    ASSERT_TRUE(remove);
    remove->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    ASSERT_EQ(composer->voicesVoList().size(), 1);
    EXPECT_EQ(composer->voicesVoList().at(0)->name(), "c.wav");
    EXPECT_EQ(composer->attachmentList()->numElements(), 1);
    EXPECT_FALSE(dropped->exists()) << "a dropped recording leaves no file behind";
}

TEST_F(BroadcastViewTest, OnlyTheCaptureItWaitsForLandsInTheComposer)
{
    // The media manager is shared between screens, so its completion events reach the composer
    // whoever asked for the picture. `complete` plays such an event with a new file as its data;
    // only the composer's own wait decides whether the file is taken.
    const auto media = os::device::Device::mediaManager();
    const auto complete = [&](const QString& type, const QString& name) {
        media->dispatchEvent(rt::make<os::kernel::event::ActionEvent>(type, rt::toValue(file(name))));
    };
    // Another screen's pick, with no wait of the composer's.
    complete(os::ui::media::MediaManager::GALLERY_COMPLETE, QStringLiteral("other.jpg"));
    EXPECT_TRUE(composer->images().isEmpty());
    // A cancelled camera: its wait ends, so a later pick elsewhere is not taken.
    composer->launchCamera();
    composer->cancelWait();
    complete(os::ui::media::MediaManager::CAMERA_COMPLETE, QStringLiteral("late.jpg"));
    EXPECT_TRUE(composer->images().isEmpty());
    // A wait takes one photo only.
    composer->browseGallery();
    complete(os::ui::media::MediaManager::GALLERY_COMPLETE, QStringLiteral("mine.jpg"));
    complete(os::ui::media::MediaManager::GALLERY_COMPLETE, QStringLiteral("next.jpg"));
    ASSERT_EQ(composer->images().size(), 1);
    EXPECT_EQ(composer->images().at(0)->name(), "mine.jpg");
    // A disposed composer's wait ends with it.
    composer->launchCamera();
    composer->dispose();
    complete(os::ui::media::MediaManager::CAMERA_COMPLETE, QStringLiteral("after.jpg"));
    EXPECT_TRUE(composer->images().isEmpty());
}

} // namespace
