// The share controllers of the three services, the factory that picks them
// and the picture compression of the messaging app's link messages.

#include "../SnsTestSupport.h"
#include "devserver/ShareServices.h"
#include "os/sns/oauth/core/OauthModel.h"
#include "os/sns/share/controller/SinaShareController.h"
#include "os/sns/share/controller/TencentWeiboShareController.h"
#include "os/sns/share/controller/WechatSessionShareController.h"
#include "os/sns/share/controller/WechatTimelineShareController.h"
#include "os/sns/share/core/ShareControllerFactory.h"
#include "os/sns/share/model/ShareContentVO.h"
#include "os/sns/util/FileManager.h"
#include "rt/core/PlainObject.h"
#include "rt/json/Json.h"
#include "rt/net/HttpLoader.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/File.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

namespace {

using devserver::ShareServices;
using os::sns::oauth::core::OauthModel;
using os::sns::share::controller::SinaShareController;
using os::sns::share::controller::TencentWeiboShareController;
using os::sns::share::controller::WechatSessionShareController;
using os::sns::share::controller::WechatTimelineShareController;
using os::sns::share::core::ShareController;
using os::sns::share::core::ShareControllerFactory;
using os::sns::share::model::ShareContentVO;

// Runs the share controllers against a local development server and a recorded SDK, and checks
// both ends of each share: the requests or SDK calls that went out, and the events and notices
// that came back. The helpers build the input: a model entry, a content record, a picture on disk
// and, for the microblog, a token the server really issued. shareOnce() joins them, starting one
// share and returning its events as text. Results are compared as exact lists, so a doubled event
// or request fails too, and loops over cases must clear the server's record and the pop-ups first.
struct ShareControllerTest : snstest::SnsTest {
    // A picture of noise, which a JPEG of high quality keeps large.
    QString picture()
    {
        QImage image(240, 180, QImage::Format_RGB32);
        // The fixed seed gives the same picture on every run, so the size comparison made with it
        // later does not vary.
        QRandomGenerator noise(7);
        // Each pixel takes one 32-bit random number whose top byte is forced to 0xFF, leaving
        // opaque alpha and 24 random bits of colour.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, noise.generate() | 0xFF000000u);
        const QString path = storage.filePath(QStringLiteral("noise.png"));
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so only compiles
        // in a function returning void.
        EXPECT_TRUE(image.save(path));
        // A file URL rather than a path: it goes into the record as an image address, and tests
        // that need the file turn it back with toLocalFile().
        return QUrl::fromLocalFile(path).toString();
    }
    static rt::Value record(const QString& type, const QString& imageURL = {})
    {
        const auto content = rt::make<ShareContentVO>();
        content->setShareType(type);
        content->setTitle(QStringLiteral("标题"));
        content->setContent(QStringLiteral("正文 "));
        content->setPageURL(QStringLiteral("https://vesk.example/a/1"));
        content->setImageURL(imageURL);
        return rt::toValue(content);
    }
    // Despite the name, the entry holds no token. Tests that need one call setToken(), and the
    // Tencent test relies on it being empty at first.
    std::shared_ptr<OauthModel> signedIn(const QString& name)
    {
        const auto entry = rt::make<OauthModel>();
        entry->setName(name);
        entry->setAppKey(QStringLiteral("k1"));
        entry->setAppSecret(QStringLiteral("s3cret"));
        return entry;
    }
    // A token the development server's microblog issued, as its sign-in would give it.
    QString issuedToken()
    {
        rt::HttpRequest request;
        request.url =
            server.baseUrl() + ShareServices::AUTHORIZE_PATH + QStringLiteral("?redirect_uri=https://r.example/");
        // The code is in the redirect's Location header. Following the redirect would lead on to
        // r.example and lose that answer.
        request.followRedirects = false;
        const auto loader = rt::HttpLoader::create();
        loader->load(request);
        EXPECT_TRUE(waitUntil([&] { return !loader->loading(); }));
        const QUrl back(QString::fromUtf8(loader->responseHeader("Location")));
        const QString code = QUrlQuery(back.query()).queryItemValue(QStringLiteral("code"));
        // The second half of the sign-in: the code is posted in exchange for the token, so this
        // can only start once the first answer has been read.
        rt::HttpRequest exchange;
        exchange.url = server.baseUrl() + ShareServices::TOKEN_PATH;
        exchange.method = rt::HttpRequest::POST;
        exchange.variables = {{QStringLiteral("code"), code}};
        const auto token = rt::HttpLoader::create();
        token->load(exchange);
        EXPECT_TRUE(waitUntil([&] { return !token->loading(); }));
        return rt::Json::parse(QString::fromUtf8(token->data())).get(QStringLiteral("access_token")).toString();
    }
    // Shares through a controller of class C that nobody else holds and
    // waits for its event (or, when none is expected, lets everything
    // settle): the events it raised, as "type:data".
    template <class C>
    QStringList shareOnce(const std::shared_ptr<OauthModel>& entry, const rt::Value& content, bool expected = true)
    {
        // The listeners write here by reference, so the list has to outlive the block below and
        // the wait that follows it.
        QStringList heard;
        {
            // This is the test's only handle and it ends with the block, before an answer is
            // awaited. A share that did not keep its controller alive would raise no event, and
            // the wait below would fail.
            const auto controller = rt::make<C>();
            controller->setOauthModel(entry);
            for (const QString& type : {ShareController::SHARE_SUCCESS, ShareController::SHARE_FAULT})
                controller->addEventListener(
                    type, rt::Listener::function([&heard](const rt::EventPtr& e) {
                        // The cast is unchecked: both event types must be raised as a DataEvent,
                        // or this reads the wrong class.
                        heard << e->type() + u':' + std::static_pointer_cast<rt::DataEvent>(e)->data().toString();
                    }));
            controller->share(content);
        }
        if (expected)
            EXPECT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
        // Runs on after the first event so that a second one would still be collected and break
        // the caller's exact comparison.
        settle();
        return heard;
    }
    // A folder that does not exist yet gives an empty list, just as an empty folder does.
    QStringList compressedFiles() const
    {
        return QDir(rt::ApplicationStorage::resolve(os::sns::util::FileManager::COMPRESSED_IMAGE_FOLDER))
            .entryList(QDir::Files);
    }
};

TEST_F(ShareControllerTest, TheFactoryKnowsFourTargetsByName)
{
    // Classes are compared by address. A null class stands for a name the factory must answer with
    // no controller.
    const struct {
        const char* name;
        const rt::Class* cls;
    } cases[] = {
        {"sinaWeibo", &SinaShareController::staticClass()},
        {"wechat-timeline", &WechatTimelineShareController::staticClass()},
        {"wechat-session", &WechatSessionShareController::staticClass()},
        {"tencentWeibo", &TencentWeiboShareController::staticClass()},
        {"qzone", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entry = signedIn(QString::fromLatin1(c.name));
        const auto made = ShareControllerFactory::getInstance()->create(entry);
        // Casting a null pointer gives null again, so "qzone" passes through here and matches its
        // nullptr without a special case.
        const auto object = std::dynamic_pointer_cast<rt::Object>(made);
        EXPECT_EQ(object ? &object->getClass() : nullptr, c.cls);
        // Compares pointers: the controller must hold the very entry it was created from, not an
        // equal one.
        if (made)
            EXPECT_EQ(made->oauthModel(), entry);
    }
    // These numbers come back as the first argument of the SDK calls, as in wx_sendText(1,…) for
    // the timeline and wx_sendUrl(0,…) for the session.
    EXPECT_EQ(rt::make<WechatSessionShareController>()->shareTo(), 0);
    EXPECT_EQ(rt::make<WechatTimelineShareController>()->shareTo(), 1);
}

TEST_F(ShareControllerTest, SinaPostsTheTextAndPageOrThePictureAndReportsTheOutcome)
{
    // Fetched once, ahead of the loop. The cases expect it to be accepted even though clear() runs
    // before each of them.
    const QString token = issuedToken();
    const QString image = picture();
    // An empty path means no request may arrive, and an empty event text means none is raised. The
    // refused token still has a path, because the refusal comes from the server after the post.
    const struct {
        const char* what;
        rt::Value content;
        QString token;
        QString path;
        QString heard;
        QString notice;
    } cases[] = {
        {"text", record(QStringLiteral("text")), token, ShareServices::UPDATE_PATH, "shareSuccess:微博已经发布成功",
         "微博分享成功"},
        {"web page", record(QStringLiteral("webPage"), image), token, ShareServices::UPLOAD_PATH,
         "shareSuccess:微博已经发布成功", "微博分享成功"},
        {"a token the service refuses", record(QStringLiteral("text")), QStringLiteral("stale"),
         ShareServices::UPDATE_PATH, "shareFault:调用失败", "微博分享失败,请重试"},
        {"an unreachable picture",
         record(QStringLiteral("image"), server.baseUrl() + "/missing.png"),
         token,
         {},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.shareServices().clear();
        clearPopUps();
        const auto entry = signedIn(QStringLiteral("sinaWeibo"));
        entry->setToken(c.token);
        // The expected text also picks the way to wait: for an event if there is one, otherwise
        // just until everything has settled.
        const QStringList heard = shareOnce<SinaShareController>(entry, c.content, !c.heard.isEmpty());
        EXPECT_EQ(heard, c.heard.isEmpty() ? QStringList{} : QStringList{c.heard});
        EXPECT_EQ(noticeMessages(), c.notice.isEmpty() ? QStringList{} : QStringList{c.notice});
        const auto& got = server.shareServices().received();
        // ASSERT, since first() below must not be called on an empty list.
        ASSERT_EQ(got.size(), c.path.isEmpty() ? 0 : 1);
        if (c.path.isEmpty())
            continue;
        EXPECT_EQ(got.first().path, c.path);
        EXPECT_EQ(got.first().query, "") << "no token in the address";
        // The picture upload carries the same text as the plain post, so this holds for both
        // paths.
        EXPECT_EQ(got.first().field(QStringLiteral("status")), "正文 https://vesk.example/a/1");
        EXPECT_EQ(got.first().field(QStringLiteral("access_token")), c.token);
        if (c.path == ShareServices::UPLOAD_PATH) {
            QFile file(QUrl(image).toLocalFile());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(got.first().fileField, "pic");
            EXPECT_EQ(got.first().fileName, "pic.jpg");
            // The bytes are still those of the PNG although the field is named pic.jpg, so a
            // controller that encoded the picture again would fail here.
            EXPECT_EQ(got.first().file, file.readAll()) << "the picture's bytes as downloaded";
        }
    }
}

TEST_F(ShareControllerTest, TencentPostsItsFormOnlyWithATokenAndReadsTheErrorCode)
{
    // Whether an event is awaited follows from the entry's token: with an empty one the helper
    // only settles, and the list must stay empty.
    const auto post = [&](const std::shared_ptr<OauthModel>& entry) {
        return shareOnce<TencentWeiboShareController>(entry, record(QStringLiteral("webPage")),
                                                      !entry->token().isEmpty());
    };
    const auto entry = signedIn(QStringLiteral("tencentWeibo"));
    EXPECT_EQ(post(entry), QStringList{});
    EXPECT_TRUE(server.shareServices().received().isEmpty()) << "no token, nothing sent";

    entry->setToken(QStringLiteral("tt"));
    EXPECT_EQ(post(entry), QStringList{"shareSuccess:微博已经发布成功"});
    ASSERT_EQ(server.shareServices().received().size(), 1);
    const auto& got = server.shareServices().received().first();
    EXPECT_EQ(got.path, "/api/t/add");
    // The list is compared with its order, so moving a field fails as well. openid is sent empty
    // here because the entry has no options yet.
    EXPECT_EQ(got.fields, (QList<std::pair<QString, QString>>{{"format", "xml"},
                                                              {"oauth_consumer_key", "k1"},
                                                              {"access_token", "tt"},
                                                              {"openid", ""},
                                                              {"oauth_version", "2.a"},
                                                              {"scope", "all"},
                                                              {"content", "正文 https://vesk.example/a/1"},
                                                              {"clientip", "10.1.2.3"}}));
    EXPECT_EQ(noticeMessages(), QStringList{"微博分享成功"});

    // Success needs both a good HTTP status and errcode 0: the 502 answer is a fault even though
    // its body says 0.
    const struct {
        const char* what;
        int status;
        QByteArray body;
        QString heard;
    } cases[] = {
        {"errcode 1", 200, "<root><errcode>1</errcode></root>", "shareFault:微博分享失败,请重试"},
        {"HTTP failure", 502, "<root><errcode>0</errcode></root>", "shareFault:微博分享失败,请重试"},
        {"errcode 0", 200, "<root><errcode>0</errcode></root>", "shareSuccess:微博已经发布成功"},
    };
    // The option is spelled openId, while the form field it fills is openid.
    entry->setOptions(rt::Value(rt::PlainObject::create({{"openId", rt::Value("oid7")}})));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.shareServices().clear();
        clearPopUps();
        server.shareServices().answerWith(ShareServices::TENCENT_ADD_PATH, c.status, c.body, "application/xml");
        EXPECT_EQ(post(entry), QStringList{c.heard});
        EXPECT_EQ(server.shareServices().received().first().field(QStringLiteral("openid")), "oid7");
    }
}

TEST_F(ShareControllerTest, WechatSendsTheTextOrALinkWithASmallThumbnailAndKeepsNoFile)
{
    const QString image = picture();
    // Stays at -1 unless the hook finds exactly one compressed file, and the check for a size
    // above 0 then fails.
    qint64 compressedSize = -1;
    // The file is gone once the link has been sent, so its size can only be read from inside the
    // SDK call.
    sdk().onCall = [&](const QString& name) {
        if (name != QLatin1String("wx_sendUrl"))
            return;
        const QStringList files = compressedFiles();
        if (files.size() == 1)
            compressedSize =
                QFileInfo(
                    QDir(rt::ApplicationStorage::resolve(QStringLiteral("compressedImage"))).filePath(files.first()))
                    .size();
    };
    {
        const auto timeline = rt::make<WechatTimelineShareController>();
        timeline->share(record(QStringLiteral("text")));
        const auto session = rt::make<WechatSessionShareController>();
        session->share(record(QStringLiteral("webPage"), image));
        // A picture that cannot be loaded stops the link message: this share adds no SDK call, and
        // the list below holds just the other two.
        const auto unreachable = rt::make<WechatSessionShareController>();
        unreachable->share(record(QStringLiteral("webPage"), server.baseUrl() + "/missing.png"));
    }
    settle();
    ASSERT_TRUE(waitUntil([&] { return sdk().calls.size() >= 2; }));
    // Settles again after the second call, giving a third call time to show up and the compressed
    // file time to be deleted.
    settle();
    // The text message leaves out the page address. The bitmap keeps its full 240x180, so the
    // saving measured below lies in the file.
    EXPECT_EQ(sdk().calls, (QStringList{"wx_sendText(1,正文 )",
                                        "wx_sendUrl(0,标题,正文 ,https://vesk.example/a/1,<bitmap 240x180>)"}));
    // The yardstick is the same picture as a JPEG of quality 90, held in memory only.
    QBuffer q90;
    q90.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImage(QUrl(image).toLocalFile()).save(&q90, "JPG", 90));
    EXPECT_GT(compressedSize, 0);
    // The file must be under a quarter of that: against 40000 bytes, 9999 would pass and 10000
    // would not.
    EXPECT_LT(compressedSize * 4, q90.size()) << compressedSize << " against " << q90.size();
    EXPECT_EQ(compressedFiles(), QStringList{}) << "deleted once sent";
    EXPECT_TRUE(noticeMessages().isEmpty());
}

// Guards the naming of compressed files: a name built from the time alone would be the same twice,
// and the second picture would overwrite the first.
TEST_F(ShareControllerTest, TwoCompressionsInOneMillisecondWriteTwoFiles)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QStringList written;
    for (int i = 0; i < 2; ++i)
        os::sns::util::FileManager::compressImage(
            image, [&](const rt::Value& file, const QImage&) { written << file.as<rt::File>()->name(); });
    // Moves the clock by nothing, so both compressions see the same time.
    clock.advance(0);
    ASSERT_TRUE(waitUntil([&] { return written.size() == 2; }));
    EXPECT_NE(written.at(0), written.at(1));
    // Both files are still there after their callbacks, so removing them is left to whoever asked
    // for the compression.
    EXPECT_EQ(compressedFiles().size(), 2);
}

} // namespace
