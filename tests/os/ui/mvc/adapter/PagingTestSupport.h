#pragma once

#include "os/kernel/action/Action.h"
#include "os/kernel/lang/Factory.h"
#include "os/ui/action/IServiceAction.h"
#include "os/ui/mvc/adapter/ActionAdapter.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"

#include <deque>
#include <functional>

namespace uitest {

// A service action standing in for a remote one. Each call is journaled
// (its context and properties); `serve` gives the reply to a call, answered
// during the call, or, with `later`, only when answerNext() is called, in
// the order of the calls. A reply goes out as the action's data and result,
// as a remote answer does.
class ServiceActionDouble : public os::kernel::action::Action, public virtual os::ui::action::IServiceAction {
public:
    struct Call {
        rt::Value context;
        rt::Value properties;
    };
    std::vector<Call> calls;
    std::function<rt::Value(const Call&)> serve;
    bool later = false;

    explicit ServiceActionDouble(const QString& kind = os::ui::action::IServiceAction::OBJECT)
    {
        setName(os::ui::mvc::adapter::ActionAdapter::DATA_PROVIDER);
        setType(kind);
    }

    rt::Value view() const override { return rt::Value::null(); }
    void setView(const rt::Value&) override {}

    rt::Value execute() override
    {
        calls.push_back({context(), properties()});
        const rt::Value reply = serve ? serve(calls.back()) : rt::Value::null();
        if (later)
            m_pending.push_back(reply);
        else
            answer(reply);
        return toValue();
    }
    void answer(const rt::Value& reply)
    {
        setData(reply);
        dispatchResult(reply);
    }
    bool answerNext()
    {
        if (m_pending.empty())
            return false;
        const rt::Value reply = m_pending.front();
        m_pending.pop_front();
        answer(reply);
        return true;
    }
    std::size_t pending() const { return m_pending.size(); }

    os::kernel::lang::IFactoryPtr resultItemFactory() const override { return m_factory; }
    void setResultItemFactory(const rt::Value& factory) override
    {
        m_factory = os::kernel::lang::Factory::asFactory(factory);
    }

private:
    std::deque<rt::Value> m_pending;
    os::kernel::lang::IFactoryPtr m_factory;
};

// A page of `size` items "<first>", "<first + 1>", ... as a list.
inline rt::IListPtr page(int first, int size)
{
    const auto items = rt::Array::create();
    for (int i = 0; i < size; ++i)
        items->push(QString::number(first + i));
    return rt::ArrayList::create(items);
}

// The arguments of an "object" call: offset and size are the last two.
inline int offsetOf(const ServiceActionDouble::Call& call)
{
    const auto arguments = call.context.as<rt::Array>();
    return arguments && arguments->length() >= 2 ? arguments->at(arguments->length() - 2).toInt() : -1;
}

// Serves pages of a result of `total` items: each call gets the items from
// its offset on, at most its page size; a call without them the first page.
inline std::function<rt::Value(const ServiceActionDouble::Call&)> pagesOf(int total)
{
    return [total](const ServiceActionDouble::Call& call) {
        const auto arguments = call.context.as<rt::Array>();
        const bool paged = arguments && arguments->length() >= 2;
        const int offset = paged ? offsetOf(call) : 0;
        const int size = paged ? arguments->at(arguments->length() - 1).toInt() : 20;
        return rt::toValue(page(offset, std::max(0, std::min(size, total - offset))));
    };
}

inline QStringList itemsOf(const rt::IListPtr& list)
{
    QStringList items;
    for (int i = 0; list && i < list->length(); ++i)
        items << list->getItemAt(i).toString();
    return items;
}

// "0".."n-1" joined as the items of consecutive pages read.
inline QStringList numbers(int from, int to)
{
    QStringList items;
    for (int i = from; i < to; ++i)
        items << QString::number(i);
    return items;
}

} // namespace uitest
