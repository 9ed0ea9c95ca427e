#pragma once

#include "rt/core/Object.h"

#include <memory>

namespace rt {

// Something that makes objects on request: the toolkit's factory contract.
class IFactory {
    RT_INTERFACE
public:
    virtual ~IFactory() = default;

    virtual Value newInstance() = 0;
};

using IFactoryPtr = std::shared_ptr<IFactory>;

} // namespace rt
