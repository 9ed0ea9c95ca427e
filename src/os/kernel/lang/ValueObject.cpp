/*
 * Writes and reads a record's metadata and properties inside its XML element, and creates these
 * parts when they are first needed. marshal sends metadata through writePart, which picks the
 * attribute or the wrapper form, and unmarshal sends it through readPart, which picks the form it
 * finds. Both get the wrapper lookup and the wrapper's handling as callbacks into virtual methods,
 * so a subclass can change either without touching the choice of form. Properties skip that choice
 * and go straight to their wrapper. Because the getters create missing parts, writing a record can
 * create them as well.
 */
#include "os/kernel/lang/ValueObject.h"

#include "os/kernel/data/Metadata.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/Factory.h"
#include "os/kernel/lang/Variant.h"
#include "os/kernel/util/ObjectUtils.h"
#include "rt/core/Error.h"
#include "rt/log/Log.h"

namespace os::kernel::lang {

using event::ChangeNotifier;

RT_DEFINE_CLASS(ValueObject, "os.kernel.lang::ValueObject", b)
{
    b.base<data::Data>()
        .implements<IValueObject>()
        .dynamic()
        .property("metadataClassification", &ValueObject::metadataClassification,
                  &ValueObject::setMetadataClassification)
        .property("metadata", &ValueObject::metadata, &ValueObject::setMetadata)
        .property("metadataFactory", &ValueObject::metadataFactory, &ValueObject::setMetadataFactory)
        .property("properties", &ValueObject::properties, &ValueObject::setProperties);
}

ValueObject::ValueObject() = default;
ValueObject::~ValueObject() = default;

QString ValueObject::classType() const
{
    return OBJECT;
}

const QString& ValueObject::withDefault(QString& field, const QString& defaultValue)
{
    // The default is stored in the field itself, which is why a const getter needs a mutable
    // member. The store bypasses ChangeNotifier, so no change is announced, and a field set back
    // to empty takes the default again on its next read.
    if (field.isEmpty())
        field = defaultValue;
    return field;
}

QString ValueObject::metadataClassification() const
{
    return withDefault(m_metadataClassification, data::Metadata::META);
}

void ValueObject::setMetadataClassification(const QString& classification)
{
    ChangeNotifier::propertyChange(*this, m_metadataClassification, classification,
                                   QStringLiteral("metadataClassification"));
}

// --- Identity and plain form

rt::Value ValueObject::getId()
{
    return toValue();
}

namespace {
// An element, or markup parsed into one.
rt::XmlPtr asXml(const rt::Value& data)
{
    if (auto xml = data.as<rt::Xml>())
        return xml;
    if (data.isPresentString())
        return rt::Xml::parse(data.stringValue());
    // Data that is neither an element nor usable text gives null, which getIdValue turns into an
    // empty id.
    return nullptr;
}
} // namespace

QString ValueObject::getIdValue(const rt::Value& data)
{
    const rt::XmlPtr xml = asXml(data);
    const QString id = xml ? xml->attribute(QStringLiteral("id")) : QString();
    // Qt tells a null string from an empty one; callers get the empty, non-null string when there
    // is no document.
    return id.isNull() ? QStringLiteral("") : id;
}

rt::Value ValueObject::serialize()
{
    return rt::Value(getXML());
}

rt::Value ValueObject::deserialize(const rt::Value& data)
{
    setXML(asXml(data));
    return toValue();
}

// --- Factories

IFactoryPtr ValueObject::toFactory(const rt::Value& factory)
{
    return Factory::asFactory(factory);
}

rt::Value ValueObject::create(const IFactoryPtr& factory, const rt::ValueList& args)
{
    return factory ? factory->create(args) : rt::Value::null();
}

// --- Parts

rt::Value ValueObject::metadata() const
{
    // Reading can write: a false-like value is replaced through createMetadata and setMetadata.
    // Without a factory the result stays null, so every read tries again and a factory set later
    // takes effect on the next one.
    ensurePart(this, m_metadata, &ValueObject::createMetadata, &ValueObject::setMetadata);
    return m_metadata;
}

void ValueObject::setMetadata(const rt::Value& metadata)
{
    ChangeNotifier::change(*this, m_metadata, metadata, METADATA_CHANGE);
}

void ValueObject::setMetadataFactory(const rt::Value& factory)
{
    ChangeNotifier::propertyChange(*this, m_metadataFactory, toFactory(factory), QStringLiteral("metadataFactory"));
}

rt::Value ValueObject::createMetadata()
{
    return create(m_metadataFactory);
}

rt::Value ValueObject::properties() const
{
    ensurePart(this, m_properties, &ValueObject::createProperties, &ValueObject::setProperties);
    return m_properties;
}

void ValueObject::setProperties(const rt::Value& properties)
{
    ChangeNotifier::change(*this, m_properties, properties, PROPERTIES_CHANGE);
}

rt::Value ValueObject::createProperties()
{
    // With null here the properties stay unset and are asked for again on the next read, so the
    // code that uses them has to test for null.
    return rt::Value::null();
}

// --- Wrappers

bool ValueObject::isChildElementName(const QString&) const
{
    // No name is reserved in this class; the check in findWrapper matters for subclasses that
    // override this.
    return false;
}

rt::XmlPtr ValueObject::findWrapper(const rt::XmlPtr& xml, const QString& name, bool create)
{
    if (!xml)
        return nullptr;
    // The record's own element is the wrapper in this case. The clean-up loop in writePart
    // compares against it, or it would remove the whole record from its parent.
    if (name.isEmpty())
        return xml;
    // Tested before the search, because firstChild would otherwise hand out a child's element as
    // the wrapper. The answer is null even with create set, so callers must accept null.
    if (isChildElementName(name))
        return nullptr;
    if (rt::XmlPtr found = xml->firstChild(name))
        return found;
    if (!create)
        return nullptr;
    const rt::XmlPtr wrapper = rt::Xml::createElement(name);
    xml->appendChild(wrapper);
    return wrapper;
}

rt::XmlPtr ValueObject::getMetadataXML(const rt::XmlPtr& xml, bool create)
{
    // The wrapper's name is the classification at the time of the call, and marshal does not write
    // that classification. A record written with "info" must have "info" set before it is read, or
    // its wrapper is not found.
    return findWrapper(xml, metadataClassification(), create);
}

rt::XmlPtr ValueObject::getPropertiesXML(const rt::XmlPtr& xml, bool create)
{
    return findWrapper(xml, PROPERTIES, create);
}

// --- The two forms of a part

rt::XmlPtr ValueObject::xmlNodeOf(const rt::Value& value)
{
    const rt::Object* object = value.objectPtr();
    // The comparison is for exactly this class, which is what makes the static cast below valid.
    if (!object || &object->getClass() != &rt::Xml::staticClass())
        return nullptr;
    return std::static_pointer_cast<rt::Xml>(value.toObject());
}

std::shared_ptr<data::IXmlAware> ValueObject::xmlAwareOf(const rt::Value& value)
{
    const rt::Object* object = value.objectPtr();
    if (!object)
        return nullptr;
    // Finding Data among the base classes proves the static cast. A ValueObject gets there in one
    // step, as Data is its registered base; a class outside that line is asked for the interface
    // instead.
    for (const rt::Class* c = &object->getClass(); c; c = c->base())
        if (c == &data::Data::staticClass())
            return std::static_pointer_cast<data::Data>(value.toObject());
    return value.as<data::IXmlAware>();
}

bool ValueObject::isElementForm(const rt::Value& part)
{
    // A node that is not an element, such as a text node, does not count as element form, so
    // writePart stores it as an attribute.
    if (const rt::XmlPtr xml = xmlNodeOf(part))
        return xml->isElement();
    return static_cast<bool>(xmlAwareOf(part));
}

void ValueObject::writePart(const rt::XmlPtr& xml, const rt::Value& part, const QString& attribute,
                            const std::function<rt::XmlPtr(bool)>& wrapper,
                            const std::function<void(const rt::XmlPtr&)>& marshalWrapper)
{
    if (isElementForm(part)) {
        // readPart prefers a non-empty attribute, so one left behind would hide the element
        // written next.
        xml->removeAttribute(attribute);
        marshalWrapper(wrapper(true));
        return;
    }
    // An empty text removes the attribute instead of writing an empty one. Together with the loop
    // below, a part with no text leaves neither form in the element.
    const QString text = Variant::writeSetting(part);
    if (text.isEmpty())
        xml->removeAttribute(attribute);
    else
        xml->setAttribute(attribute, text);
    // Every stale wrapper goes, so that a second write gives the same element.
    for (rt::XmlPtr stale = wrapper(false); stale && stale != xml; stale = wrapper(false))
        stale->removeNode();
}

void ValueObject::readPart(const rt::XmlPtr& xml, const QString& attribute, const std::function<rt::XmlPtr()>& wrapper,
                           const std::function<void(const rt::XmlPtr&)>& unmarshalWrapper,
                           const std::function<void(const rt::Value&)>& assign)
{
    // With a non-empty attribute the wrapper is not even looked up. With neither form present the
    // callback gets null and the part keeps its current value, so reading does not clear it.
    const QString text = xml->attribute(attribute);
    if (!text.isEmpty())
        assign(readAttributeSetting(attribute, text));
    else
        unmarshalWrapper(wrapper());
}

rt::Value ValueObject::readAttributeSetting(const QString& attribute, const QString& text)
{
    return readJsonAttribute(attribute, text, &Variant::readSetting);
}

rt::Value ValueObject::readJsonAttribute(const QString& attribute, const QString& text,
                                         const std::function<rt::Value(const QString&)>& read)
{
    // Just rt::SyntaxError is turned into plain text; other errors from the reader pass on to the
    // caller.
    try {
        return read(text);
    } catch (const rt::SyntaxError& error) {
        static const rt::Logger log = rt::Log::getLogger(QStringLiteral("ValueObject"));
        log.warn(QStringLiteral("attribute '{0}' is no JSON object, kept as text: {1}"), attribute, error.message());
        return rt::Value(text);
    }
}

void ValueObject::putElement(const rt::XmlPtr& wrapper, const rt::Value& part)
{
    if (!wrapper)
        return;
    rt::XmlPtr element = xmlNodeOf(part);
    // An XML-aware part supplies its own element, which takes precedence over the node lookup
    // above.
    if (const auto aware = xmlAwareOf(part))
        element = aware->getXML();
    if (!element || !element->isElement())
        return;
    // Removing the same-named child first keeps repeated writes from piling up copies. If that
    // child is this very element, the shared pointer keeps it alive until it is appended again.
    wrapper->removeChildren(element->localName());
    wrapper->appendChild(element);
}

void ValueObject::takeElement(const rt::XmlPtr& wrapper, const std::function<rt::Value()>& part,
                              const QString& changeType, const std::function<void(const rt::Value&)>& assign)
{
    if (!wrapper)
        return;
    const rt::XmlPtr first = wrapper->firstChild(QStringLiteral("*"));
    if (!first)
        return;
    const rt::Value current = part();
    if (const auto aware = xmlAwareOf(current)) {
        // The part object stays the same and takes in the new content. No setter runs on this
        // path, so the change has to be announced explicitly.
        aware->setXML(first);
        notifyChange(changeType, current, current);
    } else {
        assign(rt::Value(first));
    }
}

void ValueObject::marshalMetadata(const rt::XmlPtr& wrapper)
{
    putElement(wrapper, metadata());
}

void ValueObject::unmarshalMetadata(const rt::XmlPtr& wrapper)
{
    takeElement(
        wrapper, [this] { return metadata(); }, METADATA_CHANGE, [this](const rt::Value& v) { setMetadata(v); });
}

void ValueObject::marshalProperties(const rt::XmlPtr& wrapper)
{
    if (!wrapper)
        return;
    // Emptied before the null test, so properties deleted since the last write disappear from the
    // element even when no properties object is left.
    wrapper->removeAllChildren();
    const rt::Value props = properties();
    if (!props.isNullish())
        util::ObjectUtils::getXML(props, rt::Value(wrapper));
}

void ValueObject::unmarshalProperties(const rt::XmlPtr& wrapper)
{
    if (!wrapper)
        return;
    const rt::Value props = properties();
    // Without a properties object the wrapper's elements are ignored. That is the case in this
    // class until one is set, as createProperties gives null.
    if (!props.isNullish())
        util::ObjectUtils::setXML(props, rt::Value(wrapper), true);
}

// --- Writing and reading

void ValueObject::marshal(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    writePart(
        xml, metadata(), data::Metadata::METADATA, [this, &xml](bool create) { return getMetadataXML(xml, create); },
        [this](const rt::XmlPtr& wrapper) { marshalMetadata(wrapper); });
    // The flag controls creation alone: an existing wrapper is found either way and then emptied.
    // A record that loses its last property keeps an empty properties element, while one that had
    // none gets no element.
    marshalProperties(getPropertiesXML(xml, util::ObjectUtils::hasOwnProperties(properties())));
}

void ValueObject::unmarshal(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    readPart(
        xml, data::Metadata::METADATA, [this, &xml] { return getMetadataXML(xml, false); },
        [this](const rt::XmlPtr& wrapper) { unmarshalMetadata(wrapper); },
        [this](const rt::Value& v) { setMetadata(v); });
    // Nothing is created while reading, so the document stays as it is, and a missing wrapper
    // leaves the present properties alone.
    unmarshalProperties(getPropertiesXML(xml, false));
}

} // namespace os::kernel::lang
