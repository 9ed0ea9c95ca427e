// What keeping the chat's inbox costs: a full load of 10,000 entries, and a
// poll reply of 100 entries (half of them for conversations already held,
// spread over the inbox) merged into those 10,000, against sorting the
// 10,000 entries by `sendTimestamp` (the anchor).

#include "RatioReporter.h"
#include "os/ui/UiClasses.h"
#include "os/ui/collaboration/message/MessageController.h"
#include "rt/storage/ApplicationStorage.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using os::ui::collaboration::message::MessageController;
using os::ui::collaboration::message::vo::TbMessageVO;
using os::ui::collaboration::message::vo::TbMessageVOPtr;

constexpr int HELD = 10000;
constexpr int REPLY = 100;

QList<TbMessageVOPtr> entries(int count, int firstDestination, double firstStamp, int step)
{
    QList<TbMessageVOPtr> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<TbMessageVO>();
        entry->setId(QStringLiteral("e%1-%2").arg(firstStamp).arg(i));
        entry->setType(i % 3 ? QStringLiteral("personalChat") : QStringLiteral("groupChat"));
        entry->setDestination(QString::number(firstDestination + i * step));
        entry->setSendTimestamp(firstStamp - i);
        entry->setUnreadCount(i % 4);
        entry->setReceived(i % 4 ? QStringLiteral("0") : QStringLiteral("1"));
        out.append(entry);
    }
    return out;
}

const QList<TbMessageVOPtr>& inbox()
{
    static const QList<TbMessageVOPtr> held = entries(HELD, 0, 1e12, 1);
    return held;
}

// 100 entries: every other one for a held conversation, spread over the whole inbox.
const QList<TbMessageVOPtr>& reply()
{
    static const QList<TbMessageVOPtr> fresh = [] {
        QList<TbMessageVOPtr> out = entries(REPLY, 0, 2e12, HELD / REPLY);
        for (int i = 1; i < REPLY; i += 2)
            out[i]->setDestination(QStringLiteral("new%1").arg(i));
        return out;
    }();
    return fresh;
}

void BM_FullLoad10000(benchmark::State& state)
{
    os::ui::registerUiClasses();
    const auto controller = MessageController::getInstance();
    for (auto _ : state) {
        controller->setMessages(inbox());
        benchmark::DoNotOptimize(controller->messages().size());
    }
}
BENCHMARK(BM_FullLoad10000);

void BM_MergePoll100Into10000(benchmark::State& state)
{
    os::ui::registerUiClasses();
    const auto controller = MessageController::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        controller->setMessages(inbox());
        state.ResumeTiming();
        controller->mergeMessages(reply());
        benchmark::DoNotOptimize(controller->messages().size());
    }
}
BENCHMARK(BM_MergePoll100Into10000);

void BM_Sort10000BySendTimestamp(benchmark::State& state)
{
    for (auto _ : state) {
        QList<TbMessageVOPtr> copy = inbox();
        std::sort(copy.begin(), copy.end(), [](const TbMessageVOPtr& a, const TbMessageVOPtr& b) {
            return a->sendTimestamp() < b->sendTimestamp();
        });
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_Sort10000BySendTimestamp);

} // namespace

int main(int argc, char** argv)
{
    // A load saves the poll stamp in the settings: keep them out of the user's folder.
    const QTemporaryDir settings;
    rt::ApplicationStorage::setDirectory(settings.path());
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("full load of 10,000 vs sorting them", "BM_FullLoad10000", "BM_Sort10000BySendTimestamp");
        reporter.printRatio("merging 100 into 10,000 vs sorting them", "BM_MergePoll100Into10000",
                            "BM_Sort10000BySendTimestamp");
    });
}
