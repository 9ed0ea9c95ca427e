/*
 * Keeps a component's description and moves it between fields and XML. Setters pass through
 * Changes, which stores the value and announces a difference; geometry and look values live in the
 * constraint and style parts and are reached through generated forwarders. Reading runs through
 * the same setters, so listeners hear of a reload field by field. Actions are made by the kernel's
 * factory, and elements it cannot make are kept with their position, which ties unmarshalActions
 * to marshalActions: the second relies on the list of leftovers built by the first.
 */
#include "os/ui/mvc/model/Metamodel.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/action/ActionFactory.h"
#include "os/kernel/action/IActionManager.h"
#include "os/ui/layout/Constraint.h"
#include "os/ui/mvc/view/Style.h"
#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/log/Log.h"

namespace os::ui::mvc::model {

using kernel::action::IAction;
using layout::Constraint;
using util::Changes;
using util::XmlAttributes;
using view::Style;

RT_DEFINE_CLASS(Metamodel, "os.ui.mvc.model::Metamodel", b)
{
    // Apart from `name`, `uri` and `profile`, which have events of their own, each name registered
    // here is also the property name its setter announces. Renaming one means changing both, or
    // listeners would look up a property that does not exist.
    b.base<kernel::lang::DataObject>()
        .implements<IMetamodel>()
        .dynamic()
        .property("id", &Metamodel::id, &Metamodel::setId)
        .property("uid", &Metamodel::uid, &Metamodel::setUid)
        .property("name", &Metamodel::name, &Metamodel::setName)
        .property("label", &Metamodel::label, &Metamodel::setLabel)
        .property("type", &Metamodel::type, &Metamodel::setType)
        .property("view", &Metamodel::view, &Metamodel::setView)
        .property("actions", &Metamodel::actions, &Metamodel::setActions)
        .property("editable", &Metamodel::editable, &Metamodel::setEditable)
        .property("dataProvider", &Metamodel::dataProvider, &Metamodel::setDataProvider)
        .property("input", &Metamodel::input, &Metamodel::setInput)
        .property("required", &Metamodel::required, &Metamodel::setRequired)
        .property("uri", &Metamodel::uri, &Metamodel::setUri)
        .property("profile", &Metamodel::profile, &Metamodel::setProfile)
        .property("constraint", &Metamodel::constraint, &Metamodel::setConstraint)
        .property("style", &Metamodel::style, &Metamodel::setStyle)
        .property("width", &Metamodel::width, &Metamodel::setWidth)
        .property("height", &Metamodel::height, &Metamodel::setHeight)
        .property("x", &Metamodel::x, &Metamodel::setX)
        .property("y", &Metamodel::y, &Metamodel::setY)
        .property("rotation", &Metamodel::rotation, &Metamodel::setRotation)
        .property("locked", &Metamodel::locked, &Metamodel::setLocked)
        .property("percentWidth", &Metamodel::percentWidth, &Metamodel::setPercentWidth)
        .property("percentHeight", &Metamodel::percentHeight, &Metamodel::setPercentHeight)
        .property("minWidth", &Metamodel::minWidth, &Metamodel::setMinWidth)
        .property("minHeight", &Metamodel::minHeight, &Metamodel::setMinHeight)
        .property("maxWidth", &Metamodel::maxWidth, &Metamodel::setMaxWidth)
        .property("maxHeight", &Metamodel::maxHeight, &Metamodel::setMaxHeight)
        .property("top", &Metamodel::top, &Metamodel::setTop)
        .property("bottom", &Metamodel::bottom, &Metamodel::setBottom)
        .property("left", &Metamodel::left, &Metamodel::setLeft)
        .property("right", &Metamodel::right, &Metamodel::setRight)
        .property("baseline", &Metamodel::baseline, &Metamodel::setBaseline)
        .property("skin", &Metamodel::skin, &Metamodel::setSkin)
        .property("decoratorVisible", &Metamodel::decoratorVisible, &Metamodel::setDecoratorVisible)
        .property("borderVisible", &Metamodel::borderVisible, &Metamodel::setBorderVisible)
        .property("backgroundImage", &Metamodel::backgroundImage, &Metamodel::setBackgroundImage)
        .property("backgroundColor", &Metamodel::backgroundColor, &Metamodel::setBackgroundColor)
        .property("color", &Metamodel::color, &Metamodel::setColor)
        .property("fontFamily", &Metamodel::fontFamily, &Metamodel::setFontFamily)
        .property("fontWeight", &Metamodel::fontWeight, &Metamodel::setFontWeight)
        .property("fontSize", &Metamodel::fontSize, &Metamodel::setFontSize)
        .property("iconFontFamily", &Metamodel::iconFontFamily, &Metamodel::setIconFontFamily)
        .property("iconFontWeight", &Metamodel::iconFontWeight, &Metamodel::setIconFontWeight)
        .property("iconFontSize", &Metamodel::iconFontSize, &Metamodel::setIconFontSize);
}

namespace {
// The logger is a function-local static, so it is created on the first call and does not depend on
// the initialization order of other static objects; the reference stays valid afterwards.
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("Metamodel"));
    return log;
}
} // namespace

