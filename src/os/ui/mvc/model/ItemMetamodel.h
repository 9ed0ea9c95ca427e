#pragma once

#include "os/ui/mvc/model/IItemMetamodel.h"
#include "os/ui/mvc/model/Metamodel.h"

namespace os::ui::mvc::model {

// The description of an item, element `item`: a metamodel with the class
// name of the item's view (attribute `class`, written after the metamodel's).
class ItemMetamodel : public Metamodel, public virtual IItemMetamodel {
    RT_OBJECT
public:
    static inline const QString ITEM = QStringLiteral("item");

    ItemMetamodel();
    ~ItemMetamodel() override;

    QString classType() const override;

    QString classifier() const override { return m_classifier; }
    void setClassifier(const QString& classifier) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_classifier;
};

using ItemMetamodelPtr = std::shared_ptr<ItemMetamodel>;

} // namespace os::ui::mvc::model
