#pragma once

#include "rt/core/Object.h"

namespace tk {

class UIComponent;

// One change that a view state makes to its component (or to an object
// inside it): applied when the state is entered, undone when it is left.
class IOverride {
    RT_INTERFACE
public:
    virtual ~IOverride() = default;

    // `client` is the component whose state changes.
    virtual void apply(UIComponent& client) = 0;
    virtual void remove(UIComponent& client) = 0;
};

using IOverridePtr = std::shared_ptr<IOverride>;

} // namespace tk
