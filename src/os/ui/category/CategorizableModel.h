#pragma once

#include "os/ui/category/ICategorizableModel.h"
#include "os/ui/domain/DomainizableModel.h"

namespace os::ui::category {

// A model addressed by a domain, a category path and a name.
class CategorizableModel : public domain::DomainizableModel, public virtual ICategorizableModel {
    RT_OBJECT
public:
    CategorizableModel() : DomainizableModel(Level::Category) {}
    ~CategorizableModel() override;

    QString category() const override { return categoryPart(); }
    void setCategory(const QString& category) override { storeCategory(category); }

protected:
    explicit CategorizableModel(Level level) : DomainizableModel(level) {}
};

using CategorizableModelPtr = std::shared_ptr<CategorizableModel>;

} // namespace os::ui::category
