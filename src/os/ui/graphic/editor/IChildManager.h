#pragma once

#include "rt/core/Object.h"

#include <memory>

namespace os::ui::graphic::editor {

// How handles and drawing layers are put into a container and taken out.
class IChildManager {
    RT_INTERFACE
public:
    virtual ~IChildManager() = default;

    virtual void addChild(const rt::ObjectPtr& container, const rt::ObjectPtr& child) = 0;
    virtual void removeChild(const rt::ObjectPtr& container, const rt::ObjectPtr& child) = 0;
};

using IChildManagerPtr = std::shared_ptr<IChildManager>;

} // namespace os::ui::graphic::editor
