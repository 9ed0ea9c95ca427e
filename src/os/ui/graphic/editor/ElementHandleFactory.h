#pragma once

#include "rt/core/IFactory.h"

namespace os::ui::graphic::editor {

// Makes a new VisualElementHandle on every call, for handle layers that are
// element containers.
class ElementHandleFactory : public rt::Object, public virtual rt::IFactory {
    RT_OBJECT
public:
    rt::Value newInstance() override;
};

} // namespace os::ui::graphic::editor
