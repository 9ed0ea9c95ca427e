#pragma once

#include "os/kernel/lang/IAttribute.h"
#include "os/kernel/lang/IObjectType.h"
#include "os/kernel/lang/Type.h"

namespace os::kernel::lang {

// A type with a class name and an ordered list of attributes, each written as
// one "attribute" child element. Names are compared exactly.
class ObjectType : public Type, public virtual IObjectType {
    RT_OBJECT
public:
    explicit ObjectType(const QString& classification = QString(), const QString& name = QString(),
                        const QString& type = QString(), const rt::Class* typeClass = nullptr);
    ~ObjectType() override;

    QString className() const override { return m_className; }
    void setClassName(const QString& className) override;
    IFactoryPtr attributeFactory() const override { return m_attributeFactory; }
    // A value that is no factory is wrapped in a new Factory.
    void setAttributeFactory(const rt::Value& factory) override;
    // A new attribute owned by this type, not added to the list; null
    // without a factory or when its product is no attribute.
    IAttributePtr createAttribute() override;
    rt::IListPtr attributes() const override { return m_attributes; }

    QStringList getAttributeNames() const override;
    bool hasAttribute(const QString& name) const override;
    IAttributePtr getAttribute(const QString& name) const override;
    // Takes the place of another attribute of the same name, or is appended;
    // answers the replaced attribute (or the given one).
    IAttributePtr addAttribute(const IAttributePtr& attribute) override;
    // Replaces the first attribute of that name, unless the given one comes first.
    void setAttribute(const QString& name, const IAttributePtr& attribute);
    IAttributePtr removeAttribute(const QString& name) override;
    rt::Value getProperties(const rt::Value& object, const rt::Value& include = rt::Value::null(),
                            const rt::Value& exclude = rt::Value::null()) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    int indexOf(const QString& name) const;
    IAttributePtr attributeAt(int index) const;

    QString m_className;
    IFactoryPtr m_attributeFactory;
    rt::IListPtr m_attributes;
};

using ObjectTypePtr = std::shared_ptr<ObjectType>;

} // namespace os::kernel::lang
