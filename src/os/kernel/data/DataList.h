#pragma once

#include "os/kernel/lang/IValueObject.h"
#include "rt/collections/ListCollectionView.h"
#include "rt/xml/Xml.h"

namespace os::kernel::data {

// An observable list that is also a value object: metadata and properties
// like a ValueObject, and one XML document holding them with the items.
//
// Unlike the records, reading `xml` gives the stored element as it is;
// getXML() writes into it (or into a new element, not stored, when none is).
// The byte-stream form carries the classifications, the metadata's markup and
// the items; properties, container names and factories do not travel.
class DataList : public rt::ListCollectionView, public virtual lang::IValueObject {
    RT_OBJECT
public:
    static inline const QString COLLECTION = QStringLiteral("collection");
    static inline const QString OBJECT = QStringLiteral("object");
    static inline const QString PROPERTIES = QStringLiteral("properties");
    static inline const QString CHILDREN = QStringLiteral("children");
    static inline const QString CHILD = QStringLiteral("child");
    static inline const QString METADATA_CHANGE = QStringLiteral("metadataChange");
    static inline const QString PROPERTIES_CHANGE = QStringLiteral("propertiesChange");
    static inline const QString XML_CHANGE = QStringLiteral("xmlChange");
    static inline const QString CHILDREN_CHANGE = QStringLiteral("childrenChange");

    // A list source is viewed as it is; an array (or nothing) through a new
    // ArrayList over it. The second argument: a factory or a class becomes
    // the metadata factory, anything else the metadata.
    explicit DataList(const rt::Value& source = rt::Value::null(), const rt::Value& metadata = rt::Value::null());
    ~DataList() override;

    virtual QString classType() const;
    QString metadataClassification() const override;
    void setMetadataClassification(const QString& classification) override;
    virtual QString typeClassification() const;
    virtual void setTypeClassification(const QString& classification);

    rt::Value getId() override;
    QString getIdValue(const rt::Value& data) override;
    // The stored element, unwritten (null when none).
    rt::Value serialize() override;
    rt::Value deserialize(const rt::Value& data) override;

    rt::Value metadata() const override;
    void setMetadata(const rt::Value& metadata) override;
    lang::IFactoryPtr metadataFactory() const override { return m_metadataFactory; }
    void setMetadataFactory(const rt::Value& factory) override;
    rt::Value createMetadata() override;
    rt::Value properties() const override;
    void setProperties(const rt::Value& properties) override;
    rt::Value createProperties() override;

    virtual void marshalMetadata(const rt::XmlPtr& root);
    virtual void unmarshalMetadata(const rt::XmlPtr& root);
    virtual void marshalProperties(const rt::XmlPtr& wrapper);
    virtual void unmarshalProperties(const rt::XmlPtr& wrapper);

    // The children are the list itself; assigning them does nothing.
    rt::IListPtr children();
    void setChildren(const rt::Value&) {}
    QString childrenClassification() const { return m_childrenClassification; }
    void setChildrenClassification(const QString& classification);
    lang::IFactoryPtr childFactory() const { return m_childFactory; }
    void setChildFactory(const rt::Value& factory);
    virtual rt::Value createChild(const rt::Value& source = rt::Value::null());
    QString childClassification() const { return m_childClassification; }
    void setChildClassification(const QString& classification);
    virtual void marshalChildren(const rt::XmlPtr& container);
    virtual void unmarshalChildren(const rt::XmlPtr& container);

    void marshal(const rt::XmlPtr& root) override;
    void unmarshal(const rt::XmlPtr& root) override;

    // The stored element, unchanged.
    rt::XmlPtr xml() const { return m_xml; }
    void setXml(const rt::XmlPtr& xml) { setXML(xml); }
    virtual rt::XmlPtr createXML(const rt::Value& option = rt::Value::null());
    rt::XmlPtr getXML(const rt::Value& option = rt::Value::null()) override;
    // Stores the element (announcing a change) and reads the list from it,
    // also when it is the stored one.
    void setXML(const rt::XmlPtr& xml, const rt::Value& option = rt::Value::null()) override;

    // An empty list of the same class: copy takes over nothing.
    rt::ObjectPtr clone() override;
    void copy(const lang::ICloneablePtr& source, bool deep = false) override;

    void writeExternal(rt::IDataOutput& output) const override;
    void readExternal(rt::IDataInput& input) override;

protected:
    virtual rt::XmlPtr getMetadataXML(const rt::XmlPtr& xml, bool create = false);
    virtual rt::XmlPtr getPropertiesXML(const rt::XmlPtr& xml, bool create = false);
    virtual rt::XmlPtr getChildrenXML(const rt::XmlPtr& xml, bool create = false);

private:
    // The metadata's element to write (an element, or an XML-aware's xml).
    rt::XmlPtr metadataElement() const;
    // The first child element of the root that is neither the properties nor
    // the items: the list's own output without metadata then reads back as written.
    rt::XmlPtr metadataSource(const rt::XmlPtr& root) const;
    void restoreMetadata(const rt::XmlPtr& element);

    rt::Value m_metadata = rt::Value::null();
    lang::IFactoryPtr m_metadataFactory;
    mutable QString m_metadataClassification;
    rt::Value m_properties = rt::Value::null();
    QString m_childrenClassification = QStringLiteral("data");
    lang::IFactoryPtr m_childFactory;
    QString m_childClassification;
    rt::XmlPtr m_xml;
    mutable QString m_typeClassification;
};

using DataListPtr = std::shared_ptr<DataList>;

} // namespace os::kernel::data
