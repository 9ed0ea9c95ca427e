#pragma once

#include "rt/events/DataEvent.h"
#include "rt/events/DelegatingEventDispatcher.h"

namespace os::kernel::event {

// The kernel's base event: the runtime's data event plus a context, the
// situation in which the event arose. It is an open record (values may be
// attached by name; a name never attached reads as undefined) and an event
// source of its own, whose listeners hear the changes of its context as
// "propertyChange". That dispatcher names the event as target and is made by
// the first listener or dispatch, so an event nobody watches carries none.
class DataEvent : public rt::DataEvent, public rt::DelegatingEventDispatcher {
    RT_OBJECT
public:
    explicit DataEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                       bool bubbles = false, bool cancelable = false);
    ~DataEvent() override;

    virtual rt::Value context() const { return m_context; }
    virtual void setContext(const rt::Value& context);

    // Same type, data, context and flags.
    rt::EventPtr clone() const override;
    QString toString() const override;

    bool dispatchEvent(const rt::EventPtr& event) override;

protected:
    // The event's own context slot, whatever a subclass reads through.
    const rt::Value& ownContext() const { return m_context; }
    void setOwnContext(const rt::Value& context);

private:
    rt::Value m_context;
};

using DataEventPtr = std::shared_ptr<DataEvent>;

} // namespace os::kernel::event
