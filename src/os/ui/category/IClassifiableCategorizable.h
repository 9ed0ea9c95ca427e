#pragma once

#include "os/ui/category/ICategorizable.h"

namespace os::ui::category {

// A categorised record with a classification, the scheme of its address.
class IClassifiableCategorizable : public virtual ICategorizable {
    RT_INTERFACE
public:
    virtual QString classification() const = 0;
    virtual void setClassification(const QString& classification) = 0;
};

} // namespace os::ui::category
