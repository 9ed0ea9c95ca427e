#pragma once

#include "os/kernel/lang/HierarchicalObject.h"
#include "os/kernel/lang/IDataObject.h"

namespace os::kernel::lang {

// A hierarchical object with data and a context, each written like the
// metadata: an XML element or an XML-aware record in its wrapper ("data",
// "context" by default), anything else in the root attribute of the same name
// as text or JSON. It admits ad hoc properties (which it does not write).
//
// The shape, in writing order: the metadata, `properties`, the children, the
// data, then the context; a subclass writes its own attributes after these.
class DataObject : public HierarchicalObject, public virtual IDataObject {
    RT_OBJECT
public:
    static inline const QString DATA_CHANGE = ::os::kernel::data::IDataAware::DATA_CHANGE;
    static inline const QString CONTEXT_CHANGE = IContextAware::CONTEXT_CHANGE;

    DataObject();
    ~DataObject() override;

    // "data" when read while empty.
    QString dataClassification() const override;
    void setDataClassification(const QString& classification) override;
    // Made by the data factory when unset (false-like).
    rt::Value data() const override;
    void setData(const rt::Value& data) override;
    IFactoryPtr dataFactory() const override { return m_dataFactory; }
    void setDataFactory(const rt::Value& factory) override;
    rt::Value createData() override;

    // "context" when read while empty.
    QString contextClassification() const override;
    void setContextClassification(const QString& classification) override;
    // Made by the context factory when unset (false-like).
    rt::Value context() const override;
    void setContext(const rt::Value& context) override;
    IFactoryPtr contextFactory() const override { return m_contextFactory; }
    void setContextFactory(const rt::Value& factory) override;
    rt::Value createContext() override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

    // Each takes the part's wrapper and does nothing for null.
    virtual void marshalData(const rt::XmlPtr& wrapper);
    virtual void unmarshalData(const rt::XmlPtr& wrapper);
    virtual void marshalContext(const rt::XmlPtr& wrapper);
    virtual void unmarshalContext(const rt::XmlPtr& wrapper);

protected:
    virtual rt::XmlPtr getDataXML(const rt::XmlPtr& xml, bool create = false);
    virtual rt::XmlPtr getContextXML(const rt::XmlPtr& xml, bool create = false);

private:
    rt::Value m_data = rt::Value::null();
    IFactoryPtr m_dataFactory;
    mutable QString m_dataClassification;
    rt::Value m_context = rt::Value::null();
    IFactoryPtr m_contextFactory;
    mutable QString m_contextClassification;
};

using DataObjectPtr = std::shared_ptr<DataObject>;

} // namespace os::kernel::lang
