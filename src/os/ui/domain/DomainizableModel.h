#pragma once

#include "os/ui/domain/AddressedModel.h"
#include "os/ui/mvc/model/Model.h"

namespace os::ui::domain {

// A model addressed by a domain and a name.
class DomainizableModel : public AddressedModel<mvc::model::Model> {
    RT_OBJECT
public:
    DomainizableModel() : AddressedModel(Level::Domain) {}
    ~DomainizableModel() override;

protected:
    explicit DomainizableModel(Level level) : AddressedModel(level) {}
};

using DomainizableModelPtr = std::shared_ptr<DomainizableModel>;

} // namespace os::ui::domain
