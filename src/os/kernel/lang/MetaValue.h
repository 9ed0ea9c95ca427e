#pragma once

#include "os/kernel/lang/DataObject.h"
#include "os/kernel/lang/IMetaValue.h"
#include "os/kernel/lang/IType.h"

namespace os::kernel::lang {

// A named, typed value that is an XML-backed record. Its data type is the
// record's metadata seen as a type, made on first read by the type manager
// for `type` (no data type for a primitive one) and dropped when `type`
// changes. The data type is never written or read as XML; the meta value's
// own attributes come before the data-object part. The name is written (and
// serves as the label's last resort) as name() answers it, so a subclass that
// gives a name of its own also writes it.
class MetaValue : public DataObject, public virtual IMetaValue {
    RT_OBJECT
public:
    // The name when non-empty, the value only when it counts as true; a text
    // type sets `type`, an IType the data type.
    explicit MetaValue(const QString& name = QString(), const rt::Value& value = rt::Value(),
                       const rt::Value& type = rt::Value());
    ~MetaValue() override;

    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    // The own label; otherwise the data type's (even empty) when there is
    // one; otherwise name().
    QString label() const override;
    void setLabel(const QString& label) override;
    QString type() const override { return m_type; }
    // A different text clears the data type.
    void setType(const QString& type) override;
    ITypePtr dataType() const override;
    void setDataType(const ITypePtr& dataType) override;
    rt::Value value() const override { return m_value; }
    void setValue(const rt::Value& value) override;

    rt::Value createMetadata() override;
    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;
    void marshalMetadata(const rt::XmlPtr&) override {}
    void unmarshalMetadata(const rt::XmlPtr&) override {}

protected:
    rt::XmlPtr getMetadataXML(const rt::XmlPtr&, bool = false) override { return nullptr; }
    // Stores a type name by the rule of setType (announcing it when asked);
    // answers whether it changed.
    bool storeType(const QString& type, bool announce = true);
    // Keeps a type name found by a lookup: no change of type, so the data type stays.
    void rememberType(const QString& type) const { m_type = type; }

private:
    QString m_name;
    QString m_label;
    mutable QString m_type;
    rt::Value m_value;
};

using MetaValuePtr = std::shared_ptr<MetaValue>;

} // namespace os::kernel::lang
