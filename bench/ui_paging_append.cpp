// Load-more as a list grows: 50 pages of 20 items, each a reply of the
// "dataProvider" action that the pagination adapter appends to the
// collection controller's list (which recomputes the size at each added
// item). The anchor appends the same 1000 items, page by page, straight
// into a bare list. Items per second are items appended per second; the
// program ends with the ratio.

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
    for (auto _ : state) {
        const rt::IListPtr list = page(0);
        for (int p = 1; p < PAGES; ++p) {
            const rt::IListPtr next = page(p * PAGE_SIZE);
            for (int i = 0, n = next->length(); i < n; ++i)
                list->addItem(next->getItemAt(i));
        }
        if (list->length() != PAGES * PAGE_SIZE)
            state.SkipWithError("items were lost");
    }
    state.SetItemsProcessed(state.iterations() * PAGES * PAGE_SIZE);
}
BENCHMARK(BM_AppendIntoABareList);

void BM_AppendFiftyPagesThroughTheAdapter(benchmark::State& state)
{
    os::ui::registerUiClasses();
    rt::Log::setLevel(rt::LogLevel::Warn);
    for (auto _ : state) {
        auto controller = rt::make<os::ui::mvc::controller::CollectionController>();
        auto action = rt::make<PageAction>();
        action->setName(os::ui::mvc::adapter::ActionAdapter::DATA_PROVIDER);
        action->setType(QStringLiteral("object"));
        controller->setDataProviderAction(action);
        const auto pages = controller->paginationAdapter();
        pages->fetch();
        pages->setAppend(true);
        for (int p = 1; p < PAGES; ++p)
            pages->next();
        if (controller->dataProvider()->length() != PAGES * PAGE_SIZE)
            state.SkipWithError("pages were lost or doubled");
    }
    state.SetItemsProcessed(state.iterations() * PAGES * PAGE_SIZE);
}
BENCHMARK(BM_AppendFiftyPagesThroughTheAdapter);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("paged appending / bare list", "BM_AppendFiftyPagesThroughTheAdapter",
                            "BM_AppendIntoABareList");
    });
}
