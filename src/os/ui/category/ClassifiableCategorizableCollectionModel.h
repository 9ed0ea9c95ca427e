#pragma once

#include "os/ui/category/CategorizableCollectionModel.h"
#include "os/ui/category/IClassifiableCategorizableModel.h"

namespace os::ui::category {

// A list model addressed by a classification (the scheme of its address), a
// domain, a category path and a name.
class ClassifiableCategorizableCollectionModel : public CategorizableCollectionModel,
                                                 public virtual IClassifiableCategorizableModel {
    RT_OBJECT
public:
    ClassifiableCategorizableCollectionModel() : CategorizableCollectionModel(Level::Classification) {}
    ~ClassifiableCategorizableCollectionModel() override;

    QString classification() const override { return classificationPart(); }
    void setClassification(const QString& classification) override { storeClassification(classification); }
};

using ClassifiableCategorizableCollectionModelPtr = std::shared_ptr<ClassifiableCategorizableCollectionModel>;

} // namespace os::ui::category
