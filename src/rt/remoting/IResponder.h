#pragma once

#include "rt/core/Object.h"

namespace rt::remoting {

// Hears the answer of one call: `result` receives the ResultEvent, `fault`
// the FaultEvent (each as a value).
class IResponder {
    RT_INTERFACE
public:
    virtual ~IResponder() = default;

    virtual void result(const Value& data) = 0;
    virtual void fault(const Value& info) = 0;
};

using IResponderPtr = std::shared_ptr<IResponder>;

} // namespace rt::remoting
