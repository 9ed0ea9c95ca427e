#pragma once

#include "os/ui/mvc/model/IContentMetamodel.h"
#include "os/ui/mvc/model/ItemMetamodel.h"

namespace os::ui::mvc::model {

// The description of a component that holds items, element `view`: its
// layout by name (attribute `layout`, written last) and its items, the
// children of its `items` element whatever their names.
//
// Right after a read the children are those very elements (not copies), so
// writing the metamodel again gives the same `items` content; the content's
// controller later replaces an entry by the live metamodel of the item it
// made, which holds that same element.
class ContentMetamodel : public ItemMetamodel, public virtual IContentMetamodel {
    RT_OBJECT
public:
    static inline const QString ITEMS = QStringLiteral("items");

    ContentMetamodel();
    ~ContentMetamodel() override;

    QString classType() const override;

    QString layout() const override { return m_layout; }
    void setLayout(const QString& layout) override;

    // An XML element as it comes; anything else a new item metamodel.
    rt::Value createChild(const rt::Value& value = rt::Value::null()) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_layout;
};

using ContentMetamodelPtr = std::shared_ptr<ContentMetamodel>;

} // namespace os::ui::mvc::model
