// The chat's upload queue against the development server (signed in as
// demo) and against a recording server of the test's own, on one event loop.
#include "os/mobile/test/FileUploadController.h"

#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/UploadTestSupport.h"
#include "os/ui/collaboration/file/vo/UploadFileVO.h"
#include "os/ui/rpc/RpcTestSupport.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/PlainObject.h"
#include "rt/net/HttpLoader.h"
#include "rt/net/HttpRequest.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/QStringPrinter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using devservertest::waitUntil;
using os::mobile::test::FileUploadController;
using os::ui::control::file::vo::UploadFileVO;
using rpctest::Value;

// Each test sends to one of two servers. By default the queue's address follows the application
// server, here the development server with its sign-in and folder rights; a test that must see the
// form itself or force a failure points the queue at the recorder with setUrl. What the queue
// reports is collected as text lines in `heard`.
struct ChatUploadTest : rpctest::RpcTest {
    QTemporaryDir storage;
    devserver::DevServer server;
    uitest::UploadRecorder recorder;
    std::shared_ptr<FileUploadController> queue;
    QStringList heard;

    // The order matters: storage is redirected before any file is made, the user exists before the
    // sign-in, and the server's address is set before both the sign-in and the queue's first use
    // of it.
    void SetUp() override
    {
        RpcTest::SetUp();
        rt::ApplicationStorage::setDirectory(storage.path());
        server.users().setIterations(1000);
        server.users().add(QStringLiteral("user:vesk/demo"), QStringLiteral("demo"));
        QString error;
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        ASSERT_TRUE(recorder.listen());
        setServer(Value(server.baseUrl()));
        controller->setName(QStringLiteral("vesk"));
        signIn();
        queue = rt::make<FileUploadController>();
        // Lines read as the event type, followed by the file name where a single file is
        // concerned: "uploadComplete a.jpg", but plain "uploadProgress".
        uitest::hearUploads(*queue, heard);
    }
    // The queue goes first, while the servers and the storage directory it works with still exist;
    // those are members and outlive this method.
    void TearDown() override
    {
        queue.reset();
        rt::ApplicationStorage::reset();
        RpcTest::TearDown();
    }
    void signIn()
    {
        // The wait has to keep the event loop turning, since the server that answers the sign-in
        // runs on the same loop.
        ASSERT_TRUE(uitest::signInOnServer(QStringLiteral("demo"), [](const auto& done) { return waitUntil(done); }));
    }
    // Makes a real file under the storage directory, so it disappears with the temporary
    // directory. Without content given it is one byte long.
    rt::FilePtr file(const QString& name, const QByteArray& content = "x")
    {
        const rt::FilePtr made = rt::File::inStorage(QStringLiteral("tmp/") + name);
        made->write(content);
        return made;
    }
    QString recorderUrl() const { return recorder.url(); }
    // One "name:state" entry for each item still queued, in queue order. The states seen in these
    // tests are 0 for waiting, 1 for completed and 2 for failed.
    QStringList queued() const
    {
        QStringList out;
        for (int i = 0; i < queue->uploadFiles()->length(); ++i) {
            const auto item = queue->uploadFiles()->getItemAt(i).as<UploadFileVO>();
            out << item->name() + u':' + item->uploadState();
        }
        return out;
    }
    // Counts whole lines equal to the given one, not lines that contain it, so "uploadProgress"
    // does not match a line with a file name.
    int count(const QString& line) const { return static_cast<int>(heard.count(line)); }
};

