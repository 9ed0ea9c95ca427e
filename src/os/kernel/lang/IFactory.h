#pragma once

#include "rt/core/IFactory.h"

namespace os::kernel::lang {

// The framework's factory contract: objects made on request from any
// arguments (a key, construction data...), besides the toolkit's
// argument-less newInstance().
class IFactory : public virtual rt::IFactory {
    RT_INTERFACE
public:
    virtual rt::Value create(const rt::ValueList& args = {}) = 0;
};

using IFactoryPtr = std::shared_ptr<IFactory>;

} // namespace os::kernel::lang