Metamodel::Metamodel() = default;
Metamodel::~Metamodel() = default;

// Derived kinds override this with their own name, as ItemMetamodel does with `item`.
QString Metamodel::classType() const
{
    return VIEW;
}

// --- Fields

void Metamodel::setId(const QString& id)
{
    // The field goes in together with the new value, so that the helper can compare the two, store
    // the new one and announce from this object. Assigning m_id directly would leave listeners
    // with the old value.
    Changes::propertyChange(*this, m_id, id, QStringLiteral("id"));
}

void Metamodel::setUid(const QString& uid)
{
    Changes::propertyChange(*this, m_uid, uid, QStringLiteral("uid"));
}

void Metamodel::setName(const QString& name)
{
    // Uses the general form with an event type of its own, as setUri and setProfile do.
    Changes::change(*this, m_name, name, NAME_CHANGE);
}

void Metamodel::setLabel(const QString& label)
{
    Changes::propertyChange(*this, m_label, label, QStringLiteral("label"));
}

void Metamodel::setType(const QString& type)
{
    Changes::propertyChange(*this, m_type, type, QStringLiteral("type"));
}

void Metamodel::setView(const rt::Value& view)
{
    Changes::propertyChange(*this, m_view, view, QStringLiteral("view"));
}

void Metamodel::setEditable(bool editable)
{
    Changes::propertyChange(*this, m_editable, editable, QStringLiteral("editable"));
}

void Metamodel::setDataProvider(const rt::Value& dataProvider)
{
    Changes::propertyChange(*this, m_dataProvider, dataProvider, QStringLiteral("dataProvider"));
}

void Metamodel::setInput(bool input)
{
    Changes::propertyChange(*this, m_input, input, QStringLiteral("input"));
}

void Metamodel::setRequired(bool required)
{
    Changes::propertyChange(*this, m_required, required, QStringLiteral("required"));
}

void Metamodel::setUri(const rt::Value& uri)
{
    Changes::change(*this, m_uri, uri, URI_CHANGE);
}

void Metamodel::setProfile(const QString& profile)
{
    Changes::change(*this, m_profile, profile, PROFILE_CHANGE);
}

// --- Parts

std::shared_ptr<Constraint> Metamodel::constraint() const
{
    // Making the part goes through the setter, so even this const getter announces a
    // "propertyChange" for `constraint` on the first read. A listener must be ready for that event
    // while somebody is only reading; style() and actions() behave the same way.
    if (!m_constraint)
        const_cast<Metamodel*>(this)->setConstraint(rt::make<Constraint>());
    return m_constraint;
}

void Metamodel::setConstraint(const std::shared_ptr<Constraint>& constraint)
{
    // Replaces the whole part and announces just `constraint`. Values that differ between the old
    // and the new part, such as `width`, get no event of their own from here; forward() announces
    // those only for writes through the metamodel.
    Changes::propertyChange(*this, m_constraint, constraint, QStringLiteral("constraint"));
}

std::shared_ptr<Style> Metamodel::style() const
{
    if (!m_style)
        const_cast<Metamodel*>(this)->setStyle(rt::make<Style>());
    return m_style;
}

