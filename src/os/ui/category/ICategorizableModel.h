#pragma once

#include "os/ui/category/ICategorizable.h"
#include "os/ui/domain/IDomainizableModel.h"

namespace os::ui::category {

// A model addressed like a categorised record.
class ICategorizableModel : public virtual ICategorizable, public virtual domain::IDomainizableModel {
    RT_INTERFACE
};

} // namespace os::ui::category
