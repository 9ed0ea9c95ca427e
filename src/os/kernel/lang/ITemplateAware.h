#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// Holds the template it is made from. The getter takes "get" because
// the property's name is a C++ keyword.
// A change is announced by a ChangeEvent "templateChange".
class ITemplateAware {
    RT_INTERFACE
public:
    static inline const QString TEMPLATE_CHANGE = QStringLiteral("templateChange");

    virtual ~ITemplateAware() = default;

    virtual rt::Value getTemplate() const = 0;
    virtual void setTemplate(const rt::Value& value) = 0;
};

} // namespace os::kernel::lang
