/*
 * Adds two parts, data and context, to the hierarchical object and writes and reads them in the
 * same way. Each part has a classification that names its wrapper, a factory that makes it when it
 * is read while unset, and its own change event. marshal() and unmarshal() pass small callbacks to
 * writePart() and readPart(), which lead back to the virtual wrapper and part methods, so a
 * subclass can replace a single step.
 */
#include "os/kernel/lang/DataObject.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/Context.h"
#include "rt/core/Class.h"

namespace os::kernel::lang {

using event::ChangeNotifier;

RT_DEFINE_CLASS(DataObject, "os.kernel.lang::DataObject", b)
{
    b.base<HierarchicalObject>()
        .implements<IDataObject>()
        .dynamic()
        .property("dataClassification", &DataObject::dataClassification, &DataObject::setDataClassification)
        .property("data", &DataObject::data, &DataObject::setData)
        .property("dataFactory", &DataObject::dataFactory, &DataObject::setDataFactory)
        .property("contextClassification", &DataObject::contextClassification, &DataObject::setContextClassification)
        .property("context", &DataObject::context, &DataObject::setContext)
        .property("contextFactory", &DataObject::contextFactory, &DataObject::setContextFactory);
}

DataObject::DataObject() = default;
DataObject::~DataObject() = default;

QString DataObject::dataClassification() const
{
    return withDefault(m_dataClassification, ::os::kernel::data::Data::DATA);
}

void DataObject::setDataClassification(const QString& classification)
{
    ChangeNotifier::propertyChange(*this, m_dataClassification, classification, QStringLiteral("dataClassification"));
}

rt::Value DataObject::data() const
{
    // The creator and the setter are passed as pointers to virtual methods, so an override in a
    // subclass is the one that runs.
    ensurePart(this, m_data, &DataObject::createData, &DataObject::setData);
    return m_data;
}

void DataObject::setData(const rt::Value& data)
{
    // The part itself is announced with its own event type, whereas classifications and factories
    // are announced as property changes under their names.
    ChangeNotifier::change(*this, m_data, data, DATA_CHANGE);
}

void DataObject::setDataFactory(const rt::Value& factory)
{
    // A new factory matters only for data made later; data already held isn't made again.
    ChangeNotifier::propertyChange(*this, m_dataFactory, toFactory(factory), QStringLiteral("dataFactory"));
}

rt::Value DataObject::createData()
{
    // Only makes the value; storing it is left to data().
    return create(m_dataFactory);
}

QString DataObject::contextClassification() const
{
    return withDefault(m_contextClassification, Context::CONTEXT);
}

void DataObject::setContextClassification(const QString& classification)
{
    ChangeNotifier::propertyChange(*this, m_contextClassification, classification,
                                   QStringLiteral("contextClassification"));
}

rt::Value DataObject::context() const
{
    ensurePart(this, m_context, &DataObject::createContext, &DataObject::setContext);
    return m_context;
}

void DataObject::setContext(const rt::Value& context)
{
    ChangeNotifier::change(*this, m_context, context, CONTEXT_CHANGE);
}

void DataObject::setContextFactory(const rt::Value& factory)
{
    ChangeNotifier::propertyChange(*this, m_contextFactory, toFactory(factory), QStringLiteral("contextFactory"));
}

rt::Value DataObject::createContext()
{
    return create(m_contextFactory);
}

rt::XmlPtr DataObject::getDataXML(const rt::XmlPtr& xml, bool create)
{
    // The wrapper's name follows the classification at the time of the call, so XML must be read
    // with the same classification it was written with.
    return findWrapper(xml, dataClassification(), create);
}

rt::XmlPtr DataObject::getContextXML(const rt::XmlPtr& xml, bool create)
{
    return findWrapper(xml, contextClassification(), create);
}

void DataObject::marshalData(const rt::XmlPtr& wrapper)
{
    putElement(wrapper, data());
}

void DataObject::unmarshalData(const rt::XmlPtr& wrapper)
{
    // The getter goes in as a callback because calling data() can create the part; takeElement()
    // thus decides whether and when that happens.
    takeElement(
        wrapper, [this] { return data(); }, DATA_CHANGE, [this](const rt::Value& v) { setData(v); });
}

void DataObject::marshalContext(const rt::XmlPtr& wrapper)
{
    putElement(wrapper, context());
}

void DataObject::unmarshalContext(const rt::XmlPtr& wrapper)
{
    takeElement(
        wrapper, [this] { return context(); }, CONTEXT_CHANGE, [this](const rt::Value& v) { setContext(v); });
}

void DataObject::marshal(const rt::XmlPtr& xml)
{
    HierarchicalObject::marshal(xml);
    if (!xml)
        return;
    // data() makes a missing part here, so marshalling can change this object and call the
    // factory. The fixed name DATA is passed apart from the wrapper, whose name can be changed.
    // The wrapper is looked up in a callback with a create flag, so it need not exist beforehand.
    writePart(
        xml, data(), ::os::kernel::data::Data::DATA, [this, &xml](bool create) { return getDataXML(xml, create); },
        [this](const rt::XmlPtr& wrapper) { marshalData(wrapper); });
    writePart(
        xml, context(), Context::CONTEXT, [this, &xml](bool create) { return getContextXML(xml, create); },
        [this](const rt::XmlPtr& wrapper) { marshalContext(wrapper); });
}

void DataObject::unmarshal(const rt::XmlPtr& xml)
{
    // Order matters to listeners: metadata and children are read first, then the data, then the
    // context. Whoever reacts to the data change sees the new children but still the old context.
    HierarchicalObject::unmarshal(xml);
    if (!xml)
        return;
    // The wrapper is requested without the create flag, as reading must not add elements to the
    // source.
    readPart(
        xml, ::os::kernel::data::Data::DATA, [this, &xml] { return getDataXML(xml, false); },
        [this](const rt::XmlPtr& wrapper) { unmarshalData(wrapper); }, [this](const rt::Value& v) { setData(v); });
    readPart(
        xml, Context::CONTEXT, [this, &xml] { return getContextXML(xml, false); },
        [this](const rt::XmlPtr& wrapper) { unmarshalContext(wrapper); },
        [this](const rt::Value& v) { setContext(v); });
}

} // namespace os::kernel::lang
