// The cost of the offline sign-in verifier: one PBKDF2-HMAC-SHA256
// derivation at the iteration count entries are written with (what an
// offline sign-in and every online one pay once), against one round of the
// same primitive (one iteration), which shows that the cost is the count.

#include "RatioReporter.h"
#include "os/ui/security/SignInVerifier.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using os::ui::security::SignInVerifier;

void BM_VerifierAtTheEntryCount(benchmark::State& state)
{
    const QByteArray entry = SignInVerifier::create(QStringLiteral("correct horse"));
    for (auto _ : state)
        benchmark::DoNotOptimize(SignInVerifier::verify(entry, QStringLiteral("correct horse")));
}
BENCHMARK(BM_VerifierAtTheEntryCount)->Unit(benchmark::kMicrosecond);

void BM_VerifierOneIteration(benchmark::State& state)
{
    const QByteArray entry = SignInVerifier::create(QStringLiteral("correct horse"), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(SignInVerifier::verify(entry, QStringLiteral("correct horse")));
}
BENCHMARK(BM_VerifierOneIteration)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("entry count vs one iteration", "BM_VerifierAtTheEntryCount", "BM_VerifierOneIteration");
    });
}
