#pragma once

#include "os/kernel/data/IData.h"
#include "os/kernel/event/OnDemandEventDispatcher.h"

#include <QStringList>

namespace rt {
class Function;
}

namespace os::kernel::data {

// The root of the XML-backed object model: a record that is an event source,
// an XML element and a cloneable value at once. It admits ad hoc properties.
//
// The record keeps one element and rewrites it in place: every getXML runs
// the writing step (`marshaller`, the record's own marshal unless replaced)
// into that same element, so content the record does not write stays, and a
// record read from part of a larger document updates that document. setXML
// with another element runs the reading step (`unmarshaller`) and announces
// the ChangeEvent "xmlChange".
//
// Data's own marshal and unmarshal carry the ad hoc properties as child
// elements; subclasses replace them with their own shapes.
//
// `typeClassification`, `marshaller` and `unmarshaller` announce changes as
// "propertyChange"; events go through the on-demand dispatcher, so a record
// nobody listens to pays nothing for them.
class Data : public event::OnDemandEventDispatcher, public virtual IData {
    RT_OBJECT
public:
    static inline const QString XML_CHANGE = QStringLiteral("xmlChange");
    static inline const QString DATA = QStringLiteral("data");

    Data();
    ~Data() override;

    // The record's kind: "data" here; subclasses name theirs.
    virtual QString classType() const;
    // The name of the element the record creates; read while empty it takes
    // classType and keeps it.
    virtual QString typeClassification() const;
    virtual void setTypeClassification(const QString& typeClassification);

    // The writing and reading steps: functions of one element, called with
    // the record as receiver; the record's own marshal and unmarshal until
    // replaced. A null step does nothing.
    rt::Value marshaller() const;
    void setMarshaller(const rt::Value& marshaller);
    rt::Value unmarshaller() const;
    void setUnmarshaller(const rt::Value& unmarshaller);

    // The option's own `xml` when it holds an element, otherwise a new empty
    // element named typeClassification.
    virtual rt::XmlPtr createXML(const rt::Value& option = rt::Value::null());
    // The record's element (created on first use), written anew. An option
    // also runs marshalOption; once an element is stored the option's `xml`
    // is not looked at.
    rt::XmlPtr getXML(const rt::Value& option = rt::Value::null()) override;
    // Stores another element and reads the record from it (nothing at all for
    // the stored element itself), then announces "xmlChange", also for null.
    void setXML(const rt::XmlPtr& xml, const rt::Value& option = rt::Value::null()) override;
    // The `xml` property: getXML() and setXML(xml).
    rt::XmlPtr xml() { return getXML(); }
    void setXml(const rt::XmlPtr& xml) { setXML(xml); }

    // Ad hoc properties, each as one child element (replacing any of its name).
    void marshal(const rt::XmlPtr& xml) override;
    // Each child element's text into the property of its local name; the last
    // of a repeated name wins. Read-only properties and the record's plumbing
    // (xml, the steps, the dispatcher) are not assigned.
    void unmarshal(const rt::XmlPtr& xml) override;
    // The option true also writes (reads) the children; any other does nothing.
    virtual void marshalOption(const rt::XmlPtr& xml, const rt::Value& option);
    virtual void unmarshalOption(const rt::XmlPtr& xml, const rt::Value& option);
    virtual void marshalChildren(const rt::XmlPtr& xml);
    virtual void unmarshalChildren(const rt::XmlPtr& xml);

    // The markup of the current element as one text value.
    void writeExternal(rt::IDataOutput& output) const override;
    // One text value, parsed and assigned to `xml`.
    void readExternal(rt::IDataInput& input) override;

    // A new record of the same class with this one copied into it.
    rt::ObjectPtr clone() override;
    void copy(const lang::ICloneablePtr& source, bool deep = false) override;
    // A deep copy of a cloneable source; anything else changes nothing.
    virtual void copyFrom(const rt::Value& source);
    virtual void deepCopy(const rt::Value& source);
    // Equal declared properties ("prototype", the steps and the dispatcher left out).
    virtual bool equals(const rt::Value& other);

protected:
    static inline const QString PROPERTY_PROTOTOYPE = QStringLiteral("prototype");

    // Writable declared accessors of the source, shared, not duplicated.
    virtual void shallowCopy(const rt::Value& source);
    virtual void cloneField(const QString& name, const rt::Value& source);
    virtual rt::Value clonePropertyValue(const rt::Value& value, const QString& name = QString());
    virtual bool doEquals(const rt::Value& other, const QStringList& ignoredProperties);
    // Assigns a copied value, unless both it and the current one are absent.
    void copyValue(const QString& name, const rt::Value& value);

    // Sends "propertyChange" (update kind) for a changed declared property.
    void notifyPropertyChange(const QString& name, const rt::Value& oldValue, const rt::Value& newValue);
    // Sends a typed ChangeEvent ("xmlChange", "dataChange", ...) with the
    // record as source.
    void notifyChange(const QString& type, const rt::Value& oldValue, const rt::Value& newValue);

    // Properties that belong to the record's machinery rather than its
    // content: they are neither copied nor read from XML.
    static bool isPlumbing(const QString& name);

    // The stored element; null until getXML creates one or setXML gives one.
    rt::XmlPtr m_xml;

private:
    // A writing or reading step: the record's own (marshal or unmarshal)
    // until a caller replaces it. The own step becomes a function value only
    // when someone reads it.
    struct Step {
        explicit Step(bool isWriting) : writing(isWriting) {}
        bool writing;
        bool replaced = false;
        rt::Value custom;
        mutable std::shared_ptr<rt::Function> own;
    };
    rt::Value stepValue(const Step& step) const;
    void setStep(Step& step, const rt::Value& value, const QString& name);
    void runStep(const Step& step, const rt::XmlPtr& xml, bool writing);

    mutable QString m_typeClassification;
    Step m_marshaller{true};
    Step m_unmarshaller{false};
};

using DataPtr = std::shared_ptr<Data>;

} // namespace os::kernel::data
