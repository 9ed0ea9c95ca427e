#pragma once

#include "os/ui/domain/IDomainizable.h"

namespace os::ui::category {

// A domain record filed under a category, a path in its domain.
class ICategorizable : public virtual domain::IDomainizable {
    RT_INTERFACE
public:
    virtual QString category() const = 0;
    virtual void setCategory(const QString& category) = 0;
};

} // namespace os::ui::category
