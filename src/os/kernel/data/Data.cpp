/*
 * Ties a record to one XML element and moves its state between the two. Asking for the element
 * runs the writing step into it; assigning a different one runs the reading step and then
 * announces the change. Streams take the same two paths with markup text, so replaced steps and
 * subclass shapes apply there too. Copies leave out the element and the steps: a shallow copy
 * shares the values, a deep one clones them field by field. Comparison does read the element, so
 * comparing two records can rewrite the elements of both.
 */
#include "os/kernel/data/Data.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/util/ObjectUtils.h"
#include "rt/collections/ArrayList.h"
#include "rt/collections/IList.h"
#include "rt/core/Function.h"
#include "rt/core/IFactory.h"
#include "rt/core/WeakRef.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/log/Log.h"

namespace os::kernel::data {

RT_DEFINE_CLASS(Data, "os.kernel.data::Data", b)
{
    // `classType` gets no setter, which makes it read-only: a child element of that name is
    // skipped on reading, and copying passes it over.
    b.base<event::OnDemandEventDispatcher>()
        .implements<IData>()
        .dynamic()
        .property("typeClassification", &Data::typeClassification, &Data::setTypeClassification)
        .property("marshaller", &Data::marshaller, &Data::setMarshaller)
        .type(QStringLiteral("Function"))
        .property("unmarshaller", &Data::unmarshaller, &Data::setUnmarshaller)
        .type(QStringLiteral("Function"))
        .property("classType", &Data::classType)
        // Reading the element writes the record into it, as getXML does.
        .property(
            "xml", [](const Data& d) { return const_cast<Data&>(d).getXML(); }, &Data::setXml);
}

Data::Data() = default;

Data::~Data() = default;

QString Data::classType() const
{
    return DATA;
}

QString Data::typeClassification() const
{
    // Filled on first read rather than in the constructor, where a subclass's classType override
    // could not yet be reached. Setting an empty name brings the class default back at the next
    // read.
    if (m_typeClassification.isEmpty())
        m_typeClassification = classType();
    return m_typeClassification;
}

void Data::setTypeClassification(const QString& typeClassification)
{
    // The notifier gets the field itself together with the new value, so this method has no
    // assignment of its own.
    event::ChangeNotifier::propertyChange(*this, m_typeClassification, typeClassification,
                                          QStringLiteral("typeClassification"),
                                          event::ChangeNotifier::Equality::Strict);
}

// --- Steps

rt::Value Data::stepValue(const Step& step) const
{
    // A replaced step is returned as it was given, even when it is null.
    if (step.replaced)
        return step.custom;
    if (!step.own) {
        // Bound weakly: a step read out of the record must not keep it alive.
        const rt::WeakRef<Data> ref(const_cast<Data*>(this));
        const bool writing = step.writing;
        // Built once and kept, so repeated reads return the same function and setStep can
        // recognise it by identity. It calls the virtual marshal or unmarshal of the record it was
        // read from, so subclass overrides run; once that record is gone it does nothing.
        step.own = rt::make<rt::Function>(
            [ref, writing](const rt::Value&, const rt::ValueList& args) {
                const auto record = ref.lock();
                if (!record)
                    return rt::Value();
                const rt::XmlPtr xml = args.empty() ? nullptr : args.front().as<rt::Xml>();
                if (writing)
                    record->marshal(xml);
                else
                    record->unmarshal(xml);
                return rt::Value();
            },
            writing ? QStringLiteral("marshal") : QStringLiteral("unmarshal"));
    }
    return rt::Value(step.own);
}

void Data::setStep(Step& step, const rt::Value& value, const QString& name)
{
    // Read before the step changes, because the old value is needed both for the comparison and
    // for the event. Reading it also creates the own function if the step was never replaced.
    const rt::Value oldValue = stepValue(step);
    if (oldValue.strictEquals(value))
        return;
    // Giving the record back its own step (read earlier) restores it.
    step.replaced = !(step.own && value.objectPtr() == step.own.get());
    // Going back to the own step drops the custom function, so the record no longer holds on to
    // it. Null differs from the own function and therefore counts as a replacement, one that
    // switches the step off.
    step.custom = step.replaced ? value : rt::Value();
    notifyPropertyChange(name, oldValue, value);
}

void Data::runStep(const Step& step, const rt::XmlPtr& xml, bool writing)
{
    // The own step is called directly, so a record whose steps nobody reads or sets never builds
    // function objects for them.
    if (!step.replaced) {
        if (writing)
            marshal(xml);
        else
            unmarshal(xml);
        return;
    }
    // A custom value that is not a function, null included, is passed over silently, and the
    // element stays as it was.
    if (const auto function = step.custom.as<rt::Function>())
        function->call(toValue(), {rt::Value(xml)});
}

rt::Value Data::marshaller() const
{
    return stepValue(m_marshaller);
}

void Data::setMarshaller(const rt::Value& marshaller)
{
    setStep(m_marshaller, marshaller, QStringLiteral("marshaller"));
}

rt::Value Data::unmarshaller() const
{
    return stepValue(m_unmarshaller);
}

void Data::setUnmarshaller(const rt::Value& unmarshaller)
{
    setStep(m_unmarshaller, unmarshaller, QStringLiteral("unmarshaller"));
}

// --- Element

rt::XmlPtr Data::createXML(const rt::Value& option)
{
    // Only an object with an `xml` property of its own can supply the element. The option true,
    // which getXML passes on here as well, falls through to the new element, as does an `xml` that
    // holds something other than an element.
    if (option.isObject() && option.objectPtr()->hasOwnProperty(QStringLiteral("xml"))) {
        const rt::Value given = option.get(QStringLiteral("xml"));
        if (given.toBoolean())
            if (auto element = given.as<rt::Xml>())
                return element;
    }
    return rt::Xml::createElement(typeClassification());
}

rt::XmlPtr Data::getXML(const rt::Value& option)
{
    if (!m_xml)
        m_xml = createXML(option);
    if (m_xml) {
        // Runs on each call, not just on creation, so the element returned reflects the record at
        // this moment. Property changes made later show up in it only after another getXML.
        runStep(m_marshaller, m_xml, true);
        if (!option.isNullish())
            marshalOption(m_xml, option);
    }
    return m_xml;
}

void Data::setXML(const rt::XmlPtr& xml, const rt::Value& option)
{
    // Compares identity, not content: assigning the stored element again after editing it in place
    // does not read the edits into the record.
    if (xml == m_xml)
        return;
    const rt::XmlPtr oldXml = m_xml;
    // Stored before the reading step runs, so a step that asks for the record's element gets the
    // new one instead of writing into the old.
    m_xml = xml;
    // Null only detaches the element; the properties keep the values they had.
    if (xml) {
        runStep(m_unmarshaller, xml, false);
        if (!option.isNullish())
            unmarshalOption(xml, option);
    }
    // Sent last, so listeners find the record already filled from the new element.
    notifyChange(XML_CHANGE, rt::Value(oldXml), rt::Value(xml));
}

void Data::marshal(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    for (const QString& name : Object::keys()) {
        // Earlier children of the name go first, so writing twice still leaves one. A property
        // color holding red ends up as a single child color with the text red, placed after the
        // existing children.
        xml->removeChildren(name);
        const rt::XmlPtr element = rt::Xml::createElement(name);
        // Nodes are copied because an element belongs to one parent: appending the original could
        // pull it out of the tree it came from. A null value still writes an empty element, so the
        // name is kept but reads back as empty text.
        const rt::Value value = readProperty(name);
        if (const auto node = value.as<rt::Xml>())
            element->appendChild(node->copy());
        else if (const auto nodes = value.as<rt::XmlList>())
            element->appendChild(*nodes->copy());
        else if (!value.isNullish())
            element->setText(value.toString());
        xml->appendChild(element);
    }
}

void Data::unmarshal(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    const rt::Class& cls = getClass();
    for (const rt::XmlPtr& child : xml->childNodes()) {
        if (!child->isElement())
            continue;
        const QString& name = child->localName();
        // An undeclared name passes this test and becomes an ad hoc property. Without the plumbing
        // check, a child called marshaller would put its text in place of the writing step, and
        // one called xml would assign the element in the middle of reading it.
        if (const rt::PropertyInfo* declared = cls.findProperty(name);
            declared && (!declared->writable() || isPlumbing(name)))
            continue;
        // Values arrive as text, so an ad hoc property written from the number 5 comes back as the
        // text 5.
        writeProperty(name, child->text());
    }
}

void Data::marshalOption(const rt::XmlPtr& xml, const rt::Value& option)
{
    // Tests for a real boolean, not for truthiness: an object option that carries an `xml` gets
    // here too and must not trigger the children.
    if (option.isBoolean() && option.booleanValue())
        marshalChildren(xml);
}

void Data::unmarshalOption(const rt::XmlPtr& xml, const rt::Value& option)
{
    if (option.isBoolean() && option.booleanValue())
        unmarshalChildren(xml);
}

// Empty on purpose of the base record, which has no children to write; subclasses that do override
// this and its reading counterpart.
void Data::marshalChildren(const rt::XmlPtr&) {}

void Data::unmarshalChildren(const rt::XmlPtr&) {}

// --- Byte streams

namespace {
// Records can hold a signed-in user's data: the trace names the element and
// its size, never the markup.
void traceStream(const char* operation, const rt::XmlPtr& xml, qsizetype bytes)
{
    rt::trace(QStringLiteral("Data.%1: %2, %3 bytes")
                  .arg(QLatin1StringView(operation), xml ? xml->localName() : QStringLiteral("null"))
                  .arg(bytes));
}
} // namespace

void Data::writeExternal(rt::IDataOutput& output) const
{
    // Reading the element writes the record into it first.
    const rt::XmlPtr xml = const_cast<Data*>(this)->getXML();
    const QString markup = xml->toXMLString();
    output.writeObject(rt::Value(markup));
    // Counts UTF-8 bytes, not characters: an accented letter such as é counts as 2.
    traceStream("writeExternal", xml, markup.toUtf8().size());
}

void Data::readExternal(rt::IDataInput& input)
{
    const QString markup = input.readObject().toString();
    // Goes through setXML, so the reading step fills the record and "xmlChange" is sent, just as
    // for a direct assignment.
    setXML(rt::Xml::parse(markup));
    traceStream("readExternal", m_xml, markup.toUtf8().size());
}

// --- Copies

bool Data::isPlumbing(const QString& name)
{
    // Used by unmarshal and by both kinds of copy. Equality keeps a list of its own, which does
    // not leave out `xml`.
    return name == u"xml" || name == u"marshaller" || name == u"unmarshaller" || name == u"dispatcher";
}

rt::ObjectPtr Data::clone()
{
    // Created from the runtime class, so cloning a subclass gives that subclass without an
    // override here. The copy into it is shallow: lists and nested records are shared with the
    // original until replaced.
    const rt::ObjectPtr copyOf = getClass().newInstance();
    if (const auto record = std::dynamic_pointer_cast<Data>(copyOf))
        record->copy(self<Data>());
    return copyOf;
}

void Data::copy(const lang::ICloneablePtr& source, bool deep)
{
    // Both branches are virtual; a subclass changes what is copied by overriding those rather than
    // this method.
    const rt::Value from = rt::toValue(source);
    if (deep)
        deepCopy(from);
    else
        shallowCopy(from);
}

void Data::copyFrom(const rt::Value& source)
{
    if (const auto cloneable = source.as<lang::ICloneable>())
        copy(cloneable, true);
}

namespace {
bool isReadWrite(const rt::PropertyInfo* p)
{
    return p && p->readable() && p->writable();
}
} // namespace

void Data::shallowCopy(const rt::Value& source)
{
    const rt::Object* from = source.objectPtr();
    // Stops for null and for the record itself, where copying would only run its setters for
    // nothing.
    if (!from || from == this)
        return;
    const rt::Class& sourceClass = from->getClass();
    // The source's declared accessors as well as its listed properties: the
    // listing of a record that admits ad hoc properties names only those,
    // which would leave a clone blank.
    QStringList names;
    for (const rt::PropertyInfo* p : sourceClass.accessors())
        names.append(p->name);
    for (const QString& name : util::ObjectUtils::getProperties(source))
        if (!names.contains(name))
            names.append(name);
    const rt::Class& ownClass = getClass();
    for (const QString& name : names) {
        // The name must be a declared accessor of the source that can be read and written. Ad hoc
        // properties have no declaration, so they stay behind in a shallow copy.
        const rt::PropertyInfo* declared = sourceClass.findProperty(name);
        if (isPlumbing(name) || !declared || declared->isVariable || !isReadWrite(declared))
            continue;
        // The source may be of another class; names this record does not have are skipped, so only
        // the common ones are carried over.
        if (!containsProperty(name))
            continue;
        // The same name can be writable in the source and read-only here, so this side is checked
        // separately.
        if (const rt::PropertyInfo* own = ownClass.findProperty(name); own && !own->writable())
            continue;
        copyValue(name, from->readProperty(name));
    }
}

void Data::copyValue(const QString& name, const rt::Value& value)
{
    // Nothing over nothing is no copy: assigning it could still make
    // something (a null factory becomes a factory that makes nothing).
    if (value.isNullish() && readProperty(name).isNullish())
        return;
    // A null does reach this line when the current value is set, so copying can also clear a
    // property.
    writeProperty(name, value);
}

void Data::deepCopy(const rt::Value& source)
{
    if (!source.isObject() || source.objectPtr() == this)
        return;
    // Goes by this record's declarations, whereas shallowCopy starts from the source's. Ad hoc
    // properties are not declared and so are not cloned.
    const rt::Class& cls = getClass();
    for (const rt::PropertyInfo* p : cls.variables())
        if (p->writable() && !isPlumbing(p->name))
            cloneField(p->name, source);
    for (const rt::PropertyInfo* p : cls.accessors())
        if (isReadWrite(p) && !isPlumbing(p->name))
            cloneField(p->name, source);
}

void Data::cloneField(const QString& name, const rt::Value& source)
{
    const rt::Value value = source.get(name);
    // A list is refilled in place instead of replaced, so this record keeps its own list object
    // and whatever listens to it. With a, b in the source and x here, x goes and clones of a and b
    // come in. If this record has no list under the name, the property is left alone.
    if (const auto list = value.as<rt::IList>()) {
        const auto target = readProperty(name).as<rt::IList>();
        if (!target)
            return;
        // The items are taken first: the target may be the source's own list.
        const rt::ArrayPtr items = list->toArray();
        target->removeAll();
        // Items are cloned without the property name; an override of clonePropertyValue that goes
        // by name gets it only for single values.
        for (const rt::Value& item : items->items())
            target->addItem(clonePropertyValue(item));
        return;
    }
    copyValue(name, util::ObjectUtils::isSimple(value) ? value : clonePropertyValue(value, name));
}

rt::Value Data::clonePropertyValue(const rt::Value& value, const QString&)
{
    if (!value.isObject())
        return value; // primitives are values, not shared state
    // Tested before the list case, so a list that can clone itself does so and decides its own
    // type and depth instead of becoming a plain ArrayList.
    if (const auto cloneable = value.as<rt::ICloneable>())
        return rt::Value(cloneable->clone());
    if (const auto list = value.as<rt::IList>()) {
        const auto copyOf = rt::ArrayList::create();
        // Held: the loop would otherwise walk the items of a freed copy.
        const rt::ArrayPtr items = list->toArray();
        // Calls itself for each item, so lists inside lists are copied as well.
        for (const rt::Value& item : items->items())
            copyOf->addItem(clonePropertyValue(item));
        return rt::Value(copyOf);
    }
    // Functions, classes and factories have no serialised form: they are
    // configuration, shared by the copy.
    if (value.is<rt::Function>() || value.is<rt::Class>() || value.is<rt::IFactory>())
        return value;
    return util::ObjectUtils::clone(value);
}

// --- Equality

bool Data::equals(const rt::Value& other)
{
    // The steps are left out because each record has its own function objects, which would make
    // two otherwise equal records differ.
    return doEquals(other, {PROPERTY_PROTOTOYPE, QStringLiteral("marshaller"), QStringLiteral("unmarshaller"),
                            QStringLiteral("dispatcher")});
}

bool Data::doEquals(const rt::Value& other, const QStringList& ignoredProperties)
{
    if (other.objectPtr() == this)
        return true;
    const rt::Class& cls = getClass();
    // A record of a subclass is accepted, but only the properties declared by this record's class
    // are compared, so the answer can depend on which side is asked.
    if (!cls.isInstance(other))
        return false;
    // Ad hoc properties are not among these; with Data's own marshal they take part through the
    // `xml` element, which is.
    QList<const rt::PropertyInfo*> properties = cls.accessors();
    properties.append(cls.variables());
    for (const rt::PropertyInfo* p : properties) {
        if (ignoredProperties.contains(p->name) || !p->readable())
            continue;
        rt::Value mine = readProperty(p->name);
        // Reading the other record's element may take shared nodes (children
        // both records hold) into its document: compare against a copy.
        if (const auto xml = mine.as<rt::Xml>())
            mine = rt::Value(xml->copy());
        const rt::Value theirs = other.get(p->name);
        // Null and undefined count as the same absence: two absent values are equal, and one
        // absent value against a present one settles the result.
        if (mine.isNullish() || theirs.isNullish()) {
            if (mine.isNullish() != theirs.isNullish())
                return false;
            continue;
        }
        // Nested records are compared by their own equals, so a subclass's rules hold at each
        // level; other values are compared loosely.
        if (const auto record = mine.as<Data>()) {
            if (!record->equals(theirs))
                return false;
        } else if (!mine.looseEquals(theirs)) {
            return false;
        }
    }
    return true;
}

// --- Events

void Data::notifyPropertyChange(const QString& name, const rt::Value& oldValue, const rt::Value& newValue)
{
    // Asked first so that no event object is built when nobody would receive it.
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), name, oldValue, newValue));
}

void Data::notifyChange(const QString& type, const rt::Value& oldValue, const rt::Value& newValue)
{
    event::ChangeNotifier::announce(*this, type, oldValue, newValue);
}

} // namespace os::kernel::data
