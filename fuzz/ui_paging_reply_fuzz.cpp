// Paged replies from outside: any text a service answers a page request or a
// count with is placed or refused without throwing or crashing, and every
// request is reported exactly once, as a result or as a fault.

#include "os/kernel/action/Action.h"
#include "os/kernel/lang/Factory.h"
#include "os/ui/UiClasses.h"
#include "os/ui/action/IServiceAction.h"
#include "os/ui/mvc/adapter/ActionAdapter.h"
#include "os/ui/mvc/adapter/PaginationAdapter.h"
#include "os/ui/mvc/controller/CollectionController.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using os::ui::mvc::adapter::PaginationAdapter;

// A service action that answers every call with the same text.
class ReplyingAction : public os::kernel::action::Action, public virtual os::ui::action::IServiceAction {
public:
    QString reply;
    // The result goes out before execute() returns, so a request that runs this action is answered
    // inside its own call. That lets serve() check its tally straight after the last request,
    // without turning a loop.
    rt::Value execute() override
    {
        dispatchResult(rt::Value(reply));
        return toValue();
    }
    os::kernel::lang::IFactoryPtr resultItemFactory() const override { return m_factory; }
    void setResultItemFactory(const rt::Value& factory) override
    {
        m_factory = os::kernel::lang::Factory::asFactory(factory);
    }
    rt::Value view() const override { return m_view; }
    void setView(const rt::Value& view) override { m_view = view; }

private:
    os::kernel::lang::IFactoryPtr m_factory;
    rt::Value m_view = rt::Value::null();
};

// Sends one reply text through two page requests and a count on a controller of its own, so
// nothing carries over from one kind of action to the next.
void serve(const QString& kind, const QString& text)
{
    auto controller = rt::make<os::ui::mvc::controller::CollectionController>();
    auto action = rt::make<ReplyingAction>();
    action->setName(os::ui::mvc::adapter::ActionAdapter::DATA_PROVIDER);
    action->setType(kind);
    action->reply = text;
    // Each call of the factory makes a fresh plain object and ignores its arguments, so no two
    // items share one.
    action->setResultItemFactory(
        rt::Value(rt::Function::of([](const rt::ValueList&) { return rt::Value(rt::PlainObject::create()); })));
    controller->setDataProviderAction(action);
    const auto pages = controller->paginationAdapter();
    int reports = 0;
    // Results and faults feed the same counter: a refused text is as good as a placed one, but a
    // request that reports both ways is counted twice.
    for (const QString& type : {PaginationAdapter::FETCH_RESULT, PaginationAdapter::FETCH_FAULT,
                                PaginationAdapter::COUNT_RESULT, PaginationAdapter::COUNT_FAULT})
        pages->addEventListener(type, rt::Listener::function([&reports](const rt::EventPtr&) { ++reports; }));
    pages->fetch();
    // Set between the two page requests, so next() runs with appending on.
    pages->setAppend(true);
    pages->next();
    pages->count();
    // fetch(), next() and count() make three requests. A fault, a result and a fault still add up
    // to 3, while one silent request leaves 2. The adapter must also have left its fetching state,
    // whichever way the last page ended.
    if (reports != 3 || pages->fetching())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        os::ui::registerUiClasses();
        rt::Log::setLevel(rt::LogLevel::Off);
        return true;
    }();
    (void)ready;

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Both kinds of action get the same text, so each input tries both ways of reading a reply.
    serve(os::ui::action::IServiceAction::SERVICE, text);
    serve(os::ui::action::IServiceAction::OBJECT, text);
    return 0;
}
