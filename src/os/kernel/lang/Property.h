#pragma once

#include "os/kernel/lang/IProperty.h"
#include "os/kernel/lang/MetaValue.h"

namespace os::kernel::lang {

// One property of an owner object: its value is read and written in the
// owner every time, so it always shows the owner's current state. It admits
// ad hoc properties.
class Property : public MetaValue, public virtual IProperty {
    RT_OBJECT
public:
    static inline const QString PROPERTY = QStringLiteral("property");

    // The type is a text or an IType, as for MetaValue.
    explicit Property(const rt::Value& owner = rt::Value::null(), const QString& name = QString(),
                      const rt::Value& type = rt::Value());
    ~Property() override;

    QString classType() const override;

    rt::Value owner() const override { return m_owner; }
    void setOwner(const rt::Value& owner) override { m_owner = owner; }

    // The owner's property of that name (undefined without an owner).
    rt::Value value() const override;
    void setValue(const rt::Value& value) override;
    // The stored name; else the declared type of the owner's property (stored
    // once found); else the class name of a value that counts as true.
    QString type() const override;
    void setType(const QString& type) override;

    // The same owner (identical) and an equal name.
    bool equals(const rt::Value& other) override;

private:
    void announce(const QString& property, const rt::Value& oldValue, const rt::Value& newValue);

    rt::Value m_owner = rt::Value::null();
};

using PropertyPtr = std::shared_ptr<Property>;

} // namespace os::kernel::lang
