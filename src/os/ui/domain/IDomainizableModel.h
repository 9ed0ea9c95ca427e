#pragma once

#include "os/ui/domain/IDomainizable.h"
#include "os/ui/mvc/model/IModel.h"

namespace os::ui::domain {

// A model addressed like a domain record.
class IDomainizableModel : public virtual IDomainizable, public virtual mvc::model::IModel {
    RT_INTERFACE
};

} // namespace os::ui::domain
