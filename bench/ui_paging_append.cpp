// Load-more as a list grows: 50 pages of 20 items, each a reply of the
// "dataProvider" action that the pagination adapter appends to the
// collection controller's list (which recomputes the size at each added
// item). The anchor appends the same 1000 items, page by page, straight
// into a bare list. Both also run eight times as long (x8: 400 pages).
// Items per second are items appended per second; the program ends with
// the ratios.

#include "RatioReporter.h"
#include "os/kernel/action/Action.h"
#include "os/ui/UiClasses.h"
#include "os/ui/mvc/adapter/ActionAdapter.h"
#include "os/ui/mvc/adapter/PaginationAdapter.h"
#include "os/ui/mvc/controller/CollectionController.h"
#include "rt/collections/ArrayList.h"
#include "rt/log/Log.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int PAGES = 50;
constexpr int PAGE_SIZE = 20;

rt::IListPtr page(int first)
{
    const auto items = rt::Array::create();
    for (int i = 0; i < PAGE_SIZE; ++i)
        items->push(first + i);
    return rt::ArrayList::create(items);
}

// Answers every call with the page its arguments ask for.
class PageAction : public os::kernel::action::Action {
public:
    rt::Value execute() override
    {
        const auto arguments = context().as<rt::Array>();
        dispatchResult(rt::toValue(page(arguments ? arguments->at(0).toInt() : 0)));
        return toValue();
    }
};

void BM_AppendIntoABareList(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0)) * PAGES;
    for (auto _ : state) {
        const rt::IListPtr list = page(0);
        for (int p = 1; p < pages; ++p) {
            const rt::IListPtr next = page(p * PAGE_SIZE);
            for (int i = 0, n = next->length(); i < n; ++i)
                list->addItem(next->getItemAt(i));
        }
        if (list->length() != pages * PAGE_SIZE)
            state.SkipWithError("items were lost");
    }
    state.SetItemsProcessed(state.iterations() * pages * PAGE_SIZE);
}
BENCHMARK(BM_AppendIntoABareList)->ArgName("x")->Arg(1)->Arg(8);

void BM_AppendPagesThroughTheAdapter(benchmark::State& state)
{
    os::ui::registerUiClasses();
    rt::Log::setLevel(rt::LogLevel::Warn);
    const int pages = static_cast<int>(state.range(0)) * PAGES;
    for (auto _ : state) {
        auto controller = rt::make<os::ui::mvc::controller::CollectionController>();
        auto action = rt::make<PageAction>();
        action->setName(os::ui::mvc::adapter::ActionAdapter::DATA_PROVIDER);
        action->setType(QStringLiteral("object"));
        controller->setDataProviderAction(action);
        const auto adapter = controller->paginationAdapter();
        adapter->fetch();
        adapter->setAppend(true);
        for (int p = 1; p < pages; ++p)
            adapter->next();
        if (controller->dataProvider()->length() != pages * PAGE_SIZE)
            state.SkipWithError("pages were lost or doubled");
    }
    state.SetItemsProcessed(state.iterations() * pages * PAGE_SIZE);
}
BENCHMARK(BM_AppendPagesThroughTheAdapter)->ArgName("x")->Arg(1)->Arg(8);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("paged appending / bare list", "BM_AppendPagesThroughTheAdapter/x:1",
                            "BM_AppendIntoABareList/x:1");
        reporter.printRatio("paged appending x8 / bare list x8", "BM_AppendPagesThroughTheAdapter/x:8",
                            "BM_AppendIntoABareList/x:8");
        reporter.printRatio("paged appending, x8 over x1", "BM_AppendPagesThroughTheAdapter/x:8",
                            "BM_AppendPagesThroughTheAdapter/x:1");
    });
}
