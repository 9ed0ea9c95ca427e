// The framework's image and its shared content cache, against a local HTTP
// server: one load per address while cached, a hundred addresses kept with
// the least recently used dropped, failures as events, bytes never cached.

#include "os/ui/control/Image.h"

#include "devserver/EventLoopWait.h"
#include "devserver/HttpServer.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Icon.h"
#include "rt/amf/ByteArray.h"
#include "rt/events/ErrorEvent.h"
#include "tk/controls/ContentCache.h"
#include "tk/controls/ImageSource.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"

#include <QBuffer>

using os::ui::control::Image;

namespace {

// A PNG of `size` by `size` pixels.
QByteArray png(int size)
{
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Serves "/<n>.png" as an n-pixel square picture, "/text.png" as text,
// anything else as 404; counts the requests per path.
struct PictureServer {
    PictureServer()
        : server([this](const devserver::HttpServerRequest& request) {
              requests.append(request.path);
              bool number = false;
              const int size = request.path.mid(1).chopped(4).toInt(&number);
              if (request.path == "/text.png")
                  return devserver::HttpServerResponse::text(200, "no picture");
              if (!number || !request.path.endsWith(".png"))
                  return devserver::HttpServerResponse::text(404, "no such picture");
              devserver::HttpServerResponse response;
              response.headers.emplace_back("Content-Type", "image/png");
              response.body = png(size);
              return response;
          })
    {
        server.listen();
    }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(path);
    }
    int count(const QByteArray& path) const { return static_cast<int>(requests.count(path)); }

    QList<QByteArray> requests;
    devserver::HttpServer server;
};

struct ImageTest : uitest::UiTest {
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    PictureServer pictures;

    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(360, 640);
    }
    static void validate() { tk::LayoutManager::getInstance().validateNow(); }
    // An image on the stage showing `source`.
    template <class T = Image>
    std::shared_ptr<T> show(const rt::Value& source, bool cacheable)
    {
        auto image = rt::make<T>();
        image->setCacheable(cacheable);
        image->setSource(source);
        stage->addChild(image);
        return image;
    }
    // Runs the loop until the image has its picture or its failure.
    static bool settled(Image& image)
    {
        return devservertest::waitUntil([&] {
            validate();
            return image.status() != QStringLiteral("loading");
        });
    }
};

TEST_F(ImageTest, CacheableImagesLoadAnAddressOnceUntilTheCacheIsCleared)
{
    // Clearing a cache no image has used yet makes it, empty.
    Image::clearCache();
    EXPECT_EQ(Image::imageCache().cacheEntryCount(), 0);

    const QString url = pictures.url(QStringLiteral("/8.png"));
    const auto first = show(url, true);
    ASSERT_TRUE(settled(*first));
    EXPECT_EQ(first->status(), QStringLiteral("ready"));
    EXPECT_EQ(first->bitmapData().size(), QSize(8, 8));
    EXPECT_EQ(pictures.count("/8.png"), 1);

    // Another cacheable image, and an icon (an image too), are served from memory.
    const auto second = show(url, true);
    const auto icon = show<os::ui::control::Icon>(url, true);
    validate();
    EXPECT_EQ(second->status(), QStringLiteral("ready"));
    EXPECT_EQ(icon->bitmapData().size(), QSize(8, 8));
    EXPECT_EQ(pictures.count("/8.png"), 1);

    // An image that is not cacheable loads for itself.
    const auto own = show(url, false);
    ASSERT_TRUE(settled(*own));
    EXPECT_EQ(pictures.count("/8.png"), 2);

    Image::clearCache();
    const auto after = show(url, true);
    ASSERT_TRUE(settled(*after));
    EXPECT_EQ(after->status(), QStringLiteral("ready"));
    EXPECT_EQ(pictures.count("/8.png"), 3);
}

TEST_F(ImageTest, TheCacheKeepsAHundredAddressesDroppingTheLeastRecentlyUsed)
{
    tk::ContentCache& cache = Image::imageCache();
    int answered = 0;
    const auto load = [&](int n) {
        cache.load(pictures.url(QStringLiteral("/%1.png").arg(n)), [&](const QImage& image, const QString&) {
            EXPECT_FALSE(image.isNull());
            ++answered;
        });
    };
    for (int n = 1; n <= 100; ++n)
        load(n);
    ASSERT_TRUE(devservertest::waitUntil([&] { return answered == 100; }));
    EXPECT_EQ(cache.cacheEntryCount(), 100);

    // Uses, answered from memory at once, in an order of their own (the
    // transfers above ended in any order): 2 is now the least recent.
    for (int n = 2; n <= 100; ++n)
        load(n);
    load(1);
    EXPECT_EQ(answered, 200);
    load(101);
    ASSERT_TRUE(devservertest::waitUntil([&] { return answered == 201; }));
    EXPECT_EQ(cache.cacheEntryCount(), 100);
    EXPECT_FALSE(cache.isCached(pictures.url(QStringLiteral("/2.png"))));
    EXPECT_TRUE(cache.isCached(pictures.url(QStringLiteral("/1.png"))));

    load(2);
    ASSERT_TRUE(devservertest::waitUntil([&] { return answered == 202; }));
    EXPECT_EQ(pictures.count("/1.png"), 1);
    EXPECT_EQ(pictures.count("/2.png"), 2) << "a dropped address goes out again";
    EXPECT_FALSE(cache.isCached(pictures.url(QStringLiteral("/3.png"))));
}