void Metamodel::setStyle(const std::shared_ptr<Style>& style)
{
    Changes::propertyChange(*this, m_style, style, QStringLiteral("style"));
}

rt::ArrayPtr Metamodel::actions() const
{
    // Because of this, callers such as marshalActions can use the list without a null check.
    if (!m_actions)
        const_cast<Metamodel*>(this)->setActions(rt::Array::create());
    return m_actions;
}

void Metamodel::setActions(const rt::ArrayPtr& actions)
{
    // Leaves m_unmadeActions alone: after an empty array is set, elements the factory could not
    // make are still written back. Only a new reading of an `actions` element clears them.
    Changes::propertyChange(*this, m_actions, actions, QStringLiteral("actions"));
}

// --- Forwarded values

template <class Part, class Get, class Set, class V>
void Metamodel::forward(Part& part, Get get, Set set, const V& value, const QString& property)
{
    // Both values are taken from the part's getter and the argument is not compared, so what
    // counts is what the part really stored. With a width of 100, setting 250 announces `width`
    // from 100 to 250, and setting 250 again announces nothing; a part that adjusts the value has
    // the adjusted one announced.
    const rt::Value oldValue = rt::toValue((part.*get)());
    (part.*set)(value);
    const rt::Value newValue = rt::toValue((part.*get)());
    if (!Changes::same(oldValue, newValue))
        notifyPropertyChange(property, oldValue, newValue);
}

