#pragma once

#include "os/kernel/data/IXmlAware.h"
#include "os/kernel/lang/Bindable.h"
#include "os/kernel/lang/IFactory.h"
#include "rt/collections/IList.h"
#include "rt/xml/Xml.h"

namespace os::kernel::lang {

// A list whose items can also be addressed by name: reading the property a
// gives the first item whose name (its property named by the name
// attribute, "name" by default) is a; writing it replaces that item or
// appends one; deleting it removes the item. The items read and write an XML
// form: a wrapper element (childrenClassification) of item elements
// (childClassification) made by the child factory.
//
// A given list's change notifications reach the collection's listeners
// (retargeted); each list operation is also announced as "propertyChange".
class Collection : public Bindable, public virtual rt::IList, public virtual data::IXmlAware {
    RT_OBJECT
public:
    static inline const QString XML_CHANGE = QStringLiteral("xmlChange");

    explicit Collection(const rt::Value& list = rt::Value::null());
    ~Collection() override;

    const QString& getNameAttribute() const { return m_nameAttribute; }
    void setNameAttribute(const QString& nameAttribute) { m_nameAttribute = nameAttribute; }
    // The item's property named by the name attribute; null for a null item.
    rt::Value getPropertyName(const rt::Value& item) const;
    void setPropertyName(const rt::Value& item, const rt::Value& name) const;

    int length() const override;
    rt::Value getItemAt(int index, int prefetch = 0) const override;
    int getItemIndex(const rt::Value& item) const override;
    rt::Value setItemAt(const rt::Value& item, int index) override;
    void addItem(const rt::Value& item) override;
    void addItemAt(const rt::Value& item, int index) override;
    rt::Value removeItemAt(int index) override;
    void removeAll() override;
    void itemUpdated(const rt::Value& item, const rt::Value& property = {}, const rt::Value& oldValue = {},
                     const rt::Value& newValue = {}) override;
    rt::ArrayPtr toArray() const override;

    const QString& childrenClassification() const { return m_childrenClassification; }
    void setChildrenClassification(const QString& classification) { m_childrenClassification = classification; }
    const QString& childClassification() const { return m_childClassification; }
    void setChildClassification(const QString& classification) { m_childClassification = classification; }
    IFactoryPtr childFactory() const { return m_childFactory; }
    // A factory is kept; anything else (null included) is wrapped in a new Factory.
    void setChildFactory(const rt::Value& factory);
    // The factory's product for the element; null without a factory.
    virtual rt::Value createChild(const rt::Value& element = rt::Value::null());

    rt::XmlPtr xml() const { return const_cast<Collection*>(this)->getXML(); }
    void setXml(const rt::XmlPtr& xml) { setXML(xml); }
    // The option's `xml` element, otherwise a new element named childrenClassification.
    virtual rt::XmlPtr createXML(const rt::Value& option = rt::Value::null());
    // The stored element (created on first read), written anew on every read.
    rt::XmlPtr getXML(const rt::Value& option = rt::Value::null()) override;
    // Nothing for an element equal in content to the stored one; otherwise
    // stores it, reads it and announces "xmlChange".
    void setXML(const rt::XmlPtr& xml, const rt::Value& option = rt::Value::null()) override;
    virtual void marshal(const rt::XmlPtr& xml);
    virtual void unmarshal(const rt::XmlPtr& xml);
    // The wrapper of the items: the element itself without a children
    // classification, otherwise its first child of that name (appended when
    // missing and asked for).
    virtual rt::XmlPtr getChildrenXML(const rt::XmlPtr& xml, bool create = false);
    virtual void marshalChildren(const rt::XmlPtr& wrapper);
    virtual void unmarshalChildren(const rt::XmlPtr& wrapper);

    void writeExternal(rt::IDataOutput& output) const override;
    void readExternal(rt::IDataInput& input) override;

protected:
    // A new empty array-backed list, made on first use and not announced.
    rt::Value createObject() override;
    // Moves the forwarding of change notifications from the old list to the new one.
    void objectChangeHandler(const rt::EventPtr& event) override;
    IPropertyHandlerPtr createPropertyHandler() override;

private:
    rt::IListPtr list() const;
    void forward(const rt::EventPtr& event);
    void notify(const QString& kind, const rt::Value& property, const rt::Value& oldValue, const rt::Value& newValue);

    QString m_nameAttribute = QStringLiteral("name");
    rt::XmlPtr m_xml;
    QString m_childrenClassification = QStringLiteral("collection");
    QString m_childClassification = QStringLiteral("object");
    IFactoryPtr m_childFactory;
};

using CollectionPtr = std::shared_ptr<Collection>;

} // namespace os::kernel::lang
