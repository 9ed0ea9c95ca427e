#pragma once

#include "os/ui/domain/AddressedModel.h"
#include "os/ui/mvc/model/CollectionModel.h"

namespace os::ui::domain {

// A list model addressed by a domain and a name.
class DomainizableCollectionModel : public AddressedModel<mvc::model::CollectionModel> {
    RT_OBJECT
public:
    DomainizableCollectionModel() : AddressedModel(Level::Domain) {}
    ~DomainizableCollectionModel() override;

protected:
    explicit DomainizableCollectionModel(Level level) : AddressedModel(level) {}
};

using DomainizableCollectionModelPtr = std::shared_ptr<DomainizableCollectionModel>;

} // namespace os::ui::domain
