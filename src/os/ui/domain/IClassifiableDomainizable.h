#pragma once

#include "os/ui/domain/IDomainizable.h"

namespace os::ui::domain {

// A domain record with a classification, the scheme of its address.
class IClassifiableDomainizable : public virtual IDomainizable {
    RT_INTERFACE
public:
    virtual QString classification() const = 0;
    virtual void setClassification(const QString& classification) = 0;
};

} // namespace os::ui::domain
