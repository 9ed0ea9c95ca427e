#pragma once

#include "os/kernel/lang/ICollectionType.h"
#include "os/kernel/lang/Type.h"

namespace os::kernel::lang {

// A type of collections; the member type is written as one child "type" element.
class CollectionType : public Type, public virtual ICollectionType {
    RT_OBJECT
public:
    explicit CollectionType(const QString& classification = QString(), const QString& name = QString(),
                            const QString& type = QString(), const rt::Class* typeClass = nullptr);
    ~CollectionType() override;

    ITypePtr childType() const override { return m_childType; }
    void setChildType(const ITypePtr& childType) override;

    void marshal(const rt::XmlPtr& xml) override;
    // The member type is made by the type manager from the first "type" child.
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    ITypePtr m_childType;
};

} // namespace os::kernel::lang
