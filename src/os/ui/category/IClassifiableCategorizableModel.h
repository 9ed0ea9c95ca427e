#pragma once

#include "os/ui/category/ICategorizableModel.h"
#include "os/ui/category/IClassifiableCategorizable.h"

namespace os::ui::category {

// A model addressed like a classified, categorised record.
class IClassifiableCategorizableModel : public virtual IClassifiableCategorizable, public virtual ICategorizableModel {
    RT_INTERFACE
};

} // namespace os::ui::category