TEST(ChatUploadAddressTest, TheLastPathSegmentOfTheApplicationServerBecomesFile)
{
    // Scheme, host, port and earlier segments stay: "/b/vesk" becomes "/b/file". With no path, or
    // only a slash, there is no segment to replace and "/file" is added.
    const struct {
        const char* server;
        const char* fileServer;
    } cases[] = {
        {"http://127.0.0.1:8080/vesk", "http://127.0.0.1:8080/file"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/file"},
        {"http://vesk.example/vesk", "http://vesk.example/file"},
        {"https://a.example/b/vesk", "https://a.example/b/file"},
        {"https://a.example/", "https://a.example/file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileUploadController::fileServerOf(QString::fromLatin1(c.server)), c.fileServer) << c.server;
    // No server gives no address, rather than a bare "/file"; the test without an application
    // server relies on this.
    EXPECT_TRUE(FileUploadController::fileServerOf(QString()).isNull());
}

TEST_F(ChatUploadTest, AFileGoesToTheUsersChatFolderAndLeavesTheQueue)
{
    // The development server's base has no path, so the file server is that base plus "/file"; the
    // rest, "/file/put", is the upload's own path under it.
    EXPECT_EQ(queue->url(), server.baseUrl() + QStringLiteral("/file/file/put"));
    EXPECT_EQ(queue->path(), "/");
    queue->setPath(QStringLiteral("vesk/demo/chat"));
    const rt::FilePtr picture = file(QStringLiteral("a.jpg"), QByteArray(5000, 'a'));
    queue->addFiles(Value(picture), QStringLiteral("L1"));
    // The item can still be inspected here because nothing has been sent yet: the upload needs the
    // event loop, which has not turned since addFiles.
    ASSERT_EQ(queue->uploadFiles()->length(), 1);
    // This reference keeps the item alive after the queue drops it, so its final state can be read
    // below.
    const auto item = queue->uploadFiles()->getItemAt(0).as<os::ui::collaboration::file::vo::UploadFileVO>();
    ASSERT_TRUE(item) << "the chat's own item";
    EXPECT_EQ(item->size(), 5000);
    EXPECT_EQ(item->type(), "jpg");
    EXPECT_EQ(item->localURL(), picture->url());
    ASSERT_TRUE(waitUntil([&] { return count(QStringLiteral("uploadComplete a.jpg")) == 1; }));
    EXPECT_EQ(item->uploadState(), "1");
    EXPECT_TRUE(queued().isEmpty());
    EXPECT_TRUE(queue->isUploadComplete());
    // The queue is empty by now. The two progress events already heard remain the total, so this
    // call raised no further one.
    queue->reUpload(QStringLiteral("vesk/demo/chat/a.jpg"));
    EXPECT_EQ(count(QStringLiteral("uploadProgress")), 2) << "nothing queued to send again";

    rt::HttpRequest back;
    // The file is fetched back over HTTP from the folder set as the path, which proves where the
    // server stored it and that its bytes arrived unchanged.
    back.url = FileUploadController::getFileServerURL() + QStringLiteral("/vesk/demo/chat/a.jpg");
    const auto loader = rt::HttpLoader::create();
    bool ended = false;
    loader->addEventListener(rt::Event::COMPLETE, rt::Listener::function([&](const rt::EventPtr&) { ended = true; }));
    loader->load(back);
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    EXPECT_EQ(loader->data(), picture->read());

    // Another user's folder is refused: a failure, kept for a retry.
    queue->setPath(QStringLiteral("vesk/alice/chat"));
    // The signed-in user is demo, so the server rejects alice's folder. Unlike the completed file,
    // this one stays in the queue, with state 2.
    queue->addFiles(Value(file(QStringLiteral("b.jpg"))), QStringLiteral("L2"));
    ASSERT_TRUE(waitUntil([&] { return count(QStringLiteral("uploadFailed b.jpg")) == 1; }));
    EXPECT_EQ(queued(), QStringList{"b.jpg:2"});
}

TEST_F(ChatUploadTest, TheFormCarriesTheDataEntriesAndAFailedItemIsSentAgain)
{
    queue->setUrl(recorderUrl());
    // Each entry becomes a form field, in this order and before the file. Zero, false and the
    // empty text keep their field but send no value: "zero=" and not "zero=0", "off=" and not
    // "off=false".
    queue->setData(Value(rt::PlainObject::create({{QStringLiteral("path"), Value("vesk/demo/chat")},
                                                  {QStringLiteral("zero"), Value(0)},
                                                  {QStringLiteral("off"), Value(false)},
                                                  {QStringLiteral("empty"), Value("")},
                                                  {QStringLiteral("k"), Value("v")}})));
    // The recorder refuses one request and accepts the next, which gives the first attempt its
    // failure and the repeat its success.
    recorder.failuresLeft = 1;
    queue->addFiles(Value(file(QStringLiteral("a.wav"))), QStringLiteral("L1"));
    ASSERT_TRUE(waitUntil([&] { return count(QStringLiteral("uploadFailed a.wav")) == 1; }));
    ASSERT_EQ(recorder.received.size(), 1);
    EXPECT_EQ(recorder.received[0].fields,
              (QStringList{"path=vesk/demo/chat", "zero=", "off=", "empty=", "k=v", "Filedata=a.wav"}));
    EXPECT_EQ(queued(), QStringList{"a.wav:2"}) << "a server error is no completion";
    EXPECT_EQ(count(QStringLiteral("uploadComplete a.wav")), 0);

    // The argument is the folder and the file name joined, not the item's id. The recorder then
    // has two requests in total, one for each attempt.
    queue->reUpload(QStringLiteral("vesk/demo/chat/a.wav"));
    ASSERT_TRUE(waitUntil([&] { return count(QStringLiteral("uploadComplete a.wav")) == 1; }));
    EXPECT_EQ(recorder.received.size(), 2);
    EXPECT_TRUE(queued().isEmpty());
}

TEST_F(ChatUploadTest, ItemsWithoutAnIdEachCompleteAndStoppingKeepsTheQueue)
{
    queue->setUrl(recorderUrl());
    queue->addFiles(Value(file(QStringLiteral("a.jpg"))));
    queue->addFiles(Value(file(QStringLiteral("b.jpg"))));
    // The sum accepts the two completions in either order. If the wait fails, the events heard so
    // far are printed.
    ASSERT_TRUE(waitUntil([&] {
        return count(QStringLiteral("uploadComplete a.jpg")) + count(QStringLiteral("uploadComplete b.jpg")) == 2;
    })) << heard.join(u',').toStdString();
    EXPECT_TRUE(queued().isEmpty());

    // An array queues both files in one call, under one id.
    queue->addFiles(
        Value(rt::Array::create({Value(file(QStringLiteral("c.jpg"))), Value(file(QStringLiteral("d.jpg")))})),
        QStringLiteral("L3"));
    // Events raised by adding the files are dropped, so the list checked next holds only what
    // stopUpload itself raises. The loop does not turn in between, so no upload can finish here.
    heard.clear();
    queue->stopUpload();
    EXPECT_EQ(heard, (QStringList{"uploadProgress", "uploadProgress", "uploadCancel"}));
    // Stopping puts both items back to 0, waiting, and not to 2, failed. With items still queued
    // the upload does not count as complete.
    EXPECT_EQ(queued(), (QStringList{"c.jpg:0", "d.jpg:0"}));
    EXPECT_FALSE(queue->isUploadComplete());
}

TEST_F(ChatUploadTest, WithoutAnApplicationServerNothingIsSentAndEveryItemFails)
{
    // The queue was made while a server was still set. That its address is empty below shows that
    // it follows the current setting and is not fixed at construction.
    setServer(Value::null());
    EXPECT_TRUE(FileUploadController::getFileServerURL().isNull());
    // A file of 3,000,000,000 bytes (sparse: no disk is used) keeps its size.
    const rt::FilePtr large = rt::File::inStorage(QStringLiteral("tmp/large.mp4"));
    // Creates the empty file first, as the resize needs one to extend.
    large->write("");
    ASSERT_TRUE(QFile::resize(large->nativePath(), 3000000000LL));
    queue->addFiles(Value(rt::Array::create({Value(large), Value(file(QStringLiteral("b.jpg")))})));
    // 3,000,000,000 is above 2,147,483,647, the largest signed 32-bit number, so a size kept in
    // such an integer would come out wrong. A double holds it exactly.
    EXPECT_EQ(queue->uploadFiles()->getItemAt(0).as<UploadFileVO>()->size(), 3000000000.0);
    // Failures are not raised from inside addFiles, so a caller can finish its own work before it
    // hears of them.
    EXPECT_EQ(count(QStringLiteral("uploadFailed large.mp4")), 0) << "a later turn";
    // Waits for the second file, which comes after the large one in the queue; by then the first
    // failure must have been heard exactly once.
    ASSERT_TRUE(waitUntil([&] { return count(QStringLiteral("uploadFailed b.jpg")) == 1; }));
    EXPECT_EQ(count(QStringLiteral("uploadFailed large.mp4")), 1);
    EXPECT_EQ(queued(), (QStringList{"large.mp4:2", "b.jpg:2"}));
    EXPECT_TRUE(queue->url().isEmpty());
    EXPECT_TRUE(recorder.received.isEmpty());
}

} // namespace