// Generates one getter and setter pair. Arithmetic types are passed by value and others by const
// reference, to match the signatures being overridden: double stays double, QString becomes const
// QString&. The announced property is the getter's name turned into text, so setPercentWidth
// announces `percentWidth`. Part() yields a reference type when dereferenced, which has to be
// stripped before a member pointer can be formed from it.
#define VESK_FORWARD(Part, Type, getter, setter)                                                                       \
    Type Metamodel::getter() const                                                                                     \
    {                                                                                                                  \
        return Part()->getter();                                                                                       \
    }                                                                                                                  \
    void Metamodel::setter(std::conditional_t<std::is_arithmetic_v<Type>, Type, const Type&> value)                    \
    {                                                                                                                  \
        forward(*Part(), &std::remove_reference_t<decltype(*Part())>::getter,                                          \
                &std::remove_reference_t<decltype(*Part())>::setter, value, QStringLiteral(#getter));                  \
    }

// The first argument names the accessor, not the field, so a missing part is made before it is
// read or written. The type must equal the one declared in the header, or the definition does not
// match.
VESK_FORWARD(constraint, double, x, setX)
VESK_FORWARD(constraint, double, y, setY)
VESK_FORWARD(constraint, double, width, setWidth)
VESK_FORWARD(constraint, double, height, setHeight)
VESK_FORWARD(constraint, double, rotation, setRotation)
VESK_FORWARD(constraint, bool, locked, setLocked)
VESK_FORWARD(constraint, double, percentWidth, setPercentWidth)
VESK_FORWARD(constraint, double, percentHeight, setPercentHeight)
VESK_FORWARD(constraint, double, minWidth, setMinWidth)
VESK_FORWARD(constraint, double, minHeight, setMinHeight)
VESK_FORWARD(constraint, double, maxWidth, setMaxWidth)
VESK_FORWARD(constraint, double, maxHeight, setMaxHeight)
VESK_FORWARD(constraint, rt::Value, top, setTop)
VESK_FORWARD(constraint, rt::Value, bottom, setBottom)
VESK_FORWARD(constraint, rt::Value, left, setLeft)
VESK_FORWARD(constraint, rt::Value, right, setRight)
VESK_FORWARD(constraint, rt::Value, baseline, setBaseline)
VESK_FORWARD(style, rt::Value, skin, setSkin)
VESK_FORWARD(style, bool, decoratorVisible, setDecoratorVisible)
VESK_FORWARD(style, bool, borderVisible, setBorderVisible)
VESK_FORWARD(style, rt::Value, backgroundImage, setBackgroundImage)
VESK_FORWARD(style, rt::Value, backgroundColor, setBackgroundColor)
VESK_FORWARD(style, rt::Value, color, setColor)
VESK_FORWARD(style, QString, fontFamily, setFontFamily)
VESK_FORWARD(style, QString, fontWeight, setFontWeight)
VESK_FORWARD(style, double, fontSize, setFontSize)
VESK_FORWARD(style, QString, iconFontFamily, setIconFontFamily)
VESK_FORWARD(style, QString, iconFontWeight, setIconFontWeight)
VESK_FORWARD(style, double, iconFontSize, setIconFontSize)

#undef VESK_FORWARD

// --- XML

rt::Value Metamodel::readAttributeSetting(const QString& attribute, const QString& text)
{
    return XmlAttributes::parseSetting(attribute, text);
}

void Metamodel::marshalView(const rt::XmlPtr& xml)
{
    // VIEW doubles as the class type of this metamodel and as the attribute name here. A derived
    // kind can replace this step alone and still have the attribute written between `type` and
    // `uri`.
    XmlAttributes::writeSetting(xml, VIEW, m_view);
}

void Metamodel::marshal(const rt::XmlPtr& xml)
{
    // The base is called before the null check, so it receives a null element too and has to cope
    // with it.
    DataObject::marshal(xml);
    if (!xml)
        return;
    XmlAttributes::writeText(xml, QStringLiteral("id"), m_id);
    XmlAttributes::writeText(xml, QStringLiteral("uid"), m_uid);
    XmlAttributes::writeText(xml, QStringLiteral("name"), m_name);
    XmlAttributes::writeText(xml, QStringLiteral("label"), m_label);
    XmlAttributes::writeText(xml, QStringLiteral("type"), m_type);
    marshalView(xml);
    XmlAttributes::writeSetting(xml, QStringLiteral("uri"), m_uri);
    XmlAttributes::writeText(xml, QStringLiteral("profile"), m_profile);
    XmlAttributes::writeFlag(xml, QStringLiteral("editable"), m_editable);
    XmlAttributes::writeValue(xml, QStringLiteral("dataProvider"), m_dataProvider);
    XmlAttributes::writeFlag(xml, QStringLiteral("input"), m_input);
    XmlAttributes::writeFlag(xml, QStringLiteral("required"), m_required);
    // The accessors are used instead of the fields, so writing a metamodel without parts makes
    // them first, with the events that brings. Both parts write their attributes onto this same
    // element.
    style()->marshal(xml);
    constraint()->marshal(xml);
    marshalActions(xml);
}

void Metamodel::unmarshal(const rt::XmlPtr& xml)
{
    DataObject::unmarshal(xml);
    if (!xml)
        return;
    // The setters run one after another, so a listener to an early event, such as the one for
    // `id`, still sees the old values of the fields that follow.
    setId(XmlAttributes::readText(xml, QStringLiteral("id")));
    setUid(XmlAttributes::readText(xml, QStringLiteral("uid")));
    setName(XmlAttributes::readText(xml, QStringLiteral("name")));
    setLabel(XmlAttributes::readText(xml, QStringLiteral("label")));
    setType(XmlAttributes::readText(xml, QStringLiteral("type")));
    setView(XmlAttributes::readSetting(xml, QStringLiteral("view")));
    setUri(XmlAttributes::readSetting(xml, QStringLiteral("uri")));
    setProfile(XmlAttributes::readText(xml, QStringLiteral("profile")));
    // An absent flag leaves `editable` as it was; `input` and `required` reset.
    if (XmlAttributes::hasText(xml, QStringLiteral("editable")))
        setEditable(true);
    // Without this check a data provider set by code would be lost when an element that does not
    // mention one is read.
    if (XmlAttributes::hasText(xml, QStringLiteral("dataProvider")))
        setDataProvider(XmlAttributes::readValue(xml, QStringLiteral("dataProvider")));
    setInput(XmlAttributes::readFlag(xml, QStringLiteral("input")));
    setRequired(XmlAttributes::readFlag(xml, QStringLiteral("required")));
    style()->unmarshal(xml);
    constraint()->unmarshal(xml);
    unmarshalActions(xml);
}

void Metamodel::marshalActions(const rt::XmlPtr& xml)
{
    // Removed before the early return below, so that a metamodel whose actions were all taken away
    // also loses the old element in the document.
    xml->removeChildren(ACTIONS);
    const rt::ArrayPtr list = actions();
    if (list->isEmpty() && m_unmadeActions.empty())
        return;
    const rt::XmlPtr wrapper = rt::Xml::createElement(ACTIONS);
    // Merges two ordered sequences. Read from A, X, B, Y, where X and Y could not be made, the
    // list holds A, B and the leftovers are (1, X), (2, Y). Index 0 writes A, index 1 writes X and
    // then B, and the final call writes Y, which restores the original order.
    auto unmade = m_unmadeActions.cbegin();
    const auto putUnmadeUpTo = [&](qsizetype index) {
        // The iterator is shared by all calls and only moves forward, so each leftover is written
        // once. This needs the positions in ascending order, which holds because they are recorded
        // while the list only grows.
        for (; unmade != m_unmadeActions.cend() && unmade->first <= index; ++unmade)
            wrapper->appendChild(unmade->second);
    };
    for (qsizetype i = 0; i < list->length(); ++i) {
        putUnmadeUpTo(i);
        // Entries that cannot be written as XML, or give no element, are left out without a
        // message.
        if (const auto action = xmlAwareOf(list->at(i)))
            if (const rt::XmlPtr element = action->getXML())
                wrapper->appendChild(element);
    }
    // Flushes whatever remains: leftovers that stood behind the last action, and those whose
    // position lies beyond the end because the list has become shorter since the reading.
    putUnmadeUpTo(std::numeric_limits<qsizetype>::max());
    xml->appendChild(wrapper);
}

namespace {
// The kernel's action factory, or none (logged) when the runtime cannot give one.
std::shared_ptr<kernel::action::ActionFactory> actionFactory()
{
    try {
        // A missing manager and a manager without a factory both fall through to the same message.
        // An rt::Error is logged with its own text, and other exception types pass on to the
        // caller.
        if (const auto manager = kernel::Kernel::actionManager())
            if (auto factory = manager->actionFactory())
                return factory;
        logger().error(QStringLiteral("no action factory: the actions are passed over"));
    } catch (const rt::Error& error) {
        logger().error(QStringLiteral("no action factory: the actions are passed over: {0}"), error.message());
    }
    return nullptr;
}

// The factory's action for the element, or none (logged): a type without a
// class in the factory's table, or with a class that is not registered.
std::shared_ptr<IAction> makeAction(kernel::action::ActionFactory& factory, const rt::XmlPtr& element)
{
    // Read outside the try block because both messages below need it.
    const QString type = element->attribute(QStringLiteral("type"));
    try {
        // One element that fails does not stop the reading: the caller gets null for it, keeps the
        // element as a leftover and goes on with the next.
        if (auto action = factory.createActionXML(element))
            return action;
        logger().error(QStringLiteral("no action of type '{0}': the element is passed over"), type);
    } catch (const rt::Error& error) {
        logger().error(QStringLiteral("no action of type '{0}': the element is passed over: {1}"), type,
                       error.message());
    }
    return nullptr;
}
} // namespace

void Metamodel::unmarshalActions(const rt::XmlPtr& xml)
{
    // Without an `actions` element both the present actions and the leftovers stay as they are; an
    // empty element, by contrast, clears them.
    const rt::XmlPtr wrapper = xml->firstChild(ACTIONS);
    if (!wrapper)
        return;
    // A new array is filled, so one handed out earlier by actions() is not changed under its
    // holder.
    const rt::ArrayPtr list = rt::Array::create();
    m_unmadeActions.clear();
    const rt::XmlListPtr elements = wrapper->child(ACTION);
    // The factory is asked for only when there is something to make, so an empty element logs no
    // error. It is fetched once for the loop, and a missing factory is therefore reported once and
    // not for each element.
    const auto factory = elements->length() > 0 ? actionFactory() : nullptr;
    for (const rt::XmlPtr& element : elements->items()) {
        if (const auto action = factory ? makeAction(*factory, element) : nullptr)
            list->push(rt::toValue(action));
        else
            m_unmadeActions.emplace_back(list->length(), element);
    }
    // Set last, so that listeners to the change find the list complete and the leftovers already
    // matching it.
    setActions(list);
}

} // namespace os::ui::mvc::model
