#pragma once

#include "os/ui/category/CategorizableModel.h"
#include "os/ui/category/IClassifiableCategorizableModel.h"

namespace os::ui::category {

// A model addressed by a classification (the scheme of its address), a
// domain, a category path and a name.
class ClassifiableCategorizableModel : public CategorizableModel, public virtual IClassifiableCategorizableModel {
    RT_OBJECT
public:
    ClassifiableCategorizableModel() : CategorizableModel(Level::Classification) {}
    ~ClassifiableCategorizableModel() override;

    QString classification() const override { return classificationPart(); }
    void setClassification(const QString& classification) override { storeClassification(classification); }
};

using ClassifiableCategorizableModelPtr = std::shared_ptr<ClassifiableCategorizableModel>;

} // namespace os::ui::category
