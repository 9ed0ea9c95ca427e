#pragma once

#include "os/kernel/data/Data.h"
#include "os/kernel/lang/IValueObject.h"

#include <functional>

namespace os::kernel::lang {

// A record with metadata and a properties object. It admits ad hoc
// properties (which it does not write).
//
// Metadata takes one of two forms in the record's element: an XML element or
// an XML-aware record sits in the wrapper named by metadataClassification
// ("meta"); anything else is the root attribute "metadata", as text (an
// object as JSON through Variant). Writing one form removes the other, so a
// part that changes form, or is cleared, never leaves a stale value behind to
// be read back. Properties always sit in a `properties` element, one element
// per property.
//
// Parts are made on first read by their creators (the metadata factory,
// createProperties); a change of a part is announced with its ChangeEvent
// ("metadataChange", "propertiesChange"), classifications and factories with
// "propertyChange".
class ValueObject : public data::Data, public virtual IValueObject {
    RT_OBJECT
public:
    static inline const QString OBJECT = QStringLiteral("object");
    static inline const QString PROPERTIES = QStringLiteral("properties");
    static inline const QString METADATA_CHANGE = data::IMetadataAware::METADATA_CHANGE;
    static inline const QString PROPERTIES_CHANGE = IPropertiesAware::PROPERTIES_CHANGE;

    ValueObject();
    ~ValueObject() override;

    QString classType() const override;
    // "meta" when read while empty.
    QString metadataClassification() const override;
    void setMetadataClassification(const QString& classification) override;

    // ISerializable: the record is its own id; the id of a document is its `id` attribute.
    rt::Value getId() override;
    QString getIdValue(const rt::Value& data) override;
    // The record's element, written.
    rt::Value serialize() override;
    // Reads the record from an element or from markup; answers the record.
    rt::Value deserialize(const rt::Value& data) override;

    // Made by the metadata factory when unset (false-like).
    rt::Value metadata() const override;
    void setMetadata(const rt::Value& metadata) override;
    IFactoryPtr metadataFactory() const override { return m_metadataFactory; }
    void setMetadataFactory(const rt::Value& factory) override;
    rt::Value createMetadata() override;

    // Made by createProperties when unset (false-like).
    rt::Value properties() const override;
    void setProperties(const rt::Value& properties) override;
    // Null here; subclasses give a bindable object.
    rt::Value createProperties() override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

    // Each takes the part's wrapper and does nothing for null.
    virtual void marshalMetadata(const rt::XmlPtr& wrapper);
    virtual void unmarshalMetadata(const rt::XmlPtr& wrapper);
    virtual void marshalProperties(const rt::XmlPtr& wrapper);
    virtual void unmarshalProperties(const rt::XmlPtr& wrapper);

protected:
    virtual rt::XmlPtr getMetadataXML(const rt::XmlPtr& xml, bool create = false);
    virtual rt::XmlPtr getPropertiesXML(const rt::XmlPtr& xml, bool create = false);

    // The wrapper of a part inside `xml`: the element itself for an empty
    // name, otherwise its first child element of that name, appended when
    // missing and `create` is set. None for a name whose elements belong to
    // the children (see HierarchicalObject).
    rt::XmlPtr findWrapper(const rt::XmlPtr& xml, const QString& name, bool create);
    // Elements of this name in the root are children, not wrappers.
    virtual bool isChildElementName(const QString& name) const;

    // The value as an XML node / as an XML-aware object, or null. Records test
    // these on every write of every part and child, so the common cases
    // (a node, a record) are told by their class record, without a cast
    // through the interface hierarchy.
    static rt::XmlPtr xmlNodeOf(const rt::Value& value);
    static std::shared_ptr<data::IXmlAware> xmlAwareOf(const rt::Value& value);
    // A part in the element form (an XML element or an XML-aware value).
    static bool isElementForm(const rt::Value& part);
    // Writes a part in whichever form its value takes, removing the other.
    void writePart(const rt::XmlPtr& xml, const rt::Value& part, const QString& attribute,
                   const std::function<rt::XmlPtr(bool)>& wrapper,
                   const std::function<void(const rt::XmlPtr&)>& marshalWrapper);
    // Reads a part: a non-empty attribute decides (its text through
    // readAttributeSetting), otherwise the wrapper's first element, if any.
    void readPart(const rt::XmlPtr& xml, const QString& attribute, const std::function<rt::XmlPtr()>& wrapper,
                  const std::function<void(const rt::XmlPtr&)>& unmarshalWrapper,
                  const std::function<void(const rt::Value&)>& assign);
    // The value of a part's attribute text: Variant::readSetting here (JSON
    // objects parsed; a text that is no JSON kept, see readJsonAttribute).
    virtual rt::Value readAttributeSetting(const QString& attribute, const QString& text);
    // The attribute's text read by `read`; a text the reader rejects as no
    // JSON stays the text, with one warning naming the attribute, so that one
    // bad attribute of an outside document does not stop reading the rest.
    static rt::Value readJsonAttribute(const QString& attribute, const QString& text,
                                       const std::function<rt::Value(const QString&)>& read);
    // The element form into its wrapper: the part's element (an XML-aware
    // part writes itself) replaces any child of the same name.
    static void putElement(const rt::XmlPtr& wrapper, const rt::Value& part);
    // The wrapper's first element read into a part: an XML-aware part reads
    // it (and `changeType` is announced with the part as old and new value),
    // anything else is replaced by the element.
    // The part is read (and so made by its creator) only when there is an element.
    void takeElement(const rt::XmlPtr& wrapper, const std::function<rt::Value()>& part, const QString& changeType,
                     const std::function<void(const rt::Value&)>& assign);

    // Factory::asFactory, for the factory properties of records.
    static IFactoryPtr toFactory(const rt::Value& factory);
    // The factory's creation with these arguments; null without a factory.
    static rt::Value create(const IFactoryPtr& factory, const rt::ValueList& args = {});
    // A text property with a default: read while empty it takes the default.
    static const QString& withDefault(QString& field, const QString& defaultValue);
    // A part that counts as unset (false-like) is made by its creator first.
    template <class Self, class Create, class Set>
    static void ensurePart(const Self* self, const rt::Value& part, Create create, Set set)
    {
        if (!part.toBoolean()) {
            auto* mutableSelf = const_cast<Self*>(self);
            (mutableSelf->*set)((mutableSelf->*create)());
        }
    }

private:
    rt::Value m_metadata = rt::Value::null();
    IFactoryPtr m_metadataFactory;
    mutable QString m_metadataClassification;
    rt::Value m_properties = rt::Value::null();
};

using ValueObjectPtr = std::shared_ptr<ValueObject>;

} // namespace os::kernel::lang
