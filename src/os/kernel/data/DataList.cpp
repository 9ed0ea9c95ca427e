/*
 * Keeps a list view in step with an XML element and a byte stream. Reading runs from setXML
 * through unmarshal to the metadata, the properties and the items; writing runs from getXML
 * through marshal in the same order. Both directions find the container elements by the
 * classification names, so these and the child factory have to be set before an element is
 * assigned. Metadata and properties are created on first read and stored through their setters.
 * The stored element is written only by getXML, so edits to the list don't show in it until then.
 */
#include "os/kernel/data/DataList.h"

#include "os/kernel/data/Metadata.h"
#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/Factory.h"
#include "os/kernel/util/ObjectUtils.h"
#include "rt/collections/ArrayList.h"
#include "rt/amf/IDataInput.h"
#include "rt/amf/IDataOutput.h"
#include "rt/core/PlainObject.h"
#include "rt/xml/XmlList.h"

namespace os::kernel::data {

using event::ChangeNotifier;
using util::ObjectUtils;

// Creation through the record ignores its arguments and gives an empty list; source and metadata
// can be passed only to the C++ constructor.
RT_DEFINE_CLASS(DataList, "os.kernel.data::DataList", b)
{
    b.base<rt::ListCollectionView>()
        .implements<lang::IValueObject>()
        .property("typeClassification", &DataList::typeClassification, &DataList::setTypeClassification)
        .property("metadataClassification", &DataList::metadataClassification, &DataList::setMetadataClassification)
        .property("metadata", &DataList::metadata, &DataList::setMetadata)
        .property("metadataFactory", &DataList::metadataFactory, &DataList::setMetadataFactory)
        .property("properties", &DataList::properties, &DataList::setProperties)
        .property("childrenClassification", &DataList::childrenClassification, &DataList::setChildrenClassification)
        .property("childClassification", &DataList::childClassification, &DataList::setChildClassification)
        .property("childFactory", &DataList::childFactory, &DataList::setChildFactory)
        .property("xml", &DataList::xml, &DataList::setXml)
        .factory([](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<DataList>(); });
}

namespace {
rt::IListPtr viewedList(const rt::Value& source)
{
    if (auto list = source.as<rt::IList>())
        return list;
    // A source that is neither a list nor an array arrives here as a null array, the same as no
    // source at all.
    return rt::ArrayList::create(source.as<rt::Array>());
}

rt::XmlPtr asXml(const rt::Value& data)
{
    if (auto xml = data.as<rt::Xml>())
        return xml;
    // Text is parsed anew on each call, so the same string given twice yields two separate
    // elements.
    if (data.isPresentString())
        return rt::Xml::parse(data.stringValue());
    return nullptr;
}

// The first child element of that name, appended when missing and asked for.
rt::XmlPtr findChild(const rt::XmlPtr& xml, const QString& name, bool create)
{
    if (!xml)
        return nullptr;
    // An empty name stands for the element itself. This is how an empty childrenClassification
    // puts the items directly under the root, while "data" puts them into a data element.
    if (name.isEmpty())
        return xml;
    if (rt::XmlPtr found = xml->firstChild(name))
        return found;
    // Readers stop here, so that looking for a container never adds one to the document.
    if (!create)
        return nullptr;
    const rt::XmlPtr child = rt::Xml::createElement(name);
    xml->appendChild(child);
    return child;
}
} // namespace

DataList::DataList(const rt::Value& source, const rt::Value& metadata) : rt::ListCollectionView(viewedList(source))
{
    // Factories and classes are tested first, since they would otherwise pass the null check below
    // and be stored as metadata. The fields are set directly, without going through the notifying
    // setters.
    if (metadata.as<lang::IFactory>() || metadata.as<rt::Class>())
        m_metadataFactory = lang::Factory::asFactory(metadata);
    else if (!metadata.isNullish())
        m_metadata = metadata;
}

DataList::~DataList() = default;

QString DataList::classType() const
{
    return COLLECTION;
}

QString DataList::metadataClassification() const
{
    // An empty field means "use the default", so setting an empty classification brings "meta"
    // back on the next read.
    if (m_metadataClassification.isEmpty())
        m_metadataClassification = Metadata::META;
    return m_metadataClassification;
}

void DataList::setMetadataClassification(const QString& classification)
{
    // The raw field is handed over, not the getter's result, so a default that was never read
    // reaches the notifier as an empty string.
    ChangeNotifier::propertyChange(*this, m_metadataClassification, classification,
                                   QStringLiteral("metadataClassification"));
}

QString DataList::typeClassification() const
{
    // Resolved on first read because classType() is virtual: called from this class's constructor,
    // it would miss a subclass's override.
    if (m_typeClassification.isEmpty())
        m_typeClassification = classType();
    return m_typeClassification;
}

void DataList::setTypeClassification(const QString& classification)
{
    ChangeNotifier::propertyChange(*this, m_typeClassification, classification, QStringLiteral("typeClassification"));
}

// --- Identity and plain form

rt::Value DataList::getId()
{
    // The list is its own identity; the id attribute matters only to getIdValue.
    return toValue();
}

QString DataList::getIdValue(const rt::Value& data)
{
    const rt::XmlPtr xml = asXml(data);
    const QString id = xml ? xml->attribute(QStringLiteral("id")) : QString();
    // A null string is turned into an empty one, so callers get a non-null text also for data
    // without XML. An element with id="7" gives "7".
    return id.isNull() ? QStringLiteral("") : id;
}

rt::Value DataList::serialize()
{
    return m_xml ? rt::Value(m_xml) : rt::Value::null();
}

rt::Value DataList::deserialize(const rt::Value& data)
{
    // Data that is neither an element nor text becomes null here. That clears the stored element
    // but leaves items, metadata and properties alone, since setXML reads only from a non-null
    // element.
    setXML(asXml(data));
    return toValue();
}

// --- Parts

rt::Value DataList::metadata() const
{
    // Creation goes through the setter, so a mere read can reach the change notifier; the casts
    // allow that in a const getter. Without a factory createMetadata() gives null, and the next
    // read tries again.
    if (!m_metadata.toBoolean())
        const_cast<DataList*>(this)->setMetadata(const_cast<DataList*>(this)->createMetadata());
    return m_metadata;
}

void DataList::setMetadata(const rt::Value& metadata)
{
    ChangeNotifier::change(*this, m_metadata, metadata, METADATA_CHANGE);
}

void DataList::setMetadataFactory(const rt::Value& factory)
{
    // asFactory lets callers pass a class as well as a factory, as the constructor does.
    ChangeNotifier::propertyChange(*this, m_metadataFactory, lang::Factory::asFactory(factory),
                                   QStringLiteral("metadataFactory"));
}

rt::Value DataList::createMetadata()
{
    return m_metadataFactory ? m_metadataFactory->create() : rt::Value::null();
}

rt::Value DataList::properties() const
{
    // Works like metadata(), but the default is a new plain object and needs no factory.
    if (!m_properties.toBoolean())
        const_cast<DataList*>(this)->setProperties(const_cast<DataList*>(this)->createProperties());
    return m_properties;
}

void DataList::setProperties(const rt::Value& properties)
{
    ChangeNotifier::change(*this, m_properties, properties, PROPERTIES_CHANGE);
}

rt::Value DataList::createProperties()
{
    return rt::Value(rt::PlainObject::create());
}

// --- Children

rt::IListPtr DataList::children()
{
    // The list must already be owned by a shared_ptr, so this can't be called from a constructor.
    // The result shares that ownership.
    return std::dynamic_pointer_cast<rt::IList>(shared_from_this());
}

void DataList::setChildrenClassification(const QString& classification)
{
    ChangeNotifier::propertyChange(*this, m_childrenClassification, classification,
                                   QStringLiteral("childrenClassification"));
}

void DataList::setChildFactory(const rt::Value& factory)
{
    ChangeNotifier::propertyChange(*this, m_childFactory, lang::Factory::asFactory(factory),
                                   QStringLiteral("childFactory"));
}

rt::Value DataList::createChild(const rt::Value& source)
{
    // The source is the factory's single argument. Without a factory the result is null, which
    // unmarshalChildren takes as "skip this element".
    return m_childFactory ? m_childFactory->create({source}) : rt::Value::null();
}

void DataList::setChildClassification(const QString& classification)
{
    ChangeNotifier::propertyChange(*this, m_childClassification, classification, QStringLiteral("childClassification"));
}

// --- Wrappers

rt::XmlPtr DataList::getMetadataXML(const rt::XmlPtr& xml, bool create)
{
    const QString name = metadataClassification();
    if (!xml || name.isEmpty())
        return nullptr;
    // A dot names the given element itself, so it must be caught before findChild looks for a
    // child of that name.
    if (name == QStringLiteral("."))
        return xml;
    return findChild(xml, name, create);
}

rt::XmlPtr DataList::getPropertiesXML(const rt::XmlPtr& xml, bool create)
{
    return xml ? findChild(xml, PROPERTIES, create) : nullptr;
}

rt::XmlPtr DataList::getChildrenXML(const rt::XmlPtr& xml, bool create)
{
    return xml ? findChild(xml, m_childrenClassification, create) : nullptr;
}

// --- Writing and reading

rt::XmlPtr DataList::metadataElement() const
{
    const rt::Value meta = metadata();
    rt::XmlPtr element = meta.as<rt::Xml>();
    // An XML-aware object is asked for its element, which replaces the one found by the plain
    // cast.
    if (const auto aware = meta.as<IXmlAware>())
        element = aware->getXML();
    // Nodes that are not elements, such as text, count as no metadata.
    return element && element->isElement() ? element : nullptr;
}

void DataList::marshalMetadata(const rt::XmlPtr& root)
{
    const rt::XmlPtr element = root ? metadataElement() : nullptr;
    if (!element)
        return;
    // Removal goes by the element's own name, not by metadataClassification. It must come before
    // the append: repeated writes would otherwise pile up copies, and removing afterwards would
    // take out the new one too. With no element to write, the root keeps what it has.
    root->removeChildren(element->localName());
    root->appendChild(element);
}

rt::XmlPtr DataList::metadataSource(const rt::XmlPtr& root) const
{
    // Items in the root can be told from metadata only by childClassification. With "data" as
    // container, a root holding properties, data and meta skips the first two and gives meta. With
    // an empty container name and "item" as child name, item elements are skipped instead.
    const bool itemsInRoot = m_childrenClassification.isEmpty();
    for (const rt::XmlPtr& child : root->childNodes()) {
        if (!child->isElement())
            continue;
        const QString& name = child->localName();
        if (name == PROPERTIES || (!itemsInRoot && name == m_childrenClassification) ||
            (itemsInRoot && !m_childClassification.isEmpty() && name == m_childClassification))
            continue;
        return child;
    }
    return nullptr;
}

void DataList::restoreMetadata(const rt::XmlPtr& element)
{
    // This read may create the metadata through the factory, so that a fresh list has an object to
    // read the element into.
    const rt::Value current = metadata();
    if (const auto aware = current.as<IXmlAware>()) {
        aware->setXML(element);
        // The object stays the same and only its content is new, so it is announced as both the
        // old and the new value.
        ChangeNotifier::announce(*this, METADATA_CHANGE, current, current);
    } else {
        // Metadata without an XML form of its own is replaced by the bare element, or cleared when
        // there is none.
        setMetadata(element ? rt::Value(element) : rt::Value::null());
    }
}

void DataList::unmarshalMetadata(const rt::XmlPtr& root)
{
    if (root)
        restoreMetadata(metadataSource(root));
}

void DataList::marshalProperties(const rt::XmlPtr& wrapper)
{
    if (!wrapper)
        return;
    // Emptied first, so that properties dropped since the last write don't linger in the element.
    wrapper->removeAllChildren();
    ObjectUtils::getXML(properties(), rt::Value(wrapper));
}

void DataList::unmarshalProperties(const rt::XmlPtr& wrapper)
{
    // Without a wrapper the current properties stay as they are.
    if (wrapper)
        ObjectUtils::setXML(properties(), rt::Value(wrapper), true);
}

void DataList::marshalChildren(const rt::XmlPtr& container)
{
    // Without a child name the items are not written, and unmarshalChildren doesn't read any
    // either.
    if (!container || m_childClassification.isEmpty())
        return;
    // Only elements with the child name are cleared; others in the container stay, which matters
    // when the container is the root.
    container->removeChildren(m_childClassification);
    for (int i = 0, n = length(); i < n; ++i) {
        const rt::Value item = getItemAt(i);
        if (const auto aware = item.as<IXmlAware>()) {
            container->appendChild(aware->getXML());
            continue;
        }
        const rt::XmlPtr element = rt::Xml::createElement(m_childClassification);
        ObjectUtils::getXML(item, rt::Value(element));
        container->appendChild(element);
    }
}

void DataList::unmarshalChildren(const rt::XmlPtr& container)
{
    if (!container || m_childClassification.isEmpty())
        return;
    // Placed after the guard, so a missing container leaves the current items in place, while an
    // empty one empties the list.
    removeAll();
    const rt::XmlListPtr elements = container->child(m_childClassification);
    for (const rt::XmlPtr& element : elements->items()) {
        const rt::Value item = createChild(rt::Value(element));
        if (item.isNullish())
            continue;
        if (const auto aware = item.as<IXmlAware>())
            aware->setXML(element);
        else
            ObjectUtils::setXML(item, rt::Value(element), false);
        // Added only once it has been filled, so that whoever watches the list sees a complete
        // item.
        addItem(item);
    }
}

void DataList::marshal(const rt::XmlPtr& root)
{
    if (!root)
        return;
    marshalMetadata(root);
    // A wrapper is created only when there are properties to hold. An existing one is found even
    // when there are none, and is then emptied; the items' container below works the same way.
    marshalProperties(getPropertiesXML(root, ObjectUtils::hasOwnProperties(properties())));
    marshalChildren(getChildrenXML(root, length() > 0));
}

void DataList::unmarshal(const rt::XmlPtr& root)
{
    if (!root)
        return;
    // Metadata is read even when the root has no element for it: restoreMetadata then gets null.
    unmarshalMetadata(root);
    unmarshalProperties(getPropertiesXML(root, false));
    unmarshalChildren(getChildrenXML(root, false));
}

rt::XmlPtr DataList::createXML(const rt::Value& option)
{
    if (!option.isNullish()) {
        // An element passed as the option's "xml" takes the place of a new one.
        if (const auto given = option.get(QStringLiteral("xml")).as<rt::Xml>())
            return given;
    }
    return rt::Xml::createElement(typeClassification());
}

rt::XmlPtr DataList::getXML(const rt::Value&)
{
    // A new element is not kept, so without a stored one two calls give two separate elements.
    const rt::XmlPtr root = m_xml ? m_xml : createXML();
    marshal(root);
    return root;
}

void DataList::setXML(const rt::XmlPtr& xml, const rt::Value&)
{
    const rt::XmlPtr old = m_xml;
    // Stored before the announcement, so listeners already see the new element. The items are
    // still the old ones at that moment, because unmarshal runs last.
    m_xml = xml;
    if (old != xml)
        ChangeNotifier::announce(*this, XML_CHANGE, rt::Value(old), rt::Value(xml));
    if (xml)
        unmarshal(xml);
}

// --- Cloning

rt::ObjectPtr DataList::clone()
{
    // Made from the runtime class rather than with rt::make<DataList>, so that a subclass with its
    // own record is cloned as itself. copy is virtual and can carry content over there.
    const rt::ObjectPtr made = getClass().newInstance();
    if (const auto list = std::dynamic_pointer_cast<DataList>(made))
        list->copy(std::dynamic_pointer_cast<lang::ICloneable>(shared_from_this()));
    return made;
}

void DataList::copy(const lang::ICloneablePtr&, bool) {}

// --- Byte stream

void DataList::writeExternal(rt::IDataOutput& output) const
{
    // The order is fixed and matches readExternal: type, metadata classification, markup, item
    // count, items.
    output.writeUTF(typeClassification());
    output.writeUTF(metadataClassification());
    const rt::XmlPtr element = metadataElement();
    // Missing metadata still fills its slot with an empty string, which keeps the fields after it
    // in position.
    output.writeUTF(element ? element->toXMLString() : QString());
    const int count = length();
    output.writeInt(count);
    for (int i = 0; i < count; ++i)
        output.writeObject(getItemAt(i));
}

void DataList::readExternal(rt::IDataInput& input)
{
    // Each string is read whether it is used or not, since the stream has to move on; an empty one
    // leaves the current value.
    if (const QString type = input.readUTF(); !type.isEmpty())
        setTypeClassification(type);
    if (const QString meta = input.readUTF(); !meta.isEmpty())
        setMetadataClassification(meta);
    if (const QString markup = input.readUTF(); !markup.isEmpty())
        restoreMetadata(rt::Xml::parse(markup));
    // Unlike reading from XML, this clears the list in any case, so a count of 0 leaves it empty.
    // The stored element is not touched.
    removeAll();
    const int count = input.readInt();
    for (int i = 0; i < count; ++i)
        addItem(input.readObject());
}

} // namespace os::kernel::data
