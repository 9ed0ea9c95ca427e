#pragma once

#include "os/kernel/lang/IAttribute.h"
#include "os/kernel/lang/Type.h"

namespace os::kernel::lang {

// A named member of an object type, root "attribute"; "index" is always
// written. The owner type and the value are not in the XML.
class Attribute : public Type, public virtual IAttribute {
    RT_OBJECT
public:
    Attribute();
    ~Attribute() override;

    QString classType() const override;

    // The type that made it; held weakly, the type holds its attributes.
    std::shared_ptr<IObjectType> ownerType() const override { return m_ownerType.lock(); }
    void setOwnerType(const std::shared_ptr<IObjectType>& ownerType) override { m_ownerType = ownerType; }
    int index() const override { return m_index; }
    void setIndex(int index) override;
    rt::Value value() const override { return m_value; }
    void setValue(const rt::Value& value) override;

    rt::Value createObjectProperty(const rt::Value& object) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    std::weak_ptr<IObjectType> m_ownerType;
    int m_index = 0;
    rt::Value m_value;
};

using AttributePtr = std::shared_ptr<Attribute>;

} // namespace os::kernel::lang
