/*
 * Gives a list model a category by forwarding to the address parts kept in its base class, whose
 * constructor is told how detailed the address is.
 */
#pragma once

#include "os/ui/category/ICategorizableModel.h"
#include "os/ui/domain/DomainizableCollectionModel.h"

namespace os::ui::category {

// A list model addressed by a domain, a category path and a name.
class CategorizableCollectionModel : public domain::DomainizableCollectionModel, public virtual ICategorizableModel {
    RT_OBJECT
public:
    CategorizableCollectionModel() : DomainizableCollectionModel(Level::Category) {}
    ~CategorizableCollectionModel() override;

    QString category() const override { return categoryPart(); }
    void setCategory(const QString& category) override { storeCategory(category); }

protected:
    // Lets a subclass ask for another address level, as ClassifiableCategorizableCollectionModel
    // does with Level::Classification.
    explicit CategorizableCollectionModel(Level level) : DomainizableCollectionModel(level) {}
};

using CategorizableCollectionModelPtr = std::shared_ptr<CategorizableCollectionModel>;

} // namespace os::ui::category