TEST_F(ImageTest, AnAddressThatFailsLeavesTheImageEmptyWithItsError)
{
    for (const char* path : {"/missing.png", "/text.png"}) {
        SCOPED_TRACE(path);
        const auto image = show(pictures.url(QString::fromLatin1(path)), true);
        QStringList errors;
        image->addEventListener(QStringLiteral("ioError"), rt::Listener::function([&](const rt::EventPtr& event) {
                                    errors << std::dynamic_pointer_cast<rt::ErrorEvent>(event)->text();
                                }));
        ASSERT_TRUE(settled(*image));
        EXPECT_EQ(image->status(), QStringLiteral("invalid"));
        EXPECT_TRUE(image->bitmapData().isNull());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_FALSE(errors.front().isEmpty());
        EXPECT_FALSE(Image::imageCache().isCached(image->source().toString())) << "failures are not kept";
    }
    ASSERT_TRUE(settled(*show(pictures.url(QStringLiteral("/missing.png")), true)));
    EXPECT_EQ(pictures.count("/missing.png"), 2) << "a failed address is tried again";
}

TEST_F(ImageTest, AReplacedSourceIgnoresTheEarlierAnswer)
{
    // 6 is in memory; 4 is still on its way when the image turns to 6.
    ASSERT_TRUE(settled(*show(pictures.url(QStringLiteral("/6.png")), true)));
    const auto image = show(pictures.url(QStringLiteral("/4.png")), true);
    validate();
    image->setSource(pictures.url(QStringLiteral("/6.png")));
    validate();
    EXPECT_EQ(image->bitmapData().size(), QSize(6, 6));
    ASSERT_TRUE(devservertest::waitUntil([&] { return Image::imageCache().cacheEntryCount() == 2; }));
    validate();
    EXPECT_EQ(image->bitmapData().size(), QSize(6, 6)) << "the late answer for 4 is not shown";
}

// What a screenshot waits on: a transfer counts while its picture is coming,
// until it arrives or fails, or its cache goes.
TEST_F(ImageTest, TransfersUnderWayCountUntilAnsweredOrTheirCacheGoes)
{
    const int before = tk::ContentCache::transfersUnderWay();
    auto cache = rt::make<tk::ContentCache>();
    int answered = 0;
    const auto answer = [&answered](const QImage&, const QString&) { ++answered; };
    cache->load(rt::Value(pictures.url(QStringLiteral("/3.png"))), answer);
    cache->load(rt::Value(pictures.url(QStringLiteral("/3.png"))), answer);
    cache->load(rt::Value(pictures.url(QStringLiteral("/missing.png"))), answer);
    EXPECT_EQ(tk::ContentCache::transfersUnderWay(), before + 2) << "one address, one transfer";
    ASSERT_TRUE(devservertest::waitUntil([&] { return answered == 3; }));
    EXPECT_EQ(tk::ContentCache::transfersUnderWay(), before);

    cache->load(rt::Value(pictures.url(QStringLiteral("/4.png"))), answer);
    EXPECT_EQ(tk::ContentCache::transfersUnderWay(), before + 1);
    cache.reset();
    EXPECT_EQ(tk::ContentCache::transfersUnderWay(), before);
}

TEST_F(ImageTest, PictureBytesAreShownButNeverCached)
{
    const auto image = show(rt::Value(rt::ByteArray::create(png(5))), true);
    validate();
    EXPECT_EQ(image->status(), QStringLiteral("ready"));
    EXPECT_EQ(image->bitmapData().size(), QSize(5, 5));
    EXPECT_EQ(Image::imageCache().cacheEntryCount(), 0);
}

TEST_F(ImageTest, PackagedAssetsAreReadThroughTheCacheWhenCacheable)
{
    const QString asset = QStringLiteral("app:/test/view_bar.png");
    const QSize size = QImage(QStringLiteral(":/test/view_bar.png")).size();
    ASSERT_FALSE(size.isEmpty()) << "the test resource is missing";
    for (const bool cacheable : {false, true}) {
        const auto image = show(asset, cacheable);
        validate();
        EXPECT_EQ(image->status(), QStringLiteral("ready"));
        EXPECT_EQ(image->bitmapData().size(), size);
        EXPECT_EQ(Image::imageCache().isCached(asset), cacheable);
    }
    const auto missing = show(QStringLiteral("app:/test/none.png"), true);
    validate();
    EXPECT_EQ(missing->status(), QStringLiteral("invalid"));
}

TEST_F(ImageTest, PackagedAssetsAreTheProgramsResources)
{
    const struct {
        const char* address;
        const char* resource;
    } cases[] = {
        {"app:/images/logo.png", ":/images/logo.png"},
        {"APP:/a/./b/../c.png", ":/a/c.png"},
        {"app:/../../etc/passwd", ""},
        {"http://host/app.png", ""},
        {"images/logo.png", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tk::ImageSource::packagedAssetPath(QString::fromLatin1(c.address)), QString::fromLatin1(c.resource))
            << c.address;
}

} // namespace
