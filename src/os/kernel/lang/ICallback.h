#pragma once

#include "rt/core/Object.h"
#include "rt/events/Event.h"

#include <memory>

namespace os::kernel::lang {

// The bundle of answer handlers a command can carry: each is attached as a
// listener of the answer event of its name.
class ICallback {
    RT_INTERFACE
public:
    virtual ~ICallback() = default;

    virtual void handleResult(const rt::EventPtr& event) = 0;
    virtual void handleFault(const rt::EventPtr& event) = 0;
    virtual void handleProgress(const rt::EventPtr& event) = 0;
    virtual void handleTimeout(const rt::EventPtr& event) = 0;
};

using ICallbackPtr = std::shared_ptr<ICallback>;

} // namespace os::kernel::lang
