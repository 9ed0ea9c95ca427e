// Pictures by density name, loaded from files, bytes and a local HTTP
// server (answered by the action's result, failures as faults), and
// nine-slice scaling checked pixel by pixel.

#include "os/ui/util/ImageUtils.h"

#include "devserver/EventLoopWait.h"
#include "devserver/HttpServer.h"
#include "os/kernel/action/IAction.h"
#include "os/ui/UiTestSupport.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/PlainObject.h"
#include "rt/system/MultiDensityBitmapSource.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QUrl>

using os::ui::util::ImageUtils;

namespace {

// Encodes a picture in memory, so tests can feed picture data without a file. The buffer writes
// straight into `bytes`, which therefore has to be declared before it.
QByteArray png(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The format carries alpha, so a filled colour reads back as an opaque value such as 0xFFFF0000
// for red.
QImage square(int size, QColor color)
{
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(color);
    return picture;
}

// What a load answered: the picture, or the fault's text.
struct Answer {
    // Both listeners hold `this`, so an Answer must stay where it was made while its action can
    // still answer. The counters are already zero when this body runs, so an action that answered
    // earlier and calls the listener at once is counted too. Counting, instead of setting a flag,
    // also reveals a second answer.
    explicit Answer(const os::kernel::action::IActionPtr& action) : action(action)
    {
        action->addActionListener(rt::Listener::function([this](const rt::EventPtr&) { ++results; }),
                                  rt::Listener::function([this](const rt::EventPtr&) { ++faults; }));
    }
    // Either outcome ends the wait, so a test has to check afterwards which of the two counters
    // moved.
    bool wait() const
    {
        return devservertest::waitUntil([&] { return results + faults > 0; });
    }
    // Meaningful once a result has come, which is why the tests check `results` before they read
    // the picture.
    tk::BitmapDataPtr bitmap() const { return action->result().as<tk::BitmapData>(); }
    os::kernel::action::IActionPtr action;
    int results = 0;
    int faults = 0;
};

using ImageUtilsTest = uitest::UiTest;

TEST_F(ImageUtilsTest, DensityNamesComeFromTheLastDotOfTheWholeText)
{
    struct Row {
        const char* source;
        const char* at160;
        const char* at240;
        const char* at320;
    };
    // The suffix goes in front of the last dot wherever it stands, even in a folder name:
    // "img.dir/back" turns into "img_160.dir/back". A text without a dot gets it at the end.
    const Row rows[] = {
        {"icons/back.png", "icons/back_160.png", "icons/back_240.png", "icons/back_320.png"},
        {"back", "back_160", "back_240", "back_320"},
        {"img.dir/back", "img_160.dir/back", "img_240.dir/back", "img_320.dir/back"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        const auto source =
            ImageUtils::getSource(QString::fromLatin1(row.source), true).as<rt::MultiDensityBitmapSource>();
        ASSERT_TRUE(source);
        EXPECT_EQ(source->source160dpi.toString(), QString::fromLatin1(row.at160));
        EXPECT_EQ(source->source240dpi.toString(), QString::fromLatin1(row.at240));
        EXPECT_EQ(source->source320dpi.toString(), QString::fromLatin1(row.at320));
        // Names are made for 160, 240 and 320 dpi; the 480 slot stays unset.
        EXPECT_TRUE(source->source480dpi.isNullish());
    }
    // Without the flag, or for a source that is no text, the source itself.
    EXPECT_TRUE(ImageUtils::getSource(QStringLiteral("icons/back.png")).strictEquals(QStringLiteral("icons/back.png")));
    // The flag is set for this one, yet the very same object must come back, not a copy with
    // changed names.
    const rt::Value object(rt::PlainObject::create({{"url", "icons/back.png"}}));
    EXPECT_TRUE(ImageUtils::getSource(object, true).strictEquals(object));
}

TEST_F(ImageUtilsTest, LoadsAPathAFileAddressAndBytesLater)
{
    // The folder and its files are removed when this goes out of scope, so it has to outlive the
    // loads, which answer on a later turn.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("red.png"));
    ASSERT_TRUE(square(5, Qt::red).save(path));
    for (const QString& source : {path, QUrl::fromLocalFile(path).toString()}) {
        SCOPED_TRACE(source.toStdString());
        Answer answer(ImageUtils::loadUrl(source));
        // Read before the event loop gets a turn. A caller can therefore attach listeners after
        // loadUrl has returned without missing the answer.
        EXPECT_EQ(answer.results, 0) << "answers on a later turn";
        ASSERT_TRUE(answer.wait());
        ASSERT_EQ(answer.results, 1);
        ASSERT_TRUE(answer.bitmap());
        EXPECT_EQ(answer.bitmap()->rect(), QRect(0, 0, 5, 5));
        EXPECT_EQ(answer.bitmap()->image().pixel(2, 2), 0xFFFF0000u);
        // A listener added after the answer hears it at once.
        int late = 0;
        answer.action->addActionListener(rt::Listener::function([&](const rt::EventPtr&) { ++late; }));
        EXPECT_EQ(late, 1);
    }
    Answer bytes(ImageUtils::loadBytes(rt::Value(rt::ByteArray::create(png(square(3, Qt::green))))));
    ASSERT_TRUE(bytes.wait());
    ASSERT_EQ(bytes.results, 1);
    EXPECT_EQ(bytes.bitmap()->image().pixel(1, 1), 0xFF00FF00u);
}

TEST_F(ImageUtilsTest, AMissingFileDataThatIsNoPictureAndNoAddressFault)
{
    QTemporaryDir dir;
    // The name promises a picture but the content is plain text, so the load has to fail on what
    // the file holds.
    const QString text = dir.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture here");
    file.close();
    // All five loads start before the first is waited for: a file that is not there, a file and a
    // byte array that are no pictures, a number as address, and a text where bytes are expected.
    // Wrong kinds of argument are reported as faults like the rest and do not throw from the call.
    const os::kernel::action::IActionPtr loads[] = {
        ImageUtils::loadUrl(dir.filePath(QStringLiteral("missing.png"))),
        ImageUtils::loadUrl(text),
        ImageUtils::loadBytes(QByteArray("GIF89a broken")),
        ImageUtils::loadUrl(rt::Value(42)),
        ImageUtils::loadBytes(rt::Value(QStringLiteral("bytes"))),
    };
    for (const auto& load : loads) {
        // Waiting for an earlier load may already have let this one answer. It is still counted,
        // because a listener added late is called at once.
        Answer answer(load);
        ASSERT_TRUE(answer.wait());
        EXPECT_EQ(answer.results, 0);
        EXPECT_EQ(answer.faults, 1);
        EXPECT_FALSE(load->fault().toString().isEmpty());
    }
}

TEST_F(ImageUtilsTest, LoadsFromAnHttpServerAndFaultsOnAMissingAddress)
{
    devserver::HttpServer server([](const devserver::HttpServerRequest& request) {
        // Any path other than the one picture gets a 404, which the client must report as a fault
        // and not as an empty result.
        if (request.path != "/blue.png")
            return devserver::HttpServerResponse::text(404, "no such picture");
        devserver::HttpServerResponse response;
        response.headers.emplace_back("Content-Type", "image/png");
        response.body = png(square(4, Qt::blue));
        return response;
    });
    server.listen();
    // The test names no port, so the address is built from the one the server reports once it is
    // listening.
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    // Both loads are under way together, which shows that the failing one does not disturb the
    // other.
    Answer found(ImageUtils::loadUrl(base + QStringLiteral("/blue.png")));
    Answer missing(ImageUtils::loadUrl(base + QStringLiteral("/gone.png")));
    ASSERT_TRUE(found.wait());
    ASSERT_TRUE(missing.wait());
    ASSERT_EQ(found.results, 1);
    EXPECT_EQ(found.bitmap()->image().pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(missing.faults, 1);
    EXPECT_EQ(missing.results, 0);
}

// A 30 x 30 picture whose nine regions of the grid (10, 10, 10, 10) each have
// their own colour.
QImage nineColours()
{
    // Indexed by row and then column; dividing a position by 10 gives the region, so x = 25, y = 5
    // falls in column 2 of row 0.
    static const QRgb colours[3][3] = {{0xFFFF0000, 0xFF00FF00, 0xFF0000FF},
                                       {0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF},
                                       {0xFF800000, 0xFF008000, 0xFF000080}};
    QImage picture(30, 30, QImage::Format_ARGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            picture.setPixel(x, y, colours[y / 10][x / 10]);
    return picture;
}

TEST_F(ImageUtilsTest, NineSliceKeepsCornersAndStretchesEdgesAndMiddle)
{
    const auto source = rt::make<tk::BitmapData>(nineColours());
    ImageUtils utils;
    // The grid's middle is 10 by 10 with margins of 10 on each side. At 90 by 60 the corners keep
    // their size and the middle grows to 90 - 20 = 70 across and 60 - 20 = 40 down.
    const auto scaled = utils.getScaledBitmapData(source, 30, 30, 90, 60, QRect(10, 10, 10, 10));
    ASSERT_TRUE(scaled);
    ASSERT_EQ(scaled->rect(), QRect(0, 0, 90, 60));
    // Column and row bands of the target: 10, 70, 10 wide; 10, 40, 10 high.
    const int xs[] = {0, 10, 80, 90};
    const int ys[] = {0, 10, 50, 60};
    int checked = 0;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // The centre of the matching source region, for example (15, 25) for the middle column
            // of the bottom row.
            const QRgb expected = source->image().pixel(column * 10 + 5, row * 10 + 5);
            // Smoothing blends a stretched band with its neighbour over half a
            // source pixel at each end: 3.5 target pixels across, 2 down.
            const int insetX = column == 1 ? 4 : 0;
            // The middle is stretched 70 / 10 = 7 times across and 40 / 10 = 4 times down, so half
            // a source pixel is 3.5 and 2 target pixels, rounded up to 4 and 2. Corner bands are
            // not stretched in either direction and need no inset.
            const int insetY = row == 1 ? 2 : 0;
            for (int y = ys[row] + insetY; y < ys[row + 1] - insetY; ++y)
                for (int x = xs[column] + insetX; x < xs[column + 1] - insetX; ++x) {
                    ASSERT_EQ(scaled->image().pixel(x, y), expected) << "at " << x << ", " << y;
                    ++checked;
                }
        }
    // Guards against loops that skip pixels: 10 + 62 + 10 = 82 columns by 10 + 36 + 10 = 56 rows
    // makes 4592.
    EXPECT_EQ(checked, (90 - 8) * (60 - 4));
}

TEST_F(ImageUtilsTest, NineSliceAtOwnSizeReproducesTheSourceAndRefusesEmptyGrids)
{
    const auto source = rt::make<tk::BitmapData>(nineColours());
    ImageUtils utils;
    // Besides the regular grid, one that is uneven and cuts across the colours, and one that
    // covers the whole picture and leaves no margins.
    for (const QRect grid : {QRect(10, 10, 10, 10), QRect(3, 7, 20, 2), QRect(0, 0, 30, 30)}) {
        const auto same = utils.getScaledBitmapData(source, 30, 30, 30, 30, grid);
        ASSERT_TRUE(same);
        // QImage compares the pixel format as well, so the result is brought to the source's
        // format first.
        EXPECT_EQ(same->image().convertToFormat(QImage::Format_ARGB32), source->image());
    }
    // A grid whose middle has no width or a negative height yields a null picture instead of a
    // division by zero or a reversed area.
    EXPECT_FALSE(utils.getScaledBitmapData(source, 30, 30, 90, 60, QRect(10, 10, 0, 10)));
    EXPECT_FALSE(utils.getScaledBitmapData(source, 30, 30, 90, 60, QRect(10, 10, 10, -1)));

    // A target smaller than the margins: no middle, the corners overlap.
    const auto small = utils.getScaledBitmapData(source, 30, 30, 15, 15, QRect(10, 10, 10, 10));
    ASSERT_TRUE(small);
    ASSERT_EQ(small->rect(), QRect(0, 0, 15, 15));
    // The corners keep their 10 pixels and cover 0 to 9 and 5 to 14, so they share 5 to 9. The
    // four outermost pixels belong to one corner each, which makes their colours certain whatever
    // the drawing order.
    EXPECT_EQ(small->image().pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(small->image().pixel(14, 14), 0xFF000080u);
    EXPECT_EQ(small->image().pixel(14, 0), 0xFF0000FFu);
    EXPECT_EQ(small->image().pixel(0, 14), 0xFF800000u);
}

} // namespace
