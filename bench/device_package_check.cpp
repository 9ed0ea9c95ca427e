// What checking a module package costs: the signature check of a package of
// one 64 MB file (the document read and verified, the file's digest read
// in blocks from disk) against the SHA-256 of those bytes already in memory
// (the anchor). The package is signed once with a key made for the run.

#include "RatioReporter.h"
#include "os/device/DeviceClasses.h"
#include "os/device/module/PackageSignatureCheck.h"
#include "os/ui/UiClasses.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/system/ApplicationInfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <random>

namespace {

using os::device::module::PackageSignatureCheck;

// 67,108,864 bytes; the fill loop writes four bytes at a time and needs a multiple of four.
constexpr qsizetype SIZE = 64 * 1024 * 1024;

// True only if the program ends within 120 seconds with exit code 0. A program that cannot be
// started gives false as well, since waitForFinished then fails.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitCode() == 0;
}

// Makes the signed package on disk and keeps its bytes in memory, so both benchmarks digest the
// same content. Any failing step aborts the program, as there would be nothing to measure.
struct Package {
    QTemporaryDir storage;
    QTemporaryDir install;
    QByteArray bytes;
    Package()
    {
        bytes.resize(SIZE);
        // The fixed seed gives the same bytes in every run.
        std::mt19937 random(7);
        for (qsizetype i = 0; i < SIZE; i += 4) {
            // The generator's result type may be wider than 32 bits, so exactly four bytes are
            // copied from it.
            const auto word = random();
            std::memcpy(bytes.data() + i, &word, 4);
        }
        // The path below the storage directory, pkg/big, is the one later passed to validate().
        const QString folder = QDir(storage.path()).filePath("pkg/big");
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath("big.module"));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != SIZE)
            std::abort();
        // Closing flushes the buffered bytes, so the signing program sees the whole file.
        file.close();
        const QString key = install.filePath("key.pem");
        const QString cert = install.filePath("cert.pem");
        // The order matters: the key and certificate must exist before the signing program can use
        // them. It runs first on the install directory and then on the package folder with its one
        // file. The -nodes option leaves the key without a passphrase, so nothing waits for input.
        if (!run("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=bench", "-days", "1",
                             "-keyout", key, "-out", cert}) ||
            !run(VESK_SIGN_PACKAGE, {key, cert, install.path()}) ||
            !run(VESK_SIGN_PACKAGE, {key, cert, folder, "big.module"}))
            std::abort();
        rt::ApplicationStorage::setDirectory(storage.path());
        rt::ApplicationInfo::setInstallDirectory(install.path());
    }
};

Package& package()
{
    // Made on first use and kept until the program ends; generating and signing therefore happen
    // once, outside the timed loops.
    static Package p;
    return p;
}

void BM_CheckPackageOf64MB(benchmark::State& state)
{
    package();
    const auto check = rt::make<PackageSignatureCheck>();
    QString outcome;
    // Records the event's type, which is what the wait in the timed loop looks for.
    check->addEventListener(PackageSignatureCheck::PACKAGE_SIGNATURE_PASSED,
                            rt::Listener::function([&](const rt::EventPtr& e) { outcome = e->type(); }));
    check->initialise();
    for (auto _ : state) {
        // Without this the previous iteration's answer would end the wait at once.
        outcome.clear();
        check->validate("pkg/big", "big.module");
        // Runs the event loop until the listener has filled in the outcome; if the answer came
        // during validate() the loop is skipped.
        while (outcome.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}
BENCHMARK(BM_CheckPackageOf64MB)->Unit(benchmark::kMillisecond);

void BM_Sha256InMemory64MB(benchmark::State& state)
{
    // A reference to the bytes that were written to the file, so no disk access or copy enters the
    // anchor's time.
    const QByteArray& bytes = package().bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
}
BENCHMARK(BM_Sha256InMemory64MB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    os::ui::registerUiClasses();
    os::device::registerDeviceClasses();
    // The names given to printRatio must equal the registered benchmark names, as the times are
    // looked up by them.
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("package check vs in-memory SHA-256", "BM_CheckPackageOf64MB", "BM_Sha256InMemory64MB");
    });
}
