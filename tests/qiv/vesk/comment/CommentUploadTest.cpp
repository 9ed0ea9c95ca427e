// A comment's pictures going up to real file servers: the development
// server, which takes a user's files only from that user's session, and a
// recorder that answers one upload with 500.
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/UploadTestSupport.h"
#include "os/ui/control/file/controller/FileUploadController.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "qiv/vesk/comment/view/CommentInput.h"
#include "qiv/vesk/comment/view/MediaTileList.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/PlainObject.h"
#include "rt/storage/File.h"
#include "tk/controls/TextInput.h"

namespace {

using qiv::vesk::comment::view::CommentInput;
using qiv::vesk::comment::view::CommentUploadBar;
using qiv::vesk::controller::VeskApplicationController;

// Fixture around one CommentInput whose send function only records what it is given. texts and
// documents grow together, one entry per call, so an empty texts proves that no comment went out.
// A test names the file server, queues files, sets the text and then sends.
struct CommentUploadTest : veskest::VeskTest {
    std::shared_ptr<CommentInput> bar;
    QStringList texts;
    QStringList documents;

    void SetUp() override
    {
        VeskTest::SetUp();
        server.users().setIterations(1000);
        server.users().add(QStringLiteral("user:vesk/demo"), QStringLiteral("demo"));
        controller->setDomain(QStringLiteral("vesk"));
        // The owner "demo" is also the account added to the server above and the folder that
        // select() writes to; the three have to agree for the expected attachment URLs to hold.
        VeskApplicationController::getInstance()->setUserPerson(
            rt::Value(rt::PlainObject::create({{QStringLiteral("owner"), rt::Value(QStringLiteral("demo"))}})));
        bar = rt::make<CommentInput>();
        bar->setPath(QStringLiteral("/live"));
        // A document that is not XML is kept as an empty string, so both lists keep the same
        // indexes.
        bar->setSendFunction([this](const QString& text, const rt::Value& document) {
            texts << text;
            const rt::XmlPtr xml = document.as<rt::Xml>();
            documents << (xml ? xml->toXMLString() : QString());
        });
        application->addElement(bar);
        settle();
        bar->configUpload();
        bar->showTap();
        settle();
    }
    void TearDown() override
    {
        bar.reset();
        // The controller is a singleton that outlives the fixture, so the person set in SetUp
        // would otherwise carry over into the next test.
        VeskApplicationController::getInstance()->setUserPerson(rt::Value::null());
        VeskTest::TearDown();
    }
    void fileServer(const QString& address)
    {
        publish(QStringLiteral("<application name=\"vesk\"><file><uploadServerURL>%1</uploadServerURL></file>"
                               "</application>")
                    .arg(address));
    }
    // Puts files straight into the tile list's selection, without a picker. Each is first written
    // to storage under the owner and the bar's path: "a.jpg" becomes vesk/demo/live/a.jpg holding
    // "picture a.jpg".
    void select(const QStringList& names)
    {
        for (const QString& name : names) {
            const rt::FilePtr file = rt::File::inStorage(QStringLiteral("vesk/demo/live/") + name);
            file->write("picture " + name.toUtf8());
            bar->tileList()->selectedMedias()->addItem(rt::Value(file));
        }
    }
    // True means only that uploading ended, whether it succeeded or failed, so callers must check
    // texts and the notices for the outcome.
    bool sendAndWait()
    {
        bar->send();
        return waitUntil([&] { return !bar->uploading(); });
    }
};

TEST_F(CommentUploadTest, TheServerTakesTheFilesOnlyFromTheUsersSession)
{
    fileServer(server.baseUrl() + devserver::DevServer::FILE_SERVER_PATH);
    select({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    bar->messageInput()->setText(QStringLiteral("路口"));
    ASSERT_TRUE(sendAndWait());
    EXPECT_EQ(noticeMessages(), QStringList{CommentUploadBar::FAILED_TEXT});
    EXPECT_TRUE(texts.isEmpty());

    // Signing in is the only change between the two sends. Text and files are not set again, so
    // the second send also shows that the failed one left them in place.
    ASSERT_TRUE(uitest::signInOnServer(QStringLiteral("demo"), [&](const auto& done) { return waitUntil(done); }));
    ASSERT_TRUE(sendAndWait());
    ASSERT_EQ(texts, QStringList{QStringLiteral("路口")});
    EXPECT_TRUE(documents[0].contains(QStringLiteral("url=\"/vesk/demo/live/a.jpg\"")));
    EXPECT_TRUE(documents[0].contains(QStringLiteral("url=\"/vesk/demo/live/b.jpg\"")));
    // Notices add up over the test: the one counted here is from the first send, so the successful
    // send added none.
    EXPECT_EQ(noticeMessages().size(), 1);
    EXPECT_EQ(bar->tileList()->selectedMedias()->length(), 0);
}

TEST_F(CommentUploadTest, OneOfThreeAnswered500SendsNothingAndTheNextSendUploadsAllThree)
{
    uitest::UploadRecorder recorder;
    ASSERT_TRUE(recorder.listen());
    recorder.failuresLeft = 1;
    fileServer(QStringLiteral("http://127.0.0.1:%1").arg(recorder.http.port()));
    select({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    bar->messageInput()->setText(QStringLiteral("三张"));
    ASSERT_TRUE(sendAndWait());
    // The rest of the abandoned batch is cancelled; whatever of it still
    // reached the server counts for nothing.
    settle();
    // Counted after settling, so that late arrivals from the failed batch are not credited to the
    // next send. With 2 recorded here, for example, the total must later reach at least 5.
    const qsizetype before = recorder.received.size();
    EXPECT_EQ(noticeMessages(), QStringList{CommentUploadBar::FAILED_TEXT});
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_EQ(bar->messageInput()->text(), QStringLiteral("三张"));
    EXPECT_EQ(bar->tileList()->selectedMedias()->length(), 3);

    ASSERT_TRUE(sendAndWait());
    EXPECT_GE(recorder.received.size() - before, 3);
    ASSERT_EQ(texts, QStringList{QStringLiteral("三张")});
    // The trailing space keeps a longer element name, such as "attachments", out of the count.
    EXPECT_EQ(documents[0].count(QStringLiteral("<attachment ")), 3);
    EXPECT_EQ(noticeMessages().size(), 1);
}

} // namespace
