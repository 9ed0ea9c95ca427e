// What a user's uploads cost. Memory: the peak resident size of the process
// while one 50 MB recording goes up to a loopback sink, against the same
// process idling as long (the anchor): a file read as it is sent keeps the
// two close, one read whole would add its 50 MB. Time: compressing a
// 4000 x 3000 photo into the quality-10 JPEG that is uploaded (encoding,
// writing, reloading), against decoding the photo's own JPEG once (the
// anchor).

#include "RatioReporter.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "rt/events/Event.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/loop/TestClock.h"
#include "rt/net/HttpRequest.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/File.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using os::ui::control::file::controller::FileManager;

// Decimal megabytes: 50,000,000 bytes, not 50 times 1,048,576.
constexpr qint64 UPLOAD_BYTES = 50LL * 1000 * 1000;

// The peak resident size since the last reset, in bytes (Linux).
double peakResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The kernel gives the figure in units of 1024 bytes: from "VmHWM: 51200 kB" the label's six
    // characters are cut, and the first word left, 51200, becomes 52,428,800. A result of 0 means
    // that no figure could be read.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() * 1024;
    return 0;
}

// Lets the peak start again from the present size.
void resetPeak()
{
    // Writing 5 here is Linux's request to reset the peak. If the file cannot be opened nothing is
    // reset, and the next reading still includes earlier peaks.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Reads every request body and drops it; answers 200 once the headers'
// length has arrived.
class Sink : public QTcpServer {
public:
    Sink()
    {
        // No port is named, so the system picks a free one; the upload asks for it through
        // serverPort().
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is drained.
            while (QTcpSocket* socket = nextPendingConnection()) {
                auto header = std::make_shared<QByteArray>();
                // -1 means that the headers are still incomplete; from then on this is the number
                // of body bytes to come. It is shared because the handler outlives this scope and
                // needs the same count at every read.
                auto left = std::make_shared<qint64>(-1);
                connect(socket, &QTcpSocket::readyRead, socket, [socket, header, left] {
                    QByteArray chunk = socket->readAll();
                    if (*left < 0) {
                        header->append(chunk);
                        const qsizetype end = header->indexOf("\r\n\r\n");
                        if (end < 0)
                            return;
                        // The lowered copy serves only to find the name, whose 15 characters are
                        // then skipped: "Content-Length: 1200" yields 1200.
                        const qsizetype at = header->toLower().indexOf("content-length:");
                        *left = header->mid(at + 15, header->indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
                        // What follows the blank line's four characters is already body. With a
                        // length of 1200 and 300 body bytes in this chunk, 900 remain.
                        chunk = header->mid(end + 4);
                    }
                    *left -= chunk.size();
                    if (*left <= 0) {
                        // The empty body lets the client finish at once, and disconnectFromHost
                        // sends what is still unwritten before it closes.
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                        socket->disconnectFromHost();
                    }
                });
            }
        });
    }
};

// The folder is declared first because the file's path is taken from it, and so it is also removed
// last.
struct UploadFixture {
    QTemporaryDir folder;
    rt::FilePtr file;
    Sink sink;
    UploadFixture()
    {
        file = rt::File::create(folder.filePath(QStringLiteral("long.wav")));
        QFile out(file->nativePath());
        out.open(QIODevice::WriteOnly);
        // Written in blocks of 1 MiB so that the recording is never held in memory whole: 47 full
        // blocks, then one cut to 716,928 bytes.
        const QByteArray block(1 << 20, 'w');
        for (qint64 written = 0; written < UPLOAD_BYTES; written += block.size())
            out.write(block.left(static_cast<qsizetype>(std::min<qint64>(block.size(), UPLOAD_BYTES - written))));
    }
};

UploadFixture& upload()
{
    static UploadFixture fixture;
    return fixture;
}

// Carries the upload's duration to the idle benchmark, which therefore has to be registered after
// it; 100 ms stands in when no upload ran.
double uploadMs = 100;
double uploadPeak = 0;
double idlePeak = 0;

