// A change relayed from a component's description to the component: the
// metamodel announces a new uri, the controller relays it (handler, hook,
// re-dispatch of a clone), the component relays its controller's event, and
// a listener on the component hears it. The anchor is the same four hops
// over bare event dispatchers that forward each other's events. The table's
// items per second are relays per second; the program ends with the ratio.

#include "RatioReporter.h"
#include "os/ui/UiClasses.h"
#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/mvc/model/Metamodel.h"
#include "rt/events/EventDispatcher.h"
#include "rt/log/Log.h"
#include "tk/core/UIComponent.h"

#include <benchmark/benchmark.h>

namespace {

using os::ui::mvc::controller::Controller;
using os::ui::mvc::model::Metamodel;

const QString URI_CHANGE = Controller::URI_CHANGE;

class Counter : public rt::Object {
public:
    void onEvent(const rt::EventPtr&) { ++count; }
    std::int64_t count = 0;
};

// Listens on `from` and dispatches every event of the type again on `to`.
template <class Target>
void forward(rt::IEventDispatcher& from, const std::shared_ptr<Target>& to)
{
    Target* target = to.get();
    from.addEventListener(URI_CHANGE,
                          rt::Listener::bound(target, [target](const rt::EventPtr& e) { target->dispatchEvent(e); }));
}

void BM_RelayOverBareDispatchers(benchmark::State& state)
{
    auto source = rt::make<rt::EventDispatcher>();
    auto middle = rt::make<rt::EventDispatcher>();
    auto end = rt::make<rt::EventDispatcher>();
    forward(*source, middle);
    forward(*middle, end);
    auto counter = rt::make<Counter>();
    end->addEventListener(URI_CHANGE, rt::Listener(counter.get(), &Counter::onEvent));
    for (auto _ : state)
        source->dispatchEvent(rt::makeEvent(URI_CHANGE));
    if (counter->count != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("relayed events were lost");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RelayOverBareDispatchers);

void BM_RelayMetamodelToComponent(benchmark::State& state)
{
    os::ui::registerUiClasses();
    rt::Log::setLevel(rt::LogLevel::Warn);
    auto component = rt::make<tk::UIComponent>();
    auto controller = rt::make<Controller>(rt::toValue(component));
    const auto metamodel = controller->metamodel().as<Metamodel>();
    forward(*controller, component);
    auto counter = rt::make<Counter>();
    component->addEventListener(URI_CHANGE, rt::Listener(counter.get(), &Counter::onEvent));
    const rt::Value uris[] = {QStringLiteral("app:/views/home"), QStringLiteral("app:/views/news")};
    std::size_t next = 0;
    for (auto _ : state)
        metamodel->setUri(uris[next++ & 1]);
    if (counter->count != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("relayed changes were lost");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RelayMetamodelToComponent);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("controller relay / bare dispatchers", "BM_RelayMetamodelToComponent",
                            "BM_RelayOverBareDispatchers");
    });
}