void BM_PeakMemoryUploading50MB(benchmark::State& state)
{
    UploadFixture& f = upload();
    double peak = 0;
    for (auto _ : state) {
        // Reset after the fixture exists, so that writing the file does not count towards the
        // peak.
        resetPeak();
        QEventLoop loop;
        bool ended = false;
        // Success and failure both end the wait, so a failed upload cannot leave the loop running.
        for (const QString& type : {rt::Event::COMPLETE, rt::IOErrorEvent::IO_ERROR})
            f.file->addEventListener(type, rt::Listener::function([&](const rt::EventPtr&) {
                                         ended = true;
                                         loop.quit();
                                     }));
        rt::HttpRequest request;
        request.url = QStringLiteral("http://127.0.0.1:%1/file/put").arg(f.sink.serverPort());
        request.variables = {{QStringLiteral("path"), QStringLiteral("vesk/vesk/demo")}};
        QElapsedTimer timer;
        timer.start();
        f.file->upload(request);
        // Quitting a loop that is not yet running has no effect, so if the end was already
        // announced during upload(), exec() would never return.
        if (!ended)
            loop.exec();
        uploadMs = static_cast<double>(timer.elapsed());
        peak = peakResident();
    }
    uploadPeak = peak;
    state.counters["peakResidentMB"] = peak / 1e6;
}
BENCHMARK(BM_PeakMemoryUploading50MB)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakMemoryIdle(benchmark::State& state)
{
    // Creates the same file and sink if they are not there yet, so that both peaks are taken over
    // the same fixture.
    upload();
    double peak = 0;
    for (auto _ : state) {
        resetPeak();
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(uploadMs), &loop, &QEventLoop::quit);
        loop.exec();
        peak = peakResident();
    }
    idlePeak = peak;
    state.counters["peakResidentMB"] = peak / 1e6;
}
BENCHMARK(BM_PeakMemoryIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

QImage photo()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 4000, 3000);
    sky.setColorAt(0, QColor(30, 90, 200));
    sky.setColorAt(1, QColor(250, 200, 120));
    painter.fillRect(image.rect(), sky);
    // The steps wrap at the picture's edges: rectangle 50 lies at x 850 (4850 % 4000), y 50 (3050
    // % 3000) with hue 290. They lay sharp edges and varied colours over the smooth gradient.
    for (int i = 0; i < 400; ++i)
        painter.fillRect((i * 97) % 4000, (i * 61) % 3000, 120, 80, QColor::fromHsv((i * 13) % 360, 180, 200));
    return image;
}

void BM_CompressPhoto4000x3000(benchmark::State& state)
{
    QTemporaryDir storage;
    rt::ApplicationStorage::setDirectory(storage.path());
    rt::TestClock clock;
    const QImage image = photo();
    for (auto _ : state) {
        bool done = false;
        FileManager::compressImage(image, [&done](const rt::Value&, const QImage&) { done = true; });
        // The test clock moves only when told to, so work that the compression leaves to it has to
        // be run here, within the timed turn.
        clock.runPending();
        clock.advance(1);
        benchmark::DoNotOptimize(done);
    }
    // Done before the temporary folder goes at the end of the function, so that the storage no
    // longer points into it.
    rt::ApplicationStorage::reset();
}
BENCHMARK(BM_CompressPhoto4000x3000)->Unit(benchmark::kMillisecond);

void BM_DecodePhoto4000x3000(benchmark::State& state)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Encoded once at quality 90 before the loop, so only the decoding is timed.
    photo().save(&buffer, "JPEG", 90);
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage::fromData(jpeg));
}
BENCHMARK(BM_DecodePhoto4000x3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, which chooses its platform when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        // Zero means that the idle case did not run or its peak could not be read, and there is
        // nothing to divide by. Printed by hand because these are bytes kept in globals: 60 MB
        // over 48 MB prints 1.25x.
        if (idlePeak > 0)
            std::printf("peak memory uploading 50 MB vs idle: %.2fx\n", uploadPeak / idlePeak);
        reporter.printRatio("compress vs decode", "BM_CompressPhoto4000x3000", "BM_DecodePhoto4000x3000");
    });
}
